#include "GuiAPIInterface.h"

#include "GUIManager.h"
#include "GraphicApplicationManager.h"
#include "GuiText.h"

#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Vector2.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/System.h>
#include <CEGUI/SystemKeys.h>
#include <CEGUI/falagard/WidgetLookManager.h>

namespace TorvaneApi
{

namespace
{

using namespace Prismane::GuiText;

const char* const kSetPropertyFunction = "TorvaneApi::CGUIAPIInterface::SetPropertyValue";
/// The group a scheme written through "GUI_scheme_name" comes from: the project's own GUI files.
const char* const kSchemePropertyGroup = "Custom";
/// The cursor image every scheme written through "GUI_scheme_name" is expected to define.
const char* const kSchemeCursorImage = "MouseArrow";

/// The context every window, the cursor and all input of the engine's GUI belong to.
CEGUI::GUIContext& Context(const Prismane::CGUIManager& manager)
{
    return manager.GetSystem()->getDefaultGUIContext();
}

CEGUI::Renderer& Renderer(const Prismane::CGUIManager& manager) { return *manager.GetSystem()->getRenderer(); }

CEGUI::MouseCursor& Cursor(const Prismane::CGUIManager& manager) { return Context(manager).getMouseCursor(); }

/// "GUI_scheme_name": loads the scheme of that name from the project's group
/// and takes its arrow as the cursor; empty leaves both as they are.
void WriteSchemeName(CGUIAPIInterface& facade, const std::string& name)
{
    if (name.empty())
        return;
    Converting<CEGUI::Exception>(7, kSetPropertyFunction, [&] {
        facade.LoadScheme(name + ".scheme", kSchemePropertyGroup);
        facade.SetDefaultMouseCursor(name, kSchemeCursorImage);
    });
}

/// "GUI_font_name": loads the font file of that name and makes it the
/// default; empty leaves the default font as it is.
void WriteFontName(CGUIAPIInterface& facade, const std::string& name)
{
    if (name.empty())
        return;
    Converting<CEGUI::Exception>(7, kSetPropertyFunction,
                                 [&] { facade.CreateAndSetDefaultFont(name + ".font", name); });
}

}

CGUIAPIInterface::CGUIAPIInterface(Prismane::CGUIManager* manager, Core::Os::CCriticalSection* renderSection)
    : renderSection(renderSection), manager(manager)
{
}

CGUIAPIInterface::~CGUIAPIInterface() { sheets.Clear(); }

const Core::CPropertyTable& CGUIAPIInterface::ClassProperties()
{
    // Reads of the first two give the configured names whatever was written
    // since: they say what the GUI started with.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CGUIAPIInterface>("TorvaneApi::CGUIAPIInterface", "GuiAPIInterface")
            .Linked("GUI_scheme_name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The GUI scheme; writing a name loads its scheme and takes its arrow as the cursor",
                    [](CGUIAPIInterface& facade) { return facade.manager->GetGUISchemeName(); }, WriteSchemeName)
            .Linked("GUI_font_name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The GUI font; writing a name loads its font file and makes it the default",
                    [](CGUIAPIInterface& facade) { return facade.manager->GetGUIFontName(); }, WriteFontName)
            .Field("Default_to_relative", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                   "Whether new coordinates default to relative", &CGUIAPIInterface::defaultToRelative)
            .Build();
    return table;
}

const Core::CPropertyTable* CGUIAPIInterface::_GetPropertyTable() const { return &ClassProperties(); }

std::string CGUIAPIInterface::GetStartupLookNFeel() { return manager->GetGUILookNFeel(); }

void CGUIAPIInterface::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    CBase::SetPropertyValue(index, value, collection);
}

void CGUIAPIInterface::SetPropertyValue(const std::string& name, const std::string& value,
                                        Core::CPropertiesCollection* collection)
{
    // Callers learn which name was wrong; the base class does not say.
    const Core::CPropertiesCollection* searched = collection != nullptr ? collection : this;
    if (searched->GetProperty(name) == nullptr)
        Throw(5, "Property not found - " + name, kSetPropertyFunction);
    CBase::SetPropertyValue(name, value, collection);
}

std::string CGUIAPIInterface::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    return CBase::GetPropertyValue(index, collection);
}

std::string CGUIAPIInterface::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    return CBase::GetPropertyValue(name, collection);
}

void CGUIAPIInterface::EnterContext() { renderSection->Enter(); }

void CGUIAPIInterface::LeaveContext() { renderSection->Leave(); }

Core::Os::CCriticalSection* CGUIAPIInterface::GetCriticalSection() { return renderSection; }

void CGUIAPIInterface::Log(const std::string& message)
{
    // Scripts and other modules report through the GUI into the graphics
    // module's log, one Info line each.
    Prismane::CGraphicApplicationManager* application = manager->GetApplicationManager();
    Core::ILog* log = application != nullptr ? application->GetLog() : nullptr;
    if (log != nullptr)
        log->Write("Graphics - GUI: " + message + "\n", Core::LMT_INFO);
}

IGUIInterface::CSheetCollection* CGUIAPIInterface::GetSheets() { return &sheets; }

std::string CGUIAPIInterface::GetStartupGuiFilename() { return manager->GetGUILayout(); }

std::string CGUIAPIInterface::GetStartupSchemeName() { return manager->GetGUISchemeName(); }

std::string CGUIAPIInterface::GetStartupFontFilename() { return manager->GetGUIFontFileName(); }

std::string CGUIAPIInterface::GetStartupFontName() { return manager->GetGUIFontName(); }

std::string CGUIAPIInterface::GetStartupMouseArrowName() { return manager->GetGUIMouseArrorName(); }

std::string CGUIAPIInterface::GetStartupMouseArrowImageSet() { return manager->GetGUIMouseArrorImageSet(); }

void CGUIAPIInterface::LoadStartupScheme(const std::string& name) { manager->LoadScheme(name); }

void CGUIAPIInterface::CreateAndSetDefaultFont(const std::string& fileName, const std::string& fontName)
{
    manager->CreateAndSetDefaultFont(fileName, fontName);
}

void CGUIAPIInterface::CreateAndSetDefaultLayout(const std::string& fileName)
{
    manager->CreateAndSetDefaultLayout(fileName);
}

void CGUIAPIInterface::SetRenderAreaSize(const TorvaneMath::CVector2& size)
{
    // The renderer alone keeps its old viewport: the system lays the windows
    // out again only when told.
    const CEGUI::Sizef area(size.x, size.y);
    Renderer(*manager).setDisplaySize(area);
    manager->GetSystem()->notifyDisplaySizeChanged(area);
}

bool CGUIAPIInterface::IsQueingEnabled() { return false; }

float CGUIAPIInterface::GetRenderAreaWidth() { return Renderer(*manager).getDisplaySize().d_width; }

float CGUIAPIInterface::GetRenderAreaHeight() { return Renderer(*manager).getDisplaySize().d_height; }

float CGUIAPIInterface::GetRenderAreaLeft() { return 0.0f; }

float CGUIAPIInterface::GetRenderAreaTop() { return 0.0f; }

unsigned int CGUIAPIInterface::GetMaxTextureSize() { return Renderer(*manager).getMaxTextureSize(); }

unsigned int CGUIAPIInterface::GetHorzScreenDPI()
{
    return static_cast<unsigned int>(Renderer(*manager).getDisplayDPI().d_x);
}

unsigned int CGUIAPIInterface::GetVertScreenDPI()
{
    return static_cast<unsigned int>(Renderer(*manager).getDisplayDPI().d_y);
}

// The renderer orders its geometry itself; the Z queries are kept for
// callers written against renderers that did not.
void CGUIAPIInterface::ResetZValue() {}

float CGUIAPIInterface::GetCurrentZ() { return 0.0f; }

void CGUIAPIInterface::AdvanceZValue() {}

float CGUIAPIInterface::GetZLayer(unsigned int) { return 0.0f; }

std::string CGUIAPIInterface::GetIdentifierString() { return FromCegui(Renderer(*manager).getIdentifierString()); }

void CGUIAPIInterface::SignalRedraw() { Context(*manager).markAsDirty(); }

void CGUIAPIInterface::RenderGUI() { manager->GetSystem()->renderAllGUIContexts(); }

float CGUIAPIInterface::GetSingleClickTimeout() { return Context(*manager).getMouseButtonClickTimeout(); }

void CGUIAPIInterface::MouseCursorShow() { Cursor(*manager).show(); }

void CGUIAPIInterface::MouseCursorHide() { Cursor(*manager).hide(); }

bool CGUIAPIInterface::MouseCursorIsVisible() { return Cursor(*manager).isVisible(); }

void CGUIAPIInterface::MouseCursorDraw() { Cursor(*manager).draw(); }

void CGUIAPIInterface::MouseCursorSetPosition(const TorvaneMath::CVector2& position)
{
    Cursor(*manager).setPosition(CEGUI::Vector2f(position.x, position.y));
}

TorvaneMath::CVector2 CGUIAPIInterface::MouseCursorGetPosition()
{
    const CEGUI::Vector2f position = Cursor(*manager).getPosition();
    return TorvaneMath::CVector2(position.d_x, position.d_y);
}

void CGUIAPIInterface::MouseCursorOffsetPosition(const TorvaneMath::CVector2& offset)
{
    Cursor(*manager).offsetPosition(CEGUI::Vector2f(offset.x, offset.y));
}

float CGUIAPIInterface::GetMultiClickTimeout() { return Context(*manager).getMouseButtonMultiClickTimeout(); }

float CGUIAPIInterface::GetMultiClickToleranceAreaX()
{
    return Context(*manager).getMouseButtonMultiClickTolerance().d_width;
}

float CGUIAPIInterface::GetMultiClickToleranceAreaY()
{
    return Context(*manager).getMouseButtonMultiClickTolerance().d_height;
}

void CGUIAPIInterface::SetSingleClickTimeout(float seconds) { Context(*manager).setMouseButtonClickTimeout(seconds); }

void CGUIAPIInterface::SetMultiClickTimeout(float seconds)
{
    Context(*manager).setMouseButtonMultiClickTimeout(seconds);
}

void CGUIAPIInterface::SetMultiClickToleranceAreaSize(float width, float height)
{
    Context(*manager).setMouseButtonMultiClickTolerance(CEGUI::Sizef(width, height));
}

void CGUIAPIInterface::SetDefaultMouseCursor(const std::string& imageSet, const std::string& image)
{
    manager->SetDefaultMouseCursor(imageSet, image);
}

float CGUIAPIInterface::GetMouseMoveScaling() { return Context(*manager).getMouseMoveScalingFactor(); }

void CGUIAPIInterface::SetMouseMoveScalling(float scaling) { Context(*manager).setMouseMoveScalingFactor(scaling); }

unsigned int CGUIAPIInterface::GetSystemKeys() { return Context(*manager).getSystemKeys().get(); }

void CGUIAPIInterface::SetDefaultTooltip(const std::string& type)
{
    Context(*manager).setDefaultTooltipType(ToCegui(type));
}

bool CGUIAPIInterface::InjectMouseMove(float deltaX, float deltaY)
{
    return Context(*manager).injectMouseMove(deltaX, deltaY);
}

bool CGUIAPIInterface::InjectMouseLeaves() { return Context(*manager).injectMouseLeaves(); }

// GUI_MOUSE_BUTTON numbers the buttons as CEGUI does.
bool CGUIAPIInterface::InjectMouseButtonDown(GUI_MOUSE_BUTTON button)
{
    return Context(*manager).injectMouseButtonDown(static_cast<CEGUI::MouseButton>(button));
}

bool CGUIAPIInterface::InjectMouseButtonUp(GUI_MOUSE_BUTTON button)
{
    return Context(*manager).injectMouseButtonUp(static_cast<CEGUI::MouseButton>(button));
}

// CEGUI's scan codes are the OIS key codes the input listener hands on.
bool CGUIAPIInterface::InjectKeyDown(unsigned int keyCode)
{
    return Context(*manager).injectKeyDown(static_cast<CEGUI::Key::Scan>(keyCode));
}

bool CGUIAPIInterface::InjectKeyUp(unsigned int keyCode)
{
    return Context(*manager).injectKeyUp(static_cast<CEGUI::Key::Scan>(keyCode));
}

bool CGUIAPIInterface::InjectChar(unsigned int codePoint)
{
    return Context(*manager).injectChar(static_cast<CEGUI::String::value_type>(codePoint));
}

bool CGUIAPIInterface::InjectMouseWheelChange(float delta) { return Context(*manager).injectMouseWheelChange(delta); }

bool CGUIAPIInterface::InjectMousePosition(float x, float y) { return Context(*manager).injectMousePosition(x, y); }

bool CGUIAPIInterface::InjectTimePulse(float seconds)
{
    // The system runs the animations, the context the tool-tips, clicks and
    // cursor; the answer is the context's, as for every other input.
    manager->GetSystem()->injectTimePulse(seconds);
    return Context(*manager).injectTimePulse(seconds);
}

void CGUIAPIInterface::ParseLookNFeelSpecification(const std::string& fileName, const std::string& resourceGroup)
{
    CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromFile(ToCegui(fileName),
                                                                                  ToCegui(resourceGroup));
}

}
