// The graphics API class's entries for the lock around a script's calls,
// the log and the HDR compositor.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ScriptContext.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

/// The API object as a script's unpaired LeaveContext error names it.
constexpr char kGraphicsApiName[] = "IGraphicsInterface";

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Appends the context lock, log and HDR operations to the graphics API class, as the first of the
// functions BindGraphicsInterfaceClass calls on its one description. Most entries are members of
// the interface itself; EnterContext and LeaveContext instead come from the CScriptContext
// template.
void DefGraphicsApiContextAndHdrEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    // Enter and Leave must name the same instantiation. The name array is itself a template
    // argument, and as a namespace-scope constant it has internal linkage, so an array with equal
    // text in another unit would give a different CScriptContext type. The Lua names are what
    // scripts type, HdrSetLuminaceAdaptation included, so they have to stay as spelled.
    bound.def("EnterContext", &CScriptContext<IGraphicsInterface, kGraphicsApiName>::Enter)
        .def("LeaveContext", &CScriptContext<IGraphicsInterface, kGraphicsApiName>::Leave)
        .def("Log", &G::Log)
        .def("HdrCreate", &G::HdrCreate)
        .def("HdrDestroy", &G::HdrDestroy)
        .def("HdrIsCreated", &G::HdrIsCreated)
        .def("HdrEnable", &G::HdrEnable)
        .def("HdrSetToneMapper", &G::HdrSetToneMapper)
        .def("HdrSetGlareType", &G::HdrSetGlareType)
        .def("HdrSetStarType", &G::HdrSetStarType)
        .def("HdrSetStarPasses", &G::HdrSetStarPasses)
        .def("HdrGetStarPasses", &G::HdrGetStarPasses)
        .def("HdrSetGlarePasses", &G::HdrSetGlarePasses)
        .def("HdrGetGlarePasses", &G::HdrGetGlarePasses)
        .def("HdrSetAutoKeying", &G::HdrSetAutoKeying)
        .def("HdrGetAutoKeying", &G::HdrGetAutoKeying)
        .def("HdrSetKey", &G::HdrSetKey)
        .def("HdrGetKey", &G::HdrGetKey)
        .def("HdrSetLuminaceAdaptation", &G::HdrSetLuminaceAdaptation)
        .def("HdrGetLuminaceAdaptation", &G::HdrGetLuminaceAdaptation)
        .def("HdrSetAdaptationScale", &G::HdrSetAdaptationScale)
        .def("HdrGetAdaptationScale", &G::HdrGetAdaptationScale)
        .def("HdrSetGlareStrength", &G::HdrSetGlareStrength)
        .def("HdrGetGlareStrength", &G::HdrGetGlareStrength)
        .def("HdrSetStarStrength", &G::HdrSetStarStrength)
        .def("HdrGetStarStrength", &G::HdrGetStarStrength);
}

}
