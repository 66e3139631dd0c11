#ifndef AXILANE_LINETRAILCOMPONENTS_H
#define AXILANE_LINETRAILCOMPONENTS_H

// Components that carry a renderable line or a ribbon trail. Their
// transforms stay in the component; only the trail takes its visibility.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A renderable line, found by name.
class CComponentRenderableLine : public CSceneComponent<CComponentRenderableLine, TorvaneApi::IComponentRenderableLine>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A ribbon trail, found by name. A trail without API object links nothing.
class CComponentRibbonTrail : public CSceneComponent<CComponentRibbonTrail, TorvaneApi::IComponentRibbonTrail>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the trail, then records the flag.
    void SetVisible(bool shown) override;
};

}

#endif
