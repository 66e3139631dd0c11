// The joints, forces, triggers and rays of a physics world in the scene's
// worlds file (pworlds.xml), and the vehicles and ragdolls written beside
// them, through the physics module's own API object.

#include "tests/database/PhysicsWorldsFixture.h"

#include "database/reading/DatabaseConverters.h"

#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using TestSupport::PhysicsWorldsTest;
using TorvaneApi::IWorld;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;


// Loads and saves worlds files and checks the joints, forces, triggers and rays that result, both
// on the direct path and through an editor that records its calls. A test usually fills a world
// with bodies and shapes first, since joints and triggers look those up by name during the load,
// then writes the XML, runs the stage and compares objects and log. The stage mode (plain, merge
// or prefab) and the name prefix are set before the run and change what is made, skipped or
// written. Most tests compare the log as a whole, so an unexpected line fails them as surely as a
// wrong object.
std::string Failed(const std::string& noun, const std::string& name)
{
    return "Database - Reading physics " + noun + " ' " + name + " ' failed. The scene may not behave correctly\n";
}

/// A worlds file of one world "Main" (direct path) holding `sections`.
std::string MainWorld(const std::string& sections)
{
    return "<Worlds><World Name=\"Main\" Step=\"0.01\" Instanced=\"True\">" + sections + "</World></Worlds>";
}

// Turns a missing body into a text no test uses as a name, so that absence can be compared and
// printed like any other result instead of dereferencing null.
std::string BodyName(TorvaneApi::IDynamicShape* body) { return body != nullptr ? body->GetName() : "(none)"; }

std::string ShapeName(TorvaneApi::IStaticShape* shape) { return shape != nullptr ? shape->GetName() : "(none)"; }

// Splits the preparation from the load: a test can add shapes or taken names to the world between
// the two, and a test that needs nothing more uses the version that does both.
class PhysicsJointsAndRaysStageTest : public PhysicsWorldsTest
{
protected:
    /// The world "Main" with the bodies "A" and "B" and the static box
    /// "Wall", each also under the prefab name "P_".
    IWorld* MainWithBodies()
    {
        // Has to run before the load, as joints and triggers find their bodies and shapes while
        // they are being made.
        IWorld* world = AddWorld("Main");
        // The doubled names let one set of objects serve both kinds of load: an element that names
        // "A" finds "A" in a plain load and "P_A" in a prefab load with the prefix "P_".
        for (const char* body : {"A", "B", "P_A", "P_B"})
            world->AddDynamic(body, CVector3(0, 0, 0), CQuaternion(), CVector3(1, 1, 1), nullptr, nullptr);
        for (const char* wall : {"Wall", "P_Wall"})
            world->AddStaticBox(wall, CVector3(0, 0, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                                CVector3(1, 1, 1), nullptr, nullptr);
        return world;
    }

    /// Loads `sections` as the world "Main" into the world made first.
    IWorld* LoadIntoMain(const std::string& sections)
    {
        // For a test that has made no "Main" yet; one that has prepared the world itself calls the
        // other loader.
        MainWithBodies();
        return LoadIntoMainKeepingBodies(sections);
    }

    /// Loads `sections` as the world "Main" into the world "Main" there is.
    IWorld* LoadIntoMainKeepingBodies(const std::string& sections)
    {
        // The file must be written before the run that reads it. The world is looked up again
        // afterwards, so the pointer returned is the one the physics object holds after the load.
        WriteWorlds(MainWorld(sections));
        Run(true);
        return physics.WorldGet("Main");
    }
};

// Runs save, load and save again. Comparing the two files catches a property that is written but
// not read back, even where no expectation below names it.
TEST_F(PhysicsJointsAndRaysStageTest, EveryKindRoundTripsAndASecondSaveWritesTheSameFile)
{
    IWorld* world = AddWorld("Main");
    // Kind 3 is what the file calls "Fixed". The breaking speed and its switch are set to values
    // the reloaded joint is asked for below.
    TorvaneApi::IJoint* lever = world->AddJoint("Lever", 3, nullptr, nullptr, 0);
    lever->SetBreakableOnSpeed(true);
    lever->SetBreakableSpeedTreshold(7.5f);
    // A hinge's stops stay open: ODE keeps them at infinity.
    world->AddJoint("Door", 1, nullptr, nullptr, 0);
    // The numbers 1 and 3 come back as "Torque" and "Circular even". The vectors differ in each
    // component, so swapped force and position, or swapped axes, would show.
    TorvaneApi::IForce* wind =
        world->AddForce("Wind", 1, 3, CVector3(1, 2, 3), CVector3(4, 5, 6), CVector3(0, 0, 0), 2.5f);
    wind->SetEnabled(false);
    world->AddTrigger("Gate", nullptr)->SetMask(5);
    // Type 2 is "No gravity" in the file, and the closing 0 turns automatic off, which is unlike a
    // ray loaded without rows.
    TorvaneApi::IRay* probe = world->AddRay("Probe", 2, CVector3(1, 2, 3), CVector3(0, 1, 0), 4, 0);
    // Saves; the text is kept because the second save further down writes the file anew.
    Run(false);
    const std::string saved = File();
    // The two sections with no objects are still expected, as empty elements.
    for (const char* element :
         {"<Joint Name=\"Lever\" Type=\"Fixed\" First_dynamic_shape=\"\" Second_dynamic_shape=\"\" "
          "Instanced=\"False\">",
          "<Force Name=\"Wind\" Action=\"Circular even\" Type=\"Torque\" Instanced=\"False\">",
          "<Trigger Name=\"Gate\" Collision_object=\"\" Instanced=\"False\">",
          "<Ray Name=\"Probe\" Type=\"No gravity\" Instanced=\"False\">", "<Vehicles />\n", "<Ragdolls />\n"})
        EXPECT_NE(std::string::npos, saved.find(element)) << element << "\n" << saved;

    // Empties the physics object, so whatever is found next can only have come from the file.
    RemoveWorlds();
    Run(true);
    ASSERT_TRUE(physics.HasWorld("Main"));
    world = physics.WorldGet("Main");
    // Stops the test here when an object is absent, since the lines below use the looked-up
    // pointers without asking again.
    ASSERT_TRUE(world->HasJoint("Lever") && world->HasJoint("Door") && world->HasForce("Wind") && world->HasTrigger("Gate") &&
                world->HasRay("Probe"))
        << log.Text();
    lever = world->GetJoint("Lever", false);
    EXPECT_EQ(3, lever->GetType());
    EXPECT_TRUE(lever->GetBreakableOnSpeed());
    EXPECT_FLOAT_EQ(7.5f, lever->GetBreakableSpeedTreshold());
    TorvaneApi::IJoint* door = world->GetJoint("Door", false);
    // An infinite stop has to survive as text: it is written as "-inf" and must be read back as
    // the same value.
    EXPECT_EQ("-inf", door->GetPropertyValue("Low_stop", door->GetCollection("First_axis_params")));
    wind = world->GetForce("Wind");
    EXPECT_EQ(TorvaneApi::GFT_TORQUE, wind->GetType());
    EXPECT_EQ(TorvaneApi::GFA_CIRCULAR_EVEN, wind->GetAction());
    EXPECT_EQ(CVector3(1, 2, 3), wind->GetForce());
    EXPECT_EQ(CVector3(4, 5, 6), wind->GetPosition());
    EXPECT_FLOAT_EQ(2.5f, wind->GetDistanceFactor());
    EXPECT_FALSE(wind->GetEnabled());
    EXPECT_EQ(5u, world->GetTrigger("Gate")->GetMask());
    probe = world->GetRay("Probe");
    EXPECT_EQ("No gravity", probe->GetPropertyValue("Type"));
    EXPECT_EQ(CVector3(1, 2, 3), probe->GetPosition());
    EXPECT_EQ(CVector3(0, 1, 0), probe->GetDirection());
    EXPECT_FLOAT_EQ(4, probe->GetLenght());
    EXPECT_FALSE(probe->GetAutomatic());

    Run(false);
    // Both sides pass through the fixture's Steady before they are compared, so it is not a
    // comparison of the raw files.
    EXPECT_EQ(Steady(saved), Steady(File()));
    // Covers all three runs, because the log is not cleared between them.
    EXPECT_EQ("", log.Text());
}

// Mixes good and failing joints in one section to show that the load goes on past a failure, and
// closes with a force to show that the next section is still reached.
TEST_F(PhysicsJointsAndRaysStageTest, JointsFindTheirBodiesByNameAndAFailingOneCostsOnlyItself)
{
    // The first joint's rows name its bodies the other way round from its attributes, and the
    // attributes must win. "SecondOnly" sits in an element called Anything, so the element's name
    // does not matter. The three joints expected to fail outright are the one with an unknown
    // body, the repeated name and the one without a name.
    IWorld* world = LoadIntoMain(
        "<Joints>"
        "<Joint Name=\"Both\" Type=\"Hinge\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"B\" Instanced=\"True\">"
        "<First_dynamic_shape Custom=\"False\" Value=\"B\"/>"
        "<Second_dynamic_shape Custom=\"False\" Value=\"A\"/></Joint>"
        "<Joint Name=\"FirstOnly\" Type=\"Universal\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"\"/>"
        "<Anything Name=\"SecondOnly\" Type=\"bogus\" First_dynamic_shape=\"\" Second_dynamic_shape=\"B\"/>"
        "<Joint Name=\"Lost\" Type=\"Ball\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"Nobody\"/>"
        "<Joint Name=\"Both\" Type=\"Fixed\" First_dynamic_shape=\"B\" Second_dynamic_shape=\"\"/>"
        "<Joint Type=\"Fixed\"/>"
        "<Joint Name=\"BadRow\" Type=\"Fixed\"><Breakable><Speed_treshold Custom=\"False\" Value=\"3\"/></Breakable>"
        "<No_such_row Custom=\"False\" Value=\"1\"/></Joint>"
        "</Joints>"
        "<Forces><Force Name=\"After\" Action=\"Linear even\" Type=\"Linear\"/></Forces>");

    struct SCase
    {
        const char* joint;
        int type;
        const char* first;
        const char* second;
    };
    // ODE keeps a joint's lone body first, whichever side named it.
    for (const SCase& c : {SCase{"Both", 1, "A", "B"}, SCase{"FirstOnly", 4, "A", "(none)"},
                           SCase{"SecondOnly", 0, "B", "(none)"}, SCase{"BadRow", 3, "(none)", "(none)"}})
    {
        // Guards the lookup below, and prints the log, which says why a joint was not made.
        ASSERT_TRUE(world->HasJoint(c.joint)) << c.joint << "\n" << log.Text();
        TorvaneApi::IJoint* joint = world->GetJoint(c.joint, false);
        // "SecondOnly" has the type text "bogus", which gives kind 0 instead of refusing the
        // joint.
        EXPECT_EQ(c.type, joint->GetType()) << c.joint;
        EXPECT_EQ(c.first, BodyName(joint->GetFirstBody())) << c.joint;
        EXPECT_EQ(c.second, BodyName(joint->GetSecondBody())) << c.joint;
    }
    // The failing row costs the rest of its joint only; the rows before it hold.
    EXPECT_FLOAT_EQ(3, world->GetJoint("BadRow", false)->GetBreakableSpeedTreshold());
    // A body name that is given but not found refuses the joint, whereas an empty name simply
    // means no body on that side.
    EXPECT_FALSE(world->HasJoint("Lost"));
    // Both, FirstOnly, SecondOnly and BadRow. The second "Both" neither adds a joint nor changes
    // the first, which is still a hinge between A and B above.
    EXPECT_EQ(4u, world->JointGetAll().size());
    EXPECT_TRUE(world->HasForce("After"));
    // The lines follow the order of the file. For a bad row the general line comes first and the
    // one with the field and value second.
    EXPECT_EQ(Failed("joint", "Lost") + Failed("joint", "Both") + Failed("joint", "") + Failed("joint", "BadRow") +
                  "Database - pworlds.xml: BadRow No_such_row '1' is refused (Property not found)\n",
              log.Text());
}

// Most elements here carry no rows, so what is read back is what the attributes and the defaults
// alone produce.
TEST_F(PhysicsJointsAndRaysStageTest, ForcesTriggersAndRaysAreMadeFromTheirAttributes)
{
    // Each section holds known texts, an unknown one, a missing one, a repeated name and an
    // element of another name. "torque" in small letters tests that the match is exact: "Odd" must
    // come out linear.
    IWorld* world = LoadIntoMain(
        "<Forces>"
        "<Force Name=\"Push\" Action=\"Circular even\" Type=\"Linear\"/>"
        "<Other Name=\"Twist\" Action=\"bogus\" Type=\"Torque\"/>"
        "<Force Name=\"Odd\" Action=\"Linear even\" Type=\"torque\"/>"
        "<Force Name=\"Push\" Action=\"Linear even\" Type=\"Linear\"/>"
        "<Force Name=\"BadRow\"><No_such_row Custom=\"False\" Value=\"1\"/></Force>"
        "<Force Name=\"Plain\"/>"
        "</Forces>"
        "<Triggers>"
        "<Trigger Name=\"OnWall\" Collision_object=\"Wall\"/>"
        "<Trigger Name=\"Bare\" Collision_object=\"\"/>"
        "<Trigger Name=\"Missing\" Collision_object=\"Nothing\"/>"
        "<Other Name=\"NoAttribute\"/>"
        "<Trigger Name=\"Bare\" Collision_object=\"Wall\"/>"
        "</Triggers>"
        "<Rays>"
        "<Ray Name=\"Stop\" Type=\"Stop\"/>"
        "<Other Name=\"Tract\" Type=\"Tract object\"/>"
        "<Ray Name=\"Unknown\" Type=\"sideways\"/>"
        "<Ray Name=\"Stop\" Type=\"Normal\"/>"
        "<Ray Name=\"BadRow\" Type=\"Normal\"><No_such_row Custom=\"False\" Value=\"1\"/></Ray>"
        "<Ray Name=\"Plain\"/>"
        "</Rays>");

    struct SForce
    {
        const char* name;
        TorvaneApi::FORCE_TYPE type;
        TorvaneApi::FORCE_ACTION action;
    };
    for (const SForce& c : {SForce{"Push", TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_CIRCULAR_EVEN},
                            SForce{"Twist", TorvaneApi::GFT_TORQUE, TorvaneApi::GFA_LINEAR_PROPORTIONAL},
                            SForce{"Odd", TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_EVEN},
                            SForce{"Plain", TorvaneApi::GFT_LINEAR, TorvaneApi::GFA_LINEAR_PROPORTIONAL}})
    {
        // Each name is checked before it is looked up, as the pointer is used straight away.
        ASSERT_TRUE(world->HasForce(c.name)) << c.name << "\n" << log.Text();
        TorvaneApi::IForce* force = world->GetForce(c.name);
        EXPECT_EQ(c.type, force->GetType()) << c.name;
        EXPECT_EQ(c.action, force->GetAction()) << c.name;
        // No row sets these, so they are the values a loaded force starts with: no force at all,
        // at a distance factor of 1.
        EXPECT_EQ(CVector3(0, 0, 0), force->GetForce()) << c.name;
        EXPECT_FLOAT_EQ(1, force->GetDistanceFactor()) << c.name;
    }
    // "Missing" names a shape the world lacks and is made all the same, without a shape and
    // without a line in the log. That is looser than joints, where an unknown body costs the
    // object.
    for (const auto& c : std::vector<std::pair<const char*, const char*>>{
             {"OnWall", "Wall"}, {"Bare", "(none)"}, {"Missing", "(none)"}, {"NoAttribute", "(none)"}})
    {
        ASSERT_TRUE(world->HasTrigger(c.first)) << c.first << "\n" << log.Text();
        EXPECT_EQ(c.second, ShapeName(world->GetTrigger(c.first)->GetCollisionObject())) << c.first;
    }
    // "Stop" is no type a ray is made with: it is made as a normal ray.
    for (const auto& c : std::vector<std::pair<const char*, const char*>>{
             {"Stop", "Normal"}, {"Tract", "Tract object"}, {"Unknown", "Normal"}, {"Plain", "Normal"}})
    {
        ASSERT_TRUE(world->HasRay(c.first)) << c.first << "\n" << log.Text();
        TorvaneApi::IRay* ray = world->GetRay(c.first);
        EXPECT_EQ(c.second, ray->GetPropertyValue("Type")) << c.first;
        EXPECT_EQ(CVector3(0, 0, 0), ray->GetPosition()) << c.first;
        // The start values of a ray without rows: from the origin along negative z, 10 long and
        // cast automatically. Changing a default in the load would show here first.
        EXPECT_EQ(CVector3(0, 0, -1), ray->GetDirection()) << c.first;
        EXPECT_FLOAT_EQ(10, ray->GetLenght()) << c.first;
        EXPECT_TRUE(ray->GetAutomatic()) << c.first;
    }
    // Push, Twist, Odd, Plain and BadRow: an object whose row is refused stays in the world, and a
    // repeated name adds nothing.
    EXPECT_EQ(5u, world->ForceGetAll().size());
    EXPECT_EQ(4u, world->TriggerGetAll().size());
    // Stop, Tract, Unknown, BadRow and Plain; the second "Stop" is refused although the first was
    // made as a normal ray, since the names alone clash.
    EXPECT_EQ(5u, world->RayGetAll().size());
    const std::string badRow = "Database - pworlds.xml: BadRow No_such_row '1' is refused (Property not found)\n";
    // Forces, triggers and rays report in that order. The detail line for the bad row names just
    // the object and not its kind, so the same text serves for the force and the ray.
    EXPECT_EQ(Failed("force", "Push") + Failed("force", "BadRow") + badRow + Failed("trigger", "Bare") +
                  Failed("ray", "Stop") + Failed("ray", "BadRow") + badRow,
              log.Text());
}

// Covers the new objects' own names as well as the names by which they refer to bodies and shapes.
TEST_F(PhysicsJointsAndRaysStageTest, APrefabLoadPrefixesEveryNameOnTheDirectPath)
{
    // Mode and prefix have to be in place before the run, which reads the names with them.
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P_";
    IWorld* main = MainWithBodies();
    // "Spare" exists with and without the prefix and "Only" with it alone, which gives the two
    // outcomes of a shape row below.
    for (const char* shape : {"P_Only", "P_Spare", "Spare"})
        main->AddStaticBox(shape, CVector3(0, 0, 0), CQuaternion(), CVector3(1, 1, 1), nullptr, CVector3(1, 1, 1),
                           nullptr, nullptr);
    // A trigger's "Collision_object" row names the shape unprefixed: one the
    // world holds under that name replaces the prefixed one, else it stays.
    // (A shape watches for one trigger at a time, so each has its own.)
    IWorld* world = LoadIntoMainKeepingBodies(
        "<Joints><Joint Name=\"J\" Type=\"Ball\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"\">"
        "<Name Custom=\"False\" Value=\"J\"/></Joint></Joints>"
        "<Forces><Force Name=\"F\" Action=\"Linear even\" Type=\"Linear\"/></Forces>"
        "<Triggers><Trigger Name=\"T\" Collision_object=\"Wall\"/>"
        "<Trigger Name=\"Rowed\" Collision_object=\"Spare\"><Collision_object Custom=\"False\" Value=\"Spare\"/>"
        "</Trigger><Trigger Name=\"Kept\" Collision_object=\"Only\"><Collision_object Custom=\"False\" "
        "Value=\"Only\"/></Trigger></Triggers>"
        "<Rays><Ray Name=\"R\" Type=\"Normal\"/></Rays>");

    ASSERT_TRUE(world->HasJoint("P_J")) << log.Text();
    TorvaneApi::IJoint* joint = world->GetJoint("P_J", false);
    // The element also holds a Name row with the plain "J"; applying it as written would undo the
    // prefix.
    EXPECT_EQ("P_J", joint->GetPropertyValue("Name"));
    EXPECT_EQ("P_A", BodyName(joint->GetFirstBody()));
    // An empty body name stays empty. Were the prefix put before it, the joint would look for a
    // body called "P_" and fail.
    EXPECT_EQ("(none)", BodyName(joint->GetSecondBody()));
    EXPECT_TRUE(world->HasForce("P_F"));
    ASSERT_TRUE(world->HasTrigger("P_T"));
    EXPECT_EQ("P_Wall", ShapeName(world->GetTrigger("P_T")->GetCollisionObject()));
    // The attribute first finds "P_Spare", then the row with the plain "Spare" moves the trigger
    // to the shape of that name.
    EXPECT_EQ("Spare", ShapeName(world->GetTrigger("P_Rowed")->GetCollisionObject()));
    // No shape is called "Only", so the row changes nothing and the one found by the attribute
    // remains, with no line logged.
    EXPECT_EQ("P_Only", ShapeName(world->GetTrigger("P_Kept")->GetCollisionObject()));
    EXPECT_TRUE(world->HasRay("P_R"));
    // Guards against an object being made twice, once under each name.
    EXPECT_FALSE(world->HasJoint("J") || world->HasForce("F") || world->HasTrigger("T") || world->HasRay("R"));
    EXPECT_EQ("", log.Text());
}

TEST_F(PhysicsJointsAndRaysStageTest, APrefabSaveWritesOnlyTheObjectsMarkedForIt)
{
    IWorld* world = AddWorld("Main");
    const CVector3 zero(0, 0, 0);
    // The mark is an ordinary property on the object, set by name; it is what the save looks at in
    // prefab mode.
    world->AddJoint("Marked", 0, nullptr, nullptr, 0)->SetPropertyValue("Prefab_state", "True");
    world->AddJoint("Unmarked", 0, nullptr, nullptr, 0);
    world->AddForce("MarkedForce", 0, 0, zero, zero, zero, 1)->SetPropertyValue("Prefab_state", "True");
    world->AddForce("UnmarkedForce", 0, 0, zero, zero, zero, 1);
    // Triggers and rays have no prefab state: a prefab never holds one.
    world->AddTrigger("Gate", nullptr);
    world->AddRay("Probe", 0, zero, CVector3(0, 0, -1), 1, 1);
    // Switching the mode after the objects are made is enough, as it matters when the save runs.
    stages.mode = Vaultane::SM_PREFAB;
    Run(false);

    const std::string saved = File();
    EXPECT_NE(std::string::npos, saved.find("<Joint Name=\"Marked\"")) << saved;
    EXPECT_NE(std::string::npos, saved.find("<Force Name=\"MarkedForce\"")) << saved;
    // The closing quote in the first text keeps it from matching "UnmarkedForce", so the joint and
    // the force are tested apart.
    for (const char* left : {"Unmarked\"", "UnmarkedForce", "Gate", "Probe"})
        EXPECT_EQ(std::string::npos, saved.find(left)) << left << "\n" << saved;
    // Saving takes the mark off again, so an object has to be marked anew before the next prefab
    // save.
    EXPECT_EQ("False", world->GetJoint("Marked", false)->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", world->GetForce("MarkedForce")->GetPropertyValue("Prefab_state"));
}

// Takes the one-way sections in two steps: a saved vehicle that does not come back, then sections
// placed after the rays.
TEST_F(PhysicsJointsAndRaysStageTest, VehiclesAndRagdollsAreWrittenAndNeverRead)
{
    IWorld* world = MainWithBodies();
    world->VehicleAdd("Cart", world->GetDynamicShape("A"), 0);
    Run(false);
    const std::string saved = File();
    // The text includes the line break and the indentation, so the layout of the file is checked
    // together with the element.
    EXPECT_NE(std::string::npos, saved.find("<Vehicles>\n            <Vehicle Name=\"Cart\" Instanced=\"False\" />"))
        << saved;

    RemoveWorlds();
    Run(true);
    ASSERT_TRUE(physics.HasWorld("Main"));
    EXPECT_TRUE(physics.WorldGet("Main")->VehicleGetAll().empty());
    // Leaving out the first letter finds both "Vehicle" and "vehicle" in one search.
    EXPECT_EQ(std::string::npos, log.Text().find("ehicle")) << log.Text();

    // What follows the rays is never read, sections included.
    RemoveWorlds();
    // A trigger section is normally read, but here it follows the rays and is passed over. The
    // ragdoll holds a row that would be refused with a line if anything applied it, so the empty
    // log shows that nothing did.
    world = LoadIntoMain("<Rays><Ray Name=\"R\" Type=\"Normal\"/></Rays>"
                         "<Triggers><Trigger Name=\"Late\" Collision_object=\"\"/></Triggers>"
                         "<Ragdolls><Ragdoll Name=\"Doll\" Instanced=\"False\"><No_such_row Value=\"1\"/></Ragdoll>"
                         "</Ragdolls>");
    EXPECT_TRUE(world->HasRay("R"));
    EXPECT_FALSE(world->HasTrigger("Late"));
    EXPECT_EQ("", log.Text());
}

// The tail is passed in because it differs with the mode, and for rays with the kind as well.
std::string Clash(const std::string& noun, const std::string& name, const char* tail)
{
    return "Database - Physics " + noun + " ' " + name + " ' " + tail + "\n";
}

// Shared by joints, forces and triggers; the line for a ray is spelled differently and is written
// out in the merge test.
const char* const MergeTail = "existing already. We cannot merge it into the current scene";

/// Objects of every kind already in `world`, under the names the merge and
/// prefab tables clash with.
void AddTakenNames(IWorld& world, const std::string& prefix)
{
    // Called with an empty prefix for the merge and with "P_" for the prefab, because the clash is
    // on the name after the prefix is added. It must run before the load.
    const CVector3 zero(0, 0, 0);
    world.AddJoint(prefix + "J", 0, nullptr, nullptr, 0);
    world.AddForce(prefix + "F", 0, 0, zero, zero, zero, 1);
    world.AddTrigger(prefix + "T", nullptr);
    world.AddRay(prefix + "R", 0, zero, CVector3(0, 0, -1), 1, 1);
}

/// A row no object has: applied to an object, it would log the element's line.
const char* const NoSuchRow = "<No_such_row Custom=\"False\" Value=\"1\"/>";

// An element without the Instanced attribute counts as not instanced and goes to the editor; "DJ"
// says True and is made directly.
TEST_F(PhysicsJointsAndRaysStageTest, ALoadByPathMakesEveryNotInstancedObjectThroughTheEditor)
{
    WithEditor();
    // The editor is pointed at the same world the file names, so the objects it makes can be
    // looked up there afterwards.
    editor.selectedWorld = MainWithBodies();
    // Makes the editor turn down this one name, to see how the load treats a creation that fails.
    editor.refusedPhysics.insert("Refused");
    IWorld* world = LoadIntoMainKeepingBodies(
        std::string("<Joints>"
                    "<Joint Name=\"EJ\" Type=\"Hinge\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"B\"/>"
                    "<Joint Name=\"DJ\" Type=\"Fixed\" First_dynamic_shape=\"B\" Second_dynamic_shape=\"\" "
                    "Instanced=\"True\"/>"
                    "<Joint Name=\"Refused\" Type=\"Ball\" First_dynamic_shape=\"\" Second_dynamic_shape=\"\"/>"
                    "</Joints>"
                    "<Forces><Force Name=\"EF\" Action=\"Linear even\" Type=\"Torque\" Instanced=\"False\"/></Forces>"
                    "<Triggers><Trigger Name=\"ET\" Type=\"Box\" Collision_object=\"\">"
                    "<Collision_object Custom=\"False\" Value=\"Wall\"/></Trigger></Triggers>"
                    "<Rays><Ray Name=\"ER\" Type=\"Stop\"><Length Custom=\"False\" Value=\"3\"/></Ray></Rays>"));

    // "Refused" has a create call but no notification, and DJ does not appear at all. The three
    // spaces after Ball are two empty body names. The trigger's Type "Box" is not handed over in
    // this mode, which leaves an empty text there; a merge does hand it over.
    EXPECT_EQ((std::vector<std::string>{"JointCreate EJ Hinge A B 0 0 0", "NotifyObjectLoaded EJ",
                                        "JointCreate Refused Ball   0 0 0", "ForceCreate EF Linear even 0 0 0",
                                        "NotifyObjectLoaded EF", "TriggerCreate ET  0 0 0", "NotifyObjectLoaded ET",
                                        "RayCreate ER 0 0 0", "NotifyObjectLoaded ER"}),
              editor.calls);
    ASSERT_TRUE(world->HasJoint("DJ") && world->HasTrigger("ET") && world->HasRay("ER"));
    // Shows that DJ was made even though the editor never heard of it.
    EXPECT_EQ("B", BodyName(world->GetJoint("DJ", false)->GetFirstBody()));
    // The editor is given no collision object: the trigger's block brings it.
    EXPECT_EQ("Wall", ShapeName(world->GetTrigger("ET")->GetCollisionObject()));
    // The element's rows are applied after the editor has made the ray, so its length is 3 and not
    // the value it was created with.
    EXPECT_FLOAT_EQ(3, world->GetRay("ER")->GetLenght());
    EXPECT_EQ(Failed("joint", "Refused"), log.Text());
}

// Pairs taken names with free ones: the taken are reported and left alone, the free are made as
// usual.
TEST_F(PhysicsJointsAndRaysStageTest, AMergeThroughTheEditorRefusesTakenNamesWithTheirKindsLines)
{
    WithEditor();
    stages.mode = Vaultane::SM_MERGE;
    editor.selectedWorld = MainWithBodies();
    // Has to come before the load, or there would be nothing to clash with.
    AddTakenNames(*editor.selectedWorld, "");
    // A std::string, because the literals below are joined to it with + and two plain character
    // pointers cannot be added. The row doubles as a trap: if a clashing element were applied to
    // the object already there, the log would gain a line.
    const std::string refusedBlock = NoSuchRow;
    LoadIntoMainKeepingBodies(
        "<Joints><Joint Name=\"J\" Type=\"Ball\" First_dynamic_shape=\"\" Second_dynamic_shape=\"\">" + refusedBlock +
        "</Joint><Joint Name=\"J2\" Type=\"Ball\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"\"/></Joints>"
        "<Forces><Force Name=\"F\" Action=\"Linear even\" Type=\"Linear\">" + refusedBlock + "</Force></Forces>"
        "<Triggers><Trigger Name=\"T\" Collision_object=\"\">" + refusedBlock + "</Trigger>"
        "<Trigger Name=\"T2\" Type=\"Box\" Collision_object=\"\"/></Triggers>"
        "<Rays><Ray Name=\"R\" Type=\"Normal\">" + refusedBlock + "</Ray></Rays>");

    // The two free names get through. The empty text after A is the missing second body, and here
    // the trigger's type does reach the editor.
    EXPECT_EQ((std::vector<std::string>{"JointCreate J2 Ball A  0 0 0", "NotifyObjectLoaded J2",
                                        "TriggerCreate T2 Box 0 0 0", "NotifyObjectLoaded T2"}),
              editor.calls);
    // One line for each clash and nothing about the row, so the blocks of the refused elements
    // were not applied.
    EXPECT_EQ(Clash("joint", "J", MergeTail) + Clash("force", "F", MergeTail) + Clash("trigger", "T", MergeTail) +
                  Clash("ray", "R", "exisint already. We cannot merge it into the current scene"),
              log.Text());
}

// On this path a prefab brings in joints alone, unlike the direct path, where forces, triggers and
// rays are made too.
TEST_F(PhysicsJointsAndRaysStageTest, APrefabThroughTheEditorMakesPrefixedJointsAndSkipsTheOtherKinds)
{
    WithEditor();
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P_";
    editor.selectedWorld = MainWithBodies();
    // Takes "P_J", so the joint "J" clashes once its prefix is added.
    AddTakenNames(*editor.selectedWorld, "P_");
    const std::string skippedBlock = NoSuchRow;
    IWorld* world = LoadIntoMainKeepingBodies(
        "<Joints><Joint Name=\"K\" Type=\"Ball\" First_dynamic_shape=\"\" Second_dynamic_shape=\"B\">"
        "<Name Custom=\"False\" Value=\"K\"/></Joint>"
        "<Joint Name=\"J\" Type=\"Ball\" First_dynamic_shape=\"A\" Second_dynamic_shape=\"\">" + skippedBlock +
        "</Joint></Joints>"
        "<Forces><Force Name=\"F2\" Action=\"Linear even\" Type=\"Linear\">" + skippedBlock + "</Force></Forces>"
        "<Triggers><Trigger Name=\"T2\" Collision_object=\"\">" + skippedBlock + "</Trigger></Triggers>"
        "<Rays><Ray Name=\"R2\" Type=\"Normal\">" + skippedBlock + "</Ray></Rays>");

    // The second body "B" is handed over as "P_B", while the empty first one stays empty and gets
    // no prefix.
    EXPECT_EQ((std::vector<std::string>{"JointCreate P_K Ball  P_B 0 0 0", "NotifyObjectLoaded P_K"}), editor.calls);
    ASSERT_TRUE(world->HasJoint("P_K"));
    // The Name row with the plain "K" must not rename the joint after it is made.
    EXPECT_EQ("P_K", world->GetJoint("P_K", false)->GetPropertyValue("Name"));
    // Looks for both spellings, so an object made without its prefix would be noticed as well.
    EXPECT_FALSE(world->HasForce("P_F2") || world->HasForce("F2") || world->HasTrigger("P_T2") ||
                 world->HasTrigger("T2") || world->HasRay("P_R2") || world->HasRay("R2"));
    // The clash is the whole log: the other kinds are skipped without a word, and the bad rows
    // inside them are never applied.
    EXPECT_EQ(Clash("joint", "P_J", "existing already. We cannot create it as part of this prefab"), log.Text());
}

TEST(PhysicsObjectConvertersTest, KnownTextsGiveTheirKindAndOthersTheFirst)
{
    struct SCase
    {
        // A plain function pointer lets the four converters share one table, as each takes a text
        // and gives an int.
        int (*convert)(const std::string&);
        const char* text;
        int value;
    };
    // Matching is by exact case, and a text that is not known gives 0, the same number as the
    // first kind, so a caller cannot tell the two apart. "Stop" does convert to 4 here; that such
    // a ray is made as a normal one is decided later, in the load.
    for (const SCase& c : {SCase{Vaultane::GetJointTypeFromString, "Slider hinge", 7},
                           SCase{Vaultane::GetJointTypeFromString, "slider hinge", 0},
                           SCase{Vaultane::GetForceTypeFromString, "Torque", 1},
                           SCase{Vaultane::GetForceTypeFromString, "Linear", 0},
                           SCase{Vaultane::GetForceTypeFromString, "torque", 0},
                           SCase{Vaultane::GetForceFalloffFromString, "Circular even", 3},
                           SCase{Vaultane::GetForceFalloffFromString, "Circular proportional", 2},
                           SCase{Vaultane::GetForceFalloffFromString, "", 0},
                           SCase{Vaultane::GetRayTypeFromString, "Stop", 4},
                           SCase{Vaultane::GetRayTypeFromString, "Handle object", 3},
                           SCase{Vaultane::GetRayTypeFromString, "Other", 0}})
        EXPECT_EQ(c.value, c.convert(c.text)) << c.text;
}

}
