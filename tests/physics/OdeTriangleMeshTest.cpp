// Triangle meshes built from 16- and 32-bit index data collide, read from
// Ogre meshes' buffers too; bad index data is refused.

#include "physics/ode/EntityInformer.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/TriangleMeshGeometry.h"

#include "tests/physics/ContactRecorder.h"
#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace Kinetar::Ode;

// Builds triangle meshes from plain index lists and from Ogre entities, then probes them with a
// sphere lowered from above. DepthOfSphereAt turns the recorded contacts into one number, so a
// test needs only a height where the sphere dips in and one where it stays clear. The runtime use
// is a member and so outlives the meshes local to each test.
class OdeTriangleMeshTest : public ::testing::Test
{
protected:
    OdeTriangleMeshTest() { EnterThread(); }

    // A sphere of radius 0.5 at `height` above the origin: how deep it is
    // in the mesh (0 when apart).
    static double DepthOfSphereAt(CGeometry& mesh, float height)
    {
        CSphereGeometry sphere(0.5f);
        // Off centre in x and z, so that the sphere's centre lies over the inside of one of the
        // square's triangles and not on the diagonal they share.
        sphere.SetPosition(Ogre::Vector3(0.1f, height, 0.2f));
        PhysicsTest::CContactRecorder recorder;
        sphere.Collide(mesh, recorder);
        double deepest = 0;
        // One collision can give several contacts, one for each triangle touched, so the deepest
        // counts.
        for (const PhysicsTest::SRecordedContact& contact : recorder.contacts)
            deepest = std::max(deepest, contact.depth);
        return deepest;
    }

    CRuntimeUse ode;
};

// A 4 × 4 square at y = 0, facing up.
const std::vector<Ogre::Vector3> Square{{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}};

TEST_F(OdeTriangleMeshTest, IndexDataOfEitherWidthMakesACollidingMesh)
{
    // Both triangles are wound so that their normals point to +Y, the side the sphere comes from.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<CTriangleMeshGeometry>()>>> cases{
        {"16-bit",
         [] { return std::make_unique<CTriangleMeshGeometry>(Square, std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}); }},
        {"32-bit",
         [] { return std::make_unique<CTriangleMeshGeometry>(Square, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}); }},
    };
    for (const auto& [name, make] : cases)
    {
        SCOPED_TRACE(name);
        std::unique_ptr<CTriangleMeshGeometry> mesh = make();
        EXPECT_EQ(4u, mesh->GetVertexCount());
        // The sphere's lowest point is at 0.4 - 0.5 = -0.1; at 0.6 it stays 0.1 above the square.
        EXPECT_NEAR(0.1, DepthOfSphereAt(*mesh, 0.4f), 1e-4);
        EXPECT_EQ(0, DepthOfSphereAt(*mesh, 0.6f));
    }
}

TEST_F(OdeTriangleMeshTest, BadIndexDataIsRefused)
{
    // No indices at all, a count that is no multiple of three, and an index of 4 where the four
    // vertices end at 3.
    const std::vector<std::uint32_t> cases[] = {{}, {0, 1}, {0, 1, 4}};
    for (const std::vector<std::uint32_t>& indices : cases)
        EXPECT_THROW(CTriangleMeshGeometry(Square, indices), std::invalid_argument);
}

TEST_F(OdeTriangleMeshTest, MeshesReadFromOgreBuffersCollide)
{
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    // Declared after the Ogre root and the fixtures, so the mesh pointers held here are released
    // before either goes.
    const struct
    {
        const char* name;
        Ogre::MeshPtr mesh;
        std::size_t vertices;
    } cases[] = {
        {"shared, 16-bit", fixtures.Keep(TestSupport::MakeSharedCubeMesh("Shared16")), 8},
        {"shared, 32-bit",
         fixtures.Keep(TestSupport::MakeSharedCubeMesh("Shared32", Ogre::HardwareIndexBuffer::IT_32BIT)), 8},
        {"split, 32-bit",
         fixtures.Keep(TestSupport::MakeSplitCubeMesh("Split32", Ogre::HardwareIndexBuffer::IT_32BIT)), 24},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Ogre::Entity* entity = ogre.Scene()->createEntity(test.mesh);
        const CEntityInformer informer(entity);
        // Vertices are not merged by position: the split cube keeps its 24 although a cube has
        // only eight corners. The indices are 36 either way, for twelve triangles.
        EXPECT_EQ(test.vertices, informer.GetVertices().size());
        EXPECT_EQ(36u, informer.GetIndices().size());
        std::unique_ptr<CTriangleMeshGeometry> cube = informer.CreateStaticTriangleMesh(nullptr);
        ASSERT_NE(nullptr, cube);
        // The cube's top face is at y = 0.5.
        EXPECT_NEAR(0.1, DepthOfSphereAt(*cube, 0.9f), 1e-4);
        // The sphere's lowest point is now at 0.6, clear of the top face by 0.1.
        EXPECT_EQ(0, DepthOfSphereAt(*cube, 1.1f));
        // The entity goes before the informer and the triangle mesh leave scope, so neither may
        // need it when destroyed.
        ogre.Scene()->destroyEntity(entity);
    }
}

}
