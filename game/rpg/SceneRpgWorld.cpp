/*
 * Answers the role-playing rules from the scene being played: every method but the message one
 * asks Scene() first and falls back to null, 0 or no action without one. Nothing is kept between
 * calls, so a count and a later index can refer to different unit lists.
 */
#include "game/rpg/SceneRpgWorld.h"

#include "game/CurrentScene.h"
#include "game/actors/ActorScene.h"
#include "game/hud/PlayerHUD.h"
#include "game/modes/GameMode.h"
#include "game/units/BaseUnit.h"

#include <vector>

namespace Ashgrave
{

// A current scene of any other type casts to null, so the callers treat it as no scene.
CActorScene* CSceneRpgWorld::Scene() { return dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene()); }

IRpgUnit* CSceneRpgWorld::GetPlayerUnit()
{
    CActorScene* scene = Scene();
    return scene != nullptr ? scene->GetPlayerBaseUnit() : nullptr;
}

int CSceneRpgWorld::GetUnitCount()
{
    CActorScene* scene = Scene();
    return scene != nullptr ? static_cast<int>(scene->GetUnits().size()) : 0;
}

IRpgUnit* CSceneRpgWorld::GetUnitAt(int index)
{
    CActorScene* scene = Scene();
    if (scene == nullptr || index < 0)
        return nullptr;
    // The negative check must come before the cast to size_t, which would turn -1 into a huge
    // number. With 3 units, index 2 gives the last unit and 3 gives null.
    const std::vector<CBaseUnit*> units = scene->GetUnits();
    return static_cast<std::size_t>(index) < units.size() ? units[static_cast<std::size_t>(index)] : nullptr;
}

void CSceneRpgWorld::ApplyEnemySpawnerTemplate(const std::string& templateName)
{
    if (CActorScene* scene = Scene())
        scene->RefreshSpawnersOfTemplate(templateName);
}

void CSceneRpgWorld::PassEventToGameMode(const CGameEvent& event)
{
    CActorScene* scene = Scene();
    if (scene != nullptr && scene->GetGameMode() != nullptr)
        scene->GetGameMode()->OnGameEvent(event);
}

void CSceneRpgWorld::ShowEventMessage(int kind, const std::string& text)
{
    WithPlayerHUD(
        [&](CPlayerHUD& hud) { hud.Messages.ShowMessage(static_cast<std::uint32_t>(kind), text); });
}

}
