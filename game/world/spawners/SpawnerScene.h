#ifndef ASHGRAVE_SPAWNERS_SPAWNERSCENE_H
#define ASHGRAVE_SPAWNERS_SPAWNERSCENE_H

// What the spawners ask of the running scene besides what every unit asks
// (IUnitScene): the scene's list of units, which a spawned character joins
// and leaves, the news that one of them leaves the scene, and the save
// manager a saved spawner registers with. The scene actor answers it; a
// spawner finds it with SceneFace<ISpawnerScene>() and lists nothing
// without one.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CBaseUnit;
class CLoadSaveManager;

/// The running scene as the spawners see it.
class ISpawnerScene
{
public:
    virtual ~ISpawnerScene() = default;

    /// Appends the unit unless it is listed already.
    virtual void AddUnit(CBaseUnit* unit) = 0;
    /// Takes the unit's first occurrence out; nothing when it is not listed.
    virtual void RemoveUnit(CBaseUnit* unit) = 0;
    /// Tells the game that the actor leaves the scene (it stays listed until reaped).
    virtual void OnActorRemoved(TorvaneApi::IActor* actor) = 0;
    /// The scene's save-file manager, with which its savable actors register; null when it could not be made.
    virtual CLoadSaveManager* GetSaveManager() const = 0;
};

}

#endif
