// Fonts, skeletons, meshes and compositors with their instances and chains;
// the bones, tag points and skeleton instances that follow them are bound in
// a unit of their own. Lua classes are not related to each other, so each
// class lists every entry scripts may call on it, the resource entries
// included.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/FontMeshParts.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCompositors.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>

#include <luabind/out_value_policy.hpp>

#include <string>

namespace Quillex
{

// Named so that no helper meets another unit's in a unity build.
namespace FontMesh
{

namespace
{

using luabind::class_;
using TorvaneApi::ICompositor;
using TorvaneApi::ICompositorChain;
using TorvaneApi::ICompositorInstance;
using TorvaneApi::IFont;
using TorvaneApi::IMesh;
using TorvaneApi::ISkeleton;

// Builds the Lua class descriptions for fonts, skeletons, meshes, compositors, compositor
// instances and compositor chains, then registers them through luabind. A builder creates a local
// class_, adds its own operations, passes it by reference to the shared entry blocks, which append
// to the same object, and returns it by value. Scripts see nothing of a class until
// BindFontMeshAndSkeletonClasses puts the returned description into module(state). That function
// runs the exception handler step first and hands on to the bone unit last. The string given to
// def is the name a script types, so changing it breaks the scripts that call it.
class_<IFont> FontClass()
{
    // Policy placeholders count the object itself as _1. GetGlyphTexCoords therefore has its one
    // input at _2 and the values it writes at _3 to _6, and pure_out_value takes those four out of
    // the Lua argument list: a script passes one argument and gets four coordinates back. A C++
    // parameter added in front of them would shift all four numbers.
    class_<IFont> bound("IFont");
    // The four corners the operation writes come back as extra results.
    bound.def("SetType", &IFont::SetType)
        .def("SetSource", &IFont::SetSource)
        .def("GetSource", &IFont::GetSource)
        .def("SetTrueTypeSize", &IFont::SetTrueTypeSize)
        .def("SetTrueTypeResolution", &IFont::SetTrueTypeResolution)
        .def("GetTrueTypeSize", &IFont::GetTrueTypeSize)
        .def("GetTrueTypeResolution", &IFont::GetTrueTypeResolution)
        .def("GetGlyphTexCoords", &IFont::GetGlyphTexCoords,
             luabind::pure_out_value(_3) + luabind::pure_out_value(_4) + luabind::pure_out_value(_5) +
                 luabind::pure_out_value(_6))
        .def("SetGlyphTexCoords", &IFont::SetGlyphTexCoords)
        .def("GetGlyphAspectRatio", &IFont::GetGlyphAspectRatio)
        .def("SetGlyphAspectRatio", &IFont::SetGlyphAspectRatio)
        .def("GetMaterial", &IFont::GetMaterial)
        .def("SetAntialiasColour", &IFont::SetAntialiasColour)
        .def("GetAntialiasColour", &IFont::GetAntialiasColour);
    // Class is deduced from both the description and the member pointer, so the two must agree.
    // The query has to be a non-const bool operation without parameters that IFont declares
    // itself; one inherited from a base would have a pointer typed on that base, and the call
    // would not compile.
    DefResourceEntries(bound, "IsManuallyLoaded", &IFont::IsManuallyLoaded);
    return bound;
}

class_<ISkeleton> SkeletonClass()
{
    class_<ISkeleton> bound("ISkeleton");
    // No entry here needs a cast because a plain member address compiles only while the operation
    // has a single form. If one of these gains an overload, its line needs a static_cast to the
    // wanted signature, as the mesh entries have.
    bound.def("GetNumBones", &ISkeleton::GetNumBones)
        .def("SetBindingPose", &ISkeleton::SetBindingPose)
        .def("Reset", &ISkeleton::Reset)
        .def("CreateAnimation", &ISkeleton::CreateAnimation)
        .def("HasAnimation", &ISkeleton::HasAnimation)
        .def("RemoveAnimation", &ISkeleton::RemoveAnimation)
        .def("GetNumAnimations", &ISkeleton::GetNumAnimations)
        .def("GetAnimation", &ISkeleton::GetAnimation)
        .def("SetBlendMode", &ISkeleton::SetBlendMode)
        .def("OptimiseAllAnimations", &ISkeleton::OptimiseAllAnimations)
        .def("AddLinkedSkeletonAnimationSource", &ISkeleton::AddLinkedSkeletonAnimationSource)
        .def("RemoveAllLinkedSkeletonAnimationSources", &ISkeleton::RemoveAllLinkedSkeletonAnimationSources)
        .def("NotifyManualBonesDirty", &ISkeleton::NotifyManualBonesDirty)
        .def("GetManualBonesDirty", &ISkeleton::GetManualBonesDirty)
        .def("HasManualBones", &ISkeleton::HasManualBones);
    // The shared block also adds the property value entries, so a resource class does not call
    // DefPropertyValueEntries itself. Registering the same name and parameters twice would leave
    // luabind with two equal matches for one call.
    DefResourceEntries(bound, "IsManuallyLoaded", &ISkeleton::IsManuallyLoaded);
    return bound;
}

/// The overloads of the mesh, picked by their parameters.
namespace MeshOverloads
{
// The two creation forms are told apart by argument count: mesh:CreateSubMesh() takes this one,
// mesh:CreateSubMesh("lid") the next.
typedef TorvaneApi::ISubMesh* (IMesh::*CreateUnnamedSubMesh)();
typedef TorvaneApi::ISubMesh* (IMesh::*CreateNamedSubMesh)(const std::string&);
// A Lua number selects the index form and a string the name form. The index has to fit an unsigned
// short, which is 0 to 65535 on the usual platforms.
typedef TorvaneApi::ISubMesh* (IMesh::*SubMeshByIndex)(unsigned short);
// This is the same pointer type as CreateNamedSubMesh. The alias only settles the parameter list;
// which operation is bound depends on the name after the ampersand in the def line.
typedef TorvaneApi::ISubMesh* (IMesh::*SubMeshByName)(const std::string&);
// A member pointer carries no default arguments, so a script has to pass both strings whatever the
// C++ declaration allows.
typedef IMesh* (IMesh::*CloneMesh)(const std::string&, const std::string&);
typedef TorvaneApi::IAnimation* (IMesh::*AnimationByIndex)(unsigned short);
typedef TorvaneApi::IAnimation* (IMesh::*AnimationByName)(const std::string&);
typedef void (IMesh::*PoseByIndex)(unsigned short);
typedef void (IMesh::*PoseByName)(const std::string&);
}

/// Sub-mesh, bounds, skeleton and level-of-detail entries of a mesh.
void DefMeshShapeEntries(class_<IMesh>& bound)
{
    using namespace MeshOverloads;
    // Operations such as CreateSubMesh and Clone return raw pointers and are bound without an
    // adopt policy. Lua therefore does not own the result: collecting the Lua value does not
    // delete the object, and holding the value does not keep the object alive.
    bound.def("GetOrigin", &IMesh::GetOrigin)
        .def("CreateSubMesh", static_cast<CreateUnnamedSubMesh>(&IMesh::CreateSubMesh))
        .def("CreateSubMesh", static_cast<CreateNamedSubMesh>(&IMesh::CreateSubMesh))
        .def("NameSubMesh", &IMesh::NameSubMesh)
        .def("GetSubMeshIndex", &IMesh::GetSubMeshIndex)
        .def("GetNumSubMeshes", &IMesh::GetNumSubMeshes)
        .def("GetSubMesh", static_cast<SubMeshByIndex>(&IMesh::GetSubMesh))
        .def("GetSubMesh", static_cast<SubMeshByName>(&IMesh::GetSubMesh))
        .def("Clone", static_cast<CloneMesh>(&IMesh::Clone))
        .def("GetBoundingSphereRadius", &IMesh::GetBoundingSphereRadius)
        .def("SetBoundingSphereRadius", &IMesh::SetBoundingSphereRadius)
        .def("SetSkeletonName", &IMesh::SetSkeletonName)
        .def("HasSkeleton", &IMesh::HasSkeleton)
        .def("HasVertexAnimation", &IMesh::HasVertexAnimation)
        .def("GetSkeleton", &IMesh::GetSkeleton)
        .def("GetSkeletonName", &IMesh::GetSkeletonName)
        .def("ClearBoneAssignments", &IMesh::ClearBoneAssignments)
        .def("GetNumLodLevels", &IMesh::GetNumLodLevels)
        .def("CreateManualLodLevel", &IMesh::CreateManualLodLevel)
        .def("UpdateManualLodLevel", &IMesh::UpdateManualLodLevel)
        .def("GetLodIndex", &IMesh::GetLodIndex)
        .def("GetLodIndexSquaredDepth", &IMesh::GetLodIndexSquaredDepth)
        .def("IsLodManual", &IMesh::IsLodManual)
        .def("SetLodInfo", &IMesh::SetLodInfo)
        .def("RemoveLodLevels", &IMesh::RemoveLodLevels);
}

/// Buffer, tangent, shadow, animation and pose entries of a mesh.
void DefMeshBufferEntries(class_<IMesh>& bound)
{
    using namespace MeshOverloads;
    // The two indexes the suggestion writes come back after its answer.
    bound.def("IsVertexBufferShadowed", &IMesh::IsVertexBufferShadowed)
        .def("IsIndexBufferShadowed", &IMesh::IsIndexBufferShadowed)
        .def("BuildTangentVectors", &IMesh::BuildTangentVectors)
        .def("SuggestTangentVectorBuildParams", &IMesh::SuggestTangentVectorBuildParams,
             luabind::pure_out_value(_2) + luabind::pure_out_value(_3))
        .def("BuildEdgeList", &IMesh::BuildEdgeList)
        .def("FreeEdgeList", &IMesh::FreeEdgeList)
        .def("PrepareForShadowVolume", &IMesh::PrepareForShadowVolume)
        .def("IsPreparedForShadowVolumes", &IMesh::IsPreparedForShadowVolumes)
        .def("IsEdgeListBuilt", &IMesh::IsEdgeListBuilt)
        .def("SetAutoBuildEdgeLists", &IMesh::SetAutoBuildEdgeLists)
        .def("GetAutoBuildEdgeLists", &IMesh::GetAutoBuildEdgeLists)
        .def("CreateAnimation", &IMesh::CreateAnimation)
        .def("GetAnimation", static_cast<AnimationByIndex>(&IMesh::GetAnimation))
        .def("GetAnimation", static_cast<AnimationByName>(&IMesh::GetAnimation))
        .def("HasAnimation", &IMesh::HasAnimation)
        .def("RemoveAnimation", &IMesh::RemoveAnimation)
        .def("GetNumAnimations", &IMesh::GetNumAnimations)
        .def("RemoveAllAnimations", &IMesh::RemoveAllAnimations)
        .def("UpdateMaterialForAllSubMeshes", &IMesh::UpdateMaterialForAllSubMeshes)
        .def("GetPoseCount", &IMesh::GetPoseCount)
        .def("RemovePose", static_cast<PoseByIndex>(&IMesh::RemovePose))
        .def("RemovePose", static_cast<PoseByName>(&IMesh::RemovePose))
        .def("RemoveAllPoses", &IMesh::RemoveAllPoses);
}

class_<IMesh> MeshClass()
{
    class_<IMesh> bound("IMesh");
    DefMeshShapeEntries(bound);
    // This half also binds SuggestTangentVectorBuildParams, whose outputs sit at _2 and _3,
    // directly after the object at _1. A script passes nothing for them.
    DefMeshBufferEntries(bound);
    DefResourceEntries(bound, "IsManuallyLoaded", &IMesh::IsManuallyLoaded);
    return bound;
}

class_<ICompositor> CompositorClass()
{
    class_<ICompositor> bound("ICompositor");
    bound.def("RemoveTechnique", &ICompositor::RemoveTechnique)
        .def("GetNumTechniques", &ICompositor::GetNumTechniques)
        .def("RemoveAllTechniques", &ICompositor::RemoveAllTechniques)
        .def("GetNumSupportedTechniques", &ICompositor::GetNumSupportedTechniques);
    // One spelling does not serve all resource classes: a script calls font:IsManuallyLoaded() but
    // compositor:isManuallyLoaded(), and the other spelling is not registered by this block.
    DefResourceEntries(bound, "isManuallyLoaded", &ICompositor::isManuallyLoaded);
    return bound;
}

class_<ICompositorInstance> CompositorInstanceClass()
{
    class_<ICompositorInstance> bound("ICompositorInstance");
    bound.def("SetEnabled", &ICompositorInstance::SetEnabled)
        .def("GetEnabled", &ICompositorInstance::GetEnabled)
        .def("GetTextureInstanceName", &ICompositorInstance::GetTextureInstanceName)
        .def("GetCompositor", &ICompositorInstance::GetCompositor)
        .def("GetChain", &ICompositorInstance::GetChain);
    // Instances and chains do not go through DefResourceEntries, so they have no loading or group
    // entries and must ask for the property value entries directly.
    DefPropertyValueEntries(bound);
    return bound;
}

class_<ICompositorChain> CompositorChainClass()
{
    class_<ICompositorChain> bound("ICompositorChain");
    bound.def("AddCompositor", &ICompositorChain::AddCompositor)
        .def("RemoveCompositor", &ICompositorChain::RemoveCompositor)
        .def("GetNumCompositors", &ICompositorChain::GetNumCompositors)
        .def("RemoveAllCompositors", &ICompositorChain::RemoveAllCompositors)
        .def("GetCompositor", &ICompositorChain::GetCompositor)
        .def("GetOriginalSceneCompositor", &ICompositorChain::GetOriginalSceneCompositor)
        .def("SetCompositorEnabled", &ICompositorChain::SetCompositorEnabled)
        .def("MarkDirty", &ICompositorChain::MarkDirty)
        .def("GetViewport", &ICompositorChain::GetViewport)
        .def("RemoveInstance", &ICompositorChain::RemoveInstance);
    DefPropertyValueEntries(bound);
    return bound;
}

}

}

void BindFontMeshAndSkeletonClasses(lua_State* state)
{
    using namespace FontMesh;
    // Runs before the first registration. The bone unit makes no such call of its own and is
    // entered from here after this one.
    InstallBindingExceptionHandler();
    // module(state) without a name registers into Lua's global table, so scripts reach the class
    // as IFont. The registration is complete at the end of the statement, before the next
    // description is built.
    luabind::module(state)[FontClass()];
    luabind::module(state)[SkeletonClass()];
    luabind::module(state)[MeshClass()];
    luabind::module(state)[CompositorClass()];
    luabind::module(state)[CompositorInstanceClass()];
    luabind::module(state)[CompositorChainClass()];
    // Completes the set of classes this step promises; without it, operations that return a bone
    // or tag point would have no Lua class to hand their result over in.
    BindFontMeshBoneClasses(state);
}

}
