#include "module/PhysicsGeneralCollider.h"

#include <TorvaneApi/PhysicsStaticShape.h>

namespace Ashgrave
{

CAshgravePhysicsGeneralCollider::CAshgravePhysicsGeneralCollider() = default;
CAshgravePhysicsGeneralCollider::~CAshgravePhysicsGeneralCollider() = default;

bool CAshgravePhysicsGeneralCollider::OnGeneralCollision(Core::CBase*, Core::CBase*, TorvaneApi::IContact*)
{
    return true;
}

bool CAshgraveWorldListener::OnCollision(TorvaneApi::IStaticShape* first, TorvaneApi::IStaticShape* second,
                                         TorvaneApi::IContact* contact)
{
    return generalCollider.OnGeneralCollision(first, second, contact);
}

}
