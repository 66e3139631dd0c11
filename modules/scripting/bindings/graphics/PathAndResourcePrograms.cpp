// GPU programs, low- and high-level, sub-meshes and movable texts.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/PathAndResourceEntries.h"
#include "scripting/bindings/graphics/PathAndResourceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGPUHighLevelProgram;
using TorvaneApi::IGPUProgram;
using TorvaneApi::IMovableText;
using TorvaneApi::ISubMesh;

/// Every operation of a GPU program. A high-level program's class binds
/// them again after its own, as it has no base class in Lua.
template <class Class>
void DefGpuProgramEntries(class_<Class>& bound)
{
    // The pointers name IGPUProgram even when Class is the high-level program, so Class has to
    // derive from IGPUProgram for this to compile. Luabind binds each entry with Class as the
    // object type, so a high-level program can use these methods without being convertible to
    // IGPUProgram in Lua.
    bound.def("SetSourceFile", &IGPUProgram::SetSourceFile)
        .def("SetSource", &IGPUProgram::SetSource)
        .def("GetSyntaxCode", &IGPUProgram::GetSyntaxCode)
        .def("SetSyntaxCode", &IGPUProgram::SetSyntaxCode)
        .def("GetSourceFile", &IGPUProgram::GetSourceFile)
        .def("GetSource", &IGPUProgram::GetSource)
        .def("SetType", &IGPUProgram::SetType)
        .def("IsSupported", &IGPUProgram::IsSupported)
        .def("SetSkeletalAnimationIncluded", &IGPUProgram::SetSkeletalAnimationIncluded)
        .def("IsSkeletalAnimationIncluded", &IGPUProgram::IsSkeletalAnimationIncluded)
        .def("SetMorphAnimationIncluded", &IGPUProgram::SetMorphAnimationIncluded)
        .def("SetPoseAnimationIncluded", &IGPUProgram::SetPoseAnimationIncluded)
        .def("IsMorphAnimationIncluded", &IGPUProgram::IsMorphAnimationIncluded)
        .def("IsPoseAnimationIncluded", &IGPUProgram::IsPoseAnimationIncluded)
        .def("GetNumberOfPosesIncluded", &IGPUProgram::GetNumberOfPosesIncluded)
        .def("HasDefaultParameters", &IGPUProgram::HasDefaultParameters)
        .def("SetSurfaceAndPassLightStates", &IGPUProgram::SetSurfaceAndPassLightStates)
        .def("GetPassSurfaceAndLightStates", &IGPUProgram::GetPassSurfaceAndLightStates)
        .def("GetLanguage", &IGPUProgram::GetLanguage);
    // Adds the loading operations and also GetName, which is why the name is not listed above.
    // Binding it there as well would register a second overload with the same signature, and
    // luabind could not choose between the two.
    PathAndResource::DefLoadEntries(bound);
    // Called directly instead of through DefBaseEntries, which would also add casts to CBase. This
    // template serves both program classes, and the high-level one must stay without those casts,
    // so GpuProgramClass adds its own separately.
    DefPropertyValueEntries(bound);
}

class_<IGPUProgram> GpuProgramClass()
{
    class_<IGPUProgram> bound("IGPUProgram");
    DefGpuProgramEntries(bound);
    // Only the low-level program gets this cast, so it can go where a CBase is taken. Moving the
    // line into DefGpuProgramEntries would give it to the high-level class too and bring about the
    // mix-up described below.
    AddPointerCasts<IGPUProgram, Core::CBase>(bound);
    return bound;
}

/// Without casts of its own: with both program classes cast to `CBase`,
/// luabind would find a path between them through it, and each class's
/// methods would take the other's objects.
class_<IGPUHighLevelProgram> GpuHighLevelProgramClass()
{
    class_<IGPUHighLevelProgram> bound("IGPUHighLevelProgram");
    // The one entry the high-level program has beyond the shared list. Everything else, loading
    // and property access included, comes from the call that follows.
    bound.def("GetConstantDefinitions", &IGPUHighLevelProgram::GetConstantDefinitions);
    // Brings in the shared entries but no casts. A high-level program therefore has all the
    // methods of a low-level one, yet this registration gives luabind no way to pass it as an
    // IGPUProgram or a CBase argument.
    DefGpuProgramEntries(bound);
    return bound;
}

class_<ISubMesh> SubMeshClass()
{
    class_<ISubMesh> bound("ISubMesh");
    // No name accessor is listed for sub-meshes, unlike the programs, although DefBaseEntries
    // below still lets one be passed as a CBase.
    bound.def("SetMaterialName", &ISubMesh::SetMaterialName)
        .def("GetMaterialName", &ISubMesh::GetMaterialName)
        .def("IsMatInitialised", &ISubMesh::IsMatInitialised)
        .def("ClearBoneAssignments", &ISubMesh::ClearBoneAssignments)
        .def("AddTextureAlias", &ISubMesh::AddTextureAlias)
        .def("RemoveTextureAlias", &ISubMesh::RemoveTextureAlias)
        .def("RemoveAllTextureAliases", &ISubMesh::RemoveAllTextureAliases)
        .def("HasTextureAliases", &ISubMesh::HasTextureAliases)
        .def("GetTextureAliasCount", &ISubMesh::GetTextureAliasCount)
        .def("UpdateMaterialUsingTextureAliases", &ISubMesh::UpdateMaterialUsingTextureAliases);
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

/// Scripts set captions as Lua strings; the wide-text form has no Lua value.
typedef void (IMovableText::*SetNarrowCaption)(const std::string&);

/// The text's look: font, caption, colour and layout.
void DefMovableTextLook(class_<IMovableText>& bound)
{
    // SetCaption is overloaded, so the cast is needed to name one form, and it also settles that
    // scripts reach only the std::string one. ShowOnTop is the setter that goes with GetShowOnTop,
    // and SetTextAlignment has no getter in this list.
    bound.def("SetFontName", &IMovableText::SetFontName)
        .def("SetCaption", static_cast<SetNarrowCaption>(&IMovableText::SetCaption))
        .def("SetColor", &IMovableText::SetColor)
        .def("SetCharacterHeight", &IMovableText::SetCharacterHeight)
        .def("SetSpaceWidth", &IMovableText::SetSpaceWidth)
        .def("SetTextAlignment", &IMovableText::SetTextAlignment)
        .def("SetAdditionalHeight", &IMovableText::SetAdditionalHeight)
        .def("ShowOnTop", &IMovableText::ShowOnTop)
        .def("GetFontName", &IMovableText::GetFontName)
        .def("GetCaption", &IMovableText::GetCaption)
        .def("GetColor", &IMovableText::GetColor)
        .def("GetCharacterHeight", &IMovableText::GetCharacterHeight)
        .def("GetSpaceWidth", &IMovableText::GetSpaceWidth)
        .def("GetAdditionalHeight", &IMovableText::GetAdditionalHeight)
        .def("GetShowOnTop", &IMovableText::GetShowOnTop);
}

/// The text as a scene object: its node, visibility, queue and shading.
void DefMovableTextSceneEntries(class_<IMovableText>& bound)
{
    // GetVisible and IsVisible are separate operations of the interface and stay separate entries,
    // so one should not be dropped as a duplicate of the other. The visibility flags can be
    // replaced as a whole, or added to and removed from, through three different entries.
    bound.def("GetParentNode", &IMovableText::GetParentNode)
        .def("IsAttached", &IMovableText::IsAttached)
        .def("IsInScene", &IMovableText::IsInScene)
        .def("SetVisible", &IMovableText::SetVisible)
        .def("GetVisible", &IMovableText::GetVisible)
        .def("IsVisible", &IMovableText::IsVisible)
        .def("SetRenderingDistance", &IMovableText::SetRenderingDistance)
        .def("GetRenderingDistance", &IMovableText::GetRenderingDistance)
        .def("SetRenderQueueGroup", &IMovableText::SetRenderQueueGroup)
        .def("GetRenderQueueGroup", &IMovableText::GetRenderQueueGroup)
        .def("SetVisibilityFlags", &IMovableText::SetVisibilityFlags)
        .def("AddVisibilityFlags", &IMovableText::AddVisibilityFlags)
        .def("RemoveVisibilityFlags", &IMovableText::RemoveVisibilityFlags)
        .def("GetVisibilityFlags", &IMovableText::GetVisibilityFlags)
        .def("GetNormaliseNormals", &IMovableText::GetNormaliseNormals)
        .def("GetCastsShadows", &IMovableText::GetCastsShadows)
        .def("SetCastsShadows", &IMovableText::SetCastsShadows)
        .def("SetCustomParameter", &IMovableText::SetCustomParameter)
        .def("GetCustomParameter", &IMovableText::GetCustomParameter)
        .def("SetPolygonModeOverrideable", &IMovableText::SetPolygonModeOverrideable)
        .def("GetPolygonModeOverrideable", &IMovableText::GetPolygonModeOverrideable)
        .def("GetMaterial", &IMovableText::GetMaterial);
}

class_<IMovableText> MovableTextClass()
{
    class_<IMovableText> bound("IMovableText");
    // The two halves have no entry name in common, so they simply add up to one list and may be
    // called in either order. DefBaseEntries then adds property access and the casts to CBase, as
    // for sub-meshes.
    DefMovableTextLook(bound);
    DefMovableTextSceneEntries(bound);
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

}

// Called by BindPathAndResourceClasses, which has installed the exception handler by then; this
// function installs none.
void BindProgramMeshAndTextClasses(lua_State* state)
{
    // Each class becomes a global of its own in Lua. The two program classes are registered as
    // unrelated types, and nothing in the order of these lines links them.
    luabind::module(state)[GpuProgramClass()];
    luabind::module(state)[GpuHighLevelProgramClass()];
    luabind::module(state)[SubMeshClass()];
    luabind::module(state)[MovableTextClass()];
}

}
