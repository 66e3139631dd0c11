#ifndef AXILANE_STATICGEOMETRYCOMPONENTS_H
#define AXILANE_STATICGEOMETRYCOMPONENTS_H

// The component that carries a static geometry batch: its position is the
// batch's origin, and it shows or hides the batch.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A static geometry batch, found by name. Orientation, scale and direction
/// stay in the cache: a built batch cannot be turned or scaled.
class CComponentStaticGeometry : public CSceneComponent<CComponentStaticGeometry, TorvaneApi::IComponentStaticGeometry>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the batch, then records the flag.
    void SetVisible(bool shown) override;
    /// The batch's origin, kept as the cached position.
    TorvaneMath::CVector3& GetPosition() override;
    /// Moves the batch's origin (it takes effect when the batch is built again).
    void SetPosition(const TorvaneMath::CVector3& value) override;
};

}

#endif
