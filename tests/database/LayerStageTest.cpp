// The editor's layers (layers.xml) through the real graphics facade on the
// headless harness and a physics double whose worlds hold one object of
// each kind: every kind code saves its word (and its world), and a load
// finds each object again by word and name; an unknown kind is left out
// without a line; an object the scene no longer has, or whose module or
// world is absent, costs one Error with the reason; prefab runs touch no file.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StageSerializer.h"
#include "tests/support/physics/StubDynamicShape.h"
#include "tests/support/physics/StubForce.h"
#include "tests/support/physics/StubJoint.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubRay.h"
#include "tests/support/physics/StubStaticShape.h"
#include "tests/support/physics/StubTrigger.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/ApiError.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneApi::IWorld;

/// A physics object of the double's worlds, held by `world`.
template <class Stub>
class CHeldObject : public Stub
{
public:
    // The name is set through this-> because Stub is a template parameter: a plain SetName would
    // not be looked up in the dependent base and would not compile.
    CHeldObject(const std::string& name, IWorld* theWorld) : world(theWorld) { this->SetName(name); }
    IWorld* GetWorld() override { return world; }

private:
    // A plain pointer, not owned. The holder is itself a member of the world it points to, so the
    // pointer cannot outlive its target.
    IWorld* world;
};

/// A geometry tells its world through the world it was made in, not the one holding it now.
class CHeldShape : public CStubStaticShape
{
public:
    CHeldShape(const std::string& name, IWorld* theWorld) : world(theWorld) { SetName(name); }
    IWorld* GetParentWorld() override { return world; }

private:
    IWorld* world;
};

// Stands in for a look-up in a world that has a single object of the kind. T is deduced as the
// concrete stub, and the returned pointer then converts to the interface the caller declares.
template <class T>
T* Named(T& object, const std::string& name)
{
    // An empty name is just another mismatch, so a record without a Name ends here too, with
    // nothing between the two padding spaces of the message.
    if (object.GetName() != name)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No object ' " + name + " ' in the world", "CLayerWorld",
                            __FILE__, __LINE__);
    return &object;
}

/// A world holding one object of each physics kind; the joint look-up records its flag.
class CLayerWorld : public CStubWorld
{
public:
    explicit CLayerWorld(const std::string& name) { SetName(name); }

    TorvaneApi::IStaticShape* GetStaticShape(const std::string& name) override { return Named(shape, name); }
    TorvaneApi::IDynamicShape* GetDynamicShape(const std::string& name) override { return Named(body, name); }
    TorvaneApi::IRay* GetRay(const std::string& name) override { return Named(ray, name); }
    TorvaneApi::IForce* GetForce(const std::string& name) override { return Named(force, name); }
    TorvaneApi::ITrigger* GetTrigger(const std::string& name) override { return Named(trigger, name); }
    // The flag is noted before the name is checked, so a failed look-up leaves its entry in
    // jointFlags as well.
    TorvaneApi::IJoint* GetJoint(const std::string& name, bool flag) override
    {
        jointFlags.push_back(flag);
        return Named(joint, name);
    }

    // These initializers pass `this` while the world is still being constructed. That holds only
    // as long as the constructors store the pointer and call nothing on it.
    CHeldShape shape{"Shape", this};
    CHeldObject<CStubDynamicShape> body{"Body", this};
    CHeldObject<CStubRay> ray{"Ray", this};
    CHeldObject<CStubJoint> joint{"Joint", this};
    CHeldObject<CStubForce> force{"Force", this};
    CHeldObject<CStubTrigger> trigger{"Trigger", this};
    std::vector<bool> jointFlags;
};

/// Physics with the one world "W"; any other name is refused as the module refuses it.
class CLayerPhysics : public CStubPhysicsInterface
{
public:
    // Throws another error code than a missing object does, and the text names the world. The load
    // has to turn both kinds of exception into a log line and go on.
    IWorld* WorldGet(const std::string& name) override
    {
        if (name != world.GetName())
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "No world ' " + name + " '", "CLayerPhysics", __FILE__,
                                __LINE__);
        return &world;
    }

    CLayerWorld world{"W"};
};

// Joins a real graphics facade, a physics double and the stage under test. A test fills the scene
// or the file, calls Run for one direction, then compares the file, the editor's recorded calls
// and the log.
class LayerStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the folder used below comes from it.
        LoggedFolderTest::SetUp();
        // MakeScene builds its "Entity" from this mesh, so it has to be there before any test body
        // runs.
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
        stages.paths.sceneLayers = folder;
        stages.modules.graphics = &Graphics();
        stages.modules.physics = &physics;
    }

    void TearDown() override
    {
        // Users go before what they use: particle systems before their templates, and scene
        // objects before the nodes, which are removed last.
        Graphics().ParticleSystemRemoveAll();
        Graphics().ParticleSystemRemoveAllTemplates();
        Graphics().BillboardSetRemoveAll();
        Graphics().BillboardChainRemoveAll();
        Graphics().RibbonTrailRemoveAll();
        Graphics().MeshInstanceRemoveAll();
        Graphics().LightRemoveAll();
        Graphics().CameraRemoveAll();
        // Only MakeScene adds this geometry, so in the tests that do not call it there is nothing
        // to remove.
        if (Graphics().HasStaticGeometry("Geometries"))
            Graphics().StaticGeometryRemove("Geometries");
        Graphics().NodeRemoveAll();
        LoggedFolderTest::TearDown();
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    // Direction, mode and editor are set anew on every call, so one test can save from one editor
    // and load into another without state left from the run before.
    void Run(bool load, TestSupport::CRecordingEditor& editor, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.modules.editor = &editor;
        stages.SerializeLayers();
    }

    std::string File() const { return TestSupport::ReadFile(folder + "/layers.xml"); }
    void WriteFile(const std::string& text) { TestSupport::WriteFile(folder + "/layers.xml", text); }

    /// One object of every kind the editor codes, each with its code, in the layer "Scene".
    void MakeScene(TestSupport::CRecordingEditor& editor)
    {
        // The node and the template are made ahead of the table because its entries use them: the
        // particle system is created from "T" by name.
        TorvaneApi::INode* node = Graphics().NodeAdd("Node");
        Graphics().ParticleSystemCreateTemplate("T", "General");
        // The order here is the order of the saved file, and the load test relies on "Odd" being
        // last. Its code 99 has no word of its own and is saved as "None"; code 50, by contrast,
        // is saved as "Body" with its world.
        const std::vector<std::pair<Core::CBase*, int>> objects = {
            {node, 1},
            {Graphics().MeshInstanceAdd("Entity", "Box"), 2},
            {Graphics().LightAdd("Light"), 3},
            {Graphics().CameraAdd("Lens"), 4},
            {Graphics().ParticleSystemAdd("Particle", "T"), 5},
            {Graphics().BillboardSetAdd("Set"), 6},
            {Graphics().BillboardChainAdd("Chain"), 7},
            {Graphics().RibbonTrailAdd("Trail"), 8},
            {&physics.world.shape, 38},
            {Graphics().StaticGeometryAdd("Geometries", TorvaneApi::GSGT_NORMAL, false), 46},
            {&physics.world.body, 50},
            {&physics.world.ray, 51},
            {&physics.world.joint, 52},
            {&physics.world.force, 53},
            {&physics.world.trigger, 54},
            {Graphics().NodeAdd("Odd"), 99},
        };
        editor.layers.emplace_back("Scene", std::vector<Core::CBase*>());
        for (const auto& object : objects)
        {
            editor.layers.back().second.push_back(object.first);
            editor.kinds[object.first] = object.second;
        }
        // Added after the loop, because the loop fills layers.back(), which must still be "Scene"
        // while it runs.
        editor.layers.emplace_back("Empty", std::vector<Core::CBase*>());
    }

    // Members are destroyed in reverse order, so the stage, which points at the facade and the
    // physics double, goes first and the harness last.
    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    CLayerPhysics physics;
    TestSupport::CStageSerializer stages;
};

// Compared as exact text, so indentation, attribute order and record order all count. Only the
// physics kinds carry a World, and an empty layer is still written, as a closed element.
const char* const kSavedLayers = "<Layers>\n"
                                 "    <Layer Name=\"Scene\">\n"
                                 "        <Object Name=\"Node\" Type=\"Node\" />\n"
                                 "        <Object Name=\"Entity\" Type=\"Entity\" />\n"
                                 "        <Object Name=\"Light\" Type=\"Light\" />\n"
                                 "        <Object Name=\"Lens\" Type=\"Camera\" />\n"
                                 "        <Object Name=\"Particle\" Type=\"Particle\" />\n"
                                 "        <Object Name=\"Set\" Type=\"BillboardSet\" />\n"
                                 "        <Object Name=\"Chain\" Type=\"BillboardChain\" />\n"
                                 "        <Object Name=\"Trail\" Type=\"RibbonTrail\" />\n"
                                 "        <Object Name=\"Shape\" Type=\"Geometry\" World=\"W\" />\n"
                                 "        <Object Name=\"Geometries\" Type=\"ManualEntity\" />\n"
                                 "        <Object Name=\"Body\" Type=\"Body\" World=\"W\" />\n"
                                 "        <Object Name=\"Ray\" Type=\"Ray\" World=\"W\" />\n"
                                 "        <Object Name=\"Joint\" Type=\"Joint\" World=\"W\" />\n"
                                 "        <Object Name=\"Force\" Type=\"Force\" World=\"W\" />\n"
                                 "        <Object Name=\"Trigger\" Type=\"Trigger\" World=\"W\" />\n"
                                 "        <Object Name=\"Odd\" Type=\"None\" />\n"
                                 "    </Layer>\n"
                                 "    <Layer Name=\"Empty\" />\n"
                                 "</Layers>\n";

TEST_F(LayerStageTest, EveryKindSavesItsWordAndComesBackIntoItsLayer)
{
    TestSupport::CRecordingEditor saving(Graphics());
    MakeScene(saving);
    Run(false, saving);
    EXPECT_EQ(kSavedLayers, File());

    // A second, empty editor, so whatever layers it ends up with can only have come from the file.
    // The scene itself stays as it was between the two runs.
    TestSupport::CRecordingEditor loading(Graphics());
    Run(true, loading);
    EXPECT_EQ("", log.Text());
    // The odd kind is left out, silently; the empty layer comes back empty.
    std::vector<Core::CBase*> expected = saving.layers[0].second;
    // Drops "Odd", the last of the sixteen, which leaves the fifteen objects the load should find.
    expected.pop_back();
    ASSERT_EQ(2u, loading.layers.size());
    EXPECT_EQ("Scene", loading.layers[0].first);
    // Compares pointers, not names: the load must reach the very same objects, in the saved order.
    EXPECT_EQ(expected, loading.layers[0].second);
    EXPECT_EQ("Empty", loading.layers[1].first);
    EXPECT_TRUE(loading.layers[1].second.empty());
    // Call 0 creates the layer, so the first object added is call 1.
    EXPECT_EQ("AddObjectToLayer Node Scene 0", loading.calls.at(1));
    // One entry, because the save looks up no joint and the load looks up the single one, with
    // false.
    EXPECT_EQ(std::vector<bool>{false}, physics.world.jointFlags);
}

// Of the seven records two are added, "Node" and "Joint". Four cost a line, in file order: "Gone",
// the body in "Nowhere", the nameless ray and "Hills". The "Bogus" type is skipped without one.
TEST_F(LayerStageTest, AnObjectNotFoundCostsOneErrorAndTheRestAreAdded)
{
    Graphics().NodeAdd("Node");
    WriteFile("<Layers><Layer Name=\"A\">"
              "<Object Name=\"Gone\" Type=\"Node\" />"
              "<Object Name=\"Node\" Type=\"Node\" />"
              "<Object Name=\"Node\" Type=\"Bogus\" />"
              "<Object Name=\"Body\" Type=\"Body\" World=\"Nowhere\" />"
              "<Object Type=\"Ray\" World=\"W\" />"
              "<Object Name=\"Hills\" Type=\"Terrain\" />"
              "<Object Name=\"Joint\" Type=\"Joint\" World=\"W\" />"
              "</Layer><Layer /></Layers>");
    TestSupport::CRecordingEditor editor(Graphics());
    Run(true, editor);
    // The second layer has no Name and is still created, under an empty one.
    EXPECT_EQ((std::vector<std::string>{"CreateLayer A", "AddObjectToLayer Node A 0", "AddObjectToLayer Joint A 0",
                                        "CreateLayer "}),
              editor.calls);
    const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
    ASSERT_EQ(4u, lines.size());
    for (const TestSupport::CMemoryLog::Line& line : lines)
    {
        EXPECT_EQ(1, line.second);
        EXPECT_EQ('\n', line.first.back());
    }
    EXPECT_EQ("Database - No world ' Nowhere '\n", lines[1].first);
    // World "W" exists, so the missing Name is refused by the object look-up, not by the world
    // look-up.
    EXPECT_EQ("Database - No object '  ' in the world\n", lines[2].first);
}

// The layer is still created, and the "None" object stays silent here too: its kind is dismissed
// before any module is asked for.
TEST_F(LayerStageTest, WithoutTheGraphicsOrPhysicsModuleEachObjectIsOneError)
{
    WriteFile("<Layers><Layer Name=\"A\"><Object Name=\"Node\" Type=\"Node\" />"
              "<Object Name=\"Body\" Type=\"Body\" World=\"W\" /><Object Name=\"X\" Type=\"None\" /></Layer></Layers>");
    stages.modules.graphics = nullptr;
    stages.modules.physics = nullptr;
    TestSupport::CRecordingEditor editor(Graphics());
    Run(true, editor);
    EXPECT_EQ(std::vector<std::string>{"CreateLayer A"}, editor.calls);
    EXPECT_EQ((std::vector<std::string>{"Database - Layer object ' Node ' not found: there is no graphics module\n",
                                        "Database - Layer object ' Body ' not found: there is no physics module\n"}),
              log.Texts());
}

TEST_F(LayerStageTest, APrefabNeitherReadsNorWritesTheLayers)
{
    const std::string kept = "<Layers><Layer Name=\"A\" /></Layers>";
    WriteFile(kept);
    TestSupport::CRecordingEditor editor(Graphics());
    // The editor holds "B" while the file holds "A", so a load would show up as a recorded call
    // and a save as changed text.
    editor.layers.emplace_back("B", std::vector<Core::CBase*>());
    Run(true, editor, Vaultane::SM_PREFAB);
    Run(false, editor, Vaultane::SM_PREFAB);
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ(kept, File());
}

TEST_F(LayerStageTest, AMissingOrMalformedFileMakesNoLayer)
{
    TestSupport::CRecordingEditor editor(Graphics());
    // Has to run before WriteFile, while there is no file yet: a missing one is not worth a log
    // line.
    Run(true, editor);
    EXPECT_EQ("", log.Text());
    // The Layer element is never closed, so parsing fails as a whole and "A" is not created,
    // although it stands before the error.
    WriteFile("<Layers><Layer Name=\"A\"></Layers>");
    Run(true, editor);
    EXPECT_TRUE(editor.calls.empty());
    EXPECT_EQ(1, log.Count("layers.xml")); // TinyXML's error, with the file
}

TEST_F(LayerStageTest, AnEditorWithoutLayersKeepsTheFile)
{
    const std::string kept = "<Layers><Layer Name=\"A\" /></Layers>";
    WriteFile(kept);
    TestSupport::CRecordingEditor editor(Graphics());
    editor.withLayers = false;
    // The save comes first, against a file that already has a layer: if it wrote anything, "A"
    // would be lost and the comparison below would fail. The two runs account for the two log
    // lines.
    Run(false, editor);
    Run(true, editor);
    EXPECT_EQ(kept, File());
    EXPECT_EQ(2, log.Count("the editor keeps no layers"));
}

}
