// Textures and the textures cameras render into.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/PathAndResourceEntries.h"
#include "scripting/bindings/graphics/PathAndResourceParts.h"

#include <TorvaneApi/Graphics.h>

#include <luabind/out_value_policy.hpp>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IRenderTexture;
using TorvaneApi::ITexture;
using TorvaneApi::ITextureRenderTarget;

/// The texture's own settings and contents.
void DefTextureImageEntries(class_<ITexture>& bound)
{
    // Covers the image side only: size, format, mipmaps, usage and internal resources. Loading,
    // unloading and the name come from DefLoadEntries, so they should not be added here again. The
    // GetSrc entries have no setters, whereas width, height and depth have both.
    bound.def("SetTextureType", &ITexture::SetTextureType)
        .def("GetNumMipmaps", &ITexture::GetNumMipmaps)
        .def("SetNumMipmaps", &ITexture::SetNumMipmaps)
        .def("GetMipmapsHardwareGenerated", &ITexture::GetMipmapsHardwareGenerated)
        .def("GetGamma", &ITexture::GetGamma)
        .def("SetGamma", &ITexture::SetGamma)
        .def("GetHeight", &ITexture::GetHeight)
        .def("GetWidth", &ITexture::GetWidth)
        .def("GetDepth", &ITexture::GetDepth)
        .def("GetSrcHeight", &ITexture::GetSrcHeight)
        .def("GetSrcWidth", &ITexture::GetSrcWidth)
        .def("GetSrcDepth", &ITexture::GetSrcDepth)
        .def("SetHeight", &ITexture::SetHeight)
        .def("SetWidth", &ITexture::SetWidth)
        .def("SetDepth", &ITexture::SetDepth)
        .def("GetUsage", &ITexture::GetUsage)
        .def("SetUsage", &ITexture::SetUsage)
        .def("CreateInternalResources", &ITexture::CreateInternalResources)
        .def("FreeInternalResources", &ITexture::FreeInternalResources)
        .def("CopyToTexture", &ITexture::CopyToTexture)
        .def("LoadImage", &ITexture::LoadImage)
        .def("SetFormat", &ITexture::SetFormat)
        .def("HasAlpha", &ITexture::HasAlpha)
        .def("GetNumFaces", &ITexture::GetNumFaces);
}

class_<ITexture> TextureClass()
{
    class_<ITexture> bound("ITexture");
    DefTextureImageEntries(bound);
    // Supplies GetName along with the loading operations, which is why the texture's own list has
    // no name entry. The render texture does not use this block and binds its name itself.
    PathAndResource::DefLoadEntries(bound);
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

/// The target's size, drawing and viewports. The size and the frame rates
/// an operation writes into its reference parameters reach the script as
/// extra results.
void DefRenderTargetDrawing(class_<IRenderTexture>& bound)
{
    using luabind::pure_out_value;
    // In these policies _1 stands for the object, so _2 is the first real parameter. GetMetrics
    // has three reference parameters, _2 to _4, and GetStatistics four, _2 to _5. With
    // pure_out_value a script passes nothing for them and gets their values back:
    // target:GetMetrics() takes no arguments and yields three values, after the return value if
    // there is one. A parameter left out of the policy would be expected from the script instead,
    // so the policy has to change together with the signature.
    bound.def("WriteContentsToFile", &ITextureRenderTarget::WriteContentsToFile)
        .def("GetName", &Core::CBase::GetName)
        .def("GetMetrics", &ITextureRenderTarget::GetMetrics,
             pure_out_value(_2) + pure_out_value(_3) + pure_out_value(_4))
        .def("GetWidth", &ITextureRenderTarget::GetWidth)
        .def("GetHeight", &ITextureRenderTarget::GetHeight)
        .def("GetColourDepth", &ITextureRenderTarget::GetColourDepth)
        .def("Update", &ITextureRenderTarget::Update)
        .def("AddViewport", &ITextureRenderTarget::AddViewport)
        .def("GetNumViewports", &ITextureRenderTarget::GetNumViewports)
        .def("GetViewport", &ITextureRenderTarget::GetViewport)
        .def("RemoveViewport", &ITextureRenderTarget::RemoveViewport)
        .def("RemoveAllViewports", &ITextureRenderTarget::RemoveAllViewports)
        .def("GetStatistics", &ITextureRenderTarget::GetStatistics,
             pure_out_value(_2) + pure_out_value(_3) + pure_out_value(_4) +
                 pure_out_value(_5));
}

/// The target's frame statistics, update settings and files.
void DefRenderTargetState(class_<IRenderTexture>& bound)
{
    // The pointers name ITextureRenderTarget while the class is IRenderTexture, which compiles
    // because the render texture derives from it. Scripts see all of this as methods of
    // IRenderTexture. The frame figures can be read one by one here or several at a time through
    // GetStatistics.
    bound.def("GetLastFPS", &ITextureRenderTarget::GetLastFPS)
        .def("GetAverageFPS", &ITextureRenderTarget::GetAverageFPS)
        .def("GetBestFPS", &ITextureRenderTarget::GetBestFPS)
        .def("GetWorstFPS", &ITextureRenderTarget::GetWorstFPS)
        .def("GetBestFrameTime", &ITextureRenderTarget::GetBestFrameTime)
        .def("GetWorstFrameTime", &ITextureRenderTarget::GetWorstFrameTime)
        .def("ResetStatistics", &ITextureRenderTarget::ResetStatistics)
        .def("RemoveAllListeners", &ITextureRenderTarget::RemoveAllListeners)
        .def("SetPriority", &ITextureRenderTarget::SetPriority)
        .def("GetPriority", &ITextureRenderTarget::GetPriority)
        .def("IsActive", &ITextureRenderTarget::IsActive)
        .def("SetActive", &ITextureRenderTarget::SetActive)
        .def("SetAutoUpdated", &ITextureRenderTarget::SetAutoUpdated)
        .def("IsAutoUpdated", &ITextureRenderTarget::IsAutoUpdated)
        .def("WriteContentsToTimestampedFile", &ITextureRenderTarget::WriteContentsToTimestampedFile)
        .def("RequiresTextureFlipping", &ITextureRenderTarget::RequiresTextureFlipping)
        .def("GetTriangleCount", &ITextureRenderTarget::GetTriangleCount)
        .def("NotifyCameraRemoved", &ITextureRenderTarget::NotifyCameraRemoved)
        .def("IsPrimary", &ITextureRenderTarget::IsPrimary);
}

class_<IRenderTexture> RenderTextureClass()
{
    class_<IRenderTexture> bound("IRenderTexture");
    // Both helpers add to the same description and have no name in common, so neither creates
    // overloads of the other's entries.
    DefRenderTargetDrawing(bound);
    DefRenderTargetState(bound);
    // Adds property access and the casts to CBase. DefLoadEntries is left out, so a script has no
    // Load, Unload or Reload on a render texture through this class.
    PathAndResource::DefBaseEntries(bound);
    return bound;
}

}

// Runs as part of BindPathAndResourceClasses, after the exception handler has been installed and
// the path, flow and animation classes registered.
void BindTextureClasses(lua_State* state)
{
    // Textures and render textures become two separate globals with no base relation declared
    // between them. A render texture therefore does not gain the ITexture methods, even where both
    // classes have an entry of the same name, such as GetWidth.
    luabind::module(state)[TextureClass()];
    luabind::module(state)[RenderTextureClass()];
}

}
