#ifndef ASHGRAVE_TEAMMATESPAWNERLINK_H
#define ASHGRAVE_TEAMMATESPAWNERLINK_H

// What a teammate tells the teammate or goon spawner that made it: whether
// it is active, and that it is being released, so that the spawner drops it
// from its list. The spawner carries this side and sets itself as the
// teammate's spawner; a spawner that goes first clears the spawner of the
// teammates it still lists (SetSpawner with null), so that no call reaches
// a spawner that is gone.

namespace Ashgrave
{

class CBaseUnit;

/// A teammate spawner as its teammates see it.
class ITeammateSpawnerLink
{
public:
    virtual ~ITeammateSpawnerLink() = default;
    /// The unit was made active or inactive.
    virtual void SetValid(bool valid) = 0;
    /// The unit is being released: forget it.
    virtual void RemoveSpawnedUnit(CBaseUnit* unit) = 0;
};

}

#endif
