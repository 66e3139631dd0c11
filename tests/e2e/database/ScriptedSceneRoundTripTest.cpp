// The sample's start-up scene with scripted logic, saved and loaded back,
// on a copy: the copy's scene gains a scripting process whose start-up file
// writes a line, and an actor whose update handler runs a script of that
// process's object, writing a line once per Lua state. A first run saves
// the scene and loads it again; a second starts on the saved scene, loads
// it again and saves it. In both, each load runs the start-up file once and
// then the handler its script; the two saves write the same AIScripting
// folder byte for byte, and no database error is logged.

#include "tests/e2e/database/SampleScene.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{

using namespace HostRunner;

/// The scene's scripting process: one interpretor with a start-up file, a
/// file marked not to run at start-up, and an object whose update event
/// the actor's handler names.
const char* const ProcessesFile =
    "<Processes>\n"
    "    <Process Name=\"Main\" Type=\"Lua\" Instanced=\"False\">\n"
    "        <Interpretors>\n"
    "            <Interpretor Name=\"Game\" Type=\"LuaBind\">\n"
    "                <Files>\n"
    "                    <File Name=\"Boot\" Run_at_startup=\"True\" />\n"
    "                    <File Name=\"Tools\" Run_at_startup=\"False\" />\n"
    "                </Files>\n"
    "                <Objects>\n"
    "                    <Object Name=\"Door\" Type=\"Default\">\n"
    "                        <Events>\n"
    "                            <Event Name=\"OnUpdate\" Type=\"LUAText\">\n"
    "                                <Parameters />\n"
    "                            </Event>\n"
    "                        </Events>\n"
    "                    </Object>\n"
    "                </Objects>\n"
    "            </Interpretor>\n"
    "        </Interpretors>\n"
    "    </Process>\n"
    "</Processes>\n";

/// An actor linked to the object "Door", its update handler (ID 0) calling
/// the object's event "OnUpdate" (a system event: its slot is in the
/// blueprint's system range).
const char* const ActorsFile =
    "<Actors>\n"
    "    <Actor Name=\"Gate\" Type=\"Default\" Archetype=\"\" Scripting_process=\"Main\" "
    "Scripting_interpretor=\"Game\" Scripting_object=\"Door\" Instanced=\"False\">\n"
    "        <Handlers>\n"
    "            <Handler Name=\"OnUpdate\" Handler_ID=\"0\" Call_parent_event=\"False\" "
    "Call_parent_event_exclusive=\"False\" Call_script_event=\"True\" Call_script_event_exclusive=\"False\" "
    "Propagate_to_children=\"False\" Propagate_to_children_exclusive=\"False\" System_handler=\"True\" "
    "Scripting_event=\"OnUpdate\" Signal_type=\"Post\" />\n"
    "        </Handlers>\n"
    "        <Components />\n"
    "        <Behaviors />\n"
    "        <Actors />\n"
    "        <Attached_behaviors />\n"
    "    </Actor>\n"
    "</Actors>\n";

const std::string StartupLine = "Boot: the start-up file ran";
const std::string HandlerLine = "Gate: the update handler ran";
const std::string KeptLine = "Tools: the file kept from start-up ran";

/// The files of a folder and their texts, by name below it.
std::map<std::string, std::string> ScriptingTree(const std::string& folder)
{
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            texts[std::filesystem::relative(entry.path(), folder).string()] = ReadFile(entry.path().string());
    return texts;
}

const char* const BootText = "Torvane:MessageBox(\"the start-up file ran\", \"Boot\")\n";
// The handler runs on every update: the line once per Lua state, and each
// load makes the process's state anew.
const char* const HandlerText = "if not handlerRan then\n    handlerRan = true\n"
                                "    Torvane:MessageBox(\"the update handler ran\", \"Gate\")\nend\n";

class ScriptedSceneRoundTripEndToEnd : public SampleScene::CConfiguredSampleTest
{
protected:
    void SetUp() override
    {
        CConfiguredSampleTest::SetUp();
        scripting = game + "/Scenes/Start/AIScripting";
        // The scene's own scripted logic gives way to this test's.
        std::filesystem::remove_all(scripting);
        std::filesystem::create_directories(scripting + "/Main/Game/Door");
        WriteFile(scripting + "/processes.xml", ProcessesFile);
        WriteFile(scripting + "/actors.xml", ActorsFile);
        WriteFile(scripting + "/Main/Game/Boot.script", BootText);
        WriteFile(scripting + "/Main/Game/Tools.script",
                  "Torvane:MessageBox(\"the file kept from start-up ran\", \"Tools\")\n");
        WriteFile(scripting + "/Main/Game/Door/OnUpdate.script", HandlerText);
    }

    /// One run of the sample with the recorder's `requests` for the
    /// start-up scene; it must end normally, with no database error.
    void RunTheScene(const std::string& requests)
    {
        Configure("TestRecorder\n", "[recorder]\nScene = /Scenes/Start.scs\n" + requests);
        const HostRun run = Run();
        ASSERT_EQ("exit code 0", run.Outcome()) << Diagnostics();
        ExpectNoLoadErrors();
        ExpectNormalEnd();
    }

    /// How many requests the recorder's hook `hook` ("Post load") saw for the scene.
    int SceneRequests(const std::string& hook) const
    {
        const std::vector<std::string> lines = Observations();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const std::string& line) { return StartsWith(line, hook + " 0x42"); }));
    }

    /// The lines of Main.log that end in one of the scripts' texts, in order.
    std::vector<std::string> ScriptLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& line : Lines(Log()))
            for (const std::string& text : {StartupLine, HandlerLine, KeptLine})
                if (EndsWith(line, text))
                    lines.push_back(text);
        return lines;
    }

    std::string scripting;
};

TEST_F(ScriptedSceneRoundTripEndToEnd, AReloadedSceneRunsItsStartupFileAndHandlerAgainAndSavesTheSameScripts)
{
    // Each load runs the start-up file once, then the handler its script;
    // the file marked not to run at start-up never runs.
    const std::vector<std::string> twoLoads = {StartupLine, HandlerLine, StartupLine, HandlerLine};

    // The hand-written scene: loaded at start-up, saved, loaded again.
    ASSERT_NO_FATAL_FAILURE(
        RunTheScene("SceneSaveAfterUpdates = 30\nSceneLoadAfterUpdates = 60\nQuitAfterUpdates = 90\n"));
    ASSERT_EQ(2, SceneRequests("Post load")) << Diagnostics();
    EXPECT_EQ(twoLoads, ScriptLines()) << Diagnostics();
    const std::map<std::string, std::string> first = ScriptingTree(scripting);
    ASSERT_EQ(1u, first.count("processes.xml")) << "the save wrote no processes";
    EXPECT_NE(std::string::npos, first.at("processes.xml").find("<File Name=\"Boot\" Run_at_startup=\"True\">"))
        << first.at("processes.xml");
    EXPECT_NE(std::string::npos, first.at("actors.xml").find("Handler_ID=\"0\"")) << first.at("actors.xml");
    EXPECT_NE(std::string::npos, first.at("processes.xml").find("<File Name=\"Tools\" Run_at_startup=\"False\">"));
    EXPECT_EQ(BootText, first.at("Main/Game/Boot.script"));
    EXPECT_EQ(HandlerText, first.at("Main/Game/Door/OnUpdate.script"));

    // The saved scene: loaded at start-up, loaded again, saved.
    ASSERT_NO_FATAL_FAILURE(
        RunTheScene("SceneLoadAfterUpdates = 30\nSceneSaveAfterUpdates = 60\nQuitAfterUpdates = 90\n"));
    ASSERT_EQ(1, SceneRequests("Post save")) << Diagnostics();
    EXPECT_EQ(twoLoads, ScriptLines()) << Diagnostics();
    const std::map<std::string, std::string> second = ScriptingTree(scripting);
    for (const auto& [file, text] : first)
        EXPECT_TRUE(second.count(file) == 1 && second.at(file) == text) << file << " differs after the reload";
    EXPECT_EQ(first.size(), second.size()) << "the save after the reload wrote another set of files";
}

}
