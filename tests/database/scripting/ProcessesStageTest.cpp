// The scene's scripting processes (AIScripting/processes.xml and the
// ".script" texts beside it) through the real scripting module: saved,
// loaded into a fresh module and saved again; the editor's roads; input
// that must not leave AIScripting or stop the load; and the empty
// applications file.

#include "tests/support/ScriptingModule.h"
#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "tests/database/LoggedFolder.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/StubGraphicsInterface.h"

#include "logic/LogicAPIInterface.h"
#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptingLog.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>
#include <Core/os/Paths.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IScriptingEventText;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingProcess;

// Owns a scripts folder on disk and a scripting module that can be thrown away at any point. A
// save, a fresh module and a load thus show what the files alone carry from one to the other.
class ProcessesStageTest : public TestSupport::LoggedFolderTest
{
protected:
    void SetUp() override
    {
        LoggedFolderTest::SetUp();
        Quillex::SetScriptingLog(&scriptLog);
        // A budget small enough that an endless script ends at once.
        Quillex::CScriptLimits::Set(1000000, 64);
        scripts = folder + "/Scene/AIScripting";
        // The folder has to exist before a test writes its own processes.xml into it.
        std::filesystem::create_directories(scripts);
        stages.paths.sceneAIScripting = scripts;
        // Prefab texts are looked up below this root, in a folder named after the prefab, and not
        // below the scene's scripting folder.
        stages.names.rootFolder = folder;
        stages.mode = Vaultane::SM_BY_PATH;
        // The module is made last, when the log and the script limits are already in place.
        FreshModule();
    }

    void TearDown() override
    {
        // The module goes first, while the script log it was made under is still set.
        module.reset();
        // The limits are set through a static call and would outlive the fixture, so the defaults
        // are put back for the tests that follow.
        Quillex::CScriptLimits::Set(Quillex::CScriptLimits::kDefaultInstructionBudget,
                                    Quillex::CScriptLimits::kDefaultMemoryLimitMB);
        Quillex::SetScriptingLog(nullptr);
        LoggedFolderTest::TearDown();
    }

    /// Replaces the scripting module with a new, empty one.
    void FreshModule()
    {
        // The old module is destroyed in a step of its own. With the second reset alone, the new
        // module would be built while the old one still existed.
        module.reset();
        module.reset(new TestSupport::SScriptingModule);
        // The serializer holds a plain pointer into the module, so it is renewed with each one.
        // Interpretors, objects and events fetched earlier are gone after this call.
        stages.modules.scripting = &module->api;
    }

    // One stage method serves both directions; the loading flag chooses, and it keeps its value
    // until something sets it again.
    void Save()
    {
        stages.loading = false;
        stages.SerializeScriptingProcesses();
    }

    void Load()
    {
        stages.loading = true;
        stages.SerializeScriptingProcesses();
    }

    // Goes through the module pointer on each call, so it follows FreshModule to the current
    // module.
    TorvaneApi::IScriptingInterface& Api() { return module->api; }

    /// The object at "process/interpretor/object/event" (or a shorter
    /// path) in the module, or null.
    Core::CBase* Find(const std::string& path)
    {
        std::vector<std::string> parts;
        std::stringstream stream(path);
        for (std::string part; std::getline(stream, part, '/');)
            parts.push_back(part);
        try
        {
            // The path has to name at least a process. An empty one gives no parts, and at(0) then
            // throws std::out_of_range, which the handler below does not catch.
            IScriptingProcess* process = Api().ProcessGet(parts.at(0));
            if (parts.size() == 1)
                return process;
            IScriptingInterpretor* interpretor = process->InterpretorGet(parts[1]);
            if (parts.size() == 2)
                return interpretor;
            TorvaneApi::IScriptingObject* object = interpretor->ObjectGet(parts[2]);
            // The cast gives both branches one type, to which the event also converts. Parts after
            // the fourth are ignored.
            return parts.size() == 3 ? static_cast<Core::CBase*>(object) : object->EventGet(parts.at(3));
        }
        catch (const Core::CCoreException&)
        {
            // The getters throw for a name they do not hold; turning that into null lets Exists be
            // a plain test.
            return nullptr;
        }
    }
    bool Exists(const std::string& path) { return Find(path) != nullptr; }
    std::string File() const { return ReadFile(scripts + "/processes.xml"); }
    /// Whether the Lua condition holds in the interpretor.
    static bool Holds(IScriptingInterpretor& interpretor, const std::string& condition)
    {
        // The text runs as Lua in the interpretor itself and sees the globals its files and events
        // have set. "opened == 2" becomes assert(opened == 2), which raises an error on false or
        // nil, and the result is then false.
        return interpretor.ExecuteText("assert(" + condition + ")", nullptr);
    }

    /// A scene of two processes: "Main" with files, an object and its
    /// events; "Spare" with an interpretor that holds nothing.
    void BuildScene()
    {
        IScriptingProcess* main = Api().ProcessAdd("Main", "Lua");
        IScriptingInterpretor* game = main->InterpretorAdd("Game", "LuaBind");
        TorvaneApi::IScriptingFile* boot = game->ScriptingFileAdd("Boot");
        boot->scriptText = "booted = true";
        // Set against the default, which "Util" keeps, so the reload test can tell a restored
        // value from an untouched one.
        boot->SetPropertyValue("Run_at_startup", "False");
        // The OnOpen event below calls twice, so this file has to be executed before that event
        // can run.
        game->ScriptingFileAdd("Util")->scriptText = "function twice(x) return 2 * x end";
        TorvaneApi::IScriptingObject* door = game->ObjectAdd("Door", "Default");
        // EventAdd returns the general event type; the cast relies on "LUAText" making an event
        // that holds text.
        static_cast<IScriptingEventText*>(door->EventAdd("OnOpen", "LUAText"))
            ->SetScriptingText("opened = (opened or 0) + twice(1)");
        TorvaneApi::IScriptingEvent* close = door->EventAdd("OnClose", "LUAText");
        close->SetPropertyValue("Active", "False");
        Api().ProcessAdd("Spare", "Lua")->InterpretorAdd("Empty", "LuaBind");
    }

    TestSupport::CStageSerializer stages;
    // Collects the scripting module's own messages. What the database stage logs goes to log, so a
    // script error does not disturb the checks on the load.
    TestSupport::CMemoryLog scriptLog;
    // Owns the module; the serializer only has a pointer to its api.
    std::unique_ptr<TestSupport::SScriptingModule> module;
    std::string scripts;
};

TEST_F(ProcessesStageTest, ASavedSceneLoadsIntoAFreshModuleAndSavesTheSameAndItsEventsRun)
{
    BuildScene();
    Save();
    // Kept in memory, because the second save overwrites the file it is compared with.
    const std::string saved = File();
    // A find result of 0 means that the file begins with this text, so the order and indentation
    // of the first elements are checked too.
    EXPECT_EQ(0u, saved.find("<Processes>\n    <Process Name=\"Main\" Type=\"Lua\" Instanced=\"False\">\n"
                             "        <Interpretors>\n            <Interpretor Name=\"Game\" Type=\"LuaBind\">\n"
                             "                <Files>\n"
                             "                    <File Name=\"Boot\" Run_at_startup=\"False\">"))
        << saved;
    // An interpretor with nothing keeps its lists; every event its empty parameters.
    EXPECT_NE(std::string::npos, saved.find("<Interpretor Name=\"Empty\" Type=\"LuaBind\">\n"
                                            "                <Files />\n                <Objects />"))
        << saved;
    EXPECT_NE(std::string::npos, saved.find("<Event Name=\"OnOpen\" Type=\"LUAText\">\n"
                                            "                                <Parameters />"))
        << saved;
    // The folders follow the names: a file's text lies under process and interpretor, an event's
    // one level deeper, under its object.
    EXPECT_EQ("booted = true", ReadFile(scripts + "/Main/Game/Boot.script"));
    EXPECT_EQ("opened = (opened or 0) + twice(1)", ReadFile(scripts + "/Main/Game/Door/OnOpen.script"));

    FreshModule();
    Load();
    // An empty log shows that each row and each text was accepted.
    EXPECT_EQ("", log.Text());
    IScriptingInterpretor* game = Api().ProcessGet("Main")->InterpretorGet("Game");
    ASSERT_EQ(2u, game->ScriptingFileGetAll().size());
    // Marked not to run at start-up, it stays so after the load.
    EXPECT_FALSE(game->ScriptingFileGet("Boot")->IsRunAtStartup());
    EXPECT_TRUE(game->ScriptingFileGet("Util")->IsRunAtStartup());
    EXPECT_FALSE(game->ObjectGet("Door")->EventGet("OnClose")->IsActive());

    // A raised event runs its loaded script, which calls the loaded file.
    ASSERT_TRUE(game->ScriptingFileGet("Util")->Execute(nullptr));
    game->ObjectGet("Door")->EventGet("OnOpen")->Execute(nullptr);
    // The variable starts as nil, so one run gives 0 + twice(1) = 2 and a second would give 4. The
    // exact value also shows that the load did not run the event itself.
    EXPECT_TRUE(Holds(*game, "opened == 2")) << scriptLog.Text();

    // The texts of the first save are removed; otherwise they would satisfy the reads below even
    // if the second save wrote none.
    std::filesystem::remove_all(scripts + "/Main");
    Save();
    EXPECT_EQ(saved, File());
    EXPECT_EQ("booted = true", ReadFile(scripts + "/Main/Game/Boot.script"));
    EXPECT_EQ("opened = (opened or 0) + twice(1)", ReadFile(scripts + "/Main/Game/Door/OnOpen.script"));
}

TEST_F(ProcessesStageTest, WithoutTheScriptingModuleTheFileIsLeftWithAWarning)
{
    WriteFile(scripts + "/processes.xml", "<Processes><Process Name=\"Kept\" Type=\"Lua\"/></Processes>");
    stages.modules.scripting = nullptr;
    Save();
    EXPECT_EQ("<Processes><Process Name=\"Kept\" Type=\"Lua\"/></Processes>", File());
    EXPECT_TRUE(log.Contains("processes.xml ' is not saved: its module is absent")) << log.Text();
    Load();
    // The one line is the warning from the save. The load without a module stays silent.
    EXPECT_EQ(1u, log.Lines().size());
}

TEST_F(ProcessesStageTest, NamesThatWouldLeaveTheScriptingFolderAndSharedFileNamesAreNotSaved)
{
    IScriptingInterpretor* game = Api().ProcessAdd("Main", "Lua")->InterpretorAdd("Game", "LuaBind");
    game->ScriptingFileAdd("Boot")->scriptText = "first";
    // The module accepts two files of one name, but both would be written to the same Boot.script.
    // The save keeps the first and logs the second.
    game->ScriptingFileAdd("Boot")->scriptText = "second";
    game->ScriptingFileAdd("..")->scriptText = "escaped";
    // The event's name is a\b. The backslash counts as a separator, so neither the event nor a
    // text for it may appear among the files.
    game->ObjectAdd("Door", "Default")->EventAdd("a\\b", "LUAText");
    Api().ProcessAdd("..", "Lua");
    // Left out because it is not serializable, which is a choice and not a bad name.
    Api().ProcessAdd("Hidden", "Lua")->SetSerializable(false);
    Save();

    EXPECT_EQ("first", ReadFile(scripts + "/Main/Game/Boot.script"));
    // Only the first "Boot" has a text, and nothing lies outside the folder.
    std::vector<std::string> written;
    // The walk starts at the test folder, above the scripting folder, so that a text written one
    // or two levels too high is found. Cutting off the folder's own path leaves names that are the
    // same on each run.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            written.push_back(entry.path().string().substr(folder.size()));
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    std::sort(written.begin(), written.end());
    const std::vector<std::string> expected = {"/Scene/AIScripting/Main/Game/Boot.script",
                                               "/Scene/AIScripting/processes.xml"};
    EXPECT_EQ(expected, written);
    for (const char* name : {"' .. '", "' a\\b '", "' Boot ' of ' Game ' has the name of an earlier file"})
        EXPECT_TRUE(log.Contains(name)) << name << "\n" << log.Text();
    EXPECT_EQ(std::string::npos, File().find("Name=\"..\"")) << File();
    EXPECT_EQ(std::string::npos, File().find("Hidden")) << File();
    // The first and the last match can only be at the same place when there is no second "Boot"
    // element.
    EXPECT_EQ(File().find("Name=\"Boot\""), File().rfind("Name=\"Boot\"")) << File();
}

TEST_F(ProcessesStageTest, APrefabSaveWritesOnlyThePrefabsObjectsAndMarksThemWritten)
{
    IScriptingProcess* main = Api().ProcessAdd("Main", "Lua");
    IScriptingInterpretor* game = main->InterpretorAdd("Game", "LuaBind");
    game->ObjectAdd("Door", "Default")->EventAdd("OnOpen", "LUAText");
    game->ObjectAdd("Wall", "Default");
    Api().ProcessAdd("Other", "Lua");
    // The process, the interpretor and one object are marked, but not the event: OnOpen is still
    // written, with its object. "Wall" lies in a marked interpretor and stays out, since it has no
    // mark of its own. The vector's type is spelled out because the three pointers differ in type.
    for (Core::CBase* object : std::vector<Core::CBase*>{main, game, game->ObjectGet("Door")})
        object->SetPropertyValue("Prefab_state", "True");
    stages.mode = Vaultane::SM_PREFAB;
    Save();
    const std::string saved = File();
    EXPECT_NE(std::string::npos, saved.find("Name=\"OnOpen\"")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Wall")) << saved;
    EXPECT_EQ(std::string::npos, saved.find("Other")) << saved;
    // The save clears the mark on what it has written, on the process as well as on the object.
    EXPECT_EQ("False", main->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", game->ObjectGet("Door")->GetPropertyValue("Prefab_state"));
}

/// A file with one bad element beside good ones, what the log must say,
/// and what must have loaded.
struct SBadInputCase
{
    const char* name;
    std::string file;
    // Compared with the whole log, so an extra line fails the case as much as a missing one.
    std::string logged;
    std::vector<std::string> loaded; ///< "process/interpretor/object" paths that must exist
};

/// A good process "Good" with an interpretor "I" and an object "O": the
/// rest of every bad file, which must still load.
const std::string kGood = "<Process Name=\"Good\" Type=\"Lua\"><Interpretors><Interpretor Name=\"I\" Type=\"LuaBind\">"
                          "<Files/><Objects><Object Name=\"O\" Type=\"Default\"><Events/></Object></Objects>"
                          "</Interpretor></Interpretors></Process>";

// Puts the text into interpretor "I" of process "P", which is why the paths expected of these
// cases begin with "P/I".
std::string Interpretor(const std::string& inner)
{
    return "<Process Name=\"P\" Type=\"Lua\"><Interpretors><Interpretor Name=\"I\" Type=\"LuaBind\">" + inner +
           "</Interpretor></Interpretors></Process>";
}

TEST_F(ProcessesStageTest, BadElementsFailAloneWithTheirLineAndTheRestLoads)
{
    // The common end of the failure lines. It begins with the space and quote that close the name,
    // so an empty name gives "' " followed by " ' failed".
    const std::string failed = " ' failed. Some scripts may not run\n";
    // The paths that must exist show how far a failure reaches. A bad interpretor leaves its
    // process, a bad object or file its interpretor, and a bad event its object and the events
    // after it. An unknown or valueless row costs only itself: the event with the empty "Active"
    // still loads.
    const SBadInputCase cases[] = {
        {"process climbing out", "<Process Name=\"..\" Type=\"Lua\"/>",
         "Database - Reading scripting process ' .." + failed, {}},
        {"interpretor with a separator", "<Process Name=\"P\" Type=\"Lua\"><Interpretors>"
                                         "<Interpretor Name=\"a/b\" Type=\"LuaBind\"/></Interpretors></Process>",
         "Database - Reading scripting interpretor ' a/b" + failed, {"P"}},
        {"object climbing out", Interpretor("<Objects><Object Name=\"..\\up\" Type=\"Default\"/></Objects>"),
         "Database - Reading scripting object ' ..\\up" + failed, {"P/I"}},
        {"empty event name",
         Interpretor("<Objects><Object Name=\"O\" Type=\"Default\"><Events><Event Name=\"\" Type=\"LUAText\"/>"
                     "<Event Name=\"E\" Type=\"LUAText\"/></Events></Object></Objects>"),
         "Database - Reading scripting event ' " + failed, {"P/I/O/E"}},
        {"two files of one name", Interpretor("<Files><File Name=\"F\"/><File Name=\"F\"/></Files>"),
         "Database - Reading scripting file ' F" + failed, {"P/I"}},
        {"unknown process type", "<Process Name=\"P\" Type=\"Python\"/>",
         "Database - Reading scripting process ' P" + failed, {}},
        {"process without a type", "<Process Name=\"P\"/>", "Database - Reading scripting process ' P" + failed, {}},
        {"object without a name", Interpretor("<Objects><Object Type=\"Default\"/></Objects>"),
         "Database - Reading scripting object ' " + failed, {"P/I"}},
        {"event without a type",
         Interpretor("<Objects><Object Name=\"O\" Type=\"Default\"><Events><Event Name=\"E\"/></Events></Object>"
                     "</Objects>"),
         "Database - Reading scripting event ' E" + failed, {"P/I/O"}},
        {"a row the object lacks", Interpretor("<Files><File Name=\"F\"><Bogus Value=\"1\"/></File></Files>"),
         "Database - Row ' Bogus ' of ' F ' is not a property of the object and is skipped\n", {"P/I"}},
        {"a row without a value",
         Interpretor("<Objects><Object Name=\"O\" Type=\"Default\"><Events><Event Name=\"E\" Type=\"LUAText\">"
                     "<Active/></Event></Events></Object></Objects>"),
         "Database - Row ' Active ' of ' E ' has no value and is skipped\n", {"P/I/O/E"}},
    };
    for (const SBadInputCase& test : cases)
    {
        // Several cases use the names "P" and "I", so a module kept from the case before could
        // make a path exist that this load did not make.
        FreshModule();
        log.Clear();
        // The bad element stands before the good process, so a load that stopped at the failure
        // would never reach "Good".
        WriteFile(scripts + "/processes.xml", "<Processes>" + test.file + kGood + "</Processes>");
        // The texts of the file and the event the rows name, as a save
        // leaves them: a missing one would add its own line.
        std::filesystem::create_directories(scripts + "/P/I/O");
        WriteFile(scripts + "/P/I/F.script", "");
        WriteFile(scripts + "/P/I/O/E.script", "");
        Load();
        EXPECT_EQ(test.logged, log.Text()) << test.name;
        // Each getter throws when its name is missing, so this one chain checks the process, the
        // interpretor and the object.
        EXPECT_NO_THROW(Api().ProcessGet("Good")->InterpretorGet("I")->ObjectGet("O")) << test.name;
        for (const std::string& path : test.loaded)
            EXPECT_TRUE(Exists(path)) << test.name << ": " << path;
        // Nothing was written outside the scripting folder.
        EXPECT_EQ(1u, std::distance(std::filesystem::directory_iterator(folder + "/Scene"), {})) << test.name;
    }
}

TEST_F(ProcessesStageTest, OnlyTheListElementsNamesDecideWhatIsRead)
{
    // The root, "Proc" and "Thing" have unusual names and are read all the same, while "Other"
    // among the interpretors is passed over. A stray "Extra" before a list keeps that list from
    // being read: "J" loses its objects and "B" its interpretors, though both are loaded
    // themselves.
    WriteFile(scripts + "/processes.xml",
              "<Anything>"
              "<Proc Name=\"A\" Type=\"Lua\"><Interpretors>"
              "<Other Name=\"Skipped\" Type=\"LuaBind\"/>"
              "<Interpretor Name=\"I\" Type=\"LuaBind\"><Objects><Thing Name=\"O\" Type=\"Default\"/></Objects>"
              "</Interpretor>"
              "<Interpretor Name=\"J\" Type=\"LuaBind\"><Files/><Extra/><Objects><Object Name=\"Lost\" "
              "Type=\"Default\"/></Objects></Interpretor>"
              "</Interpretors></Proc>"
              "<Process Name=\"B\" Type=\"Lua\"><Extra/><Interpretors><Interpretor Name=\"Lost\" "
              "Type=\"LuaBind\"/></Interpretors></Process>"
              "</Anything>");
    Load();
    EXPECT_TRUE(Exists("A/I/O"));
    EXPECT_TRUE(Exists("A/J"));
    EXPECT_FALSE(Exists("A/Skipped"));
    EXPECT_FALSE(Exists("A/J/Lost"));
    EXPECT_TRUE(Exists("B"));
    EXPECT_FALSE(Exists("B/Lost"));
    // The stray elements are rows the objects do not have.
    EXPECT_EQ(2, log.Count("Row ' Extra ' of ")) << log.Text();
}

TEST_F(ProcessesStageTest, AMergedFileOfANameTheInterpretorHoldsIsRefused)
{
    IScriptingInterpretor* game = Api().ProcessAdd("Main", "Lua")->InterpretorAdd("Game", "LuaBind");
    // The scene holds this file before the load, so the clash is between file and scene and not
    // between two elements.
    game->ScriptingFileAdd("Boot");
    WriteFile(scripts + "/processes.xml", "<Processes><Process Name=\"Main\" Type=\"Lua\" Instanced=\"False\">"
                                          "<Interpretors><Interpretor Name=\"Game\" Type=\"LuaBind\"><Files>"
                                          "<File Name=\"Boot\"/><File Name=\"Other\"/></Files></Interpretor>"
                                          "</Interpretors></Process></Processes>");
    std::filesystem::create_directories(scripts + "/Main/Game");
    // Only "Other" gets a text. "Boot" is refused, and the log checked below has no line about a
    // text missing for it.
    WriteFile(scripts + "/Main/Game/Other.script", "");
    CStubGraphicsInterface graphics;
    TestSupport::CRecordingEditor editor(graphics);
    // The editor has to create things in the module the stage reads from, so it is given the same
    // API.
    editor.scripting = &Api();
    stages.modules.editor = &editor;
    stages.mode = Vaultane::SM_MERGE;
    Load();
    // The editor is a local of the test, so the pointer is taken back before it goes out of scope.
    stages.modules.editor = nullptr;
    EXPECT_EQ("Database - Reading scripting file ' Boot ' failed. Some scripts may not run\n", log.Text());
    ASSERT_EQ(2u, game->ScriptingFileGetAll().size());
    // The file that was there keeps its place at index 0, and the merged one is added after it.
    EXPECT_EQ("Other", game->ScriptingFileGetAll()[1]->GetName());
}

TEST_F(ProcessesStageTest, AMalformedFileLoadsNothingWithTheParsersError)
{
    // The elements are never closed. The process itself could be read, but the document fails as a
    // whole, so nothing of it may reach the module.
    WriteFile(scripts + "/processes.xml", "<Processes><Process Name=\"P\" Type=\"Lua\">");
    Load();
    EXPECT_TRUE(Api().ProcessGetAll().empty());
    EXPECT_TRUE(log.Contains("processes.xml")) << log.Text();
}

TEST_F(ProcessesStageTest, ALoadedEventThatLoopsForeverEndsOnItsBudgetAndTheRestRuns)
{
    WriteFile(scripts + "/processes.xml",
              "<Processes>" +
                  Interpretor("<Files/><Objects><Object Name=\"O\" Type=\"Default\"><Events>"
                              "<Event Name=\"Loop\" Type=\"LUAText\"/><Event Name=\"Next\" Type=\"LUAText\"/>"
                              "</Events></Object></Objects>") +
                  "</Processes>");
    std::filesystem::create_directories(scripts + "/P/I/O");
    // The loop has no end of its own; it stops only because SetUp set a limit of 1000000
    // instructions.
    WriteFile(scripts + "/P/I/O/Loop.script", "while true do end");
    WriteFile(scripts + "/P/I/O/Next.script", "after = true");
    Load();
    TorvaneApi::IScriptingObject* object = Api().ProcessGet("P")->InterpretorGet("I")->ObjectGet("O");
    TorvaneApi::CScriptingError_Struct error;
    // The failure comes back through the error structure, whose text is checked next, and not as
    // an exception.
    object->EventGet("Loop")->Execute(&error);
    EXPECT_NE(std::string::npos, error.errorText.find("ran out of its instruction budget")) << error.errorText;
    // Runs in the same interpretor as the endless script, so it shows that running out of budget
    // leaves the interpretor usable and that the next run is not charged for the last.
    object->EventGet("Next")->Execute(nullptr);
    EXPECT_TRUE(Holds(*Api().ProcessGet("P")->InterpretorGet("I"), "after")) << scriptLog.Text();
}

/// One road of the load through the editor: the mode, the file, what the
/// scene holds before, and the editor's calls.
struct SEditorRoad
{
    const char* name;
    std::uint16_t mode;
    const char* instanced; ///< the "Instanced" attribute; null: none
    bool sceneHasMain;     ///< the scene holds "Main/Game/Door" before the load
    // Compared in full and in order. An empty list means that the load made everything directly,
    // without asking the editor.
    std::vector<std::string> calls;
    std::string eventText; ///< where the event's text was read from, below the test folder
    std::string objectPath; ///< the loaded object, "process/interpretor/object"; "": none
    // Defaults let most roads leave out the last two members; only the road with refusals fills
    // them in.
    std::set<std::string> refused = {}; ///< names the editor refuses to create
    std::string logged = "";            ///< the load's log
};

TEST_F(ProcessesStageTest, TheEditorMakesWhatTheLoadReadsOnEachRoad)
{
    // A format string: the %s takes the whole "Instanced" attribute with its leading space, or
    // nothing.
    const char* const file =
        "<Processes><Process Name=\"Main\" Type=\"Lua\"%s><Interpretors><Interpretor Name=\"Game\" Type=\"LuaBind\">"
        "<Files><File Name=\"Boot\"/></Files><Objects><Object Name=\"Door\" Type=\"Default\"><Events>"
        "<Event Name=\"OnOpen\" Type=\"LUAText\"><Parameters/></Event></Events></Object></Objects>"
        "</Interpretor></Interpretors></Process></Processes>";
    // Only a missing attribute or exactly "False" leads through the editor; "True" and even
    // "false" load directly. A merge creates just the file and the event, since their owners are
    // in the scene. A prefab load through the editor finds process and interpretor by type,
    // prefixes the object and reads texts from the prefab's folder; a direct one prefixes process,
    // interpretor and object and reads from the scene's. A refused object ends its branch, so no
    // EventCreate follows "Door".
    const SEditorRoad roads[] = {
        {"by path", Vaultane::SM_BY_PATH, nullptr, false,
         {"ProcessCreate Main Lua 0", "NotifyObjectLoaded Main", "InterpretorCreate Game LuaBind Main 0",
          "NotifyObjectLoaded Game", "ScriptingFileCreate Boot Game Main 0", "NotifyObjectLoaded Boot",
          "ObjectCreate Door Default Game Main 0", "NotifyObjectLoaded Door",
          "EventCreate OnOpen LUAText Door Game Main 0", "NotifyObjectLoaded OnOpen"},
         "Scene/AIScripting/Main/Game/Door", "Main/Game/Door"},
        {"instanced: direct", Vaultane::SM_BY_PATH, "True", false, {}, "Scene/AIScripting/Main/Game/Door",
         "Main/Game/Door"},
        {"lower-case false counts as instanced", Vaultane::SM_SNAPSHOT, "false", false, {},
         "Scene/AIScripting/Main/Game/Door", "Main/Game/Door"},
        {"merge finds the owners", Vaultane::SM_MERGE, "False", true,
         {"ScriptingFileCreate Boot Game Main 0", "NotifyObjectLoaded Boot",
          "EventCreate OnOpen LUAText Door Game Main 0", "NotifyObjectLoaded OnOpen"},
         "Scene/AIScripting/Main/Game/Door", "Main/Game/Door"},
        {"prefab: process and interpretor found by type", Vaultane::SM_PREFAB, nullptr, true,
         {"ProcessFindByType Lua", "InterpretorFindByType Lua LuaBind", "ScriptingFileCreate Boot Game Main 0",
          "NotifyObjectLoaded Boot", "ObjectCreate X_Door Default Game Main 0", "NotifyObjectLoaded X_Door",
          "EventCreate OnOpen LUAText X_Door Game Main 0", "NotifyObjectLoaded OnOpen"},
         "Crate/AIScripting/Main/Game/Door", "Main/Game/X_Door"},
        {"prefab: direct, every name prefixed but the event's", Vaultane::SM_PREFAB, "True", false, {},
         "Scene/AIScripting/X_Main/X_Game/X_Door", "X_Main/X_Game/X_Door"},
        {"refused by the editor", Vaultane::SM_BY_PATH, nullptr, false,
         {"ProcessCreate Main Lua 0", "NotifyObjectLoaded Main", "InterpretorCreate Game LuaBind Main 0",
          "NotifyObjectLoaded Game", "ScriptingFileCreate Boot Game Main 0", "ObjectCreate Door Default Game Main 0"},
         "Scene/AIScripting/Main/Game/Door", "", {"Boot", "Door"},
         "Database - Reading scripting file ' Boot ' failed. Some scripts may not run\n"
         "Database - Reading scripting object ' Door ' failed. Some scripts may not run\n"},
    };
    // The file's text where the roads read it, plain and prefixed: only
    // the roads' own lines are logged.
    for (const char* boot : {"/Main/Game/Boot.script", "/X_Main/X_Game/X_Boot.script"})
    {
        std::filesystem::create_directories(Core::Os::GetParentFolder(scripts + boot));
        WriteFile(scripts + boot, "");
    }
    CStubGraphicsInterface graphics;
    for (const SEditorRoad& road : roads)
    {
        FreshModule();
        log.Clear();
        // The merge road needs these owners to exist, and the prefab road needs a process and an
        // interpretor of the right types to find.
        if (road.sceneHasMain)
            Api().ProcessAdd("Main", "Lua")->InterpretorAdd("Game", "LuaBind")->ObjectAdd("Door", "Default");
        TestSupport::CRecordingEditor editor(graphics);
        editor.scripting = &Api();
        editor.refusedScripting = road.refused;
        stages.modules.editor = &editor;
        stages.mode = road.mode;
        // Set on each road, though only the prefab roads may show the prefix or the name in their
        // results.
        stages.names.prefabPrefix = "X_";
        stages.names.prefabName = "Crate";
        const std::string instanced =
            road.instanced != nullptr ? std::string(" Instanced=\"") + road.instanced + "\"" : "";
        // Sized for the format, the attribute and the closing zero. The two characters of %s are
        // replaced, so a few bytes stay spare; with Instanced="True" and its leading space, 17
        // characters are added.
        std::vector<char> text(std::string(file).size() + instanced.size() + 1);
        std::snprintf(text.data(), text.size(), file, instanced.c_str());
        WriteFile(scripts + "/processes.xml", text.data());
        std::filesystem::create_directories(folder + "/" + road.eventText);
        WriteFile(folder + "/" + road.eventText + "/OnOpen.script", "opened = true");

        Load();
        // The editor lives for one turn of the loop, so the serializer must not keep its address.
        stages.modules.editor = nullptr;
        EXPECT_EQ(road.calls, editor.calls) << road.name;
        EXPECT_EQ(road.logged, log.Text()) << road.name;
        // Most roads share one event folder. Removing it makes each road find the text it wrote
        // itself, and a road that reads from the wrong place finds nothing.
        std::filesystem::remove_all(folder + "/" + road.eventText);
        if (road.objectPath.empty())
            continue;
        // Find returns the common base or null. The cast passes null on and also gives null for
        // another type, so the assertion covers both.
        auto* object = dynamic_cast<TorvaneApi::IScriptingObject*>(Find(road.objectPath));
        ASSERT_NE(nullptr, object) << road.name;
        auto* event = dynamic_cast<IScriptingEventText*>(object->EventGet("OnOpen"));
        ASSERT_NE(nullptr, event) << road.name;
        EXPECT_EQ("opened = true", event->GetScriptText()) << road.name;
    }
}

/// The logic module's API object, counting how deep its section is held.
class CCountingLogic : public TorvaneApi::CLogicAPIInterface
{
public:
    // Counts entries against leaves: the depth is 0 again only when each entry has been matched.
    void EnterContext() override { ++depth; }
    void LeaveContext() override { --depth; }
    int depth = 0;
};

/// An editor that notes how deep the logic section is held when it makes a process.
class CLogicWatchingEditor : public TestSupport::CRecordingEditor
{
public:
    // Keeps a reference to the logic object, which therefore has to live longer than the editor.
    CLogicWatchingEditor(TorvaneApi::IGraphicsInterface& theGraphics, const CCountingLogic& theLogic)
        : CRecordingEditor(theGraphics), logic(theLogic)
    {
    }
    TorvaneApi::IScriptingProcess* ProcessCreate(const std::string& name, const std::string& type, int a) override
    {
        // Read before the base class creates the process, so it shows whether the section was
        // already held when the change began.
        depthSeen = logic.depth;
        return CRecordingEditor::ProcessCreate(name, type, a);
    }
    const CCountingLogic& logic;
    // No balanced count gives -1, so a test can tell "never asked to make a process" from "asked
    // without the section held", which is 0.
    int depthSeen = -1;
};

TEST_F(ProcessesStageTest, TheLogicSectionIsHeldWhileTheScriptsChange)
{
    // The file needs one process, or the load would never call ProcessCreate and there would be no
    // depth to see.
    Api().ProcessAdd("Main", "Lua");
    Save();
    FreshModule();
    CCountingLogic logic;
    CStubGraphicsInterface graphics;
    CLogicWatchingEditor editor(graphics, logic);
    editor.scripting = &Api();
    // Set only after the save, so the count concerns the load alone.
    stages.modules.logic = &logic;
    stages.modules.editor = &editor;
    Load();
    stages.modules.editor = nullptr;
    stages.modules.logic = nullptr;
    // Exactly 1: the section is entered once and not nested. The 0 below shows that it is left
    // again when the load ends.
    EXPECT_EQ(1, editor.depthSeen);
    EXPECT_EQ(0, logic.depth);
}

TEST_F(ProcessesStageTest, TheApplicationsFileIsWrittenEmptyAndLoadsNothing)
{
    // The file starts with content, so a size of 0 after the save shows that it was emptied and
    // not just left alone.
    WriteFile(scripts + "/AIApplications.xml", "<Applications><Application Name=\"A\"/></Applications>");
    stages.loading = false;
    stages.SerializeScriptingLogicApplications();
    EXPECT_EQ(0u, std::filesystem::file_size(scripts + "/AIApplications.xml"));
    // Neither an empty file nor one that names an application may load or log anything.
    for (const char* content : {"", "<Applications><Application Name=\"A\"/></Applications>"})
    {
        WriteFile(scripts + "/AIApplications.xml", content);
        stages.loading = true;
        stages.SerializeScriptingLogicApplications();
    }
    // The last round has no file at all, with loading still set from the loop. It has to stay as
    // silent as the other two.
    std::filesystem::remove(scripts + "/AIApplications.xml");
    stages.SerializeScriptingLogicApplications();
    EXPECT_TRUE(Api().ProcessGetAll().empty());
    EXPECT_EQ("", log.Text());
}

}
