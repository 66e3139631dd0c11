#ifndef ASHGRAVE_PHYSICSGENERALCOLLIDER_H
#define ASHGRAVE_PHYSICSGENERALCOLLIDER_H

// The game's general collision listener: it hears every collision of the
// physics worlds between objects that accept the general collider and lets
// the current scene refuse a pair by the geometries' physics materials.
// It is the game's only reaction to collisions.
//
// A physics world consults one listener of its own kind about contacts;
// the module hands every world, after each scene load, a world listener
// that asks the game's collider. The world calls it from its step, which
// runs on the physics module's thread when the world steps apart.

#include <TorvaneApi/PhysicsContact.h>
#include <TorvaneApi/PhysicsListener.h>

namespace Ashgrave
{

/// The collision listener the module hands to the physics worlds.
class CAshgravePhysicsGeneralCollider : public TorvaneApi::IPhysicsCallback
{
public:
    CAshgravePhysicsGeneralCollider();
    ~CAshgravePhysicsGeneralCollider() override;

    /// The current scene's answer for the two geometries; true without a scene.
    bool OnGeneralCollision(Core::CBase* first, Core::CBase* second, TorvaneApi::IContact* contact) override;
};

/// The listener a physics world consults about its contacts: it passes
/// each one to the game's general collider and keeps the collider's answer.
class CAshgraveWorldListener : public TorvaneApi::IListener
{
public:
    /// A listener asking `collider` (not owned; it outlives the worlds).
    explicit CAshgraveWorldListener(CAshgravePhysicsGeneralCollider& collider) : generalCollider(collider) {}

    /// The collider's answer for the two shapes.
    bool OnCollision(TorvaneApi::IStaticShape* first, TorvaneApi::IStaticShape* second,
                     TorvaneApi::IContact* contact) override;

private:
    CAshgravePhysicsGeneralCollider& generalCollider;
};

}

#endif
