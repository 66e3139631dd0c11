// The collision group's API object: its property table, groups made, found
// and listed through a world and through a group, shapes made in a group,
// the lists that make no API objects, refusals and null arguments.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/CollisionGroup.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Space.h"

#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include <Core/Base.h>
#include <Core/CoreException.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::ICollisionGroup;
using TorvaneApi::IStaticShape;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Holds one world, "Level", both as its API object and as the engine application beneath it.
// Groups and shapes are made through the API, then checked against the ODE spaces, geometries and
// bodies that resulted. gtest builds a new fixture for each test.
class CollisionGroupApiTest : public PhysicsFacadeFixture
{
protected:
    // The cast to the concrete CWorld is needed because GetApplication is called on it to reach
    // the engine side.
    CollisionGroupApiTest()
        : world(static_cast<TorvaneApi::CWorld*>(World("Level"))), application(*world->GetApplication())
    {
    }

    /// A group of that type under the world's default space.
    ICollisionGroup* Group(const std::string& name, int type = 0)
    {
        // Of ODE's space kinds made here, only the quadtree is created with a centre, extents and
        // a depth; simple and hash spaces take just a parent. The same trailing numbers can
        // therefore be passed for any type.
        return world->AddCollisionGroup(name, type, 1, 0, 0, 0, 100, 100, 100, 3);
    }

    /// The ODE space a group wraps.
    static dSpaceID SpaceId(ICollisionGroup* group)
    {
        // The downcast is unchecked, so the group must be a live CSpace; a null group would be
        // dereferenced here.
        return static_cast<TorvaneApi::CSpace*>(group)->GetSpace()->GetId();
    }

    /// The ODE space holding a shape's geometry.
    static dSpaceID SpaceOf(IStaticShape* shape)
    {
        // The result is null for a geometry that is in no space, which the test for removing a
        // shape by object relies on.
        return static_cast<TorvaneApi::CGeometry*>(shape)->GetGeometry()->GetSpace();
    }

    // Must stay declared before application: members are initialised in declaration order, and
    // application is bound by calling through this pointer.
    TorvaneApi::CWorld* world;
    // The engine's view of the same world, used to find geometries, bodies and spaces by name
    // without going through the API objects.
    Kinetar::CPhysicsApplication& application;
    const CVector3 origin{0, 0, 0};
    const CVector3 unit{1, 1, 1};
};

// Runs the rows in order against one group, so a later row sees what the earlier ones left behind.
TEST_F(CollisionGroupApiTest, WritableRowsReadBackWhatWasWritten)
{
    // Type 1 is the hash space, the kind whose levels can be written.
    ICollisionGroup* hash = Group("Hash", 1);
    // Internal_collisions is written both ways, so one of the two writes has to change it whatever
    // it was before. The levels go Min -2, Max 8, Min 1, so the check after the loop reads Max
    // after a later write to Min.
    const struct
    {
        const char* row;
        const char* value;
    } rows[] = {{"Internal_collisions", "False"}, {"Internal_collisions", "True"}, {"Min_level", "-2"},
                {"Max_level", "8"},               {"Min_level", "1"},              {"Prefab_state", "Changed"}};
    for (const auto& row : rows)
    {
        hash->SetPropertyValue(row.row, row.value);
        EXPECT_EQ(row.value, hash->GetPropertyValue(row.row)) << row.row;
    }
    // Each level write keeps the other level.
    EXPECT_EQ("8", hash->GetPropertyValue("Max_level"));
}

// Covers rows whose value comes from the space itself, and the difference between a known row that
// ignores a write and an unknown row that throws.
TEST_F(CollisionGroupApiTest, ComputedRowsShowTheSpace)
{
    ICollisionGroup* simple = Group("Plain", 0);
    // This crate is what makes Static_shape_count read 1 in the table below.
    simple->AddStaticBox("Crate", origin, CQuaternion(), unit, nullptr, unit, nullptr);
    // Levels belong to hash tables only: other kinds read 0 and ignore writes.
    simple->SetPropertyValue("Max_level", "8");
    // Expected values are std::string rather than plain text because the Id row is built at run
    // time from GetID.
    const struct
    {
        const char* row;
        std::string expected;
    } rows[] = {{"Name", "Plain"},
                {"Type", "Simple"},
                {"Static_shape_count", "1"},
                {"Auto_cleanup", "False"},
                {"Id", std::to_string(static_cast<long long>(simple->GetID()))},
                {"Min_level", "0"},
                {"Max_level", "0"}};
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, simple->GetPropertyValue(row.row)) << row.row;
    // An unknown row is refused both on reading and on writing, with the same code and text; the
    // function named in the exception tells the two apart.
    TestSupport::ExpectCoreException([&] { simple->GetPropertyValue("Colour"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "TorvaneApi::CSpace::GetPropertyValue",
                                     Kinetar::Api::kApiSourceFile);
    TestSupport::ExpectCoreException([&] { simple->SetPropertyValue("Colour", "Red"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "TorvaneApi::CSpace::SetPropertyValue",
                                     Kinetar::Api::kApiSourceFile);
}

// Checks the kind twice, by ODE's class number and by the Type row, so the API text cannot drift
// from the space really made.
TEST_F(CollisionGroupApiTest, TheWorldMakesEachKindUnderItsDefaultSpace)
{
    // Type 7 is none of the three kinds and falls back to a simple space: it must give
    // dSimpleSpaceClass and "Simple", just as 0 does.
    const struct
    {
        int type;
        int odeClass;
        const char* text;
    } kinds[] = {{0, dSimpleSpaceClass, "Simple"},
                 {1, dHashSpaceClass, "Hash"},
                 {2, dQuadTreeSpaceClass, "Quad"},
                 {7, dSimpleSpaceClass, "Simple"}};
    // The default space is registered with the spaces manager under the name "RootSpace".
    const dSpaceID root = application.GetSpacesManager().FindSpace("RootSpace")->GetId();
    for (const auto& kind : kinds)
    {
        // The type number goes into the name, giving Group0 to Group2 and Group7, because all four
        // groups live in one world and a taken name is refused.
        const std::string name = std::string("Group") + std::to_string(kind.type);
        ICollisionGroup* group = Group(name, kind.type);
        EXPECT_EQ(kind.odeClass, dSpaceGetClass(SpaceId(group))) << name;
        EXPECT_EQ(kind.text, group->GetPropertyValue("Type")) << name;
        EXPECT_EQ(name, group->GetName());
        // In ODE a space is itself a geometry, so its id may be used as a dGeomID and
        // dGeomGetSpace then answers the parent space. The two id types are unrelated opaque
        // pointers to the compiler, hence the reinterpret_cast.
        EXPECT_EQ(root, dGeomGetSpace(reinterpret_cast<dGeomID>(SpaceId(group)))) << name;
        // Compares pointers: the lookup must hand back the object that was made, not a second
        // wrapper for the same space.
        EXPECT_EQ(group, world->GetCollisionGroup(name));
    }
}

TEST_F(CollisionGroupApiTest, ATakenNameIsRefusedAndTheFirstGroupStays)
{
    // The first group is a hash and the refused one a quadtree, so reading "Hash" at the end shows
    // that the refusal did not replace it.
    ICollisionGroup* first = Group("Rocks", 1);
    TestSupport::ExpectCoreException([&] { Group("Rocks", 2); }, Core::E_INVALID_OPERATION,
                                     "Unable to create a physical space", "TorvaneApi::CWorld::AddCollisionGroup");
    // Here the new group would sit under a different parent, inside "Rocks" itself, and is still
    // refused. Names are unique across the world, not per parent.
    TestSupport::ExpectCoreException([&] { first->AddCollisionGroup("Rocks", 0, true, origin, unit, 0); },
                                     Core::E_INVALID_OPERATION, "Unable to create a physical space",
                                     "TorvaneApi::CSpace::AddCollisionGroup");
    EXPECT_EQ(first, world->GetCollisionGroup("Rocks"));
    EXPECT_EQ("Hash", first->GetPropertyValue("Type"));
}

// The order of calls matters: asking for a parent object can create the API object of the default
// space, so what holds before that is checked first.
TEST_F(CollisionGroupApiTest, GroupsNestAndFindTheirParents)
{
    ICollisionGroup* outer = Group("Outer");
    // The false argument turns internal collisions off, which GetInternalCollisions confirms
    // below.
    ICollisionGroup* inner = outer->AddCollisionGroup("Inner", 2, false, origin, CVector3(50, 50, 50), 2);
    EXPECT_EQ(SpaceId(outer), dGeomGetSpace(reinterpret_cast<dGeomID>(SpaceId(inner))));
    EXPECT_FALSE(inner->GetInternalCollisions());
    EXPECT_EQ(outer, inner->GetParentCollisionGroup());
    EXPECT_EQ("Outer", inner->GetPropertyValue("Collision_group_parent"));
    // The parent's list holds the child already, because making it through the API gave it an
    // object.
    EXPECT_EQ(std::vector<ICollisionGroup*>{inner}, outer->CollisionGroupGetAll());

    // The default space has no API object yet: its children show no parent
    // name, and wrapping it on request leaves it unnamed.
    EXPECT_EQ("", outer->GetPropertyValue("Collision_group_parent"));
    // This call makes the API object for the default space. Before it, Outer's parent row reads as
    // an empty string even though its space does have a parent.
    ICollisionGroup* root = outer->GetParentCollisionGroup();
    ASSERT_NE(nullptr, root);
    // Looking the default space up by name returns the same object, yet does not name it: GetName
    // is still empty on the next check.
    EXPECT_EQ(root, world->GetCollisionGroup("RootSpace"));
    EXPECT_EQ("", root->GetName());
    // The default space is the top of the tree, so it answers null instead of throwing.
    EXPECT_EQ(nullptr, root->GetParentCollisionGroup());
    // An unnamed group stands for the default space when it makes a group.
    ICollisionGroup* sibling = root->AddCollisionGroup("Sibling", 0, true, origin, origin, 0);
    // Making the sibling is what gave the root object its name; the same call returned an empty
    // string earlier in this test.
    EXPECT_EQ("RootSpace", root->GetName());
    EXPECT_EQ("RootSpace", sibling->GetPropertyValue("Collision_group_parent"));
}

TEST_F(CollisionGroupApiTest, TheWorldListsEveryGroupNamingTheObjectsItMakes)
{
    // Beta is made before Alpha on purpose: the list comes back as Alpha, Beta, RootSpace, in name
    // order rather than in order of creation.
    ICollisionGroup* beta = Group("Beta");
    ICollisionGroup* alpha = Group("Alpha");
    const std::vector<ICollisionGroup*> all = world->CollisionGroupGetAll();
    // Three and not two, because the default space is listed as well. The assertion is fatal since
    // the entries are indexed right after it.
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ(alpha, all[0]);
    EXPECT_EQ(beta, all[1]);
    // The world's listing both makes and names the object of the default space, unlike
    // GetParentCollisionGroup, which leaves it unnamed.
    EXPECT_EQ("RootSpace", all[2]->GetName());
    EXPECT_EQ(all[2], world->GetCollisionGroup("RootSpace"));
    // A group's own list makes no objects: only the wrapped children show.
    EXPECT_EQ((std::vector<ICollisionGroup*>{alpha, beta}), all[2]->CollisionGroupGetAll());
}

TEST_F(CollisionGroupApiTest, AGroupListsOnlyTheShapesThatHaveApiObjects)
{
    ICollisionGroup* group = Group("Yard");
    // The geometry is added straight to the engine with the group's space as its parent. It is in
    // the group, but no API object exists for it yet.
    application.AddGeometry("Loose", std::make_unique<Kinetar::Ode::CBoxGeometry>(Ogre::Vector3(1, 1, 1),
                                                                                  SpaceId(group)));
    EXPECT_TRUE(group->StaticShapeGetAll().empty());
    // The group's lookup by name does not make an object either, so it answers null for a geometry
    // that is there.
    EXPECT_EQ(nullptr, group->GetStaticShape("Loose"));
    // The world's lookup does make the object. From here on the group both lists the shape and
    // finds it by name.
    IStaticShape* loose = world->GetStaticShape("Loose");
    EXPECT_EQ(std::vector<IStaticShape*>{loose}, group->StaticShapeGetAll());
    EXPECT_EQ(loose, group->GetStaticShape("Loose"));
    // Listed again after the lookups to show that they neither added a second entry nor dropped
    // the first.
    EXPECT_EQ(std::vector<IStaticShape*>{loose}, group->StaticShapeGetAll());
}

// Takes three routes into one group: its own static maker, its own dynamic maker, and the world's
// maker with the group passed as an argument.
TEST_F(CollisionGroupApiTest, ShapesMadeInAGroupLiveInItsSpaceUnnamed)
{
    ICollisionGroup* group = Group("Shed");
    IStaticShape* crate = group->AddStaticBox("Crate", origin, CQuaternion(), unit, nullptr, unit, nullptr);
    TorvaneApi::IDynamicShape* ball =
        group->AddDynamicSphere("Ball", CVector3(0, 5, 0), CQuaternion(), unit, nullptr, 0.5f, nullptr, nullptr);
    IStaticShape* barrel =
        world->AddStaticCylinder("Barrel", origin, CQuaternion(), unit, nullptr, 1, 1, group, nullptr);

    // The name given to a maker registers the shape for lookup but is not set on the API object,
    // so GetName is empty while GetStaticShape("Crate") finds it.
    EXPECT_EQ("", crate->GetName());
    EXPECT_EQ("", ball->GetName());
    EXPECT_EQ(crate, world->GetStaticShape("Crate"));
    EXPECT_EQ(ball, group->GetDynamicShape("Ball"));
    // The ball takes part through its static shape, found under the body's name, because SpaceOf
    // and this loop work on IStaticShape.
    for (IStaticShape* shape : {crate, world->GetStaticShape("Ball"), barrel})
    {
        EXPECT_EQ(SpaceId(group), SpaceOf(shape));
        EXPECT_EQ(group, shape->GetCollisionGroup());
        EXPECT_EQ("Shed", shape->GetPropertyValue("Collision_group_parent"));
    }
    // A shape of the default space answers no group while that space is unwrapped.
    EXPECT_EQ(nullptr, world->AddStaticBox("Loose", origin, CQuaternion(), unit, nullptr, unit, nullptr, nullptr)
                           ->GetCollisionGroup());
    // Its own failures name the group.
    TestSupport::ExpectCoreException(
        [&] { group->AddStaticBox("Crate", origin, CQuaternion(), unit, nullptr, unit, nullptr); },
        Core::E_INVALID_OPERATION, "Static box geometry cannot be created", "TorvaneApi::CSpace::AddStaticBox");
    // The name is held by a static shape, and a dynamic one is refused all the same: both kinds
    // share one set of names.
    TestSupport::ExpectCoreException(
        [&] { group->AddDynamic("Crate", origin, CQuaternion(), unit, nullptr, nullptr); },
        Core::E_INVALID_OPERATION, "Dynamic box geometry cannot be created", "TorvaneApi::CSpace::AddDynamic");
}

// Runs the group's makers from one table and compares the result with what ODE reports: class,
// space, presence of a body and, where ODE can be asked simply, the size.
TEST_F(CollisionGroupApiTest, EveryMakerOfAGroupBuildsItsKindToTheSizeGivenInTheGroup)
{
    TestSupport::CMeshFixtures fixtures;
    // The mesh must exist before the entity below is created from it and before any maker asks for
    // it by name.
    fixtures.Keep(TestSupport::MakeSharedCubeMesh("Cube"));
    Ogre::SceneNode* shown = ogre.Scene()->getRootSceneNode()->createChildSceneNode("Shown");
    // The makers given a node receive no mesh, so the shape has to come from the entity attached
    // here.
    shown->attachObject(ogre.Scene()->createEntity("Cube"));
    // A bare CBase carries nothing but its name. The makers must find the real mesh and the real
    // scene node through the names "Cube" and "Shown".
    Core::CBase mesh;
    mesh.SetName("Cube");
    Core::CBase node;
    node.SetName("Shown");
    ICollisionGroup* group = Group("Shed");
    const CQuaternion q;
    // Three different lengths, so that swapped axes would show in the box check.
    const CVector3 edges(1, 2, 3);
    // Boxes get these edges, the round kinds radius 0.5 and length 2.
    const struct
    {
        const char* name;
        int odeClass;  // -1: a body without geometry
        // Whether FindBody must find a body under the name; static shapes must not have one.
        bool dynamic;
        float radius;  // 0: not a round kind
        // Returns the common base, so static and dynamic makers fit one table. The lambdas capture
        // locals by reference and must not outlive this test.
        std::function<Core::CBase*(const char*)> make;
    } cases[] = {
        {"Box", dBoxClass, false, 0,
         [&](const char* n) { return group->AddStaticBox(n, origin, q, unit, nullptr, edges, nullptr); }},
        {"Sphere", dSphereClass, false, 0.5f,
         [&](const char* n) { return group->AddStaticSphere(n, origin, q, unit, nullptr, 0.5f, nullptr); }},
        {"Capsule", dCapsuleClass, false, 0.5f,
         [&](const char* n) { return group->AddStaticCapsule(n, origin, q, unit, nullptr, 0.5f, 2, nullptr); }},
        {"Cylinder", dCylinderClass, false, 0.5f,
         [&](const char* n) { return group->AddStaticCylinder(n, origin, q, unit, nullptr, 0.5f, 2, nullptr); }},
        {"Terrain", dHeightfieldClass, false, 0,
         [&](const char* n) { return group->AddStaticTerrain(n, nullptr, unit, 5, 10, true, 1, &node); }},
        {"Trimesh", dTriMeshClass, false, 0,
         [&](const char* n) { return group->AddStaticTrimesh(n, origin, q, unit, nullptr, &mesh); }},
        {"Convex", dConvexClass, false, 0,
         [&](const char* n) { return group->AddStaticConvex(n, origin, q, unit, nullptr, &mesh); }},
        {"NodeTrimesh", dTriMeshClass, false, 0,
         [&](const char* n) { return group->AddStaticTrimesh(n, nullptr, &node); }},
        {"NodeConvex", dConvexClass, false, 0,
         [&](const char* n) { return group->AddStaticConvex(n, nullptr, &node); }},
        {"Bare", -1, true, 0, [&](const char* n) { return group->AddDynamic(n, origin, q, unit, nullptr, &node); }},
        {"DynamicBox", dBoxClass, true, 0,
         [&](const char* n) { return group->AddDynamicBox(n, origin, q, unit, nullptr, edges, nullptr, nullptr); }},
        {"Ball", dSphereClass, true, 0.5f,
         [&](const char* n) { return group->AddDynamicSphere(n, origin, q, unit, nullptr, 0.5f, nullptr, nullptr); }},
        {"DynamicCapsule", dCapsuleClass, true, 0.5f,
         [&](const char* n) {
             return group->AddDynamicCapsule(n, origin, q, unit, nullptr, 0.5f, 2, nullptr, nullptr);
         }},
        {"DynamicCylinder", dCylinderClass, true, 0.5f,
         [&](const char* n) {
             return group->AddDynamicCylinder(n, origin, q, unit, nullptr, 0.5f, 2, nullptr, nullptr);
         }},
        {"DynamicConvex", dConvexClass, true, 0,
         [&](const char* n) { return group->AddDynamicConvex(n, origin, q, unit, nullptr, &mesh, nullptr); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Core::CBase* made = c.make(c.name);
        ASSERT_NE(nullptr, made);
        EXPECT_EQ("", made->GetName());
        EXPECT_EQ(c.dynamic, application.FindBody(c.name) != nullptr);
        Kinetar::Ode::CGeometry* geometry = application.FindGeometry(c.name);
        // A missing geometry is mapped to -1, so "Bare" matches its row, while any other maker
        // that yields no geometry fails. Fatal, because the class picks the ODE getter below.
        ASSERT_EQ(c.odeClass, geometry != nullptr ? geometry->GetClass() : -1);
        if (geometry == nullptr)
            continue;
        EXPECT_EQ(SpaceId(group), geometry->GetSpace());
        const dGeomID id = geometry->GetId();
        dReal radius = 0;
        // Preset to the expected 2, because a sphere has no length: its case leaves this untouched
        // and the shared length check still holds.
        dReal length = 2;
        switch (c.odeClass)
        {
        case dBoxClass:
        {
            dVector3 lengths;
            dGeomBoxGetLengths(id, lengths);
            EXPECT_EQ(edges, CVector3(float(lengths[0]), float(lengths[1]), float(lengths[2])));
            // Inside the switch, continue moves on to the next maker, so boxes skip the radius and
            // length checks that follow.
            continue;
        }
        case dSphereClass: radius = dGeomSphereGetRadius(id); break;
        case dCapsuleClass: dGeomCapsuleGetParams(id, &radius, &length); break;
        case dCylinderClass: dGeomCylinderGetParams(id, &radius, &length); break;
        // Height fields, triangle meshes and convex hulls are checked for class and space but not
        // for size.
        default: continue;
        }
        EXPECT_FLOAT_EQ(c.radius, float(radius));
        EXPECT_FLOAT_EQ(2.0f, float(length));
    }
}

// Shows that the placement arguments do not move the plane, and that a second plane of the same
// name is refused.
TEST_F(CollisionGroupApiTest, AGroupsPlaneIsFixedAndNeedsAMaterial)
{
    ICollisionGroup* group = Group("Ground");
    // A material is required here: the same call with a null one is refused, as the next test
    // shows.
    TorvaneApi::IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    IStaticShape* plane =
        group->AddStaticPlane("Floor", CVector3(4, 5, 6), CQuaternion(0, 1, 0, 0), CVector3(2, 2, 2), rubber, nullptr);
    // The plane comes out with normal (0, 1, 0) at distance 1, although a position, a rotation and
    // a scale of 2 were passed. A plane with that normal through (4, 5, 6) would have distance 5.
    EXPECT_EQ(CVector3(0, 1, 0), plane->PlaneGeometryGetDirection());
    EXPECT_FLOAT_EQ(1.0f, plane->PlaneGeometryGetDistance());
    EXPECT_EQ(SpaceId(group), SpaceOf(plane));
    TestSupport::ExpectCoreException(
        [&] { group->AddStaticPlane("Floor", origin, CQuaternion(), unit, rubber, nullptr); },
        Core::E_INVALID_OPERATION, "Static plane geometry cannot be created", "TorvaneApi::CSpace::AddStaticPlane");
}

TEST_F(CollisionGroupApiTest, NullArgumentsAreRefusedWithCodeTwo)
{
    ICollisionGroup* group = Group("Ground");
    // The cast on the null selects the RemoveStaticShape overload that takes an object, since
    // there is another that takes a name.
    const std::function<void()> calls[] = {
        [&] { group->AddStaticPlane("Floor", origin, CQuaternion(), unit, nullptr, nullptr); },
        [&] { group->RemoveStaticShape(static_cast<IStaticShape*>(nullptr)); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(Core::E_INVALID_POINTER, TestSupport::Thrown(call).GetErrorCode());
    // The refused plane must not have been registered under its name before the null was noticed.
    EXPECT_FALSE(world->HasStaticShape("Floor"));
}

TEST_F(CollisionGroupApiTest, RemovingAShapeByObjectOnlyTakesItOutOfTheGroup)
{
    ICollisionGroup* group = Group("Shed");
    IStaticShape* crate = group->AddStaticBox("Crate", origin, CQuaternion(), unit, nullptr, unit, nullptr);
    // Detaches the geometry from the group's space but destroys nothing, so the pointer stays
    // usable in the checks below.
    group->RemoveStaticShape(crate);
    // In no space at all: the shape does not move back to the default space.
    EXPECT_EQ(nullptr, SpaceOf(crate));
    EXPECT_EQ(crate, world->GetStaticShape("Crate"));
    EXPECT_EQ(0, group->GetStaticShapeCount());
    // By name it is the world's removal.
    group->RemoveStaticShape("Crate");
    // The name was removed through the group even though the shape had already left it, so removal
    // by name is not limited to the group's own shapes.
    EXPECT_FALSE(world->HasStaticShape("Crate"));
}

// An absent shape answers null, whereas an absent group throws; callers have to handle the two
// differently.
TEST_F(CollisionGroupApiTest, LookupsOfAbsentNames)
{
    ICollisionGroup* group = Group("Shed");
    EXPECT_EQ(nullptr, group->GetStaticShape("Nothing"));
    EXPECT_EQ(nullptr, group->GetDynamicShape("Nothing"));
    // The group's message says "with specified name" and the world's "with the specified name", so
    // the two expected texts cannot be shared.
    TestSupport::ExpectCoreException([&] { group->GetCollisionGroup("Nothing"); }, Core::E_ITEM_NOT_FOUND,
                                     "Unable to find the space with specified name",
                                     "TorvaneApi::CSpace::GetCollisionGroup");
    TestSupport::ExpectCoreException([&] { world->GetCollisionGroup("Nothing"); }, Core::E_ITEM_NOT_FOUND,
                                     "Unable to find the space with the specified name",
                                     "TorvaneApi::CWorld::GetCollisionGroup");
}

TEST_F(CollisionGroupApiTest, RefusedOperationsChangeNothing)
{
    ICollisionGroup* group = Group("Shed");
    // Gives the refused removal a real target; the final check proves that it is still there.
    group->AddCollisionGroup("Inner", 0, true, origin, origin, 0);
    // The level getters refuse here, although the Min_level and Max_level rows of a simple group
    // can be read through GetPropertyValue.
    const struct
    {
        const char* function;
        std::function<void()> call;
    } refused[] = {
        {"TorvaneApi::CSpace::RemoveCollisionGroup", [&] { group->RemoveCollisionGroup("Inner"); }},
        {"TorvaneApi::CSpace::ContainsStaticShape", [&] { group->ContainsStaticShape(nullptr); }},
        {"TorvaneApi::CSpace::GetMinimumLevel", [&] { group->GetMinimumLevel(); }},
        {"TorvaneApi::CSpace::GetMaximumLevel", [&] { group->GetMaximumLevel(); }},
    };
    for (const auto& entry : refused)
        TestSupport::ExpectCoreException(entry.call, Core::E_FEATURE_NOT_SUPPORTED, "not implemented", entry.function);
    EXPECT_TRUE(world->HasCollisionGroup("Inner"));
}

TEST_F(CollisionGroupApiTest, ACloneIsAGroupOfTheSameKindInTheParentGiven)
{
    ICollisionGroup* hash = Group("Hash", 1);
    ICollisionGroup* parent = Group("Parent");
    // Changed before cloning, so that finding "Edited" on the copy shows the state was carried
    // over.
    hash->SetPropertyValue("Prefab_state", "Edited");
    // Clone returns a more general type; the checked cast gives null if the copy is not a group,
    // and the assertion after it stops the test there.
    auto* copy = dynamic_cast<ICollisionGroup*>(hash->Clone("Copy", parent));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("Hash", copy->GetPropertyValue("Type"));
    EXPECT_EQ(parent, copy->GetParentCollisionGroup());
    EXPECT_EQ("Edited", copy->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    // With no parent given, the clone goes under the default space.
    auto* top = dynamic_cast<ICollisionGroup*>(hash->Clone("Top", nullptr));
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(application.GetSpacesManager().FindSpace("RootSpace")->GetId(),
              dGeomGetSpace(reinterpret_cast<dGeomID>(SpaceId(top))));
}

TEST_F(CollisionGroupApiTest, AStaticShapeClonesIntoTheGroupGiven)
{
    ICollisionGroup* group = Group("Shed");
    // The original lies in the default space, so the copy's space can have come only from the
    // group handed to Clone.
    IStaticShape* crate = world->AddStaticBox("Crate", origin, CQuaternion(), unit, nullptr, unit, nullptr, nullptr);
    auto* copy = dynamic_cast<IStaticShape*>(crate->Clone("Copy", group));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(SpaceId(group), SpaceOf(copy));
}

}
