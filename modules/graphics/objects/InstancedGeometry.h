#ifndef PRISMANE_INSTANCEDGEOMETRY_H
#define PRISMANE_INSTANCEDGEOMETRY_H

// The API object of an instanced geometry. The renderer in use has no
// hardware-instanced batches of this kind, so the geometry is a static
// geometry standing in: the cell grid plays the batch instances, and adding
// one more batch instance is not offered (E_FEATURE_NOT_SUPPORTED). The scene manager owns
// the geometry; the facade's removal releases this object.

#include "graphics/objects/StaticGeometry.h"

#include <Core/PropertyTable.h>

namespace TorvaneApi
{

class CInstancedGeometry : public CStaticGeometryWrapper<IInstancedGeometry>
{
public:
    /// Stands for the geometry, handed out by the facade.
    CInstancedGeometry(Ogre::StaticGeometry* geometry, const FacadeRef& theFacade)
        : CStaticGeometryWrapper(geometry, theFacade, "TorvaneApi::CInstancedGeometry")
    {
    }

    /// Plain rows: each holds the text last written, the geometry untouched.
    static const Core::CPropertyTable& ClassProperties();

    using IInstancedGeometry::Clone;
    /// A new static geometry (not an instanced one) of the facade with this
    /// one's cast-shadows flag and stored values, its "Component" "False".
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Queues the instance's entity at that transform; Ogre's refusal is E_INVALID_OPERATION.
    void AddEntity(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) override;
    /// The cell size of the stand-in's grid.
    void SetBatchInstanceDimensions(TorvaneMath::CVector3 dimensions) override;
    /// The cell size of the stand-in's grid.
    TorvaneMath::CVector3 GetBatchInstanceDimensions() override;
    void SetOrigin(TorvaneMath::CVector3 origin) override;
    TorvaneMath::CVector3 GetOrigin() override;
    /// Not offered by the stand-in: E_FEATURE_NOT_SUPPORTED.
    void AddBatchInstance() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
