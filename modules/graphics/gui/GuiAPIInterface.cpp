#include "graphics/gui/GuiAPIInterface.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIFileLoads.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Vector2.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/System.h>
#include <CEGUI/SystemKeys.h>
#include <CEGUI/InputEvent.h>
#include <CEGUI/WindowManager.h>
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

/// The facade's failure line for `operation`.
std::string FacadeFunction(const char* operation) { return std::string("TorvaneApi::CGUIAPIInterface::") + operation; }

/// The number itself when finite (and inside `range`); otherwise refused,
/// naming the facade's operation. CEGUI keeps what scripts hand in and
/// computes cursor positions, clicks and times from it.
float Checked(float value, const char* operation, const Core::ValueGuard::SRange& range = Core::ValueGuard::SRange())
{
    return Core::ValueGuard::CheckFinite(value, [operation] { return FacadeFunction(operation); }, range);
}

/// The CEGUI button of that number; refused unless CEGUI tracks it (its
/// click trackers are a table of the tracked buttons).
CEGUI::MouseButton CheckedButton(GUI_MOUSE_BUTTON button, const char* operation)
{
    const int number = Core::ValueGuard::CheckCount(static_cast<int>(button), CEGUI::MouseButtonCount - 1,
                                                    [operation] { return FacadeFunction(operation); });
    return static_cast<CEGUI::MouseButton>(number);
}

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
    Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, kSetPropertyFunction, [&] {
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
    Converting<CEGUI::Exception>(Core::E_INVALID_OPERATION, kSetPropertyFunction,
                                 [&] { facade.CreateAndSetDefaultFont(name + ".font", name); });
}

}

CGUIAPIInterface::CGUIAPIInterface(Prismane::CGUIManager* theManager, Core::Os::CCriticalSection* theRenderSection)
    : renderSection(theRenderSection), manager(theManager)
{
    hold.facade = this;
    Prismane::CHeldGui::Register(&hold);
    if (CEGUI::WindowManager* windows = CEGUI::WindowManager::getSingletonPtr())
        sheetWatch = windows->subscribeEvent(CEGUI::WindowManager::EventWindowDestroyed,
                                             CEGUI::Event::Subscriber(&CGUIAPIInterface::OnWindowDestroyed, this));
}

CGUIAPIInterface::~CGUIAPIInterface()
{
    Prismane::CHeldGui::Unregister(&hold);
    // CEGUI may outlive the facade (a test, a module ended first): its
    // notice must not reach a freed object.
    if (sheetWatch.isValid() && sheetWatch->connected())
        sheetWatch->disconnect();
    sheets.Clear();
}

bool CGUIAPIInterface::OnWindowDestroyed(const CEGUI::EventArgs& args)
{
    const CEGUI::Window* gone = static_cast<const CEGUI::WindowEventArgs&>(args).window;
    // A copy to walk: the collection's own cursor may be in a caller's use.
    CSheetCollection walk(sheets);
    for (IGUISheet* sheet = walk.GetFirstInstance(); sheet != nullptr; sheet = walk.GetNextInstance())
    {
        const CEGUI::Window* window = CeguiWindowOf(sheet);
        if (window == nullptr || window == gone)
            sheets.ClearInstance(walk.GetCurrentInstanceKey());
    }
    return false;
}

const Core::CPropertyTable& CGUIAPIInterface::ClassProperties()
{
    // Reads of the first two give the configured names whatever was written
    // since: they say what the GUI started with.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CGUIAPIInterface>("TorvaneApi::CGUIAPIInterface", "GuiAPIInterface")
            .Linked("GUI_scheme_name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The GUI scheme; writing a name loads its scheme and takes its arrow as the cursor",
                    [](CGUIAPIInterface& facade) { return facade.Gui()->GetGUISchemeName(); }, WriteSchemeName)
            .Linked("GUI_font_name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The GUI font; writing a name loads its font file and makes it the default",
                    [](CGUIAPIInterface& facade) { return facade.Gui()->GetGUIFontName(); }, WriteFontName)
            .Field("Default_to_relative", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                   "Whether new coordinates default to relative", &CGUIAPIInterface::defaultToRelative)
            .Build();
    return table;
}

const Core::CPropertyTable* CGUIAPIInterface::GetClassPropertyTable() const { return &ClassProperties(); }

Prismane::CHeldGuiObject<Prismane::CGUIManager> CGUIAPIInterface::Gui()
{
    // Detach forgets the manager inside the context: it is read only in there.
    Prismane::CHeldGui held(this);
    if (manager == nullptr || manager->GetSystem() == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI is shut down", "TorvaneApi::CGUIAPIInterface::Gui");
    return Prismane::CHeldGuiObject<Prismane::CGUIManager>(std::move(held), *manager);
}

std::string CGUIAPIInterface::GetStartupLookNFeel() { return Gui()->GetGUILookNFeel(); }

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
        Throw(Core::E_ITEM_NOT_FOUND, "Property not found - " + name, kSetPropertyFunction);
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

// Every wrapper call enters the context, most of them inside a hold their
// caller took for a whole frame. A thread inside the context already holds
// the section until its last leave, so entering again only counts: no wait,
// no switch to follow (a switch takes the section first), and the thread was
// given its GL context when it first came in. Entries of the section by
// other ways (the graphics' own lock) are not counted here: a thread inside
// only that way enters the section as a first entry does.
void CGUIAPIInterface::EnterContext()
{
    const std::thread::id caller = std::this_thread::get_id();
    if (hold.thread.load() == caller)
    {
        ++hold.depth;
        return;
    }
    renderSection.Enter();
    // A thread other than the graphics thread may make GUI textures, fonts
    // and image sets in here, which load GPU resources: it needs a GL
    // context of its own.
    try
    {
        if (manager != nullptr && manager->GetApplicationManager() != nullptr)
            manager->GetApplicationManager()->AdmitCallingThread();
    }
    catch (...)
    {
        renderSection.Leave();
        throw;
    }
    hold.thread.store(caller);
    hold.depth = 1;
}

void CGUIAPIInterface::LeaveContext()
{
    if (hold.thread.load() == std::this_thread::get_id())
    {
        if (--hold.depth > 0)
            return;
        hold.thread.store(std::thread::id());
    }
    renderSection.Leave();
}

void CGUIAPIInterface::Detach()
{
    renderSection.SwitchToOwn([this] { manager = nullptr; });
}

Core::Os::CCriticalSection* CGUIAPIInterface::GetCriticalSection() { return renderSection.Current(); }

void CGUIAPIInterface::Log(const std::string& message)
{
    // Scripts and other modules report through the GUI into the graphics
    // module's log, one Info line each.
    Prismane::CGraphicApplicationManager* application = Gui()->GetApplicationManager();
    Core::ILog* log = application != nullptr ? application->GetLog() : nullptr;
    if (log != nullptr)
        log->Write("Graphics - GUI: " + message + "\n", Core::LMT_INFO);
}

IGUIInterface::CSheetCollection* CGUIAPIInterface::GetSheets() { return &sheets; }

std::string CGUIAPIInterface::GetStartupGuiFilename() { return Gui()->GetGUILayout(); }

std::string CGUIAPIInterface::GetStartupSchemeName() { return Gui()->GetGUISchemeName(); }

std::string CGUIAPIInterface::GetStartupFontFilename() { return Gui()->GetGUIFontFileName(); }

std::string CGUIAPIInterface::GetStartupFontName() { return Gui()->GetGUIFontName(); }

std::string CGUIAPIInterface::GetStartupMouseArrowName() { return Gui()->GetGUIMouseArrorName(); }

std::string CGUIAPIInterface::GetStartupMouseArrowImageSet() { return Gui()->GetGUIMouseArrorImageSet(); }

void CGUIAPIInterface::LoadStartupScheme(const std::string& name) { Gui()->LoadScheme(name); }

void CGUIAPIInterface::CreateAndSetDefaultFont(const std::string& fileName, const std::string& fontName)
{
    Gui()->CreateAndSetDefaultFont(fileName, fontName);
}

void CGUIAPIInterface::CreateAndSetDefaultLayout(const std::string& fileName)
{
    Gui()->CreateAndSetDefaultLayout(fileName);
}

void CGUIAPIInterface::SetRenderAreaSize(const TorvaneMath::CVector2& size)
{
    // The renderer alone keeps its old viewport: the system lays the windows
    // out again only when told.
    const CEGUI::Sizef area(size.x, size.y);
    const auto gui = Gui();
    Renderer(*gui).setDisplaySize(area);
    gui->GetSystem()->notifyDisplaySizeChanged(area);
}

bool CGUIAPIInterface::IsQueingEnabled() { return false; }

float CGUIAPIInterface::GetRenderAreaWidth() { return Renderer(*Gui()).getDisplaySize().d_width; }

float CGUIAPIInterface::GetRenderAreaHeight() { return Renderer(*Gui()).getDisplaySize().d_height; }

float CGUIAPIInterface::GetRenderAreaLeft() { return 0.0f; }

float CGUIAPIInterface::GetRenderAreaTop() { return 0.0f; }

unsigned int CGUIAPIInterface::GetMaxTextureSize() { return Renderer(*Gui()).getMaxTextureSize(); }

unsigned int CGUIAPIInterface::GetHorzScreenDPI()
{
    return static_cast<unsigned int>(Renderer(*Gui()).getDisplayDPI().d_x);
}

unsigned int CGUIAPIInterface::GetVertScreenDPI()
{
    return static_cast<unsigned int>(Renderer(*Gui()).getDisplayDPI().d_y);
}

// The renderer orders its geometry itself; the Z queries are kept for
// callers written against renderers that did not.
void CGUIAPIInterface::ResetZValue() {}

float CGUIAPIInterface::GetCurrentZ() { return 0.0f; }

void CGUIAPIInterface::AdvanceZValue() {}

float CGUIAPIInterface::GetZLayer(unsigned int) { return 0.0f; }

std::string CGUIAPIInterface::GetIdentifierString() { return FromCegui(Renderer(*Gui()).getIdentifierString()); }

void CGUIAPIInterface::SignalRedraw() { Context(*Gui()).markAsDirty(); }

void CGUIAPIInterface::RenderGUI() { Gui()->GetSystem()->renderAllGUIContexts(); }

float CGUIAPIInterface::GetSingleClickTimeout() { return Context(*Gui()).getMouseButtonClickTimeout(); }

void CGUIAPIInterface::MouseCursorShow() { Cursor(*Gui()).show(); }

void CGUIAPIInterface::MouseCursorHide() { Cursor(*Gui()).hide(); }

bool CGUIAPIInterface::MouseCursorIsVisible() { return Cursor(*Gui()).isVisible(); }

void CGUIAPIInterface::MouseCursorDraw() { Cursor(*Gui()).draw(); }

void CGUIAPIInterface::MouseCursorSetPosition(const TorvaneMath::CVector2& position)
{
    const char* const operation = "MouseCursorSetPosition";
    Cursor(*Gui()).setPosition(CEGUI::Vector2f(Checked(position.x, operation), Checked(position.y, operation)));
}

TorvaneMath::CVector2 CGUIAPIInterface::MouseCursorGetPosition()
{
    const CEGUI::Vector2f position = Cursor(*Gui()).getPosition();
    return TorvaneMath::CVector2(position.d_x, position.d_y);
}

void CGUIAPIInterface::MouseCursorOffsetPosition(const TorvaneMath::CVector2& offset)
{
    const char* const operation = "MouseCursorOffsetPosition";
    Cursor(*Gui()).offsetPosition(CEGUI::Vector2f(Checked(offset.x, operation), Checked(offset.y, operation)));
}

float CGUIAPIInterface::GetMultiClickTimeout() { return Context(*Gui()).getMouseButtonMultiClickTimeout(); }

float CGUIAPIInterface::GetMultiClickToleranceAreaX()
{
    return Context(*Gui()).getMouseButtonMultiClickTolerance().d_width;
}

float CGUIAPIInterface::GetMultiClickToleranceAreaY()
{
    return Context(*Gui()).getMouseButtonMultiClickTolerance().d_height;
}

void CGUIAPIInterface::SetSingleClickTimeout(float seconds)
{
    Context(*Gui()).setMouseButtonClickTimeout(
        Checked(seconds, "SetSingleClickTimeout", Core::ValueGuard::NotNegative()));
}

void CGUIAPIInterface::SetMultiClickTimeout(float seconds)
{
    Context(*Gui()).setMouseButtonMultiClickTimeout(
        Checked(seconds, "SetMultiClickTimeout", Core::ValueGuard::NotNegative()));
}

void CGUIAPIInterface::SetMultiClickToleranceAreaSize(float width, float height)
{
    const char* const operation = "SetMultiClickToleranceAreaSize";
    Context(*Gui()).setMouseButtonMultiClickTolerance(
        CEGUI::Sizef(Checked(width, operation, Core::ValueGuard::NotNegative()),
                     Checked(height, operation, Core::ValueGuard::NotNegative())));
}

void CGUIAPIInterface::SetDefaultMouseCursor(const std::string& imageSet, const std::string& image)
{
    Gui()->SetDefaultMouseCursor(imageSet, image);
}

float CGUIAPIInterface::GetMouseMoveScaling() { return Context(*Gui()).getMouseMoveScalingFactor(); }

void CGUIAPIInterface::SetMouseMoveScalling(float scaling)
{
    Context(*Gui()).setMouseMoveScalingFactor(Checked(scaling, "SetMouseMoveScalling"));
}

unsigned int CGUIAPIInterface::GetSystemKeys() { return Context(*Gui()).getSystemKeys().get(); }

void CGUIAPIInterface::SetDefaultTooltip(const std::string& type)
{
    Context(*Gui()).setDefaultTooltipType(ToCegui(type));
}

bool CGUIAPIInterface::InjectMouseMove(float deltaX, float deltaY)
{
    const char* const operation = "InjectMouseMove";
    return Context(*Gui()).injectMouseMove(Checked(deltaX, operation), Checked(deltaY, operation));
}

bool CGUIAPIInterface::InjectMouseLeaves() { return Context(*Gui()).injectMouseLeaves(); }

// GUI_MOUSE_BUTTON numbers the buttons as CEGUI does.
bool CGUIAPIInterface::InjectMouseButtonDown(GUI_MOUSE_BUTTON button)
{
    return Context(*Gui()).injectMouseButtonDown(CheckedButton(button, "InjectMouseButtonDown"));
}

bool CGUIAPIInterface::InjectMouseButtonUp(GUI_MOUSE_BUTTON button)
{
    return Context(*Gui()).injectMouseButtonUp(CheckedButton(button, "InjectMouseButtonUp"));
}

// CEGUI's scan codes are the OIS key codes the input listener hands on.
bool CGUIAPIInterface::InjectKeyDown(unsigned int keyCode)
{
    return Context(*Gui()).injectKeyDown(static_cast<CEGUI::Key::Scan>(keyCode));
}

bool CGUIAPIInterface::InjectKeyUp(unsigned int keyCode)
{
    return Context(*Gui()).injectKeyUp(static_cast<CEGUI::Key::Scan>(keyCode));
}

bool CGUIAPIInterface::InjectChar(unsigned int codePoint)
{
    return Context(*Gui()).injectChar(static_cast<CEGUI::String::value_type>(codePoint));
}

bool CGUIAPIInterface::InjectMouseWheelChange(float delta)
{
    return Context(*Gui()).injectMouseWheelChange(Checked(delta, "InjectMouseWheelChange"));
}

bool CGUIAPIInterface::InjectMousePosition(float x, float y)
{
    const char* const operation = "InjectMousePosition";
    return Context(*Gui()).injectMousePosition(Checked(x, operation), Checked(y, operation));
}

bool CGUIAPIInterface::InjectTimePulse(float seconds)
{
    // The system runs the animations, the context the tool-tips, clicks and
    // cursor; the answer is the context's, as for every other input.
    Checked(seconds, "InjectTimePulse");
    const auto gui = Gui();
    gui->GetSystem()->injectTimePulse(seconds);
    return Context(*gui).injectTimePulse(seconds);
}

void CGUIAPIInterface::ParseLookNFeelSpecification(const std::string& fileName, const std::string& resourceGroup)
{
    const auto held = Gui();
    const char* const function = "TorvaneApi::CGUIAPIInterface::ParseLookNFeelSpecification";
    CheckedLoad(Prismane::GuiFiles::EKind::Look, fileName, resourceGroup, held->GetLoadReporter(),
                Core::CCoreException::E_INVALID_OPERATION, function, kApiSourceFile, [&] {
                    CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromFile(
                        ToCegui(fileName), ToCegui(resourceGroup));
                });
}

}
