// The graphics API class's entries for animations, camera and Fresnel
// surfaces, overlays and compositors.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Appends the animation, camera surface, Fresnel surface, overlay and compositor operations to the
// description of the graphics API class. It registers nothing itself: BindGraphicsInterfaceClass
// passes the same object through one such function after another and registers it once all have
// run. An entry added here must therefore not repeat a name and parameter list that another of
// those functions binds.
void DefGraphicsApiAnimationAndOverlayEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    // DestroyAnimation is the one operation here with two forms, so ApiOverload names the
    // signature wanted, return type first and class left out. gapi:DestroyAnimation("walk") takes
    // the string form, while an animation object takes the pointer form. The other entries use the
    // bare member address, which stops compiling once an operation gains an overload and then
    // needs the same treatment.
    bound.def("AnimationRegisterMeshInstance", &G::AnimationRegisterMeshInstance)
        .def("AnimationUnregisterMeshInstance", &G::AnimationUnregisterMeshInstance)
        .def("AnimationUnregisterAllMeshInstances", &G::AnimationUnregisterAllMeshInstances)
        .def("AnimationGetCollection", &G::AnimationGetCollection)
        .def("AnimationIsMeshInstanceRegistered", &G::AnimationIsMeshInstanceRegistered)
        .def("CreateAnimation", &G::CreateAnimation)
        .def("GetAnimation", &G::GetAnimation)
        .def("DestroyAnimation", ApiOverload<void(std::string)>(&G::DestroyAnimation))
        .def("DestroyAnimation", ApiOverload<void(IAnimation*)>(&G::DestroyAnimation))
        .def("DestroyAllAnimations", &G::DestroyAllAnimations)
        .def("CameraSurfaceRemove", &G::CameraSurfaceRemove)
        .def("CameraSurfaceRemoveAll", &G::CameraSurfaceRemoveAll)
        .def("FresnelSurfaceAdd", &G::FresnelSurfaceAdd)
        .def("FresnelSurfaceRemove", &G::FresnelSurfaceRemove)
        .def("FresnelSurfaceRemoveAll", &G::FresnelSurfaceRemoveAll)
        .def("GetFresnelSurface", &G::GetFresnelSurface)
        .def("OverlayGet", &G::OverlayGet)
        .def("CreateOverlayTextAreaElement", &G::CreateOverlayTextAreaElement)
        .def("CreateOverlayPanelElement", &G::CreateOverlayPanelElement)
        .def("CreateOverlayBorderPanelElement", &G::CreateOverlayBorderPanelElement)
        .def("GetOverlayElement", &G::GetOverlayElement)
        .def("GetOverlayContainer", &G::GetOverlayContainer)
        .def("GetOverlayTextAreaElement", &G::GetOverlayTextAreaElement)
        .def("GetOverlayPanelElement", &G::GetOverlayPanelElement)
        .def("GetOverlayBorderPanelElement", &G::GetOverlayBorderPanelElement)
        .def("DestroyOverlayElement", &G::DestroyOverlayElement)
        .def("DestroyAllOverlayElements", &G::DestroyAllOverlayElements)
        .def("CompositorAdd", &G::CompositorAdd)
        .def("CompositorRemove", &G::CompositorRemove)
        .def("CompositorHasChain", &G::CompositorHasChain)
        .def("CompositorRemoveChain", &G::CompositorRemoveChain)
        .def("CompositorEnable", &G::CompositorEnable)
        .def("CompositorRemoveAll", &G::CompositorRemoveAll);
}

}
