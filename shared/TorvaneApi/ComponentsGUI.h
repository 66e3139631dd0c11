#ifndef TORVANEAPI_COMPONENTSGUI_H
#define TORVANEAPI_COMPONENTSGUI_H

// The typed interfaces of the components that stand for GUI widgets. Each
// widget except frame windows and sheets sends its events to the component
// once linked.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class IGUIButton;
class IGUICheckbox;
class IGUICombobox;
class IGUIEditbox;
class IGUIFrameWindow;
class IGUIListbox;
class IGUIMultilineEditbox;
class IGUIPopupMenu;
class IGUIProgressBar;
class IGUIRadioButton;
class IGUIScrollablePane;
class IGUISheet;
class IGUISlider;
class IGUISpinner;
class IGUITabButton;
class IGUITabControl;

/// A component whose widget sends its events to the component once linked.
template <class Object>
class TORVANE_COMPONENT_API IComponentGUIWidget : public IComponentLink<Object>
{
public:
    using IComponentLink<Object>::IComponentLink;

    /// Links the widget and subscribes the component to its events (ending the
    /// previous widget's subscription).
    void SetComponentObject(Object* object) override = 0;

protected:
    bool acceptEvents = false;   ///< whether the widget's events reach the component
};

/// A widget component whose widget sends two kinds of events.
template <class Object>
class TORVANE_COMPONENT_API IComponentGUIWidgetPair : public IComponentGUIWidget<Object>
{
public:
    using IComponentGUIWidget<Object>::IComponentGUIWidget;

protected:
    bool acceptSecondEvents = false;   ///< whether the widget's second kind of events reaches the component
};

/// A push button.
class TORVANE_COMPONENT_API IComponentGUIButton : public IComponentGUIWidget<IGUIButton>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A check box.
class TORVANE_COMPONENT_API IComponentGUICheckButton : public IComponentGUIWidget<IGUICheckbox>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A frame window.
class TORVANE_COMPONENT_API IComponentGUIFrameWindow : public IComponentLink<IGUIFrameWindow>
{
public:
    using IComponentLink::IComponentLink;
};

/// A one-line edit box.
class TORVANE_COMPONENT_API IComponentGUIEditbox : public IComponentGUIWidget<IGUIEditbox>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A combo box.
class TORVANE_COMPONENT_API IComponentGUICombobox : public IComponentGUIWidgetPair<IGUICombobox>
{
public:
    using IComponentGUIWidgetPair::IComponentGUIWidgetPair;
};

/// A list box.
class TORVANE_COMPONENT_API IComponentGUIListbox : public IComponentGUIWidget<IGUIListbox>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A multi-line edit box.
class TORVANE_COMPONENT_API IComponentGUIMultilineEditbox : public IComponentGUIWidget<IGUIMultilineEditbox>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A pop-up menu.
class TORVANE_COMPONENT_API IComponentGUIPopupMenu : public IComponentGUIWidgetPair<IGUIPopupMenu>
{
public:
    using IComponentGUIWidgetPair::IComponentGUIWidgetPair;
};

/// A progress bar.
class TORVANE_COMPONENT_API IComponentGUIProgressBar : public IComponentGUIWidgetPair<IGUIProgressBar>
{
public:
    using IComponentGUIWidgetPair::IComponentGUIWidgetPair;
};

/// A radio button.
class TORVANE_COMPONENT_API IComponentGUIRadioButton : public IComponentGUIWidget<IGUIRadioButton>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A scrollable pane.
class TORVANE_COMPONENT_API IComponentGUIScrollablePane : public IComponentGUIWidget<IGUIScrollablePane>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A GUI sheet.
class TORVANE_COMPONENT_API IComponentGUISheet : public IComponentLink<IGUISheet>
{
public:
    using IComponentLink::IComponentLink;
};

/// A slider.
class TORVANE_COMPONENT_API IComponentGUISlider : public IComponentGUIWidget<IGUISlider>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A spinner.
class TORVANE_COMPONENT_API IComponentGUISpinner : public IComponentGUIWidget<IGUISpinner>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A tab button.
class TORVANE_COMPONENT_API IComponentGUITabButton : public IComponentGUIWidget<IGUITabButton>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

/// A tab control.
class TORVANE_COMPONENT_API IComponentGUITabControl : public IComponentGUIWidget<IGUITabControl>
{
public:
    using IComponentGUIWidget::IComponentGUIWidget;
};

}

#endif
