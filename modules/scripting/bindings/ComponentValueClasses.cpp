// The typed component classes of the value kinds: flags, numbers, texts,
// vectors, matrices, quaternions and angles.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/ComponentClass.h"

#include <TorvaneApi/ComponentsValues.h>

namespace Quillex
{

namespace
{

using namespace TorvaneApi;
using luabind::class_;

/// The 4x4 matrix class has no Lua class, so neither a result nor an
/// argument of it can cross: the kind keeps its class for the casts only.
class_<IComponentMatrix4> Matrix4Class() { return LinklessComponentClass<IComponentMatrix4>("IComponentMatrix4"); }

}

void BindValueComponentClasses(lua_State* state)
{
    luabind::module(state)[ComponentClass<IComponentBool>("IComponentBool"),
                           ComponentClass<IComponentDegree>("IComponentDegree"),
                           ComponentClass<IComponentFloat>("IComponentFloat"),
                           ComponentClass<IComponentInteger>("IComponentInteger"),
                           ComponentClass<IComponentMatrix3>("IComponentMatrix3"),
                           Matrix4Class(),
                           ComponentClass<IComponentQuaternion>("IComponentQuaternion"),
                           ComponentClass<IComponentRadian>("IComponentRadian"),
                           ComponentClass<IComponentString>("IComponentString"),
                           ComponentClass<IComponentVector2>("IComponentVector2"),
                           ComponentClass<IComponentVector3>("IComponentVector3"),
                           ComponentClass<IComponentVector4>("IComponentVector4")];
}

}
