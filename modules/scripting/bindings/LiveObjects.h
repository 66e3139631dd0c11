#ifndef QUILLEX_BINDINGS_LIVEOBJECTS_H
#define QUILLEX_BINDINGS_LIVEOBJECTS_H

// Scripts keep plain addresses of the engine objects they are handed, and
// the engine destroys objects whenever it likes (a world removed with its
// shapes, an actor removed, an event destroyed, a contact whose report is
// over). The objects handed to scripts report their destruction here.
//
// An address alone does not say which object a script's value stands for:
// a new object may take a destroyed one's address. So every address where a
// handed object was destroyed has a generation, raised each time a new
// object there is handed to scripts; a script's value made under an older
// generation stands for an object that is gone. Kept free of luabind.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Core
{
class CLifetimeReport;
}

namespace Quillex
{

/// The generation of an address whose last handed object is destroyed: no
/// script's value matches it.
constexpr std::uint64_t kGoneGeneration = UINT64_MAX;

/// Notes that `object` is handed to a script: its destruction will be
/// recorded. Answers the generation the object is handed under: 0 where no
/// handed object was ever destroyed, otherwise its address's generation,
/// raised first when the object is new there.
std::uint64_t MarkHandedToScripts(const Core::CLifetimeReport* object);

/// How many addresses have a generation: almost always none, and then
/// nothing else needs looking at on a script's call.
extern std::atomic<std::size_t> destroyedObjectCount;

/// Goes up whenever a handed object is destroyed or an address starts a new
/// generation: a value found current stays current until it changes.
extern std::atomic<std::uint64_t> recordEpoch;

/// The look-up behind GenerationAt, once something was destroyed.
std::uint64_t RecordedGeneration(const Core::CLifetimeReport* object);

/// The generation of the object at `object`: 0 when no handed object was
/// destroyed there, kGoneGeneration while the last one there is gone. A
/// script's value for it is current only when made under that generation.
inline std::uint64_t GenerationAt(const Core::CLifetimeReport* object)
{
    return destroyedObjectCount.load(std::memory_order_acquire) != 0 ? RecordedGeneration(object) : 0;
}

}

#endif
