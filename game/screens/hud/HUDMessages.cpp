#include "game/screens/hud/HUDMessages.h"

#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace
{

/// The icon of each message kind, kind 1 first.
const char* const kHudMessageImages[] = {
    "set:Dedaro_Doctrines2 image:Action_Ok",               // 1 success notes
    "set:Dedaro_Doctrines image:Action_Fail",              // 2 refusals and failures
    "set:Dedaro_Doctrines image:Field_Expediency",         // 3 healing
    "set:Dedaro_Doctrines image:The_Wrench_Turner",        // 4 repair
    "set:Dedaro_Doctrines image:Action_InstantReload",     // 5
    "set:Dedaro_Doctrines image:Harbringer_Of_Death",      // 6 critical hit
    "set:Dedaro_Doctrines image:High_Caliber_Death",       // 7 instant kill
    "set:Dedaro_Doctrines image:Action_ExperienceRush",    // 8
    "set:Dedaro_Doctrines image:Action_LevelUp",           // 9 base levels, achievements
    "set:Dedaro_Doctrines image:UpgradeNormal",            // 10 character level up
    "set:Dedaro_Doctrines image:Action_BrokenWeapon",      // 11
    "set:Dedaro_Doctrines image:Action_KillElite",         // 12
    "set:Dedaro_Doctrines image:Action_QuestInfo",         // 13 quests
    "set:Dedaro_Doctrines image:Action_DoctrineInfo",      // 14 doctrines
    "set:Dedaro_Doctrines2 image:Action_AddNote",          // 15 journal
    "set:Dedaro_Doctrines2 image:Action_AddItem",          // 16 items and serum gained
    "set:Dedaro_Doctrines2 image:Action_RemoveItem",       // 17 items and serum lost
    "set:Dedaro_Doctrines2 image:Action_LevelUp2",         // 18
    "set:Dedaro_Doctrines2 image:Action_Dead",             // 19 the player's death
    "set:hud_main image:InfectedIcon",                     // 20 infection
};
constexpr std::uint32_t kHudMessageKinds = sizeof(kHudMessageImages) / sizeof(kHudMessageImages[0]);
const char* const kHudMessageOtherImage = "set:Dedaro_Inventory image:Doctrine";

/// The fixed place of each slot: one column, 34 units apart, slot 0 lowest.
constexpr float kHudMessageX = 15.0f;
constexpr float kHudMessageY[CHUDMessages::kSlotCount] = {190.0f, 156.0f, 122.0f, 88.0f, 54.0f};

/// A new icon grows to twice its size in a second and back in another, four times.
constexpr float kHudMessageGrowSeconds = 1.0f;
constexpr float kHudMessageShrinkSeconds = 1.0f;
constexpr std::int16_t kHudMessagePops = 4;
constexpr float kHudMessagePulseBase = 1.0f;

/// Puts the slot's image and tooltip on its window.
void ShowSlotIcon(const HUDMessageSlot& slot)
{
    if (slot.window == nullptr)
        return;
    slot.window->SetPropertyValue("Image", slot.image);
    slot.window->SetTooltipText(slot.tooltip);
}

}

void CHUDMessages::SetWindows(const CSlotWindows& theWindows) { windows = theWindows; }

void CHUDMessages::ForgetWindows()
{
    windows.fill(nullptr);
    MessageSlots.clear();
    // A fresh pulse over a running one forgets its window without the size
    // that stopping would put back.
    for (CGUISizePulse& pulse : MessagePulses)
        pulse = CGUISizePulse();
}

void CHUDMessages::ResetMessages()
{
    for (TorvaneApi::IGUIWindow* window : windows)
        if (window != nullptr)
            window->Hide();
    MessageSlots.clear();
    for (TorvaneApi::IGUIWindow* window : windows)
        MessageSlots.push_back(HUDMessageSlot{window, std::string(), std::string()});
}

std::string CHUDMessages::MessageImage(std::uint32_t kind)
{
    if (kind >= 1 && kind <= kHudMessageKinds)
        return kHudMessageImages[kind - 1];
    return kHudMessageOtherImage;
}

void CHUDMessages::ShowMessage(std::uint32_t kind, std::string text)
{
    // The game posts messages only while a scene runs, after the builder
    // made the slots; one posted earlier has nowhere to go.
    if (MessageSlots.empty())
        return;

    // A stopped pulse gives its window back the size it had; the column is
    // then put back in its fixed places, so no icon stays shifted.
    for (CGUISizePulse& pulse : MessagePulses)
        pulse.Stop();
    for (std::size_t i = 0; i < MessageSlots.size(); ++i)
        if (MessageSlots[i].window != nullptr)
            MessageSlots[i].window->SetPosition(kHudMessageX, kHudMessageY[i]);

    std::string image = MessageImage(kind);

    std::size_t chosen = 0;
    while (chosen < MessageSlots.size() && !MessageSlots[chosen].image.empty())
        ++chosen;
    if (chosen == MessageSlots.size())
    {
        // Full: the oldest goes, the others move down one place, the new one enters at the top.
        for (std::size_t i = 0; i + 1 < MessageSlots.size(); ++i)
        {
            MessageSlots[i].tooltip = MessageSlots[i + 1].tooltip;
            MessageSlots[i].image = MessageSlots[i + 1].image;
            if (!MessageSlots[i].image.empty())
                ShowSlotIcon(MessageSlots[i]);
        }
        chosen = MessageSlots.size() - 1;
    }

    HUDMessageSlot& slot = MessageSlots[chosen];
    slot.image = std::move(image);
    slot.tooltip = std::move(text);
    ShowSlotIcon(slot);
    MessagePulses[chosen].Start(slot.window, kHudMessageGrowSeconds, kHudMessageShrinkSeconds, kHudMessagePops,
                                kHudMessagePulseBase);
    RefreshVisibility();
}

void CHUDMessages::UpdatePulses(int elapsedMilliseconds)
{
    for (CGUISizePulse& pulse : MessagePulses)
        pulse.Update(elapsedMilliseconds);
}

void CHUDMessages::ClearMessages()
{
    for (TorvaneApi::IGUIWindow* window : windows)
        if (window != nullptr)
            window->Hide();
    for (HUDMessageSlot& slot : MessageSlots)
    {
        slot.image.clear();
        slot.tooltip.clear();
    }
}

void CHUDMessages::RefreshVisibility()
{
    for (const HUDMessageSlot& slot : MessageSlots)
    {
        if (slot.window == nullptr)
            continue;
        if (slot.image.empty())
            slot.window->Hide();
        else
            slot.window->Show();
    }
}

}
