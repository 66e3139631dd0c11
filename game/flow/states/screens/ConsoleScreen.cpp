#include "game/flow/states/screens/ConsoleScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/base/console/ConsoleCommand.h"
#include "game/base/console/GameConsole.h"
#include "game/flow/states/screens/HudWindowMoves.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreen.h"

#include <Core/os/Clock.h>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace ConsoleScreenKeys
{

constexpr int kMouseMoved = 7;
constexpr int kClick = 44;
/// The GUI's event of a frame window's close button (×).
constexpr int kFrameClosed = 57;
constexpr std::uint32_t kKeyStepLimit = 500;
constexpr std::uint32_t kWheelStepLimit = 100;

}

void CConsoleScreen::Enter(Core::CLogicState*)
{
    OpenOverPausedGame(GetRPGGameManager(), windows, kSheet);
    windows.Guarded("entering", [this] {
        // The input is activated last: a shared window moved after it, still
        // active from its last sheet, would take the typing.
        AttachHUDOverlayWindows(windows.Find(kLayer));
        GetGameConsole().ShowInput(true);
    });
}

void CConsoleScreen::Leave(Core::CLogicState*) { windows.HideSheet(kSheet); }

void CConsoleScreen::Update(int elapsedMilliseconds) { UpdateSceneAndMaps(elapsedMilliseconds); }

void CConsoleScreen::OnKeyEvent(const SKeyEvent& event)
{
    using namespace ConsoleScreenKeys;
    // Return runs the line on its press only: the game takes its key events
    // a frame after the GUI took the keys, so the release (or a repeat) may
    // come when the player has typed on, and would run the next line half
    // typed.
    if (event.code == KeyCodes::Return)
    {
        if (event.state == ScreenCodes::kPressed)
            RunTypedLine();
    }
    else if (event.code == KeyCodes::Up && Allowed(upStamp, EventTime(event.time), kKeyStepLimit))
        windows.Guarded("stepping back", [] { GetGameConsole().BrowseHistory(false); });
    else if (event.code == KeyCodes::Down && Allowed(downStamp, EventTime(event.time), kKeyStepLimit))
        windows.Guarded("stepping forward", [] { GetGameConsole().BrowseHistory(true); });
}

void CConsoleScreen::OnMouseEvent(const SMouseEvent& event)
{
    using namespace ConsoleScreenKeys;
    const float wheel = event.values[2];
    if (event.type != kMouseMoved || wheel == 0.0f)
        return;
    if (Allowed(wheelStamp, EventTime(event.time), kWheelStepLimit))
        windows.Guarded("stepping", [wheel] { GetGameConsole().BrowseHistory(wheel > 0.0f); });
}

void CConsoleScreen::OnGUIEvent(int id, int widgetId)
{
    if (id == ConsoleScreenKeys::kClick && widgetId == kRunButton)
        RunTypedLine();
    else if (id == ConsoleScreenKeys::kFrameClosed)
        MoveToGameState("GameRuntime");
}

void CConsoleScreen::RunTypedLine()
{
    std::string line;
    windows.Guarded("taking the typed line", [&line] {
        line = GetGameConsole().TakeInputLine();
        // The list repeats each line above what it answers.
        if (!line.empty())
            GetGameConsole().ShowMessage(CGameConsole::kEchoKind, kEchoPrompt + line);
    });
    CConsoleCommand command(line);
    command.Execute();
}

bool CConsoleScreen::Allowed(std::uint32_t& stamp, std::uint32_t time, std::uint32_t limit)
{
    // Unsigned: a tick count that wrapped still measures the gap.
    if (time - stamp <= limit)
        return false;
    stamp = time;
    return true;
}

std::uint32_t CConsoleScreen::EventTime(unsigned int eventTime)
{
    if (GetRPGGameManager().IsEditorMode())
        return static_cast<std::uint32_t>(Core::Os::GetTickCount());
    return eventTime;
}

}
