// The scene stages of nodes, lights, cameras and mesh instances through the
// real graphics facade on the headless harness: round trips, the save rules
// (name filters, prefab marks, visibility), hand-made files the writer never
// produces, per-object failures, and the calls made on an editor.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RecordingEditor.h"
#include "tests/database/LoggedFolder.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Log.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::ICamera;
using TorvaneApi::ILight;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using Vaultane::CFileSystemDatabaseSerializerInterface;

/// The serializer with its run state set by the test, as the driver sets it.
class CStageRunner : public CFileSystemDatabaseSerializerInterface
{
public:
    // Fills the inherited run state that the stage methods read, since each stage takes no
    // arguments of its own. A null graphics pointer stands for an absent module, and a null editor
    // selects the direct path, where the stage builds objects through the graphics facade itself.
    void Prepare(bool load, std::uint16_t runMode, const std::string& graphicsFolder,
                 TorvaneApi::IGraphicsInterface* graphics, TorvaneApi::IQuernelInterface* editor)
    {
        loading = load;
        mode = runMode;
        paths.sceneGraphics = graphicsFolder;
        modules.graphics = graphics;
        modules.editor = editor;
    }
    // Sets the names used by prefab loads. Prepare leaves them alone, so they stay in force for
    // later runs on the same runner. With "P_", "Anchor" and "Recorded", a light whose file parent
    // is "Recorded" ends up under "P_Anchor".
    void SetPrefab(const std::string& prefix, const std::string& parent, const std::string& recorded)
    {
        names.prefabPrefix = prefix;
        names.prefabParent = parent;
        names.savedPrefabParent = recorded;
    }
};

// Fixture that saves to and loads from a folder of its own, against a graphics facade without a
// window. Tests build a scene, run stages through Save or Load, then check the live objects, the
// file text and the captured log together, because a stage reports failures as log lines and
// returns nothing.
class SceneStagesTest : public TestSupport::LoggedFolderTest
{
protected:
    // Pointer to a stage method of the base class. It can be called on the derived runner through
    // the member pointer syntax, so tests can pass stages around as plain values.
    typedef void (CFileSystemDatabaseSerializerInterface::*Stage)();

    // The base class goes first because the folder and the log have to exist before a test uses
    // them. "Box" is the mesh that the hand-made entity files name, and it has two submeshes,
    // which the sub-entity counts in the tests rely on.
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    /// Runs the stages in the driver's order.
    void Run(bool load, std::uint16_t mode, const std::vector<Stage>& stages,
             TorvaneApi::IQuernelInterface* editor = nullptr, bool withGraphics = true)
    {
        // The state is set once for the whole list, so all the stages of one run share the same
        // folder, mode and modules.
        runner.Prepare(load, mode, folder, withGraphics ? &Graphics() : nullptr, editor);
        for (Stage stage : stages)
            (runner.*stage)();
    }
    // Saves with the graphics module present and no editor. Tests that need the module to be
    // missing call Run directly.
    void Save(const std::vector<Stage>& stages, std::uint16_t mode = Vaultane::SM_BY_PATH) { Run(false, mode, stages); }
    void Load(const std::vector<Stage>& stages, TorvaneApi::IQuernelInterface* editor = nullptr,
              std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        Run(true, mode, stages, editor);
    }

    // Returns a stage file as one string, which lets tests search it for fragments or compare two
    // saves character by character.
    std::string File(const std::string& stem) const { return TestSupport::ReadFile(folder + "/" + stem + ".xml"); }

    /// The scene emptied, as a new scene starts.
    void ClearScene()
    {
        // The objects that hang on nodes go before the nodes themselves. SceneRoot can still be
        // looked up afterwards, since tests add children to it right after a clear.
        Graphics().MeshInstanceRemoveAll();
        Graphics().LightRemoveAll();
        for (ICamera* camera : Graphics().CameraGetAll())
            Graphics().CameraRemove(camera);
        Graphics().NodeRemoveAll();
    }

    // The parent has to exist already, because the result of its lookup is used unchecked.
    // Returning the new node lets a caller set a property in the same statement.
    INode* AddNode(const std::string& name, const std::string& parent)
    {
        INode* node = Graphics().NodeAdd(name);
        Graphics().NodeGet(parent)->AddChildNode(node);
        return node;
    }

    // Searches the list of all lights by name and gives null when none matches, so a caller should
    // know that the light exists before using the result.
    ILight* LightNamed(const std::string& name)
    {
        for (ILight* light : Graphics().LightGetAll())
            if (light->GetName() == name)
                return light;
        return nullptr;
    }

    // Nodes come first because the other three kinds find their parent node by name while loading.
    // Run in another order, a mesh instance, light or camera would look for a node that has not
    // been read yet.
    static const std::vector<Stage>& AllStages()
    {
        static const std::vector<Stage> stages{
            &CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances,
            &CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances,
            &CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances,
            &CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances};
        return stages;
    }

    // Members are destroyed in reverse order of declaration, so the runner and the mesh fixtures
    // go away while the facade they work with is still alive. Keep the harness first.
    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    CStageRunner runner;
};

// Short names for single stages, so a test can run just the ones whose files it wrote. The deduced
// type is the same as the fixture's Stage.
const auto kNodesStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsNodeInstances;
const auto kLightsStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsLightInstances;
const auto kCamerasStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsCameraInstances;
const auto kEntitiesStage = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsEntityInstances;

// Builds one object of each kind, saves, empties the scene, loads and saves again. Equal text in
// both saves shows that nothing was lost or changed on the way, while the checks in between name
// the property that broke.
TEST_F(SceneStagesTest, ASceneRoundTripsAndSavesAgainToTheSameFiles)
{
    // The harness's own camera node shows differently once its camera is gone.
    Graphics().NodeRemove(Graphics().NodeGet("CameraNode"));
    INode* arm = AddNode("Arm", "SceneRoot");
    // The collection argument picks the group that the row is looked up in, here the X that
    // belongs to Position.
    arm->SetPropertyValue("X", "1.5", arm->GetCollection("Position"));
    // Since C++17 the object expression is evaluated before the call's arguments, so Hand has
    // already been added when the argument looks it up by name.
    AddNode("Hand", "Arm")->SetPropertyValue("Y", "-2", Graphics().NodeGet("Hand")->GetCollection("Position"));
    IMeshInstance* box = Graphics().MeshInstanceAdd("Crate", "Box");
    Graphics().NodeGet("Hand")->AttachMeshInstance(box);
    // Index 1 is the second and last submesh of Box. Hiding only this one shows that the state is
    // stored per submesh and not for the instance as a whole.
    box->GetSubMeshInstance(static_cast<unsigned short>(1))->SetPropertyValue("Visible", "False");
    ILight* lamp = Graphics().LightAdd("Lamp");
    lamp->SetType(TorvaneApi::GLT_SPOTLIGHT);
    arm->AttachLight(lamp);
    ICamera* eye = Graphics().CameraAdd("Eye");
    eye->SetSerializable(true); // cameras are kept out of scene files unless asked for
    Graphics().NodeGet("Hand")->AttachCamera(eye);

    // Arm hangs on SceneRoot, Hand and the lamp on Arm, and the crate and the camera on Hand, so
    // the files have to carry parents at two depths.
    Save(AllStages());
    const std::vector<std::string> stems{"nodes", "entities", "lights", "cameras"};
    std::vector<std::string> first;
    for (const std::string& stem : stems)
        first.push_back(File(stem));
    // The loader attaches a node as soon as it reads it, so Hand could not find Arm if it were
    // written first.
    EXPECT_LT(first[0].find("\"Arm\""), first[0].find("\"Hand\"")) << "a parent precedes its child";

    ClearScene();
    Load(AllStages());
    // The log has been collecting since the start of the test, so empty text means that neither
    // the save nor the load had anything to report.
    EXPECT_EQ("", log.Text());

    EXPECT_EQ("Arm", Graphics().NodeGet("Hand")->GetPropertyValue("Parent_node"));
    // Compared as a number because the property's text may be formatted differently from the "1.5"
    // that was set.
    EXPECT_EQ(1.5f, std::stof(Graphics().NodeGet("Arm")->GetPropertyValue(
                        "X", Graphics().NodeGet("Arm")->GetCollection("Position"))));
    EXPECT_EQ("Hand", Graphics().MeshInstanceGet("Crate")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("False", Graphics()
                           .MeshInstanceGet("Crate")
                           ->GetSubMeshInstance(static_cast<unsigned short>(1))
                           ->GetPropertyValue("Visible"));
    // Stops the test here if the lamp is missing, because LightNamed would then return null and
    // the next line would dereference it.
    ASSERT_TRUE(Graphics().HasLight("Lamp"));
    EXPECT_EQ("Spot", LightNamed("Lamp")->GetPropertyValue("Type"));
    EXPECT_EQ("Arm", LightNamed("Lamp")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("Hand", Graphics().CameraGet("Eye")->GetPropertyValue("Parent_node"));

    Save(AllStages());
    for (std::size_t i = 0; i < stems.size(); ++i)
        EXPECT_EQ(first[i], File(stems[i])) << stems[i];
}

// Saving skips certain names and also changes the live scene: a skipped node loses its
// serializable flag, and a prefab parent mark is reset.
TEST_F(SceneStagesTest, SaveLeavesOutFilteredNamesAndClearsPrefabParents)
{
    // "xUnnamedy" has the filtered text in its middle, so the filter has to look inside the name
    // and not only at its start.
    for (const char* name : {"xUnnamedy", "ImpostorPage3", "OgreOde", "Ogre/ShadowTexture0Cam"})
        AddNode(name, "SceneRoot");
    INode* top = AddNode("Top", "SceneRoot");
    top->SetPropertyValueAsInt("Prefab_parent", 1);
    Graphics().CameraAdd("Ogre/ShadowTexture0Cam");
    Graphics().CameraAdd("MyOgre/ShadowTexture");

    Save({kNodesStage, kCamerasStage});

    for (const char* name : {"xUnnamedy", "ImpostorPage3", "OgreOde", "Ogre/ShadowTexture0Cam"})
    {
        EXPECT_EQ(std::string::npos, File("nodes").find(name)) << name;
        EXPECT_FALSE(Graphics().NodeGet(name)->IsSerializable()) << name;
    }
    // Top hangs on SceneRoot, yet its parent is written as an empty string. The fragment also
    // fixes the attribute order, with the name directly before the parent.
    EXPECT_NE(std::string::npos, File("nodes").find("Name=\"Top\" Parent_node=\"\""));
    // The mark was 1 before the save, so the stage wrote to the node as well as to the file.
    EXPECT_EQ(0, top->GetPropertyValueAsInt("Prefab_parent"));
    EXPECT_EQ(std::string::npos, File("cameras").find("ShadowTexture"));
    EXPECT_FALSE(Graphics().CameraGet("MyOgre/ShadowTexture")->IsSerializable());
}

// In prefab mode Prefab_state decides what is written, for nodes and mesh instances alike. The
// mark is used up by the save: Kept reads "False" afterwards.
TEST_F(SceneStagesTest, PrefabSaveWritesMarkedObjectsOnlyAndUnmarksThem)
{
    AddNode("Kept", "SceneRoot")->SetPropertyValue("Prefab_state", "True");
    AddNode("Unmarked", "SceneRoot");
    Graphics().MeshInstanceAdd("KeptBox", "Box")->SetPropertyValue("Prefab_state", "True");
    Graphics().MeshInstanceAdd("OtherBox", "Box");

    Save({kNodesStage, kEntitiesStage}, Vaultane::SM_PREFAB);

    // The search includes the quotes, so only the complete name matches and not a longer one that
    // begins with it.
    EXPECT_NE(std::string::npos, File("nodes").find("\"Kept\""));
    EXPECT_EQ(std::string::npos, File("nodes").find("Unmarked"));
    EXPECT_EQ("False", Graphics().NodeGet("Kept")->GetPropertyValue("Prefab_state"));
    EXPECT_NE(std::string::npos, File("entities").find("\"KeptBox\""));
    EXPECT_EQ(std::string::npos, File("entities").find("OtherBox"));
}

// Both lights are hidden, but only Far has a rendering distance. Far is saved as visible, because
// being hidden at the moment can be a result of that distance, while Near is saved as hidden.
TEST_F(SceneStagesTest, VisibleIsSavedTrueWhenDrawnAtSomeDistance)
{
    ILight* far = Graphics().LightAdd("Far");
    far->SetRenderingDistance(50.0f);
    far->SetPropertyValue("Visible", "False");
    Graphics().LightAdd("Near")->SetPropertyValue("Visible", "False");

    Save({kLightsStage});

    const std::string file = File("lights");
    // Splits the file at Near's name. Far was added first and is written first, so its rows are in
    // the front part and Near's in the rest, and each search sees one light's value. Were Near
    // missing, the second substr would throw and fail the test.
    const std::string::size_type nearAt = file.find("\"Near\"");
    EXPECT_NE(std::string::npos, file.substr(0, nearAt).find("<Visible Custom=\"False\" Value=\"True\""));
    EXPECT_NE(std::string::npos, file.substr(nearAt).find("<Visible Custom=\"False\" Value=\"False\""));
}

// Without the graphics module a save must not replace a good file with an empty one, nor create
// files that were not there.
TEST_F(SceneStagesTest, SaveWithoutGraphicsKeepsTheOldFileAndWarns)
{
    const std::string old = Write("nodes.xml", "<Nodes><Node Name=\"Old\" /></Nodes>");
    Run(false, Vaultane::SM_BY_PATH, AllStages(), nullptr, false);
    EXPECT_EQ("<Nodes><Node Name=\"Old\" /></Nodes>", TestSupport::ReadFile(old));
    EXPECT_FALSE(std::filesystem::exists(folder + "/lights.xml"));
    // Each of the four stages logs its own line. The counted text is the part that the lines
    // share, after the name of what was not saved.
    EXPECT_EQ(4, log.Count(" ' is not saved: its module is absent\n"));
    EXPECT_EQ(Core::LMT_WARNING, log.Lines().front().second);
}

// Hand-made files: any root and element names, a child before its parent,
// a row the object does not have, more or fewer sub-entities than the mesh.
TEST_F(SceneStagesTest, OneFailingElementCostsThatElementOnly)
{
    // Child comes before its parent and so fails, Broken holds a row that no node has, and Last
    // shows that reading goes on after both.
    Write("nodes.xml", "<Scene>"
                       "<Any Name=\"Child\" Parent_node=\"Parent\"><Position><X "
                       "Value=\"7\" /></Position></Any>"
                       "<Node Name=\"Parent\" Parent_node=\"SceneRoot\" />"
                       "<Node Name=\"Broken\" "
                       "Parent_node=\"SceneRoot\"><Nonsense Value=\"1\" /></Node>"
                       "<Node Name=\"Last\" Parent_node=\"Parent\"><Position><X "
                       "Value=\"3\" /></Position></Node>"
                       "</Scene>");
    // Lost names a node that does not exist, which is a failure. Free has an unknown type, which
    // is not: it becomes a point light without a log line.
    Write("lights.xml", "<Lights><Light Name=\"Lost\" Type=\"Spot\" Parent_node=\"Nowhere\" />"
                        "<Light Name=\"Free\" Type=\"Weird\" Parent_node=\"\" /></Lights>");
    // Box has two submeshes. Three lists three sub-entities, so the third fails and the count is
    // reported as well, giving two lines. One lists a single sub-entity, so only the count is
    // reported.
    Write("entities.xml", "<Entities>"
                          "<Entity Name=\"Three\" Mesh=\"Box\" Parent_node=\"\"><SubEntities>"
                          "<SubEntity /><SubEntity /><SubEntity /></SubEntities></Entity>"
                          "<Entity Name=\"One\" Mesh=\"Box\" "
                          "Parent_node=\"\"><SubEntities><SubEntity />"
                          "</SubEntities></Entity></Entities>");

    Load({kNodesStage, kEntitiesStage, kLightsStage});

    // The lines follow the order of the stages, then of the elements in each file: one for Child,
    // two for Broken, two for Three, one for One and one for Lost. The entity lines therefore come
    // before the light line.
    EXPECT_EQ((std::vector<std::string>{"Database - Reading node instance ' Child ' failed. The scene "
                                        "may not look correctly\n",
                                        "Database - Reading node instance ' Broken ' failed. The scene "
                                        "may not look correctly\n",
                                        "Database - nodes.xml: Broken Nonsense '1' is refused (Property not found)\n",
                                        "Database - Reading graphics submesh instance ' Three ' "
                                        "failed. Some mesh resources could have "
                                        "been updated. The scene may not look correctly\n",
                                        "Database - Reading graphics submesh instance ' Three ' read "
                                        "ok but there are inconsistencies "
                                        "between the saved number of subentities and the actual "
                                        "subentities number. Some mesh "
                                        "resources could have been updated. The scene may not look "
                                        "correctly\n",
                                        "Database - Reading graphics submesh instance ' One ' read ok "
                                        "but there are inconsistencies "
                                        "between the saved number of subentities and the actual "
                                        "subentities number. Some mesh "
                                        "resources could have been updated. The scene may not look "
                                        "correctly\n",
                                        "Database - Reading light instance ' Lost ' failed. The scene "
                                        "may not look correctly\n"}),
              log.Texts());
    INode* child = Graphics().NodeGet("Child");
    // The node was created but stays loose, and its position is still 0 instead of the 7 in the
    // file, because a failed parent stops the rest of the element from being applied.
    EXPECT_EQ("", child->GetPropertyValue("Parent_node"));
    EXPECT_EQ(0.0f, std::stof(child->GetPropertyValue("X", child->GetCollection("Position"))));
    INode* last = Graphics().NodeGet("Last");
    EXPECT_EQ("Parent", last->GetPropertyValue("Parent_node"));
    EXPECT_EQ(3.0f, std::stof(last->GetPropertyValue("X", last->GetCollection("Position"))));
    // A light that fails on its parent remains in the scene. Only its attachment and what would
    // have followed are lost.
    EXPECT_TRUE(Graphics().HasLight("Lost"));
    EXPECT_EQ("Point", LightNamed("Free")->GetPropertyValue("Type"));
}

// A hand-made file whose parents would close a loop: Ogre would walk it
// until the stack ran out. Each such element fails with its line, nothing of
// it is applied, and the nodes around it load.
TEST_F(SceneStagesTest, AParentThatClosesALoopCostsThatElementOnly)
{
    // By the time the SceneRoot element is read, Hand is under Arm and Arm is under SceneRoot, so
    // placing SceneRoot under Hand would close a ring of three. Self would be a ring of one. The X
    // values 4 and 9 must not show up on these nodes.
    Write("nodes.xml", "<Nodes>"
                       "<Node Name=\"Arm\" Parent_node=\"SceneRoot\" />"
                       "<Node Name=\"Self\" Parent_node=\"Self\"><Position><X Value=\"4\" /></Position></Node>"
                       "<Node Name=\"Ping\" Parent_node=\"Pong\" />"
                       "<Node Name=\"Pong\" Parent_node=\"Ping\" />"
                       "<Node Name=\"Hand\" Parent_node=\"Arm\" />"
                       "<Node Name=\"SceneRoot\" Parent_node=\"Hand\"><Position><X Value=\"9\" /></Position>"
                       "</Node>"
                       "<Node Name=\"Last\" Parent_node=\"Hand\"><Position><X Value=\"3\" /></Position></Node>"
                       "</Nodes>");

    Load({kNodesStage});

    const auto line = [](const std::string& name) {
        return "Database - Reading node instance ' " + name + " ' failed. The scene may not look correctly\n";
    };
    // Ping's parent is not there yet when it is read; Pong then hangs under
    // the loose Ping, which closes no loop.
    EXPECT_EQ((std::vector<std::string>{line("Self"), line("Ping"), line("SceneRoot")}), log.Texts());
    INode* root = Graphics().NodeGet("SceneRoot");
    // The root keeps its place at the top and its position of 0, so the element was refused before
    // any of its rows were applied.
    EXPECT_EQ(nullptr, root->GetParentNode());
    EXPECT_EQ(0.0f, std::stof(root->GetPropertyValue("X", root->GetCollection("Position"))));
    INode* self = Graphics().NodeGet("Self");
    EXPECT_EQ(nullptr, self->GetParentNode());
    // A zero child count shows that Self was not added to its own list of children either, which
    // the missing parent alone would not prove.
    EXPECT_EQ(0, self->GetNodesCount());
    EXPECT_EQ(0.0f, std::stof(self->GetPropertyValue("X", self->GetCollection("Position"))));
    EXPECT_EQ(nullptr, Graphics().NodeGet("Ping")->GetParentNode());
    EXPECT_EQ("Ping", Graphics().NodeGet("Pong")->GetPropertyValue("Parent_node"));
    INode* last = Graphics().NodeGet("Last");
    // Last is read after the refused SceneRoot element, so this shows that the chain below the
    // root survived the refusal.
    EXPECT_EQ("Hand", last->GetPropertyValue("Parent_node"));
    EXPECT_EQ(3.0f, std::stof(last->GetPropertyValue("X", last->GetCollection("Position"))));
    EXPECT_EQ("Arm", Graphics().NodeGet("Hand")->GetPropertyValue("Parent_node"));

    // The scene saves and lists as a tree again: the loose nodes are not in it.
    const std::size_t logged = log.Lines().size();
    Save({kNodesStage});
    // Saving adds no line to those from the load. Self still exists as a node but cannot be
    // reached from the root, so it is left out of the file.
    EXPECT_EQ(logged, log.Lines().size());
    EXPECT_EQ(std::string::npos, File("nodes").find("\"Self\""));
    EXPECT_NE(std::string::npos, File("nodes").find("\"Last\""));
}

namespace
{

/// A damaged value in one element of a stage file, beside a sound element.
struct SDamagedValue
{
    const char* stem;      ///< the stage file
    const char* root;      ///< its root element
    const char* element;   ///< the element kind
    const char* extra;     ///< attributes an element of that kind needs
    const char* rows;      ///< the bad element's rows
    const char* failure;   ///< the head of the bad element's failure line
};

// Builds a file with two elements of the same kind: Bad, which carries the rows, and then Good,
// which has the same attributes and no rows. Bad comes first so that Good can only load if the
// stage goes on after the failure. The extra text is inserted as it is and must be well-formed
// attributes.
std::string DamagedFile(const SDamagedValue& c)
{
    // The text ends inside the open quote of the name, and the attributes string begins with the
    // quote that closes it. The element's name goes between the two.
    const std::string open = std::string("<") + c.element + " Name=\"";
    const std::string attributes = std::string("\" ") + c.extra + ">";
    const std::string close = std::string("</") + c.element + ">";
    return std::string("<") + c.root + ">" + open + "Bad" + attributes + c.rows + close + open + "Good" +
           attributes + close + "</" + c.root + ">";
}

}

// Numbers the renderer cannot take (it asserts, throws or allocates without
// limit on them): each costs its own element, with the element's line; the
// element beside it loads and the process goes on.
TEST_F(SceneStagesTest, ADamagedValueCostsItsElementOnly)
{
    const char* const node = "Database - Reading node instance ' ";
    const char* const camera = "Database - Reading camera instance ' ";
    const char* const light = "Database - Reading light instance ' ";
    const char* const entity = "Database - Reading graphics mesh instance ' ";
    // One damaged value per case, so a failure points at one check. 1e308 is a finite double but
    // far above the largest float, about 3.4e38, so it has to be refused like infinity. In the
    // orientation case each zero is valid by itself, but together they form a quaternion of length
    // zero, which cannot be normalised into a rotation.
    const SDamagedValue cases[] = {
        {"nodes", "Nodes", "Node", "Parent_node=\"SceneRoot\"", "<Scale><X Value=\"nan\" /></Scale>", node},
        {"nodes", "Nodes", "Node", "Parent_node=\"SceneRoot\"", "<Scale><Y Value=\"-nan\" /></Scale>", node},
        {"nodes", "Nodes", "Node", "Parent_node=\"SceneRoot\"", "<Position><Y Value=\"inf\" /></Position>", node},
        {"nodes", "Nodes", "Node", "Parent_node=\"SceneRoot\"", "<Position><Z Value=\"1e308\" /></Position>", node},
        {"nodes", "Nodes", "Node", "Parent_node=\"SceneRoot\"",
         "<Orientation><X Value=\"0\" /><Y Value=\"0\" /><Z Value=\"0\" /><W Value=\"0\" /></Orientation>", node},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<FovY Value=\"0\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<FovY Value=\"180\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<Aspect_ratio Value=\"0\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<Aspect_ratio Value=\"-1.5\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<LOD_bias Value=\"0\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<Near_clip_distance Value=\"0\" />", camera},
        {"cameras", "Cameras", "Camera", "Parent_node=\"\"", "<Far_clip_distance Value=\"nan\" />", camera},
        {"lights", "Lights", "Light", "Type=\"Point\" Parent_node=\"\"",
         "<Attenuation><Range Value=\"nan\" /></Attenuation>", light},
        {"lights", "Lights", "Light", "Type=\"Point\" Parent_node=\"\"", "<Power Value=\"inf\" />", light},
        {"entities", "Entities", "Entity", "Mesh=\"Box\" Parent_node=\"\"",
         "<Mesh_LOD_bias><Factor Value=\"0\" /></Mesh_LOD_bias>", entity},
        {"entities", "Entities", "Entity", "Mesh=\"Box\" Parent_node=\"\"",
         "<Mesh_LOD_bias><Factor Value=\"nan\" /></Mesh_LOD_bias>", entity},
    };
    // Looked up with at(), which throws for an unknown key, so a case with a mistyped stem fails
    // instead of running nothing.
    const std::map<std::string, Stage> stages{{"nodes", kNodesStage}, {"cameras", kCamerasStage},
                                              {"lights", kLightsStage}, {"entities", kEntitiesStage}};
    for (const SDamagedValue& c : cases)
    {
        SCOPED_TRACE(std::string(c.stem) + ": " + c.rows);
        // Every case uses the names Bad and Good again, so objects from the previous case would
        // otherwise answer the checks below. The folder is emptied for the same reason and has to
        // be created again before a file can be written.
        ClearScene();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Write(std::string(c.stem) + ".xml", DamagedFile(c));
        // The log is not cleared between cases, so only the lines added after this count belong to
        // the current one.
        const std::size_t before = log.Lines().size();

        Load({stages.at(c.stem)});

        // The element's line, then the line naming the refused row.
        const std::vector<std::string> lines = log.Texts();
        // Exactly two new lines: one more would mean that Good failed too. Being an assertion, it
        // also protects the index of the line before last, and it ends the whole test, not just
        // this case.
        ASSERT_EQ(before + 2, lines.size()) << log.Text();
        EXPECT_EQ(std::string(c.failure) + "Bad ' failed. The scene may not look correctly\n", lines[lines.size() - 2]);
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // that the line begins with this text, for example "Database - nodes.xml: Bad ".
        EXPECT_EQ(0u, lines.back().rfind("Database - " + std::string(c.stem) + ".xml: Bad ", 0)) << lines.back();
        const std::string stem = c.stem;
        if (stem == "nodes")
        {
            EXPECT_TRUE(Graphics().HasNode("Good"));
            // Nothing of the refused value reached the node.
            const TorvaneMath::CVector3 scale = Graphics().NodeGet("Bad")->GetScale();
            // Runs for all the node cases, but matters most for the two with a scale of nan. A
            // finite scale shows that the value was refused before it was set and not merely
            // reported afterwards.
            EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z));
        }
        else if (stem == "cameras")
            EXPECT_NE(nullptr, Graphics().CameraGet("Good"));
        else if (stem == "lights")
            EXPECT_TRUE(Graphics().HasLight("Good"));
        else
            EXPECT_TRUE(Graphics().HasMeshInstance("Good"));
    }
}

// Settings that make the renderer allocate, or that it cannot take, cost
// their element of the scene's settings, not the process.
TEST_F(SceneStagesTest, ADamagedSceneSettingIsRefused)
{
    // This stage reads the scene-wide settings from graphics.xml. It is not part of AllStages, so
    // it is named here.
    const auto Application = &CFileSystemDatabaseSerializerInterface::SerializeGraphicsApplication;
    // Taken before any damaged file is loaded. Each pass compares against it, so a count that was
    // applied and then reported would still be caught. The count is unsigned, where -1 would turn
    // into a huge number.
    const unsigned int count = Graphics().ShadowsGetTextureCount();
    for (const char* rows : {"<Shadows><Texture_count Value=\"1000000\" /></Shadows>",
                             "<Shadows><Texture_count Value=\"-1\" /></Shadows>",
                             "<Shadows><Texture_size Value=\"70000\" /></Shadows>",
                             "<Fog><Density Value=\"nan\" /></Fog>"})
    {
        SCOPED_TRACE(rows);
        Write("graphics.xml", std::string("<Application>") + rows + "</Application>");
        const std::size_t before = log.Lines().size();
        Load({Application});
        // The setting's line, then the line naming the refused row.
        ASSERT_EQ(before + 2, log.Lines().size()) << log.Text();
        // A refused row is logged as an error, unlike an absent module or an unknown material,
        // which are warnings.
        EXPECT_EQ(Core::LMT_ERROR, log.Lines().back().second);
        const std::string failure = log.Lines()[log.Lines().size() - 2].first;
        EXPECT_NE(std::string::npos, failure.find("Reading graphics application")) << log.Text();
        EXPECT_EQ(0u, log.Lines().back().first.rfind("Database - graphics.xml: ", 0)) << log.Text();
        EXPECT_EQ(count, Graphics().ShadowsGetTextureCount());
    }
}

// The scene's settings are one record of many rows: a refused row costs
// itself, and the rows after it, in its group and in the next ones, load.
TEST_F(SceneStagesTest, ARefusedSceneSettingCostsThatRowOnly)
{
    // Each refused row is followed by a sound one in its own group, and Sky_box comes after both
    // groups. A reader that gave up on the group or on the whole record would lose 90, 512 or
    // 2500.
    Write("graphics.xml", "<Application><Fog><Density Value=\"nan\" /><Linear_end Value=\"90\" /></Fog>"
                          "<Shadows><Texture_clear_colour Value=\"grey\" /><Texture_size Value=\"512\" /></Shadows>"
                          "<Sky_box><Distance Value=\"2500\" /></Sky_box></Application>");
    Load({&CFileSystemDatabaseSerializerInterface::SerializeGraphicsApplication});
    // Two refused rows: each its record's line and its own.
    ASSERT_EQ(4u, log.Lines().size()) << log.Text();
    EXPECT_EQ(0u, log.Lines()[1].first.rfind("Database - graphics.xml: GraphicModule Fog Density 'nan'", 0))
        << log.Text();
    EXPECT_EQ(0u, log.Lines()[3].first.rfind("Database - graphics.xml: GraphicModule Shadows Texture_clear_colour", 0))
        << log.Text();
    // Reads the text held by the property in its group, which is what shows whether a row was
    // taken.
    const auto kept = [&](const char* group, const char* row) {
        return Graphics().GetCollection(group)->GetProperty(row)->GetValue();
    };
    EXPECT_EQ("", kept("Fog", "Density"));   // the refused text is not kept
    EXPECT_EQ("90", kept("Fog", "Linear_end"));
    EXPECT_EQ("512", kept("Shadows", "Texture_size"));
    EXPECT_EQ("2500", kept("Sky_box", "Distance"));
}

// The renderer draws an unknown material with its default and tells only its
// own log; a known or empty name is applied without a line.
TEST_F(SceneStagesTest, AnUnknownSubEntityMaterialIsWarnedAbout)
{
    // Both entities list two sub-entities, as many as Box has, so no line about a wrong count can
    // mix with the one expected. Plain covers the two quiet cases: an empty material name and no
    // material row.
    Write("entities.xml", "<Entities><Entity Name=\"Crate\" Mesh=\"Box\" Parent_node=\"\"><SubEntities>"
                          "<SubEntity><Material_name Value=\"No/Such\" /></SubEntity>"
                          "<SubEntity><Material_name Value=\"BaseWhite\" /></SubEntity>"
                          "</SubEntities></Entity>"
                          "<Entity Name=\"Plain\" Mesh=\"Box\" Parent_node=\"\"><SubEntities>"
                          "<SubEntity><Material_name Value=\"\" /></SubEntity><SubEntity />"
                          "</SubEntities></Entity></Entities>");

    Load({kEntitiesStage});

    ASSERT_EQ(1u, log.Lines().size()) << log.Text();
    // A warning and not an error, because the object is still drawn. The message numbers
    // sub-entities from 0, so the first one of Crate is meant.
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
    EXPECT_TRUE(log.Contains("' Crate ' sub-entity 0: its material ' No/Such ' is unknown")) << log.Text();
    EXPECT_TRUE(Graphics().HasMeshInstance("Plain"));
}

// Without an editor, prefab names get the prefix both on the object and on its parent, so "Leg"
// under "Top" becomes "P1_Leg" under "P1_Top". A parent that cannot be found is no error in this
// mode: the object goes to the scene root and nothing is logged.
TEST_F(SceneStagesTest, DirectPrefabLoadPrefixesNamesAndFallsBackToTheRoot)
{
    // This test creates no node named Anchor, so Top, which has no parent in the file, also falls
    // back to the root.
    runner.SetPrefab("P1_", "Anchor", "Recorded");
    Write("nodes.xml", "<Nodes><Node Name=\"Top\" Parent_node=\"\" /><Node "
                       "Name=\"Leg\" Parent_node=\"Top\" />"
                       "<Node Name=\"Stray\" Parent_node=\"Gone\" /></Nodes>");
    Write("cameras.xml", "<Cameras><Camera Name=\"Eye\" Parent_node=\"Leg\" />"
                         "<Camera Name=\"Sky\" Parent_node=\"SceneRoot\" /></Cameras>");

    Load({kNodesStage, kCamerasStage}, nullptr, Vaultane::SM_PREFAB);

    EXPECT_EQ("", log.Text());
    EXPECT_EQ("P1_Top", Graphics().NodeGet("P1_Leg")->GetPropertyValue("Parent_node"));
    // Compared with the name that the root itself reports, which need not be the "SceneRoot" used
    // to look it up.
    EXPECT_EQ(Graphics().NodeGet("SceneRoot")->GetName(),
              Graphics().NodeGet("P1_Top")->GetPropertyValue("Parent_node"));
    EXPECT_EQ(Graphics().NodeGet("SceneRoot")->GetName(),
              Graphics().NodeGet("P1_Stray")->GetPropertyValue("Parent_node"));
    EXPECT_EQ("P1_Leg", Graphics().CameraGet("P1_Eye")->GetPropertyValue("Parent_node"));
    EXPECT_EQ(Graphics().NodeGet("SceneRoot")->GetName(),
              Graphics().CameraGet("P1_Sky")->GetPropertyValue("Parent_node"));
}

// A camera that is already in the scene is reused and given the file's parent, not treated as a
// clash. Rig is added without a parent of its own, which is enough for a camera to attach to it.
TEST_F(SceneStagesTest, AnExistingCameraIsTakenOnTheDirectPath)
{
    Graphics().CameraAdd("Main");
    Graphics().NodeAdd("Rig");
    Write("cameras.xml", "<Cameras><Camera Name=\"Main\" Parent_node=\"Rig\" /></Cameras>");
    Load({kCamerasStage});
    EXPECT_EQ("", log.Text());
    EXPECT_EQ("Rig", Graphics().CameraGet("Main")->GetPropertyValue("Parent_node"));
}

// A mesh instance is merged into static geometry only if it hangs on a node and names an existing
// geometry. Stone meets both conditions and is removed as a separate object. Loose has no node,
// and Pebble's "None" means no geometry, so both stay.
TEST_F(SceneStagesTest, WithoutEditorAMeshInstanceJoinsItsBuiltStaticGeometry)
{
    AddNode("Ground", "SceneRoot");
    Graphics().StaticGeometryAdd("Rocks", TorvaneApi::GSGT_NORMAL, false)->SetPropertyValue("Built", "True");
    Write("entities.xml", "<Entities>"
                          "<Entity Name=\"Stone\" Mesh=\"Box\" "
                          "Parent_node=\"Ground\" Static_mesh_parent=\"Rocks\" />"
                          "<Entity Name=\"Loose\" Mesh=\"Box\" Parent_node=\"\" "
                          "Static_mesh_parent=\"Rocks\" />"
                          "<Entity Name=\"Pebble\" Mesh=\"Box\" "
                          "Parent_node=\"Ground\" Static_mesh_parent=\"None\" />"
                          "</Entities>");
    Load({kEntitiesStage});
    EXPECT_EQ("", log.Text());
    EXPECT_FALSE(Graphics().HasMeshInstance("Stone")) << "lives on only inside the built geometry";
    EXPECT_TRUE(Graphics().HasMeshInstance("Loose")) << "hangs on no node";
    EXPECT_TRUE(Graphics().HasMeshInstance("Pebble"));
}

// The editor path: the calls, in order, for each mode and kind; instanced
// elements skip the editor; clashes log one line and skip the element.
TEST_F(SceneStagesTest, TheEditorPathMakesTheseCallsPerMode)
{
    // One run of one stage: the mode, the file to load, the calls expected on the editor and the
    // log text. The label is printed on failure, since all cases share the same checks.
    struct Case
    {
        const char* label;
        std::uint16_t mode;
        Stage stage;
        const char* stem;
        const char* file;
        // Compared as a whole list, so a missing, extra or reordered call fails. The texts are in
        // the recording editor's own format and have to follow it if that changes.
        std::vector<std::string> calls;
        const char* line; ///< the one log line expected, or empty
    };
    // In merge mode, and for prefab mesh instances, the parent is selected before the clash is
    // noticed, so skipped elements still leave a select call: Old gives the first of the two
    // "SelectItem SceneRoot 0". A clashing prefab node leaves none. T, the first prefab node made,
    // gets Anchor as an argument of AddNode, while U selects it first. A mesh instance without a
    // parent uses CreateAtRoot. OldEye is skipped without a log line.
    const std::vector<Case> cases{
        {"nodes by path",
         Vaultane::SM_BY_PATH,
         kNodesStage,
         "nodes",
         "<Nodes><Node Name=\"SceneRoot\" Parent_node=\"\" /><Node Name=\"A\" "
         "Parent_node=\"SceneRoot\" />"
         "<Node Name=\"B\" Instanced=\"True\" Parent_node=\"A\" /></Nodes>",
         {"RefreshItem SceneRoot", "SelectItem SceneRoot 0", "AddNode A 1 0 0 0 0 ", "RefreshItem A"},
         ""},
        {"nodes merge",
         Vaultane::SM_MERGE,
         kNodesStage,
         "nodes",
         "<Nodes><Node Name=\"Old\" Parent_node=\"SceneRoot\" /><Node Name=\"A\" "
         "Parent_node=\"SceneRoot\" /></Nodes>",
         {"SelectItem SceneRoot 0", "SelectItem SceneRoot 0", "AddNode A 1 0 0 0 0 ", "RefreshItem A"},
         "Database - Node instance ' Old ' exists. We cant merge it into the "
         "current scene \n"},
        {"nodes prefab",
         Vaultane::SM_PREFAB,
         kNodesStage,
         "nodes",
         "<Nodes><Node Name=\"Old\" Parent_node=\"\" /><Node Name=\"T\" "
         "Parent_node=\"\" />"
         "<Node Name=\"U\" Parent_node=\"\" /><Node Name=\"C\" Parent_node=\"T\" "
         "/></Nodes>",
         {"AddNode P_T 1 0 0 0 0 Anchor", "RefreshItem T", "SelectItem Anchor 0", "AddNode P_U 1 0 0 0 0 ",
          "RefreshItem U", "SelectItem P_T 0", "AddNode P_C 1 0 0 0 0 ", "RefreshItem C"},
         "Database - Node instance ' P_Old ' already present. We cannot create "
         "this prefab node\n"},
        {"lights merge",
         Vaultane::SM_MERGE,
         kLightsStage,
         "lights",
         "<Lights><Light Name=\"OldLamp\" Type=\"Spot\" Parent_node=\"\" />"
         "<Light Name=\"L\" Type=\"Spot\" Parent_node=\"A\" /></Lights>",
         {"SelectItem  0", "SelectItem A 0", "AddLight L Spot 1 0 0 0", "RefreshItem L"},
         "Database - Light instance ' OldLamp ' already present. We cannot merge "
         "it into the current scene \n"},
        {"lights prefab",
         Vaultane::SM_PREFAB,
         kLightsStage,
         "lights",
         "<Lights><Light Name=\"L\" Type=\"Point\" Parent_node=\"Recorded\" "
         "/></Lights>",
         {"SelectItem Recorded 0", "SelectItem P_Anchor 0", "AddLight P_L Point 1 0 0 0", "RefreshItem P_L"},
         ""},
        {"cameras merge",
         Vaultane::SM_MERGE,
         kCamerasStage,
         "cameras",
         "<Cameras><Camera Name=\"OldEye\" Parent_node=\"\" /><Camera Name=\"E\" "
         "Parent_node=\"A\" /></Cameras>",
         {"SelectItem  0", "SelectItem A 0", "AddCamera E '' 1 0 0 0", "RefreshItem E"},
         ""},
        {"mesh instances by path",
         Vaultane::SM_BY_PATH,
         kEntitiesStage,
         "entities",
         "<Entities><Entity Name=\"M\" Mesh=\"Box\" Parent_node=\"\" />"
         "<Entity Name=\"N\" Mesh=\"Box\" Parent_node=\"A\" /></Entities>",
         {"CreateAtRoot M Box 0", "Name M", "SelectParent A 0", "Create N Box 1 0 1 0", "Name N"},
         ""},
        {"mesh instances prefab",
         Vaultane::SM_PREFAB,
         kEntitiesStage,
         "entities",
         "<Entities><Entity Name=\"OldBox\" Mesh=\"Box\" "
         "Parent_node=\"Recorded\" />"
         "<Entity Name=\"M\" Mesh=\"Box\" Parent_node=\"Recorded\" /></Entities>",
         {"SelectParent P_Anchor 0", "SelectParent P_Anchor 0", "Create P_M Box 1 0 1 0", "Name P_M"},
         "Database - Graphics mesh instance ' P_OldBox ' already present. We "
         "cannot create this prefab entity\n"},
    };
    for (const Case& c : cases)
    {
        // Rebuilds the same scene for every case, with one object for each name that can clash:
        // bare names for the merge cases and names with the "P_" prefix for the prefab cases.
        ClearScene();
        AddNode("Old", "SceneRoot");
        AddNode("P_Old", "SceneRoot");
        Graphics().LightAdd("OldLamp");
        Graphics().CameraAdd("OldEye");
        Graphics().MeshInstanceAdd("P_OldBox", "Box");
        std::filesystem::remove(folder + "/nodes.xml");
        Write(std::string(c.stem) + ".xml", c.file);
        TestSupport::CRecordingEditor editor(Graphics());
        // Set for every case, although only prefab mode uses it. The other modes expect bare names
        // such as "AddNode A", which shows that the prefix is ignored there.
        runner.SetPrefab("P_", "Anchor", "Recorded");
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);

        Load({c.stage}, &editor, c.mode);

        EXPECT_EQ(c.calls, editor.calls) << c.label;
        // The complete log text is compared, so an empty expected line means that nothing at all
        // was logged.
        EXPECT_EQ(std::string(c.line), caseLog.Text()) << c.label;
        std::filesystem::remove(folder + "/" + c.stem + ".xml");
    }
}

}
