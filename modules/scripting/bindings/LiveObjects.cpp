#include "scripting/bindings/LiveObjects.h"

#include <Core/LifetimeReport.h>

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Quillex
{

std::atomic<std::size_t> destroyedObjectCount{0};
std::atomic<std::uint64_t> recordEpoch{0};

namespace
{

/// One address where a handed object was destroyed.
struct CAddressRecord
{
    std::uint64_t generation = 0;   ///< of the object last handed to scripts there
    bool gone = false;              ///< that object is destroyed
};

/// The addresses where handed objects were destroyed, with their
/// generations. An address stays recorded: values of its older generations
/// may live in any script. Objects are destroyed on any thread; scripts
/// check on theirs.
class CDestroyedObjects
{
public:
    CDestroyedObjects() { Core::CLifetimeReport::SetDestructionHook(&CDestroyedObjects::Record); }
    ~CDestroyedObjects() { Core::CLifetimeReport::SetDestructionHook(nullptr); }

    static CDestroyedObjects& Get()
    {
        static CDestroyedObjects destroyed;
        return destroyed;
    }

    /// The generation `object` is handed under; a new object where a handed
    /// one was destroyed starts the address's next generation.
    std::uint64_t Hand(const Core::CLifetimeReport* object)
    {
        // Every push of an object comes here: only an address whose last
        // object is gone takes the exclusive lock.
        const std::uint64_t current = Generation(object);
        if (current != kGoneGeneration)
            return current;
        std::unique_lock<std::shared_mutex> lock(mutex);
        CAddressRecord& record = addresses[object];
        if (record.gone)
        {
            record.gone = false;
            ++record.generation;
            recordEpoch.fetch_add(1, std::memory_order_release);
        }
        return record.generation;
    }

    /// See GenerationAt.
    std::uint64_t Generation(const Core::CLifetimeReport* object) const
    {
        std::shared_lock<std::shared_mutex> lock(mutex);
        const auto found = addresses.find(object);
        if (found == addresses.end())
            return 0;
        return found->second.gone ? kGoneGeneration : found->second.generation;
    }

private:
    static void Record(const Core::CLifetimeReport* object)
    {
        CDestroyedObjects& destroyed = Get();
        std::unique_lock<std::shared_mutex> lock(destroyed.mutex);
        const auto added = destroyed.addresses.emplace(object, CAddressRecord());
        added.first->second.gone = true;
        recordEpoch.fetch_add(1, std::memory_order_release);
        if (added.second)
            destroyedObjectCount.fetch_add(1, std::memory_order_release);
    }

    mutable std::shared_mutex mutex;
    std::unordered_map<const Core::CLifetimeReport*, CAddressRecord> addresses;   ///< destroyedObjectCount of them
};

}

std::uint64_t MarkHandedToScripts(const Core::CLifetimeReport* object)
{
    CDestroyedObjects& destroyed = CDestroyedObjects::Get();
    object->ReportDestruction();
    return destroyedObjectCount.load(std::memory_order_acquire) != 0 ? destroyed.Hand(object) : 0;
}

std::uint64_t RecordedGeneration(const Core::CLifetimeReport* object)
{
    return CDestroyedObjects::Get().Generation(object);
}

}
