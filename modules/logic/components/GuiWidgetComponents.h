#ifndef AXILANE_GUIWIDGETCOMPONENTS_H
#define AXILANE_GUIWIDGETCOMPONENTS_H

// Components that stand for buttons, check boxes, text entries, lists, frame
// windows and pop-up menus of the GUI module (see GuiComponent.h); each kind
// only names its widget class and the GUI events it hears.

#include "logic/components/GuiComponent.h"
#include "logic/components/SceneComponentKinds.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIEditboxes.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIMenus.h>
#include <TorvaneApi/GUIWindow.h>

namespace Axilane
{

/// A push button: its clicks under 44.
class CComponentGUIButton : public CGuiComponent<CComponentGUIButton, TorvaneApi::IComponentGUIButton>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIButton";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIButton.cpp";
    /// Clicks, under 44.
    static const SGuiEventTable& GuiEvents();
};

/// A check box: changes of its check state under 46.
class CComponentGUICheckButton : public CGuiComponent<CComponentGUICheckButton, TorvaneApi::IComponentGUICheckButton>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUICheckButton";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUICheckbutton.cpp";
    /// Check-state changes, under 46.
    static const SGuiEventTable& GuiEvents();
};

/// A combo box: list selection changes under 50, accepted text under 51 and accepted list selections under 49.
class CComponentGUICombobox : public CGuiComponent<CComponentGUICombobox, TorvaneApi::IComponentGUICombobox>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUICombobox";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUICombobox.cpp";
    /// Selection changed (50), text accepted (51), selection accepted (49); ended in reverse.
    static const SGuiEventTable& GuiEvents();
};

/// A one-line edit box: accepted text under 47.
class CComponentGUIEditbox : public CGuiComponent<CComponentGUIEditbox, TorvaneApi::IComponentGUIEditbox>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIEditbox";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIEditbox.cpp";
    /// Accepted text, under 47.
    static const SGuiEventTable& GuiEvents();
};

/// A frame window: linked only; its handlers 57 and 58 hear events raised on the component directly.
class CComponentGUIFrameWindow : public CGuiComponent<CComponentGUIFrameWindow, TorvaneApi::IComponentGUIFrameWindow>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIFrameWindow";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIFrameWindow.cpp";
    /// None: the window is only linked.
    static const SGuiEventTable& GuiEvents();
};

/// A list box: selection changes under 56.
class CComponentGUIListbox : public CGuiComponent<CComponentGUIListbox, TorvaneApi::IComponentGUIListbox>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIListbox";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIListbox.cpp";
    /// List-box selection changes, under 56.
    static const SGuiEventTable& GuiEvents();
};

/// A multi-line edit box: text-selection changes under 61.
class CComponentGUIMultilineEditbox
    : public CGuiComponent<CComponentGUIMultilineEditbox, TorvaneApi::IComponentGUIMultilineEditbox>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIMultilineEditbox";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIMultilineEditbox.cpp";
    /// Text-selection changes, under 61, the one event the kind declares.
    static const SGuiEventTable& GuiEvents();
};

/// A pop-up menu: its opening under 84 and its closing under 85.
class CComponentGUIPopupMenu : public CGuiComponent<CComponentGUIPopupMenu, TorvaneApi::IComponentGUIPopupMenu>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIPopupMenu";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIPopupMenu.cpp";
    /// Opened (84), then closed (85).
    static const SGuiEventTable& GuiEvents();
};

}

#endif
