#ifndef PRISMANE_GPUBUFFERROOM_H
#define PRISMANE_GPUBUFFERROOM_H

// Whether a constant's record (a named constant's definition, an auto
// constant's entry) stays inside the constant buffer it points into. Ogre
// writes a record's values at its physical index on every named write and
// on every frame's auto-constant update, and guards the buffer's end with
// asserts only, which a release build drops: a record that reaches past the
// buffer turns the next write into memory corruption. So the API objects
// refuse such a record before it is written, measured against the live
// parameter set at the time of the call.

#include <OGRE/OgreGpuProgramParams.h>

#include <cstdint>
#include <string>

namespace Prismane
{

/// The constant buffers of a parameter set a record may point into.
enum class EGpuBuffer
{
    Floats,    ///< floats and float matrices
    Doubles,   ///< doubles and double matrices
    Ints,      ///< ints, unsigned ints, bools and samplers
    Smallest   ///< a type that names no buffer: writes by name may reach either of floats and ints
};

/// The buffer a definition of `type` reads and writes.
EGpuBuffer GpuBufferOf(Ogre::GpuConstantType type);

/// The buffer an auto constant of `type` is filled into: Ogre's table says
/// whether its values are real or int; a type it does not know fills floats,
/// as the entry's API object counts it.
EGpuBuffer GpuBufferOf(Ogre::GpuProgramParameters::AutoConstantType type);

/// How many entries `buffer` of `parameters` holds now (for Smallest the
/// smaller of the float and int buffers).
std::uint64_t GpuBufferEntries(const Ogre::GpuProgramParameters& parameters, EGpuBuffer buffer);

/// Whether `count` elements of `size` entries each, from entry `first` on,
/// end inside a buffer of `entries` entries. Checked arithmetic: a sum or
/// product past 64 bits never fits, rather than wrapping into range.
bool GpuSpanFits(std::uint64_t first, std::uint64_t size, std::uint64_t count, std::uint64_t entries);

/// Whether the renderer takes the number of values it writes for an auto
/// constant of `type` from the entry's extra data: the light, shadow and
/// texture-matrix arrays, one element a light or texture unit. For these
/// the extra data is a count a caller can push past the buffer; for every
/// other type it is an index, a factor or nothing, and limits nothing.
bool GpuAutoCountFromExtra(Ogre::GpuProgramParameters::AutoConstantType type);

/// Whether every frame's write of an auto constant of `type` bound at
/// `first` with `elementCount` entries an element and `extra` as its extra
/// data ends inside a buffer of `entries` entries: its element itself, and
/// for an array type `extra` elements, `elementCount` apart, of which the
/// last may take the type's own element size when that is the larger
/// (the renderer writes some values whole, whatever the element count).
bool GpuAutoWritesFit(Ogre::GpuProgramParameters::AutoConstantType type, std::uint64_t first,
                      std::uint64_t elementCount, std::uint64_t extra, std::uint64_t entries);

/// Refuses a record that would reach past its buffer (E_ITEM_NOT_FOUND,
/// "Invalid parameters", naming `function`), before anything is written.
[[noreturn]] void RefuseGpuRecord(const std::string& function);

}

#endif
