#ifndef AXILANE_GUIRANGECOMPONENTS_H
#define AXILANE_GUIRANGECOMPONENTS_H

// Components that stand for progress bars, radio buttons, scrollable panes,
// sheets, sliders, spinners and tabs of the GUI module (see GuiComponent.h);
// each kind only names its widget class and the GUI events it hears.

#include "components/GuiComponent.h"
#include "components/SceneComponentKinds.h"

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

    static constexpr const char* kClassName = "CComponentGUIProgressBar";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUIProgressBar.cpp";   ///< the source file it names
    /// Progress changed (65), then done (66).
    static const SGuiEventTable& GuiEvents();
};

/// A radio button: selection-state changes under 45.
class CComponentGUIRadioButton : public CGuiComponent<CComponentGUIRadioButton, TorvaneApi::IComponentGUIRadioButton>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUIRadioButton";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUIRadioButton.cpp";   ///< the source file it names
    /// Selection-state changes, under 45.
    static const SGuiEventTable& GuiEvents();
};

/// A scrollable pane: content-pane changes under 67 (its handler 68 hears only events raised on it directly).
class CComponentGUIScrollablePane : public CGuiComponent<CComponentGUIScrollablePane, TorvaneApi::IComponentGUIScrollablePane>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUIScrollablePane";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUIScrollablePane.cpp";   ///< the source file it names
    /// Content-pane changes, under 67.
    static const SGuiEventTable& GuiEvents();
};

/// A GUI sheet: linked only; its handlers 86 and 87 hear events raised on the component directly.
class CComponentGUISheet : public CGuiComponent<CComponentGUISheet, TorvaneApi::IComponentGUISheet>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUISheet";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUISheet.cpp";   ///< the source file it names
    /// None: the window is only linked.
    static const SGuiEventTable& GuiEvents();
};

/// A slider: value changes under 72.
class CComponentGUISlider : public CGuiComponent<CComponentGUISlider, TorvaneApi::IComponentGUISlider>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUISlider";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUISlider.cpp";   ///< the source file it names
    /// Value changes, under 72.
    static const SGuiEventTable& GuiEvents();
};

/// A spinner: value changes under 78.
class CComponentGUISpinner : public CGuiComponent<CComponentGUISpinner, TorvaneApi::IComponentGUISpinner>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUISpinner";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUISpinner.cpp";   ///< the source file it names
    /// Value changes, under 78.
    static const SGuiEventTable& GuiEvents();
};

/// A tab button: clicks under 79; a script sees "_id" only under "Call_script_event_exclusive".
class CComponentGUITabButton : public CGuiComponent<CComponentGUITabButton, TorvaneApi::IComponentGUITabButton>
{
public:
    using CGuiComponent::CGuiComponent;

    static constexpr const char* kClassName = "CComponentGUITabButton";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUITabButton.cpp";   ///< the source file it names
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

    static constexpr const char* kClassName = "CComponentGUITabControl";   ///< the class "Property not found" names
    static constexpr const char* kSourceFile = ".\\ComponentGUITabControl.cpp";   ///< the source file it names
    /// Selection changes, under 80.
    static const SGuiEventTable& GuiEvents();
};

}

#endif
