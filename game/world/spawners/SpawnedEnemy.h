#ifndef ASHGRAVE_SPAWNEDENEMY_H
#define ASHGRAVE_SPAWNEDENEMY_H

// What the monster wave spawner sets on an enemy it made beyond the
// enemy's properties: the spawner it tells of its release, whether it
// tells it, whether it rises from the ground first, its class, the area in
// which it turns hostile and a target it is sent at. The enemy unit carries
// this side; the spawner finds it by cast and refuses an actor without it.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CSpawnMonsters;

/// An enemy as its wave spawner sees it.
class ISpawnedEnemy
{
public:
    virtual ~ISpawnedEnemy() = default;

    /// The spawner that made the enemy (null: none); the enemy tells it of
    /// its release (CSpawnMonsters::RemoveSpawnedUnit) while it notifies.
    virtual void SetSpawner(CSpawnMonsters* spawner) = 0;
    /// Whether the enemy tells its spawner of its release.
    virtual void SetNotifySpawner(bool notify) = 0;
    /// Whether the enemy begins in its spawn state (rising from the ground).
    virtual void SetStartInSpawnState(bool spawnState) = 0;
    /// Sets the enemy's class: 0 Normal, 1 Leader, 2 Miniboss, 3 Boss.
    virtual void SetEnemyClass(int enemyClass) = 0;
    /// The enemy's class: 0 Normal, 1 Leader, 2 Miniboss, 3 Boss.
    virtual int GetEnemyClass() const = 0;
    /// Sets the distance within which the enemy turns hostile.
    virtual void SetThreatArea(float area) = 0;
    /// The distance within which the enemy turns hostile.
    virtual float GetThreatArea() const = 0;
    /// Sends the enemy at the actor until it is cleared (null: nothing forced).
    virtual void ForceTarget(TorvaneApi::IActor* target) = 0;
};

}

#endif
