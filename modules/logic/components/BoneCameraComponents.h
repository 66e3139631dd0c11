#ifndef AXILANE_BONECAMERACOMPONENTS_H
#define AXILANE_BONECAMERACOMPONENTS_H

// Components that place and aim a bone of a mesh instance's skeleton or a
// camera: their position and orientation operations move the object.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A bone, found by name in the skeleton of the mesh instance "Entity" names.
class CComponentBone : public CSceneComponent<CComponentBone, TorvaneApi::IComponentBone>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Entity" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the bone and takes the mesh instance of its skeleton; null unlinks both.
    void SetComponentObject(TorvaneApi::IBone* bone) override;

    /// The bone's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The bone's orientation, kept as the cached one.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// The bone's scale, kept as the cached one.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the bone.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the bone.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Scales the bone.
    void SetScale(const TorvaneMath::CVector3& value) override;
};

/// A camera, found by name.
///
/// Cameras hang on scene nodes; the component moves and reads the camera's
/// own position and orientation (relative to its node), the same ones the
/// camera's API object shows, so a script sees what it set.
class CComponentCamera : public CSceneComponent<CComponentCamera, TorvaneApi::IComponentCamera>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the camera, then records the flag.
    void SetVisible(bool shown) override;
    /// The camera's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The camera's orientation, kept as the cached one.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// Moves the camera.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the camera.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Cameras have no scale: does nothing, not even to the cached scale.
    void SetScale(const TorvaneMath::CVector3& value) override;
    /// The camera's direction, kept as the cached one.
    TorvaneMath::CVector3& GetDirection() override;
    /// Aims the camera.
    void SetDirection(const TorvaneMath::CVector3& value) override;
};

}

#endif
