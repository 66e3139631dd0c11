// The typed component classes of the physics module's kinds: shapes, forces,
// joints, materials, rays, collision groups, ragdolls, triggers, vehicles and
// worlds.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/Physics.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

class_<IComponentTrigger> TriggerClass()
{
    class_<IComponentTrigger> bound = ComponentClass<IComponentTrigger>("IComponentTrigger");
    bound.def("SetAcceptTriggerEvents", &IComponentTrigger::SetAcceptTriggerEvents)
        .def("GetAcceptTriggerEvents", &IComponentTrigger::GetAcceptTriggerEvents);
    return bound;
}

class_<IComponentTriggeredArea> TriggeredAreaClass()
{
    class_<IComponentTriggeredArea> bound = ComponentClass<IComponentTriggeredArea>("IComponentTriggeredArea");
    bound.def("SetAcceptTriggerEvents", &IComponentTriggeredArea::SetAcceptTriggerEvents)
        .def("GetAcceptTriggerEvents", &IComponentTriggeredArea::GetAcceptTriggerEvents);
    return bound;
}

}

void BindPhysicsComponentClasses(lua_State* state)
{
    luabind::module(state)[ComponentClass<IComponentDynamicShape>("IComponentDynamicShape"),
                           ComponentClass<IComponentForce>("IComponentForce"),
                           ComponentClass<IComponentStaticShape>("IComponentStaticShape"),
                           ComponentClass<IComponentJoint>("IComponentJoint"),
                           // The Lua name of this kind differs from its interface's and scripts
                           // rely on the name as it is.
                           ComponentClass<IComponentPhysicsMaterial>("IComponentPhisicsMaterial"),
                           ComponentClass<IComponentRagdoll>("IComponentRagdoll"),
                           ComponentClass<IComponentRay>("IComponentRay"),
                           ComponentClass<IComponentCollisionGroup>("IComponentCollisionGroup"),
                           TriggerClass(),
                           TriggeredAreaClass(),
                           ComponentClass<IComponentVehicle>("IComponentVehicle"),
                           ComponentClass<IComponentVehicleEngine>("IComponentVehicleEngine"),
                           ComponentClass<IComponentVehicleWheel>("IComponentVehicleWheel"),
                           ComponentClass<IComponentWorld>("IComponentWorld")];
}

}
