// The five trigger factories of the factory table on the real logic module
// and the graphics facade over a headless Ogre: the body a trigger made at
// run time gets (node, primitive mesh in its material, the two components,
// names made unique from fixed base names), what differs by kind (the
// round trigger's node at the actor, the map exit's persistence, handlers
// and placing), the removal of that body, a scene file's trigger keeping
// its scene objects, and the box area following its node.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"

#include "game/world/actors/ActorBoxTriggers.h"
#include "game/world/actors/ActorLoadMapTrigger.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/TriggerBody.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/flow/module/ActorFactoryTable.h"

#include "tests/support/HeadlessFacade.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>

#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneMath::CVector3;

// A plain actor type for the logic module, which the box test uses to make the "Player" that
// triggers watch by default.
const SFactoryRow kTriggerMarkerRow = {"Marker", false, false, nullptr, 0};

/// What one trigger kind's run-time body and set-up are.
struct SFactoryKind
{
    // Counted from 1, so SetUp takes one off to index the rows: position 206 is row index 205.
    int position;                 ///< its row of the factory table
    const char* type;
    // The first trigger gets these names as they stand and the second gets them with "1" added, as
    // in "TriggerNode" and "TriggerNode1".
    const char* node;             ///< base names
    const char* mesh;
    const char* nodeComponent;
    const char* meshComponent;
    const char* primitive;        ///< the mesh shown
    const char* material;
    bool nodeAtActor;             ///< the node starts where the actor is
    bool automaticUpdate;         ///< after CreateInstance
    bool mapExit;                 ///< never persistent, no handlers, placeable, polygon mode left alone
};

// The first four kinds share the same base names for nodes, meshes and components. A test that
// goes through the kinds has to remove one kind's triggers before the next, or the expected
// suffixes no longer fit.
const SFactoryKind kFactoryKinds[] = {
    {206, "RoundTrigger", "TriggerNode", "TriggerMeshInstance", "TriggerNodeComp", "TriggerMeshInstanceComp",
     "primitive_Sphere.mesh", "force_area", true, true, false},
    {207, "BoxTrigger", "TriggerNode", "TriggerMeshInstance", "TriggerNodeComp", "TriggerMeshInstanceComp",
     "primitive_Box.mesh", "TriggerMat", false, true, false},
    {211, "SafeHeavenTrigger", "TriggerNode", "TriggerMeshInstance", "TriggerNodeComp", "TriggerMeshInstanceComp",
     "primitive_Box.mesh", "TriggerMat", false, true, false},
    {208, "SoundEffectVolume", "TriggerNode", "TriggerMeshInstance", "TriggerNodeComp", "TriggerMeshInstanceComp",
     "primitive_Box.mesh", "force_area", false, false, false},
    {210, "LoadMapTrigger", "LoadMapTriggerNode", "LoadMapTriggerMeshInstance", "LoadMapTriggerNodeComp",
     "LoadMapTriggerMeshInstanceComp", "primitive_Box.mesh", "ActorInfluence", false, false, true},
};

// Joins the real logic module to a graphics facade over an Ogre scene without a window, so the
// tests can compare what the trigger reports with what the Ogre scene really holds.
class TriggerFactoriesTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // Both primitives are cubes here, the sphere included. The tests check the name of the
        // mesh shown and never its shape, but a mesh of that name has to exist before an entity
        // can be made from it.
        headless.ogre.MakeCubeMesh("primitive_Box.mesh");
        headless.ogre.MakeCubeMesh("primitive_Sphere.mesh");
        for (const char* material : {"force_area", "TriggerMat", "ActorInfluence"})
            headless.ogre.MakeMaterial(material);
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        // Only the five trigger rows are registered, taken from the real table, so a row that
        // moves there shows up here as a wrong or missing type.
        for (const SFactoryKind& kind : kFactoryKinds)
            logic->ActorFactoryRegister(CActorFactoryTable::Rows()[static_cast<std::size_t>(kind.position - 1)].maker());
        logic->ActorFactoryRegister(new TGameActorFactory<Axilane::CActor>(kTriggerMarkerRow));
    }

    void TearDown() override
    {
        // Scene and project are reset while the graphics interface is still set, because taking
        // down the triggers' bodies needs it. Only then is the pointer withdrawn, and the facade
        // itself, a member of this fixture, goes last.
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        LogicModuleTest::TearDown();
    }

    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }

    TestSupport::CHeadlessFacade headless;
    GameFaceFakes::CHandedApis apis;
};

TEST_F(TriggerFactoriesTest, ATriggerMadeAtRunTimeGetsItsKindsBodyUnderUniqueNamesAndItsRemovalTakesItDown)
{
    for (const SFactoryKind& kind : kFactoryKinds)
    {
        SCOPED_TRACE(kind.type);
        const std::string type = kind.type;
        // The declared events: the area events of the area triggers, none of the map exit.
        TorvaneApi::IEventHandlerBlueprint* declared = logic->ActorFactoryGet(type)->GetBlueprint();
        // 120 is enter, 121 leave and 122 inside. The map exit must declare none of them, so the
        // expectation flips with mapExit.
        for (std::int16_t id : {120, 121, 122})
            EXPECT_EQ(!kind.mapExit, declared->GetEventHandler(id) != nullptr) << id;

        // A scene file's trigger comes bare, with the actor's own automatic update.
        TorvaneApi::IActor* bare = logic->ActorAdd("Bare" + type, type, nullptr);
        // ActorAdd makes no body, so no scene names are taken and the first run-time trigger below
        // still gets the names without a suffix.
        EXPECT_TRUE(bare->ComponentGetAll().empty());
        EXPECT_TRUE(bare->GetAutomaticUpdate());
        logic->ActorRemove(bare);

        std::vector<TorvaneApi::IActor*> made;
        // Two of each kind live at the same time, since only a second one meets names already in
        // use and shows how they are made unique.
        for (int index = 0; index < 2; ++index)
        {
            const std::string suffix = index == 0 ? "" : "1";
            TorvaneApi::IActor* trigger = logic->ActorCreate(type + std::to_string(index), type, nullptr);
            ASSERT_NE(nullptr, trigger);
            made.push_back(trigger);
            auto* body = dynamic_cast<CTriggerBody*>(trigger);
            ASSERT_NE(nullptr, body);
            EXPECT_TRUE(trigger->IsInstanced());
            EXPECT_EQ(kind.automaticUpdate, trigger->GetAutomaticUpdate());
            ASSERT_NE(nullptr, body->GetNodeComponent());
            ASSERT_NE(nullptr, body->GetMeshInstanceComponent());
            EXPECT_EQ(kind.nodeComponent + suffix, body->GetNodeComponent()->GetName());
            EXPECT_EQ(kind.meshComponent + suffix, body->GetMeshInstanceComponent()->GetName());
            EXPECT_EQ(trigger, body->GetNodeComponent()->GetParentActor());
            EXPECT_TRUE(body->GetNodeComponent()->IsInstanced());
            EXPECT_TRUE(body->GetNodeComponent()->GetLocked());

            // Asserted before the objects are fetched, as Ogre throws when asked for a node or
            // entity it does not have.
            ASSERT_TRUE(Scene().hasSceneNode(kind.node + suffix));
            ASSERT_TRUE(Scene().hasEntity(kind.mesh + suffix));
            Ogre::SceneNode* node = Scene().getSceneNode(kind.node + suffix);
            Ogre::Entity* entity = Scene().getEntity(kind.mesh + suffix);
            // The node hangs directly from the root and the mesh from the node, so moving the node
            // moves the mesh with it.
            EXPECT_EQ(Scene().getRootSceneNode(), node->getParentSceneNode());
            EXPECT_EQ(node, entity->getParentSceneNode());
            EXPECT_EQ(kind.primitive, entity->getMesh()->getName());
            EXPECT_EQ(kind.material, entity->getSubEntity(0)->getMaterialName());
            EXPECT_FALSE(entity->getCastShadows());
            // Ogre leaves this on for a new sub entity, and the map exit keeps it that way. For
            // the other kinds it is off, so the camera's polygon mode does not replace the one in
            // their material.
            EXPECT_EQ(kind.mapExit, entity->getSubEntity(0)->getPolygonModeOverrideable());

            TorvaneApi::IEventHandlerBlueprint* own = trigger->GetBlueprint();
            if (kind.mapExit)
            {
                EXPECT_TRUE(trigger->GetPlaceable());
                EXPECT_EQ(nullptr, own->GetEventHandler(120));
            }
            else
            {
                ASSERT_NE(nullptr, own->GetEventHandler(120));
                // The conventions decide what an owner hears: enter and leave are passed to the
                // parent, while inside has no flag and stays with the trigger.
                EXPECT_EQ(TorvaneApi::EHCC_CALL_PARENT_EVENT, own->GetEventHandler(120)->GetCallConvention());
                EXPECT_EQ(TorvaneApi::EHCC_CALL_PARENT_EVENT, own->GetEventHandler(121)->GetCallConvention());
                EXPECT_EQ(0, own->GetEventHandler(122)->GetCallConvention());
            }
        }
        // Removed only after both have been checked, because taking the first away earlier would
        // free its names for the second.
        for (TorvaneApi::IActor* trigger : made)
            logic->ActorRemove(trigger);
        for (const char* suffix : {"", "1"})
        {
            EXPECT_FALSE(Scene().hasSceneNode(kind.node + std::string(suffix))) << "left behind";
            EXPECT_FALSE(Scene().hasEntity(kind.mesh + std::string(suffix))) << "left behind";
        }
        // The removal must take the node and mesh components out of the logic module as well as
        // the Ogre objects out of the scene.
        EXPECT_TRUE(logic->ComponentGetAll().empty());
    }
}

TEST_F(TriggerFactoriesTest, ARunTimeTriggerIsPersistentAsAskedButAMapExitNever)
{
    for (const SFactoryKind& kind : kFactoryKinds)
    {
        SCOPED_TRACE(kind.type);
        // The cast reaches CreateInstance, which takes the persistent flag as an argument.
        // ActorCreate as called in these tests has no such choice.
        auto* factory = dynamic_cast<CGameActorFactory*>(logic->ActorFactoryGet(kind.type));
        ASSERT_NE(nullptr, factory);
        for (bool persistent : {true, false})
        {
            TorvaneApi::IActor* trigger = factory->CreateInstance(nullptr, std::string("Made") + kind.type, persistent);
            ASSERT_NE(nullptr, trigger);
            // A box trigger asked for as persistent is persistent, whereas a map exit gives false
            // for both values of the flag.
            EXPECT_EQ(persistent && !kind.mapExit, trigger->GetPersistent()) << persistent;
            // Made by the factory directly, so it is given back to the factory. The name is the
            // same in both passes, and the first trigger has to be gone before the second is made.
            factory->Destroy(trigger);
        }
    }
}

TEST_F(TriggerFactoriesTest, ASetUpThatFailsLeavesNothingOfTheTriggerBehind)
{
    // With its mesh gone, the round trigger's set-up fails part of the way through, and whatever
    // was already made has to be taken back: the actor, the node, the entity and the components.
    Ogre::MeshManager::getSingleton().remove("primitive_Sphere.mesh", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    EXPECT_THROW(logic->ActorCreate("Lost", "RoundTrigger", nullptr), Core::CCoreException);
    EXPECT_THROW(logic->ActorGet("Lost"), Core::CCoreException);
    EXPECT_FALSE(Scene().hasSceneNode("TriggerNode"));
    EXPECT_FALSE(Scene().hasEntity("TriggerMeshInstance"));
    EXPECT_TRUE(logic->ComponentGetAll().empty());
    // The other kinds are made as before.
    TorvaneApi::IActor* box = logic->ActorCreate("Kept", "BoxTrigger", nullptr);
    ASSERT_NE(nullptr, box);
    // The name without a suffix shows that the failed trigger gave its names back. A component
    // left behind would have turned this one into "TriggerNodeComp1".
    EXPECT_EQ("TriggerNodeComp", dynamic_cast<CTriggerBody*>(box)->GetNodeComponent()->GetName());
}

TEST_F(TriggerFactoriesTest, ARunTimeBoxIsItsNodesUnitBoxAsTheTriggerPlacesTurnsAndScalesIt)
{
    // Named "Player" because that is the reference a trigger watches unless told otherwise. It has
    // to exist before the box is asked about it.
    TorvaneApi::IActor* player = logic->ActorAdd("Player", "Marker", nullptr);
    auto* box = dynamic_cast<CActorBoxTrigger*>(logic->ActorCreate("Gate", "BoxTrigger", nullptr));
    ASSERT_NE(nullptr, box);
    box->SetPosition(CVector3(10.0f, 0.0f, 0.0f));
    // The unit box reaches 0.5 to each side, so this scale makes it 4 along x and 1 along y and z.
    // Around (10, 0, 0) x runs from 6 to 14: 13.9 is inside, 14.0 is on the face and counts, 14.1
    // is outside, and so is a z of 1.1.
    box->SetScale(CVector3(8.0f, 2.0f, 2.0f));   // 8 along x, 2 across
    const struct
    {
        CVector3 at;
        bool inside;
    } straight[] = {
        {CVector3(13.9f, 0.0f, 0.0f), true},  {CVector3(14.0f, 0.9f, 0.9f), true},
        {CVector3(14.1f, 0.0f, 0.0f), false}, {CVector3(10.0f, 0.0f, 1.1f), false},
    };
    for (const auto& one : straight)
    {
        player->SetPosition(one.at);
        EXPECT_EQ(one.inside, box->IsReferenceInside()) << one.at.x << ", " << one.at.y << ", " << one.at.z;
    }
    // Turned a quarter about y: the long side lies along z.
    box->SetOrientation(TorvaneMath::CQuaternion(std::sqrt(0.5f), 0.0f, std::sqrt(0.5f), 0.0f));
    // After the turn the box reaches 4 along z and only 1 along x, from 9 to 11. The point with z
    // 3.9 is therefore inside now, and x 13.9, inside before the turn, is outside. No update runs
    // in between, so the area has to follow the node at once.
    player->SetPosition(CVector3(10.0f, 0.0f, 3.9f));
    EXPECT_TRUE(box->IsReferenceInside());
    player->SetPosition(CVector3(13.9f, 0.0f, 0.0f));
    EXPECT_FALSE(box->IsReferenceInside());
}

TEST_F(TriggerFactoriesTest, ASceneFilesTriggerKeepsItsSceneObjectsWhenItIsRemoved)
{
    // One area trigger and the map exit, as their removal must follow the same rule.
    for (const char* type : {"RoundTrigger", "LoadMapTrigger"})
    {
        SCOPED_TRACE(type);
        TorvaneApi::IActor* trigger = logic->ActorAdd("Filed", type, nullptr);
        TorvaneApi::INode* node = headless.facade.NodeAdd("FiledNode");
        auto* component = dynamic_cast<TorvaneApi::IComponentNode*>(logic->ComponentAdd("FiledNodeComp", "Node", nullptr));
        ASSERT_NE(nullptr, component);
        component->SetComponentObject(node);
        // Gives the bare trigger a node component by hand, much as loading a scene would. The
        // trigger did not make this node itself, and that is what separates it from the bodies
        // that ActorCreate builds and removal destroys.
        trigger->ComponentAdd(component);
        logic->ActorRemove(trigger);
        EXPECT_TRUE(Scene().hasSceneNode("FiledNode"));
        // The node outlives the trigger, so the test removes it itself. Otherwise "FiledNode"
        // would still be taken when the second type adds it.
        headless.facade.NodeRemove(node);
    }
}

}
