#ifndef ASHGRAVE_RPG_SCENERPGWORLD_H
#define ASHGRAVE_RPG_SCENERPGWORLD_H

// The role-playing rules' world over the scene the game plays now: the
// player's unit and the scene's unit list come from the current scene
// actor, asked afresh at every call, so a scene that has gone is never
// reached. The HUD's message column takes the event messages. The partners
// the game does not have yet (the rest of the HUD, effects, quests) answer
// as in the absent world.

#include "game/rpg/RpgWorld.h"

namespace Ashgrave
{

class CActorScene;

/// The world of the current scene.
class CSceneRpgWorld : public CAbsentRpgWorld
{
public:
    /// The current scene's player unit; null without a scene or a player unit.
    IRpgUnit* GetPlayerUnit() override;
    /// How many units the current scene lists; 0 without a scene.
    int GetUnitCount() override;
    /// The current scene's unit at `index`; null out of range or without a scene.
    IRpgUnit* GetUnitAt(int index) override;
    /// The current scene's monster spawners of the template re-read its "Active".
    void ApplyEnemySpawnerTemplate(const std::string& templateName) override;
    /// Hands the event to the current scene's game mode; nothing without a scene or a mode.
    void PassEventToGameMode(const CGameEvent& event) override;
    /// A message of `kind` in the HUD's message column; nothing before the HUD is built.
    void ShowEventMessage(int kind, const std::string& text) override;

private:
    /// The current scene actor, or null.
    static CActorScene* Scene();
};

}

#endif
