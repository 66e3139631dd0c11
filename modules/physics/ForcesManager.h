#ifndef KINETAR_FORCESMANAGER_H
#define KINETAR_FORCESMANAGER_H

// The forces of one world: updated before every physics step and released
// with the world's content. It holds no forces yet.

#include <ode/ode.h>

namespace Kinetar
{
class CPhysicsApplication;

class CForcesManager
{
public:
    /// The world whose bodies the forces act on.
    void SetApplication(CPhysicsApplication* world) { application = world; }
    /// The world whose bodies the forces act on.
    CPhysicsApplication* GetApplication() const { return application; }
    /// Advances the forces by one physics step of `stepSize` seconds.
    void Update(dReal stepSize) {}
    /// Destroys every force.
    void Release() {}

private:
    CPhysicsApplication* application = nullptr;
};

}

#endif
