// Viewports and the render window, terrains and brushes, images and
// triggered areas. The render window's two filling operations hand their
// numbers back as extra results, since a script has no variables to lend.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/OverlayAndTargetParts.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <luabind/out_value_policy.hpp>

namespace Quillex
{

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::IImage;
using TorvaneApi::IRenderWindow;
using TorvaneApi::ITriggeredArea;
using TorvaneApi::IViewport;

class_<IViewport> ViewportClass()
{
    class_<IViewport> bound("IViewport");
    bound.def("GetRenderWindow", &IViewport::GetRenderWindow)
        .def("GetRenderTexture", &IViewport::GetRenderTexture)
        .def("GetCamera", &IViewport::GetCamera)
        .def("SetCamera", &IViewport::SetCamera)
        .def("GetZOrder", &IViewport::GetZOrder)
        .def("GetLeft", &IViewport::GetLeft)
        .def("GetTop", &IViewport::GetTop)
        .def("GetWidth", &IViewport::GetWidth)
        .def("GetHeight", &IViewport::GetHeight)
        .def("GetActualLeft", &IViewport::GetActualLeft)
        .def("GetActualTop", &IViewport::GetActualTop)
        .def("GetActualWidth", &IViewport::GetActualWidth)
        .def("GetActualHeight", &IViewport::GetActualHeight)
        .def("SetDimensions", &IViewport::SetDimensions)
        .def("SetBackgroundColour", &IViewport::SetBackgroundColour)
        .def("GetBackgroundColour", &IViewport::GetBackgroundColour)
        .def("SetClearEveryFrame", &IViewport::SetClearEveryFrame)
        .def("GetClearEveryFrame", &IViewport::GetClearEveryFrame)
        .def("GetClearBuffers", &IViewport::GetClearBuffers)
        .def("SetOverlaysEnabled", &IViewport::SetOverlaysEnabled)
        .def("GetOverlaysEnabled", &IViewport::GetOverlaysEnabled)
        .def("SetSkiesEnabled", &IViewport::SetSkiesEnabled)
        .def("SetShadowsEnabled", &IViewport::SetShadowsEnabled)
        .def("GetShadowsEnabled", &IViewport::GetShadowsEnabled)
        .def("SetVisibilityMask", &IViewport::SetVisibilityMask)
        .def("GetVisibilityMask", &IViewport::GetVisibilityMask)
        .def("SetMaterialScheme", &IViewport::SetMaterialScheme)
        .def("GetMaterialScheme", &IViewport::GetMaterialScheme)
        .def("GetNumRenderedFaces", &IViewport::GetNumRenderedFaces)
        .def("GetNumRenderedBatches", &IViewport::GetNumRenderedBatches);
    DefPropertyValueEntries(bound);
    return bound;
}

typedef void (IRenderWindow::*UpdateSwapping)(bool);
typedef void (IRenderWindow::*UpdateAndSwap)();

/// Size, placement, state and update entries of a window.
void DefWindowStateEntries(class_<IRenderWindow>& bound)
{
    bound.def("Resize", &IRenderWindow::Resize)
        .def("WindowMovedOrResized", &IRenderWindow::WindowMovedOrResized)
        .def("Reposition", &IRenderWindow::Reposition)
        .def("IsVisible", &IRenderWindow::IsVisible)
        .def("IsActive", &IRenderWindow::IsActive)
        .def("IsClosed", &IRenderWindow::IsClosed)
        .def("IsPrimary", &IRenderWindow::IsPrimary)
        .def("SwapBuffers", &IRenderWindow::SwapBuffers)
        .def("Update", static_cast<UpdateSwapping>(&IRenderWindow::Update))
        .def("Update", static_cast<UpdateAndSwap>(&IRenderWindow::Update))
        .def("IsFullScreen", &IRenderWindow::IsFullScreen)
        // Self is argument 1: the filled numbers are arguments 2 to 6 and
        // come back as the call's results, in the operation's order.
        .def("GetMetrics", &IRenderWindow::GetMetrics,
             luabind::pure_out_value(_2) + luabind::pure_out_value(_3) + luabind::pure_out_value(_4) +
                 luabind::pure_out_value(_5) + luabind::pure_out_value(_6))
        .def("GetName", &CBase::GetName)
        .def("GetWidth", &IRenderWindow::GetWidth)
        .def("GetHeight", &IRenderWindow::GetHeight)
        .def("GetColourDepth", &IRenderWindow::GetColourDepth);
}

/// Viewport, statistics, priority and capture entries of a window.
void DefWindowContentEntries(class_<IRenderWindow>& bound)
{
    bound.def("AddViewport", &IRenderWindow::AddViewport)
        .def("GetNumViewports", &IRenderWindow::GetNumViewports)
        .def("GetViewport", &IRenderWindow::GetViewport)
        .def("RemoveViewport", &IRenderWindow::RemoveViewport)
        .def("RemoveAllViewports", &IRenderWindow::RemoveAllViewports)
        .def("GetStatistics", &IRenderWindow::GetStatistics,
             luabind::pure_out_value(_2) + luabind::pure_out_value(_3) + luabind::pure_out_value(_4) +
                 luabind::pure_out_value(_5))
        .def("GetLastFPS", &IRenderWindow::GetLastFPS)
        .def("GetAverageFPS", &IRenderWindow::GetAverageFPS)
        .def("GetBestFPS", &IRenderWindow::GetBestFPS)
        .def("GetWorstFPS", &IRenderWindow::GetWorstFPS)
        .def("GetBestFrameTime", &IRenderWindow::GetBestFrameTime)
        .def("GetWorstFrameTime", &IRenderWindow::GetWorstFrameTime)
        .def("ResetStatistics", &IRenderWindow::ResetStatistics)
        .def("SetPriority", &IRenderWindow::SetPriority)
        .def("GetPriority", &IRenderWindow::GetPriority)
        .def("SetActive", &IRenderWindow::SetActive)
        .def("SetAutoUpdated", &IRenderWindow::SetAutoUpdated)
        .def("IsAutoUpdated", &IRenderWindow::IsAutoUpdated)
        .def("WriteContentsToFile", &IRenderWindow::WriteContentsToFile)
        .def("WriteContentsToTimestampedFile", &IRenderWindow::WriteContentsToTimestampedFile)
        .def("RequiresTextureFlipping", &IRenderWindow::RequiresTextureFlipping)
        .def("GetTriangleCount", &IRenderWindow::GetTriangleCount);
}

class_<IRenderWindow> RenderWindowClass()
{
    class_<IRenderWindow> bound("IRenderWindow");
    DefWindowStateEntries(bound);
    DefWindowContentEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

/// A class scripts reach only through its properties.
template <class PropertyOnly>
class_<PropertyOnly> PropertyOnlyClass(const char* name)
{
    class_<PropertyOnly> bound(name);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IImage> ImageClass()
{
    class_<IImage> bound("IImage");
    bound.def("FlipAroundY", &IImage::FlipAroundY)
        .def("FlipAroundX", &IImage::FlipAroundX)
        .def("Load", &IImage::Load)
        .def("Copy", &IImage::Copy)
        .def("Save", &IImage::Save)
        .def("GetSize", &IImage::GetSize)
        .def("GetNumMipmaps", &IImage::GetNumMipmaps)
        .def("GetWidth", &IImage::GetWidth)
        .def("GetHeight", &IImage::GetHeight)
        .def("GetDepth", &IImage::GetDepth)
        .def("GetNumFaces", &IImage::GetNumFaces)
        .def("GetRowSpan", &IImage::GetRowSpan)
        .def("GetBPP", &IImage::GetBPP)
        .def("GetHasAlpha", &IImage::GetHasAlpha)
        .def("GetColourAt", &IImage::GetColourAt)
        .def("Resize", &IImage::Resize);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<ITriggeredArea> TriggeredAreaClass()
{
    class_<ITriggeredArea> bound("ITriggeredArea");
    // The callback interface has no Lua class: a script can only clear it.
    bound.def("SetShape", &ITriggeredArea::SetShape)
        .def("SetType", &ITriggeredArea::SetType)
        .def("SetSize", &ITriggeredArea::SetSize)
        .def("GetSize", &ITriggeredArea::GetSize)
        .def("SetPosition", &ITriggeredArea::SetPosition)
        .def("GetPosition", &ITriggeredArea::GetPosition)
        .def("AddNodeToCheck", &ITriggeredArea::AddNodeToCheck)
        .def("RemoveNodeFromChecking", &ITriggeredArea::RemoveNodeFromChecking)
        .def("RemoveAllNodesFromChecking", &ITriggeredArea::RemoveAllNodesFromChecking)
        .def("IsNodeRegisteredToCheck", &ITriggeredArea::IsNodeRegisteredToCheck)
        .def("IsNodeInTriggerArea", &ITriggeredArea::IsNodeInTriggerArea)
        .def("SetCallback", &ITriggeredArea::SetCallback)
        .def("GetCallback", &ITriggeredArea::GetCallback);
    DefPropertyValueEntries(bound);
    return bound;
}

}

void BindTargetClasses(lua_State* state)
{
    luabind::module(state)[ViewportClass()];
    luabind::module(state)[RenderWindowClass()];
    luabind::module(state)[PropertyOnlyClass<TorvaneApi::ITerrain>("ITerrain")];
    luabind::module(state)[PropertyOnlyClass<TorvaneApi::ITerrainBrush>("ITerrainBrush")];
    luabind::module(state)[ImageClass()];
    luabind::module(state)[TriggeredAreaClass()];
}

}
