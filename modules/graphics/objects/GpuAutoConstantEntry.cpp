#include "graphics/objects/GpuAutoConstantEntry.h"

#include "graphics/objects/GpuBufferRoom.h"
#include "graphics/objects/GpuProgramParameters.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

CGPUAutoConstantEntry::CGPUAutoConstantEntry(const OgreEntry& entry, CGPUProgramParameters* parameters)
    : owner(parameters), ints(FillsInts(entry.paramType)), physicalIndex(entry.physicalIndex)
{
}

const char* CGPUAutoConstantEntry::PropertySourceFile() const { return Core::kGraphicsApiSource; }

bool CGPUAutoConstantEntry::FillsInts(Ogre::GpuProgramParameters::AutoConstantType type)
{
    const auto* definition = Ogre::GpuProgramParameters::getAutoConstantDefinition(static_cast<size_t>(type));
    return definition != nullptr && definition->elementType == Ogre::GpuProgramParameters::ET_INT;
}

bool CGPUAutoConstantEntry::StandsFor(const OgreEntry& entry) const
{
    return entry.physicalIndex == physicalIndex && FillsInts(entry.paramType) == ints;
}

CGPUAutoConstantEntry::OgreEntry& CGPUAutoConstantEntry::Entry(const char* operation) const
{
    for (const OgreEntry& entry : owner->GetOgreParameters().getAutoConstantList())
        if (StandsFor(entry))
            // Ogre hands its list out read-only; the entries are its own,
            // written in place as its own setters would.
            return const_cast<OgreEntry&>(entry);
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The auto constant is no longer bound",
                        Core::ApiFunction("TorvaneApi::CGPUAutoConstantEntry", operation), Core::kGraphicsApiSource,
                        __LINE__);
}

void CGPUAutoConstantEntry::CheckWithinBuffer(const char* operation, Ogre::GpuProgramParameters::AutoConstantType type,
                                              std::size_t index, std::size_t count, std::size_t extra) const
{
    const Ogre::GpuProgramParameters* live = owner != nullptr ? owner->FindOgreParameters() : nullptr;
    if (live == nullptr ||
        !Prismane::GpuAutoWritesFit(type, index, count, extra,
                                    Prismane::GpuBufferEntries(*live, Prismane::GpuBufferOf(type))))
        Prismane::RefuseGpuRecord(Core::ApiFunction("TorvaneApi::CGPUAutoConstantEntry", operation));
}

IGPUProgramParameters* CGPUAutoConstantEntry::GetParent() { return owner; }

void CGPUAutoConstantEntry::SetAutoConstantType(GPU_AUTO_CONSTANT_TYPE type)
{
    OgreEntry& entry = Entry("SetAutoConstantType");
    const auto changed = static_cast<Ogre::GpuProgramParameters::AutoConstantType>(type);
    // A type that fills the other buffer moves the entry's writes there,
    // and an array type turns the extra data bound before into a count.
    CheckWithinBuffer("SetAutoConstantType", changed, entry.physicalIndex, entry.elementCount, entry.data);
    entry.paramType = changed;
    ints = FillsInts(entry.paramType);
}

GPU_AUTO_CONSTANT_TYPE CGPUAutoConstantEntry::GetAutoConstantType()
{
    return static_cast<GPU_AUTO_CONSTANT_TYPE>(Entry("GetAutoConstantType").paramType);
}

void CGPUAutoConstantEntry::SetPhysicalIndex(unsigned int index)
{
    OgreEntry& entry = Entry("SetPhysicalIndex");
    CheckWithinBuffer("SetPhysicalIndex", entry.paramType, index, entry.elementCount, entry.data);
    entry.physicalIndex = index;
    physicalIndex = index;
}

unsigned int CGPUAutoConstantEntry::GetPhysicalIndex()
{
    return static_cast<unsigned int>(Entry("GetPhysicalIndex").physicalIndex);
}

void CGPUAutoConstantEntry::SetElementCount(unsigned int count)
{
    OgreEntry& entry = Entry("SetElementCount");
    CheckWithinBuffer("SetElementCount", entry.paramType, entry.physicalIndex, count, entry.data);
    entry.elementCount = count;
}

unsigned int CGPUAutoConstantEntry::GetElementCount()
{
    return static_cast<unsigned int>(Entry("GetElementCount").elementCount);
}

// The extra data of an array type is its count of elements, written every frame.
void CGPUAutoConstantEntry::SetAdditionalDataAsInt(unsigned int data)
{
    OgreEntry& entry = Entry("SetAdditionalDataAsInt");
    CheckWithinBuffer("SetAdditionalDataAsInt", entry.paramType, entry.physicalIndex, entry.elementCount, data);
    entry.data = data;
}

// Ogre keeps the float in the same place as the integer, so the count an
// array type reads is the float's bits over the integer's low bytes: that
// count is the one checked.
void CGPUAutoConstantEntry::SetAdditionalDataAsFloat(float data)
{
    OgreEntry& entry = Entry("SetAdditionalDataAsFloat");
    OgreEntry changed = entry;
    changed.fData = Core::ValueGuard::CheckFinite(data, "TorvaneApi::CGPUAutoConstantEntry::SetAdditionalDataAsFloat");
    CheckWithinBuffer("SetAdditionalDataAsFloat", entry.paramType, entry.physicalIndex, entry.elementCount,
                      changed.data);
    entry.fData = changed.fData;
}

unsigned int CGPUAutoConstantEntry::GetAdditionalDataAsInt()
{
    return static_cast<unsigned int>(Entry("GetAdditionalDataAsInt").data);
}

float CGPUAutoConstantEntry::GetAdditionalDataAsFloat() { return Entry("GetAdditionalDataAsFloat").fData; }

}
