/*
 * Forwards each call to one Ogre method on the object passed in and keeps no state, so callers
 * never name the deprecated methods themselves. Two functions do more than forward:
 * SetCameraOwnDirection converts between spaces, and SetCameraAutoTracking drops tracking without
 * a target. What a maintainer must watch is the space each vector is in, since camera aiming takes
 * world space while most other calls work relative to the parent node.
 */
#include "graphics/objects/DeprecatedOgreCalls.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTextureUnitState.h>

namespace Prismane
{

// ---- cameras -------------------------------------------------------------

Ogre::Vector3 CameraPosition(const Ogre::Camera& camera) { return camera.getPosition(); }

void SetCameraPosition(Ogre::Camera& camera, const Ogre::Vector3& position) { camera.setPosition(position); }

void MoveCamera(Ogre::Camera& camera, const Ogre::Vector3& offset) { camera.move(offset); }

// Ogre turns the offset by the camera's orientation first. For a camera yawed 90 degrees, (0, 0,
// -1) moves it by (-1, 0, 0), where MoveCamera would move it by (0, 0, -1).
void MoveCameraRelative(Ogre::Camera& camera, const Ogre::Vector3& offset) { camera.moveRelative(offset); }

Ogre::Vector3 CameraDirection(const Ogre::Camera& camera) { return camera.getDirection(); }

// Under a turned parent node, CameraDirection does not give this vector back, as it answers in the
// parent's space. Ogre ignores a zero vector.
void SetCameraDirection(Ogre::Camera& camera, const Ogre::Vector3& direction) { camera.setDirection(direction); }

void SetCameraOwnDirection(Ogre::Camera& camera, const Ogre::Vector3& direction)
{
    // Ogre turns the direction it is given from world space into the parent's.
    const Ogre::Node* parent = camera.getParentNode();
    // Turning by the parent's orientation cancels the inverse turn inside Ogre. With a parent
    // yawed 90 degrees, (0, 0, -1) goes in as (-1, 0, 0) and CameraDirection still answers (0, 0,
    // -1). Without a parent both spaces are the same.
    camera.setDirection(parent != nullptr ? parent->_getDerivedOrientation() * direction : direction);
}

Ogre::Vector3 CameraUp(const Ogre::Camera& camera) { return camera.getUp(); }

Ogre::Vector3 CameraRight(const Ogre::Camera& camera) { return camera.getRight(); }

// The target is a world-space point, whatever node the camera hangs from.
void CameraLookAt(Ogre::Camera& camera, const Ogre::Vector3& target) { camera.lookAt(target); }

void RollCamera(Ogre::Camera& camera, const Ogre::Radian& angle) { camera.roll(angle); }

void YawCamera(Ogre::Camera& camera, const Ogre::Radian& angle) { camera.yaw(angle); }

void PitchCamera(Ogre::Camera& camera, const Ogre::Radian& angle) { camera.pitch(angle); }

// The axis is taken in the parent's space, unlike roll and pitch, which turn about the camera's
// own axes.
void RotateCamera(Ogre::Camera& camera, const Ogre::Vector3& axis, const Ogre::Radian& angle)
{
    camera.rotate(axis, angle);
}

void RotateCamera(Ogre::Camera& camera, const Ogre::Quaternion& rotation) { camera.rotate(rotation); }

// This only stores the setting. Later aiming and yaw calls use it, so set it before
// SetCameraDirection or CameraLookAt; the present orientation stays as it is.
void SetCameraFixedYawAxis(Ogre::Camera& camera, bool useFixed, const Ogre::Vector3& axis)
{
    camera.setFixedYawAxis(useFixed, axis);
}

Ogre::Quaternion CameraOrientation(const Ogre::Camera& camera) { return camera.getOrientation(); }

void SetCameraOrientation(Ogre::Camera& camera, const Ogre::Quaternion& orientation)
{
    camera.setOrientation(orientation);
}

void SetCameraAutoTracking(Ogre::Camera& camera, bool enabled, Ogre::SceneNode* target, const Ogre::Vector3& offset)
{
    // Ogre insists on a target while tracking: without one there is nothing
    // to follow.
    camera.setAutoTracking(enabled && target != nullptr, target, offset);
}

// ---- meshes -------------------------------------------------------------

void RemoveSubMeshTextureAlias(Ogre::SubMesh& subMesh, const Ogre::String& alias) { subMesh.removeTextureAlias(alias); }

void RemoveAllSubMeshTextureAliases(Ogre::SubMesh& subMesh) { subMesh.removeAllTextureAliases(); }

size_t SubMeshTextureAliasCount(const Ogre::SubMesh& subMesh) { return subMesh.getTextureAliasCount(); }

// ---- lights --------------------------------------------------------------

Ogre::Vector3 LightPosition(const Ogre::Light& light) { return light.getPosition(); }

void SetLightPosition(Ogre::Light& light, const Ogre::Vector3& position) { light.setPosition(position); }

Ogre::Vector3 LightDirection(const Ogre::Light& light) { return light.getDirection(); }

// Taken in the parent node's space, with no world conversion as in SetCameraDirection.
void SetLightDirection(Ogre::Light& light, const Ogre::Vector3& direction) { light.setDirection(direction); }

// ---- render system -------------------------------------------------------

Ogre::ushort VertexBlendMatrixCount(const Ogre::RenderSystemCapabilities& capabilities)
{
    return capabilities.getNumVertexBlendMatrices();
}

bool HasPassIterationNumber(const Ogre::GpuProgramParameters& parameters)
{
    return parameters.hasPassIterationNumber();
}

size_t PassIterationNumberIndex(const Ogre::GpuProgramParameters& parameters)
{
    // Means something only while HasPassIterationNumber answers true, so ask that first.
    return parameters.getPassIterationNumberIndex();
}

// ---- texture units ---------------------------------------------------------

void SetTextureUnitNameAlias(Ogre::TextureUnitState& unit, const Ogre::String& alias)
{
    unit.setTextureNameAlias(alias);
}

Ogre::String TextureUnitNameAlias(const Ogre::TextureUnitState& unit) { return unit.getTextureNameAlias(); }

void SetTextureUnitCubeFaces(Ogre::TextureUnitState& unit, const Ogre::String* faces)
{
    // Ogre reads six names from the pointer and is given no length, so the array must hold them
    // all. False asks for six separate face textures instead of one addressed by 3D coordinates.
    unit.setCubicTextureName(faces, false);
}

}
