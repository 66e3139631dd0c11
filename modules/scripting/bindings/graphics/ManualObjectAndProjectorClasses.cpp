// Manual objects and projectors. A manual object is built by scripts vertex
// by vertex, so its vertex operations come in every form the interface
// offers; a projector's matrices have no script-side class, so the one
// operation that takes a matrix matches no script's call and the two that
// give one raise a Lua error.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/SceneResourceParts.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneMath/Matrix4.h>

namespace Quillex
{

// Named so that a unity build keeps these helpers apart from other units'.
namespace ManualObjectUnit
{
namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::CColourValue;
using TorvaneApi::IManualObject;
using TorvaneApi::IProjector;
using TorvaneMath::CVector2;
using TorvaneMath::CVector3;

// The member pointer types from here on each choose one form of an overloaded operation. A bare
// &IManualObject::Position names two functions at once, so the def template could not deduce which
// one to bind; the cast settles it. The match has to be exact: if the interface changed a
// parameter from CVector3 to const CVector3&, the cast would stop compiling instead of quietly
// binding another form.
typedef void (IManualObject::*FromVector)(CVector3);
typedef void (IManualObject::*FromThreeFloats)(float, float, float);
typedef void (IManualObject::*FromTwoFloats)(float, float);
typedef void (IManualObject::*FromFloat)(float);
// Used by TextureCoord alone. A CVector2 is one argument, just like a float or a CVector3, so it
// is the argument's type and not the count that tells these three forms apart.
typedef void (IManualObject::*FromVector2)(CVector2);
// The colour is passed by value here, while the colour setters in MaterialTreeEntries.h take a
// const reference. The two pointer types differ, so that header's typedef of the same name could
// not stand in for this one.
typedef void (IManualObject::*FromColour)(CColourValue);
typedef void (IManualObject::*FromFourFloats)(float, float, float, float);

/// Sections and the vertices, indices and materials that make them up.
void DefManualGeometryEntries(class_<IManualObject>& bound)
{
    // Entries that share a name pile up as overloads, and luabind picks one at each call by the
    // count and types of the arguments. TextureCoord(0.5) takes the float form, TextureCoord(0.5,
    // 1) the two-float form, and TextureCoord(v) the form for v's vector class. A member pointer
    // carries no default arguments, so a script passes all of them: Colour(1, 0, 0) fits neither
    // the one-argument nor the four-argument form and raises an error. The entries keep no state,
    // so the order of Begin, the vertex calls and End is left to the object.
    bound.def("Clear", &IManualObject::Clear)
        .def("EstimateVertexCount", &IManualObject::EstimateVertexCount)
        .def("EstimateIndexCount", &IManualObject::EstimateIndexCount)
        .def("Begin", &IManualObject::Begin)
        .def("SetDynamic", &IManualObject::SetDynamic)
        .def("GetDynamic", &IManualObject::GetDynamic)
        .def("BeginUpdate", &IManualObject::BeginUpdate)
        .def("Position", static_cast<FromVector>(&IManualObject::Position))
        .def("Position", static_cast<FromThreeFloats>(&IManualObject::Position))
        .def("Normal", static_cast<FromVector>(&IManualObject::Normal))
        .def("Normal", static_cast<FromThreeFloats>(&IManualObject::Normal))
        .def("TextureCoord", static_cast<FromFloat>(&IManualObject::TextureCoord))
        .def("TextureCoord", static_cast<FromTwoFloats>(&IManualObject::TextureCoord))
        .def("TextureCoord", static_cast<FromThreeFloats>(&IManualObject::TextureCoord))
        .def("TextureCoord", static_cast<FromVector2>(&IManualObject::TextureCoord))
        .def("TextureCoord", static_cast<FromVector>(&IManualObject::TextureCoord))
        .def("Colour", static_cast<FromColour>(&IManualObject::Colour))
        .def("Colour", static_cast<FromFourFloats>(&IManualObject::Colour))
        .def("Index", &IManualObject::Index)
        .def("Triangle", &IManualObject::Triangle)
        .def("Quad", &IManualObject::Quad)
        .def("End", &IManualObject::End)
        .def("SetMaterialName", &IManualObject::SetMaterialName)
        .def("ConvertToMesh", &IManualObject::ConvertToMesh)
        .def("SetUseIdentityProjection", &IManualObject::SetUseIdentityProjection)
        .def("GetUseIdentityProjection", &IManualObject::GetUseIdentityProjection)
        .def("SetUseIdentityView", &IManualObject::SetUseIdentityView)
        .def("GetUseIdentityView", &IManualObject::GetUseIdentityView)
        .def("GetNumSections", &IManualObject::GetNumSections);
}

/// What the object is as a movable object of the scene.
void DefManualMovableEntries(class_<IManualObject>& bound)
{
    // These are bound as plain pointers, which compiles only while the interface has a single form
    // of each name. If one of them gains an overload, its entry needs a typedef and a cast like
    // those of Position.
    bound.def("GetMovableType", &IManualObject::GetMovableType)
        .def("GetBoundingRadius", &IManualObject::GetBoundingRadius)
        .def("HasEdgeList", &IManualObject::HasEdgeList)
        .def("SetVisibilityFlags", &IManualObject::SetVisibilityFlags)
        .def("GetVisibilityFlags", &IManualObject::GetVisibilityFlags)
        .def("AddVisibilityFlags", &IManualObject::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &IManualObject::RemoveVisibilityFlags)
        .def("GetParentNode", &IManualObject::GetParentNode)
        .def("IsAttached", &IManualObject::IsAttached)
        .def("IsInScene", &IManualObject::IsInScene)
        .def("SetVisible", &IManualObject::SetVisible)
        .def("GetVisible", &IManualObject::GetVisible)
        .def("IsVisible", &IManualObject::IsVisible)
        .def("SetRenderingDistance", &IManualObject::SetRenderingDistance)
        .def("GetRenderingDistance", &IManualObject::GetRenderingDistance)
        .def("SetRenderQueueGroup", &IManualObject::SetRenderQueueGroup)
        .def("GetRenderQueueGroup", &IManualObject::GetRenderQueueGroup)
        .def("SetQueryFlags", &IManualObject::SetQueryFlags)
        .def("AddQueryFlags", &IManualObject::AddQueryFlags)
        .def("RemoveQueryFlags", &IManualObject::RemoveQueryFlags)
        .def("GetQueryFlags", &IManualObject::GetQueryFlags)
        .def("SetDefaultQueryFlags", &IManualObject::SetDefaultQueryFlags)
        .def("GetDefaultQueryFlags", &IManualObject::GetDefaultQueryFlags)
        .def("GetCastsShadows", &IManualObject::GetCastsShadows)
        .def("SetCastsShadows", &IManualObject::SetCastsShadows)
        .def("GetLightMask", &IManualObject::GetLightMask)
        .def("SetLightMask", &IManualObject::SetLightMask);
}

/// A manual object answers no name: only its properties.
class_<IManualObject> ManualObjectClass()
{
    // The class_ names no base class, so luabind inherits nothing for scripts. An operation from a
    // base interface is there for them only if one of the three lists below defines it.
    class_<IManualObject> bound("IManualObject");
    // The helpers take the class_ by reference, so all three add to the one registration that is
    // returned at the end.
    DefManualGeometryEntries(bound);
    DefManualMovableEntries(bound);
    DefObjectPropertyEntries(bound);
    return bound;
}

/// The frustum: field of view, clip distances, shape and offsets.
void DefProjectorFrustumEntries(class_<IProjector>& bound)
{
    // GetName is bound through CBase, and luabind accepts it because a pointer to a base's member
    // also works on an IProjector. The manual object's lists have no such entry.
    bound.def("GetName", &CBase::GetName)
        .def("SetFov", &IProjector::SetFov)
        .def("GetFov", &IProjector::GetFov)
        .def("SetNearClipDistance", &IProjector::SetNearClipDistance)
        .def("GetNearClipDistance", &IProjector::GetNearClipDistance)
        .def("SetFarClipDistance", &IProjector::SetFarClipDistance)
        .def("GetFarClipDistance", &IProjector::GetFarClipDistance)
        .def("SetAspectRatio", &IProjector::SetAspectRatio)
        .def("GetAspectRatio", &IProjector::GetAspectRatio)
        .def("SetVisible", &IProjector::SetVisible)
        .def("SetFrustumOffset", &IProjector::SetFrustumOffset)
        .def("GetFrustumOffsetX", &IProjector::GetFrustumOffsetX)
        .def("GetFrustumOffsetY", &IProjector::GetFrustumOffsetY)
        .def("SetFocalLength", &IProjector::SetFocalLength)
        .def("GetFocalLength", &IProjector::GetFocalLength)
        .def("IsCustomViewMatrixEnabled", &IProjector::IsCustomViewMatrixEnabled)
        .def("GetParentNode", &IProjector::GetParentNode)
        .def("SetVisibilityFlags", &IProjector::SetVisibilityFlags)
        .def("AddVisibilityFlags", &IProjector::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &IProjector::RemoveVisibilityFlags)
        .def("GetVisibilityFlags", &IProjector::GetVisibilityFlags);
}

/// Projection, reflection and clip planes, and the identity switches.
void DefProjectorProjectionEntries(class_<IProjector>& bound)
{
    // The matrix operations compile because luabind looks up a parameter's or result's class only
    // when a call is made. SetCustomProjectionMatrix therefore fails while its argument is being
    // matched, before the projector is touched, whereas GetWorldTransforms and GetReflectionMatrix
    // run first and fail when the result is handed to Lua. Registering a matrix class would bring
    // them to life with no change here.
    bound.def("EnableReflection", &IProjector::EnableReflection)
        .def("SetProjectionType", &IProjector::SetProjectionType)
        .def("GetProjectionType", &IProjector::GetProjectionType)
        .def("SetCustomProjectionMatrix", &IProjector::SetCustomProjectionMatrix)
        .def("IsCustomProjectionMatrixEnabled", &IProjector::IsCustomProjectionMatrixEnabled)
        .def("GetWorldTransforms", &IProjector::GetWorldTransforms)
        .def("GetReflectionMatrix", &IProjector::GetReflectionMatrix)
        .def("EnableCustomNearClipPlane", &IProjector::EnableCustomNearClipPlane)
        .def("DisableCustomNearClipPlane", &IProjector::DisableCustomNearClipPlane)
        .def("IsCustomNearClipPlaneEnabled", &IProjector::IsCustomNearClipPlaneEnabled)
        .def("SetUseIdentityProjection", &IProjector::SetUseIdentityProjection)
        .def("GetUseIdentityProjection", &IProjector::GetUseIdentityProjection)
        .def("SetUseIdentityView", &IProjector::SetUseIdentityView)
        .def("GetUseIdentityView", &IProjector::GetUseIdentityView);
}

// Built in the same way as ManualObjectClass, ending with the same DefObjectPropertyEntries. A
// projector operation missing from these lists does not exist for scripts, even where the
// interface or one of its bases has it.
class_<IProjector> ProjectorClass()
{
    class_<IProjector> bound("IProjector");
    DefProjectorFrustumEntries(bound);
    DefProjectorProjectionEntries(bound);
    DefObjectPropertyEntries(bound);
    return bound;
}

}
}

// The state must already have been prepared with luabind::open, which module needs for its class
// registry. The two classes do not refer to each other, so their order is free.
void BindManualObjectAndProjectorClasses(lua_State* state)
{
    using namespace ManualObjectUnit;
    // Called ahead of both registrations, so it is done before a script can reach any entry bound
    // here.
    InstallBindingExceptionHandler();
    // A module without a name registers into the global table, so scripts see IManualObject as a
    // global. Up to this point the class_ has only collected its entries; the index operator is
    // what hands them to Lua.
    luabind::module(state)[ManualObjectClass()];
    luabind::module(state)[ProjectorClass()];
}

}
