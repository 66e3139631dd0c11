// Components whose scene object goes: removed through the facade (one or
// all of its family) or by a scene reset, the object reads null and the
// component's operations keep to its cache instead of reaching freed
// memory. The other order, and an object made later at the same place,
// are safe too.

#include "tests/support/FacadeScene.h"

#include "logic/LogicAPIInterface.h"
#include "logic/LogicManager.h"
#include "tests/support/MeshFixtures.h"
#include "logic/module/BuiltInFactories.h"

#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

using TorvaneApi::CGraphicsAPIInterface;
using TorvaneApi::IComponent;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// How the scene object of a component kind goes.
enum ERemoval
{
    // Remove tests for the first two values and treats this last group's remaining one as a scene
    // reset, so a new value needs a branch of its own there.
    kRemoveOne,
    kRemoveAll,
    kResetScene
};

/// One component kind: how a test makes its object (named `name`) and how
/// the facade removes one or all of the family. `parentRow` names the link
/// to the object's owner, which goes with it ("" for none).
struct SKindCase
{
    // Passed to ComponentAdd as the component type, and also built into object names and failure
    // texts.
    const char* type;
    // ExpectUnlinked reads its first character, so "no owner" has to be an empty string and never
    // a null pointer.
    const char* parentRow;
    bool goesWithReset;   ///< a reset keeps the cameras no scene file made
    // Makes the object and links the component to it in one call. A Core::CCoreException from
    // either step is reported by Linked as a failure of this kind.
    std::function<void(CGraphicsAPIInterface&, Ogre::SceneManager&, IComponent&, const std::string& name)> make;
    // Takes the same name that `make` got. For a submesh instance that name belongs to the mesh
    // instance, so the owner is what gets removed.
    std::function<void(CGraphicsAPIInterface&, const std::string& name)> removeOne;
    std::function<void(CGraphicsAPIInterface&)> removeAll;
};

/// Links a component by its "Object" row to the object `add` made.
template <class Add>
std::function<void(CGraphicsAPIInterface&, Ogre::SceneManager&, IComponent&, const std::string&)> ByName(Add add)
{
    // `add` is captured by copy because the returned function lives on in the static table, long
    // after ByName has returned.
    return [add](CGraphicsAPIInterface& facade, Ogre::SceneManager&, IComponent& component, const std::string& name) {
        // The object has to exist before the row is set, since the row finds it by name.
        add(facade, name);
        component.SetPropertyValue("Object", name);
    };
}

const std::vector<SKindCase>& Kinds()
{
    // Built once, on the first call, and shared by the tests. It holds only names and functions,
    // nothing of a particular scene, so it can outlive each fixture.
    static const std::vector<SKindCase> kinds = {
        // Under the root: RemoveAll removes only what hangs from it.
        {"Node", "", true,
         [](CGraphicsAPIInterface& f, Ogre::SceneManager& scene, IComponent& component, const std::string& n) {
             f.NodeAdd(n);
             scene.getRootSceneNode()->addChild(scene.getSceneNode(n));
             component.SetPropertyValue("Object", n);
         },
         [](CGraphicsAPIInterface& f, const std::string& n) { f.NodeRemove(n); },
         [](CGraphicsAPIInterface& f) { f.NodeRemoveAll(); }},
        {"Light", "", true, ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.LightAdd(n); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.LightRemove(n); },
         [](CGraphicsAPIInterface& f) { f.LightRemoveAll(); }},
        {"Camera", "", false, ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.CameraAdd(n); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.CameraRemove(n); },
         [](CGraphicsAPIInterface& f) { f.CameraRemoveAll(); }},
        {"MeshInstance", "", true,
         ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.MeshInstanceAdd(n, "UnlinkCrate"); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.MeshInstanceRemove(n); },
         [](CGraphicsAPIInterface& f) { f.MeshInstanceRemoveAll(); }},
        {"BillboardSet", "", true, ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.BillboardSetAdd(n); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.BillboardSetRemove(n); },
         [](CGraphicsAPIInterface& f) { f.BillboardSetRemoveAll(); }},
        {"BillboardChain", "", true,
         ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.BillboardChainAdd(n); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.BillboardChainRemove(n); },
         [](CGraphicsAPIInterface& f) { f.BillboardChainRemoveAll(); }},
        {"RibbonTrail", "", true, ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.RibbonTrailAdd(n); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.RibbonTrailRemove(n); },
         [](CGraphicsAPIInterface& f) { f.RibbonTrailRemoveAll(); }},
        {"ParticleSystem", "", true,
         ByName([](CGraphicsAPIInterface& f, const std::string& n) { f.ParticleSystemAdd(n, "UnlinkSparks"); }),
         [](CGraphicsAPIInterface& f, const std::string& n) { f.ParticleSystemRemove(n); },
         [](CGraphicsAPIInterface& f) { f.ParticleSystemRemoveAll(); }},
        {"SubmeshInstance", "Entity", true,
         [](CGraphicsAPIInterface& f, Ogre::SceneManager&, IComponent& component, const std::string& n) {
             // A submesh instance has no name to put in an "Object" row, so the component is
             // handed submesh 0 of a new mesh instance directly.
             TorvaneApi::IMeshInstance* mesh = f.MeshInstanceAdd(n, "UnlinkCrate");
             // The cast to a reference throws std::bad_cast if the factory made another component
             // type. Linked catches only Core::CCoreException, so that would end the test.
             dynamic_cast<TorvaneApi::IComponentSubmeshInstance&>(component).SetComponentObject(
                 mesh->GetSubMeshInstance(static_cast<unsigned short>(0)));
         },
         [](CGraphicsAPIInterface& f, const std::string& n) { f.MeshInstanceRemove(n); },
         [](CGraphicsAPIInterface& f) { f.MeshInstanceRemoveAll(); }},
    };
    return kinds;
}

// Owns what the kinds in the table need: a cube mesh, a particle template, the built-in component
// factories and the link from logic to facade. Linked, Remove and ExpectUnlinked are the three
// steps the tests combine.
class ComponentUnlinkGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        fixtures = std::make_unique<TestSupport::CMeshFixtures>();
        // The mesh and the particle template carry the names used in the Kinds table; both must
        // exist before a test makes a mesh instance or a particle system.
        fixtures->Keep(TestSupport::MakeSharedCubeMesh("UnlinkCrate"));
        facade->ParticleSystemCreateTemplate("UnlinkSparks", Ogre::RGN_DEFAULT);
        Axilane::RegisterBuiltInFactories(*logic);
        // The logic manager is a singleton that outlasts this fixture, so TearDown has to take
        // this raw pointer back before the facade is freed.
        logic->SetGraphicsInterface(facade.get());
    }

    void TearDown() override
    {
        // Components go while the facade and its objects still exist. Then the logic lets go of
        // the facade, the facade is destroyed, and the mesh its instances showed is freed last.
        logic->ResetScene();
        logic->ResetProject();
        logic->SetGraphicsInterface(nullptr);
        // The facade is null when the setup stopped before making it.
        if (facade)
            facade->ParticleSystemRemoveAllTemplates();
        facade.reset();
        fixtures.reset();
        FacadeSceneTest::TearDown();
    }

    /// A component of the kind, linked to a new object of that kind.
    IComponent& Linked(const SKindCase& kind, const std::string& name)
    {
        // The counter keeps component names apart even when two components are linked to objects
        // of one name: "againNodeComponent0", then "againNodeComponent1".
        IComponent* component = api.ComponentAdd(name + "Component" + std::to_string(made++), kind.type, nullptr);
        try
        {
            kind.make(*facade, *Scene(), *component, name);
        }
        catch (const Core::CCoreException& failure)
        {
            // A refusal is recorded with the kind's name and the test goes on, so one broken kind
            // does not hide the results of the others.
            ADD_FAILURE() << kind.type << ": " << failure.GetDescription();
        }
        // Checks the starting state: without a link here, the null read after the removal would
        // prove nothing.
        EXPECT_NE(component->GetWrappedObject(), nullptr) << kind.type;
        return *component;
    }

    /// Removes the object the way `removal` says.
    void Remove(const SKindCase& kind, ERemoval removal, const std::string& name)
    {
        if (removal == kRemoveOne)
            kind.removeOne(*facade, name);
        else if (removal == kRemoveAll)
            kind.removeAll(*facade);
        else
            manager->ResetApplication();
    }

    /// Everything a script or an actor may do with a component whose object went.
    static void ExpectUnlinked(IComponent& component, const SKindCase& kind, const char* road)
    {
        // Names kind and road in the failure text, such as "Light after RemoveAll", because one
        // test runs many combinations.
        const std::string what = std::string(kind.type) + " after " + road;
        EXPECT_EQ(component.GetWrappedObject(), nullptr) << what;
        // The setters run with no object behind the component. Position (1, 2, 3) must then be
        // read back exactly, which only the component's own cache can supply.
        component.SetPosition(CVector3(1, 2, 3));
        component.SetOrientation(CQuaternion(0, 1, 0, 0));
        component.SetScale(CVector3(2, 2, 2));
        component.SetDirection(CVector3(0, -1, 0));
        component.SetVisible(false);
        EXPECT_EQ(component.GetPosition(), CVector3(1, 2, 3)) << what;
        // The results of these getters are dropped on purpose: the calls only have to return
        // without reaching for the removed object.
        component.GetScale();
        component.GetOrientation();
        component.GetDirection();
        // Either an empty text or "0" counts as no link here.
        const std::string object = component.GetPropertyValue("Object", nullptr);
        EXPECT_TRUE(object.empty() || object == "0") << what << ": " << object;
        if (*kind.parentRow != '\0')
        {
            // The owner went together with the object, so its row must be empty too, not a
            // leftover name.
            EXPECT_EQ(component.GetPropertyValue(kind.parentRow, nullptr), "") << what;
        }
        std::list<TorvaneApi::CComponentMessage> messages;
        component.GetDiagnostics(messages);
        // An assertion rather than an expectation, because front() on an empty list is undefined.
        // It leaves only this helper; the calling test continues.
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages.front().text, "No component object attached") << what;
    }

    Axilane::CLogicManager* logic = Axilane::CLogicManager::GetInstance();
    TorvaneApi::CLogicAPIInterface api;
    std::unique_ptr<TestSupport::CMeshFixtures> fixtures;
    int made = 0;
};

TEST_F(ComponentUnlinkGlTest, AComponentIsUnlinkedWhenItsObjectIsRemovedByAnyRoad)
{
    const std::pair<ERemoval, const char*> roads[] = {
        {kRemoveOne, "Remove"}, {kRemoveAll, "RemoveAll"}, {kResetScene, "a scene reset"}};
    // Counts across all roads, so no name comes twice: with nine kinds, the node is "unlinkNode0"
    // on the first road, "unlinkNode9" on the second and "unlinkNode18" on the third.
    int round = 0;
    for (const auto& road : roads)
        for (const SKindCase& kind : Kinds())
        {
            // The camera would survive the reset and stay linked, so ExpectUnlinked does not apply
            // to it.
            if (road.first == kResetScene && !kind.goesWithReset)
                continue;
            const std::string name = std::string("unlink") + kind.type + std::to_string(round++);
            IComponent& component = Linked(kind, name);
            Remove(kind, road.first, name);
            // The reference is still valid here: each road removes scene objects, while the
            // component belongs to the logic until ComponentRemove.
            ExpectUnlinked(component, kind, road.second);
            api.ComponentRemove(component.GetName());
        }
    // Drawing a frame afterwards shows that the removals left the scene in a state that still
    // renders.
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(ComponentUnlinkGlTest, AComponentRemovedFirstLeavesItsObjectFreeToGo)
{
    int round = 0;
    for (const SKindCase& kind : Kinds())
    {
        const std::string name = std::string("first") + kind.type + std::to_string(round++);
        IComponent& component = Linked(kind, name);
        // After this call `component` refers to a removed component and must not be used; the
        // object itself stays in the scene.
        api.ComponentRemove(component.GetName());
        // Removing the object now must not try to notify the component that is already gone.
        kind.removeOne(*facade, name);
    }
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(ComponentUnlinkGlTest, AnObjectMadeLaterInTheSamePlaceIsNotLinked)
{
    // The allocator hands the freed place to the next object of the same
    // size; the component must not take that one for its own.
    for (const SKindCase& kind : Kinds())
    {
        const std::string name = std::string("again") + kind.type;
        IComponent& component = Linked(kind, name);
        kind.removeOne(*facade, name);
        // The first object is gone, so its name is free again. The successor has the same kind and
        // name, which makes a wrong match by address or by name show up.
        IComponent& successor = Linked(kind, name);
        EXPECT_EQ(component.GetWrappedObject(), nullptr) << kind.type;
        // A position set on the old component must land in its cache; the checks around it confirm
        // that old and new component have separate links.
        component.SetPosition(CVector3(5, 5, 5));
        EXPECT_EQ(component.GetPosition(), CVector3(5, 5, 5)) << kind.type;
        EXPECT_NE(successor.GetWrappedObject(), nullptr) << kind.type;
        api.ComponentRemove(component.GetName());
        api.ComponentRemove(successor.GetName());
        kind.removeOne(*facade, name);
    }
}

TEST_F(ComponentUnlinkGlTest, NodesRemovedOnAnotherThreadWhileTheirComponentsMove)
{
    const int kNodes = 200;
    // Plain pointers suffice, as the components stay in the logic until TearDown resets it.
    std::vector<IComponent*> components;
    // The first entry of Kinds is the node, the kind whose removal the other thread performs by
    // name.
    for (int i = 0; i < kNodes; ++i)
        components.push_back(&Linked(Kinds().front(), "mover" + std::to_string(i)));

    std::atomic<bool> started{false};
    std::thread remover([&] {
        // Waits until the first frame holds the render section, so the removals overlap with the
        // moves instead of finishing before them.
        while (!started.load())
            std::this_thread::yield();
        for (int i = 0; i < kNodes; ++i)
            facade->NodeRemove("mover" + std::to_string(i));
    });
    bool linked = true;
    // Runs frames until one finds no component linked. The number of frames depends on how the
    // threads interleave; `frame` only gives each pass a new x position.
    for (float frame = 0; linked; ++frame)
    {
        // Like every scene call from outside the graphics thread, a frame of
        // moves holds the render section: no removal runs inside it.
        TorvaneApi::CHeldGraphicsContext held(facade.get());
        // Set while the section is held, so the first removal has to wait for the end of this
        // frame. Later stores change nothing.
        started.store(true);
        linked = false;
        for (IComponent* component : components)
        {
            // Components that lost their node in an earlier gap between frames are still moved, so
            // linked and unlinked ones mix within a frame.
            component->SetPosition(CVector3(frame, 0, 0));
            linked = linked || component->GetWrappedObject() != nullptr;
        }
    }
    // The thread must be joined before its std::thread object is destroyed, and it uses locals of
    // this test by reference.
    remover.join();
    for (IComponent* component : components)
        EXPECT_EQ(component->GetWrappedObject(), nullptr);
}

}
