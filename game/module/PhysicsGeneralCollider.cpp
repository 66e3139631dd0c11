/*
 * Lets the current scene decide whether two touching objects collide; the world listener sends its
 * static shapes down the same path.
 */
#include "module/PhysicsGeneralCollider.h"

#include "GameManager.h"
#include "actors/ActorScene.h"

#include <TorvaneApi/PhysicsStaticShape.h>

namespace Ashgrave
{

CAshgravePhysicsGeneralCollider::CAshgravePhysicsGeneralCollider() = default;
CAshgravePhysicsGeneralCollider::~CAshgravePhysicsGeneralCollider() = default;

bool CAshgravePhysicsGeneralCollider::OnGeneralCollision(Core::CBase* first, Core::CBase* second,
                                                         TorvaneApi::IContact* contact)
{
    auto* scene = dynamic_cast<CActorScene*>(GetRPGGameManager().GetCurrentScene());
    // Without an actor scene the pair collides, and || then skips the call through the null
    // pointer. Otherwise the scene's answer is returned; it takes the contact first.
    return scene == nullptr || scene->AllowCollision(contact, first, second);
}

bool CAshgraveWorldListener::OnCollision(TorvaneApi::IStaticShape* first, TorvaneApi::IStaticShape* second,
                                         TorvaneApi::IContact* contact)
{
    return generalCollider.OnGeneralCollision(first, second, contact);
}

}
