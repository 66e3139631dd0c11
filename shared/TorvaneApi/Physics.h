#ifndef TORVANEAPI_PHYSICS_H
#define TORVANEAPI_PHYSICS_H

// The physics module's API: its API object ("PhysicModule", version 1.0),
// worlds and everything they hold. The physics module implements these;
// other modules call them and never link the physics module.

#include "PhysicsCollisionGroup.h"
#include "PhysicsContact.h"
#include "PhysicsDynamicShape.h"
#include "PhysicsForce.h"
#include "PhysicsInterface.h"
#include "PhysicsJoint.h"
#include "PhysicsRagdoll.h"
#include "PhysicsRay.h"
#include "PhysicsStaticShape.h"
#include "PhysicsTrigger.h"
#include "PhysicsVehicle.h"
#include "PhysicsWorld.h"

namespace TorvaneApi
{

/// The movable type of the physics module's bodies in the scene: how the
/// graphics module, which never links the physics module, recognises them
/// among a node's attached objects.
constexpr const char* kDynamicShapeMovableType = "TorvaneDynamicShape";

}

#endif
