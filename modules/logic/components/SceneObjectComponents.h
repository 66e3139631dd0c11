#ifndef AXILANE_SCENEOBJECTCOMPONENTS_H
#define AXILANE_SCENEOBJECTCOMPONENTS_H

// Components that carry a mesh instance, a paged-geometry field or a
// particle system. They are not placeable: their transforms stay in the
// cache (the node the object hangs on places it); only visibility reaches
// the mesh instance and the particle system.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A mesh instance, found by name.
class CComponentEntity : public CSceneComponent<CComponentEntity, TorvaneApi::IComponentMeshInstance>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the mesh instance, then records the flag.
    void SetVisible(bool shown) override;
};

/// A paged-geometry field, found by name; visibility is only recorded.
class CComponentPagedGeometry : public CSceneComponent<CComponentPagedGeometry, TorvaneApi::IComponentPagedGeometry>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A particle system, found by name. A system the graphics module made
/// without an API object answers null: the component is then unlinked.
class CComponentParticleSystem
    : public CSceneComponent<CComponentParticleSystem, TorvaneApi::IComponentParticleSystem>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the particle system, then records the flag.
    void SetVisible(bool shown) override;
};

}

#endif
