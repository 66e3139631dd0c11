/*
 * Measures whether a constant's record ends inside one of a parameter set's constant buffers. A
 * caller maps the record's type to a buffer with GpuBufferOf, takes that buffer's present length
 * from GpuBufferEntries, and hands the place and the length to GpuSpanFits, or to GpuAutoWritesFit
 * for an auto constant. On a false answer it calls RefuseGpuRecord, which throws. Nothing is
 * remembered between calls, so an answer holds only until the record or the buffers change.
 */
#include "graphics/objects/GpuBufferRoom.h"

#include <Core/ApiError.h>

#include <algorithm>

namespace Prismane
{

EGpuBuffer GpuBufferOf(Ogre::GpuConstantType type)
{
    // The base type drops the vector or matrix shape: GCT_FLOAT1 and GCT_MATRIX_4X4 both arrive as
    // BCT_FLOAT.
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
    // With 64 floats and 16 ints the answer is 16, so a span that fits here fits in either buffer.
    return std::min(floats, ints);
}

bool GpuSpanFits(std::uint64_t first, std::uint64_t size, std::uint64_t count, std::uint64_t entries)
{
    std::uint64_t length = 0;
    std::uint64_t end = 0;
    // Without the checks, a size and a count of 2^32 each would multiply to 0 and seem to fit. An
    // end equal to `entries` does fit: first 12, size 4, count 1 ends at 16 in a buffer of 16.
    if (__builtin_mul_overflow(size, count, &length) || __builtin_add_overflow(first, length, &end))
        return false;
    return end <= entries;
}

bool GpuAutoCountFromExtra(Ogre::GpuProgramParameters::AutoConstantType type)
{
    typedef Ogre::GpuProgramParameters P;
    switch (type)
    {
    case P::ACT_LIGHT_DIFFUSE_COLOUR_ARRAY:
    case P::ACT_LIGHT_SPECULAR_COLOUR_ARRAY:
    case P::ACT_LIGHT_DIFFUSE_COLOUR_POWER_SCALED_ARRAY:
    case P::ACT_LIGHT_SPECULAR_COLOUR_POWER_SCALED_ARRAY:
    case P::ACT_LIGHT_ATTENUATION_ARRAY:
    case P::ACT_LIGHT_POSITION_ARRAY:
    case P::ACT_LIGHT_POSITION_OBJECT_SPACE_ARRAY:
    case P::ACT_LIGHT_POSITION_VIEW_SPACE_ARRAY:
    case P::ACT_LIGHT_DIRECTION_ARRAY:
    case P::ACT_LIGHT_DIRECTION_OBJECT_SPACE_ARRAY:
    case P::ACT_LIGHT_DIRECTION_VIEW_SPACE_ARRAY:
    case P::ACT_LIGHT_DISTANCE_OBJECT_SPACE_ARRAY:
    case P::ACT_LIGHT_POWER_SCALE_ARRAY:
    case P::ACT_SPOTLIGHT_PARAMS_ARRAY:
    case P::ACT_DERIVED_LIGHT_DIFFUSE_COLOUR_ARRAY:
    case P::ACT_DERIVED_LIGHT_SPECULAR_COLOUR_ARRAY:
    case P::ACT_LIGHT_CASTS_SHADOWS_ARRAY:
    case P::ACT_TEXTURE_VIEWPROJ_MATRIX_ARRAY:
    case P::ACT_TEXTURE_WORLDVIEWPROJ_MATRIX_ARRAY:
    case P::ACT_SPOTLIGHT_VIEWPROJ_MATRIX_ARRAY:
    case P::ACT_SPOTLIGHT_WORLDVIEWPROJ_MATRIX_ARRAY:
    case P::ACT_SHADOW_SCENE_DEPTH_RANGE_ARRAY:
        return true;
    default:
        return false;
    }
}

bool GpuAutoWritesFit(Ogre::GpuProgramParameters::AutoConstantType type, std::uint64_t first,
                      std::uint64_t elementCount, std::uint64_t extra, std::uint64_t entries)
{
    const auto* definition = Ogre::GpuProgramParameters::getAutoConstantDefinition(static_cast<size_t>(type));
    // Some of Ogre's per-frame writes ignore the entry's count and write the
    // type's own size: an entry of no elements still gets one value of it.
    const std::uint64_t own = elementCount != 0 ? elementCount : definition != nullptr ? definition->elementCount : 1;
    if (!GpuSpanFits(first, own, 1, entries))
        return false;
    // Leaving on a zero `extra` also keeps `extra - 1` below from wrapping.
    if (!GpuAutoCountFromExtra(type) || extra == 0)
        return true;
    const std::uint64_t last = std::max<std::uint64_t>(elementCount, definition != nullptr ? definition->elementCount : 1);
    // The elements before the last end where the last begins.
    return last <= entries && GpuSpanFits(first, elementCount, extra - 1, entries - last);
}

void RefuseGpuRecord(const std::string& function)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Invalid parameters", function, Core::kGraphicsApiSource, __LINE__);
}

}
