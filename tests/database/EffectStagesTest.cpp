// The particle system and projector stages through the real graphics facade
// on the headless harness: the calls made on an editor per mode (clashes and
// creations the editor refuses), projector files and their round trip, and
// saves without a graphics interface. Emitters and affectors need
// ParticleFX: DatabaseParticlesGlTest has them.

#include "tests/support/StageSerializer.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{

using Vaultane::CFileSystemDatabaseSerializerInterface;

/// The serializer with its run state set by the test, as the driver sets it.
using CEffectStages = TestSupport::CStageSerializer;

// Lets a case carry its stage as a value and lets the loop compare it with SystemsStage to pick
// the file name.
typedef void (CFileSystemDatabaseSerializerInterface::*EffectStage)();
const EffectStage SystemsStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsParticleInstances;
const EffectStage ProjectorsStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsProjectorInstances;

// Builds the expected failure line for either kind. `kind` is the wording used in the log, such as
// "particle system" or "projector", and the line ends in a newline so that several can be added
// together.
std::string EffectFailure(const char* kind, const std::string& name)
{
    return std::string("Database - Reading ") + kind + " instance ' " + name +
           " ' failed. The scene may not look correctly\n";
}

// Holds one serializer whose folder, graphics module and prefab names are set once per test, while
// Run changes only direction, mode and editor. A test may therefore alter one of the other
// members, and the change lasts for all its later runs.
class EffectStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.sceneGraphics = folder;
        stages.modules.graphics = &Graphics();
        // With these names a written parent "Recorded" is replaced by the prefixed Anchor, and
        // other names simply get "P_" in front.
        stages.names.prefabPrefix = "P_";
        stages.names.prefabParent = "Anchor";
        stages.names.savedPrefabParent = "Recorded";
    }

    void TearDown() override
    {
        // The effects go while the harness and the base class's log are still in place; the base
        // TearDown comes last.
        ClearEffects();
        LoggedFolderTest::TearDown();
    }

    /// The particle systems, their templates and the projectors gone.
    void ClearEffects()
    {
        // The systems go before the templates they were made from.
        Graphics().ParticleSystemRemoveAll();
        Graphics().ParticleSystemRemoveAllTemplates();
        Graphics().ProjectorRemoveAll();
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    void Run(EffectStage stage, bool load, std::uint16_t mode = Vaultane::SM_BY_PATH,
             TorvaneApi::IQuernelInterface* editor = nullptr)
    {
        // Set anew on every run. The editor falls back to null when it is not given, so a
        // recording editor local to a test is not left in use by a later run. The graphics module
        // is not touched.
        stages.loading = load;
        stages.mode = mode;
        stages.modules.editor = editor;
        (stages.*stage)();
    }

    TorvaneApi::INode* AddNode(const std::string& name)
    {
        // Returns the node already hung under the scene root, so the caller can attach something
        // to it in the same expression.
        TorvaneApi::INode* node = Graphics().NodeAdd(name);
        Graphics().NodeGet("SceneRoot")->AddChildNode(node);
        return node;
    }

    // Comes before stages, and so outlives it, because stages holds a pointer to the facade.
    TestSupport::CHeadlessFacade harness;
    CEffectStages stages;
};

// The editor path: the calls, in order, per mode and kind; instanced
// elements skip the editor; clashes and refused creations log one line and
// cost their element only (the element after each loads).
TEST_F(EffectStagesTest, TheEditorPathMakesTheseCallsPerMode)
{
    // One row: the file is loaded by the stage in the given mode, and both the recorded calls and
    // the log must match in full.
    struct Case
    {
        const char* label;
        std::uint16_t mode;
        EffectStage stage;
        const char* file;
        std::set<std::string> refused; ///< systems the editor does not make
        std::vector<std::string> calls;
        std::string line; ///< the log expected
    };
    // Begins with the closing quote of the name, so the case only has to put the start of the
    // sentence and the name in front.
    const std::string merged = " ' already present. We cannot merge it into the current scene \n";
    // By path, a system without a parent goes to CreateParticleSystem with no selection, and one
    // with a parent is selected and added. Merge and prefab select and add in both cases, so an
    // empty parent gives "SelectItem  0" or "SelectItem P_ 0". For projectors the calls seen are
    // selections and a refresh of those newly made: OldEye exists already and gets no refresh.
    // Prefab projectors select the written parent and then the prefixed one; prefab systems select
    // only the second.
    const std::vector<Case> cases{
        {"systems by path",
         Vaultane::SM_BY_PATH,
         SystemsStage,
         "<Systems><System Name=\"A\" Parent_template=\"T\" Parent_node=\"\" />"
         "<System Name=\"B\" Parent_template=\"T\" Parent_node=\"Rig\" Instanced=\"False\" />"
         "<System Name=\"C\" Parent_template=\"T\" Parent_node=\"\" Instanced=\"True\" /></Systems>",
         {},
         {"CreateParticleSystem A T 0", "RefreshItem A", "RefreshParticleSystem A", "SelectItem Rig 0",
          "AddParticleSystem B T 1 0 0", "RefreshItem B", "RefreshParticleSystem B"},
         ""},
        {"systems by path, refused",
         Vaultane::SM_BY_PATH,
         SystemsStage,
         "<Systems><System Name=\"A\" Parent_template=\"T\" Parent_node=\"\" />"
         "<System Name=\"B\" Parent_template=\"T\" Parent_node=\"Rig\" /></Systems>",
         {"A", "B"},
         {"CreateParticleSystem A T 0", "SelectItem Rig 0", "AddParticleSystem B T 1 0 0"},
         EffectFailure("particle system", "A") + EffectFailure("particle system", "B")},
        {"systems merge",
         Vaultane::SM_MERGE,
         SystemsStage,
         "<Systems><System Name=\"Old\" Parent_template=\"T\" Parent_node=\"\" />"
         "<System Name=\"N\" Parent_template=\"T\" Parent_node=\"Rig\" />"
         "<System Name=\"Refused\" Parent_template=\"T\" Parent_node=\"\" /></Systems>",
         {"Refused"},
         {"SelectItem  0", "SelectItem Rig 0", "AddParticleSystem N T 1 0 0", "RefreshItem N",
          "RefreshParticleSystem N", "SelectItem  0", "AddParticleSystem Refused T 1 0 0"},
         "Database - Particle system instance ' Old" + merged + EffectFailure("particle system", "Refused")},
        {"systems prefab",
         Vaultane::SM_PREFAB,
         SystemsStage,
         "<Systems><System Name=\"Old\" Parent_template=\"T\" Parent_node=\"Recorded\" />"
         "<System Name=\"Refused\" Parent_template=\"T\" Parent_node=\"\" />"
         "<System Name=\"M\" Parent_template=\"T\" Parent_node=\"Recorded\" /></Systems>",
         {"P_Refused"},
         {"SelectItem P_Anchor 0", "SelectItem P_ 0", "AddParticleSystem P_Refused T 1 0 0", "SelectItem P_Anchor 0",
          "AddParticleSystem P_M T 1 0 0", "RefreshItem P_M", "RefreshParticleSystem P_M"},
         "Database - Particle system instance ' P_Old ' already present. We cannot create this prefab particle "
         "system\n"
         "Database - Particle system instance ' P_Refused ' already present. We cannot create this prefab particle "
         "system\n"},
        {"projectors by path",
         Vaultane::SM_BY_PATH,
         ProjectorsStage,
         "<Projectors><Camera Name=\"OldEye\" Parent_node=\"\" /><Camera Name=\"E\" Parent_node=\"Rig\" />"
         "<Camera Name=\"F\" Parent_node=\"Rig\" Instanced=\"True\" /></Projectors>",
         {},
         {"SelectItem  0", "SelectItem Rig 0", "RefreshItem E"},
         ""},
        {"projectors prefab",
         Vaultane::SM_PREFAB,
         ProjectorsStage,
         "<Projectors><Camera Name=\"Old\" Parent_node=\"Rig\" />"
         "<Camera Name=\"E\" Parent_node=\"Recorded\" /></Projectors>",
         {},
         {"SelectItem Rig 0", "SelectItem P_Rig 0", "SelectItem Recorded 0", "SelectItem P_Anchor 0",
          "RefreshItem P_E"},
         "Database - Projector instance ' P_Old ' already present. We cannot create this prefab projector\n"},
    };
    for (const Case& c : cases)
    {
        ClearEffects();
        // Comes before the systems below, which are made from this template; ClearEffects has just
        // removed the one of the turn before.
        Graphics().ParticleSystemCreateTemplate("T", "General");
        Graphics().ParticleSystemAdd("Old", "T");
        Graphics().ParticleSystemAdd("P_Old", "T");
        // OldEye lets the by path case meet an existing projector without an error, and P_Old is
        // the clash for the prefab case.
        Graphics().ProjectorAdd("OldEye");
        Graphics().ProjectorAdd("P_Old");
        // ClearEffects removes no nodes, so Rig and Anchor are still there from the second case on
        // and must not be added twice.
        if (!Graphics().HasNode("Rig"))
            AddNode("Rig");
        if (!Graphics().HasNode("Anchor"))
            AddNode("Anchor");
        const bool systems = c.stage == SystemsStage;
        TestSupport::WriteFile(folder + (systems ? "/particles.xml" : "/projectors.xml"), c.file);
        // A new editor for each case, so its list of calls starts empty.
        TestSupport::CRecordingEditor editor(Graphics());
        editor.refusedSystems = c.refused;

        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);

        Run(c.stage, true, c.mode, &editor);

        // Puts the fixture's log back before caseLog is destroyed at the end of this turn.
        Vaultane::SetDatabaseLog(&log);
        EXPECT_EQ(c.calls, editor.calls) << c.label;
        EXPECT_EQ(c.line, caseLog.Text()) << c.label;
    }
    // The editor's projectors hang where the explorer was pointed.
    EXPECT_EQ("Anchor", Graphics().ProjectorGet("P_E")->GetPropertyValue("Parent_node"));
}

TEST_F(EffectStagesTest, AnEditorWithoutParticleToolsCostsTheSystemsThatNeedThem)
{
    // B is made without the editor, straight from this template, so the template must be there
    // before the load.
    Graphics().ParticleSystemCreateTemplate("T", "General");
    TestSupport::WriteFile(folder + "/particles.xml",
                           "<Systems><System Name=\"A\" Parent_template=\"T\" Parent_node=\"\" />"
                           "<System Name=\"B\" Parent_template=\"T\" Parent_node=\"\" Instanced=\"True\" /></Systems>");
    TestSupport::CRecordingEditor editor(Graphics());
    editor.withParticleTools = false;
    Run(SystemsStage, true, Vaultane::SM_BY_PATH, &editor);
    // A needs the particle tool and is lost with one line. B is instanced, never asks the editor,
    // and loads although it comes after the failure.
    EXPECT_EQ(EffectFailure("particle system", "A"), log.Text());
    EXPECT_TRUE(Graphics().HasParticleSystem("B"));
}

// Projectors go as cameras do, in elements named "Camera"; any element name
// loads, an existing projector is taken and refilled, and one without a
// parent hangs nowhere without a line.
TEST_F(EffectStagesTest, ProjectorsRoundTripAndTakeExistingOnes)
{
    // Beam is the projector with a parent and a changed property; the second one, added below, has
    // neither.
    AddNode("Rig")->AttachProjector(Graphics().ProjectorAdd("Beam"));
    Graphics().ProjectorGet("Beam")->SetPropertyValue("FovY", "30");
    Graphics().ProjectorAdd("Ogre/ShadowTextureLike");
    Run(ProjectorsStage, false);
    const std::string saved = TestSupport::ReadFile(folder + "/projectors.xml");
    // Position 0 means that the file starts with this text, with nothing before the root element,
    // and that Beam is its first projector.
    EXPECT_EQ(0u, saved.find("<Projectors>\n    <Camera Name=\"Beam\" Parent_node=\"Rig\""));
    EXPECT_NE(std::string::npos, saved.find("Ogre/ShadowTextureLike")) << "no name filter";

    Graphics().ProjectorRemoveAll();
    // A bare Beam, without parent or FovY, is waiting when the load comes. It must be taken over
    // and filled from the file; a second creation under the same name would be a clash.
    Graphics().ProjectorAdd("Beam");
    Run(ProjectorsStage, true);
    EXPECT_EQ("", log.Text());
    EXPECT_EQ("Rig", Graphics().ProjectorGet("Beam")->GetPropertyValue("Parent_node"));
    Run(ProjectorsStage, false);
    // Equal files show that the angle of the reused projector came back, although no check above
    // reads it.
    EXPECT_EQ(saved, TestSupport::ReadFile(folder + "/projectors.xml"));

    Graphics().ProjectorRemoveAll();
    // Free has no parent and is accepted silently. Lost names a node that does not exist, which is
    // a failure. Odd has a property the projector does not know. Last comes after both failures
    // and must still load.
    TestSupport::WriteFile(folder + "/projectors.xml",
                           "<Projectors><Projector Name=\"Free\" Parent_node=\"\" />"
                           "<Projector Name=\"Lost\" Parent_node=\"Nowhere\" />"
                           "<Projector Name=\"Odd\" Parent_node=\"\"><No_such_row Value=\"1\" /></Projector>"
                           "<Projector Name=\"Last\" Parent_node=\"Rig\" /></Projectors>");
    Run(ProjectorsStage, true);
    // Lost gives one line only, while Odd gives two: the element first, then the property and the
    // value that were refused.
    EXPECT_EQ(EffectFailure("projector", "Lost") + EffectFailure("projector", "Odd") +
                  "Database - projectors.xml: Odd No_such_row '1' is refused (Property not found)\n",
              log.Text());
    EXPECT_EQ("", Graphics().ProjectorGet("Free")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("Rig", Graphics().ProjectorGet("Last")->GetPropertyValue("Parent_node"));
}

TEST_F(EffectStagesTest, SavesWithoutGraphicsKeepTheOldFilesAndWarn)
{
    TestSupport::WriteFile(folder + "/particles.xml", "<Systems><System Name=\"Old\" /></Systems>");
    // Stays null for both saves, because Run does not set this member. TearDown is not affected,
    // since it reaches the facade through the harness.
    stages.modules.graphics = nullptr;
    Run(SystemsStage, false);
    Run(ProjectorsStage, false);
    EXPECT_EQ("<Systems><System Name=\"Old\" /></Systems>", TestSupport::ReadFile(folder + "/particles.xml"));
    // No old file was written for the projectors, so the save must not leave an empty new one
    // behind either.
    EXPECT_FALSE(std::filesystem::exists(folder + "/projectors.xml"));
    EXPECT_EQ(2, log.Count(" is not saved: its module is absent"));
}

// A prefab save writes only marked systems; every save leaves what it wrote
// unmarked.
TEST_F(EffectStagesTest, APrefabSaveWritesMarkedSystemsOnly)
{
    Graphics().ParticleSystemCreateTemplate("T", "General");
    // The mark is an ordinary property of the system, set here by hand. Unmarked is made from the
    // same template and differs only in lacking it.
    Graphics().ParticleSystemAdd("Kept", "T")->SetPropertyValue("Prefab_state", "True");
    Graphics().ParticleSystemAdd("Unmarked", "T");
    Run(SystemsStage, false, Vaultane::SM_PREFAB);
    const std::string saved = TestSupport::ReadFile(folder + "/particles.xml");
    EXPECT_NE(std::string::npos, saved.find("\"Kept\""));
    EXPECT_EQ(std::string::npos, saved.find("Unmarked"));
    // The mark is used up by the save, so the same system has to be marked again before another
    // prefab save would write it.
    EXPECT_EQ("False", Graphics().ParticleSystemGet("Kept")->GetPropertyValue("Prefab_state"));
}

}
