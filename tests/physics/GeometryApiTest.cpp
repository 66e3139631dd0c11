// The static shape's API object: its property table per kind, the writes
// that must leave the rest of the shape alone, planes (which have no pose),
// shared materials, refusals and clones.

#include "physics/world/PhysicalMaterialStock.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/api/Body.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/World.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/OdeRuntime.h"

#include "tests/support/HeadlessOgre.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubNode.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreSceneManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace
{

using namespace Kinetar;
using TorvaneApi::IStaticShape;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A scene node's API object that only records its static-shape links.
class CFakeNode : public CStubNode
{
public:
    // A shape's link is checked through these two named rows, so they are added up front.
    // ANodeLinkPointsTheNodeBackAtTheShape reads both back after the shape has written or cleared
    // its link.
    explicit CFakeNode(const std::string& name)
    {
        SetName(name);
        AddProperty("Static_shape_link");
        AddProperty("World_static_shape_link");
    }
    // The remaining overrides describe a node with no shape attached and no children, so the two
    // link rows are the only state a test can see change.
    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }
};

/// A graphics module that hands out the fake nodes it holds.
class CFakeGraphics : public CStubGraphicsInterface
{
public:
    // The count check comes first because operator[] on the map would insert a null node under an
    // unknown name and return it. An unknown name therefore ends in an exception, and the map
    // stays as the test filled it.
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        if (nodes.count(name) == 0)
            throw Core::CCoreException(5, "Node not found", "CFakeGraphics::NodeGet", "", __LINE__);
        return nodes[name];
    }
    // Nothing is created here: a name that the test has not put in the map throws, just as it does
    // in NodeGet.
    TorvaneApi::INode* NodeAdd(std::string name) override { return NodeGet(name); }

    // The nodes are borrowed. A test stores pointers to its own local nodes, and nothing here
    // deletes them.
    std::map<std::string, TorvaneApi::INode*> nodes;
};

// Every test gets an empty world called "Level" and builds shapes in it through the short helpers
// below. The manager behind that world is a singleton, so the fixture has to undo by hand what it
// puts there.
class GeometryApiTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the Ogre scene and the ODE runtime
    // exist before the thread is entered and the world is created. The API world is then obtained
    // for the application object, with the facade passed along.
    GeometryApiTest()
    {
        Ode::EnterThread();
        manager.SetSceneManager(ogre.Scene());
        application = manager.CreateWorld("Level", Ogre::Vector3(0, -9.81f, 0), 1e-5f, 0.2f, 10, 0.001f);
        world = Api::FindOrMake<TorvaneApi::CWorld>(application, &facade);
    }

    // The manager outlives the fixture, so a leftover "Level" world or "Ice" material would be met
    // by the next test. This body runs before the members are destroyed, which means the world
    // goes while the scene, the ODE runtime and the facade still exist. "Ice" is removed even
    // after tests that never made it.
    ~GeometryApiTest() override
    {
        manager.RemoveWorld("Level");
        manager.GetMaterialManager().RemoveMaterial("Ice");
        manager.SetSceneManager(nullptr);
    }

    // Position (1, 2, 3) and size (2, 3, 4) have three different components each, so a swapped
    // axis or a position mistaken for a size shows up in the comparisons.
    IStaticShape* Box(const std::string& name, const CVector3& size = CVector3(2, 3, 4))
    {
        return world->AddStaticBox(name, CVector3(1, 2, 3), CQuaternion(), unit, nullptr, size, nullptr, nullptr);
    }
    IStaticShape* Sphere(const std::string& name = "Ball")
    {
        return world->AddStaticSphere(name, origin, CQuaternion(), unit, nullptr, 1, nullptr, nullptr);
    }
    IStaticShape* Capsule(const std::string& name)
    {
        return world->AddStaticCapsule(name, origin, CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr);
    }
    IStaticShape* Cylinder(const std::string& name)
    {
        return world->AddStaticCylinder(name, origin, CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr);
    }
    // The normal (0, 1, 0) makes the plane horizontal, so in the distance tests only the y of a
    // point matters.
    IStaticShape* Plane(const std::string& name = "Floor")
    {
        return world->AddStaticPlane(name, origin, CQuaternion(), unit, nullptr, CVector3(0, 1, 0), nullptr);
    }

    /// The material of the stock named `name`, made when missing.
    TorvaneApi::IPhysicsMaterial* StockMaterial(const std::string& name)
    {
        CPhysicalMaterialStock& stock = manager.GetMaterialManager();
        // The lookup gives null for a missing name, and only then is a new record made. Asking
        // twice for one name therefore reaches the same record instead of trying to add a second
        // one.
        CPhysicalMaterial* record = stock.GetInstance(name);
        return Api::FindOrMake<TorvaneApi::CPhysicsMaterial>(record ? record : stock.NewMaterial(name), nullptr);
    }

    TestSupport::CHeadlessOgre ogre;
    Ode::CRuntimeUse ode;
    // Declared before the facade, which is given its address: members are destroyed in reverse
    // order, so the section outlives the facade.
    Core::Os::CCriticalSection section;
    TorvaneApi::CPhysicsAPIInterface facade{0, &section};
    // A reference to the shared singleton, not a manager of the fixture's own. What is stored
    // through it stays until the destructor takes it out.
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    CPhysicsApplication* application = nullptr;
    TorvaneApi::CWorld* world = nullptr;
    const CVector3 origin{0, 0, 0};
    const CVector3 unit{1, 1, 1};
};

TEST_F(GeometryApiTest, RowsReadBackWhatWasWrittenForEveryKind)
{
    // Values are compared as text, so each number is written the way the rows print it, with six
    // decimals: "2.5" would be accepted as input but would not equal the "2.500000" read back.
    // Negative, zero and positive plane distances are all covered.
    const struct
    {
        const char* kind;
        const char* collection;  // "" for the shape's own rows
        const char* row;
        const char* value;
    } cases[] = {
        {"Box", "Position", "X", "-1.500000"},       {"Box", "Position", "Z", "7.250000"},
        {"Box", "Size", "Width", "2.500000"},        {"Box", "Size", "Depth", "0.125000"},
        {"Box", "", "Enabled", "False"},             {"Box", "", "Enabled", "True"},
        {"Box", "", "Max_contacts", "7"},            {"Box", "", "Trigger_flags", "5"},
        {"Box", "", "Node_link", "Lamp"},            {"Box", "", "Mesh_template", "Block"},
        {"Sphere", "Size", "Radius", "0.750000"},    {"Capsule", "Size", "Radius", "0.250000"},
        {"Capsule", "Size", "Length", "3.500000"},   {"Cylinder", "Size", "Radius", "0.600000"},
        {"Cylinder", "Size", "Length", "4.000000"},  {"Plane", "Size", "Distance", "-3.000000"},
        {"Plane", "Size", "Distance", "0.000000"},   {"Plane", "Size", "Distance", "2.500000"},
    };
    // Keyed by the same text as the kind column, since at() throws for a kind with no entry. The
    // lambdas give the helpers one common signature, which lets Box keep its default size.
    const std::map<std::string, std::function<IStaticShape*(const std::string&)>> make = {
        {"Box", [&](const std::string& n) { return Box(n); }},
        {"Sphere", [&](const std::string& n) { return Sphere(n); }},
        {"Capsule", [&](const std::string& n) { return Capsule(n); }},
        {"Cylinder", [&](const std::string& n) { return Cylinder(n); }},
        {"Plane", [&](const std::string& n) { return Plane(n); }}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.kind) + " " + c.collection + "/" + c.row + " = " + c.value);
        // Each row gets a fresh shape under the same name, so no value written for one row can
        // carry over to the next. This depends on the removal at the end of the loop.
        IStaticShape* shape = make.at(c.kind)("Shape");
        ASSERT_NE(nullptr, shape);
        EXPECT_EQ(c.kind, shape->GetPropertyValue("Type"));
        // An empty collection name means the shape's own rows, which are addressed with a null
        // collection. For {"Box", "", "Enabled"} the pointer stays null on purpose, while {"Box",
        // "Size", "Width"} has to find a collection.
        Core::CPropertiesCollection* collection = *c.collection ? shape->GetCollection(c.collection) : nullptr;
        // Stops when a named collection is missing. Going on with null would address the shape's
        // own rows and test something else.
        ASSERT_TRUE(!*c.collection || collection != nullptr);
        shape->SetPropertyValue(c.row, c.value, collection);
        EXPECT_EQ(c.value, shape->GetPropertyValue(c.row, collection));
        world->RemoveStaticShape("Shape");
    }
}

TEST_F(GeometryApiTest, APlaneDistanceIsWhereThePlaneLies)
{
    // Distance d puts the plane at n·p = d: a point 0.5 below it is 0.5 deep.
    IStaticShape* plane = Plane();
    // With normal (0, 1, 0) and distance 2.5, the point (7, 2, -1) has n·p = 2, so its depth is
    // 2.5 - 2 = 0.5. Its x and z are there to show that they do not count.
    plane->SetPropertyValue("Distance", "2.5", plane->GetCollection("Size"));
    EXPECT_FLOAT_EQ(2.5f, plane->PlaneGeometryGetDistance());
    EXPECT_NEAR(0.5f, plane->PlaneGetPointDepth(CVector3(7, 2, -1)), 1e-5);
    // The opposite direction: a definition set through the typed call has to appear in the text
    // row, sign included.
    plane->PlaneGeometrySetDefinition(CVector3(0, 1, 0), -3);
    EXPECT_EQ("-3.000000", plane->GetPropertyValue("Distance", plane->GetCollection("Size")));
}

TEST_F(GeometryApiTest, APlaneHasNoPoseToReadOrWrite)
{
    // The pose rows exist on a plane, but writes to them are dropped without an exception, and so
    // is SetPosition. Reads give the identity pose: 0 for X and 1 for W, not the 4 and 0.5 written
    // here.
    IStaticShape* plane = Plane();
    Core::CPropertiesCollection* position = plane->GetCollection("Position");
    plane->SetPropertyValue("X", "4", position);
    plane->SetPropertyValue("W", "0.5", plane->GetCollection("Orientation"));
    plane->SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ("0.000000", plane->GetPropertyValue("X", position));
    EXPECT_EQ("1.000000", plane->GetPropertyValue("W", plane->GetCollection("Orientation")));
}

TEST_F(GeometryApiTest, WritesChangeOnlyWhatTheyName)
{
    IStaticShape* box = Box("Crate");
    // The box starts at (1, 2, 3). Writing one row must keep the other two coordinates, so the
    // result is (1, 2.5, 3).
    box->SetPropertyValue("Y", "2.5", box->GetCollection("Position"));
    const CVector3 position = box->GetPosition();
    EXPECT_FLOAT_EQ(1, position.x);
    EXPECT_FLOAT_EQ(2.5f, position.y);
    EXPECT_FLOAT_EQ(3, position.z);

    // Without a body there is no offset: nothing to write, empty to read.
    Core::CPropertiesCollection* offset = box->GetCollection("Offset_position");
    // The offset collection has an X row just as the position does. The 9 must be dropped and must
    // not end up in the position, whose x is still 1 afterwards.
    box->SetPropertyValue("X", "9", offset);
    EXPECT_EQ("", box->GetPropertyValue("X", offset));
    EXPECT_FLOAT_EQ(1, box->GetPosition().x);

    // Only the exact "True" enables.
    box->SetPropertyValue("Enabled", "true");
    EXPECT_FALSE(box->IsEnabled());

    // A sphere's sizes hold no box edge.
    IStaticShape* sphere = Sphere();
    // "Width" is a size row of a box, so the sphere refuses it with an exception instead of
    // ignoring it. The radius is read afterwards to show that the refused 5 did not land there.
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { sphere->SetPropertyValue("Width", "5", sphere->GetCollection("Size")); })
                  .GetErrorCode());
    EXPECT_FLOAT_EQ(1, sphere->SphereGeometryGetRadius());
}

TEST_F(GeometryApiTest, ReadsOfAFreeShapeWithoutMaterialOrGroupObject)
{
    // The default space has no API object and the shape no body or material.
    IStaticShape* box = Box("Crate");
    // Null is accepted here and takes the material away, unlike SetMaterial, which refuses a null
    // pointer in the table of refusals further down.
    box->SetPhysicalMaterial(nullptr);
    EXPECT_EQ("", box->GetPropertyValue("Collision_group_parent"));
    EXPECT_EQ("", box->GetPropertyValue("Dynamic_shape_parent"));
    // A missing material reads as "0", while a missing group or body reads as empty text. Callers
    // that test for "nothing there" have to tell these apart.
    EXPECT_EQ("0", box->GetPropertyValue("Material_name", box->GetCollection("Material")));
    // With no material there is nowhere to keep the friction, so the 3 is dropped quietly and the
    // read gives 0.
    box->SetFriction(3);
    EXPECT_FLOAT_EQ(0, box->GetFriction());
}

TEST_F(GeometryApiTest, AStockMaterialIsSharedByItsShapes)
{
    IStaticShape* first = Box("First");
    IStaticShape* second = Box("Second");
    TorvaneApi::IPhysicsMaterial* ice = StockMaterial("Ice");
    // Set on the material before any shape uses it. Reading 0x0F back through the first shape
    // shows that the shape's category comes from its material.
    ice->SetCategoryBitfiled(0x0F);
    Core::CPropertiesCollection* material = first->GetCollection("Material");
    // The two shapes take the material by different routes, by name and by pointer, and must end
    // up with the same object. The unknown name that follows throws nothing and leaves "Ice" in
    // place.
    first->SetPropertyValue("Material_name", "Ice", material);
    second->SetMaterial(ice);
    first->SetPropertyValue("Material_name", "No such material", material);

    EXPECT_EQ("Ice", first->GetPropertyValue("Material_name", material));
    EXPECT_EQ(ice, first->GetMaterial());
    EXPECT_EQ(0x0Fu, first->GetCategoryBitfield());
    // Writing friction through one shape changes the shared material, so the second shape sees
    // 0.25 as well, both by the typed call and in its row. Code that wants to change a single
    // shape must give it a material of its own.
    first->SetFriction(0.25f);
    EXPECT_FLOAT_EQ(0.25f, second->GetFriction());
    EXPECT_EQ("0.250000", second->GetPropertyValue("Friction", second->GetCollection("Material")));
}

TEST_F(GeometryApiTest, RefusalsGiveTheirCodeAndFunction)
{
    IStaticShape* box = Box("Crate");
    // Each entry holds a call that must throw, along with the code, description and function name
    // the exception has to carry. All three are compared, so rewording a message or renaming a
    // function in the API breaks this test.
    const struct
    {
        std::function<void()> call;
        int code;
        const char* description;
        const char* function;
    } cases[] = {
        {[&] { box->SetMaterial(nullptr); }, Core::E_INVALID_POINTER, "Invalid physics material",
         "TorvaneApi::CGeometry::SetMaterial"},
        {[&] { box->SetDynamicShape(nullptr); }, Core::E_INVALID_POINTER, "Invalid dynamic shape",
         "TorvaneApi::CGeometry::SetDynamicShape"},
        {[&] { box->GetPropertyValue("Radius"); }, Core::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGeometry::GetPropertyValue"},
        {[&] { box->SetPropertyValue("Radius", "1"); }, Core::E_ITEM_NOT_FOUND, "Property not found",
         "TorvaneApi::CGeometry::SetPropertyValue"},
        {[&] { Plane()->Clone("Copy", nullptr); }, Core::E_INVALID_OPERATION, "Not yet implemented",
         "TorvaneApi::CGeometry::Clone"},
    };
    // The lambdas run only here, one at a time, so the plane for the clone case is not made until
    // its turn comes.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.function);
        TestSupport::ExpectCoreException(c.call, c.code, c.description, c.function);
    }
}

TEST_F(GeometryApiTest, ACloneIsAUnitShapeOfTheSameKindInTheSamePlace)
{
    // The original is (2, 3, 4) in size and stands at (1, 2, 3). The copy keeps the place, the
    // material object and the mesh template but not the size, which becomes (1, 1, 1); a caller
    // who needs equal sizes has to set them afterwards.
    IStaticShape* box = Box("Crate");
    box->SetMaterial(StockMaterial("Ice"));
    box->SetPropertyValue("Mesh_template", "Block");
    auto* copy = dynamic_cast<IStaticShape*>(box->Clone("Copy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("Copy", copy->GetName());
    EXPECT_EQ(TorvaneMath::CVector3(1, 1, 1), copy->BoxGeometryGetSize());
    EXPECT_EQ(TorvaneMath::CVector3(1, 2, 3), copy->GetPosition());
    EXPECT_EQ(box->GetMaterial(), copy->GetMaterial());
    EXPECT_EQ("Block", copy->GetPropertyValue("Mesh_template"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    // The clone is registered in the world under its new name, so it can be looked up like any
    // shape added directly.
    EXPECT_EQ(copy, world->GetStaticShape("Copy"));
}

TEST_F(GeometryApiTest, ANodeLinkPointsTheNodeBackAtTheShape)
{
    CFakeGraphics graphics;
    CFakeNode lamp("Lamp");
    graphics.nodes["Lamp"] = &lamp;
    // "Lamp" now exists twice: as a node in the Ogre scene and as the API object in the fake
    // graphics module. "Elsewhere", used below, is in neither.
    ogre.Scene()->getRootSceneNode()->createChildSceneNode("Lamp");
    facade.SetGraphicsInterface(&graphics);
    // This name is what the node's world row must show once the link is made.
    world->SetName("Level");
    IStaticShape* box = Box("Crate");

    box->SetPropertyValue("Node_link", "Lamp");
    EXPECT_EQ("Crate", lamp.GetPropertyValue("Static_shape_link"));
    EXPECT_EQ("Level", lamp.GetPropertyValue("World_static_shape_link"));

    // Clearing the link must also clear both rows on the node it pointed to, or the node would go
    // on naming a shape that no longer uses it.
    box->SetPropertyValue("Node_link", "");
    EXPECT_EQ("", lamp.GetPropertyValue("Static_shape_link"));
    EXPECT_EQ("", lamp.GetPropertyValue("World_static_shape_link"));

    // A node the scene does not hold is still the shape's link.
    box->SetPropertyValue("Node_link", "Elsewhere");
    EXPECT_EQ("Elsewhere", box->GetPropertyValue("Node_link"));
    // The graphics object is a local and dies at the end of the test, before the fixture's
    // destructor removes the world. Resetting the pointer keeps the facade from holding a dangling
    // one during that cleanup.
    facade.SetGraphicsInterface(nullptr);
}

// Removing a shape may take a body's stand-in off its scene node: the scene
// is touched only inside the graphics module's render section.
TEST_F(GeometryApiTest, RemovingShapesHoldsTheRenderSection)
{
    // Counts how often the render section is entered and still calls the base, so the stub's own
    // handling stays in effect.
    struct CCountingGraphics : CStubGraphicsInterface
    {
        void EnterContext() override
        {
            ++entered;
            CStubGraphicsInterface::EnterContext();
        }
        int entered = 0;
    } graphics;
    Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("Shown");
    world->AddDynamicBox("Ball", CVector3(), CQuaternion(), CVector3(1, 1, 1), nullptr, CVector3(1, 1, 1), nullptr,
                         nullptr, nullptr);
    application->FindBody("Ball")->SetSceneNode(node);
    Box("Crate");
    // Set only after the shapes are made and the node is tied to the body, so the counter starts
    // at zero and covers nothing but the two removals.
    facade.SetGraphicsInterface(&graphics);

    world->RemoveDynamicShape("Ball");
    // Exactly one entry for the removal, and the node is left with nothing attached.
    EXPECT_EQ(1, graphics.entered);
    EXPECT_EQ(0, node->numAttachedObjects());
    world->RemoveStaticShape("Crate");
    // The count is cumulative: one entry for the body and one for the static shape, although
    // "Crate" was never tied to a scene node.
    EXPECT_EQ(2, graphics.entered);
    facade.SetGraphicsInterface(nullptr);
}

}
