#include "graphics/gui/GUIManager.h"

#include "graphics/gui/GuiEditboxValidators.h"
#include "graphics/gui/GuiTooltipPlacement.h"

#include "graphics/gui/DefaultGUILogger.h"
#include "graphics/gui/GuiGraphicListener.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIFileLoads.h"
#include "graphics/gui/resources/GUIFontFiles.h"
#include "graphics/gui/widgets/GUIWindowRegistry.h"

#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/config/ResourceLocations.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/Log.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/GUIContext.h>
#include <CEGUI/Logger.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/RendererModules/Ogre/ImageCodec.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/ResourceProvider.h>
#include <CEGUI/SchemeManager.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/falagard/WidgetLookFeel.h>
#include <CEGUI/falagard/WidgetLookManager.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreRenderWindow.h>

#include <cstdint>
#include <exception>
#include <vector>

namespace Prismane
{

namespace
{

const char* const sourceFile = "GUIManager";

/// File names reach CEGUI decoded as UTF-8.
CEGUI::String FromUtf8(const std::string& text)
{
    return CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(text.c_str()));
}

/// Image and font names reach CEGUI byte for byte, one character per byte.
CEGUI::String FromBytes(const std::string& text)
{
    return CEGUI::String(text);
}

/// Runs CEGUI calls, turning CEGUI's and Ogre's exceptions into the engine's
/// (E_INVALID_OPERATION, the original message); anything else passes unchanged.
template <class Calls>
void Guarded(const char* function, Calls calls)
{
    try
    {
        calls();
    }
    catch (const CEGUI::Exception& e)
    {
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, e.getMessage().c_str(), function,
                                   sourceFile, __LINE__);
    }
    catch (const Ogre::Exception& e)
    {
        // CEGUI logs its own exceptions as it raises them; a file that the
        // Ogre resource provider cannot open raises Ogre's, which the engine
        // log would otherwise never see. Log it the same way.
        if (CEGUI::Logger* logger = CEGUI::Logger::getSingletonPtr())
            logger->logEvent(CEGUI::String(function) + ": " + FromUtf8(e.getDescription()), CEGUI::Errors);
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, e.getDescription(), function,
                                   sourceFile, __LINE__);
    }
}

/// GuiText::CheckedLoad with the manager's failure: E_INVALID_OPERATION from `function`.
template <class Load>
auto CheckedLoad(GuiFiles::EKind kind, const std::string& file, const std::string& group,
                 const GuiText::LoadReporter& report, const char* function, Load&& load) -> decltype(load())
{
    return GuiText::CheckedLoad(kind, file, group, report, Core::CCoreException::E_INVALID_OPERATION, function,
                                sourceFile, std::forward<Load>(load));
}

/// Ends a kept subscription on CEGUI's side; its copy stays to be destroyed.
void Disconnect(CEGUI::Event::Connection& connection)
{
    if (connection.isValid())
        connection->disconnect();
}

/// Reaches the look name CEGUI keeps in every window: CEGUI sets it before
/// it finds out that the look is not loaded, and a window destroyed with a
/// name no look has throws out of CEGUI's teardown.
class CWindowLookName : private CEGUI::Window
{
public:
    CWindowLookName() = delete;

    /// Leaves the window without a look; CEGUI then destroys it without
    /// cleaning the look's parts up (the look-made children go as children).
    static void Clear(CEGUI::Window& window) { (window.*(&CWindowLookName::d_lookName)).clear(); }
};

/// Whether CEGUI can take the window's look down with it: the look and the
/// looks it inherits are loaded, and the window has every child they made.
bool LookComesDown(const CEGUI::Window& window, bool& loaded)
{
    CEGUI::WidgetLookManager& looks = CEGUI::WidgetLookManager::getSingleton();
    loaded = looks.isWidgetLookAvailable(window.getLookNFeel());
    if (!loaded)
        return false;
    try
    {
        for (const CEGUI::String& child : looks.getWidgetLook(window.getLookNFeel()).getWidgetNames(true))
            if (!window.isChild(child))
                return false;
    }
    catch (const CEGUI::Exception&)
    {
        return false;
    }
    return true;
}

/// The windows CEGUI holds.
std::vector<CEGUI::Window*> RegisteredWindows()
{
    std::vector<CEGUI::Window*> windows;
    for (CEGUI::WindowManager::WindowIterator it = CEGUI::WindowManager::getSingleton().getIterator(); !it.isAtEnd();
         ++it)
        windows.push_back(*it);
    return windows;
}

/// The words of the exception being handled.
std::string CurrentFailure()
{
    try
    {
        throw;
    }
    catch (const CEGUI::Exception& e)
    {
        return GuiText::FromCegui(e.getMessage());
    }
    catch (const Ogre::Exception& e)
    {
        return e.getDescription();
    }
    catch (const Core::CCoreException& e)
    {
        return e.GetDescription();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "an unknown exception";
    }
}

}

CGUIManager::CGUIManager(bool theOwnedByApplication, CGraphicApplicationManager* theApplicationManager,
                         const std::string& theLayout, const std::string& theSchemeName,
                         const std::string& theFontFileName, const std::string& theFontName,
                         const std::string& theMouseArrowName, const std::string& theMouseArrowImageSet,
                         const std::string& theLookNFeel)
    : renderer(nullptr),
      system(nullptr),
      applicationManager(theApplicationManager),
      layout(theLayout),
      schemeName(theSchemeName),
      fontFileName(theFontFileName),
      fontName(theFontName),
      mouseArrowName(theMouseArrowName),
      mouseArrowImageSet(theMouseArrowImageSet),
      lookNFeel(theLookNFeel),
      ownedByApplication(theOwnedByApplication),
      logLevel(CEGUI::Warnings)
{
    for (int kind = 0; kind < EVENT_KIND_COUNT; ++kind)
        subscriptions[kind].eventId = GuiEventKinds::Kind(kind).initialId;
}

CGUIManager::~CGUIManager()
{
    if (system)
    {
        // CEGUI destroys the windows inside its system's destructor, where
        // an exception ends the process: they go here first.
        TearDownStep("the windows", [this] { DestroyWindows(); });
        // Also destroys the resource provider and image codec that the
        // start made; destroying only the system and the renderer would
        // leak them and leave the next start with stale ones.
        TearDownStep("CEGUI", [] { CEGUI::OgreRenderer::destroySystem(); });
        system = nullptr;
        renderer = nullptr;
    }
    else if (destructionWatch.isValid())
    {
        // CEGUI outlives this manager: its window manager must not call back.
        destructionWatch->disconnect();
    }
    // The kept connection copies are ours; the receivers are not.
    for (SKindSubscriptions& kind : subscriptions)
    {
        kind.receivers.Clear();
        kind.connections.Release();
    }
    // Only once the system is gone: it logs while shutting down.
    guiLogger.reset();
}

void CGUIManager::ReportError(const std::string& text) const
{
    if (applicationManager != nullptr && applicationManager->GetLog() != nullptr)
        applicationManager->GetLog()->Write("Graphics - " + text + "\n", Core::LMT_ERROR);
}

std::function<void(const std::string&)> CGUIManager::GetLoadReporter() const
{
    return [this](const std::string& line) { ReportError(line); };
}

void CGUIManager::TearDownStep(const char* what, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (...)
    {
        ReportError(std::string("the GUI's end: taking down ") + what + " failed: " + CurrentFailure());
    }
}

void CGUIManager::ForgetUnsoundLook(CEGUI::Window& window)
{
    bool loaded = false;
    if (window.getLookNFeel().empty() || LookComesDown(window, loaded))
        return;
    ReportError("the GUI window '" + GuiText::FromCegui(window.getNamePath()) + "' has the look '" +
                GuiText::FromCegui(window.getLookNFeel()) + "', " +
                (loaded ? "whose parts it lacks" : "which is not loaded") + ": the window is destroyed without it");
    CWindowLookName::Clear(window);
}

void CGUIManager::DestroyWindows()
{
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    for (CEGUI::Window* window : RegisteredWindows())
        ForgetUnsoundLook(*window);
    // A window CEGUI fails to destroy has left its registry all the same,
    // but not its children: they are tops of their own in the next round.
    std::vector<CEGUI::Window*> left = RegisteredWindows();
    while (!left.empty())
    {
        for (CEGUI::Window* window : left)
        {
            // Gone with its tree, or not the top of one.
            if (!windows.isAlive(window) || (window->getParent() != nullptr && windows.isAlive(window->getParent())))
                continue;
            const std::string name = GuiText::FromCegui(window->getNamePath());
            try
            {
                windows.destroyWindow(window);
            }
            catch (const CEGUI::Exception& failure)
            {
                ReportError("the GUI window '" + name + "' is not destroyed: " + GuiText::FromCegui(failure.getMessage()));
            }
        }
        const std::vector<CEGUI::Window*> next = RegisteredWindows();
        if (next.size() >= left.size())
            break;
        left = next;
    }
}

void CGUIManager::CreateFrameListener()
{
    if (!applicationManager)
        return;
    CGraphicApplicationManager& application = *applicationManager;
    application.InstallMainListener();
    const CControlManager& controls = CControlManager::GetSingleton();
    if (!controls.GetDefaultInput())
        return;
    if (controls.GetMultipleInput())
    {
        application.InstallInputListener(
            "MainControlMultipleInputListener",
            new CControlMultipleInputListener(application.GetWindow(), application.GetCamera(), ""), false, false);
        return;
    }
    application.InstallInputListener(
        "MainControlListener",
        new CGuiGraphicListener(application.GetWindow(), application.GetCamera(), this, "", false, false), true,
        true);
}

void CGUIManager::Initialize()
{
    Ogre::RenderWindow* window = applicationManager ? applicationManager->GetWindow() : nullptr;
    if (!window)
        throw Core::CCoreException(Core::CCoreException::E_INVALID_POINTER,
                                   "The application has no render window to draw the GUI on",
                                   "CGUIManager::Initialize", sourceFile, __LINE__);

    // CEGUI allows one logger; a second would replace the first's singleton
    // and leave it dangling when either is destroyed.
    if (!CEGUI::Logger::getSingletonPtr())
        guiLogger.reset(new DefaultGUILogger(applicationManager->GetLog()));
    // Set before the start, which logs its own lines already.
    CEGUI::Logger::getSingleton().setLoggingLevel(CEGUI::LoggingLevel(logLevel));

    // The Linux module name: CEGUI adds the platform's prefix and suffix.
    CEGUI::System::setDefaultXMLParserName("ExpatParser");
    // No image codec is named: the Ogre renderer's start installs Ogre's,
    // which decodes through Ogre's codecs (PNG needs Codec_STBI).

    window->update(true);
    // What OgreRenderer::bootstrapSystem makes, but for the resource
    // provider: fonts of one TrueType file share one copy of it. CEGUI's
    // destroySystem ends them all alike (the provider through its virtual
    // destructor).
    renderer = &CEGUI::OgreRenderer::create(*window);
    system = &CEGUI::System::create(*renderer, new GuiFiles::CGuiFontFiles(), nullptr,
                                    &CEGUI::OgreRenderer::createOgreImageCodec());

    // Empty groups handed to CEGUI go through the Ogre resource provider to
    // this Ogre group, where the project's GUI media are.
    system->getResourceProvider()->setDefaultResourceGroup(CResourceLocations::DEFAULT_GROUP);
    editboxValidators = std::make_unique<CGuiEditboxValidators>();
    tooltipPlacement = std::make_unique<CGuiTooltipPlacement>();
}

void CGUIManager::RequireStarted(const char* function) const
{
    if (!system)
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, "The GUI is not initialised",
                                   function, sourceFile, __LINE__);
}

void CGUIManager::LoadScheme(std::string schemeFile)
{
    const char* const function = "CGUIManager::LoadScheme";
    RequireStarted(function);
    if (schemeFile.empty())
        schemeFile = schemeName;
    Guarded(function, [&] {
        CheckedLoad(GuiFiles::EKind::Scheme, schemeFile, "", GetLoadReporter(), function, [&] {
            CEGUI::SchemeManager::getSingleton().createFromFile(FromUtf8(schemeFile), "", CEGUI::XREA_RETURN);
        });
    });
}

void CGUIManager::LoadLookNFeel(std::string lookNFeelFile)
{
    const char* const function = "CGUIManager::LoadLookNFeel";
    RequireStarted(function);
    if (lookNFeelFile.empty())
        lookNFeelFile = lookNFeel;
    Guarded(function, [&] {
        CheckedLoad(GuiFiles::EKind::Look, lookNFeelFile, "", GetLoadReporter(), function, [&] {
            CEGUI::WidgetLookManager::getSingleton().parseLookNFeelSpecificationFromFile(FromUtf8(lookNFeelFile), "");
        });
    });
}

void CGUIManager::SetDefaultMouseCursor(std::string imageSet, std::string imageName)
{
    const char* const function = "CGUIManager::SetDefaultMouseCursor";
    RequireStarted(function);
    if (imageSet.empty())
        imageSet = mouseArrowImageSet;
    if (imageName.empty())
        imageName = mouseArrowName;
    Guarded(function, [&] {
        CEGUI::MouseCursor& cursor = system->getDefaultGUIContext().getMouseCursor();
        const CEGUI::Image* previous = cursor.getDefaultImage();
        cursor.setDefaultImage(FromBytes(imageSet + "/" + imageName));
        // CEGUI shows the default only once the mouse has moved over a
        // window; until then, or while the old default shows, show the new
        // one at once so that the cursor is there from the start.
        if (!cursor.getImage() || cursor.getImage() == previous)
            cursor.setImage(cursor.getDefaultImage());
    });
}

void CGUIManager::CreateAndSetDefaultFont(std::string fontFile, std::string defaultFontName)
{
    const char* const function = "CGUIManager::CreateAndSetDefaultFont";
    RequireStarted(function);
    if (fontFile.empty())
        fontFile = fontFileName;
    if (defaultFontName.empty())
        defaultFontName = fontName;
    Guarded(function, [&] {
        CheckedLoad(GuiFiles::EKind::Font, fontFile, "", GetLoadReporter(), function, [&] {
            CEGUI::FontManager::getSingleton().createFromFile(FromBytes(fontFile), "", CEGUI::XREA_RETURN);
        });
        system->getDefaultGUIContext().setDefaultFont(FromBytes(defaultFontName));
    });
}

void CGUIManager::CreateAndSetDefaultLayout(std::string layoutFile)
{
    const char* const function = "CGUIManager::CreateAndSetDefaultLayout";
    RequireStarted(function);
    if (layoutFile.empty())
        layoutFile = layout;
    Guarded(function, [&] {
        CEGUI::Window* root = CheckedLoad(GuiFiles::EKind::Layout, layoutFile, "", GetLoadReporter(), function, [&] {
            return GuiText::LoadLayoutWithKnownLooks(layoutFile, "", GetLoadReporter());
        });
        system->getDefaultGUIContext().setRootWindow(root);
    });
}

void CGUIManager::Show()
{
    if (!system)
        return;
    CEGUI::GUIContext& context = system->getDefaultGUIContext();
    if (CEGUI::Window* sheet = context.getRootWindow())
        sheet->setVisible(true);
    context.getMouseCursor().show();
}

void CGUIManager::Hide()
{
    if (!system)
        return;
    CEGUI::GUIContext& context = system->getDefaultGUIContext();
    if (CEGUI::Window* sheet = context.getRootWindow())
        sheet->setVisible(false);
    context.getMouseCursor().hide();
}

void CGUIManager::ResetSubscriptions()
{
    // Every kind, the window-level ones too: a project's receivers may be
    // gone once the next project loads. A window that outlives the reset
    // and is subscribed again must not stay connected twice either.
    for (int kind = 0; kind < EVENT_KIND_COUNT; ++kind)
    {
        subscriptions[kind].receivers.Clear();
        ConnectionCollection& connections = subscriptions[kind].connections;
        for (CEGUI::RefCounted<CEGUI::BoundSlot>* connection = connections.GetFirstInstance(); connection;
             connection = connections.GetNextInstance())
            Disconnect(*connection);
        connections.Release();
    }
}

void CGUIManager::RemoveWindowsOf(TorvaneApi::GUI_OWNER owner)
{
    if (system == nullptr)
        return;
    // The tops are taken first: each destruction changes the registry. They
    // head trees of their own, so destroying one leaves the others; each is
    // still looked up before it goes, in case a destruction handler did more.
    for (CEGUI::Window* root : TorvaneApi::GuiWindowRegistry::RootsOwnedBy(owner))
    {
        if (!TorvaneApi::GuiWindowRegistry::IsRegistered(root))
            continue;
        const std::string name = GuiText::FromCegui(root->getName());
        try
        {
            CEGUI::WindowManager::getSingleton().destroyWindow(root);
        }
        catch (const CEGUI::Exception& failure)
        {
            if (applicationManager != nullptr && applicationManager->GetLog() != nullptr)
                applicationManager->GetLog()->Write("Graphics - the GUI window '" + name +
                                                        "' is not removed with its owner's windows: " +
                                                        GuiText::FromCegui(failure.getMessage()) + "\n",
                                                    Core::LMT_ERROR);
        }
    }
}

void CGUIManager::SubscribeTo(int kind, CEGUI::Window* window, Core::IEventable* receiver)
{
    const GuiEventKinds::SKind& row = GuiEventKinds::Kind(kind);
    if (!row.accepts(window))
        GuiText::Throw(Core::CCoreException::E_INVALID_OPERATION,
                       "Invalid control type trying to subscribe to GUI event", row.subscribeFunction,
                       GuiText::kManagerSourceFile);
    try
    {
        // A window subscribed again keeps one connection, to the new receiver.
        Unsubscribe(kind, window);
        if (!receiver)
            return;
        WatchWindowDestruction();
        // The subscriber's functor passes to CEGUI only when the subscription
        // succeeds: a refused one is freed here.
        CEGUI::Event::Subscriber subscriber(SKindHandler{this, kind, receiver});
        CEGUI::Event::Connection connection;
        try
        {
            connection = window->subscribeEvent(*row.event, subscriber);
        }
        catch (...)
        {
            subscriber.cleanup();
            throw;
        }
        SKindSubscriptions& subscribed = subscriptions[kind];
        subscribed.receivers.AddInstance(window, receiver);
        subscribed.connections.AddInstance(window, new CEGUI::Event::Connection(connection));
    }
    catch (const CEGUI::Exception& failure)
    {
        GuiText::ThrowFromCegui(failure, Core::CCoreException::E_INVALID_OPERATION, row.subscribeFunction,
                                GuiText::kManagerSourceFile);
    }
}

void CGUIManager::Unsubscribe(int kind, CEGUI::Window* window)
{
    SKindSubscriptions& subscribed = subscriptions[kind];
    CEGUI::Event::Connection* connection = subscribed.connections.GetInstance(window);
    if (!connection)
        return;
    Disconnect(*connection);
    subscribed.connections.RemoveInstance(window);
    subscribed.receivers.ClearInstance(window);
}

bool CGUIManager::Dispatch(int kind, Core::IEventable* receiver, const CEGUI::EventArgs& args)
{
    const auto* windowArgs = dynamic_cast<const CEGUI::WindowEventArgs*>(&args);
    if (!windowArgs || !windowArgs->window)
        return false;
    SKindSubscriptions& subscribed = subscriptions[kind];
    const GuiEventKinds::SKind& row = GuiEventKinds::Kind(kind);
    if (row.delivers && !row.delivers(args))
        return false;
    if (!subscribed.record)
        subscribed.record.reset(new Core::CEvent());
    subscribed.record->SetID(subscribed.eventId);
    // The window's ID number itself, not a pointer to it.
    subscribed.record->SetData(
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(windowArgs->window->getID())));
    receiver->RaiseEvent(subscribed.record.get());
    return true;
}

void CGUIManager::WatchWindowDestruction()
{
    if (destructionWatch.isValid() && destructionWatch->connected())
        return;
    destructionWatch = CEGUI::WindowManager::getSingleton().subscribeEvent(
        CEGUI::WindowManager::EventWindowDestroyed,
        CEGUI::Event::Subscriber(&CGUIManager::HandleWindowDestroyed, this));
}

bool CGUIManager::HandleWindowDestroyed(const CEGUI::EventArgs& args)
{
    const auto* windowArgs = dynamic_cast<const CEGUI::WindowEventArgs*>(&args);
    if (!windowArgs)
        return false;
    for (int kind = 0; kind < EVENT_KIND_COUNT; ++kind)
        Unsubscribe(kind, windowArgs->window);
    // Others may watch destructions too.
    return false;
}

}
