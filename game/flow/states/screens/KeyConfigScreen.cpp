#include "game/flow/states/screens/KeyConfigScreen.h"

#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"
#include "game/base/input/KeyConfigNames.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/KeyConfigTable.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

const char* const kKeyConfigSheet = "KeyConfig";
const char* const kKeyConfigFile = "input.ini";
constexpr int kKeyConfigReleased = 0;
constexpr int kKeyConfigLeftButton = 1;
constexpr int kKeyConfigRightButton = 2;
constexpr int kKeyConfigMiddleButton = 5;
/// What GetKeyForAction answers for an action without a key.
constexpr int kKeyConfigNoKey = KeyCodes::Escape;
/// What GetMouseButtonForAction answers for an action without a mouse button.
constexpr int kKeyConfigNoMouse = 0;

/// The buttons that still work while a capture waits for its key.
bool WorksDuringCapture(int widgetId)
{
    return widgetId == CConfigKeysScreen::kSaveButton || widgetId == CConfigKeysScreen::kDefaultsButton ||
           widgetId == CConfigKeysScreen::kBackButton || FindKeyConfigPage(widgetId) != nullptr;
}

}

CConfigKeysScreen::CConfigKeysScreen(CGameManager& theGame) : game(theGame), windows(theGame, "key configuration")
{
}

void CConfigKeysScreen::Enter(Core::CLogicState* previous)
{
    returnState = previous;
    windows.Guarded("entering", [this] { Open(); });
}

void CConfigKeysScreen::Open()
{
    OpenOverPausedGame(game, windows, kKeyConfigSheet);
    const std::array<SKeyConfigPage, kKeyConfigPageCount>& pages = KeyConfigPages();
    // Only the first tab button of each page changes; the others keep what they had.
    windows.Show(pages[0].window);
    for (const SKeyConfigPage& page : pages)
        windows.SetEnabled(KeyConfigTabName(page, 1), &page != &pages[0]);
    for (const SKeyConfigPage& page : pages)
    {
        if (&page != &pages[0])
            windows.Hide(page.window);
    }
    RefreshBindings();
}

void CConfigKeysScreen::Leave(Core::CLogicState*)
{
    windows.Guarded("leaving", [this] { windows.HideSheet(kKeyConfigSheet); });
}

void CConfigKeysScreen::OnGUIEvent(int id, int widgetId)
{
    // A capture cannot move to another action, and no action button ends it.
    if (pendingAction != kNoCapture && !WorksDuringCapture(widgetId))
        return;
    if (id == ScreenCodes::kClick)
        windows.Guarded("handling a click", [this, widgetId] { OnButton(widgetId); });
}

void CConfigKeysScreen::OnButton(int widgetId)
{
    if (const SKeyConfigAction* action = FindKeyConfigAction(widgetId))
    {
        // Without its button the capture waits all the same.
        pendingAction = action->action;
        windows.SetText(action->widget, kCaptureText);
        return;
    }
    if (const SKeyConfigPage* page = FindKeyConfigPage(widgetId))
    {
        ShowPage(*page);
        return;
    }
    switch (widgetId)
    {
    case kDefaultsButton:
        game.GetKeyBindings().SetDefaults();
        RefreshBindings();
        break;
    case kSaveButton:
        SaveAndReturn();
        break;
    case kBackButton:
        // The changed bindings stay in effect; input.ini keeps the saved ones.
        Return();
        break;
    default:
        break;
    }
}

void CConfigKeysScreen::OnKeyEvent(const SKeyEvent& event)
{
    windows.Guarded("taking a key", [this, &event] { TakeKey(event); });
}

void CConfigKeysScreen::TakeKey(const SKeyEvent& event)
{
    if (event.code == KeyCodes::Escape)
    {
        // Escape leaves on its release (or repeat), and never ends a capture.
        if (event.state != ScreenCodes::kPressed)
            Return();
        return;
    }
    // The key table ends at 237: a higher code has no entry to take the action.
    if (pendingAction == kNoCapture || event.code < 0 || event.code >= CKeyBindings::KEY_CODES)
        return;
    const int action = pendingAction;
    ReleaseOldBindings(action);
    game.GetKeyBindings().BindKey(event.code, action);
    EndCapture();
}

void CConfigKeysScreen::OnMouseEvent(const SMouseEvent& event)
{
    windows.Guarded("taking a mouse button", [this, &event] { TakeMouseButton(event); });
}

void CConfigKeysScreen::TakeMouseButton(const SMouseEvent& event)
{
    if (event.state != kKeyConfigReleased || pendingAction == kNoCapture)
        return;
    // The left button clicks the screen's own buttons: it never ends a capture.
    if (event.type != kKeyConfigRightButton && event.type != kKeyConfigMiddleButton)
        return;
    const int action = pendingAction;
    ReleaseOldBindings(action);
    game.GetKeyBindings().BindMouseButton(event.type, action);
    EndCapture();
}

void CConfigKeysScreen::ReleaseOldBindings(int action)
{
    // Only the lowest key and the lowest mouse code go; further ones stay bound.
    CKeyBindings& bindings = game.GetKeyBindings();
    const int oldKey = bindings.GetKeyForAction(action);
    if (oldKey != kKeyConfigNoKey)
        bindings.UnbindKey(oldKey);
    const int oldMouse = bindings.GetMouseButtonForAction(action);
    if (oldKey != kKeyConfigNoKey)
        bindings.BindKey(oldKey, KeyActions::REGISTERED);
    if (oldMouse != kKeyConfigNoMouse)
        bindings.BindMouseButton(oldMouse, KeyActions::REGISTERED);
}

void CConfigKeysScreen::EndCapture()
{
    pendingAction = kNoCapture;
    RefreshBindings();
}

void CConfigKeysScreen::RefreshBindings()
{
    const CKeyBindings& bindings = game.GetKeyBindings();
    for (const SKeyConfigAction& action : KeyConfigActions())
    {
        // A named mouse button wins over the keys; of several keys the lowest shows.
        std::string text = KeyCodeName(kMouseNameBase + bindings.GetMouseButtonForAction(action.action));
        if (text == kNoKeyName)
            text = KeyCodeName(bindings.GetKeyForAction(action.action));
        windows.SetText(action.widget, text);
    }
}

void CConfigKeysScreen::ShowPage(const SKeyConfigPage& shown)
{
    for (const SKeyConfigPage& page : KeyConfigPages())
    {
        const bool isShown = &page == &shown;
        if (isShown)
            windows.Show(page.window);
        else
            windows.Hide(page.window);
        for (int number = 1; number <= kKeyConfigTabsPerPage; ++number)
            windows.SetEnabled(KeyConfigTabName(page, number), !isShown);
    }
}

void CConfigKeysScreen::SaveAndReturn()
{
    if (game.GetKeyBindings().Save(kKeyConfigFile))
    {
        Return();
        return;
    }
    // Leaving now would look like saved bindings: the screen stays open.
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write("Ashgrave - the key bindings are in effect but were not saved; the key configuration screen "
                   "stays open\n",
                   Core::LMT_ERROR);
}

void CConfigKeysScreen::Return()
{
    if (returnState != nullptr)
        game.GetGameStates().MoveToState(returnState);
}

}
