// The GUI API class's entries for the mouse cursor and the input the GUI is
// handed: showing and placing the cursor, injected mouse, key and time
// events.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiInterfaceParts.h"

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGUIInterface;

void DefGuiApiCursorAndInputEntries(class_<IGUIInterface>& bound)
{
    bound.def("MouseCursorShow", &IGUIInterface::MouseCursorShow)
        .def("MouseCursorHide", &IGUIInterface::MouseCursorHide)
        .def("MouseCursorIsVisible", &IGUIInterface::MouseCursorIsVisible)
        .def("MouseCursorDraw", &IGUIInterface::MouseCursorDraw)
        .def("MouseCursorSetPosition", &IGUIInterface::MouseCursorSetPosition)
        .def("MouseCursorGetPosition", &IGUIInterface::MouseCursorGetPosition)
        .def("MouseCursorOffsetPosition", &IGUIInterface::MouseCursorOffsetPosition)
        .def("InjectMouseMove", &IGUIInterface::InjectMouseMove)
        .def("InjectMouseLeaves", &IGUIInterface::InjectMouseLeaves)
        .def("InjectMouseButtonDown", &IGUIInterface::InjectMouseButtonDown)
        .def("InjectMouseButtonUp", &IGUIInterface::InjectMouseButtonUp)
        .def("InjectKeyDown", &IGUIInterface::InjectKeyDown)
        .def("InjectKeyUp", &IGUIInterface::InjectKeyUp)
        .def("InjectChar", &IGUIInterface::InjectChar)
        .def("InjectMouseWheelChange", &IGUIInterface::InjectMouseWheelChange)
        .def("InjectMousePosition", &IGUIInterface::InjectMousePosition)
        .def("InjectTimePulse", &IGUIInterface::InjectTimePulse);
}

}
