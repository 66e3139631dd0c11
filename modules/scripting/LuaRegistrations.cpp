/*
 * Keeps the table of binding steps that CLuaState::Register walks in row order for a new state,
 * handing each row to OpenStep.
 */
#include "scripting/LuaRegistrations.h"

#include "scripting/bindings/BindingSteps.h"

namespace Quillex
{

namespace
{

// A Lua error in a bind is logged under its row's name and the next row still runs; a C++
// exception ends the opening.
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
    // Taken from the array itself, so an added row is counted without another edit: 15 rows give
    // 15.
    count = sizeof(registrations) / sizeof(registrations[0]);
    return registrations;
}

}
