#ifndef TORVANEAPI_GUIFRAMEWINDOW_H
#define TORVANEAPI_GUIFRAMEWINDOW_H

// The API object of the GUI's frame windows: movable, sizable, closable
// windows with a title bar, which can be rolled up to their title bar. The
// flags, the roll-up state and the cursor images live in the GUI library's
// window: the wrapper reads and writes them there on each call.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIImage;
class IGUITitlebar;

/// A frame window.
class IGUIFrameWindow : public IGUIWindow
{
public:
    /// Whether the window can be sized: sizing enabled and the frame enabled too.
    virtual bool IsSizingEnabled() = 0;
    /// Whether the frame is enabled.
    virtual bool IsFrameEnabled() = 0;
    /// Whether the title bar is enabled.
    virtual bool IsTitleBarEnabled() = 0;
    /// Whether the close button is enabled.
    virtual bool IsCloseButtonEnabled() = 0;
    /// Whether the window can be rolled up.
    virtual bool IsRollupEnabled() = 0;
    /// Whether the window is rolled up now.
    virtual bool IsRolledup() = 0;
    /// The thickness of the sizing border, in pixels.
    virtual float GetSizingBorderThickness() = 0;
    /// Enables or disables sizing (which also needs the frame).
    virtual void SetSizingEnabled(bool value) = 0;
    /// Enables or disables the frame.
    virtual void SetFrameEnabled(bool value) = 0;
    /// Enables or disables the title bar.
    virtual void SetTitleBarEnabled(bool value) = 0;
    /// Enables or disables the close button.
    virtual void SetCloseButtonEnabled(bool value) = 0;
    /// Enables or disables rolling up.
    virtual void SetRollupEnabled(bool value) = 0;
    /// Rolls the window up, or down again (only while rolling up is enabled).
    virtual void ToggleRollup() = 0;
    /// Sets the thickness of the sizing border, in pixels (nothing is laid out again).
    virtual void SetSizingBorderThickness(float pixels) = 0;
    /// Moves the window by (x, y) pixels.
    virtual void OffsetPixelPosition(float x, float y) = 0;
    /// Whether dragging the title bar moves the window.
    virtual bool IsDragMovingEnabled() = 0;
    /// Sets whether dragging the title bar moves the window.
    virtual void SetDragMovingEnabled(bool value) = 0;
    /// The north-south sizing cursor, or null.
    virtual IGUIImage* GetNSSizingCursorImage() = 0;
    /// The east-west sizing cursor, or null.
    virtual IGUIImage* GetEWSizingCursorImage() = 0;
    /// The north-west/south-east sizing cursor, or null.
    virtual IGUIImage* GetNWSESizingCursorImage() = 0;
    /// The north-east/south-west sizing cursor, or null.
    virtual IGUIImage* GetNESWSizingCursorImage() = 0;
    /// Sets the north-south sizing cursor to the image of that set; the GUI library refuses an unknown one.
    virtual void SetNSSizingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the north-south sizing cursor to the image the wrapper stands for.
    virtual void SetNSSizingCursorImage(IGUIImage* image) = 0;
    /// Sets the east-west sizing cursor to the image of that set; the GUI library refuses an unknown one.
    virtual void SetEWSizingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the east-west sizing cursor to the image the wrapper stands for.
    virtual void SetEWSizingCursorImage(IGUIImage* image) = 0;
    /// Sets the north-west/south-east sizing cursor to the image of that set; the GUI library refuses an unknown one.
    virtual void SetNWSESizingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the north-west/south-east sizing cursor to the image the wrapper stands for.
    virtual void SetNWSESizingCursorImage(IGUIImage* image) = 0;
    /// Sets the north-east/south-west sizing cursor to the image of that set; the GUI library refuses an unknown one.
    virtual void SetNESWSizingCursorImage(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the north-east/south-west sizing cursor to the image the wrapper stands for.
    virtual void SetNESWSizingCursorImage(IGUIImage* image) = 0;
    /// The window's title bar.
    virtual IGUITitlebar* GetTitlebar() = 0;
};

}

#endif
