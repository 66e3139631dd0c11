#ifndef TORVANEAPI_GUIWINDOW_H
#define TORVANEAPI_GUIWINDOW_H

// The API objects of GUI windows. Every window the GUI API object hands out
// is wrapped in one object of the window family; the family shares the
// operations of IGUIWindow, and each widget class adds its own after them.
//
// Texts handed in reach the GUI library as UTF-8 when they are valid UTF-8,
// else one character per byte; texts handed back are UTF-8. Positions and
// sizes are pixels while the window is absolute (IsAbsolute), fractions of
// the parent otherwise.

#include <Core/Base.h>
#include <TorvaneApi/GUITypes.h>
#include <TorvaneMath/Rectangle.h>

#include <string>

namespace TorvaneApi
{

/// A GUI window: the operations every window wrapper offers, in this order.
class IGUIWindow : public Core::CBase
{
public:
    /// Whether positions and sizes are pixels (true) or fractions of the parent (false).
    bool IsAbsolute() const { return absolute; }

    /// Switches between pixels and fractions for later reads and writes.
    virtual void SetAbsolute(bool value) = 0;
    /// The GUI API object that made the wrapper, or null.
    virtual IGUIInterface* GetGUIInterface() = 0;
    /// The parent window, or null for a root.
    virtual IGUIWindow* GetParent() = 0;
    /// The window's type ("TaharezLook/Button").
    virtual std::string GetType() = 0;
    /// Whether the parent destroys the window with itself.
    virtual bool IsDestroyedByParent() = 0;
    /// Whether the window stays above its siblings.
    virtual bool IsAlwaysOnTop() = 0;
    /// Whether the window is disabled (with localOnly false: it or an ancestor).
    virtual bool IsDisabled(bool localOnly) = 0;
    /// Whether the window and all its ancestors are visible.
    virtual bool IsVisible() = 0;
    /// Whether the window is active.
    virtual bool IsActive() = 0;
    /// Whether the parent clips the window.
    virtual bool IsClippedByParent() = 0;
    /// The window's identifier number.
    virtual unsigned int GetID() = 0;
    /// The number of child windows.
    virtual unsigned int GetChildCount() = 0;
    /// Whether a window of that identifier lies anywhere below this one.
    virtual bool IsChildRecursive(unsigned int id) = 0;
    /// Whether the window is a direct child.
    virtual bool IsChild(IGUIWindow* window) = 0;
    /// The child of that identifier; E_ITEM_NOT_FOUND when there is none.
    virtual IGUIWindow* GetChild(unsigned int id) = 0;
    /// The child of that name (or name path); E_ITEM_NOT_FOUND when there is none.
    virtual IGUIWindow* GetChild(const std::string& name) = 0;
    /// The first window of that identifier anywhere below this one, or null.
    virtual IGUIWindow* GetChildRecursive(unsigned int id) = 0;
    /// The child at that index; E_ITEM_NOT_FOUND when out of range.
    virtual IGUIWindow* GetChildAtIndex(short index) = 0;
    /// The active child, or null.
    virtual IGUIWindow* GetActiveChild() = 0;
    /// Whether the window is an ancestor of this one.
    virtual bool IsAncestor(IGUIWindow* window) = 0;
    /// Whether a window of that identifier is an ancestor.
    virtual bool IsAncestor(unsigned int id) = 0;
    /// Whether a window of that name is an ancestor.
    virtual bool IsAncestor(const std::string& name) = 0;
    /// The font the window draws with (its own or the default), or null.
    virtual IGUIFont* GetFont(bool useDefault) = 0;
    /// The window's text.
    virtual std::string GetText() = 0;
    /// Always empty: texts are UTF-8.
    virtual std::wstring GetWideText() = 0;
    /// Whether the window multiplies its alpha by its parent's.
    virtual bool InheritsAlpha() = 0;
    /// The window's own alpha.
    virtual float GetAlpha() = 0;
    /// The alpha the window draws with (its own times its ancestors').
    virtual float GetEffectiveAlpha() = 0;
    /// The outer clipped rectangle, in screen pixels.
    virtual TorvaneMath::CRectangle GetPixelRect() = 0;
    /// The inner clipped rectangle, in screen pixels.
    virtual TorvaneMath::CRectangle GetInnerRect() = 0;
    /// The inner rectangle without clipping, in screen pixels.
    virtual TorvaneMath::CRectangle GetUnclippedInnerRect() = 0;
    /// The window that captures input, or null.
    virtual IGUIWindow* GetCaptureWindow() = 0;
    /// Whether this window captures input.
    virtual bool IsCapturedByThis() = 0;
    /// Whether an ancestor captures input.
    virtual bool IsCapturedByAncestor() = 0;
    /// Whether a child captures input.
    virtual bool IsCapturedByChild() = 0;
    /// Whether the screen point hits the window (disabled windows are not hit).
    virtual bool IsHit(float x, float y) = 0;
    /// The child at the screen point, or null.
    virtual IGUIWindow* GetChildAtPosition(float x, float y) = 0;
    /// The child that would take input at the screen point, or null.
    virtual IGUIWindow* GetTargetChildAtPosition(float x, float y) = 0;
    /// The cursor image the window shows (its own or the default), or null.
    virtual IGUIImage* GetMouseCursor() = 0;
    /// The window's width in pixels.
    virtual float GetPixelSizeX() = 0;
    /// The window's height in pixels.
    virtual float GetPixelSizeY() = 0;
    /// Does nothing.
    virtual void RestoreOldCapture() = 0;
    /// Whether the window keeps a z-order among its siblings.
    virtual bool IsZOrderingEnabled() = 0;
    /// Whether the window gets double and triple clicks.
    virtual bool WantsMulticlickEvents() = 0;
    /// Whether a held mouse button repeats.
    virtual bool IsMouseAutorepeatEnabled() = 0;
    /// Seconds before a held button starts repeating.
    virtual float GetAutorepeatDelay() = 0;
    /// Seconds between repeats of a held button.
    virtual float GetAutorepeatRate() = 0;
    /// Whether the window hands captured input to its children.
    virtual bool DistributesCapturedInput() = 0;
    /// Whether the window shows the default tooltip.
    virtual bool IsUsingDefaultTooltip() = 0;
    /// The window's tooltip, or null.
    virtual IGUITooltip* GetTooltip() = 0;
    /// The type of the window's own tooltip, empty when it uses the default.
    virtual std::string GetTooltipType() = 0;
    /// The window's tooltip text.
    virtual std::string GetTooltipText() = 0;
    /// Whether an empty tooltip text shows the parent's.
    virtual bool InheritsTooltipText() = 0;
    /// Whether a click raises the window above its siblings.
    virtual bool IsRiseOnClickEnabled() = 0;
    /// The vertical alignment.
    virtual VERTICAL_ALLIGNEMENT GetVerticalAlignement() = 0;
    /// The horizontal alignment.
    virtual HORIZONTAL_ALLIGNEMENT GetHorizontalAlignement() = 0;
    /// The window's look-and-feel name.
    virtual std::string GetLookAndFeel() = 0;
    /// Whether the window is the modal target.
    virtual bool GetModalState() = 0;
    /// The active sibling, or null.
    virtual IGUIWindow* GetActiveSibling() = 0;
    /// Whether mouse input passes through to windows below.
    virtual bool IsMousePassTroughEnabled() = 0;
    /// Whether the GUI library made the window as part of another.
    virtual bool IsAutoWindow() = 0;
    /// Renames the window.
    virtual void Rename(const std::string& name) = 0;
    /// Builds the window's parts.
    virtual void InitializeComponents() = 0;
    /// Sets whether the parent destroys the window with itself.
    virtual void SetDestroyedByParent(bool value) = 0;
    /// Sets whether the window stays above its siblings.
    virtual void SetAlwaysOnTop(bool value) = 0;
    /// Enables or disables the window.
    virtual void SetEnabled(bool value) = 0;
    /// Enables the window.
    virtual void Enable() = 0;
    /// Disables the window.
    virtual void Disable() = 0;
    /// Shows the window.
    virtual void Show() = 0;
    /// Hides the window.
    virtual void Hide() = 0;
    /// Activates the window.
    virtual void Activate() = 0;
    /// Deactivates the window.
    virtual void Deactivate() = 0;
    /// Sets whether the parent clips the window.
    virtual void SetClippedByParent(bool value) = 0;
    /// Sets the identifier number.
    virtual void SetID(unsigned int id) = 0;
    /// Sets the window's text.
    virtual void SetText(const std::string& text) = 0;
    /// Does nothing: texts are UTF-8.
    virtual void SetText(const std::wstring& text) = 0;
    /// Sets the font the window draws with.
    virtual void SetFont(IGUIFont* font) = 0;
    /// Sets the font by name.
    virtual void SetFont(const std::string& name) = 0;
    /// Adds a child window; E_ITEM_NOT_FOUND when the GUI library refuses.
    virtual void AddChildWindow(IGUIWindow* window) = 0;
    /// Adds the window of that name as a child; E_ALREADY_EXISTS when the GUI library refuses.
    virtual void AddChildWindow(const std::string& name) = 0;
    /// Removes the child of that identifier; E_ITEM_NOT_FOUND when the GUI library refuses.
    virtual void RemoveChildWindow(unsigned int id) = 0;
    /// Removes the child; E_ITEM_NOT_FOUND when the GUI library refuses.
    virtual void RemoveChildWindow(IGUIWindow* window) = 0;
    /// Removes the child of that name; E_ITEM_NOT_FOUND when the GUI library refuses.
    virtual void RemoveChildWindow(const std::string& name) = 0;
    /// Raises the window above its siblings.
    virtual void MoveToFront() = 0;
    /// Lowers the window below its siblings.
    virtual void MoveToBack() = 0;
    /// Makes the window capture input; false when it cannot.
    virtual bool CaptureInput() = 0;
    /// Ends the window's input capture.
    virtual void ReleaseInput() = 0;
    /// Sets whether releasing capture gives it back to the previous window.
    virtual void SetRestoreCapture(bool value) = 0;
    /// Sets the window's own alpha.
    virtual void SetAlpha(float alpha) = 0;
    /// Sets whether the window multiplies its alpha by its parent's.
    virtual void SetInheritsAlpha(bool value) = 0;
    /// Redraws the window at the next frame.
    virtual void RequestRedraw() = 0;
    /// Sets the cursor image the window shows, by image set and image name.
    virtual void SetMouseCursor(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the cursor image the window shows.
    virtual void SetMouseCursor(IGUIImage* image) = 0;
    /// Sets whether the window keeps a z-order among its siblings.
    virtual void SetZOrderingEnabled(bool value) = 0;
    /// Sets whether the window gets double and triple clicks.
    virtual void SetWantsMulticlickEvents(bool value) = 0;
    /// Sets whether a held mouse button repeats.
    virtual void SetMouseAutorepeatEnabled(bool value) = 0;
    /// Sets the seconds before a held button starts repeating.
    virtual void SetAutorepeatDelay(float seconds) = 0;
    /// Sets the seconds between repeats of a held button.
    virtual void SetAutorepeatRate(float seconds) = 0;
    /// Sets whether the window hands captured input to its children.
    virtual void SetDistributesCapturedInput(bool value) = 0;
    /// Destroys the GUI window (not this wrapper, which must not be used afterwards).
    virtual void Destroy() = 0;
    /// Sets the window's tooltip (null: the default one).
    virtual void SetTooltip(IGUITooltip* tooltip) = 0;
    /// Gives the window a tooltip of that type (empty: the default one).
    virtual void SetTooltipType(const std::string& type) = 0;
    /// Sets the tooltip text.
    virtual void SetTooltipText(const std::string& text) = 0;
    /// Sets whether an empty tooltip text shows the parent's.
    virtual void SetInheritsTooltipText(bool value) = 0;
    /// Sets whether a click raises the window above its siblings.
    virtual void SetRiseOnClickEnabled(bool value) = 0;
    /// Sets the vertical alignment.
    virtual void SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment) = 0;
    /// Sets the horizontal alignment.
    virtual void SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment) = 0;
    /// Sets the look-and-feel.
    virtual void SetLookAndFeel(const std::string& look) = 0;
    /// Makes the window the modal target, or ends that.
    virtual void SetModalState(bool value) = 0;
    /// Moves the window.
    virtual void SetPosition(float x, float y) = 0;
    /// Moves the window horizontally.
    virtual void SetXPosition(float x) = 0;
    /// Moves the window vertically.
    virtual void SetYPosition(float y) = 0;
    /// Resizes the window.
    virtual void SetSize(float width, float height) = 0;
    /// Sets the width.
    virtual void SetWidth(float width) = 0;
    /// Sets the height.
    virtual void SetHeight(float height) = 0;
    /// Sets the largest size.
    virtual void SetMaxSize(float width, float height) = 0;
    /// Sets the smallest size.
    virtual void SetMinSize(float width, float height) = 0;
    /// The width.
    virtual float GetWidth() = 0;
    /// The height.
    virtual float GetHeight() = 0;
    /// The horizontal position.
    virtual float GetXPosition() = 0;
    /// The vertical position.
    virtual float GetYPosition() = 0;
    /// Sets whether mouse input passes through to windows below.
    virtual void SetMousePassTroughEnabled(bool value) = 0;
    /// The caller's data kept on the window.
    virtual void* GetUserData() = 0;
    /// Keeps the caller's data on the window.
    virtual void SetUserData(void* data) = 0;
    /// Keeps a named text on the window, as a layout's user string does (a
    /// window the game makes marks itself so for what reads the tree).
    virtual void SetUserString(const std::string& name, const std::string& value) = 0;

protected:
    bool absolute = true;   ///< pixels (true) or fractions of the parent (false)
};

/// A button.
class IGUIButton : public IGUIWindow
{
public:
    /// Whether the button is held down.
    virtual bool IsPushed() = 0;
};

/// A plain window: a container and the root of a window tree.
class IGUISheet : public IGUIWindow
{
};

}

#endif
