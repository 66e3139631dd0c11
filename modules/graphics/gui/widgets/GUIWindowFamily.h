#ifndef PRISMANE_GUIWINDOWFAMILY_H
#define PRISMANE_GUIWINDOWFAMILY_H

// The one implementation every window wrapper shares: the IGUIWindow
// operations, the common property rows and the property protocol (by name,
// CEGUI's own window properties answer first; the wrapper's table answers
// what CEGUI does not know). A wrapper class is CGUIWindowFamily<its
// interface, its traits>, where the traits are the table of what differs
// from CGUIWindowTraits, the family's defaults:
//
//   struct CGUIRadioButtonTraits : CGUIWindowTraits
//   {
//       static const char* const kClassName;                     // names the class in failures
//       template <class B> static void RowsAfterType(B& rows);   // its "GroupID" row
//       static void DefaultSizes(IGUIWindow& wrapper);           // sizes of a window WindowAdd made
//   };
//
// The bodies that do not depend on the traits are compiled once, as
// CGUIWindowCore's members in GUIWindowCore.cpp; the family's overrides
// forward to them. What depends on the traits (the property table, the
// class name, the traits' hooks) is defined in GUIWindowFamily.inl, which
// only the wrapper classes' sources include, each instantiating its own
// family.

#include "graphics/gui/GuiHeldContext.h"
#include "graphics/gui/GuiText.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>
#include <vector>

namespace CEGUI
{
class Window;
class UDim;
}

namespace TorvaneApi
{

class CGUIAPIInterface;

/// The family's defaults; each wrapper's traits name only what differs.
struct CGUIWindowTraits
{
    static const bool kCommonRows = true;             ///< false: no table at all (the CEGUI window's properties only)
    static const bool kLookNFeelRow = true;           ///< has the "LookNFeel" row
    static const bool kEmptyLookNFeelApplies = false; ///< an empty "LookNFeel" reaches CEGUI too
    /// The description of the "Mouse_pass_trough" row.
    static constexpr const char* kMousePassTroughNote =
        "This tells of the mouse user input can be aquired by this window. If false then the mouse events are "
        "passed to the windows below this one";

    /// Rows right after "Type".
    template <class B>
    static void RowsAfterType(B&)
    {
    }
    /// Rows right after "ID".
    template <class B>
    static void RowsAfterId(B&)
    {
    }
    /// Rows right before "Component".
    template <class B>
    static void OwnRows(B&)
    {
    }
    /// Readies a window as it is wrapped (a look it needs); may throw CEGUI's exception.
    static void Prepare(CEGUI::Window&) {}
    /// Sizes of a window WindowAdd made; none by default.
    static void DefaultSizes(IGUIWindow&) {}

    /// The sizes most classes start with: `width` by `height` (pixels),
    /// limits 10 by 10 to 1024 by 1024.
    static void StartingSizes(IGUIWindow& wrapper, float width, float height);
    /// The window a wrapper of the family wraps, inside the held context
    /// (GuiHeldContext.h); E_INVALID_OPERATION once CEGUI destroyed it.
    static Prismane::CHeldGuiObject<CEGUI::Window> WindowOf(IGUIWindow& wrapper);

    /// A row without description over a flag the widget keeps: read with
    /// `get` as "True" or "False", set with `set`, on only for exactly "True".
    template <class B, class Widget>
    static void FlagRow(B& rows, const char* name, bool (Widget::*get)(), void (Widget::*set)(bool))
    {
        rows.Linked(name, Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, std::string(),
                    [get](Widget& widget) { return Prismane::GuiText::BoolText((widget.*get)()); },
                    [set](Widget& widget, const std::string& value) { (widget.*set)(Prismane::GuiText::IsTrue(value)); });
    }
    /// A row without description over a number the widget keeps: read with
    /// `get` as "%f", written with `set` from the number atof reads.
    template <class B, class Widget, class Number>
    static void NumberRow(B& rows, const char* name, Number (Widget::*get)(), void (Widget::*set)(Number))
    {
        rows.Linked(name, Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, std::string(),
                    [get](Widget& widget) { return Prismane::GuiText::FloatText((widget.*get)()); },
                    [set, function = std::string("TorvaneApi::CGUIWindow::") + name](Widget& widget,
                                                                                     const std::string& value) {
                        (widget.*set)(static_cast<Number>(Prismane::GuiText::ToDouble(value, function.c_str())));
                    });
    }
};

/// What every window wrapper holds besides its interface: the CEGUI window
/// (not owned) and the facade that made the wrapper (not owned, may be null).
class CGUIWindowCore
{
public:
    virtual ~CGUIWindowCore() = default;

    /// The wrapped CEGUI window; null once CEGUI destroyed it.
    CEGUI::Window* GetCeguiWindow() const { return window; }
    /// Lets go of the window CEGUI is destroying: the wrapper then refuses
    /// every operation on it (E_INVALID_OPERATION) instead of reaching freed memory.
    void ForgetWindow() { window = nullptr; }
    /// The facade that made the wrapper, or null.
    CGUIAPIInterface* GetFacade() const { return facade; }
    /// Gives a window that WindowAdd just made the class's starting sizes
    /// (windows from layouts keep the sizes their files give).
    virtual void ApplyDefaultSizes() = 0;

    /// Whether CEGUI has a look of that name ("" is none).
    static bool IsLookKnown(const std::string& look);
    /// Throws CEGUI's own refusal of a look it does not have, before any
    /// window is touched: CEGUI 0.8 tears the window's look down and keeps
    /// the unknown name, and the window then fails on every later draw and
    /// on its destruction.
    static void RefuseUnknownLook(const std::string& look);
    /// The same refusal as the engine's error (E_ITEM_NOT_FOUND) naming
    /// `function`, for the wrappers' own look setters.
    static void RequireKnownLook(const std::string& look, const std::string& function);

    /// `value` as a coordinate: pixels (0, v) when absolute, a fraction (v, 0) otherwise.
    static CEGUI::UDim ToUDim(float value, bool absolute);
    /// A coordinate as one number: the scale rounded half away from zero plus
    /// the offset when absolute, scale plus offset otherwise.
    static float FromUDim(const CEGUI::UDim& value, bool absolute);

protected:
    friend struct CGUIWindowTraits;   // WindowOf, for the traits' row bodies

    CGUIWindowCore(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade) : window(ceguiWindow), facade(guiFacade) {}

    /// The wrapper of `found` (linked, else made and linked); null for null.
    IGUIWindow* Wrap(CEGUI::Window* found) const;
    /// The wrapped window, reached inside the held context, which the handle
    /// holds (GuiHeldContext.h): every operation on the window starts here.
    /// E_INVALID_OPERATION once CEGUI destroyed it.
    Prismane::CHeldGuiObject<CEGUI::Window> Live() const;
    /// The same as the window's CEGUI class `W`.
    template <class W>
    Prismane::CHeldGuiObject<W> LiveAs() const
    {
        return Live().template As<W>();
    }
    /// The class name failures carry ("CGUIButton").
    virtual const char* ClassName() const = 0;

    // ---- the rows every window shares (GUIWindowFamily.cpp) ----------------------------
    // Their accessors are compiled once, here, rather than once per family:
    // a family hands over how its table's owner is reached as each of the
    // wrapper's two faces, and adds the rows as they come, between its
    // traits' own.

    /// How the shared rows reach the wrapper that owns the table.
    struct SWindowFaces
    {
        IGUIWindow& (*window)(Core::CPropertiesCollection& owner);       ///< the interface the row calls
        CGUIWindowCore& (*core)(Core::CPropertiesCollection& owner);     ///< the core's own helpers
    };
    /// One shared row, as the family's table declares it (a linked row).
    struct SSharedRow
    {
        const char* name;
        Core::COREPROPERTY_TYPE type;
        unsigned int flags;
        std::string description;
        Core::CPropertyTable::Reader read;
        Core::CPropertyTable::Writer write;
        std::vector<const char*> options;   ///< choices for editors
    };
    /// The runs of shared rows, in table order; the traits' rows come between them.
    enum ESharedRun
    {
        SHARED_TO_TYPE,        ///< "Name" to "Type"; then the traits' RowsAfterType
        SHARED_TO_ID,          ///< "Max_width" to "ID"; then RowsAfterId
        SHARED_TO_ALIGNMENT,   ///< "Font" to "Horz_alignment"; then the family's "LookNFeel"
        SHARED_INPUT           ///< "Modal" and "Mouse_pass_trough"; then OwnRows
    };
    /// The rows of `run`, reaching their wrapper through `faces`;
    /// `mousePassTroughNote` describes "Mouse_pass_trough".
    static std::vector<SSharedRow> SharedRows(ESharedRun run, SWindowFaces faces, const char* mousePassTroughNote);

    // ---- the shared bodies of the family's overrides (GUIWindowCore.cpp) ----------------
    // Each does what the IGUIWindow or Core::CBase operation of its name
    // does; what a family knows and the core does not comes as an argument:
    // the wrapper itself (`self`), its coordinate system (`absolute`), its
    // traits' flags.

    /// By name, CEGUI's own property first, then the table of `self`;
    /// `emptyLookApplies`: an empty "LookNFeel" reaches the table.
    void SetPropertyValue(Core::CBase& self, const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection, bool emptyLookApplies);
    /// By name, CEGUI's own property first, then the table of `self`.
    std::string GetPropertyValue(Core::CBase& self, const std::string& name, Core::CPropertiesCollection* collection);
    /// The window's current name (UTF-8).
    std::string WindowName() const;
    /// A copy of `self` named `name`, its "Component" reset to "False" when `resetComponent`.
    Core::CBase* Clone(IGUIWindow& self, const std::string& name, bool resetComponent);

    /// The table's "Max_width" and "Max_height" setters: one limit, the other kept.
    void SetMaxWidthKeepingHeight(float width, bool absolute);
    void SetMaxHeightKeepingWidth(float height, bool absolute);
    /// The table's "Font": the font's name, "" for none.
    std::string FontName() const;
    /// The table's "Disabled": CEGUI's own flag as "True" or "False".
    std::string DisabledText() const;

    IGUIWindow* GetParent();
    std::string GetType();
    bool IsDestroyedByParent();
    bool IsAlwaysOnTop();
    bool IsDisabled(bool localOnly);
    bool IsVisible();
    bool IsActive();
    bool IsClippedByParent();
    unsigned int GetID();
    unsigned int GetChildCount();
    bool IsChildRecursive(unsigned int id);
    bool IsChild(IGUIWindow* other);
    IGUIWindow* GetChild(unsigned int id);
    IGUIWindow* GetChild(const std::string& name);
    IGUIWindow* GetChildRecursive(unsigned int id);
    IGUIWindow* GetChildAtIndex(short index);
    IGUIWindow* GetActiveChild();
    bool IsAncestor(IGUIWindow* other);
    bool IsAncestor(unsigned int id);
    bool IsAncestor(const std::string& name);
    IGUIFont* GetFont();
    std::string GetText();
    bool InheritsAlpha();
    float GetAlpha();
    float GetEffectiveAlpha();
    TorvaneMath::CRectangle GetPixelRect();
    TorvaneMath::CRectangle GetInnerRect();
    TorvaneMath::CRectangle GetUnclippedInnerRect();
    IGUIWindow* GetCaptureWindow();
    bool IsCapturedByThis();
    bool IsCapturedByAncestor();
    bool IsCapturedByChild();
    bool IsHit(float x, float y);
    IGUIWindow* GetChildAtPosition(float x, float y);
    IGUIWindow* GetTargetChildAtPosition(float x, float y);
    IGUIImage* GetMouseCursor();
    float GetPixelSizeX();
    float GetPixelSizeY();
    bool IsZOrderingEnabled();
    bool WantsMulticlickEvents();
    bool IsMouseAutorepeatEnabled();
    float GetAutorepeatDelay();
    float GetAutorepeatRate();
    bool DistributesCapturedInput();
    bool IsUsingDefaultTooltip();
    IGUITooltip* GetTooltip();
    std::string GetTooltipType();
    std::string GetTooltipText();
    bool InheritsTooltipText();
    bool IsRiseOnClickEnabled();
    VERTICAL_ALLIGNEMENT GetVerticalAlignement();
    HORIZONTAL_ALLIGNEMENT GetHorizontalAlignement();
    std::string GetLookAndFeel();
    bool GetModalState();
    IGUIWindow* GetActiveSibling();
    bool IsMousePassTroughEnabled();
    bool IsAutoWindow();
    void Rename(const std::string& name);
    void InitializeComponents();
    void SetDestroyedByParent(bool value);
    void SetAlwaysOnTop(bool value);
    void SetEnabled(bool value);
    void Enable();
    void Disable();
    void Show();
    void Hide();
    void Activate();
    void Deactivate();
    void SetClippedByParent(bool value);
    void SetID(unsigned int id);
    void SetText(const std::string& text);
    void SetFont(IGUIFont* font);
    void SetFont(const std::string& name);
    void AddChildWindow(IGUIWindow* child);
    void AddChildWindow(const std::string& name);
    void RemoveChildWindow(unsigned int id);
    void RemoveChildWindow(IGUIWindow* child);
    void RemoveChildWindow(const std::string& name);
    void MoveToFront();
    void MoveToBack();
    bool CaptureInput();
    void ReleaseInput();
    void SetRestoreCapture(bool value);
    void SetAlpha(float alpha);
    void SetInheritsAlpha(bool value);
    void RequestRedraw();
    void SetMouseCursor(const std::string& imageSet, const std::string& image);
    void SetMouseCursor(IGUIImage* image);
    void SetZOrderingEnabled(bool value);
    void SetWantsMulticlickEvents(bool value);
    void SetMouseAutorepeatEnabled(bool value);
    void SetAutorepeatDelay(float seconds);
    void SetAutorepeatRate(float seconds);
    void SetDistributesCapturedInput(bool value);
    void Destroy();
    void SetTooltip(IGUITooltip* tooltip);
    void SetTooltipType(const std::string& type);
    void SetTooltipText(const std::string& text);
    void SetInheritsTooltipText(bool value);
    void SetRiseOnClickEnabled(bool value);
    void SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment);
    void SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment);
    void SetLookAndFeel(const std::string& look);
    void SetModalState(bool value);
    void SetPosition(float x, float y, bool absolute);
    void SetXPosition(float x, bool absolute);
    void SetYPosition(float y, bool absolute);
    void SetSize(float width, float height, bool absolute);
    void SetWidth(float width, bool absolute);
    void SetHeight(float height, bool absolute);
    void SetMaxSize(float width, float height, bool absolute);
    void SetMinSize(float width, float height, bool absolute);
    float GetWidth(bool absolute);
    float GetHeight(bool absolute);
    float GetXPosition(bool absolute);
    float GetYPosition(bool absolute);
    void SetMousePassTroughEnabled(bool value);
    void* GetUserData();
    void SetUserData(void* data);
    void SetUserString(const std::string& name, const std::string& value);

    CEGUI::Window* window;
    CGUIAPIInterface* facade;
};

/// The window wrapper of interface `Interface` whose differences `Traits` lists.
template <class Interface, class Traits>
class CGUIWindowFamily : public Interface, public CGUIWindowCore
{
public:
    /// Wraps `window` for `facade`; sizes nothing (see ApplyDefaultSizes).
    CGUIWindowFamily(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    void ApplyDefaultSizes() override;
    const char* ClassName() const override { return Traits::kClassName; }

    // --- Core::CBase ------------------------------------------------------------------
    /// By name, CEGUI's own property of that name first, then the table.
    void SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    /// The window's current name (UTF-8).
    std::string& GetName() override;
    /// A new window of the same type named `name` (made by the facade) with
    /// this wrapper's properties, "Component" reset to "False".
    Core::CBase* Clone(const std::string& name, Core::CBase* base) override;
    /// Deletes the wrapper (what a released back-link asks for); the window stays.
    void ReleaseApiObject() override;

    // --- IGUIWindow (see TorvaneApi/GUIWindow.h) -------------------------------------------
    void SetAbsolute(bool value) override;
    IGUIInterface* GetGUIInterface() override;
    IGUIWindow* GetParent() override;
    std::string GetType() override;
    bool IsDestroyedByParent() override;
    bool IsAlwaysOnTop() override;
    bool IsDisabled(bool localOnly) override;
    bool IsVisible() override;
    bool IsActive() override;
    bool IsClippedByParent() override;
    unsigned int GetID() override;
    unsigned int GetChildCount() override;
    bool IsChildRecursive(unsigned int id) override;
    bool IsChild(IGUIWindow* window) override;
    IGUIWindow* GetChild(unsigned int id) override;
    IGUIWindow* GetChild(const std::string& name) override;
    IGUIWindow* GetChildRecursive(unsigned int id) override;
    IGUIWindow* GetChildAtIndex(short index) override;
    IGUIWindow* GetActiveChild() override;
    bool IsAncestor(IGUIWindow* window) override;
    bool IsAncestor(unsigned int id) override;
    bool IsAncestor(const std::string& name) override;
    IGUIFont* GetFont(bool useDefault) override;
    std::string GetText() override;
    std::wstring GetWideText() override;
    bool InheritsAlpha() override;
    float GetAlpha() override;
    float GetEffectiveAlpha() override;
    TorvaneMath::CRectangle GetPixelRect() override;
    TorvaneMath::CRectangle GetInnerRect() override;
    TorvaneMath::CRectangle GetUnclippedInnerRect() override;
    IGUIWindow* GetCaptureWindow() override;
    bool IsCapturedByThis() override;
    bool IsCapturedByAncestor() override;
    bool IsCapturedByChild() override;
    bool IsHit(float x, float y) override;
    IGUIWindow* GetChildAtPosition(float x, float y) override;
    IGUIWindow* GetTargetChildAtPosition(float x, float y) override;
    IGUIImage* GetMouseCursor() override;
    float GetPixelSizeX() override;
    float GetPixelSizeY() override;
    void RestoreOldCapture() override;
    bool IsZOrderingEnabled() override;
    bool WantsMulticlickEvents() override;
    bool IsMouseAutorepeatEnabled() override;
    float GetAutorepeatDelay() override;
    float GetAutorepeatRate() override;
    bool DistributesCapturedInput() override;
    bool IsUsingDefaultTooltip() override;
    IGUITooltip* GetTooltip() override;
    std::string GetTooltipType() override;
    std::string GetTooltipText() override;
    bool InheritsTooltipText() override;
    bool IsRiseOnClickEnabled() override;
    VERTICAL_ALLIGNEMENT GetVerticalAlignement() override;
    HORIZONTAL_ALLIGNEMENT GetHorizontalAlignement() override;
    std::string GetLookAndFeel() override;
    bool GetModalState() override;
    IGUIWindow* GetActiveSibling() override;
    bool IsMousePassTroughEnabled() override;
    bool IsAutoWindow() override;
    void Rename(const std::string& name) override;
    void InitializeComponents() override;
    void SetDestroyedByParent(bool value) override;
    void SetAlwaysOnTop(bool value) override;
    void SetEnabled(bool value) override;
    void Enable() override;
    void Disable() override;
    void Show() override;
    void Hide() override;
    void Activate() override;
    void Deactivate() override;
    void SetClippedByParent(bool value) override;
    void SetID(unsigned int id) override;
    void SetText(const std::string& text) override;
    void SetText(const std::wstring& text) override;
    void SetFont(IGUIFont* font) override;
    void SetFont(const std::string& name) override;
    void AddChildWindow(IGUIWindow* window) override;
    void AddChildWindow(const std::string& name) override;
    void RemoveChildWindow(unsigned int id) override;
    void RemoveChildWindow(IGUIWindow* window) override;
    void RemoveChildWindow(const std::string& name) override;
    void MoveToFront() override;
    void MoveToBack() override;
    bool CaptureInput() override;
    void ReleaseInput() override;
    void SetRestoreCapture(bool value) override;
    void SetAlpha(float alpha) override;
    void SetInheritsAlpha(bool value) override;
    void RequestRedraw() override;
    void SetMouseCursor(const std::string& imageSet, const std::string& image) override;
    void SetMouseCursor(IGUIImage* image) override;
    void SetZOrderingEnabled(bool value) override;
    void SetWantsMulticlickEvents(bool value) override;
    void SetMouseAutorepeatEnabled(bool value) override;
    void SetAutorepeatDelay(float seconds) override;
    void SetAutorepeatRate(float seconds) override;
    void SetDistributesCapturedInput(bool value) override;
    void Destroy() override;
    void SetTooltip(IGUITooltip* tooltip) override;
    void SetTooltipType(const std::string& type) override;
    void SetTooltipText(const std::string& text) override;
    void SetInheritsTooltipText(bool value) override;
    void SetRiseOnClickEnabled(bool value) override;
    void SetVerticalAlignement(VERTICAL_ALLIGNEMENT alignment) override;
    void SetHorizontalAlignement(HORIZONTAL_ALLIGNEMENT alignment) override;
    void SetLookAndFeel(const std::string& look) override;
    void SetModalState(bool value) override;
    void SetPosition(float x, float y) override;
    void SetXPosition(float x) override;
    void SetYPosition(float y) override;
    void SetSize(float width, float height) override;
    void SetWidth(float width) override;
    void SetHeight(float height) override;
    void SetMaxSize(float width, float height) override;
    void SetMinSize(float width, float height) override;
    float GetWidth() override;
    float GetHeight() override;
    float GetXPosition() override;
    float GetYPosition() override;
    void SetMousePassTroughEnabled(bool value) override;
    void* GetUserData() override;
    void SetUserData(void* data) override;
    void SetUserString(const std::string& name, const std::string& value) override;

protected:
    /// The class's property table: the common rows with the traits' differences.
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// "TorvaneApi::CGUIButton::<operation>".
    static std::string Function(const char* operation);
    /// The same name, built only when a check that names it refuses (see Core::SApiFunctionName).
    static Core::SApiFunctionName LazyFunction(const char* operation) { return {Traits::kClassName, operation}; }
    /// Runs `body`, turning a CEGUI failure into a core exception of `code` naming `operation`.
    template <class Body>
    static auto Guarded(Core::CCoreException::ERROR_CODE code, const char* operation, Body&& body) -> decltype(body());
    /// The wrapper, as `Wanted`, of the window `find` gives (found or made
    /// through its link); null for none, E_ITEM_NOT_FOUND naming `operation` when CEGUI fails.
    template <class Wanted, class Find>
    Wanted* WrapAs(const char* operation, Find&& find) const
    {
        return Guarded(Core::E_ITEM_NOT_FOUND, operation, [&] { return dynamic_cast<Wanted*>(Wrap(find())); });
    }

private:
    typedef CGUIWindowFamily<Interface, Traits> Self;

    static const Core::CPropertyTable& ClassProperties();
    /// The table's owner as each face of this family's wrapper (SWindowFaces).
    static IGUIWindow& WindowFace(Core::CPropertiesCollection& owner);
    static CGUIWindowCore& CoreFace(Core::CPropertiesCollection& owner);
    /// Adds the shared rows of `run` to this family's table.
    template <class B>
    static void AddSharedRows(B& rows, ESharedRun run);

    void ApplyLookNFeel(const std::string& look);
};

}

#endif
