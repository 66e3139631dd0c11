#include "LuaRegistrations.h"

#include "bindings/BindingSteps.h"

namespace Quillex
{

namespace
{

// The steps below bind nothing yet: each is filled by the binding of its own
// part of the engine (the filled ones live in bindings/). A global whose
// class is not bound is left nil.
void BindApplicationClasses(lua_State*) {}
void BindGraphicsSceneClasses(lua_State*) {}
void BindGraphicsMaterialClasses(lua_State*) {}
void BindGraphicsInterfaceClasses(lua_State*) {}
void BindGraphicsResourceClasses(lua_State*) {}
void BindGraphicsBillboardClasses(lua_State*) {}
void BindGuiBaseClasses(lua_State*) {}
void BindGuiEditClasses(lua_State*) {}
void BindGuiControlClasses(lua_State*) {}
void BindGuiListClasses(lua_State*) {}
void BindPhysicsClasses(lua_State*) {}
void BindSoundClasses(lua_State*) {}
void BindLogicClasses(lua_State*) {}
void BindComponentClasses(lua_State*) {}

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
