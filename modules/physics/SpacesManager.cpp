/*
 * Keeps the owned spaces in a map by name and the world's root space as a bare pointer beside it,
 * so lookup, insertion and count treat the root separately.
 */
#include "SpacesManager.h"

#include <Space.h>

namespace Kinetar
{

const char* const CSpacesManager::RootSpaceName = "RootSpace";

CSpacesManager::CSpacesManager() = default;

CSpacesManager::~CSpacesManager() = default;

void CSpacesManager::SetRootSpace(Ode::CSpace* space) { root = space; }

bool CSpacesManager::AddSpace(const std::string& name, std::unique_ptr<Ode::CSpace> space)
{
    // The reserved name is refused even while root is null, because FindSpace could never reach a
    // map entry stored under it.
    if (name == RootSpaceName || spaces.count(name) != 0)
        return false;
    spaces.emplace(name, std::move(space));
    return true;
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
    spaces.clear();
    root = nullptr;
}

int CSpacesManager::GetSize() const { return static_cast<int>(spaces.size()) + (root != nullptr ? 1 : 0); }

}
