// The graphics API class's entries for render textures, multiple render
// targets, fonts, frame rendering and the render system's switches.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for render textures, multiple render targets, fonts, frame rendering and
// a few render-wide switches to the caller's class_ object. The removal entries for the first
// three kinds accept a string or an object, and luabind selects the form from the argument's type.
// The rest are bound directly.
void DefGraphicsApiTargetAndFrameEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    // LightsSetEnabled is kept with the render-wide switches, apart from the Light entries in
    // DefCameraAndLightEntries. RenderOneFrame and ExternalToolRenderOneFrame are separate Lua
    // names, not overloads, so a script has to choose between them explicitly.
    bound.def("RenderTextureCreate", &G::RenderTextureCreate)
        .def("RenderTextureRemove", ApiOverload<void(std::string)>(&G::RenderTextureRemove))
        .def("RenderTextureRemove", ApiOverload<void(IRenderTexture*)>(&G::RenderTextureRemove))
        .def("RenderTextureGet", &G::RenderTextureGet)
        .def("MultiRenderTargetCreate", &G::MultiRenderTargetCreate)
        .def("MultiRenderTargetRemove", ApiOverload<void(std::string)>(&G::MultiRenderTargetRemove))
        .def("MultiRenderTargetRemove", ApiOverload<void(IMultiRenderTarget*)>(&G::MultiRenderTargetRemove))
        .def("MultiRenderTargetGet", &G::MultiRenderTargetGet)
        .def("FontGet", &G::FontGet)
        .def("FontRemove", ApiOverload<void(std::string)>(&G::FontRemove))
        .def("FontRemove", ApiOverload<void(IFont*)>(&G::FontRemove))
        .def("FontRemoveAll", &G::FontRemoveAll)
        .def("RenderOneFrame", &G::RenderOneFrame)
        .def("ExternalToolRenderOneFrame", &G::ExternalToolRenderOneFrame)
        .def("ExternalToolSetWindowHandler", &G::ExternalToolSetWindowHandler)
        .def("ExternalToolResizeMainWindow", &G::ExternalToolResizeMainWindow)
        .def("ShadingSetType", &G::ShadingSetType)
        .def("LightsSetEnabled", &G::LightsSetEnabled)
        .def("RenderSystemSetWaitForVerticalBlank", &G::RenderSystemSetWaitForVerticalBlank)
        .def("RenderSystemGetWaitForVerticalBlank", &G::RenderSystemGetWaitForVerticalBlank);
}

}
