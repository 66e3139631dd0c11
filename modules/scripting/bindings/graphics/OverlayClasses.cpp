// Overlays and their elements. Lua classes have no bases, so the element
// kinds each list the shared element entries again: the panels' interfaces
// derive from the container's, the text area's only has the same operations.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/OverlayAndTargetParts.h"

#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsOverlays.h>

namespace Quillex
{

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::IOverlay;
using TorvaneApi::IOverlayBorderPanelElement;
using TorvaneApi::IOverlayContainer;
using TorvaneApi::IOverlayPanelElement;
using TorvaneApi::IOverlayTextAreaElement;

// Builds five luabind class descriptions, one for overlays and four for the element kinds, and
// registers them with a Lua state. Each builder fills a local class_ object and returns it by
// value, and nothing reaches Lua until BindOverlayClasses hands that object to luabind::module.
// The element builders take their common entries from two templates and then add what is
// particular to their kind. The two panel kinds also get pointer casts to the container, which the
// text area does without. No state is kept between the builders.
class_<IOverlay> OverlayClass()
{
    // The string is the name scripts see, while the template argument is the C++ type luabind
    // checks objects against. The two are not tied together, so renaming the C++ interface leaves
    // scripts alone, but changing the string breaks every script that uses it.
    class_<IOverlay> bound("IOverlay");
    // The two plain element look-ups always throw; they stay callable so a
    // script learns that from the engine's own error.
    bound.def("Show", &IOverlay::Show)
        .def("Hide", &IOverlay::Hide)
        .def("IsVisible", &IOverlay::IsVisible)
        .def("GetName", &CBase::GetName)
        .def("SetElementText", &IOverlay::SetElementText)
        .def("GetZOrder", &IOverlay::GetZOrder)
        .def("SetScroll", &IOverlay::SetScroll)
        .def("GetScrollX", &IOverlay::GetScrollX)
        .def("GetScrollY", &IOverlay::GetScrollY)
        .def("Scroll", &IOverlay::Scroll)
        .def("SetRotate", &IOverlay::SetRotate)
        .def("GetRotate", &IOverlay::GetRotate)
        .def("Rotate", &IOverlay::Rotate)
        .def("SetScale", &IOverlay::SetScale)
        .def("GetScaleX", &IOverlay::GetScaleX)
        .def("GetScaleY", &IOverlay::GetScaleY)
        .def("GetElementAt", &IOverlay::GetElementAt)
        .def("OverlayGetElement", &IOverlay::OverlayGetElement)
        .def("OverlayGetContainer", &IOverlay::OverlayGetContainer)
        .def("OverlayGetTextAreaElement", &IOverlay::OverlayGetTextAreaElement)
        .def("OverlayGetPanelElement", &IOverlay::OverlayGetPanelElement)
        .def("OverlayGetBorderPanelElement", &IOverlay::OverlayGetBorderPanelElement)
        .def("Add2dElement", &IOverlay::Add2dElement)
        .def("Remove2dElement", &IOverlay::Remove2dElement)
        .def("Add3dElement", &IOverlay::Add3dElement)
        .def("Remove3dElement", &IOverlay::Remove3dElement)
        .def("Clear", &IOverlay::Clear);
    DefPropertyValueEntries(bound);
    return bound;
}

/// The entries every element kind starts with. `Element` is the container
/// or an interface with the same operations, so one list serves all four.
template <class Element>
void DefSharedElementEntries(class_<Element>& bound)
{
    // The entries are taken through Element rather than a fixed interface, so each instantiation
    // binds that kind's own operations. An operation added here has to exist, without overloads,
    // in all four interfaces, or one of the instantiations stops compiling.
    bound.def("Show", &Element::Show)
        .def("Hide", &Element::Hide)
        .def("IsVisible", &Element::IsVisible)
        .def("IsEnabled", &Element::IsEnabled)
        .def("SetEnabled", &Element::SetEnabled)
        .def("SetDimensions", &Element::SetDimensions)
        .def("SetPosition", &Element::SetPosition)
        .def("SetWidth", &Element::SetWidth)
        .def("SetHeight", &Element::SetHeight)
        .def("SetLeft", &Element::SetLeft)
        .def("SetTop", &Element::SetTop)
        .def("GetWidth", &Element::GetWidth)
        .def("GetHeight", &Element::GetHeight)
        .def("SetMaterialName", &Element::SetMaterialName)
        .def("GetMaterialName", &Element::GetMaterialName)
        .def("SetCaption", &Element::SetCaption)
        .def("GetCaption", &Element::GetCaption)
        .def("SetColour", &Element::SetColour)
        .def("GetColour", &Element::GetColour)
        .def("SetMetricsMode", &Element::SetMetricsMode)
        .def("SetHorizontalAllignement", &Element::SetHorizontalAllignement)
        .def("SetVerticalAllignement", &Element::SetVerticalAllignement);
}

/// The tiling, texture-coordinate and transparency setters both panels have.
template <class Panel>
void DefPanelEntries(class_<Panel>& bound)
{
    // Instantiated for the plain and the bordered panel, so an entry belongs here only if both
    // interfaces have the operation. What just one of them offers is added in that panel's own
    // builder.
    bound.def("SetTiling", &Panel::SetTiling)
        .def("GetTileX", &Panel::GetTileX)
        .def("GetTileY", &Panel::GetTileY)
        .def("SetUV", &Panel::SetUV)
        .def("SetTransparent", &Panel::SetTransparent);
}

class_<IOverlayContainer> ContainerClass()
{
    class_<IOverlayContainer> bound("IOverlayContainer");
    DefSharedElementEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

// No AddPointerCasts call here, unlike the panels: the text area's interface does not derive from
// IOverlayContainer, so there is no base pointer to convert to. Sharing the entry list gives it
// the same methods, not the same type.
class_<IOverlayTextAreaElement> TextAreaClass()
{
    class_<IOverlayTextAreaElement> bound("IOverlayTextAreaElement");
    DefSharedElementEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

class_<IOverlayPanelElement> PanelClass()
{
    class_<IOverlayPanelElement> bound("IOverlayPanelElement");
    DefSharedElementEntries(bound);
    DefPanelEntries(bound);
    // Bound here and not in DefPanelEntries, so scripts can read the transparency back from a
    // plain panel, while the bordered panel's list has the setter alone.
    bound.def("GetTransparent", &IOverlayPanelElement::GetTransparent);
    DefPropertyValueEntries(bound);
    // A panel is a container wherever one is taken (an overlay's 2-D layer).
    AddPointerCasts<IOverlayPanelElement, IOverlayContainer>(bound);
    return bound;
}

class_<IOverlayBorderPanelElement> BorderPanelClass()
{
    class_<IOverlayBorderPanelElement> bound("IOverlayBorderPanelElement");
    DefSharedElementEntries(bound);
    DefPanelEntries(bound);
    bound.def("SetBorderSize", &IOverlayBorderPanelElement::SetBorderSize)
        .def("GetBorderLeftSize", &IOverlayBorderPanelElement::GetBorderLeftSize)
        .def("GetBorderRightSize", &IOverlayBorderPanelElement::GetBorderRightSize)
        .def("GetBorderTopSize", &IOverlayBorderPanelElement::GetBorderTopSize)
        .def("GetBorderBottomSize", &IOverlayBorderPanelElement::GetBorderBottomSize);
    DefPropertyValueEntries(bound);
    // The same conversion the plain panel gets. Listing the container's methods again does not
    // make luabind accept the object as a container, so without this line a bordered panel would
    // be refused as an argument of that type.
    AddPointerCasts<IOverlayBorderPanelElement, IOverlayContainer>(bound);
    return bound;
}

}

// Expects the binding exception handler to be in place already: BindOverlayAndTargetClasses
// installs it before calling here, and this function does not do so itself. That matters for
// entries that throw, such as the two plain element look-ups.
void BindOverlayClasses(lua_State* state)
{
    // A module call without a name registers into Lua's global table, so the class is reached as a
    // plain global, IOverlay. Each statement finishes registering its class before the next one is
    // built.
    luabind::module(state)[OverlayClass()];
    luabind::module(state)[ContainerClass()];
    luabind::module(state)[TextAreaClass()];
    luabind::module(state)[PanelClass()];
    luabind::module(state)[BorderPanelClass()];
}

}
