// The bodies and geometries of a physics world in the physics worlds file
// (pworlds.xml), through the stage and the physics module's own API object:
// what a save writes, what a load makes of it on the direct road and
// through the editor, and what a bad element costs.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/database/PhysicsWorldsFixture.h"
#include "physics/world/PhysicsApplicationManager.h"

#include <OGRE/OgreSceneManager.h>

#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

std::string BodyFailure(const std::string& name)
{
    return "Database - Reading physics body ' " + name + " ' failed. The scene may not behave correctly\n";
}

std::string GeometryFailure(const std::string& name)
{
    return "Database - Reading physics geometry ' " + name + " ' failed. The scene may not behave correctly\n";
}

/// The file as two saves of one scene agree on it: the world lists its
/// geometries in an order of its own, which a load need not keep, so they
/// are put in name order; the "ID" of a body and the "Id" of a group are
/// the engine's handles of them, given anew to every object made, so their
/// values are left out.
std::string Comparable(std::string file)
{
    for (const std::string id : {"<ID Custom=\"False\" Value=\"", "<Id Custom=\"False\" Value=\""})
        for (std::size_t at = file.find(id); at != std::string::npos; at = file.find(id, at + 1))
            file.erase(at + id.size(), file.find('"', at + id.size()) - at - id.size());
    const std::string open = "            <Geometry ";
    const std::size_t first = file.find(open);
    const std::size_t end = file.find("        </Geometries>");
    if (first == std::string::npos || end == std::string::npos)
        return file;
    std::vector<std::string> geometries;
    for (std::size_t at = first; at < end;)
    {
        const std::size_t next = std::min(file.find(open, at + 1), end);
        geometries.push_back(file.substr(at, next - at));
        at = next;
    }
    std::sort(geometries.begin(), geometries.end());
    std::string sorted = file.substr(0, first);
    for (const std::string& geometry : geometries)
        sorted += geometry;
    return sorted + file.substr(end);
}

class PhysicsShapesSectionsTest : public TestSupport::PhysicsWorldsTest
{
protected:
    /// Saves, and answers the file.
    std::string Save()
    {
        Run(false);
        return File();
    }

    /// Writes a file of one world "Arena" whose sections are `sections`.
    void WriteWorld(const std::string& sections)
    {
        WriteWorlds("<Worlds><World Name=\"Arena\" Step=\"0.01\" Instanced=\"False\">" + sections +
                    "</World></Worlds>");
    }

    /// The editor's calls of the sections: the world's own are left out.
    std::vector<std::string> SectionCalls() const
    {
        std::vector<std::string> kept;
        for (const std::string& call : editor.calls)
            if (call.rfind("WorldCreate", 0) != 0 && call != "GetSelectedWorld" && call != "NotifyObjectLoaded Arena" &&
                call != "NotifyObjectLoaded P_")
                kept.push_back(call);
        return kept;
    }

    TorvaneApi::IPhysicsMaterial* Material() { return physics.MaterialGetFromStock("Default_physics_material"); }

    TorvaneApi::IDynamicShape* AddBody(TorvaneApi::IWorld& world, const char* name)
    {
        return world.AddDynamic(name, CVector3(), CQuaternion(), CVector3(1, 1, 1), Material(), nullptr);
    }

    TorvaneApi::IStaticShape* AddBox(TorvaneApi::IWorld& world, const char* name)
    {
        return world.AddStaticBox(name, CVector3(), CQuaternion(), CVector3(1, 1, 1), Material(), CVector3(1, 1, 1),
                                  nullptr, nullptr);
    }

    TorvaneApi::IWorld& Loaded() { return *physics.WorldGet("Arena"); }

    /// The lines logged since the log held `count` lines.
    std::string LinesSince(std::size_t count) const
    {
        const std::vector<std::string> texts = log.Texts();
        std::string text;
        for (std::size_t index = count; index < texts.size(); ++index)
            text += texts[index];
        return text;
    }
};

// A body with its values and a geometry of each kind the direct road makes
// come back in a fresh module with their kind, group, body, orientations
// and dimensions, and save back to the same file.
TEST_F(PhysicsShapesSectionsTest, BodiesAndGeometriesRoundTripIntoAFreshModule)
{
    TorvaneApi::IWorld* world = AddWorld("Arena");
    TorvaneApi::ICollisionGroup* crowd = world->AddCollisionGroup("Crowd", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    TorvaneApi::IDynamicShape* crate = world->AddDynamic("Crate", CVector3(1, 2, 3), CQuaternion(0.6f, 0.8f, 0, 0),
                                                         CVector3(1, 1, 1), Material(), nullptr);
    crate->SetAutoSleepTime(2.7f);
    crate->SetDamping(0.25f, 0.5f);
    TorvaneApi::IStaticShape* lid = world->AddStaticBox("Lid", CVector3(0, 0, 0), CQuaternion(), CVector3(1, 1, 1),
                                                        Material(), CVector3(2, 1, 3), crowd, nullptr);
    lid->SetDynamicShape(crate);
    lid->SetOffsetQuaternion(CQuaternion(0.6f, 0, 0.8f, 0));
    lid->SetOffsetPosition(CVector3(0, 1, 0));
    TorvaneApi::IStaticShape* floor = world->AddStaticPlane("Floor", CVector3(0, 0, 0), CQuaternion(),
                                                            CVector3(1, 1, 1), Material(), CVector3(), nullptr);
    floor->PlaneGeometrySetDefinition(CVector3(0, 1, 0), 2.5f);
    // The world leaves a plane's API object unnamed; the editor names it.
    floor->SetName("Floor");
    TorvaneApi::IStaticShape* ball = world->AddStaticSphere("Ball", CVector3(5, 0, 0), CQuaternion(0.8f, 0, 0, 0.6f),
                                                            CVector3(1, 1, 1), Material(), 0.75f, crowd, nullptr);
    world->AddStaticCapsule("Pill", CVector3(0, 4, 0), CQuaternion(), CVector3(1, 1, 1), Material(), 0.5f, 2, nullptr,
                            nullptr);
    world->AddStaticCylinder("Drum", CVector3(0, 0, 4), CQuaternion(), CVector3(1, 1, 1), Material(), 1.5f, 0.5f,
                             nullptr, nullptr);
    (void)ball;
    const std::string saved = Save();

    RemoveWorlds();
    Run(true);
    EXPECT_EQ("", log.Text());
    TorvaneApi::IWorld& loaded = Loaded();
    ASSERT_TRUE(loaded.HasDynamicShape("Crate"));
    TorvaneApi::IDynamicShape* body = loaded.GetDynamicShape("Crate");
    EXPECT_FLOAT_EQ(2.7f, body->GetAutoSleepTime());
    EXPECT_FLOAT_EQ(0.5f, body->GetAngularDamping());
    // A geometry inside the body leaves it where it was saved.
    EXPECT_FLOAT_EQ(2, body->GetPosition().y);
    EXPECT_FLOAT_EQ(3, body->GetPosition().z);
    EXPECT_NEAR(0.8f, body->GetOrientation().x, 1e-6);

    TorvaneApi::IStaticShape* box = loaded.GetStaticShape("Lid");
    EXPECT_EQ(body, box->GetDynamicShape());
    EXPECT_EQ("Crowd", box->GetCollisionGroup()->GetName());
    EXPECT_FLOAT_EQ(3, box->BoxGeometryGetSize().z);
    EXPECT_NEAR(0.8f, box->GetOffsetQuaternion().y, 1e-6);
    EXPECT_FLOAT_EQ(1, box->GetOffsetPosition().y);
    EXPECT_FLOAT_EQ(2.5f, loaded.GetStaticShape("Floor")->PlaneGeometryGetDistance());
    TorvaneApi::IStaticShape* sphere = loaded.GetStaticShape("Ball");
    EXPECT_EQ("Crowd", sphere->GetCollisionGroup()->GetName());
    EXPECT_NEAR(0.6f, sphere->GetOrientation().z, 1e-6);
    EXPECT_FLOAT_EQ(0.75f, sphere->SphereGeometryGetRadius());
    EXPECT_FLOAT_EQ(2, loaded.GetStaticShape("Pill")->CapsuleGeometryGetLength());
    EXPECT_FLOAT_EQ(1.5f, loaded.GetStaticShape("Drum")->CylinderGeometryGetRadius());

    EXPECT_EQ(Comparable(saved), Comparable(Save()));
}

// The orientations are read from the attributes of their collection
// elements: their child rows are written but not read, and an offset
// counts only for a geometry inside a body.
TEST_F(PhysicsShapesSectionsTest, OrientationsComeFromTheAttributesAndAnOffsetNeedsABody)
{
    WriteWorld(
        "<Bodies /><Geometries>"
        "<Geometry Name=\"Ball\" Collision_group_parent=\"\" Dynamic_shape_parent=\"\" Type=\"Sphere\" "
        "Instanced=\"False\">"
        "<Orientation X=\"0\" Y=\"0.6\" Z=\"0\" W=\"0.8\"><X Custom=\"False\" Value=\"1\" /><W Custom=\"False\" "
        "Value=\"0\" /></Orientation>"
        "<Offset_orientation X=\"0.6\" Y=\"0\" Z=\"0\" W=\"0.8\"><X Custom=\"False\" Value=\"\" /></Offset_orientation>"
        "</Geometry></Geometries>");
    Run(true);
    EXPECT_EQ("", log.Text());
    TorvaneApi::IStaticShape* ball = Loaded().GetStaticShape("Ball");
    EXPECT_NEAR(0.6f, ball->GetOrientation().y, 1e-6);
    EXPECT_NEAR(0.8f, ball->GetOrientation().w, 1e-6);
    EXPECT_EQ(nullptr, ball->GetDynamicShape());
}

// Each "Type" the direct road knows gives its kind with unit values; an
// unknown one a box; a composite, a ray and a trimesh without its mesh
// give the geometry's line and nothing in the world.
TEST_F(PhysicsShapesSectionsTest, TheDirectRoadMakesEachKindOrLogsIt)
{
    struct SCase
    {
        const char* type;
        const char* madeAs; ///< null: not made, the line logged
    };
    const SCase cases[] = {{"Plane", "Plane"},
                           {"Box", "Box"},
                           {"Sphere", "Sphere"},
                           {"Capsule", "Capsule"},
                           {"Cylinder", "Cylinder"},
                           {"Blob", "Box"},
                           {"Composite", nullptr},
                           {"Ray", nullptr},
                           {"Trimesh", nullptr},
                           // The physics module builds these only from a mesh or a terrain node.
                           {"Convex", nullptr},
                           {"Terrain", nullptr}};
    std::string geometries;
    std::string lines;
    for (const SCase& c : cases)
    {
        geometries += std::string("<Geometry Name=\"G") + c.type + "\" Type=\"" + c.type + "\" Instanced=\"False\" />";
        if (c.madeAs == nullptr)
            lines += GeometryFailure(std::string("G") + c.type);
    }
    WriteWorld("<Geometries>" + geometries + "</Geometries>");
    Run(true);
    EXPECT_EQ(lines, log.Text());
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.type);
        const std::string name = std::string("G") + c.type;
        ASSERT_EQ(c.madeAs != nullptr, Loaded().HasStaticShape(name));
        if (c.madeAs != nullptr)
        {
            EXPECT_EQ(c.madeAs, Loaded().GetStaticShape(name)->GetPropertyValue("Type"));
        }
    }
}

// Without the editor a bad element costs that element only: a body name
// the world holds, a row the body lacks (the body stays, made), a body a
// geometry names that is not there (the geometry stays, unattached and
// without its rows); the elements after each still load, whatever their
// element names. A material the stock lacks costs nothing.
TEST_F(PhysicsShapesSectionsTest, ABadElementCostsThatElementOnly)
{
    TorvaneApi::IWorld* world = AddWorld("Arena");
    AddBody(*world, "Taken");
    WriteWorld("<Bodies>"
               "<Body Name=\"Taken\" Instanced=\"False\"><Linear_damping Custom=\"False\" Value=\"0.9\" /></Body>"
               "<Body Name=\"Odd\" Instanced=\"False\"><Linear_damping Custom=\"False\" Value=\"0.3\" />"
               "<No_such_row Custom=\"False\" Value=\"1\" /><Angular_damping Custom=\"False\" Value=\"0.7\" /></Body>"
               "<Thing Name=\"Fine\" Instanced=\"False\"><Linear_damping Custom=\"False\" Value=\"0.4\" /></Thing>"
               "</Bodies><Geometries>"
               "<Geometry Name=\"Loose\" Dynamic_shape_parent=\"Ghost\" Type=\"Sphere\" Instanced=\"False\">"
               "<Size><Radius Custom=\"False\" Value=\"3\" /></Size></Geometry>"
               "<Geometry Name=\"Wheel\" Dynamic_shape_parent=\"Fine\" Type=\"Cylinder\" Instanced=\"False\">"
               "<Unknown_row Custom=\"False\" Value=\"1\" /></Geometry>"
               "<Shape Name=\"Cap\" Dynamic_shape_parent=\"Fine\" Type=\"Box\" Instanced=\"False\" />"
               "<Geometry Name=\"Felt\" Type=\"Box\" Instanced=\"False\"><Material>"
               "<Material_name Custom=\"False\" Value=\"No_such_material\" /></Material>"
               "<Max_contacts Custom=\"False\" Value=\"7\" /></Geometry>"
               "</Geometries>");
    Run(true);

    EXPECT_EQ(BodyFailure("Taken") + BodyFailure("Odd") +
                  "Database - pworlds.xml: Odd No_such_row '1' is refused (Property not found)\n" + GeometryFailure("Loose") +
                  GeometryFailure("Wheel") + "Database - pworlds.xml: Wheel Unknown_row '1' is refused (Property not found)\n",
              log.Text());
    EXPECT_NE(0.9f, world->GetDynamicShape("Taken")->GetLinearDamping());
    TorvaneApi::IDynamicShape* odd = world->GetDynamicShape("Odd");
    EXPECT_FLOAT_EQ(0.3f, odd->GetLinearDamping());
    EXPECT_NE(0.7f, odd->GetAngularDamping());
    TorvaneApi::IDynamicShape* fine = world->GetDynamicShape("Fine");
    EXPECT_FLOAT_EQ(0.4f, fine->GetLinearDamping());
    TorvaneApi::IStaticShape* loose = world->GetStaticShape("Loose");
    EXPECT_EQ(nullptr, loose->GetDynamicShape());
    EXPECT_FLOAT_EQ(1, loose->SphereGeometryGetRadius());
    EXPECT_EQ(fine, world->GetStaticShape("Wheel")->GetDynamicShape());
    EXPECT_EQ(fine, world->GetStaticShape("Cap")->GetDynamicShape());
    // A material the stock lacks leaves the geometry on the default one.
    TorvaneApi::IStaticShape* felt = world->GetStaticShape("Felt");
    EXPECT_EQ("Default_physics_material", felt->GetPropertyValue("Material_name", felt->GetCollection("Material")));
    EXPECT_EQ(7u, felt->GetMaxContacts());
}

// A save writes a "Bodies" and a "Geometries" element for every world, empty
// ones too, and leaves out what is not serializable; a prefab save writes
// only what is marked for the prefab, and unmarks it.
TEST_F(PhysicsShapesSectionsTest, ASaveLeavesOutTheUnserializableAndAPrefabSaveTheUnmarked)
{
    TorvaneApi::IWorld* world = AddWorld("Arena");
    EXPECT_NE(std::string::npos, Save().find("<Bodies />\n        <Geometries />"));

    auto body = [&](const char* name) { return AddBody(*world, name); };
    auto box = [&](const char* name) { return AddBox(*world, name); };
    TorvaneApi::IDynamicShape* marked = body("Marked");
    marked->SetPropertyValue("Prefab_state", "True");
    body("Unmarked")->SetPropertyValue("Prefab_state", "False");
    body("Hidden")->SetSerializable(false);
    TorvaneApi::IStaticShape* markedBox = box("MarkedBox");
    markedBox->SetPropertyValue("Prefab_state", "True");
    box("PlainBox");
    box("HiddenBox")->SetSerializable(false);

    std::string text = Save();
    for (const char* name : {"Marked", "Unmarked", "MarkedBox", "PlainBox"})
        EXPECT_NE(std::string::npos, text.find(std::string(" Name=\"") + name + "\"")) << name;
    EXPECT_EQ(std::string::npos, text.find("Hidden")) << text;
    EXPECT_EQ(std::string::npos, text.find("Prefab_state")) << text;
    EXPECT_NE(std::string::npos,
              text.find("<Geometry Name=\"PlainBox\" Collision_group_parent=\"RootSpace\" Dynamic_shape_parent=\"\" "
                        "Type=\"Box\" Mesh_template=\"\" Instanced=\"False\">"))
        << text;

    stages.mode = Vaultane::SM_PREFAB;
    text = Save();
    EXPECT_NE(std::string::npos, text.find("<Body Name=\"Marked\" Instanced=\"False\">")) << text;
    EXPECT_NE(std::string::npos, text.find("Name=\"MarkedBox\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("Unmarked")) << text;
    EXPECT_EQ(std::string::npos, text.find("PlainBox")) << text;
    EXPECT_EQ("False", marked->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", markedBox->GetPropertyValue("Prefab_state"));
}

// Through the editor a body is made by the physics editor and announced;
// an instanced one is made straight in the world, unannounced. A merge
// refuses a name the world holds, a prefab load its prefixed name, each
// with its line and without reading the element; a body the editor does
// not make gives the body's line after its announcement.
TEST_F(PhysicsShapesSectionsTest, TheEditorMakesBodiesByMode)
{
    const std::string bodies = "<Bodies>"
                               "<Body Name=\"Crate\"><Linear_damping Custom=\"False\" Value=\"0.2\" /></Body>"
                               "<Body Name=\"Twin\" Instanced=\"True\" />"
                               "<Body Name=\"Broken\" Instanced=\"False\" />"
                               "</Bodies>";
    struct SCase
    {
        const char* title;
        std::uint16_t mode;
        const char* existing; ///< a body the world holds before the load (null: no world)
        std::vector<std::string> calls;
        std::string lines;
    };
    const std::string brokenLine = BodyFailure("Broken");
    const SCase cases[] = {
        {"by path",
         Vaultane::SM_BY_PATH,
         nullptr,
         {"DynamicShapeCreate Crate '' '' 0 0 0 0", "NotifyObjectLoaded Crate",
          "DynamicShapeCreate Broken '' '' 0 0 0 0", "NotifyObjectLoaded Broken"},
         brokenLine},
        {"merge",
         Vaultane::SM_MERGE,
         "Crate",
         {"DynamicShapeCreate Broken '' '' 0 0 0 0", "NotifyObjectLoaded Broken"},
         "Database - Physics body ' Crate ' existing already. We cannot merge it into the current scene\n" +
             brokenLine},
        {"prefab",
         Vaultane::SM_PREFAB,
         "P_Crate",
         {"DynamicShapeCreate P_Broken '' '' 0 0 0 0", "NotifyObjectLoaded P_Broken"},
         "Database - Physics body instance ' P_Crate ' existing. We cannot create the specified prefab body\n" +
             brokenLine},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.title);
        RemoveWorlds();
        editor.calls.clear();
        const std::size_t logged = log.Texts().size();
        stages.mode = c.mode;
        stages.names.prefabPrefix = "P_";
        if (c.existing != nullptr)
        {
            editor.selectedWorld = AddWorld("Arena");
            AddBody(*editor.selectedWorld, c.existing);
        }
        WithEditor();
        editor.refusedPhysics = {"Broken", "P_Broken"};
        WriteWorld(bodies);
        Run(true);

        EXPECT_EQ(c.calls, SectionCalls());
        EXPECT_NE(std::string::npos, LinesSince(logged).find(c.lines)) << LinesSince(logged);
        TorvaneApi::IWorld& world = c.mode == Vaultane::SM_PREFAB ? *editor.selectedWorld : Loaded();
        const std::string prefix = c.mode == Vaultane::SM_PREFAB ? "P_" : "";
        ASSERT_TRUE(world.HasDynamicShape(prefix + "Twin"));
        ASSERT_TRUE(world.HasDynamicShape(prefix + "Crate"));
        // A refused element is not read: the body keeps its damping.
        EXPECT_EQ(c.existing == nullptr, world.GetDynamicShape(prefix + "Crate")->GetLinearDamping() == 0.2f);
        EXPECT_FALSE(world.HasDynamicShape(prefix + "Broken"));
    }
}

// Through the editor a geometry is made in its group, or inside its body,
// by the physics editor: an empty group is the root one outside prefabs;
// a prefab takes its own prefixed group, else the editor's selected one,
// and names its node links under its prefix (an empty link stays as the
// geometry has it). A name the world holds is refused, by mode.
TEST_F(PhysicsShapesSectionsTest, TheEditorMakesGeometriesByMode)
{
    struct SCase
    {
        const char* title;
        std::uint16_t mode;
        const char* ballGroup;
        std::vector<std::string> calls;
        std::string line;
        const char* lidLink;
    };
    const std::vector<std::string> oldOnce = {"SetParentCollisionGroup RootSpace",
                                              "StaticShapeCreate Old Box RootSpace '' 0 0 0 0",
                                              "NotifyObjectLoaded Old"};
    const SCase cases[] = {
        {"by path",
         Vaultane::SM_BY_PATH,
         "",
         {"DynamicShapeCreate Crate '' '' 0 0 0 0", "NotifyObjectLoaded Crate", "SetParentDynamicShape Crate",
          "StaticShapeCreate Lid Box RootSpace '' 0 0 0 0", "NotifyObjectLoaded Lid",
          "SetParentCollisionGroup RootSpace", "StaticShapeCreate Ball Sphere RootSpace '' 0 0 0 0",
          "NotifyObjectLoaded Ball", oldOnce[0], oldOnce[1], oldOnce[2]},
         "Database - Physics geometry ' Old ' existing already. The scene may not behave correctly\n",
         "Top"},
        {"merge",
         Vaultane::SM_MERGE,
         "Crowd",
         {"DynamicShapeCreate Crate '' '' 0 0 0 0", "NotifyObjectLoaded Crate", "SetParentDynamicShape Crate",
          "StaticShapeCreate Lid Box RootSpace '' 0 0 0 0", "NotifyObjectLoaded Lid", "SetParentCollisionGroup Crowd",
          "StaticShapeCreate Ball Sphere Crowd '' 0 0 0 0", "NotifyObjectLoaded Ball", oldOnce[0], oldOnce[1],
          oldOnce[2]},
         "Database - Physics geometry ' Old ' existing already. We cannot merge it into the current scene\n",
         "Top"},
        {"prefab",
         Vaultane::SM_PREFAB,
         "Crowd",
         {"DynamicShapeCreate P_Crate '' '' 0 0 0 0", "NotifyObjectLoaded P_Crate", "GetSelectedCollisionGroup",
          "SetParentDynamicShape P_Crate", "StaticShapeCreate P_Lid Box Crowd '' 0 0 0 0", "NotifyObjectLoaded P_Lid",
          "SetParentCollisionGroup Crowd", "SetParentCollisionGroup P_Crowd",
          "StaticShapeCreate P_Ball Sphere P_Crowd '' 0 0 0 0", "NotifyObjectLoaded P_Ball",
          "SetParentCollisionGroup P_Crowd", "GetSelectedCollisionGroup", "SetParentCollisionGroup Crowd",
          "StaticShapeCreate P_Old Box Crowd '' 0 0 0 0", "NotifyObjectLoaded P_Old", "SetParentCollisionGroup Crowd"},
         "Database - Physics geometry ' P_Old ' existing already. We cannot create the specified prefab geometry\n",
         "P_Top"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.title);
        RemoveWorlds();
        editor.calls.clear();
        const std::size_t logged = log.Texts().size();
        stages.mode = c.mode;
        stages.names.prefabPrefix = "P_";
        // Merges and prefabs go into a world that is there, with its groups.
        if (c.mode != Vaultane::SM_BY_PATH)
        {
            TorvaneApi::IWorld* world = AddWorld("Arena");
            editor.selectedWorld = world;
            editor.selectedGroup = world->AddCollisionGroup("Crowd", 0, 1, 0, 0, 0, 0, 0, 0, 0);
            world->AddCollisionGroup("P_Crowd", 0, 1, 0, 0, 0, 0, 0, 0, 0);
        }
        WithEditor();
        // "Old" comes twice: the second finds the first.
        WriteWorld(std::string("<Bodies><Body Name=\"Crate\" /></Bodies><Geometries>"
                               "<Geometry Name=\"Lid\" Collision_group_parent=\"\" Dynamic_shape_parent=\"Crate\" "
                               "Type=\"Box\" Mesh_template=\"\"><Node_link Custom=\"False\" Value=\"Top\" /></Geometry>"
                               "<Geometry Name=\"Ball\" Collision_group_parent=\"") +
                   c.ballGroup +
                   "\" Dynamic_shape_parent=\"\" Type=\"Sphere\" Mesh_template=\"\">"
                   "<Node_link Custom=\"False\" Value=\"\" /></Geometry>"
                   "<Geometry Name=\"Old\" Type=\"Box\" /><Geometry Name=\"Old\" Type=\"Box\" />"
                   "</Geometries>");
        Run(true);

        EXPECT_EQ(c.calls, SectionCalls());
        EXPECT_NE(std::string::npos, LinesSince(logged).find(c.line)) << LinesSince(logged);
        const std::string prefix = c.mode == Vaultane::SM_PREFAB ? "P_" : "";
        TorvaneApi::IWorld& loaded = *editor.selectedWorld;
        TorvaneApi::IStaticShape* lid = loaded.GetStaticShape(prefix + "Lid");
        EXPECT_EQ(loaded.GetDynamicShape(prefix + "Crate"), lid->GetDynamicShape());
        EXPECT_EQ(c.lidLink, lid->GetPropertyValue("Node_link"));
        EXPECT_EQ("", loaded.GetStaticShape(prefix + "Ball")->GetPropertyValue("Node_link"));
        if (c.mode != Vaultane::SM_BY_PATH)
        {
            EXPECT_EQ(prefix + "Crowd", loaded.GetStaticShape(prefix + "Ball")->GetCollisionGroup()->GetName());
        }
    }
}

/// The stage with the graphics module over the headless harness: meshes
/// for trimeshes and scene nodes for bodies to follow.
class PhysicsShapesWithGraphicsTest : public PhysicsShapesSectionsTest
{
protected:
    void SetUp() override
    {
        PhysicsShapesSectionsTest::SetUp();
        stages.modules.graphics = &harness.facade;
        Kinetar::CPhysicsApplicationManager::GetSingleton().SetSceneManager(harness.ogre.Scene());
    }

    void TearDown() override
    {
        PhysicsShapesSectionsTest::TearDown();
        Kinetar::CPhysicsApplicationManager::GetSingleton().SetSceneManager(nullptr);
    }

    TestSupport::CHeadlessFacade harness;
};

// A trimesh is made from the mesh its template names; without a template,
// or with one the graphics module does not know, it gives its line.
TEST_F(PhysicsShapesWithGraphicsTest, ATrimeshNeedsItsMesh)
{
    TestSupport::MakeSharedCubeMesh("Crate.mesh");
    WriteWorld("<Geometries>"
               "<Geometry Name=\"Known\" Type=\"Trimesh\" Mesh_template=\"Crate.mesh\" Instanced=\"False\" />"
               "<Geometry Name=\"Unknown\" Type=\"Trimesh\" Mesh_template=\"Nowhere.mesh\" Instanced=\"False\" />"
               "<Geometry Name=\"Untold\" Type=\"Trimesh\" Instanced=\"False\" />"
               "</Geometries>");
    Run(true);
    EXPECT_EQ(GeometryFailure("Unknown") + GeometryFailure("Untold"), log.Text());
    ASSERT_TRUE(Loaded().HasStaticShape("Known"));
    EXPECT_EQ("Trimesh", Loaded().GetStaticShape("Known")->GetPropertyValue("Type"));
    EXPECT_FALSE(Loaded().HasStaticShape("Unknown"));
}

// In a prefab load a body follows the prefab's own copy of its node (the
// prefix in front); an empty node stays empty, and outside prefabs the
// node is taken as saved.
TEST_F(PhysicsShapesWithGraphicsTest, APrefabBodyFollowsThePrefabsNode)
{
    for (const char* node : {"Lamp", "P_Lamp"})
        harness.ogre.Scene()->getRootSceneNode()->createChildSceneNode(node);
    const std::string bodies =
        "<Bodies><Body Name=\"Crate\" Instanced=\"False\"><Node Custom=\"False\" Value=\"Lamp\" /></Body>"
        "<Body Name=\"Plain\" Instanced=\"False\"><Node Custom=\"False\" Value=\"\" /></Body></Bodies>";
    WriteWorld(bodies);
    Run(true);
    EXPECT_EQ("Lamp", Loaded().GetDynamicShape("Crate")->GetPropertyValue("Node"));

    RemoveWorlds();
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P_";
    Run(true);
    EXPECT_EQ("", log.Text());
    TorvaneApi::IWorld& world = *physics.WorldGet("P_Arena");
    EXPECT_EQ("P_Lamp", world.GetDynamicShape("P_Crate")->GetPropertyValue("Node"));
    EXPECT_EQ("", world.GetDynamicShape("P_Plain")->GetPropertyValue("Node"));
}

// A prefab loaded without the editor names its objects and their bodies
// and node links under its prefix, but takes the collision group as saved;
// a name the world holds already is refused by the world, with the line.
TEST_F(PhysicsShapesSectionsTest, APrefabOnTheDirectRoadPrefixesItsNamesButNotItsGroups)
{
    TorvaneApi::IWorld* world = AddWorld("Arena");
    world->AddCollisionGroup("Crowd", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    AddBox(*world, "P_Old");
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P_";
    WriteWorld("<Bodies><Body Name=\"Crate\" Instanced=\"False\" /></Bodies><Geometries>"
               "<Geometry Name=\"Lid\" Collision_group_parent=\"Crowd\" Dynamic_shape_parent=\"Crate\" Type=\"Box\">"
               "<Node_link Custom=\"False\" Value=\"Top\" /></Geometry>"
               "<Geometry Name=\"Old\" Type=\"Box\" />"
               "</Geometries>");
    Run(true);

    EXPECT_EQ(GeometryFailure("Old"), log.Text());
    TorvaneApi::IStaticShape* lid = world->GetStaticShape("P_Lid");
    EXPECT_EQ(world->GetDynamicShape("P_Crate"), lid->GetDynamicShape());
    EXPECT_EQ("Crowd", lid->GetCollisionGroup()->GetName());
    EXPECT_EQ("P_Top", lid->GetPropertyValue("Node_link"));
}

// An editor with no collision group selected has nowhere to put a prefab's
// geometry whose group the world lacks: that geometry gives its line.
TEST_F(PhysicsShapesSectionsTest, APrefabGeometryWithoutAGroupGivesItsLine)
{
    editor.selectedWorld = AddWorld("Arena");
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P_";
    WithEditor();
    WriteWorld("<Geometries><Geometry Name=\"Lid\" Collision_group_parent=\"Gone\" Type=\"Box\" />"
               "<Geometry Name=\"Cap\" Collision_group_parent=\"\" Type=\"Box\" /></Geometries>");
    editor.selectedGroup = nullptr;
    Run(true);
    EXPECT_EQ(GeometryFailure("Lid") + GeometryFailure("Cap"), log.Text());
    EXPECT_FALSE(editor.selectedWorld->HasStaticShape("P_Lid"));
}

}
