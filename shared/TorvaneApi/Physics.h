#ifndef TORVANEAPI_PHYSICS_H
#define TORVANEAPI_PHYSICS_H

// The physics module's API: its API object ("PhysicModule", version 1.0),
// worlds and everything they hold. The physics module implements these;
// other modules call them and never link the physics module.

#include <TorvaneApi/PhysicsCollisionGroup.h>
#include <TorvaneApi/PhysicsContact.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsForce.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsJoint.h>
#include <TorvaneApi/PhysicsRagdoll.h>
#include <TorvaneApi/PhysicsRay.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsTrigger.h>
#include <TorvaneApi/PhysicsVehicle.h>
#include <TorvaneApi/PhysicsWorld.h>

namespace TorvaneApi
{

/// The movable type of the physics module's bodies in the scene: how the
/// graphics module, which never links the physics module, recognises them
/// among a node's attached objects.
constexpr const char* kDynamicShapeMovableType = "TorvaneDynamicShape";

}

#endif
