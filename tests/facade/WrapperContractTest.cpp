// What every API object of the graphics module shares: one API object per
// Ogre object for as long as the Ogre object lives, Ogre's failures as the
// engine's, clones that own their values, and the forwarders of movables.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubNode.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

/// A node wrapper that reports its own end.
class CProbeNode : public TorvaneApi::CWrapper<CStubNode, Ogre::SceneNode>
{
public:
    // The constructor adds one and the destructor takes one away, so alive is the number of probes
    // existing now, not the number ever made.
    CProbeNode(Ogre::SceneNode* node, const TorvaneApi::FacadeRef& theFacade) : CWrapper(node, theFacade) { ++alive; }
    ~CProbeNode() override { --alive; }
    // The node queries answer false, null, empty or zero: the tests look only at a probe's
    // identity and lifetime.
    bool HasDynamicShapeAttached() override { return false; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }

    static int alive;
};
int CProbeNode::alive = 0;

/// A wrapper of a shared object kept in a side table, reporting its end.
class CProbeResource : public Core::CBase
{
public:
    // Both arguments are ignored. The signature, a raw pointer to the shared object and the facade
    // reference, is what lets FindOrMake build a probe for a shared int, and it lets a test pass
    // null for both.
    CProbeResource(int*, const TorvaneApi::FacadeRef&) { ++alive; }
    ~CProbeResource() override { --alive; }
    // The object deletes itself, so a probe must come from new and must not be touched after this
    // call.
    void ReleaseApiObject() override { delete this; }

    static int alive;
};
int CProbeResource::alive = 0;

class WrapperContractTest : public ::testing::Test
{
protected:
    WrapperContractTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // The facade is already built when this body runs, so the manager gets its scene only
        // after the facade has taken the manager's address.
        manager.SetDefaultSceneManager(ogre.Scene());
        // The counters are static and outlast a fixture, while gtest builds a new fixture for each
        // test. Without the reset, a probe left over from one test would shift the counts of the
        // next.
        CProbeNode::alive = 0;
        CProbeResource::alive = 0;
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }

    // The order of declaration matters: the facade takes the address of the manager and its
    // critical section, so it is built after the manager and destroyed before it, with the
    // headless root outliving both.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

TEST_F(WrapperContractTest, OneApiObjectPerOgreObjectFreedWithIt)
{
    Ogre::SceneNode* node = Scene().createSceneNode("Lamp");
    CProbeNode* first = Prismane::FindOrMake<CProbeNode>(node, facade.GetFacadeRef());
    // The second request must find the link left by the first: same pointer, and the count stays
    // at 1.
    EXPECT_EQ(first, Prismane::FindOrMake<CProbeNode>(node, facade.GetFacadeRef()));
    EXPECT_EQ(1, CProbeNode::alive);

    // No facade call takes part, so the count can fall to 0 only if the API object is tied to the
    // destruction of the Ogre node itself.
    Scene().destroySceneNode(node);   // straight through Ogre
    EXPECT_EQ(0, CProbeNode::alive);

    // A link to an API object of another class is not handed out for this
    // one: a new object is made, and the old one stays valid until the Ogre
    // object goes.
    node = Scene().createSceneNode("Lamp");
    TorvaneApi::CNode* api = Prismane::LinkedNode(node, facade.GetFacadeRef());
    CProbeNode* probe = Prismane::FindOrMake<CProbeNode>(node, facade.GetFacadeRef());
    // The two pointers have different classes, so both are cast to their common base to be
    // compared as addresses.
    EXPECT_NE(static_cast<Core::CBase*>(api), static_cast<Core::CBase*>(probe));
    EXPECT_EQ("Lamp", api->GetName());
    // Asked for as the first class again, it is the first object again: no
    // new one piles up on the link.
    EXPECT_EQ(api, Prismane::LinkedNode(node, facade.GetFacadeRef()));
    EXPECT_EQ(probe, Prismane::FindOrMake<CProbeNode>(node, facade.GetFacadeRef()));
    // Two requests for each class were made in turn, yet only one probe exists. A link that held
    // just the latest object would have made a second probe on the way back.
    EXPECT_EQ(1, CProbeNode::alive);
    // Clearing the scene destroys the node, and the probe must go with it although it was not the
    // first API object made for that node.
    Scene().clearScene();
    EXPECT_EQ(0, CProbeNode::alive);
}

TEST_F(WrapperContractTest, TheFacadeAdoptsWhatTheSceneMadeBeforeIt)
{
    // Only the scene is passed here, so the wrapper is made with no facade to name and its parent
    // is null. Looking it up by name through the facade returns the same object and gives it that
    // parent.
    TorvaneApi::CNode* root = Prismane::SceneRootNode(Scene());
    EXPECT_EQ(nullptr, root->GetParent());
    EXPECT_EQ(root, facade.NodeGet("SceneRoot"));
    EXPECT_EQ(&facade, root->GetParent());
    EXPECT_EQ(Core::BOT_NODE, root->GetObjectType());
}

TEST_F(WrapperContractTest, ApiObjectsOutlivingTheirFacadeStopNamingIt)
{
    // Declared outside the block so that the pointer outlives the facade that made the node.
    TorvaneApi::INode* node = nullptr;
    {
        TorvaneApi::CGraphicsAPIInterface gone(&manager, manager.GetRenderCriticalSection());
        node = gone.NodeAdd("Lamp");
        EXPECT_EQ(&gone, node->GetParent());
    }
    // The Ogre node is still in the scene, so its API object lives on. Its parent must now read as
    // null rather than as the address of a destroyed facade.
    EXPECT_EQ(nullptr, node->GetParent());
    EXPECT_EQ(nullptr, node->Clone("Lamp2", nullptr)) << "no facade to make the copy";
    // This lookup has to come before the next check, because being handed out by the living facade
    // is what gives the node a parent again.
    EXPECT_EQ(node, facade.NodeGet("Lamp"));
    EXPECT_EQ(&facade, node->GetParent()) << "the next facade to hand it out takes it";
}

TEST_F(WrapperContractTest, ApiObjectsOutlivingTheirFacadeNoLongerReachItsLinks)
{
    ogre.MakeCubeMesh("Crate");
    TorvaneApi::IMeshInstance* instance = nullptr;
    {
        TorvaneApi::CGraphicsAPIInterface gone(&manager, manager.GetRenderCriticalSection());
        instance = gone.MeshInstanceAdd("Box", "Crate");
        ASSERT_NE(nullptr, instance->GetMesh()) << "the mesh is linked through the facade's table";
    }
    // The instance itself is still alive, but the table its mesh link went through ended with the
    // facade, so the call must throw instead of reading that table.
    const Core::CCoreException refused = TestSupport::Thrown([&] { instance->GetMesh(); });
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, refused.GetErrorCode());
    EXPECT_EQ("The graphics API object has gone", refused.GetDescription());
    // The order counts: GetMesh works again only after the living facade has handed the instance
    // out.
    EXPECT_EQ(instance, facade.MeshInstanceGet("Box"));
    ASSERT_NE(nullptr, instance->GetMesh()) << "the next facade to hand it out links its mesh";
}

TEST_F(WrapperContractTest, ASideLinkIsNotMistakenForAnotherObjectAtTheSameAddress)
{
    Prismane::CApiSideLinks links;
    auto first = std::make_shared<int>(1);
    // The table must not keep the shared int alive: the reset further down can only end the object
    // if nobody else owns it.
    CProbeResource* api = links.FindOrMake<CProbeResource>(first, facade.GetFacadeRef());
    EXPECT_EQ(api, links.FindOrMake<CProbeResource>(first, facade.GetFacadeRef()));

    // A newcomer at the old object's address, the old one being gone.
    auto newcomer = std::make_shared<int>(2);
    // The key is the newcomer's address but the owner given is the first object, which imitates an
    // address used again after its first object has gone.
    links.SetLink(newcomer.get(), new CProbeResource(nullptr, nullptr), first);
    first.reset();
    EXPECT_EQ(nullptr, links.Find(newcomer.get(), newcomer));
    // Two probes existed before the lookup. Find meets an entry whose owner has gone, releases
    // that probe and returns null; the probe under the first object's own address has not been
    // looked up, so one remains.
    EXPECT_EQ(1, CProbeResource::alive) << "the stale one is released";

    // Links of objects gone unnoticed do not pile up.
    for (int i = 0; i < 200; ++i)
        links.FindOrMake<CProbeResource>(std::make_shared<int>(i), facade.GetFacadeRef());
    // Each shared int dies at the end of its own statement, so 200 passes could leave 200 dead
    // links. The bound is loose because dead links may be swept now and then rather than on each
    // call.
    EXPECT_LT(links.GetSize(), 100u);
}

TEST_F(WrapperContractTest, ALinkMadeAgainKeepsTheEarlierApiObjectUntilTheObjectGoes)
{
    // The resource outlives both tables, so its own end cannot be what releases the probes below.
    auto resource = std::make_shared<int>(1);
    // Dropped by Forget, or by the table's end.
    for (const bool forget : { true, false })
    {
        SCOPED_TRACE(forget ? "forgotten" : "table ends");
        {
            Prismane::CApiSideLinks links;
            auto* first = new CProbeResource(nullptr, nullptr);
            auto* second = new CProbeResource(nullptr, nullptr);
            links.SetLink(resource.get(), first, resource);
            // Same key and same owner as the line before: the second link takes over the lookup,
            // and the first probe is kept behind it.
            links.SetLink(resource.get(), second, resource);
            EXPECT_EQ(second, links.Find(resource.get(), resource));
            EXPECT_EQ(2, CProbeResource::alive) << "the earlier one may still be in use";
            // One entry stands for both probes, since the size counts linked addresses and not API
            // objects.
            EXPECT_EQ(1u, links.GetSize());
            if (forget)
            {
                // Forget must release the replaced probe along with the current one, taking the
                // count from 2 to 0 at once.
                links.Forget(resource.get());
                EXPECT_EQ(0, CProbeResource::alive);
                EXPECT_EQ(nullptr, links.Find(resource.get(), resource));
            }
        }
        // When the table ends with its entry in place, its destructor brings the count from 2 to
        // 0. In the forgotten pass the count is 0 already and must stay there.
        EXPECT_EQ(0, CProbeResource::alive);
    }
}

TEST_F(WrapperContractTest, TheTableReleasesWhatIsStillLinkedWhenItGoes)
{
    auto resource = std::make_shared<int>(1);
    {
        Prismane::CApiSideLinks links;
        // The returned pointer is dropped on purpose: the table owns the probe, and the resource
        // is still alive when the table goes.
        links.FindOrMake<CProbeResource>(resource, facade.GetFacadeRef());
        EXPECT_EQ(1, CProbeResource::alive);
    }
    EXPECT_EQ(0, CProbeResource::alive);
}

TEST_F(WrapperContractTest, OgreFailuresBecomeCoreExceptionsWithTheOperationsCode)
{
    const Core::CCoreException translated = TestSupport::Thrown([] {
        // The caller supplies the code and function name to report. The lambda names its return
        // type because it only throws, and the translator is meant for calls that give a value.
        Prismane::TranslateOgreErrors(
            Core::E_ALREADY_EXISTS, "TorvaneApi::CGraphicsAPIInterface::CameraAdd", []() -> int {
                OGRE_EXCEPT(Ogre::Exception::ERR_DUPLICATE_ITEM, "A camera of that name exists",
                            "SceneManager::createCamera");
            });
    });
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, translated.GetErrorCode());
    // Only Ogre's description survives; its own error code and the source
    // "SceneManager::createCamera" are replaced by what the caller passed.
    EXPECT_EQ("A camera of that name exists", translated.GetDescription());
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::CameraAdd", translated.GetSourceFunction());
    EXPECT_EQ("APIGraphicsInterface", translated.GetSourceFile());

    // The engine's own failures pass unchanged.
    const Core::CCoreException own = TestSupport::Thrown([] {
        // The code thrown is 5, which is E_ITEM_NOT_FOUND, and the function is "G". Had the
        // translator wrapped it again, the checks would see E_ALREADY_EXISTS and "F".
        Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, "F",
                                      []() -> int { throw Core::CCoreException(5, "mine", "G", "H", 1); });
    });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, own.GetErrorCode());
    EXPECT_EQ("G", own.GetSourceFunction());

    // Through the facade: a taken name.
    facade.NodeAdd("Lamp");
    const Core::CCoreException taken = TestSupport::Thrown([&] { facade.NodeAdd("Lamp"); });
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, taken.GetErrorCode()) << "a creation";
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::NodeAdd", taken.GetSourceFunction());
    // Only the taken name is searched for, so the wording around it is left open.
    EXPECT_NE(std::string::npos, taken.GetDescription().find("Lamp"));
}

TEST_F(WrapperContractTest, ACloneOwnsItsValuesAndLeavesTheOriginalAlone)
{
    TorvaneApi::INode* original = facade.NodeAdd("Lamp");
    original->AddProperty("Note")->SetValue("bright");
    // Unlike "Note", which is added first, "Component" is set directly. The clone must not take
    // this value over: it reads "False" while the original keeps "True".
    original->SetPropertyValue("Component", "True");
    // The two flag values differ, so a clone that swapped them would be noticed.
    original->SetOwnerFlags(3);
    original->SetAccessLevelFlags(5);

    Core::CBase* clone = original->Clone("Lamp2", nullptr);
    ASSERT_NE(nullptr, clone);
    // The copy is a real node in the scene, not just a second API object on the first node.
    EXPECT_TRUE(Scene().hasSceneNode("Lamp2"));
    EXPECT_EQ("Lamp2", clone->GetName());
    EXPECT_EQ("bright", clone->GetPropertyValue("Note"));
    EXPECT_EQ("False", clone->GetPropertyValue("Component"));
    EXPECT_EQ("True", original->GetPropertyValue("Component"));
    EXPECT_EQ(3u, clone->GetOwnerFlags());
    EXPECT_EQ(5u, clone->GetAccessLevelFlags());

    // Each owns its properties: changing or freeing one leaves the other.
    clone->SetPropertyValue("Note", "dim");
    EXPECT_EQ("bright", original->GetPropertyValue("Note"));
    // Freeing the original after the clone was changed shows that the clone's properties do not
    // live in the original's storage.
    facade.NodeRemove(original);
    EXPECT_EQ("dim", clone->GetPropertyValue("Note"));
}

TEST_F(WrapperContractTest, MovablesForwardToOgreAndFindTheirNodes)
{
    Ogre::Light* light = Scene().createLight("Sun");
    // LinkedMovable returns a more general type, so the cast relies on a light being given a
    // CLight; the object type is checked next.
    auto* api = static_cast<TorvaneApi::CLight*>(Prismane::LinkedMovable(light, facade.GetFacadeRef()));
    EXPECT_EQ(Core::BOT_LIGHT, api->GetObjectType());
    EXPECT_EQ(&facade, api->GetParent());
    EXPECT_EQ(nullptr, api->GetParentNode()) << "not attached";
    EXPECT_EQ(nullptr, api->GetParentTagPoint());

    api->SetVisibilityFlags(0xF0);
    api->AddVisibilityFlags(0x01);
    api->RemoveVisibilityFlags(0x10);
    // 0xF0 with 0x01 added is 0xF1, and taking 0x10 away leaves 0xE1. The value is read from Ogre
    // first, to show that the calls reached the light and not just a copy in the wrapper.
    EXPECT_EQ(0xE1u, light->getVisibilityFlags());
    EXPECT_EQ(0xE1u, api->GetVisibilityFlags());
    api->SetRenderingDistance(42);
    EXPECT_EQ(42.0f, api->GetRenderingDistance());
    api->SetCastShadows(false);
    EXPECT_FALSE(api->GetCastShadows());

    Ogre::SceneNode* node = Scene().getRootSceneNode()->createChildSceneNode("Holder");
    node->attachObject(light);
    // The light was attached through Ogre alone, so the parent must be looked up from the light's
    // present attachment rather than remembered from an API call.
    EXPECT_EQ(facade.NodeGet("Holder"), api->GetParentNode());
    EXPECT_EQ(nullptr, api->GetParentTagPoint()) << "a plain scene node";
}

}
