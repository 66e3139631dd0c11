// Batched copies of a mesh in a real scene: random scatter in a box, copies
// on a template mesh's vertices and inside its triangles, read back from the
// built geometry; the scene manager owns the result and resets destroy it.

#include "tests/support/GraphicsScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/scene/InstancedGeometryManager.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreStaticGeometry.h>
#include <OGRE/OgreSubMesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

using namespace Prismane;

namespace
{

using Points = std::vector<Ogre::Vector3>;

// Each test lets a CInstancedGeometryManager build static geometry from a tiny mesh, then reads
// the vertices back out of Ogre's buckets and compares world positions. MakeMesh supplies the
// meshes, Scatter wraps the random placement, CopyPositions does the reading, and SamePoints
// compares without regard to order, since the buckets promise none.
class InstancedGeometryTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        // The manager needs its scene before a test asks it to build anything, so this belongs in
        // the setup and not in the tests.
        geometries.SetSceneManager(Scene());
        // A copy of "Dot" is three vertices at the copy's own position,
        // whatever its turn and scale: the built geometry tells where every
        // copy went.
        MakeMesh("Dot", {Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO}, Ogre::Vector3::UNIT_Y);
    }

    /// A mesh of its own vertex data (one submesh, 16-bit indices, shadow
    /// buffers), one triangle per three positions, all with one normal.
    static void MakeMesh(const std::string& name, const Points& positions, const Ogre::Vector3& normal)
    {
        // Mesh names are unique within their resource group: a second MakeMesh with a name already
        // in use makes Ogre throw, so a test has to pick names other than "Dot".
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        // The submesh takes ownership of this object and deletes it with itself. The index data
        // needs no such line, because Ogre creates it together with the submesh.
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = positions.size();
        Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
        declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        // The normal starts at byte 12, after three 4-byte floats of position. Both together make
        // the 24-byte vertex given to createVertexBuffer below; a new element has to change the
        // offsets, that size and the float list alike.
        declaration->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
        std::vector<float> vertices;
        for (const Ogre::Vector3& position : positions)
            vertices.insert(vertices.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z});
        // The last argument asks for a shadow copy in main memory. With it a write-only buffer can
        // still be read on the CPU, which building geometry from the mesh requires.
        Ogre::HardwareVertexBufferSharedPtr vertexBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            24, positions.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        vertexBuffer->writeData(0, vertexBuffer->getSizeInBytes(), vertices.data());
        sub->vertexData->vertexBufferBinding->setBinding(0, vertexBuffer);
        std::vector<Ogre::uint16> indices;
        // Vertices are not shared between triangles, so the indices simply count up: 0, 1, 2 for
        // the first triangle. Being 16-bit, they limit a mesh to 65536 positions.
        for (size_t i = 0; i < positions.size(); ++i)
            indices.push_back(Ogre::uint16(i));
        sub->indexData->indexCount = indices.size();
        sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        sub->indexData->indexBuffer->writeData(0, indices.size() * 2, indices.data());
        sub->setMaterialName("BaseWhite");
        Ogre::AxisAlignedBox bounds;
        for (const Ogre::Vector3& position : positions)
            bounds.merge(position);
        // Padding gives flat or pointlike meshes a box with volume. The three vertices of "Dot"
        // all lie at zero, so its box grows from a single point to -0.5 to 0.5 on each axis;
        // "Triangle" gets -0.5 to 0.5 in z.
        bounds.merge(bounds.getMinimum() - Ogre::Vector3(0.5f));
        bounds.merge(bounds.getMaximum() + Ogre::Vector3(0.5f));
        mesh->_setBounds(bounds);
        // The data is already in place, so loading has nothing to fetch; it moves the resource to
        // the loaded state.
        mesh->load();
    }

    /// Where the built geometry's copies of "Dot" are, in world terms.
    static Points CopyPositions(const Ogre::StaticGeometry& geometry)
    {
        Points copies;
        // Static geometry is nested as region, level of detail, material, then geometry bucket.
        // "Dot" has a single level of detail, so a copy is met once; a mesh with more levels would
        // be counted again for each. A geometry without copies has no regions and gives an empty
        // list.
        for (const auto& region : geometry.getRegions())
            for (const Ogre::StaticGeometry::LODBucket* lod : region.second->getLODBuckets())
                for (const auto& material : lod->getMaterialBuckets())
                    for (const Ogre::StaticGeometry::GeometryBucket* bucket : material.second->getGeometryList())
                        AppendVertices(*bucket->getVertexData(), region.second->getCentre(), copies);
        return copies;
    }

    static void AppendVertices(const Ogre::VertexData& data, const Ogre::Vector3& centre, Points& copies)
    {
        const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
        // The guard unlocks the buffer when the function returns, also if an exception leaves it
        // early.
        Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        // The stride comes from the built buffer, not from the 24 bytes of MakeMesh, so the walk
        // stays right if the batch lays its vertices out differently. With 24 bytes a step is 72
        // bytes, and 600 vertices give 200 points.
        auto* vertex = static_cast<unsigned char*>(lock.pData);
        // Three vertices per copy.
        for (size_t i = 0; i < data.vertexCount; i += 3, vertex += 3 * buffer->getVertexSize())
        {
            float* value = nullptr;
            element->baseVertexPointerToElement(vertex, &value);
            // Vertices are stored relative to their region's centre, so the centre has to be added
            // to get world positions.
            copies.push_back(centre + Ogre::Vector3(value[0], value[1], value[2]));
        }
    }

    /// Whether every coordinate of a is at least b's (within rounding).
    static bool AtLeast(const Ogre::Vector3& a, const Ogre::Vector3& b)
    {
        // Used twice with the arguments swapped, this makes a box test: offset at least low, and
        // high at least offset.
        return a.x >= b.x - 1e-3f && a.y >= b.y - 1e-3f && a.z >= b.z - 1e-3f;
    }

    static bool Near(const Ogre::Vector3& a, const Ogre::Vector3& b) { return a.positionEquals(b, 1e-3f); }

    /// Whether both hold the same points, in any order.
    static ::testing::AssertionResult SamePoints(Points expected, Points actual)
    {
        const auto less = [](const Ogre::Vector3& a, const Ogre::Vector3& b) {
            return std::make_tuple(a.x, a.y, a.z) < std::make_tuple(b.x, b.y, b.z);
        };
        // Both lists are sorted the same way so that equal sets line up index by index. Duplicates
        // stay in, so the number of copies at one point counts too.
        std::sort(expected.begin(), expected.end(), less);
        std::sort(actual.begin(), actual.end(), less);
        // The sizes are compared first because this form of std::equal reads as many elements from
        // the second list as the first one holds.
        if (expected.size() == actual.size() && std::equal(expected.begin(), expected.end(), actual.begin(), Near))
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure() << "got";
        for (const Ogre::Vector3& point : actual)
            failure << " " << point;
        return failure;
    }

    // Mesh and scale are fixed here, leaving name, number, box and up axis to the test. The name
    // must be new to the scene; a taken one throws.
    Ogre::StaticGeometry* Scatter(const std::string& name, unsigned int count, const Ogre::Vector3& origin,
                                  const Ogre::Vector3& size, const Ogre::Vector3& up)
    {
        return geometries.GenerateRandomInstancedGeometry(name, "Dot", "", count, origin, size, up,
                                                          Ogre::Vector3::UNIT_SCALE, false);
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the manager of
    // another.
    CInstancedGeometryManager geometries;
};

TEST_F(InstancedGeometryTest, RandomScatterFillsTheBoxWithTheAskedNumberOfCopies)
{
    // An origin away from zero, different on each axis, shows up a missing offset or swapped axes.
    const Ogre::Vector3 origin(100, 20, -30);
    struct Case
    {
        const char* name;
        Ogre::Vector3 size;
        Ogre::Vector3 up;
        Ogre::Vector3 low, high; // offsets from origin
    };
    // For "Odd" the half sizes are 2.5, 1.5 and 3.5. Truncation makes the lower offsets -2, -1 and
    // -3, while the upper ones keep their fractions, so the box is not centred on the origin.
    const Case cases[] = {
        {"Flat", {10, 10, 0}, Ogre::Vector3::UNIT_Z, {-5, -5, 0}, {5, 5, 0}},
        // The lower bound is truncated toward zero, the upper one is not.
        {"Odd", {5, 3, 7}, Ogre::Vector3::UNIT_Y, {-2, -1, -3}, {2.5f, 1.5f, 3.5f}},
    };
    for (const Case& c : cases)
    {
        Ogre::StaticGeometry* geometry = Scatter(c.name, 200, origin, c.size, c.up);
        ASSERT_NE(nullptr, geometry) << c.name;
        EXPECT_EQ(geometry, Scene()->getStaticGeometry(c.name));
        const Points copies = CopyPositions(*geometry);
        ASSERT_EQ(200u, copies.size()) << c.name;
        // A default box is null, so the first merge makes it exactly that one point and zero does
        // not slip into the spread.
        Ogre::AxisAlignedBox spread;
        for (const Ogre::Vector3& copy : copies)
        {
            const Ogre::Vector3 offset = copy - origin;
            EXPECT_TRUE(AtLeast(offset, c.low) && AtLeast(c.high, offset)) << c.name << " " << offset;
            spread.merge(offset);
        }
        // Spread over the box, not piled up somewhere in it.
        const Ogre::Vector3 width = c.high - c.low;
        // Two hundred random copies should reach at least 80 percent of the width: 3.6, 2 and 5.2
        // for "Odd". The zero depth of "Flat" asks for nothing in z.
        EXPECT_TRUE(AtLeast(spread.getSize(), width * 0.8f)) << c.name << " " << spread.getSize();
    }
    EXPECT_FALSE(Scene()->hasEntity("DotstaticTemp")) << "the temporary entity goes after the build";
}

TEST_F(InstancedGeometryTest, AnAxisThatIsNotAUnitAxisPutsEveryCopyAtTheOrigin)
{
    const Ogre::Vector3 origin(1, 2, 3);
    Ogre::StaticGeometry* geometry = Scatter("Tilted", 5, origin, Ogre::Vector3(10, 10, 10), Ogre::Vector3(1, 1, 0));
    ASSERT_NE(nullptr, geometry);
    EXPECT_TRUE(SamePoints(Points(5, origin), CopyPositions(*geometry)));
}

TEST_F(InstancedGeometryTest, SeedingTheCRandomGeneratorReproducesTheScatter)
{
    // The generator is seeded right before each build, since any draw from it in between would
    // shift the sequence. The geometries need three different names because all of them stay in
    // the scene.
    std::srand(1234);
    const Points first = CopyPositions(*Scatter("First", 20, Ogre::Vector3::ZERO, Ogre::Vector3(50), Ogre::Vector3::UNIT_Y));
    std::srand(1234);
    const Points again = CopyPositions(*Scatter("Again", 20, Ogre::Vector3::ZERO, Ogre::Vector3(50), Ogre::Vector3::UNIT_Y));
    std::srand(99);
    const Points other = CopyPositions(*Scatter("Other", 20, Ogre::Vector3::ZERO, Ogre::Vector3(50), Ogre::Vector3::UNIT_Y));
    EXPECT_TRUE(SamePoints(first, again));
    EXPECT_FALSE(SamePoints(first, other));
}

TEST_F(InstancedGeometryTest, OgreErrorsBecomeCode7AndLeaveNoTemporaryEntity)
{
    // This first build has to succeed: it occupies the name that the second call then collides
    // with.
    ASSERT_NE(nullptr, Scatter("Taken", 1, Ogre::Vector3::ZERO, Ogre::Vector3(1), Ogre::Vector3::UNIT_Y));
    const Core::CCoreException error =
        TestSupport::Thrown([&] { Scatter("Taken", 1, Ogre::Vector3::ZERO, Ogre::Vector3(1), Ogre::Vector3::UNIT_Y); });
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, error.GetErrorCode());
    EXPECT_NE(std::string::npos, error.GetDescription().find("Taken")) << error.GetDescription();
    EXPECT_EQ("CInstancedGeometryManager::GenerateRandomInstancedGeometry", error.GetSourceFunction());
    // The expected source is a fixed text with a backslash and no extension, whatever the
    // platform.
    EXPECT_EQ(".\\InstancedGeometryManager", error.GetSourceFile());
    // The mesh's temporary name is free again: the next geometry builds.
    EXPECT_FALSE(Scene()->hasEntity("DotstaticTemp"));
    // Entity names are unique in a scene manager, so a temporary entity left over from the failed
    // call would make this build throw as well.
    EXPECT_NE(nullptr, Scatter("Next", 1, Ogre::Vector3::ZERO, Ogre::Vector3(1), Ogre::Vector3::UNIT_Y));

    // A mesh that can't be found takes another way to fail but must arrive as the same error code.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] {
                  geometries.GenerateRandomInstancedGeometry("NoMesh", "NoSuch.mesh", "", 1, Ogre::Vector3::ZERO,
                                                             Ogre::Vector3(1), Ogre::Vector3::UNIT_Y,
                                                             Ogre::Vector3::UNIT_SCALE, false);
              }).GetErrorCode());
}

TEST_F(InstancedGeometryTest, TemplateVerticesAndTrianglesPlaceTheCopies)
{
    // One triangle of the template, placed at position.
    MakeMesh("Triangle", {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}}, Ogre::Vector3::UNIT_Z);
    const Ogre::Vector3 position(10, 0, 0);

    Ogre::StaticGeometry* onVertices = geometries.GenerateFromMeshTemplate(
        "OnVertices", "Triangle", "Dot", position, Ogre::Vector3::UNIT_SCALE, Ogre::Vector3::UNIT_Y, true, 1, true,
        false);
    ASSERT_NE(nullptr, onVertices);
    // The corners (0,0), (4,0) and (0,4) move by 10 in x, one copy on each.
    EXPECT_TRUE(SamePoints({{10, 0, 0}, {14, 0, 0}, {10, 4, 0}}, CopyPositions(*onVertices)));

    // Density 4: two rounds of the corners walking to their edges' middles.
    Ogre::StaticGeometry* inTriangles = geometries.GenerateFromMeshTemplate(
        "InTriangles", "Triangle", "Dot", position, Ogre::Vector3::UNIT_SCALE, Ogre::Vector3::UNIT_Y, false, 4,
        false, false);
    ASSERT_NE(nullptr, inTriangles);
    // The corners move one after another, and the third already uses the moved first. Round one:
    // (10,0) and (14,0) give (12,0); (14,0) and (10,4) give (12,2); (10,4) and the new (12,0) give
    // (11,2). Round two continues from there with (12,1), (11.5,2) and (11.5,1.5). Moving all
    // corners at once would put the third at (10,2).
    EXPECT_TRUE(SamePoints({{12, 0, 0}, {12, 2, 0}, {11, 2, 0}, {12, 1, 0}, {11.5f, 2, 0}, {11.5f, 1.5f, 0}},
                           CopyPositions(*inTriangles)));

    // Density 3 is still one round; density 0 places nothing.
    EXPECT_EQ(3u, CopyPositions(*geometries.GenerateFromMeshTemplate("OneRound", "Triangle", "Dot", position,
                                                                      Ogre::Vector3::UNIT_SCALE, Ogre::Vector3::UNIT_Y,
                                                                      false, 3, false, false))
                      .size());
    EXPECT_TRUE(Scene()->hasStaticGeometry("OneRound"));
    // Even with no copies the call must return a geometry, as the result is dereferenced at once.
    EXPECT_EQ(0u, CopyPositions(*geometries.GenerateFromMeshTemplate("None", "Triangle", "Dot", position,
                                                                      Ogre::Vector3::UNIT_SCALE, Ogre::Vector3::UNIT_Y,
                                                                      false, 0, false, false))
                      .size());
    EXPECT_FALSE(Scene()->hasEntity("Static@@Temp"));
}

TEST_F(InstancedGeometryTest, ReadMeshGeometryPlacesSharedVerticesOnceAndOffsetsTheIndices)
{
    // A plane mesh keeps its four corners in the mesh's shared vertex data.
    Ogre::MeshManager::getSingleton().createPlane(
        "Plane", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 4, 2,
        1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Y, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    Points vertices, normals;
    std::vector<std::uint32_t> indices;
    // The numbers depend on the order of the steps. Corner (2,1) is scaled to (4,1), turned to
    // (-1,4) and lifted to z = 5. Turning before scaling would end at (-2,2) instead.
    const Ogre::Quaternion quarterTurn(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    CInstancedGeometryManager::ReadMeshGeometry(Ogre::MeshManager::getSingleton().getByName("Plane"), vertices,
                                                normals, indices, Ogre::Vector3(0, 0, 5), quarterTurn,
                                                Ogre::Vector3(2, 1, 1));
    // Scaled to 8 x 2, then turned a quarter about z, then lifted.
    EXPECT_TRUE(SamePoints({{-1, -4, 5}, {1, -4, 5}, {-1, 4, 5}, {1, 4, 5}}, vertices));
    EXPECT_TRUE(SamePoints(Points(4, Ogre::Vector3::UNIT_Z), normals)) << "normals are not turned";
    // A plane of one by one segments is two triangles, hence six indices into four vertices.
    ASSERT_EQ(6u, indices.size());
    EXPECT_TRUE(std::all_of(indices.begin(), indices.end(), [](std::uint32_t index) { return index < 4; }));

    // A template with shared vertices places a copy on each of them.
    Ogre::StaticGeometry* geometry = geometries.GenerateFromMeshTemplate(
        "OnPlane", "Plane", "Dot", Ogre::Vector3(0, 0, 5), Ogre::Vector3::UNIT_SCALE, Ogre::Vector3::UNIT_Y, true,
        1, false, false);
    // Four copies, not six: placement goes by vertex, so corners shared by both triangles get one
    // copy.
    EXPECT_TRUE(SamePoints({{-2, -1, 5}, {2, -1, 5}, {-2, 1, 5}, {2, 1, 5}}, CopyPositions(*geometry)));
}

TEST_F(InstancedGeometryTest, ResetsDestroyTheGeometries)
{
    ASSERT_NE(nullptr, Scatter("Scattered", 3, Ogre::Vector3::ZERO, Ogre::Vector3(10), Ogre::Vector3::UNIT_Y));
    ASSERT_TRUE(RenderFrames(1));
    manager->ResetApplication();
    EXPECT_FALSE(Scene()->hasStaticGeometry("Scattered"));
    // Reusing the name proves that it was released. The build also relies on the scene manager and
    // the "Dot" mesh from AfterSetup, so the application reset has to leave both usable.
    ASSERT_NE(nullptr, Scatter("Scattered", 3, Ogre::Vector3::ZERO, Ogre::Vector3(10), Ogre::Vector3::UNIT_Y));
    manager->ResetProject();
    EXPECT_FALSE(Scene()->hasStaticGeometry("Scattered"));
    // A frame after the reset shows that rendering no longer reaches for the destroyed geometry.
    EXPECT_TRUE(RenderFrames(1));
}

}
