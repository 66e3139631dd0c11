// The editor's variant of the graphics module: no set-up of its own, then a
// set-up into a window the editor (here the test) owns, from the editor's
// own plug-in list and media files, and frames shown in that window.

#include <gtest/gtest.h>
#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "tests/support/ThrownException.h"

#include "graphics/editor/EditorGraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/module/GraphicEngineModule.h"

#include <OGRE/Ogre.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace Prismane;

namespace
{

using TestSupport::WaitFor;

// Fixture that gives each test a project folder, an X window and a module of its own. SetUp stops
// short of InitializeData, so a test chooses its own settings and decides when and by which call
// the graphics are set up.
class EditorTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        TempFolderTest::SetUp();
        namespace fs = std::filesystem;
        fs::create_directories(folder + "/Resource");
        fs::create_directories(folder + "/Media");
        TestSupport::WriteFile(folder + "/Resource/Core.zip", TestSupport::ZipWithOneFile("Core.txt", "core"));
        fs::copy_file(TestSupport::SampleFolder() + "/Media/GUI.zip", folder + "/Resource/GUI.zip");
        TestSupport::WriteFile(folder + "/Loomwright.cfg", "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\n[/graphics_plugins]\n");
        // The star marks Editing as the active profile, and its section EditorMedia names the
        // folder Media. The section Unused points at a folder that is not created here, so it must
        // stay out of the set-up.
        TestSupport::WriteFile(folder + "/LoomwrightProfiles.ini",
                               "[Profiles]\n*Editing=EditorMedia\nOff=Unused\n[EditorMedia]\nMaterials=Media\n"
                               "[Unused]\nOther=Nowhere\n");
        // Media is a relative name in the profile, so it depends on the working folder.
        WorkIn(folder);

        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // Border and background are pixel value 0, so the red that the rendering test waits for
        // cannot come from the window itself.
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0);
        XMapWindow(display, window);
        // Xlib queues requests in the client. This round trip makes the server process the
        // creation and the mapping before the window's id is handed on.
        XSync(display, False);
        module = new CGraphicEngineModule();
        // Registered before InitializeData, because the first test looks for a line logged during
        // that call and failure messages print the log.
        module->RegisterLogHandler(&log);
    }

    void TearDown() override
    {
        // Googletest runs TearDown even after a fatal failure in SetUp, so module and display may
        // still be null. The module ends first because it renders into the window destroyed below.
        if (module != nullptr)
            module->EndModule();
        if (display != nullptr)
        {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
        TempFolderTest::TearDown();
    }

    /// The colour of a pixel of the editor's window, 0xRRGGBB.
    unsigned long WindowPixel(int x, int y)
    {
        XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        // No real colour can equal this value: the mask below keeps results at or under 0xffffff.
        if (image == nullptr)
            return 0xffffffff;
        // Bits above the 24 colour bits are dropped. The pixel is read before XDestroyImage, which
        // frees the image data too.
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return pixel;
    }

    /// The editor's flow up to its set-up: the module made and its
    /// interfaces published; the GUI API object is there, without a GUI yet.
    TorvaneApi::CGUIAPIInterface* PublishedBeforeTheSetUp()
    {
        Core::CIniPairs pairs = {{"Program", "Editor"},
                                 {"Driver", "OpenGL Rendering Subsystem"},
                                 {"GUISchemeName", "TaharezLook.scheme"},
                                 {"GUIFontName", "DejaVuSans-12"}};
        // Fatal ASSERT_ macros need a function that returns void, so this one records failures
        // with EXPECT_ and callers assert on the returned pointer.
        EXPECT_EQ(0, module->InitializeData(&pairs)) << log.Text();
        EXPECT_EQ(0, module->CreateInterfaces());
        TorvaneApi::CGUIAPIInterface* gui = module->GetGUIApi();
        if (gui == nullptr)
            return nullptr;
        EXPECT_EQ(gui, module->GetInterfaceCollection()->GetInterface(1.00001f));
        // ExpectTheGuiReached makes the same two reads after the set-up, so together they show one
        // object going from refusal to the configured scheme name.
        for (const std::function<void()>& call : std::vector<std::function<void()>>{
                 [&] { gui->GetStartupSchemeName(); }, [&] { gui->GetPropertyValue("GUI_scheme_name"); }})
            EXPECT_EQ(Core::E_INVALID_OPERATION, TestSupport::Thrown(call).GetErrorCode());
        return gui;
    }

    /// The GUI API object works on the editor application's GUI manager.
    void ExpectTheGuiReached(TorvaneApi::CGUIAPIInterface& gui)
    {
        auto* editor = dynamic_cast<CEditorGraphicApplicationManager*>(module->GetManager());
        // A fatal failure here leaves this helper but not the calling test, so both tests call it
        // as their last step.
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->GetGUIManager(), nullptr) << log.Text();
        // The caller got this object before any GUI manager existed, so equal pointers prove that
        // the set-up reached the object already handed out.
        EXPECT_EQ(gui.GetGUIManager(), editor->GetGUIManager());
        EXPECT_EQ(gui.GetStartupSchemeName(), "TaharezLook.scheme");
        EXPECT_EQ(gui.GetPropertyValue("GUI_scheme_name"), "TaharezLook.scheme");
    }

    TestSupport::CMemoryLog log;
    CGraphicEngineModule* module = nullptr;
    Display* display = nullptr;
    Window window = 0;
};

TEST_F(EditorTest, SetsUpIntoTheEditorsWindowOnlyWhenAskedAndRendersThere)
{
    TestSupport::ProcessWatchdog watchdog("editor test", std::chrono::seconds(180));
    Core::CIniPairs pairs = {{"Program", "Editor"},
                             {"Driver", "OpenGL Rendering Subsystem"},
                             {"GUISchemeName", "TaharezLook.scheme"},
                             {"GUIFontFileName", "NoSuchFont.font"}, // the editor starts all the same
                             {"GUIFontName", "DejaVuSans-12"},
                             {"GUIMouseArrorImageSet", "TaharezLook"},
                             {"GUIMouseArrorName", "MouseArrow"}};
    ASSERT_EQ(0, module->InitializeData(&pairs)) << log.Text();
    EXPECT_NE(log.Text().find("Loomwright graphics manager created"), std::string::npos);
    auto* editor = dynamic_cast<CEditorGraphicApplicationManager*>(module->GetManager());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsReady());
    EXPECT_FALSE(editor->Update(10)) << "no frame before the set-up";
    // The module's ticks wait for the editor meanwhile, without failing.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // InitializeData made the manager, but neither the refused Update nor the ticks during the
    // sleep may have created Ogre's root.
    EXPECT_EQ(editor->GetRoot(), nullptr);

    ASSERT_TRUE(module->SetupEditor(window, 320, 240)) << log.Text();
    EXPECT_FALSE(module->SetupEditor(window, 320, 240)) << "a second set-up is refused";
    EXPECT_TRUE(editor->IsReady());
    EXPECT_EQ(editor->GetWindow()->getName(), "Loomwright Renderer");
    EXPECT_EQ(editor->GetListenersManager().GetInstance("MainControlListener"), nullptr) << "no input listener";
    EXPECT_NE(editor->GetListenersManager().GetInstance("Main"), nullptr);

    // The active profile's folder is taken as written, into "General".
    bool mediaFound = false;
    for (const auto& location : Ogre::ResourceGroupManager::getSingleton().getResourceLocationList("General"))
        mediaFound = mediaFound || location.archive->getName() == "Media";
    EXPECT_TRUE(mediaFound);

    {
        // This thread draws no frames itself; the module's ticks do. The lock keeps them out while
        // the viewport changes, and the block ends before the wait so that they can go on.
        Core::Os::CScopedLock lock(*editor->GetRenderCriticalSection());
        editor->GetCamera()->getViewport()->setBackgroundColour(Ogre::ColourValue(1, 0, 0));
    }
    // The frame arrives some time later, so the window's centre, (160, 120) of 320 x 240, is
    // polled until it shows ColourValue(1, 0, 0) as 0xff0000.
    EXPECT_TRUE(WaitFor([&] { return WindowPixel(160, 120) == 0xff0000; }))
        << std::hex << WindowPixel(160, 120) << "\n" << log.Text();
}

TEST_F(EditorTest, TheGuiObjectPublishedBeforeTheFacadesSetUpWorksOnTheGuiItMakes)
{
    TestSupport::ProcessWatchdog watchdog("editor GUI test", std::chrono::seconds(180));
    TorvaneApi::CGUIAPIInterface* gui = PublishedBeforeTheSetUp();
    ASSERT_NE(gui, nullptr) << "the editor publishes its GUI object with the others";
    TorvaneApi::CGraphicsAPIInterface* facade = module->GetGraphicsApi();
    // ApplicationSetup takes no arguments, so the window and its size have to be given first.
    facade->ExternalToolSetWindowHandler(window);
    facade->ExternalToolResizeMainWindow(320, 240);
    facade->ApplicationSetup();
    // Nothing waits in between: the GUI must exist by the time ApplicationSetup returns.
    ExpectTheGuiReached(*gui);
}

TEST_F(EditorTest, TheGuiObjectPublishedBeforeTheModulesSetUpWorksOnTheGuiItMakes)
{
    TestSupport::ProcessWatchdog watchdog("editor GUI test", std::chrono::seconds(180));
    TorvaneApi::CGUIAPIInterface* gui = PublishedBeforeTheSetUp();
    ASSERT_NE(gui, nullptr);
    // The module's own call takes window and size together and must leave the GUI object in the
    // same state as the three facade calls.
    ASSERT_TRUE(module->SetupEditor(window, 320, 240)) << log.Text();
    ExpectTheGuiReached(*gui);
}

}
