// The billboard chain stage and its template twin through the real graphics
// facade on the headless harness: the element order on save and load, the
// counts, the "Template" split between scene and project files, the
// "Visible" rule, the editor roads, and hand-made files the writer never
// produces.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Log.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IBillboardChain;
using Vaultane::CFileSystemDatabaseSerializerInterface;

/// The serializer with the run state a chain stage reads.
class CChainStageRunner : public CFileSystemDatabaseSerializerInterface
{
public:
    // Has to run before a stage is called, because the stage reads its mode, folders and
    // interfaces from these members. Both folders are created on saves and loads alike, so a stage
    // finds its directory even when a test has written no file. The prefab names are not touched
    // here.
    void Prepare(bool load, std::uint16_t runMode, const std::string& graphicsFolder,
                 TorvaneApi::IGraphicsInterface* graphics, TorvaneApi::IQuernelInterface* editor)
    {
        loading = load;
        mode = runMode;
        paths.sceneGraphics = graphicsFolder + "/scene";
        paths.projectGraphics = graphicsFolder + "/project";
        std::filesystem::create_directories(paths.sceneGraphics);
        std::filesystem::create_directories(paths.projectGraphics);
        modules.graphics = graphics;
        modules.editor = editor;
    }
    // These names stay in the runner across Prepare, so one call holds for later runs until it is
    // called again. With "P_", "Holder" and "Top", a chain A loads as P_A, and a parent recorded
    // as Top leads to P_Holder.
    void SetPrefab(const std::string& prefix, const std::string& parent, const std::string& recorded)
    {
        names.prefabPrefix = prefix;
        names.prefabParent = parent;
        names.savedPrefabParent = recorded;
    }
};

// Pointers to the two stages let one Run helper drive either of them, and they can be compared to
// tell which file a stage works on.
const auto SceneChains = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChainInstances;
const auto TemplateChains = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChainTemplates;

// The harness, the runner and the mark are built anew for every test, since the framework makes a
// fresh fixture object each time. Chains, nodes and prefab names therefore carry over only inside
// one test, where the loops clear what they reuse.
class BillboardChainStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    typedef void (CFileSystemDatabaseSerializerInterface::*Stage)();

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    // Runs one stage with a complete run state. Load flag, mode, graphics and editor are set again
    // on each call, so an editor or a prefab mode from an earlier run does not leak into the next
    // one. The defaults give a by-path run with graphics and without an editor.
    void Run(bool load, Stage stage, TorvaneApi::IQuernelInterface* editor = nullptr,
             std::uint16_t mode = Vaultane::SM_BY_PATH, bool withGraphics = true)
    {
        runner.Prepare(load, mode, folder, withGraphics ? &Graphics() : nullptr, editor);
        (runner.*stage)();
    }

    std::string SceneFile() const { return TestSupport::ReadFile(folder + "/scene/billboardchains.xml"); }
    std::string ProjectFile() const { return TestSupport::ReadFile(folder + "/project/billboardchains.xml"); }
    void WriteSceneFile(const std::string& text) const
    {
        // The test writes the file before Run, and so before Prepare would create the folder.
        std::filesystem::create_directories(folder + "/scene");
        TestSupport::WriteFile(folder + "/scene/billboardchains.xml", text);
    }

    /// A chain of `chains` chains of up to `max` elements, under the node.
    IBillboardChain* MakeChain(const std::string& name, unsigned int chains, unsigned int max,
                               const std::string& node = "")
    {
        // The counts are set before a test pushes elements, as Push needs its chain index to
        // exist. An empty node name leaves the chain unattached; any other name must belong to a
        // node that has already been added.
        IBillboardChain* chain = Graphics().BillboardChainAdd(name);
        chain->SetMaxChainElements(max);
        chain->SetNumberOfChains(chains);
        if (!node.empty())
            Graphics().NodeGet(node)->AttachBillboardChain(chain);
        return chain;
    }
    /// Adds an element of that width at the head of the chain.
    static void Push(IBillboardChain& chain, unsigned int index, float width)
    {
        // The width is also used as the x position, so it serves as the element's identity: the
        // tests tell elements and their order apart by width alone.
        chain.AddChainElement(index, TorvaneMath::CVector3(width, 0, 0), width, 0,
                              TorvaneApi::CColourValue(1, 1, 1, 1));
    }
    /// The widths of one chain from the head to the tail.
    static std::vector<float> Widths(IBillboardChain& chain, unsigned int index)
    {
        std::vector<float> widths;
        // Element 0 is the head. Since Push adds at the head, pushing 3, 2, 1 reads back as 1, 2,
        // 3.
        for (unsigned int j = 0; j < chain.GetChainElementNum(index); ++j)
            widths.push_back(chain.GetChainElementWidth(index, j));
        return widths;
    }

    /// Starts a new stretch of the log for Logged.
    void MarkLog() { mark = log.Lines().size(); }
    /// What was logged since MarkLog.
    std::string Logged() const
    {
        // The texts are joined without a separator, as the expected lines bring their own newline.
        // The severity in the second member is dropped, so a test that cares about it reads the
        // log directly.
        std::string text;
        const auto lines = log.Lines();
        for (std::size_t i = mark; i < lines.size(); ++i)
            text += lines[i].first;
        return text;
    }

    TestSupport::CHeadlessFacade harness;
    CChainStageRunner runner;
    // Starts at zero, so in a test that does not call MarkLog, Logged covers everything since the
    // fixture was set up.
    std::size_t mark = 0;
};

/// A hand-made scene file of one chain element (the rows given) per entry.
std::string OneChainFile(const std::string& chainAttributes, const std::string& chains, const std::string& rows = "")
{
    // The `chains` text must begin with the attributes of Chains and contain the ">" that ends its
    // opening tag, because only "<Chains " and the closing tag are added around it. The rows land
    // after Chains, directly under the chain.
    return "<BillboardChains><BillboardChain " + chainAttributes + "><Chains " + chains + "</Chains>" + rows +
           "</BillboardChain></BillboardChains>";
}

// The element has no Index attribute, so its place comes from document order. std::to_string
// writes six decimals, so a width of 2 becomes "2.000000".
std::string Element(const std::string& name, float width)
{
    return "<Element Name=\"" + name + "\"><Width Custom=\"False\" Value=\"" + std::to_string(width) +
           "\" /></Element>";
}

// Covers a full circle: save, remove everything, load, compare, save again. Trail has three chains
// holding three, zero and one elements, so a filled, an empty and a later filled chain all have to
// keep their index.
TEST_F(BillboardChainStagesTest, ChainsRoundTripTailFirstAndSaveAgainToTheSameFile)
{
    Graphics().NodeGet("SceneRoot")->AddChildNode(Graphics().NodeAdd("Arm"));
    IBillboardChain* trail = MakeChain("Trail", 3, 5, "Arm");
    for (float width : {3.0f, 2.0f, 1.0f}) // C, B, A: A ends at the head
        Push(*trail, 0, width);
    Push(*trail, 2, 7.0f);
    IBillboardChain* loose = MakeChain("Loose", 1, 2);
    IBillboardChain* pattern = MakeChain("Pattern", 1, 2);
    // This property alone decides which stage writes the chain: Pattern goes to the project file
    // and is left out of the scene file.
    pattern->SetPropertyValue("Template", "True");

    Run(false, SceneChains);
    Run(false, TemplateChains);
    const std::string scene = SceneFile();
    const std::string project = ProjectFile();
    const std::size_t second = scene.find("<Chain Index=\"1\"");
    ASSERT_NE(std::string::npos, second);
    EXPECT_NE(std::string::npos, scene.find("<Elements />", second)) << "chain 1 is written empty";
    // Each search returns the first match, which is in chain 0. The check that the last one lies
    // before `second` makes sure that no element of a later chain was picked up instead.
    const std::size_t c = scene.find("<Element Index=\"0\"");
    const std::size_t b = scene.find("<Element Index=\"1\"");
    const std::size_t a = scene.find("<Element Index=\"2\"");
    ASSERT_TRUE(c < b && b < a && a < second) << scene;
    // Loading adds at the head, so the file has to start with the tail. Index 0 is width 3, then
    // 2, then 1; adding them in that order puts 1 back at the head. Writing the head first would
    // reverse the chain on every save and load.
    EXPECT_NE(std::string::npos, scene.find("Value=\"3", c)) << "the tail is written first";
    EXPECT_NE(std::string::npos, scene.find("Name=\"Trail\" Material=\"BaseWhiteNoLighting\" Parent_node=\"Arm\" "
                                            "Template=\"\" Instanced=\"False\""))
        << scene;
    EXPECT_NE(std::string::npos, scene.find("<Chains Number_of_chains=\"3\" Max_chain_elements=\"5\">"));
    EXPECT_EQ(std::string::npos, scene.find("Pattern")) << "templates stay out of scene files";
    EXPECT_NE(std::string::npos, project.find("Name=\"Pattern\""));
    EXPECT_EQ(std::string::npos, project.find("Trail")) << "scene chains stay out of project files";
    EXPECT_EQ(std::string::npos, project.find("Instanced"));

    // With the chains gone, whatever is found after the load must have come from the files.
    Graphics().BillboardChainRemove(trail);
    Graphics().BillboardChainRemove(loose);
    Graphics().BillboardChainRemove(pattern);
    Run(true, SceneChains);
    Run(true, TemplateChains);
    // No MarkLog was called, so this covers the two saves as well as the two loads.
    EXPECT_EQ("", Logged());
    IBillboardChain* back = Graphics().BillboardChainGet("Trail");
    ASSERT_NE(nullptr, back);
    EXPECT_EQ("Arm", back->GetPropertyValue("Parent_node"));
    EXPECT_EQ(3u, back->GetNumberOfChains());
    EXPECT_EQ(5u, back->GetMaxChainElements());
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f, 3.0f}), Widths(*back, 0));
    EXPECT_EQ(0u, back->GetChainElementNum(1));
    EXPECT_EQ((std::vector<float>{7.0f}), Widths(*back, 2));
    EXPECT_TRUE(Graphics().BillboardChainGet("Pattern")->GetPropertyValueAsBool("Template"));

    // Comparing the whole text catches any written value that the load dropped or changed,
    // including ones that have no check of their own above.
    Run(false, SceneChains);
    Run(false, TemplateChains);
    EXPECT_EQ(scene, SceneFile());
    EXPECT_EQ(project, ProjectFile());
}

// Elements beyond the maximum push out the tail. With a maximum of 2, widths 4, 3, 2 give the
// chain 4, then 3 4, then 2 3, so the element written first is lost. This is accepted input and
// logs nothing.
TEST_F(BillboardChainStagesTest, MoreElementsThanTheMaximumKeepTheNewest)
{
    WriteSceneFile(OneChainFile("Name=\"Full\" Instanced=\"False\"",
                                "Number_of_chains=\"1\" Max_chain_elements=\"2\"><Chain Index=\"0\"><Elements>" +
                                    Element("e0", 4) + Element("e1", 3) + Element("e2", 2) + "</Elements></Chain>"));
    Run(true, SceneChains);
    EXPECT_EQ("", Logged());
    EXPECT_EQ((std::vector<float>{2.0f, 3.0f}), Widths(*Graphics().BillboardChainGet("Full"), 0));
}

// The chain is hidden in both rounds. At distance 25 the scene file still says True, while at
// distance 0 it says False. The template file gives False in both rounds, so the rendering
// distance plays no part there.
TEST_F(BillboardChainStagesTest, VisibleIsSavedTrueWhileTheChainIsDrawnAtSomeDistance)
{
    for (const char* distance : {"25", "0"})
    {
        IBillboardChain* chain = MakeChain("Hidden", 1, 2);
        chain->SetVisible(false);
        chain->SetRenderingDistance(std::stof(distance));
        Run(false, SceneChains);
        // Converting to std::string compares the characters; comparing the bare pointers would
        // compare addresses.
        const std::string expected = std::string(distance) == "0" ? "False" : "True";
        EXPECT_NE(std::string::npos, SceneFile().find("<Visible Custom=\"False\" Value=\"" + expected + "\""))
            << distance;
        // The same chain becomes a template only after the scene save, so both files describe one
        // and the same state.
        chain->SetPropertyValue("Template", "True");
        Run(false, TemplateChains);
        EXPECT_NE(std::string::npos, ProjectFile().find("<Visible Custom=\"False\" Value=\"False\""))
            << "templates are written as they report";
        // The next round adds a chain under the same name, so this one has to go first.
        Graphics().BillboardChainRemove(chain);
    }
}

// The counts come from the Chains attributes. The rows with 9 and 1 disagree with the attributes 3
// and 2 on purpose, and the element sits in chain 1, the one that would disappear if the count
// were set to 1 after the elements were read.
TEST_F(BillboardChainStagesTest, CountRowsUnderTheChainChangeNothing)
{
    WriteSceneFile(OneChainFile("Name=\"Kept\"",
                                "Number_of_chains=\"2\" Max_chain_elements=\"3\"><Chain Index=\"1\"><Elements>" +
                                    Element("e0", 5) + "</Elements></Chain>",
                                "<Max_chain_elements Custom=\"False\" Value=\"9\" />"
                                "<Number_of_chains Custom=\"False\" Value=\"1\" />"));
    Run(true, SceneChains);
    IBillboardChain* chain = Graphics().BillboardChainGet("Kept");
    EXPECT_EQ(2u, chain->GetNumberOfChains());
    EXPECT_EQ(3u, chain->GetMaxChainElements());
    EXPECT_EQ(1u, chain->GetChainElementNum(1)) << "the element survives the count rows";
    EXPECT_EQ("", Logged());

    // Inside a collection element the same names are rows like any other.
    Graphics().BillboardChainRemoveAll();
    // The row now sits one level deeper, inside Group, and is applied: the maximum becomes 6
    // instead of the 3 given by the attribute.
    WriteSceneFile(OneChainFile("Name=\"Kept\"", "Number_of_chains=\"2\" Max_chain_elements=\"3\">",
                                "<Group><Max_chain_elements Custom=\"False\" Value=\"6\" /></Group>"));
    Run(true, SceneChains);
    EXPECT_EQ(6u, Graphics().BillboardChainGet("Kept")->GetMaxChainElements());
    EXPECT_EQ("", Logged());
}

// In prefab mode the save picks chains by their Prefab_state and sets it back to False once
// written, so the mark holds for one save and a chain must be marked again for the next.
TEST_F(BillboardChainStagesTest, PrefabSaveWritesMarkedChainsOnlyAndUnmarksThem)
{
    IBillboardChain* marked = MakeChain("Marked", 1, 2);
    marked->SetPropertyValue("Prefab_state", "True");
    MakeChain("Plain", 1, 2);
    Run(false, SceneChains, nullptr, Vaultane::SM_PREFAB);
    EXPECT_NE(std::string::npos, SceneFile().find("Marked"));
    EXPECT_EQ(std::string::npos, SceneFile().find("Plain"));
    EXPECT_EQ("False", marked->GetPropertyValue("Prefab_state"));
}

// Chain names get the prefix, and so do parent names, except for SceneRoot: A stays under the real
// root while B's parent Arm becomes P_Arm.
TEST_F(BillboardChainStagesTest, PrefabLoadKeepsTheSceneRootAndPrefixesTheRest)
{
    // The node is created under its prefixed name before the load, because that is the name by
    // which chain B refers to its parent afterwards.
    Graphics().NodeGet("SceneRoot")->AddChildNode(Graphics().NodeAdd("P_Arm"));
    WriteSceneFile("<BillboardChains><BillboardChain Name=\"A\" Parent_node=\"SceneRoot\" Instanced=\"True\">"
                   "<Chains Number_of_chains=\"1\" Max_chain_elements=\"2\" /></BillboardChain>"
                   "<BillboardChain Name=\"B\" Parent_node=\"Arm\" Instanced=\"True\">"
                   "<Chains Number_of_chains=\"1\" Max_chain_elements=\"2\" /></BillboardChain></BillboardChains>");
    runner.SetPrefab("P_", "Holder", "Top");
    Run(true, SceneChains, nullptr, Vaultane::SM_PREFAB);
    EXPECT_EQ("", Logged());
    EXPECT_TRUE(Graphics().BillboardChainGet("P_A")->IsAttached());
    EXPECT_EQ("P_Arm", Graphics().BillboardChainGet("P_B")->GetPropertyValue("Parent_node"));
}

// Saving with no graphics interface must not replace an existing file with an empty one. The text
// put in beforehand has to come back unchanged from both stages, and each stage logs one line.
TEST_F(BillboardChainStagesTest, WithoutGraphicsASaveKeepsTheFilesAndWarns)
{
    for (Stage stage : {SceneChains, TemplateChains})
    {
        const std::string path = folder + (stage == SceneChains ? "/scene" : "/project") + "/billboardchains.xml";
        // Nothing has run Prepare for this stage yet, so its folder may not exist.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        TestSupport::WriteFile(path, "<BillboardChains />");
        Run(false, stage, nullptr, Vaultane::SM_BY_PATH, false);
        EXPECT_EQ("<BillboardChains />", TestSupport::ReadFile(path));
    }
    ASSERT_EQ(2u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
}

// ---- the editor roads -----------------------------------------------------------

struct SChainRoad
{
    const char* name;
    std::uint16_t mode;
    bool withEditor;
    const char* attributes; ///< of the second chain, after "Name"
    // The expected editor calls as a single string joined by "|", held in the first entry. An
    // empty vector means that no call is expected.
    std::vector<std::string> calls;
    std::string line; ///< the one line logged, or ""
};

// Runs one small file through the modes, with and without an editor, and compares the exact
// sequence of editor calls. The order matters: the parent is selected before the chain is created,
// the number of chains is changed before elements are appended, and an element is found and
// refreshed right after its own append.
TEST_F(BillboardChainStagesTest, EditorRoadsByModeAndClash)
{
    const std::string explorerRoad = "SelectItem Arm 0|SelectItem Arm 0|AddBillboardChain Second BaseWhite '' 1 0 0|"
                                     "RefreshItem Second|ChangeNumberOfChains 1|AppendChainElement Second 0|"
                                     "FindChainElement e0|RefreshChainItem e0";
    // In the clash roads the calls stop after the selections, so the clash is noticed before
    // anything is created. In the prefab road the parent Top equals the recorded parent, which
    // brings in P_Holder. There the creation call gets the plain name Second, while the refresh
    // uses P_Second.
    const std::vector<SChainRoad> roads{
        {"under a node", Vaultane::SM_BY_PATH, true, "Material=\"BaseWhite\" Parent_node=\"Arm\"",
         {explorerRoad}, ""},
        {"no node", Vaultane::SM_BY_PATH, true, "Material=\"BaseWhite\" Parent_node=\"\"",
         {"SelectItem  0|CreateBillboardChain Second BaseWhite '' 0|RefreshItem Second|ChangeNumberOfChains 1|"
          "AppendChainElement Second 0|FindChainElement e0|RefreshChainItem e0"},
         ""},
        {"instanced, elements still through the editor", Vaultane::SM_BY_PATH, true,
         "Parent_node=\"Arm\" Instanced=\"True\"", {"AppendChainElement Second 0|FindChainElement e0|RefreshChainItem e0"},
         ""},
        {"merge clash", Vaultane::SM_MERGE, true, "Name=\"First\" Parent_node=\"Arm\"", {"SelectItem Arm 0"},
         "Database - Billboard chain instance ' First ' already present. We cannot merge it into the current scene \n"},
        {"merge clash without an editor", Vaultane::SM_MERGE, false, "Name=\"First\"", {},
         "Database - Reading billboard chain instance ' First ' failed. The scene may not look correctly\n"},
        {"prefab", Vaultane::SM_PREFAB, true, "Material=\"BaseWhite\" Parent_node=\"Top\"",
         {"SelectItem Top 0|SelectItem P_Holder 0|SelectItem Top 0|AddBillboardChain Second BaseWhite '' 1 0 0|"
          "RefreshItem P_Second|ChangeNumberOfChains 1|AppendChainElement Second 0|FindChainElement e0|"
          "RefreshChainItem e0"},
         ""},
        {"prefab clash", Vaultane::SM_PREFAB, true, "Name=\"First\" Parent_node=\"Top\"",
         {"SelectItem Top 0|SelectItem P_Holder 0"},
         "Database - Billboard chain instance ' P_First ' already present. We cannot create this prefab billboard "
         "chain\n"},
    };
    for (const SChainRoad& road : roads)
    {
        SCOPED_TRACE(road.name);
        Graphics().BillboardChainRemoveAll();
        // SceneRoot is still found after this, so only Arm has to be added again.
        Graphics().NodeRemoveAll();
        Graphics().NodeGet("SceneRoot")->AddChildNode(Graphics().NodeAdd("Arm"));
        // Plants the chain that the clash roads run into. A prefab load looks for the prefixed
        // name, so in that mode the planted chain must be P_First to clash with First.
        Graphics().BillboardChainAdd(road.mode == Vaultane::SM_PREFAB ? "P_First" : "First");
        // Marking after the setup keeps anything logged while preparing the road out of the
        // comparison.
        MarkLog();
        std::string attributes = road.attributes;
        // Roads that clash bring their own name, First; the others get Second, which is free.
        if (attributes.find("Name=") == std::string::npos)
            attributes = "Name=\"Second\" " + attributes;
        WriteSceneFile(OneChainFile(attributes, "Number_of_chains=\"1\" Max_chain_elements=\"2\"><Chain Index=\"0\">"
                                                "<Elements>" + Element("e0", 2) + "</Elements></Chain>"));
        // A new editor per road starts with an empty call list.
        TestSupport::CRecordingEditor editor(Graphics());
        runner.SetPrefab("P_", "Holder", "Top");
        Run(true, SceneChains, road.withEditor ? &editor : nullptr, road.mode);
        std::string calls;
        for (const std::string& call : editor.calls)
            calls += (calls.empty() ? "" : "|") + call;
        EXPECT_EQ(road.calls.empty() ? "" : road.calls[0], calls);
        EXPECT_EQ(road.line, Logged());
        // A road with no expected line must end with a complete chain, whichever way it was
        // created. The clash roads have no chain named Second to look at.
        if (road.line.empty())
        {
            EXPECT_EQ((std::vector<float>{2.0f}), Widths(*Graphics().BillboardChainGet("Second"), 0));
        }
    }
}

// A chain or element that the editor does not deliver is logged once by name and skipped, and
// reading goes on with the next sibling. The Visible row of the refused chain adds no line of its
// own.
TEST_F(BillboardChainStagesTest, NullCreationsCostTheirOwnElementOnly)
{
    WriteSceneFile("<BillboardChains>"
                   "<BillboardChain Name=\"Refused\"><Chains Number_of_chains=\"1\" Max_chain_elements=\"2\" />"
                   "<Visible Custom=\"False\" Value=\"False\" /></BillboardChain>"
                   "<BillboardChain Name=\"Next\"><Chains Number_of_chains=\"1\" Max_chain_elements=\"3\">"
                   "<Chain Index=\"0\"><Elements>" +
                   Element("lost", 1) + Element("found", 2) + "</Elements></Chain></Chains></BillboardChain>"
                   "</BillboardChains>");
    TestSupport::CRecordingEditor editor(Graphics());
    editor.refusedChains = {"Refused"};
    editor.lostElements = {"lost"};
    Run(true, SceneChains, &editor);
    EXPECT_EQ("Database - Reading billboard chain instance ' Refused ' failed. The scene may not look correctly\n"
              "Database - Reading billboard chain instance data ' lost ' failed. The scene may not look correctly\n",
              Logged());
    EXPECT_FALSE(Graphics().HasBillboardChain("Refused"));
    IBillboardChain* next = Graphics().BillboardChainGet("Next");
    // The lost element was appended by the editor, but it got no rows.
    EXPECT_EQ((std::vector<float>{2.0f, 1.0f}), Widths(*next, 0));

    // Without the chain tool Next fails as well, although it is not on the refused list. There is
    // one line per chain and none for the elements inside.
    editor.withChainTool = false;
    Graphics().BillboardChainRemoveAll();
    MarkLog();
    Run(true, SceneChains, &editor);
    EXPECT_EQ("Database - Reading billboard chain instance ' Refused ' failed. The scene may not look correctly\n"
              "Database - Reading billboard chain instance ' Next ' failed. The scene may not look correctly\n",
              Logged());
}

// The file names Arm as parent and the node exists, yet the loaded template is unattached, so a
// missing node cannot be the reason. The maximum row of 1 is ignored like in scene files: applying
// it would leave one of the two elements.
TEST_F(BillboardChainStagesTest, TemplatesLoadUnattachedAndThroughTheEditorInItsOwnModesOnly)
{
    const std::string file =
        "<BillboardChains><BillboardChain Name=\"Pattern\" Material=\"BaseWhite\" Parent_node=\"Arm\" "
        "Template=\"True\"><Chains Number_of_chains=\"1\" Max_chain_elements=\"4\"><Chain Index=\"0\"><Elements>" +
        Element("e0", 2) + Element("e1", 1) +
        "</Elements></Chain></Chains><Template Custom=\"False\" Value=\"True\" />"
        "<Max_chain_elements Custom=\"False\" Value=\"1\" /></BillboardChain></BillboardChains>";
    std::filesystem::create_directories(folder + "/project");
    TestSupport::WriteFile(folder + "/project/billboardchains.xml", file);
    Graphics().NodeGet("SceneRoot")->AddChildNode(Graphics().NodeAdd("Arm"));

    Run(true, TemplateChains);
    IBillboardChain* pattern = Graphics().BillboardChainGet("Pattern");
    EXPECT_FALSE(pattern->IsAttached());
    EXPECT_TRUE(pattern->GetPropertyValueAsBool("Template"));
    EXPECT_EQ((std::vector<float>{1.0f, 2.0f}), Widths(*pattern, 0));
    EXPECT_EQ("", Logged());

    for (std::uint16_t mode : {Vaultane::SM_BY_PATH, Vaultane::SM_MERGE})
    {
        Graphics().BillboardChainRemoveAll();
        TestSupport::CRecordingEditor editor(Graphics());
        Run(true, TemplateChains, &editor, mode);
        std::string calls;
        for (const std::string& call : editor.calls)
            calls += (calls.empty() ? "" : "|") + call;
        // A merge with an editor stops after the selection: the template is not created, even
        // though no chain of that name is present, and nothing is logged.
        if (mode == Vaultane::SM_MERGE)
        {
            EXPECT_EQ("SelectItem Arm 0", calls);
            EXPECT_FALSE(Graphics().HasBillboardChain("Pattern"));
            continue;
        }
        // Unlike a scene chain, a template is refreshed through RefreshChainItem. The append, find
        // and refresh calls are then repeated per element, so e0 is finished before e1 is
        // appended.
        EXPECT_EQ("SelectItem Arm 0|CreateBillboardChainTemplate Pattern BaseWhite|RefreshChainItem Pattern|"
                  "ChangeNumberOfChains 1|AppendChainElement Pattern 0|FindChainElement e0|RefreshChainItem e0|"
                  "AppendChainElement Pattern 0|FindChainElement e1|RefreshChainItem e1",
                  calls);
        EXPECT_EQ((std::vector<float>{1.0f, 2.0f}), Widths(*Graphics().BillboardChainGet("Pattern"), 0));
    }
    EXPECT_EQ("", Logged());
}

// ---- bad input --------------------------------------------------------------------

struct SBadChainFile
{
    const char* name;
    std::string chain; ///< the first chain element, whole
    std::string line;  ///< what is logged
};

// Each bad chain is followed by a sound one named Good, which must load completely. This shows
// that the error does not end the reading of the file, and the exact log text shows that it is
// reported without extra lines.
TEST_F(BillboardChainStagesTest, BadInputCostsTheElementOnly)
{
    // Chains is left open here, so each entry can add its own content and must close the tag
    // itself.
    const std::string counts = "<Chains Number_of_chains=\"1\" Max_chain_elements=\"2\">";
    const std::string data = "Database - Reading billboard chain instance data ' ";
    const std::string tail = " ' failed. The scene may not look correctly\n";
    // Where the fault lies decides what the line names: missing counts are reported with the
    // chain's name, a missing or too large index with the element's name. An element without a
    // name leaves two spaces between the quotes. A refused row gives two lines, the failure and
    // then the reason, while a row without a value is merely skipped.
    const std::vector<SBadChainFile> files{
        {"no name", "<BillboardChain>" + counts + "</Chains></BillboardChain>",
         "Database - Reading billboard chain instance '  ' failed. The scene may not look correctly\n"},
        {"no counts", "<BillboardChain Name=\"Bad\"><Chains><Chain Index=\"0\"><Elements>" + Element("e", 1) +
                          "</Elements></Chain></Chains></BillboardChain>",
         data + "Bad" + tail},
        {"no index", "<BillboardChain Name=\"Bad\">" + counts + "<Chain><Elements>" + Element("e", 1) +
                         "</Elements></Chain></Chains></BillboardChain>",
         data + "e" + tail},
        {"index past the chains", "<BillboardChain Name=\"Bad\">" + counts + "<Chain Index=\"4\"><Elements>" +
                                      Element("e", 1) + "</Elements></Chain></Chains></BillboardChain>",
         data + "e" + tail},
        {"element without a name", "<BillboardChain Name=\"Bad\">" + counts +
                                       "<Chain Index=\"0\"><Elements><Element /></Elements></Chain></Chains>"
                                       "</BillboardChain>",
         data + tail},
        {"unknown element row", "<BillboardChain Name=\"Bad\">" + counts + "<Chain Index=\"0\"><Elements>"
                                    "<Element Name=\"e\"><Nothing Value=\"1\" /></Element></Elements></Chain>"
                                    "</Chains></BillboardChain>",
         data + "e" + tail + "Database - billboardchains.xml: e Nothing '1' is refused (Property not found)\n"},
        {"unknown chain row", "<BillboardChain Name=\"Bad\">" + counts + "</Chains><Nothing Value=\"1\" />"
                              "</BillboardChain>",
         "Database - Reading billboard chain instance ' Bad" + tail +
             "Database - billboardchains.xml: Bad Nothing '1' is refused (Property not found)\n"},
        {"row without a value", "<BillboardChain Name=\"Bad\">" + counts + "</Chains><Visible Custom=\"False\" />"
                                "</BillboardChain>",
         "Database - Row ' Visible ' of ' Bad ' has no value and is skipped\n"},
    };
    for (const SBadChainFile& file : files)
    {
        SCOPED_TRACE(file.name);
        // The files use the names Bad and Good again, so chains from the previous round must be
        // gone or the checks on Good could pass without a load.
        Graphics().BillboardChainRemoveAll();
        MarkLog();
        WriteSceneFile("<BillboardChains>" + file.chain +
                       "<BillboardChain Name=\"Good\"><Chains Number_of_chains=\"1\" Max_chain_elements=\"2\">"
                       "<Chain Index=\"0\"><Elements>" +
                       Element("g", 3) + "</Elements></Chain></Chains></BillboardChain></BillboardChains>");
        Run(true, SceneChains);
        EXPECT_EQ(file.line, Logged());
        ASSERT_TRUE(Graphics().HasBillboardChain("Good"));
        EXPECT_EQ((std::vector<float>{3.0f}), Widths(*Graphics().BillboardChainGet("Good"), 0));
    }

    // Here the XML itself is cut off inside a tag, so there is no element to blame and the file as
    // a whole fails with a single line.
    Graphics().BillboardChainRemoveAll();
    MarkLog();
    WriteSceneFile("<BillboardChains><BillboardChain Name=\"Cut\"><Chains");
    Run(true, SceneChains);
    EXPECT_EQ(1, log.Count("Failed to read")) << "a malformed file gives TinyXML's error only";
    EXPECT_EQ(1u, log.Lines().size() - mark);
}

}
