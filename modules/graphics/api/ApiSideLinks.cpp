#include "ApiSideLinks.h"

#include <utility>
#include <vector>

namespace Prismane
{

CApiSideLinks::CEntry::~CEntry()
{
    if (api != nullptr)
        api->ReleaseApiObject();
}

CApiSideLinks::~CApiSideLinks()
{
    // Release outside the map: a release must not find the table mid-change.
    std::unordered_map<const void*, std::unique_ptr<CEntry>> doomed;
    doomed.swap(links);
}

Core::IBaseApiInterface* CApiSideLinks::Find(const void* object, const std::weak_ptr<void>& alive)
{
    const auto found = links.find(object);
    if (found == links.end())
        return nullptr;
    CEntry& entry = *found->second;
    // Another object at the same address: the API object belonged to the one
    // that went.
    const bool otherObject =
        entry.IsStale() || alive.owner_before(entry.alive) || entry.alive.owner_before(alive);
    if (otherObject)
    {
        std::unique_ptr<CEntry> stale = std::move(found->second);
        links.erase(found);
        return nullptr;
    }
    return entry.api;
}

void CApiSideLinks::SetLink(const void* object, Core::IBaseApiInterface* api, const std::weak_ptr<void>& alive)
{
    auto entry = std::make_unique<CEntry>();
    entry->api = api;
    entry->alive = alive;
    std::unique_ptr<CEntry>& slot = links[object];
    entry->previous = std::move(slot);
    slot = std::move(entry);
    SweepIfGrown();
}

void CApiSideLinks::Forget(const void* object)
{
    const auto found = links.find(object);
    if (found == links.end())
        return;
    // Released after the erase: a release must not find the table mid-change.
    std::unique_ptr<CEntry> doomed = std::move(found->second);
    links.erase(found);
}

void CApiSideLinks::SweepIfGrown()
{
    if (links.size() < 2 * sizeAfterSweep + 16)
        return;
    std::vector<std::unique_ptr<CEntry>> doomed;
    for (auto it = links.begin(); it != links.end();)
    {
        if (it->second->IsStale())
        {
            doomed.push_back(std::move(it->second));
            it = links.erase(it);
        }
        else
        {
            ++it;
        }
    }
    sizeAfterSweep = links.size();
}

}
