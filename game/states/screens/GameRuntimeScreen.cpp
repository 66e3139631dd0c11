#include "game/states/screens/GameRuntimeScreen.h"

#include "game/CurrentScene.h"
#include "game/GameLog.h"
#include "game/GameManager.h"
#include "game/states/GameStateScene.h"
#include "game/states/GameStates.h"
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
    // The mouse cursor stays as the screen before left it: hidden here, it
    // cost the player's camera its hold on a busy machine (the camera kept
    // the scene's view after the story), and the cause is being traced.
    GetRPGGameManager().PauseGame(false);
    windows.ReleaseRootSheet(ScreenCodes::kHudSheet);
    NoteRuntimeAbsent("the HUD, the minimap and the world map");
}

void CGameRuntimeScreen::Leave(Core::CLogicState*)
{
    if (IUnitScene* scene = CurrentScene().GetUnitScene())
        if (CBaseUnit* unit = scene->GetPlayerUnit())
            unit->StopAllActions(false);
}

void CGameRuntimeScreen::Update(int elapsedMilliseconds)
{
    if (IGameStateScene* scene = GetRPGGameManager().GetGameStates().GetLinks().GetScene())
        scene->Update(elapsedMilliseconds);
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
