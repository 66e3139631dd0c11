#ifndef PRISMANE_PAGEDGEOMETRYMANAGER_H
#define PRISMANE_PAGEDGEOMETRYMANAGER_H

// The paged vegetation and its page loaders, each kept by name. A paged
// geometry holds the settings its pages are laid out by; a page loader
// places grass or trees on one paged geometry, through the kit
// (TerrainKit.h). Used under the render critical section.

#include "scene/TerrainKit.h"

#include <Core/Collection.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <memory>
#include <string>

namespace Ogre
{
class Camera;
}

namespace Prismane
{

/// A rectangle: left, top, right, bottom.
struct CPageBounds
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// Whether every side is 0.
    bool IsEmpty() const { return left == 0.0f && top == 0.0f && right == 0.0f && bottom == 0.0f; }
};

/// One paged geometry: the camera its pages follow, their size and bounds.
class CPagedVegetation
{
public:
    /// The page size without detail levels, as the vegetation kit starts.
    static constexpr float kDefaultPageSize = 100.0f;

    /// No camera, the default page size, empty bounds.
    explicit CPagedVegetation(const std::string& theName) : name(theName) {}
    /// Releases its API object.
    ~CPagedVegetation() { link.ReleaseTorvaneAPIInterface(); }

    CPagedVegetation(const CPagedVegetation&) = delete;
    CPagedVegetation& operator=(const CPagedVegetation&) = delete;

    /// Sets the camera the pages follow (null: none).
    void SetCamera(Ogre::Camera* value) { camera = value; }
    /// The camera the pages follow, or null.
    Ogre::Camera* GetCamera() const { return camera; }
    /// Sets the size of one page.
    void SetPageSize(float value) { pageSize = value; }
    /// The size of one page.
    float GetPageSize() const { return pageSize; }
    /// Sets the area pages are laid out over.
    void SetBounds(const CPageBounds& value) { bounds = value; }
    /// The area pages are laid out over.
    const CPageBounds& GetBounds() const { return bounds; }

    /// The link to its API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name it is kept under.
    const std::string& GetName() const { return name; }

private:
    CTorvaneAPIInterface link;
    std::string name;
    Ogre::Camera* camera = nullptr;
    float pageSize = kDefaultPageSize;
    CPageBounds bounds;
};

/// One page loader of a paged geometry.
class CPageLoader
{
public:
    /// What it places.
    enum KIND
    {
        PLK_GRASS = 1,
        PLK_TREES_2D = 2,
        PLK_TREES_3D = 3
    };

    /// A loader of that kind over `geometry` (borrowed) within the bounds.
    CPageLoader(const std::string& theName, KIND theKind, CPagedVegetation& theGeometry, const CPageBounds& theBounds)
        : name(theName), kind(theKind), geometry(theGeometry), bounds(theBounds)
    {
    }
    /// Releases its API object.
    ~CPageLoader() { link.ReleaseTorvaneAPIInterface(); }

    CPageLoader(const CPageLoader&) = delete;
    CPageLoader& operator=(const CPageLoader&) = delete;

    /// What it places.
    KIND GetKind() const { return kind; }
    /// The paged geometry it fills.
    CPagedVegetation& GetGeometry() const { return geometry; }
    /// The area it places within.
    const CPageBounds& GetBounds() const { return bounds; }
    /// Keeps what the kit built for it.
    void SetParts(std::unique_ptr<ITerrainKitParts> built) { parts = std::move(built); }

    /// The link to its API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name it is kept under.
    const std::string& GetName() const { return name; }

private:
    CTorvaneAPIInterface link;
    std::string name;
    KIND kind;
    CPagedVegetation& geometry;
    CPageBounds bounds;
    std::unique_ptr<ITerrainKitParts> parts;
};

/// The paged geometries and the page loaders, each by name; both owned.
class CPagedGeometryManager
{
public:
    CPagedGeometryManager() = default;
    /// Deletes the loaders, then the paged geometries.
    ~CPagedGeometryManager() { Release(); }

    CPagedGeometryManager(const CPagedGeometryManager&) = delete;
    CPagedGeometryManager& operator=(const CPagedGeometryManager&) = delete;

    /// A new paged geometry under `name`; null, and nothing made, when the
    /// name is taken.
    CPagedVegetation* AddPagedGeometry(const std::string& name);
    /// The paged geometry of that name; E_ITEM_NOT_FOUND when there is none.
    CPagedVegetation& GetPagedGeometry(const std::string& name);
    /// Deletes the paged geometry of that name with its loaders; E_ITEM_NOT_FOUND
    /// when there is none.
    void RemovePagedGeometry(const std::string& name);
    /// Whether a paged geometry of that name is held.
    bool HasPagedGeometry(const std::string& name) { return geometries.GetInstance(name) != nullptr; }

    /// A new loader under `name`, built by the kit; null, and nothing made,
    /// when the name is taken.
    CPageLoader* AddPageLoader(ITerrainKit& kit, const std::string& name, CPageLoader::KIND kind,
                               CPagedVegetation& geometry, const CPageBounds& bounds);
    /// The page loader of that name; E_ITEM_NOT_FOUND when there is none.
    CPageLoader& GetPageLoader(const std::string& name);
    /// Deletes the page loader of that name; E_ITEM_NOT_FOUND when there is none.
    void RemovePageLoader(const std::string& name);
    /// Deletes every page loader.
    void RemoveAllPageLoaders() { loaders.Release(); }

    /// Deletes every loader and every paged geometry.
    void Release();

    /// The paged geometries by name.
    Core::CCollection<std::string, CPagedVegetation>& GetPagedGeometries() { return geometries; }

private:
    Core::CCollection<std::string, CPagedVegetation> geometries;
    Core::CCollection<std::string, CPageLoader> loaders;
};

}

#endif
