#include "graphics/gui/GuiWrapperKeeper.h"

#include <mutex>
#include <unordered_map>

namespace Prismane
{
namespace GuiWrappers
{
namespace
{

// Scripts on other threads may make wrappers while the graphics thread does.
struct CKept
{
    std::mutex mutex;
    std::unordered_map<Core::CBase*, std::unique_ptr<Core::CBase>> wrappers;
};

CKept& Kept()
{
    static CKept kept;
    return kept;
}

}

void KeepObject(std::unique_ptr<Core::CBase> wrapper)
{
    if (wrapper == nullptr)
        return;
    CKept& kept = Kept();
    std::lock_guard<std::mutex> lock(kept.mutex);
    Core::CBase* key = wrapper.get();
    kept.wrappers[key] = std::move(wrapper);
}

void Release(Core::CBase* wrapper)
{
    std::unique_ptr<Core::CBase> freed;
    {
        CKept& kept = Kept();
        std::lock_guard<std::mutex> lock(kept.mutex);
        const auto found = kept.wrappers.find(wrapper);
        if (found != kept.wrappers.end())
        {
            freed = std::move(found->second);
            kept.wrappers.erase(found);
        }
        else
            freed.reset(wrapper);
    }
    // Freed outside the lock: a destructor may reach the keeper again.
}

}
}
