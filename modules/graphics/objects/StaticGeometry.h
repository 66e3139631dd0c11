#ifndef PRISMANE_STATICGEOMETRY_H
#define PRISMANE_STATICGEOMETRY_H

// The API object of a static geometry: mesh instances queued, then built
// into regions of a cell grid. The scene manager owns the geometry; the
// facade's removal releases this object, which must not be used afterwards.
// Callers on other threads than the render thread hold the render critical
// section.

#include "graphics/objects/StaticGeometryWrapper.h"

#include <Core/PropertyTable.h>

namespace TorvaneApi
{

/// A copy of `original` (a static or instanced geometry casting shadows or
/// not) as a new static geometry of the facade, as Clone describes.
Core::CBase* CloneAsStaticGeometry(Core::CBase& original, IGraphicsInterface* facade, const std::string& name,
                                   bool castShadows);

class CStaticGeometry : public CStaticGeometryWrapper<IStaticGeometry>
{
public:
    /// Stands for the geometry, handed out by the facade.
    CStaticGeometry(Ogre::StaticGeometry* geometry, const FacadeRef& theFacade)
        : CStaticGeometryWrapper(geometry, theFacade, "TorvaneApi::CStaticGeometry")
    {
    }

    /// The rows scene files save and load the geometry through.
    static const Core::CPropertyTable& ClassProperties();

    using IStaticGeometry::Clone;
    /// A new static geometry of the facade with this one's cast-shadows
    /// flag and stored values, its "Component" "False"; null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Queues the instance's entity at that transform; Ogre's refusal is E_INVALID_OPERATION.
    void AddMeshInstance(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                         const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) override;
    void SetRegionDimensions(const TorvaneMath::CVector3& dimensions) override;
    TorvaneMath::CVector3 GetRegionDimensions() override;
    void SetOrigin(const TorvaneMath::CVector3& origin) override;
    TorvaneMath::CVector3 GetOrigin() override;
    /// Reaches the built regions only: before Build nothing changes.
    void SetVisibilityFlags(unsigned int flags) override;
    /// The first region's flags; 0 before Build.
    unsigned int GetVisibilityFlags() override;
    /// Adds to every built region's flags.
    void AddVisibilityFlags(unsigned int flags) override;
    /// Removes from every built region's flags.
    void RemoveVisibilityFlags(unsigned int flags) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// Runs `change` on every built region.
    template <class Change>
    void ForEachRegion(Change change);
};

}

#endif
