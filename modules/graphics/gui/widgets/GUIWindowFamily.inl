// The member definitions of CGUIWindowFamily (see GUIWindowFamily.h). Only
// the wrapper classes' sources include this file.
// Sources of the library compile in batches, where several may include it.
#ifndef PRISMANE_GUIWINDOWFAMILY_INL
#define PRISMANE_GUIWINDOWFAMILY_INL

#include "graphics/gui/GuiWrapperKeeper.h"
#include "graphics/gui/widgets/GUIEnumerationTexts.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamily.h"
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
namespace WindowFamilyDetail
{

/// The GUI context every window lives in.
inline CEGUI::GUIContext& Context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }

inline TorvaneMath::CRectangle Rectangle(const CEGUI::Rectf& rect)
{
    return TorvaneMath::CRectangle(rect.left(), rect.top(), rect.right(), rect.bottom());
}

inline CEGUI::String Text(const std::string& text) { return Prismane::GuiText::ToCegui(text); }
inline std::string Text(const CEGUI::String& text) { return Prismane::GuiText::FromCegui(text); }

/// A value written by name as CEGUI takes it: an image property's old image
/// text as CEGUI's image name, the image tags of any other text likewise.
inline std::string CeguiValue(const CEGUI::Window& window, const CEGUI::String& name, const std::string& value)
{
    const bool image = window.getPropertyInstance(name)->getDataType() == "Image";
    return image ? Prismane::GuiText::ImageReference(value) : Prismane::GuiText::MarkupImages(value);
}

// The descriptions of the common rows.
const char* const kCoordinateNote =
    "This can get values of 0 to 1 if we use the relative coordinate system or integer values for absolute system";

}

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

PRISMANE_FAMILY
template <class Body>
auto PRISMANE_SELF::NamingMissing(const std::string& name, Body&& body) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const Core::CCoreException& failure)
    {
        const bool missing = failure.GetErrorCode() == Core::CCoreException::E_ITEM_NOT_FOUND &&
                             failure.GetDescription() == "Property not found";
        if (!missing)
            throw;
        Prismane::GuiText::Throw(Core::E_ITEM_NOT_FOUND, "Property not found - " + name, failure.GetSourceFunction());
    }
}

// ---- the property table ---------------------------------------------------------------

PRISMANE_FAMILY
const Core::CPropertyTable& PRISMANE_SELF::ClassProperties()
{
    using namespace WindowFamilyDetail;
    using Core::CPropertyTable;
    typedef Self W;
    static const CPropertyTable table = [] {
        const std::string note = kCoordinateNote;
        Core::CPropertyTableBuilder<W> rows(Traits::kClassName, Prismane::GuiText::kApiSourceFile);
        if (!Traits::kCommonRows)
            return rows.Build();
        rows.Linked("Name", Core::CPT_STRING, CPropertyTable::READ_ONLY, "The name of the window object",
                    [](W& w) { return w.GetName(); }, nullptr)
            .Linked("Transparency", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The transparency amount of this window. Accepts values between 0 and 1. The final transparency "
                    "of the window will take into account the parent transparency and the global one also",
                    [](W& w) { return Prismane::GuiText::FloatText(w.GetAlpha()); },
                    [](W& w, const std::string& v) { w.SetAlpha(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Transparency")); })
            .Linked("Absolute", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "Tells whether or not this control uses absolute or relative system coordinates",
                    [](W& w) { return Prismane::GuiText::BoolText(w.IsAbsolute()); },
                    [](W& w, const std::string& v) { w.SetAbsolute(Prismane::GuiText::IsTrue(v)); })
            .Linked("X", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The X axis position of the window on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(w.GetXPosition()); },
                    [](W& w, const std::string& v) { w.SetPosition(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::X"), w.GetYPosition()); })
            .Linked("Y", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The Y axis position of the window on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(w.GetYPosition()); },
                    [](W& w, const std::string& v) { w.SetPosition(w.GetXPosition(), Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Y")); })
            .Linked("Text", Core::CPT_STRING, CPropertyTable::WRITABLE,
                    "The text string which will be shown in the window title bar or content area. For some window "
                    "types this text will not be visible",
                    [](W& w) { return w.GetText(); }, [](W& w, const std::string& v) { w.SetText(v); })
            .Linked("Width", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The width of the window on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(w.GetWidth()); },
                    [](W& w, const std::string& v) { w.SetWidth(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Width")); })
            .Linked("Height", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The height of the window on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(w.GetHeight()); },
                    [](W& w, const std::string& v) { w.SetHeight(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Height")); })
            .Linked("Type", Core::CPT_STRING, CPropertyTable::READ_ONLY, "The type of the window this instance is holding",
                    [](W& w) { return w.GetType(); }, nullptr);
        Traits::RowsAfterType(rows);
        rows.Linked("Max_width", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The max width this window can take on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(FromUDim(w.Live()->getMaxSize().d_width, w.absolute)); },
                    [](W& w, const std::string& v) { w.SetMaxWidthKeepingHeight(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Max_width")); })
            .Linked("Max_height", Core::CPT_FLOAT, CPropertyTable::WRITABLE,
                    "The max height this window can take on the screen. " + note,
                    [](W& w) { return Prismane::GuiText::FloatText(FromUDim(w.Live()->getMaxSize().d_height, w.absolute)); },
                    [](W& w, const std::string& v) { w.SetMaxHeightKeepingWidth(Prismane::GuiText::ToFloat(v, "TorvaneApi::CGUIWindow::Max_height")); })
            .Linked("Always_on_top", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "This tells whether or not this window will always be visible over all other windows",
                    [](W& w) { return Prismane::GuiText::BoolText(w.IsAlwaysOnTop()); },
                    [](W& w, const std::string& v) { w.SetAlwaysOnTop(Prismane::GuiText::IsTrue(v)); })
            .Linked("Disabled", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "This tells whether or not this window will not accept any user input. A disable window has a "
                    "special visual apparence",
                    [](W& w) { return w.DisabledText(); },
                    [](W& w, const std::string& v) { w.SetEnabled(!Prismane::GuiText::IsTrue(v)); })
            .Linked("Visible", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "This tells whether or not this window will be rendered on screen. If not this window will not be "
                    "on screen and will not be able to accept any user input",
                    [](W& w) { return Prismane::GuiText::BoolText(w.IsVisible()); },
                    [](W& w, const std::string& v) { w.Live()->setVisible(Prismane::GuiText::IsTrue(v)); })
            .Linked("Clipped_by_parent", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "This tells whether or not this window will be drawn inside the parent window area. If this is "
                    "false the window will be fully visible even outside parent drawing area",
                    [](W& w) { return Prismane::GuiText::BoolText(w.IsClippedByParent()); },
                    [](W& w, const std::string& v) { w.SetClippedByParent(Prismane::GuiText::IsTrue(v)); })
            .Linked("ID", Core::CPT_INT, CPropertyTable::WRITABLE,
                    "This is the id of the window which uniquely identifies it wihin the system",
                    [](W& w) { return Prismane::GuiText::IntText(w.GetID()); },
                    [](W& w, const std::string& v) { w.SetID(static_cast<unsigned int>(Prismane::GuiText::ToInt(v))); });
        Traits::RowsAfterId(rows);
        rows.Linked("Font", Core::CPT_STRING, CPropertyTable::WRITABLE,
                    "This is the name of the font this window is using to draw text",
                    [](W& w) { return w.FontName(); },
                    [](W& w, const std::string& v) {
                        if (!v.empty())
                            w.SetFont(v);
                    })
            .Linked("Tooltip_text", Core::CPT_STRING, CPropertyTable::WRITABLE,
                    "This is the text this window will popup when the tolltips are used",
                    [](W& w) { return w.GetTooltipText(); }, [](W& w, const std::string& v) { w.SetTooltipText(v); })
            .Linked("Vert_alignment", Core::CPT_STRING, CPropertyTable::WRITABLE,
                    "This tells the horizontal alignment mode of the window which acts as a reference system for "
                    "coordinate positioning and sizing",
                    [](W& w) { return GetStringFromVerticalAlignment(w.GetVerticalAlignement()); },
                    [](W& w, const std::string& v) {
                        w.SetVerticalAlignement(static_cast<VERTICAL_ALLIGNEMENT>(GetVerticalAlignmentFromString(v)));
                    })
            .Options({"Bottom", "Center", "Top"})
            .Linked("Horz_alignment", Core::CPT_STRING, CPropertyTable::WRITABLE,
                    "This tells the horizontal alignment mode of the window which acts as a reference system for "
                    "coordinate positioning and sizing",
                    [](W& w) { return GetStringFromHorizontalAlignment(w.GetHorizontalAlignement()); },
                    [](W& w, const std::string& v) {
                        w.SetHorizontalAlignement(
                            static_cast<HORIZONTAL_ALLIGNEMENT>(GetHorizontalAlignmentFromString(v)));
                    })
            .Options({"Center", "Left", "Right"});
        if (Traits::kLookNFeelRow)
            rows.Linked("LookNFeel", Core::CPT_STRING, CPropertyTable::READ_ONLY,
                        "This is the look and feel system this window is using. There can be many look and feel "
                        "systems present on screen at one time used in different windows",
                        [](W& w) { return w.GetLookAndFeel(); },
                        [](W& w, const std::string& v) { w.ApplyLookNFeel(v); });
        rows.Linked("Modal", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    "This tells whether or not this window is being the only window which accepts user input at one "
                    "time. If true no other window will accept input until this window is closed",
                    [](W& w) { return Prismane::GuiText::BoolText(w.GetModalState()); },
                    [](W& w, const std::string& v) { w.SetModalState(Prismane::GuiText::IsTrue(v)); })
            .Linked("Mouse_pass_trough", Core::CPT_BOOL, CPropertyTable::WRITABLE,
                    Traits::kMousePassTroughNote,
                    [](W& w) { return Prismane::GuiText::BoolText(w.IsMousePassTroughEnabled()); },
                    [](W& w, const std::string& v) { w.SetMousePassTroughEnabled(Prismane::GuiText::IsTrue(v)); });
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
void PRISMANE_SELF::SetMaxWidthKeepingHeight(float width)
{
    Live()->setMaxSize(CEGUI::USize(ToUDim(width, this->absolute), Live()->getMaxSize().d_height));
}

PRISMANE_FAMILY
void PRISMANE_SELF::SetMaxHeightKeepingWidth(float height)
{
    Live()->setMaxSize(CEGUI::USize(Live()->getMaxSize().d_width, ToUDim(height, this->absolute)));
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::FontName() const
{
    const CEGUI::Font* font = Live()->getFont(true);
    return font != nullptr ? WindowFamilyDetail::Text(font->getName()) : std::string();
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::DisabledText() const
{
    const std::string text = WindowFamilyDetail::Text(Live()->getProperty("Disabled"));
    return Prismane::GuiText::BoolText(text != "False" && text != "false");
}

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
    // CEGUI's own "LookNFeel" tears the window's look down before it refuses
    // a look it lacks: an empty one goes to the table (classes that ignore
    // it do), any other unknown look is refused before the window is touched.
    const bool keptLook = name == "LookNFeel" && !IsLookKnown(value);
    if (keptLook && !(value.empty() && !Traits::kEmptyLookNFeelApplies))
        RequireKnownLook(value, Function("SetPropertyValue"));
    // Asking first spares a miss the exception CEGUI would build and log.
    const CEGUI::String ceguiName = WindowFamilyDetail::Text(name);
    if (!keptLook && Live()->isPropertyPresent(ceguiName))
        try
        {
            const std::string ceguiValue = WindowFamilyDetail::CeguiValue(*Live(), ceguiName, value);
            Live()->setProperty(ceguiName, WindowFamilyDetail::Text(ceguiValue));
            return;
        }
        catch (const CEGUI::Exception&)
        {
            // A value CEGUI refuses: the table decides.
        }
    NamingMissing(name, [&] { Core::CBase::SetPropertyValue(name, value, collection); });
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    return Core::CBase::GetPropertyValue(index, collection);
}

PRISMANE_FAMILY
std::string PRISMANE_SELF::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    const CEGUI::String ceguiName = WindowFamilyDetail::Text(name);
    if (Live()->isPropertyPresent(ceguiName))
        try
        {
            const CEGUI::Property* property = Live()->getPropertyInstance(ceguiName);
            const std::string text = WindowFamilyDetail::Text(property->get(Live()));
            // CEGUI 0.8 writes booleans in lower case; callers compare with "True".
            return property->getDataType() == "bool" ? Prismane::GuiText::NormalisedBool(text) : text;
        }
        catch (const CEGUI::Exception&)
        {
            // A property CEGUI cannot read: the table answers.
        }
    return NamingMissing(name, [&] { return Core::CBase::GetPropertyValue(name, collection); });
}

PRISMANE_FAMILY
std::string& PRISMANE_SELF::GetName()
{
    this->objectName = WindowFamilyDetail::Text(Live()->getName());
    return this->objectName;
}

PRISMANE_FAMILY
Core::CBase* PRISMANE_SELF::Clone(const std::string& name, Core::CBase*)
{
    if (facade == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_POINTER, "The window has no GUI interface",
                                 Function("Clone"));
    IGUIWindow* copy = facade->WindowAdd(GetType(), name, "");
    try
    {
        static_cast<Core::CBase&>(*copy) = static_cast<Core::CPropertiesCollection*>(this);
        copy->SetOwnerFlags(this->GetOwnerFlags());
        copy->SetAccessLevelFlags(this->GetAccessLevelFlags());
        // Classes without a table (tooltips, drag containers) have no "Component" to reset.
        if (Traits::kCommonRows)
            copy->SetPropertyValue("Component", "False");
    }
    catch (...)
    {
        // A half-made copy is no copy: its window goes with the failure.
        copy->Destroy();
        throw;
    }
    return copy;
}

PRISMANE_FAMILY
void PRISMANE_SELF::ReleaseApiObject() { Prismane::GuiWrappers::Release(this); }

// ---- IGUIWindow ---------------------------------------------------------------------------

PRISMANE_FAMILY
void PRISMANE_SELF::SetAbsolute(bool value) { this->absolute = value; }
PRISMANE_FAMILY
IGUIInterface* PRISMANE_SELF::GetGUIInterface() { return facade; }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetParent()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetParent", [&] { return Wrap(Live()->getParent()); });
}
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetType() { return WindowFamilyDetail::Text(Live()->getType()); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsDestroyedByParent() { return Live()->isDestroyedByParent(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAlwaysOnTop() { return Live()->isAlwaysOnTop(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsDisabled(bool localOnly) { return localOnly ? Live()->isDisabled() : Live()->isEffectiveDisabled(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsVisible() { return Live()->isEffectiveVisible(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsActive() { return Live()->isActive(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsClippedByParent() { return Live()->isClippedByParent(); }
PRISMANE_FAMILY
unsigned int PRISMANE_SELF::GetID() { return Live()->getID(); }
PRISMANE_FAMILY
unsigned int PRISMANE_SELF::GetChildCount() { return static_cast<unsigned int>(Live()->getChildCount()); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsChildRecursive(unsigned int id) { return Live()->isChildRecursive(id); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsChild(IGUIWindow* other) { return Live()->isChild(CeguiWindowOf(other)); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChild(unsigned int id)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetChild", [&] { return Wrap(Live()->getChild(id)); });
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChild(const std::string& name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetChild",
                   [&] { return Wrap(Live()->getChild(WindowFamilyDetail::Text(name))); });
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildRecursive(unsigned int id)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetChildRecursive", [&] { return Wrap(Live()->getChildRecursive(id)); });
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildAtIndex(short index)
{
    // CEGUI reads past its child list without a check.
    if (index < 0 || static_cast<size_t>(index) >= Live()->getChildCount())
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND,
                                 "Child index " + std::to_string(index) + " is out of range",
                                 Function("GetChildAtIndex"));
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetChildAtIndex",
                   [&] { return Wrap(Live()->getChildAtIdx(static_cast<size_t>(index))); });
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetActiveChild()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetActiveChild", [&] { return Wrap(Live()->getActiveChild()); });
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(IGUIWindow* other)
{
    return Live()->isAncestor(static_cast<const CEGUI::Element*>(CeguiWindowOf(other)));
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(unsigned int id) { return Live()->isAncestor(id); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAncestor(const std::string& name) { return Live()->isAncestor(WindowFamilyDetail::Text(name)); }
PRISMANE_FAMILY
IGUIFont* PRISMANE_SELF::GetFont(bool)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetFont", [&] { return FindFontWrapper(Live()->getFont(true)); });
}
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetText() { return WindowFamilyDetail::Text(Live()->getText()); }
PRISMANE_FAMILY
std::wstring PRISMANE_SELF::GetWideText() { return std::wstring(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::InheritsAlpha() { return Live()->inheritsAlpha(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAlpha() { return Live()->getAlpha(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetEffectiveAlpha() { return Live()->getEffectiveAlpha(); }
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetPixelRect()
{
    return WindowFamilyDetail::Rectangle(Live()->getOuterRectClipper());
}
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetInnerRect()
{
    return WindowFamilyDetail::Rectangle(Live()->getInnerRectClipper());
}
PRISMANE_FAMILY
TorvaneMath::CRectangle PRISMANE_SELF::GetUnclippedInnerRect()
{
    return WindowFamilyDetail::Rectangle(Live()->getUnclippedInnerRect().get());
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetCaptureWindow()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetCaptureWindow",
                   [&] { return Wrap(WindowFamilyDetail::Context().getInputCaptureWindow()); });
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByThis() { return WindowFamilyDetail::Context().getInputCaptureWindow() == Live(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByAncestor()
{
    const CEGUI::Window* capture = WindowFamilyDetail::Context().getInputCaptureWindow();
    return capture != nullptr && Live()->isAncestor(static_cast<const CEGUI::Element*>(capture));
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsCapturedByChild()
{
    const CEGUI::Window* capture = WindowFamilyDetail::Context().getInputCaptureWindow();
    return capture != nullptr && Live()->isChild(static_cast<const CEGUI::Element*>(capture));
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsHit(float x, float y) { return Live()->isHit(CEGUI::Vector2f(x, y), false); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetChildAtPosition(float x, float y)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetChildAtPosition",
                   [&] { return Wrap(Live()->getChildAtPosition(CEGUI::Vector2f(x, y))); });
}
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetTargetChildAtPosition(float x, float y)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetTargetChildAtPosition",
                   [&] { return Wrap(Live()->getTargetChildAtPosition(CEGUI::Vector2f(x, y), false)); });
}
PRISMANE_FAMILY
IGUIImage* PRISMANE_SELF::GetMouseCursor()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetMouseCursor",
                   [&] { return FindImageWrapper(Live()->getMouseCursor(true)); });
}
PRISMANE_FAMILY
float PRISMANE_SELF::GetPixelSizeX() { return Live()->getPixelSize().d_width; }
PRISMANE_FAMILY
float PRISMANE_SELF::GetPixelSizeY() { return Live()->getPixelSize().d_height; }
PRISMANE_FAMILY
void PRISMANE_SELF::RestoreOldCapture() {}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsZOrderingEnabled() { return Live()->isZOrderingEnabled(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::WantsMulticlickEvents() { return Live()->wantsMultiClickEvents(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsMouseAutorepeatEnabled() { return Live()->isMouseAutoRepeatEnabled(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAutorepeatDelay() { return Live()->getAutoRepeatDelay(); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetAutorepeatRate() { return Live()->getAutoRepeatRate(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::DistributesCapturedInput() { return Live()->distributesCapturedInputs(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsUsingDefaultTooltip() { return Live()->isUsingDefaultTooltip(); }
PRISMANE_FAMILY
IGUITooltip* PRISMANE_SELF::GetTooltip()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetTooltip",
                   [&] { return dynamic_cast<IGUITooltip*>(Wrap(Live()->getTooltip())); });
}
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetTooltipType() { return WindowFamilyDetail::Text(Live()->getTooltipType()); }
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetTooltipText()
{
    // CEGUI 0.8 answers the inherited text only through this call.
    return WindowFamilyDetail::Text(Live()->getTooltipTextIncludingInheritance());
}
PRISMANE_FAMILY
bool PRISMANE_SELF::InheritsTooltipText() { return Live()->inheritsTooltipText(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsRiseOnClickEnabled() { return Live()->isRiseOnClickEnabled(); }
PRISMANE_FAMILY
VERTICAL_ALLIGNEMENT PRISMANE_SELF::GetVerticalAlignement()
{
    return static_cast<VERTICAL_ALLIGNEMENT>(Live()->getVerticalAlignment());
}
PRISMANE_FAMILY
HORIZONTAL_ALLIGNEMENT PRISMANE_SELF::GetHorizontalAlignement()
{
    return static_cast<HORIZONTAL_ALLIGNEMENT>(Live()->getHorizontalAlignment());
}
PRISMANE_FAMILY
std::string PRISMANE_SELF::GetLookAndFeel() { return WindowFamilyDetail::Text(Live()->getLookNFeel()); }
PRISMANE_FAMILY
bool PRISMANE_SELF::GetModalState() { return WindowFamilyDetail::Context().getModalWindow() == Live(); }
PRISMANE_FAMILY
IGUIWindow* PRISMANE_SELF::GetActiveSibling()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetActiveSibling", [&] { return Wrap(Live()->getActiveSibling()); });
}
PRISMANE_FAMILY
bool PRISMANE_SELF::IsMousePassTroughEnabled() { return Live()->isMousePassThroughEnabled(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::IsAutoWindow() { return Live()->isAutoWindow(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Rename(const std::string& name)
{
    Live()->setName(WindowFamilyDetail::Text(name));
    GuiWindowRegistry::Rename(Live(), name);
}
PRISMANE_FAMILY
void PRISMANE_SELF::InitializeComponents() { Live()->initialiseComponents(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetDestroyedByParent(bool value) { Live()->setDestroyedByParent(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAlwaysOnTop(bool value) { Live()->setAlwaysOnTop(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetEnabled(bool value) { Live()->setEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::Enable() { Live()->setEnabled(true); }
PRISMANE_FAMILY
void PRISMANE_SELF::Disable() { Live()->setEnabled(false); }
PRISMANE_FAMILY
void PRISMANE_SELF::Show() { Live()->setVisible(true); }
PRISMANE_FAMILY
void PRISMANE_SELF::Hide() { Live()->setVisible(false); }
PRISMANE_FAMILY
void PRISMANE_SELF::Activate() { Live()->activate(); }
PRISMANE_FAMILY
void PRISMANE_SELF::Deactivate() { Live()->deactivate(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetClippedByParent(bool value) { Live()->setClippedByParent(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetID(unsigned int id) { Live()->setID(id); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetText(const std::string& text)
{
    Live()->setText(WindowFamilyDetail::Text(Prismane::GuiText::MarkupImages(text)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetText(const std::wstring&) {}
PRISMANE_FAMILY
void PRISMANE_SELF::SetFont(IGUIFont* font) { Live()->setFont(CeguiFontOf(font)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetFont(const std::string& name) { Live()->setFont(WindowFamilyDetail::Text(name)); }
PRISMANE_FAMILY
void PRISMANE_SELF::AddChildWindow(IGUIWindow* child)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "AddChildWindow", [&] { Live()->addChild(CeguiWindowOf(child)); });
}
PRISMANE_FAMILY
void PRISMANE_SELF::AddChildWindow(const std::string& name)
{
    // CEGUI 0.8 finds no window by a global name: the registry does.
    CEGUI::Window* child = GuiWindowRegistry::Named(name);
    if (child == nullptr)
        Prismane::GuiText::Throw(Core::E_ALREADY_EXISTS,
                                 "A Window object named '" + name + "' does not exist within the system",
                                 Function("AddChildWindow"));
    Guarded(Core::E_ALREADY_EXISTS, "AddChildWindow", [&] { Live()->addChild(child); });
}
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(unsigned int id)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(id); });
}
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(IGUIWindow* child)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(CeguiWindowOf(child)); });
}
PRISMANE_FAMILY
void PRISMANE_SELF::RemoveChildWindow(const std::string& name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(WindowFamilyDetail::Text(name)); });
}
PRISMANE_FAMILY
void PRISMANE_SELF::MoveToFront() { Live()->moveToFront(); }
PRISMANE_FAMILY
void PRISMANE_SELF::MoveToBack() { Live()->moveToBack(); }
PRISMANE_FAMILY
bool PRISMANE_SELF::CaptureInput() { return Live()->captureInput(); }
PRISMANE_FAMILY
void PRISMANE_SELF::ReleaseInput() { Live()->releaseInput(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetRestoreCapture(bool value) { Live()->setRestoreOldCapture(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAlpha(float alpha) { Live()->setAlpha(alpha); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetInheritsAlpha(bool value) { Live()->setInheritsAlpha(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::RequestRedraw() { Live()->invalidate(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseCursor(const std::string& imageSet, const std::string& image)
{
    Live()->setMouseCursor(WindowFamilyDetail::Text(imageSet + "/" + image));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseCursor(IGUIImage* image) { Live()->setMouseCursor(CeguiImageOf(image)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetZOrderingEnabled(bool value) { Live()->setZOrderingEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetWantsMulticlickEvents(bool value) { Live()->setWantsMultiClickEvents(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMouseAutorepeatEnabled(bool value) { Live()->setMouseAutoRepeatEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAutorepeatDelay(float seconds) { Live()->setAutoRepeatDelay(seconds); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetAutorepeatRate(float seconds) { Live()->setAutoRepeatRate(seconds); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetDistributesCapturedInput(bool value) { Live()->setDistributesCapturedInputs(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::Destroy() { CEGUI::WindowManager::getSingleton().destroyWindow(Live()); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltip(IGUITooltip* tooltip)
{
    Live()->setTooltip(dynamic_cast<CEGUI::Tooltip*>(CeguiWindowOf(tooltip)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltipType(const std::string& type) { Live()->setTooltipType(WindowFamilyDetail::Text(type)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetTooltipText(const std::string& text)
{
    Live()->setTooltipText(WindowFamilyDetail::Text(Prismane::GuiText::MarkupImages(text)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetInheritsTooltipText(bool value) { Live()->setInheritsTooltipText(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetRiseOnClickEnabled(bool value) { Live()->setRiseOnClickEnabled(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment)
{
    Live()->setVerticalAlignment(static_cast<CEGUI::VerticalAlignment>(alignment));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment)
{
    Live()->setHorizontalAlignment(static_cast<CEGUI::HorizontalAlignment>(alignment));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetLookAndFeel(const std::string& look)
{
    CEGUI::Window* const live = Live();
    RequireKnownLook(look, Function("SetLookAndFeel"));
    const CEGUI::String previous = live->getLookNFeel();
    try
    {
        live->setLookNFeel(WindowFamilyDetail::Text(look));
    }
    catch (const CEGUI::Exception& failure)
    {
        // A look made for another class (a button's on a frame window, which
        // then lacks its title bar) fails half way through CEGUI's set-up:
        // the window goes back to the look it had, so it still draws.
        try
        {
            live->setLookNFeel(previous);
        }
        catch (const CEGUI::Exception&)
        {
            // Nothing more to restore; the refusal below says what failed.
        }
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                                 "The look \"" + look + "\" does not suit the window \"" +
                                     WindowFamilyDetail::Text(live->getName()) + "\" of type \"" +
                                     WindowFamilyDetail::Text(live->getType()) + "\": " +
                                     WindowFamilyDetail::Text(failure.getMessage()),
                                 Function("SetLookAndFeel"));
    }
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetModalState(bool value) { Live()->setModalState(value); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetPosition(float x, float y)
{
    Live()->setPosition(CEGUI::UVector2(ToUDim(x, this->absolute), ToUDim(y, this->absolute)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetXPosition(float x) { Live()->setXPosition(ToUDim(x, this->absolute)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetYPosition(float y) { Live()->setYPosition(ToUDim(y, this->absolute)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetSize(float width, float height)
{
    Live()->setSize(CEGUI::USize(ToUDim(width, this->absolute), ToUDim(height, this->absolute)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetWidth(float width) { Live()->setWidth(ToUDim(width, this->absolute)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetHeight(float height) { Live()->setHeight(ToUDim(height, this->absolute)); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMaxSize(float width, float height)
{
    Live()->setMaxSize(CEGUI::USize(ToUDim(width, this->absolute), ToUDim(height, this->absolute)));
}
PRISMANE_FAMILY
void PRISMANE_SELF::SetMinSize(float width, float height)
{
    Live()->setMinSize(CEGUI::USize(ToUDim(width, this->absolute), ToUDim(height, this->absolute)));
}
PRISMANE_FAMILY
float PRISMANE_SELF::GetWidth() { return FromUDim(Live()->getWidth(), this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetHeight() { return FromUDim(Live()->getHeight(), this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetXPosition() { return FromUDim(Live()->getXPosition(), this->absolute); }
PRISMANE_FAMILY
float PRISMANE_SELF::GetYPosition() { return FromUDim(Live()->getYPosition(), this->absolute); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetMousePassTroughEnabled(bool value) { Live()->setMousePassThroughEnabled(value); }
PRISMANE_FAMILY
void* PRISMANE_SELF::GetUserData() { return Live()->getUserData(); }
PRISMANE_FAMILY
void PRISMANE_SELF::SetUserData(void* data) { Live()->setUserData(data); }

#undef PRISMANE_SELF
#undef PRISMANE_FAMILY

}

#endif
