// Values of the physics worlds file past the bounds the physics module
// works within (a step too fine to catch up on, counts of contacts that make
// ODE allocate, types and parents no group can have, more worlds, bodies or
// geometries than a step works through): each is refused with one line
// naming the file, the record, the field, the value and the bound, and the
// rest of the file loads.

#include "tests/database/PhysicsWorldsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TestSupport::PhysicsWorldsTest;
using TorvaneApi::IWorld;

// Builds small worlds files as text, loads them through the fixture and compares both the log and
// the objects that come out. The helpers below paste XML elements together, and the table in the
// first test pairs such a file with the exact log it must give and a check on the loaded worlds.
// The cases share one physics object and one log, so both are emptied before the next file is
// loaded. The second test sends a bad space down the editor's path and compares the calls the
// editor recorded.
typedef PhysicsWorldsTest PhysicsBoundsTest;

// The type and parent stand in attributes alone, with no rows below them, so a case has a single
// place to get each value from. The texts go in unescaped: a name holding a quote or an angle
// bracket would break the XML.
std::string Space(const std::string& name, const std::string& type, const std::string& parent)
{
    return "<Space Name=\"" + name + "\" Type=\"" + type + "\" Collision_group_parent=\"" + parent +
           "\" Instanced=\"False\" />";
}

// The count is passed as text so that a case can write a value such as "-1" exactly as a file
// would hold it. The default of 32 lies inside the bound and keeps the box loading in cases about
// something else.
std::string Box(const std::string& name, const std::string& maxContacts = "32")
{
    return "<Geometry Name=\"" + name + "\" Collision_group_parent=\"RootSpace\" Dynamic_shape_parent=\"\" "
           "Type=\"Box\" Mesh_template=\"\" Instanced=\"True\"><Max_contacts Custom=\"False\" Value=\"" +
           maxContacts + "\" /></Geometry>";
}

/// `count` copies of what `make` gives for 0, 1, ...
std::string Many(int count, const std::function<std::string(int)>& make)
{
    // A count of zero or less leaves the text empty.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += make(i);
    return text;
}

/// A world "Main" of that step (as attribute and row) around `children`.
std::string StepWorld(const std::string& attribute, const std::string& row)
{
    // The step is written twice because the load reads both places. With the attribute "0.01" and
    // the row "0.00001" the world is made with 0.01, and refusing the row leaves that step
    // standing.
    return "<Worlds><World Name=\"Main\" Step=\"" + attribute + "\" Instanced=\"True\"><Step Custom=\"False\" Value=\"" +
           row + "\" /></World></Worlds>";
}

// Asks the group itself rather than the log, so a corrected parent must really have been set. The
// group has to exist, as the result of the lookup is used unchecked.
std::string Parent(IWorld& world, const std::string& group)
{
    return world.GetCollisionGroup(group)->GetPropertyValue("Collision_group_parent");
}

int Count(IWorld& world, const char* statistic)
{
    return std::stoi(world.GetPropertyValue(statistic, world.GetCollection("Statistics")));
}

TEST_F(PhysicsBoundsTest, EachValuePastItsBoundIsRefusedWithOneLineAndTheRestLoads)
{
    struct SCase
    {
        const char* what;
        std::string file;
        // Compared as a whole, so an extra or repeated line fails the case too; an empty text
        // means that the load must stay silent.
        std::string lines; ///< the whole database log
        std::function<void(TorvaneApi::IPhysicsInterface&)> check;
    };
    const std::string head = "Database - pworlds.xml: ";
    // Needs a world "Main" in the case's file. The case of 200 worlds has none and asks the
    // physics object directly.
    const auto main = [](TorvaneApi::IPhysicsInterface& p) -> IWorld& { return *p.WorldGet("Main"); };
    const std::vector<SCase> cases = {
        {"a step too fine, in the element and its row", StepWorld("1e-30", "1e-30"),
         head + "world ' Main ' Step '1e-30' is below the smallest step 0.0001\n",
         [&](TorvaneApi::IPhysicsInterface& p) { EXPECT_EQ("0.005000", main(p).GetPropertyValue("Step")); }},
        {"a step too fine in the row only", StepWorld("0.01", "0.00001"),
         head + "world ' Main ' Step '0.00001' is below the smallest step 0.0001\n",
         [&](TorvaneApi::IPhysicsInterface& p) { EXPECT_EQ("0.010000", main(p).GetPropertyValue("Step")); }},
        {"the smallest step", StepWorld("0.0001", "0.0001"), "",
         [&](TorvaneApi::IPhysicsInterface& p) { EXPECT_EQ("0.000100", main(p).GetPropertyValue("Step")); }},
        {"counts of contacts", OneWorld("", true, "<Geometries>" + Box("Minus", "-1") + Box("Huge", "99999999") +
                                                      Box("Most", "256") + Box("None", "0") + "</Geometries>"),
         head + "geometry ' Minus ' Max_contacts '-1' is outside 0 to the most contacts 256: the geometry is refused\n" +
             head +
             "geometry ' Huge ' Max_contacts '99999999' is outside 0 to the most contacts 256: the geometry is "
             "refused\n",
         [&](TorvaneApi::IPhysicsInterface& p) {
             // Both ends of the range are allowed: 0 and 256 load, while -1 and 99999999 cost the
             // whole geometry, not just the field.
             EXPECT_FALSE(main(p).HasStaticShape("Minus"));
             EXPECT_FALSE(main(p).HasStaticShape("Huge"));
             EXPECT_EQ("256", main(p).GetStaticShape("Most")->GetPropertyValue("Max_contacts"));
             EXPECT_TRUE(main(p).HasStaticShape("None"));
         }},
        {"an unknown space type", OneWorld(Space("Odd", "Octree", "RootSpace") + Space("Even", "Quad", "RootSpace"), true),
         head + "space ' Odd ' Type 'Octree' is no space type (Simple, Hash, Quad): the space is made Simple\n",
         [&](TorvaneApi::IPhysicsInterface& p) {
             // A type that is not known costs the type and not the space, and its neighbour "Even"
             // keeps Quad.
             EXPECT_EQ("Simple", main(p).GetCollisionGroup("Odd")->GetPropertyValue("Type"));
             EXPECT_EQ("Quad", main(p).GetCollisionGroup("Even")->GetPropertyValue("Type"));
         }},
        {"a space its own parent, and a cycle of two",
         OneWorld(Space("Self", "Simple", "Self") + Space("Ping", "Simple", "Pong") + Space("Pong", "Hash", "Ping") +
                      Space("Child", "Simple", "Pong"),
                  true),
         head + "space ' Self ' Collision_group_parent 'Self' is the space itself or one of its children: the space "
                "hangs under the root space\n" +
             head + "space ' Ping ' Collision_group_parent 'Pong' is the space itself or one of its children: the "
                    "space hangs under the root space\n" +
             head + "space ' Pong ' Collision_group_parent 'Ping' is the space itself or one of its children: the "
                    "space hangs under the root space\n",
         [&](TorvaneApi::IPhysicsInterface& p) {
             // Ping names Pong and Pong names Ping, so both are moved and both log a line; moving
             // just one would already break the cycle, but the result would then depend on their
             // order.
             EXPECT_EQ("RootSpace", Parent(main(p), "Self"));
             EXPECT_EQ("RootSpace", Parent(main(p), "Ping"));
             EXPECT_EQ("RootSpace", Parent(main(p), "Pong"));
             // Below a cycle, not in it: its parent stands.
             EXPECT_EQ("Pong", Parent(main(p), "Child"));
         }},
        {"200 worlds",
         "<Worlds>" + Many(200, [](int i) {
             return "<World Name=\"W" + std::to_string(i) + "\" Step=\"0.01\" Instanced=\"True\" />";
         }) + "</Worlds>",
         head + "Worlds '200' is above the most 16 worlds: the 184 past them are refused\n",
         [](TorvaneApi::IPhysicsInterface& p) {
             // W0 to W15 are the 16 that stay, which leaves 200 - 16 = 184 for the line in the
             // log. The first ones in the file win.
             EXPECT_EQ(16u, p.WorldGetAll().size());
             EXPECT_TRUE(p.HasWorld("W15"));
         }},
        {"geometries past the most of a space",
         OneWorld("", true, "<Geometries>" + Many(4100, [](int i) { return Box("B" + std::to_string(i)); }) +
                                "</Geometries>"),
         head + "space ' RootSpace ' Geometries '4100' is above the most 4096 geometries: the 4 past them are "
                "refused\n",
         [&](TorvaneApi::IPhysicsInterface& p) {
             // B0 to B4099 are written and B4095 is the 4096th, the last one let in.
             EXPECT_EQ(4096, Count(main(p), "Static_shapes_number"));
             EXPECT_TRUE(main(p).HasStaticShape("B4095"));
         }},
        {"bodies past the most of a world",
         OneWorld("", true, "<Bodies>" + Many(4097, [](int i) {
                                return "<Body Name=\"D" + std::to_string(i) + "\" Instanced=\"True\" />";
                            }) + "</Bodies>"),
         head + "world ' Main ' Bodies '4097' is above the most 4096 bodies: the 1 past them are refused\n",
         [&](TorvaneApi::IPhysicsInterface& p) {
             // D0 to D4096 are 4097 bodies, so D4096 is the single one past the bound.
             EXPECT_EQ(4096, Count(main(p), "Dynamic_shapes_number"));
             EXPECT_FALSE(main(p).HasDynamicShape("D4096"));
         }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clearing comes before the load: a world "Main" left by the previous case could satisfy
        // this one's check, and old log lines would spoil the exact comparison.
        RemoveWorlds();
        log.Clear();
        WriteWorlds(c.file);
        Run(true);
        EXPECT_EQ(c.lines, log.Text());
        c.check(physics);
    }
}

// The editor makes the groups on its own path: it is given the corrected
// type and parent too.
TEST_F(PhysicsBoundsTest, TheEditorPathMakesTheCorrectedSpace)
{
    WithEditor();
    WriteWorlds(OneWorld(Space("Self", "Octree", "Self")));
    Run(true);
    // The file says "Octree" and "Self", yet the editor hears Simple and RootSpace. The parent is
    // set before the group is created, and the order of the calls is part of the comparison.
    const std::vector<std::string> calls = {"WorldCreate Main 1 0 0", "NotifyObjectLoaded Main",
                                            "SetParentCollisionGroup RootSpace", "CollisionGroupCreate Self Simple 0 0",
                                            "NotifyObjectLoaded Self"};
    EXPECT_EQ(calls, editor.calls);
    // One line for the type and one for the parent: correcting the first field does not hide the
    // second.
    EXPECT_EQ(2, log.Count("Database - pworlds.xml: space ' Self ' ")) << log.Text();
}
}
