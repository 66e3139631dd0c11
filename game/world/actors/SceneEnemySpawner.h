#ifndef ASHGRAVE_SCENEENEMYSPAWNER_H
#define ASHGRAVE_SCENEENEMYSPAWNER_H

// What the scene asks of an actor on its enemy spawner list (the dedaro
// spawners). The spawner carries this side; the scene finds it by cast and
// passes over an actor without it.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

/// An enemy spawner as the scene sees it.
class ISceneEnemySpawner
{
public:
    virtual ~ISceneEnemySpawner() = default;

    /// How many units the spawner holds in its list of spawned units now.
    virtual int CountSpawnedUnits() = 0;
    /// The actor whose "Active" the spawner follows, or null.
    virtual TorvaneApi::IActor* GetBoundActor() = 0;
    /// Re-reads the bound actor's "Active" and fires the trigger when ready.
    virtual int UpdateActive() = 0;

    // The wave-based game modes drive the spawners of their stage with the
    // four steps below; a spawner that sends no waves takes no part, and
    // they do nothing.

    /// Holds the spawner's waves (`idle` true) or lets the next one go at once (false).
    virtual void ResetWaves(bool idle) {}
    /// A wave starts for a spawner that takes part in it: the amounts it spawns grow.
    virtual void AdvanceWave() {}
    /// Every unit the spawner created goes for the player's unit.
    virtual void SendSpawnedUnitsAtPlayer() {}
    /// Takes every unit the spawner created out of the scene (the dead-unit path) and empties its list.
    virtual void DestroyAllSpawnedUnits() {}
};

}

#endif
