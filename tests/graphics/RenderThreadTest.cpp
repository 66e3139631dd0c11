// GPU resources created from a thread other than the render thread.
//
// Ogre's root, the render window and every frame belong to one render
// thread, which owns the GL context. Another thread (here the test's own,
// standing in for the core thread) may create meshes, textures and materials
// only while it holds the render critical section and after registering
// itself with the render system; the frames that follow must show what it
// made.
#include <gtest/gtest.h>
#include "tests/support/ProcessWatchdog.h"
#include "tests/support/XDisplay.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <OGRE/Ogre.h>

#include <Core/os/CriticalSection.h>

#include "tests/support/MemoryLog.h"
#include "tests/support/OgreCompare.h"
#include "tests/support/RenderTargetImage.h"

// Xlib defines macros (None, Bool, Status, ...) that clash with other
// headers, so it comes last.

namespace
{

using TestSupport::Near;
using TestSupport::WaitFor;

/// How long any single wait may take before the test gives up. Generous:
/// Mesa's software rasteriser on a loaded 2-core machine is slow, but a
/// healthy run takes well under a second per wait.
constexpr std::chrono::seconds waitLimit(60);

/// Beyond this the whole test is considered hung (a GL or X call that never
/// returns cannot be cancelled), and the process ends with a message.
constexpr std::chrono::seconds renderHangLimit(240);

const int renderWindowWidth = 320;
const int renderWindowHeight = 240;

const char* const meshName = "CoreThreadPlane";
const char* const textureName = "CoreThreadTexture";
const char* const materialName = "CoreThreadMaterial";
const char* const entityName = "CoreThreadEntity";

/// The texture's colour. Every channel differs so that a swapped channel
/// order shows as a failure.
const Ogre::ColourValue textureColour(0.8f, 0.4f, 0.1f, 1.0f);

std::string Describe(const Ogre::ColourValue& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", int(c.r * 255.0f + 0.5f), int(c.g * 255.0f + 0.5f),
                  int(c.b * 255.0f + 0.5f));
    return text;
}

/// The render thread: sets up Ogre and the window, renders frames under the
/// render critical section until told to stop, reads the window back when
/// asked, and tears everything down before it ends.
class RenderThread
{
public:
    explicit RenderThread(Core::Os::CCriticalSection& theRenderSection) : renderSection(theRenderSection)
    {
        thread = std::thread([this] { Run(); });
    }

    ~RenderThread()
    {
        // A thread that cannot be joined would outlive the objects it uses.
        if (!Stop())
        {
            std::fprintf(stderr, "render thread did not stop; giving up\n");
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    /// Asks the thread to tear down and end, and joins it. False when it did
    /// not end in time.
    bool Stop()
    {
        stopRequested = true;
        if (!thread.joinable())
            return true;
        if (!WaitFor([this] { return finished.load(); }, waitLimit))
            return false;
        thread.join();
        return true;
    }

    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    /// True once the thread has ended, by failure or by request.
    bool Finished() const { return finished.load(); }

    /// Why the thread ended early; empty while all is well.
    std::string Error() const
    {
        std::lock_guard<std::mutex> lock(errorMutex);
        return error;
    }

    /// Only to be used while holding the render critical section.
    Ogre::SceneManager* SceneManager() const { return sceneManager; }

    /// Waits until the render loop has rendered `count` more frames.
    bool WaitFrames(std::uint64_t count)
    {
        const std::uint64_t target = frames.load() + count;
        return WaitFor([&] { return frames.load() >= target || finished.load(); }, waitLimit) &&
               frames.load() >= target;
    }

    /// Has the render thread draw a frame and copy the window into `image`.
    bool ReadBack(Ogre::Image& image)
    {
        {
            std::lock_guard<std::mutex> lock(readBackMutex);
            readBack = &image;
            readBackDone = false;
        }
        const bool served = WaitFor(
            [this] {
                std::lock_guard<std::mutex> lock(readBackMutex);
                return readBackDone || finished.load();
            },
            waitLimit);
        std::lock_guard<std::mutex> lock(readBackMutex);
        readBack = nullptr;
        return served && readBackDone;
    }

private:
    void Run()
    {
        try
        {
            SetUp();
            while (!stopRequested)
            {
                {
                    Core::Os::CScopedLock lock(renderSection);
                    ServeReadBack();
                    if (!root->renderOneFrame())
                        throw std::runtime_error("renderOneFrame refused a frame");
                }
                ++frames;
                // The lock is not fair: give waiting threads a moment to take
                // it between frames.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        catch (const std::exception& e)
        {
            SetError(e.what());
        }
        try
        {
            TearDown();
        }
        catch (const std::exception& e)
        {
            SetError(std::string("tear-down: ") + e.what());
        }
        finished = true;
    }

    void SetUp()
    {
        Core::Os::CScopedLock lock(renderSection);

        // A log that writes nowhere; Root picks up the existing manager.
        logManager = new Ogre::LogManager();
        logManager->createLog("", true, false, true);

        root = new Ogre::Root("", "", "");
        root->loadPlugin(TORVANE_OGRE_PLUGIN_DIR "/RenderSystem_GL.so");
        Ogre::RenderSystem* renderSystem = root->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!renderSystem)
            throw std::runtime_error("RenderSystem_GL did not register its render system");
        renderSystem->setConfigOption("Full Screen", "No");
        renderSystem->setConfigOption("Video Mode", "320 x 240");
        root->setRenderSystem(renderSystem);
        root->initialise(false);

        window = root->createRenderWindow("RenderThreadTest", renderWindowWidth, renderWindowHeight, false);
        sceneManager = root->createSceneManager();

        Ogre::Camera* camera = sceneManager->createCamera("Camera");
        camera->setNearClipDistance(1.0f);
        camera->setAspectRatio(Ogre::Real(renderWindowWidth) / Ogre::Real(renderWindowHeight));
        Ogre::SceneNode* cameraNode = sceneManager->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        // At this distance the 45 degree view is about 166 units high and
        // 221 wide: the 100-unit plane fills the centre and leaves every
        // corner to the background.
        cameraNode->setPosition(0.0f, 0.0f, 200.0f);
        cameraNode->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);

        Ogre::Viewport* viewport = window->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue::Black);
    }

    void ServeReadBack()
    {
        std::lock_guard<std::mutex> lock(readBackMutex);
        if (!readBack || readBackDone)
            return;
        TestSupport::DrawAndReadBackBuffer(window, *readBack);
        readBackDone = true;
    }

    void TearDown()
    {
        Core::Os::CScopedLock lock(renderSection);
        if (sceneManager && sceneManager->hasEntity(entityName))
        {
            Ogre::Entity* entity = sceneManager->getEntity(entityName);
            if (Ogre::SceneNode* node = entity->getParentSceneNode())
                sceneManager->destroySceneNode(node);
            sceneManager->destroyEntity(entity);
        }
        if (root)
        {
            // Removing a resource that was never made throws, and a failed
            // run may have stopped halfway.
            RemoveIfPresent(Ogre::MeshManager::getSingleton(), meshName);
            RemoveIfPresent(Ogre::TextureManager::getSingleton(), textureName);
            RemoveIfPresent(Ogre::MaterialManager::getSingleton(), materialName);
        }
        if (sceneManager)
            root->destroySceneManager(sceneManager);
        sceneManager = nullptr;
        if (window)
            root->destroyRenderTarget(window);
        window = nullptr;
        delete root;
        root = nullptr;
        delete logManager;
        logManager = nullptr;
    }

    static void RemoveIfPresent(Ogre::ResourceManager& manager, const char* name)
    {
        if (manager.resourceExists(name, Ogre::RGN_DEFAULT))
            manager.remove(name, Ogre::RGN_DEFAULT);
    }

    void SetError(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(errorMutex);
        if (error.empty())
            error = text;
    }

    Core::Os::CCriticalSection& renderSection;

    Ogre::LogManager* logManager = nullptr;
    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* window = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;

    std::atomic<std::uint64_t> frames{0};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> finished{false};

    mutable std::mutex errorMutex;
    std::string error;

    std::mutex readBackMutex;
    Ogre::Image* readBack = nullptr;
    bool readBackDone = false;

    std::thread thread;
};

/// Registers the calling thread with the render system for its lifetime.
/// Both calls need the render critical section held.
class RegisteredThread
{
public:
    RegisteredThread() { Ogre::Root::getSingleton().getRenderSystem()->registerThread(); }
    ~RegisteredThread() { Ogre::Root::getSingleton().getRenderSystem()->unregisterThread(); }
    RegisteredThread(const RegisteredThread&) = delete;
    RegisteredThread& operator=(const RegisteredThread&) = delete;
};

/// What the core thread does: a plane mesh, a texture made from an image in
/// memory, an unlit material using it, and an entity in the scene.
void CreatePlaneFromThisThread(Ogre::SceneManager& sceneManager)
{
    Ogre::MeshManager::getSingleton().createPlane(meshName, Ogre::RGN_DEFAULT, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0.0f),
                                                  100.0f, 100.0f);

    Ogre::Image image;
    image.create(Ogre::PF_R8G8B8A8, 64, 64);
    for (std::uint32_t y = 0; y < image.getHeight(); ++y)
        for (std::uint32_t x = 0; x < image.getWidth(); ++x)
            image.setColourAt(textureColour, x, y, 0);
    Ogre::TextureManager::getSingleton().loadImage(textureName, Ogre::RGN_DEFAULT, image);

    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(materialName, Ogre::RGN_DEFAULT);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->createTextureUnitState(textureName);

    Ogre::Entity* entity = sceneManager.createEntity(entityName, meshName, Ogre::RGN_DEFAULT);
    entity->setMaterialName(materialName, Ogre::RGN_DEFAULT);
    sceneManager.getRootSceneNode()->createChildSceneNode()->attachObject(entity);
}

Ogre::ColourValue RenderedPixel(const Ogre::Image& image, std::uint32_t x, std::uint32_t y)
{
    return image.getColourAt(x, y, 0);
}

TEST(RenderThreadTest, ResourcesCreatedByAnotherThreadShowInTheFrames)
{
    TORVANE_REQUIRE_X_DISPLAY();

    TestSupport::ProcessWatchdog watchdog("render thread test", renderHangLimit);
    Core::Os::CCriticalSection renderSection;
    RenderThread renderer(renderSection);

    ASSERT_TRUE(renderer.WaitFrames(3)) << "no frames rendered: " << renderer.Error();

    const std::uint32_t right = renderWindowWidth - 3;
    const std::uint32_t bottom = renderWindowHeight - 3;
    const std::uint32_t centreX = renderWindowWidth / 2;
    const std::uint32_t centreY = renderWindowHeight / 2;

    // The empty scene reads back black, so a coloured centre later on can
    // only come from the plane.
    Ogre::Image before;
    ASSERT_TRUE(renderer.ReadBack(before)) << "read-back not served: " << renderer.Error();
    ASSERT_EQ(before.getWidth(), std::uint32_t(renderWindowWidth));
    ASSERT_EQ(before.getHeight(), std::uint32_t(renderWindowHeight));
    EXPECT_TRUE(Near(RenderedPixel(before, centreX, centreY), Ogre::ColourValue::Black))
        << "empty scene centre " << Describe(RenderedPixel(before, centreX, centreY));

    {
        Core::Os::CScopedLock lock(renderSection);
        ASSERT_FALSE(renderer.Finished()) << renderer.Error();
        RegisteredThread registered;
        ASSERT_NO_THROW(CreatePlaneFromThisThread(*renderer.SceneManager()));
    }

    ASSERT_TRUE(renderer.WaitFrames(3)) << "frames stopped after the resources were created: " << renderer.Error();

    Ogre::Image after;
    ASSERT_TRUE(renderer.ReadBack(after)) << "read-back not served: " << renderer.Error();
    const Ogre::ColourValue centre = RenderedPixel(after, centreX, centreY);
    EXPECT_TRUE(Near(centre, textureColour))
        << "centre " << Describe(centre) << ", texture " << Describe(textureColour);
    for (const auto& corner : {std::make_pair(2u, 2u), std::make_pair(right, 2u), std::make_pair(2u, bottom),
                               std::make_pair(right, bottom)})
    {
        const Ogre::ColourValue colour = RenderedPixel(after, corner.first, corner.second);
        EXPECT_TRUE(Near(colour, Ogre::ColourValue::Black))
            << "corner (" << corner.first << ", " << corner.second << ") " << Describe(colour);
    }

    EXPECT_TRUE(renderer.WaitFrames(3)) << "frames stopped: " << renderer.Error();

    // Tear-down runs on the render thread; its faults count too.
    ASSERT_TRUE(renderer.Stop()) << "render thread did not stop";
    EXPECT_EQ(renderer.Error(), "");
}

}
