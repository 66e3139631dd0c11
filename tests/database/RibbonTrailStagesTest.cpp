// The ribbon trail stage and the trail template stage through the real
// graphics facade on the headless harness: a trail following two nodes and
// a skeleton bone round trips, what it follows comes back in order, a bone
// of a mesh instance without a skeleton and a node that does not exist cost
// that entry only, templates and scene trails keep to their own files, and
// the editor is called as it expects in every mode.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RecordingEditor.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IBone;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using TorvaneApi::IRibbonTrail;
using Vaultane::CFileSystemDatabaseSerializerInterface;

// Saves and loads ribbon trails through the serializer's own stages and compares the scene, the
// files and the log. The runner exposes the serializer's inherited run state: a test fills it with
// Prepare, then calls the stages through member pointers. Order matters when several stages run:
// nodes, then mesh instances, then trails, because a trail looks up what it follows by name. With
// an editor set, a scene trail not marked Instanced is loaded through the editor's calls; without
// one it is built on the graphics facade.
class CTrailStageRunner : public CFileSystemDatabaseSerializerInterface
{
public:
    // Sets the direction, mode, folders and modules anew, so nothing of these carries over from an
    // earlier run. The prefab names are not touched. A null graphics or editor pointer stands for
    // an absent module.
    void Prepare(bool load, std::uint16_t runMode, const std::string& folder, TorvaneApi::IGraphicsInterface* graphics,
                 TorvaneApi::IQuernelInterface* editor)
    {
        loading = load;
        mode = runMode;
        paths.sceneGraphics = folder + "/scene";
        paths.projectGraphics = folder + "/project";
        modules.graphics = graphics;
        modules.editor = editor;
    }
    // These names last until the next call, as Prepare does not clear them. A prefab load puts the
    // prefix before names, and swaps a parent equal to the recorded one for the prefix plus the
    // new parent: "Recorded" becomes "P_Anchor".
    void SetPrefab(const std::string& prefix, const std::string& parent, const std::string& recorded)
    {
        names.prefabPrefix = prefix;
        names.prefabParent = parent;
        names.savedPrefabParent = recorded;
    }
};

// Stages are held as member pointers so that a test can pass a list of them to Run and a table row
// can name the one it needs.
typedef void (CFileSystemDatabaseSerializerInterface::*TrailStage)();
const TrailStage TrailsStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailInstances;
const TrailStage TrailTemplatesStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsRibbonTrailTemplates;
const TrailStage TrailNodesStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances;
const TrailStage TrailEntitiesStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances;

// Builds the expected error line, spaces inside the quotes included: "instance" and "T" give
// "Reading ribbon trail instance ' T ' failed." The head is pasted in as it is, so one that ends
// in "failed" gives that word twice in the line.
std::string TrailLine(const char* head, const std::string& name)
{
    return std::string("Database - Reading ribbon trail ") + head + " ' " + name +
           " ' failed. The scene may not look correctly\n";
}

class RibbonTrailStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        // The base fixture owns the folder and the log, so its setup runs before the folder is
        // used below.
        LoggedFolderTest::SetUp();
        std::filesystem::create_directories(folder + "/scene");
        std::filesystem::create_directories(folder + "/project");
        // Two meshes for two outcomes: instances of "Hero" have a skeleton with a "Hand" bone,
        // those of "Box" have none, which makes a bone entry on them fail.
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"));
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    // Prepares the runner once, then calls the stages in the order given. The caller must put a
    // stage after those that make what it looks up. The graphics facade is passed in each time, so
    // a test of its absence has to call Prepare itself.
    void Run(bool load, const std::vector<TrailStage>& stages, TorvaneApi::IQuernelInterface* editor = nullptr,
             std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        runner.Prepare(load, mode, folder, &Graphics(), editor);
        for (TrailStage stage : stages)
            (runner.*stage)();
    }

    // Scene trails and templates use the same file name; the folder alone tells them apart.
    std::string SceneFile() const { return TestSupport::ReadFile(folder + "/scene/ribbontrails.xml"); }
    std::string ProjectFile() const { return TestSupport::ReadFile(folder + "/project/ribbontrails.xml"); }
    void WriteScene(const std::string& text) { TestSupport::WriteFile(folder + "/scene/ribbontrails.xml", text); }
    void WriteProject(const std::string& text) { TestSupport::WriteFile(folder + "/project/ribbontrails.xml", text); }

    // Makes the node and hangs it on a parent, which must already exist.
    INode* AddNode(const std::string& name, const std::string& parent = "SceneRoot")
    {
        INode* node = Graphics().NodeAdd(name);
        Graphics().NodeGet(parent)->AddChildNode(node);
        return node;
    }

    void ClearScene()
    {
        // Trails go first because they follow nodes and bones, then the mesh instances hanging on
        // nodes, then the nodes themselves. Nothing is removed while something made by MakeScene
        // still refers to it.
        Graphics().RibbonTrailRemoveAll();
        Graphics().MeshInstanceRemoveAll();
        Graphics().NodeRemoveAll();
    }

    /// A scene of nodes A, B, C, the skinned "Hero" on A and "Plain" (no skeleton) on C.
    void MakeScene()
    {
        AddNode("A");
        AddNode("B");
        AddNode("C");
        Graphics().NodeGet("A")->AttachMeshInstance(Graphics().MeshInstanceAdd("Hero", "Hero"));
        // The instance is called "Plain" while its mesh is "Box", so a lookup by mesh name instead
        // of instance name would not find it.
        Graphics().NodeGet("C")->AttachMeshInstance(Graphics().MeshInstanceAdd("Plain", "Box"));
    }

    // Keeps the order in which the trail reports its nodes, so comparing the result checks the
    // order as well as the names.
    static std::vector<std::string> NodeNames(IRibbonTrail& trail)
    {
        std::vector<std::string> names;
        for (INode* node : trail.GetAttachedNodes())
            names.push_back(node->GetName());
        return names;
    }
    static std::vector<std::string> BoneNames(IRibbonTrail& trail)
    {
        std::vector<std::string> names;
        // A bone's parent is its skeleton, whose parent entity is the mesh instance. The bone
        // "Hand" on "Hero" gives "Hero/Hand", which shows that the bone came from the right
        // instance.
        for (IBone* bone : trail.GetAttachedBones())
            names.push_back(bone->GetParent()->GetParentEntity()->GetName() + "/" + bone->GetName());
        return names;
    }

    // Declared first, so it is built before the fixtures and the runner and destroyed after them;
    // the runner keeps a pointer to its facade.
    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    CTrailStageRunner runner;
};

TEST_F(RibbonTrailStagesTest, ATrailFollowingTwoNodesAndABoneRoundTrips)
{
    MakeScene();
    IRibbonTrail* trail = Graphics().RibbonTrailAdd("Trail");
    Graphics().NodeGet("C")->AttachRibbonTrail(trail);
    // A new trail has one chain, and each followed node or bone takes one. Two nodes and a bone
    // need three, so the count is raised to 4 before the first is added.
    trail->SetNumberOfChains(4);
    trail->SetMaxChainElements(12);
    // B is added before A so that a file or a load that sorted the names would fail the checks
    // below.
    trail->AddNode(Graphics().NodeGet("B"));
    trail->AddNode(Graphics().NodeGet("A"));
    trail->AddBone(Graphics().MeshInstanceGet("Hero")->GetSkeleton()->GetBone("Hand"));
    // This trail follows nothing and covers the empty lists: a scene trail still writes both
    // elements.
    Graphics().RibbonTrailAdd("Idle");
    Run(false, {TrailNodesStage, TrailEntitiesStage, TrailsStage});
    const std::string saved = SceneFile();
    EXPECT_NE(std::string::npos, saved.find("<Nodes>\n            <Node Name=\"B\" />\n            <Node Name=\"A\" />"));
    EXPECT_NE(std::string::npos, saved.find("<Bone Name=\"Hand\" Parent_mesh_instance=\"Hero\" />"));
    EXPECT_NE(std::string::npos, saved.find("<Nodes />\n        <Bones />")) << "a trail following nothing";

    ClearScene();
    // Nodes and mesh instances must be back before the trail stage runs, or the names B, A and
    // Hero would lead nowhere.
    Run(true, {TrailNodesStage, TrailEntitiesStage, TrailsStage});

    ASSERT_TRUE(Graphics().HasRibbonTrails("Trail"));
    IRibbonTrail* loaded = Graphics().RibbonTrailGet("Trail");
    EXPECT_EQ((std::vector<std::string>{"B", "A"}), NodeNames(*loaded));
    EXPECT_EQ((std::vector<std::string>{"Hero/Hand"}), BoneNames(*loaded));
    EXPECT_EQ(4u, loaded->GetNumberOfChains());
    EXPECT_EQ(12u, loaded->GetMaxChainElements());
    // C is where the trail hangs, not something it follows, so it is kept apart from the list of B
    // and A.
    EXPECT_EQ("C", loaded->GetParentNode()->GetName());
    EXPECT_TRUE(NodeNames(*Graphics().RibbonTrailGet("Idle")).empty());
    EXPECT_EQ("", log.Text());
    Run(false, {TrailNodesStage, TrailEntitiesStage, TrailsStage});
    // Saving what was loaded must give the same text, which also covers rows not checked one by
    // one above.
    EXPECT_EQ(saved, SceneFile());
}

// Counts come before the nodes: two nodes on a trail made with one chain.
// A missing node and a bone of a mesh instance without a skeleton cost
// their entry only, on both paths.
TEST_F(RibbonTrailStagesTest, AMissingNodeAndABoneWithoutSkeletonCostTheirEntryOnly)
{
    // The "%s" is a marker that the loop replaces as plain text, not a format argument. "Gone"
    // stands between two good nodes and the bad bone before a good one, so reading must go on past
    // each failure.
    const std::string file = "<RibbonTrails><RibbonTrail Name=\"T\" Parent_node=\"\" Number_of_chains=\"4\" "
                             "Max_chain_elements=\"8\"%s><Nodes><Node Name=\"A\" /><Node Name=\"Gone\" />"
                             "<Node Name=\"B\" /></Nodes><Bones><Bone Name=\"Arm\" Parent_mesh_instance=\"Plain\" />"
                             "<Bone Name=\"Hand\" Parent_mesh_instance=\"Hero\" /></Bones></RibbonTrail>"
                             "</RibbonTrails>";
    // The first round marks the trail Instanced and so bypasses the editor; the second goes
    // through it. Both must end with the same trail and the same log.
    for (const char* instanced : {" Instanced=\"True\"", ""})
    {
        // The second round needs an empty scene: a "T" left from the first would make its element
        // fail as a duplicate.
        ClearScene();
        MakeScene();
        std::string text = file;
        text.replace(text.find("%s"), 2, instanced);
        WriteScene(text);
        TestSupport::CRecordingEditor editor(Graphics());
        TestSupport::CMemoryLog caseLog;
        // Each round gets its own log, so its lines can be compared whole without those of the
        // round before.
        Vaultane::SetDatabaseLog(&caseLog);
        Run(true, {TrailsStage}, &editor);
        // The fixture's log must be put back before the round ends, because caseLog is destroyed
        // there and the serializer's log pointer would be left dangling.
        Vaultane::SetDatabaseLog(&log);

        IRibbonTrail* trail = Graphics().RibbonTrailGet("T");
        EXPECT_EQ((std::vector<std::string>{"A", "B"}), NodeNames(*trail)) << instanced;
        EXPECT_EQ((std::vector<std::string>{"Hero/Hand"}), BoneNames(*trail)) << instanced;
        EXPECT_EQ(8u, trail->GetMaxChainElements());
        // An instanced trail is built on the trail itself, editor or not.
        EXPECT_EQ(std::string(instanced).empty(), !editor.calls.empty()) << instanced;
        // Nodes are read before bones, so the line for "Gone" precedes the one for "Arm". The bone
        // line also gives the missing skeleton as the cause.
        EXPECT_EQ(TrailLine("attached node instance", "T") +
                      "Database - Reading ribbon trail attached bone instance ' T ' failed. The specified entity has "
                      "no skeleton. The scene may not look correctly\n",
                  caseLog.Text())
            << instanced;
    }
}

TEST_F(RibbonTrailStagesTest, VisibleIsSavedTrueForAHiddenTrailDrawnAtSomeDistance)
{
    IRibbonTrail* far = Graphics().RibbonTrailAdd("Far");
    far->SetVisible(false);
    // The distance makes the difference: "Far", hidden with 25, is saved as visible, while "Near",
    // hidden without a distance, is saved as hidden.
    far->SetRenderingDistance(25.0f);
    Graphics().RibbonTrailAdd("Near")->SetVisible(false);
    IRibbonTrail* shape = Graphics().RibbonTrailAdd("Shape");
    // This property decides the file: once it is True, the scene stage skips the trail and the
    // template stage writes it.
    shape->SetPropertyValue("Template", "True");
    shape->SetVisible(false);
    shape->SetRenderingDistance(25.0f);
    Run(false, {TrailsStage, TrailTemplatesStage});

    const std::string scene = SceneFile();
    const size_t farAt = scene.find("Name=\"Far\""), nearAt = scene.find("Name=\"Near\"");
    ASSERT_NE(std::string::npos, farAt);
    ASSERT_NE(std::string::npos, nearAt);
    // The search starts at the trail's name. Of the two scene trails one is expected to hold True
    // and the other False, so neither check can be met by the other's row.
    EXPECT_NE(std::string::npos, scene.find("<Visible Custom=\"False\" Value=\"True\" />", farAt));
    EXPECT_NE(std::string::npos, scene.find("<Visible Custom=\"False\" Value=\"False\" />", nearAt));
    EXPECT_EQ(std::string::npos, scene.find("Shape")) << "templates stay out of the scene file";

    const std::string project = ProjectFile();
    // Nothing was set on the counts or the material, so these are the values of a new trail: one
    // chain, 20 elements.
    EXPECT_NE(std::string::npos, project.find("<RibbonTrail Name=\"Shape\" Material=\"BaseWhiteNoLighting\" Parent_node=\"\" "
                                              "Template=\"True\" Number_of_chains=\"1\" Max_chain_elements=\"20\">"))
        << project;
    // "Shape" has the same hidden flag and distance as "Far" but keeps False: the switch to True
    // belongs to scene trails.
    EXPECT_NE(std::string::npos, project.find("<Visible Custom=\"False\" Value=\"False\" />"));
    EXPECT_EQ(std::string::npos, project.find("Far")) << "scene trails stay out of the template file";
    EXPECT_EQ(std::string::npos, project.find("Instanced"));
}

TEST_F(RibbonTrailStagesTest, ATemplateFollowsNothingAndHangsNowhere)
{
    AddNode("A");
    IRibbonTrail* shape = Graphics().RibbonTrailAdd("Shape");
    shape->SetNumberOfChains(2);
    // The node is attached while the trail is not yet a template, so the save has something it
    // must leave out.
    shape->AddNode(Graphics().NodeGet("A"));
    shape->SetPropertyValue("Template", "True");
    Run(false, {TrailTemplatesStage});
    const std::string saved = ProjectFile();
    // A template has no list element at all, unlike a scene trail that follows nothing and writes
    // an empty one.
    EXPECT_EQ(std::string::npos, saved.find("<Nodes")) << saved;

    // The old template has to go first, since an element whose name is taken fails.
    Graphics().RibbonTrailRemoveAll();
    Run(true, {TrailTemplatesStage});
    IRibbonTrail* loaded = Graphics().RibbonTrailGet("Shape");
    EXPECT_TRUE(NodeNames(*loaded).empty());
    EXPECT_EQ(nullptr, loaded->GetParentNode());
    // The chain count is kept although the node that used a chain is not.
    EXPECT_EQ(2u, loaded->GetNumberOfChains());
    EXPECT_TRUE(loaded->GetPropertyValueAsBool("Template"));
    EXPECT_EQ("", log.Text());
    Run(false, {TrailTemplatesStage});
    EXPECT_EQ(saved, ProjectFile());

    // Without an editor a template hangs on no node, whatever its element says.
    Graphics().RibbonTrailRemoveAll();
    // Node A is still in the scene, as only trails were removed. The null parent below therefore
    // means the attribute was passed over, not that the lookup failed.
    WriteProject("<RibbonTrails><RibbonTrail Name=\"Shape\" Parent_node=\"A\" /></RibbonTrails>");
    Run(true, {TrailTemplatesStage});
    EXPECT_EQ(nullptr, Graphics().RibbonTrailGet("Shape")->GetParentNode());
}

TEST_F(RibbonTrailStagesTest, APrefabLoadPrefixesAllButTheSceneRootAndTheMeshInstance)
{
    MakeScene();
    // Both A and P_A exist, and both B and P_B, so a load that forgot the prefix would still
    // succeed; the name checks below are what catch it.
    AddNode("P_A");
    AddNode("P_B");
    runner.SetPrefab("P_", "Anchor", "Recorded");
    // With the prefix "P_", T becomes P_T, its parent A becomes P_A and the node B becomes P_B.
    // "SceneRoot" and the mesh instance "Hero" are looked up as written.
    WriteScene("<RibbonTrails><RibbonTrail Name=\"T\" Parent_node=\"A\" Number_of_chains=\"3\" Instanced=\"True\">"
               "<Nodes><Node Name=\"B\" /></Nodes><Bones><Bone Name=\"Hand\" Parent_mesh_instance=\"Hero\" /></Bones>"
               "</RibbonTrail><RibbonTrail Name=\"R\" Parent_node=\"SceneRoot\" /></RibbonTrails>");
    Run(true, {TrailsStage}, nullptr, Vaultane::SM_PREFAB);

    IRibbonTrail* trail = Graphics().RibbonTrailGet("P_T");
    EXPECT_EQ("P_A", trail->GetParentNode()->GetName());
    EXPECT_EQ((std::vector<std::string>{"P_B"}), NodeNames(*trail));
    EXPECT_EQ((std::vector<std::string>{"Hero/Hand"}), BoneNames(*trail));
    // The expected name is asked of the root node itself, so the check does not depend on what
    // name the root reports.
    EXPECT_EQ(Graphics().NodeGet("SceneRoot")->GetName(), Graphics().RibbonTrailGet("P_R")->GetParentNode()->GetName());
    EXPECT_EQ("", log.Text());

    // A prefab save writes the marked trail only, under "SceneRoot" by name.
    Graphics().RibbonTrailGet("P_R")->SetPropertyValue("Prefab_state", "True");
    Run(false, {TrailsStage}, nullptr, Vaultane::SM_PREFAB);
    EXPECT_EQ(std::string::npos, SceneFile().find("P_T"));
    EXPECT_NE(std::string::npos, SceneFile().find("Name=\"P_R\" Material=\"BaseWhiteNoLighting\" Parent_node=\"SceneRoot\""));
    // The mark is used up by the save: it goes back to False, so a later prefab save has to mark
    // its trails again.
    EXPECT_EQ("False", Graphics().RibbonTrailGet("P_R")->GetPropertyValue("Prefab_state"));
}

// Bad input costs the element it is in: the next element is read.
TEST_F(RibbonTrailStagesTest, BadInputCostsItsElementOnly)
{
    AddNode("A");
    Graphics().RibbonTrailAdd("Taken");
    // Six elements, five of them faulty in different ways: no name, a name already in use, a
    // parent that does not exist, an unknown row, and a negative count with a row lacking its
    // value. "Last" is sound and shows that reading got to the end.
    WriteScene("<RibbonTrails><RibbonTrail Parent_node=\"\" />"
               "<RibbonTrail Name=\"Taken\" Parent_node=\"\"><Nodes><Node Name=\"A\" /></Nodes></RibbonTrail>"
               "<RibbonTrail Name=\"Lost\" Parent_node=\"Nowhere\" />"
               "<RibbonTrail Name=\"Odd\" Parent_node=\"\"><No_such_row Custom=\"False\" Value=\"1\" />"
               "<Dynamic Custom=\"False\" Value=\"False\" /></RibbonTrail>"
               "<RibbonTrail Name=\"Counts\" Parent_node=\"\" Number_of_chains=\"-1\"><Nodes><Node Name=\"A\" />"
               "</Nodes><Use_vertex_colours Custom=\"False\" /></RibbonTrail>"
               "<RibbonTrail Name=\"Last\" Parent_node=\"A\" /></RibbonTrails>");
    Run(true, {TrailsStage});

    EXPECT_TRUE(NodeNames(*Graphics().RibbonTrailGet("Taken")).empty()) << "its children are not read";
    EXPECT_TRUE(Graphics().HasRibbonTrails("Lost")) << "made, then not attached";
    EXPECT_TRUE(Graphics().HasRibbonTrails("Odd"));
    // The count of -1 is refused and the trail keeps its single chain, which is enough for the one
    // node, so A is still attached.
    EXPECT_EQ((std::vector<std::string>{"A"}), NodeNames(*Graphics().RibbonTrailGet("Counts")));
    EXPECT_EQ("A", Graphics().RibbonTrailGet("Last")->GetParentNode()->GetName());
    // The comparison stops before the first line starting with "Database - Row", if there is one;
    // otherwise substr takes the whole text. The row without a value is checked by its own count
    // below.
    EXPECT_EQ(TrailLine("instance", "") + TrailLine("instance", "Taken") + TrailLine("instance", "Lost") +
                  TrailLine("instance", "Odd") +
                  "Database - ribbontrails.xml: Odd No_such_row '1' is refused (Property not found)\n" +
                  TrailLine("chain properties failed", "Counts") +
                  "Database - ribbontrails.xml: Counts Number_of_chains '-1' is out of range (must be from 0 to 2147483647)\n",
              log.Text().substr(0, log.Text().find("Database - Row")));
    EXPECT_EQ(1, log.Count("Use_vertex_colours")) << log.Text();

    // The text ends inside a tag. With the earlier trails removed before the load, an empty list
    // shows that no trail was made from the broken file.
    WriteScene("<RibbonTrails><RibbonTrail Name=\"Broken\" ");
    Graphics().RibbonTrailRemoveAll();
    Run(true, {TrailsStage});
    EXPECT_TRUE(Graphics().RibbonTrailGetAll().empty());
}

TEST_F(RibbonTrailStagesTest, SavesWithoutGraphicsKeepTheOldFiles)
{
    WriteScene("old");
    WriteProject("old");
    // Prepare is called directly because Run would pass the facade. The old text is not even XML,
    // so finding it unchanged shows that no save replaced it.
    runner.Prepare(false, Vaultane::SM_BY_PATH, folder, nullptr, nullptr);
    runner.SerializeGraphicsRibbonTrailInstances();
    runner.SerializeGraphicsRibbonTrailTemplates();
    EXPECT_EQ("old", SceneFile());
    EXPECT_EQ("old", ProjectFile());
    // One Warning a file, scene's and project's alike.
    EXPECT_EQ(2, log.Count("ribbontrails.xml ' is not saved: its module is absent\n"));
}

// Pins the exact editor calls, in order, with the log lines of each mode. All rows share one scene
// and two input files, so different results come from the mode and the stage alone.
TEST_F(RibbonTrailStagesTest, TheEditorPathMakesTheseCallsPerMode)
{
    struct Case
    {
        const char* label;
        std::uint16_t mode;
        TrailStage stage;
        const char* file;
        std::vector<std::string> calls;
        std::string lines;
    };
    // "Old" collides with a trail already in the scene, "T" brings counts, a node and a bone, and
    // "U" collides only when prefixed, as "P_U".
    const char* const trail = "<RibbonTrails><RibbonTrail Name=\"Old\" Material=\"M\" Parent_node=\"\" />"
                              "<RibbonTrail Name=\"T\" Material=\"M\" Parent_node=\"Recorded\" Number_of_chains=\"2\" "
                              "Max_chain_elements=\"5\"><Nodes><Node Name=\"A\" /></Nodes><Bones>"
                              "<Bone Name=\"Hand\" Parent_mesh_instance=\"Hero\" /></Bones></RibbonTrail>"
                              "<RibbonTrail Name=\"U\" Material=\"M\" Parent_node=\"\" /></RibbonTrails>";
    // "S" is marked Instanced and yet goes through the editor when loaded by path: for templates
    // the mark does not bypass it.
    const char* const shapes = "<RibbonTrails><RibbonTrail Name=\"S\" Material=\"M\" Parent_node=\"A\" "
                               "Instanced=\"True\" /><RibbonTrail Name=\"Refused\" Parent_node=\"\" /></RibbonTrails>";
    // "Old" shows the modes apart. By path the editor is asked to create it and fails; a merge
    // sees the name first and makes no create call; a prefab load looks for "P_Old", finds
    // nothing, asks for "Old" and fails. Also under prefab, T's node becomes "P_A", which this
    // scene lacks, hence the extra error line.
    const std::vector<Case> cases{
        {"trails by path",
         Vaultane::SM_BY_PATH,
         TrailsStage,
         trail,
         {"SelectItem  0", "CreateRibbonTrail Old M '' 0", "SelectItem Recorded 0",
          "SelectItem Recorded 0", "AddRibbonTrail T M '' 1 0 0", "RefreshItem T", "ChangeNumberOfChains 2",
          "SelectRibbonTrail T 0", "AddTrackedNode A", "SelectRibbonTrail T 0", "AddTrackedBone T Hand",
          "SelectItem  0", "CreateRibbonTrail U M '' 0", "RefreshItem U"},
         TrailLine("instance", "Old")},
        {"trails merge",
         Vaultane::SM_MERGE,
         TrailsStage,
         trail,
         {"SelectItem  0", "SelectItem Recorded 0", "SelectItem Recorded 0", "AddRibbonTrail T M '' 1 0 0",
          "RefreshItem T", "ChangeNumberOfChains 2", "SelectRibbonTrail T 0", "AddTrackedNode A",
          "SelectRibbonTrail T 0", "AddTrackedBone T Hand", "SelectItem  0", "CreateRibbonTrail U M '' 0",
          "RefreshItem U"},
         "Database - Ribbon trail instance ' Old ' already present. We cannot merge it into the current scene \n"},
        {"trails prefab",
         Vaultane::SM_PREFAB,
         TrailsStage,
         trail,
         {"SelectItem  0", "SelectItem P_ 0", "CreateRibbonTrail Old M '' 0",
          "SelectItem Recorded 0", "SelectItem P_Anchor 0", "SelectItem Recorded 0", "AddRibbonTrail T M '' 1 0 0",
          "RefreshItem P_T", "ChangeNumberOfChains 2", "SelectRibbonTrail T 0", "AddTrackedNode P_A",
          "SelectRibbonTrail T 0", "AddTrackedBone T Hand", "SelectItem  0", "SelectItem P_ 0"},
         TrailLine("instance", "Old") + TrailLine("attached node instance", "T") +
             "Database - Ribbon trail instance ' P_U ' already present. We cannot create this prefab ribbon trail\n"},
        {"templates by path",
         Vaultane::SM_BY_PATH,
         TrailTemplatesStage,
         shapes,
         {"SelectItem A 0", "CreateRibbonTrailTemplate S M", "RefreshTrailItem S", "CreateRibbonTrailTemplate Refused "},
         TrailLine("template", "Refused")},
        {"templates merge",
         Vaultane::SM_MERGE,
         TrailTemplatesStage,
         shapes,
         {"SelectItem A 0"},
         TrailLine("template", "S") + TrailLine("template", "Refused")},
    };
    for (const Case& c : cases)
    {
        // Trails made by one row would count as already present in the next, so the scene is built
        // afresh.
        ClearScene();
        MakeScene();
        Graphics().RibbonTrailAdd("Old");
        Graphics().RibbonTrailAdd("P_U");
        (c.stage == TrailsStage ? WriteScene(c.file) : WriteProject(c.file));
        TestSupport::CRecordingEditor editor(Graphics());
        // Makes the editor turn down this one template, which gives the error line of the load by
        // path. In the merge row no create call is made for it.
        editor.refusedTrails.insert("Refused");
        // Set for all rows on purpose: the calls expected by path and in a merge hold no "P_", so
        // they also show that the names are ignored there.
        runner.SetPrefab("P_", "Anchor", "Recorded");
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);
        Run(true, {c.stage}, &editor, c.mode);
        // Restored before the checks and before caseLog goes out of scope, so the serializer does
        // not keep a pointer to a destroyed log.
        Vaultane::SetDatabaseLog(&log);

        EXPECT_EQ(c.calls, editor.calls) << c.label;
        EXPECT_EQ(c.lines, caseLog.Text()) << c.label;
    }
}

TEST_F(RibbonTrailStagesTest, AnEditorWithoutTheTrailToolCostsTheElement)
{
    WriteScene("<RibbonTrails><RibbonTrail Name=\"T\" Parent_node=\"\" /></RibbonTrails>");
    TestSupport::CRecordingEditor editor(Graphics());
    // An editor is present but lacks the trail tool. The load does not fall back to building the
    // trail on the facade, as it does with no editor at all: the element fails with one error line
    // and no "T" is made.
    editor.withTrailTools = false;
    Run(true, {TrailsStage}, &editor);
    EXPECT_FALSE(Graphics().HasRibbonTrails("T"));
    EXPECT_EQ(TrailLine("instance", "T"), log.Text());
}

}
