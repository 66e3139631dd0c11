// The large windows of the menu screens: looks, frame decorations off, title
// bars, places. The records take their windows in a section of their own
// (MenuRecordWindows.cpp).

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIFrameWindow.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{
namespace MenuFramesParts
{

using TorvaneApi::IGUIFrameWindow;
using TorvaneApi::IGUIWindow;

/// The frame window with its look (empty: the layout's) and decorations off.
IGUIFrameWindow* DressFrame(CMenuSteps& steps, const char* name, const char* look,
                            std::initializer_list<const char*> off)
{
    IGUIFrameWindow* frame = steps.Frame(name);
    if (look[0] != '\0')
        CMenuSteps::Look(frame, look);
    CMenuSteps::SwitchOff(frame, off);
    return frame;
}

void AchievementsWindows(CMenuSteps& steps)
{
    IGUIFrameWindow* frame = DressFrame(steps, "AchievementsWindow", "Dedaro/QuestAchievementsSheet/FrameWindow",
                                        {"Close_button", "Frame"});
    CMenuSteps::TitleHeight(frame, 30.0f);
    steps.Centre(frame);
}

void ScoreAndQuestFrames(CMenuSteps& steps)
{
    steps.Centre(DressFrame(steps, "LeaderboardWindow", "Dedaro/DefendTheAreaSheet/BestScoreWindow",
                            {"Close_button", "Frame"}));
    steps.Centre(DressFrame(steps, "GameEndStatisticsWindow", "", {"Close_button", "Frame"}));
    IGUIFrameWindow* quests = DressFrame(steps, "QuestsWindow", "Dedaro/CharacterSheet/QuestWindow",
                                         {"Close_button", "Frame"});
    CMenuSteps::TitleHeight(quests, 30.0f);
    steps.Centre(quests);
    IGUIFrameWindow* journal = steps.Frame("JournalWindow");
    CMenuSteps::TitleHeight(journal, 30.0f);
    steps.Centre(journal);
    const CMenuBuild& build = steps.Build();
    // Integer arithmetic first, then float, so an odd size drops its half.
    steps.Window("MapWindow")->SetPosition(static_cast<float>(build.halfWidth - 125),
                                           static_cast<float>(build.rh - 100));
}

void DialogWindows(CMenuSteps& steps)
{
    IGUIWindow* dialog = steps.Window("DialogWindow");
    steps.Centre(dialog);
    CMenuSteps::Look(dialog, "Dedaro/NPCChatSheet/FrameWindow");
    CMenuSteps::SwitchOff(dialog, {"Frame", "Roll_up", "Close_button"});

    IGUIWindow* picture = steps.Add("TaharezLook/StaticImage", "NPCPic_StaticImage", dialog);
    picture->SetPosition(20.0f, 15.0f);
    picture->SetSize(50.0f, 50.0f);
    picture->SetPropertyValue("Image", "set:Dedaro_PlayerHUD image:Teammate1Avatar");
    picture->SetPropertyValue("FrameEnabled", "False");
    picture->SetPropertyValue("BackgroundEnabled", "False");
    picture->Show();

    CMenuSteps::Look(steps.Window("DialogMultilineEdit"), "Dedaro/ClearMultiLineEditbox");
}

/// The HUD's window bar stands a fiftieth of the screen's height from its
/// top and is 103 pixels high; it shows over the windows it opens.
float BelowWindowBar(const CMenuBuild& build) { return static_cast<float>(build.rh) / 50.0f + 103.0f; }

/// The window centred on the screen, but no higher than right below the
/// window bar and no lower than keeps its bottom on the screen.
void CentreBelowWindowBar(CMenuSteps& steps, IGUIWindow& window)
{
    steps.Centre(&window);
    const CMenuBuild& build = steps.Build();
    const float lowest = std::max(0.0f, static_cast<float>(build.rh) - window.GetHeight());
    window.SetPosition(window.GetXPosition(),
                       std::min(std::max(window.GetYPosition(), BelowWindowBar(build)), lowest));
}

/// The trade panel stands beside the inventory: the pair is centred side by
/// side when both fit the screen's width, so neither covers the other's
/// slots; on a narrower screen the inventory keeps the left edge and the
/// panel the right one. Both stand below the window bar when the screen
/// is high enough, else as high as keeps their bottoms on it.
void PlaceTradePair(const CMenuBuild& build, IGUIWindow& inventory, IGUIWindow& trade)
{
    const float screenWidth = static_cast<float>(build.rw);
    const float pairWidth = inventory.GetWidth() + trade.GetWidth();
    float inventoryX = 0.0f;
    float tradeX = screenWidth - trade.GetWidth();
    if (pairWidth <= screenWidth)
    {
        inventoryX = static_cast<float>(build.halfWidth) - pairWidth / 2.0f;
        tradeX = inventoryX + inventory.GetWidth();
    }
    const float height = std::max(inventory.GetHeight(), trade.GetHeight());
    const float lowest = std::max(0.0f, static_cast<float>(build.rh) - height);
    const float y = std::min(std::max(inventory.GetYPosition(), BelowWindowBar(build)), lowest);
    inventory.SetPosition(inventoryX, y);
    trade.SetPosition(tradeX, y);
}

void SheetFrames(CMenuSteps& steps)
{
    IGUIFrameWindow* character = DressFrame(steps, "CharacterWindow", "Dedaro/CharacterSheet/FrameWindow",
                                            {"Close_button", "Frame"});
    CMenuSteps::Title(character, 20.0f, 280.0f, 100.0f);
    IGUIFrameWindow* inventory = DressFrame(steps, "InventoryWindow", "Dedaro/InventorySheet/FrameWindow",
                                            {"Close_button", "Frame"});
    CMenuSteps::Title(inventory, 20.0f, 280.0f, 100.0f);
    steps.Centre(inventory);
    IGUIFrameWindow* trade = DressFrame(steps, "NPCTradeWindow", "Dedaro/InventoryTradeSheet/FrameWindow",
                                        {"Close_button", "Frame"});
    CMenuSteps::Title(trade, 20.0f, 280.0f, 100.0f);
    PlaceTradePair(steps.Build(), *inventory, *trade);

    for (const char* name : {"PopupWeapon", "PopupQuest", "PopupLetter", "PopupDoctrine", "PopupHealthPack",
                             "PopupTransfer", "PopupHeal", "PopupTradeChar", "PopupTradeNPC", "EqPopupWeapon",
                             "SellItem", "EquipWeapon"})
    {
        IGUIWindow* popup = steps.Window(name);
        CMenuSteps::Look(popup, "Dedaro/InventorySheet/MenuWindow");
        CMenuSteps::SwitchOff(popup, {"Close_button", "Frame", "Titlebar"});
    }
}

void OptionsFrames(CMenuSteps& steps)
{
    IGUIFrameWindow* options = steps.Frame("OptionsWindow");
    steps.Centre(options);
    CMenuSteps::Look(options, "Dedaro/OptionsSheet/FrameWindow");
    CMenuSteps::SwitchOff(options, {"Frame", "Roll_up", "Close_button"});
    CMenuSteps::Title(options, 40.0f, 425.0f, 100.0f);
    steps.Centre(options, 0.0f, -100.0f);
    for (const char* name : {"KeyConfigPlayerCtrl", "KeyConfigMenus", "KeyConfigActions", "KeyConfigMisc",
                             "KeyConfigTeammates"})
        steps.Centre(DressFrame(steps, name, "", {"Frame", "Roll_up", "Close_button"}));
    CentreBelowWindowBar(steps, *steps.Window("CharacterWindow"));
}

void SheetPages(CMenuSteps& steps)
{
    for (const char* name : {"CharacterWindowInfo", "CharacterWindowInfoSkills", "CharacterWindowInfoDoctrine"})
        DressFrame(steps, name, "", {"Frame", "Roll_up", "Close_button"});
    DressFrame(steps, "InvLetter", "Dedaro/Dedaro_Windows/ReadLetter", {"Frame", "Roll_up", "Close_button"})->Hide();
    IGUIFrameWindow* reward = DressFrame(steps, "QuestRewardWindow", "Dedaro/QuestRewardSheet/FrameWindow",
                                         {"Frame", "Roll_up", "Close_button"});
    CMenuSteps::Look(steps.Window("QuestRewardMultilineEdit"), "Dedaro/ClearMultiLineEditbox");
    steps.Centre(reward);
}

}
}

void BuildMenuFrames(CMenuBuild& build)
{
    using namespace MenuFramesParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        AchievementsWindows(steps);
        ScoreAndQuestFrames(steps);
        DialogWindows(steps);
        SheetFrames(steps);
        OptionsFrames(steps);
        SheetPages(steps);
    });
}

}
