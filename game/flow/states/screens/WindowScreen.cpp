/*
 * Runs the in-game windows from constant rows, so that one class serves them all and a derived
 * class adds only what its row cannot say. Enter settles the pause and then builds the window
 * through ShowWindow; Leave hides the sheet before the window's own clean-up. A GUI event goes to
 * the derived window first, then, if it is a click, to the shared buttons, and last to
 * OnOtherClick. The player's choice of real time is not kept here: it is read through
 * WindowScreenGame() on entering and flipped by ToggleRealTime.
 */
#include "game/flow/states/screens/WindowScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/base/GameStateScene.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/HudWindowMoves.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/screens/windows/GameMaps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The shared buttons.
constexpr int kHideHelpButton = 1133;
// The quest-line and HUD buttons are tested as ranges with both ends included, so no other widget
// may take an id in between.
constexpr int kFirstTrackedQuestButton = 1153;
constexpr int kLastTrackedQuestButton = 1157;
constexpr int kTreatInfectionButton = 1158;
constexpr int kPauseButton = 1169;
constexpr int kFirstHUDButton = 1173;
constexpr int kLastHUDButton = 1177;

/// One tab of the tab bar.
struct STab
{
    int widgetId;
    const char* state;
};

// The first entry with a matching id wins, so ids must not repeat; a state may, as "Doctrines"
// does under 1024 and 1181. The names go to MoveToGameState as they stand.
const STab kTabs[] = {
    {1014, "Inventory"}, {1015, "Quests"},       {1016, "WorldMap"},  {1021, "CharacterInfo"},
    {1022, "Achievements"}, {1024, "Doctrines"}, {1181, "Doctrines"}, {1152, "Journal"},
};

}

// state, sheet, always pauses, HUD overlays, top centre, quest lines, main frame, opaque,
// close, help topic, help button, leave hides help, tab bar, own tab, full window, scene-only update
const SWindowScreen kPanelMenuWindow = {"InGameMenuPanel", "InGameMenuPanel", true, true, true, true,
                                        nullptr, false, 0, nullptr, 0, false, true, 0, true, true};
// The rows are filled by position, so the values must keep the field order of SWindowScreen; two
// neighbouring flags swapped would still compile. The sheet is "Worldmap" while the state is
// "WorldMap", and windows are looked up by the sheet's spelling.
const SWindowScreen kWorldMapWindow = {"WorldMap", "Worldmap", false, true, true, false,
                                       "MapWindow", false, 15, nullptr, 0, false, true, 1016, true, false};
const SWindowScreen kQuestsWindow = {"Quests", "Quests", false, true, true, true,
                                     "QuestsWindow", true, 16, "Quests", 1134, true, true, 1015, true, false};
const SWindowScreen kJournalWindow = {"Journal", "Journal", false, true, true, false,
                                      "JournalWindow", true, 1146, "Journal", 1147, true, true, 0, true, false};
const SWindowScreen kAchievementsWindow = {"Achievements", "Achievements", false, true, true, false,
                                           "AchievementsWindow", false, 409, "Achievements", 1134, true,
                                           true, 1022, true, false};
// With tabs, help, quest lines and the full-window buttons all off, 17 is the one shared button;
// other clicks reach OnOtherClick.
const SWindowScreen kExchangeSellWindow = {"ExchangeSell", "Exchange", true, false, false, false,
                                           nullptr, false, 17, nullptr, 0, false, false, 0, false, false};
// Closing with 306 hides the help because the row has a topic, but leaving the state in another
// way does not.
const SWindowScreen kDialogWindow = {"Dialog", "Dialog", true, true, false, false,
                                     "DialogWindow", false, 306, "Dialog", 1134, false, false, 0, false, false};
const SWindowScreen kInventoryWindow = {"Inventory", "Inventory", false, true, true, false,
                                        "InventoryWindow", false, 11, "Inventory", 1134, true, true, 1014, true,
                                        false};

// The result points to a string literal, so it stays valid for the whole run and needs no freeing.
const char* TabTarget(int widgetId)
{
    for (const STab& tab : kTabs)
        if (tab.widgetId == widgetId)
            return tab.state;
    return nullptr;
}

// The maps are updated even when there is no scene.
void UpdateSceneAndMaps(int elapsedMilliseconds)
{
    if (IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene())
        scene->Update(elapsedMilliseconds);
    GameMaps().UpdateMaps(elapsedMilliseconds);
}

void ToggleRealTime()
{
    // The flag is set first, and without a usable scene the function stops there, leaving the
    // pause as it was. The flag is then read back: from real time it becomes false and PauseGame
    // gets true. The button comes last because it shows the new flag.
    IWindowScreenGame& game = WindowScreenGame();
    if (!game.SetRealTime(!game.IsRealTime()))
        return;
    GetRPGGameManager().PauseGame(!game.IsRealTime());
    game.UpdatePauseButton();
}

// The row is held by reference, so it must outlive the screen, as the constants above do.
CWindowScreen::CWindowScreen(const SWindowScreen& theRow) : row(theRow) {}

void CWindowScreen::Enter(Core::CLogicState*)
{
    windows.ShowMouseCursor(true);
    // This can also lift a pause: for the quest log with real time chosen, false || !true gives
    // false, and the game runs on behind the window.
    GetRPGGameManager().PauseGame(row.alwaysPauses || !WindowScreenGame().IsRealTime());
    ShowWindow();
}

void CWindowScreen::ShowWindow()
{
    windows.ShowSheet(row.sheet);
    TorvaneApi::IGUIWindow* sheet = windows.Find(row.sheet);
    // Prepare runs before the shared HUD pieces move in, and the main frame is activated last,
    // once the window's contents are in place.
    windows.Guarded("entering", [this, sheet] {
        Prepare(sheet);
        if (row.hudOverlays)
            AttachHUDOverlayWindows(sheet);
        if (row.topCenter)
            AttachTopCenterWindow(sheet);
        if (row.questLines)
            AttachQuestLineWindows(sheet);
        if (row.mainFrame != nullptr)
            ActivateWindow(row.mainFrame, row.opaqueFrame);
    });
}

void CWindowScreen::ActivateWindow(const char* name, bool opaque)
{
    // The context is held until the function returns, so it covers the lookup as well as the calls
    // on the window.
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    if (TorvaneApi::IGUIWindow* window = windows.Find(name))
    {
        if (opaque)
            window->SetAlpha(1.0f);
        window->Activate();
    }
}

void CWindowScreen::Leave(Core::CLogicState*)
{
    windows.HideSheet(row.sheet);
    CleanUp();
    if (row.leaveHidesHelp)
        WindowScreenGame().HideHelp();
}

void CWindowScreen::Update(int elapsedMilliseconds)
{
    // Of the rows above, the panel menu's alone sets this.
    if (row.sceneOnlyUpdate)
    {
        if (IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene())
            scene->Update(elapsedMilliseconds);
        return;
    }
    UpdateSceneAndMaps(elapsedMilliseconds);
}

void CWindowScreen::OnKeyEvent(const SKeyEvent& event)
{
    // Releasing Space matches neither branch, so it is swallowed and the player never gets it.
    // While the key is held, every repeated event toggles again.
    if (event.code == KeyCodes::Space && event.state != ScreenCodes::kReleased)
        ToggleRealTime();
    else if (event.code != KeyCodes::Space)
        PassKeyToPlayer(event);
}

void CWindowScreen::OnGUIEvent(int id, int widgetId)
{
    // The derived window sees events of any id and may take a shared button's click for itself.
    // Whatever it leaves that is no click ends here.
    if (OnOwnGUIEvent(id, widgetId) || id != ScreenCodes::kClick)
        return;
    if (!OnSharedClick(widgetId))
        OnOtherClick(widgetId);
}

bool CWindowScreen::OnSharedClick(int widgetId)
{
    IWindowScreenGame& game = WindowScreenGame();
    // 0 stands for no close button, so a widget with id 0 must not match it.
    if (row.closeButton != 0 && widgetId == row.closeButton)
    {
        if (row.helpTopic != nullptr)
            game.HideHelp();
        OnClose();
        MoveToGameState("GameRuntime");
        return true;
    }
    // The window's own tab gives null and falls through to the later checks: in the quest log 1015
    // moves nowhere, while 1014 leads to "Inventory".
    if (const char* target = row.tabBar && widgetId != row.ownTab ? TabTarget(widgetId) : nullptr)
    {
        MoveToGameState(target);
        return true;
    }
    if (row.helpTopic != nullptr && (widgetId == kHideHelpButton || widgetId == row.helpButton))
    {
        if (widgetId == kHideHelpButton)
            game.HideHelp();
        else
            game.ShowHelp(row.helpTopic);
        return true;
    }
    if (row.questLines && widgetId >= kFirstTrackedQuestButton && widgetId <= kLastTrackedQuestButton)
    {
        game.UntrackQuest(widgetId);
        return true;
    }
    // The buttons below belong to full windows; elsewhere their clicks go on to OnOtherClick.
    if (!row.fullWindow)
        return false;
    if (widgetId == kTreatInfectionButton)
        game.TreatPlayerInfection();
    else if (widgetId == kPauseButton)
        ToggleRealTime();
    else if (widgetId >= kFirstHUDButton && widgetId <= kLastHUDButton)
        game.HandleHUDButton(widgetId);
    else
        return false;
    return true;
}

}
