/*
 * Starts and continues the three campaigns, ending each start in StartScene, which requests the
 * scene and closes the menu. A new game takes two clicks: AskToConfirm stores the clicked button's
 * id in the game manager as the pending action and shows the question, then "yes" makes
 * OnConfirmed read it back and act on it. Continuing asks nothing, except that ContinueStory falls
 * back to the question when the profile's scene is refused. The confirmation window and the
 * pending action are shared with the running game, so OnConfirmed must tell whose question was
 * answered.
 */
#include "game/flow/states/screens/PlayMenuScreen.h"

#include "game/base/GameLog.h"
#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>

namespace Ashgrave
{

namespace
{

// These ids serve twice: as the clicked widget in OnGUIEvent and as the pending action that
// OnConfirmed compares, so both places must keep using the same values.
constexpr int kNewPrologue = 4100;
constexpr int kNewSurvival = 4102;
constexpr int kNewStory = 4105;
/// The x on which the confirmation's question is centred: the middle of the
/// dialog, 480 pixels wide in the sample's layout.
constexpr float kQuestionCentre = 240.0f;

const char* const kQuestionWindow = "ActionText";
const char* const kQuestion = "Start a new game?";
const char* const kPrologueScene = "prologue.scs";
const char* const kSurvivalScene = "mapsurvival.scs";

// Bare file names: DeleteSaveFiles looks for them in the current profile's save folder and passes
// over those that are not there.
const char* const kPrologueSaves[] = {"demo1.sav", "Prologue_game.sav", "Prologue.sav"};
const char* const kSurvivalSaves[] = {"mapsurvival.sav", "Survival_game.sav"};

}

void CPlayMenuScreen::Enter(Core::CLogicState*)
{
    CGameManager& manager = GetRPGGameManager();
    OpenOverPausedGame(manager, windows, ScreenCodes::kMainMenuSheet);
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
        TorvaneApi::IGUIWindow* sheet = windows.Find(ScreenCodes::kMainMenuSheet);
        TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow);
        // The confirmation window also opens over the HUD's sheet, so each entry puts it under
        // this menu's sheet and hides it until a new game is chosen.
        if (sheet != nullptr && confirm != nullptr)
            sheet->AddChildWindow(confirm);
        if (confirm != nullptr)
            confirm->Hide();
    }
    windows.Show(ScreenCodes::kPlayMenuWindow);
    windows.Redraw();
    // The title screen uses the same sheet, so its windows have to be hidden one by one to leave
    // the play menu alone on it.
    for (const char* hidden :
         {"MainMenuWindow", "ProfileMainWindow", "ProfileListWindow", "CreateProfileWindow", "DeleteProfileWindow"})
        windows.Hide(hidden);
    const CTextEntry& profile = manager.GetProfiles().GetCurrent();
    windows.SetEnabled("ContinuePrologueButton", profile.prologue);
    windows.SetEnabled("ContinueEpisode1Button", profile.story);
}

// The sheet itself stays up, because the main menu that Escape leads to uses it too.
void CPlayMenuScreen::Leave(Core::CLogicState*) { windows.Hide(ScreenCodes::kPlayMenuWindow); }

void CPlayMenuScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.state == ScreenCodes::kReleased)
        return;
    // Any state but released gets here, so Escape acts on whatever other key state arrives, not on
    // kPressed alone.
    if (event.code == KeyCodes::Escape)
        MoveToGameState("MainMenu");
    else
        PassKeyToPlayer(event);
}

void CPlayMenuScreen::OnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kClick)
        return;
    switch (widgetId)
    {
    case kNewPrologue:
    case kNewSurvival:
    case kNewStory:
        AskToConfirm(widgetId);
        break;
    case ScreenCodes::kYes:
        windows.Hide(ScreenCodes::kConfirmWindow);
        OnConfirmed();
        break;
    case ScreenCodes::kNo:
        windows.Hide(ScreenCodes::kConfirmWindow);
        break;
    // Continuing requests the same scene file as a new game and deletes no saves. The start code
    // marks the difference: 9 against 1 for the prologue, 8 against 3 for survival.
    case 4101:
        StartScene(kPrologueScene, 9);
        break;
    case 4103:
        StartScene(kSurvivalScene, 8);
        break;
    case 4104:
        ContinueStory();
        break;
    default:
        break;
    }
}

void CPlayMenuScreen::ContinueStory()
{
    // The scene comes from the profiles' file: one the project's path rules
    // refuse would load nothing and leave the player on an empty screen, so
    // the menu offers a new story instead.
    const CTextEntry& profile = GetRPGGameManager().GetProfiles().GetCurrent();
    // The refusal is a reason in words that completes the warning below; an empty string means the
    // scene is accepted.
    const std::string refusal =
        CProfilesManager::ContinueSceneRefusal(Core::Os::JoinPath(ProjectFolder(), "Scenes"), profile.continueScene);
    if (refusal.empty())
        return StartScene(profile.continueScene, 7);
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - the profile ' " + profile.name + " ' continues in the scene ' " + profile.continueScene +
                       " ', which " + refusal + "; a new story is offered\n",
                   Core::LMT_WARNING);
    // The new story is only offered, not started, because starting it deletes the story's save
    // files.
    AskToConfirm(kNewStory);
}

void CPlayMenuScreen::AskToConfirm(int widgetId)
{
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow);
    if (confirm == nullptr)
        return;
    // Set only once the window is known to exist; without it no question can be shown and the
    // earlier pending action stays as it was.
    GetRPGGameManager().SetPendingAction(widgetId);
    // Half the render area is cut to a whole pixel before half the window is taken off: an area
    // 1365 wide gives 682, and a window 480 wide then starts at 442.
    const float left = static_cast<float>(static_cast<std::int16_t>(gui->GetRenderAreaWidth() * 0.5f)) -
                       confirm->GetWidth() * 0.5f;
    const float top = static_cast<float>(static_cast<std::int16_t>(gui->GetRenderAreaHeight() * 0.5f)) -
                      confirm->GetHeight() * 0.5f;
    confirm->SetPosition(left, top);
    confirm->Show();
    confirm->Activate();
    if (TorvaneApi::IGUIWindow* question = windows.Find(kQuestionWindow))
    {
        question->SetText(kQuestion);
        TorvaneApi::IGUIFont* font = question->GetFont(true);
        // The text window is made exactly as wide as its text and moved left by half of that: a
        // question 130 pixels wide starts at 240 - 65 = 175.
        const float width = font != nullptr ? font->GetTextExtent(kQuestion, 1.0f) : 0.0f;
        question->SetPosition(kQuestionCentre - width * 0.5f, question->GetYPosition());
        question->SetWidth(width);
    }
}

void CPlayMenuScreen::OnConfirmed()
{
    CGameManager& manager = GetRPGGameManager();
    const int pending = manager.GetPendingAction();
    // The new story is accepted whether or not the menu's sheet is visible, unlike the two
    // campaigns below.
    if (pending == kNewStory)
    {
        DeleteSaveFiles(kStorySaveFiles, kStorySaveFileCount);
        StartScene(kStoryScene, 5);
        // The progress is set back to the story's first scene before the profiles are saved, so
        // that what is saved already holds the new start.
        manager.GetProfiles().SetProfileProgress(kStoryScene, std::string());
        manager.GetProfiles().SaveProfiles();
        return;
    }
    // The confirmation window is shared with the in-game questions: the
    // menu's own new games count only while the menu is up.
    const bool menuUp = windows.IsVisible(ScreenCodes::kMainMenuSheet);
    // With the sheet hidden, even a pending 4102 or 4100 falls through to the last branch and no
    // save is deleted.
    if (pending == kNewSurvival && menuUp)
    {
        DeleteSaveFiles(kSurvivalSaves, sizeof(kSurvivalSaves) / sizeof(kSurvivalSaves[0]));
        StartScene(kSurvivalScene, 3);
    }
    else if (pending == kNewPrologue && menuUp)
    {
        DeleteSaveFiles(kPrologueSaves, sizeof(kPrologueSaves) / sizeof(kPrologueSaves[0]));
        StartScene(kPrologueScene, 1);
    }
    else
    {
        // Any other answer is a party member's question in the running game.
        AnswerPendingAction(true);
    }
}

void CPlayMenuScreen::StartScene(const std::string& sceneFile, int startCode)
{
    // RequestScene takes the bare file name, stores the start code and then asks for the file in
    // the project's "Scenes" folder.
    RequestScene(sceneFile, startCode);
    windows.HideSheet(ScreenCodes::kMainMenuSheet);
    windows.SetModal(ScreenCodes::kPlayMenuWindow, false);
    windows.Hide(ScreenCodes::kPlayMenuWindow);
}

}
