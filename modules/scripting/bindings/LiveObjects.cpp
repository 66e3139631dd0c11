#include "bindings/LiveObjects.h"

#include <Core/Base.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace Quillex
{

std::atomic<std::size_t> destroyedObjectCount{0};

namespace
{

/// The addresses of destroyed objects that scripts were handed. Objects are
/// destroyed on any thread; scripts check on theirs.
class CDestroyedObjects
{
public:
    CDestroyedObjects() { Core::CBase::SetDestructionHook(&CDestroyedObjects::Record); }
    ~CDestroyedObjects() { Core::CBase::SetDestructionHook(nullptr); }

    static CDestroyedObjects& Get()
    {
        static CDestroyedObjects destroyed;
        return destroyed;
    }

    void Forget(const Core::CBase* object)
    {
        // Every push of an object comes here: only an address that is
        // recorded (a new object where a destroyed one was) takes the
        // exclusive lock.
        if (destroyedObjectCount.load(std::memory_order_acquire) == 0 || !Contains(object))
            return;
        std::unique_lock<std::shared_mutex> lock(mutex);
        destroyedObjectCount.fetch_sub(addresses.erase(object), std::memory_order_release);
    }

    bool Contains(const Core::CBase* object) const
    {
        std::shared_lock<std::shared_mutex> lock(mutex);
        return addresses.count(object) != 0;
    }

private:
    static void Record(const Core::CBase* object)
    {
        CDestroyedObjects& destroyed = Get();
        std::unique_lock<std::shared_mutex> lock(destroyed.mutex);
        if (destroyed.addresses.insert(object).second)
            destroyedObjectCount.fetch_add(1, std::memory_order_release);
    }

    mutable std::shared_mutex mutex;
    std::unordered_set<const Core::CBase*> addresses;   ///< as many as destroyedObjectCount says
};

}

void MarkHandedToScripts(const Core::CBase* object)
{
    CDestroyedObjects& destroyed = CDestroyedObjects::Get();
    object->ReportDestruction();
    destroyed.Forget(object);
}

bool IsRecordedAsDestroyed(const Core::CBase* object) { return CDestroyedObjects::Get().Contains(object); }

}
