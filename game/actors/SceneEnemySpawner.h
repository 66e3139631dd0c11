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
};

}

#endif
