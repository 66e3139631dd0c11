#ifndef ASHGRAVE_PHYSICSGENERALCOLLIDER_H
#define ASHGRAVE_PHYSICSGENERALCOLLIDER_H

// The game's general collision listener: it hears every collision of the
// physics worlds between objects that accept the general collider. The
// game's reactions to collisions come with its units; until then every
// pair collides as the physics module decides.

#include <TorvaneApi/PhysicsContact.h>

namespace Ashgrave
{

/// The collision listener the module hands to the physics worlds.
class CAshgravePhysicsGeneralCollider : public TorvaneApi::IPhysicsCallback
{
public:
    CAshgravePhysicsGeneralCollider();
    ~CAshgravePhysicsGeneralCollider() override;

    /// Lets the two collide: true.
    bool OnGeneralCollision(Core::CBase* first, Core::CBase* second, TorvaneApi::IContact* contact) override;
};

}

#endif
