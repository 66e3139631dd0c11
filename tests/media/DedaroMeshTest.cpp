// The sample's skinned dedaro (sample/Media/Meshes/dedaro_m1.mesh and its
// skeleton) and the kinds' materials, on the headless Ogre: the bones the
// game asks for are there, every animation name a dedaro kind binds is
// there, and each animation played to its end, skinned vertex by vertex,
// keeps the creature on the ground, standing about 1.8 m tall and facing -Z,
// except the death, which ends lying down. The materials are read from the
// sample's script: one per kind, each its own colour, none needing a program.

#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessOgre.h"

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreBone.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

const char* const kGroup = "DedaroModels";
const char* const kMesh = "dedaro_m1.mesh";
// The plain enemy's first idle, the stance the short motions hand back to.
const char* const kIdle = "stand1";

/// How an animation ends.
enum class EEnd
{
    // Ends where it starts, standing: it loops or hands over to the idle.
    Loops,
    // Begins below ground, ends standing (the emerge of a spawned dedaro).
    Stands,
    // Ends lying on the ground.
    Lies
};

/// One animation the kinds bind, the range its length must lie in and how
/// it ends.
struct SAnimationRow
{
    const char* name;
    float shortest;
    float longest;
    EEnd end;
};

// The plain enemy's names in the order it binds them (it stops at the first
// one its mesh lacks), then those only some kinds bind.
const std::vector<SAnimationRow> kAnimations = {
    {"walk1", 0.8f, 1.5f, EEnd::Loops},
    {"walk2", 0.8f, 1.5f, EEnd::Loops},
    {"walk3", 0.8f, 1.5f, EEnd::Loops},
    {"run1", 0.4f, 0.8f, EEnd::Loops},
    {"run2", 0.4f, 0.8f, EEnd::Loops},
    {"stand1", 1.5f, 2.5f, EEnd::Loops},
    {"stand2", 1.5f, 2.5f, EEnd::Loops},
    {"atk1", 0.6f, 1.0f, EEnd::Loops},
    {"atk2", 0.6f, 1.0f, EEnd::Loops},
    {"atk3", 0.6f, 1.0f, EEnd::Loops},
    {"hurt1", 0.3f, 0.8f, EEnd::Loops},
    {"hurt2", 0.3f, 0.8f, EEnd::Loops},
    {"hurt3", 0.3f, 0.8f, EEnd::Loops},
    {"hurt4", 0.3f, 0.8f, EEnd::Loops},
    {"spawn", 1.0f, 2.0f, EEnd::Stands},
    {"taunt", 1.0f, 2.0f, EEnd::Loops},
    {"death", 1.2f, 2.0f, EEnd::Lies},
    {"run3", 0.4f, 0.8f, EEnd::Loops},
    {"run_quad", 0.4f, 0.8f, EEnd::Loops},
    {"atk4", 0.6f, 1.0f, EEnd::Loops},
    {"atk_hip", 0.6f, 1.0f, EEnd::Loops},
    {"atk_eye", 0.6f, 1.0f, EEnd::Loops},
    {"hurt", 0.3f, 0.8f, EEnd::Loops},
};

const std::vector<std::string> kKindMaterials = {
    "Dedaro/Enemy", "Dedaro/Baby",           "Dedaro/Cut",      "Dedaro/Fat",    "Dedaro/Half", "Dedaro/Hound",
    "Dedaro/MarauderGunner", "Dedaro/Marauder", "Dedaro/Warden", "Dedaro/Spit", "Dedaro/Tall",
};

class DedaroMeshTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(kGroup);
        groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kGroup);
        groups.initialiseResourceGroup(kGroup);
        // The kinds' materials, the mesh's own among them, from the sample's
        // script alone: the folder's other scripts need plug-ins and programs.
        Ogre::DataStreamPtr script =
            Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/Dedaros.material");
        Ogre::MaterialManager::getSingleton().parseScript(script, kGroup);
        Ogre::DataStreamPtr classes =
            Ogre::Root::openFileStream(TestSupport::SampleFolder() + "/Media/Materials/DedaroClasses.material");
        Ogre::MaterialManager::getSingleton().parseScript(classes, kGroup);
        mesh = Ogre::MeshManager::getSingleton().load(kMesh, kGroup);
        skeleton = mesh->getSkeleton();
        ASSERT_TRUE(skeleton) << "the mesh names no skeleton, or it did not load";
    }

    void TearDown() override
    {
        mesh.reset();
        skeleton.reset();
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(kGroup);
    }

    /// The skinned vertices' bounds with the animation at the time.
    Ogre::AxisAlignedBox PosedBounds(const std::string& animation, float time)
    {
        skeleton->reset(true);
        skeleton->getAnimation(animation)->apply(skeleton.get(), time);
        std::vector<Ogre::Affine3> matrices(skeleton->getNumBones());
        skeleton->_getBoneMatrices(matrices.data());
        Ogre::AxisAlignedBox bounds;
        for (const Ogre::SubMesh* part : mesh->getSubMeshes())
        {
            const Ogre::VertexData* vertices = part->useSharedVertices ? mesh->sharedVertexData : part->vertexData;
            const auto& assignments = part->useSharedVertices ? mesh->getBoneAssignments() : part->getBoneAssignments();
            const Ogre::VertexElement* position =
                vertices->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            const Ogre::HardwareVertexBufferSharedPtr buffer =
                vertices->vertexBufferBinding->getBuffer(position->getSource());
            Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            for (size_t index = 0; index < vertices->vertexCount; ++index)
            {
                float* xyz = nullptr;
                position->baseVertexPointerToElement(
                    static_cast<unsigned char*>(lock.pData) + (vertices->vertexStart + index) * buffer->getVertexSize(),
                    &xyz);
                const Ogre::Vector3 bind(xyz[0], xyz[1], xyz[2]);
                Ogre::Vector3 posed = Ogre::Vector3::ZERO;
                float weights = 0;
                const auto range = assignments.equal_range(index);
                for (auto assignment = range.first; assignment != range.second; ++assignment)
                {
                    posed += (matrices[assignment->second.boneIndex] * bind) * assignment->second.weight;
                    weights += assignment->second.weight;
                }
                EXPECT_NEAR(1, weights, 1e-3) << "vertex " << index << " is not fully bound";
                bounds.merge(posed);
            }
        }
        return bounds;
    }

    /// Two poses' bounds alike to a millimetre.
    static bool Same(const Ogre::AxisAlignedBox& a, const Ogre::AxisAlignedBox& b)
    {
        return a.getMinimum().positionEquals(b.getMinimum(), 1e-3f) &&
               a.getMaximum().positionEquals(b.getMaximum(), 1e-3f);
    }

    Ogre::MeshPtr mesh;
    Ogre::SkeletonPtr skeleton;

private:
    TestSupport::CHeadlessOgre ogre;
};

TEST_F(DedaroMeshTest, StandingIdleItIsAboutTheHeightOfAManOnItsFeetFacingMinusZ)
{
    const Ogre::AxisAlignedBox idle = PosedBounds(kIdle, 0);
    EXPECT_NEAR(0, idle.getMinimum().y, 0.02f);
    EXPECT_NEAR(1.8f, idle.getMaximum().y, 0.08f);
    // Face, hands and toes lie ahead of the body, towards -Z.
    EXPECT_LT(idle.getMinimum().z, -0.15f);
    EXPECT_GT(-idle.getMinimum().z, idle.getMaximum().z + 0.05f);
    EXPECT_NEAR(0, idle.getCenter().x, 0.01f) << "left and right mirror each other";
}

TEST_F(DedaroMeshTest, TheSkeletonHasOneRootAndTheBonesTheGameAttachesTo)
{
    EXPECT_EQ("dedaro_m1.skeleton", mesh->getSkeletonName());
    ASSERT_EQ(1u, skeleton->getRootBones().size());
    EXPECT_EQ("_Root", skeleton->getRootBones().front()->getName());
    // The head for blood bursts and the spitter, the hands for weapons.
    skeleton->reset(true);
    skeleton->_updateTransforms();
    for (const char* name : {"_Head", "_L_Hand", "_R_Hand"})
        ASSERT_TRUE(skeleton->hasBone(name)) << name;
    EXPECT_NEAR(1.6f, skeleton->getBone("_Head")->_getDerivedPosition().y, 0.1f);
    EXPECT_LT(skeleton->getBone("_L_Hand")->_getDerivedPosition().x, 0) << "the left hand lies at -X, facing -Z";
    EXPECT_GT(skeleton->getBone("_R_Hand")->_getDerivedPosition().x, 0);
    // A dedaro is meant to be cheap: a low-poly body, one sub-mesh that the
    // kinds' materials replace.
    ASSERT_EQ(1u, mesh->getNumSubMeshes());
    EXPECT_LE(mesh->getSubMesh(0)->indexData->indexCount / 3, 500u);
    EXPECT_EQ("Dedaro/Enemy", mesh->getSubMesh(0)->getMaterialName());
}

TEST_F(DedaroMeshTest, EveryAnimationKeepsItsFeetDownAndEndsStandingOrLying)
{
    for (const SAnimationRow& row : kAnimations)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(skeleton->hasAnimation(row.name));
        const float length = skeleton->getAnimation(row.name)->getLength();
        EXPECT_GE(length, row.shortest);
        EXPECT_LE(length, row.longest);
        // Played through: the lowest vertex is a foot on the ground, never in
        // it, and nothing reaches far above the head (arms swing overhead).
        if (row.end == EEnd::Loops)
            for (float time = 0; time < length; time += 0.05f)
            {
                const Ogre::AxisAlignedBox bounds = PosedBounds(row.name, time);
                EXPECT_NEAR(0, bounds.getMinimum().y, 0.05f) << "at " << time << " s";
                EXPECT_LT(bounds.getMaximum().y, 2.3f) << "at " << time << " s";
            }
        const Ogre::AxisAlignedBox start = PosedBounds(row.name, 0);
        const Ogre::AxisAlignedBox end = PosedBounds(row.name, length);
        switch (row.end)
        {
        case EEnd::Loops:
            EXPECT_GT(end.getMaximum().y, 1.45f) << "upright at the end";
            EXPECT_TRUE(Same(start, end)) << "does not end where it starts";
            break;
        case EEnd::Stands:
            EXPECT_LT(start.getMaximum().y, 1.0f) << "the emerge starts below ground";
            EXPECT_TRUE(Same(PosedBounds(kIdle, 0), end)) << "the emerge does not end in the idle stance";
            break;
        case EEnd::Lies:
            EXPECT_LT(end.getMaximum().y, 0.45f);
            EXPECT_NEAR(0, end.getMinimum().y, 0.05f);
            EXPECT_GT(end.getSize().z, 1.5f) << "the body lies at its length";
            break;
        }
    }
}

TEST_F(DedaroMeshTest, EachKindHasItsOwnFixedFunctionColour)
{
    std::vector<Ogre::ColourValue> colours;
    for (const std::string& name : kKindMaterials)
    {
        SCOPED_TRACE(name);
        const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, kGroup);
        ASSERT_TRUE(material);
        ASSERT_EQ(1u, material->getNumTechniques());
        const Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        EXPECT_FALSE(pass->hasVertexProgram()) << "a vertex program would have to skin the mesh itself";
        EXPECT_FALSE(pass->hasFragmentProgram());
        EXPECT_EQ(0u, pass->getNumTextureUnitStates());
        EXPECT_TRUE(pass->getLightingEnabled());
        for (const Ogre::ColourValue& other : colours)
        {
            const Ogre::ColourValue difference = pass->getDiffuse() - other;
            EXPECT_GT(std::abs(difference.r) + std::abs(difference.g) + std::abs(difference.b), 0.15f)
                << "too close to another kind's colour";
        }
        colours.push_back(pass->getDiffuse());
    }
}

TEST_F(DedaroMeshTest, EveryLookTheGameDressesADedaroInExistsForEachClass)
{
    // A plain dedaro draws one of four skins; a kind wears its template's
    // look; an elite adds its class's suffix. A missing name draws Ogre's
    // plain white instead.
    std::vector<std::string> looks = {"Dedaro1", "Dedaro1_1", "Dedaro1_2", "Dedaro1_3"};
    looks.insert(looks.end(), kKindMaterials.begin(), kKindMaterials.end());
    for (const std::string& look : looks)
        for (const char* suffix : {"", "_leader", "_miniboss", "_boss"})
        {
            const std::string name = look + suffix;
            SCOPED_TRACE(name);
            const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name, kGroup);
            ASSERT_TRUE(material);
            const Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            EXPECT_FALSE(pass->hasVertexProgram()) << "a vertex program would have to skin the mesh itself";
            EXPECT_TRUE(pass->getLightingEnabled());
        }
}

}  // namespace
