/*
 * Runs the main menu: entering wipes what the last game left behind, and clicks then change the
 * state, start the story scene, quit, open a web page or manage profiles. The title menu, the
 * profile windows and the two profile dialogs are all windows of one sheet, so moving between them
 * only shows and hides windows. Profile changes go through the profiles manager and are followed
 * by RefreshProfileList, which brings the shown list up to date. The name to delete passes from
 * one step to the next through a widget's text, not through a member.
 */
#include "game/flow/states/screens/MainMenuScreen.h"

#include "game/flow/GameManager.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WebPage.h"

#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

constexpr int kProfileToggleWidget = 2222;

const char* const kTitleMenu = "MainMenuWindow";
const char* const kProfileMain = "ProfileMainWindow";
const char* const kProfileChooser = "ProfileListWindow";
const char* const kCreateDialog = "CreateProfileWindow";
const char* const kDeleteDialog = "DeleteProfileWindow";
const char* const kCreateName = "EditCreateProfileButton";
const char* const kDeleteName = "DeleteEditProfileName";
const char* const kCurrentName = "CurrentProfileName";
const char* const kProfileList = "ProfileList";

/// The Emberfall.ini keys of the two web pages.
const char* const kCommunityPageKey = "CommunityPage";
const char* const kCrowdfundingPageKey = "CrowdfundingPage";

/// The moves of the buttons that only change the state.
struct SMenuMove
{
    int widget;
    const char* state;
};
// OnClick searches these rows before its switch, so a number listed here never reaches a case
// there.
const SMenuMove kMenuMoves[] = {
    {3, "PlayMenu"}, {20, "GameRuntime"}, {21, "LoadSave"}, {22, "Credits"}, {23, "Options"},
};

}

void CMainMenuScreen::Enter(Core::CLogicState*)
{
    // Each game counts its achievements afresh and starts its conversations
    // with no memory, without the last game's quests and HUD texts.
    GetRPGGameManager().GetAchievements().Reset();
    // The status indicators may be absent, in which case there are no texts to clear.
    WithPlayerHUD([](CPlayerHUD& hud) {
        if (CHUDStatusIndicators* status = hud.GetStatus())
            status->ClearTexts();
    });
    GetDialogWindow().Clear();
    if (CQuestManager* quests = GetRPGGameManager().GetQuestManager())
        quests->Clear();
    windows.ShowMouseCursor(true);
    GetRPGGameManager().PauseGame(false);
    // Brings the windows back to the title menu before the sheet appears, so a profile window or
    // dialog left open on an earlier visit does not show.
    ShowTitleMenu();
    windows.ShowSheet(ScreenCodes::kMainMenuSheet);
}

void CMainMenuScreen::Leave(Core::CLogicState*) { windows.HideSheet(ScreenCodes::kMainMenuSheet); }

void CMainMenuScreen::Update(int elapsedMilliseconds)
{
    // The scene behind the menu gets its paused update for as long as this state is updated;
    // without a scene there is nothing to do.
    if (IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene())
        scene->PausedUpdate(elapsedMilliseconds);
}

// The toggle is checked against its widget, but a list selection is taken from whichever list sent
// it, and SelectListedProfile then reads the profile list itself.
void CMainMenuScreen::OnGUIEvent(int id, int widgetId)
{
    if (id == ScreenCodes::kClick)
        OnClick(widgetId);
    else if (id == ScreenCodes::kToggle && widgetId == kProfileToggleWidget)
        ToggleProfileList();
    else if (id == ScreenCodes::kListSelection)
        SelectListedProfile();
}

void CMainMenuScreen::OnClick(int widgetId)
{
    for (const SMenuMove& move : kMenuMoves)
        if (move.widget == widgetId)
        {
            MoveToGameState(move.state);
            return;
        }
    switch (widgetId)
    {
    case 0:
        StartStoryScene();
        break;
    case 1:
        GetRPGGameManager().PostQuit();
        break;
    case 24:
        windows.Show(kProfileMain);
        windows.Show(kProfileChooser);
        windows.Hide(kTitleMenu);
        break;
    // Opens the creation dialog as modal; CloseDialog undoes both steps, whether the profile is
    // created or the dialog is cancelled.
    case 2223:
        windows.Show(kCreateDialog);
        windows.SetModal(kCreateDialog, true);
        break;
    case 2224:
        AskDeleteProfile();
        break;
    case 2226:
        CreateProfile();
        break;
    case 2227:
        CloseDialog(kCreateDialog);
        break;
    case 2228:
        DeleteProfile();
        break;
    case 2229:
        CloseDialog(kDeleteDialog);
        break;
    case 2230:
        ToggleProfileWindows();
        break;
    case 4998:
        OpenWebPage(kCommunityPageKey);
        break;
    case 4999:
        OpenWebPage(kCrowdfundingPageKey);
        break;
    default:
        break;
    }
}

void CMainMenuScreen::StartStoryScene()
{
    CGameManager& manager = GetRPGGameManager();
    // The start code stays as it is: the scene loader moves on by it.
    manager.SerializeScene(ScenePath(kStoryScene).c_str(), true, 0x42);
    // This method asks for no state move itself, so it puts the sheet and the cursor away here and
    // does not wait for Leave.
    windows.HideSheet(ScreenCodes::kMainMenuSheet);
    windows.ShowMouseCursor(false);
}

void CMainMenuScreen::CreateProfile()
{
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    const std::string name = windows.GetText(kCreateName);
    // The name names the profile's save folder: one the manager refuses
    // (empty, a separator, "..") keeps the dialog open for another try.
    if (name.empty() || !profiles.AddProfile(name, CProfilesManager::kFirstScene, std::string(), false, false))
    {
        // Only the empty name is logged here; a name refused by AddProfile returns without a
        // message from this method.
        if (name.empty())
            if (Core::ILog* log = GetRPGGameManager().GetGameLog())
                log->Write("An empty name cannot name a profile; the profile is not added\n", Core::LMT_WARNING);
        return;
    }
    // The new profile becomes the current one before the refresh, so the list is rebuilt with that
    // choice already made.
    profiles.SetCurrentProfile(name);
    CloseDialog(kCreateDialog);
    profiles.RefreshProfileList();
}

void CMainMenuScreen::AskDeleteProfile()
{
    // An empty current-name text means there is no profile to ask about, so the dialog stays
    // closed.
    if (windows.GetText(kCurrentName).empty())
        return;
    windows.Show(kDeleteDialog);
    windows.SetModal(kDeleteDialog, true);
    // This text is more than a display: DeleteProfile reads the name back from the same widget.
    windows.SetText(kDeleteName, GetRPGGameManager().GetProfiles().GetProfileName());
}

void CMainMenuScreen::DeleteProfile()
{
    CloseDialog(kDeleteDialog);
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    // The name is read after the dialog has been hidden, so this relies on the widget keeping its
    // text while hidden.
    profiles.DeleteProfile(windows.GetText(kDeleteName));
    profiles.RefreshProfileList();
}

// Closing goes all the way back to the title menu and hides the main profile window too, unlike
// ToggleProfileList, which hides only the chooser.
void CMainMenuScreen::ToggleProfileWindows()
{
    if (windows.IsVisible(kProfileChooser))
    {
        ShowTitleMenu();
        return;
    }
    windows.Show(kProfileChooser);
    GetRPGGameManager().GetProfiles().RefreshProfileList();
}

// The list is refreshed on opening only, after the chooser is visible; closing leaves the other
// windows as they are.
void CMainMenuScreen::ToggleProfileList()
{
    if (windows.IsVisible(kProfileChooser))
    {
        windows.Hide(kProfileChooser);
        return;
    }
    windows.Show(kProfileChooser);
    GetRPGGameManager().GetProfiles().RefreshProfileList();
}

void CMainMenuScreen::SelectListedProfile()
{
    // Declared outside the block so the name outlives it: the item's text is copied while the GUI
    // is held, and the profiles manager is called only after the hold has ended.
    std::string selected;
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
        auto* list = dynamic_cast<TorvaneApi::IGUIListbox*>(windows.Find(kProfileList));
        // The cast gives null both for a missing widget and for one that is not a listbox. With
        // fewer than two entries the selection is ignored, so clicking a lone profile changes
        // nothing.
        if (list == nullptr || list->GetItemCount() < 2)
            return;
        TorvaneApi::IGUIListboxItem* item = list->GetFirstSelectedItem();
        if (item == nullptr)
            return;
        selected = item->GetText();
    }
    CProfilesManager& profiles = GetRPGGameManager().GetProfiles();
    profiles.SetCurrentProfile(selected);
    profiles.RefreshProfileList();
}

void CMainMenuScreen::ShowTitleMenu()
{
    windows.Show(kTitleMenu);
    // Hiding the dialogs along with the profile windows makes this the one way back to the title
    // menu, used on entry and by ToggleProfileWindows.
    for (const char* hidden : {kProfileMain, kProfileChooser, kCreateDialog, kDeleteDialog})
        windows.Hide(hidden);
}

void CMainMenuScreen::CloseDialog(const char* dialog)
{
    // Ends the modal state as well as hiding the window, since both were set when the dialog was
    // opened.
    windows.SetModal(dialog, false);
    windows.Hide(dialog);
}

}
