#include "graphics/bridge/ApiSideLinks.h"

#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Prismane
{

CApiSideLinks::CEntry::CEntry(CEntry&& other) noexcept
    : api(std::exchange(other.api, nullptr)),
      alive(std::move(other.alive)),
      madeAs(std::exchange(other.madeAs, nullptr)),
      made(std::exchange(other.made, nullptr)),
      previous(std::move(other.previous))
{
}

CApiSideLinks::CEntry::~CEntry()
{
    if (api != nullptr)
        api->ReleaseApiObject();
}

CApiSideLinks::~CApiSideLinks()
{
    // Release outside the map: a release must not find the table mid-change.
    std::unordered_map<const void*, CEntry> doomed;
    doomed.swap(links);
}

void CApiSideLinks::SetLink(const void* object, Core::IBaseApiInterface* api, const std::weak_ptr<void>& alive)
{
    Link(object, api, alive);
}

CApiSideLinks::CEntry& CApiSideLinks::Link(const void* object, Core::IBaseApiInterface* api,
                                           const std::weak_ptr<void>& alive)
{
    // Until it is in the table the new entry releases the API object when
    // the table cannot take it.
    CEntry fresh;
    fresh.api = api;
    fresh.alive = alive;
    // Whoever linked it, a find asking for the API object's own class then
    // answers without a cross-cast.
    if (api != nullptr)
    {
        fresh.madeAs = &typeid(*api);
        fresh.made = dynamic_cast<void*>(api);
    }
    const auto slot = links.try_emplace(object, std::move(fresh));
    CEntry& entry = slot.first->second;
    if (!slot.second)
    {
        // The entry linked before goes behind the new one, with its own.
        fresh.previous = std::make_unique<CEntry>(std::move(entry));
        entry.api = std::exchange(fresh.api, nullptr);
        entry.alive = std::move(fresh.alive);
        entry.madeAs = fresh.madeAs;
        entry.made = fresh.made;
        entry.previous = std::move(fresh.previous);
    }
    // The sweep drops only entries whose object is gone: not this one.
    SweepIfGrown();
    return entry;
}

void CApiSideLinks::Forget(const void* object)
{
    Drop(object);
}

void CApiSideLinks::ForgetFollowers(const std::vector<std::weak_ptr<void>>& going)
{
    const std::set<std::weak_ptr<void>, std::owner_less<std::weak_ptr<void>>> owners(going.begin(), going.end());
    // Released after the erase, as in Drop.
    std::vector<CEntry> doomed;
    for (auto it = links.begin(); it != links.end();)
    {
        if (owners.count(it->second.alive) != 0)
        {
            doomed.push_back(std::move(it->second));
            it = links.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CApiSideLinks::Drop(const void* object)
{
    const auto found = links.find(object);
    if (found == links.end())
        return;
    // Released after the erase: a release must not find the table mid-change.
    CEntry doomed = std::move(found->second);
    links.erase(found);
}

void CApiSideLinks::SweepIfGrown()
{
    if (links.size() < 2 * sizeAfterSweep + 16)
        return;
    std::vector<CEntry> doomed;
    for (auto it = links.begin(); it != links.end();)
    {
        if (it->second.IsStale())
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
