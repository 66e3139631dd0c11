// The collision groups of a physics world ("Spaces" of pworlds.xml): saved
// in the world's order, made again under their parents, through the
// editor's physics views when an editor runs.

#include "tests/database/PhysicsWorldsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::ICollisionGroup;
using TorvaneApi::IWorld;

// Checks the collision groups that a save writes and a load makes: their kind, parent, values and
// the log text. A test either builds groups in the physics module, saves and reloads them, or
// wraps hand-written Space elements in a world file and loads that. The outcome is then read back
// from the module, from the file text or from the log. The fixture's stage, module, editor and log
// are shared state, so mode and prefab names have to be set before the run that should use them.
// The last test also hands over the recording editor and compares the calls it received.
const TorvaneMath::CVector3 kNoExtent(0, 0, 0);

// Pastes its arguments into the XML unescaped, so names and values must hold no quote or markup
// characters. The block becomes the element's content and carries the value rows.
std::string SpaceElement(const std::string& name, const std::string& type, const std::string& parent,
                  const std::string& block = "", const char* instanced = "False")
{
    return "<Space Name=\"" + name + "\" Type=\"" + type + "\" Collision_group_parent=\"" + parent +
           "\" Instanced=\"" + instanced + "\">" + block + "</Space>";
}

// The lookup result is used unchecked, so the name must be a group the world holds.
std::string GroupParentOf(IWorld& world, const std::string& name)
{
    return world.GetCollisionGroup(name)->GetPropertyValue("Collision_group_parent");
}

class PhysicsSpacesSectionTest : public TestSupport::PhysicsWorldsTest
{
protected:
    /// Marks the group as one a prefab save writes.
    static void InPrefab(ICollisionGroup& group)
    {
        // A prefab save sets this property back to "False", so a group has to be marked again
        // before the next save that should write it.
        group.SetPropertyValue("Prefab_state", "True");
    }
};

TEST_F(PhysicsSpacesSectionTest, GroupsRoundTripUnderTheirParentsWithTheirValues)
{
    IWorld* world = AddWorld("Main");
    // Base passes 1 as its second argument and reads back as "Hash" below; the groups given 0
    // there are saved as "Simple".
    ICollisionGroup* base = world->AddCollisionGroup("Base", 1, 1, 0, 0, 0, 0, 0, 0, 0);
    base->AddCollisionGroup("Crates", 0, true, kNoExtent, kNoExtent, 0)->SetInternalCollisions(false);
    // RootSpace comes with the world and is not added here, so a load has to put its saved values
    // on the group the new world already has.
    world->GetCollisionGroup("RootSpace")->SetInternalCollisions(false);
    Run(false);
    // Kept as a copy, because the second save overwrites the same file.
    const std::string saved = File();
    EXPECT_NE(std::string::npos,
              saved.find("<Space Name=\"RootSpace\" Type=\"Hash\" Collision_group_parent=\"\" Instanced=\"False\">"))
        << saved;

    // Without this the old groups would still be there and could satisfy the checks below even if
    // the load made nothing.
    RemoveWorlds();
    Run(true);
    // The world is fetched again since the earlier pointer belongs to the world just removed.
    world = physics.WorldGet("Main");
    EXPECT_EQ("Hash", world->GetCollisionGroup("Base")->GetPropertyValue("Type"));
    EXPECT_EQ("Base", GroupParentOf(*world, "Crates"));
    EXPECT_FALSE(world->GetCollisionGroup("Crates")->GetInternalCollisions());
    EXPECT_FALSE(world->GetCollisionGroup("RootSpace")->GetInternalCollisions());
    Run(false);
    // The groups' ids change when they are made again, so both texts are compared without those
    // rows; order, parents and the other values must match exactly.
    EXPECT_EQ(Steady(saved), Steady(File()));
    EXPECT_EQ("", log.Text());
}

// Groups are written in name order: a child whose name sorts before its
// parent's finds no parent yet and hangs under the root group.
TEST_F(PhysicsSpacesSectionTest, AChildWrittenBeforeItsParentHangsUnderTheRootGroup)
{
    AddWorld("Main")->AddCollisionGroup("Zeta", 0, 1, 0, 0, 0, 0, 0, 0, 0)->AddCollisionGroup("Alpha", 0, true, kNoExtent,
                                                                                               kNoExtent, 0);
    SaveAndReload();
    IWorld* world = physics.WorldGet("Main");
    // Alpha was made under Zeta, so the round trip changes its parent. In the test above Base
    // sorts before Crates, and that link survives.
    EXPECT_EQ("RootSpace", GroupParentOf(*world, "Alpha"));
    EXPECT_EQ("RootSpace", GroupParentOf(*world, "Zeta"));
}

TEST_F(PhysicsSpacesSectionTest, TheDirectPathMakesEachKindAgainWithoutItsQuadTreeExtents)
{
    struct SCase
    {
        // Serves as the Type attribute and as the end of the group's name ("Quad" gives "GQuad"),
        // so each row needs its own value.
        const char* saved;
        const char* made;
    };
    // An unknown type is refused with a line of its own (PhysicsBoundsTest).
    const std::vector<SCase> cases = {{"Simple", "Simple"}, {"Hash", "Hash"}, {"Quad", "Quad"}};
    std::string spaces;
    for (const SCase& c : cases)
        spaces += SpaceElement(std::string("G") + c.saved, c.saved, "RootSpace");
    WriteWorlds(OneWorld(spaces, true));
    Run(true);
    IWorld* world = physics.WorldGet("Main");
    for (const SCase& c : cases)
        EXPECT_EQ(c.made, world->GetCollisionGroup(std::string("G") + c.saved)->GetPropertyValue("Type")) << c.saved;
    EXPECT_EQ("", log.Text());
}

// A prefab's groups take the instance's prefix; the parent is the scene's
// group of the saved name.
TEST_F(PhysicsSpacesSectionTest, APrefabLoadPrefixesTheGroupAndNotItsParent)
{
    AddWorld("Scene")->AddCollisionGroup("Zeta", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    stages.mode = Vaultane::SM_PREFAB;
    stages.names.prefabPrefix = "P1_";
    // The Name row holds the bare "Box", yet the group's Name must read "P1_Box" afterwards: the
    // saved row may not undo the prefix.
    WriteWorlds(OneWorld(SpaceElement("Box", "Simple", "Zeta",
                                      "<Name Custom=\"False\" Value=\"Box\" />"
                                      "<Internal_collisions Custom=\"False\" Value=\"False\" />"),
                         true));
    Run(true);
    IWorld* world = physics.WorldGet("Scene");
    // Stops the test here on failure, because the following lines use the group without checking
    // it.
    ASSERT_TRUE(world->HasCollisionGroup("P1_Box"));
    EXPECT_EQ("Zeta", GroupParentOf(*world, "P1_Box"));
    EXPECT_EQ("P1_Box", world->GetCollisionGroup("P1_Box")->GetPropertyValue("Name"));
    EXPECT_FALSE(world->GetCollisionGroup("P1_Box")->GetInternalCollisions());
    // The file's world is called "Main", but its group lands in the existing "Scene" and no
    // prefixed world appears.
    EXPECT_FALSE(physics.HasWorld("P1_Main"));
}

// One group whose values the world refuses costs that group's values only.
TEST_F(PhysicsSpacesSectionTest, AGroupWithAnUnknownRowLogsItsLineAndTheNextGroupLoads)
{
    // Zeta stands before Alpha here, unlike in a save's name order, so Alpha can find its parent.
    // That also shows the group itself is made although its row is refused.
    WriteWorlds(OneWorld(SpaceElement("Zeta", "Simple", "RootSpace", "<Bogus Custom=\"False\" Value=\"1\" />") +
                             SpaceElement("Alpha", "Hash", "Zeta"),
                         true));
    Run(true);
    IWorld* world = physics.WorldGet("Main");
    EXPECT_TRUE(world->HasCollisionGroup("Zeta"));
    EXPECT_EQ("Zeta", GroupParentOf(*world, "Alpha"));
    EXPECT_EQ("Database - Reading physics space ' Zeta ' failed. The scene may not behave correctly\n"
              "Database - pworlds.xml: Zeta Bogus '1' is refused (Property not found)\n",
              log.Text());
}

TEST_F(PhysicsSpacesSectionTest, APrefabSaveWritesMarkedGroupsAndAGeometryPrefabNoValues)
{
    IWorld* world = AddWorld("Main");
    ICollisionGroup* marked = world->AddCollisionGroup("Marked", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    InPrefab(*marked);
    world->AddCollisionGroup("Plain", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    stages.mode = Vaultane::SM_PREFAB;
    Run(false);
    std::string saved = File();
    // The tag ends in ">" and not "/>", which shows that value rows follow; the geometry save
    // further down must close the same tag at once.
    EXPECT_NE(std::string::npos, saved.find("<Space Name=\"Marked\" Type=\"Simple\" Collision_group_parent=\"RootSpace\" "
                                            "Instanced=\"False\">\n"))
        << saved;
    EXPECT_EQ(std::string::npos, saved.find("\"Plain\"")) << saved;
    // The save has cleared the mark, so without setting it again the second save would not count
    // Marked as a prefab group.
    EXPECT_EQ("False", marked->GetPropertyValue("Prefab_state"));

    marked->SetPropertyValue("Prefab_state", "True");
    stages.names.prefabKind = "geometry";
    Run(false);
    saved = File();
    EXPECT_NE(std::string::npos, saved.find("<Space Name=\"Marked\" Type=\"Simple\" Collision_group_parent=\"RootSpace\" "
                                            "Instanced=\"False\" />"))
        << saved;
}

// The editor roads: what the stage asks of the editor's physics views, and
// the lines it logs, for each mode.
TEST_F(PhysicsSpacesSectionTest, ThroughTheEditorEachModeMakesOrRefusesTheGroups)
{
    // Parents come before their children, and only Alpha carries a value row, so a False found on
    // another group later can be traced to it.
    const std::string spaces = SpaceElement("RootSpace", "Hash", "") + SpaceElement("Zeta", "Hash", "RootSpace") +
                               SpaceElement("Alpha", "Simple", "Zeta", "<Internal_collisions Custom=\"False\" Value=\"False\" />");
    const std::string mergeLine = "Database - Physics space ' %s ' existing already. We cannot merge it into the "
                                  "current scene\n";
    // Works on a copy, so the template keeps its "%s" for the next call; merged("Zeta") yields the
    // line with ' Zeta ' in it.
    auto merged = [&](const std::string& name) {
        std::string line = mergeLine;
        return line.replace(line.find("%s"), 2, name);
    };
    struct SCase
    {
        const char* what;
        std::uint16_t mode;
        // Goes to the stage as savedPrefabPrefix. When not empty it also makes the loop select
        // Zeta, so such a row must list Zeta among its existing groups.
        std::string storedKind;
        std::vector<std::string> existing; ///< groups of a world "Main" there before the load (none: no world)
        // The editor calls expected, compared in order and in number.
        std::vector<std::string> calls;
        std::string log;
        std::vector<std::string> made; ///< groups of "Main" after the load
    };
    // By path, RootSpace gets no create call because the world brings it. A merge refuses
    // RootSpace and Zeta with a line each but still hangs Alpha under the Zeta already there. A
    // prefab with no group selected puts all three under RootSpace, ignoring that Alpha was saved
    // under Zeta. An existing P1_RootSpace ends the load before Zeta and Alpha are tried. The
    // geometry prefab creates nothing and asks for the selected group three times, once for each
    // Space element.
    const std::vector<SCase> cases = {
        {"by path, fresh scene",
         Vaultane::SM_BY_PATH,
         "",
         {},
         {"WorldCreate Main 1 0 0", "NotifyObjectLoaded Main", "SetParentCollisionGroup RootSpace",
          "CollisionGroupCreate Zeta Hash 0 0", "NotifyObjectLoaded Zeta", "SetParentCollisionGroup Zeta",
          "CollisionGroupCreate Alpha Simple 0 0", "NotifyObjectLoaded Alpha"},
         "",
         {"Alpha", "RootSpace", "Zeta"}},
        {"merge into a scene holding Zeta",
         Vaultane::SM_MERGE,
         "",
         {"Zeta"},
         {"SetParentCollisionGroup Zeta", "CollisionGroupCreate Alpha Simple 0 0", "NotifyObjectLoaded Alpha"},
         "Database - Physics world instance ' Main ' existing already. We cannot merge it into the current scene\n" +
             merged("RootSpace") + merged("Zeta"),
         {"Alpha", "RootSpace", "Zeta"}},
        {"prefab, no group selected",
         Vaultane::SM_PREFAB,
         "",
         {"Zeta"},
         {"GetSelectedWorld", "GetSelectedCollisionGroup", "SetParentCollisionGroup RootSpace",
          "CollisionGroupCreate P1_RootSpace Hash 0 0", "NotifyObjectLoaded P1_RootSpace",
          "GetSelectedCollisionGroup", "SetParentCollisionGroup RootSpace", "CollisionGroupCreate P1_Zeta Hash 0 0",
          "NotifyObjectLoaded P1_Zeta", "GetSelectedCollisionGroup", "SetParentCollisionGroup RootSpace",
          "CollisionGroupCreate P1_Alpha Simple 0 0", "NotifyObjectLoaded P1_Alpha"},
         "",
         {"P1_Alpha", "P1_RootSpace", "P1_Zeta", "RootSpace", "Zeta"}},
        {"prefab whose first group exists",
         Vaultane::SM_PREFAB,
         "",
         {"P1_RootSpace"},
         {"GetSelectedWorld"},
         "Database - Reading physics space instance ' Crate ' failed. We cannot create the specified prefab\n",
         {"P1_RootSpace", "RootSpace"}},
        {"geometry prefab onto the selected group",
         Vaultane::SM_PREFAB,
         "geometry",
         {"Zeta"},
         {"GetSelectedWorld", "GetSelectedCollisionGroup", "GetSelectedCollisionGroup", "GetSelectedCollisionGroup"},
         "",
         {"RootSpace", "Zeta"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveWorlds();
        log.Clear();
        editor.calls.clear();
        // RemoveWorlds resets the selected world but not the selected group, which would otherwise
        // still point into a world removed with the previous case.
        editor.selectedGroup = nullptr;
        stages.mode = c.mode;
        stages.names.prefabPrefix = "P1_";
        stages.names.prefabName = "Crate";
        stages.names.savedPrefabPrefix = c.storedKind;
        if (!c.existing.empty())
        {
            // Made directly in the physics module, so this setup leaves no entry in the editor's
            // calls.
            IWorld* world = AddWorld("Main");
            for (const std::string& name : c.existing)
                world->AddCollisionGroup(name, 0, 1, 0, 0, 0, 0, 0, 0, 0);
            editor.selectedWorld = world;
            if (!c.storedKind.empty())
                editor.selectedGroup = world->GetCollisionGroup("Zeta");
        }
        WriteWorlds(OneWorld(spaces));
        WithEditor();
        Run(true);
        EXPECT_EQ(c.calls, editor.calls);
        EXPECT_EQ(c.log, log.Text());
        IWorld* world = physics.WorldGet("Main");
        // Lists the groups in the order the module returns them, so the expected names must be
        // sorted and include RootSpace.
        std::vector<std::string> made;
        for (ICollisionGroup* group : world->CollisionGroupGetAll())
            made.push_back(group->GetName());
        EXPECT_EQ(c.made, made);
        const std::string alpha = c.mode == Vaultane::SM_PREFAB ? "P1_Alpha" : "Alpha";
        // Alpha is missing where the prefab is refused or applied to the selected group; the list
        // compared above already settles whether it should exist.
        if (world->HasCollisionGroup(alpha))
        {
            EXPECT_FALSE(world->GetCollisionGroup(alpha)->GetInternalCollisions());
        }
        if (!c.storedKind.empty())
        {
            // Alpha's row is expected on the selected Zeta here, as no group of its own was made
            // for it.
            EXPECT_FALSE(world->GetCollisionGroup("Zeta")->GetInternalCollisions());
        }
    }
}

}
