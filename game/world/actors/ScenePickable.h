#ifndef ASHGRAVE_SCENEPICKABLE_H
#define ASHGRAVE_SCENEPICKABLE_H

// What the scene's range queries ask of an actor on its pickables list
// ("PickableUnit", "PickableMapObject", "ExplosiveObject"). The pickable
// classes carry this side; the scene finds it by cast and passes over an
// actor without it.

namespace Ashgrave
{

/// A pickable actor as the scene's queries see it.
class IScenePickable
{
public:
    virtual ~IScenePickable() = default;

    /// Whether the pickable can be reached now (its availability test).
    virtual bool IsAvailable() = 0;
    /// Whether unit queries may return it (its query flag).
    virtual bool IsQueryable() = 0;
    /// Its attack priority, the key of nearest-unit queries by priority.
    virtual float GetAttackPriority() = 0;
};

}

#endif
