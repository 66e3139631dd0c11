#ifndef AXILANE_PATHCOMPONENTS_H
#define AXILANE_PATHCOMPONENTS_H

// Components that stand for a path (a spline track, found by name) or for one
// flow travelling along a path (found by its index in the path). Both keep
// their transform and visibility to themselves.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A path, found by name.
class CComponentPath : public CSceneComponent<CComponentPath, TorvaneApi::IComponentPath>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A flow along a path, found by its index in the path "Path" names.
class CComponentPathFlow : public CSceneComponent<CComponentPathFlow, TorvaneApi::IComponentPathFlow>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Path" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the flow and takes its path; null unlinks both.
    void SetComponentObject(TorvaneApi::IPathFlow* flow) override;
};

}

#endif
