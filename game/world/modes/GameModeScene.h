#ifndef ASHGRAVE_GAMEMODESCENE_H
#define ASHGRAVE_GAMEMODESCENE_H

// What a game mode asks of the scene that owns it. The scene actor creates
// its one mode, drives it every frame and answers these questions about its
// player, its defend areas and monster spawners, and passes the mode's
// texts, events and screens on to the game; a mode knows nothing else of
// the scene, so modes build and test without the scene actor.
//
// The operations past the first two answer as a scene without any of it:
// no areas, no spawners, nothing shown.

#include <TorvaneMath/Vector3.h>

#include <functional>
#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;
class ISceneDefendArea;
class ISceneEnemySpawner;

/// A monster spawner of the scene with the wave numbers its properties give.
struct SWaveSpawner
{
    ISceneEnemySpawner* spawner = nullptr; ///< the spawner's scene side
    int stage = -1;                        ///< "Spawn_in_game_stage"; -1: no stage
    int eachNWave = 0;                     ///< "Spawn_each_n_wave", truncated
    int startingWave = 0;                  ///< "Spawn_starting_wave_n", truncated
};

/// The owning scene as a game mode sees it.
class IGameModeScene
{
public:
    virtual ~IGameModeScene() = default;

    /// Tells the scene's player actor that its controlled unit is down;
    /// nothing when the scene has no player actor.
    virtual void NotifyPlayerUnitDown() = 0;
    /// Whether the unit the player controls is dead; false when there is no
    /// player actor or no unit (a missing unit counts as alive).
    virtual bool IsPlayerUnitDead() = 0;

    // --- the scene's defend areas and monster spawners ------------------------
    // A visit may call back into the scene (a spawner taking its units out
    // reports them to the mode); the walks stay valid when it does.

    /// Visits every defend area of the scene, in list order.
    virtual void ForEachDefendArea(const std::function<void(ISceneDefendArea&)>& visit) {}
    /// How many defend areas the scene has.
    virtual int CountDefendAreas() { return 0; }
    /// Visits every monster spawner of the scene, in list order.
    virtual void ForEachWaveSpawner(const std::function<void(const SWaveSpawner&)>& visit) {}
    /// The "Type" of a dead unit's template when the unit is hostile and
    /// carries one (the kill counters' type, 1-10); 0 otherwise.
    virtual int GetKillType(CBaseUnit* unit) { return 0; }

    // --- the game around the scene ------------------------------------------

    /// Dispatches the game event {type, value} to every listener.
    virtual void RaiseGameEvent(int type, int value) {}
    /// A notice in the middle of the HUD.
    virtual void PostNotice(const std::string& text) {}
    /// A line of the HUD's log, of that kind (0 waves, 2 death).
    virtual void PostLogText(const std::string& text, int kind) {}
    /// The HUD's quest notice (empty: cleared).
    virtual void PostQuestNotice(const std::string& text) {}
    /// The HUD's progress bar: shown or hidden, filled to value/maximum, labelled.
    virtual void ShowProgress(bool visible, float value, float maximum, const std::string& label) {}
    /// Shows or hides the HUD's score label.
    virtual void ShowScoreLabel(bool visible) {}
    /// Empties the HUD's target panel.
    virtual void ClearTargetInfo() {}
    /// Lets the map and the minimap show.
    virtual void EnableMapWindows() {}
    /// Puts a game-mode marker of every defend area on the minimap and the map.
    virtual void AddDefendAreaMarkers() {}
    /// Shows or hides the markers of one kind on the minimap and the map.
    virtual void SetMarkerKindVisible(int kind, bool visible) {}
    /// The game flow moves to the death screen ("PlayerDead").
    virtual void ShowPlayerDeadScreen() {}
    /// Shows the scene nodes of the scene state `name` and hides those of
    /// every other state; nodes without a state stay as they are.
    virtual void ShowSceneState(const std::string& name) {}
    /// Gives the mesh instance of that name the material, when the scene has it.
    virtual void SetMeshInstanceMaterial(const std::string& meshInstance, const std::string& material) {}
    /// Turns the player's unit to face the other way.
    virtual void TurnPlayerUnitAround() {}
    /// The in-game panel's hint texts become these.
    virtual void ReplaceGameHints(const std::vector<std::string>& hints) {}
    /// Keeps the map and the minimap hidden.
    virtual void DisableMapWindows() {}

    // --- the staged scenes: the intro behind the menu, the tutorial ------------

    /// The scene's main camera, and the sound listener when the game has
    /// sound, stand at the position looking along the direction.
    virtual void PlaceViewer(const TorvaneMath::CVector3& position, const TorvaneMath::CVector3& direction) {}
    /// The animations of the mesh instance of that name go on, when the
    /// scene has it and it is registered for animation.
    virtual void ResumeMeshInstanceAnimations(const std::string& meshInstance) {}
    /// Starts a pooled effect of the type at the place, `skip` pooled
    /// effects of the type passed over first; nothing when none is free.
    virtual void SpawnModeEffect(int type, const TorvaneMath::CVector3& place, int skip) {}
    /// Where the player stood when the scene was set up.
    virtual TorvaneMath::CVector3 GetPlayerStart() { return TorvaneMath::CVector3(); }
    /// Visits every "TeammateUnit" of the scene that is active and not
    /// down, in list order.
    virtual void ForEachStandingTeammate(const std::function<void(CBaseUnit&)>& visit) {}
};

}

#endif
