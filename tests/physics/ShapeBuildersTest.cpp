// The shape builders of a world: what each kind makes, sizes and triangles
// read from meshes and nodes, masses, refusals, and removing a shape.

#include "physics/world/PhysicalMaterial.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/ShapeBuilders.h"

#include "physics/ode/AxialGeometry.h"
#include "physics/ode/BallJoint.h"
#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/TriangleMeshGeometry.h"
#include "physics/ode/World.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

using namespace Kinetar;

const Ogre::Real kPi = Ogre::Math::PI;

/// A mesh whose sub-meshes (one per index list) all index one shared vertex set.
Ogre::MeshPtr MakeMesh(const std::string& name, const std::vector<Ogre::Vector3>& vertices,
                       const std::vector<std::vector<std::uint16_t>>& subMeshes)
{
    // The mesh is registered under its name, which is how requests and createEntity find it later.
    // Names must be unique within the resource group, because createManual throws on a repeat.
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // An empty list leaves sharedVertexData null. Called with no index lists as well, this gives a
    // mesh that can be found by name but has nothing to measure, which the bad input test needs.
    if (!vertices.empty())
    {
        mesh->sharedVertexData = new Ogre::VertexData();
        mesh->sharedVertexData->vertexCount = vertices.size();
        // Position is the sole element, at offset 0, so a vertex is 12 bytes. That must match the
        // 3 * sizeof(float) stride of the buffer below.
        mesh->sharedVertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        // The last argument asks for a shadow copy in system memory. Without it a write-only
        // buffer could not be locked for reading, and the vertices could not be measured or turned
        // into triangles.
        Ogre::HardwareVertexBufferSharedPtr buffer = buffers.createVertexBuffer(
            3 * sizeof(float), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        // VET_FLOAT3 means three packed floats, so the vectors are flattened first. The block's 8
        // corners become 24 floats, or 96 bytes, exactly the size of the buffer they are written
        // to.
        std::vector<float> xyz;
        for (const Ogre::Vector3& v : vertices)
            xyz.insert(xyz.end(), {v.x, v.y, v.z});
        buffer->writeData(0, buffer->getSizeInBytes(), xyz.data());
        mesh->sharedVertexData->vertexBufferBinding->setBinding(0, buffer);
    }
    // A default box is null and grows with each merged point, so a mesh without vertices keeps
    // null bounds.
    Ogre::AxisAlignedBox bounds;
    for (const Ogre::Vector3& v : vertices)
        bounds.merge(v);
    for (const std::vector<std::uint16_t>& indices : subMeshes)
    {
        Ogre::SubMesh* subMesh = mesh->createSubMesh();
        // The sub-mesh gets no vertex data of its own, so its indices mean something only against
        // the shared set.
        subMesh->useSharedVertices = true;
        subMesh->indexData->indexBuffer = buffers.createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        // Two bytes per index, matching IT_16BIT: a list of 18 indices writes 36 bytes.
        subMesh->indexData->indexBuffer->writeData(0, indices.size() * 2, indices.data());
        subMesh->indexData->indexCount = indices.size();
    }
    // Ogre does not work out bounds for a mesh filled by hand, so they are set here. It pads them
    // by default, so they are slightly larger than the vertices' true extent.
    mesh->_setBounds(bounds);
    // No manual loader is attached, so loading reads nothing and just moves the mesh to its loaded
    // state. The buffers must therefore be filled before this point.
    mesh->load();
    return mesh;
}

/// A closed 2 × 4 × 6 box from y = 0 up, its 8 corners shared by two
/// sub-meshes of six triangles each.
Ogre::MeshPtr MakeBlockMesh(const std::string& name)
{
    // Each corner's index spells its position in bits. Corner 5 (binary 101) is (1, 0, 3) and
    // corner 6 (binary 110) is (-1, 4, 3). The face lists below rely on this numbering, so
    // changing the loop changes the faces.
    std::vector<Ogre::Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.emplace_back(i & 1 ? 1 : -1, i & 2 ? 4 : 0, i & 4 ? 3 : -3);
    // Outward-facing faces (corner bits: x = 1, y = 2, z = 4).
    return MakeMesh(name, corners,
                    {{1, 3, 7, 1, 7, 5, 2, 6, 7, 2, 7, 3, 4, 5, 7, 4, 7, 6},
                     {0, 4, 6, 0, 6, 2, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1}});
}

// Gives each test a fresh application on a headless scene, with the block mesh already registered.
// Tests fill an SShapeRequest, pass it with a kind to builders, then check both the returned body
// and geometry and what application finds under the request's name.
class ShapeBuildersTest : public ::testing::Test
{
protected:
    // builders is constructed from application and defaultMaterial, so both must be declared
    // before it. Initialise waits for the constructor body, when the scene and the ODE runtime
    // member exist.
    ShapeBuildersTest() : builders(application, defaultMaterial)
    {
        Ode::EnterThread();
        application.Initialise(ogre.Scene(), nullptr);
        fixtures.Keep(MakeBlockMesh("Block"));
    }

    /// A request named `name`, every other field at its default.
    static SShapeRequest Named(const std::string& name)
    {
        // Several tests build boxes and spheres from a name alone, so the request's defaults must
        // go on describing shapes with volume.
        SShapeRequest request;
        request.name = name;
        return request;
    }

    /// The built body's total mass.
    dReal MassOf(EShapeKind kind, SShapeRequest request) { return builders.Build(kind, request).body->GetMassValue(); }

    // Declaration order matters here. Members are destroyed in reverse, so builders and
    // application go before the ODE runtime, and the Ogre objects outlast everything that may
    // refer to the scene or its meshes.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Ode::CRuntimeUse ode;
    CPhysicalMaterial defaultMaterial{"Default_physics_material"};
    CPhysicsApplication application;
    CShapeBuilders builders;
};

// Runs each listed kind through the same request and checks the outcome against its row: the
// geometry class, whether there is a body, and that both can be found by name.
TEST_F(ShapeBuildersTest, EveryKindMakesItsShapeAndRegistersIt)
{
    // The two FROM_NODE kinds take their triangles from the entities attached to a node, so the
    // node needs one with real geometry.
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode();
    node->attachObject(ogre.Scene()->createEntity("Block"));
    const struct
    {
        EShapeKind kind;
        int geometryClass;  // -1: no geometry
        bool dynamic;
    } cases[] = {
        {EShapeKind::STATIC_PLANE, Ode::CGeometry::PLANE, false},
        {EShapeKind::STATIC_BOX, Ode::CGeometry::BOX, false},
        {EShapeKind::STATIC_SPHERE, Ode::CGeometry::SPHERE, false},
        {EShapeKind::STATIC_CAPSULE, Ode::CGeometry::CAPSULE, false},
        {EShapeKind::STATIC_CYLINDER, Ode::CGeometry::CYLINDER, false},
        {EShapeKind::STATIC_TERRAIN, Ode::CGeometry::HEIGHTFIELD, false},
        {EShapeKind::STATIC_TRIMESH, Ode::CGeometry::TRIANGLE_MESH, false},
        {EShapeKind::STATIC_CONVEX, Ode::CGeometry::CONVEX, false},
        {EShapeKind::STATIC_TRIMESH_FROM_NODE, Ode::CGeometry::TRIANGLE_MESH, false},
        {EShapeKind::STATIC_CONVEX_FROM_NODE, Ode::CGeometry::CONVEX, false},
        {EShapeKind::DYNAMIC, -1, true},
        {EShapeKind::DYNAMIC_BOX, Ode::CGeometry::BOX, true},
        {EShapeKind::DYNAMIC_SPHERE, Ode::CGeometry::SPHERE, true},
        {EShapeKind::DYNAMIC_CAPSULE, Ode::CGeometry::CAPSULE, true},
        {EShapeKind::DYNAMIC_CYLINDER, Ode::CGeometry::CYLINDER, true},
        {EShapeKind::DYNAMIC_CONVEX, Ode::CGeometry::CONVEX, true},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        // The trace uses the index before it is incremented, so a failure reports the same number
        // as the shape's name. The numbering also keeps names distinct, since a world refuses a
        // name already in use.
        SCOPED_TRACE(index);
        SShapeRequest request = Named("Shape" + std::to_string(index++));
        // Mesh, node and heights are filled in for every kind, so one request can serve the whole
        // table and each kind takes what it needs.
        request.mesh = "Block";
        request.node = node;
        // Flat ground: each grid point has height zero.
        request.heights = [](int, int) { return dReal(0); };
        request.position = Ogre::Vector3(0, 50, 0);
        const SBuiltShape built = builders.Build(c.kind, request);

        EXPECT_EQ(c.dynamic, built.body != nullptr);
        // For static kinds both sides are null, so this also shows that no body was registered
        // under the name.
        EXPECT_EQ(built.body, application.FindBody(request.name));
        EXPECT_EQ(built.geometry, application.FindGeometry(request.name));
        if (c.geometryClass < 0)
            EXPECT_EQ(nullptr, built.geometry);
        else
        {
            // An assertion rather than an expectation, because the lines below dereference the
            // geometry.
            ASSERT_NE(nullptr, built.geometry);
            EXPECT_EQ(c.geometryClass, built.geometry->GetClass());
            EXPECT_EQ(application.GetWorld()->GetDefaultSpace()->GetId(), built.geometry->GetSpace());
            // Dynamic shapes given no material take the default one.
            EXPECT_EQ(c.dynamic ? &defaultMaterial : nullptr, built.geometry->GetMaterial());
            EXPECT_EQ(built.body, built.geometry->GetBody());
        }
        if (built.body != nullptr)
        {
            EXPECT_NE(nullptr, built.body->GetUserData()) << "every body carries its influences";
        }
    }
}

// Scale multiplies whatever size was chosen. For the block, half the longest edge is 3, and times
// 2 gives radius 6; the x edge of 2 times 2 gives length 4.
TEST_F(ShapeBuildersTest, SizesComeFromTheGivenDimensionsOrTheMeshVerticesTimesTheScale)
{
    const struct
    {
        EShapeKind kind;
        const char* mesh;
        Ogre::Vector3 size;    // box edges (box kinds)
        Ogre::Real radius;     // round kinds
        Ogre::Real length;
    } cases[] = {
        // Given (1, 2, 3), or radius 1 and length 2, all scaled by 2.
        {EShapeKind::STATIC_BOX, "", Ogre::Vector3(2, 4, 6), 0, 0},
        {EShapeKind::STATIC_SPHERE, "", Ogre::Vector3::ZERO, 2, 0},
        {EShapeKind::STATIC_CAPSULE, "", Ogre::Vector3::ZERO, 2, 4},
        // Measured from the 2 × 4 × 6 block: radius half its longest edge,
        // length its x edge (never Ogre's padded bounds).
        {EShapeKind::STATIC_BOX, "Block", Ogre::Vector3(4, 8, 12), 0, 0},
        {EShapeKind::DYNAMIC_SPHERE, "Block", Ogre::Vector3::ZERO, 6, 0},
        {EShapeKind::STATIC_CYLINDER, "Block", Ogre::Vector3::ZERO, 6, 4},
        {EShapeKind::DYNAMIC_CAPSULE, "Block", Ogre::Vector3::ZERO, 6, 4},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index);
        SShapeRequest request = Named("Shape" + std::to_string(index++));
        request.mesh = c.mesh;
        // The block rows carry these dimensions too, so they also show that a mesh takes
        // precedence. Had the given size won, the box would measure 2 × 4 × 6 instead of 4 × 8 ×
        // 12.
        request.size = Ogre::Vector3(1, 2, 3);
        request.radius = 1;
        request.length = 2;
        request.scale = Ogre::Vector3(2, 2, 2);
        Ode::CGeometry* geometry = builders.Build(c.kind, request).geometry;
        // The cast picks which fields to compare. Capsules and cylinders share the axial branch. A
        // null geometry fails all three casts and ends in ADD_FAILURE, so a build that made
        // nothing is reported too.
        if (auto* box = dynamic_cast<Ode::CBoxGeometry*>(geometry))
            EXPECT_TRUE(box->GetSize().positionEquals(c.size, 1e-5f)) << box->GetSize();
        else if (auto* sphere = dynamic_cast<Ode::CSphereGeometry*>(geometry))
            EXPECT_FLOAT_EQ(c.radius, sphere->GetRadius());
        else if (auto* axial = dynamic_cast<Ode::CAxialGeometry*>(geometry))
        {
            EXPECT_FLOAT_EQ(c.radius, axial->GetRadius());
            EXPECT_FLOAT_EQ(c.length, axial->GetLength());
        }
        else
            ADD_FAILURE() << "unexpected geometry";
    }
}

// The block has 12 triangles in two sub-meshes, hence 36 indices. Reading the shared vertices once
// per sub-mesh would give 16 vertices instead of 8.
TEST_F(ShapeBuildersTest, SharedVerticesAreReadOnceForEverySubMesh)
{
    SShapeRequest request = Named("Mesh");
    request.mesh = "Block";
    auto* mesh = static_cast<Ode::CTriangleMeshGeometry*>(builders.Build(EShapeKind::STATIC_TRIMESH, request).geometry);
    EXPECT_EQ(8u, mesh->GetVertexCount());
    EXPECT_EQ(36u, mesh->GetIndexCount());
}

// Two entities on one node are merged into a single mesh: 4 + 3 vertices and 12 + 3 indices. The
// node's scale goes into the vertices, while its position becomes the geometry's position.
TEST_F(ShapeBuildersTest, ANodesEntitiesMakeOneMeshScaledAndPlacedByTheNode)
{
    const std::vector<Ogre::Vector3> tetrahedron = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Placed away from the tetrahedron, so its corners cannot be mistaken for those of the first
    // entity.
    const std::vector<Ogre::Vector3> triangle = {{5, 0, 0}, {6, 0, 0}, {5, 0, 1}};
    fixtures.Keep(MakeMesh("Four", tetrahedron, {{0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}}));
    fixtures.Keep(MakeMesh("Three", triangle, {{0, 2, 1}}));
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(10, 0, 0));
    node->setScale(2, 2, 2);
    node->attachObject(ogre.Scene()->createEntity("Four"));
    node->attachObject(ogre.Scene()->createEntity("Three"));

    SShapeRequest request = Named("Mesh");
    request.node = node;
    auto* mesh =
        static_cast<Ode::CTriangleMeshGeometry*>(builders.Build(EShapeKind::STATIC_TRIMESH_FROM_NODE, request).geometry);

    EXPECT_EQ(7u, mesh->GetVertexCount());
    EXPECT_EQ(15u, mesh->GetIndexCount());
    EXPECT_TRUE(mesh->GetPosition().positionEquals(Ogre::Vector3(10, 0, 0)));
    // The fifth triangle is the second entity's, its indices moved past the first four vertices.
    dVector3 corners[3];
    // Triangles count from zero, so 4 is the fifth. ODE returns the corners in world space, with
    // the geometry's position already applied.
    dGeomTriMeshGetTriangle(mesh->GetId(), 4, &corners[0], &corners[1], &corners[2]);
    // The second mesh's own index order. After merging, its 0, 2, 1 must have become 4, 6, 5.
    const int order[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i)
    {
        // Corner 1 is triangle[2], (5, 0, 1). Doubled it is (10, 0, 2), and moved by the node it
        // is (20, 0, 2). Indices left unshifted would yield tetrahedron corners instead.
        const Ogre::Vector3 expected = Ogre::Vector3(10, 0, 0) + triangle[order[i]] * 2;
        EXPECT_TRUE(expected.positionEquals(Ogre::Vector3(corners[i][0], corners[i][1], corners[i][2]), 1e-4f))
            << "corner " << i;
    }
}

// Drops equal balls on the same block built once as triangles and once as a convex hull, in one
// world and under the same steps, so the two resting heights can be compared directly.
TEST_F(ShapeBuildersTest, ATriangleMeshAndAHullOfOneMeshStopAFallingSphereAlike)
{
    application.InstallCollisionListener();
    Ode::CForwardFixedStepHandler* stepper = application.CreateStepper(nullptr, 0.01f, false);
    application.SetGravity(Ogre::Vector3(0, -9.81f, 0));
    CPhysicalMaterial hard("Hard");
    // No bounce lets the balls settle within the run. The high erp corrects most of the contact
    // error in each step and the tiny cfm keeps contacts hard, so a resting ball sinks in very
    // little.
    hard.values.bounciness = 0;
    hard.values.erp = 0.8f;
    hard.values.cfm = 1e-5f;
    for (EShapeKind kind : {EShapeKind::STATIC_TRIMESH, EShapeKind::STATIC_CONVEX})
    {
        const std::string suffix = kind == EShapeKind::STATIC_TRIMESH ? "Trimesh" : "Hull";
        SShapeRequest ground = Named("Ground" + suffix);
        ground.mesh = "Block";
        ground.material = &hard;
        // Side by side, far enough apart not to meet.
        ground.position = Ogre::Vector3(kind == EShapeKind::STATIC_TRIMESH ? -20 : 20, 0, 0);
        builders.Build(kind, ground);
        SShapeRequest ball = Named("Ball" + suffix);
        ball.radius = 0.5f;
        // The block's top is at y = 4 and the ball's radius is 0.5, so a ball starting at y = 6
        // has 1.5 units to fall.
        ball.position = ground.position + Ogre::Vector3(0, 6, 0);
        ball.material = &hard;
        builders.Build(EShapeKind::DYNAMIC_SPHERE, ball);
    }
    // Three simulated seconds. The fall takes about 0.55 of them, and the rest is for settling.
    for (int i = 0; i < 300; ++i)
        stepper->Step(0.01);

    const Ogre::Real onTrimesh = application.FindBody("BallTrimesh")->GetPosition().y;
    const Ogre::Real onHull = application.FindBody("BallHull")->GetPosition().y;
    EXPECT_NEAR(4.5f, onTrimesh, 0.1f) << "resting on the block's top";
    // Tighter than the check against the ideal height: both balls may sink a little, but they must
    // sink alike.
    EXPECT_NEAR(onTrimesh, onHull, 0.05f);
}

// A non-zero total mass wins: mass 3 with density 9 stays 3. With mass 0 the density is multiplied
// by the volume of the given dimensions. A capsule's length covers its straight part alone, so
// radius 1 and length 2 give 2π plus a sphere of 4/3 π. A bare body weighs as a box of the given
// size, 1 × 2 × 3 = 6 per unit of density.
TEST_F(ShapeBuildersTest, MassesComeFromTheMaterialsTotalOrElseItsDensity)
{
    const struct
    {
        EShapeKind kind;
        float mass;
        float density;
        dReal expected;
    } cases[] = {
        {EShapeKind::DYNAMIC_SPHERE, 3, 9, 3},
        {EShapeKind::DYNAMIC_SPHERE, 0, 2, 2 * 4 / 3.0 * kPi},
        {EShapeKind::DYNAMIC_BOX, 0, 2, 2 * 6},
        {EShapeKind::DYNAMIC_CYLINDER, 0, 2, 2 * kPi * 2},
        {EShapeKind::DYNAMIC_CAPSULE, 0, 2, 2 * (kPi * 2 + 4 / 3.0 * kPi)},
        {EShapeKind::DYNAMIC, 0, 2, 2 * 6},
        {EShapeKind::DYNAMIC, 5, 2, 5},
        // The measured 2 × 4 × 6 box keeps the given size's mass.
        {EShapeKind::DYNAMIC_BOX, 0, 1, 6},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index);
        CPhysicalMaterial material("M" + std::to_string(index));
        material.values.mass = c.mass;
        material.values.density = c.density;
        SShapeRequest request = Named("Shape" + std::to_string(index));
        request.material = &material;
        request.size = Ogre::Vector3(1, 2, 3);
        request.radius = 1;
        request.length = 2;
        // Row 7, the last, is the one that adds the mesh, so a row inserted before it must move
        // this number too. Were the measured box weighed, the result would be 48 instead of 6. The
        // increment has to run for every row, as it also numbers the names.
        if (index++ == 7)
            request.mesh = "Block";
        EXPECT_NEAR(c.expected, MassOf(c.kind, request), 1e-4);
    }
}

// With automatic activation off, initiallyEnabled decides whether the body starts awake. With it
// on, the body starts asleep even though initiallyEnabled is true.
TEST_F(ShapeBuildersTest, ANewBodyStartsAsItsMaterialSays)
{
    const struct
    {
        bool automaticActivation;
        bool initiallyEnabled;
        bool awake;
    } cases[] = {{false, true, true}, {false, false, false}, {true, true, false}};
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(index);
        CPhysicalMaterial material("M" + std::to_string(index));
        material.values.automaticActivation = c.automaticActivation;
        material.values.initiallyEnabled = c.initiallyEnabled;
        SShapeRequest request = Named("Shape" + std::to_string(index++));
        request.material = &material;
        const SBuiltShape built = builders.Build(EShapeKind::DYNAMIC_BOX, request);
        EXPECT_EQ(c.awake, built.body->IsAwake());
        // The geometry must be enabled or disabled together with its body.
        EXPECT_EQ(c.awake, built.geometry->IsEnabled());
    }
}

// An unknown mesh gives E_ITEM_NOT_FOUND, a mesh without vertices or a size with a zero edge gives
// E_INVALID_OPERATION, and a name in use gives E_ALREADY_EXISTS.
TEST_F(ShapeBuildersTest, BadInputThrowsItsCodeAndLeavesTheWorldAsItWas)
{
    fixtures.Keep(MakeMesh("Empty", {}, {}));
    SShapeRequest taken = Named("Taken");
    builders.Build(EShapeKind::DYNAMIC_BOX, taken);
    const struct
    {
        EShapeKind kind;
        const char* name;
        const char* mesh;
        Ogre::Vector3 size;
        int code;
    } cases[] = {
        {EShapeKind::STATIC_TRIMESH, "A", "NoSuchMesh", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_ITEM_NOT_FOUND},
        {EShapeKind::STATIC_BOX, "A", "NoSuchMesh", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_ITEM_NOT_FOUND},
        {EShapeKind::STATIC_TRIMESH, "A", "Empty", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_INVALID_OPERATION},
        {EShapeKind::DYNAMIC_CONVEX, "A", "Empty", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_INVALID_OPERATION},
        {EShapeKind::DYNAMIC_BOX, "A", "Empty", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_INVALID_OPERATION},
        {EShapeKind::STATIC_BOX, "A", "", Ogre::Vector3(1, 0, 1), Core::CCoreException::E_INVALID_OPERATION},
        {EShapeKind::DYNAMIC, "A", "", Ogre::Vector3(0, 1, 1), Core::CCoreException::E_INVALID_OPERATION},
        // A static shape may not take a dynamic body's name either.
        {EShapeKind::STATIC_SPHERE, "Taken", "", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_ALREADY_EXISTS},
        {EShapeKind::DYNAMIC, "Taken", "", Ogre::Vector3(1, 1, 1), Core::CCoreException::E_ALREADY_EXISTS},
    };
    // Counted after "Taken" was built, so the baseline includes its geometry.
    const int geometriesBefore = application.GetWorld()->GetDefaultSpace()->GetGeometryCount();
    for (const auto& c : cases)
    {
        SShapeRequest request = Named(c.name);
        request.mesh = c.mesh;
        request.size = c.size;
        const Core::CCoreException thrown = TestSupport::Thrown([&] { builders.Build(c.kind, request); });
        EXPECT_EQ(c.code, thrown.GetErrorCode()) << c.name << " " << c.mesh << ": " << thrown.GetDescription();
    }
    // The space's count would reveal a geometry that was created and left behind without being
    // registered, which the lists of names could not show. The single name in each list is
    // "Taken".
    EXPECT_EQ(geometriesBefore, application.GetWorld()->GetDefaultSpace()->GetGeometryCount());
    EXPECT_EQ(1u, application.GetNamesOfGeometries().size());
    EXPECT_EQ(1u, application.GetNamesOfBodies().size());
}

// The joint outlives the body it is attached to, so removal has to clear the joint's ends and take
// it off the other body's list.
TEST_F(ShapeBuildersTest, RemovingABodyDetachesItsJointsFirst)
{
    Ode::CBody* first = builders.Build(EShapeKind::DYNAMIC_BOX, Named("First")).body;
    Ode::CBody* second = builders.Build(EShapeKind::DYNAMIC_BOX, Named("Second")).body;
    Ode::CBallJoint joint(application.GetWorld());
    joint.Attach(first, second);
    // Being breakable on speed is what puts the joint on the bodies' breakable lists. The
    // assertion below confirms that before removal is tested.
    joint.SetBreakableOnSpeed(true);
    ASSERT_EQ(1u, second->GetBreakableJoints().size());

    // With 1 the body goes together with its geometry; the next test passes 0, which takes the
    // geometry and leaves the body.
    application.RemoveShape("First", 1);

    EXPECT_EQ(nullptr, application.FindBody("First"));
    EXPECT_EQ(nullptr, application.FindGeometry("First"));
    EXPECT_EQ(nullptr, joint.GetFirstBody());
    // The second end is cleared as well, although that body still exists: the joint is detached as
    // a whole.
    EXPECT_EQ(nullptr, joint.GetSecondBody());
    EXPECT_TRUE(second->GetBreakableJoints().empty()) << "the survivor still lists the joint";
}

TEST_F(ShapeBuildersTest, RemovingAStaticKindLeavesTheBodyAndAnAbsentNameDoesNothing)
{
    // Taken before the ball exists, so the final check requires its geometry to have left the
    // space as well as the name lookup.
    const int geometriesBefore = application.GetWorld()->GetDefaultSpace()->GetGeometryCount();
    Ode::CBody* body = builders.Build(EShapeKind::DYNAMIC_SPHERE, Named("Ball")).body;
    application.RemoveShape("Nobody", 1);
    application.RemoveShape("Ball", 0);
    EXPECT_EQ(nullptr, application.FindGeometry("Ball"));
    EXPECT_EQ(body, application.FindBody("Ball"));
    EXPECT_EQ(geometriesBefore, application.GetWorld()->GetDefaultSpace()->GetGeometryCount());
}

}
