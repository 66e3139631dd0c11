// The graphics and GUI classes that other steps take and return, registered
// without members until their own bindings give them entries, so that such
// objects can pass through scripts and `gapi` and `guiapi` are set.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

namespace Quillex
{

void BindGraphicsPlaceholderClasses(lua_State* state)
{
    using luabind::class_;
    luabind::module(state)[class_<TorvaneApi::INode>("INode")];
    luabind::module(state)[class_<TorvaneApi::IMesh>("IMesh")];
    luabind::module(state)[class_<TorvaneApi::IMeshInstance>("IMeshInstance")];
    luabind::module(state)[class_<TorvaneApi::IPlane>("IPlane")];
    luabind::module(state)[class_<TorvaneApi::ICamera>("ICamera")];
    luabind::module(state)[class_<TorvaneApi::IGraphicsInterface>("IGraphicsInterface")];
}

void BindGuiPlaceholderClasses(lua_State* state)
{
    luabind::module(state)[luabind::class_<TorvaneApi::IGUIInterface>("IGUIInterface")];
}

}
