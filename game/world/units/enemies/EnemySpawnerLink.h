#ifndef ASHGRAVE_ENEMYSPAWNERLINK_H
#define ASHGRAVE_ENEMYSPAWNERLINK_H

// What an enemy unit tells the wave spawner that made it: that it is being
// released, so that the spawner drops it from its list of spawned units.
// The spawner carries this side and sets itself as the enemy's `Spawner`;
// a spawner that goes first clears the `Spawner` of the enemies it still
// lists, and one that destroys an enemy itself clears the enemy's
// `NotifySpawner` first, so that no call reaches a spawner that is gone or
// comes back into one that is walking its list.

namespace Ashgrave
{

class CBaseUnit;

/// A wave spawner as its enemies see it.
class IEnemySpawnerLink
{
public:
    virtual ~IEnemySpawnerLink() = default;
    /// The enemy is being released: forget it; false when it was not listed.
    virtual bool RemoveSpawnedUnit(CBaseUnit* unit) = 0;
};

}

#endif
