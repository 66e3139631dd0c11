#include "graphics/objects/GpuBufferRoom.h"

#include <Core/ApiError.h>

#include <algorithm>

namespace Prismane
{

EGpuBuffer GpuBufferOf(Ogre::GpuConstantType type)
{
    switch (Ogre::GpuConstantDefinition::getBaseType(type))
    {
    case Ogre::BCT_FLOAT:
        return EGpuBuffer::Floats;
    case Ogre::BCT_DOUBLE:
        return EGpuBuffer::Doubles;
    case Ogre::BCT_INT:
    case Ogre::BCT_UINT:
    case Ogre::BCT_BOOL:
    case Ogre::BCT_SAMPLER:
        return EGpuBuffer::Ints;
    default:
        return EGpuBuffer::Smallest;
    }
}

EGpuBuffer GpuBufferOf(Ogre::GpuProgramParameters::AutoConstantType type)
{
    const auto* definition = Ogre::GpuProgramParameters::getAutoConstantDefinition(static_cast<size_t>(type));
    return definition != nullptr && definition->elementType == Ogre::GpuProgramParameters::ET_INT ? EGpuBuffer::Ints
                                                                                                  : EGpuBuffer::Floats;
}

std::uint64_t GpuBufferEntries(const Ogre::GpuProgramParameters& parameters, EGpuBuffer buffer)
{
    const std::uint64_t floats = parameters.getFloatConstantList().size();
    const std::uint64_t ints = parameters.getIntConstantList().size();
    switch (buffer)
    {
    case EGpuBuffer::Floats:
        return floats;
    case EGpuBuffer::Doubles:
        return parameters.getDoubleConstantList().size();
    case EGpuBuffer::Ints:
        return ints;
    case EGpuBuffer::Smallest:
        break;
    }
    return std::min(floats, ints);
}

bool GpuSpanFits(std::uint64_t first, std::uint64_t size, std::uint64_t count, std::uint64_t entries)
{
    std::uint64_t length = 0;
    std::uint64_t end = 0;
    if (__builtin_mul_overflow(size, count, &length) || __builtin_add_overflow(first, length, &end))
        return false;
    return end <= entries;
}

void RefuseGpuRecord(const std::string& function)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Invalid parameters", function, Core::kGraphicsApiSource, __LINE__);
}

}
