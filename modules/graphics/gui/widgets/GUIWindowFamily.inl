// The member definitions of CGUIWindowFamily (see GUIWindowFamily.h): what
// depends on the traits, and the overrides that forward to the bodies
// CGUIWindowCore keeps in GUIWindowCore.cpp. Only the wrapper classes'
// sources include this file.
// Sources of the library compile in batches, where several may include it.
#ifndef PRISMANE_GUIWINDOWFAMILY_INL
#define PRISMANE_GUIWINDOWFAMILY_INL

#include "graphics/gui/GuiWrapperKeeper.h"
#include "graphics/gui/widgets/GUIEnumerationTexts.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"
#include "graphics/gui/widgets/GUIWindowFamilyDetail.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIResourceLinks.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/GUIButtons.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/Image.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Tooltip.h>

namespace TorvaneApi
{
#define PRISMANE_FAMILY template <class Interface, class Traits>
#define PRISMANE_SELF CGUIWindowFamily<Interface, Traits>

PRISMANE_FAMILY
PRISMANE_SELF::CGUIWindowFamily(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowCore(ceguiWindow, guiFacade)
{
    this->absolute = true;
    if (ceguiWindow != nullptr)
        Traits::Prepare(*ceguiWindow);
}

PRISMANE_FAMILY
void PRISMANE_SELF::ApplyDefaultSizes() { Traits::DefaultSizes(*this); }

PRISMANE_FAMILY
std::string PRISMANE_SELF::Function(const char* operation) { return Core::ApiFunction(Traits::kClassName, operation); }

PRISMANE_FAMILY
template <class Body>
auto PRISMANE_SELF::Guarded(Core::CCoreException::ERROR_CODE code, const char* operation, Body&& body)
    -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const CEGUI::Exception& failure)
    {
        Prismane::GuiText::ThrowFromCegui(failure, code, Function(operation));
    }
}

// ---- the property table ---------------------------------------------------------------

PRISMANE_FAMILY
IGUIWindow& PRISMANE_SELF::WindowFace(Core::CPropertiesCollection& owner) { return static_cast<Self&>(owner); }

PRISMANE_FAMILY
CGUIWindowCore& PRISMANE_SELF::CoreFace(Core::CPropertiesCollection& owner) { return static_cast<Self&>(owner); }

PRISMANE_FAMILY
template <class B>
void PRISMANE_SELF::AddSharedRows(B& rows, ESharedRun run)
{
    const SWindowFaces faces{&WindowFace, &CoreFace};
    for (SSharedRow& row : SharedRows(run, faces, Traits::kMousePassTroughNote))
    {
        // Every shared row has a reader; the read-only ones have no writer,
        // and a row without one ignores writes.
        if (row.write)
            rows.Linked(row.name, row.type, row.flags, row.description, std::move(row.read), std::move(row.write));
        else
            rows.Linked(row.name, row.type, row.flags, row.description, std::move(row.read), nullptr);
        for (const char* option : row.options)
            rows.Options({option});
    }
}

PRISMANE_FAMILY
const Core::CPropertyTable& PRISMANE_SELF::ClassProperties()
{
    using Core::CPropertyTable;
    typedef Self W;
    static const CPropertyTable table = [] {
        Core::CPropertyTableBuilder<W> rows(Traits::kClassName, Prismane::GuiText::kApiSourceFile);
        if (!Traits::kCommonRows)
            return rows.Build();
        AddSharedRows(rows, SHARED_TO_TYPE);
        Traits::RowsAfterType(rows);
        AddSharedRows(rows, SHARED_TO_ID);
        Traits::RowsAfterId(rows);
        AddSharedRows(rows, SHARED_TO_ALIGNMENT);
        if (Traits::kLookNFeelRow)
            rows.Linked("LookNFeel", Core::CPT_STRING, CPropertyTable::READ_ONLY,
                        "This is the look and feel system this window is using. There can be many look and feel "
                        "systems present on screen at one time used in different windows",
                        [](W& w) { return w.GetLookAndFeel(); },
                        [](W& w, const std::string& v) { w.ApplyLookNFeel(v); });
        AddSharedRows(rows, SHARED_INPUT);
        Traits::OwnRows(rows);
        rows.Stored("Component", Core::CPT_BOOL, CPropertyTable::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can be attached to "
                    "behaviors, actors and run scripted code",
                    "False")
            .DefaultOption(0);
        return rows.Build();
    }();
    return table;
}

PRISMANE_FAMILY
const Core::CPropertyTable* PRISMANE_SELF::GetClassPropertyTable() const { return &ClassProperties(); }

PRISMANE_FAMILY
void PRISMANE_SELF::ApplyLookNFeel(const std::string& look)
{
    if (!look.empty() || Traits::kEmptyLookNFeelApplies)
        SetLookAndFeel(look);
}

// ---- the property protocol --------------------------------------------------------------

PRISMANE_FAMILY
void PRISMANE_SELF::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    Core::CBase::SetPropertyValue(index, value, collection);
}

PRISMANE_FAMILY
void PRISMANE_SELF::SetPropertyValue(const std::string& name, const std::string& value,
                                     Core::CPropertiesCollection* collection)
{
    CGUIWindowCore::SetPropertyValue(*this, name, value, collection, Traits::kEmptyLookNFeelApplies);
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    return Core::CBase::GetPropertyValue(index, collection);
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    return CGUIWindowCore::GetPropertyValue(*this, name, collection);
}

PRISMANE_FAMILY
std::string& PRISMANE_SELF::GetName()
{
    this->objectName = CGUIWindowCore::WindowName();
    return this->objectName;
}

PRISMANE_FAMILY
Core::CBase* PRISMANE_SELF::Clone(const std::string& name, Core::CBase*)
{
    // Classes without a table (tooltips, drag containers) have no "Component" to reset.
    return CGUIWindowCore::Clone(*this, name, Traits::kCommonRows);
}

PRISMANE_FAMILY
void PRISMANE_SELF::ReleaseApiObject() { Prismane::GuiWrappers::Release(this); }

// ---- IGUIWindow ---------------------------------------------------------------------------

PRISMANE_FAMILY
void PRISMANE_SELF::SetAbsolute(bool value) { this->absolute = value; }
PRISMANE_FAMILY
IGUIInterface* PRISMANE_SELF::GetGUIInterface() { return facade; }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetParent() { return CGUIWindowCore::GetParent(); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetType() { return CGUIWindowCore::GetType(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsDestroyedByParent() { return CGUIWindowCore::IsDestroyedByParent(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAlwaysOnTop() { return CGUIWindowCore::IsAlwaysOnTop(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsDisabled(bool localOnly) { return CGUIWindowCore::IsDisabled(localOnly); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsVisible() { return CGUIWindowCore::IsVisible(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsActive() { return CGUIWindowCore::IsActive(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsClippedByParent() { return CGUIWindowCore::IsClippedByParent(); }
PRISMANE_FAMILY
unsigned int PRISMANE_SELF::GetID() { return CGUIWindowCore::GetID(); }
PRISMANE_FAMILY
unsigned int PRISMANE_SELF::GetChildCount() { return CGUIWindowCore::GetChildCount(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsChildRecursive(unsigned int id) { return CGUIWindowCore::IsChildRecursive(id); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsChild(IGUIWindow* other) { return CGUIWindowCore::IsChild(other); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChild(unsigned int id) { return CGUIWindowCore::GetChild(id); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChild(const std::string& name) { return CGUIWindowCore::GetChild(name); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildRecursive(unsigned int id) { return CGUIWindowCore::GetChildRecursive(id); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildAtIndex(short index) { return CGUIWindowCore::GetChildAtIndex(index); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetActiveChild() { return CGUIWindowCore::GetActiveChild(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(IGUIWindow* other) { return CGUIWindowCore::IsAncestor(other); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(unsigned int id) { return CGUIWindowCore::IsAncestor(id); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(const std::string& name) { return CGUIWindowCore::IsAncestor(name); }
PRISMANE_FAMILY
IGUIFont* PRISMANE_SELF::GetFont(bool) { return CGUIWindowCore::GetFont(); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetText() { return CGUIWindowCore::GetText(); }
PRISMANE_FAMILY
std::wstring PRISMANE_SELF::GetWideText() { return std::wstring(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::InheritsAlpha() { return CGUIWindowCore::InheritsAlpha(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAlpha() { return CGUIWindowCore::GetAlpha(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetEffectiveAlpha() { return CGUIWindowCore::GetEffectiveAlpha(); }
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetPixelRect() { return CGUIWindowCore::GetPixelRect(); }
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetInnerRect() { return CGUIWindowCore::GetInnerRect(); }
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetUnclippedInnerRect() { return CGUIWindowCore::GetUnclippedInnerRect(); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetCaptureWindow() { return CGUIWindowCore::GetCaptureWindow(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByThis() { return CGUIWindowCore::IsCapturedByThis(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByAncestor() { return CGUIWindowCore::IsCapturedByAncestor(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByChild() { return CGUIWindowCore::IsCapturedByChild(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsHit(float x, float y) { return CGUIWindowCore::IsHit(x, y); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildAtPosition(float x, float y) { return CGUIWindowCore::GetChildAtPosition(x, y); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetTargetChildAtPosition(float x, float y) { return CGUIWindowCore::GetTargetChildAtPosition(x, y); }
PRISMANE_FAMILY
IGUIImage* PRISMANE_SELF::GetMouseCursor() { return CGUIWindowCore::GetMouseCursor(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetPixelSizeX() { return CGUIWindowCore::GetPixelSizeX(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetPixelSizeY() { return CGUIWindowCore::GetPixelSizeY(); }
PRISMANE_FAMILY
void PRISMANE_SELF::RestoreOldCapture() {}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsZOrderingEnabled() { return CGUIWindowCore::IsZOrderingEnabled(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::WantsMulticlickEvents() { return CGUIWindowCore::WantsMulticlickEvents(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsMouseAutorepeatEnabled() { return CGUIWindowCore::IsMouseAutorepeatEnabled(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAutorepeatDelay() { return CGUIWindowCore::GetAutorepeatDelay(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAutorepeatRate() { return CGUIWindowCore::GetAutorepeatRate(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::DistributesCapturedInput() { return CGUIWindowCore::DistributesCapturedInput(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsUsingDefaultTooltip() { return CGUIWindowCore::IsUsingDefaultTooltip(); }
PRISMANE_FAMILY
IGUITooltip* PRISMANE_SELF::GetTooltip() { return CGUIWindowCore::GetTooltip(); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetTooltipType() { return CGUIWindowCore::GetTooltipType(); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetTooltipText() { return CGUIWindowCore::GetTooltipText(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::InheritsTooltipText() { return CGUIWindowCore::InheritsTooltipText(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsRiseOnClickEnabled() { return CGUIWindowCore::IsRiseOnClickEnabled(); }
PRISMANE_FAMILY
VERTICAL_ALLIGNEMENT PRISMANE_SELF::GetVerticalAlignement() { return CGUIWindowCore::GetVerticalAlignement(); }
PRISMANE_FAMILY
HORIZONTAL_ALLIGNEMENT PRISMANE_SELF::GetHorizontalAlignement() { return CGUIWindowCore::GetHorizontalAlignement(); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetLookAndFeel() { return CGUIWindowCore::GetLookAndFeel(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::GetModalState() { return CGUIWindowCore::GetModalState(); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetActiveSibling() { return CGUIWindowCore::GetActiveSibling(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsMousePassTroughEnabled() { return CGUIWindowCore::IsMousePassTroughEnabled(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAutoWindow() { return CGUIWindowCore::IsAutoWindow(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Rename(const std::string& name) { CGUIWindowCore::Rename(name); }
PRISMANE_FAMILY
void PRISMANE_SELF::InitializeComponents() { CGUIWindowCore::InitializeComponents(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetDestroyedByParent(bool value) { CGUIWindowCore::SetDestroyedByParent(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAlwaysOnTop(bool value) { CGUIWindowCore::SetAlwaysOnTop(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetEnabled(bool value) { CGUIWindowCore::SetEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::Enable() { CGUIWindowCore::Enable(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Disable() { CGUIWindowCore::Disable(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Show() { CGUIWindowCore::Show(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Hide() { CGUIWindowCore::Hide(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Activate() { CGUIWindowCore::Activate(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Deactivate() { CGUIWindowCore::Deactivate(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetClippedByParent(bool value) { CGUIWindowCore::SetClippedByParent(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetID(unsigned int id) { CGUIWindowCore::SetID(id); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetText(const std::string& text) { CGUIWindowCore::SetText(text); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetText(const std::wstring&) {}
PRISMANE_FAMILY
void PRISMANE_SELF::SetFont(IGUIFont* font) { CGUIWindowCore::SetFont(font); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetFont(const std::string& name) { CGUIWindowCore::SetFont(name); }
PRISMANE_FAMILY
void PRISMANE_SELF::AddChildWindow(IGUIWindow* child) { CGUIWindowCore::AddChildWindow(child); }
PRISMANE_FAMILY
void PRISMANE_SELF::AddChildWindow(const std::string& name) { CGUIWindowCore::AddChildWindow(name); }
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(unsigned int id) { CGUIWindowCore::RemoveChildWindow(id); }
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(IGUIWindow* child) { CGUIWindowCore::RemoveChildWindow(child); }
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(const std::string& name) { CGUIWindowCore::RemoveChildWindow(name); }
PRISMANE_FAMILY
void PRISMANE_SELF::MoveToFront() { CGUIWindowCore::MoveToFront(); }
PRISMANE_FAMILY
void PRISMANE_SELF::MoveToBack() { CGUIWindowCore::MoveToBack(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::CaptureInput() { return CGUIWindowCore::CaptureInput(); }
PRISMANE_FAMILY
void PRISMANE_SELF::ReleaseInput() { CGUIWindowCore::ReleaseInput(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetRestoreCapture(bool value) { CGUIWindowCore::SetRestoreCapture(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAlpha(float alpha) { CGUIWindowCore::SetAlpha(alpha); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetInheritsAlpha(bool value) { CGUIWindowCore::SetInheritsAlpha(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::RequestRedraw() { CGUIWindowCore::RequestRedraw(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseCursor(const std::string& imageSet, const std::string& image) { CGUIWindowCore::SetMouseCursor(imageSet, image); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseCursor(IGUIImage* image) { CGUIWindowCore::SetMouseCursor(image); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetZOrderingEnabled(bool value) { CGUIWindowCore::SetZOrderingEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetWantsMulticlickEvents(bool value) { CGUIWindowCore::SetWantsMulticlickEvents(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseAutorepeatEnabled(bool value) { CGUIWindowCore::SetMouseAutorepeatEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAutorepeatDelay(float seconds) { CGUIWindowCore::SetAutorepeatDelay(seconds); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAutorepeatRate(float seconds) { CGUIWindowCore::SetAutorepeatRate(seconds); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetDistributesCapturedInput(bool value) { CGUIWindowCore::SetDistributesCapturedInput(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::Destroy() { CGUIWindowCore::Destroy(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltip(IGUITooltip* tooltip) { CGUIWindowCore::SetTooltip(tooltip); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltipType(const std::string& type) { CGUIWindowCore::SetTooltipType(type); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltipText(const std::string& text) { CGUIWindowCore::SetTooltipText(text); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetInheritsTooltipText(bool value) { CGUIWindowCore::SetInheritsTooltipText(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetRiseOnClickEnabled(bool value) { CGUIWindowCore::SetRiseOnClickEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment) { CGUIWindowCore::SetVerticalAlignement(alignment); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment) { CGUIWindowCore::SetHorizontalAlignement(alignment); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetLookAndFeel(const std::string& look) { CGUIWindowCore::SetLookAndFeel(look); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetModalState(bool value) { CGUIWindowCore::SetModalState(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetPosition(float x, float y) { CGUIWindowCore::SetPosition(x, y, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetXPosition(float x) { CGUIWindowCore::SetXPosition(x, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetYPosition(float y) { CGUIWindowCore::SetYPosition(y, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetSize(float width, float height) { CGUIWindowCore::SetSize(width, height, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetWidth(float width) { CGUIWindowCore::SetWidth(width, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetHeight(float height) { CGUIWindowCore::SetHeight(height, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMaxSize(float width, float height) { CGUIWindowCore::SetMaxSize(width, height, this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMinSize(float width, float height) { CGUIWindowCore::SetMinSize(width, height, this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetWidth() { return CGUIWindowCore::GetWidth(this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetHeight() { return CGUIWindowCore::GetHeight(this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetXPosition() { return CGUIWindowCore::GetXPosition(this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetYPosition() { return CGUIWindowCore::GetYPosition(this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMousePassTroughEnabled(bool value) { CGUIWindowCore::SetMousePassTroughEnabled(value); }
PRISMANE_FAMILY
void* PRISMANE_SELF::GetUserData() { return CGUIWindowCore::GetUserData(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetUserData(void* data) { CGUIWindowCore::SetUserData(data); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetUserString(const std::string& name, const std::string& value)
{
    CGUIWindowCore::SetUserString(name, value);
}

#undef PRISMANE_SELF
#undef PRISMANE_FAMILY

}

#endif
