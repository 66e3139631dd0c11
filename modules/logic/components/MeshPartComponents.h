#ifndef AXILANE_MESHPARTCOMPONENTS_H
#define AXILANE_MESHPARTCOMPONENTS_H

// Components for a part of a mesh instance: its skeleton instance or one of
// its submesh instances. Their transforms stay in the component.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// The skeleton instance of the mesh instance "Entity" names.
class CComponentSkeletonInstance
    : public CSceneComponent<CComponentSkeletonInstance, TorvaneApi::IComponentSkeletonInstance>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Entity" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the skeleton instance and takes its mesh instance; null unlinks both.
    void SetComponentObject(TorvaneApi::ISkeletonInstance* skeleton) override;
};

/// A submesh instance, found by its submesh name in the mesh instance
/// "Entity" names.
class CComponentSubEntity : public CSceneComponent<CComponentSubEntity, TorvaneApi::IComponentSubmeshInstance>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Entity" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the submesh instance and takes its mesh instance; null unlinks both.
    void SetComponentObject(TorvaneApi::ISubmeshInstance* submesh) override;
};

}

#endif
