// An external tool's road through the facade: the editor application
// brought up one step at a time into a window the tool (here the test)
// owns, then frames driven through the facade.

#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"
#include "tests/support/XDisplay.h"

#include "graphics/editor/EditorGraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

#include <memory>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace
{

// Stands in for an external tool: it opens an X window of its own, hands it to the editor through
// the facade and then runs the start-up steps one by one. The fixture owns the display, window,
// editor and facade, and the facade works on the editor it is given. One test takes the whole road
// up to rendered frames; the other leaves out the plug-ins and checks how Configure fails.
class FacadeBringUpTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        TempFolderTest::SetUp();
        TestSupport::WriteGraphicsProject(folder);
        WorkIn(folder + "/Bin");
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 320, 240, 0, 0, 0);
        XMapWindow(display, window);
        // Xlib queues its requests. XSync sends them and waits until the server has handled them,
        // so the window exists there before its id is passed on.
        XSync(display, False);
        editor.reset(new Prismane::CEditorGraphicApplicationManager());
        editor->SetLog(&log);
        editor->SetDriver("OpenGL Rendering Subsystem");
        facade.reset(new TorvaneApi::CGraphicsAPIInterface(editor.get(), editor->GetRenderCriticalSection()));
    }

    // Undoes SetUp in reverse: the facade points to the editor, and the editor draws into the
    // window, so each goes before what it uses. gtest calls this even when SetUp stopped early,
    // hence the test for a null display.
    void TearDown() override
    {
        facade.reset();
        editor.reset();
        if (display != nullptr)
        {
            XDestroyWindow(display, window);
            XCloseDisplay(display);
        }
        TempFolderTest::TearDown();
    }

    // Declared ahead of the editor, which is given its address, so that it is destroyed after the
    // editor.
    TestSupport::CMemoryLog log;
    Display* display = nullptr;
    Window window = 0;
    std::unique_ptr<Prismane::CEditorGraphicApplicationManager> editor;
    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> facade;
};

TEST_F(FacadeBringUpTest, ExternalToolBringsUpTheEditorStepByStepAndDrivesItsFrames)
{
    // Window and size are given before ApplicationInitialize, and the size repeats the 320 by 240
    // the window was created with.
    facade->ExternalToolSetWindowHandler(window);
    facade->ExternalToolResizeMainWindow(320, 240);
    EXPECT_EQ(editor->GetExternalWindowHandle(), std::uintptr_t(window));
    EXPECT_EQ(editor->GetWindowWidth(), 320);
    EXPECT_EQ(editor->GetWindowHeight(), 240);

    facade->ApplicationInitialize();
    ASSERT_NE(facade->RootGet(), nullptr);
    EXPECT_EQ(facade->RootGet(), editor->GetRoot());
    ASSERT_TRUE(facade->ApplicationSetupPlugins("main.cfg")) << log.Text();
    facade->ApplicationCreateSceneManager();
    facade->ApplicationSetupResources("profiles.ini");
    // Configure chooses the scene manager under the name the earlier step
    // took: it replaces that one.
    facade->Configure();
    ASSERT_NE(facade->SceneManagerGet(), nullptr);
    EXPECT_EQ(facade->RootGet()->getSceneManagers().size(), 1u);
    EXPECT_EQ(facade->SceneManagerGet(), editor->GetSceneManager());
    ASSERT_NE(editor->GetCamera(), nullptr);
    EXPECT_NE(editor->GetCamera()->getViewport(), nullptr) << "the viewports are made";
    EXPECT_EQ(Ogre::TextureManager::getSingleton().getDefaultNumMipmaps(), 5u);
    facade->ApplicationLoadResources();
    facade->ApplicationCreateScene();
    ASSERT_TRUE(editor->IsReady()) << log.Text();

    // The main window is the tool's own, not a second one opened by the editor.
    EXPECT_EQ(facade->GetMainWindowHandle(), TorvaneApi::WindowHandle(window));
    EXPECT_EQ(facade->SceneManagerGetType(), 0);

    Ogre::Root& root = *editor->GetRoot();
    const unsigned long before = root.getNextFrameNumber();
    EXPECT_TRUE(facade->ExternalToolRenderOneFrame(16));
    // Each way of rendering is measured from its own starting number; comparing both with the
    // first one would let the second call pass without drawing.
    const unsigned long afterTick = root.getNextFrameNumber();
    EXPECT_GT(afterTick, before);
    EXPECT_TRUE(facade->RenderOneFrame());
    EXPECT_GT(root.getNextFrameNumber(), afterTick);
}

TEST_F(FacadeBringUpTest, ConfigureThatFailsThrowsCodeSevenAndChoosesNoSceneManager)
{
    facade->ApplicationInitialize();
    facade->ApplicationCreateSceneManager();
    // Shows that a scene manager was there before Configure, so the null found after the failure
    // does not come from one never having been made.
    EXPECT_EQ(facade->RootGet()->getSceneManagers().size(), 1u);
    // No plug-in loaded: there is no render system to configure.
    TestSupport::ExpectCoreException(
        [&] { facade->Configure(); }, Core::CCoreException::E_INVALID_OPERATION,
        "Resources cannot be configured. In this case exit the application and check out the log file for errors",
        "TorvaneApi::CGraphicsAPIInterface::Configure", "APIGraphicsInterface");
    EXPECT_EQ(editor->GetSceneManager(), nullptr);
    EXPECT_EQ(editor->GetCamera(), nullptr);
}

}
