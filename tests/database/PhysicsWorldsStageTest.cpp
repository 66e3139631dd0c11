// The frame of the scene's physics worlds file (pworlds.xml): the worlds,
// their own values and the order of their sections.

#include "tests/database/PhysicsWorldsFixture.h"

#include <Core/CoreProperty.h>
#include <Core/Event.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using TestSupport::PhysicsWorldsTest;

typedef PhysicsWorldsTest PhysicsWorldsStageTest;

TEST_F(PhysicsWorldsStageTest, AWorldRoundTripsWithItsValuesAndEverySection)
{
    TorvaneApi::IWorld* world = AddWorld("Main");
    world->SetErp(0.25f);
    Run(false);
    const std::string saved = File();
    EXPECT_EQ(0u, saved.find("<Worlds>\n    <World Name=\"Main\" Step=\"")) << saved;
    std::string::size_type at = 0;
    for (const char* section : {"Spaces", "Bodies", "Geometries", "Joints", "Forces", "Triggers", "Rays", "Vehicles",
                                "Ragdolls"})
    {
        at = saved.find(std::string("<") + section, at);
        EXPECT_NE(std::string::npos, at) << section << "\n" << saved;
    }

    RemoveWorlds();
    Run(true);
    ASSERT_TRUE(physics.HasWorld("Main"));
    world = physics.WorldGet("Main");
    EXPECT_FLOAT_EQ(0.25f, world->GetErp());
    EXPECT_TRUE(world->GetPauseWorld());
    Run(false);
    EXPECT_EQ(Steady(saved), Steady(File()));
    EXPECT_EQ("", log.Text());
}


std::string GroupsOf(TorvaneApi::IWorld& world)
{
    std::string names;
    for (TorvaneApi::ICollisionGroup* group : world.CollisionGroupGetAll())
        names += group->GetName() + " ";
    return names;
}

/// A "World" element of that name, step and instanced flag around `children`.
std::string WorldElement(const std::string& name, const std::string& children, const char* step = "0.01",
                         const char* instanced = "True")
{
    return "<World Name=\"" + name + "\" Step=\"" + step + "\" Instanced=\"" + instanced + "\">" + children +
           "</World>";
}

std::string SpacesWith(const std::string& name)
{
    return "<Spaces><Space Name=\"" + name + "\" Type=\"Simple\" Collision_group_parent=\"RootSpace\" "
           "Instanced=\"True\" /></Spaces>";
}

TEST_F(PhysicsWorldsStageTest, ASceneWithoutWorldsWritesAnEmptyListAndLoadsNone)
{
    Run(false);
    EXPECT_EQ("<Worlds />\n", File());
    Run(true);
    EXPECT_TRUE(physics.WorldGetAll().empty());
    EXPECT_EQ("", log.Text());
}

// Without the physics module the worlds are unknown, not absent: the file stays.
TEST_F(PhysicsWorldsStageTest, WithoutThePhysicsModuleTheFileIsKeptAndNothingLoads)
{
    WriteWorlds("<Worlds>" + WorldElement("Main", "") + "</Worlds>");
    stages.modules.physics = nullptr;
    Run(false);
    EXPECT_EQ("<Worlds>" + WorldElement("Main", "") + "</Worlds>", File());
    EXPECT_EQ(1, log.Count("is not saved: its module is absent"));
    Run(true);
    EXPECT_FALSE(physics.HasWorld(""));
}

TEST_F(PhysicsWorldsStageTest, AWorldNotSerializableIsLeftOutWithItsObjects)
{
    AddWorld("Kept");
    TorvaneApi::IWorld* hidden = AddWorld("Hidden");
    hidden->AddCollisionGroup("HiddenGroup", 0, 1, 0, 0, 0, 0, 0, 0, 0);
    hidden->SetSerializable(false);
    Run(false);
    EXPECT_NE(std::string::npos, File().find("Name=\"Kept\""));
    EXPECT_EQ(std::string::npos, File().find("Hidden"));
}

TEST_F(PhysicsWorldsStageTest, APrefabSaveWritesEveryWorldWithoutItsValues)
{
    TorvaneApi::IWorld* world = AddWorld("Main");
    world->AddProperty("Prefab_state")->SetValue("True");
    AddWorld("Other");
    stages.mode = Vaultane::SM_PREFAB;
    Run(false);
    const std::string saved = File();
    EXPECT_NE(std::string::npos, saved.find("<World Name=\"Main\" Step=\"0.005000\" Instanced=\"False\">\n"
                                            "        <Spaces />\n        <Bodies />"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<World Name=\"Other\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("<Erp")) << saved;
    EXPECT_EQ("False", world->GetPropertyValue("Prefab_state"));
}

// Each "World" element goes to the world of its name: a scene of two
// worlds comes back as two, whatever the elements are called.
TEST_F(PhysicsWorldsStageTest, EachWorldElementLoadsIntoTheWorldOfItsName)
{
    WriteWorlds("<Physics>" + WorldElement("First", SpacesWith("A")) +
                "<Other Name=\"Second\" Step=\"0.01\" Instanced=\"True\">" + SpacesWith("B") + "</Other></Physics>");
    Run(true);
    ASSERT_TRUE(physics.HasWorld("First"));
    ASSERT_TRUE(physics.HasWorld("Second"));
    EXPECT_EQ("A RootSpace ", GroupsOf(*physics.WorldGet("First")));
    EXPECT_EQ("B RootSpace ", GroupsOf(*physics.WorldGet("Second")));
    EXPECT_TRUE(physics.WorldGet("Second")->GetPauseWorld());

    // Loaded again over the scene, each element finds its world.
    Run(true);
    EXPECT_EQ(2u, physics.WorldGetAll().size());
    EXPECT_EQ("", log.Text());
}

// A step that is no number above 0 would make a stepper that never
// advances: the world gets the module's default step instead.
TEST_F(PhysicsWorldsStageTest, AStepThatIsNoPositiveNumberGivesTheDefaultStep)
{
    struct SCase
    {
        const char* step;
        const char* made;
        bool warned;
    };
    for (const SCase& c : {SCase{"0.02", "0.020000", false}, SCase{"abc", "0.005000", true},
                           SCase{"0", "0.005000", true}, SCase{"-1", "0.005000", true},
                           SCase{"nan", "0.005000", true}, SCase{"1e400", "0.005000", true}})
    {
        SCOPED_TRACE(c.step);
        RemoveWorlds();
        log.Clear();
        WriteWorlds("<Worlds>" + WorldElement("Main", "", c.step) + "</Worlds>");
        Run(true);
        EXPECT_EQ(c.made, physics.WorldGet("Main")->GetPropertyValue("Step"));
        const std::string warning = "Database - Physics world ' Main ' has no usable step ' " + std::string(c.step) +
                                    " ': the default step is used\n";
        EXPECT_EQ(c.warned ? warning : "", log.Text());
    }
}

// A world's reading ends with its rays: what the save writes after them
// (vehicles, ragdolls) and anything else there is never read.
TEST_F(PhysicsWorldsStageTest, NothingAfterTheRaysOfAWorldIsRead)
{
    WriteWorlds("<Worlds>" +
                WorldElement("Main", "<Erp Custom=\"False\" Value=\"0.25\" /><Rays />" + SpacesWith("Late") +
                                         "<Cfm Custom=\"False\" Value=\"0.5\" /><Vehicles><Vehicle Name=\"V\" /></Vehicles>") +
                "</Worlds>");
    Run(true);
    TorvaneApi::IWorld* world = physics.WorldGet("Main");
    EXPECT_FLOAT_EQ(0.25f, world->GetErp());
    EXPECT_FLOAT_EQ(0.0001f, world->GetCfm());
    EXPECT_EQ("RootSpace ", GroupsOf(*world));
    EXPECT_EQ("", log.Text());
}

// Bad input: the line of what failed, and the rest of the file loads.
TEST_F(PhysicsWorldsStageTest, BadInputCostsOnlyWhatIsBad)
{
    struct SCase
    {
        const char* what;
        std::string file;
        std::string line;      ///< a text the log holds ("": the log stays empty)
        std::string groups;    ///< the groups of "Main" after the load ("": no world)
    };
    const std::string worldLine = "Database - Reading physics world instance ' Main ' failed. The scene may not "
                                  "behave correctly\n";
    const std::vector<SCase> cases = {
        {"malformed file", "<Worlds><World Name=\"Main\"", "pworlds.xml", ""},
        {"unknown section",
         "<Worlds>" + WorldElement("Main", "<Bodiez><Body Name=\"B\" /></Bodiez>" + SpacesWith("A")) + "</Worlds>",
         "Database - ' Bodiez ' of physics world ' Main ' is no section and is skipped\n", "A RootSpace "},
        {"row the world lacks",
         "<Worlds>" + WorldElement("Main", "<Bogus Custom=\"False\" Value=\"1\" />" + SpacesWith("A")) + "</Worlds>",
         worldLine, "A RootSpace "},
        {"missing name", "<Worlds><World Step=\"0.01\" Instanced=\"True\" />" + WorldElement("Main", SpacesWith("A")) +
                             "</Worlds>",
         "Database - Reading physics world instance '  ' failed. The scene may not behave correctly\n", "A RootSpace "},
        {"missing step", "<Worlds><World Name=\"Main\" Instanced=\"True\">" + SpacesWith("A") + "</World></Worlds>",
         "Database - Physics world ' Main ' has no usable step '  ': the default step is used\n", "A RootSpace "},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveWorlds();
        log.Clear();
        WriteWorlds(c.file);
        Run(true);
        EXPECT_NE(std::string::npos, log.Text().find(c.line)) << log.Text();
        if (c.groups.empty())
            EXPECT_FALSE(physics.HasWorld(""));
        else
            EXPECT_EQ(c.groups, GroupsOf(*physics.WorldGet("Main")));
    }
}

// The editor roads of a world: what the stage asks of the editor's physics
// views, and the lines it logs, for each mode.
TEST_F(PhysicsWorldsStageTest, ThroughTheEditorEachModeMakesOrFindsTheWorld)
{
    const std::string file = "<Worlds>" + WorldElement("Main", SpacesWith("A"), "0.01", "False") +
                             WorldElement("Next", SpacesWith("B"), "0.01", "False") + "</Worlds>";
    struct SCase
    {
        const char* what;
        std::uint16_t mode;
        bool sceneWorld;        ///< a world "Main" exists before the load
        bool selected;          ///< the editor has it selected
        std::vector<std::string> calls;
        std::string log;
        std::string worlds;     ///< every world after the load, with its groups
    };
    const std::vector<SCase> cases = {
        {"by path", Vaultane::SM_BY_PATH, false, false,
         {"WorldCreate Main 1 0 0", "NotifyObjectLoaded Main", "WorldCreate Next 1 0 0", "NotifyObjectLoaded Next"},
         "", "Main: A RootSpace | Next: B RootSpace | "},
        {"merge over Main", Vaultane::SM_MERGE, true, false,
         {"WorldCreate Next 1 0 0", "NotifyObjectLoaded Next"},
         "Database - Physics world instance ' Main ' existing already. We cannot merge it into the current scene\n",
         "Main: A RootSpace | Next: B RootSpace | "},
        {"prefab into an empty scene", Vaultane::SM_PREFAB, false, false,
         {"WorldCreate P1__World 1 0 0", "NotifyObjectLoaded P1_", "GetSelectedWorld"},
         "", "P1__World: P1_A P1_B RootSpace | "},
        {"prefab into the selected world", Vaultane::SM_PREFAB, true, true,
         {"GetSelectedWorld", "GetSelectedWorld"}, "", "Main: P1_A P1_B RootSpace | "},
        {"prefab with no world selected", Vaultane::SM_PREFAB, true, false, {"GetSelectedWorld"},
         "Database - No physics world instance ' Crate ' selected. We cannot create the specified prebab\n",
         "Main: RootSpace | "},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        RemoveWorlds();
        log.Clear();
        editor.calls.clear();
        stages.mode = c.mode;
        stages.names.prefabPrefix = "P1_";
        stages.names.prefabName = "Crate";
        if (c.sceneWorld)
        {
            TorvaneApi::IWorld* world = AddWorld("Main");
            editor.selectedWorld = c.selected ? world : nullptr;
        }
        WriteWorlds(file);
        WithEditor();
        Run(true);
        EXPECT_EQ(c.calls, editor.calls);
        EXPECT_EQ(c.log, log.Text());
        std::string worlds;
        for (TorvaneApi::IWorld* world : physics.WorldGetAll())
            worlds += world->GetName() + ": " + GroupsOf(*world) + "| ";
        EXPECT_EQ(c.worlds, worlds);
    }
}

TEST_F(PhysicsWorldsStageTest, AWorldTheEditorDoesNotMakeLogsItsLineAndTheNextLoads)
{
    WriteWorlds("<Worlds>" + WorldElement("Main", SpacesWith("A"), "0.01", "False") +
                WorldElement("Next", SpacesWith("B"), "0.01", "False") + "</Worlds>");
    editor.refusedPhysics.insert("Main");
    WithEditor();
    Run(true);
    EXPECT_FALSE(physics.HasWorld("Main"));
    EXPECT_EQ("B RootSpace ", GroupsOf(*physics.WorldGet("Next")));
    EXPECT_EQ("Database - Reading physics world instance ' Main ' failed. The scene may not behave correctly\n",
              log.Text());
}

}

namespace
{

/// The serializer noting that the stage after the physics worlds ran.
class CSceneStages : public TestSupport::CStageSerializer
{
public:
    void SerializeScriptingProcesses() override { laterStageRan = true; }

    bool laterStageRan = false;
};

// Through the stage driver: a scene save and load bring the worlds back
// (the autosleep time as a decimal), and a world value the module refuses
// costs that value, not the later stages.
TEST_F(PhysicsWorldsStageTest, ASceneSaveAndLoadBringTheWorldsBackAndTheLaterStagesRun)
{
    CSceneStages scene;
    scene.modules.physics = &physics;
    TorvaneApi::IWorld* world = AddWorld("Main");
    world->SetAutoSleepTime(2.7f);
    std::filesystem::create_directory(folder + "/Scenes");
    const std::string archive = folder + "/Scenes/Level1.scs";
    ASSERT_TRUE(scene.SerializeProjectOrScene(archive, false, Core::SF_SCENE | Core::SF_BY_PATH)) << log.Text();
    const std::string path = scene.paths.scenePhysics + "/pworlds.xml";
    std::string saved = TestSupport::ReadFile(path);
    ASSERT_NE(std::string::npos, saved.find("<World Name=\"Main\"")) << saved;

    saved.replace(saved.find("<Spaces>"), 0, "<Bogus Custom=\"False\" Value=\"1\" />");
    TestSupport::WriteFile(path, saved);
    RemoveWorlds();
    scene.SerializeProjectOrScene(archive, true, Core::SF_SCENE | Core::SF_BY_PATH);
    ASSERT_TRUE(physics.HasWorld("Main")) << log.Text();
    EXPECT_FLOAT_EQ(2.7f, physics.WorldGet("Main")->GetAutoSleepTime());
    EXPECT_TRUE(scene.laterStageRan);
    EXPECT_EQ(1, log.Count("Database - Reading physics world instance ' Main ' failed.")) << log.Text();
}

}
