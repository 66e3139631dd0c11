#ifndef QUILLEX_BINDINGS_LIVEOBJECTS_H
#define QUILLEX_BINDINGS_LIVEOBJECTS_H

// Scripts keep plain addresses of the engine objects they are handed, and
// the engine destroys objects whenever it likes (a world removed with its
// shapes, an actor removed, a scene reset). The objects handed to scripts
// report their destruction here, so that a script's value for one that is
// gone is refused instead of reaching freed memory. Kept free of luabind.

#include <atomic>
#include <cstddef>

namespace Core
{
class CBase;
}

namespace Quillex
{

/// Notes that `object` is handed to a script: its destruction will be
/// recorded. A new object at the address of a destroyed one is alive again.
void MarkHandedToScripts(const Core::CBase* object);

/// How many destroyed objects are recorded: almost always none, and then
/// nothing else needs looking at on a script's call.
extern std::atomic<std::size_t> destroyedObjectCount;

/// The look-up behind WasDestroyed, once something was destroyed.
bool IsRecordedAsDestroyed(const Core::CBase* object);

/// True when the object last handed to scripts at `object` was destroyed.
inline bool WasDestroyed(const Core::CBase* object)
{
    return destroyedObjectCount.load(std::memory_order_acquire) != 0 && IsRecordedAsDestroyed(object);
}

}

#endif
