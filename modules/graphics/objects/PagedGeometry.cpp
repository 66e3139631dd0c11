/*
 * Forwards the API's calls to the vegetation kit's paged geometry, turning API objects and values
 * into the kit's own on the way in and back on the way out. Besides forwarding, it keeps one piece
 * of state, the camera it listens to, which must follow the camera the kit holds: the constructor,
 * SetCamera, cameraDestroyed and the destructor each update it. Detail levels are added by type,
 * and the loader setters and getters work on the single page loader of the geometry.
 */
#include "graphics/objects/PagedGeometry.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/GrassLoader.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/TreeLoader2D.h"
#include "graphics/objects/TreeLoader3D.h"
#include "graphics/vegetation/BatchPage.h"
#include "graphics/vegetation/GrassPage.h"
#include "graphics/vegetation/ImpostorPage.h"
#include "graphics/vegetation/WindBatchPage.h"

namespace TorvaneApi
{

CPagedGeometry::CPagedGeometry(Forests::PagedGeometry* geometry, const FacadeRef& theFacade)
    : CVegetationWrapper(geometry, std::string(), theFacade, "TorvaneApi::CPagedGeometry")
{
    // The geometry may come with no camera: Watch then finds null equal to the initial null and
    // returns at once.
    Watch(geometry->getCamera());
}

// The camera holds a plain pointer to this listener, so it must be dropped here or the camera
// would later call a destroyed object.
CPagedGeometry::~CPagedGeometry() { Watch(nullptr); }

void CPagedGeometry::SetCamera(ICamera* camera)
{
    Ogre::Camera* const ogreCamera = Ours<CCamera>(camera, "SetCamera").GetOgreObject();
    // The kit's setter comes before Watch: if it refuses the camera by throwing, the listener
    // stays on the former one.
    GetEngineObject()->setCamera(ogreCamera);
    Watch(ogreCamera);
}

void CPagedGeometry::cameraDestroyed(Ogre::Camera* camera)
{
    // The geometry is cleared only if it still uses the dying camera; one set on it by another
    // route is left alone. Forgetting the watched camera below also keeps the destructor from
    // calling removeListener on a camera already gone.
    if (GetEngineObject()->getCamera() == camera)
        GetEngineObject()->setCamera(nullptr);
    // The camera is going: it is not told again.
    watched = nullptr;
}

void CPagedGeometry::Watch(Ogre::Camera* camera)
{
    if (camera == watched)
        return;
    // Moving from camera A to B removes the listener from A, then adds it to B; moving from A to
    // null only removes it. At most one camera is thus watched through this method.
    if (watched != nullptr)
        watched->removeListener(this);
    watched = camera;
    if (watched != nullptr)
        watched->addListener(this);
}

ICamera* CPagedGeometry::GetCamera()
{
    Ogre::Camera* const camera = GetEngineObject()->getCamera();
    return camera != nullptr ? Prismane::LinkedObject<CCamera>(camera, GetFacadeRef()) : nullptr;
}

void CPagedGeometry::SetBounds(const TorvaneMath::CRectangle& bounds)
{
    GetEngineObject()->setBounds(Rect(bounds, "SetBounds"));
}

void CPagedGeometry::SetInfinite() { GetEngineObject()->setInfinite(); }

TorvaneMath::CRectangle CPagedGeometry::GetBounds() { return ApiRect(GetEngineObject()->getBounds()); }

void CPagedGeometry::SetPageSize(float size) { GetEngineObject()->setPageSize(Real(size, "SetPageSize")); }

float CPagedGeometry::GetPageSize() { return GetEngineObject()->getPageSize(); }

void CPagedGeometry::AddDetailLevel(PAGED_GEOMETRY_DETAIL_LEVEL_TYPE type, float maxRange, float transitionLength,
                                    unsigned long maxCacheInterval, unsigned long inactivePageLife)
{
    Forests::PagedGeometry& geometry = *GetEngineObject();
    // Both numbers are converted before the switch, so a failure in either leaves the detail
    // levels as they were.
    const Ogre::Real range = Real(maxRange, "AddDetailLevel");
    const Ogre::Real transition = Real(transitionLength, "AddDetailLevel");
    Forests::DetailLevel* level = nullptr;
    switch (type)
    {
    case PGDLT_BATCH:
        level = geometry.addDetailLevel<Forests::BatchPage>(range, transition, Ogre::Any());
        break;
    case PGDLT_GRASS:
        // Grass pages keep their own cache timing (200 ms, 2000 ms).
        geometry.addDetailLevel<Forests::GrassPage>(range, transition, Ogre::Any());
        return;
    case PGDLT_IMPOSTOR:
        level = geometry.addDetailLevel<Forests::ImpostorPage>(range, transition, Ogre::Any());
        break;
    case PGDLT_WIND_BATCH:
        level = geometry.addDetailLevel<Forests::WindBatchPage>(range, transition, Ogre::Any());
        break;
    default:
        // A script's unknown number would otherwise be a silent no-op: the
        // caller is told, as for the other invalid requests, and nothing is added.
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "There is no detail level of the specified type",
                            Function("AddDetailLevel"), Core::kGraphicsApiSource, __LINE__);
    }
    // Only the batch, impostor and wind batch cases get here, each with its new level. A grass
    // call with a maxCacheInterval of 500 has already returned, so its 500 is ignored, as is its
    // inactivePageLife.
    level->maxCacheInterval = maxCacheInterval;
    level->inactivePageLife = inactivePageLife;
}

void CPagedGeometry::RemoveDetailLevels() { GetEngineObject()->removeDetailLevels(); }

void CPagedGeometry::SetGrassPageLoader(IGrassLoader* loader)
{
    // All three loader setters end in the same setPageLoader, so a tree loader set after a grass
    // loader takes its place.
    GetEngineObject()->setPageLoader(Ours<CGrassLoader>(loader, "SetGrassPageLoader").GetEngineObject());
}

void CPagedGeometry::SetTree2DPageLoader(ITreeLoader2D* loader)
{
    GetEngineObject()->setPageLoader(Ours<CTreeLoader2D>(loader, "SetTree2DPageLoader").GetEngineObject());
}

void CPagedGeometry::SetTree3DPageLoader(ITreeLoader3D* loader)
{
    GetEngineObject()->setPageLoader(Ours<CTreeLoader3D>(loader, "SetTree3DPageLoader").GetEngineObject());
}

IGrassLoader* CPagedGeometry::GetGrassPageLoader()
{
    // Null covers two cases, no loader at all and a loader of another kind, because the
    // dynamic_cast in LoaderOf fails for both. The tree getters answer the same way.
    Forests::GrassLoader* const loader = LoaderOf<Forests::GrassLoader>();
    return loader != nullptr ? LinkedKitObject<CGrassLoader>(*loader) : nullptr;
}

ITreeLoader2D* CPagedGeometry::GetTree2DPageLoader()
{
    Forests::TreeLoader2D* const loader = LoaderOf<Forests::TreeLoader2D>();
    return loader != nullptr ? LinkedKitObject<CTreeLoader2D>(*loader, GetFacadeRef()) : nullptr;
}

ITreeLoader3D* CPagedGeometry::GetTree3DPageLoader()
{
    Forests::TreeLoader3D* const loader = LoaderOf<Forests::TreeLoader3D>();
    return loader != nullptr ? LinkedKitObject<CTreeLoader3D>(*loader, GetFacadeRef()) : nullptr;
}

void CPagedGeometry::ReloadGeometry() { GetEngineObject()->reloadGeometry(); }

void CPagedGeometry::ReloadGeometryPage(const TorvaneMath::CVector3& point)
{
    GetEngineObject()->reloadGeometryPage(Vector(point, "ReloadGeometryPage"));
}

void CPagedGeometry::ReloadGeometryPages(const TorvaneMath::CRectangle& area)
{
    GetEngineObject()->reloadGeometryPages(Rect(area, "ReloadGeometryPages"));
}

void CPagedGeometry::ReloadGeometryPages(const TorvaneMath::CVector3& centre, float radius)
{
    GetEngineObject()->reloadGeometryPages(Vector(centre, "ReloadGeometryPages"), Real(radius, "ReloadGeometryPages"));
}

void CPagedGeometry::PreloadGeometry(const TorvaneMath::CRectangle& area)
{
    GetEngineObject()->preloadGeometry(Rect(area, "PreloadGeometry"));
}

void CPagedGeometry::ResetPreloadedGeometry() { GetEngineObject()->resetPreloadedGeometry(); }

void CPagedGeometry::SetVisible(bool visible) { GetEngineObject()->setVisible(visible); }

bool CPagedGeometry::GetVisible() { return GetEngineObject()->getVisible(); }

void CPagedGeometry::SetCustomParam(const std::string& name, float value)
{
    GetEngineObject()->setCustomParam(name, Real(value, "SetCustomParam"));
}

void CPagedGeometry::SetCustomParam(const std::string& entity, const std::string& parameter, float value)
{
    GetEngineObject()->setCustomParam(entity, parameter, Real(value, "SetCustomParam"));
}

float CPagedGeometry::GetCustomParam(const std::string& name, float defaultValue)
{
    // The default goes to the kit as given, without the Real conversion that the setters apply to
    // their value.
    return GetEngineObject()->getCustomParam(name, defaultValue);
}

float CPagedGeometry::GetCustomParam(const std::string& entity, const std::string& parameter, float defaultValue)
{
    return GetEngineObject()->getCustomParam(entity, parameter, defaultValue);
}

}
