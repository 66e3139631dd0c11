#include "LuaRegistrations.h"

#include "bindings/BindingSteps.h"

namespace Quillex
{

namespace
{

// The steps of the graphics and GUI bindings that are not written yet. Until
// they are, the first of each registers the classes other steps take and
// return, without members, so those entries can pass such objects through.
void BindGraphicsSceneClasses(lua_State* state) { BindGraphicsPlaceholderClasses(state); }
void BindGraphicsMaterialClasses(lua_State*) {}
void BindGraphicsInterfaceClasses(lua_State*) {}
void BindGraphicsResourceClasses(lua_State*) {}
void BindGraphicsBillboardClasses(lua_State*) {}
void BindGuiBaseClasses(lua_State* state) { BindGuiPlaceholderClasses(state); }
void BindGuiEditClasses(lua_State*) {}
void BindGuiControlClasses(lua_State*) {}
void BindGuiListClasses(lua_State*) {}

const CLuaRegistration registrations[] = {
    {"BindApplicationClasses", BindApplicationClasses},
    {"BindCoreClasses", BindCoreClasses},
    {"BindGraphicsSceneClasses", BindGraphicsSceneClasses},
    {"BindGraphicsMaterialClasses", BindGraphicsMaterialClasses},
    {"BindGraphicsInterfaceClasses", BindGraphicsInterfaceClasses},
    {"BindGraphicsResourceClasses", BindGraphicsResourceClasses},
    {"BindGraphicsBillboardClasses", BindGraphicsBillboardClasses},
    {"BindGuiBaseClasses", BindGuiBaseClasses},
    {"BindGuiEditClasses", BindGuiEditClasses},
    {"BindGuiControlClasses", BindGuiControlClasses},
    {"BindGuiListClasses", BindGuiListClasses},
    {"BindPhysicsClasses", BindPhysicsClasses},
    {"BindSoundClasses", BindSoundClasses},
    {"BindLogicClasses", BindLogicClasses},
    {"BindComponentClasses", BindComponentClasses},
};

}

const CLuaRegistration* GetLuaRegistrations(std::size_t& count)
{
    count = sizeof(registrations) / sizeof(registrations[0]);
    return registrations;
}

}
