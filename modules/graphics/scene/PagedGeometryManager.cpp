#include "scene/PagedGeometryManager.h"

#include <Core/CoreException.h>

#include <vector>

namespace Prismane
{

namespace
{

[[noreturn]] void ThrowMissing(const char* what, const char* function, int line)
{
    throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND, what,
                               std::string("Prismane::CPagedGeometryManager::") + function, "PagedGeometryManager",
                               line);
}

}

CPagedVegetation* CPagedGeometryManager::AddPagedGeometry(const std::string& name)
{
    if (geometries.GetInstance(name) != nullptr)
        return nullptr;
    CPagedVegetation* const made = new CPagedVegetation(name);
    geometries.AddInstance(name, made);
    return made;
}

CPagedVegetation& CPagedGeometryManager::GetPagedGeometry(const std::string& name)
{
    CPagedVegetation* const found = geometries.GetInstance(name);
    if (found == nullptr)
        ThrowMissing("There is no paged geometry with the specified name", "GetPagedGeometry", __LINE__);
    return *found;
}

void CPagedGeometryManager::RemovePagedGeometry(const std::string& name)
{
    CPagedVegetation& geometry = GetPagedGeometry(name);
    // Its loaders point at it: they go first.
    std::vector<std::string> doomed;
    for (std::string key = loaders.GetFirstInstanceKey(); !key.empty(); key = loaders.GetNextInstanceKey())
        if (&loaders.GetInstance(key)->GetGeometry() == &geometry)
            doomed.push_back(key);
    for (const std::string& key : doomed)
        loaders.RemoveInstance(key);
    geometries.RemoveInstance(name);
}

CPageLoader* CPagedGeometryManager::AddPageLoader(ITerrainKit& kit, const std::string& name, CPageLoader::KIND kind,
                                                  CPagedVegetation& geometry, const CPageBounds& bounds)
{
    if (loaders.GetInstance(name) != nullptr)
        return nullptr;
    auto made = std::make_unique<CPageLoader>(name, kind, geometry, bounds);
    made->SetParts(kit.CreatePageLoader(*made));
    CPageLoader* const loader = made.release();
    loaders.AddInstance(name, loader);
    return loader;
}

CPageLoader& CPagedGeometryManager::GetPageLoader(const std::string& name)
{
    CPageLoader* const found = loaders.GetInstance(name);
    if (found == nullptr)
        ThrowMissing("There is no page loader with the specified name", "GetPageLoader", __LINE__);
    return *found;
}

void CPagedGeometryManager::RemovePageLoader(const std::string& name)
{
    GetPageLoader(name);
    loaders.RemoveInstance(name);
}

void CPagedGeometryManager::Release()
{
    loaders.Release();
    geometries.Release();
}

}
