// Static geometry, planes, the shadow-camera setups, the render system with
// its capabilities, and the render queue with its groups; the paged
// geometry family between the last two comes from a unit of its own. The
// setups and the capabilities are not engine objects: they have no name and
// no properties, so their classes list their own operations only (two
// setups have none and are bound so that scripts can hold and pass them).

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/SceneResourceParts.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/GraphicsShadows.h>

namespace Quillex
{

// Named so that a unity build keeps these helpers apart from other units'.
namespace SceneResourceUnit
{
namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::ILISPSMCameraSetup;
using TorvaneApi::IPlane;
using TorvaneApi::IRenderQueue;
using TorvaneApi::IRenderQueueGroup;
using TorvaneApi::IRenderSystem;
using TorvaneApi::IRenderSystemCapabilities;
using TorvaneApi::IStaticGeometry;
using TorvaneApi::IUniformFocusedCameraSetup;

class_<IStaticGeometry> StaticGeometryClass()
{
    class_<IStaticGeometry> bound("IStaticGeometry");
    bound.def("GetName", &CBase::GetName)
        .def("AddMeshInstance", &IStaticGeometry::AddMeshInstance)
        .def("AddSceneNode", &IStaticGeometry::AddSceneNode)
        .def("Build", &IStaticGeometry::Build)
        .def("Destroy", &IStaticGeometry::Destroy)
        .def("Reset", &IStaticGeometry::Reset)
        .def("SetRenderingDistance", &IStaticGeometry::SetRenderingDistance)
        .def("GetRenderingDistance", &IStaticGeometry::GetRenderingDistance)
        .def("GetSquaredRenderingDistance", &IStaticGeometry::GetSquaredRenderingDistance)
        .def("SetVisible", &IStaticGeometry::SetVisible)
        .def("IsVisible", &IStaticGeometry::IsVisible)
        .def("SetCastShadows", &IStaticGeometry::SetCastShadows)
        .def("GetCastShadows", &IStaticGeometry::GetCastShadows)
        .def("SetRegionDimensions", &IStaticGeometry::SetRegionDimensions)
        .def("GetRegionDimensions", &IStaticGeometry::GetRegionDimensions)
        .def("SetOrigin", &IStaticGeometry::SetOrigin)
        .def("GetOrigin", &IStaticGeometry::GetOrigin)
        .def("Dump", &IStaticGeometry::Dump);
    DefObjectPropertyEntries(bound);
    return bound;
}

/// A plane answers its own geometry only: neither its name nor its
/// properties, though it is an engine object (the casts still let it go
/// where a `CBase` is taken).
class_<IPlane> PlaneClass()
{
    class_<IPlane> bound("IPlane");
    bound.def("Set", &IPlane::Set)
        .def("SetDistance", &IPlane::SetDistance)
        .def("SetNormal", &IPlane::SetNormal)
        .def("GetDistance", &IPlane::GetDistance)
        .def("GetSide", &IPlane::GetSide)
        .def("ProjectVector", &IPlane::ProjectVector);
    AddPointerCasts<IPlane, CBase>(bound);
    return bound;
}

class_<IUniformFocusedCameraSetup> UniformFocusedCameraSetupClass()
{
    class_<IUniformFocusedCameraSetup> bound("IUniformFocusedCameraSetup");
    bound.def("SetUseAgressiveFocusRegion", &IUniformFocusedCameraSetup::SetUseAgressiveFocusRegion)
        .def("GetUseAgressiveFocusRegion", &IUniformFocusedCameraSetup::GetUseAgressiveFocusRegion);
    return bound;
}

class_<ILISPSMCameraSetup> LISPSMCameraSetupClass()
{
    class_<ILISPSMCameraSetup> bound("ILISPSMCameraSetup");
    bound.def("SetOptimalAdjustFactor", &ILISPSMCameraSetup::SetOptimalAdjustFactor)
        .def("GetOptimalAdjustFactor", &ILISPSMCameraSetup::GetOptimalAdjustFactor)
        .def("SetUseSimpleOptimalAdjust", &ILISPSMCameraSetup::SetUseSimpleOptimalAdjust)
        .def("GetUseSimpleOptimalAdjust", &ILISPSMCameraSetup::GetUseSimpleOptimalAdjust)
        .def("SetUseAgressiveFocusRegion", &ILISPSMCameraSetup::SetUseAgressiveFocusRegion)
        .def("GetUseAgressiveFocusRegion", &ILISPSMCameraSetup::GetUseAgressiveFocusRegion);
    return bound;
}

class_<IRenderSystem> RenderSystemClass()
{
    class_<IRenderSystem> bound("IRenderSystem");
    bound.def("GetName", &CBase::GetName)
        .def("GetCapabilities", &IRenderSystem::GetCapabilities)
        .def("Reinitialize", &IRenderSystem::Reinitialize)
        .def("Shutdown", &IRenderSystem::Shutdown);
    DefObjectPropertyEntries(bound);
    return bound;
}

class_<IRenderSystemCapabilities> RenderSystemCapabilitiesClass()
{
    typedef IRenderSystemCapabilities Caps;
    class_<Caps> bound("IRenderSystemCapabilities");
    bound.def("GetNumWorldMatrices", &Caps::GetNumWorldMatrices)
        .def("GetNumTextureUnits", &Caps::GetNumTextureUnits)
        .def("GetStencilBufferDepth", &Caps::GetStencilBufferDepth)
        .def("GetNumMultiRenderTargets", &Caps::GetNumMultiRenderTargets)
        .def("GetNumVertexBlendMatrices", &Caps::GetNumVertexBlendMatrices)
        .def("GetMaxVertexProgramVersion", &Caps::GetMaxVertexProgramVersion)
        .def("GetMaxFragmentProgramVersion", &Caps::GetMaxFragmentProgramVersion)
        .def("GetVertexProgramConstantFloatCount", &Caps::GetVertexProgramConstantFloatCount)
        .def("GetVertexProgramConstantIntCount", &Caps::GetVertexProgramConstantIntCount)
        .def("GetVertexProgramConstantBoolCount", &Caps::GetVertexProgramConstantBoolCount)
        .def("GetFragmentProgramConstantFloatCount", &Caps::GetFragmentProgramConstantFloatCount)
        .def("GetFragmentProgramConstantIntCount", &Caps::GetFragmentProgramConstantIntCount)
        .def("GetFragmentProgramConstantBoolCount", &Caps::GetFragmentProgramConstantBoolCount)
        .def("GetMaxPointSize", &Caps::GetMaxPointSize)
        .def("GetNumVertexTextureUnits", &Caps::GetNumVertexTextureUnits)
        .def("HasCapability", &Caps::HasCapability);
    return bound;
}

/// The queue and its groups answer neither their name nor their properties.
class_<IRenderQueue> RenderQueueClass()
{
    class_<IRenderQueue> bound("IRenderQueue");
    bound.def("Clear", &IRenderQueue::Clear)
        .def("GetQueueGroup", &IRenderQueue::GetQueueGroup)
        .def("GetDefaultQueueGroup", &IRenderQueue::GetDefaultQueueGroup)
        .def("SetDefaultRenderablePriority", &IRenderQueue::SetDefaultRenderablePriority)
        .def("GetDefaultRenderablePriority", &IRenderQueue::GetDefaultRenderablePriority)
        .def("SetDefaultQueueGroup", &IRenderQueue::SetDefaultQueueGroup)
        .def("SetSplitPassesByLightingType", &IRenderQueue::SetSplitPassesByLightingType)
        .def("SetSplitNoShadowPasses", &IRenderQueue::SetSplitNoShadowPasses)
        .def("SetShadowCastersCannotBeReceivers", &IRenderQueue::SetShadowCastersCannotBeReceivers);
    AddPointerCasts<IRenderQueue, CBase>(bound);
    return bound;
}

class_<IRenderQueueGroup> RenderQueueGroupClass()
{
    class_<IRenderQueueGroup> bound("IRenderQueueGroup");
    bound.def("Clear", &IRenderQueueGroup::Clear)
        .def("SetShadowsEnabled", &IRenderQueueGroup::SetShadowsEnabled)
        .def("GetShadowsEnabled", &IRenderQueueGroup::GetShadowsEnabled)
        .def("SetSplitPassesByLightingType", &IRenderQueueGroup::SetSplitPassesByLightingType)
        .def("SetSplitNoShadowPasses", &IRenderQueueGroup::SetSplitNoShadowPasses)
        .def("SetShadowCastersCannotBeReceivers", &IRenderQueueGroup::SetShadowCastersCannotBeReceivers);
    AddPointerCasts<IRenderQueueGroup, CBase>(bound);
    return bound;
}

}
}

void BindSceneResourceClasses(lua_State* state)
{
    using namespace SceneResourceUnit;
    InstallBindingExceptionHandler();
    luabind::module(state)[StaticGeometryClass()];
    luabind::module(state)[PlaneClass()];
    luabind::module(state)[class_<TorvaneApi::IUniformCameraSetup>("IUniformCameraSetup")];
    luabind::module(state)[UniformFocusedCameraSetupClass()];
    luabind::module(state)[class_<TorvaneApi::IPlaneOptimalCameraSetup>("IPlaneOptimalCameraSetup")];
    luabind::module(state)[LISPSMCameraSetupClass()];
    luabind::module(state)[RenderSystemClass()];
    luabind::module(state)[RenderSystemCapabilitiesClass()];
    BindPagedGeometryClasses(state);
    luabind::module(state)[RenderQueueClass()];
    luabind::module(state)[RenderQueueGroupClass()];
}

}
