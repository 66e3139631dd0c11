// Sub-mesh instances and mesh instances. Every entry calls the interface's
// operation of that name; each class lists the name, property and clone
// accessors it offers itself.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/SceneBindingParts.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IMeshInstance;
using TorvaneApi::ISubmeshInstance;

// Built apart from the mesh instance class: the two share no Lua base, so an entry both should
// offer, such as SetMaterialName, is listed in each.
class_<ISubmeshInstance> SubmeshInstanceClass()
{
    // A sub-mesh instance has no name of its own for scripts.
    class_<ISubmeshInstance> bound("ISubmeshInstance");
    // GetNormaliseNormals has no setter in this list; SetNormaliseNormals is an entry of
    // IMeshInstance. None of these members needs a cast, because each name stands for a single
    // function. Should one gain an overload, its bare address would no longer compile here.
    bound.def("GetMaterialName", &ISubmeshInstance::GetMaterialName)
        .def("SetMaterialName", &ISubmeshInstance::SetMaterialName)
        .def("SetVisible", &ISubmeshInstance::SetVisible)
        .def("GetNormaliseNormals", &ISubmeshInstance::GetNormaliseNormals)
        .def("IsVisible", &ISubmeshInstance::IsVisible)
        .def("SetCustomParameter", &ISubmeshInstance::SetCustomParameter)
        .def("GetCustomParameter", &ISubmeshInstance::GetCustomParameter)
        .def("SetPolygonModeOverrideable", &ISubmeshInstance::SetPolygonModeOverrideable)
        .def("GetPolygonModeOverrideable", &ISubmeshInstance::GetPolygonModeOverrideable);
    // Called on the finished list, but the order does not matter: entries are only collected until
    // the class is registered.
    DefPropertyValueEntries(bound);
    // Still unknown to Lua at this point; BindSceneMeshInstanceClasses does the registering.
    return bound;
}

// The two lookups of a sub-mesh take one argument each, so the argument's type decides:
// GetSubMeshInstance(0) goes by index, GetSubMeshInstance("body") by name. An unsigned short holds
// 0 to 65535 on the usual platforms, which bounds the index.
typedef TorvaneApi::ISubmeshInstance* (IMeshInstance::*SubMeshByIndex)(unsigned short);
typedef TorvaneApi::ISubmeshInstance* (IMeshInstance::*SubMeshByName)(const std::string&);
// The form of DetachObjectFromBone that takes text. It is kept out of the DetachFromBone template
// below because that one always adds a pointer to its parameter type, while this parameter is a
// const reference.
typedef void (IMeshInstance::*DetachFromBoneByName)(const std::string&);
/// The detach-from-bone form that takes an object of class `Object`.
template <class Object>
using DetachFromBone = void (IMeshInstance::*)(Object*);

/// The mesh, its sub-meshes, the copy, materials and level of detail.
void DefMeshInstanceMeshEntries(class_<IMeshInstance>& bound)
{
    // No entry here carries an ownership policy. If Clone yields a raw pointer, Lua refers to the
    // copy without owning it, and collecting the Lua value does not delete it. GetSubMeshInstance
    // is cast because it has two forms; the remaining members are bound by their plain address.
    bound.def("GetMesh", &IMeshInstance::GetMesh)
        .def("GetSubMeshInstancesCount", &IMeshInstance::GetSubMeshInstancesCount)
        .def("SetSubMeshInstanceMaterialName", &IMeshInstance::SetSubMeshInstanceMaterialName)
        .def("GetSubMeshInstance", static_cast<SubMeshByIndex>(&IMeshInstance::GetSubMeshInstance))
        .def("GetSubMeshInstance", static_cast<SubMeshByName>(&IMeshInstance::GetSubMeshInstance))
        .def("Clone", &IMeshInstance::Clone)
        .def("SetMaterialName", &IMeshInstance::SetMaterialName)
        .def("GetName", &IMeshInstance::GetName)
        .def("SetDisplaySkeleton", &IMeshInstance::SetDisplaySkeleton)
        .def("GetDisplaySkeleton", &IMeshInstance::GetDisplaySkeleton)
        .def("SetMeshLodBias", &IMeshInstance::SetMeshLodBias)
        .def("SetMaterialLodBias", &IMeshInstance::SetMaterialLodBias)
        .def("SetRenderDetail", &IMeshInstance::SetRenderDetail);
}

/// Attaching objects to bones and detaching them again.
void DefMeshInstanceBoneEntries(class_<IMeshInstance>& bound)
{
    using namespace TorvaneApi;
    // Nine kinds of object run through four parallel groups: attach by kind, detach by kind,
    // DetachObjectFromBone by pointer, and the GetBoneAttached getters. Supporting another kind
    // means an entry in each group. For DetachObjectFromBone the template fills in the pointer
    // type: DetachFromBone<ICamera> is void (IMeshInstance::*)(ICamera*). With the name form that
    // makes ten overloads of one Lua function, so passing a camera object selects the ICamera*
    // form and passing a string selects the name form.
    bound.def("AttachMeshInstanceToBone", &IMeshInstance::AttachMeshInstanceToBone)
        .def("AttachManualObjectToBone", &IMeshInstance::AttachManualObjectToBone)
        .def("AttachParticleSystemToBone", &IMeshInstance::AttachParticleSystemToBone)
        .def("AttachBillboardSetToBone", &IMeshInstance::AttachBillboardSetToBone)
        .def("AttachLightToBone", &IMeshInstance::AttachLightToBone)
        .def("AttachCameraToBone", &IMeshInstance::AttachCameraToBone)
        .def("AttachProjectorToBone", &IMeshInstance::AttachProjectorToBone)
        .def("AttachBillboardChainToBone", &IMeshInstance::AttachBillboardChainToBone)
        .def("AttachRibbonTrailToBone", &IMeshInstance::AttachRibbonTrailToBone)
        .def("DetachMeshInstanceFromBone", &IMeshInstance::DetachMeshInstanceFromBone)
        .def("DetachManualObjectFromBone", &IMeshInstance::DetachManualObjectFromBone)
        .def("DetachParticleSystemFromBone", &IMeshInstance::DetachParticleSystemFromBone)
        .def("DetachBillboardSetFromBone", &IMeshInstance::DetachBillboardSetFromBone)
        .def("DetachLightFromBone", &IMeshInstance::DetachLightFromBone)
        .def("DetachCameraFromBone", &IMeshInstance::DetachCameraFromBone)
        .def("DetachProjectorFromBone", &IMeshInstance::DetachProjectorFromBone)
        .def("DetachBillboardChainFromBone", &IMeshInstance::DetachBillboardChainFromBone)
        .def("DetachRibbonTrailFromBone", &IMeshInstance::DetachRibbonTrailFromBone)
        .def("DetachObjectFromBone", static_cast<DetachFromBone<IMeshInstance>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<IManualObject>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone",
             static_cast<DetachFromBone<IParticleSystem>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<IBillboardSet>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<ILight>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<ICamera>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<IProjector>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone",
             static_cast<DetachFromBone<IBillboardChain>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBone<IRibbonTrail>>(&IMeshInstance::DetachObjectFromBone))
        .def("DetachObjectFromBone", static_cast<DetachFromBoneByName>(&IMeshInstance::DetachObjectFromBone))
        .def("GetBoneAttachedMeshInstances", &IMeshInstance::GetBoneAttachedMeshInstances)
        .def("GetBoneAttachedManualObjects", &IMeshInstance::GetBoneAttachedManualObjects)
        .def("GetBoneAttachedParticleSystems", &IMeshInstance::GetBoneAttachedParticleSystems)
        .def("GetBoneAttachedBillboardSets", &IMeshInstance::GetBoneAttachedBillboardSets)
        .def("GetBoneAttachedLights", &IMeshInstance::GetBoneAttachedLights)
        .def("GetBoneAttachedCameras", &IMeshInstance::GetBoneAttachedCameras)
        .def("GetBoneAttachedProjectors", &IMeshInstance::GetBoneAttachedProjectors)
        .def("GetBoneAttachedBillboardChains", &IMeshInstance::GetBoneAttachedBillboardChains)
        .def("GetBoneAttachedRibbonTrails", &IMeshInstance::GetBoneAttachedRibbonTrails)
        .def("DetachAllObjectsFromBone", &IMeshInstance::DetachAllObjectsFromBone);
}

/// Scene state, shadows, animation requests, skeleton sharing and flags.
void DefMeshInstanceSceneEntries(class_<IMeshInstance>& bound)
{
    // Several of these strings, such as SetVisible, GetNormaliseNormals and
    // SetPolygonModeOverrideable, also occur in ISubmeshInstance. They do not clash, because each
    // Lua class keeps its own table of entries. GetParentNode hands out a node, whose Lua class is
    // registered by BindSceneLightAndNodeClasses and must exist by the time a script makes that
    // call.
    bound.def("IsVisible", &IMeshInstance::IsVisible)
        .def("SetVisible", &IMeshInstance::SetVisible)
        .def("IsAttached", &IMeshInstance::IsAttached)
        .def("SetCastShadows", &IMeshInstance::SetCastShadows)
        .def("GetCastShadows", &IMeshInstance::GetCastShadows)
        .def("SetGenerateTangents", &IMeshInstance::SetGenerateTangents)
        .def("SetRenderingDistance", &IMeshInstance::SetRenderingDistance)
        .def("GetRenderingDistance", &IMeshInstance::GetRenderingDistance)
        .def("GetManualLODLevel", &IMeshInstance::GetManualLODLevel)
        .def("GetManualLODLevelsNumber", &IMeshInstance::GetManualLODLevelsNumber)
        .def("SetNormaliseNormals", &IMeshInstance::SetNormaliseNormals)
        .def("GetNormaliseNormals", &IMeshInstance::GetNormaliseNormals)
        .def("IsHardwareAnimationEnabled", &IMeshInstance::IsHardwareAnimationEnabled)
        .def("GetSoftwareAnimationRequests", &IMeshInstance::GetSoftwareAnimationRequests)
        .def("GetSoftwareAnimationNormalsRequests", &IMeshInstance::GetSoftwareAnimationNormalsRequests)
        .def("AddSoftwareAnimationRequest", &IMeshInstance::AddSoftwareAnimationRequest)
        .def("RemoveSoftwareAnimationRequest", &IMeshInstance::RemoveSoftwareAnimationRequest)
        .def("ShareSkeletonInstanceWith", &IMeshInstance::ShareSkeletonInstanceWith)
        .def("HasVertexAnimation", &IMeshInstance::HasVertexAnimation)
        .def("StopSharingSkeletonInstance", &IMeshInstance::StopSharingSkeletonInstance)
        .def("SharesSkeletonInstance", &IMeshInstance::SharesSkeletonInstance)
        .def("GetParentNode", &IMeshInstance::GetParentNode)
        .def("SetVisibilityFlags", &IMeshInstance::SetVisibilityFlags)
        .def("GetVisibilityFlags", &IMeshInstance::GetVisibilityFlags)
        .def("AddVisibilityFlags", &IMeshInstance::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &IMeshInstance::RemoveVisibilityFlags)
        .def("GetAnimationsCollection", &IMeshInstance::GetAnimationsCollection)
        .def("SetRenderQueueGroup", &IMeshInstance::SetRenderQueueGroup)
        .def("GetRenderQueueGroup", &IMeshInstance::GetRenderQueueGroup)
        .def("SetPolygonModeOverrideable", &IMeshInstance::SetPolygonModeOverrideable)
        .def("GetPolygonModeOverrideable", &IMeshInstance::GetPolygonModeOverrideable)
        .def("GetLightMask", &IMeshInstance::GetLightMask)
        .def("SetLightMask", &IMeshInstance::SetLightMask);
}

// Returns the class by value; the caller hands it straight to luabind, which does the registering.
class_<IMeshInstance> MeshInstanceClass()
{
    // No constructor is listed, so scripts work on mesh instances they are given, for instance
    // through a node's GetAttachedMeshInstance.
    class_<IMeshInstance> bound("IMeshInstance");
    // All the helpers fill one list. Before adding an entry, look for its name in the others as
    // well: a repeated name becomes a further overload, and two entries with the same parameters
    // make the call ambiguous for luabind.
    DefMeshInstanceMeshEntries(bound);
    DefMeshInstanceBoneEntries(bound);
    DefMeshInstanceSceneEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

}

// Registers both classes in the global table of the state, which must have been prepared by
// luabind::open.
void BindSceneMeshInstanceClasses(lua_State* state)
{
    // Called here as well as in the other Bind functions of this group, so none of them depends on
    // another having run first.
    InstallBindingExceptionHandler();
    // GetSubMeshInstance of the class below returns objects of this one. A script that received a
    // non-null sub-mesh without this registration would get luabind's unregistered-class error.
    luabind::module(state)[SubmeshInstanceClass()];
    // The two registrations could swap places, since neither class names the other as a base and
    // return types are resolved at call time.
    luabind::module(state)[MeshInstanceClass()];
}

}
