#ifndef PRISMANE_PAGEDGEOMETRYMANAGER_H
#define PRISMANE_PAGEDGEOMETRYMANAGER_H

// The paged vegetation of the scene: the vegetation kit's paged geometries
// and page loaders, each kept (and owned) by name. A loader is made for one
// paged geometry but not installed in it; whoever installs it there may
// remove it from the manager later, so removing a loader first takes it off
// every paged geometry. A loader reads the paged geometry it was made for
// as long as it lives, so it goes with that paged geometry. Updated once a frame on the graphics thread; the
// rest runs under the render critical section.

#include "graphics/vegetation/PageLoader.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/Collection.h>

#include <cstdint>
#include <map>
#include <string>

namespace Ogre
{
class Camera;
}

namespace Prismane
{

class CPagedGeometryManager : public Core::CCollection<std::string, Forests::PagedGeometry>
{
public:
    /// The kinds of page loader AddPageLoader makes.
    enum LOADER_TYPE
    {
        PLT_GRASS = 1,
        PLT_TREES_2D = 2,
        PLT_TREES_3D = 3
    };

    CPagedGeometryManager() = default;
    /// Deletes the paged geometries, then the page loaders.
    ~CPagedGeometryManager() override;
    // Both collections own their elements: a copy would delete them twice.
    CPagedGeometryManager(const CPagedGeometryManager&) = delete;
    CPagedGeometryManager& operator=(const CPagedGeometryManager&) = delete;

    /// A new paged geometry under the name, seen through the camera (null:
    /// none yet), with the page size when it is not 0 and the bounds when
    /// any side is not 0; null, and nothing made, when the name is taken.
    /// The kit's refusals (a page size that is not positive, bounds not
    /// square) leave nothing behind.
    Forests::PagedGeometry* AddPagedGeometry(const std::string& name, Ogre::Camera* camera, std::int16_t pageSize,
                                             float left, float top, float right, float bottom);
    /// The paged geometry of that name; E_ITEM_NOT_FOUND when there is none.
    Forests::PagedGeometry* GetPagedGeometry(const std::string& name);
    /// Deletes the paged geometry of that name and the loaders made for it;
    /// E_ITEM_NOT_FOUND when there is none.
    bool RemovePagedGeometry(const std::string& name);

    /// A new loader of that type (PLT_*) for the paged geometry within the
    /// bounds (tree loaders), kept under the name and not installed; null,
    /// and nothing made, when the name is taken; E_INVALID_OPERATION for
    /// another type.
    Forests::PageLoader* AddPageLoader(const std::string& name, Forests::PagedGeometry* geometry,
                                       std::uint32_t type, float left, float top, float right, float bottom);
    /// The page loader of that name; E_ITEM_NOT_FOUND when there is none.
    Forests::PageLoader* GetPageLoader(const std::string& name);
    /// Takes the loader of that name off every paged geometry, then deletes
    /// it; E_ITEM_NOT_FOUND when there is none.
    bool RemovePageLoader(const std::string& name);
    /// Leaves every paged geometry without a loader, then deletes every loader.
    void RemoveAllPageLoaders();
    /// Whether a page loader of that name is held.
    bool HasPageLoader(const std::string& name) { return loaders.GetInstance(name) != nullptr; }

    /// Moves every paged geometry's pages to its camera, in name order.
    void Update(float seconds);

    /// Deletes every paged geometry, then every page loader.
    void Release() override;

private:
    /// Takes the loader off every paged geometry that uses it.
    void Uninstall(Forests::PageLoader* loader);

    Core::CCollection<std::string, Forests::PageLoader> loaders;
    /// The paged geometry each loader was made for.
    std::map<const Forests::PageLoader*, const Forests::PagedGeometry*> madeFor;
};

}

#endif
