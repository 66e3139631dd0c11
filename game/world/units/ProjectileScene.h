#ifndef ASHGRAVE_UNITS_PROJECTILESCENE_H
#define ASHGRAVE_UNITS_PROJECTILESCENE_H

// What a firing weapon asks of the running scene when none of its own
// projectiles is idle: a new one. The scene owns every projectile it makes
// (a weapon keeps only a pointer) and deletes it once it landed without an
// owner or the scene ends. The scene actor answers it; a weapon finds it
// with SceneFace<IProjectileScene>() and fires no projectile without one.

namespace Ashgrave
{

class CProjectile;

/// The running scene's projectiles.
class IProjectileScene
{
public:
    virtual ~IProjectileScene() = default;

    /// A new projectile of the kind (0 .. 7), owned by the scene; null for another kind.
    virtual CProjectile* CreateProjectile(int kind) = 0;
};

}

#endif
