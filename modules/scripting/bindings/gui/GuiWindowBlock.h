/*
 * Fills a luabind class with the 120 entries shared by window classes, for whichever C++ window
 * type the caller names. The caller creates the class_ object and passes it to DefWindowBlock,
 * which sends that same object through five helpers, each adding its run of entries. No Lua state
 * is involved: scripts see nothing until the caller registers the filled object, as
 * BindGuiWindowClass does with module(state)[bound]. Overloads are chosen at compile time by the
 * signatures in WindowOverloads, so an interface that lacks one stops the build. At run time
 * luabind picks among entries of one name by the arguments of the call.
 */
#ifndef QUILLEX_BINDINGS_GUI_GUIWINDOWBLOCK_H
#define QUILLEX_BINDINGS_GUI_GUIWINDOWBLOCK_H

// The entries of a GUI window that every window class lists again: Lua
// classes have no bases, so each window kind binds the window's operations
// itself, before its own. Overloads are picked through member pointers of
// the window kind itself, so each kind binds them from its own interface.
// Results and parameters of the font, cursor image and tooltip kinds need
// their complete classes.

#include <luabind/class.hpp>

#include <Core/Base.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Quillex
{

/// The overloaded window operations of the window kind `Window`, one
/// member-pointer type per overload.
template <class Window>
struct WindowOverloads
{
    // The result is a raw pointer bound without an ownership policy: Lua does not delete the
    // window, and holding the result does not keep the window alive. A null result reaches the
    // script as nil.
    typedef TorvaneApi::IGUIWindow* (Window::*GetChildByName)(const std::string&);
    // Lua's argument type decides between name and ID: GetChild(5) takes this form, while
    // GetChild("5") looks for a window by name.
    typedef TorvaneApi::IGUIWindow* (Window::*GetChildById)(unsigned int);
    typedef bool (Window::*IsAncestorByName)(const std::string&);
    typedef bool (Window::*IsAncestorById)(unsigned int);
    // luabind turns nil into a null pointer for a pointer parameter, so IsAncestor(nil) matches
    // this form and neither of the other two.
    typedef bool (Window::*IsAncestorByWindow)(TorvaneApi::IGUIWindow*);
    // SetText is bound in this form alone; the cast is what singles it out of the overloads.
    typedef void (Window::*SetTextUtf8)(const std::string&);
    typedef void (Window::*SetFontByName)(const std::string&);
    typedef void (Window::*SetFontByFont)(TorvaneApi::IGUIFont*);
    // Shared by AddChildWindow and RemoveChildWindow, whose by-name and by-window forms have the
    // same signatures.
    typedef void (Window::*ChildByName)(const std::string&);
    typedef void (Window::*ChildByWindow)(TorvaneApi::IGUIWindow*);
    // Used for RemoveChildWindow alone: a child can be removed by ID but not added by one.
    typedef void (Window::*ChildById)(unsigned int);
    // Two strings against one image pointer, so the argument count already separates the two
    // cursor forms.
    typedef void (Window::*SetCursorByName)(const std::string&, const std::string&);
    typedef void (Window::*SetCursorByImage)(TorvaneApi::IGUIImage*);
};

/// Type, absolute flag, name, state and children (places 1 to 22).
template <class Window>
void DefWindowStateEntries(luabind::class_<Window>& bound)
{
    // O depends on the template parameter, which is why each use below needs typename before O::.
    typedef WindowOverloads<Window> O;
    // IsAbsolute and SetAbsolute are named through IGUIWindow and GetName through Core::CBase, so
    // a member of the same name declared in the window kind is not looked up for them. Window must
    // therefore derive from both. Overloads take a place each: GetChild fills places 15 and 16,
    // IsAncestor 20 to 22.
    bound.def("GetType", &Window::GetType)
        .def("IsAbsolute", &TorvaneApi::IGUIWindow::IsAbsolute)
        .def("SetAbsolute", &TorvaneApi::IGUIWindow::SetAbsolute)
        .def("GetName", &Core::CBase::GetName)
        .def("IsDestroyedByParent", &Window::IsDestroyedByParent)
        .def("IsAlwaysOnTop", &Window::IsAlwaysOnTop)
        .def("IsDisabled", &Window::IsDisabled)
        .def("IsVisible", &Window::IsVisible)
        .def("IsActive", &Window::IsActive)
        .def("IsClippedByParent", &Window::IsClippedByParent)
        .def("GetID", &Window::GetID)
        .def("GetChildCount", &Window::GetChildCount)
        .def("IsChildRecursive", &Window::IsChildRecursive)
        .def("IsChild", &Window::IsChild)
        .def("GetChild", static_cast<typename O::GetChildByName>(&Window::GetChild))
        .def("GetChild", static_cast<typename O::GetChildById>(&Window::GetChild))
        .def("GetChildRecursive", &Window::GetChildRecursive)
        .def("GetChildAtIndex", &Window::GetChildAtIndex)
        .def("GetActiveChild", &Window::GetActiveChild)
        .def("IsAncestor", static_cast<typename O::IsAncestorByName>(&Window::IsAncestor))
        .def("IsAncestor", static_cast<typename O::IsAncestorById>(&Window::IsAncestor))
        .def("IsAncestor", static_cast<typename O::IsAncestorByWindow>(&Window::IsAncestor));
}

/// Font, text, alpha, areas, capture, hit tests, input behaviour, tooltip,
/// look and modal state (places 23 to 58).
template <class Window>
void DefWindowQueryEntries(luabind::class_<Window>& bound)
{
    // None of these entries has a cast, so each name must stay free of overloads in every window
    // kind that uses the block. If one gains an overload, add its signature to WindowOverloads and
    // cast here, or the instantiation for that kind fails to compile.
    bound.def("GetFont", &Window::GetFont)
        .def("GetText", &Window::GetText)
        .def("InheritsAlpha", &Window::InheritsAlpha)
        .def("GetAlpha", &Window::GetAlpha)
        .def("GetEffectiveAlpha", &Window::GetEffectiveAlpha)
        .def("GetPixelRect", &Window::GetPixelRect)
        .def("GetInnerRect", &Window::GetInnerRect)
        .def("GetUnclippedInnerRect", &Window::GetUnclippedInnerRect)
        .def("GetCaptureWindow", &Window::GetCaptureWindow)
        .def("IsCapturedByThis", &Window::IsCapturedByThis)
        .def("IsCapturedByAncestor", &Window::IsCapturedByAncestor)
        .def("IsCapturedByChild", &Window::IsCapturedByChild)
        .def("IsHit", &Window::IsHit)
        .def("GetChildAtPosition", &Window::GetChildAtPosition)
        .def("GetTargetChildAtPosition", &Window::GetTargetChildAtPosition)
        .def("GetMouseCursor", &Window::GetMouseCursor)
        .def("GetPixelSizeX", &Window::GetPixelSizeX)
        .def("GetPixelSizeY", &Window::GetPixelSizeY)
        .def("RestoreOldCapture", &Window::RestoreOldCapture)
        .def("IsZOrderingEnabled", &Window::IsZOrderingEnabled)
        .def("WantsMulticlickEvents", &Window::WantsMulticlickEvents)
        .def("IsMouseAutorepeatEnabled", &Window::IsMouseAutorepeatEnabled)
        .def("GetAutorepeatDelay", &Window::GetAutorepeatDelay)
        .def("GetAutorepeatRate", &Window::GetAutorepeatRate)
        .def("DistributesCapturedInput", &Window::DistributesCapturedInput)
        .def("IsUsingDefaultTooltip", &Window::IsUsingDefaultTooltip)
        .def("GetTooltip", &Window::GetTooltip)
        .def("GetTooltipType", &Window::GetTooltipType)
        .def("GetTooltipText", &Window::GetTooltipText)
        .def("InheritsTooltipText", &Window::InheritsTooltipText)
        .def("IsRiseOnClickEnabled", &Window::IsRiseOnClickEnabled)
        .def("GetLookAndFeel", &Window::GetLookAndFeel)
        .def("GetModalState", &Window::GetModalState)
        .def("GetActiveSibling", &Window::GetActiveSibling)
        .def("IsMousePassTroughEnabled", &Window::IsMousePassTroughEnabled)
        .def("IsAutoWindow", &Window::IsAutoWindow);
}

/// Renaming, enabling, showing, activating, text, font, children, z-order,
/// capture and alpha (places 59 to 87).
template <class Window>
void DefWindowChangeEntries(luabind::class_<Window>& bound)
{
    typedef WindowOverloads<Window> O;
    // The by-name and by-object forms share one Lua name: SetFont with a string takes the first,
    // with a font object or nil the second. RemoveChildWindow accepts a string, a window or a
    // number.
    bound.def("Rename", &Window::Rename)
        .def("InitializeComponents", &Window::InitializeComponents)
        .def("SetDestroyedByParent", &Window::SetDestroyedByParent)
        .def("SetAlwaysOnTop", &Window::SetAlwaysOnTop)
        .def("SetEnabled", &Window::SetEnabled)
        .def("Enable", &Window::Enable)
        .def("Disable", &Window::Disable)
        .def("Show", &Window::Show)
        .def("Hide", &Window::Hide)
        .def("Activate", &Window::Activate)
        .def("Deactivate", &Window::Deactivate)
        .def("SetClippedByParent", &Window::SetClippedByParent)
        .def("SetID", &Window::SetID)
        .def("SetText", static_cast<typename O::SetTextUtf8>(&Window::SetText))
        .def("SetFont", static_cast<typename O::SetFontByName>(&Window::SetFont))
        .def("SetFont", static_cast<typename O::SetFontByFont>(&Window::SetFont))
        .def("AddChildWindow", static_cast<typename O::ChildByName>(&Window::AddChildWindow))
        .def("AddChildWindow", static_cast<typename O::ChildByWindow>(&Window::AddChildWindow))
        .def("RemoveChildWindow", static_cast<typename O::ChildByName>(&Window::RemoveChildWindow))
        .def("RemoveChildWindow", static_cast<typename O::ChildByWindow>(&Window::RemoveChildWindow))
        .def("RemoveChildWindow", static_cast<typename O::ChildById>(&Window::RemoveChildWindow))
        .def("MoveToFront", &Window::MoveToFront)
        .def("MoveToBack", &Window::MoveToBack)
        .def("CaptureInput", &Window::CaptureInput)
        .def("ReleaseInput", &Window::ReleaseInput)
        .def("SetRestoreCapture", &Window::SetRestoreCapture)
        .def("SetAlpha", &Window::SetAlpha)
        .def("SetInheritsAlpha", &Window::SetInheritsAlpha)
        .def("RequestRedraw", &Window::RequestRedraw);
}

/// Mouse cursor, autorepeat, destruction, tooltip, alignment, look and modal
/// state (places 88 to 105).
template <class Window>
void DefWindowBehaviourEntries(luabind::class_<Window>& bound)
{
    typedef WindowOverloads<Window> O;
    // An entry added or dropped here shifts the places after it, so the ranges stated above this
    // helper and the next one, and the total of 120, have to be updated with it.
    bound.def("SetMouseCursor", static_cast<typename O::SetCursorByName>(&Window::SetMouseCursor))
        .def("SetMouseCursor", static_cast<typename O::SetCursorByImage>(&Window::SetMouseCursor))
        .def("SetZOrderingEnabled", &Window::SetZOrderingEnabled)
        .def("SetWantsMulticlickEvents", &Window::SetWantsMulticlickEvents)
        .def("SetMouseAutorepeatEnabled", &Window::SetMouseAutorepeatEnabled)
        .def("SetAutorepeatDelay", &Window::SetAutorepeatDelay)
        .def("SetAutorepeatRate", &Window::SetAutorepeatRate)
        .def("SetDistributesCapturedInput", &Window::SetDistributesCapturedInput)
        .def("Destroy", &Window::Destroy)
        .def("SetTooltip", &Window::SetTooltip)
        .def("SetTooltipType", &Window::SetTooltipType)
        .def("SetTooltipText", &Window::SetTooltipText)
        .def("SetInheritsTooltipText", &Window::SetInheritsTooltipText)
        .def("SetRiseOnClickEnabled", &Window::SetRiseOnClickEnabled)
        .def("SetVerticalAlignement", &Window::SetVerticalAlignement)
        .def("SetHorizontalAlignement", &Window::SetHorizontalAlignement)
        .def("SetLookAndFeel", &Window::SetLookAndFeel)
        .def("SetModalState", &Window::SetModalState);
}

/// Position, size, mouse pass-through and properties (places 106 to 120).
template <class Window>
void DefWindowGeometryEntries(luabind::class_<Window>& bound)
{
    // These two signatures name Core::CPropertiesCollection instead of Window, so they do not vary
    // with the window kind and stay local rather than joining WindowOverloads. Window has to
    // derive from that class for the entries to compile.
    typedef std::string (Core::CPropertiesCollection::*GetValueByName)(const std::string&,
                                                                      Core::CPropertiesCollection*);
    typedef void (Core::CPropertiesCollection::*SetValueByName)(const std::string&, const std::string&,
                                                               Core::CPropertiesCollection*);
    // A script must pass the trailing collection argument of both property entries, since a member
    // pointer carries no default: GetPropertyValue takes two arguments after the window and
    // SetPropertyValue three. A nil there arrives as a null pointer.
    bound.def("SetPosition", &Window::SetPosition)
        .def("SetXPosition", &Window::SetXPosition)
        .def("SetYPosition", &Window::SetYPosition)
        .def("SetSize", &Window::SetSize)
        .def("SetWidth", &Window::SetWidth)
        .def("SetHeight", &Window::SetHeight)
        .def("SetMaxSize", &Window::SetMaxSize)
        .def("SetMinSize", &Window::SetMinSize)
        .def("GetWidth", &Window::GetWidth)
        .def("GetHeight", &Window::GetHeight)
        .def("GetXPosition", &Window::GetXPosition)
        .def("GetYPosition", &Window::GetYPosition)
        .def("SetMousePassTroughEnabled", &Window::SetMousePassTroughEnabled)
        .def("GetPropertyValue", static_cast<GetValueByName>(&Core::CPropertiesCollection::GetPropertyValue))
        .def("SetPropertyValue", static_cast<SetValueByName>(&Core::CPropertiesCollection::SetPropertyValue));
}

/// Binds the 120 window operations on the window class `Window`, in the
/// order every window class lists them.
template <class Window>
void DefWindowBlock(luabind::class_<Window>& bound)
{
    // The calls follow the stated places: 22, 36, 29, 18 and 15 entries, 120 in all. Because 8 of
    // them are further overloads of a name already bound, scripts see 112 distinct names. A window
    // kind calls this before adding its own entries, so swapping two calls would reorder the list
    // for every kind.
    DefWindowStateEntries(bound);
    DefWindowQueryEntries(bound);
    DefWindowChangeEntries(bound);
    DefWindowBehaviourEntries(bound);
    DefWindowGeometryEntries(bound);
}

}

#endif
