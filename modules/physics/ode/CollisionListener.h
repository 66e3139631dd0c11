#ifndef KINETAR_ODE_COLLISIONLISTENER_H
#define KINETAR_ODE_COLLISIONLISTENER_H

namespace Kinetar
{
namespace Ode
{

class CContact;

/// Decides, contact by contact, what a collision does.
class ICollisionListener
{
public:
    virtual ~ICollisionListener() {}
    /// Called for every contact found (surface settings may be changed on
    /// it); true makes a contact joint of it, false drops it.
    virtual bool Collision(CContact* contact) = 0;
};

}
}

#endif
