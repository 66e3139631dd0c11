/*
 * Keeps paged geometries by name and, in a second collection, the page loaders that feed them. A
 * side table, madeFor, records the geometry each loader was built for, so removing a geometry can
 * take its loaders along. Creation answers null for a taken name, whereas looking up or removing
 * an unknown name throws. When a loader is removed, it is first detached from each geometry using
 * it, then forgotten in the table and deleted last.
 */
#include "graphics/scene/PagedGeometryManager.h"

#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <Core/CoreException.h>

#include <memory>
#include <vector>

namespace Prismane
{

namespace
{

// Being noreturn, it lets callers use a pointer right after their null check without a return of
// their own.
[[noreturn]] void ThrowManagerError(Core::CCoreException::ERROR_CODE code, const char* what, const char* function,
                                    int line)
{
    throw Core::CCoreException(code, what, std::string("CPagedGeometryManager::") + function,
                               ".\\PagedGeometryManager", line);
}

/// The kit's rectangle from the four sides.
Ogre::TRect<Ogre::Real> Sides(float left, float top, float right, float bottom)
{
    return Ogre::TRect<Ogre::Real>(left, top, right, bottom);
}

}

// The body runs while loaders and madeFor still exist; both are destroyed only after it.
CPagedGeometryManager::~CPagedGeometryManager() { Release(); }

Forests::PagedGeometry* CPagedGeometryManager::AddPagedGeometry(const std::string& name, Ogre::Camera* camera,
                                                                std::int16_t pageSize, float left, float top,
                                                                float right, float bottom)
{
    if (GetInstance(name) != nullptr)
        return nullptr;
    // Held by a unique_ptr while it is configured, so a setter that throws does not leak it.
    // Ownership passes to the collection at AddInstance.
    auto geometry = std::make_unique<Forests::PagedGeometry>();
    if (camera != nullptr)
        geometry->setCamera(camera);
    // Zero means "leave the kit's default", as a null camera does above. The bounds below are
    // skipped only when all four sides are zero, so 0, 0, 100, 100 is applied.
    if (pageSize != 0)
        geometry->setPageSize(static_cast<Ogre::Real>(pageSize));
    if (left != 0 || top != 0 || right != 0 || bottom != 0)
        geometry->setBounds(Sides(left, top, right, bottom));
    Forests::PagedGeometry* const kept = geometry.release();
    AddInstance(name, kept);
    return kept;
}

Forests::PagedGeometry* CPagedGeometryManager::GetPagedGeometry(const std::string& name)
{
    Forests::PagedGeometry* const found = GetInstance(name);
    if (found == nullptr)
        ThrowManagerError(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no paged geometry with the specified name",
                          "GetPagedGeometry", __LINE__);
    return found;
}

bool CPagedGeometryManager::RemovePagedGeometry(const std::string& name)
{
    const Forests::PagedGeometry* const geometry = GetInstance(name);
    if (geometry == nullptr)
        ThrowManagerError(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no paged geometry with the specified name",
                          "RemovePagedGeometry", __LINE__);
    // Names are gathered first and removed afterwards, because the collection keeps its own place
    // in the walk and removing entries would disturb it. An empty key marks the end.
    std::vector<std::string> doomed;
    for (std::string key = loaders.GetFirstInstanceKey(); !key.empty(); key = loaders.GetNextInstanceKey())
        if (madeFor[loaders.GetInstance(key)] == geometry)
            doomed.push_back(key);
    // These loaders were built with a pointer to the geometry, so they go before it does.
    // RemovePageLoader also detaches them from any other geometry they were installed on.
    for (const std::string& key : doomed)
        RemovePageLoader(key);
    return RemoveInstance(name);
}

Forests::PageLoader* CPagedGeometryManager::AddPageLoader(const std::string& name, Forests::PagedGeometry* geometry,
                                                          std::uint32_t type, float left, float top, float right,
                                                          float bottom)
{
    // Checked before the name, so an unknown type throws even when the name is taken. It also
    // leaves 3D trees as the only case for the last branch below.
    if (type != PLT_GRASS && type != PLT_TREES_2D && type != PLT_TREES_3D)
        ThrowManagerError(Core::CCoreException::E_INVALID_OPERATION,
                          "We cannot create a page loader with the specified type", "AddPageLoader", __LINE__);
    if (loaders.GetInstance(name) != nullptr)
        return nullptr;
    std::unique_ptr<Forests::PageLoader> loader;
    // Only the tree loaders take bounds; for grass the four sides are ignored.
    if (type == PLT_GRASS)
        loader = std::make_unique<Forests::GrassLoader>(geometry);
    else if (type == PLT_TREES_2D)
        loader = std::make_unique<Forests::TreeLoader2D>(geometry, Sides(left, top, right, bottom));
    else
        loader = std::make_unique<Forests::TreeLoader3D>(geometry, Sides(left, top, right, bottom));
    Forests::PageLoader* const kept = loader.release();
    loaders.AddInstance(name, kept);
    // RemovePagedGeometry finds a geometry's loaders through this entry, so each registered loader
    // needs one.
    madeFor[kept] = geometry;
    return kept;
}

Forests::PageLoader* CPagedGeometryManager::GetPageLoader(const std::string& name)
{
    Forests::PageLoader* const found = loaders.GetInstance(name);
    if (found == nullptr)
        ThrowManagerError(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no page loader with the specified name",
                          "GetPageLoader", __LINE__);
    return found;
}

bool CPagedGeometryManager::RemovePageLoader(const std::string& name)
{
    Forests::PageLoader* const loader = loaders.GetInstance(name);
    if (loader == nullptr)
        ThrowManagerError(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no page loader with the specified name",
                          "RemovePageLoader", __LINE__);
    // A paged geometry still drawing from the loader would load its next
    // page through a deleted object; its pages go with the loader.
    Uninstall(loader);
    // The table is keyed by the loader's address, so the entry goes before the object is deleted.
    madeFor.erase(loader);
    return loaders.RemoveInstance(name);
}

void CPagedGeometryManager::RemoveAllPageLoaders()
{
    // All loaders are about to be deleted, so every geometry is detached without comparing, unlike
    // in Uninstall.
    for (Forests::PagedGeometry* geometry = GetFirstInstance(); geometry != nullptr; geometry = GetNextInstance())
        geometry->setPageLoader(nullptr);
    madeFor.clear();
    loaders.Release();
}

void CPagedGeometryManager::Update(float)
{
    for (Forests::PagedGeometry* geometry = GetFirstInstance(); geometry != nullptr; geometry = GetNextInstance())
        geometry->update();
}

void CPagedGeometryManager::Release()
{
    // Geometries are deleted first, so none is left holding a loader when the loaders follow.
    Core::CCollection<std::string, Forests::PagedGeometry>::Release();
    madeFor.clear();
    loaders.Release();
}

void CPagedGeometryManager::Uninstall(Forests::PageLoader* loader)
{
    // One loader may be installed on several geometries, so the walk does not stop at the first
    // match.
    for (Forests::PagedGeometry* geometry = GetFirstInstance(); geometry != nullptr; geometry = GetNextInstance())
        if (geometry->getPageLoader() == loader)
            geometry->setPageLoader(nullptr);
}

}
