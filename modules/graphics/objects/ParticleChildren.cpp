#include "graphics/objects/ParticleChildren.h"

#include <vector>

namespace TorvaneApi
{

// Each release takes the entries out of the table first: an API object's
// end tells its watchers, whose reaction may reach this table again.

void CParticleChildren::Forget(const void* part)
{
    const auto found = children.find(part);
    if (found == children.end())
        return;
    std::unique_ptr<Core::CBase> released = std::move(found->second.api);
    children.erase(found);
}

void CParticleChildren::ForgetKind(CHILD_KIND kind)
{
    std::vector<std::unique_ptr<Core::CBase>> released;
    for (auto entry = children.begin(); entry != children.end();)
    {
        if (entry->second.kind == kind)
        {
            released.push_back(std::move(entry->second.api));
            entry = children.erase(entry);
        }
        else
            ++entry;
    }
}

void CParticleChildren::ForgetAll()
{
    std::unordered_map<const void*, CEntry> released;
    released.swap(children);
}

}
