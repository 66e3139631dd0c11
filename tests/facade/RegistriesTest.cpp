// The facade's registries of cameras, lights, nodes, mesh instances, manual
// objects, billboard sets and chains and ribbon trails on a headless scene:
// every family is created, found, listed, attached and removed by name and
// by API object.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/GraphicsCeilings.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/CoreException.h>
#include <Core/INIReader.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CGraphicsAPIInterface;

// One table describes each family of scene objects as a set of callables, and the parameterised
// tests run the same checks over every row. Each test gets a new headless scene, manager and
// facade, adds objects by name, and compares the facade's answers with the Ogre scene. Errors are
// checked by code and by the facade method they name, which is built from the family's prefix and
// the operation. The tests after the table cover what differs between families: the root node, the
// main camera, light defaults, and lookups that need a listing first. Particle support must exist
// before the scene, and the facade goes before the manager and scene it uses.
const std::string kFacade = "TorvaneApi::CGraphicsAPIInterface::";

// A vector of derived pointers does not convert to a vector of base pointers, so the list is
// rebuilt. Each element converts by itself, keeping the order and pointing at the same object.
template <class I>
std::vector<Core::CBase*> Bases(const std::vector<I*>& list)
{
    return std::vector<Core::CBase*>(list.begin(), list.end());
}

// Gives null for an object of another interface and for a null input. The missing-name test relies
// on the latter to pass null through to the removal by object.
template <class I>
I* As(Core::CBase* object)
{
    return dynamic_cast<I*>(object);
}

// Compares addresses, so another API object with the same name does not count as found.
bool Contains(const std::vector<Core::CBase*>& list, Core::CBase* object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

/// One family's operations, as the facade offers them.
struct CFamily
{
    // It also builds the expected error source, names the test instance and marks the node rows
    // that need special handling.
    std::string prefix;   ///< "Camera": the operations are CameraAdd, CameraGet...
    std::function<Core::CBase*(CGraphicsAPIInterface&, const std::string&)> add;
    // Returns the linked API object; a missing name is expected to throw, not to give null.
    std::function<Core::CBase*(CGraphicsAPIInterface&, const std::string&)> get;
    std::function<bool(CGraphicsAPIInterface&, const std::string&)> has;
    std::function<std::vector<Core::CBase*>(CGraphicsAPIInterface&)> getAll;
    // Takes the common base so that one signature fits each family; the row's lambda casts back to
    // the interface its facade method wants.
    std::function<void(CGraphicsAPIInterface&, Core::CBase*)> removeObject;
    std::function<void(CGraphicsAPIInterface&, const std::string&)> removeName;
    std::function<void(CGraphicsAPIInterface&)> removeAll;
    /// Empty for the families the facade does not attach.
    std::function<void(CGraphicsAPIInterface&, const std::string&, const std::string&)> attachByName;
    // Set or left empty together with attachByName and parentOf, so the tests need to ask about
    // attachByName alone.
    std::function<void(CGraphicsAPIInterface&, Core::CBase*, const std::string&)> attachObject;
    /// The Ogre node the object hangs from, or null.
    std::function<Ogre::Node*(Ogre::SceneManager&, const std::string&)> parentOf;
    /// The code a refused Add reports.
    int addCode = Core::CCoreException::E_ALREADY_EXISTS;
};

/// Names the family in test output.
void PrintTo(const CFamily& family, std::ostream* out)
{
    *out << family.prefix;
}

// Brings the parent to one return type for the table. An object that hangs from nothing gives
// null.
template <class O>
Ogre::Node* ParentOf(O* object)
{
    return object->getParentNode();
}

// The lambdas capture nothing and receive the facade or scene as an argument, because the table is
// shared while each test builds its own fixture.
std::vector<CFamily> Families()
{
    using F = CGraphicsAPIInterface;
    using Name = const std::string&;
    // A row gives the fields in the order of CFamily. Three nulls near its end mean no attach
    // operations. Billboard sets, billboard chains and ribbon trails add a last value because they
    // report a refused duplicate as an invalid operation; the other rows keep the default. Mesh
    // instances need the mesh "Cube" and particle systems the template "Sparks", both prepared by
    // the fixture.
    return {
        {"Camera", [](F& f, Name n) { return f.CameraAdd(n); }, [](F& f, Name n) { return f.CameraGet(n); },
         [](F& f, Name n) { return f.HasCamera(n); }, [](F& f) { return Bases(f.CameraGetAll()); },
         [](F& f, Core::CBase* o) { f.CameraRemove(As<TorvaneApi::ICamera>(o)); },
         [](F& f, Name n) { f.CameraRemove(n); }, [](F& f) { f.CameraRemoveAll(); },
         [](F& f, Name n, Name node) { f.CameraAttachToNode(n, node); },
         [](F& f, Core::CBase* o, Name node) { f.CameraAttachToNode(As<TorvaneApi::ICamera>(o), node); },
         [](Ogre::SceneManager& s, Name n) { return ParentOf(s.getCamera(n)); }},
        {"Light", [](F& f, Name n) { return f.LightAdd(n); }, [](F& f, Name n) { return f.LightGet(n); },
         [](F& f, Name n) { return f.HasLight(n); }, [](F& f) { return Bases(f.LightGetAll()); },
         [](F& f, Core::CBase* o) { f.LightRemove(As<TorvaneApi::ILight>(o)); },
         [](F& f, Name n) { f.LightRemove(n); }, [](F& f) { f.LightRemoveAll(); },
         [](F& f, Name n, Name node) { f.LightAttachToNode(n, node); },
         [](F& f, Core::CBase* o, Name node) { f.LightAttachToNode(As<TorvaneApi::ILight>(o), node); },
         [](Ogre::SceneManager& s, Name n) { return ParentOf(s.getLight(n)); }},
        {"Projector", [](F& f, Name n) { return f.ProjectorAdd(n); }, [](F& f, Name n) { return f.ProjectorGet(n); },
         [](F& f, Name n) { return f.HasProjector(n); }, [](F& f) { return Bases(f.ProjectorGetAll()); },
         [](F& f, Core::CBase* o) { f.ProjectorRemove(As<TorvaneApi::IProjector>(o)); },
         [](F& f, Name n) { f.ProjectorRemove(n); }, [](F& f) { f.ProjectorRemoveAll(); }, nullptr, nullptr, nullptr},
        {"MeshInstance", [](F& f, Name n) { return f.MeshInstanceAdd(n, "Cube"); },
         [](F& f, Name n) { return f.MeshInstanceGet(n); }, [](F& f, Name n) { return f.HasMeshInstance(n); },
         [](F& f) { return Bases(f.MeshInstanceGetAll()); },
         [](F& f, Core::CBase* o) { f.MeshInstanceRemove(As<TorvaneApi::IMeshInstance>(o)); },
         [](F& f, Name n) { f.MeshInstanceRemove(n); }, [](F& f) { f.MeshInstanceRemoveAll(); },
         [](F& f, Name n, Name node) { f.MeshInstanceAttachToNode(n, node); },
         [](F& f, Core::CBase* o, Name node) {
             // The typed pointer selects the overload that takes an API object; the lambda before
             // it passes two names and selects the one by name.
             f.MeshInstanceAttachToNode(As<TorvaneApi::IMeshInstance>(o), node);
         },
         [](Ogre::SceneManager& s, Name n) { return ParentOf(s.getEntity(n)); }},
        {"ManualObject", [](F& f, Name n) { return f.ManualObjectAdd(n); },
         [](F& f, Name n) { return f.ManualObjectGet(n); }, [](F& f, Name n) { return f.HasManualObject(n); },
         [](F& f) { return Bases(f.ManualObjectGetAll()); },
         [](F& f, Core::CBase* o) { f.ManualObjectRemove(As<TorvaneApi::IManualObject>(o)); },
         [](F& f, Name n) { f.ManualObjectRemove(n); }, [](F& f) { f.ManualObjectRemoveAll(); }, nullptr, nullptr,
         nullptr},
        {"ParticleSystem", [](F& f, Name n) { return f.ParticleSystemAdd(n, "Sparks"); },
         [](F& f, Name n) { return f.ParticleSystemGet(n); }, [](F& f, Name n) { return f.HasParticleSystem(n); },
         [](F& f) { return Bases(f.ParticleSystemGetAll()); },
         [](F& f, Core::CBase* o) { f.ParticleSystemRemove(As<TorvaneApi::IParticleSystem>(o)); },
         [](F& f, Name n) { f.ParticleSystemRemove(n); }, [](F& f) { f.ParticleSystemRemoveAll(); },
         [](F& f, Name n, Name node) { f.ParticleSystemAttachToNode(n, node); },
         [](F& f, Core::CBase* o, Name node) {
             f.ParticleSystemAttachToNode(As<TorvaneApi::IParticleSystem>(o), node);
         },
         [](Ogre::SceneManager& s, Name n) { return ParentOf(s.getParticleSystem(n)); }},
        {"BillboardSet", [](F& f, Name n) { return f.BillboardSetAdd(n); },
         [](F& f, Name n) { return f.BillboardSetGet(n); }, [](F& f, Name n) { return f.HasBillboardSet(n); },
         [](F& f) { return Bases(f.BillboardSetGetAll()); },
         [](F& f, Core::CBase* o) { f.BillboardSetRemove(As<TorvaneApi::IBillboardSet>(o)); },
         [](F& f, Name n) { f.BillboardSetRemove(n); }, [](F& f) { f.BillboardSetRemoveAll(); },
         [](F& f, Name n, Name node) { f.BillboardSetAttachToNode(n, node); },
         [](F& f, Core::CBase* o, Name node) { f.BillboardSetAttachToNode(As<TorvaneApi::IBillboardSet>(o), node); },
         [](Ogre::SceneManager& s, Name n) { return ParentOf(s.getBillboardSet(n)); },
         Core::CCoreException::E_INVALID_OPERATION},
        {"BillboardChain", [](F& f, Name n) { return f.BillboardChainAdd(n); },
         [](F& f, Name n) { return f.BillboardChainGet(n); }, [](F& f, Name n) { return f.HasBillboardChain(n); },
         [](F& f) { return Bases(f.BillboardChainGetAll()); },
         [](F& f, Core::CBase* o) { f.BillboardChainRemove(As<TorvaneApi::IBillboardChain>(o)); },
         [](F& f, Name n) { f.BillboardChainRemove(n); }, [](F& f) { f.BillboardChainRemoveAll(); }, nullptr,
         nullptr, nullptr, Core::CCoreException::E_INVALID_OPERATION},
        {"RibbonTrail", [](F& f, Name n) { return f.RibbonTrailAdd(n); },
         [](F& f, Name n) { return f.RibbonTrailGet(n); }, [](F& f, Name n) { return f.HasRibbonTrails(n); },
         [](F& f) { return Bases(f.RibbonTrailGetAll()); },
         [](F& f, Core::CBase* o) { f.RibbonTrailRemove(As<TorvaneApi::IRibbonTrail>(o)); },
         [](F& f, Name n) { f.RibbonTrailRemove(n); }, [](F& f) { f.RibbonTrailRemoveAll(); }, nullptr, nullptr,
         nullptr, Core::CCoreException::E_INVALID_OPERATION},
        {"Node", [](F& f, Name n) { return f.NodeAdd(n); }, [](F& f, Name n) { return f.NodeGet(n); },
         [](F& f, Name n) { return f.HasNode(n); }, [](F& f) { return Bases(f.NodeGetAll()); },
         [](F& f, Core::CBase* o) { f.NodeRemove(As<TorvaneApi::INode>(o)); }, [](F& f, Name n) { f.NodeRemove(n); },
         [](F& f) { f.NodeRemoveAll(); }, nullptr, nullptr, nullptr},
    };
}

/// What the particle systems of the family table need of the process-wide
/// Ogre while a test runs: the controller manager an attached system takes
/// its time controller from (the headless root is never initialised, so
/// nothing made one) and the template "Sparks". What it made goes with it,
/// so that the tests after this one find Ogre as it was; made before the
/// scene, it outlives the systems' controllers.
class CParticleSupport
{
public:
    CParticleSupport()
    {
        // Called for its effect: the particle system manager used below exists only once there is
        // an Ogre root.
        TestSupport::CHeadlessOgre::Root();
        // The manager is a singleton, so a second one must not be made beside an existing one.
        if (Ogre::ControllerManager::getSingletonPtr() == nullptr)
            controllers = std::make_unique<Ogre::ControllerManager>();
        Ogre::ParticleSystemManager& templates = Ogre::ParticleSystemManager::getSingleton();
        // Creating a template under a name already taken is an error. The flag records whether
        // this object made it, and so whether the destructor may remove it.
        if (templates.getTemplate("Sparks") == nullptr)
            madeTemplate = templates.createTemplate("Sparks", Ogre::RGN_DEFAULT) != nullptr;
    }
    // The object stands for one change to process-wide state; a copy would undo that change a
    // second time.
    CParticleSupport(const CParticleSupport&) = delete;
    CParticleSupport& operator=(const CParticleSupport&) = delete;
    ~CParticleSupport()
    {
        Ogre::ParticleSystemManager& templates = Ogre::ParticleSystemManager::getSingleton();
        // Looks again before removing, since the template may have gone during the test.
        if (madeTemplate && templates.getTemplate("Sparks") != nullptr)
            templates.removeTemplate("Sparks");
        // Empty when the constructor found a controller manager already there; that one is left
        // running.
        if (controllers)
        {
            // The frame-time source joined the root's frame listeners when it
            // was made and does not leave them by itself.
            if (auto* frameTime = dynamic_cast<Ogre::FrameListener*>(controllers->getFrameTimeSource().get()))
                Ogre::Root::getSingleton().removeFrameListener(frameTime);
            // Comes after the listener has left the root. The other way round, the root would keep
            // a pointer to a frame-time source that may be gone, and would call it on the next
            // frame.
            controllers.reset();
        }
    }

private:
    // Holds a manager only if this object made it, so the pointer also serves as the ownership
    // flag.
    std::unique_ptr<Ogre::ControllerManager> controllers;
    bool madeTemplate = false;
};

class RegistriesTest : public ::testing::Test
{
protected:
    // The facade takes the manager's address and its critical section, which works because the
    // manager is declared, and so constructed, before it.
    RegistriesTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // Gives the manager the scene that the facade's operations are to work on; it has to
        // happen before a test adds anything.
        manager.SetDefaultSceneManager(ogre.Scene());
        // Adding a mesh instance names this mesh, so it has to be there before the table's add
        // runs.
        ogre.MakeCubeMesh("Cube");
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }

    CParticleSupport particles;
    /// API objects a test links to scene objects; before the scene, so that
    /// they outlive it should a link stay.
    TestSupport::CReleaseProbe probes[2];
    // Members are destroyed in reverse order: facade, manager, scene, probes, particle support.
    // Moving one changes which objects are still alive when the scene releases its links.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    // Declared last so that it is destroyed first, while the manager and the scene it works on
    // still exist.
    CGraphicsAPIInterface facade;
};

// Each TEST_P of this class runs once for each row of the table, with a new scene every time.
class FamilyTest : public RegistriesTest, public ::testing::WithParamInterface<CFamily>
{
protected:
    const CFamily& Family() const { return GetParam(); }
    /// Adds "A" and "B" under the root (a node made by NodeAdd hangs from
    /// nothing, and the node listing walks from the root).
    void AddTwo()
    {
        for (const char* name : {"A", "B"})
        {
            Core::CBase* object = Family().add(facade, name);
            // Without this step the nodes would exist by name but be absent from getAll, and the
            // listing checks would fail for that family alone.
            if (Family().prefix == "Node")
                Scene().getRootSceneNode()->addChild(static_cast<TorvaneApi::CNode*>(object)->GetOgreObject());
        }
    }
    // Expects the source to be the prefix and operation joined. "Camera" with "Add" becomes
    // "TorvaneApi::CGraphicsAPIInterface::CameraAdd", so an error reported by an inner helper
    // would not pass.
    void ExpectFailure(int code, const std::string& operation, const std::function<void()>& call)
    {
        const Core::CCoreException thrown = TestSupport::Thrown(call);
        EXPECT_EQ(code, thrown.GetErrorCode()) << operation;
        EXPECT_EQ(kFacade + Family().prefix + operation, thrown.GetSourceFunction());
    }
};

TEST_P(FamilyTest, AddedObjectsAreFoundListedAndKnownByName)
{
    AddTwo();
    Core::CBase* a = Family().get(facade, "A");
    // An assertion, because the following lines call through the pointer.
    ASSERT_NE(nullptr, a);
    EXPECT_EQ("A", a->GetName());
    EXPECT_EQ(a, Family().get(facade, "A")) << "one API object per scene object";
    EXPECT_TRUE(Family().has(facade, "B"));
    EXPECT_FALSE(Family().has(facade, "C"));
    const std::vector<Core::CBase*> all = Family().getAll(facade);
    EXPECT_TRUE(Contains(all, a));
    EXPECT_TRUE(Contains(all, Family().get(facade, "B")));
    // The name is in use from AddTwo. The expected code comes from the row, as families differ
    // here.
    ExpectFailure(Family().addCode, "Add", [&] { Family().add(facade, "A"); });
}

TEST_P(FamilyTest, RemovalsByObjectByNameAndAllFreeTheNames)
{
    AddTwo();
    // The object is looked up first, so this also checks that a pointer from Get is accepted for
    // removal.
    Family().removeObject(facade, Family().get(facade, "A"));
    EXPECT_FALSE(Family().has(facade, "A"));
    Family().removeName(facade, "B");
    EXPECT_FALSE(Family().has(facade, "B"));

    // Adding the same two names again would throw if either single removal had left its name
    // taken.
    AddTwo();
    Family().removeAll(facade);
    EXPECT_FALSE(Family().has(facade, "A"));
    EXPECT_FALSE(Family().has(facade, "B"));
    // Shows that the removal of all frees names for use too, beyond making the lookup say false.
    EXPECT_EQ("A", Family().add(facade, "A")->GetName());
}

TEST_P(FamilyTest, AMissingNameGivesCodeFiveAndChangesNothing)
{
    AddTwo();
    // Taken before the failing calls and compared by address and order at the end, so a lost,
    // added or replaced API object would show.
    const std::vector<Core::CBase*> before = Family().getAll(facade);
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND, "Get", [&] { Family().get(facade, "Missing"); });
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND, "Remove", [&] { Family().removeName(facade, "Missing"); });
    // Null stands for an object the facade does not know, and gets the same code as an unknown
    // name.
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND, "Remove", [&] { Family().removeObject(facade, nullptr); });
    if (Family().attachByName)
    {
        // The node exists, so in the first call the missing object is the one possible cause. The
        // second call swaps the roles: "A" exists and the node does not.
        Scene().createSceneNode("Holder");
        ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                      "AttachToNode", [&] { Family().attachByName(facade, "Missing", "Holder"); });
        ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                      "AttachToNode", [&] { Family().attachByName(facade, "A", "Missing"); });
        // The failed attach must not leave "A" hanging from some node.
        EXPECT_EQ(nullptr, Family().parentOf(Scene(), "A"));
    }
    EXPECT_EQ(before, Family().getAll(facade));
}

TEST_P(FamilyTest, AttachByNameFindsNodesByNameOnlyAndByObjectKnowsTheRoot)
{
    // The skip ends the test here, so the empty callables below are never called.
    if (!Family().attachByName)
        GTEST_SKIP() << Family().prefix << " has no attach operations";
    AddTwo();
    // Made in Ogre directly and not placed under the root; attaching by name finds it all the
    // same.
    Ogre::SceneNode* holder = Scene().createSceneNode("Holder");
    Family().attachByName(facade, "A", "Holder");
    EXPECT_EQ(holder, Family().parentOf(Scene(), "A"));

    // By name "SceneRoot" is an ordinary node name, which no node has here.
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "AttachToNode", [&] { Family().attachByName(facade, "B", "SceneRoot"); });
    // For the overload that takes an object, "SceneRoot" means the scene's root node, so the name
    // just refused is accepted here.
    Family().attachObject(facade, Family().get(facade, "B"), "SceneRoot");
    EXPECT_EQ(Scene().getRootSceneNode(), Family().parentOf(Scene(), "B"));
    // "Holder" exists and took "A" by name a moment ago, yet the call by object reports it as not
    // found. The two overloads do not accept the same names.
    ExpectFailure(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "AttachToNode", [&] { Family().attachObject(facade, Family().get(facade, "B"), "Holder"); });
}

// Nodes count against the ceiling of scene nodes, every other family
// against the one of scene objects, whatever family made the others.
TEST_P(FamilyTest, AnAddPastTheCeilingIsRefusedAndLoggedOnceAndWorksAgainBelowIt)
{
    const bool node = Family().prefix == "Node";
    Core::CObjectCeiling& ceiling = node ? Prismane::CGraphicsCeilings::Nodes() : Prismane::CGraphicsCeilings::SceneObjects();
    // The scene is not assumed to be empty, so the limit is set relative to what it already
    // counts.
    const std::size_t live = node ? Prismane::CGraphicsCeilings::NodeCount(Scene())
                                  : facade.SceneObjectCount();
    TestSupport::CMemoryLog log;
    // Leaves room for two more. With 3 live objects the ceiling is 5: "A" and "B" become the
    // fourth and fifth, and "C" is refused.
    Prismane::CGraphicsCeilings::Read(Core::CIniPairs{{ceiling.Key(), std::to_string(live + 2)}}, &log);
    AddTwo();
    for (const char* name : {"C", "D"})
    {
        ExpectFailure(Core::E_NOT_ENOUGH_MEMORY, "Add", [&] { Family().add(facade, name); });
        // A refused Add must leave nothing behind under the name.
        EXPECT_FALSE(Family().has(facade, name));
    }
    // "C" and "D" were both refused, but just the first refusal writes a line. An assertion,
    // because the next check reads that line.
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(kFacade + Family().prefix + "Add refused: Too many " + (node ? "scene nodes" : "scene objects") +
                  ": the ceiling of " + std::to_string(live + 2) + " is reached (key " + ceiling.Key() +
                  " of section [graphics] in Main.ini)\n",
              log.Lines()[0].first);
    // Brings the count one below the ceiling. "C" then fits and fills it again, and the refusal of
    // "D" counts as a new occasion with a line of its own, which makes two.
    Family().removeName(facade, "A");
    EXPECT_EQ("C", Family().add(facade, "C")->GetName());
    ExpectFailure(Core::E_NOT_ENOUGH_MEMORY, "Add", [&] { Family().add(facade, "D"); });
    EXPECT_EQ(2u, log.Lines().size());
    // The ceilings are reached through static functions and outlive the test. Reading them again
    // with no values and no log comes before the local log goes out of scope.
    Prismane::CGraphicsCeilings::Read(Core::CIniPairs(), nullptr);
}

// The prefix becomes the last part of the test name, as in ".../Camera". GoogleTest needs these
// names to be unique and free of spaces and punctuation, which binds the prefixes too.
INSTANTIATE_TEST_SUITE_P(Families, FamilyTest, ::testing::ValuesIn(Families()),
                         [](const ::testing::TestParamInfo<CFamily>& testInfo) { return testInfo.param.prefix; });

TEST_F(RegistriesTest, ARemovedNodeFreesItsApiObjectAndItsNameGetsAFreshOne)
{
    // One pass removes by object and the other by name; both must release the links in the same
    // way.
    for (const bool byName : {false, true})
    {
        TorvaneApi::INode* first = facade.NodeAdd("Lamp");
        // A second link on the node, which tells when the node's links are released.
        TestSupport::CReleaseProbe& probe = probes[byName];
        Ogre::SceneNode* node = static_cast<TorvaneApi::CNode*>(first)->GetOgreObject();
        // Goes onto the Ogre node itself, next to the link NodeAdd made, so the probe sees what
        // happens to the node's links on removal.
        Prismane::SetApiLink(node->getUserObjectBindings(), &probe);
        if (byName)
            facade.NodeRemove("Lamp");
        else
            facade.NodeRemove(first);
        // Exactly one release: none would mean the links were kept, two that they were released
        // twice.
        EXPECT_EQ(1, probe.releases) << "by name: " << byName;

        TorvaneApi::INode* second = facade.NodeAdd("Lamp");
        // The new API object must wrap the node now in the scene. Its address is not compared with
        // the first one's, because new memory may reuse a freed address.
        EXPECT_EQ(Scene().getSceneNode("Lamp"), static_cast<TorvaneApi::CNode*>(second)->GetOgreObject());
        EXPECT_EQ(second, facade.NodeGet("Lamp"));
        // Frees the name for the next pass, whose NodeAdd would otherwise meet a duplicate.
        facade.NodeRemove(second);
    }
}

TEST_F(RegistriesTest, TheRootIsFoundByItsApiNameAndNeverRemoved)
{
    TorvaneApi::INode* root = facade.NodeAdd("SceneRoot");
    // Adding the root again returns the same object, where a second Add of another node name is
    // refused.
    EXPECT_EQ(root, facade.NodeAdd("SceneRoot"));
    EXPECT_EQ(root, facade.NodeGet("SceneRoot"));

    // "SceneRoot" is understood as a parent name too; the check on Ogre's side below confirms the
    // real root was used.
    TorvaneApi::INode* parent = facade.NodeAddAsChild("Parent", "SceneRoot");
    TorvaneApi::INode* child = facade.NodeAddAsChild("Child", "Parent");
    EXPECT_EQ(Scene().getRootSceneNode(), Scene().getSceneNode("Parent")->getParent());
    const std::vector<TorvaneApi::INode*> all = facade.NodeGetAll();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(root, all.front());
    // Gives a node's position in the listing, or the size of the list if it is absent.
    const auto at = [&](TorvaneApi::INode* node) { return std::find(all.begin(), all.end(), node) - all.begin(); };
    EXPECT_LT(at(parent), at(child)) << "each node before its children";
    // Rules out that the child was merely not found. Together with the check above it proves that
    // the parent is listed as well, since its position is lower still.
    EXPECT_LT(at(child), static_cast<long>(all.size()));

    // The root can be looked up, yet removing it reports the code for an unknown item.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade.NodeRemove(root); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade.NodeAddAsChild("Orphan", "Missing"); }).GetErrorCode());
    facade.NodeRemoveAll();
    EXPECT_FALSE(facade.HasNode("Parent"));
    EXPECT_FALSE(facade.HasNode("Child"));
    // The root and its API object survive the removal of all nodes, with the same address as at
    // the start.
    EXPECT_EQ(root, facade.NodeGet("SceneRoot"));
}

/// Attaches the fixture's target to the render system, as the engine's
/// window is, for as long as it lives.
class CAttachedTarget
{
public:
    // The target is borrowed and must outlive this object, which goes back to it for its name when
    // detaching.
    explicit CAttachedTarget(Ogre::RenderTarget& theTarget) : target(theTarget)
    {
        Ogre::Root::getSingleton().getRenderSystem()->attachRenderTarget(theTarget);
    }
    // Detaching takes the target off the render system's list without destroying it; it still
    // belongs to the fixture.
    ~CAttachedTarget() { Ogre::Root::getSingleton().getRenderSystem()->detachRenderTarget(target.getName()); }

private:
    Ogre::RenderTarget& target;
};

TEST_F(RegistriesTest, RemovingAllCamerasKeepsTheMainCameraAndTheCamerasViewportsShow)
{
    // Makes the fixture's target one that the render system lists, so its viewport and camera can
    // be found from there. As a local it is detached before the fixture takes the target down.
    CAttachedTarget attached(ogre.Target());
    // Made in Ogre under the name the facade treats specially, without an Add through the facade.
    Scene().createCamera("MainCamera");
    // The one camera here that is neither the main camera nor shown by a viewport, and so the one
    // that must go.
    facade.CameraAdd("Spare");
    facade.CameraRemoveAll();
    EXPECT_FALSE(facade.HasCamera("Spare"));
    EXPECT_TRUE(facade.HasCamera("MainCamera"));
    // The name of the viewport's camera has no special meaning; being shown is what keeps it.
    ASSERT_TRUE(facade.HasCamera(ogre.Camera()->getName()));
    EXPECT_EQ(ogre.Camera(), ogre.Viewport()->getCamera());
}

TEST_F(RegistriesTest, AddingTheMainCameraWrapsItAnewEachTime)
{
    Ogre::Camera* main = Scene().createCamera("MainCamera");
    // The camera already exists, yet Add succeeds under this name, where it refuses a duplicate
    // for the table's camera "A".
    TorvaneApi::ICamera* first = facade.CameraAdd("MainCamera");
    TorvaneApi::ICamera* second = facade.CameraAdd("MainCamera");
    EXPECT_NE(first, second);
    // The newest wrapper takes over the link, so lookups stop returning the first.
    EXPECT_EQ(second, facade.CameraGet("MainCamera"));
    // The new wrapper stands for the same Ogre camera; no second camera was made.
    EXPECT_EQ(main, static_cast<TorvaneApi::CCamera*>(second)->GetOgreObject());
    EXPECT_EQ("MainCamera", first->GetName()) << "the first stays valid";
}

TEST_F(RegistriesTest, OnlyAddingALightResetsItsAttenuation)
{
    Ogre::Light* existing = Scene().createLight("Existing");
    // The fractions are powers of two, which floats hold exactly, so the plain equality checks
    // below are sound.
    existing->setAttenuation(50, 0.5f, 0.25f, 0.125f);
    // Both calls reach a light made outside the facade; neither may touch its settings.
    facade.LightGet("Existing");
    facade.LightGetAll();
    EXPECT_EQ(50, existing->getAttenuationRange());
    EXPECT_EQ(0.125f, existing->getAttenuationQuadric());

    facade.LightAdd("New");
    const Ogre::Light* added = Scene().getLight("New");
    // Range 10, constant 1 and no linear or quadratic part: the light does not fade with distance
    // inside its range.
    EXPECT_EQ(10, added->getAttenuationRange());
    EXPECT_EQ(1, added->getAttenuationConstant());
    EXPECT_EQ(0, added->getAttenuationLinear());
    EXPECT_EQ(0, added->getAttenuationQuadric());
}

TEST_F(RegistriesTest, AManualObjectShowsNoProperties)
{
    TorvaneApi::IManualObject* object = facade.ManualObjectAdd("Shape");
    // Even the name is refused as a property, although GetName works on the same object.
    TestSupport::ExpectCoreException([&] { object->GetPropertyValue("Name"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CManualObject::GetPropertyValue", "APIGraphicsInterface");
    Ogre::ManualObject* made = Scene().createManualObject("Made");
    // The link helper and the facade's lookup must end at the same API object for a manual object
    // that Ogre made.
    EXPECT_EQ(Prismane::LinkedMovable(made, facade.GetFacadeRef()), facade.ManualObjectGet("Made"));
}


TEST_F(RegistriesTest, BillboardsAndTrailsMadeByOgreAreFoundOnlyOnceListed)
{
    // Get hands out the linked API object only; the listing makes it.
    struct CLinkOnlyFamily
    {
        std::string prefix;
        // Goes past the facade, so the new object starts without a link to an API object.
        std::function<void(Ogre::SceneManager&)> makeInOgre;
        std::function<Core::CBase*(CGraphicsAPIInterface&)> get;
        std::function<std::vector<Core::CBase*>(CGraphicsAPIInterface&)> getAll;
    };
    using F = CGraphicsAPIInterface;
    const std::vector<CLinkOnlyFamily> families = {
        {"BillboardSet", [](Ogre::SceneManager& s) { s.createBillboardSet("Raw"); },
         [](F& f) { return f.BillboardSetGet("Raw"); }, [](F& f) { return Bases(f.BillboardSetGetAll()); }},
        {"BillboardChain", [](Ogre::SceneManager& s) { s.createBillboardChain("Raw"); },
         [](F& f) { return f.BillboardChainGet("Raw"); }, [](F& f) { return Bases(f.BillboardChainGetAll()); }},
        {"RibbonTrail", [](Ogre::SceneManager& s) { s.createRibbonTrail("Raw"); },
         [](F& f) { return f.RibbonTrailGet("Raw"); }, [](F& f) { return Bases(f.RibbonTrailGetAll()); }},
    };
    for (const CLinkOnlyFamily& family : families)
    {
        family.makeInOgre(Scene());
        // Null here means that no API object exists yet; a name the scene does not have would
        // throw instead.
        EXPECT_EQ(nullptr, family.get(facade)) << family.prefix;
        const std::vector<Core::CBase*> all = family.getAll(facade);
        // An assertion, since the lines below read the first element.
        ASSERT_EQ(1u, all.size()) << family.prefix;
        EXPECT_EQ("Raw", all[0]->GetName()) << family.prefix;
        // The listing left a link behind, so the lookup that gave null before now finds the same
        // object.
        EXPECT_EQ(all[0], family.get(facade)) << family.prefix;
        EXPECT_EQ(all, family.getAll(facade)) << family.prefix << ": one API object per scene object";
    }
}

TEST_F(RegistriesTest, NewBillboardSetsHaveRoomForTwentyAndAnswerTheFacadeAsParent)
{
    TorvaneApi::IBillboardSet* set = facade.BillboardSetAdd("Set");
    // Read from Ogre's own set, so it checks the pool that was really made.
    EXPECT_EQ(20u, Scene().getBillboardSet("Set")->getPoolSize());
    EXPECT_EQ(&facade, set->GetParent());
    // Chains and trails are expected to name the facade as their parent, just like the sets.
    EXPECT_EQ(&facade, facade.BillboardChainAdd("Chain")->GetParent());
    EXPECT_EQ(&facade, facade.RibbonTrailAdd("Trail")->GetParent());
}

TEST_F(RegistriesTest, ARibbonTrailListsTheSceneNodesItFollows)
{
    TorvaneApi::IRibbonTrail* trail = facade.RibbonTrailAdd("Trail");
    TorvaneApi::INode* node = facade.NodeAdd("Followed");
    // The node is added on Ogre's side, behind the API's back. The trail therefore has to answer
    // from Ogre's list and lead each Ogre node back to its API object.
    static_cast<TorvaneApi::CRibbonTrail*>(trail)->GetOgreObject()->addNode(
        static_cast<TorvaneApi::CNode*>(node)->GetOgreObject());
    // Compares addresses: the listing must return the object NodeAdd gave, not a new wrapper for
    // the same node.
    EXPECT_EQ(std::vector<TorvaneApi::INode*>{node}, trail->GetAttachedNodes());
    // A followed scene node must not turn up among the bones as well.
    EXPECT_TRUE(trail->GetAttachedBones().empty());
}

}
