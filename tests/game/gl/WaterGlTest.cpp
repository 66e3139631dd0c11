// The water actors on the real graphics facade over a GL window, the real
// logic module and the sample's water media: the water actor's surface
// drawn with the sample's GLSL water, whose colour and waves follow the
// actor's properties, and taken down again; the water surface actor's
// Fresnel surface with the "FresnelWater" material on the actor's own
// node, and what its removal takes down.

#include "tests/support/FacadeScene.h"

#include "game/world/actors/factories/ActorFactoryWater.h"
#include "game/world/actors/factories/WaterSurfaceFactory.h"
#include "game/world/things/ActorWater.h"
#include "game/world/things/WaterSurface.h"

#include "tests/game/support/GameFaceFakes.h"

#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/Logic.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace
{

using namespace Ashgrave;

const char* const kGroup = "WaterGl";

class WaterGlTest : public TestSupport::FacadeSceneTest
{
protected:
    WaterGlTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        // The water mesh and, of the sample's material scripts, the water's alone
        // (the others need plug-ins this window does not load).
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        // Added once the group is initialised: its shader sources are found, its scripts not parsed.
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Materials", "FileSystem", kGroup);
        Ogre::DataStreamPtr script =
            Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/Ocean.material");
        Ogre::MaterialManager::getSingleton().parseScript(script, kGroup);

        logicModule = new Axilane::CAxilane();
        logicModule->CreateInterfaces();
        logic = manager()->GetLogicInterface();
        std::string archive = "Game.xml";
        logicModule->PreSerialize(&archive, true, reinterpret_cast<void*>(std::uintptr_t{0x41}), nullptr);
        manager()->SetGraphicsInterface(facade.get());
        apis.graphics = facade.get();
        apis.logic = logic;
        logic->ActorFactoryRegister(new CActorFactoryWater());
        logic->ActorFactoryRegister(new CWaterSurfaceFactory());

        // Looking straight down at the water from 10 m, over black.
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        Camera()->setNearClipDistance(0.1f);
        Camera()->setFarClipDistance(100.0f);
        eye = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 10, 0),
                                                                Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));
        eye->attachObject(Camera());
    }

    void TearDown() override
    {
        apis.graphics = nullptr;
        apis.logic = nullptr;
        if (logicModule != nullptr)
        {
            manager()->ResetScene();
            manager()->ResetProject();
            manager()->SetGraphicsInterface(nullptr);
            logicModule->DestroyInterfaces();
            logicModule->EndModule();
        }
        if (Ogre::ResourceGroupManager* groups = Ogre::ResourceGroupManager::getSingletonPtr())
            if (groups->resourceGroupExists(kGroup))
                groups->destroyResourceGroup(kGroup);
        FacadeSceneTest::TearDown();
    }

    static Axilane::CLogicManager* manager() { return Axilane::CLogicManager::GetInstance(); }

    /// The colour in the middle of a fresh frame.
    Ogre::ColourValue Middle()
    {
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
        return Pixel(Window()->getWidth() / 2, Window()->getHeight() / 2);
    }

    /// The first `count` floats of the named constant of the water pass's vertex program, as Ogre holds them.
    std::vector<float> VertexConstant(const std::string& name, size_t count)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(kWaterMaterial, kGroup);
        const Ogre::GpuProgramParametersSharedPtr parameters =
            material->getTechnique(0)->getPass(0)->getVertexProgramParameters();
        const float* values = parameters->getFloatPointer(parameters->getConstantDefinition(name).physicalIndex);
        return std::vector<float>(values, values + count);
    }

    bool HasNode(const std::string& name) { return Scene()->hasSceneNode(name); }

    Axilane::CAxilane* logicModule = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    Ogre::SceneNode* eye = nullptr;
};

void ExpectColour(const Ogre::ColourValue& wanted, const Ogre::ColourValue& shown)
{
    EXPECT_NEAR(wanted.r, shown.r, 0.03f);
    EXPECT_NEAR(wanted.g, shown.g, 0.03f);
    EXPECT_NEAR(wanted.b, shown.b, 0.03f);
}

TEST_F(WaterGlTest, TheWaterDrawsWithTheSampleShaderWhoseColoursAndWavesFollowItsProperties)
{
    auto* water = dynamic_cast<CActorWater*>(logic->ActorCreate("Lake", "Water", nullptr));
    ASSERT_NE(nullptr, water) << log.Text();
    ASSERT_NE(nullptr, water->GetVertexParameters()) << "the sample's water has a vertex program";
    ASSERT_NE(nullptr, water->GetFragmentParameters()) << "and a fragment program";
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(kWaterMaterial, kGroup);
    ASSERT_TRUE(material);
    EXPECT_TRUE(Scene()->getEntity("LakeWaterMeshInstance")->getSubEntity(0)->getMaterial() == material);

    // Seen from straight above the water shows its deep colour, opaque once
    // it is not see-through, without the reflection.
    water->SetPropertyValue("Reflection_amount", "0");
    water->SetPropertyValue("Transparency", "0");
    water->SetPropertyValue("Water_amount", "1");
    ASSERT_TRUE(material->getBestTechnique() != nullptr) << "GL cannot draw the water" << log.Text();
    struct SCase
    {
        const char* colour;   ///< 0x00BBGGRR
        Ogre::ColourValue shown;
    };
    for (const SCase& one : {SCase{"255", Ogre::ColourValue(1, 0, 0)}, SCase{"65280", Ogre::ColourValue(0, 1, 0)},
                             SCase{"8342528", Ogre::ColourValue(0, 76 / 255.0f, 127 / 255.0f)}})
    {
        SCOPED_TRACE(one.colour);
        water->SetPropertyValue("Deep_colour", one.colour);
        water->SetPropertyValue("Shallow_colour", one.colour);
        ExpectColour(one.shown, Middle());
    }
    // Half see-through: half the black behind it.
    water->SetPropertyValue("Deep_colour", "255");
    water->SetPropertyValue("Shallow_colour", "255");
    water->SetPropertyValue("Transparency", "0.5");
    water->SetPropertyValue("Fresnel_bias", "0");
    ExpectColour(Ogre::ColourValue(0.5f, 0, 0), Middle());

    // The waves' speed reaches the vertex program, both halves of its one constant.
    water->SetPropertyValue("Wave_bump_speed_X", "0.25");
    water->SetPropertyValue("Wave_bump_speed_Y", "0.5");
    EXPECT_EQ((std::vector<float>{0.25f, 0.5f}), VertexConstant("bumpSpeed", 2));
    water->SetPropertyValue("Wave_amplitude", "0.75");
    EXPECT_EQ(std::vector<float>{0.75f}, VertexConstant("waveAmp", 1));

    logic->ActorRemove(water);
    EXPECT_FALSE(HasNode("LakeWaterNode"));
    EXPECT_FALSE(Scene()->hasEntity("LakeWaterMeshInstance"));
    EXPECT_TRUE(logic->ComponentGetAll().empty());
    ExpectColour(Ogre::ColourValue::Black, Middle());
}

TEST_F(WaterGlTest, TheWaterSurfaceHangsAFresnelWaterOnItsNodeAndItsRemovalTakesBothDown)
{
    auto* surface = dynamic_cast<CWaterSurface*>(logic->ActorCreate("Lake", "WaterSurface", nullptr));
    ASSERT_NE(nullptr, surface);
    TorvaneApi::IFresnelSurface* water = surface->GetWaterSurface();
    ASSERT_NE(nullptr, water) << log.Text();
    EXPECT_EQ(water, facade->GetFresnelSurface("LakeWaterSurface"));
    EXPECT_EQ("FresnelWater", water->GetMaterialName());
    ASSERT_NE(nullptr, surface->GetNode());
    EXPECT_EQ("LakeActor", surface->GetNode()->GetName());
    ASSERT_TRUE(HasNode("LakeActor"));
    EXPECT_EQ(Scene()->getRootSceneNode(), Scene()->getSceneNode("LakeActor")->getParentSceneNode());
    EXPECT_EQ("LakeActor", water->GetParentNode()->GetName());
    EXPECT_TRUE(Scene()->getEntity("LakeWaterSurface")->getSubEntity(0)->getMaterialName() == "FresnelWater");
    EXPECT_TRUE(RenderFrames(2)) << log.Text();

    logic->ActorRemove(surface);
    EXPECT_THROW(facade->GetFresnelSurface("LakeWaterSurface"), Core::CCoreException);
    EXPECT_FALSE(HasNode("LakeActor"));
    EXPECT_TRUE(RenderFrames(2)) << log.Text();

    // A surface of the name is there already: the actor keeps its node only, and takes only that down.
    facade->NodeAdd("PondNode");
    facade->NodeGet("SceneRoot")->AddChildNode(facade->NodeGet("PondNode"));
    ASSERT_NE(nullptr, facade->FresnelSurfaceAdd("LakeWaterSurface", "PondNode", "FresnelWater",
                                                 TorvaneMath::CVector3(64, 64, 1), TorvaneMath::CVector3(5, 5, 1), 1,
                                                 TorvaneMath::CVector3(0, 0, 1), TorvaneMath::CVector3(0, 1, 0)));
    surface = dynamic_cast<CWaterSurface*>(logic->ActorCreate("Lake", "WaterSurface", nullptr));
    ASSERT_NE(nullptr, surface);
    EXPECT_NE(nullptr, surface->GetNode());
    EXPECT_EQ(nullptr, surface->GetWaterSurface());
    logic->ActorRemove(surface);
    EXPECT_FALSE(HasNode("LakeActor"));
    EXPECT_NO_THROW(facade->GetFresnelSurface("LakeWaterSurface")) << "the other surface stays";
    facade->FresnelSurfaceRemove("LakeWaterSurface");
}

}
