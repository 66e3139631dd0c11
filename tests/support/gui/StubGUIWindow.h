/*
 * Provides a reusable layer between a widget interface and its test double: the template derives
 * from the interface it is given and overrides the window operations with calls to
 * TestSupport::ThrowUnused. A double derives from the instantiated template, supplies the widget's
 * own operations and replaces the window operations its test needs. Calls through the interface
 * then reach the double first and fall back to a stub, which throws with the operation's name and
 * line. The layer keeps no window state, so setters and getters are unconnected until a double
 * connects them.
 */
#ifndef TESTS_SUPPORT_GUI_STUBGUIWINDOW_H
#define TESTS_SUPPORT_GUI_STUBGUIWINDOW_H

// A GUI window of any window interface that answers code 4 "Not yet
// implemented" from every window operation, so a widget double overrides
// only what its test uses and a call it did not plan for fails loudly. The
// widget interface's own operations stay pure for the double to supply.

#include "tests/support/ThrowUnused.h"

#include <TorvaneApi/GUIWindow.h>

#include <string>

// Window must be a class that declares or inherits these operations as virtual with matching
// signatures; because the base depends on the parameter, a mismatch shows up only when the
// template is instantiated. No constructor is declared, so Window also has to be default
// constructible. The reported text says IGUIWindow whatever Window is, so the message alone does
// not tell which widget double was hit.
template <class Window>
class CStubGUIWindow : public Window
{
public:
    // No getter for this setting is stubbed here, so a double that wants to check the value has to
    // record it and expose it under a name of its own.
    void SetAbsolute(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetAbsolute", __LINE__); }
    TorvaneApi::IGUIInterface* GetGUIInterface() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetGUIInterface", __LINE__); }
    TorvaneApi::IGUIWindow* GetParent() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetParent", __LINE__); }
    std::string GetType() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetType", __LINE__); }
    bool IsDestroyedByParent() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsDestroyedByParent", __LINE__); }
    bool IsAlwaysOnTop() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsAlwaysOnTop", __LINE__); }
    // This override declares no default argument. Defaults come from the static type used for the
    // call, so a call made on the stub or double type itself must pass the flag, whatever the
    // interface declares.
    bool IsDisabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsDisabled", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsVisible", __LINE__); }
    bool IsActive() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsActive", __LINE__); }
    bool IsClippedByParent() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsClippedByParent", __LINE__); }
    // IDs are unsigned, so a caller that passes -1 to SetID as a marker would read back 4294967295
    // from a double that stores it, where int has 32 bits.
    unsigned int GetID() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetID", __LINE__); }
    unsigned int GetChildCount() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChildCount", __LINE__); }
    bool IsChildRecursive(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsChildRecursive", __LINE__); }
    bool IsChild(TorvaneApi::IGUIWindow*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsChild", __LINE__); }
    // Lookup by ID and lookup by name are separate overloads that report the same text.
    // GetChild(0) selects the ID form, because an integer conversion beats building a string.
    TorvaneApi::IGUIWindow* GetChild(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChild", __LINE__); }
    TorvaneApi::IGUIWindow* GetChild(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChild", __LINE__); }
    TorvaneApi::IGUIWindow* GetChildRecursive(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChildRecursive", __LINE__); }
    // The index is narrowed to short before a double sees it: where short has 16 bits, an int of
    // 40000 arrives as -25536. A double that indexes a container with it should check for negative
    // values first.
    TorvaneApi::IGUIWindow* GetChildAtIndex(short) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChildAtIndex", __LINE__); }
    TorvaneApi::IGUIWindow* GetActiveChild() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetActiveChild", __LINE__); }
    // With a plain 0 the pointer and ID overloads rank equally and the call does not compile; 0u
    // selects the ID form and nullptr the pointer form.
    bool IsAncestor(TorvaneApi::IGUIWindow*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    bool IsAncestor(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    bool IsAncestor(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    TorvaneApi::IGUIFont* GetFont(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetFont", __LINE__); }
    std::string GetText() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetText", __LINE__); }
    std::wstring GetWideText() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetWideText", __LINE__); }
    bool InheritsAlpha() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::InheritsAlpha", __LINE__); }
    float GetAlpha() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetAlpha", __LINE__); }
    float GetEffectiveAlpha() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetEffectiveAlpha", __LINE__); }
    TorvaneMath::CRectangle GetPixelRect() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetPixelRect", __LINE__); }
    TorvaneMath::CRectangle GetInnerRect() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetInnerRect", __LINE__); }
    TorvaneMath::CRectangle GetUnclippedInnerRect() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetUnclippedInnerRect", __LINE__); }
    // The capture queries are independent stubs. A double that returns a window here still throws
    // from IsCapturedByThis and its siblings, so a capture test must override each query its code
    // path uses.
    TorvaneApi::IGUIWindow* GetCaptureWindow() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetCaptureWindow", __LINE__); }
    bool IsCapturedByThis() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsCapturedByThis", __LINE__); }
    bool IsCapturedByAncestor() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsCapturedByAncestor", __LINE__); }
    bool IsCapturedByChild() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsCapturedByChild", __LINE__); }
    // Hit testing does not use the rectangle stubs: a double that supplies GetPixelRect gets no
    // working IsHit from it, and the child lookups by position throw in the same way.
    bool IsHit(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsHit", __LINE__); }
    TorvaneApi::IGUIWindow* GetChildAtPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetChildAtPosition", __LINE__); }
    TorvaneApi::IGUIWindow* GetTargetChildAtPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetTargetChildAtPosition", __LINE__); }
    TorvaneApi::IGUIImage* GetMouseCursor() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetMouseCursor", __LINE__); }
    float GetPixelSizeX() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetPixelSizeX", __LINE__); }
    float GetPixelSizeY() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetPixelSizeY", __LINE__); }
    void RestoreOldCapture() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::RestoreOldCapture", __LINE__); }
    bool IsZOrderingEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsZOrderingEnabled", __LINE__); }
    bool WantsMulticlickEvents() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::WantsMulticlickEvents", __LINE__); }
    bool IsMouseAutorepeatEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsMouseAutorepeatEnabled", __LINE__); }
    float GetAutorepeatDelay() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetAutorepeatDelay", __LINE__); }
    float GetAutorepeatRate() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetAutorepeatRate", __LINE__); }
    bool DistributesCapturedInput() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::DistributesCapturedInput", __LINE__); }
    bool IsUsingDefaultTooltip() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsUsingDefaultTooltip", __LINE__); }
    // Throws instead of returning null, so code that treats a null tooltip as having none needs a
    // double that returns null explicitly.
    TorvaneApi::IGUITooltip* GetTooltip() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetTooltip", __LINE__); }
    std::string GetTooltipType() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetTooltipType", __LINE__); }
    std::string GetTooltipText() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetTooltipText", __LINE__); }
    bool InheritsTooltipText() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::InheritsTooltipText", __LINE__); }
    bool IsRiseOnClickEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsRiseOnClickEnabled", __LINE__); }
    // The spelling follows the interface and has to stay the same in both places, since override
    // rejects a name that the base does not declare. The same holds for the pass-through pair
    // further down.
    TorvaneApi::VERTICAL_ALLIGNEMENT GetVerticalAlignement() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetVerticalAlignement", __LINE__); }
    TorvaneApi::HORIZONTAL_ALLIGNEMENT GetHorizontalAlignement() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetHorizontalAlignement", __LINE__); }
    std::string GetLookAndFeel() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetLookAndFeel", __LINE__); }
    bool GetModalState() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetModalState", __LINE__); }
    TorvaneApi::IGUIWindow* GetActiveSibling() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetActiveSibling", __LINE__); }
    bool IsMousePassTroughEnabled() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsMousePassTroughEnabled", __LINE__); }
    bool IsAutoWindow() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::IsAutoWindow", __LINE__); }
    void Rename(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Rename", __LINE__); }
    void InitializeComponents() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::InitializeComponents", __LINE__); }
    void SetDestroyedByParent(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetDestroyedByParent", __LINE__); }
    void SetAlwaysOnTop(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetAlwaysOnTop", __LINE__); }
    // Does not route to Enable or Disable, nor they to it. A double that tracks the enabled state
    // should override all the forms its code calls, together with IsDisabled, and keep them on one
    // shared field.
    void SetEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetEnabled", __LINE__); }
    void Enable() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Enable", __LINE__); }
    void Disable() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Disable", __LINE__); }
    // Show and Hide do not affect IsVisible here; a double that needs visibility to follow these
    // calls must store a flag and override all three.
    void Show() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Show", __LINE__); }
    void Hide() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Hide", __LINE__); }
    void Activate() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Activate", __LINE__); }
    void Deactivate() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Deactivate", __LINE__); }
    void SetClippedByParent(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetClippedByParent", __LINE__); }
    void SetID(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetID", __LINE__); }
    // A narrow literal selects this overload and an L-prefixed one the wide overload. The two
    // report the same text, and a double that overrides one leaves the other throwing, so code
    // that switches string type fails even though text is handled.
    void SetText(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetText", __LINE__); }
    void SetText(const std::wstring&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetText", __LINE__); }
    // Passing nullptr picks this pointer overload over the one that takes a name, because a
    // conversion to a pointer ranks above building a string.
    void SetFont(TorvaneApi::IGUIFont*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetFont", __LINE__); }
    void SetFont(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetFont", __LINE__); }
    void AddChildWindow(TorvaneApi::IGUIWindow*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::AddChildWindow", __LINE__); }
    void AddChildWindow(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::AddChildWindow", __LINE__); }
    // As with IsAncestor, a bare 0 is ambiguous between the ID and pointer forms; the caller has
    // to write 0u or nullptr to choose.
    void RemoveChildWindow(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void RemoveChildWindow(TorvaneApi::IGUIWindow*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void RemoveChildWindow(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void MoveToFront() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::MoveToFront", __LINE__); }
    void MoveToBack() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::MoveToBack", __LINE__); }
    bool CaptureInput() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::CaptureInput", __LINE__); }
    // Cleanup calls such as this one often sit in destructors. Destructors are noexcept by
    // default, so a throw that escapes one ends the process through std::terminate and not as an
    // ordinary test failure; override this if an object under test releases input as it is
    // destroyed.
    void ReleaseInput() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::ReleaseInput", __LINE__); }
    void SetRestoreCapture(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetRestoreCapture", __LINE__); }
    void SetAlpha(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetAlpha", __LINE__); }
    void SetInheritsAlpha(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetInheritsAlpha", __LINE__); }
    // Setters in a double do not trigger this by themselves. If the code under test asks for a
    // redraw after changing the window, even a test with no interest in drawing needs an empty
    // override.
    void RequestRedraw() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::RequestRedraw", __LINE__); }
    void SetMouseCursor(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMouseCursor", __LINE__); }
    void SetMouseCursor(TorvaneApi::IGUIImage*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMouseCursor", __LINE__); }
    void SetZOrderingEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetZOrderingEnabled", __LINE__); }
    void SetWantsMulticlickEvents(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetWantsMulticlickEvents", __LINE__); }
    void SetMouseAutorepeatEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMouseAutorepeatEnabled", __LINE__); }
    void SetAutorepeatDelay(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetAutorepeatDelay", __LINE__); }
    void SetAutorepeatRate(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetAutorepeatRate", __LINE__); }
    void SetDistributesCapturedInput(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetDistributesCapturedInput", __LINE__); }
    // An ordinary virtual operation, separate from the C++ destructor: deleting a double does not
    // come through here. A double that overrides it decides for itself whether the object is
    // freed, and must not free one that the test holds by value.
    void Destroy() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::Destroy", __LINE__); }
    void SetTooltip(TorvaneApi::IGUITooltip*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetTooltip", __LINE__); }
    void SetTooltipType(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetTooltipType", __LINE__); }
    void SetTooltipText(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetTooltipText", __LINE__); }
    void SetInheritsTooltipText(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetInheritsTooltipText", __LINE__); }
    void SetRiseOnClickEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetRiseOnClickEnabled", __LINE__); }
    void SetVerticalAlignement(TorvaneApi::VERTICAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetVerticalAlignement", __LINE__); }
    void SetHorizontalAlignement(TorvaneApi::HORIZONTAL_ALLIGNEMENT) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetHorizontalAlignement", __LINE__); }
    void SetLookAndFeel(const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetLookAndFeel", __LINE__); }
    void SetModalState(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetModalState", __LINE__); }
    // The combined setter and the single-axis ones do not forward to each other, so a double that
    // stores a position should write the same two fields from all three and read them in
    // GetXPosition and GetYPosition.
    void SetPosition(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetPosition", __LINE__); }
    void SetXPosition(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetXPosition", __LINE__); }
    void SetYPosition(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetYPosition", __LINE__); }
    void SetSize(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetSize", __LINE__); }
    void SetWidth(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetWidth", __LINE__); }
    void SetHeight(float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetHeight", __LINE__); }
    // No limit set here or in SetMinSize is applied to SetSize; a double that needs clamping has
    // to do it in its own size setters.
    void SetMaxSize(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMaxSize", __LINE__); }
    void SetMinSize(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMinSize", __LINE__); }
    float GetWidth() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetWidth", __LINE__); }
    float GetHeight() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetHeight", __LINE__); }
    float GetXPosition() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetXPosition", __LINE__); }
    float GetYPosition() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetYPosition", __LINE__); }
    void SetMousePassTroughEnabled(bool) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetMousePassTroughEnabled", __LINE__); }
    // Throws instead of returning a null pointer, so a test cannot take an unplanned read for a
    // window with no data attached. A double that supports user data overrides this and
    // SetUserData together; through void* the type is lost, so the reader must cast back to the
    // type that was stored.
    void* GetUserData() override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::GetUserData", __LINE__); }
    void SetUserData(void*) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetUserData", __LINE__); }
    // Takes two strings, and no matching getter is stubbed in this class, so a double that records
    // the pair must offer its own way to read it. The strings arrive by reference and should be
    // copied if they are kept after the call, since a temporary made from a literal ends with the
    // calling expression.
    void SetUserString(const std::string&, const std::string&) override { TestSupport::ThrowUnused("TorvaneApi::IGUIWindow::SetUserString", __LINE__); }
};

#endif
