/*
 * Gives access to a parameter set's named constants: the buffer sizes they need and an API object
 * for each constant. Sizes and names are read through Structure(), which goes by way of the owning
 * parameters object on each call and keeps no reference. The constants' API objects are made by
 * DefinitionOf when first asked for, and live as long as this object.
 */
#include "graphics/objects/GpuNamedConstants.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/GpuConstantDefinition.h"
#include "graphics/objects/GpuProgramParameters.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

CGPUNamedConstants::CGPUNamedConstants(CGPUProgramParameters* parameters) : owner(parameters) {}

// Defined here because destroying the unique_ptr map needs the complete CGPUConstantDefinition,
// which the header only declares.
CGPUNamedConstants::~CGPUNamedConstants() = default;

const char* CGPUNamedConstants::PropertySourceFile() const { return Core::kGraphicsApiSource; }

Ogre::GpuNamedConstants& CGPUNamedConstants::Structure() const
{
    // Ogre hands the constants out read-only; their sizes are written in
    // place, as the API asks.
    return const_cast<Ogre::GpuNamedConstants&>(owner->GetOgreParameters().getConstantDefinitions());
}

CGPUConstantDefinition* CGPUNamedConstants::DefinitionOf(const std::string& name)
{
    // The lookup inserts an empty pointer for a new name, filled just below, so later calls return
    // the same object. Entries aren't removed when a constant disappears: pointers already handed
    // out stay valid, and their getters then report that the definition was not found.
    std::unique_ptr<CGPUConstantDefinition>& definition = definitions[name];
    if (!definition)
        definition = std::make_unique<CGPUConstantDefinition>(name, this);
    return definition.get();
}

const Ogre::GpuProgramParameters* CGPUNamedConstants::FindOgreParameters() const
{
    // Unlike Structure(), this accepts a null owner, so a caller can test for a lost set before it
    // touches a definition.
    return owner != nullptr ? owner->FindOgreParameters() : nullptr;
}

IGPUProgramParameters* CGPUNamedConstants::GetParent() { return owner; }

// The sizes are what new parameter sets of the program allocate: bounded.
void CGPUNamedConstants::SetFloatBufferSize(unsigned int size)
{
    // Only the recorded size changes here. The live set's float list keeps its length, so room
    // checks on it answer as before.
    Structure().floatBufferSize = Core::ValueGuard::CheckCount(size, Prismane::Limits::kMaxGpuConstantValues,
                                                               "TorvaneApi::CGPUNamedConstants::SetFloatBufferSize");
}

void CGPUNamedConstants::SetIntBufferSize(unsigned int size)
{
    Structure().intBufferSize = Core::ValueGuard::CheckCount(size, Prismane::Limits::kMaxGpuConstantValues,
                                                             "TorvaneApi::CGPUNamedConstants::SetIntBufferSize");
}

unsigned int CGPUNamedConstants::GetFloatBufferSize() { return static_cast<unsigned int>(Structure().floatBufferSize); }

unsigned int CGPUNamedConstants::GetIntBufferSize() { return static_cast<unsigned int>(Structure().intBufferSize); }

std::map<std::string, IGPUConstantDefinition*> CGPUNamedConstants::GetConstantDefinitionMap()
{
    std::map<std::string, IGPUConstantDefinition*> byName;
    // Only names the program has now are listed, even if `definitions` holds older ones. The
    // caller gets its own map, but the objects in it remain owned here.
    for (const auto& entry : Structure().map)
        byName.emplace(entry.first, DefinitionOf(entry.first));
    return byName;
}

}
