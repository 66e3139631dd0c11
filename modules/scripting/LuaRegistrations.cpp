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

// The last GUI step, then the GUI API class when the GUI steps leave it
// unbound, likewise.
void BindGuiListAndPlaceholderClasses(lua_State* state)
{
    BindGuiListClasses(state);
    BindGuiPlaceholderClasses(state);
}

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
    {"BindGuiListClasses", BindGuiListAndPlaceholderClasses},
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
