// The sample's skinned meshes on the headless Ogre: the dedaro
// (sample/Media/Meshes/dedaro_m1.mesh) and the party's human (human_m1.mesh),
// each with its skeleton. The bones the game asks for are there, every
// animation name a unit binds is there, and each animation played to its end,
// skinned vertex by vertex, keeps the body on the ground, standing about
// 1.8 m tall and facing -Z, except those that end lying down. The human's
// lower body is bones 0-9 (the game splits its blend masks there) and each of
// its vertices names the body part its material colours. The dedaro kinds'
// materials are read from the sample's script: one per kind, each its own
// colour, none needing a program.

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
#include <OGRE/OgreVertexIndexData.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

const char* const kGroup = "SampleMeshes";

/// How an animation ends.
enum class EEnd
{
    // Ends where it starts, standing: it loops or hands over to the idle.
    Loops,
    // Begins below ground, ends standing (the emerge of a spawned dedaro).
    Stands,
    // Ends lying on the ground.
    Lies,
    // Held on the ground from start to end.
    Held
};

/// One animation a unit binds, the range its length must lie in and how it
/// ends.
struct SAnimationRow
{
    const char* name;
    float shortest;
    float longest;
    EEnd end;
};

// The plain enemy's names in the order it binds them (it stops at the first
// one its mesh lacks), then those only some kinds bind.
const std::vector<SAnimationRow> kDedaroAnimations = {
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

// The teammate's names, then those only the main character binds (it stops
// at the first one its mesh lacks).
const std::vector<SAnimationRow> kHumanAnimations = {
    {"walk", 0.8f, 1.2f, EEnd::Loops},
    {"run", 0.5f, 0.8f, EEnd::Loops},
    {"run_back", 0.5f, 0.8f, EEnd::Loops},
    {"strafe_left", 0.6f, 1.0f, EEnd::Loops},
    {"strafe_right", 0.6f, 1.0f, EEnd::Loops},
    {"idle1", 1.5f, 2.5f, EEnd::Loops},
    {"death", 1.2f, 2.0f, EEnd::Lies},
    {"atk_swing", 0.5f, 1.0f, EEnd::Loops},
    {"atk_knife", 0.5f, 1.0f, EEnd::Loops},
    {"atk_grenade", 0.5f, 1.0f, EEnd::Loops},
    {"atk_pistol", 0.5f, 1.0f, EEnd::Loops},
    {"atk_rifle", 0.5f, 1.0f, EEnd::Loops},
    {"bzk_atk", 0.5f, 1.0f, EEnd::Loops},
    {"strafe_run_left", 0.4f, 0.8f, EEnd::Loops},
    {"strafe_run_right", 0.4f, 0.8f, EEnd::Loops},
    {"sprint", 0.4f, 0.6f, EEnd::Loops},
    {"idle2", 1.5f, 2.5f, EEnd::Loops},
    {"idle3", 1.5f, 2.5f, EEnd::Loops},
    {"idle4", 1.5f, 2.5f, EEnd::Loops},
    {"pushup", 0.5f, 2.0f, EEnd::Held},
    {"situp", 0.5f, 2.0f, EEnd::Held},
    {"atk_swing2", 0.5f, 1.0f, EEnd::Loops},
    {"atk_swing3", 0.5f, 1.0f, EEnd::Loops},
    {"atk_swing4", 0.5f, 1.0f, EEnd::Loops},
    {"atk_knife2", 0.5f, 1.0f, EEnd::Loops},
    {"atk_knife3", 0.5f, 1.0f, EEnd::Loops},
    {"atk_knife4", 0.5f, 1.0f, EEnd::Loops},
    {"atk1", 0.5f, 1.0f, EEnd::Loops},
    {"atk2", 0.5f, 1.0f, EEnd::Loops},
    {"atk_pistol_eye", 0.5f, 1.0f, EEnd::Loops},
    {"walk_diag_left", 0.8f, 1.2f, EEnd::Loops},
    {"walk_diag_right", 0.8f, 1.2f, EEnd::Loops},
    {"walk_diag_back_right", 0.8f, 1.2f, EEnd::Loops},
    {"walk_diag_back_left", 0.8f, 1.2f, EEnd::Loops},
    {"run_diag_left", 0.5f, 0.8f, EEnd::Loops},
    {"run_diag_right", 0.5f, 0.8f, EEnd::Loops},
    {"run_diag_back_right", 0.5f, 0.8f, EEnd::Loops},
    {"run_diag_back_left", 0.5f, 0.8f, EEnd::Loops},
    {"radio", 1.5f, 2.5f, EEnd::Loops},
    {"carry", 0.8f, 1.2f, EEnd::Loops},
    {"carry_back", 0.8f, 1.2f, EEnd::Loops},
    {"carry_idle", 1.5f, 2.5f, EEnd::Loops},
    {"carry_left", 0.6f, 1.0f, EEnd::Loops},
    {"carry_right", 0.6f, 1.0f, EEnd::Loops},
};

/// One of the sample's skinned meshes.
struct SModelRow
{
    const char* mesh;
    const char* skeleton;
    // The sub-mesh's own material; null for one whose programs need a render
    // system (the GL test checks it).
    const char* material;
    // The idle the short motions hand back to.
    const char* idle;
    const std::vector<SAnimationRow>* animations;
};

const std::vector<SModelRow> kModels = {
    {"dedaro_m1.mesh", "dedaro_m1.skeleton", "Dedaro/Enemy", "stand1", &kDedaroAnimations},
    {"human_m1.mesh", "human_m1.skeleton", nullptr, "idle1", &kHumanAnimations},
};

const std::vector<std::string> kKindMaterials = {
    "Dedaro/Enemy", "Dedaro/Baby",           "Dedaro/Cut",      "Dedaro/Fat",    "Dedaro/Half", "Dedaro/Hound",
    "Dedaro/MarauderGunner", "Dedaro/Marauder", "Dedaro/Warden", "Dedaro/Spit", "Dedaro/Tall",
};

class SampleMeshTest : public ::testing::Test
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
    }

    /// Loads the row's mesh and its skeleton into mesh and skeleton.
    void Load(const SModelRow& row)
    {
        mesh = Ogre::MeshManager::getSingleton().load(row.mesh, kGroup);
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

TEST_F(SampleMeshTest, StandingIdleEachIsAboutTheHeightOfAManOnItsFeetFacingMinusZ)
{
    for (const SModelRow& model : kModels)
    {
        SCOPED_TRACE(model.mesh);
        Load(model);
        const Ogre::AxisAlignedBox idle = PosedBounds(model.idle, 0);
        EXPECT_NEAR(0, idle.getMinimum().y, 0.02f);
        EXPECT_NEAR(1.8f, idle.getMaximum().y, 0.08f);
        // Face, hands and toes lie ahead of the body, towards -Z.
        EXPECT_LT(idle.getMinimum().z, -0.15f);
        EXPECT_GT(-idle.getMinimum().z, idle.getMaximum().z + 0.05f);
        EXPECT_NEAR(0, idle.getCenter().x, 0.01f) << "left and right mirror each other";
    }
}

TEST_F(SampleMeshTest, EachSkeletonHasOneRootAndTheBonesTheGameAttachesTo)
{
    for (const SModelRow& model : kModels)
    {
        SCOPED_TRACE(model.mesh);
        Load(model);
        EXPECT_EQ(model.skeleton, mesh->getSkeletonName());
        ASSERT_EQ(1u, skeleton->getRootBones().size());
        EXPECT_EQ("_Root", skeleton->getRootBones().front()->getName());
        // The head for blood bursts and the spitter, the hands for weapons
        // and grenades.
        skeleton->reset(true);
        skeleton->_updateTransforms();
        for (const char* name : {"_Head", "_L_Hand", "_R_Hand"})
            ASSERT_TRUE(skeleton->hasBone(name)) << name;
        EXPECT_NEAR(1.6f, skeleton->getBone("_Head")->_getDerivedPosition().y, 0.1f);
        EXPECT_LT(skeleton->getBone("_L_Hand")->_getDerivedPosition().x, 0) << "the left hand lies at -X, facing -Z";
        EXPECT_GT(skeleton->getBone("_R_Hand")->_getDerivedPosition().x, 0);
        // Meant to be cheap: a low-poly body, one sub-mesh whose material a
        // unit may replace.
        ASSERT_EQ(1u, mesh->getNumSubMeshes());
        EXPECT_LE(mesh->getSubMesh(0)->indexData->indexCount / 3, 500u);
        if (model.material != nullptr)
        {
            EXPECT_EQ(model.material, mesh->getSubMesh(0)->getMaterialName());
        }
    }
}

TEST_F(SampleMeshTest, EveryAnimationKeepsItsFeetDownAndEndsStandingOrLying)
{
    for (const SModelRow& model : kModels)
    {
        Load(model);
        for (const SAnimationRow& row : *model.animations)
        {
            SCOPED_TRACE(std::string(model.mesh) + " " + row.name);
            ASSERT_TRUE(skeleton->hasAnimation(row.name));
            const float length = skeleton->getAnimation(row.name)->getLength();
            EXPECT_GE(length, row.shortest);
            EXPECT_LE(length, row.longest);
            // Played through: the lowest vertex is a foot on the ground, never
            // in it, and nothing reaches far above the head (arms swing
            // overhead).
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
                EXPECT_TRUE(Same(PosedBounds(model.idle, 0), end)) << "the emerge does not end in the idle stance";
                break;
            case EEnd::Held:
                // Propped on the arms or sitting up, but down on the ground.
                EXPECT_TRUE(Same(start, end)) << "a held pose moves";
                EXPECT_LT(end.getMaximum().y, 1.0f);
                EXPECT_NEAR(0, end.getMinimum().y, 0.05f);
                break;
            case EEnd::Lies:
                EXPECT_LT(end.getMaximum().y, 0.45f);
                EXPECT_NEAR(0, end.getMinimum().y, 0.05f);
                EXPECT_GT(end.getSize().z, 1.5f) << "the body lies at its length";
                break;
            }
        }
    }
}

TEST_F(SampleMeshTest, TheHumansLowerBodyIsItsFirstTenBonesAndEachVertexNamesItsPart)
{
    Load(kModels.back());
    // The game's split masks give bones 0-9 to the legs and the rest to the
    // attacks: the spine and all it carries must lie above bone 9.
    ASSERT_GT(skeleton->getNumBones(), 10u);
    const Ogre::Bone* spine = skeleton->getBone("_Spine");
    for (unsigned short handle = 0; handle < skeleton->getNumBones(); ++handle)
    {
        const Ogre::Node* bone = skeleton->getBone(handle);
        bool upper = false;
        for (const Ogre::Node* walk = bone; walk != nullptr && !upper; walk = walk->getParent())
            upper = walk == spine;
        EXPECT_EQ(upper, handle >= 10) << bone->getName();
    }
    // Each vertex's first texture coordinate is its body part, 0-5 (shoes,
    // trousers, belt, shirt, skin, buttons); every part is on the body.
    const Ogre::VertexData* vertices = mesh->getSubMesh(0)->vertexData;
    const Ogre::VertexElement* part =
        vertices->vertexDeclaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES);
    ASSERT_TRUE(part != nullptr);
    ASSERT_EQ(Ogre::VET_FLOAT1, part->getType());
    // Software skinning replaces the positions' buffer with the posed one:
    // what it does not pose must lie in another.
    EXPECT_NE(vertices->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION)->getSource(),
              part->getSource());
    const Ogre::HardwareVertexBufferSharedPtr buffer = vertices->vertexBufferBinding->getBuffer(part->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    std::set<float> parts;
    for (size_t index = 0; index < vertices->vertexCount; ++index)
    {
        float* value = nullptr;
        part->baseVertexPointerToElement(
            static_cast<unsigned char*>(lock.pData) + (vertices->vertexStart + index) * buffer->getVertexSize(),
            &value);
        parts.insert(*value);
    }
    EXPECT_EQ((std::set<float>{0, 1, 2, 3, 4, 5}), parts);
}

TEST_F(SampleMeshTest, EachKindHasItsOwnFixedFunctionColour)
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

TEST_F(SampleMeshTest, EveryLookTheGameDressesADedaroInExistsForEachClass)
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
