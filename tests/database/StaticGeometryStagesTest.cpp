// The static geometry stage and the build stage through the real graphics
// facade on the headless harness, and the paths file: geometries round
// trip with their rows and come back unbuilt; the editor is asked for each
// one in every mode but prefab, where the file is neither written nor read;
// a refused geometry is passed over without a line; an instanced one takes
// the graphics interface; bad elements cost themselves only. The paths file
// is written empty and read for nothing.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StageSerializer.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IStaticGeometry;

// Gives the whole log line, final newline included, so a test can compare it with one logged line
// or with the full log text. A nameless element is expected with an empty name, which leaves two
// spaces between the quotes.
std::string GeometryFailure(const std::string& name)
{
    return "Database - Reading graphics mesh instance ' " + name + " ' failed. The scene may not look correctly\n";
}

// Compared with the type each logged line carries as its second member.
const int kError = 1, kWarning = 2;

/// The texts of the lines of that type.
std::vector<std::string> LinesOf(const TestSupport::CMemoryLog& log, int type)
{
    // Log order is kept, so comparing the result with a list checks the order of the lines as well
    // as their texts.
    std::vector<std::string> texts;
    for (const TestSupport::CMemoryLog::Line& line : log.Lines())
        if (line.second == type)
            texts.push_back(line.first);
    return texts;
}

// Runs the static geometry and path stages against the harness's facade, with the files in the
// test's own folder. A test builds a scene or writes a file, calls Run, then looks at the facade,
// the file and the log.
class StaticGeometryStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    // Points the stages at the base's folder and the harness's facade. Run changes neither, so a
    // test that replaces one of them does so for all of its later stage calls.
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        stages.paths.sceneGraphics = folder;
        stages.modules.graphics = &Graphics();
    }

    // Undoes SetUp in reverse: the geometries go while the facade that owns them is still there,
    // then the base cleans up.
    void TearDown() override
    {
        ClearGeometries();
        LoggedFolderTest::TearDown();
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    // Sets the direction, mode and editor on each call, so an editor from an earlier call does not
    // linger. With the default null editor the geometries are made through the graphics interface.
    // The prefab prefix is left as the test set it.
    void Run(bool load, std::uint16_t mode = Vaultane::SM_BY_PATH, TorvaneApi::IQuernelInterface* editor = nullptr)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.modules.editor = editor;
        stages.SerializeGraphicsStaticGeometryInstances();
    }

    std::string File() const { return TestSupport::ReadFile(folder + "/sentities.xml"); }
    void WriteFile(const std::string& text) { TestSupport::WriteFile(folder + "/sentities.xml", text); }

    // Walks a copied list of names, so removing a geometry does not disturb the list being walked.
    void ClearGeometries()
    {
        for (const std::string& name : GeometryNames())
            Graphics().StaticGeometryRemove(name);
    }

    /// The geometries' names, in the graphics engine's (name) order.
    std::vector<std::string> GeometryNames()
    {
        std::vector<std::string> names;
        for (IStaticGeometry* geometry : Graphics().StaticGeometryGetAll())
            names.push_back(geometry->GetName());
        return names;
    }

    // Declared before the stages, so it is destroyed after them: they keep a pointer to its
    // facade.
    TestSupport::CHeadlessFacade harness;
    TestSupport::CStageSerializer stages;
};

// Rocks is added before Grass, yet Grass must come first in the file, since the engine lists
// geometries by name. Rocks carries values that differ from Grass's, so a row that was lost or
// given to the wrong element would show.
TEST_F(StaticGeometryStagesTest, GeometriesRoundTripWithTheirRowsAndComeBackUnbuilt)
{
    IStaticGeometry* shadowed = Graphics().StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, true);
    shadowed->SetPropertyValue("Built", "True");
    shadowed->SetRegionDimensions(TorvaneMath::CVector3(50, 100, 100));
    shadowed->SetOrigin(TorvaneMath::CVector3(0, -3, 0));
    Graphics().StaticGeometryAdd("Unsaved", TorvaneApi::GSGT_NORMAL, false)->SetSerializable(false);
    Graphics().StaticGeometryAdd("Grass", TorvaneApi::GSGT_NORMAL, false);
    Run(false);
    const std::string saved = File();
    // A find result of 0 means the file starts with this text, so no XML declaration may come
    // before it.
    EXPECT_EQ(0u, saved.find("<Static_geometries>\n    <Static_geometry Name=\"Grass\">\n        <Position>"));
    EXPECT_EQ(std::string::npos, saved.find("Unsaved"));
    EXPECT_EQ(std::string::npos, saved.find("Parent_node"));
    EXPECT_NE(std::string::npos, saved.find("<Built Custom=\"False\" Value=\"True\" />"));

    // Without this the load would meet names already in use, which fail with an Error, and the
    // checks below would see the old objects.
    ClearGeometries();
    Run(true);
    EXPECT_EQ("", log.Text());
    ASSERT_EQ((std::vector<std::string>{"Grass", "Rocks"}), GeometryNames());
    IStaticGeometry* loaded = Graphics().StaticGeometryGet("Rocks");
    EXPECT_TRUE(loaded->GetCastShadows());
    EXPECT_FALSE(Graphics().StaticGeometryGet("Grass")->GetCastShadows());
    EXPECT_EQ(50.0f, loaded->GetRegionDimensions().x);
    EXPECT_EQ(-3.0f, loaded->GetOrigin().y);
    // Stored, not acted on: the build stage builds it once its meshes are in.
    EXPECT_EQ("True", loaded->GetPropertyValue("Built"));
    EXPECT_EQ(0u, loaded->GetVisibilityFlags());
    // The loaded Rocks is not built, yet its row must again say True. The save therefore has to
    // write the stored value and not the actual state, or a load followed by a save would lose the
    // request to build.
    Run(false);
    EXPECT_EQ(saved, File());
}

// One way to load an element, and whether the editor is expected to be asked for it.
struct SEditorRoad
{
    std::uint16_t mode;
    const char* instanced; ///< the element's "Instanced", null: none
    bool throughEditor;
};

TEST_F(StaticGeometryStagesTest, TheEditorMakesEachGeometryUnlessItIsInstancedOrAPrefab)
{
    // A missing attribute and "False" both lead to the editor, while "True" and "Yes" both count
    // as instanced and go past it. Prefab mode loads nothing and has its own test.
    const SEditorRoad roads[] = {
        {Vaultane::SM_BY_PATH, nullptr, true},     {Vaultane::SM_SNAPSHOT, "False", true},
        {Vaultane::SM_MERGE, nullptr, true},       {Vaultane::SM_BY_PATH, "True", false},
        {Vaultane::SM_MERGE, "Yes", false},
    };
    for (const SEditorRoad& road : roads)
    {
        SCOPED_TRACE(std::to_string(road.mode) + (road.instanced ? road.instanced : " none"));
        // Null leaves the attribute out altogether instead of writing it empty: the tag is then
        // Name="G" alone, against Name="G" Instanced="Yes" for the last case.
        const std::string instanced = road.instanced ? std::string(" Instanced=\"") + road.instanced + "\"" : "";
        WriteFile("<Static_geometries><Static_geometry Name=\"G\"" + instanced +
                  "><Cast_shadows Value=\"True\" /></Static_geometry></Static_geometries>");
        TestSupport::CRecordingEditor editor(Graphics());
        Run(true, road.mode, &editor);
        // Comparing whole lists fixes the number and order of the calls: one add, then one
        // refresh, or no call at all for an instanced element.
        const std::vector<std::string> expected =
            road.throughEditor ? std::vector<std::string>{"AddStaticGeometry G 0", "RefreshStaticGeometry G"}
                               : std::vector<std::string>{};
        EXPECT_EQ(expected, editor.calls);
        EXPECT_EQ("", log.Text());
        // Holds on both roads, so the element's rows are applied whoever made the geometry.
        EXPECT_TRUE(Graphics().StaticGeometryGet("G")->GetCastShadows());
        // The next case loads the same name, which must be free again.
        ClearGeometries();
    }
}

TEST_F(StaticGeometryStagesTest, APrefabNeitherWritesNorReadsTheFileOnEitherRoad)
{
    const std::string kept = "<Static_geometries><Static_geometry Name=\"G\" /></Static_geometries>";
    TestSupport::CRecordingEditor editor(Graphics());
    // The casts give both entries one type, without which the braced list could not be deduced
    // from a null pointer and an editor.
    for (TorvaneApi::IQuernelInterface* road : {static_cast<TorvaneApi::IQuernelInterface*>(nullptr),
                                                static_cast<TorvaneApi::IQuernelInterface*>(&editor)})
    {
        WriteFile(kept);
        stages.names.prefabPrefix = "P_";
        Run(true, Vaultane::SM_PREFAB, road);
        EXPECT_TRUE(GeometryNames().empty());
        // Gives the save something to write, so an unchanged file shows that it was skipped and
        // not that the scene was empty.
        Graphics().StaticGeometryAdd("Other", TorvaneApi::GSGT_NORMAL, false);
        Run(false, Vaultane::SM_PREFAB, road);
        EXPECT_EQ(kept, File());
        ClearGeometries();
    }
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ("", log.Text());
}

// Each element meets a different fate: the editor declines Refused, the second has no name, Taken
// is already in the scene, NoValue has one bad row before a good one, and Made is sound. Made
// comes last to show that nothing before it stopped the load.
TEST_F(StaticGeometryStagesTest, ARefusedOrBadElementCostsItselfOnly)
{
    Graphics().StaticGeometryAdd("Taken", TorvaneApi::GSGT_NORMAL, false);
    WriteFile("<Static_geometries>"
              "<Static_geometry Name=\"Refused\"><Cast_shadows Value=\"True\" /></Static_geometry>"
              "<Static_geometry Instanced=\"True\" />"
              "<Static_geometry Name=\"Taken\" Instanced=\"True\" />"
              "<Static_geometry Name=\"NoValue\" Instanced=\"True\"><Cast_shadows /><Visible Value=\"False\" />"
              "</Static_geometry>"
              "<Static_geometry Name=\"Made\" />"
              "</Static_geometries>");
    TestSupport::CRecordingEditor editor(Graphics());
    editor.refusedGeometries.insert("Refused");
    Run(true, Vaultane::SM_BY_PATH, &editor);
    // Taken is the geometry added before the load. NoValue is kept in spite of its bad row, and
    // the next check shows that the row after it was still read.
    EXPECT_EQ((std::vector<std::string>{"Made", "NoValue", "Taken"}), GeometryNames());
    EXPECT_FALSE(Graphics().StaticGeometryGet("NoValue")->IsVisible());
    // In the order of the file. Refused is not among them, because an editor that declines is no
    // error.
    const std::vector<std::string> errors = {GeometryFailure(""), GeometryFailure("Taken")};
    EXPECT_EQ(errors, LinesOf(log, kError));
    EXPECT_EQ(1u, LinesOf(log, kWarning).size()); // the row without "Value"
    // The instanced elements never reach the editor, and Refused gets no refresh because there is
    // no geometry to refresh.
    EXPECT_EQ((std::vector<std::string>{"AddStaticGeometry Refused 0", "AddStaticGeometry Made 0",
                                        "RefreshStaticGeometry Made"}),
              editor.calls);
}

// A needs the editor's tool and does not fall back on the graphics interface, so it fails with its
// line. B is instanced and does not need the tool.
TEST_F(StaticGeometryStagesTest, AnEditorWithoutTheToolFailsEachElementWithItsLine)
{
    WriteFile("<Static_geometries><Static_geometry Name=\"A\" /><Static_geometry Name=\"B\" Instanced=\"True\" />"
              "</Static_geometries>");
    TestSupport::CRecordingEditor editor(Graphics());
    editor.withStaticGeometryTool = false;
    Run(true, Vaultane::SM_BY_PATH, &editor);
    EXPECT_EQ((std::vector<std::string>{"B"}), GeometryNames());
    EXPECT_EQ(GeometryFailure("A"), log.Text());
}

// The end tag does not match the open element. A had already been read at that point, but a file
// that fails to parse is dropped whole.
TEST_F(StaticGeometryStagesTest, AMalformedFileLoadsNothing)
{
    WriteFile("<Static_geometries><Static_geometry Name=\"A\"></Static_geometries>");
    Run(true);
    EXPECT_TRUE(GeometryNames().empty());
    EXPECT_EQ(1u, LinesOf(log, kError).size()); // TinyXML's error
}

// Only the stages lose the module. TearDown reaches the facade through the harness, so clearing
// still works.
TEST_F(StaticGeometryStagesTest, TheBuildStageWithoutTheGraphicsModuleBuildsNothing)
{
    stages.modules.graphics = nullptr;
    EXPECT_NO_THROW(stages.BuildGraphicsStaticGeometries());
    EXPECT_EQ("", log.Text());
}

TEST_F(StaticGeometryStagesTest, ThePathsFileIsWrittenEmptyAndReadForNothing)
{
    const std::string paths = folder + "/paths.xml";
    TestSupport::WriteFile(paths, "<Paths><Path Name=\"P\" /></Paths>");
    stages.loading = true;
    stages.SerializePathInstances();
    EXPECT_TRUE(Graphics().StaticGeometryGetAll().empty());
    EXPECT_EQ("", log.Text());

    // The file held a path until now, so a size of zero shows that the save replaced the old text.
    stages.loading = false;
    stages.SerializePathInstances();
    EXPECT_TRUE(std::filesystem::exists(paths));
    EXPECT_EQ(0u, std::filesystem::file_size(paths));
    // Loads the file just emptied, then one that is gone. Neither may log, although an empty file
    // costs a Warning in a plain CStageDocument load.
    stages.loading = true;
    stages.SerializePathInstances();
    std::filesystem::remove(paths);
    stages.SerializePathInstances();
    EXPECT_EQ("", log.Text());

    // A missing Graphics folder is made for the file written into it.
    stages.paths.sceneGraphics = folder + "/missing";
    stages.loading = false;
    EXPECT_NO_THROW(stages.SerializePathInstances());
    // file_size throws when there is no file, so this also checks that the folder and file were
    // made.
    EXPECT_EQ(0u, std::filesystem::file_size(folder + "/missing/paths.xml"));
    EXPECT_EQ("", log.Text());
}

}
