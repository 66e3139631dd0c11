#ifndef TESTS_SUPPORT_GUI_STUBGUIWINDOW_H
#define TESTS_SUPPORT_GUI_STUBGUIWINDOW_H

// A GUI window of any window interface that answers code 4 "Not yet
// implemented" from every window operation, so a widget double overrides
// only what its test uses and a call it did not plan for fails loudly. The
// widget interface's own operations stay pure for the double to supply.

#include <Core/ApiError.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>

template <class Window>
class CStubGUIWindow : public Window
{
public:
    void SetAbsolute(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetAbsolute", __LINE__); }
    TorvaneApi::IGUIInterface* GetGUIInterface() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetGUIInterface", __LINE__); }
    TorvaneApi::IGUIWindow* GetParent() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetParent", __LINE__); }
    std::string GetType() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetType", __LINE__); }
    bool IsDestroyedByParent() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsDestroyedByParent", __LINE__); }
    bool IsAlwaysOnTop() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsAlwaysOnTop", __LINE__); }
    bool IsDisabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsDisabled", __LINE__); }
    bool IsVisible() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsVisible", __LINE__); }
    bool IsActive() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsActive", __LINE__); }
    bool IsClippedByParent() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsClippedByParent", __LINE__); }
    unsigned int GetID() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetID", __LINE__); }
    unsigned int GetChildCount() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChildCount", __LINE__); }
    bool IsChildRecursive(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsChildRecursive", __LINE__); }
    bool IsChild(TorvaneApi::IGUIWindow*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsChild", __LINE__); }
    TorvaneApi::IGUIWindow* GetChild(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChild", __LINE__); }
    TorvaneApi::IGUIWindow* GetChild(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChild", __LINE__); }
    TorvaneApi::IGUIWindow* GetChildRecursive(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChildRecursive", __LINE__); }
    TorvaneApi::IGUIWindow* GetChildAtIndex(short) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChildAtIndex", __LINE__); }
    TorvaneApi::IGUIWindow* GetActiveChild() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetActiveChild", __LINE__); }
    bool IsAncestor(TorvaneApi::IGUIWindow*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    bool IsAncestor(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    bool IsAncestor(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsAncestor", __LINE__); }
    TorvaneApi::IGUIFont* GetFont(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetFont", __LINE__); }
    std::string GetText() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetText", __LINE__); }
    std::wstring GetWideText() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetWideText", __LINE__); }
    bool InheritsAlpha() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::InheritsAlpha", __LINE__); }
    float GetAlpha() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetAlpha", __LINE__); }
    float GetEffectiveAlpha() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetEffectiveAlpha", __LINE__); }
    TorvaneMath::CRectangle GetPixelRect() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetPixelRect", __LINE__); }
    TorvaneMath::CRectangle GetInnerRect() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetInnerRect", __LINE__); }
    TorvaneMath::CRectangle GetUnclippedInnerRect() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetUnclippedInnerRect", __LINE__); }
    TorvaneApi::IGUIWindow* GetCaptureWindow() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetCaptureWindow", __LINE__); }
    bool IsCapturedByThis() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsCapturedByThis", __LINE__); }
    bool IsCapturedByAncestor() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsCapturedByAncestor", __LINE__); }
    bool IsCapturedByChild() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsCapturedByChild", __LINE__); }
    bool IsHit(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsHit", __LINE__); }
    TorvaneApi::IGUIWindow* GetChildAtPosition(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetChildAtPosition", __LINE__); }
    TorvaneApi::IGUIWindow* GetTargetChildAtPosition(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetTargetChildAtPosition", __LINE__); }
    TorvaneApi::IGUIImage* GetMouseCursor() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetMouseCursor", __LINE__); }
    float GetPixelSizeX() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetPixelSizeX", __LINE__); }
    float GetPixelSizeY() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetPixelSizeY", __LINE__); }
    void RestoreOldCapture() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::RestoreOldCapture", __LINE__); }
    bool IsZOrderingEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsZOrderingEnabled", __LINE__); }
    bool WantsMulticlickEvents() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::WantsMulticlickEvents", __LINE__); }
    bool IsMouseAutorepeatEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsMouseAutorepeatEnabled", __LINE__); }
    float GetAutorepeatDelay() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetAutorepeatDelay", __LINE__); }
    float GetAutorepeatRate() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetAutorepeatRate", __LINE__); }
    bool DistributesCapturedInput() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::DistributesCapturedInput", __LINE__); }
    bool IsUsingDefaultTooltip() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsUsingDefaultTooltip", __LINE__); }
    TorvaneApi::IGUITooltip* GetTooltip() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetTooltip", __LINE__); }
    std::string GetTooltipType() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetTooltipType", __LINE__); }
    std::string GetTooltipText() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetTooltipText", __LINE__); }
    bool InheritsTooltipText() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::InheritsTooltipText", __LINE__); }
    bool IsRiseOnClickEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsRiseOnClickEnabled", __LINE__); }
    TorvaneApi::VERTICAL_ALLIGNEMENT GetVerticalAlignement() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetVerticalAlignement", __LINE__); }
    TorvaneApi::HORIZONTAL_ALLIGNEMENT GetHorizontalAlignement() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetHorizontalAlignement", __LINE__); }
    std::string GetLookAndFeel() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetLookAndFeel", __LINE__); }
    bool GetModalState() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetModalState", __LINE__); }
    TorvaneApi::IGUIWindow* GetActiveSibling() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetActiveSibling", __LINE__); }
    bool IsMousePassTroughEnabled() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsMousePassTroughEnabled", __LINE__); }
    bool IsAutoWindow() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::IsAutoWindow", __LINE__); }
    void Rename(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Rename", __LINE__); }
    void InitializeComponents() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::InitializeComponents", __LINE__); }
    void SetDestroyedByParent(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetDestroyedByParent", __LINE__); }
    void SetAlwaysOnTop(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetAlwaysOnTop", __LINE__); }
    void SetEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetEnabled", __LINE__); }
    void Enable() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Enable", __LINE__); }
    void Disable() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Disable", __LINE__); }
    void Show() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Show", __LINE__); }
    void Hide() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Hide", __LINE__); }
    void Activate() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Activate", __LINE__); }
    void Deactivate() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Deactivate", __LINE__); }
    void SetClippedByParent(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetClippedByParent", __LINE__); }
    void SetID(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetID", __LINE__); }
    void SetText(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetText", __LINE__); }
    void SetText(const std::wstring&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetText", __LINE__); }
    void SetFont(TorvaneApi::IGUIFont*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetFont", __LINE__); }
    void SetFont(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetFont", __LINE__); }
    void AddChildWindow(TorvaneApi::IGUIWindow*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::AddChildWindow", __LINE__); }
    void AddChildWindow(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::AddChildWindow", __LINE__); }
    void RemoveChildWindow(unsigned int) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void RemoveChildWindow(TorvaneApi::IGUIWindow*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void RemoveChildWindow(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::RemoveChildWindow", __LINE__); }
    void MoveToFront() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::MoveToFront", __LINE__); }
    void MoveToBack() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::MoveToBack", __LINE__); }
    bool CaptureInput() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::CaptureInput", __LINE__); }
    void ReleaseInput() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::ReleaseInput", __LINE__); }
    void SetRestoreCapture(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetRestoreCapture", __LINE__); }
    void SetAlpha(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetAlpha", __LINE__); }
    void SetInheritsAlpha(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetInheritsAlpha", __LINE__); }
    void RequestRedraw() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::RequestRedraw", __LINE__); }
    void SetMouseCursor(const std::string&, const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMouseCursor", __LINE__); }
    void SetMouseCursor(TorvaneApi::IGUIImage*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMouseCursor", __LINE__); }
    void SetZOrderingEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetZOrderingEnabled", __LINE__); }
    void SetWantsMulticlickEvents(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetWantsMulticlickEvents", __LINE__); }
    void SetMouseAutorepeatEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMouseAutorepeatEnabled", __LINE__); }
    void SetAutorepeatDelay(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetAutorepeatDelay", __LINE__); }
    void SetAutorepeatRate(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetAutorepeatRate", __LINE__); }
    void SetDistributesCapturedInput(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetDistributesCapturedInput", __LINE__); }
    void Destroy() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::Destroy", __LINE__); }
    void SetTooltip(TorvaneApi::IGUITooltip*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetTooltip", __LINE__); }
    void SetTooltipType(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetTooltipType", __LINE__); }
    void SetTooltipText(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetTooltipText", __LINE__); }
    void SetInheritsTooltipText(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetInheritsTooltipText", __LINE__); }
    void SetRiseOnClickEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetRiseOnClickEnabled", __LINE__); }
    void SetVerticalAlignement(TorvaneApi::VERTICAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetVerticalAlignement", __LINE__); }
    void SetHorizontalAlignement(TorvaneApi::HORIZONTAL_ALLIGNEMENT) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetHorizontalAlignement", __LINE__); }
    void SetLookAndFeel(const std::string&) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetLookAndFeel", __LINE__); }
    void SetModalState(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetModalState", __LINE__); }
    void SetPosition(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetPosition", __LINE__); }
    void SetXPosition(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetXPosition", __LINE__); }
    void SetYPosition(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetYPosition", __LINE__); }
    void SetSize(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetSize", __LINE__); }
    void SetWidth(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetWidth", __LINE__); }
    void SetHeight(float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetHeight", __LINE__); }
    void SetMaxSize(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMaxSize", __LINE__); }
    void SetMinSize(float, float) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMinSize", __LINE__); }
    float GetWidth() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetWidth", __LINE__); }
    float GetHeight() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetHeight", __LINE__); }
    float GetXPosition() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetXPosition", __LINE__); }
    float GetYPosition() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetYPosition", __LINE__); }
    void SetMousePassTroughEnabled(bool) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetMousePassTroughEnabled", __LINE__); }
    void* GetUserData() override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::GetUserData", __LINE__); }
    void SetUserData(void*) override { Core::ThrowNotBuilt("TorvaneApi::IGUIWindow::SetUserData", __LINE__); }
};

#endif
