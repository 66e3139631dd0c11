#ifndef PRISMANE_GUIAPIINTERFACE_H
#define PRISMANE_GUIAPIINTERFACE_H

// The GUI API object: the graphics module's implementation of
// TorvaneApi::IGUIInterface, published as "GraphicModule" version 1.00001.
// It forwards to CEGUI, to the GUI manager and to the window wrapper
// factory, and owns only its sheet collection, one flag and three
// properties. Its operations are split by family over several sources:
//
//   GuiAPIInterface.cpp   construction, properties, context, the start-up
//                         names, renderer and system settings, the cursor,
//                         input injection, looks
//   GuiApiWindows.cpp     windows by name, layouts, the root sheet, the
//                         window under the mouse, the default tooltip's
//                         type, the windows' owners
//   GuiApiResources.cpp   textures, fonts, image sets, the cursor image,
//                         the default tooltip, schemes
//   GuiApiEvents.cpp      the per-kind event subscriptions and event ids
//
// The facade never deletes a wrapper it hands out: removing a window or a
// resource destroys only the CEGUI object (see GUIWindowFactory.h).
//
// Threads: any thread may call any operation, inside EnterContext or not:
// every operation that reaches CEGUI, the facade's and its wrappers', holds
// the context while it does (GuiHeldContext.h), as the graphics thread holds
// the render section while it draws.

#include <Core/Collection.h>
#include <Core/Interface.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIOwners.h>

#include "graphics/bridge/SwitchableSection.h"
#include "graphics/gui/GuiHeldContext.h"

#include <CEGUI/BoundSlot.h>
#include <CEGUI/RefCounted.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace CEGUI
{
class EventArgs;
}

namespace Prismane
{
class CGUIManager;
}

namespace TorvaneApi
{

class CGUIAPIInterface : public Core::CInterface, public IGUIInterface, public IGUIOwners
{
public:
    /// The facade over the GUI manager (not owned) and the render critical section (not owned).
    CGUIAPIInterface(Prismane::CGUIManager* theManager, Core::Os::CCriticalSection* theRenderSection);
    CGUIAPIInterface(const CGUIAPIInterface&) = delete;
    CGUIAPIInterface& operator=(const CGUIAPIInterface&) = delete;
    /// Frees the sheet collection's entries, none of the wrappers.
    ~CGUIAPIInterface() override;

    /// The configured look-and-feel file.
    virtual std::string GetStartupLookNFeel();

    /// The GUI manager; null once detached.
    Prismane::CGUIManager* GetGUIManager() const { return manager; }
    /// Lets go of the GUI manager the graphics thread is about to destroy:
    /// from then on every operation that needs the GUI answers E_INVALID_OPERATION,
    /// since other modules may still hold the object until the module
    /// deletes it, and its context is a section of its own. The calling
    /// thread must not be inside the context.
    void Detach();
    /// Works on that GUI manager (not owned) from now on: the editor's
    /// application makes its GUI only in its set-up, after the module
    /// published this object.
    void Attach(Prismane::CGUIManager* theManager) { manager = theManager; }

    // --- properties: "GUI_scheme_name", "GUI_font_name", "Default_to_relative" -----------
    void SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection = nullptr) override;
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(int index, Core::CPropertiesCollection* collection = nullptr) override;
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;

    /// Whether new coordinates default to relative ("Default_to_relative").
    bool GetDefaultToRelative() const { return defaultToRelative; }

    // --- IGUIInterface (see TorvaneApi/GUI.h) -------------------------------------------
    void EnterContext() override;
    void LeaveContext() override;
    Core::Os::CCriticalSection* GetCriticalSection() override;
    void Log(const std::string& message) override;
    CSheetCollection* GetSheets() override;
    // --- windows ---------------------------------------------------------------
    IGUIWindow* WindowAdd(const std::string& type, const std::string& name, const std::string& extra) override;
    void WindowRemove(const std::string& name) override;
    void WindowRemove(IGUIWindow* window) override;
    IGUIWindow* WindowGet(const std::string& name) override;
    bool IsWindowPresent(const std::string& name) override;
    void WindowRemoveAll() override;
    IGUIWindow* LoadWindowLayout(const std::string& fileName, bool unused) override;
    IGUIWindow* LoadWindowLayout(const std::string& fileName, const std::string& namePrefix) override;
    // --- image sets --------------------------------------------------------------
    IGUIImageSet* ImageSetAdd(const std::string& name, IGUITexture* texture) override;
    IGUIImageSet* ImageSetAdd(const std::string& fileName, const std::string& resourceGroup) override;
    IGUIImageSet* ImageSetAdd(const std::string& name, const std::string& imageFileName, const std::string& resourceGroup) override;
    void ImageSetRemove(IGUIImageSet* imageSet) override;
    void ImageSetRemove(const std::string& name) override;
    void ImageSetRemoveAll() override;
    IGUIImageSet* ImageSetGet(const std::string& name) override;
    // --- the configured start-up names and loads --------------------------------------
    std::string GetStartupGuiFilename() override;
    std::string GetStartupSchemeName() override;
    std::string GetStartupFontFilename() override;
    std::string GetStartupFontName() override;
    std::string GetStartupMouseArrowName() override;
    std::string GetStartupMouseArrowImageSet() override;
    void LoadStartupScheme(const std::string& name) override;
    void CreateAndSetDefaultFont(const std::string& fileName, const std::string& fontName) override;
    void CreateAndSetDefaultLayout(const std::string& fileName) override;
    // --- renderer ---------------------------------------------------------------------
    void SetRenderAreaSize(const TorvaneMath::CVector2& size) override;
    IGUITexture* TextureAdd() override;
    IGUITexture* TextureAdd(const std::string& fileName, const std::string& resourceGroup) override;
    IGUITexture* TextureAdd(float size) override;
    void TextureRemove(IGUITexture* texture) override;
    void TextureRemoveAll() override;
    bool IsQueingEnabled() override;
    float GetRenderAreaWidth() override;
    float GetRenderAreaHeight() override;
    float GetRenderAreaLeft() override;
    float GetRenderAreaTop() override;
    unsigned int GetMaxTextureSize() override;
    unsigned int GetHorzScreenDPI() override;
    unsigned int GetVertScreenDPI() override;
    void ResetZValue() override;
    float GetCurrentZ() override;
    void AdvanceZValue() override;
    float GetZLayer(unsigned int layer) override;
    std::string GetIdentifierString() override;
    // --- fonts -------------------------------------------------------------------------
    void SetDefaultFont(IGUIFont* font) override;
    void SetDefaultFont(const std::string& name) override;
    IGUIFont* GetDefaultFont() override;
    void DestroyFont(const std::string& name) override;
    IGUIFont* GetFont(const std::string& name) override;
    IGUIFont* CreateFont(const std::string& fileName) override;
    // --- system ------------------------------------------------------------------------
    void SignalRedraw() override;
    void RenderGUI() override;
    void SetRootSheet(IGUIWindow* sheet) override;
    IGUIWindow* GetRootSheet() override;
    float GetSingleClickTimeout() override;
    void MouseCursorShow() override;
    void MouseCursorHide() override;
    bool MouseCursorIsVisible() override;
    void MouseCursorDraw() override;
    void MouseCursorSetPosition(const TorvaneMath::CVector2& position) override;
    TorvaneMath::CVector2 MouseCursorGetPosition() override;
    void MouseCursorOffsetPosition(const TorvaneMath::CVector2& offset) override;
    float GetMultiClickTimeout() override;
    float GetMultiClickToleranceAreaX() override;
    float GetMultiClickToleranceAreaY() override;
    void SetSingleClickTimeout(float seconds) override;
    void SetMultiClickTimeout(float seconds) override;
    void SetMultiClickToleranceAreaSize(float width, float height) override;
    IGUIImage* GetDefaultMouseCursor() override;
    void SetDefaultMouseCursor(const std::string& imageSet, const std::string& image) override;
    void SetDefaultMouseCursor(IGUIImage* image) override;
    IGUIWindow* GetWindowContainingMouse() override;
    float GetMouseMoveScaling() override;
    void SetMouseMoveScalling(float scaling) override;
    unsigned int GetSystemKeys() override;
    void SetDefaultTooltip(const std::string& type) override;
    void SetDefaultTooltip(IGUITooltip* tooltip) override;
    IGUITooltip* GetDefaultTooltip() override;
    // --- input injection (each answers whether the GUI used the input) ----------------
    bool InjectMouseMove(float deltaX, float deltaY) override;
    bool InjectMouseLeaves() override;
    bool InjectMouseButtonDown(GUI_MOUSE_BUTTON button) override;
    bool InjectMouseButtonUp(GUI_MOUSE_BUTTON button) override;
    bool InjectKeyDown(unsigned int keyCode) override;
    bool InjectKeyUp(unsigned int keyCode) override;
    bool InjectChar(unsigned int codePoint) override;
    bool InjectMouseWheelChange(float delta) override;
    bool InjectMousePosition(float x, float y) override;
    bool InjectTimePulse(float seconds) override;
    // --- schemes ----------------------------------------------------------------------
    IGUIScheme* LoadScheme(const std::string& fileName, const std::string& resourceGroup) override;
    void UnloadScheme(const std::string& name) override;
    bool IsSchemePresent(const std::string& name) override;
    IGUIScheme* GetScheme(const std::string& name) override;
    void UnloadAllSchemes() override;
    // --- GUI events (GuiApiEvents.cpp) ---------------------------------------------------
#define PRISMANE_GUI_FACADE_EVENTS(Kind) \
    void SubscribeWindowTo##Kind##Event(IGUIWindow* window, Core::IEventable* receiver) override; \
    void Set##Kind##EventId(int16_t id) override; \
    int16_t Get##Kind##EventId() override;
    TORVANE_GUI_EVENT_KINDS(PRISMANE_GUI_FACADE_EVENTS)
#undef PRISMANE_GUI_FACADE_EVENTS

    // --- looks ----------------------------------------------------------------------
    void ParseLookNFeelSpecification(const std::string& fileName, const std::string& resourceGroup) override;

    // --- owners (see TorvaneApi/GUIOwners.h; GuiApiWindows.cpp) ---------------------------
    GUI_OWNER SetCurrentOwner(GUI_OWNER owner) override;
    GUI_OWNER GetCurrentOwner() override;
    GUI_OWNER GetWindowOwner(IGUIWindow* window) override;
protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    static const Core::CPropertyTable& ClassProperties();
    /// The GUI manager of a running GUI, reached inside the context, which
    /// the handle holds (GuiHeldContext.h): every operation that reaches
    /// CEGUI starts here. E_INVALID_OPERATION once the facade is detached.
    Prismane::CHeldGuiObject<Prismane::CGUIManager> Gui();
    /// Drops the sheets whose window CEGUI destroys, however it goes (a
    /// parent's removal, a layout's end), so the collection never holds a
    /// sheet without its window.
    bool OnWindowDestroyed(const CEGUI::EventArgs& args);

    /// The render section until Detach, the object's own after it.
    Prismane::CSwitchableSection renderSection;
    /// The thread inside the context through EnterContext and its count of
    /// entries (the wrappers' holds count in it too).
    Prismane::SGuiContextHolder hold;
    Prismane::CGUIManager* manager;
    CSheetCollection sheets;
    bool defaultToRelative = true;
    /// The subscription to CEGUI's window destructions (see OnWindowDestroyed).
    CEGUI::RefCounted<CEGUI::BoundSlot> sheetWatch;
};

}

#endif
