// The billboard set stage and its template twin through the real graphics
// facade on the headless harness: a round trip of sets with billboards and
// of templates, what each file holds, the editor roads per mode (clashes
// and creations that give nothing), and damaged input that costs one
// element only.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IBillboardSet;
using Vaultane::CFileSystemDatabaseSerializerInterface;

/// The serializer with its run state set by the test, as the driver sets it.
class CBillboardStages : public CFileSystemDatabaseSerializerInterface
{
public:
    // Copies the whole run state into the inherited members that a stage reads. Every Run calls it
    // first, so direction, mode, folders and modules never carry over from the Run before. The
    // prefab names are not touched here.
    void Prepare(bool load, std::uint16_t runMode, const std::string& scene, const std::string& project,
                 TorvaneApi::IGraphicsInterface* graphics, TorvaneApi::IQuernelInterface* editor)
    {
        loading = load;
        mode = runMode;
        paths.sceneGraphics = scene;
        paths.projectGraphics = project;
        modules.graphics = graphics;
        modules.editor = editor;
    }
    // Sets the names used by the prefab mode and by the template road. They stay until the next
    // SetPrefab, because Prepare leaves them alone. An element whose written parent equals
    // `recorded` is sent to `parent` instead.
    void SetPrefab(const std::string& prefix, const std::string& parent, const std::string& recorded)
    {
        names.prefabPrefix = prefix;
        names.prefabParent = parent;
        names.savedPrefabParent = recorded;
    }
};

// A stage is handed around as a pointer to member, so one Run serves both stages, and a test can
// compare the pointer with Sets to learn which folder the stage reads.
typedef void (CFileSystemDatabaseSerializerInterface::*BillboardSetStage)();
const BillboardSetStage Sets = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetInstances;
const BillboardSetStage Templates = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardSetTemplates;

// Gives the exact line logged when a set fails. The name stands between a space and a space, so a
// set without a name gives two spaces between the quotes, which the damaged input test relies on.
std::string SetLine(const std::string& name)
{
    return "Database - Reading billboard set instance ' " + name + " ' failed. The scene may not look correctly\n";
}

// The same sentence for one billboard. A failed billboard logs this line and not SetLine, so a
// test can tell whether the set or only its child was lost.
std::string BillboardLine(const std::string& name)
{
    return "Database - Reading billboard instance ' " + name + " ' failed. The scene may not look correctly\n";
}

/// The lines of type Error (1) run together.
std::string Errors(const TestSupport::CMemoryLog& log)
{
    // The lines are joined without a separator, since each already ends in its own newline. The
    // result compares directly with a sum of SetLine and BillboardLine, which checks order as well
    // as content.
    std::string text;
    for (const TestSupport::CMemoryLog::Line& line : log.Lines())
        if (line.second == 1)
            text += line.first;
    return text;
}

/// How many lines are not errors.
size_t Others(const TestSupport::CMemoryLog& log)
{
    // Kept in a local so that begin and end below belong to one and the same vector.
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    // count_if returns a signed difference; the cast lets the result be compared with unsigned
    // literals such as 2u.
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const TestSupport::CMemoryLog::Line& line)
                                             { return line.second != 1; }));
}

// Gives each test two folders and a scene with one node, A. Both stages use the file name
// billboardsets.xml, so only the folder separates them: scene for sets, project for templates. A
// test fills the facade or writes a file, calls Run, then looks at the facade, the files and the
// log.
class BillboardSetStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        // Goes first, because the two paths below are built from the base class's folder.
        LoggedFolderTest::SetUp();
        scene = folder + "/scene";
        project = folder + "/project";
        std::filesystem::create_directories(scene);
        std::filesystem::create_directories(project);
        // AddSet attaches to this node, and most files below name it as the parent, so it must
        // exist before any stage runs.
        AddNode("A");
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    // Prepares the serializer and then calls the stage through its pointer. With the defaults
    // there is no editor, so a load takes the direct path through the facade. Passing false for
    // withGraphics hands the stage a null graphics module while the facade itself stays alive for
    // the test to inspect.
    void Run(bool load, BillboardSetStage stage, TorvaneApi::IQuernelInterface* editor = nullptr,
             std::uint16_t mode = Vaultane::SM_BY_PATH, bool withGraphics = true)
    {
        stages.Prepare(load, mode, scene, project, withGraphics ? &Graphics() : nullptr, editor);
        (stages.*stage)();
    }

    void AddNode(const std::string& name)
    {
        // The node is hung under the scene root at once, so it is part of the scene graph and not
        // merely registered by name.
        Graphics().NodeGet("SceneRoot")->AddChildNode(Graphics().NodeAdd(name));
    }

    /// A set on node A with three billboards turned 30, 60 and 90 degrees
    /// (whole degrees the radian round trip keeps).
    IBillboardSet* AddSet(const std::string& name)
    {
        IBillboardSet* set = Graphics().BillboardSetAdd(name);
        Graphics().NodeGet("A")->AttachBillboardSet(set);
        // 40 differs from the 20 that a set has when its properties are not loaded (see the Loose
        // template below), so a lost Pool_size shows up after a round trip.
        set->SetPropertyValue("Pool_size", "40");
        set->SetPropertyValue("Default_width", "2.5");
        // Adds the texts "30", "60" and "90" in that order, so the billboard at index 2 is the one
        // with 90.
        for (int k = 1; k <= 3; ++k)
            set->AddBillboard(TorvaneMath::CVector3(0, 0, 0), TorvaneApi::CColourValue())
                ->SetPropertyValue("Rotation", std::to_string(30 * k));
        return set;
    }

    std::string SetsFile() const { return TestSupport::ReadFile(scene + "/billboardsets.xml"); }
    std::string TemplatesFile() const { return TestSupport::ReadFile(project + "/billboardsets.xml"); }

    // Declared before stages and so destroyed after it: stages keeps a pointer to this facade from
    // the last Run.
    TestSupport::CHeadlessFacade harness;
    CBillboardStages stages;
    std::string scene, project;
};

TEST_F(BillboardSetStagesTest, SetsAndTemplatesRoundTripEachInTheirOwnFile)
{
    AddSet("Sparks");
    // Clear takes the three billboards away and leaves the set, which gives the case of an empty
    // list.
    AddSet("Empty")->Clear();
    IBillboardSet* pattern = AddSet("Pattern");
    // This property alone decides which file the set goes to. Pattern is otherwise built exactly
    // like Sparks.
    pattern->SetPropertyValue("Template", "True");
    Run(false, Sets);
    Run(false, Templates);
    const std::string sets = SetsFile();
    const std::string templates = TemplatesFile();
    EXPECT_EQ(std::string::npos, sets.find("Pattern")) << sets;
    EXPECT_NE(std::string::npos, sets.find("<Billboards />")) << "a set without billboards keeps its list";
    // One literal holds the attributes, so their order is fixed too. AddSet never gives a
    // material, so BaseWhite is the one a new set already has.
    EXPECT_NE(std::string::npos, sets.find("<BillboardSet Name=\"Sparks\" Parent_node=\"A\" Material=\"BaseWhite\" "
                                           "Template=\"False\" Instanced=\"False\">"))
        << sets;
    EXPECT_EQ(std::string::npos, templates.find("Sparks")) << templates;
    EXPECT_NE(std::string::npos, templates.find("Template=\"True\"")) << templates;
    // A template's element has no Instanced attribute, unlike that of a scene set.
    EXPECT_EQ(std::string::npos, templates.find("Instanced")) << templates;

    // Empties the facade, so that whatever is found after the two loads came from the files.
    Graphics().BillboardSetRemoveAll();
    Run(true, Templates);
    Run(true, Sets);
    EXPECT_EQ("", log.Text());
    ASSERT_TRUE(Graphics().HasBillboardSet("Sparks"));
    IBillboardSet* sparks = Graphics().BillboardSetGet("Sparks");
    ASSERT_EQ(3, sparks->GetBillboardsNumber());
    // The third billboard was given 30 * 3 = 90 degrees. Finding it at index 2 shows that the
    // order was kept as well as the value.
    EXPECT_EQ("90", sparks->GetBillboard(2)->GetPropertyValue("Rotation")) << "billboards in file order";
    EXPECT_EQ(40u, sparks->GetPoolSize());
    EXPECT_EQ(0, Graphics().BillboardSetGet("Empty")->GetBillboardsNumber());
    EXPECT_EQ(Graphics().NodeGet("A"), Graphics().BillboardSetGet("Pattern")->GetParentNode());
    // Saves what was just loaded and compares whole files. Any property lost, changed or reordered
    // on the way in gives a different text, even one that no check above names.
    Run(false, Sets);
    Run(false, Templates);
    EXPECT_EQ(sets, SetsFile());
    EXPECT_EQ(templates, TemplatesFile());
}

// Drawn at some distance a set is written visible; a template keeps its
// row's own text (a set's "Visible" row reads empty).
TEST_F(BillboardSetStagesTest, OnlySceneSetsWriteVisibleWhenDrawnAtSomeDistance)
{
    // Both sets get the same calls; only the Template property set after the loop tells them
    // apart, so a difference between the files comes from that alone.
    for (const char* name : {"Near", "Pattern"})
    {
        IBillboardSet* set = AddSet(name);
        // Visible is switched off and the distance is 25, yet the scene file must say "True" for
        // Near: the distance overrides the hidden state on saving.
        set->SetPropertyValue("Visible", "False");
        set->SetRenderingDistance(25.0f);
    }
    Graphics().BillboardSetGet("Pattern")->SetPropertyValue("Template", "True");
    Run(false, Sets);
    Run(false, Templates);
    EXPECT_NE(std::string::npos, SetsFile().find("<Visible Custom=\"False\" Value=\"True\" />")) << SetsFile();
    EXPECT_NE(std::string::npos, TemplatesFile().find("<Visible Custom=\"False\" Value=\"\" />"))
        << TemplatesFile();
}

TEST_F(BillboardSetStagesTest, SaveWithoutGraphicsKeepsBothFilesAndWarns)
{
    // The text is compared character for character after the saves, so even a rewrite with the
    // same meaning would fail.
    const std::string old = "<BillboardSets><BillboardSet Name=\"Old\" /></BillboardSets>";
    TestSupport::WriteFile(scene + "/billboardsets.xml", old);
    TestSupport::WriteFile(project + "/billboardsets.xml", old);
    Run(false, Sets, nullptr, Vaultane::SM_BY_PATH, false);
    Run(false, Templates, nullptr, Vaultane::SM_BY_PATH, false);
    EXPECT_EQ(old, SetsFile());
    EXPECT_EQ(old, TemplatesFile());
    // One warning from each stage, and none of them counted as an error.
    EXPECT_EQ(2u, Others(log)) << log.Text();
    EXPECT_TRUE(log.Contains("Database - ' " + project + "/billboardsets.xml ' is not saved: its module is absent\n"))
        << "a project file, in the project stages' words";
}

// The direct path: prefab names take the prefix, their parents too unless
// it is the scene root; a template hangs on its node always.
TEST_F(BillboardSetStagesTest, DirectPathParentsAndPrefixes)
{
    // Only the prefixed node exists and there is no plain "Arm", so the set T finds its parent
    // only if the prefix is put before the written name.
    AddNode("P_Arm");
    // S names a material that does not exist and U has an empty parent. Neither costs anything on
    // this path: all three sets are made and the log stays empty.
    TestSupport::WriteFile(scene + "/billboardsets.xml",
                           "<BillboardSets><BillboardSet Name=\"S\" Parent_node=\"SceneRoot\" Material=\"Nope\" />"
                           "<BillboardSet Name=\"T\" Parent_node=\"Arm\" /><BillboardSet Name=\"U\" Parent_node=\"\" />"
                           "</BillboardSets>");
    stages.SetPrefab("P_", "Anchor", "Recorded");
    Run(true, Sets, nullptr, Vaultane::SM_PREFAB);
    // SceneRoot is looked up as written. With the prefix it would be P_SceneRoot, a node the test
    // never adds.
    EXPECT_EQ(Graphics().NodeGet("SceneRoot"), Graphics().BillboardSetGet("P_S")->GetParentNode());
    EXPECT_EQ(Graphics().NodeGet("P_Arm"), Graphics().BillboardSetGet("P_T")->GetParentNode());
    // The empty parent is not prefixed into a lookup of "P_"; the set is made and hangs nowhere.
    EXPECT_EQ(nullptr, Graphics().BillboardSetGet("P_U")->GetParentNode());
    EXPECT_EQ("", log.Text());

    // Both templates ask for a pool of 60. Loose has no parent to hang on and fails before its
    // properties are read, so it stays at 20, while Hung reaches 60.
    TestSupport::WriteFile(project + "/billboardsets.xml",
                           "<BillboardSets><BillboardSet Name=\"Loose\" Parent_node=\"\"><Pool_size Value=\"60\" />"
                           "</BillboardSet><BillboardSet Name=\"Hung\" Parent_node=\"A\"><Pool_size Value=\"60\" />"
                           "</BillboardSet></BillboardSets>");
    Run(true, Templates, nullptr, Vaultane::SM_PREFAB);
    EXPECT_EQ("Database - Reading billboard set template ' Loose ' failed. The scene may not look correctly\n",
              log.Text());
    EXPECT_EQ(20u, Graphics().BillboardSetGet("Loose")->GetPoolSize()) << "made, without its properties";
    EXPECT_EQ(60u, Graphics().BillboardSetGet("Hung")->GetPoolSize()) << "no prefix for templates";
}

// Bad input costs its own element: a set without a name or with a refused
// value, a billboard with a refused value; a row without "Value" is passed
// over with a Warning. The rest of the file loads.
TEST_F(BillboardSetStagesTest, DamagedElementsCostThemselvesOnly)
{
    // Makes the file's Taken clash with a set already there. Without an editor, merge reports that
    // with the general failure line, not with the "already present" line of the editor road.
    Graphics().BillboardSetAdd("Taken");
    TestSupport::WriteFile(
        scene + "/billboardsets.xml",
        "<BillboardSets><BillboardSet Parent_node=\"A\" />"
        "<BillboardSet Name=\"Taken\" Parent_node=\"\" />"
        "<BillboardSet Name=\"Bad\" Parent_node=\"A\"><Nope Value=\"1\" /></BillboardSet>"
        "<BillboardSet Name=\"Three\" Parent_node=\"A\"><Pool_size /><Billboards>"
        "<Billboard Name=\"b0\"><Rotation Value=\"40\" /></Billboard>"
        "<Billboard Name=\"b1\"><Nope Value=\"1\" /></Billboard>"
        "<Billboard Name=\"b2\"><Rotation Value=\"60\" /></Billboard></Billboards></BillboardSet>"
        "<Other Name=\"Last\" Parent_node=\"A\"><Billboards><Any Name=\"x\" /></Billboards></Other>"
        "</BillboardSets>");
    Run(true, Sets, nullptr, Vaultane::SM_MERGE);
    // For a refused value the line naming the element comes before the one naming the property.
    // The elements follow in file order: the nameless set, Taken, Bad, then the billboard b1
    // inside Three.
    EXPECT_EQ(SetLine("") + SetLine("Taken") + SetLine("Bad") +
                  "Database - billboardsets.xml: Bad Nope '1' is refused (Property not found)\n" + BillboardLine("b1") +
                  "Database - billboardsets.xml: b1 Nope '1' is refused (Property not found)\n",
              Errors(log));
    EXPECT_EQ(1u, Others(log)) << "the row without a value: " << log.Text();
    IBillboardSet* three = Graphics().BillboardSetGet("Three");
    ASSERT_EQ(3, three->GetBillboardsNumber()) << "the failed billboard was made before its value failed";
    // b2 sits at index 2, behind the failed b1, which keeps its place in the set.
    EXPECT_EQ("60", three->GetBillboard(2)->GetPropertyValue("Rotation"));
    // The elements are called Other and Any here, so loading goes by position in the tree and not
    // by the element's name.
    EXPECT_EQ(1, Graphics().BillboardSetGet("Last")->GetBillboardsNumber());
}

// A file TinyXML cannot parse is read as empty, with TinyXML's error.
TEST_F(BillboardSetStagesTest, AMalformedFileLoadsNothingAndSaysWhy)
{
    // The text breaks off inside the second element. First is complete before the break, so a
    // reader that applied elements while parsing would have made it.
    TestSupport::WriteFile(scene + "/billboardsets.xml",
                           "<BillboardSets><BillboardSet Name=\"First\" Parent_node=\"A\" /><BillboardSet Name=");
    Run(true, Sets);
    EXPECT_FALSE(Graphics().HasBillboardSet("First")) << "a half-parsed file is not half-applied";
    ASSERT_EQ(1u, log.Lines().size()) << log.Text();
    EXPECT_TRUE(log.Contains("The file is read as empty")) << log.Text();
}

// The editor roads, per mode: the calls in order and the lines logged.
// A creation that gives nothing costs its element (set or billboard) only.
TEST_F(BillboardSetStagesTest, TheEditorRoadsMakeTheseCallsPerMode)
{
    // One row of the table: a file is run through a stage in a mode with a recording editor, and
    // both the calls and the log must match exactly.
    struct Case
    {
        const char* label;
        std::uint16_t mode;
        BillboardSetStage stage;
        std::string file;
        std::vector<std::string> calls;
        std::string lines;
    };
    // Three billboards with the refused one in the middle, so b2 shows that loading goes on after
    // a failure.
    const std::string billboards = "<Billboards><Billboard Name=\"b0\" /><Billboard Name=\"No\" />"
                                   "<Billboard Name=\"b2\" /></Billboards>";
    // By path, a set with a parent is added after SelectItem, one without is created by
    // CreateBillboardSet, and an instanced one (D) makes no editor call. Merge selects the parent
    // before it finds the clash. Prefab selects the written parent, then the prefixed one, or
    // P_Anchor where the written one is Recorded: S gives "SelectItem Recorded 0", then
    // "SelectItem P_Anchor 0". Templates ignore Instanced, select nothing and are created under
    // the prefixed name; in merge mode they make no call at all.
    const std::vector<Case> cases{
        {"sets by path",
         Vaultane::SM_BY_PATH,
         Sets,
         "<BillboardSets><BillboardSet Name=\"S\" Parent_node=\"A\" Material=\"M\">" + billboards +
             "</BillboardSet><BillboardSet Name=\"R\" Parent_node=\"\" Material=\"M\" Instanced=\"False\" />"
             "<BillboardSet Name=\"D\" Parent_node=\"A\" Instanced=\"True\" /></BillboardSets>",
         {"SelectItem A 0", "AddBillboardSet S M '' 1 0 0", "RefreshItem S", "CreateBillboardItem b0",
          "RefreshBillboardItem b0", "CreateBillboardItem No", "RefreshBillboardItem No", "CreateBillboardItem b2",
          "RefreshBillboardItem b2", "SelectItem  0", "CreateBillboardSet R M '' 0", "RefreshItem R"},
         BillboardLine("No")},
        {"sets merge",
         Vaultane::SM_MERGE,
         Sets,
         "<BillboardSets><BillboardSet Name=\"Old\" Parent_node=\"A\" Material=\"M\" />"
         "<BillboardSet Name=\"No\" Parent_node=\"A\" Material=\"M\" /></BillboardSets>",
         {"SelectItem A 0", "SelectItem A 0", "AddBillboardSet No M '' 1 0 0"},
         "Database - Billboard set instance ' Old ' already present. We cannot merge it into the current scene \n" +
             SetLine("No")},
        {"sets prefab",
         Vaultane::SM_PREFAB,
         Sets,
         "<BillboardSets><BillboardSet Name=\"Old\" Parent_node=\"\" Material=\"M\" />"
         "<BillboardSet Name=\"S\" Parent_node=\"Recorded\" Material=\"M\" /></BillboardSets>",
         {"SelectItem  0", "SelectItem P_ 0", "SelectItem Recorded 0", "SelectItem P_Anchor 0",
          "AddBillboardSet P_S M '' 1 0 0", "RefreshItem P_S"},
         "Database - Billboard set instance ' P_Old ' already present. We cannot create this prefab billboard set\n"},
        {"templates by path",
         Vaultane::SM_BY_PATH,
         Templates,
         "<BillboardSets><BillboardSet Name=\"T\" Parent_node=\"\" Material=\"M\" Instanced=\"True\">" + billboards +
             "</BillboardSet><BillboardSet Name=\"No\" Parent_node=\"A\" Material=\"M\" /></BillboardSets>",
         {"CreateBillboardSetTemplate P_T M", "RefreshBillboardItem T", "CreateBillboardItem b0",
          "RefreshBillboardItem b0", "CreateBillboardItem No", "RefreshBillboardItem No", "CreateBillboardItem b2",
          "RefreshBillboardItem b2", "CreateBillboardSetTemplate P_No M"},
         "Database - Reading billboard template ' No ' failed. The scene may not look correctly\n"
         "Database - Reading billboard set template ' No ' failed. The scene may not look correctly\n"},
        {"templates merge make nothing",
         Vaultane::SM_MERGE,
         Templates,
         "<BillboardSets><BillboardSet Name=\"T\" Parent_node=\"A\" Material=\"M\">" + billboards +
             "</BillboardSet></BillboardSets>",
         {},
         ""},
    };
    for (const Case& c : cases)
    {
        Graphics().BillboardSetRemoveAll();
        // Old is the clash for the merge case and P_Old for the prefab case, whose names are
        // prefixed before they are looked up.
        Graphics().BillboardSetAdd("Old");
        Graphics().BillboardSetAdd("P_Old");
        // Drops the scene file of an earlier case. remove_all is no error when nothing is there,
        // so the first case passes too.
        std::filesystem::remove_all(scene + "/billboardsets.xml");
        TestSupport::WriteFile((c.stage == Sets ? scene : project) + "/billboardsets.xml", c.file);
        TestSupport::CRecordingEditor editor(Graphics());
        // Template creations reach the editor with the prefix, so the plain name alone would not
        // refuse them.
        editor.refusedNames = {"No", "P_No"};
        stages.SetPrefab("P_", "Anchor", "Recorded");
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);

        Run(true, c.stage, &editor, c.mode);

        // The fixture's log goes back before caseLog ends with this turn of the loop; otherwise
        // the database log would point at a destroyed object.
        Vaultane::SetDatabaseLog(&log);
        EXPECT_EQ(c.calls, editor.calls) << c.label;
        EXPECT_EQ(c.lines, caseLog.Text()) << c.label;
    }
}

TEST_F(BillboardSetStagesTest, AnEditorWithoutTheBillboardToolCostsTheElement)
{
    // R has no parent and needs CreateBillboardSet; S has one and goes through AddBillboardSet.
    // The two sets therefore depend on the billboard tool in different ways.
    TestSupport::WriteFile(scene + "/billboardsets.xml",
                           "<BillboardSets><BillboardSet Name=\"R\" Parent_node=\"\" />"
                           "<BillboardSet Name=\"S\" Parent_node=\"A\"><Billboards><Billboard Name=\"b\" />"
                           "</Billboards></BillboardSet></BillboardSets>");
    TestSupport::CRecordingEditor editor(Graphics());
    editor.withBillboardTool = false;
    Run(true, Sets, &editor);
    // R is lost whole. S is made without the tool and loses only its billboard, so the second line
    // names b and not S.
    EXPECT_EQ(SetLine("R") + BillboardLine("b"), log.Text());
    EXPECT_TRUE(Graphics().HasBillboardSet("S"));
}

}
