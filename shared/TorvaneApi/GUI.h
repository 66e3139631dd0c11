#ifndef TORVANEAPI_GUI_H
#define TORVANEAPI_GUI_H

// The GUI API object ("GraphicModule", version 1.00001): windows by name and
// layouts, the GUI's resources, input injection and the GUI event kinds.
// The graphics module implements it; other modules and scripts ("guiapi")
// reach the GUI only through it.
//
// Threads: the GUI belongs to the graphics thread. Code on other threads
// brackets its GUI work with EnterContext and LeaveContext (the render
// critical section, re-entrant).

#include <Core/Base.h>
#include <TorvaneApi/GUIEventKinds.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUITypes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneMath/Vector2.h>

#include <cstdint>
#include <string>

namespace Core
{
class IEventable;
template <class K, class V>
class CCollection;
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{

/// The GUI API object.
class IGUIInterface : public Core::CBase
{
public:
    /// The sheets made by WindowAdd, by name.
    typedef Core::CCollection<std::string, IGUISheet> CSheetCollection;

    /// Enters the render critical section.
    virtual void EnterContext() = 0;
    /// Leaves the render critical section.
    virtual void LeaveContext() = 0;
    /// The render critical section.
    virtual Core::Os::CCriticalSection* GetCriticalSection() = 0;
    /// Takes a message for the log.
    virtual void Log(const std::string& message) = 0;
    /// The sheets WindowAdd made ("DefaultWindow" windows), by name.
    virtual CSheetCollection* GetSheets() = 0;

    // --- windows ---------------------------------------------------------------
    /// A new window of that type and name; E_INVALID_OPERATION when the GUI library refuses it.
    virtual IGUIWindow* WindowAdd(const std::string& type, const std::string& name, const std::string& extra) = 0;
    /// Destroys the window of that name.
    virtual void WindowRemove(const std::string& name) = 0;
    /// Destroys the window (its API object must not be used afterwards).
    virtual void WindowRemove(IGUIWindow* window) = 0;
    /// The window of that name; E_INVALID_OPERATION when there is none.
    virtual IGUIWindow* WindowGet(const std::string& name) = 0;
    /// Whether a window of that name exists.
    virtual bool IsWindowPresent(const std::string& name) = 0;
    /// Destroys every window.
    virtual void WindowRemoveAll() = 0;
    /// Loads a layout file and hands out its root window.
    virtual IGUIWindow* LoadWindowLayout(const std::string& fileName, bool unused) = 0;
    /// Loads a layout file, its window names prefixed, and hands out its root window.
    virtual IGUIWindow* LoadWindowLayout(const std::string& fileName, const std::string& namePrefix) = 0;

    // --- image sets --------------------------------------------------------------
    /// A new image set over the texture.
    virtual IGUIImageSet* ImageSetAdd(const std::string& name, IGUITexture* texture) = 0;
    /// An image set loaded from its definition file.
    virtual IGUIImageSet* ImageSetAdd(const std::string& fileName, const std::string& resourceGroup) = 0;
    /// An image set of one image made from an image file.
    virtual IGUIImageSet* ImageSetAdd(const std::string& name, const std::string& imageFileName,
                                      const std::string& resourceGroup) = 0;
    /// Destroys the image set.
    virtual void ImageSetRemove(IGUIImageSet* imageSet) = 0;
    /// Destroys the image set of that name.
    virtual void ImageSetRemove(const std::string& name) = 0;
    /// Destroys every image set.
    virtual void ImageSetRemoveAll() = 0;
    /// The image set of that name.
    virtual IGUIImageSet* ImageSetGet(const std::string& name) = 0;

    // --- the configured start-up names and loads --------------------------------------
    /// The configured layout file.
    virtual std::string GetStartupGuiFilename() = 0;
    /// The configured scheme.
    virtual std::string GetStartupSchemeName() = 0;
    /// The configured font file.
    virtual std::string GetStartupFontFilename() = 0;
    /// The configured font name.
    virtual std::string GetStartupFontName() = 0;
    /// The configured cursor image.
    virtual std::string GetStartupMouseArrowName() = 0;
    /// The configured cursor image set.
    virtual std::string GetStartupMouseArrowImageSet() = 0;
    /// Loads a scheme file (empty: the configured one).
    virtual void LoadStartupScheme(const std::string& name) = 0;
    /// Loads a font file and makes the font the default (empty texts: the configured ones).
    virtual void CreateAndSetDefaultFont(const std::string& fileName, const std::string& fontName) = 0;
    /// Loads a layout and makes its root the GUI sheet (empty: the configured one).
    virtual void CreateAndSetDefaultLayout(const std::string& fileName) = 0;

    // --- renderer ---------------------------------------------------------------------
    /// Tells the GUI the size of its render area.
    virtual void SetRenderAreaSize(const TorvaneMath::CVector2& size) = 0;
    /// An empty texture.
    virtual IGUITexture* TextureAdd() = 0;
    /// A texture loaded from an image file of that resource group.
    virtual IGUITexture* TextureAdd(const std::string& fileName, const std::string& resourceGroup) = 0;
    /// A blank square texture of that size in pixels.
    virtual IGUITexture* TextureAdd(float size) = 0;
    /// Destroys the texture.
    virtual void TextureRemove(IGUITexture* texture) = 0;
    /// Destroys every texture.
    virtual void TextureRemoveAll() = 0;
    /// Always false.
    virtual bool IsQueingEnabled() = 0;
    /// The render area's width.
    virtual float GetRenderAreaWidth() = 0;
    /// The render area's height.
    virtual float GetRenderAreaHeight() = 0;
    /// Always 0.
    virtual float GetRenderAreaLeft() = 0;
    /// Always 0.
    virtual float GetRenderAreaTop() = 0;
    /// The largest texture size the renderer makes.
    virtual unsigned int GetMaxTextureSize() = 0;
    /// The display's horizontal dots per inch.
    virtual unsigned int GetHorzScreenDPI() = 0;
    /// The display's vertical dots per inch.
    virtual unsigned int GetVertScreenDPI() = 0;
    /// Does nothing.
    virtual void ResetZValue() = 0;
    /// Always 0.
    virtual float GetCurrentZ() = 0;
    /// Does nothing.
    virtual void AdvanceZValue() = 0;
    /// Always 0.
    virtual float GetZLayer(unsigned int layer) = 0;
    /// The renderer's identifier text.
    virtual std::string GetIdentifierString() = 0;

    // --- fonts -------------------------------------------------------------------------
    /// Makes the font the default.
    virtual void SetDefaultFont(IGUIFont* font) = 0;
    /// Makes the font of that name the default.
    virtual void SetDefaultFont(const std::string& name) = 0;
    /// The default font.
    virtual IGUIFont* GetDefaultFont() = 0;
    /// Destroys the font of that name.
    virtual void DestroyFont(const std::string& name) = 0;
    /// The font of that name.
    virtual IGUIFont* GetFont(const std::string& name) = 0;
    /// A font loaded from its definition file.
    virtual IGUIFont* CreateFont(const std::string& fileName) = 0;

    // --- system ------------------------------------------------------------------------
    /// Redraws the GUI at the next frame.
    virtual void SignalRedraw() = 0;
    /// Draws the GUI.
    virtual void RenderGUI() = 0;
    /// Shows that sheet as the GUI's root (null: none).
    virtual void SetRootSheet(IGUIWindow* sheet) = 0;
    /// The GUI's root window, or null.
    virtual IGUIWindow* GetRootSheet() = 0;
    /// Seconds within which a press and release make a click.
    virtual float GetSingleClickTimeout() = 0;
    /// Shows the cursor.
    virtual void MouseCursorShow() = 0;
    /// Hides the cursor.
    virtual void MouseCursorHide() = 0;
    /// Whether the cursor is shown.
    virtual bool MouseCursorIsVisible() = 0;
    /// Draws the cursor.
    virtual void MouseCursorDraw() = 0;
    /// Moves the cursor.
    virtual void MouseCursorSetPosition(const TorvaneMath::CVector2& position) = 0;
    /// The cursor's position.
    virtual TorvaneMath::CVector2 MouseCursorGetPosition() = 0;
    /// Moves the cursor by that offset.
    virtual void MouseCursorOffsetPosition(const TorvaneMath::CVector2& offset) = 0;
    /// Seconds within which clicks make a double or triple click.
    virtual float GetMultiClickTimeout() = 0;
    /// Width of the area within which clicks make a double click.
    virtual float GetMultiClickToleranceAreaX() = 0;
    /// Height of that area.
    virtual float GetMultiClickToleranceAreaY() = 0;
    /// Sets the click timeout.
    virtual void SetSingleClickTimeout(float seconds) = 0;
    /// Sets the multi-click timeout.
    virtual void SetMultiClickTimeout(float seconds) = 0;
    /// Sets the multi-click area.
    virtual void SetMultiClickToleranceAreaSize(float width, float height) = 0;
    /// The default cursor image.
    virtual IGUIImage* GetDefaultMouseCursor() = 0;
    /// Sets the default cursor image by image set and image (empty texts: the configured ones).
    virtual void SetDefaultMouseCursor(const std::string& imageSet, const std::string& image) = 0;
    /// Sets the default cursor image.
    virtual void SetDefaultMouseCursor(IGUIImage* image) = 0;
    /// The window under the cursor; E_ITEM_NOT_FOUND when there is none.
    virtual IGUIWindow* GetWindowContainingMouse() = 0;
    /// The cursor's movement scaling.
    virtual float GetMouseMoveScaling() = 0;
    /// Sets the cursor's movement scaling.
    virtual void SetMouseMoveScalling(float scaling) = 0;
    /// The mouse buttons and modifier keys held, as the GUI library's bits.
    virtual unsigned int GetSystemKeys() = 0;
    /// Sets the default tooltip by window type.
    virtual void SetDefaultTooltip(const std::string& type) = 0;
    /// Sets the default tooltip.
    virtual void SetDefaultTooltip(IGUITooltip* tooltip) = 0;
    /// The default tooltip.
    virtual IGUITooltip* GetDefaultTooltip() = 0;

    // --- input injection (each answers whether the GUI used the input) ----------------
    /// Moves the cursor by that delta.
    virtual bool InjectMouseMove(float deltaX, float deltaY) = 0;
    /// The cursor left the GUI's area.
    virtual bool InjectMouseLeaves() = 0;
    /// A mouse button went down.
    virtual bool InjectMouseButtonDown(GUI_MOUSE_BUTTON button) = 0;
    /// A mouse button went up.
    virtual bool InjectMouseButtonUp(GUI_MOUSE_BUTTON button) = 0;
    /// A key (scan code) went down.
    virtual bool InjectKeyDown(unsigned int keyCode) = 0;
    /// A key (scan code) went up.
    virtual bool InjectKeyUp(unsigned int keyCode) = 0;
    /// A character was typed.
    virtual bool InjectChar(unsigned int codePoint) = 0;
    /// The wheel turned.
    virtual bool InjectMouseWheelChange(float delta) = 0;
    /// The cursor is at that position.
    virtual bool InjectMousePosition(float x, float y) = 0;
    /// Time passed.
    virtual bool InjectTimePulse(float seconds) = 0;

    // --- schemes ----------------------------------------------------------------------
    /// Loads a scheme file from that resource group.
    virtual IGUIScheme* LoadScheme(const std::string& fileName, const std::string& resourceGroup) = 0;
    /// Destroys the scheme of that name.
    virtual void UnloadScheme(const std::string& name) = 0;
    /// Whether a scheme of that name is loaded.
    virtual bool IsSchemePresent(const std::string& name) = 0;
    /// The scheme of that name.
    virtual IGUIScheme* GetScheme(const std::string& name) = 0;
    /// Destroys every scheme.
    virtual void UnloadAllSchemes() = 0;

    // --- GUI events: per kind, subscribe a window's receiver (null ends it), and
    // --- the event id its events carry ------------------------------------------------
#define TORVANE_GUI_DECLARE_SUBSCRIBE(Kind) \
    virtual void SubscribeWindowTo##Kind##Event(IGUIWindow* window, Core::IEventable* receiver) = 0;
#define TORVANE_GUI_DECLARE_SET_ID(Kind) virtual void Set##Kind##EventId(int16_t id) = 0;
#define TORVANE_GUI_DECLARE_GET_ID(Kind) virtual int16_t Get##Kind##EventId() = 0;
    TORVANE_GUI_EVENT_KINDS(TORVANE_GUI_DECLARE_SUBSCRIBE)
    TORVANE_GUI_EVENT_KINDS(TORVANE_GUI_DECLARE_SET_ID)
    TORVANE_GUI_EVENT_KINDS(TORVANE_GUI_DECLARE_GET_ID)
#undef TORVANE_GUI_DECLARE_SUBSCRIBE
#undef TORVANE_GUI_DECLARE_SET_ID
#undef TORVANE_GUI_DECLARE_GET_ID

    /// Parses a look-and-feel file from that resource group.
    virtual void ParseLookNFeelSpecification(const std::string& fileName, const std::string& resourceGroup) = 0;
};

}

#endif
