#include "game/flow/module/PhysicsGeneralCollider.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"

#include <TorvaneApi/PhysicsStaticShape.h>

namespace Ashgrave
{

CAshgravePhysicsGeneralCollider::CAshgravePhysicsGeneralCollider() = default;
CAshgravePhysicsGeneralCollider::~CAshgravePhysicsGeneralCollider() = default;

bool CAshgravePhysicsGeneralCollider::OnGeneralCollision(Core::CBase* first, Core::CBase* second,
                                                         TorvaneApi::IContact* contact)
{
    // The scene's rule reads the geometries only: the scene object itself is
    // not touched from the physics thread, which may step while it goes.
    return !GetRPGGameManager().HasCurrentScene() || CActorScene::AllowCollision(contact, first, second);
}

bool CAshgraveWorldListener::OnCollision(TorvaneApi::IStaticShape* first, TorvaneApi::IStaticShape* second,
                                         TorvaneApi::IContact* contact)
{
    return generalCollider.OnGeneralCollision(first, second, contact);
}

}
