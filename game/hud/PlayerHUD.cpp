/*
 * Keeps the HUD's window pointers and passes time, button clicks and scene changes on to the parts
 * that use them. The windows array, indexed by EHUDWindow, is the shared state: BindQueueWindows
 * copies pointers from it to the hints, messages and subtitles, and ResetDoctrineIcons builds the
 * doctrine slots from it, so both have to run again once the array changes. ReleaseWindows empties
 * the array and hands out the nulls the same way. The scene reaches the party panel through an
 * adapter that looks the HUD up on each call.
 */
#include "game/hud/PlayerHUD.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Ashgrave
{

namespace
{
namespace PlayerHUDParts
{

// A name's position is its EHUDWindow value, so adding or moving one needs the same change in the
// enum. One name too many does not compile, but one too few leaves a null at the end. Numbered
// runs must stay unbroken, because code adds an index to their first entry: HW_ONGOING_DOCTRINE_1
// + 2 has to reach "OngoingDoctrine3".
const char* const kHUDWindowNames[CPlayerHUD::HW_COUNT] = {
    "PlayerDefaultHUD",
    "InfectedBtn", "InfectedProgressImage",
    "HintWindow", "HintOpen", "HintTitle", "HintMessages", "HintClose", "HintNext", "HintPrev",
    "PlayerName", "PlayerScoreBackgroundImage_StaticImage", "PlayerScore", "PlayerSelBtn", "LevelUpImage",
    "AcccuracyPenaltyIcon", "NoAmmoIcon", "EncumbranceIcon", "SlowRegenIcon",
    "OngoingDoctrine1", "OngoingDoctrine2", "OngoingDoctrine3", "OngoingDoctrine4", "OngoingDoctrine5",
    "OngoingDoctrineTimer1", "OngoingDoctrineTimer2", "OngoingDoctrineTimer3", "OngoingDoctrineTimer4",
    "OngoingDoctrineTimer5",
    "MainCharacterLevel_StaticImage", "CurrentSerum_StaticImage",
    "HealthPackIcon_StaticImage", "CurrentHealthPack_StaticImage",
    "StaminaDrinksIcon_StaticImage", "CurrentStaminaDrinks_StaticImage",
    "Health_ProgressBar", "Stamina_ProgressBar", "Experience_ProgressBar", "Lantern_ProgressBar",
    "DefendAreaIcon_StaticImage", "DefendArea_ProgressBar", "DefendAreaInfo_StaticImage",
    "MainCharacterWeaponAvatar_StaticImage", "MainCharacterWeaponRarity_StaticImage",
    "MainCharacterWeaponEnhanceAmmo_StaticImage", "MainCharacterWeaponAmmo_StaticImage",
    "MainCharacterWeaponMaxAmmo_StaticImage",
    "MainCharacterGrenadeAvatar_StaticImage", "MainCharacterGrenadeAmmo_StaticImage",
    "MainCharacterMineAvatar_StaticImage", "MainCharacterMineAmmo_StaticImage",
    "MainCharacterFlareAvatar_StaticImage", "MainCharacterFlareAmmo_StaticImage",
    "CurrentTimeBackgroundImage_StaticImage", "CurrentTime_StaticImage",
    "CurrentTrackedQuestBackgroundImage_StaticImage", "CurrentQuest_StaticImage",
    "NPC_StaticImage", "NPCName_StaticImage",
    "Monster_StaticImage", "HealthMonster_ProgressBar", "MonsterTextBackground_StaticImage",
    "MonsterLevel_StaticImage", "MonsterName_StaticImage", "Monster_Leader_StaticImage",
    "Monster_MiniBoss_StaticImage", "Monster_Boss_StaticImage", "Monster_Health_StaticImage",
    "Monster_Defense_StaticImage", "Monster_Run_StaticImage", "Monster_Damage_StaticImage",
    "QuestLine1GeneralImage_StaticImage", "QuestLine2GeneralImage_StaticImage",
    "QuestLine3GeneralImage_StaticImage", "QuestLine4GeneralImage_StaticImage",
    "QuestLine5GeneralImage_StaticImage",
    "QuestLineBtn1", "QuestLineBtn2", "QuestLineBtn3", "QuestLineBtn4", "QuestLineBtn5",
    "QuestLine1BackgroundImage_StaticImage", "QuestLine2BackgroundImage_StaticImage",
    "QuestLine3BackgroundImage_StaticImage", "QuestLine4BackgroundImage_StaticImage",
    "QuestLine5BackgroundImage_StaticImage",
    "QuestWindow1_StaticImage", "QuestWindow2_StaticImage", "QuestWindow3_StaticImage",
    "QuestWindow4_StaticImage", "QuestWindow5_StaticImage",
    "InfoWindow1_StaticImage", "InfoWindow2_StaticImage", "InfoWindow3_StaticImage", "InfoWindow4_StaticImage",
    "InfoWindow5_StaticImage",
    "InfoWindow1BackgroundImage_StaticImage", "InfoWindow2BackgroundImage_StaticImage",
    "InfoWindow3BackgroundImage_StaticImage", "InfoWindow4BackgroundImage_StaticImage",
    "InfoWindow5BackgroundImage_StaticImage",
    "TutorialWindowBig", "TutorialLineBackgroundImage_StaticImage", "HelpBackgroundImage_StaticImage",
    "HelpMessage",
    "SubtitlesIcon", "SubtitlesWin", "SubtitlesNext", "SubtitlesBackgroundImage",
    "Scavange_StaticImage", "Scavange_StaticImage_Border", "Space_InteractScavenge", "Space_InteractRevive",
    "Scavange_StaticText", "Scavange_ProgressBar", "Revive_StaticImage", "Revive_StaticImage_Border",
    "Revive_StaticText", "Revive_ProgressBar",
    "ActionInfo1", "ActionInfo2", "ActionInfo3", "ActionInfo4", "ActionInfo5"};

// Ordered by EHUDPulse in the same way. "LevelUpImage" is in both tables, so its pulse and its
// banner timer act on the same window.
const char* const kPulseWindowNames[CPlayerHUD::HP_COUNT] = {
    "MainCharacterAvatar_StaticImage_Border", "AcccuracyPenaltyIconBorder", "NoAmmoIconBorder",
    "EncumbranceIconBorder", "SlowRegenBorder", "Scavange_StaticImage_Border", "Revive_StaticImage_Border",
    "Heal_Image", "Drink_Image", "Resting_Image", "LevelUpImage"};

const char* const kLeavingAreaImage = "LeavingAreaImage";
const char* const kPressAndHoldImage = "PressAndHoldImage";

/// A timer that has run out.
CEaseRamp DoneTimer()
{
    CEaseRamp timer;
    timer.done = true;
    return timer;
}

// Takes null, so callers can pass empty array entries and failed lookups unchecked.
void HideIfPresent(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Hide();
}

}
}

using namespace PlayerHUDParts;

// Both timers start as done, so UpdateBannerTimer returns at once and neither hides a banner nor
// stops the centre pulse until a timer has been started.
CPlayerHUD::CPlayerHUD() : LevelUpImageTimer(DoneTimer()), PressAndHoldImageTimer(DoneTimer()) {}

CPlayerHUD::~CPlayerHUD() = default;

const char* CPlayerHUD::GetWindowName(EHUDWindow window) { return kHUDWindowNames[window]; }

const char* CPlayerHUD::GetPulseWindowName(EHUDPulse pulse) { return kPulseWindowNames[pulse]; }

// Null for a missing window and also for one that is not a progress bar, since the cast gives null
// in both cases.
TorvaneApi::IGUIProgressBar* CPlayerHUD::GetProgressBar(EHUDWindow window) const
{
    return dynamic_cast<TorvaneApi::IGUIProgressBar*>(windows[window]);
}

TorvaneApi::IGUIWindow* CPlayerHUD::FetchWindow(const char* name) const
{
    // Asked first: the GUI answers a name it does not know with its exception.
    return gui != nullptr && gui->IsWindowPresent(name) ? gui->WindowGet(name) : nullptr;
}

void CPlayerHUD::Update(std::int32_t elapsedMilliseconds)
{
    // The pulses work on windows of the built screen only.
    if (IsBuilt())
    {
        for (CGUIFader& pulse : IconPulses)
            pulse.Update(elapsedMilliseconds);
        ResearchPointsPulse.Update(elapsedMilliseconds);
        Messages.UpdatePulses(elapsedMilliseconds);
    }
    Subtitles.UpdateSubtitle(elapsedMilliseconds);
    Hints.UpdateHintTimer(elapsedMilliseconds);
    UpdateBannerTimer(LevelUpImageTimer, windows[HW_LEVEL_UP_IMAGE], "LevelUpImage", elapsedMilliseconds);
    // With nullptr the banner is looked up by name when its time ends; the level-up banner needs
    // that only if its array entry is null.
    UpdateBannerTimer(PressAndHoldImageTimer, nullptr, kPressAndHoldImage, elapsedMilliseconds);
    PartyPanel.UpdatePartyAlpha();
}

// Hides a banner on the one tick in which its timer runs out: the first test skips timers that
// ended earlier, the second those still running. A tick of 16 milliseconds advances the timer by
// 0.016 seconds. The banners share one pulse, so the end of either timer stops it.
void CPlayerHUD::UpdateBannerTimer(CEaseRamp& timer, TorvaneApi::IGUIWindow* banner, const char* bannerName,
                                   std::int32_t elapsedMilliseconds)
{
    if (timer.done)
        return;
    timer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (!timer.done)
        return;
    HideIfPresent(banner != nullptr ? banner : FetchWindow(bannerName));
    IconPulses[HP_CENTRE_BANNERS].Stop();
}

// Clears what the old scene put on the HUD but keeps the window pointers, so the next scene needs
// no new binding.
void CPlayerHUD::OnSceneUnloaded()
{
    Hints.ClearHints();
    Messages.ClearMessages();
    Subtitles.ClearSubtitles();
    HideDoctrineIcons();
    HideIfPresent(FetchWindow(kLeavingAreaImage));
    IconPulses[HP_CENTRE_BANNERS].Stop();
}

// Needs the icons and the timers to be two runs of kSlotCount consecutive EHUDWindow values. The
// slots themselves stay and still point at the hidden windows.
void CPlayerHUD::HideDoctrineIcons()
{
    for (int index = 0; index < kSlotCount; ++index)
        HideIfPresent(windows[HW_ONGOING_DOCTRINE_1 + index]);
    for (int index = 0; index < kSlotCount; ++index)
        HideIfPresent(windows[HW_ONGOING_DOCTRINE_TIMER_1 + index]);
}

// The array is emptied first so that BindQueueWindows, at the end, passes nulls on; run before the
// fill, it would hand the queues the old pointers again.
void CPlayerHUD::ReleaseWindows()
{
    windows.fill(nullptr);
    gui = nullptr;
    // The slots hold copies of the pointers, so they have to go together with the array.
    DoctrineIconSlots.clear();
    // A fresh fader over a running one forgets its window without the
    // alpha that stopping would put back.
    for (CGUIFader& pulse : IconPulses)
        pulse = CGUIFader();
    ResearchPointsPulse = CGUIFader();
    Messages.ForgetWindows();
    PartyPanel.ForgetWindows();
    BindQueueWindows();
}

void CPlayerHUD::BindQueueWindows()
{
    CHUDMessages::CSlotWindows slots{};
    for (std::size_t index = 0; index < slots.size(); ++index)
        slots[index] = windows[HW_ACTION_INFO_1 + index];
    Messages.SetWindows(slots);
    // These windows are matched to the struct's members by position and share one type, so two
    // swapped entries would still compile and bind the wrong windows.
    Hints.SetWindows(SHUDHintWindows{windows[HW_HUD_SHEET], windows[HW_HINT_WINDOW], windows[HW_HINT_TITLE],
                                     windows[HW_HINT_MESSAGES], windows[HW_HINT_NEXT], windows[HW_HINT_PREV],
                                     windows[HW_HINT_CLOSE], windows[HW_HINT_OPEN]});
    Subtitles.SetWindows(SHUDSubtitleWindows{windows[HW_SUBTITLES_TEXT], windows[HW_SUBTITLES_BACKGROUND],
                                             windows[HW_SUBTITLES_ICON], windows[HW_SUBTITLES_NEXT]});
}

void CPlayerHUD::HandleButton(std::uint32_t id)
{
    // Each answers its own buttons only.
    Hints.HandleButton(id);
    Subtitles.HandleButton(id);
}

// Call it once the windows array is filled, as the slots copy its pointers. Clearing first keeps a
// second call from adding another kSlotCount slots behind the old ones.
void CPlayerHUD::ResetDoctrineIcons()
{
    HideDoctrineIcons();
    DoctrineIconSlots.clear();
    for (int index = 0; index < kSlotCount; ++index)
    {
        HUDDoctrineSlot slot;
        slot.icon = windows[HW_ONGOING_DOCTRINE_1 + index];
        slot.timer = GetProgressBar(static_cast<EHUDWindow>(HW_ONGOING_DOCTRINE_TIMER_1 + index));
        DoctrineIconSlots.push_back(slot);
    }
}

// ---------------------------------------------------------------------------
// the party panel as the scene reaches it

namespace
{

/// The scene's party panel: the HUD's, reached while the HUD is built.
class CPartyPanelOfHUD : public IHUDPartyPanel
{
public:
    void AddPartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.AddPartyMember(unit); });
    }
    void RemovePartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.RemovePartyMember(unit); });
    }
    void DimPartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.DimPartyMember(unit); });
    }
    void UndimPartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.UndimPartyMember(unit); });
    }
    bool HasPartyMember(const CBaseUnit* unit) const override
    {
        // Stays false if the lambda is not run, so without a HUD to ask, no unit counts as a
        // member.
        bool has = false;
        WithPlayerHUD([unit, &has](CPlayerHUD& hud) { has = hud.PartyPanel.HasPartyMember(unit); });
        return has;
    }
};

}

// The adapter is created on the first call and keeps no HUD pointer, so a reference to it stays
// good when the HUD is replaced.
template <>
IHUDPartyPanel& CFaceLookup<IHUDPartyPanel>::Own()
{
    static CPartyPanelOfHUD panel;
    return panel;
}

}
