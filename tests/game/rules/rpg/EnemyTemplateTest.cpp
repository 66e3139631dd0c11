// An enemy dressed by its template on the real logic module and the graphics
// facade over a headless Ogre: its node, helper node and mesh with the
// material of its class, the clothing colours on every sub-mesh, the
// animation set as far as the mesh has it, a second template replacing the
// first, a body that cannot be built undone, and the factory's removal
// leaving nothing of it in the scene.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/world/units/enemies/EnemyUnit.h"
#include "game/world/units/enemies/EnemyUnitFactory.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CEnemyUnit;

/// The materials an "EnemyUnit" of every class may wear.
std::vector<std::string> DedaroMaterials()
{
    std::vector<std::string> names;
    for (const char* look : {"Dedaro1", "Dedaro1_1", "Dedaro1_2", "Dedaro1_3"})
        for (const char* suffix : {"", "_leader", "_miniboss", "_boss"})
            names.push_back(std::string(look) + suffix);
    return names;
}

class EnemyTemplateTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Dedaro.mesh"));
        for (const std::string& material : DedaroMaterials())
            if (!Ogre::MaterialManager::getSingleton().resourceExists(material, "General"))
                Ogre::MaterialManager::getSingleton().create(material, "General");
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        logic->ActorFactoryRegister(new Ashgrave::CEnemyUnitFactory());
        Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
        const std::vector<std::pair<std::string, std::string>> values = {
            {"Mesh", "Dedaro.mesh"},         {"Material", "Ignored"},           {"Threat_area", "30"},
            {"Alter_color_degree_pants", "10"}, {"Strength", "12"},             {"Alias", "Walker"}};
        for (const auto& value : values)
            grunt->SetPropertyValue(value.first, value.second);
        for (int candidate = 1; candidate <= 4; ++candidate)
        {
            grunt->SetPropertyValue("ShoesColour" + std::to_string(candidate), "255");      // red
            grunt->SetPropertyValue("PantsColour" + std::to_string(candidate), "65280");    // green
        }
        game.templates.GetOrCreateMonstersTemplate("Ghost")->SetPropertyValue("Mesh", "Missing.mesh");
    }

    void TearDown() override
    {
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        for (const std::string& material : DedaroMaterials())
            Ogre::MaterialManager::getSingleton().remove(material, "General");
        LogicModuleTest::TearDown();
    }

    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }
    /// Which of the enemy's scene objects exist.
    std::vector<bool> BodyOf(const std::string& name)
    {
        return {Scene().hasSceneNode(name + "Node"), Scene().hasSceneNode(name + "HelperNode"),
                Scene().hasEntity(name + "Mesh")};
    }
    CEnemyUnit* Make(const std::string& name)
    {
        return dynamic_cast<CEnemyUnit*>(logic->ActorCreate(name, "EnemyUnit", nullptr));
    }

    TestSupport::CHeadlessFacade headless;
    TestSupport::CMeshFixtures fixtures;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedSettings settings;
    Ashgrave::CAbsentRpgWorld world;
    RpgFakes::CHandedRpgGame game{world};
};

TEST_F(EnemyTemplateTest, ATemplateBuildsTheBodyInItsClassesLookWithTheColoursAndTheAnimationsTheMeshHas)
{
    CEnemyUnit* enemy = Make("Dedaro");
    ASSERT_NE(nullptr, enemy);
    enemy->EnemyClass = 1;
    enemy->SetPropertyValue("Template", "Grunt");
    ASSERT_EQ((std::vector<bool>{true, true, true}), BodyOf("Dedaro"));
    Ogre::SceneNode* node = Scene().getSceneNode("DedaroNode");
    Ogre::SceneNode* helper = Scene().getSceneNode("DedaroHelperNode");
    EXPECT_EQ(Scene().getRootSceneNode(), node->getParentSceneNode());
    EXPECT_EQ(node, helper->getParentSceneNode());
    EXPECT_NEAR(180.0f, helper->getOrientation().getYaw().valueDegrees() < 0.0f
                            ? -helper->getOrientation().getYaw().valueDegrees()
                            : helper->getOrientation().getYaw().valueDegrees(),
                0.01f);
    Ogre::Entity* mesh = Scene().getEntity("DedaroMesh");
    EXPECT_EQ(helper, mesh->getParentSceneNode());
    const std::set<std::string> leaderLooks = {"Dedaro1_leader", "Dedaro1_1_leader", "Dedaro1_2_leader",
                                               "Dedaro1_3_leader"};
    EXPECT_EQ(1u, leaderLooks.count(mesh->getSubEntity(0)->getMaterialName()))
        << mesh->getSubEntity(0)->getMaterialName() << ": a plain dedaro wears one of its four looks";
    ASSERT_NE(nullptr, enemy->NodeComponent);
    ASSERT_NE(nullptr, enemy->MeshComponent);
    EXPECT_TRUE(enemy->NodeComponent->IsInstanced());
    EXPECT_TRUE(enemy->MeshComponent->IsInstanced());

    // The shoes' candidates are all red and unshifted; the pants' green shifts alike on every channel.
    EXPECT_EQ("255", enemy->GetPropertyValue("ShoesColour"));
    for (unsigned int part = 0; part < mesh->getNumSubEntities(); ++part)
        EXPECT_EQ(Ogre::Vector4(1.0f, 0.0f, 0.0f, 1.0f), mesh->getSubEntity(part)->getCustomParameter(0));
    const int pants = std::stoi(enemy->GetPropertyValue("PantsColour"));
    const int red = pants & 0xFF;
    EXPECT_EQ(0xFF, (pants >> 8) & 0xFF);
    EXPECT_EQ(red, (pants >> 16) & 0xFF) << "red and blue shift alike";
    EXPECT_LE(red, 9);
    // A scene loaded by path brings the meshes back without their parameters: the colours go on again.
    for (std::uintptr_t flags : {std::uintptr_t{0x2}, std::uintptr_t{0x42}})
    {
        mesh->getSubEntity(0)->setCustomParameter(0, Ogre::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
        EXPECT_EQ(0, enemy->PostSerialize(nullptr, true, reinterpret_cast<void*>(flags), nullptr));
        EXPECT_EQ(flags == 0x42 ? Ogre::Vector4(1.0f, 0.0f, 0.0f, 1.0f) : Ogre::Vector4(0.0f, 0.0f, 0.0f, 1.0f),
                  mesh->getSubEntity(0)->getCustomParameter(0))
            << "flags " << flags;
    }

    // The mesh has walk1 but no walk2: the set ends there.
    EXPECT_NE(nullptr, enemy->GetAnimation(Ashgrave::ENEMY_WALK1));
    EXPECT_EQ(nullptr, enemy->GetAnimation(Ashgrave::ENEMY_WALK2));
    EXPECT_EQ(nullptr, enemy->GetAnimation(Ashgrave::ENEMY_ATK1));
    EXPECT_EQ(30.0f, enemy->AIWakeDistance);
    EXPECT_EQ("Walker", enemy->DisplayAlias);
    EXPECT_EQ(12, enemy->RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_STRENGTH)->level);

    // A second template replaces the body (a boss now); the factory's removal takes it all down.
    enemy->EnemyClass = 3;
    enemy->SetPropertyValue("Template", "Grunt");
    ASSERT_EQ((std::vector<bool>{true, true, true}), BodyOf("Dedaro"));
    const std::string bossLook = Scene().getEntity("DedaroMesh")->getSubEntity(0)->getMaterialName();
    EXPECT_EQ("_boss", bossLook.substr(bossLook.size() - 5)) << bossLook;
    EXPECT_EQ(2u, logic->ComponentGetAll().size());
    logic->ActorRemove(enemy);
    EXPECT_EQ((std::vector<bool>{false, false, false}), BodyOf("Dedaro"));
    EXPECT_TRUE(logic->ComponentGetAll().empty());
}

TEST_F(EnemyTemplateTest, TheBodyStandsWhereTheEnemyIsPlacedBeforeOrAfterItsDressing)
{
    // The unit reads its place from its body: a body left at the origin
    // would put every enemy there.
    CEnemyUnit* enemy = Make("Placed");
    ASSERT_NE(nullptr, enemy);
    enemy->SetPosition(TorvaneMath::CVector3(4.0f, 0.0f, -3.0f));
    enemy->SetPropertyValue("Template", "Grunt");
    EXPECT_EQ(Ogre::Vector3(4.0f, 0.0f, -3.0f), Scene().getSceneNode("PlacedNode")->getPosition()) << "placed first";
    EXPECT_EQ(TorvaneMath::CVector3(4.0f, 0.0f, -3.0f), enemy->GetPosition());

    // Dressed first, then placed and turned, as the wave spawner does; a new template keeps the place.
    enemy->SetPosition(TorvaneMath::CVector3(-7.0f, 0.0f, 5.0f));
    enemy->SetOrientation(TorvaneMath::CQuaternion(TorvaneMath::CRadian(1.0f), TorvaneMath::CVector3(0.0f, 1.0f, 0.0f)));
    for (const char* step : {"placed after", "dressed again"})
    {
        SCOPED_TRACE(step);
        Ogre::SceneNode* node = Scene().getSceneNode("PlacedNode");
        EXPECT_EQ(Ogre::Vector3(-7.0f, 0.0f, 5.0f), node->getPosition());
        EXPECT_EQ(TorvaneMath::CVector3(-7.0f, 0.0f, 5.0f), enemy->GetPosition());
        EXPECT_TRUE(node->getOrientation().equals(Ogre::Quaternion(Ogre::Radian(1.0f), Ogre::Vector3::UNIT_Y),
                                                  Ogre::Radian(1e-4f)));
        enemy->SetPropertyValue("Template", "Grunt");
    }
    logic->ActorRemove(enemy);
}

TEST_F(EnemyTemplateTest, ABodyThatCannotBeBuiltIsUndoneAndTheEnemyStaysWithoutOneOrItsRecord)
{
    CEnemyUnit* ghost = Make("Ghost");
    ASSERT_NE(nullptr, ghost);
    EXPECT_NO_THROW(ghost->SetPropertyValue("Template", "Ghost"));
    EXPECT_NE(nullptr, ghost->TemplateRecord);
    EXPECT_EQ((std::vector<bool>{false, false, false}), BodyOf("Ghost"));
    EXPECT_EQ(nullptr, ghost->NodeComponent);
    EXPECT_EQ(nullptr, ghost->MeshComponent);
    EXPECT_EQ(nullptr, ghost->HelperNode);
    EXPECT_TRUE(logic->ComponentGetAll().empty());
    EXPECT_EQ("", ghost->GetDisplayName()) << "no record is bound without a body";
    logic->ActorRemove(ghost);
}

}
