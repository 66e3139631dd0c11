#ifndef PRISMANE_DEPRECATEDOGRECALLS_H
#define PRISMANE_DEPRECATEDOGRECALLS_H

// Ogre calls that Ogre 1.12 marks deprecated but that cameras and lights of
// the API still stand for (their own position and direction, apart from any
// node): made in one file, built without the deprecation warning, so the
// rest of the module stays warning-free.

#include <OGRE/OgrePrerequisites.h>

namespace Prismane
{

// ---- cameras -------------------------------------------------------------
// The camera's own place and aim, relative to the node it hangs from.

/// The camera's own position.
Ogre::Vector3 CameraPosition(const Ogre::Camera& camera);
/// Places the camera.
void SetCameraPosition(Ogre::Camera& camera, const Ogre::Vector3& position);
/// Moves the camera in its parent's axes.
void MoveCamera(Ogre::Camera& camera, const Ogre::Vector3& offset);
/// Moves the camera along its own axes.
void MoveCameraRelative(Ogre::Camera& camera, const Ogre::Vector3& offset);
/// The camera's own direction.
Ogre::Vector3 CameraDirection(const Ogre::Camera& camera);
/// Aims the camera along the direction (in world space, as Ogre takes it).
void SetCameraDirection(Ogre::Camera& camera, const Ogre::Vector3& direction);
/// Aims the camera along the direction given in its parent node's space,
/// the space CameraDirection answers in.
void SetCameraOwnDirection(Ogre::Camera& camera, const Ogre::Vector3& direction);
/// The camera's own up vector.
Ogre::Vector3 CameraUp(const Ogre::Camera& camera);
/// The camera's own right vector.
Ogre::Vector3 CameraRight(const Ogre::Camera& camera);
/// Turns the camera to the target point.
void CameraLookAt(Ogre::Camera& camera, const Ogre::Vector3& target);
/// Turns the camera about its Z axis.
void RollCamera(Ogre::Camera& camera, const Ogre::Radian& angle);
/// Turns the camera about its Y axis (or the fixed yaw axis).
void YawCamera(Ogre::Camera& camera, const Ogre::Radian& angle);
/// Turns the camera about its X axis.
void PitchCamera(Ogre::Camera& camera, const Ogre::Radian& angle);
/// Turns the camera about the axis.
void RotateCamera(Ogre::Camera& camera, const Ogre::Vector3& axis, const Ogre::Radian& angle);
/// Turns the camera by the rotation.
void RotateCamera(Ogre::Camera& camera, const Ogre::Quaternion& rotation);
/// Makes yaw turn about a fixed axis, or about the camera's own Y axis.
void SetCameraFixedYawAxis(Ogre::Camera& camera, bool useFixed, const Ogre::Vector3& axis);
/// The camera's own orientation.
Ogre::Quaternion CameraOrientation(const Ogre::Camera& camera);
/// Sets the camera's own orientation.
void SetCameraOrientation(Ogre::Camera& camera, const Ogre::Quaternion& orientation);
/// Keeps the camera aimed at the target node plus the offset; a null target
/// switches tracking off.
void SetCameraAutoTracking(Ogre::Camera& camera, bool enabled, Ogre::SceneNode* target, const Ogre::Vector3& offset);

// ---- meshes --------------------------------------------------------------
// Sub-mesh texture aliases, kept by Ogre for old material setups.

/// Removes the sub-mesh's texture alias.
void RemoveSubMeshTextureAlias(Ogre::SubMesh& subMesh, const Ogre::String& alias);
/// Removes every texture alias of the sub-mesh.
void RemoveAllSubMeshTextureAliases(Ogre::SubMesh& subMesh);
/// The number of the sub-mesh's texture aliases.
size_t SubMeshTextureAliasCount(const Ogre::SubMesh& subMesh);

// ---- lights --------------------------------------------------------------
// The light's own place and aim, relative to the node it hangs from.

/// The light's own position.
Ogre::Vector3 LightPosition(const Ogre::Light& light);
/// Places the light.
void SetLightPosition(Ogre::Light& light, const Ogre::Vector3& position);
/// The light's own direction.
Ogre::Vector3 LightDirection(const Ogre::Light& light);
/// Aims the light along the direction.
void SetLightDirection(Ogre::Light& light, const Ogre::Vector3& direction);

// ---- render system -------------------------------------------------------

/// The number of vertex blend matrices the capabilities report.
Ogre::ushort VertexBlendMatrixCount(const Ogre::RenderSystemCapabilities& capabilities);

// ---- GPU program parameters ------------------------------------------------

/// Whether a constant of the parameters holds the pass iteration number.
bool HasPassIterationNumber(const Ogre::GpuProgramParameters& parameters);
/// The physical index of the pass iteration number constant.
size_t PassIterationNumberIndex(const Ogre::GpuProgramParameters& parameters);

// ---- texture units ---------------------------------------------------------
// Texture name aliases and six-face cube maps, which materials still use.

/// Gives the unit's texture the alias materials address it by.
void SetTextureUnitNameAlias(Ogre::TextureUnitState& unit, const Ogre::String& alias);
/// The alias the unit's texture is addressed by.
Ogre::String TextureUnitNameAlias(const Ogre::TextureUnitState& unit);
/// Makes the unit's texture a cube map of the six face textures.
void SetTextureUnitCubeFaces(Ogre::TextureUnitState& unit, const Ogre::String* faces);

}

#endif
