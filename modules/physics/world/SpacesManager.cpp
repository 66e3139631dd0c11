/*
 * Keeps a world's named collision spaces in a map that owns them, beside a borrowed pointer to the
 * world's default space. Lookups by name go through FindSpace, which answers the root's name from
 * that pointer, so AddSpace can nest a space in the root or in a listed one. Removal unlists a
 * space first and then hands it to Destroy, and Clear empties the map the same way.
 */
#include "physics/world/SpacesManager.h"

#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/HashTableSpace.h"
#include "physics/ode/QuadTreeSpace.h"
#include "physics/ode/SimpleSpace.h"

#include <algorithm>

namespace Kinetar
{

const char* const CSpacesManager::RootSpaceName = "RootSpace";

CSpacesManager::CSpacesManager() = default;

// Left to the map's own destruction, the spaces would skip the step in Destroy that takes nested
// ones out.
CSpacesManager::~CSpacesManager() { Clear(); }

void CSpacesManager::SetRootSpace(Ode::CSpace* space) { root = space; }

std::unique_ptr<Ode::CSpace> CSpacesManager::Make(const CSpaceRequest& request, Ode::CSpace* parent)
{
    switch (request.kind)
    {
    case GST_SIMPLE:
        return std::unique_ptr<Ode::CSpace>(new Ode::CSimpleSpace(parent));
    case GST_HASH:
        return std::unique_ptr<Ode::CSpace>(new Ode::CHashTableSpace(parent));
    case GST_QUAD:
        return std::unique_ptr<Ode::CSpace>(
            new Ode::CQuadTreeSpace(parent, request.centre, request.extents, request.depth));
    default:
        return nullptr;
    }
}

Ode::CSpace* CSpacesManager::AddSpace(const CSpaceRequest& request)
{
    // Checked before Make, so that a taken name never leads to a space being constructed inside
    // the parent.
    if (FindSpace(request.name) != nullptr)
        return nullptr;
    std::unique_ptr<Ode::CSpace> space = Make(request, FindSpace(request.parentName));
    if (!space)
        return nullptr;
    space->SetAutoCleanup(request.autoCleanup);
    space->SetInternalCollisions(request.internalCollisions);
    // Read before the move below, which leaves the local pointer null.
    Ode::CSpace* added = space.get();
    spaces.emplace(request.name, std::move(space));
    return added;
}

bool CSpacesManager::RemoveSpace(const std::string& name)
{
    const auto it = spaces.find(name);
    if (it == spaces.end())
        return false;
    std::unique_ptr<Ode::CSpace> removed = std::move(it->second);
    // Clear passes the key stored in this very entry, so name must not be read after the erase.
    spaces.erase(it);
    Destroy(std::move(removed));
    return true;
}

void CSpacesManager::Destroy(std::unique_ptr<Ode::CSpace> space)
{
    // A space that cleans up would destroy the ODE spaces nested in it while
    // this manager still lists them: they leave it first.
    // A space left locked by a failed pass is not destroyed (see CSpace):
    // taking its nested spaces out would fail ODE's lock check.
    for (const auto& entry : spaces)
        if (!space->IsLocked() && entry.second->GetParent() == space->GetId())
            dSpaceRemove(space->GetId(), reinterpret_cast<dGeomID>(entry.second->GetId()));
    space.reset();
}

Ode::CSpace* CSpacesManager::FindSpace(const std::string& name) const
{
    if (name == RootSpaceName)
        return root;
    const auto it = spaces.find(name);
    return it == spaces.end() ? nullptr : it->second.get();
}

void CSpacesManager::Clear()
{
    // RemoveSpace erases one entry each turn, so the loop takes begin afresh instead of holding an
    // iterator.
    while (!spaces.empty())
        RemoveSpace(spaces.begin()->first);
    root = nullptr;
}

std::vector<std::pair<std::string, Ode::CSpace*>> CSpacesManager::GetAll() const
{
    std::vector<std::pair<std::string, Ode::CSpace*>> all;
    for (const auto& entry : spaces)
        all.emplace_back(entry.first, entry.second.get());
    if (root != nullptr)
    {
        // The map is already sorted, so one insertion at the lower bound keeps name order: with
        // Arena and Zone listed, the root lands between them.
        const std::pair<std::string, Ode::CSpace*> listedRoot(RootSpaceName, root);
        all.insert(std::lower_bound(all.begin(), all.end(), listedRoot,
                                    [](const auto& a, const auto& b) { return a.first < b.first; }),
                   listedRoot);
    }
    return all;
}

int CSpacesManager::GetSize() const { return static_cast<int>(spaces.size()) + (root != nullptr ? 1 : 0); }

}
