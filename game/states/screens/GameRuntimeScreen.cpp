#include "game/states/screens/GameRuntimeScreen.h"

#include "game/CurrentScene.h"
#include "game/GameLog.h"
#include "game/GameManager.h"
#include "game/states/screens/ScreenCodes.h"
#include "game/states/screens/ScreenFlow.h"
#include "game/units/BaseUnit.h"
#include "game/units/UnitScene.h"

namespace Ashgrave
{

namespace
{

/// The key code of Return.
constexpr int kReturnKey = 28;

/// Says once that the running game does not have `part` yet.
void NoteRuntimeAbsent(const std::string& part)
{
    WriteGameLogOnce("Not in the game yet, so the running game's steps of it do nothing: " + part, Core::LMT_INFO);
}

}

void CGameRuntimeScreen::Enter(Core::CLogicState*)
{
    windows.ShowMouseCursor(false);
    GetRPGGameManager().PauseGame(false);
    windows.ReleaseRootSheet(ScreenCodes::kHudSheet);
    NoteRuntimeAbsent("the HUD, the minimap and the world map");
    NoteRuntimeAbsent("the scene's update (its units wait)");
}

void CGameRuntimeScreen::Leave(Core::CLogicState*)
{
    if (IUnitScene* scene = CurrentScene().GetUnitScene())
        if (CBaseUnit* unit = scene->GetPlayerUnit())
            unit->StopAllActions(false);
}

void CGameRuntimeScreen::Update(int)
{
    // The scene's own update does not run from here yet: on a busy machine
    // its slices leave the player's camera where the scene put it (the
    // cause is being traced), and a running game whose camera stands still
    // is worse than one whose units wait.
}

void CGameRuntimeScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.code == kReturnKey)
    {
        NoteRuntimeAbsent("the quest reward window");
        return;
    }
    PassKeyToPlayer(event);
}

}
