// The animation stage through the real graphics facade on the headless
// harness: a save writes states, skeleton and all eight lists of every
// bone, and writes a mesh instance the animation manager does not know with
// no states; a load hangs what the file lists on its bones by both roads
// (the editor's bone tool or the mesh instance) in every mode, and each bad
// element costs itself only, with its line.

#include "tests/support/HeadlessFacade.h"
#include "tests/database/LoggedFolder.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StageSerializer.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::ILight;
using TorvaneApi::IMeshInstance;
using TorvaneApi::INode;
using TorvaneApi::ITagPoint;

const std::string AnimBoneLine = "Database - Reading skeleton bone instance ' Hero ' failed. The scene may not look "
                                 "correctly\n";

std::string AnimAttachmentLine(const std::string& prefix, const std::string& name)
{
    return "Database - Graphics animation bone object attachment ' " + prefix + name +
           " ' already present. We cannot correctly load the prefab\n";
}

/// One bone with `count` lists: `lists` are the inner texts of the first ones, in order.
std::string AnimBone(const std::string& bone, const std::vector<std::string>& lists, std::size_t count = 8,
                     const std::string& rows = "")
{
    static const char* const names[] = {"Lights", "Cameras", "Entities", "ParticleSystems",
                                        "BillboardSets", "BillboardChains", "RibbonTrails", "Projectors"};
    std::string text = "<Bone Name=\"" + bone + "\"><AttachedObjects>";
    for (std::size_t index = 0; index < count; ++index)
        text += std::string("<") + names[index] + ">" + (index < lists.size() ? lists[index] : "") + "</" +
                names[index] + ">";
    return text + "</AttachedObjects>" + rows + "</Bone>";
}

std::string AnimEntity(const std::string& entity, const std::string& bones)
{
    return "<Entity Name=\"" + entity + "\" Mesh=\"Hero\"><Animations /><Skeleton Name=\"s\"><Bones>" + bones +
           "</Bones></Skeleton></Entity>";
}

std::string AnimFile(const std::string& entity, const std::string& bones)
{
    return "<Entities>" + AnimEntity(entity, bones) + "</Entities>";
}

const std::string AnimLamp = "<Light Name=\"Lamp\"><Position><X Custom=\"False\" Value=\"1.5\" /></Position></Light>";

class AnimationStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        std::filesystem::create_directories(folder + "/scene");
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"));
        fixtures.Keep(TestSupport::MakeSplitCubeMesh("Box"));
        fixtures.Keep(TestSupport::MakeMorphMesh("Morph"));
        stages.paths.sceneGraphics = folder + "/scene";
        stages.modules.graphics = &Graphics();
    }

    TorvaneApi::IGraphicsInterface& Graphics() { return harness.facade; }

    void Run(bool load, TorvaneApi::IQuernelInterface* editor = nullptr, std::uint16_t mode = Vaultane::SM_BY_PATH)
    {
        stages.loading = load;
        stages.mode = mode;
        stages.modules.editor = editor;
        stages.SerializeGraphicsAnimationInstances();
    }

    std::string SceneFile() const { return TestSupport::ReadFile(folder + "/scene/animations.xml"); }
    void WriteScene(const std::string& text) { TestSupport::WriteFile(folder + "/scene/animations.xml", text); }

    INode* AddNode(const std::string& name)
    {
        INode* node = Graphics().NodeAdd(name);
        Graphics().NodeGet("SceneRoot")->AddChildNode(node);
        return node;
    }

    /// "Hero" (registered with the animation manager) on node A, and on node
    /// B the light "Lamp", the camera "Eye" and the projector "Beam", all
    /// named after `prefix`.
    void MakeScene(const std::string& prefix = "")
    {
        IMeshInstance* hero = Graphics().MeshInstanceAdd(prefix + "Hero", "Hero");
        AddNode(prefix + "A")->AttachMeshInstance(hero);
        Graphics().AnimationRegisterMeshInstance(hero);
        INode* b = AddNode(prefix + "B");
        b->AttachLight(Graphics().LightAdd(prefix + "Lamp"));
        b->AttachCamera(Graphics().CameraAdd(prefix + "Eye"));
        b->AttachProjector(Graphics().ProjectorAdd(prefix + "Beam"));
    }

    void ClearScene()
    {
        Graphics().ProjectorRemoveAll();
        Graphics().LightRemoveAll();
        Graphics().CameraRemoveAll();
        Graphics().AnimationUnregisterAllMeshInstances();
        Graphics().MeshInstanceRemoveAll();
        Graphics().NodeRemoveAll();
    }

    /// The bone the light hangs on, by its name ("" when on none).
    std::string BoneOf(ILight& light)
    {
        ITagPoint* tagPoint = light.GetParentTagPoint();
        if (tagPoint == nullptr)
            return "";
        for (const char* bone : {"Root", "Arm", "Hand"})
            for (ILight* on : tagPoint->GetParentEntity()->GetBoneAttachedLights(
                     tagPoint->GetParentEntity()->GetSkeleton()->GetBone(bone)))
                if (on == &light)
                    return bone;
        return "?";
    }

    TestSupport::CHeadlessFacade harness;
    TestSupport::CMeshFixtures fixtures;
    TestSupport::CStageSerializer stages;
};

TEST_F(AnimationStageTest, ASaveWritesStatesSkeletonAndAllEightListsOfEveryBone)
{
    MakeScene();
    IMeshInstance* hero = Graphics().MeshInstanceGet("Hero");
    ILight* lamp = Graphics().LightGet("Lamp");
    Graphics().NodeGet("B")->DetachObject("Lamp");
    hero->AttachLightToBone("Arm", lamp, TorvaneMath::CQuaternion(), TorvaneMath::CVector3(2.0f, 0.0f, 0.0f));
    IMeshInstance* plain = Graphics().MeshInstanceAdd("Plain", "Box");
    plain->SetPropertyValue("Prefab_state", "True");
    // Known to the animation manager or not, a skinned mesh keeps its skeleton.
    AddNode("C")->AttachMeshInstance(Graphics().MeshInstanceAdd("Stranger", "Hero"));
    Run(false);

    const std::string saved = SceneFile();
    EXPECT_EQ(std::string::npos, saved.find("Plain")) << "no animations, no skeleton: no element";
    EXPECT_EQ("False", plain->GetPropertyValue("Prefab_state")) << "every save resets it";
    EXPECT_NE(std::string::npos, saved.find("<Entity Name=\"Hero\" Mesh=\"Hero\" Parent_node=\"A\""));
    EXPECT_NE(std::string::npos, saved.find("<Animation Name=\"walk1\">"));
    const std::size_t stranger = saved.find("<Entity Name=\"Stranger\"");
    ASSERT_NE(std::string::npos, stranger);
    EXPECT_NE(std::string::npos, saved.find(">\n        <Animations />\n        <Skeleton", stranger))
        << "written without states";
    // Every bone, lights on Arm only, the other lists empty.
    EXPECT_NE(std::string::npos,
              saved.find("<Bone Name=\"Root\">\n                    <AttachedObjects>\n                        "
                         "<Lights />\n                        <Cameras />\n                        <Entities />\n"
                         "                        <ParticleSystems />\n                        <BillboardSets />\n"
                         "                        <BillboardChains />\n                        <RibbonTrails />\n"
                         "                        <Projectors />\n                    </AttachedObjects>"));
    const std::size_t arm = saved.find("<Bone Name=\"Arm\">");
    ASSERT_NE(std::string::npos, arm);
    const std::size_t light = saved.find("<Light Name=\"Lamp\">", arm);
    ASSERT_NE(std::string::npos, light);
    EXPECT_LT(light, saved.find("</AttachedObjects>", arm));
    EXPECT_NE(std::string::npos, saved.find("<X Custom=\"False\" Value=\"2", light)) << "the tag point's offset";
    EXPECT_EQ("", log.Text());
}

// A prefab takes the mesh instances marked for it and leaves them unmarked;
// the mark of one without animations is cleared all the same.
TEST_F(AnimationStageTest, APrefabSaveWritesTheMarkedMeshInstancesOnly)
{
    MakeScene();
    IMeshInstance* other = Graphics().MeshInstanceAdd("Other", "Hero");
    IMeshInstance* plain = Graphics().MeshInstanceAdd("Plain", "Box");
    Graphics().MeshInstanceGet("Hero")->SetPropertyValue("Prefab_state", "True");
    plain->SetPropertyValue("Prefab_state", "True");
    Run(false, nullptr, Vaultane::SM_PREFAB);
    const std::string saved = SceneFile();
    EXPECT_NE(std::string::npos, saved.find("<Entity Name=\"Hero\""));
    EXPECT_EQ(std::string::npos, saved.find("Other"));
    EXPECT_EQ(std::string::npos, saved.find("Plain"));
    for (IMeshInstance* meshInstance : {Graphics().MeshInstanceGet("Hero"), other, plain})
        EXPECT_EQ("False", meshInstance->GetPropertyValue("Prefab_state")) << meshInstance->GetName();
}

// Both roads, in every mode: the editor's bone tool is handed the mesh
// instance and bone, then each object with its kind's code, the names
// prefixed in a prefab; the mesh instance hangs them itself without an
// editor, by their saved names. The tag point gets the saved offset.
TEST_F(AnimationStageTest, AttachmentsGoByTheirRoadInEveryMode)
{
    struct SCase
    {
        const char* label;
        bool withEditor;
        std::uint16_t mode;
        const char* names; ///< the prefix of the objects in the scene
        std::vector<std::string> calls;
    };
    const std::vector<SCase> cases = {
        {"editor, by path", true, Vaultane::SM_BY_PATH, "",
         {"SelectBone Hero Arm", "AttachObject Lamp 0", "SelectBone Hero Arm", "AttachObject Eye 1",
          "SelectBone Hero Arm", "AttachObject Beam 7"}},
        {"editor, merge", true, Vaultane::SM_MERGE, "",
         {"SelectBone Hero Arm", "AttachObject Lamp 0", "SelectBone Hero Arm", "AttachObject Eye 1",
          "SelectBone Hero Arm", "AttachObject Beam 7"}},
        {"editor, prefab", true, Vaultane::SM_PREFAB, "P_",
         {"SelectBone P_Hero Arm", "AttachObject P_Lamp 0", "SelectBone P_Hero Arm", "AttachObject P_Eye 1",
          "SelectBone P_Hero Arm", "AttachObject P_Beam 7"}},
        {"direct, by path", false, Vaultane::SM_BY_PATH, "", {}},
        {"direct, prefab", false, Vaultane::SM_PREFAB, "", {}},
    };
    for (const SCase& test : cases)
    {
        ClearScene();
        MakeScene(test.names);
        stages.names.prefabPrefix = "P_";
        WriteScene(AnimFile("Hero", AnimBone("Arm", {AnimLamp, "<Camera Name=\"Eye\" />", "", "", "", "", "",
                                                     "<Projector Name=\"Beam\" />"})));
        TestSupport::CRecordingEditor editor(Graphics());
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);
        Run(true, test.withEditor ? &editor : nullptr, test.mode);
        Vaultane::SetDatabaseLog(&log);

        EXPECT_EQ(test.calls, editor.calls) << test.label;
        const std::string prefix = test.names;
        ILight* lamp = Graphics().LightGet(prefix + "Lamp");
        EXPECT_EQ("Arm", BoneOf(*lamp)) << test.label;
        ITagPoint* tagPoint = lamp->GetParentTagPoint();
        ASSERT_NE(nullptr, tagPoint) << test.label;
        EXPECT_EQ(1.5f, std::stof(tagPoint->GetPropertyValue("X", tagPoint->GetCollection("Position"))));
        EXPECT_TRUE(Graphics().NodeGet(prefix + "B")->GetAllAttachedObjects().empty()) << test.label;
        EXPECT_NE(nullptr, Graphics().CameraGet(prefix + "Eye")->GetParentTagPoint()) << test.label;
        EXPECT_NE(nullptr, Graphics().ProjectorGet(prefix + "Beam")->GetParentTagPoint()) << test.label;
        EXPECT_EQ("", caseLog.Text()) << test.label;
    }
}

// Each bad element costs itself: its line, then the next element, and
// nothing is applied to an object or tag point that is not there.
TEST_F(AnimationStageTest, BadInputCostsItsElementOnly)
{
    const std::string beam = "<Projector Name=\"Beam\" />";
    const std::string eye = "<Camera Name=\"Eye\" />";
    struct SCase
    {
        const char* label;
        std::string file;
        bool withEditor;
        std::string lines;
        const char* lampOn; ///< "Arm" (the bone), "B" (the node it hung on) or "" (nothing)
        bool boneTool = true;
        bool editorHangs = true;
    };
    const std::string missingLight = AnimAttachmentLine("", "Ghost");
    const std::vector<SCase> cases = {
        {"an empty file", "", false, "", "B"},
        {"a file cut short", "<Entities><Entity Name=\"Hero\"><Animations>", false,
         "Database - Error reading Element value. at row 0 of ' ", "B"},
        {"two lists only", AnimFile("Hero", AnimBone("Arm", {AnimLamp, eye}, 2)), false, AnimBoneLine, "Arm"},
        {"seven lists", AnimFile("Hero", AnimBone("Arm", {AnimLamp, eye}, 7)), false, "", "Arm"},
        {"an item without a name",
         AnimFile("Hero", AnimBone("Arm", {"<Light />" + AnimLamp, eye, "", "", "", "", "", beam})), false,
         AnimAttachmentLine("", "") +
             "Database - Element without a name: Light\n",
         "Arm"},
        {"a row without a value",
         AnimFile("Hero", AnimBone("Arm", {"<Light Name=\"Lamp\"><Position><X Custom=\"False\" /></Position></Light>",
                                           eye, "", "", "", "", "", beam})),
         false, "", "Arm"},
        {"a bone without lists", AnimFile("Hero", "<Bone Name=\"Hand\" />" + AnimBone("Arm", {AnimLamp})), false,
         AnimBoneLine, "Arm"},
        {"a bone the skeleton lacks", AnimFile("Hero", AnimBone("Tail", {eye}) + AnimBone("Arm", {AnimLamp})), false,
         AnimBoneLine, "Arm"},
        {"an unknown projector",
         AnimFile("Hero", AnimBone("Arm", {AnimLamp, "", "", "", "", "", "", "<Projector Name=\"Gone\" />" + beam})),
         false, AnimAttachmentLine("", "Gone") + "Database - No projector with the specified name\n", "Arm"},
        {"an unknown light, direct", AnimFile("Hero", AnimBone("Arm", {"<Light Name=\"Ghost\" />" + AnimLamp})), false,
         missingLight, "Arm"},
        {"an unknown light, editor", AnimFile("Hero", AnimBone("Arm", {"<Light Name=\"Ghost\" />" + AnimLamp})), true,
         missingLight, "Arm"},
        {"an editor without the bone tool", AnimFile("Hero", AnimBone("Arm", {AnimLamp})), true,
         AnimAttachmentLine("", "Lamp") + "Database - The editor has no bone-attachment tool\n", "B", false},
        {"an editor that hangs nothing", AnimFile("Hero", AnimBone("Arm", {AnimLamp})), true, AnimBoneLine, "",
         true, false},
        {"an unknown mesh instance", AnimFile("Nobody", AnimBone("Arm", {AnimLamp})), false,
         "Database - Reading graphics entity animations ' Nobody ' failed. The scene may not look correctly\n", "B"},
    };
    for (const SCase& test : cases)
    {
        ClearScene();
        MakeScene();
        WriteScene(test.file);
        TestSupport::CRecordingEditor editor(Graphics());
        editor.withBoneTool = test.boneTool;
        editor.attachesObjects = test.editorHangs;
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);
        Run(true, test.withEditor ? &editor : nullptr);
        Vaultane::SetDatabaseLog(&log);

        std::string errors;
        for (const auto& line : caseLog.Lines())
            if (line.second == 1)
                errors += line.first;
        if (!test.lines.empty() && test.lines.back() != '\n')
        {
            // TinyXML's own message, then the file's name.
            EXPECT_EQ(0u, errors.find(test.lines)) << test.label << "\n" << errors;
            EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << test.label;
        }
        else if (test.lines.find("Ghost") != std::string::npos || test.lines.find("Gone") != std::string::npos)
        {
            // The description line is the facade's own text.
            EXPECT_EQ(0u, errors.find(test.lines)) << test.label << "\n" << errors;
            EXPECT_EQ(2, std::count(errors.begin(), errors.end(), '\n')) << test.label << errors;
        }
        else
            EXPECT_EQ(test.lines, errors) << test.label;
        ILight* lamp = Graphics().LightGet("Lamp");
        INode* node = lamp->GetParentTagPoint() == nullptr ? lamp->GetParentNode() : nullptr;
        EXPECT_EQ(test.lampOn, node != nullptr ? node->GetName() : BoneOf(*lamp)) << test.label;
    }
}

// What hangs on a bone already (a second load, or another bone) is taken
// off it first; the mesh instance removed before what it carries lets go of it.
TEST_F(AnimationStageTest, AnObjectOnABoneAlreadyMovesAndOutlivesItsMeshInstance)
{
    MakeScene();
    WriteScene(AnimFile("Hero", AnimBone("Arm", {AnimLamp})));
    Run(true);
    Run(true);
    EXPECT_EQ("Arm", BoneOf(*Graphics().LightGet("Lamp")));
    IMeshInstance* hero = Graphics().MeshInstanceGet("Hero");
    EXPECT_EQ(1u, hero->GetBoneAttachedLights(nullptr).size());
    WriteScene(AnimFile("Hero", AnimBone("Hand", {AnimLamp})));
    Run(true);
    EXPECT_EQ("Hand", BoneOf(*Graphics().LightGet("Lamp")));
    EXPECT_EQ(1u, hero->GetBoneAttachedLights(nullptr).size());
    EXPECT_EQ("", log.Text());

    Graphics().AnimationUnregisterAllMeshInstances();
    Graphics().MeshInstanceRemove("Hero");
    ILight* lamp = Graphics().LightGet("Lamp");
    EXPECT_EQ(nullptr, lamp->GetParentTagPoint());
    EXPECT_EQ(nullptr, lamp->GetParentNode());
    Graphics().LightRemove("Lamp");
}

// The mesh instance lost its skeleton since the save: its "Skeleton" is
// passed over, and a mesh instance the animation manager does not know gets
// the line of its collection.
TEST_F(AnimationStageTest, AMeshInstanceWithoutSkeletonOrCollectionSkipsTheRest)
{
    MakeScene();
    Graphics().NodeGet("A")->AttachMeshInstance(Graphics().MeshInstanceAdd("Blob", "Morph"));
    Graphics().AnimationRegisterMeshInstance(Graphics().MeshInstanceGet("Blob"));
    Graphics().MeshInstanceAdd("Stranger", "Hero");
    const std::string arm = AnimBone("Arm", {AnimLamp});
    WriteScene("<Entities>" + AnimEntity("Blob", arm) + AnimEntity("Stranger", arm) + "</Entities>");
    Run(true);
    EXPECT_EQ("Database - Reading graphics entity animations ' Stranger ' failed. The specified mesh may have a "
              "skeleton registered but no animations defined for it. The scene may not look correctly\n",
              log.Text());
    EXPECT_EQ("", BoneOf(*Graphics().LightGet("Lamp")));
    EXPECT_EQ("B", Graphics().LightGet("Lamp")->GetParentNode()->GetName());
}

}
