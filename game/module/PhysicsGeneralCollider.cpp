#include "module/PhysicsGeneralCollider.h"

namespace Ashgrave
{

CAshgravePhysicsGeneralCollider::CAshgravePhysicsGeneralCollider() = default;
CAshgravePhysicsGeneralCollider::~CAshgravePhysicsGeneralCollider() = default;

bool CAshgravePhysicsGeneralCollider::OnGeneralCollision(Core::CBase*, Core::CBase*, TorvaneApi::IContact*)
{
    return true;
}

}
