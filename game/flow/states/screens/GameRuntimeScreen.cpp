/*
 * Switches the game between running play and whatever opens over it. Enter and Leave mirror each
 * other around the HUD sheet and the pickup hints, while Update drives the scene and the maps in
 * between. Return and the reward button both end in CloseQuestRewardWindow, so the two ways of
 * dismissing a notice behave alike. Scene, HUD record, quest manager and GUI are fetched again at
 * each use and tested for null, because a state change can happen while one of them is absent.
 */
#include "game/flow/states/screens/GameRuntimeScreen.h"

#include "game/base/CurrentScene.h"
#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/inventory/PartyList.h"
#include "game/base/ProjectPlace.h"
#include "game/base/GameScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/base/GameStateScene.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/HudWindowMoves.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/screens/windows/GameMaps.h"
#include "game/screens/windows/PickupItemUI.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The quest reward window's button.
constexpr int kRewardButton = 1021;
/// The game event the running game raises as it is entered (outside the editor).
constexpr int kRuntimeEnteredEvent = 82;
/// The game mode number of the first episode, whose fade stays up.
constexpr int kEpisode1GameMode = 8;

const char* const kRuntimeFadeOverlay = "Dedaro/Fade";
const char* const kQuestRewardWindow = "QuestRewardWindow";
/// Drawn above the GUI, so over any window opened over the game unless hidden.
const char* const kRuntimePickupHintsOverlay = CPickupItemUI::kOverlayName;

/// The states' side of the loaded scene, or null.
IGameStateScene* StateScene() { return GetRPGGameManager().GetGameStates().GetLinks().GetScene(); }

}

// Resumes the game first, then repairs what the previous screen changed: the pause button, the HUD
// sheet, the minimap, the hints and last the borrowed HUD windows. Those windows go last because
// they need the sheet as their new parent.
void CGameRuntimeScreen::Enter(Core::CLogicState*)
{
    CGameManager& manager = GetRPGGameManager();
    IGameScene* scene = CurrentScene().GetGameScene();
    // With no scene, or a scene without a game mode, the fade overlay is left as it is; it is
    // hidden just for a known mode other than 8.
    if (scene != nullptr && scene->HasGameMode() && scene->GetGameModeType() != kEpisode1GameMode)
        overlays.Hide(kRuntimeFadeOverlay);
    manager.PauseGame(false);
    IGameStateScene* stateScene = StateScene();
    if (stateScene != nullptr)
    {
        // The toggle is cleared before the HUD redraws its pause button, so the button is drawn
        // from the cleared state.
        stateScene->ClearPauseToggle();
        WithPlayerHUD([](CPlayerHUD& hud) {
            if (CHUDStatusIndicators* status = hud.GetStatus())
                status->UpdatePauseButton();
        });
    }
    if (stateScene != nullptr && stateScene->ShowsGameGUI())
    {
        windows.ShowSheet(ScreenCodes::kHudSheet);
    }
    else
    {
        windows.ReleaseRootSheet(ScreenCodes::kHudSheet);
        windows.Show(ScreenCodes::kHudSheet);
    }
    GameMaps().ShowMinimap();
    overlays.ShowIfPresent(kRuntimePickupHintsOverlay, true);
    if (!ProjectPlace().IsEditorMode())
    {
        // The event lives on this stack frame and is passed by address, so a handler must not keep
        // the pointer after the dispatch.
        const CGameEvent entered(kRuntimeEnteredEvent);
        RpgGame().DispatchGameEvent(&entered);
    }
    TorvaneApi::IGUIWindow* hud = windows.Find(ScreenCodes::kHudSheet);
    if (hud != nullptr)
    {
        windows.Guarded("entering", [hud] {
            AttachHUDOverlayWindows(hud);
            WithPlayerHUD([hud](CPlayerHUD& record) {
                if (CHUDQuestLines* lines = record.GetQuestLines())
                    lines->ShowMonsterInfo(hud, true);
            });
            AttachQuestLineWindows(hud);
        });
    }
}

void CGameRuntimeScreen::Leave(Core::CLogicState*)
{
    // The unit is looked up through the scene on leaving, since either may already be gone;
    // without them just the sheet and hints are hidden.
    if (IUnitScene* scene = CurrentScene().GetUnitScene())
        if (CBaseUnit* unit = scene->GetPlayerUnit())
            unit->StopAllActions(false);
    windows.HideSheet(ScreenCodes::kHudSheet);
    overlays.ShowIfPresent(kRuntimePickupHintsOverlay, false);
}

void CGameRuntimeScreen::Update(int elapsedMilliseconds)
{
    if (IGameStateScene* scene = StateScene())
        scene->Update(elapsedMilliseconds);
    GameMaps().UpdateMaps(elapsedMilliseconds);
    if (TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI())
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        // Half of each side gives the centre: a 1920 by 1080 area puts the cursor at 960, 540.
        gui->InjectMousePosition(gui->GetRenderAreaWidth() * 0.5f, gui->GetRenderAreaHeight() * 0.5f);
    }
}

void CGameRuntimeScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.code == KeyCodes::Return)
    {
        CloseQuestRewardWindow();
        return;
    }
    PassKeyToPlayer(event);
}

void CGameRuntimeScreen::OnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kClick)
        return;
    switch (widgetId)
    {
    // The button reaches the same routine as the Return key.
    case kRewardButton:
        CloseQuestRewardWindow();
        break;
    case ScreenCodes::kYes:
    case ScreenCodes::kNo:
        // The confirmation window answers the selected member's pending action.
        if (CTeammateUnit* member = dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected()))
        {
            if (widgetId == ScreenCodes::kYes)
                member->ConfirmPendingAction();
            else
                member->CancelPendingAction();
        }
        break;
    default:
        break;
    }
}

// Closes the notice before asking for the next one. In the other order, resuming and hiding would
// undo the pause and the window that the next notice has just set up.
void CGameRuntimeScreen::CloseQuestRewardWindow()
{
    bool present = false;
    if (TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI())
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        present = gui->IsWindowPresent(kQuestRewardWindow);
    }
    // Return pressed with no such window leaves the pause state and the mouse cursor untouched.
    if (present)
    {
        GetRPGGameManager().PauseGame(false);
        windows.Hide(kQuestRewardWindow);
        windows.ShowMouseCursor(false);
    }
    // Whether a window was up or not, a waiting notice comes next (and pauses again).
    if (CQuestManager* quests = QuestManager())
        quests->ShowNextQuestReward();
}

}
