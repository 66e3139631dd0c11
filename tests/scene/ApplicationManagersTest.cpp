// The scene machinery inside the application's frame: spline flows move on
// the ordinary frames of a loaded scene and stand still while a load runs,
// the resets empty the managers (a project load keeps the projectors) and
// keep what the next scene needs, the window's messages and raw input run
// under the render critical section, and no frame waits for the manager
// critical section while holding the render one.

#include <gtest/gtest.h>
#include "tests/support/GraphicsScene.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"
#include "graphics/input/RawInputSource.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/scene/AnimationsCollection.h"
#include "graphics/scene/SplineTrack.h"
#include "graphics/scene/SplineTrackFlow.h"

#include <Core/Callback.h>

#include <OGRE/Ogre.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

using namespace Prismane;

namespace
{

class ApplicationManagersTest : public TestSupport::GraphicsSceneTest
{
protected:
    /// A track along the x axis with one looping flow moving a new node.
    Ogre::SceneNode* AddMovingNode()
    {
        CSplineTrack* track = manager->GetSplineTraksManager().AddSplineTrack("Rail", 1);
        for (float x : {0.0f, 50.0f, 100.0f})
        {
            track->spline.addPoint(Ogre::Vector3(x, 0, 0));
            track->points.push_back(Ogre::Vector3(x, 0, 0));
        }
        CSplineTrackFlow* flow = track->AddFlow(0.0f, 0.5f, 1.0f, true);
        flow->target = Scene()->getRootSceneNode()->createChildSceneNode();
        return flow->target;
    }

    /// An entity with one skeletal animation, registered with the animation
    /// manager, under a child node of parent.
    Ogre::Entity* AddAnimatedEntity(Ogre::SceneNode* parent)
    {
        const char* const group = Ogre::RGN_DEFAULT;
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create("Jump.skeleton", group, true);
        Ogre::Bone* bone = skeleton->createBone("Root");
        Ogre::NodeAnimationTrack* track = skeleton->createAnimation("Jump", 1.0f)->createNodeTrack(0, bone);
        track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3::ZERO);
        track->createNodeKeyFrame(1)->setTranslate(Ogre::Vector3::UNIT_Y);
        skeleton->setBindingPose();
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
            "Jump.mesh", group, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 10, 10);
        mesh->setSkeletonName("Jump.skeleton");
        Ogre::Entity* entity = Scene()->createEntity("Jump.mesh");
        parent->createChildSceneNode()->attachObject(entity);
        manager->GetAnimationManager().RegisterEntity(entity);
        return entity;
    }
};

TEST_F(ApplicationManagersTest, DetachingEntitiesUnregistersTheirAnimations)
{
    Ogre::SceneNode* parent = Scene()->getRootSceneNode()->createChildSceneNode();
    Ogre::Entity* entity = AddAnimatedEntity(parent);
    ASSERT_TRUE(manager->GetAnimationManager().IsEntityRegistered(entity));
    EXPECT_EQ(1, manager->DetachEntitiesFromNode(parent, 0));
    EXPECT_EQ(manager->GetAnimationManager().GetSize(), 0);
    ASSERT_TRUE(RenderFrames(2));
}

TEST_F(ApplicationManagersTest, FlowsMoveOnOrdinaryFramesOnly)
{
    Ogre::SceneNode* node = AddMovingNode();
    ASSERT_TRUE(RenderFrames(3));
    const Ogre::Vector3 moved = node->getPosition();
    EXPECT_GT(moved.x, 0.0f);

    manager->Loading();
    ASSERT_TRUE(RenderFrames(3));
    EXPECT_EQ(node->getPosition(), moved) << "a load in progress holds the scene still";
    manager->DoneLoading();
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_GT(node->getPosition().x, moved.x);
}

TEST_F(ApplicationManagersTest, ResetsEmptyTheManagersAndAProjectLoadKeepsTheProjectors)
{
    AddMovingNode();
    ASSERT_NE(manager->GetProjectorManager().CreateProjector("Lamp"), nullptr);
    ASSERT_NE(manager->GetMovableTextManager().GetManager(), nullptr) << "the scene gave the managers its scene manager";

    manager->ResetProject();
    EXPECT_EQ(manager->GetSplineTraksManager().GetSize(), 0);
    EXPECT_NE(manager->GetProjectorManager().GetInstance("Lamp"), nullptr);
    ASSERT_TRUE(RenderFrames(2));

    manager->ResetApplication();
    EXPECT_EQ(manager->GetProjectorManager().GetSize(), 0);
    ASSERT_TRUE(RenderFrames(2));
}

/// Whether the render critical section was held by the thread of each
/// window event and raw-input read.
class CSectionProbe : public OgreBites::WindowEventListener
{
public:
    explicit CSectionProbe(Core::Os::CCriticalSection& theSection) : section(theSection) {}
    void windowResized(Ogre::RenderWindow*) override { resized.push_back(section.IsOwnedByCurrentThread()); }
    void windowFocusChange(Ogre::RenderWindow*) override { focus.push_back(section.IsOwnedByCurrentThread()); }

    Core::Os::CCriticalSection& section;
    std::vector<bool> resized;
    std::vector<bool> focus;
};

/// A raw input source with nothing to read that notes each read.
class CProbingRawInputSource : public IRawInputSource
{
public:
    CProbingRawInputSource(Core::Os::CCriticalSection& theSection, std::vector<bool>& theReads)
        : section(theSection), reads(theReads)
    {
    }
    bool Register() override { return true; }
    std::vector<SRawInputDevice> ListDevices() override { return {}; }
    bool Read(SRawInputRecord&) override
    {
        reads.push_back(section.IsOwnedByCurrentThread());
        return false;
    }

private:
    Core::Os::CCriticalSection& section;
    std::vector<bool>& reads;
};

/// Runs an action before each frame's work.
class CFrameAction : public Core::CCallback
{
public:
    bool CallPre(void*) override
    {
        if (action)
            action();
        return true;
    }
    std::function<void()> action;
};

TEST_F(ApplicationManagersTest, AProjectLoadKeepsTheMediasParticleTemplatesAndDropsTheProjectsOwn)
{
    // A media folder whose particle script its group's initialisation parsed.
    const std::string media = folder + "/Media/Particles";
    std::filesystem::create_directories(media);
    TestSupport::WriteFile(media + "/Sparks.particle", "particle_system MediaSparks\n{\n    quota 10\n}\n");
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("MediaParticles");
    groups.addResourceLocation(media, "FileSystem", "MediaParticles");
    groups.initialiseResourceGroup("MediaParticles");
    Ogre::ParticleSystemManager& templates = Ogre::ParticleSystemManager::getSingleton();
    ASSERT_NE(nullptr, templates.getTemplate("MediaSparks"));
    if (!groups.resourceGroupExists("Custom"))
        groups.createResourceGroup("Custom", true);
    templates.createTemplate("ProjectSmoke", "Custom");

    manager->ResetProject();
    EXPECT_NE(nullptr, templates.getTemplate("MediaSparks")) << "the game's effects would have no template";
    EXPECT_EQ(nullptr, templates.getTemplate("ProjectSmoke")) << "the last project's template stayed";
    ASSERT_TRUE(RenderFrames(1));
    groups.destroyResourceGroup("MediaParticles");
}

TEST_F(ApplicationManagersTest, WindowEventsAndRawInputRunUnderTheRenderSection)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    Core::Os::CCriticalSection& render = *manager->GetRenderCriticalSection();
    CSectionProbe probe(render);
    OgreBites::WindowEventUtilities::addWindowEventListener(Window(), &probe);
    std::vector<bool> rawReads;
    auto* rawListener = new CControlMultipleInputListener(Window(), Camera(), "");
    rawListener->SetRawInputSource(std::make_unique<CProbingRawInputSource>(render, rawReads));
    EXPECT_EQ(manager->GetListenersManager().AddListener("MainControlMultipleInputListener", rawListener), rawListener);
    CControlManager::GetSingleton().SetMultipleInput(true);

    // What a window manager does: resize the window and give it the focus.
    const ::Window window = manager->GetMainWindowHWND();
    XResizeWindow(display, window, 300, 200);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    bool rendered = true;
    for (int i = 0; i < 200 && rendered && (probe.resized.empty() || probe.focus.empty()); ++i)
    {
        rendered = RenderFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XCloseDisplay(display);
    CControlManager::GetSingleton().SetMultipleInput(false);
    OgreBites::WindowEventUtilities::removeWindowEventListener(Window(), &probe);

    EXPECT_TRUE(rendered) << log.Text();
    ASSERT_FALSE(probe.resized.empty()) << "the resize never reached the window's listeners";
    ASSERT_FALSE(rawReads.empty());
    EXPECT_EQ(probe.resized, std::vector<bool>(probe.resized.size(), true));
    EXPECT_EQ(probe.focus, std::vector<bool>(probe.focus.size(), true));
    EXPECT_EQ(rawReads, std::vector<bool>(rawReads.size(), true));
}

// The application ends inside a frame (terminated flag set), which takes the
// manager critical section. A reset on another thread holds that section and
// then wants the render one: it must get it, as no thread may hold the render
// section while waiting for the manager one. Each wait is bounded, so the
// old order fails instead of hanging.
TEST_F(ApplicationManagersTest, AFrameNeverHoldsTheRenderSectionWhileWaitingForTheManagerSection)
{
    using namespace std::chrono_literals;
    TestSupport::ProcessWatchdog watchdog("lock order test", std::chrono::seconds(120));
    Core::Os::CCriticalSection& render = *manager->GetRenderCriticalSection();
    CFrameAction inFrame;
    manager->GetListenersManager().AddCallback(1, &inFrame);
    // The input listener refuses the frames of a terminated application,
    // and may come before the main one: without it every frame ends.
    manager->GetListenersManager().RemoveListener("MainControlListener");
    *manager->GetListenersManager().GetInstance("Main")->GetStopFlag() = 1;
    manager->SetShowLoadingScreen(1);

    const struct
    {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"a frame", [&] { EXPECT_TRUE(RenderFrames(1)); }},
        {"the loading screen's frame", [&] { manager->Loading(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::atomic<bool> managerHeld{false}, frameRunning{false};
        bool renderTaken = false;
        inFrame.action = [&] { frameRunning = true; };
        std::thread reset([&] {
            manager->EnterCriticalSection();
            managerHeld = true;
            // The frame gets as far as it can meanwhile.
            for (auto end = std::chrono::steady_clock::now() + 500ms;
                 !frameRunning && std::chrono::steady_clock::now() < end;)
                std::this_thread::sleep_for(1ms);
            for (auto end = std::chrono::steady_clock::now() + 2s;
                 !renderTaken && std::chrono::steady_clock::now() < end;)
                if (!(renderTaken = render.TryEnter()))
                    std::this_thread::sleep_for(1ms);
            if (renderTaken)
                render.Leave();
            manager->LeaveCriticalSection();
        });
        while (!managerHeld)
            std::this_thread::yield();
        c.run();
        reset.join();
        EXPECT_TRUE(renderTaken) << "the render section was held by a thread waiting for the manager section";
        EXPECT_TRUE(frameRunning) << "the frame did not run once the reset was done";
    }
    inFrame.action = nullptr;
    manager->DoneLoading();
    manager->GetListenersManager().RemoveCallback(1);
}

TEST_F(ApplicationManagersTest, ASceneResetKeepsTemplatesAndUnsavedCamerasAndHandsOutTheSceneRoot)
{
    TorvaneApi::CGraphicsAPIInterface api(manager.get(), manager->GetRenderCriticalSection());
    // Objects with a template API object, with a plain one and with none.
    const char* const types[] = {"BillboardSet", "BillboardChain", "RibbonTrail"};
    for (const std::string type : types)
    {
        for (const bool isTemplate : {true, false})
        {
            const std::string name = type + (isTemplate ? "Template" : "Plain");
            Core::CBase* object = LinkedMovable(Scene()->createMovableObject(name, type));
            object->AddProperty("Template");
            object->SetPropertyValueAsBool("Template", isTemplate);
        }
        Scene()->createMovableObject(type + "Bare", type);
    }
    // A scene file's camera (camera API objects start unsaved: the scene
    // loader marks its own), a tool's camera that is not saved, one with no
    // API object, and the main camera with an API object of its own.
    LinkedMovable(Scene()->createCamera("SceneCamera"))->SetSerializable(true);
    LinkedMovable(Scene()->createCamera("ToolCamera"))->SetSerializable(false);
    Scene()->createCamera("BareCamera");
    LinkedMovable(Camera());

    manager->ResetApplication();

    for (const std::string type : types)
    {
        SCOPED_TRACE(type);
        EXPECT_TRUE(Scene()->hasMovableObject(type + "Template", type));
        EXPECT_FALSE(Scene()->hasMovableObject(type + "Plain", type));
        EXPECT_FALSE(Scene()->hasMovableObject(type + "Bare", type));
    }
    EXPECT_FALSE(Scene()->hasCamera("SceneCamera"));
    EXPECT_TRUE(Scene()->hasCamera("ToolCamera"));
    EXPECT_TRUE(Scene()->hasCamera("BareCamera"));
    EXPECT_TRUE(Scene()->hasCamera(Camera()->getName()));

    // "SceneRoot" is the node the facade hands out, not a node beside it.
    EXPECT_FALSE(Scene()->hasSceneNode("SceneRoot"));
    auto* root = dynamic_cast<TorvaneApi::CNode*>(api.NodeGet("SceneRoot"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetOgreObject(), Scene()->getRootSceneNode());
    EXPECT_EQ(api.NodeAdd("SceneRoot"), root);
    ASSERT_TRUE(RenderFrames(2));

    // A project load takes the templates too.
    manager->ResetProject();
    for (const std::string type : types)
        EXPECT_FALSE(Scene()->hasMovableObject(type + "Template", type)) << type;
    EXPECT_EQ(api.NodeGet("SceneRoot"), root);
    ASSERT_TRUE(RenderFrames(1));
}

}

namespace
{

TEST(PostProcessEffects, EveryEntryEndsWithASemicolonAndThereAreAtMost32)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> entries;
        std::string remainder;
    };
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "C" + std::to_string(i) + ";";
    const Case cases[] = {
        {"", {}, ""},
        {"HDR;SSAO", {"HDR"}, "SSAO"},
        {"HDR;SSAO;", {"HDR", "SSAO"}, ""},
        {"Glow;", {"Glow"}, ""},
        {";;", {"", ""}, ""},
    };
    for (const Case& c : cases)
    {
        std::string remainder;
        EXPECT_EQ(CGraphicApplicationManager::SplitPostProcessEffects(c.text, remainder), c.entries) << c.text;
        EXPECT_EQ(remainder, c.remainder) << c.text;
    }
    std::string remainder;
    const std::vector<std::string> entries = CGraphicApplicationManager::SplitPostProcessEffects(many, remainder);
    ASSERT_EQ(entries.size(), 32u);
    EXPECT_EQ(entries.back(), "C31");
    EXPECT_EQ(remainder.substr(0, 4), "C32;");
}

}
