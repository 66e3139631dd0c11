#include "LuaRegistrations.h"

#include "bindings/BindingSteps.h"

namespace Quillex
{

namespace
{

// The last graphics step, then the graphics classes other steps take and
// return that the graphics steps leave unbound, without members, so those
// entries can pass such objects through.
void BindGraphicsBillboardAndPlaceholderClasses(lua_State* state)
{
    BindGraphicsBillboardClasses(state);
    BindGraphicsPlaceholderClasses(state);
}

// The steps of the GUI bindings that are not written yet. Until they are,
// the first registers the classes other steps take and return, likewise.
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
    {"BindGraphicsBillboardClasses", BindGraphicsBillboardAndPlaceholderClasses},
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
