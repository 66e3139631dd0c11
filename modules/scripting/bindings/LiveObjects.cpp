#include "LiveObjects.h"

#include <Core/Base.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace Quillex
{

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
        if (count.load(std::memory_order_acquire) == 0)
            return;
        std::unique_lock<std::shared_mutex> lock(mutex);
        count.fetch_sub(addresses.erase(object), std::memory_order_release);
    }

    bool Contains(const Core::CBase* object) const
    {
        // Nothing handed to scripts destroyed yet: the common case costs one load.
        if (count.load(std::memory_order_acquire) == 0)
            return false;
        std::shared_lock<std::shared_mutex> lock(mutex);
        return addresses.count(object) != 0;
    }

private:
    static void Record(const Core::CBase* object)
    {
        CDestroyedObjects& destroyed = Get();
        std::unique_lock<std::shared_mutex> lock(destroyed.mutex);
        if (destroyed.addresses.insert(object).second)
            destroyed.count.fetch_add(1, std::memory_order_release);
    }

    mutable std::shared_mutex mutex;
    std::unordered_set<const Core::CBase*> addresses;
    std::atomic<std::size_t> count{0};
};

}

void MarkHandedToScripts(const Core::CBase* object)
{
    CDestroyedObjects& destroyed = CDestroyedObjects::Get();
    object->ReportDestruction();
    destroyed.Forget(object);
}

bool WasDestroyed(const Core::CBase* object) { return CDestroyedObjects::Get().Contains(object); }

}
