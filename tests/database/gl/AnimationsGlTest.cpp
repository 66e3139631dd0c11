// The animation stage on a GL application with the real mesh, skeleton and
// scene objects: a skinned mesh instance with its states set and one object
// of every kind hung on two of its bones with offsets saves, loads into a
// fresh scene (after the stages that make those objects) and saves again to
// the same files, states and attachments back; a mesh instance that lost its
// skeleton since the save passes over its "Skeleton".

#include "tests/database/gl/StageGlTest.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/MeshFixtures.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using TorvaneApi::ITagPoint;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// The scene stages that make what hangs on bones, then the animation stage.
const std::vector<void (Vaultane::CFileSystemDatabaseSerializerInterface::*)()> AnimGlStages = {
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChainInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsProjectorInstances,
    &Vaultane::CFileSystemDatabaseSerializerInterface::SerializeGraphicsAnimationInstances,
};

const char* const AnimGlFiles[] = {"nodes",       "entities", "particles", "billboardsets", "billboardchains",
                                   "ribbontrails", "lights",  "cameras",   "projectors",    "animations"};

class AnimationsGlTest : public TestSupport::CStageGlTest
{
protected:
    void AfterSetup() override
    {
        CStageGlTest::AfterSetup();
        fixtures->Keep(TestSupport::MakeSkinnedMesh("Hero"));
        fixtures->Keep(TestSupport::MakeSplitCubeMesh("Box"));
        fixtures->Keep(TestSupport::MakeMorphMesh("Morph"));
    }


    void Run(bool load)
    {
        stages.loading = load;
        stages.mode = Vaultane::SM_BY_PATH;
        for (auto stage : AnimGlStages)
            (stages.*stage)();
    }

    /// Every scene object the test makes, the mesh instances last.
    void ClearScene() override
    {
        for (const char* camera : {"Eye"})
            if (facade->HasCamera(camera))
                facade->CameraRemove(camera);
        facade->ProjectorRemoveAll();
        facade->LightRemoveAll();
        facade->ParticleSystemRemoveAll();
        facade->BillboardSetRemoveAll();
        facade->BillboardChainRemoveAll();
        facade->RibbonTrailRemoveAll();
        facade->AnimationUnregisterAllMeshInstances();
        facade->MeshInstanceRemoveAll();
        facade->NodeRemoveAll();
    }

    void TearDown() override
    {
        if (facade)
        {
            ClearScene();
            facade->ParticleSystemRemoveAllTemplates();
        }
        CStageGlTest::TearDown();
    }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> texts;
        for (const char* file : AnimGlFiles)
            texts.push_back(ReadFile(folder + "/scene/" + file + ".xml"));
        return texts;
    }

    /// The names of what hangs on the bone of Hero, every kind in the file's order.
    std::vector<std::string> OnBone(const std::string& boneName)
    {
        IMeshInstance* hero = facade->MeshInstanceGet("Hero");
        TorvaneApi::IBone* bone = hero->GetSkeleton()->GetBone(boneName);
        std::vector<std::string> names;
        const auto add = [&names](const auto& objects)
        {
            for (auto* object : objects)
                names.push_back(object->GetName());
        };
        add(hero->GetBoneAttachedLights(bone));
        add(hero->GetBoneAttachedCameras(bone));
        add(hero->GetBoneAttachedMeshInstances(bone));
        add(hero->GetBoneAttachedParticleSystems(bone));
        add(hero->GetBoneAttachedBillboardSets(bone));
        add(hero->GetBoneAttachedBillboardChains(bone));
        add(hero->GetBoneAttachedRibbonTrails(bone));
        add(hero->GetBoneAttachedProjectors(bone));
        return names;
    }

    static float OffsetX(ITagPoint& tagPoint)
    {
        return std::stof(tagPoint.GetPropertyValue("X", tagPoint.GetCollection("Position")));
    }

};

TEST_F(AnimationsGlTest, ASkinnedMeshWithEveryKindOnTwoBonesRoundTrips)
{
    ASSERT_TRUE(facade);
    IMeshInstance* hero = facade->MeshInstanceAdd("Hero", "Hero");
    AddNode("A")->AttachMeshInstance(hero);
    TorvaneApi::IAnimationsCollection* states = facade->AnimationRegisterMeshInstance(hero);
    TorvaneApi::IAnimationState* walk = states->AnimationStateGet(TestSupport::MeshFixtureNames::Walk);
    walk->SetTimePosition(0.5f);
    walk->SetWeight(0.25f);
    walk->SetLoop(false);
    facade->ParticleSystemCreateTemplate("Fountain", "General");
    // On "Arm": a light, a camera, a mesh instance and a particle system;
    // on "Hand": a billboard set, a chain, a trail and a projector, each
    // offset on its own axis.
    const CQuaternion turned(0.0f, 0.0f, 1.0f, 0.0f);
    hero->AttachLightToBone("Arm", facade->LightAdd("Lamp"), turned, CVector3(1, 0, 0));
    TorvaneApi::ICamera* eye = facade->CameraAdd("Eye");
    eye->SetSerializable(true); // cameras are kept out of scene files unless asked for
    hero->AttachCameraToBone("Arm", eye, CQuaternion(), CVector3(2, 0, 0));
    hero->AttachMeshInstanceToBone("Arm", facade->MeshInstanceAdd("Crate", "Box"), CQuaternion(), CVector3(3, 0, 0));
    hero->AttachParticleSystemToBone("Arm", facade->ParticleSystemAdd("Spray", "Fountain"), CQuaternion(),
                                     CVector3(4, 0, 0));
    hero->AttachBillboardSetToBone("Hand", facade->BillboardSetAdd("Glow"), CQuaternion(), CVector3(5, 0, 0));
    hero->AttachBillboardChainToBone("Hand", facade->BillboardChainAdd("Links"), CQuaternion(), CVector3(6, 0, 0));
    hero->AttachRibbonTrailToBone("Hand", facade->RibbonTrailAdd("Streak"), CQuaternion(), CVector3(7, 0, 0));
    hero->AttachProjectorToBone("Hand", facade->ProjectorAdd("Beam"), CQuaternion(), CVector3(8, 0, 0));
    ASSERT_EQ((std::vector<std::string>{"Glow", "Links", "Streak", "Beam"}), OnBone("Hand"))
        << "a projector hangs on a bone like the rest";
    ASSERT_TRUE(RenderFrames());
    Run(false);
    const std::vector<std::string> saved = Files();
    EXPECT_NE(std::string::npos, saved.back().find("<Projector Name=\"Beam\">"));
    EXPECT_EQ("", databaseLog.Text());

    ClearScene();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ((std::vector<std::string>{"Lamp", "Eye", "Crate", "Spray"}), OnBone("Arm"));
    EXPECT_EQ((std::vector<std::string>{"Glow", "Links", "Streak", "Beam"}), OnBone("Hand"));
    EXPECT_EQ(8.0f, OffsetX(*facade->ProjectorGet("Beam")->GetParentTagPoint()));
    EXPECT_EQ(3.0f, OffsetX(*facade->MeshInstanceGet("Crate")->GetParentTagPoint()));
    ITagPoint* lampPoint = facade->LightGet("Lamp")->GetParentTagPoint();
    EXPECT_EQ(1.0f, OffsetX(*lampPoint));
    EXPECT_EQ("1.000000", lampPoint->GetPropertyValue("Y", lampPoint->GetCollection("Orientation")));
    TorvaneApi::IAnimationState* loaded = facade->AnimationGetCollection(facade->MeshInstanceGet("Hero"))
                                              ->AnimationStateGet(TestSupport::MeshFixtureNames::Walk);
    EXPECT_FLOAT_EQ(0.5f, loaded->GetTimePosition());
    EXPECT_FLOAT_EQ(0.25f, loaded->GetWeight());
    EXPECT_FALSE(loaded->GetLoop());

    ASSERT_TRUE(RenderFrames());
    Run(false);
    const std::vector<std::string> again = Files();
    for (std::size_t index = 0; index < saved.size(); ++index)
        EXPECT_EQ(saved[index], again[index]) << AnimGlFiles[index];
}

// Saved with a skeleton, loaded onto a mesh that has none (vertex animation
// only): the "Skeleton" is passed over and nothing is hung on a bone.
TEST_F(AnimationsGlTest, AMeshInstanceThatLostItsSkeletonSkipsIt)
{
    ASSERT_TRUE(facade);
    IMeshInstance* hero = facade->MeshInstanceAdd("Hero", "Hero");
    AddNode("A")->AttachMeshInstance(hero);
    facade->AnimationRegisterMeshInstance(hero);
    hero->AttachLightToBone("Arm", facade->LightAdd("Lamp"), CQuaternion(), CVector3(1, 0, 0));
    Run(false);
    std::string file = ReadFile(folder + "/scene/animations.xml");
    ASSERT_NE(std::string::npos, file.find("<Skeleton"));

    ClearScene();
    IMeshInstance* blob = facade->MeshInstanceAdd("Hero", "Morph");
    AddNode("A")->AttachMeshInstance(blob);
    facade->AnimationRegisterMeshInstance(blob);
    AddNode("B")->AttachLight(facade->LightAdd("Lamp"));
    stages.loading = true;
    stages.SerializeGraphicsAnimationInstances();
    // Hero's skeletal states are not the morph's: each costs its own line.
    const std::string stateLine = "Database - Reading animation instance ' Hero ' failed. The scene may not look "
                                  "correctly\n";
    EXPECT_EQ(stateLine + stateLine, databaseLog.Text());
    EXPECT_EQ(nullptr, facade->LightGet("Lamp")->GetParentTagPoint());
    EXPECT_EQ("B", facade->LightGet("Lamp")->GetParentNode()->GetName());
}

}
