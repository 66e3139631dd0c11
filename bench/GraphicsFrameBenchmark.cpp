// The frame time of the graphics application's render loop (one Update:
// window messages, then frame started, all render targets and frame ended
// under the render critical section) rendering 1,000 entities, beside a bare
// Ogre program rendering the same scene: its own root and window on the same
// GL render system, the same window size, vsync off in both, pumping the
// window's messages and calling renderOneFrame.
//
// Ogre allows one root per process, so each side owns a whole set-up of its
// own. A set-up stays alive across the calls the benchmark library makes to
// the same side and is torn down completely before the other side builds
// its own. Everything GL stays on the main thread, which made the window.
//
// It needs an X display (Xvfb will do); without DISPLAY both sides skip.

#include <GraphicApplicationManager.h>

#include <Core/Log.h>
#include <Core/os/CriticalSection.h>

#include <benchmark/benchmark.h>

#include "BenchmarkApplication.h"
#include "BenchmarkPairs.h"

#include <GraphicsProject.h>

#include <OGRE/Ogre.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

namespace
{

const int kEntitiesPerSide = 10; // a 10 x 10 x 10 grid
const unsigned kWindowWidth = 640;
const unsigned kWindowHeight = 480;
const char* const kVideoMode = "640 x 480";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
const std::uint64_t kFrameMilliseconds = 16;


/// Fills the scene both sides render: 1,000 unlit prefab cubes in a grid
/// in front of a camera at the origin looking down -Z, all inside the view
/// so that every one is drawn.
void AddEntities(Ogre::SceneManager& scene)
{
    const Ogre::Real spacing = 150;
    const Ogre::Real half = spacing * (kEntitiesPerSide - 1) / 2;
    for (int x = 0; x < kEntitiesPerSide; ++x)
        for (int y = 0; y < kEntitiesPerSide; ++y)
            for (int z = 0; z < kEntitiesPerSide; ++z)
            {
                Ogre::Entity* entity = scene.createEntity(Ogre::SceneManager::PT_CUBE);
                entity->setMaterialName("BaseWhiteNoLighting");
                Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode(
                    Ogre::Vector3(x * spacing - half, y * spacing - half, -2000 - z * spacing));
                node->setScale(0.5f, 0.5f, 0.5f);
                node->attachObject(entity);
            }
}

/// One side's whole set-up: a root, its window and the scene.
class CRig
{
public:
    virtual ~CRig() {}
    /// Renders one frame; false when the frame failed.
    virtual bool Frame() = 0;
};

/// The engine: the graphics application set up from a project folder.
class CEngineRig : public CRig
{
public:
    CEngineRig() : application(kVideoMode, kRenderSystem, false), error(application.Error())
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        AddEntities(*application.Manager().GetSceneManager());
    }

    bool Frame() override { return application.Manager().Update(kFrameMilliseconds); }

private:
    BenchSupport::CBenchmarkApplication application;

public:
    std::string error;
};

/// The bare Ogre program.
class CBareOgreRig : public CRig
{
public:
    CBareOgreRig()
    {
        try
        {
            // A quiet log of its own, so that the root opens neither a file
            // nor standard output.
            logManager = new Ogre::LogManager();
            logManager->createLog("BareOgre.log", true, false, true);
            root = new Ogre::Root("", "", "");
            root->loadPlugin(std::string(TORVANE_OGRE_PLUGIN_DIR) + "/RenderSystem_GL");
            Ogre::RenderSystem* renderSystem = root->getRenderSystemByName(kRenderSystem);
            if (!renderSystem)
            {
                error = std::string("no ") + kRenderSystem;
                return;
            }
            renderSystem->setConfigOption("Full Screen", "No");
            renderSystem->setConfigOption("Video Mode", kVideoMode);
            renderSystem->setConfigOption("VSync", "No");
            root->setRenderSystem(renderSystem);
            window = root->initialise(true, "Bare Ogre");
            OgreBites::WindowEventUtilities::_addRenderWindow(window);

            Ogre::SceneManager* scene = root->createSceneManager();
            scene->setAmbientLight(Ogre::ColourValue(0, 0, 0, 1));
            Ogre::Camera* camera = scene->createCamera("Camera");
            camera->setNearClipDistance(0.05f);
            // An unturned node looks down -Z from the origin.
            scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
            Ogre::Viewport* viewport = window->addViewport(camera);
            viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
            camera->setAspectRatio(Ogre::Real(viewport->getActualWidth()) / Ogre::Real(viewport->getActualHeight()));
            Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
            AddEntities(*scene);
            if (window->getWidth() != kWindowWidth || window->getHeight() != kWindowHeight)
                error = "the window is not 640 x 480";
        }
        catch (const Ogre::Exception& e)
        {
            error = e.getFullDescription();
        }
    }

    ~CBareOgreRig() override
    {
        if (window)
            OgreBites::WindowEventUtilities::_removeRenderWindow(window);
        delete root;
        delete logManager;
    }

    bool Frame() override
    {
        OgreBites::WindowEventUtilities::messagePump();
        return root->renderOneFrame();
    }

    std::string error;

private:
    Ogre::LogManager* logManager = nullptr;
    Ogre::Root* root = nullptr;
    Ogre::RenderWindow* window = nullptr;
};

/// The set-up alive now, of either side.
std::unique_ptr<CRig> current;

/// The set-up of side T, building it (after tearing down the other side's)
/// when it is not the current one. Null, with the benchmark skipped, when
/// there is no display or the set-up failed.
template <class T>
T* Use(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (T* rig = dynamic_cast<T*>(current.get()))
        return rig;
    current.reset();
    std::unique_ptr<T> rig(new T());
    if (!rig->error.empty())
    {
        state.SkipWithError(rig->error.c_str());
        return nullptr;
    }
    current = std::move(rig);
    return static_cast<T*>(current.get());
}

template <class T>
void RenderFrames(benchmark::State& state)
{
    T* rig = Use<T>(state);
    if (!rig)
        return;
    // The first frames compile shaders and upload the meshes: not timed.
    for (int i = 0; i < 3; ++i)
        rig->Frame();
    for (auto _ : state)
    {
        if (!rig->Frame())
        {
            state.SkipWithError("a frame failed");
            break;
        }
    }
}

void EngineFrame(benchmark::State& state)
{
    RenderFrames<CEngineRig>(state);
}

void BareOgreFrame(benchmark::State& state)
{
    RenderFrames<CBareOgreRig>(state);
}

}

int main(int argc, char** argv)
{
    const int result = BenchSupport::RunPairs(
        argc, argv, {{"Frame of 1,000 entities", "EngineFrame", EngineFrame, "BareOgreFrame", BareOgreFrame}},
        "engine/bare Ogre frame time", 1.10);
    current.reset();
    return result;
}
