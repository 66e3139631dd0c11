#ifndef TORVANEAPI_GUIBUTTONS_H
#define TORVANEAPI_GUIBUTTONS_H

// The API objects of the GUI's buttons and range controls: check boxes, push
// and radio buttons, tab buttons and thumbs (all buttons), progress bars,
// scroll bars, sliders and spinners, title bars, tooltips and drag
// containers. Each interface adds its own operations after those of the
// window (and, for buttons, IsPushed). Every quantity lives in the GUI
// library's widget: the wrappers read and write it there on each call.

#include <TorvaneApi/GUIWindow.h>

#include <string>
#include <utility>

namespace TorvaneApi
{

class IGUIImage;
class IGUIThumb;

/// How a spinner reads the text typed into it.
enum GUI_TEXTINPUTMODE
{
    GGTIM_FLOATINGPOINT = 0,
    GGTIM_INTEGER = 1,
    GGTIM_HEXADECIMAL = 2,
    GGTIM_OCTAL = 3
};

/// A range of a thumb's movement: the minimum first, the maximum second.
typedef std::pair<float, float> GUIRange;

/// A check box: a button with a selection state of its own.
class IGUICheckbox : public IGUIButton
{
public:
    /// Checks or clears the box.
    virtual void SetSelected(bool selected) = 0;
    /// 1 while the box is checked, 0 otherwise.
    virtual int GetSelected() = 0;
};

/// A push button.
class IGUIPushButton : public IGUIButton
{
};

/// A radio button: one selected button per group id among its siblings.
class IGUIRadioButton : public IGUIButton
{
public:
    /// Whether the button is the selected one of its group.
    virtual bool IsSelected() = 0;
    /// The group the button belongs to.
    virtual int GetGroupID() = 0;
    /// Selects the button (deselecting the others of its group) or clears it.
    virtual void SetSelected(bool selected) = 0;
    /// Moves the button to another group.
    virtual void SetGroupID(int group) = 0;
    /// The selected button of this button's group, or null when none is.
    virtual IGUIRadioButton* GetSelectedButtonInGroup() = 0;
};

/// A progress bar: a progress between 0 and 1 and a step size.
class IGUIProgressBar : public IGUIWindow
{
public:
    /// The current progress.
    virtual float GetProgress() = 0;
    /// The step size Step adds.
    virtual float GetStep() = 0;
    /// Sets the progress (the GUI library limits it to 0..1).
    virtual void SetProgress(float progress) = 0;
    /// Sets the step size; the progress stays.
    virtual void SetStepSize(float step) = 0;
    /// Adds the step size to the progress.
    virtual void Step() = 0;
    /// Adds `delta` to the progress.
    virtual void AdjustProgress(float delta) = 0;
};

/// A scroll bar over a document: its size, the visible page, the step of
/// its buttons and the overlap of page steps.
class IGUIScrollbar : public IGUIWindow
{
public:
    /// The size of the scrolled document.
    virtual float GetDocumentSize() = 0;
    /// The size of the visible page.
    virtual float GetPageSize() = 0;
    /// The distance the increase and decrease buttons scroll.
    virtual float GetStepSize() = 0;
    /// The part of the page kept in view by a page step.
    virtual float GetOverlapSize() = 0;
    /// The scroll position.
    virtual float GetScrollPosition() = 0;
    /// The scroll bar's increase button.
    virtual IGUIPushButton* GetIncreaseButton() = 0;
    /// The scroll bar's decrease button.
    virtual IGUIPushButton* GetDecreaseButton() = 0;
    /// The scroll bar's thumb.
    virtual IGUIThumb* GetThumb() = 0;
    /// Lays out the scroll bar's parts again.
    virtual void InitialiseComponents() = 0;
    /// Sets the document size.
    virtual void SetDocumentSize(float size) = 0;
    /// Sets the page size.
    virtual void SetPageSize(float size) = 0;
    /// Sets the step size.
    virtual void SetStepSize(float size) = 0;
    /// Sets the overlap size.
    virtual void SetOverlapSize(float size) = 0;
    /// Sets the scroll position (the GUI library keeps it inside the document).
    virtual void SetScrollPosition(float position) = 0;
};

/// A slider: a value from 0 to a maximum, moved by its thumb or by clicks.
class IGUISlider : public IGUIWindow
{
public:
    /// The current value.
    virtual float GetCurrentValue() = 0;
    /// The maximum value.
    virtual float GetMaxValue() = 0;
    /// The distance a click beside the thumb moves the value.
    virtual float GetClickStep() = 0;
    /// The slider's thumb.
    virtual IGUIThumb* GetThumb() = 0;
    /// Lays out the slider's parts again.
    virtual void InitialiseComponents() = 0;
    /// Sets the maximum value.
    virtual void SetMaxValue(float value) = 0;
    /// Sets the current value (the GUI library keeps it within 0..maximum).
    virtual void SetCurrentValue(float value) = 0;
    /// Sets the click step.
    virtual void SetClickStep(float step) = 0;
};

/// A spinner: a number typed or stepped between a minimum and a maximum.
class IGUISpinner : public IGUIWindow
{
public:
    /// Lays out the spinner's parts again.
    virtual void InitialiseComponents() = 0;
    /// The current value.
    virtual float GetCurrentValue() = 0;
    /// The step of the arrow buttons.
    virtual float GetStepSize() = 0;
    /// The largest value.
    virtual float GetMaximumValue() = 0;
    /// The smallest value.
    virtual float GetMinimumValue() = 0;
    /// How typed text is read (a GUI_TEXTINPUTMODE number).
    virtual unsigned int GetTextInputMode() = 0;
    /// Sets the current value.
    virtual void SetCurrentValue(float value) = 0;
    /// Sets the step of the arrow buttons.
    virtual void SetStepSize(float step) = 0;
    /// Sets the largest value.
    virtual void SetMaximumValue(float value) = 0;
    /// Sets the smallest value.
    virtual void SetMinimumValue(float value) = 0;
    /// Sets how typed text is read; a number outside GUI_TEXTINPUTMODE changes nothing.
    virtual void SetTextInputMode(unsigned int mode) = 0;
};

/// The button of one page of a tab control; its target is the page.
class IGUITabButton : public IGUIButton
{
public:
    /// Selects or deselects the tab button.
    virtual void SetSelected(bool selected) = 0;
    /// Whether the tab button is selected.
    virtual bool IsSelected() = 0;
    /// Makes `window` the page the button stands for (null: none).
    virtual void SetTargetWindow(IGUIWindow* window) = 0;
    /// The page the button stands for, or null.
    virtual IGUIWindow* GetTargetWindow() = 0;
};

/// The draggable knob of a scroll bar or slider.
class IGUIThumb : public IGUIButton
{
public:
    /// Whether the thumb's owner follows it while it is dragged.
    virtual bool IsHotTracked() = 0;
    /// Whether the thumb moves vertically.
    virtual bool IsVertFree() = 0;
    /// Whether the thumb moves horizontally.
    virtual bool IsHorzFree() = 0;
    /// The vertical range the thumb moves in.
    virtual GUIRange GetVertRange() = 0;
    /// The horizontal range the thumb moves in.
    virtual GUIRange GetHorzRange() = 0;
    /// Sets whether the owner follows the thumb while it is dragged.
    virtual void SetHotTracked(bool value) = 0;
    /// Sets whether the thumb moves vertically.
    virtual void SetVertFree(bool value) = 0;
    /// Sets whether the thumb moves horizontally.
    virtual void SetHorzFree(bool value) = 0;
    /// Sets the vertical range, minimum first.
    virtual void SetVertRange(float minimum, float maximum) = 0;
    /// Sets the horizontal range, minimum first.
    virtual void SetHorzRange(float minimum, float maximum) = 0;
};

/// The bar by which a frame window is dragged.
class IGUITitlebar : public IGUIWindow
{
public:
    /// Whether dragging the bar moves its frame window.
    virtual bool IsDraggingEnabled() = 0;
    /// Sets whether dragging the bar moves its frame window.
    virtual void SetDraggingEnabled(bool value) = 0;
};

/// A tooltip window: shown over its target window after a hover time.
class IGUITooltip : public IGUIWindow
{
public:
    /// Makes `window` the tooltip's target (null: none).
    virtual void SetTargetWindow(IGUIWindow* window) = 0;
    /// The tooltip's target window, or null.
    virtual IGUIWindow* GetTargetWindow() = 0;
    /// Starts the hover time again.
    virtual void ResetTimer() = 0;
    /// Seconds the mouse hovers before the tooltip shows.
    virtual float GetHoverTime() = 0;
    /// Sets the seconds the tooltip stays shown.
    virtual void SetDisplayTime(float seconds) = 0;
    /// Seconds the tooltip takes to fade.
    virtual float GetFadeTime() = 0;
    /// Sets the seconds the mouse hovers before the tooltip shows.
    virtual void SetHoverTime(float seconds) = 0;
    /// Seconds the tooltip stays shown.
    virtual float GetDisplayTime() = 0;
    /// Sets the seconds the tooltip takes to fade.
    virtual void SetFadeTime(float seconds) = 0;
    /// Places the tooltip beside the mouse cursor.
    virtual void PositionSelf() = 0;
    /// Sizes the tooltip to its text.
    virtual void SizeSelf() = 0;
    /// The width of the tooltip's text in pixels.
    virtual float GetTextSizeX() = 0;
    /// The height of the tooltip's text in pixels.
    virtual float GetTextSizeY() = 0;
};

/// A window the user drags with the mouse and drops on other windows.
class IGUIDragContainer : public IGUIWindow
{
public:
    /// Whether the window can be dragged.
    virtual bool IsDraggingEnabled() = 0;
    /// Sets whether the window can be dragged.
    virtual void SetDraggingEnabled(bool value) = 0;
    /// Whether the window is being dragged now.
    virtual bool IsBeingDragged() = 0;
    /// Pixels the mouse moves before a drag starts.
    virtual float GetPixelDragThreshold() = 0;
    /// Sets the pixels the mouse moves before a drag starts.
    virtual void SetPixelDragThreshold(float pixels) = 0;
    /// The window's alpha while dragged.
    virtual float GetDragAlpha() = 0;
    /// Sets the window's alpha while dragged.
    virtual void SetDragAlpha(float alpha) = 0;
    /// The mouse cursor image while dragging, or null.
    virtual IGUIImage* GetDragCursorImage() = 0;
    /// Sets the mouse cursor image while dragging by image set and image name.
    virtual void SetDragCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the mouse cursor image while dragging (null: the default cursor).
    virtual void SetDragCursorImage(IGUIImage* image) = 0;
    /// The window under the dragged window that would take the drop, or null.
    virtual IGUIWindow* GetCurrentDropTarget() = 0;
};

}

#endif
