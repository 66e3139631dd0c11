// Mesh and sub-mesh API objects over meshes built in code: levels of
// detail, tangents, edge lists, poses and animations, sub-meshes by index
// and name, and the failures that leave the mesh as it was.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Mesh.h"
#include "graphics/objects/SubMesh.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace
{

using namespace TestSupport;
using TorvaneApi::CMesh;

// Starts without meshes. Each test builds the ones it needs and passes them through Wrap.
class MeshTest : public ::testing::Test
{
protected:
    MeshTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    /// The API object of a fixture mesh, removed with the test.
    CMesh& Wrap(const Ogre::MeshPtr& mesh)
    {
        // Keep records the mesh for removal before the API object is linked to it. Some tests call
        // Wrap for that record alone and drop the result, as they do for the meshes behind the
        // levels of detail.
        return *Prismane::LinkedMesh(fixtures.Keep(mesh), facade.GetSideLinks(), facade.GetFacadeRef());
    }

    // The fixtures come last and so are destroyed first: the meshes are removed while the facade,
    // the manager and Ogre are still there.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    TestSupport::CMeshFixtures fixtures;
};

// Index and name must lead to the same API object for a sub-mesh, and asking again must not make
// another.
TEST_F(MeshTest, SubMeshesByIndexAndNameAreFoundOnce)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("SubCube"));

    TorvaneApi::ISubMesh* upper = mesh.GetSubMesh(static_cast<unsigned short>(0));
    EXPECT_EQ(upper, mesh.GetSubMesh(static_cast<unsigned short>(0)));
    EXPECT_EQ(upper, mesh.GetSubMesh("Upper"));
    EXPECT_EQ("Upper", upper->GetName());
    EXPECT_NE(upper, mesh.GetSubMesh(static_cast<unsigned short>(1)));
    EXPECT_EQ(1, mesh.GetSubMeshIndex("Lower"));

    // Made ones are always new, also beside a found one.
    TorvaneApi::ISubMesh* made = mesh.CreateSubMesh("Extra");
    // Without a name, the call still adds a separate sub-mesh.
    EXPECT_NE(made, mesh.CreateSubMesh());
    EXPECT_EQ(made, mesh.GetSubMesh("Extra"));
    // The cube's own two, "Extra" and the unnamed one make four.
    ASSERT_EQ(4, mesh.GetNumSubMeshes());
}

// Each row names a failing call with the code and source it must report. The mesh has two
// sub-meshes, so index 2 is the first one past the end.
TEST_F(MeshTest, BadSubMeshesFailWithTheirCodeAndChangeNothing)
{
    CMesh& mesh = Wrap(MakeSplitCubeMesh("BadSubCube"));
    const struct
    {
        const char* what;
        std::function<void()> call;
        int code;
        const char* function;
    } cases[] = {
        {"index past the end", [&] { mesh.GetSubMesh(static_cast<unsigned short>(2)); },
         Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CMesh::GetSubMesh"},
        {"unknown name", [&] { mesh.GetSubMesh("Nowhere"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CMesh::GetSubMesh"},
        {"name in use", [&] { mesh.CreateSubMesh("Upper"); }, Core::CCoreException::E_INVALID_OPERATION,
         "TorvaneApi::CMesh::CreateSubMesh"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException e = Thrown(c.call);
        EXPECT_EQ(c.code, e.GetErrorCode());
        EXPECT_EQ(c.function, e.GetSourceFunction());
        EXPECT_EQ("APIGraphicsInterface", e.GetSourceFile());
        // Checked after every call, so a refused CreateSubMesh that had already added its sub-mesh
        // would be noticed.
        EXPECT_EQ(2, mesh.GetNumSubMeshes());
    }
}

TEST_F(MeshTest, ManualLodLevelsPickTheirMeshByDepth)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("LodCube"));
    // The two level meshes are referred to by name below, so they are built first and kept until
    // the test ends.
    Wrap(MakeSharedCubeMesh("LodNear"));
    Wrap(MakeSharedCubeMesh("LodFar"));
    // Built before the levels are added, since the check further down asks whether the edge lists
    // survive that change.
    mesh.BuildEdgeList();

    mesh.CreateManualLodLevel(10, "LodNear");
    mesh.CreateManualLodLevel(20, "LodFar");

    // The mesh itself counts as level 0, so two manual levels make three.
    EXPECT_EQ(3, mesh.GetNumLodLevels());
    EXPECT_TRUE(mesh.IsLodManual());
    EXPECT_EQ("", mesh.GetPropertyValue("Manual_LOD"));
    EXPECT_EQ("3", mesh.GetPropertyValue("LOD_levels_number"));
    // The levels begin at depths 10 and 20: depth 5 stays at level 0, 15 falls into level 1, and
    // 25 lies beyond both and gives level 2.
    EXPECT_EQ(0, mesh.GetLodIndex(5));
    EXPECT_EQ(1, mesh.GetLodIndex(15));
    EXPECT_EQ(2, mesh.GetLodIndex(25));
    // This variant takes the depth already squared: 225 lies between 100 and 400, so the answer is
    // level 1, the same as for depth 15.
    EXPECT_EQ(1, mesh.GetLodIndexSquaredDepth(15 * 15));
    // The edge lists went over to the new levels rather than going stale.
    EXPECT_TRUE(mesh.IsEdgeListBuilt());

    // Index 1 is the first manual level, because index 0 is the mesh itself. Its mesh changes from
    // "LodNear" to "LodFar".
    mesh.UpdateManualLodLevel(1, "LodFar");
    EXPECT_EQ("LodFar", mesh.GetOgreObject()->getLodLevel(1).manualName);

    mesh.RemoveLodLevels();
    // The one level left is the mesh itself.
    EXPECT_EQ(1, mesh.GetNumLodLevels());
}

TEST_F(MeshTest, BadLodLevelsFailAndKeepTheLevels)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("BadLodCube"));
    Wrap(MakeSharedCubeMesh("BadLodNear"));
    mesh.CreateManualLodLevel(10, "BadLodNear");

    // With one manual level, 1 is the only index that can be updated. 0 is the mesh itself and 2
    // lies past the end, so both are refused.
    for (unsigned short index : {0, 2})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  Thrown([&] { mesh.UpdateManualLodLevel(index, "BadLodCube"); }).GetErrorCode());
    }
    // A mesh always has at least its own level, so a count of 0 is refused and the two levels
    // stay.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, Thrown([&] { mesh.SetLodInfo(0, true); }).GetErrorCode());
    EXPECT_EQ(2, mesh.GetNumLodLevels());
    EXPECT_EQ("BadLodNear", mesh.GetOgreObject()->getLodLevel(1).manualName);
}

TEST_F(MeshTest, TangentsAreBuiltOnceAndReadBackAsTrue)
{
    CMesh& mesh = Wrap(MakeSplitCubeMesh("TangentCube"));
    // Both start at 9, so reading 0 afterwards proves that the call wrote the result and did not
    // leave the variable alone.
    unsigned short source = 9;
    unsigned short index = 9;
    // False means that there are no tangents yet. The source and index filled in here are the
    // arguments for the build below, so this call has to come first.
    EXPECT_FALSE(mesh.SuggestTangentVectorBuildParams(source, index));
    EXPECT_EQ(0, source);
    EXPECT_EQ("False", mesh.GetPropertyValue("Generate_tangents"));
    // "False" asks for nothing.
    mesh.SetPropertyValue("Generate_tangents", "False");
    EXPECT_EQ("False", mesh.GetPropertyValue("Generate_tangents"));

    mesh.BuildTangentVectors(source, index);

    // The same question now answers true, because the tangents exist, and the property reads the
    // same state.
    EXPECT_TRUE(mesh.SuggestTangentVectorBuildParams(source, index));
    EXPECT_EQ("True", mesh.GetPropertyValue("Generate_tangents"));
    for (Ogre::SubMesh* sub : mesh.GetOgreObject()->getSubMeshes())
    {
        // A sub-mesh has vertex data of its own only when it does not use the shared data, so this
        // loop depends on the split cube.
        const Ogre::VertexElement* tangent = sub->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_TANGENT);
        ASSERT_NE(nullptr, tangent);
        // No parity in w.
        EXPECT_EQ(Ogre::VET_FLOAT3, tangent->getType());
    }
}

TEST_F(MeshTest, EdgeListsAndShadowVolumesFollowTheOperationsOnly)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("EdgeCube", Ogre::HardwareIndexBuffer::IT_32BIT));
    // Writing "True" does not prepare anything, as the next check shows. The flag changes only
    // when PrepareForShadowVolume runs.
    mesh.SetPropertyValue("Prepared_for_shadow_volume", "True");
    EXPECT_FALSE(mesh.IsPreparedForShadowVolumes());

    mesh.BuildEdgeList();
    // The property follows the real state of the edge list, which the calls to build and free it
    // change.
    EXPECT_EQ("True", mesh.GetPropertyValue("Edge_list_built"));
    mesh.FreeEdgeList();
    EXPECT_FALSE(mesh.IsEdgeListBuilt());
    mesh.PrepareForShadowVolume();
    EXPECT_EQ("True", mesh.GetPropertyValue("Prepared_for_shadow_volume"));

    // Unlike the two properties above, this one is a setting, and writing it takes effect.
    mesh.SetPropertyValue("Autobuild_edge_list", "False");
    EXPECT_FALSE(mesh.GetAutoBuildEdgeLists());
}

TEST_F(MeshTest, PosesAreCountedAndRemoved)
{
    CMesh& mesh = Wrap(MakePoseMesh("PoseCube"));
    EXPECT_EQ(2u, mesh.GetPoseCount());
    EXPECT_EQ("2", mesh.GetPropertyValue("Pose_count"));

    // Removal by name takes "Smile" out and leaves "Blink", which is then found at index 0 and
    // removed by that index.
    mesh.RemovePose(MeshFixtureNames::Smile);
    ASSERT_EQ(1u, mesh.GetPoseCount());
    EXPECT_EQ(MeshFixtureNames::Blink, mesh.GetOgreObject()->getPoseList()[0]->getName());
    mesh.RemovePose(static_cast<unsigned short>(0));
    EXPECT_EQ(0u, mesh.GetPoseCount());
}

TEST_F(MeshTest, SubMeshesReportTheirVertexAnimation)
{
    // Pairs the text of the property with the value of the enumeration, so that the two ways of
    // asking cannot drift apart. The three meshes are all built before the loop begins.
    const struct
    {
        Ogre::MeshPtr mesh;
        const char* text;
        TorvaneApi::VERTEX_ANIMATION_TYPE type;
    } cases[] = {
        {MakeSharedCubeMesh("PlainAnimCube"), "None", TorvaneApi::GVAT_NONE},
        {MakeMorphMesh("MorphAnimCube"), "Morph", TorvaneApi::GVAT_MORPH},
        {MakePoseMesh("PoseAnimCube"), "Pose", TorvaneApi::GVAT_POSE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        TorvaneApi::ISubMesh* sub = Wrap(c.mesh).GetSubMesh(static_cast<unsigned short>(0));
        EXPECT_EQ(c.text, sub->GetPropertyValue("Vertex_animation_type"));
        EXPECT_EQ(c.type, sub->GetVertexAnimationType());
    }
}

TEST_F(MeshTest, AnimationsAreFoundOnceAndBadOnesFail)
{
    CMesh& mesh = Wrap(MakeMorphMesh("AnimCube"));
    TorvaneApi::IAnimation* morph = mesh.GetAnimation(MeshFixtureNames::Morph);
    // The animation found by name is also the one at index 0, and both lookups must give the same
    // API object.
    EXPECT_EQ(morph, mesh.GetAnimation(static_cast<unsigned short>(0)));
    EXPECT_NE(morph, mesh.CreateAnimation("grow", 2));
    // The morph animation that came with the mesh and the new "grow" make two, so the valid
    // indices are 0 and 1.
    EXPECT_EQ(2, mesh.GetNumAnimations());

    // An unknown name, the first index past the end and a name already in use all report the same
    // code, and none of them may change the number of animations.
    for (const auto& call : {std::function<void()>([&] { mesh.GetAnimation("nothing"); }),
                             std::function<void()>([&] { mesh.GetAnimation(static_cast<unsigned short>(2)); }),
                             std::function<void()>([&] { mesh.CreateAnimation("grow", 1); })})
    {
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, Thrown(call).GetErrorCode());
        EXPECT_EQ(2, mesh.GetNumAnimations());
    }
}

TEST_F(MeshTest, SkeletonLinkAndItsStoredName)
{
    CMesh& skinned = Wrap(MakeSkinnedMesh("SkinCube"));
    EXPECT_EQ("True", skinned.GetPropertyValue("Skeleton"));
    // Asking twice must return one API object for the skeleton.
    EXPECT_EQ(skinned.GetSkeleton(), skinned.GetSkeleton());
    EXPECT_EQ(3, skinned.GetSkeleton()->GetNumBones());

    // The read-only name is written through, and reads what was written.
    CMesh& plain = Wrap(MakeSharedCubeMesh("BareCube"));
    // A mesh without a skeleton raises an error here instead of returning null.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, Thrown([&] { plain.GetSkeleton(); }).GetErrorCode());
    plain.SetPropertyValue("Skeleton_name", "SkinCube.skeleton");
    EXPECT_EQ("SkinCube.skeleton", plain.GetSkeletonName());
    // The setter changes the mesh but not the text stored with the property, so the property still
    // reads the name written before.
    plain.SetSkeletonName("");
    EXPECT_EQ("SkinCube.skeleton", plain.GetPropertyValue("Skeleton_name"));

    // A save of a mesh nobody named a skeleton for holds an empty name; its
    // load leaves the mesh's own skeleton in place.
    skinned.SetPropertyValue("Skeleton_name", "");
    EXPECT_EQ("True", skinned.GetPropertyValue("Skeleton"));
    EXPECT_EQ(3, skinned.GetSkeleton()->GetNumBones());
}

TEST_F(MeshTest, CloneStartsWithFreshValuesAndTheFlags)
{
    CMesh& original = Wrap(MakeSkinnedMesh("CloneSource"));
    original.SetPropertyValue("Skeleton_name", "CloneSource.skeleton");
    // The two flag values differ, so a clone that mixed up owner and access flags would fail
    // below.
    original.SetOwnerFlags(0x5);
    original.SetAccessLevelFlags(0x3);

    TorvaneApi::IMesh* copy = original.Clone("CloneCopy", Ogre::RGN_DEFAULT);
    // The clone did not go through Wrap, so it is fetched from Ogre's mesh manager and recorded by
    // hand for removal.
    fixtures.Keep(Ogre::MeshManager::getSingleton().getByName("CloneCopy"));

    EXPECT_NE(&original, copy);
    EXPECT_EQ("CloneCopy", copy->GetName());
    // The property's stored text starts empty on the copy, while the skeleton name read from the
    // mesh itself comes over with the clone.
    EXPECT_EQ("", copy->GetPropertyValue("Skeleton_name"));
    EXPECT_EQ("CloneSource.skeleton", copy->GetSkeletonName());
    EXPECT_EQ(0x5u, copy->GetOwnerFlags());
    EXPECT_EQ(0x3u, copy->GetAccessLevelFlags());

    // The name is taken by the first clone, so a second one is refused.
    const Core::CCoreException e = Thrown([&] { original.Clone("CloneCopy", Ogre::RGN_DEFAULT); });
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, e.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CMesh::Clone", e.GetSourceFunction());
}

TEST_F(MeshTest, TextureAliasesAreCountedAndRemoved)
{
    TorvaneApi::ISubMesh& sub = *Wrap(MakeSharedCubeMesh("AliasCube")).GetSubMesh("Lower");
    sub.AddTextureAlias("Diffuse", "rock.png");
    sub.AddTextureAlias("Normal", "rock_n.png");
    EXPECT_EQ(2u, sub.GetTextureAliasCount());
    // Removal goes by the alias, not by the texture, and leaves "Normal" in place.
    sub.RemoveTextureAlias("Diffuse");
    EXPECT_EQ(1u, sub.GetTextureAliasCount());
    sub.RemoveAllTextureAliases();
    EXPECT_FALSE(sub.HasTextureAliases());
}

TEST_F(MeshTest, UnknownPropertiesNameTheirClass)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("PropCube"));
    TorvaneApi::ISubMesh& sub = *mesh.GetSubMesh(static_cast<unsigned short>(0));
    // Reading and writing an unknown name give the same code and description. Only the source
    // differs, naming the class and the method that were called.
    ExpectCoreException([&] { mesh.GetPropertyValue("Colour"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CMesh::GetPropertyValue", "APIGraphicsInterface");
    ExpectCoreException([&] { sub.SetPropertyValue("Colour", "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CSubMesh::SetPropertyValue", "APIGraphicsInterface");

    // The value must arrive both in the API object and in Ogre's sub-mesh.
    sub.SetPropertyValue("Material_name", "BaseWhiteNoLighting");
    EXPECT_EQ("BaseWhiteNoLighting", sub.GetMaterialName());
    EXPECT_EQ("BaseWhiteNoLighting", mesh.GetOgreObject()->getSubMesh(0)->getMaterialName());
}

TEST_F(MeshTest, LodAndBoundsOperationsRefuseNumbersTheMeshCannotTake)
{
    CMesh& mesh = Wrap(MakeSharedCubeMesh("GuardCube"));
    Wrap(MakeSharedCubeMesh("GuardNear"));
    // This level and the radius of 3 are the known state that the checks after the loop compare
    // against.
    mesh.CreateManualLodLevel(10, "GuardNear");
    mesh.SetBoundingSphereRadius(3);
    const float nan = std::nanf("");
    // The first part of each pair is the method name, used as the label and as the end of the
    // expected source. The arguments cover nan, infinity, negative numbers and 65535, the largest
    // count an unsigned short can hold.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"CreateManualLodLevel", [&] { mesh.CreateManualLodLevel(nan, "GuardNear"); }},
        {"CreateManualLodLevel", [&] { mesh.CreateManualLodLevel(-5, "GuardNear"); }},
        {"SetLodInfo", [&] { mesh.SetLodInfo(65535, false); }},
        {"GetLodIndex", [&] { mesh.GetLodIndex(nan); }},
        {"GetLodIndexSquaredDepth", [&] { mesh.GetLodIndexSquaredDepth(INFINITY); }},
        {"SetBoundingSphereRadius", [&] { mesh.SetBoundingSphereRadius(-1); }},
        {"SetBoundingSphereRadius", [&] { mesh.SetBoundingSphereRadius(nan); }},
        {"CreateAnimation", [&] { mesh.CreateAnimation("grow", nan); }},
        {"CreateAnimation", [&] { mesh.CreateAnimation("grow", -1); }},
    };
    for (const auto& call : calls)
    {
        const Core::CCoreException refused = Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode()) << call.first;
        EXPECT_EQ(std::string("TorvaneApi::CMesh::") + call.first, refused.GetSourceFunction());
    }
    // Still the mesh and its one manual level, the old radius and no "grow": each call must check
    // its number before it changes anything.
    EXPECT_EQ(2, mesh.GetNumLodLevels());
    EXPECT_FLOAT_EQ(3, mesh.GetBoundingSphereRadius());
    EXPECT_FALSE(mesh.GetOgreObject()->hasAnimation("grow"));

    // The levels a mesh may hold are bounded: the last one past the bound is refused.
    mesh.SetLodInfo(static_cast<unsigned short>(Prismane::Limits::kMaxMeshLodLevels), false);
    EXPECT_EQ(Core::E_INVALID_OPERATION, Thrown([&] { mesh.CreateManualLodLevel(99, "GuardNear"); }).GetErrorCode());
    EXPECT_EQ(Prismane::Limits::kMaxMeshLodLevels, mesh.GetNumLodLevels());
    mesh.RemoveLodLevels();
}

}  // namespace
