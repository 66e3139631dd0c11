#ifndef TORVANEAPI_PHYSICSTYPES_H
#define TORVANEAPI_PHYSICSTYPES_H

// The physics module's interfaces by name, for the headers that refer to
// one another.

namespace TorvaneApi
{
class ICollisionGroup;
class IContact;
class IDynamicShape;
class IForce;
class IJoint;
class IListener;
class IObjectConstructor;
class IPhysicsInterface;
class IPhysicsMaterial;
class IRagdoll;
class IRay;
class IStaticShape;
class ITrigger;
class IVehicle;
class IWorld;
}

#endif
