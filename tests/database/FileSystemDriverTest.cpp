// The dispatch and the stage driver of the file-system format: which stages
// run in which order, what the editor changes, and how failures end a part.

#include "database/module/DatabaseAPIInterface.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/module/Vaultane.h"

#include "tests/database/LoggedFolder.h"
#include "tests/support/StubGraphicsInterface.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/Editor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

typedef std::vector<std::string> Trace;

// The tests compare whole traces with these lists, so a stage that is added, dropped or moved in
// the driver needs the same change here.
const Trace kProjectStages = {"SerializeGraphicsMeshesResources", "SerializeGraphicsParticleTemplatesResources",
    "SerializeGraphicsBillboardSetTemplates", "SerializeGraphicsBillboardChainTemplates",
    "SerializeGraphicsRibbonTrailTemplates", "SerializeGraphicsTexturesResources",
    "SerializeGraphicsMaterialsResources", "SerializeGUIResources", "SerializeArchetypeResources",
    "SerializePhysicsMaterialsResources", "SerializeScriptingAIComponentFactories",
    "SerializeScriptingAIBehaviorFactories", "SerializeScriptingAIActorFactories", "SerializeSoundResources"};
// What is left of the 14 project stages when the editor answers no to every question: the first 8
// depend on an answer, these 6 run regardless.
const Trace kUnaskedProjectStages = {"SerializeArchetypeResources", "SerializePhysicsMaterialsResources",
    "SerializeScriptingAIComponentFactories", "SerializeScriptingAIBehaviorFactories",
    "SerializeScriptingAIActorFactories", "SerializeSoundResources"};
// On a save with an editor, question 1 decides about this whole group. Without an editor, and on a
// load, it runs unasked.
const Trace kSceneObjectStages = {"SerializeSceneFile", "SerializeGraphicsApplication",
    "SerializeGraphicsNodeInstances", "SerializeGraphicsStaticGeometryInstances", "SerializeGraphicsEntityInstances",
    "SerializeGraphicsParticleInstances", "SerializeGraphicsBillboardSetInstances",
    "SerializeGraphicsBillboardChainInstances", "SerializeGraphicsRibbonTrailInstances",
    "SerializeGraphicsLightInstances", "SerializeGraphicsCameraInstances", "SerializeGraphicsProjectorInstances",
    "SerializeGraphicsAnimationInstances",
    "SerializeTerrainInstances", "BuildGraphicsStaticGeometries", "SerializePhysicsApplication",
    "SerializePhysicsWorlds", "SerializeSoundApplication"};
// Kept apart from the object stages because a save still runs these when the editor says no to the
// scene objects.
const Trace kSceneLogicStages = {"SerializeScriptingProcesses", "SerializeLogicGraphs",
    "SerializeScriptingAIBehaviors", "SerializeScriptingAIComponents", "SerializeScriptingAIActors"};

Trace Join(std::initializer_list<Trace> parts)
{
    Trace all;
    for (const Trace& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Takes the list by value, so the caller's list stays whole; a name that is not in it changes
// nothing.
Trace Without(Trace trace, const std::string& name)
{
    trace.erase(std::remove(trace.begin(), trace.end(), name), trace.end());
    return trace;
}

/// The stages that reach Ogre through the graphics API object, and the
/// physics worlds, whose bodies and shapes each reach meshes and nodes.
const std::set<std::string> kRenderStages = {"SerializePhysicsWorlds", "SerializeGraphicsMeshesResources",
    "SerializeGraphicsParticleTemplatesResources", "SerializeGraphicsBillboardSetTemplates",
    "SerializeGraphicsBillboardChainTemplates", "SerializeGraphicsRibbonTrailTemplates",
    "SerializeGraphicsTexturesResources", "SerializeGraphicsMaterialsResources", "SerializeGraphicsApplication",
    "SerializeGraphicsNodeInstances", "SerializeGraphicsStaticGeometryInstances", "SerializeGraphicsEntityInstances",
    "SerializeGraphicsParticleInstances", "SerializeGraphicsBillboardSetInstances",
    "SerializeGraphicsBillboardChainInstances", "SerializeGraphicsRibbonTrailInstances",
    "SerializeGraphicsLightInstances", "SerializeGraphicsCameraInstances", "SerializeGraphicsProjectorInstances",
    "SerializeGraphicsAnimationInstances", "SerializeTerrainInstances", "BuildGraphicsStaticGeometries"};

// Not part of the scene lists because layers depend on more than the scene: they run only with an
// editor present, and not for a snapshot.
const Trace kLayers = {"SerializeLayers"};
const Trace kOff = {"controller off"};
const Trace kOn = {"controller on"};

/// An editor that answers the save questions from a table and records its
/// controller switches in the same trace as the stages.
class CFakeEditor : public TorvaneApi::IQuernelInterface,
                    public TorvaneApi::IEditorController,
                    public TorvaneApi::IEditorSaveSelection
{
public:
    // Keeps a reference, so the trace must outlive the editor.
    explicit CFakeEditor(Trace& theTrace) : trace(theTrace) {}
    TorvaneApi::IEditorController* GetController() override { return this; }
    TorvaneApi::IEditorSaveSelection* GetSaveSelection() override { return this; }
    TorvaneApi::IEditorManager* GetEditorManager() override { return nullptr; }
    // Writing into the stages' own trace is what lets a test see that the controller goes off
    // before the first stage and on again after the last.
    void Switch(bool on) override { trace.push_back(on ? "controller on" : "controller off"); }
    // Yes is the default; a test lists just the questions to be answered no, by number.
    bool Answer(TorvaneApi::EDITOR_SAVE_QUESTION question) override { return no.count(question) == 0; }

    std::set<int> no;   ///< the questions answered no

private:
    Trace& trace;
};

// The recorded text is made from the method name, so the two cannot drift apart, and override
// stops the build when a stage is renamed in the base class.
#define RECORD(stage)                                                                                                  \
    void stage() override { Record(#stage); }

/// Every stage records its name; one stage may be told to throw.
class CStageRecordingFormat : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    // Stages that none of the expected lists name, such as SerializeNothing and
    // SerializePathInstances, are recorded as well, so a call that should not happen shows up as a
    // difference.
    RECORD(SerializeGraphicsMeshesResources)
    RECORD(SerializeGraphicsParticleTemplatesResources)
    RECORD(SerializeGraphicsBillboardSetTemplates)
    RECORD(SerializeGraphicsBillboardChainTemplates)
    RECORD(SerializeGraphicsRibbonTrailTemplates)
    RECORD(SerializeGraphicsTexturesResources)
    RECORD(SerializeGraphicsMaterialsResources)
    RECORD(SerializeNothing)
    RECORD(SerializeGUIResources)
    RECORD(SerializeArchetypeResources)
    RECORD(SerializePrefabResources)
    RECORD(SerializePhysicsMaterialsResources)
    RECORD(SerializeScriptingAIComponentFactories)
    RECORD(SerializeScriptingAIBehaviorFactories)
    RECORD(SerializeScriptingAIActorFactories)
    RECORD(SerializeLogicGraphs)
    RECORD(SerializeSoundResources)
    RECORD(SerializeSceneFile)
    RECORD(SerializeGraphicsApplication)
    RECORD(SerializeGraphicsEntityInstances)
    RECORD(SerializeGraphicsAnimationInstances)
    RECORD(SerializeGraphicsParticleInstances)
    RECORD(SerializeGraphicsBillboardSetInstances)
    RECORD(SerializeGraphicsBillboardChainInstances)
    RECORD(SerializeGraphicsRibbonTrailInstances)
    RECORD(SerializeGraphicsLightInstances)
    RECORD(SerializeGraphicsCameraInstances)
    RECORD(SerializeGraphicsProjectorInstances)
    RECORD(SerializeGraphicsNodeInstances)
    RECORD(SerializeGraphicsStaticGeometryInstances)
    RECORD(BuildGraphicsStaticGeometries)
    RECORD(SerializeTerrainInstances)
    RECORD(SerializePathInstances)
    RECORD(SerializePhysicsApplication)
    RECORD(SerializePhysicsWorlds)
    RECORD(SerializeScriptingProcesses)
    RECORD(SerializeScriptingLogicApplications)
    RECORD(SerializeScriptingAIBehaviors)
    RECORD(SerializeScriptingAIComponents)
    RECORD(SerializeScriptingAIActors)
    RECORD(SerializeSoundApplication)
    RECORD(SerializeSoundApplicationFinal)
    RECORD(SerializeLayers)

    explicit CStageRecordingFormat(Trace& theTrace) : trace(theTrace) {}

    /// Runs one request as the serializer hands it over; its answer.
    bool Request(std::string archive, bool load, std::uint16_t data) { return Serialize(&archive, load, data, nullptr); }

    // Left unset, it equals no stage name and nothing throws.
    std::string throwingStage;
    // Chooses between the two ways a stage can fail: the engine's exception, whose text is logged,
    // or a std::runtime_error, which ends in a general message.
    bool throwsCoreException = true;
    /// When set, the render section's depth: the stages run inside it are recorded.
    const int* renderDepth = nullptr;
    Trace underRender;

private:
    // Records first and throws afterwards, so a failing stage is itself in the trace. The failure
    // test relies on finding it there as the last entry.
    void Record(const char* stage)
    {
        trace.push_back(stage);
        if (renderDepth != nullptr && *renderDepth > 0)
            underRender.push_back(stage);
        // One side is a std::string, so this compares the texts and not the pointers.
        if (stage != throwingStage)
            return;
        if (throwsCoreException)
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Broken stage", stage, "test", __LINE__);
        throw std::runtime_error("not a core exception");
    }

    Trace& trace;
};

#undef RECORD

class FileSystemDriverTest : public TestSupport::LoggedFolderTest
{
protected:
    // The editor is the last of seven interfaces and the other six stay null. The order of the
    // fields matters, since they are filled by position.
    void UseEditor() { format.SetModuleInterfaces(Vaultane::SModuleInterfaces{nullptr, nullptr, nullptr, nullptr,
                                                                               nullptr, nullptr, &editor}); }
    std::string Scene() const { return folder + "/Scenes/Level1.scs"; }

    // Must stay the first of the three: members are built in this order, and both the format and
    // the editor take a reference to the trace.
    Trace trace;
    CStageRecordingFormat format{trace};
    CFakeEditor editor{trace};
};

struct DriverCase
{
    const char* what;
    std::uint16_t data;
    bool load;
    bool withEditor;
    std::set<int> answeredNo;
    Trace expected;
};

TEST_F(FileSystemDriverTest, RunsTheStagesOfEachRequestInOrder)
{
    // A scene run is the object stages followed by the logic stages; a snapshot run is the same
    // without the animations.
    const Trace scene = Join({kSceneObjectStages, kSceneLogicStages});
    const Trace snapshot = Without(scene, "SerializeGraphicsAnimationInstances");
    // The cases show how the bits add up: 0x1 asks for the project and 0x2 for the scene, while
    // 0x40 is by path, 0x80 a snapshot and 0x200 a prefab. So 0x43 is project and scene by path,
    // and 0xC2 asks for by path and snapshot at once. A bare 0x2 has no mode and runs nothing, but
    // still counts as a success.
    const std::vector<DriverCase> cases = {
        {"project load", 0x41, true, false, {}, kProjectStages},
        {"scene load without editor: no layers", 0x42, true, false, {}, scene},
        {"project then scene", 0x43, true, false, {}, Join({kProjectStages, scene})},
        {"by path wins over snapshot", 0xC2, true, false, {}, scene},
        {"no mode bit does nothing", 0x2, true, false, {}, {}},
        {"snapshot: no animations, no layers, editor untouched", 0x82, true, true, {}, snapshot},
        {"load with editor ignores the answers, adds layers", 0x42, true, true, {1, 7},
         Join({kOff, scene, kLayers, kOn})},
        {"save with editor answering no to scene objects", 0x42, false, true, {1},
         Join({kOff, kSceneLogicStages, kOn})},
        {"save with editor answering yes", 0x142, false, true, {}, Join({kOff, scene, kLayers, kOn})},
        {"project save with every question answered no", 0x41, false, true, {1, 2, 3, 4, 5, 6, 7},
         Join({kOff, kUnaskedProjectStages, kOn})},
        {"prefab request leaves the editor alone", 0x202, true, true, {}, Join({scene, kLayers})},
    };
    for (const DriverCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        trace.clear();
        editor.no = c.answeredNo;
        // The format is shared by all cases, so the editor of the case before has to be taken away
        // first.
        format.SetModuleInterfaces(Vaultane::SModuleInterfaces());
        if (c.withEditor)
            UseEditor();
        // The form of the archive follows the request: fields for a prefab, a project folder when
        // the project bit is set, otherwise a scene file. The combined request 0x43 therefore gets
        // the project folder.
        const std::string archive = (c.data & 0x200) != 0 ? folder + ";Car;Car_1_;archetype;PrefabTest;Car"
                                                           : (c.data & 0x1) != 0 ? folder + "/Proj" : Scene();
        EXPECT_TRUE(format.Request(archive, c.load, c.data));
        EXPECT_EQ(c.expected, trace);
    }
    // The messages for a refused name and for a failed part both contain "not", so this rules out
    // either in any of the cases.
    EXPECT_FALSE(log.Contains("not"));
}

TEST_F(FileSystemDriverTest, AProjectLoadMovesTheProjectFolderWithItAndNothingElseDoes)
{
    // A folder that no step names, so the first step can pass only if the load really moved it.
    Core::Os::SetProjectFolder(folder + "/Started");
    struct Step
    {
        const char* what;
        std::string archive;
        bool load;
        std::uint16_t data;
        std::string folderAfter;
    };
    // The steps build on each other. The save of ProjA and the scene load must both leave ProjB,
    // which the second step set, and only the last step, a load with the project bit, moves back
    // to ProjA.
    const Step steps[] = {
        {"project load", folder + "/ProjA", true, 0x41, folder + "/ProjA"},
        {"another project's load", folder + "/ProjB", true, 0x41, folder + "/ProjB"},
        {"a project save", folder + "/ProjA", false, 0x41, folder + "/ProjB"},
        {"a scene load", Scene(), true, 0x42, folder + "/ProjB"},
        {"a project and scene load", folder + "/ProjA", true, 0x43, folder + "/ProjA"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        format.Request(step.archive, step.load, step.data);
        EXPECT_EQ(step.folderAfter, Core::Os::ProjectFolder());
    }
}

/// A graphics API object that counts how deep its render section is entered.
class CCountingGraphics : public CStubGraphicsInterface
{
public:
    // Counts up after the base has entered, and LeaveContext counts down before the base leaves,
    // so a depth above 0 means that the section is held.
    void EnterContext() override
    {
        CStubGraphicsInterface::EnterContext();
        ++depth;
    }
    void LeaveContext() override
    {
        --depth;
        CStubGraphicsInterface::LeaveContext();
    }
    // Notes whether the section was held when the meshes were asked for, and returns none, so
    // there is nothing for the caller to prepare.
    std::vector<TorvaneApi::IMesh*> MeshGetAll() override
    {
        meshesAskedInside.push_back(depth > 0);
        return {};
    }

    int depth = 0;
    std::vector<bool> meshesAskedInside;
};

// The graphics thread renders while a load runs on the caller's thread: the
// stages that reach Ogre hold the render section, and no other stage does
// (the logic stages would take the logic section after the render one).
TEST_F(FileSystemDriverTest, OnlyTheStagesThatReachOgreRunUnderTheRenderSection)
{
    CCountingGraphics graphics;
    Vaultane::SModuleInterfaces modules;
    modules.graphics = &graphics;
    // The format looks at this counter as each stage starts, which is how a stage ends up in
    // underRender.
    format.renderDepth = &graphics.depth;
    // Each of the four requests runs as load and as save, with and without an editor: 4 x 2 x 2 =
    // 16 runs.
    const std::vector<std::pair<const char*, std::uint16_t>> loads = {
        {"project and scene", 0x43}, {"snapshot", 0x82}, {"prefab", 0x202}, {"merge", 0x102}};
    for (const bool load : {true, false})
        for (const auto& run : loads)
        {
            SCOPED_TRACE(std::string(run.first) + (load ? " load" : " save"));
            for (const bool withEditor : {false, true})
            {
                modules.editor = withEditor ? &editor : nullptr;
                format.SetModuleInterfaces(modules);
                // Both records are per run; a stage left over in one of them would upset the
                // comparison.
                trace.clear();
                format.underRender.clear();
                const std::string archive = (run.second & 0x200) != 0 ? folder + ";Car;Car_1_;archetype;PrefabTest;Car"
                                            : (run.second & 0x80) != 0 ? "x;" + Scene()
                                            : (run.second & 0x1) != 0  ? folder + "/Proj"
                                                                       : Scene();
                format.Request(archive, load, run.second);
                Trace expected;
                // The expectation is filtered out of what really ran, so it holds for every kind
                // of request without a list for each. Logic stages and controller switches drop
                // out here, and equality then means that no render stage ran outside the section
                // and no other stage inside it.
                std::copy_if(trace.begin(), trace.end(), std::back_inserter(expected),
                             [](const std::string& stage) { return kRenderStages.count(stage) != 0; });
                // Two empty lists would also be equal; this makes sure that the run had render
                // stages to judge.
                EXPECT_FALSE(expected.empty());
                EXPECT_EQ(expected, format.underRender);
                // Each entry into the section must have been left again by the end of the request.
                EXPECT_EQ(0, graphics.depth);
            }
        }
    // The meshes the two project loads brought were prepared inside the section too.
    EXPECT_EQ((std::vector<bool>{true, true}), graphics.meshesAskedInside);
}

// A save makes a folder only for a file it writes: requests whose stages
// write nothing make no folder, and leave the folders they name as they
// were; nor does a load make one.
TEST_F(FileSystemDriverTest, RequestsWhoseStagesWriteNothingMakeNoFolder)
{
    // The project folder and the scene file's folder are the request's own.
    std::filesystem::create_directory(folder + "/Proj");
    std::filesystem::create_directory(folder + "/Scenes");
    // No modules are set and the stages merely record their names, so any folder that turned up
    // would have been made by the driver itself.
    EXPECT_TRUE(format.Request(folder + "/Proj", true, 0x41));
    EXPECT_TRUE(format.Request(Scene(), true, 0x42));
    EXPECT_TRUE(format.Request(folder + "/Proj", false, 0x41));
    EXPECT_TRUE(format.Request(Scene(), false, 0x42));
    EXPECT_TRUE(format.Request("x;" + Scene(), false, 0x82));
    // is_empty throws when the folder is missing, so this also checks that the request's own
    // folders are still there.
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/Proj"));
    EXPECT_TRUE(std::filesystem::is_empty(folder + "/Scenes"));
}

TEST_F(FileSystemDriverTest, FailingStageEndsALoadPartButNotASave)
{
    format.throwingStage = "SerializeGraphicsLightInstances";
    // A load stops at the failing stage, answers false and logs one error, made of the exception's
    // text and the message for the scene part.
    EXPECT_FALSE(format.Request(Scene(), true, 0x42));
    EXPECT_EQ("SerializeGraphicsLightInstances", trace.back());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ("Database - Broken stage. Scene not serialized correctly\n", log.Lines()[0].first);
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);

    trace.clear();
    // The same failure on a save: the remaining stages still run, so the trace is complete, yet
    // the answer is false. One more line brings the log to 2.
    EXPECT_FALSE(format.Request(Scene(), false, 0x42));
    EXPECT_EQ(Join({kSceneObjectStages, kSceneLogicStages}), trace);
    EXPECT_EQ(2u, log.Lines().size());

    // A failing project part still lets the scene part run.
    trace.clear();
    // This is the first project stage, so the project part adds a single entry. The scene part
    // then adds its 18 object and 5 logic stages, 24 entries in all. The answer stays false
    // although the scene went through.
    format.throwingStage = "SerializeGraphicsMeshesResources";
    format.throwsCoreException = false;
    EXPECT_FALSE(format.Request(folder + "/Proj", true, 0x43));
    EXPECT_EQ(1 + kSceneObjectStages.size() + kSceneLogicStages.size(), trace.size());
    // An exception that is not the engine's is caught too, but its own text does not reach the
    // log.
    EXPECT_EQ("Database - Unexpected error\n", log.Lines().back().first);
}

TEST_F(FileSystemDriverTest, UnsafeNamesRunNothingAndAreLogged)
{
    // Taking ".scs" off "...scs" leaves "..", the folder above. The two prefab requests have a
    // separator in their last field, the name, one of each kind.
    const std::vector<std::pair<std::string, std::uint16_t>> cases = {
        {folder + "/Scenes/...scs", 0x42},
        {folder + ";Car;Car_1_;archetype;PrefabTest;../Car", 0x202},
        {folder + ";Car;PrefabTest;a\\b", 0x202},
    };
    int refused = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        EXPECT_FALSE(format.Request(c.first, false, c.second));
        EXPECT_TRUE(trace.empty());
        // The log is kept over the cases, so the count must rise by exactly one each time: 1, 2,
        // 3.
        EXPECT_EQ(++refused, log.Count("not serialized"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/Car"));
}

// Only a whole "." or ".." part climbs; dots inside a name are ordinary,
// while a control character would make one name print as another.
TEST_F(FileSystemDriverTest, SceneAndPrefabNamesAreJudgedWhole)
{
    struct Case
    {
        std::string archive;
        std::uint16_t data;
        const char* folderName; ///< the scene folder the run names, null: refused
    };
    // With the final extension gone, "Level2...scs" is the ordinary name "Level2..", while "..scs"
    // is "." and ".scs" is empty. The last four cases show a line break, a tab and an empty prefab
    // name refused in the same way as a bare dot.
    const Case cases[] = {
        {folder + "/Scenes/Level..2.scs", 0x42, "Level..2"},
        {folder + "/Scenes/Level2...scs", 0x42, "Level2.."},
        {folder + ";Car;PrefabTest;Car..2", 0x202, "Car..2"},
        {folder + "/Scenes/..scs", 0x42, nullptr},
        {folder + "/Scenes/.scs", 0x42, nullptr},
        {folder + "/Scenes/Line\nBreak.scs", 0x42, nullptr},
        {folder + ";Car;PrefabTest;Car\t2", 0x202, nullptr},
        {folder + ";Car;PrefabTest;", 0x202, nullptr},
    };
    std::filesystem::create_directory(folder + "/Scenes");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.archive);
        trace.clear();
        // Earlier refusals are still in the log, so the check is for a rise of 1 on a refusal and
        // 0 otherwise.
        const int refusedBefore = log.Count("not serialized");
        format.Request(c.archive, false, c.data);
        // A refusal comes before the first stage: either the name is accepted and stages run, or
        // the trace stays empty.
        EXPECT_EQ(c.folderName == nullptr, trace.empty());
        EXPECT_EQ(refusedBefore + (c.folderName == nullptr ? 1 : 0), log.Count("not serialized"));
        if (c.folderName == nullptr)
            continue;
        const std::string named = format.GetPaths().sceneFolder;
        // rfind with start 0 can match only at the front, so a result of 0 means that the scene
        // folder lies below the test's folder.
        EXPECT_EQ(0u, named.rfind(folder + "/", 0)) << named;
        EXPECT_EQ(c.folderName, std::filesystem::path(named).filename().string());
    }
}

TEST(VaultaneTest, BuildsTheModelAndAnswersWithoutProviders)
{
    Vaultane::CVaultane* module = new Vaultane::CVaultane();
    // Called before CreateInterfaces and with a null archive: the answer must be 0 and not a
    // crash. The request bits travel inside the pointer argument, hence the cast of 0x42.
    EXPECT_EQ(0, module->Serialize(nullptr, true, reinterpret_cast<void*>(0x42), nullptr));
    module->CreateInterfaces();
    TorvaneApi::IDatabaseSerializer* serializer =
        module->GetApiObject()->GetDatabaseProvider("FileSystem")->GetDatabaseSerializer("FileSystem");
    // Looks the format up the long way, by provider and serializer name, and must arrive at the
    // very object that the module hands out directly.
    EXPECT_EQ(module->GetFileSystemFormat(), serializer->GetDatabaseSerializerInterface(0.3f));
    EXPECT_EQ(0.3f, serializer->GetLatestVersion());

    Core::CInterfaceCollectionsByModule none;
    // Registering from an empty collection is allowed and leaves the editor null.
    module->RegisterAditionalInterfaces(&none);
    EXPECT_EQ(nullptr, module->GetFileSystemFormat()->GetModuleInterfaces().editor);

    // The module owns its provider: forgetting it leaves an API object without any.
    module->GetApiObject()->GetAllDatabaseProviders().Clear();
    std::string archive = "/nowhere/Scenes/Level1.scs";
    // With no provider left, a well-formed request gets the answer 0 as well, and the check below
    // shows that it made no folder for the path.
    EXPECT_EQ(0, module->Serialize(&archive, true, reinterpret_cast<void*>(0x42), nullptr));
    EXPECT_FALSE(std::filesystem::exists("/nowhere"));
    module->DestroyInterfaces();
    // DestroyInterfaces resets the pointer, so the API object must not be used from here on.
    EXPECT_EQ(nullptr, module->GetApiObject());
    module->EndModule();
}

}
