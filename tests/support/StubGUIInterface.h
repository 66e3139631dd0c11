/*
 * Lets a module that needs a GUI API object run without a GUI: the class overrides the interface's
 * operations with inline bodies that ignore their arguments and store nothing. Adding a window and
 * then asking for it still gives null, since no call leaves a trace for a later one, and calls may
 * come in any order. A test double derives from the class and overrides the few operations its
 * test watches, while the rest keep their answers. The window event operations are produced at the
 * end of the class by a macro applied to the list TORVANE_GUI_EVENT_KINDS.
 */
#ifndef TESTSUPPORT_STUBGUIINTERFACE_H
#define TESTSUPPORT_STUBGUIINTERFACE_H

// A GUI API object that answers every operation neutrally (null, nothing,
// false, 0, empty), for tests of modules that only look the object up or
// hand it on; a test double overrides what its test uses.

#include <TorvaneApi/GUI.h>

#include <string>

// Adds no data members, so a test need not reset it between cases. Each override ties a body to an
// interface signature: if one changes there, this class stops compiling instead of keeping an
// unrelated method.
class CStubGUIInterface : public TorvaneApi::IGUIInterface
{
public:
    // Takes no lock, so entering twice or leaving without entering has no effect and cannot block
    // a test.
    void EnterContext() override {}
    void LeaveContext() override {}
    // Code that locks through this pointer rather than through EnterContext needs a double that
    // returns a real section.
    Core::Os::CCriticalSection* GetCriticalSection() override { return nullptr; }
    void Log(const std::string&) override {}
    TorvaneApi::IGUIInterface::CSheetCollection* GetSheets() override { return nullptr; }
    TorvaneApi::IGUIWindow* WindowAdd(const std::string&, const std::string&, const std::string&) override { return nullptr; }
    void WindowRemove(const std::string&) override {}
    void WindowRemove(TorvaneApi::IGUIWindow*) override {}
    TorvaneApi::IGUIWindow* WindowGet(const std::string&) override { return nullptr; }
    // Agrees with WindowGet: a name passed to WindowAdd before is still reported as absent.
    bool IsWindowPresent(const std::string&) override { return false; }
    void WindowRemoveAll() override {}
    TorvaneApi::IGUIWindow* LoadWindowLayout(const std::string&, bool) override { return nullptr; }
    TorvaneApi::IGUIWindow* LoadWindowLayout(const std::string&, const std::string&) override { return nullptr; }
    TorvaneApi::IGUIImageSet* ImageSetAdd(const std::string&, TorvaneApi::IGUITexture*) override { return nullptr; }
    TorvaneApi::IGUIImageSet* ImageSetAdd(const std::string&, const std::string&) override { return nullptr; }
    TorvaneApi::IGUIImageSet* ImageSetAdd(const std::string&, const std::string&, const std::string&) override { return nullptr; }
    void ImageSetRemove(TorvaneApi::IGUIImageSet*) override {}
    void ImageSetRemove(const std::string&) override {}
    void ImageSetRemoveAll() override {}
    TorvaneApi::IGUIImageSet* ImageSetGet(const std::string&) override { return nullptr; }
    // The result is an empty string object, not a null pointer, so callers can read its length or
    // compare it directly.
    std::string GetStartupGuiFilename() override { return std::string(); }
    std::string GetStartupSchemeName() override { return std::string(); }
    std::string GetStartupFontFilename() override { return std::string(); }
    std::string GetStartupFontName() override { return std::string(); }
    std::string GetStartupMouseArrowName() override { return std::string(); }
    std::string GetStartupMouseArrowImageSet() override { return std::string(); }
    void LoadStartupScheme(const std::string&) override {}
    void CreateAndSetDefaultFont(const std::string&, const std::string&) override {}
    void CreateAndSetDefaultLayout(const std::string&) override {}
    void SetRenderAreaSize(const TorvaneMath::CVector2&) override {}
    TorvaneApi::IGUITexture* TextureAdd() override { return nullptr; }
    TorvaneApi::IGUITexture* TextureAdd(const std::string&, const std::string&) override { return nullptr; }
    TorvaneApi::IGUITexture* TextureAdd(float) override { return nullptr; }
    void TextureRemove(TorvaneApi::IGUITexture*) override {}
    void TextureRemoveAll() override {}
    bool IsQueingEnabled() override { return false; }
    // A module that divides by the area size meets a zero divisor: on IEEE floats 800 / 0 gives
    // infinity. A test of layout or scaling must override these sizes.
    float GetRenderAreaWidth() override { return 0; }
    float GetRenderAreaHeight() override { return 0; }
    float GetRenderAreaLeft() override { return 0; }
    float GetRenderAreaTop() override { return 0; }
    unsigned int GetMaxTextureSize() override { return 0; }
    unsigned int GetHorzScreenDPI() override { return 0; }
    unsigned int GetVertScreenDPI() override { return 0; }
    void ResetZValue() override {}
    float GetCurrentZ() override { return 0; }
    void AdvanceZValue() override {}
    float GetZLayer(unsigned int) override { return 0; }
    std::string GetIdentifierString() override { return std::string(); }
    void SetDefaultFont(TorvaneApi::IGUIFont*) override {}
    void SetDefaultFont(const std::string&) override {}
    TorvaneApi::IGUIFont* GetDefaultFont() override { return nullptr; }
    void DestroyFont(const std::string&) override {}
    TorvaneApi::IGUIFont* GetFont(const std::string&) override { return nullptr; }
    TorvaneApi::IGUIFont* CreateFont(const std::string&) override { return nullptr; }
    void SignalRedraw() override {}
    void RenderGUI() override {}
    void SetRootSheet(TorvaneApi::IGUIWindow*) override {}
    TorvaneApi::IGUIWindow* GetRootSheet() override { return nullptr; }
    float GetSingleClickTimeout() override { return 0; }
    void MouseCursorShow() override {}
    void MouseCursorHide() override {}
    bool MouseCursorIsVisible() override { return false; }
    void MouseCursorDraw() override {}
    void MouseCursorSetPosition(const TorvaneMath::CVector2&) override {}
    // MouseCursorSetPosition drops its argument, so setting a position first does not change the
    // default-built vector given here.
    TorvaneMath::CVector2 MouseCursorGetPosition() override { return TorvaneMath::CVector2(); }
    void MouseCursorOffsetPosition(const TorvaneMath::CVector2&) override {}
    float GetMultiClickTimeout() override { return 0; }
    float GetMultiClickToleranceAreaX() override { return 0; }
    float GetMultiClickToleranceAreaY() override { return 0; }
    void SetSingleClickTimeout(float) override {}
    void SetMultiClickTimeout(float) override {}
    void SetMultiClickToleranceAreaSize(float, float) override {}
    TorvaneApi::IGUIImage* GetDefaultMouseCursor() override { return nullptr; }
    void SetDefaultMouseCursor(const std::string&, const std::string&) override {}
    void SetDefaultMouseCursor(TorvaneApi::IGUIImage*) override {}
    TorvaneApi::IGUIWindow* GetWindowContainingMouse() override { return nullptr; }
    float GetMouseMoveScaling() override { return 0; }
    void SetMouseMoveScalling(float) override {}
    unsigned int GetSystemKeys() override { return 0; }
    void SetDefaultTooltip(const std::string&) override {}
    void SetDefaultTooltip(TorvaneApi::IGUITooltip*) override {}
    TorvaneApi::IGUITooltip* GetDefaultTooltip() override { return nullptr; }
    // The Inject operations all answer false, so a caller that branches on the result takes the
    // same path for every input it sends.
    bool InjectMouseMove(float, float) override { return false; }
    bool InjectMouseLeaves() override { return false; }
    bool InjectMouseButtonDown(TorvaneApi::GUI_MOUSE_BUTTON) override { return false; }
    bool InjectMouseButtonUp(TorvaneApi::GUI_MOUSE_BUTTON) override { return false; }
    bool InjectKeyDown(unsigned int) override { return false; }
    bool InjectKeyUp(unsigned int) override { return false; }
    bool InjectChar(unsigned int) override { return false; }
    bool InjectMouseWheelChange(float) override { return false; }
    bool InjectMousePosition(float, float) override { return false; }
    bool InjectTimePulse(float) override { return false; }
    TorvaneApi::IGUIScheme* LoadScheme(const std::string&, const std::string&) override { return nullptr; }
    void UnloadScheme(const std::string&) override {}
    bool IsSchemePresent(const std::string&) override { return false; }
    TorvaneApi::IGUIScheme* GetScheme(const std::string&) override { return nullptr; }
    void UnloadAllSchemes() override {}
    void ParseLookNFeelSpecification(const std::string&, const std::string&) override {}

// Writes the subscribe, set-id and get-id overrides for one event kind by pasting the kind into
// the method names: a kind spelled Click would give SubscribeWindowToClickEvent, SetClickEventId
// and GetClickEventId. The id is not kept, so after setting 7 the getter still returns 0.
#define TORVANE_STUB_GUI_EVENTS(Kind) \
    void SubscribeWindowTo##Kind##Event(TorvaneApi::IGUIWindow*, Core::IEventable*) override {} \
    void Set##Kind##EventId(int16_t) override {} \
    int16_t Get##Kind##EventId() override { return 0; }
    // Expands the macro above once per entry of the list, so a kind added there needs no edit
    // here. The macro is undefined afterwards to keep its name out of the files that include this
    // header.
    TORVANE_GUI_EVENT_KINDS(TORVANE_STUB_GUI_EVENTS)
#undef TORVANE_STUB_GUI_EVENTS
};

#endif
