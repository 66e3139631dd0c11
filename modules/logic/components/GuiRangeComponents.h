#ifndef AXILANE_GUIRANGECOMPONENTS_H
#define AXILANE_GUIRANGECOMPONENTS_H

// Components that stand for progress bars, radio buttons, scrollable panes,
// sheets, sliders, spinners and tabs of the GUI module (see GuiComponent.h);
// each kind only names its widget class and the GUI events it hears.

#include "logic/components/GuiComponent.h"
#include "logic/components/SceneComponentKinds.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIContainers.h>
#include <TorvaneApi/GUIWindow.h>

namespace Axilane
{

/// A progress bar: progress changes under 65 and completion under 66.
class CComponentGUIProgressBar : public CGuiComponent<CComponentGUIProgressBar, TorvaneApi::IComponentGUIProgressBar>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIProgressBar";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIProgressBar.cpp";
    /// Progress changed (65), then done (66).
    static const SGuiEventTable& GuiEvents();
};

/// A radio button: selection-state changes under 45.
class CComponentGUIRadioButton : public CGuiComponent<CComponentGUIRadioButton, TorvaneApi::IComponentGUIRadioButton>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIRadioButton";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIRadioButton.cpp";
    /// Selection-state changes, under 45.
    static const SGuiEventTable& GuiEvents();
};

/// A scrollable pane: content-pane changes under 67 (its handler 68 hears only events raised on it directly).
class CComponentGUIScrollablePane
    : public CGuiComponent<CComponentGUIScrollablePane, TorvaneApi::IComponentGUIScrollablePane>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUIScrollablePane";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUIScrollablePane.cpp";
    /// Content-pane changes, under 67.
    static const SGuiEventTable& GuiEvents();
};

/// A GUI sheet: linked only; its handlers 86 and 87 hear events raised on the component directly.
class CComponentGUISheet : public CGuiComponent<CComponentGUISheet, TorvaneApi::IComponentGUISheet>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUISheet";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUISheet.cpp";
    /// None: the window is only linked.
    static const SGuiEventTable& GuiEvents();
};

/// A slider: value changes under 72.
class CComponentGUISlider : public CGuiComponent<CComponentGUISlider, TorvaneApi::IComponentGUISlider>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUISlider";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUISlider.cpp";
    /// Value changes, under 72.
    static const SGuiEventTable& GuiEvents();
};

/// A spinner: value changes under 78.
class CComponentGUISpinner : public CGuiComponent<CComponentGUISpinner, TorvaneApi::IComponentGUISpinner>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUISpinner";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUISpinner.cpp";
    /// Value changes, under 78.
    static const SGuiEventTable& GuiEvents();
};

/// A tab button: clicks under 79; a script sees "_id" only under "Call_script_event_exclusive".
class CComponentGUITabButton : public CGuiComponent<CComponentGUITabButton, TorvaneApi::IComponentGUITabButton>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUITabButton";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUITabButton.cpp";
    /// Clicks, under 79.
    static const SGuiEventTable& GuiEvents();
    /// "_id" only for a script run under "Call_script_event_exclusive".
    static bool PublishesIdUnder(uint16_t flags);
};

/// A tab control: selection changes under 80.
class CComponentGUITabControl : public CGuiComponent<CComponentGUITabControl, TorvaneApi::IComponentGUITabControl>
{
public:
    using CGuiComponent::CGuiComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGUITabControl";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGUITabControl.cpp";
    /// Selection changes, under 80.
    static const SGuiEventTable& GuiEvents();
};

}

#endif
