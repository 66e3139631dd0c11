// Cameras. Every entry calls the interface's operation of that name; the
// class lists the name and property accessors it offers itself.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/SceneBindingParts.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsSceneObjects.h>


namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::ICamera;

// Exposes the camera interface to Lua as one class, ICamera. Two helpers add the entries to a
// class_ object passed by reference, the first for placement and lens settings, the second for
// scene state, projection and lights. CameraClass joins them with the property accessors and
// returns the description, and BindSceneCameraClass installs the exception handler and registers
// it. Nothing is visible to scripts before that last step. This type and the next one select the
// two forms of the overloaded Rotate.
typedef void (ICamera::*CameraRotateByQuaternion)(const TorvaneMath::CQuaternion&);
// The two forms differ in argument count: camera:Rotate(q) with one quaternion matches the first,
// camera:Rotate(axis, angle) with a vector and a radian matches this one. The angle has to be a
// CRadian object, as the signature names that class and not a plain number. If the interface's
// signature changes, the static_cast stops compiling, so the binding cannot quietly move to
// another form.
typedef void (ICamera::*CameraRotateAboutAxis)(const TorvaneMath::CVector3&, const TorvaneMath::CRadian&);

/// Placement, turning, the level of detail and the viewing volume.
void DefCameraPlacementEntries(class_<ICamera>& bound)
{
    // Lua names are case-sensitive, so SetLodBias and SetLODBias are two entries, each calling its
    // own operation, and their getters are GetLoadBias and GetLODBias. Scripts depend on these
    // exact strings, and merging the pairs would take methods away from them. Both Rotate entries
    // go under one name, and luabind keeps them as overloads. SetVisible has no matching getter in
    // either list.
    bound.def("GetName", &ICamera::GetName)
        .def("SetDetailLevel", &ICamera::SetDetailLevel)
        .def("SetPosition", &ICamera::SetPosition)
        .def("GetPosition", &ICamera::GetPosition)
        .def("Move", &ICamera::Move)
        .def("MoveRelative", &ICamera::MoveRelative)
        .def("SetDirection", &ICamera::SetDirection)
        .def("GetDirection", &ICamera::GetDirection)
        .def("GetUp", &ICamera::GetUp)
        .def("GetRight", &ICamera::GetRight)
        .def("LookAt", &ICamera::LookAt)
        .def("Roll", &ICamera::Roll)
        .def("Yaw", &ICamera::Yaw)
        .def("Pitch", &ICamera::Pitch)
        .def("Rotate", static_cast<CameraRotateByQuaternion>(&ICamera::Rotate))
        .def("Rotate", static_cast<CameraRotateAboutAxis>(&ICamera::Rotate))
        .def("SetFixedYawAxis", &ICamera::SetFixedYawAxis)
        .def("SetOrientation", &ICamera::SetOrientation)
        .def("GetOrientation", &ICamera::GetOrientation)
        .def("GetAbsoluteOrientation", &ICamera::GetAbsoluteOrientation)
        .def("GetAbsolutePosition", &ICamera::GetAbsolutePosition)
        .def("GetAbsoluteDirection", &ICamera::GetAbsoluteDirection)
        .def("SetLodBias", &ICamera::SetLodBias)
        .def("GetLoadBias", &ICamera::GetLoadBias)
        .def("SetWindow", &ICamera::SetWindow)
        .def("GetViewport", &ICamera::GetViewport)
        .def("ResetWindow", &ICamera::ResetWindow)
        .def("IsWindowSet", &ICamera::IsWindowSet)
        .def("SetFov", &ICamera::SetFov)
        .def("GetFov", &ICamera::GetFov)
        .def("SetNearClipDistance", &ICamera::SetNearClipDistance)
        .def("GetNearClipDistance", &ICamera::GetNearClipDistance)
        .def("SetFarClipDistance", &ICamera::SetFarClipDistance)
        .def("GetFarClipDistance", &ICamera::GetFarClipDistance)
        .def("SetAspectRatio", &ICamera::SetAspectRatio)
        .def("GetAspectRatio", &ICamera::GetAspectRatio)
        .def("SetVisible", &ICamera::SetVisible)
        .def("GetRealUp", &ICamera::GetRealUp)
        .def("GetRealRight", &ICamera::GetRealRight)
        .def("SetAutoTracking", &ICamera::SetAutoTracking)
        .def("SetLODBias", &ICamera::SetLODBias)
        .def("GetLODBias", &ICamera::GetLODBias)
        .def("SetFrustumOffset", &ICamera::SetFrustumOffset)
        .def("GetFrustumOffsetX", &ICamera::GetFrustumOffsetX)
        .def("GetFrustumOffsetY", &ICamera::GetFrustumOffsetY)
        .def("SetFocalLength", &ICamera::SetFocalLength)
        .def("GetFocalLength", &ICamera::GetFocalLength);
}

/// The scene state, projection, lights, shadows and the orthographic window.
void DefCameraProjectionEntries(class_<ICamera>& bound)
{
    // The 4x4 matrix has no Lua class: its results end the call in
    // luabind's error for an unregistered class, and no script value
    // converts to the matrix SetCustomProjectionMatrix takes. The light
    // lists arrive as arrays.
    bound.def("IsCustomViewMatrixEnabled", &ICamera::IsCustomViewMatrixEnabled)
        .def("GetWorldPosition", &ICamera::GetWorldPosition)
        .def("GetWorldOrientation", &ICamera::GetWorldOrientation)
        .def("GetParentNode", &ICamera::GetParentNode)
        .def("SetRenderingDistance", &ICamera::SetRenderingDistance)
        .def("GetRenderingDistance", &ICamera::GetRenderingDistance)
        .def("SetQueryFlags", &ICamera::SetQueryFlags)
        .def("GetQueryFlags", &ICamera::GetQueryFlags)
        .def("SetVisibilityFlags", &ICamera::SetVisibilityFlags)
        .def("AddVisibilityFlags", &ICamera::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &ICamera::RemoveVisibilityFlags)
        .def("GetVisibilityFlags", &ICamera::GetVisibilityFlags)
        .def("EnableReflection", &ICamera::EnableReflection)
        .def("SetProjectionType", &ICamera::SetProjectionType)
        .def("GetProjectionType", &ICamera::GetProjectionType)
        .def("Project3DPointAndSize", &ICamera::Project3DPointAndSize)
        .def("SetUseRenderingDistance", &ICamera::SetUseRenderingDistance)
        .def("GetUseRenderingDistance", &ICamera::GetUseRenderingDistance)
        .def("SetCustomProjectionMatrix", &ICamera::SetCustomProjectionMatrix)
        .def("IsCustomProjectionMatrixEnabled", &ICamera::IsCustomProjectionMatrixEnabled)
        .def("GetWorldTransforms", &ICamera::GetWorldTransforms)
        .def("GetSquaredViewDepth", &ICamera::GetSquaredViewDepth)
        .def("GetLights", &ICamera::GetLights)
        .def("GetReflectionMatrix", &ICamera::GetReflectionMatrix)
        .def("EnableCustomNearClipPlane", &ICamera::EnableCustomNearClipPlane)
        .def("DisableCustomNearClipPlane", &ICamera::DisableCustomNearClipPlane)
        .def("IsCustomNearClipPlaneEnabled", &ICamera::IsCustomNearClipPlaneEnabled)
        .def("QueryLights", &ICamera::QueryLights)
        .def("SetCastShadows", &ICamera::SetCastShadows)
        .def("GetCastShadows", &ICamera::GetCastShadows)
        .def("GetPointExtrusionDistance", &ICamera::GetPointExtrusionDistance)
        .def("GetTypeFlags", &ICamera::GetTypeFlags)
        .def("SetUseIdentityProjection", &ICamera::SetUseIdentityProjection)
        .def("GetUseIdentityProjection", &ICamera::GetUseIdentityProjection)
        .def("SetUseIdentityView", &ICamera::SetUseIdentityView)
        .def("GetUseIdentityView", &ICamera::GetUseIdentityView)
        .def("GetNormaliseNormals", &ICamera::GetNormaliseNormals)
        .def("GetCastsShadows", &ICamera::GetCastsShadows)
        .def("SetCustomParameter", &ICamera::SetCustomParameter)
        .def("GetCustomParameter", &ICamera::GetCustomParameter)
        .def("SetPolygonModeOverrideable", &ICamera::SetPolygonModeOverrideable)
        .def("GetPolygonModeOverrideable", &ICamera::GetPolygonModeOverrideable)
        .def("GetLightMask", &ICamera::GetLightMask)
        .def("SetLightMask", &ICamera::SetLightMask)
        .def("SetOrthoWindow", &ICamera::SetOrthoWindow)
        .def("SetOrthoWindowWidth", &ICamera::SetOrthoWindowWidth)
        .def("SetOrthoWindowHeight", &ICamera::SetOrthoWindowHeight)
        .def("GetOrthoWindowWidth", &ICamera::GetOrthoWindowWidth)
        .def("GetOrthoWindowHeight", &ICamera::GetOrthoWindowHeight);
}

// Puts the camera's description together without touching Lua: it takes no state and only returns
// the class_ object. Changes to what scripts can call belong in the two helpers.
class_<ICamera> CameraClass()
{
    class_<ICamera> bound("ICamera");
    // The helpers have no entry name in common, so the split does not affect scripts and the calls
    // could be swapped. An entry added to one should first be looked for in the other, since a
    // repeated name becomes an overload, and two overloads with the same signature leave luabind
    // unable to choose.
    DefCameraPlacementEntries(bound);
    DefCameraProjectionEntries(bound);
    // Adds the property accessors alone. No pointer casts are registered for the camera, so this
    // class by itself does not let luabind pass a camera where one of its base interfaces is
    // expected. That is also why inherited operations such as GetParentNode are listed one by one
    // in the helpers.
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Can be called by itself, unlike units that leave the exception handler to their caller. The Lua
// state must be open, and the class is registered into that state only, so another state needs a
// call of its own.
void BindSceneCameraClass(lua_State* state)
{
    // Comes before the registration, so the handler is in place by the time a script can call a
    // camera method that throws.
    InstallBindingExceptionHandler();
    // With no module name given, the class goes into Lua's global table as ICamera. The argument
    // and result types of its methods are looked up when a method is called, not here, so classes
    // such as the vector and the quaternion have to be registered before a script uses them, but
    // not before this line.
    luabind::module(state)[CameraClass()];
}

}
