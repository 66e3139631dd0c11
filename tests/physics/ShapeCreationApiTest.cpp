// Creating static and dynamic shapes through a world's API: every kind,
// sizes from meshes, the names static and dynamic shapes share, the fixed
// plane, nodes that are not found, and the failures each operation reports.

#include "physics/world/PhysicalMaterialStock.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/World.h"

#include "physics/ode/Body.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/OdeRuntime.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include <Core/Base.h>
#include <Core/CoreException.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace Kinetar;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IStaticShape;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A closed 2 × 4 × 6 block centred on the origin.
Ogre::MeshPtr MakeCentredBlockMesh(const std::string& name)
{
    // A temporary drawing object. Its content is copied into a mesh at the end, so it can go out
    // of scope on return.
    Ogre::ManualObject block(name);
    block.begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The bits of i choose the signs, so corner 5 (binary 101) is (1, -2, 3). Vertices are
    // numbered in the order they are added, and the faces below index them by that number.
    for (int i = 0; i < 8; ++i)
        block.position(i & 1 ? 1 : -1, i & 2 ? 2 : -2, i & 4 ? 3 : -3);
    // Two outward triangles per face (corner bits: x = 1, y = 2, z = 4).
    const Ogre::uint32 faces[][3] = {{1, 3, 7}, {1, 7, 5}, {2, 6, 7}, {2, 7, 3}, {4, 5, 7}, {4, 7, 6},
                                     {0, 4, 6}, {0, 6, 2}, {0, 1, 5}, {0, 5, 4}, {0, 2, 3}, {0, 3, 1}};
    for (const auto& face : faces)
        block.triangle(face[0], face[1], face[2]);
    block.end();
    // Conversion comes after end(), once the section is complete. It registers the mesh under the
    // given name, which lets createEntity and the API's mesh lookup find it.
    return block.convertToMesh(name);
}

/// An API object naming a graphics object (a mesh or a scene node).
Core::CBase Named(const std::string& name)
{
    // The object carries nothing but a name, and the API finds the mesh or node through it. Naming
    // something that does not exist is how the tests ask for a failed lookup.
    Core::CBase object;
    object.SetName(name);
    return object;
}

/// A box's edge lengths.
Ogre::Vector3 BoxLengths(const Ode::CGeometry& box)
{
    // ODE's dVector3 has a fourth, padding element, so just the first three are read. The geometry
    // must really be a box, as dGeomBoxGetLengths accepts no other class.
    dVector3 lengths;
    dGeomBoxGetLengths(box.GetId(), lengths);
    return Ogre::Vector3(Ogre::Real(lengths[0]), Ogre::Real(lengths[1]), Ogre::Real(lengths[2]));
}

// Tests create shapes through world, the API side, and check the result through application, the
// engine side of the same world. The manager is a singleton shared by the whole process, so what a
// test puts there must be taken out again.
class ShapeCreationApiTest : public ::testing::Test
{
protected:
    ShapeCreationApiTest()
    {
        Ode::EnterThread();
        // The mesh must exist before the entity that shows it. The entity hangs on the node
        // "Shown", which serves both as a source of triangles and as a place to show a body.
        fixtures.Keep(MakeCentredBlockMesh("Block"));
        Ogre::SceneNode* shown = ogre.Scene()->getRootSceneNode()->createChildSceneNode("Shown");
        shown->attachObject(ogre.Scene()->createEntity("Block"));
        // The manager gets its scene before the world is created, so the world is made with the
        // scene in place.
        manager.SetSceneManager(ogre.Scene());
        application = manager.CreateWorld("Level", Ogre::Vector3(0, -9.81f, 0), 1e-5f, 0.2f, 10, 0.001f);
        world = Api::FindOrMake<TorvaneApi::CWorld>(application, nullptr);
    }

    // Runs before the members are destroyed, so the scene still exists while the world is taken
    // down. Skipping this would leave the singleton holding "Level" and a pointer to a dead scene
    // for the next test.
    ~ShapeCreationApiTest() override
    {
        // The material test removes "Level" itself, so this call must also cope with a world that
        // is already gone.
        manager.RemoveWorld("Level");
        manager.SetSceneManager(nullptr);
    }

    // A static box at the origin without a material. A size passed here counts unless meshSource
    // names a mesh that can be found.
    IStaticShape* Box(const std::string& name, Core::CBase* meshSource = nullptr,
                      const CVector3& scale = CVector3(1, 1, 1), const CVector3& size = CVector3(1, 2, 3))
    {
        return world->AddStaticBox(name, CVector3(0, 0, 0), CQuaternion(), scale, nullptr, size, nullptr, meshSource);
    }

    // A dynamic sphere of radius 0.5, five units up, with no material, mesh or node.
    IDynamicShape* Ball(const std::string& name)
    {
        return world->AddDynamicSphere(name, CVector3(0, 5, 0), CQuaternion(), CVector3(1, 1, 1), nullptr, 0.5f,
                                       nullptr, nullptr, nullptr);
    }

    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Ode::CRuntimeUse ode;
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    // Borrowed pointers, not owned by the fixture. Neither may be used once the manager has
    // removed "Level".
    CPhysicsApplication* application = nullptr;
    TorvaneApi::CWorld* world = nullptr;
    Core::CBase mesh = Named("Block");
    Core::CBase node = Named("Shown");
    const CVector3 origin{0, 0, 0};
    const CVector3 unit{1, 1, 1};
    const CQuaternion identity;
};

// Each row makes one shape in the same world, so the names must differ. The checks tie three
// things together: the returned API object, the geometry or body found under the name, and the
// link from that back to the API object.
TEST_F(ShapeCreationApiTest, EveryKindIsBuiltBoundToItsApiObjectAndNamed)
{
    const struct
    {
        const char* name;
        int odeClass;  // -1: a body without geometry
        bool dynamic;
        const char* apiName;
        // Static and dynamic calls return different interfaces; converting both to their common
        // base lets one table hold them.
        std::function<Core::CBase*(const char*)> create;
    } cases[] = {
        {"Plane", dPlaneClass, false, "",
         [&](const char* n) { return world->AddStaticPlane(n, origin, identity, unit, nullptr, unit, nullptr); }},
        {"Box", dBoxClass, false, "Box", [&](const char* n) { return Box(n); }},
        {"Sphere", dSphereClass, false, "Sphere",
         [&](const char* n) { return world->AddStaticSphere(n, origin, identity, unit, nullptr, 1, nullptr, nullptr); }},
        {"Capsule", dCapsuleClass, false, "Capsule",
         [&](const char* n) {
             return world->AddStaticCapsule(n, origin, identity, unit, nullptr, 1, 2, nullptr, nullptr);
         }},
        {"Cylinder", dCylinderClass, false, "Cylinder",
         [&](const char* n) {
             // Passes a mesh, where the capsule row above passes null, so the table covers round
             // shapes both with and without one.
             return world->AddStaticCylinder(n, origin, identity, unit, nullptr, 1, 2, nullptr, &mesh);
         }},
        {"Terrain", dHeightfieldClass, false, "Terrain",
         [&](const char* n) { return world->AddStaticTerrain(n, nullptr, unit, 5, 10, 1, 1, &node, nullptr); }},
        {"Trimesh", dTriMeshClass, false, "Trimesh",
         [&](const char* n) { return world->AddStaticTrimesh(n, origin, identity, unit, nullptr, &mesh, nullptr); }},
        {"Convex", dConvexClass, false, "Convex",
         [&](const char* n) { return world->AddStaticConvex(n, origin, identity, unit, nullptr, &mesh, nullptr); }},
        {"NodeTrimesh", dTriMeshClass, false, "NodeTrimesh",
         [&](const char* n) { return world->AddStaticTrimesh(n, nullptr, &node, nullptr); }},
        {"NodeConvex", dConvexClass, false, "NodeConvex",
         [&](const char* n) { return world->AddStaticConvex(n, nullptr, &node, nullptr); }},
        {"Bare", -1, true, "Bare",
         [&](const char* n) { return world->AddDynamic(n, origin, identity, unit, nullptr, &node); }},
        {"DynamicBox", dBoxClass, true, "DynamicBox",
         [&](const char* n) {
             return world->AddDynamicBox(n, origin, identity, unit, nullptr, unit, nullptr, &mesh, nullptr);
         }},
        {"Ball", dSphereClass, true, "Ball", [&](const char* n) { return Ball(n); }},
        {"DynamicCapsule", dCapsuleClass, true, "DynamicCapsule",
         [&](const char* n) {
             return world->AddDynamicCapsule(n, origin, identity, unit, nullptr, 1, 2, nullptr, nullptr, nullptr);
         }},
        {"DynamicCylinder", dCylinderClass, true, "DynamicCylinder",
         [&](const char* n) {
             return world->AddDynamicCylinder(n, origin, identity, unit, nullptr, 1, 2, nullptr, nullptr, nullptr);
         }},
        {"DynamicConvex", dConvexClass, true, "DynamicConvex",
         [&](const char* n) {
             return world->AddDynamicConvex(n, origin, identity, unit, nullptr, &mesh, nullptr, nullptr);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Core::CBase* made = c.create(c.name);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ(c.apiName, made->GetName());
        Ode::CGeometry* geometry = application->FindGeometry(c.name);
        Ode::CBody* body = application->FindBody(c.name);
        // ODE's class numbers are never negative, so -1 can stand for a missing geometry.
        EXPECT_EQ(c.odeClass, geometry != nullptr ? geometry->GetClass() : -1);
        EXPECT_EQ(c.dynamic, body != nullptr);
        // A dynamic shape is linked from its body and a static one from its geometry.
        EXPECT_EQ(made, c.dynamic ? body->GetApiLink() : geometry->GetApiLink());
        // The returned object must also offer the right interface: a static shape must not pass
        // for a dynamic one.
        EXPECT_EQ(c.dynamic, dynamic_cast<IDynamicShape*>(made) != nullptr);
    }
    // Clone rebuilds a triangle mesh from the mesh it remembers.
    auto* trimesh = dynamic_cast<Core::CBase*>(application->FindGeometry("Trimesh")->GetApiLink());
    ASSERT_NE(nullptr, trimesh);
    // Relies on the "Trimesh" row above, which was built from the mesh named "Block".
    EXPECT_EQ("Block", trimesh->GetPropertyValue("Mesh_template"));
}

// The mesh is optional for a box: an unknown name falls back to the given size. The builders
// themselves throw E_ITEM_NOT_FOUND for such a mesh, so the fallback belongs to the API.
TEST_F(ShapeCreationApiTest, ABoxTakesTheMeshSizeWhenOneIsFoundAndTheGivenSizeOtherwise)
{
    Core::CBase unknown = Named("NoSuchMesh");
    const struct
    {
        const char* name;
        Core::CBase* mesh;
        Ogre::Vector3 lengths;
    } cases[] = {
        {"FromMesh", &mesh, Ogre::Vector3(2, 4, 3)},
        {"FromSize", nullptr, Ogre::Vector3(1, 2, 1.5f)},
        {"MeshNotLoaded", &unknown, Ogre::Vector3(1, 2, 1.5f)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Halving z shows that scale applies to both sources: the 2 × 4 × 6 block gives 2 × 4 × 3,
        // and the default 1 × 2 × 3 gives 1 × 2 × 1.5.
        Box(c.name, c.mesh, CVector3(1, 1, 0.5f));
        const Ogre::Vector3 lengths = BoxLengths(*application->FindGeometry(c.name));
        EXPECT_TRUE(lengths.positionEquals(c.lengths, 1e-4f)) << lengths;
    }
}

// Sets up a static box, a ball and a bare body, then tries to reuse each name. The refusals run in
// both directions, static over dynamic and dynamic over static.
TEST_F(ShapeCreationApiTest, StaticAndDynamicShapesShareTheirNames)
{
    IStaticShape* first = Box("Taken", nullptr, unit, CVector3(1, 2, 3));
    Ball("Rolling");
    world->AddDynamic("Bare", origin, identity, unit, nullptr, nullptr);
    const struct
    {
        const char* what;
        std::function<void()> call;
        const char* function;
        const char* message;
    } refused[] = {
        {"a second static box", [&] { Box("Taken", nullptr, unit, CVector3(5, 5, 5)); }, "AddStaticBox",
         "Static box geometry cannot be created"},
        {"a body on a static shape's name", [&] { Ball("Taken"); }, "AddDynamicSphere",
         "Dynamic sphere geometry cannot be created"},
        {"a static shape on a body's name", [&] { Box("Rolling"); }, "AddStaticBox",
         "Static box geometry cannot be created"},
        {"a body on a bare body's name",
         [&] { world->AddDynamicBox("Bare", origin, identity, unit, nullptr, unit, nullptr, nullptr, nullptr); },
         "AddDynamicBox", "Dynamic box geometry cannot be created"},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.what);
        // A taken name is E_ALREADY_EXISTS from the builders but E_INVALID_OPERATION from the API,
        // together with the message and name of the operation that was called.
        TestSupport::ExpectCoreException(r.call, Core::CCoreException::E_INVALID_OPERATION, r.message,
                                         std::string("TorvaneApi::CWorld::") + r.function, Api::kApiSourceFile);
    }
    // The refused box asked for 5 × 5 × 5, so finding the first API object and the 1 × 2 × 3
    // lengths proves that the original was neither replaced nor resized.
    EXPECT_EQ(first, application->FindGeometry("Taken")->GetApiLink());
    EXPECT_TRUE(BoxLengths(*application->FindGeometry("Taken")).positionEquals(Ogre::Vector3(1, 2, 3)));
    // A bare body has no geometry to block a static shape's name.
    EXPECT_NE(nullptr, Box("Bare"));
}

TEST_F(ShapeCreationApiTest, APlaneIsAlwaysYEqualsOne)
{
    // Position, rotation and scale all differ from their defaults, so any of them leaking into the
    // plane would change the equation checked below.
    const CQuaternion tilted(0.7071068f, 0.7071068f, 0, 0);
    const IStaticShape* plane =
        world->AddStaticPlane("Ground", CVector3(3, -7, 2), tilted, CVector3(2, 2, 2), nullptr, unit, nullptr);
    ASSERT_NE(nullptr, plane);
    dVector4 equation;
    // ODE gives a plane as a·x + b·y + c·z = d, so (0, 1, 0, 1) reads y = 1. Had the position been
    // used, d would not be 1.
    dGeomPlaneGetParams(application->FindGeometry("Ground")->GetId(), equation);
    EXPECT_NEAR(0, equation[0], 1e-9);
    EXPECT_NEAR(1, equation[1], 1e-9);
    EXPECT_NEAR(0, equation[2], 1e-9);
    EXPECT_NEAR(1, equation[3], 1e-9);
}

TEST_F(ShapeCreationApiTest, AMaterialGivenReachesTheGeometryAndNoneLeavesAStaticShapeWithout)
{
    // The material belongs to the manager's stock, and the API object on the next line merely
    // wraps it. The geometries are expected to hold the stock's own pointer, not the wrapper.
    CPhysicalMaterial* ice = manager.GetMaterialManager().NewMaterial("Ice");
    TorvaneApi::CPhysicsMaterial material(ice, nullptr);
    world->AddStaticBox("Slab", origin, identity, unit, &material, unit, nullptr, nullptr);
    world->AddDynamicSphere("Puck", origin, identity, unit, &material, 1, nullptr, nullptr, nullptr);
    Box("Plain");
    EXPECT_EQ(ice, application->FindGeometry("Slab")->GetMaterial());
    EXPECT_EQ(ice, application->FindGeometry("Puck")->GetMaterial());
    EXPECT_EQ(nullptr, application->FindGeometry("Plain")->GetMaterial());
    // The slab and the puck still refer to the material, so the world goes first. "Ice" then has
    // to be removed by name, since the singleton's stock outlives this test.
    manager.RemoveWorld("Level");
    manager.GetMaterialManager().RemoveMaterial("Ice");
}

// A missing node does not stop a body from being built; it simply has no scene node. Terrain
// differs: the test below shows it refused when its node is unknown.
TEST_F(ShapeCreationApiTest, ABodyIsShownOnTheNodeNamedOrOnNoneWhenNoSuchNodeExists)
{
    Core::CBase unknown = Named("NoSuchNode");
    world->AddDynamic("Shown", CVector3(0, 5, 0), identity, unit, nullptr, &node);
    world->AddDynamic("Hidden", CVector3(0, 5, 0), identity, unit, nullptr, &unknown);
    EXPECT_EQ(ogre.Scene()->getSceneNode("Shown"), application->FindBody("Shown")->GetSceneNode());
    ASSERT_NE(nullptr, application->FindBody("Hidden"));
    EXPECT_EQ(nullptr, application->FindBody("Hidden")->GetSceneNode());
}

// Triangle meshes and hulls have no other source for their triangles, so a missing or unknown mesh
// or node is an error here, unlike for a box. Zero radius and a zero edge fail as well, because
// the shape would have no volume.
TEST_F(ShapeCreationApiTest, AMissingRequiredInputOrAShapeThatCannotBeBuiltFailsWithTheOperationsMessage)
{
    Core::CBase unknown = Named("Unknown");
    const struct
    {
        const char* what;
        std::function<void()> call;
        const char* function;
        const char* message;
    } refused[] = {
        {"trimesh without a mesh",
         [&] { world->AddStaticTrimesh("T", origin, identity, unit, nullptr, nullptr, nullptr); }, "AddStaticTrimesh",
         "Static trimesh geometry cannot be created"},
        {"convex of an unknown mesh",
         [&] { world->AddStaticConvex("C", origin, identity, unit, nullptr, &unknown, nullptr); }, "AddStaticConvex",
         "Static convex geometry cannot be created"},
        {"dynamic convex without a mesh",
         [&] { world->AddDynamicConvex("D", origin, identity, unit, nullptr, nullptr, nullptr, nullptr); },
         "AddDynamicConvex", "Static convex geometry cannot be created"},
        {"terrain on an unknown node",
         [&] { world->AddStaticTerrain("G", nullptr, unit, 5, 10, 1, 1, &unknown, nullptr); }, "AddStaticTerrain",
         "Static terrain geometry cannot be created"},
        {"trimesh of no node", [&] { world->AddStaticTrimesh("N", nullptr, nullptr, nullptr); }, "AddStaticTrimesh",
         "Static trimesh geometry cannot be created"},
        {"convex of an unknown node", [&] { world->AddStaticConvex("M", nullptr, &unknown, nullptr); },
         "AddStaticConvex", "Static convex geometry cannot be created"},
        {"sphere without volume",
         [&] { world->AddStaticSphere("S", origin, identity, unit, nullptr, 0, nullptr, nullptr); },
         "AddStaticSphere", "Static sphere geometry cannot be created"},
        {"bare body without volume",
         [&] { world->AddDynamic("B", origin, identity, CVector3(0, 1, 1), nullptr, nullptr); }, "AddDynamic",
         "Dynamic sphere geometry cannot be created"},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.what);
        // Code, message, operation and source file are all compared. The row for AddStaticSphere,
        // for example, expects the source "TorvaneApi::CWorld::AddStaticSphere".
        TestSupport::ExpectCoreException(r.call, Core::CCoreException::E_INVALID_OPERATION, r.message,
                                         std::string("TorvaneApi::CWorld::") + r.function, Api::kApiSourceFile);
    }
    // The world started empty and each call was refused, so a name in either list would be
    // something left behind by a failed build.
    EXPECT_TRUE(application->GetNamesOfGeometries().empty());
    EXPECT_TRUE(application->GetNamesOfBodies().empty());
}

}
