#ifndef PRISMANE_PAGEDGEOMETRY_H
#define PRISMANE_PAGEDGEOMETRY_H

// The API object of a paged geometry of the vegetation kit: every operation
// forwards to the paged geometry; its camera's and its loader's API objects
// are found through their back-links, or made and linked. The kit's own
// refusals (settings changed after detail levels, bounds not square, a
// camera of another scene) pass unchanged. The kit keeps a bare camera
// pointer: this object watches the camera and takes it off the paged
// geometry when the camera is destroyed first.

#include "graphics/objects/VegetationWrapper.h"

#include "graphics/vegetation/PagedGeometry.h"

#include <OGRE/OgreCamera.h>

namespace TorvaneApi
{

class CPagedGeometry : public CVegetationWrapper<IPagedGeometry, Forests::PagedGeometry>, private Ogre::Camera::Listener
{
public:
    /// Stands for the paged geometry, handed out by the facade (which names
    /// it); watches its camera.
    CPagedGeometry(Forests::PagedGeometry* geometry, const FacadeRef& theFacade);
    /// Stops watching the camera.
    ~CPagedGeometry() override;

    /// A camera of this module.
    void SetCamera(ICamera* camera) override;
    /// Null when the paged geometry has none: there is nothing to stand for.
    ICamera* GetCamera() override;
    void SetBounds(const TorvaneMath::CRectangle& bounds) override;
    void SetInfinite() override;
    TorvaneMath::CRectangle GetBounds() override;
    void SetPageSize(float size) override;
    float GetPageSize() override;
    /// E_INVALID_OPERATION, adding nothing, for a type outside the list.
    void AddDetailLevel(PAGED_GEOMETRY_DETAIL_LEVEL_TYPE type, float maxRange, float transitionLength,
                        unsigned long maxCacheInterval, unsigned long inactivePageLife) override;
    void RemoveDetailLevels() override;
    /// A grass loader of this module.
    void SetGrassPageLoader(IGrassLoader* loader) override;
    /// A tree loader of this module.
    void SetTree2DPageLoader(ITreeLoader2D* loader) override;
    /// A tree loader of this module.
    void SetTree3DPageLoader(ITreeLoader3D* loader) override;
    IGrassLoader* GetGrassPageLoader() override;
    ITreeLoader2D* GetTree2DPageLoader() override;
    ITreeLoader3D* GetTree3DPageLoader() override;
    void ReloadGeometry() override;
    void ReloadGeometryPage(const TorvaneMath::CVector3& point) override;
    void ReloadGeometryPages(const TorvaneMath::CRectangle& area) override;
    void ReloadGeometryPages(const TorvaneMath::CVector3& centre, float radius) override;
    void PreloadGeometry(const TorvaneMath::CRectangle& area) override;
    void ResetPreloadedGeometry() override;
    void SetVisible(bool visible) override;
    bool GetVisible() override;
    void SetCustomParam(const std::string& name, float value) override;
    void SetCustomParam(const std::string& entity, const std::string& parameter, float value) override;
    float GetCustomParam(const std::string& name, float defaultValue) override;
    float GetCustomParam(const std::string& entity, const std::string& parameter, float defaultValue) override;

private:
    /// The camera goes: the paged geometry stops following it.
    void cameraDestroyed(Ogre::Camera* camera) override;
    /// Watches `camera` (null: none) instead of the camera watched so far.
    void Watch(Ogre::Camera* camera);

    /// The paged geometry's loader as kit class L, or null.
    template <class L>
    L* LoaderOf() const
    {
        return dynamic_cast<L*>(GetEngineObject()->getPageLoader());
    }

    Ogre::Camera* watched = nullptr;
};

}

#endif
