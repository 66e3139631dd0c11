/*
 * Carries out the calls on a window wrapper by passing them to the CEGUI window behind it, with
 * names, texts, sizes and results converted on the way. The window is reached through Live(),
 * which takes the GUI hold and throws once the window is destroyed; windows that CEGUI returns go
 * out through Wrap(). Properties by name are tried on the CEGUI window first and then on the
 * wrapper's own table. Lookups and child changes run inside GuardedCeguiCall, which turns CEGUI's
 * exceptions into core ones, while the plain forwards let them pass unchanged.
 */
#include "graphics/gui/widgets/GUIWindowFamily.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIResourceLinks.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/gui/widgets/GUIWindowFamilyDetail.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/Image.h>
#include <CEGUI/Logger.h>
#include <CEGUI/System.h>
#include <CEGUI/UDim.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/falagard/WidgetLookManager.h>
#include <CEGUI/widgets/Tooltip.h>

#include <cmath>
#include <string_view>

// The bodies every window wrapper shares: they depend on nothing its traits
// say, so they are compiled once here, and each family's overrides forward
// to them.

namespace TorvaneApi
{

namespace
{

/// Runs `body`, turning a CEGUI failure into a core exception of `code` that
/// names `operation` of the class `className`.
template <class Body>
auto GuardedCeguiCall(const char* className, Core::CCoreException::ERROR_CODE code, const char* operation, Body&& body)
    -> decltype(body())
{
    try
    {
        // Also serves bodies that return nothing, since C++ allows a void result to be returned
        // from a void function.
        return body();
    }
    catch (const CEGUI::Exception& failure)
    {
        // This must throw, as no value is returned after it. Core exceptions, such as the one from
        // Live(), are not caught here and keep their own code.
        Prismane::GuiText::ThrowFromCegui(failure, code, Core::ApiFunction(className, operation));
    }
}

/// Runs `body`, rethrowing a "Property not found" of the table with `name` appended.
template <class Body>
auto NamingMissingProperty(const std::string& name, Body&& body) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const Core::CCoreException& failure)
    {
        // The table's error is known by its code and its exact text together. Should that text
        // change where it is thrown, the name would no longer be added and the plain error would
        // pass through.
        const bool missing = failure.GetErrorCode() == Core::CCoreException::E_ITEM_NOT_FOUND &&
                             failure.GetDescription() == "Property not found";
        // A bare throw sends on the same exception object, with its type and details kept.
        if (!missing)
            throw;
        // For a property "Foo" the text becomes "Property not found - Foo"; the source function
        // stays the one the table reported.
        Prismane::GuiText::Throw(Core::E_ITEM_NOT_FOUND, "Property not found - " + name, failure.GetSourceFunction());
    }
}

/// Writes the text format `value` (a CEGUI 0.8 name or its 0.7 one) to the
/// window's format property `name` of that kind.
void SetTextFormat(CEGUI::Window& target, CEGUI::Property& property, Prismane::GuiText::TextFormatKind kind,
                   const std::string& name, const std::string& value)
{
    // An empty result means that the value is no format of this kind, under either name.
    const std::string format = Prismane::GuiText::TextFormatName(kind, value);
    if (!format.empty())
    {
        // The CEGUI 0.8 name is written even when the caller gave the 0.7 one.
        property.set(&target, WindowFamilyDetail::Text(format));
        return;
    }
    // CEGUI would read any other text as left or top aligned without a word:
    // the window keeps the format it has, and the log names the bad one.
    if (CEGUI::Logger* logger = CEGUI::Logger::getSingletonPtr())
        logger->logEvent(WindowFamilyDetail::Text("The window '" + WindowFamilyDetail::Text(target.getName()) +
                                                  "' has no text format \"" + value + "\" for " + name +
                                                  ": it keeps \"" +
                                                  WindowFamilyDetail::Text(property.get(&target)) + "\""),
                         CEGUI::Warnings);
}

}

// An empty name counts as unknown without asking CEGUI. Callers that treat an empty look
// differently, as SetPropertyValue does, must test for it themselves.
bool CGUIWindowCore::IsLookKnown(const std::string& look)
{
    return !look.empty() &&
           CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable(Prismane::GuiText::ToCegui(look));
}

// The lookup is made for its exception alone: the caller gets CEGUI's own error, where
// RequireKnownLook throws a core one that names the calling function.
void CGUIWindowCore::RefuseUnknownLook(const std::string& look)
{
    if (!IsLookKnown(look))
        CEGUI::WidgetLookManager::getSingleton().getWidgetLook(Prismane::GuiText::ToCegui(look));   // throws
}

void CGUIWindowCore::RequireKnownLook(const std::string& look, const std::string& function)
{
    if (!IsLookKnown(look))
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND,
                                 "The look \"" + look + "\" is not loaded: no scheme or looknfeel file defines it",
                                 function);
}

// One number fills one half of the dimension: 200 absolute becomes scale 0 with offset 200, and
// 0.5 relative becomes scale 0.5 with offset 0. The other half is always zero, so setting a size
// or position this way drops an offset or scale that was there before.
CEGUI::UDim CGUIWindowCore::ToUDim(float value, bool absolute)
{
    return absolute ? CEGUI::UDim(0.0f, value) : CEGUI::UDim(value, 0.0f);
}

float CGUIWindowCore::FromUDim(const CEGUI::UDim& value, bool absolute)
{
    // The two halves are simply added, so scale 0.5 with offset 10 reads as 10.5. A value written
    // by ToUDim as relative comes back unchanged, its offset being 0.
    if (!absolute)
        return value.d_scale + value.d_offset;
    // Rounds half away from zero by shifting and cutting: 0.5 gives 1, 0.25 gives 0 and -0.5 gives
    // -1. With offset 10, scale 0.5 reads as 11 and scale 0.25 as 10. No parent size enters here,
    // so the result is not the laid-out size of a window with a relative dimension.
    const float rounded = std::trunc(value.d_scale + (value.d_scale > 0.0f ? 0.5f : -0.5f));
    return rounded + value.d_offset;
}

IGUIWindow* CGUIWindowCore::Wrap(CEGUI::Window* found) const
{
    // Null stays null, which is how a missing parent or capture window reaches the caller as a
    // null pointer and not as an exception.
    return found != nullptr ? FindWindowWrapper(found, facade) : nullptr;
}

Prismane::CHeldGuiObject<CEGUI::Window> CGUIWindowCore::Live() const
{
    // CEGUI's destruction notice forgets the window inside the context: it
    // is read only in there.
    Prismane::CHeldGui held;
    // Tested after the hold is taken: a test made before it could pass just as the window is being
    // destroyed.
    if (window == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI window of this object was destroyed",
                                 std::string(ClassName()) + "::Window");
    // The hold moves into the returned handle, so it lasts as long as the caller keeps that
    // handle. A temporary keeps it for one statement, a local for the whole scope. Several methods
    // here call Live() again while a handle is alive, so the hold has to nest on one thread.
    return Prismane::CHeldGuiObject<CEGUI::Window>(std::move(held), *window);
}

// ---- the property protocol --------------------------------------------------------------

void CGUIWindowCore::SetPropertyValue(Core::CBase& self, const std::string& name, const std::string& value,
                                      Core::CPropertiesCollection* collection, bool emptyLookApplies)
{
    // Kept to the end of the function, so that the presence check, the write and the fall back to
    // the table all see the same live window.
    const auto live = Live();
    // CEGUI's own "LookNFeel" tears the window's look down before it refuses
    // a look it lacks: an empty one goes to the table (classes that ignore
    // it do), any other unknown look is refused before the window is touched.
    // (Every write by name asks: the name's length rules the others out first.)
    const bool keptLook = std::string_view(name) == std::string_view("LookNFeel") && !IsLookKnown(value);
    // An unknown look such as "Foo" always throws here. An empty one throws if emptyLookApplies is
    // true; otherwise it passes on to the table. A known look never gets this far, since keptLook
    // is false for it.
    if (keptLook && !(value.empty() && !emptyLookApplies))
        RequireKnownLook(value, Core::ApiFunction(ClassName(), "SetPropertyValue"));
    // Asking first spares a miss the exception CEGUI would build and log.
    const CEGUI::String ceguiName = WindowFamilyDetail::Text(name);
    // With keptLook still true the look is empty and meant for the table, so CEGUI's property of
    // that name is passed over.
    if (!keptLook && live->isPropertyPresent(ceguiName))
        try
        {
            // The property found once writes itself, as setProperty would
            // after finding it again.
            CEGUI::Property* property = live->getPropertyInstance(ceguiName);
            // The property's declared data type, not its name, decides whether the value is a text
            // format that needs translating.
            const auto formatKind = Prismane::GuiText::TextFormatKindOf(property->getDataType());
            if (formatKind == Prismane::GuiText::TextFormatKind::None)
                property->set(live.Get(), WindowFamilyDetail::CeguiValue(*property, value));
            else
                SetTextFormat(*live, *property, formatKind, name, value);
            // A write that CEGUI took ends here, and so does a text format that was refused and
            // logged. The table is reached when the window lacks the property, when CEGUI throws
            // on the value, or for the empty look let through above.
            return;
        }
        catch (const CEGUI::Exception&)
        {
            // A value CEGUI refuses: the table decides.
        }
    // The qualified name calls the base class body directly. A virtual call would land in the
    // family's override, which forwards back to this function, and the two would call each other
    // without end.
    NamingMissingProperty(name, [&] { self.Core::CBase::SetPropertyValue(name, value, collection); });
}

std::string CGUIWindowCore::GetPropertyValue(Core::CBase& self, const std::string& name,
                                             Core::CPropertiesCollection* collection)
{
    // Held across both the CEGUI read and the fall back to the table, as in SetPropertyValue.
    const auto live = Live();
    const CEGUI::String ceguiName = WindowFamilyDetail::Text(name);
    if (live->isPropertyPresent(ceguiName))
        try
        {
            const CEGUI::Property* property = live->getPropertyInstance(ceguiName);
            // The data type is tested and not the text, so a string property that happens to hold
            // "true" is returned as it stands.
            const std::string text = WindowFamilyDetail::Text(property->get(live.Get()));
            // CEGUI 0.8 writes booleans in lower case; callers compare with "True".
            return property->getDataType() == "bool" ? Prismane::GuiText::NormalisedBool(text) : text;
        }
        catch (const CEGUI::Exception&)
        {
            // A property CEGUI cannot read: the table answers.
        }
    // Qualified for the same reason as in the setter: the virtual call would come straight back
    // here.
    return NamingMissingProperty(name, [&] { return self.Core::CBase::GetPropertyValue(name, collection); });
}

// Asked of CEGUI on each call and not stored in the wrapper, so a new name shows at once.
std::string CGUIWindowCore::WindowName() const { return WindowFamilyDetail::Text(Live()->getName()); }

Core::CBase* CGUIWindowCore::Clone(IGUIWindow& self, const std::string& name, bool resetComponent)
{
    // A copy is made by the facade, so a wrapper that was built without one cannot be cloned.
    if (facade == nullptr)
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_POINTER, "The window has no GUI interface",
                                 Core::ApiFunction(ClassName(), "Clone"));
    IGUIWindow* copy = facade->WindowAdd(self.GetType(), name, "");
    try
    {
        // The cast selects the base class assignment that takes a property collection, so the copy
        // is filled from this window's properties and the wrapper's own members, its window
        // pointer among them, are not assigned.
        static_cast<Core::CBase&>(*copy) = static_cast<Core::CPropertiesCollection*>(&self);
        copy->SetOwnerFlags(self.GetOwnerFlags());
        copy->SetAccessLevelFlags(self.GetAccessLevelFlags());
        // Comes after the assignment, which could otherwise write the source's own "Component"
        // value over it.
        if (resetComponent)
            copy->SetPropertyValue("Component", "False");
    }
    catch (...)
    {
        // A half-made copy is no copy: its window goes with the failure.
        copy->Destroy();
        // Sends on the original exception, once the window added above is gone from CEGUI.
        throw;
    }
    return copy;
}

// ---- the table's helpers ----------------------------------------------------------------

void CGUIWindowCore::SetMaxWidthKeepingHeight(float width, bool absolute)
{
    // The height is passed back as the stored dimension, without conversion, so a relative maximum
    // height stays relative even when the new width is absolute.
    Live()->setMaxSize(CEGUI::USize(ToUDim(width, absolute), Live()->getMaxSize().d_height));
}

void CGUIWindowCore::SetMaxHeightKeepingWidth(float height, bool absolute)
{
    // The counterpart for the height: here the stored width goes back untouched.
    Live()->setMaxSize(CEGUI::USize(Live()->getMaxSize().d_width, ToUDim(height, absolute)));
}

std::string CGUIWindowCore::FontName() const
{
    const auto live = Live();
    // True asks for the default font when the window has none of its own; null is left for the
    // case that there is no default either, and the name is then empty.
    const CEGUI::Font* font = live->getFont(true);
    return font != nullptr ? WindowFamilyDetail::Text(font->getName()) : std::string();
}

std::string CGUIWindowCore::DisabledText() const
{
    // Anything but "False" or "false" counts as disabled, so the answer is always one of the two
    // texts BoolText can give.
    const std::string text = WindowFamilyDetail::Text(Live()->getProperty("Disabled"));
    return Prismane::GuiText::BoolText(text != "False" && text != "false");
}

// ---- IGUIWindow ---------------------------------------------------------------------------

IGUIWindow* CGUIWindowCore::GetParent()
{
    // A window without a parent gives null, not an exception.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetParent", [&] { return Wrap(Live()->getParent()); });
}

std::string CGUIWindowCore::GetType() { return WindowFamilyDetail::Text(Live()->getType()); }

bool CGUIWindowCore::IsDestroyedByParent() { return Live()->isDestroyedByParent(); }

bool CGUIWindowCore::IsAlwaysOnTop() { return Live()->isAlwaysOnTop(); }

// An enabled button on a disabled panel answers false with localOnly, which looks at its own flag,
// and true without it, as CEGUI then counts the ancestors too.
bool CGUIWindowCore::IsDisabled(bool localOnly) { return localOnly ? Live()->isDisabled() : Live()->isEffectiveDisabled(); }

// Counts the ancestors: after Show() this still answers false while a parent is hidden.
bool CGUIWindowCore::IsVisible() { return Live()->isEffectiveVisible(); }

bool CGUIWindowCore::IsActive() { return Live()->isActive(); }

bool CGUIWindowCore::IsClippedByParent() { return Live()->isClippedByParent(); }

unsigned int CGUIWindowCore::GetID() { return Live()->getID(); }

unsigned int CGUIWindowCore::GetChildCount() { return static_cast<unsigned int>(Live()->getChildCount()); }

bool CGUIWindowCore::IsChildRecursive(unsigned int id) { return Live()->isChildRecursive(id); }

bool CGUIWindowCore::IsChild(IGUIWindow* other) { return Live()->isChild(CeguiWindowOf(other)); }

IGUIWindow* CGUIWindowCore::GetChild(unsigned int id)
{
    // CEGUI throws when no direct child has the ID, and the caller sees that as E_ITEM_NOT_FOUND.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetChild", [&] { return Wrap(Live()->getChild(id)); });
}

IGUIWindow* CGUIWindowCore::GetChild(const std::string& name)
{
    // CEGUI 0.8 reads the name as a path, so "Panel/Ok" finds the child Ok of the child Panel.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetChild",
                   [&] { return Wrap(Live()->getChild(WindowFamilyDetail::Text(name))); });
}

IGUIWindow* CGUIWindowCore::GetChildRecursive(unsigned int id)
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetChildRecursive", [&] { return Wrap(Live()->getChildRecursive(id)); });
}

IGUIWindow* CGUIWindowCore::GetChildAtIndex(short index)
{
    // The handle stays alive over the check and the read, so the child list cannot change hands
    // between them. With three children, 0 to 2 pass while -1 and 3 throw.
    const auto live = Live();
    // CEGUI reads past its child list without a check.
    if (index < 0 || static_cast<size_t>(index) >= live->getChildCount())
        Prismane::GuiText::Throw(Core::CCoreException::E_ITEM_NOT_FOUND,
                                 "Child index " + std::to_string(index) + " is out of range",
                                 Core::ApiFunction(ClassName(), "GetChildAtIndex"));
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetChildAtIndex",
                   [&] { return Wrap(Live()->getChildAtIdx(static_cast<size_t>(index))); });
}

IGUIWindow* CGUIWindowCore::GetActiveChild()
{
    // CEGUI starts its search at this window, so the answer can be the window itself; it is null
    // while the window is not active.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetActiveChild", [&] { return Wrap(Live()->getActiveChild()); });
}

bool CGUIWindowCore::IsAncestor(IGUIWindow* other)
{
    // The cast picks the overload that compares elements, apart from those that take an ID or a
    // name.
    return Live()->isAncestor(static_cast<const CEGUI::Element*>(CeguiWindowOf(other)));
}

bool CGUIWindowCore::IsAncestor(unsigned int id) { return Live()->isAncestor(id); }

bool CGUIWindowCore::IsAncestor(const std::string& name) { return Live()->isAncestor(WindowFamilyDetail::Text(name)); }

IGUIFont* CGUIWindowCore::GetFont()
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetFont", [&] { return FindFontWrapper(Live()->getFont(true)); });
}

std::string CGUIWindowCore::GetText() { return WindowFamilyDetail::Text(Live()->getText()); }

bool CGUIWindowCore::InheritsAlpha() { return Live()->inheritsAlpha(); }

float CGUIWindowCore::GetAlpha() { return Live()->getAlpha(); }

float CGUIWindowCore::GetEffectiveAlpha() { return Live()->getEffectiveAlpha(); }

TorvaneMath::CRectangle CGUIWindowCore::GetPixelRect()
{
    // This is the clipped rectangle: for a window partly outside a parent that clips it, the
    // visible part and not the full size, which GetPixelSizeX and GetPixelSizeY give.
    return WindowFamilyDetail::Rectangle(Live()->getOuterRectClipper());
}

TorvaneMath::CRectangle CGUIWindowCore::GetInnerRect()
{
    return WindowFamilyDetail::Rectangle(Live()->getInnerRectClipper());
}

TorvaneMath::CRectangle CGUIWindowCore::GetUnclippedInnerRect()
{
    // CEGUI keeps this rectangle in a cache; get() works it out again if it has gone stale.
    return WindowFamilyDetail::Rectangle(Live()->getUnclippedInnerRect().get());
}

IGUIWindow* CGUIWindowCore::GetCaptureWindow()
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetCaptureWindow",
                   [&] {
                       // Not used for the answer, which comes from the context: it refuses a
                       // destroyed window and keeps the hold while the capture window is read and
                       // wrapped.
                       const auto live = Live();
                       return Wrap(WindowFamilyDetail::Context().getInputCaptureWindow());
                   });
}

bool CGUIWindowCore::IsCapturedByThis()
{
    const auto live = Live();
    return WindowFamilyDetail::Context().getInputCaptureWindow() == live.Get();
}

bool CGUIWindowCore::IsCapturedByAncestor()
{
    const auto live = Live();
    const CEGUI::Window* capture = WindowFamilyDetail::Context().getInputCaptureWindow();
    // With no capture at all the answer is false, and CEGUI is not asked about a null element.
    return capture != nullptr && live->isAncestor(static_cast<const CEGUI::Element*>(capture));
}

bool CGUIWindowCore::IsCapturedByChild()
{
    const auto live = Live();
    const CEGUI::Window* capture = WindowFamilyDetail::Context().getInputCaptureWindow();
    // Direct children count, deeper ones do not: a capture by a grandchild gives false.
    return capture != nullptr && live->isChild(static_cast<const CEGUI::Element*>(capture));
}

// The false keeps disabled windows from being hit, even when the point lies inside them.
bool CGUIWindowCore::IsHit(float x, float y) { return Live()->isHit(CEGUI::Vector2f(x, y), false); }

IGUIWindow* CGUIWindowCore::GetChildAtPosition(float x, float y)
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetChildAtPosition",
                   [&] { return Wrap(Live()->getChildAtPosition(CEGUI::Vector2f(x, y))); });
}

IGUIWindow* CGUIWindowCore::GetTargetChildAtPosition(float x, float y)
{
    // Unlike GetChildAtPosition, this passes over windows that let the mouse through, and with
    // false over disabled ones as well.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetTargetChildAtPosition",
                   [&] { return Wrap(Live()->getTargetChildAtPosition(CEGUI::Vector2f(x, y), false)); });
}

IGUIImage* CGUIWindowCore::GetMouseCursor()
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetMouseCursor",
                   [&] { return FindImageWrapper(Live()->getMouseCursor(true)); });
}

float CGUIWindowCore::GetPixelSizeX() { return Live()->getPixelSize().d_width; }

float CGUIWindowCore::GetPixelSizeY() { return Live()->getPixelSize().d_height; }

bool CGUIWindowCore::IsZOrderingEnabled() { return Live()->isZOrderingEnabled(); }

bool CGUIWindowCore::WantsMulticlickEvents() { return Live()->wantsMultiClickEvents(); }

bool CGUIWindowCore::IsMouseAutorepeatEnabled() { return Live()->isMouseAutoRepeatEnabled(); }

float CGUIWindowCore::GetAutorepeatDelay() { return Live()->getAutoRepeatDelay(); }

float CGUIWindowCore::GetAutorepeatRate() { return Live()->getAutoRepeatRate(); }

bool CGUIWindowCore::DistributesCapturedInput() { return Live()->distributesCapturedInputs(); }

bool CGUIWindowCore::IsUsingDefaultTooltip() { return Live()->isUsingDefaultTooltip(); }

IGUITooltip* CGUIWindowCore::GetTooltip()
{
    // The cast gives null both when there is no tooltip and when the wrapper found is not a
    // tooltip's.
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetTooltip",
                   [&] { return dynamic_cast<IGUITooltip*>(Wrap(Live()->getTooltip())); });
}

std::string CGUIWindowCore::GetTooltipType() { return WindowFamilyDetail::Text(Live()->getTooltipType()); }

std::string CGUIWindowCore::GetTooltipText()
{
    // CEGUI 0.8 answers the inherited text only through this call.
    return WindowFamilyDetail::Text(Live()->getTooltipTextIncludingInheritance());
}

bool CGUIWindowCore::InheritsTooltipText() { return Live()->inheritsTooltipText(); }

bool CGUIWindowCore::IsRiseOnClickEnabled() { return Live()->isRiseOnClickEnabled(); }

VERTICAL_ALLIGNEMENT CGUIWindowCore::GetVerticalAlignement()
{
    // The plain cast counts on both enumerations giving the same number to the same alignment; the
    // setter and the horizontal pair rely on this too.
    return static_cast<VERTICAL_ALLIGNEMENT>(Live()->getVerticalAlignment());
}

HORIZONTAL_ALLIGNEMENT CGUIWindowCore::GetHorizontalAlignement()
{
    return static_cast<HORIZONTAL_ALLIGNEMENT>(Live()->getHorizontalAlignment());
}

std::string CGUIWindowCore::GetLookAndFeel() { return WindowFamilyDetail::Text(Live()->getLookNFeel()); }

bool CGUIWindowCore::GetModalState() { return WindowFamilyDetail::Context().getModalWindow() == Live().Get(); }

IGUIWindow* CGUIWindowCore::GetActiveSibling()
{
    return GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "GetActiveSibling", [&] { return Wrap(Live()->getActiveSibling()); });
}

bool CGUIWindowCore::IsMousePassTroughEnabled() { return Live()->isMousePassThroughEnabled(); }

bool CGUIWindowCore::IsAutoWindow() { return Live()->isAutoWindow(); }

void CGUIWindowCore::Rename(const std::string& name)
{
    const auto live = Live();
    // CEGUI goes first: if it refuses the name, for instance because a sibling has it, the
    // exception leaves the registry with the old name. The registry must follow, since
    // AddChildWindow finds windows by name there.
    live->setName(WindowFamilyDetail::Text(name));
    GuiWindowRegistry::Rename(live.Get(), name);
}

void CGUIWindowCore::InitializeComponents() { Live()->initialiseComponents(); }

void CGUIWindowCore::SetDestroyedByParent(bool value) { Live()->setDestroyedByParent(value); }

void CGUIWindowCore::SetAlwaysOnTop(bool value) { Live()->setAlwaysOnTop(value); }

void CGUIWindowCore::SetEnabled(bool value) { Live()->setEnabled(value); }

void CGUIWindowCore::Enable() { Live()->setEnabled(true); }

void CGUIWindowCore::Disable() { Live()->setEnabled(false); }

void CGUIWindowCore::Show() { Live()->setVisible(true); }

void CGUIWindowCore::Hide() { Live()->setVisible(false); }

void CGUIWindowCore::Activate() { Live()->activate(); }

void CGUIWindowCore::Deactivate() { Live()->deactivate(); }

void CGUIWindowCore::SetClippedByParent(bool value) { Live()->setClippedByParent(value); }

void CGUIWindowCore::SetID(unsigned int id) { Live()->setID(id); }

void CGUIWindowCore::SetText(const std::string& text)
{
    // The markup is converted before CEGUI stores the text, so GetText answers with the converted
    // form wherever the two differ.
    Live()->setText(Prismane::GuiText::MarkupToCegui(text));
}

void CGUIWindowCore::SetFont(IGUIFont* font) { Live()->setFont(CeguiFontOf(font)); }

// This call is not guarded: CEGUI's own exception for an unknown font name reaches the caller.
void CGUIWindowCore::SetFont(const std::string& name) { Live()->setFont(WindowFamilyDetail::Text(name)); }

void CGUIWindowCore::AddChildWindow(IGUIWindow* child)
{
    // A child that has another parent is taken off it by CEGUI before it is attached here.
    GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "AddChildWindow", [&] { Live()->addChild(CeguiWindowOf(child)); });
}

void CGUIWindowCore::AddChildWindow(const std::string& name)
{
    // Taken before the registry is asked, so the hold covers the time between finding the child
    // and attaching it.
    const auto live = Live();
    // CEGUI 0.8 finds no window by a global name: the registry does.
    CEGUI::Window* child = GuiWindowRegistry::Named(name);
    // An unknown name is refused here, so no null pointer is passed on to addChild.
    if (child == nullptr)
        Prismane::GuiText::Throw(Core::E_ALREADY_EXISTS,
                                 "A Window object named '" + name + "' does not exist within the system",
                                 Core::ApiFunction(ClassName(), "AddChildWindow"));
    GuardedCeguiCall(ClassName(), Core::E_ALREADY_EXISTS, "AddChildWindow", [&] { live->addChild(child); });
}

void CGUIWindowCore::RemoveChildWindow(unsigned int id)
{
    GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(id); });
}

void CGUIWindowCore::RemoveChildWindow(IGUIWindow* child)
{
    // Removing detaches the child but does not destroy it: the window lives on without a parent
    // and can be added again.
    GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(CeguiWindowOf(child)); });
}

void CGUIWindowCore::RemoveChildWindow(const std::string& name)
{
    GuardedCeguiCall(ClassName(), Core::E_ITEM_NOT_FOUND, "RemoveChildWindow", [&] { Live()->removeChild(WindowFamilyDetail::Text(name)); });
}

void CGUIWindowCore::MoveToFront() { Live()->moveToFront(); }

void CGUIWindowCore::MoveToBack() { Live()->moveToBack(); }

// CEGUI grants the capture to an active window alone; false means that it was refused.
bool CGUIWindowCore::CaptureInput() { return Live()->captureInput(); }

void CGUIWindowCore::ReleaseInput() { Live()->releaseInput(); }

void CGUIWindowCore::SetRestoreCapture(bool value) { Live()->setRestoreOldCapture(value); }

void CGUIWindowCore::SetAlpha(float alpha) { Live()->setAlpha(alpha); }

void CGUIWindowCore::SetInheritsAlpha(bool value) { Live()->setInheritsAlpha(value); }

// Marks the window's drawing as out of date; nothing is drawn during the call itself.
void CGUIWindowCore::RequestRedraw() { Live()->invalidate(); }

void CGUIWindowCore::SetMouseCursor(const std::string& imageSet, const std::string& image)
{
    // CEGUI 0.8 knows an image by one name, the set and the image joined by a slash: "Cursors" and
    // "Hand" become "Cursors/Hand".
    Live()->setMouseCursor(WindowFamilyDetail::Text(imageSet + "/" + image));
}

void CGUIWindowCore::SetMouseCursor(IGUIImage* image) { Live()->setMouseCursor(CeguiImageOf(image)); }

void CGUIWindowCore::SetZOrderingEnabled(bool value) { Live()->setZOrderingEnabled(value); }

void CGUIWindowCore::SetWantsMulticlickEvents(bool value) { Live()->setWantsMultiClickEvents(value); }

void CGUIWindowCore::SetMouseAutorepeatEnabled(bool value) { Live()->setMouseAutoRepeatEnabled(value); }

void CGUIWindowCore::SetAutorepeatDelay(float seconds) { Live()->setAutoRepeatDelay(seconds); }

void CGUIWindowCore::SetAutorepeatRate(float seconds) { Live()->setAutoRepeatRate(seconds); }

void CGUIWindowCore::SetDistributesCapturedInput(bool value) { Live()->setDistributesCapturedInputs(value); }

// CEGUI's destruction notice clears the window pointer, so later calls that go through Live()
// throw E_INVALID_OPERATION.
void CGUIWindowCore::Destroy() { CEGUI::WindowManager::getSingleton().destroyWindow(Live().Get()); }

void CGUIWindowCore::SetTooltip(IGUITooltip* tooltip)
{
    // A window that is not a CEGUI tooltip becomes null in this cast, so CEGUI never gets a window
    // of the wrong type.
    Live()->setTooltip(dynamic_cast<CEGUI::Tooltip*>(CeguiWindowOf(tooltip)));
}

void CGUIWindowCore::SetTooltipType(const std::string& type) { Live()->setTooltipType(WindowFamilyDetail::Text(type)); }

void CGUIWindowCore::SetTooltipText(const std::string& text)
{
    Live()->setTooltipText(Prismane::GuiText::MarkupToCegui(text));
}

void CGUIWindowCore::SetInheritsTooltipText(bool value) { Live()->setInheritsTooltipText(value); }

void CGUIWindowCore::SetRiseOnClickEnabled(bool value) { Live()->setRiseOnClickEnabled(value); }

void CGUIWindowCore::SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment)
{
    Live()->setVerticalAlignment(static_cast<CEGUI::VerticalAlignment>(alignment));
}

void CGUIWindowCore::SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment)
{
    Live()->setHorizontalAlignment(static_cast<CEGUI::HorizontalAlignment>(alignment));
}

void CGUIWindowCore::SetLookAndFeel(const std::string& look)
{
    const auto live = Live();
    // Refuses an unknown or empty look while the window still has its present one, so nothing
    // needs restoring in that case.
    RequireKnownLook(look, Core::ApiFunction(ClassName(), "SetLookAndFeel"));
    // A copy, because the window's own look name may already have changed by the time the set-up
    // fails.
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
            // A failure to restore is swallowed, so that the caller hears of the look that was
            // asked for and not of the old one.
            live->setLookNFeel(previous);
        }
        catch (const CEGUI::Exception&)
        {
            // Nothing more to restore; the refusal below says what failed.
        }
        // Thrown even when the old look is back in place: the caller always learns that the change
        // did not happen.
        Prismane::GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                                 "The look \"" + look + "\" does not suit the window \"" +
                                     WindowFamilyDetail::Text(live->getName()) + "\" of type \"" +
                                     WindowFamilyDetail::Text(live->getType()) + "\": " +
                                     WindowFamilyDetail::Text(failure.getMessage()),
                                 Core::ApiFunction(ClassName(), "SetLookAndFeel"));
    }
}

void CGUIWindowCore::SetModalState(bool value) { Live()->setModalState(value); }

void CGUIWindowCore::SetPosition(float x, float y, bool absolute)
{
    // One flag serves both axes; to mix an absolute x with a relative y, set each by its own
    // method.
    Live()->setPosition(CEGUI::UVector2(ToUDim(x, absolute), ToUDim(y, absolute)));
}

void CGUIWindowCore::SetXPosition(float x, bool absolute) { Live()->setXPosition(ToUDim(x, absolute)); }

void CGUIWindowCore::SetYPosition(float y, bool absolute) { Live()->setYPosition(ToUDim(y, absolute)); }

void CGUIWindowCore::SetSize(float width, float height, bool absolute)
{
    Live()->setSize(CEGUI::USize(ToUDim(width, absolute), ToUDim(height, absolute)));
}

void CGUIWindowCore::SetWidth(float width, bool absolute) { Live()->setWidth(ToUDim(width, absolute)); }

void CGUIWindowCore::SetHeight(float height, bool absolute) { Live()->setHeight(ToUDim(height, absolute)); }

void CGUIWindowCore::SetMaxSize(float width, float height, bool absolute)
{
    Live()->setMaxSize(CEGUI::USize(ToUDim(width, absolute), ToUDim(height, absolute)));
}

void CGUIWindowCore::SetMinSize(float width, float height, bool absolute)
{
    Live()->setMinSize(CEGUI::USize(ToUDim(width, absolute), ToUDim(height, absolute)));
}

// Reads the stored dimension, not the laid-out size: a width of scale 0.5 gives 0.5 as relative
// and 1 as absolute. GetPixelSizeX gives the width in pixels.
float CGUIWindowCore::GetWidth(bool absolute) { return FromUDim(Live()->getWidth(), absolute); }

float CGUIWindowCore::GetHeight(bool absolute) { return FromUDim(Live()->getHeight(), absolute); }

float CGUIWindowCore::GetXPosition(bool absolute) { return FromUDim(Live()->getXPosition(), absolute); }

float CGUIWindowCore::GetYPosition(bool absolute) { return FromUDim(Live()->getYPosition(), absolute); }

void CGUIWindowCore::SetMousePassTroughEnabled(bool value) { Live()->setMousePassThroughEnabled(value); }

void* CGUIWindowCore::GetUserData() { return Live()->getUserData(); }

// CEGUI stores the bare pointer and never frees it, so the caller keeps ownership and must keep
// the data alive while it can still be read back.
void CGUIWindowCore::SetUserData(void* data) { Live()->setUserData(data); }

void CGUIWindowCore::SetUserString(const std::string& name, const std::string& value)
{
    // A second value under the same name replaces the first.
    Live()->setUserString(name, value);
}

}
