// An NPC dressed by its template on the real logic module and the graphics
// facade over a headless Ogre: the node under the scene root with its
// turned helper and the mesh in the template's material, registered for
// animation; the six clothing colours, each one of its part's four
// candidates shifted within the part's degree, on every sub-mesh; a second
// template replacing the first body; a template missing candidates; a board
// dressed plainly; and the factory's removal leaving nothing behind.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/world/units/party/HumanBody.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/NPCUnitFactory.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/MeshFixtures.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSubEntity.h>

#include <TorvaneApi/GraphicsMeshes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CNPCUnit;

/// Candidate `k` (1 .. 4) of part `p` (0 .. 5): channels apart from each
/// other and from the clamps; the top byte is noise the colour must drop.
int Candidate(int p, int k)
{
    const int red = 40 + p * 10 + k;
    const int green = 100 + k * 3;
    const int blue = 150 + p;
    return (k == 2 ? 0x7F000000 : 0) | red | (green << 8) | (blue << 16);
}

class NPCAppearanceTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Human.mesh"));
        // Two of the four walking animations an NPC binds: the lookups end at the third.
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().getByName("Human.mesh.skeleton", "General");
        for (const char* animation : {"idle1", "walk"})
            if (!skeleton->hasAnimation(animation))
                skeleton->createAnimation(animation, 1.0f);
        if (!Ogre::MaterialManager::getSingleton().resourceExists("HumanLook", "General"))
            Ogre::MaterialManager::getSingleton().create("HumanLook", "General");
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        logic->ActorFactoryRegister(new Ashgrave::CNPCUnitFactory());
        Ashgrave::CRPGNPCTemplate* townsman = game.templates.GetOrCreateNPCTemplate("Townsman");
        townsman->SetPropertyValue("Name", "Townsman");
        townsman->SetPropertyValue("Mesh", "Human.mesh");
        townsman->SetPropertyValue("Material", "HumanLook");
        for (int p = 0; p < 6; ++p)
        {
            const Ashgrave::SHumanColourPart& part = Ashgrave::kHumanColourParts[p];
            townsman->SetPropertyValue(std::string("Alter_color_degree_") + part.degree,
                                       std::to_string(kDegrees[p]));
            for (int k = 1; k <= 4; ++k)
                townsman->SetPropertyValue(part.property + std::to_string(k), std::to_string(Candidate(p, k)));
        }
        Ashgrave::CRPGNPCTemplate* patchy = game.templates.GetOrCreateNPCTemplate("Patchy");
        patchy->SetPropertyValue("Name", "Patchy");
        patchy->SetPropertyValue("Mesh", "Human.mesh");
        Ashgrave::CRPGNPCTemplate* board = game.templates.GetOrCreateNPCTemplate("Noticeboard");
        board->SetPropertyValue("Mesh", "Human.mesh");
        board->SetPropertyValue("Board", "1");
        game.random.Seed(5u);
    }

    void TearDown() override
    {
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        Ogre::MaterialManager::getSingleton().remove("HumanLook", "General");
        LogicModuleTest::TearDown();
    }

    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }
    /// Which of the NPC's scene objects exist.
    std::vector<bool> BodyOf(const std::string& name)
    {
        return {Scene().hasSceneNode(name + "Node"), Scene().hasSceneNode(name + "HelperNode"),
                Scene().hasEntity(name + "Mesh")};
    }
    CNPCUnit* Make(const std::string& name)
    {
        return dynamic_cast<CNPCUnit*>(logic->ActorCreate(name, "NPCUnit", nullptr));
    }
    /// The mesh instance the NPC wears, or null.
    TorvaneApi::IMeshInstance* MeshOf(CNPCUnit& npc)
    {
        return npc.MeshComponent != nullptr
                   ? dynamic_cast<TorvaneApi::IMeshInstance*>(npc.MeshComponent->GetWrappedObject())
                   : nullptr;
    }

    /// The brightness degree of each part: shoes, pants, belt, shirt, skin, buttons.
    const int kDegrees[6] = {0, 10, -10, 0, 1, 0};

    TestSupport::CHeadlessFacade headless;
    TestSupport::CMeshFixtures fixtures;
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedApis apis;
    Ashgrave::CAbsentRpgWorld world;
    RpgFakes::CHandedRpgGame game{world};
};

TEST_F(NPCAppearanceTest, ATemplateDressesTheNPCInItsMeshAndOneShiftedCandidateColourPerPart)
{
    std::vector<std::set<int>> drawn(6);
    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE("NPC " + std::to_string(round));
        const std::string name = "Town" + std::to_string(round);
        CNPCUnit* npc = Make(name);
        ASSERT_NE(nullptr, npc);
        npc->SetPosition(TorvaneMath::CVector3(3.0f, 0.0f, -4.0f));
        npc->SetPropertyValue("Template", "Townsman");
        ASSERT_EQ((std::vector<bool>{true, true, true}), BodyOf(name));
        Ogre::SceneNode* node = Scene().getSceneNode(name + "Node");
        Ogre::SceneNode* helper = Scene().getSceneNode(name + "HelperNode");
        Ogre::Entity* mesh = Scene().getEntity(name + "Mesh");
        EXPECT_EQ(Scene().getRootSceneNode(), node->getParentSceneNode());
        EXPECT_EQ(Ogre::Vector3(3.0f, 0.0f, -4.0f), node->getPosition()) << "the body stands where the NPC is";
        EXPECT_EQ(node, helper->getParentSceneNode());
        EXPECT_NEAR(180.0f, std::fabs(helper->getOrientation().getYaw().valueDegrees()), 0.01f);
        EXPECT_EQ(helper, mesh->getParentSceneNode());
        EXPECT_EQ("HumanLook", mesh->getSubEntity(0)->getMaterialName());
        EXPECT_TRUE(headless.facade.AnimationIsMeshInstanceRegistered(MeshOf(*npc)));
        ASSERT_NE(nullptr, npc->Idle1Animation);
        ASSERT_NE(nullptr, npc->WalkAnimation);
        EXPECT_EQ("idle1", npc->Idle1Animation->GetName());
        EXPECT_EQ("walk", npc->WalkAnimation->GetName());
        EXPECT_EQ(nullptr, npc->RunBackAnimation) << "the mesh has no run_back";
        EXPECT_EQ(nullptr, npc->RunAnimation) << "the lookups ended at run_back";
        ASSERT_NE(nullptr, npc->NodeComponent);
        EXPECT_TRUE(npc->NodeComponent->IsInstanced());
        EXPECT_TRUE(npc->MeshComponent->IsInstanced());
        EXPECT_EQ(npc->HelperNode, dynamic_cast<TorvaneApi::INode*>(headless.facade.NodeGet(name + "HelperNode")));

        for (int p = 0; p < 6; ++p)
        {
            const Ashgrave::SHumanColourPart& part = Ashgrave::kHumanColourParts[p];
            SCOPED_TRACE(part.property);
            const int value = std::stoi(npc->GetPropertyValue(part.property));
            ASSERT_EQ(0, value & ~0x00FFFFFF) << "only the low 24 bits are a colour";
            const int red = value & 0xFF, green = (value >> 8) & 0xFF, blue = (value >> 16) & 0xFF;
            // The candidate the colour came from: the one all three channels are shifted from alike.
            int from = 0;
            for (int k = 1; k <= 4 && from == 0; ++k)
            {
                const int c = Candidate(p, k);
                const int shift = red - (c & 0xFF);
                const int most = std::abs(kDegrees[p]) - 1;
                const bool inBand = kDegrees[p] == 0 ? shift == 0 : kDegrees[p] > 0 ? shift >= 0 && shift <= most
                                                                                     : shift <= 0 && shift >= -most;
                if (inBand && green - ((c >> 8) & 0xFF) == shift && blue - ((c >> 16) & 0xFF) == shift)
                    from = k;
            }
            EXPECT_NE(0, from) << "the colour " << value << " is no candidate of the part shifted within its degree";
            drawn[static_cast<std::size_t>(p)].insert(from);
            for (unsigned int sub = 0; sub < mesh->getNumSubEntities(); ++sub)
                EXPECT_EQ(Ogre::Vector4(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f),
                          mesh->getSubEntity(sub)->getCustomParameter(static_cast<std::size_t>(part.index)));
        }
    }
    for (int p = 0; p < 6; ++p)
        EXPECT_GE(drawn[static_cast<std::size_t>(p)].size(), 2u) << Ashgrave::kHumanColourParts[p].property
                                                                 << ": the candidates are drawn, not fixed";
}

TEST_F(NPCAppearanceTest, ANewTemplateReplacesTheBodyAndTheFactoryTakesItAllDown)
{
    CNPCUnit* npc = Make("Changer");
    ASSERT_NE(nullptr, npc);
    npc->SetPropertyValue("Template", "Townsman");
    const std::string shoes = npc->GetPropertyValue("ShoesColour");

    // Every candidate missing: the parts keep their colours and the log says so once.
    EXPECT_NO_THROW(npc->SetPropertyValue("Template", "Patchy"));
    EXPECT_EQ((std::vector<bool>{true, true, true}), BodyOf("Changer"));
    EXPECT_EQ(2u, logic->ComponentGetAll().size()) << "the first body's components went";
    EXPECT_EQ(shoes, npc->GetPropertyValue("ShoesColour"));
    EXPECT_EQ(1, log.Count("The template \"Patchy\" gives no \"ShoesColour")) << log.Text();

    // A board: dressed with no colours and, once it is marked, neither
    // registered for animation nor given walking animations.
    npc->SetPropertyValue("Template", "Noticeboard");
    npc->SetPropertyValue("Template", "Noticeboard");
    EXPECT_EQ(shoes, npc->GetPropertyValue("ShoesColour"));
    EXPECT_EQ(nullptr, npc->Idle1Animation);
    EXPECT_FALSE(headless.facade.AnimationIsMeshInstanceRegistered(MeshOf(*npc)));
    npc->OnEnterWorld();
    EXPECT_EQ(nullptr, npc->Planner);
    EXPECT_EQ(nullptr, npc->PathFinder);
    EXPECT_EQ(nullptr, npc->IdleState);
    EXPECT_FALSE(npc->Lantern) << "a board carries no lantern";
    npc->OnLeaveWorld();

    logic->ActorRemove(npc);
    EXPECT_EQ((std::vector<bool>{false, false, false}), BodyOf("Changer"));
    EXPECT_TRUE(logic->ComponentGetAll().empty());
    // The name is free for an NPC made again.
    CNPCUnit* again = Make("Changer");
    ASSERT_NE(nullptr, again);
    again->SetPropertyValue("Template", "Townsman");
    EXPECT_EQ((std::vector<bool>{true, true, true}), BodyOf("Changer"));
    // A mesh component taken off from outside takes the walking animations with it.
    TorvaneApi::IComponent* meshComponent = again->MeshComponent;
    ASSERT_NE(nullptr, again->Idle1Animation);
    again->ComponentRemove(meshComponent);
    EXPECT_EQ(nullptr, again->Idle1Animation);
    EXPECT_EQ(nullptr, again->WalkAnimation);
    logic->ActorRemove(again);
    logic->ComponentRemove(meshComponent);
}

}
