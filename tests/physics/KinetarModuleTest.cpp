// The physics module object without a host: it is driven the way the core
// library drives it (interfaces, events, the serializable part, updates,
// the end) over the module's one world registry.

#include "tests/physics/CountedObjects.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/StubGraphicsInterface.h"

#include "physics/module/Kinetar.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <Core/Event.h>
#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Kinetar;
using TestSupport::CCountedBody;
using TestSupport::CCountedBox;

const Ogre::Vector3 kGravity(0, -9.81f, 0);

void* Flags(std::uintptr_t bits) { return reinterpret_cast<void*>(bits); }

/// The graphics module's API object as far as the physics module uses it:
/// its render section and its current scene.
class CSceneGraphics : public Core::CInterface, public CStubGraphicsInterface
{
public:
    Ogre::SceneManager* SceneManagerGet() override { return scene; }

    Ogre::SceneManager* scene = nullptr;
};

/// The module object with its interfaces created, as the core library leaves
/// it, beside a graphics module whose scene is a headless Ogre scene.
class KinetarModule : public testing::Test
{
protected:
    KinetarModule() : module(new CKinetar())
    {
        Ode::EnterThread();
        graphics.scene = ogre.Scene();
        graphics.Initialize(1.0f, nullptr);
        graphicsModule.AddInterface(&graphics);
        Core::CInterfaceCollectionsByModule modules;
        modules.AddInstance("GraphicModule", &graphicsModule);
        module->CreateInterfaces();
        module->RegisterAditionalInterfaces(&modules);
        modules.Clear();
    }
    ~KinetarModule() override
    {
        if (module != nullptr)
        {
            module->DestroyInterfaces();
            module->EndModule();
        }
        Manager().ReleaseAll();
        Manager().SetSceneManager(nullptr);
        graphicsModule.Clear();
    }

    static CPhysicsApplicationManager& Manager() { return CPhysicsApplicationManager::GetSingleton(); }

    /// A world of the registry with a step handler and two bodies, as a scene
    /// load makes it.
    static CPhysicsApplication* AddWorld(const std::string& name)
    {
        CPhysicsApplication* world = Manager().CreateWorld(name, kGravity, 1e-5f, 0.2f, 10, 0.001f);
        world->CreateStepper(nullptr, 0.01f, false);
        world->InstallStepListener();
        const dSpaceID space = world->GetWorld()->GetDefaultSpace()->GetId();
        for (const char* body : { "Ball", "Crate" })
            world->AddBody(body, std::unique_ptr<Ode::CBody>(new CCountedBody(world->GetWorld())),
                           std::unique_ptr<Ode::CGeometry>(new CCountedBox(space)));
        return world;
    }

    /// Every world of the registry, by name.
    static std::vector<CPhysicsApplication*> Worlds()
    {
        std::vector<CPhysicsApplication*> worlds;
        for (CPhysicsApplication* world = Manager().GetFirstInstance(); world != nullptr;
             world = Manager().GetNextInstance())
            worlds.push_back(world);
        return worlds;
    }

    /// Pauses every world and puts every body to sleep.
    static void StopAndSleep()
    {
        for (CPhysicsApplication* world : Worlds())
        {
            world->Pause(true);
            for (const auto& body : world->GetNamesOfBodies())
                body.first->Sleep();
        }
    }

    void Raise(unsigned int type) const
    {
        Core::CEvent event;
        event.SetType(type);
        module->RaiseEvent(&event);
    }

    void Serialize(bool load, std::uintptr_t flags) const
    {
        module->PreSerialize(nullptr, load, Flags(flags), nullptr);
        module->Serialize(nullptr, load, Flags(flags), nullptr);
        module->PostSerialize(nullptr, load, Flags(flags), nullptr);
    }

    static void ExpectRunningAndAwake()
    {
        for (CPhysicsApplication* world : Worlds())
        {
            EXPECT_FALSE(world->GetStepHandler()->IsPaused());
            for (const auto& body : world->GetNamesOfBodies())
                EXPECT_TRUE(body.first->IsAwake()) << body.second;
        }
    }

    Ode::CRuntimeUse ode;
    TestSupport::CHeadlessOgre ogre;
    CSceneGraphics graphics;
    Core::CInterfaceCollection graphicsModule;
    CKinetar* module;
};

TEST_F(KinetarModule, TheStartEventOfEitherCategoryResumesEveryWorldAndWakesEveryBody)
{
    for (unsigned int type : { 0x10000101u, 0x101u })
    {
        AddWorld("First");
        AddWorld("Second");
        StopAndSleep();

        Raise(type);

        SCOPED_TRACE(type);
        ASSERT_EQ(2u, Worlds().size());
        ExpectRunningAndAwake();
        Manager().ReleaseAll();
    }
}

TEST_F(KinetarModule, StopPausesEveryWorldAndAStartAfterItRunsThemAgain)
{
    AddWorld("First");
    AddWorld("Second");

    Raise(0x10000102);
    for (CPhysicsApplication* world : Worlds())
        EXPECT_TRUE(world->GetStepHandler()->IsPaused());

    Raise(0x10000101);
    ExpectRunningAndAwake();
}

TEST_F(KinetarModule, LoadsThatReplaceTheSceneOrProjectDropEveryWorldAndOthersKeepThem)
{
    struct Case
    {
        bool load;
        std::uintptr_t flags;
        std::size_t worldsLeft;
    };
    const Case cases[] = {
        { true, 0x41, 0 },    // project load by path
        { true, 0x42, 0 },    // scene load by path
        { true, 0x82, 0 },    // scene from a snapshot
        { true, 0x43, 0 },    // project and scene: released twice, harmlessly
        { true, 0x202, 2 },   // prefab load adds to the scene
        { true, 0x2, 2 },     // a scene load neither by path nor a snapshot
        { false, 0x41, 2 },   // a save
        { false, 0x42, 2 },
    };
    for (const Case& c : cases)
    {
        AddWorld("First");
        AddWorld("Second");

        module->PreSerialize(nullptr, c.load, Flags(c.flags), nullptr);

        EXPECT_EQ(c.worldsLeft, Worlds().size()) << std::hex << c.flags << (c.load ? " load" : " save");
        Manager().ReleaseAll();
    }
    EXPECT_EQ(0, CCountedBody::alive);
    EXPECT_EQ(0, CCountedBox::alive);
}

TEST_F(KinetarModule, AWorldPausedDuringASceneLoadByPathRunsAfterIt)
{
    module->PreSerialize(nullptr, true, Flags(0x42), nullptr);
    module->Serialize(nullptr, true, Flags(0x42), nullptr);
    // What the physics stage of the load builds.
    AddWorld("Loaded")->Pause(true);
    module->PostSerialize(nullptr, true, Flags(0x42), nullptr);

    EXPECT_FALSE(Manager().GetInstance("Loaded")->GetStepHandler()->IsPaused());

    // A prefab load leaves the worlds as they are.
    Manager().GetInstance("Loaded")->Pause(true);
    Serialize(true, 0x202);
    EXPECT_TRUE(Manager().GetInstance("Loaded")->GetStepHandler()->IsPaused());
}

TEST_F(KinetarModule, LoadsAndSavesBuildNewWorldsInTheGraphicsModulesCurrentScene)
{
    Manager().SetSceneManager(nullptr);
    Serialize(false, 0x41);
    EXPECT_EQ(ogre.Scene(), Manager().GetSceneManager()) << "a save";

    Manager().SetSceneManager(nullptr);
    Serialize(true, 0x42);
    EXPECT_EQ(ogre.Scene(), Manager().GetSceneManager()) << "a scene load";
}

TEST_F(KinetarModule, ASaveFindsEveryBodysNodeWhereTheBodyIsNow)
{
    CPhysicsApplication* world = AddWorld("Level");
    Ogre::SceneNode* shown = ogre.Scene()->getRootSceneNode()->createChildSceneNode();
    Ode::CBody* ball = world->FindBody("Ball");
    ASSERT_NE(nullptr, ball);
    ball->SetSceneNode(shown);
    // Steps without a frame in between: the node stays where it was shown.
    for (int step = 0; step < 10; ++step)
        module->UpdateModule(40);
    ASSERT_GT(shown->getPosition().distance(ball->GetPosition()), 0.1f);

    module->PreSerialize(nullptr, false, Flags(0x41), nullptr);
    EXPECT_LT(shown->getPosition().distance(ball->GetPosition()), 1e-6f) << "the save sees a node a frame behind";
    module->Serialize(nullptr, false, Flags(0x41), nullptr);
    module->PostSerialize(nullptr, false, Flags(0x41), nullptr);
}

TEST_F(KinetarModule, UpdatesStepTheWorldsByTheElapsedMilliseconds)
{
    CPhysicsApplication* world = AddWorld("Level");

    module->UpdateModule(40);
    module->UpdateModule(60);

    EXPECT_NEAR(0.1, world->GetElapsedTime(), 0.005);
}

TEST_F(KinetarModule, TheEndReleasesEveryWorldAndTheModule)
{
    AddWorld("First");
    AddWorld("Second");

    module->DestroyInterfaces();
    EXPECT_EQ(nullptr, module->GetApiObject());
    module->EndModule();
    module = nullptr;

    EXPECT_TRUE(Worlds().empty());
    EXPECT_EQ(0, CCountedBody::alive);
}

TEST_F(KinetarModule, WithoutAGraphicsModuleTheModuleWorksOnAndKeepsTheSceneOfTheRegistry)
{
    CKinetar* alone = new CKinetar();
    alone->CreateInterfaces();
    Core::CInterfaceCollectionsByModule none;
    alone->RegisterAditionalInterfaces(&none);
    EXPECT_EQ(nullptr, alone->GetGraphicsInterface());
    Manager().SetSceneManager(ogre.Scene());

    alone->PreSerialize(nullptr, true, Flags(0x41), nullptr);
    EXPECT_EQ(ogre.Scene(), Manager().GetSceneManager());

    alone->DestroyInterfaces();
    alone->EndModule();
}

}
