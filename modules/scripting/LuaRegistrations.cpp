#include "LuaRegistrations.h"

#include "bindings/BindingSteps.h"

namespace Quillex
{

namespace
{

// The last GUI step, then the GUI API class when the GUI steps leave it
// unbound, without members, so the entries of other steps that take and
// return it can pass it through.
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
    {"BindGraphicsBillboardClasses", BindGraphicsBillboardClasses},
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
