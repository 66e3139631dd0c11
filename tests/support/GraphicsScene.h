#ifndef TESTS_SUPPORT_GRAPHICSSCENE_H
#define TESTS_SUPPORT_GRAPHICSSCENE_H

// A fixture with a running graphics application on the test's own thread:
// a 320 x 240 GL window over the least project folder, its scene manager
// and main camera, frames on demand and pixels read back. Everything the
// test does with Ogre runs on this same thread (it owns the GL context).

#include "tests/support/BuildTree.h"
#include "tests/support/GraphicsProject.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/RenderTargetImage.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <OGRE/Ogre.h>

#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport
{

class GraphicsSceneTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        TempFolderTest::SetUp();
        WriteGraphicsProject(folder);
        // The sample's first archive: overlays, fonts and the effects' media.
        if (sampleMedia)
            std::filesystem::copy_file(SampleFolder() + "/Media/Ondrel.zip", folder + "/Media/Ondrel.zip",
                                       std::filesystem::copy_options::overwrite_existing);
        // PNG for screenshots and textures.
        WriteFile(folder + "/Bin/main.cfg", "[graphics_plugins]\nRenderSystem_GL\nCodec_STBI\n[/graphics_plugins]\n");
        WorkIn(folder + "/Bin");
        manager.reset(new Prismane::CGraphicApplicationManager());
        manager->SetLog(&log);
        manager->SetResolution("320 x 240");
        manager->SetDriver("OpenGL Rendering Subsystem");
        BeforeSetup(*manager);
        ASSERT_TRUE(manager->Setup()) << log.Text();
        AfterSetup();
    }

    void TearDown() override
    {
        manager.reset();
        TempFolderTest::TearDown();
    }

    Ogre::SceneManager* Scene() const { return manager->GetSceneManager(); }
    Ogre::Camera* Camera() const { return manager->GetCamera(); }
    Ogre::RenderWindow* Window() const { return manager->GetWindow(); }

    /// Renders count frames of 16 ms each; false when one failed.
    bool RenderFrames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            if (!manager->Update(16))
                return false;
        return true;
    }

    /// The window's last frame.
    Ogre::Image WindowContents() const { return Contents(Window()); }

    /// The colour of one pixel of the window's last frame.
    Ogre::ColourValue Pixel(unsigned int x, unsigned int y) { return WindowContents().getColourAt(x, y, 0); }

    /// A derived fixture's settings of the application before its set-up.
    virtual void BeforeSetup(Prismane::CGraphicApplicationManager& application) {}
    /// A derived fixture's own scene, built once the application is set up;
    /// not called when the set-up failed or the test was skipped.
    virtual void AfterSetup() {}

    /// Set by a derived fixture's constructor to set up with the sample
    /// project's Ondrel.zip (a SAMPLE_MEDIA program's: the build writes the
    /// archive first).
    bool sampleMedia = false;
    CMemoryLog log;
    std::unique_ptr<Prismane::CGraphicApplicationManager> manager;
};

}

#endif
