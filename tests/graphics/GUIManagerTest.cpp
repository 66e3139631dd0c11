// The GUI manager on the sample project, under a real GL window: CEGUI
// starts on the render window, the configured scheme, cursor and font load
// from the project's "Default" group, the cursor and the GUI sheet draw into
// the frames and disappear when hidden, failed loads report the file and
// change nothing, and CEGUI shuts down completely so that it starts again.
#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"

#include <Core/CoreException.h>
#include <Core/Eventable.h>
#include <Core/Log.h>

#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>


#include <chrono>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

using namespace Prismane;

namespace
{

using TestSupport::CMemoryLog;

const int windowWidth = 320;
const int windowHeight = 240;


/// A GUI manager with the sample project's configuration.
std::unique_ptr<CGUIManager> MakeManager(CGraphicApplicationManager& application)
{
    return std::make_unique<CGUIManager>(true, &application, "", "TaharezLook.scheme", "DejaVuSans-12.font",
                                         "DejaVuSans-12", "MouseArrow", "TaharezLook", "TaharezLook.looknfeel");
}

/// Renders one frame as the application's tick does (frame started, the
/// targets, frame rendering queued, where CEGUI draws, frame ended) but reads
/// the back buffer before the swap.
Ogre::Image Frame(CGraphicApplicationManager& application)
{
    Ogre::Root& root = *application.GetRoot();
    Ogre::RenderWindow* window = application.GetWindow();
    Ogre::Image image(Ogre::PF_BYTE_RGBA, window->getWidth(), window->getHeight());
    Ogre::FrameEvent event;
    event.timeSinceLastFrame = 0.016f;
    EXPECT_TRUE(root._fireFrameStarted(event));
    root.getRenderSystem()->_updateAllRenderTargets(false);
    EXPECT_TRUE(root._fireFrameRenderingQueued(event));
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    root.getRenderSystem()->_swapAllRenderTargetBuffers();
    EXPECT_TRUE(root._fireFrameEnded(event));
    return image;
}

/// Pixels of the rectangle [x0, x1) x [y0, y1) that differ between the frames.
int Changed(const Ogre::Image& a, const Ogre::Image& b, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
{
    int changed = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x)
        {
            const Ogre::ColourValue p = a.getColourAt(x, y, 0), q = b.getColourAt(x, y, 0);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f)
                ++changed;
        }
    return changed;
}

/// Sets the application up on the sample project and runs `body` on one
/// thread of its own, as the graphics module does.
void OnGraphicsThread(const std::function<void(CGraphicApplicationManager&, CMemoryLog&)>& body)
{
    TestSupport::CWorkingFolder inBin(TestSupport::SampleFolder() + "/Bin");
    std::thread([&] {
        CMemoryLog log;
        CGraphicApplicationManager application;
        application.SetLog(&log);
        application.SetResolution(std::to_string(windowWidth) + " x " + std::to_string(windowHeight));
        application.SetDriver("OpenGL Rendering Subsystem");
        const bool setUp = application.Setup();
        EXPECT_TRUE(setUp) << log.Text();
        if (setUp)
            body(application, log);
    }).join();
}

class GUIManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
    }
    TestSupport::ProcessWatchdog watchdog{"GUI manager test", std::chrono::seconds(180)};
};

TEST_F(GUIManager, StartsDrawsCursorAndSheetAndStartsAgainAfterTearDown)
{
    OnGraphicsThread([](CGraphicApplicationManager& application, CMemoryLog& log) {
        for (int round = 0; round < 2; ++round)
        {
            SCOPED_TRACE("start " + std::to_string(round + 1));
            std::unique_ptr<CGUIManager> gui = MakeManager(application);
            // All of CEGUI's lines, for the check that they reach the engine log.
            gui->SetLogLevel(CEGUI::Informative);
            EXPECT_EQ(gui->GetSystem(), nullptr);
            // Before the start nothing reaches CEGUI: no crash, a refusal.
            gui->Show();
            EXPECT_THROW(gui->LoadScheme(""), Core::CCoreException);

            // The start-up road with the configured names.
            ASSERT_NO_THROW(gui->Initialize());
            ASSERT_NE(gui->GetSystem(), nullptr);
            ASSERT_NE(gui->GetRenderer(), nullptr);
            ASSERT_NO_THROW(gui->LoadScheme(""));
            ASSERT_NO_THROW(gui->SetDefaultMouseCursor("", ""));
            ASSERT_NO_THROW(gui->CreateAndSetDefaultFont("", ""));
            // Loading a loaded scheme again is accepted and keeps it.
            ASSERT_NO_THROW(gui->LoadScheme("TaharezLook.scheme"));

            // A second manager that never started shuts nothing down.
            MakeManager(application).reset();
            ASSERT_EQ(CEGUI::System::getSingletonPtr(), gui->GetSystem());

            CEGUI::GUIContext& context = gui->GetSystem()->getDefaultGUIContext();
            EXPECT_TRUE(CEGUI::SchemeManager::getSingleton().isDefined("TaharezLook"));
            ASSERT_NE(context.getDefaultFont(), nullptr);
            EXPECT_EQ(context.getDefaultFont()->getName(), "DejaVuSans-12");
            ASSERT_NE(context.getMouseCursor().getDefaultImage(), nullptr);
            EXPECT_EQ(context.getMouseCursor().getDefaultImage()->getName(), "TaharezLook/MouseArrow");

            // Without a sheet only the cursor shows and hides.
            context.getMouseCursor().setPosition(CEGUI::Vector2f(200, 150));
            gui->Hide();
            const Ogre::Image bare = Frame(application);
            gui->Show();
            const Ogre::Image cursor = Frame(application);
            EXPECT_GT(Changed(bare, cursor, 200, 150, 232, 182), 15) << "the cursor did not draw";
            EXPECT_EQ(Changed(bare, cursor, 0, 0, 190, 140), 0) << "more than the cursor changed";

            // A sheet with a button shows and hides with the cursor.
            CEGUI::Window* sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
            CEGUI::Window* button = CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/Button", "Button");
            button->setArea(CEGUI::URect(CEGUI::UDim(0, 10), CEGUI::UDim(0, 10), CEGUI::UDim(0, 130),
                                         CEGUI::UDim(0, 70)));
            button->setText("Go");
            sheet->addChild(button);
            context.setRootWindow(sheet);
            gui->Hide();
            const Ogre::Image hidden = Frame(application);
            EXPECT_EQ(Changed(bare, hidden, 0, 0, windowWidth, windowHeight), 0) << "a hidden GUI drew";
            gui->Show();
            const Ogre::Image shown = Frame(application);
            EXPECT_GT(Changed(hidden, shown, 10, 10, 130, 70), 1000) << "the sheet did not draw";
            EXPECT_GT(Changed(hidden, shown, 200, 150, 232, 182), 15) << "the cursor did not draw over a sheet";

            gui.reset();
            // The tear-down leaves no CEGUI singleton behind, so the next
            // round's start meets a clean slate.
            EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
            EXPECT_EQ(CEGUI::Logger::getSingletonPtr(), nullptr);
            EXPECT_EQ(CEGUI::SchemeManager::getSingletonPtr(), nullptr);
        }
        // CEGUI's log lines reached the engine's log.
        EXPECT_NE(log.Text().find("CEGUI: "), std::string::npos);
    });
}

TEST_F(GUIManager, CeguisOwnLinesReachTheEngineLogDownToTheSetLevel)
{
    OnGraphicsThread([](CGraphicApplicationManager& application, CMemoryLog& log) {
        struct SCase
        {
            int level;          ///< -1: left at its default
            bool informative;   ///< CEGUI's informative lines (the windows it makes) in the engine log
            bool standard;      ///< its standard lines (the start's banner)
        };
        const SCase cases[] = {
            {-1, false, false},
            {CEGUI::Errors, false, false},
            {CEGUI::Standard, false, true},
            {CEGUI::Informative, true, true},
            {CEGUI::Insane, true, true},
        };
        for (const SCase& c : cases)
        {
            SCOPED_TRACE("level " + std::to_string(c.level));
            log.Clear();
            std::unique_ptr<CGUIManager> gui = MakeManager(application);
            if (c.level >= 0)
                gui->SetLogLevel(c.level);
            gui->Initialize();
            gui->LoadScheme("");
            CEGUI::WindowManager::getSingleton().destroyWindow(
                CEGUI::WindowManager::getSingleton().createWindow("TaharezLook/FrameWindow", "Frame"));
            const std::string text = log.Text();
            EXPECT_EQ(c.informative, text.find("CEGUI: Assigning LookNFeel 'TaharezLook/FrameWindow'") != std::string::npos)
                << text.substr(0, 2000);
            EXPECT_EQ(c.standard, text.find("CEGUI: ---- Version: ") != std::string::npos) << text.substr(0, 2000);
            // Whatever the level, CEGUI's errors reach the engine log.
            EXPECT_THROW(gui->LoadScheme("Missing.scheme"), Core::CCoreException);
            EXPECT_NE(log.Text().find("Missing.scheme"), std::string::npos);
        }
    });
}

TEST_F(GUIManager, CeguisNoteOnAProcessLocaleOtherThanCReachesTheEngineLogOnce)
{
    OnGraphicsThread([](CGraphicApplicationManager& application, CMemoryLog& log) {
        std::unique_ptr<CGUIManager> gui = MakeManager(application);
        gui->Initialize();
        // A library that sets the character type from the environment, as
        // OIS's keyboard does; CEGUI notes it on each of the scheme's files.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(nullptr, std::setlocale(LC_CTYPE, "C.UTF-8"));
        gui->LoadScheme("");
        gui->CreateAndSetDefaultFont("", "");
        std::setlocale(LC_ALL, before.c_str());
        EXPECT_EQ(1, log.Count("The C locale for LC_NUMERIC")) << log.Text().substr(0, 3000);
    });
}

TEST_F(GUIManager, FailedLoadsReportTheNameAndChangeNothing)
{
    OnGraphicsThread([](CGraphicApplicationManager& application, CMemoryLog& log) {
        std::unique_ptr<CGUIManager> gui = MakeManager(application);
        gui->Initialize();
        gui->LoadScheme("");
        gui->SetDefaultMouseCursor("", "");
        gui->CreateAndSetDefaultFont("", "");
        CEGUI::GUIContext& context = gui->GetSystem()->getDefaultGUIContext();
        CEGUI::Window* sheet = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Sheet");
        context.setRootWindow(sheet);

        struct SCase
        {
            const char* function;
            const char* missing;
            std::function<void()> call;
        };
        const SCase cases[] = {
            {"CGUIManager::LoadScheme", "Missing.scheme", [&] { gui->LoadScheme("Missing.scheme"); }},
            {"CGUIManager::LoadLookNFeel", "Missing.looknfeel", [&] { gui->LoadLookNFeel("Missing.looknfeel"); }},
            {"CGUIManager::CreateAndSetDefaultFont", "Missing.font",
             [&] { gui->CreateAndSetDefaultFont("Missing.font", ""); }},
            // The configured file loads, the given default does not exist.
            {"CGUIManager::CreateAndSetDefaultFont", "NoSuchFont",
             [&] { gui->CreateAndSetDefaultFont("", "NoSuchFont"); }},
            // The configured image set with the given image.
            {"CGUIManager::SetDefaultMouseCursor", "TaharezLook/NoSuchArrow",
             [&] { gui->SetDefaultMouseCursor("", "NoSuchArrow"); }},
            {"CGUIManager::CreateAndSetDefaultLayout", "Missing.layout",
             [&] { gui->CreateAndSetDefaultLayout("Missing.layout"); }},
            // The configured layout is empty: it is handed to CEGUI as it is.
            {"CGUIManager::CreateAndSetDefaultLayout", "", [&] { gui->CreateAndSetDefaultLayout(""); }},
        };
        for (const SCase& failure : cases)
        {
            SCOPED_TRACE(std::string(failure.function) + " with '" + failure.missing + "'");
            // The description is the GUI library's own message, which names what is missing.
            const Core::CCoreException e = TestSupport::Thrown(failure.call);
            EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
            EXPECT_EQ(e.GetSourceFunction(), failure.function);
            EXPECT_EQ(e.GetSourceFile(), "GUIManager");
            EXPECT_NE(e.GetDescription().find(failure.missing), std::string::npos) << e.GetDescription();
            EXPECT_NE(log.Text().find(failure.missing), std::string::npos) << "no log line names it";
            // The defaults and the sheet are as they were.
            EXPECT_EQ(context.getRootWindow(), sheet);
            ASSERT_NE(context.getDefaultFont(), nullptr);
            EXPECT_EQ(context.getDefaultFont()->getName(), "DejaVuSans-12");
            ASSERT_NE(context.getMouseCursor().getDefaultImage(), nullptr);
            EXPECT_EQ(context.getMouseCursor().getDefaultImage()->getName(), "TaharezLook/MouseArrow");
        }
        // The application's own tick still renders with the GUI in it.
        EXPECT_TRUE(application.Update(16));
    });
}

TEST_F(GUIManager, ResetForgetsAndDisconnectsEveryKind)
{
    OnGraphicsThread([](CGraphicApplicationManager& application, CMemoryLog&) {
        std::unique_ptr<CGUIManager> gui = MakeManager(application);
        gui->Initialize();
        CEGUI::Window* window = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Subscribed");
        // Receivers are not the manager's: a reset that deleted one would crash here.
        Core::CEventable receiver("receiver");

        // The first and last window-level kinds, the first and last others.
        const int kinds[] = {0, CGUIManager::WINDOW_LEVEL_KIND_COUNT - 1, CGUIManager::WINDOW_LEVEL_KIND_COUNT,
                             CGUIManager::EVENT_KIND_COUNT - 1};
        std::map<int, int> delivered;
        for (int kind : kinds)
        {
            CEGUI::Event::Connection connection = window->subscribeEvent(
                "Kind" + CEGUI::PropertyHelper<int>::toString(kind),
                CEGUI::Event::Subscriber([&delivered, kind](const CEGUI::EventArgs&) {
                    ++delivered[kind];
                    return true;
                }));
            gui->GetReceivers(kind).AddInstance(window, &receiver);
            gui->GetConnections(kind).AddInstance(window, new CEGUI::Event::Connection(connection));
        }

        gui->ResetSubscriptions();

        // The window-level kinds too: a project load leaves no receiver of
        // the old project behind, whatever the kind.
        for (int kind : kinds)
        {
            SCOPED_TRACE("kind " + std::to_string(kind));
            EXPECT_EQ(gui->GetReceivers(kind).GetSize(), 0);
            EXPECT_EQ(gui->GetConnections(kind).GetSize(), 0);
            CEGUI::WindowEventArgs args(window);
            window->fireEvent("Kind" + CEGUI::PropertyHelper<int>::toString(kind), args);
            // A forgotten subscription no longer reaches its handler, so a
            // window subscribed again is not served twice.
            EXPECT_EQ(delivered[kind], 0);
        }
    });
}

}
