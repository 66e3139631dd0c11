// The graphics API class's entries for planes, render windows and the
// scene's ambient light, sky, fog and bounding boxes.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for planes, render windows, ambient light, world geometry, sky, fog and
// bounding boxes to the caller's class_ object. PlaneAdd is the one overloaded name, and its four
// signatures share a single Lua name that luabind resolves per call.
void DefGraphicsApiPlaneAndSceneEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    using TorvaneMath::CVector3;
    typedef IGraphicsInterface G;
    // An empty call selects the form without parameters and three vectors select the three-vector
    // form. With two arguments the second one decides: PlaneAdd(v, 5) takes the float form,
    // PlaneAdd(v, w) the two-vector form.
    bound.def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, float)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, const CVector3&)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*(const CVector3&, const CVector3&, const CVector3&)>(&G::PlaneAdd))
        .def("PlaneAdd", ApiOverload<IPlane*()>(&G::PlaneAdd))
        .def("PlaneRemove", &G::PlaneRemove)
        .def("RenderWindowGetMain", &G::RenderWindowGetMain)
        .def("RenderWindowGet", &G::RenderWindowGet)
        .def("RenderWindowAdd", &G::RenderWindowAdd)
        .def("RenderWindowRemove", &G::RenderWindowRemove)
        .def("AmbientLightSet", &G::AmbientLightSet)
        .def("AmbientLightGet", &G::AmbientLightGet)
        .def("WorldGeometrySet", &G::WorldGeometrySet)
        .def("SkyBoxSet", &G::SkyBoxSet)
        .def("FogSet", &G::FogSet)
        .def("FogGetColour", &G::FogGetColour)
        .def("FogGetDensity", &G::FogGetDensity)
        .def("FogGetStart", &G::FogGetStart)
        .def("FogGetEnd", &G::FogGetEnd)
        .def("BoundingBoxesShow", &G::BoundingBoxesShow)
        .def("BoundingBoxesGet", &G::BoundingBoxesGet);
}

}
