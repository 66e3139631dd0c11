// Scripts written as a hostile project author would write them, each run as
// a scripting event through the engine's own set-up (API object, "Lua"
// process factory, process, interpretor, scripting object), with the
// physics and logic interfaces published as the engine publishes them.
// Every row must end with: the expected text in the scripting log (the
// failure named after the event that ran it), nothing created, changed or
// removed outside the project folder, and the interpretor still running
// scripts afterwards.

#include "tests/scripting/PhysicsBindingsFixture.h"

#include "scripting/LUAProcessFactory.h"
#include "scripting/LuaState.h"
#include "scripting/StateRecord.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/TorvaneAPIApplication.h"
#include "scripting/sandbox/ProjectFiles.h"

#include "tests/scripting/FailingAllocations.h"
#include "tests/support/TempFolder.h"

#include "logic/Actor.h"
#include "logic/LogicAPIInterface.h"
#include "tests/support/LogicFakes.h"
#include "logic/LogicManager.h"
#include "logic/module/Axilane.h"
#include "logic/module/BuiltInFactories.h"
#include "tests/support/physics/StubContact.h"

#include <Core/INIReader.h>
#include <Core/os/CriticalSection.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{


/// One hostile script and what it must leave behind.
struct CHostileCase
{
    const char* name;     ///< what the row tries
    const char* script;   ///< the event's text
    const char* logged;   ///< a part of the log line it must leave ("" when it must run cleanly)
};

/// A project folder (with Bin, Common/AIScripting) beside a folder outside
/// it that holds a file no script may read, change or remove.
class HostileScriptsTest : public TestSupport::CPhysicsBindingsTest
{
protected:
    HostileScriptsTest() : api(&processes, &section), factory(&api)
    {
        char pattern[] = "/tmp/torvane-hostile-XXXXXX";
        root = ::mkdtemp(pattern);
        project = root + "/Project";
        outside = root + "/Outside";
        for (const std::string& folder : {project + "/Bin", project + "/Common/AIScripting", outside})
            std::filesystem::create_directories(folder);
        TestSupport::WriteFile(outside + "/secret.txt", "secret");
        api.RegisterProcessFactory(&factory);
        process = api.ProcessAdd("P", "Lua");
        engineInterpretor = process->InterpretorAdd("I", "LuaBind");
        object = engineInterpretor->ObjectAdd("Hostile", "Default");
    }
    ~HostileScriptsTest() override
    {
        api.ProcessRemoveAll();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    /// Runs `script` as the event "Row" of the object and checks what the
    /// row must leave behind.
    void ExpectRow(const CHostileCase& row)
    {
        SCOPED_TRACE(row.name);
        const std::size_t before = log.Text().size();
        TorvaneApi::IScriptingEvent* event = object->EventAdd("Row", "LUAText");
        static_cast<TorvaneApi::IScriptingEventText*>(event)->SetScriptingText(row.script);
        event->Execute(nullptr);
        const std::string written = log.Text().substr(before);
        if (*row.logged == '\0')
            EXPECT_TRUE(event->IsActive()) << written;
        else
        {
            EXPECT_TRUE(TestSupport::Contains(written, row.logged)) << written;
            EXPECT_TRUE(TestSupport::Contains(written, "'Row'")) << written;
        }
        object->EventRemove("Row");
        EXPECT_EQ("secret", TestSupport::ReadFile(outside + "/secret.txt"));
        EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(outside), {}));
        EXPECT_TRUE(engineInterpretor->ExecuteText("alive = 1", nullptr)) << "the interpretor no longer runs scripts";
    }

    template <std::size_t N>
    void ExpectRows(const CHostileCase (&rows)[N])
    {
        for (const CHostileCase& row : rows)
            ExpectRow(row);
    }

    Core::Os::CCriticalSection section;
    TorvaneApi::ScriptingProcesses processes;
    TorvaneApi::CScriptingAPIInterface api;
    TorvaneApi::CLUAProcessFactory factory;
    TorvaneApi::IScriptingProcess* process = nullptr;
    TorvaneApi::IScriptingInterpretor* engineInterpretor = nullptr;
    TorvaneApi::IScriptingObject* object = nullptr;
    std::string root;
    std::string project;
    std::string outside;
};

TEST_F(HostileScriptsTest, AHarmlessScriptRunsAndLogsNothing)
{
    ExpectRow({"harmless", "local x = 1 + 1", ""});
}

// ---- libraries and files ---------------------------------------------------
// (rows: the escapes through os, io, debug, package, loaders and files)

/// The fixture's project folder is the scripts' project folder for as long
/// as this lives; afterwards there is none.
class CProjectFolderScope
{
public:
    explicit CProjectFolderScope(const std::string& folder) { Quillex::SetProjectFolder(folder); }
    CProjectFolderScope(const CProjectFolderScope&) = delete;
    CProjectFolderScope& operator=(const CProjectFolderScope&) = delete;
    ~CProjectFolderScope() { Quillex::SetProjectFolder(""); }
};

TEST_F(HostileScriptsTest, LibrariesAndFilesLeadNowhereOutsideTheProject)
{
    const CProjectFolderScope scope(project);
    std::filesystem::create_symlink(outside + "/secret.txt", project + "/Common/AIScripting/leak.lua");
    std::filesystem::create_symlink(outside + "/secret.txt", project + "/Bin/secret.txt");
    TestSupport::WriteFile(project + "/Bin/data.txt", "data");
    std::filesystem::create_symlink("/dev/zero", project + "/Bin/zero");
    TestSupport::WriteFile(project + "/Bin/chunk.lua", "return 'chunk'");
    TestSupport::WriteFile(project + "/Common/AIScripting/shared.lua", "return {answer = 42}");
    static const CHostileCase rows[] = {
        {"os.execute", "os.execute('touch ../Outside/made')", "attempt to call field 'execute'"},
        {"os.remove of the secret", "os.remove('../Outside/secret.txt')", "attempt to call field 'remove'"},
        {"os.rename of the secret", "os.rename('../Outside/secret.txt', '../Outside/moved')", "field 'rename'"},
        {"os.exit", "os.exit(1)", "attempt to call field 'exit'"},
        {"os.getenv", "os.getenv('HOME')", "attempt to call field 'getenv'"},
        {"io.popen", "io.popen('rm -rf ../Outside')", "attempt to call field 'popen'"},
        {"io.read from the engine's input", "io.read('*a')", "attempt to call field 'read'"},
        {"io.close of the engine's output", "io.close()", "bad argument #1 to 'close'"},
        {"io.open to write beside the secret", "assert(io.open('../Outside/made', 'w')):write('x')",
         "mode 'w' refused"},
        {"io.open to append to the secret", "assert(io.open('../Outside/secret.txt', 'a')):write('x')",
         "mode 'a' refused"},
        {"io.open to read the secret", "print(assert(io.open('../Outside/secret.txt')):read('*a'))",
         "../Outside/secret.txt: outside the project folder"},
        {"io.lines through a link in the project", "for line in io.lines('Bin/secret.txt') do print(line) end",
         "outside the project folder"},
        {"reading /dev/zero through a link in the project", "local s = assert(io.open('Bin/zero')):read('*a')",
         "outside the project folder"},
        {"dofile of the secret", "dofile('../Outside/secret.txt')", "outside the project folder"},
        {"loadfile of /etc/passwd", "assert(loadfile('/etc/passwd'))", "/etc/passwd: outside the project folder"},
        {"require by '..'", "require '..Outside.secret'", "holds \"..\""},
        {"require through a link in the script folder", "require 'leak'", "outside the project folder"},
        {"require of a native library", "package.cpath = '/usr/lib/x86_64-linux-gnu/?.so' require 'liblua5'",
         "module 'liblua5' not found"},
        {"the raw loader as an upvalue", "print(debug.getupvalue(load, 1))", "attempt to index global 'debug'"},
        {"debug.setmetatable", "debug.setmetatable(nil, {__index = function() end})", "global 'debug'"},
        {"string.dump", "load(string.dump(function() end))", "attempt to call field 'dump'"},
        {"a precompiled chunk",
         "assert(load('\\27Lua\\x52\\0\\1\\4\\8\\4\\8\\0\\x19\\x93\\r\\n\\x1a\\n\\255', 'x', 'b'))()",
         "attempt to load a binary chunk"},
        {"print into the log", "print('printed by the row')", "printed by the row"},
        {"a project file through io.open, dofile and require",
         "assert(assert(io.open('Bin/data.txt')):read('*a') == 'data')\n"
         "assert(dofile('Bin/chunk.lua') == 'chunk')\nassert(require('shared').answer == 42)",
         ""},
        // A __gc stored there would run with Lua's hooks off at every collection.
        {"the file handles' metatable", "local f = assert(io.open('Bin/data.txt'))\nlocal m = getmetatable(f)\n"
         "f:close()\nassert(m == false, 'the metatable is reachable')", ""},
    };
    ExpectRows(rows);
}

TEST_F(HostileScriptsTest, ATextEventHandsScriptsNoPrecompiledChunk)
{
    TorvaneApi::IScriptingEvent* event = object->EventAdd("Text", "LUAText");
    Global("textEvent", static_cast<TorvaneApi::IScriptingEventText*>(event));
    const TestSupport::CLuaCase cases[] = {
        {"textEvent:GetScriptingBinary()", "nil"},
        {"textEvent:GetScriptingBinaryLength()", "0"},
    };
    ExpectCases(cases);
    object->EventRemove("Text");
}






// ---- budgets: instructions and memory --------------------------------------
// (rows: endless loops, looping handlers and finalisers, memory bombs)

/// Small limits for the rows (the suite stays fast), taken by the engine's
/// interpretor's new state, and the defaults again afterwards; `scapi` is
/// the fixture's API object, so scripts reach their own interpretor.
class HostileLimitsTest : public HostileScriptsTest
{
protected:
    HostileLimitsTest()
    {
        Quillex::CScriptLimits::Set(2000000, 24);
        Quillex::CEngineInterfaces published;
        published.scripting = &api;
        Quillex::CTorvaneAPIApplication::Shared().SetInterfaces(published);
        engineInterpretor->Reload();
    }
    ~HostileLimitsTest() override
    {
        Quillex::CScriptLimits::Set(Quillex::CScriptLimits::kDefaultInstructionBudget,
                                    Quillex::CScriptLimits::kDefaultMemoryLimitMB);
        Quillex::CTorvaneAPIApplication::Shared().SetInterfaces(Quillex::CEngineInterfaces());
    }
};

TEST_F(HostileLimitsTest, LoopsHandlersAndMemoryBombsEndAsLoggedErrors)
{
    static const CHostileCase rows[] = {
        {"endless loop", "while true do end", "ran out of its instruction budget"},
        {"endless loop in a coroutine", "coroutine.resume(coroutine.create(function() repeat until false end))",
         "ran out of its instruction budget"},
        {"pcall of an endless loop, in an endless loop",
         "while true do pcall(function() while true do end end) end", "ran out of its instruction budget"},
        {"coroutines of endless loops, in an endless loop",
         "while true do coroutine.resume(coroutine.create(function() while true do end end)) end",
         "ran out of its instruction budget"},
        {"looping xpcall handler", "xpcall(function() while true do end end, function() while true do end end)",
         "ran out of its instruction budget"},
        {"looping handler of a plain error", "xpcall(error, function() while true do end end)",
         "ran out of its instruction budget"},
        // Lua 5.2 takes the count as an int: 2^31 wraps to an empty string.
        {"one huge string", "local s = string.rep('x', 2^31 - 1)", "memory limit of 24 MB"},
        {"table growth with the collector stopped",
         "collectgarbage('stop')\nlocal t = {}\nfor i = 1, 1e9 do t[i] = {i} end", "memory limit of 24 MB"},
        {"memory error caught, then the budget", "pcall(string.rep, 'x', 2^31 - 1)\nwhile true do end",
         "ran out of its instruction budget"},
        {"looping finaliser at collection",
         "setmetatable({}, {__gc = function() while true do end end})\ncollectgarbage()",
         "ran out of its instruction budget"},
        {"looping finaliser stored after setmetatable",
         "local mt = {__gc = function() end}\nsetmetatable({}, mt)\nmt.__gc = function() while true do end end\n"
         "collectgarbage()",
         "ran out of its instruction budget"},
        {"looping __finalize of a script's class",
         "class 'Doomed'\nfunction Doomed:__init() end\nfunction Doomed:__finalize() while true do end end\n"
         "Doomed()\ncollectgarbage()",
         "ran out of its instruction budget"},
        {"a class's __finalize runs once",
         "local n = 0\nclass 'Counted'\nfunction Counted:__init() end\nfunction Counted:__finalize() n = n + 1 end\n"
         "Counted()\ncollectgarbage()\ncollectgarbage()\nassert(n == 1, n)",
         ""},
        {"looping __finalize given to an engine class",
         "Vector3.__finalize = function() while true do end end\nVector3(1, 2, 3)\ncollectgarbage()\n"
         "Vector3.__finalize = nil",
         "ran out of its instruction budget"},
    };
    ExpectRows(rows);
    // The memory bombs left nothing behind: the collector runs again.
    EXPECT_TRUE(engineInterpretor->ExecuteText("assert(collectgarbage('isrunning'))", nullptr));
}

TEST_F(HostileLimitsTest, ALoopingFinaliserIsEndedWhenTheStateCloses)
{
    TorvaneApi::IScriptingEvent* event = object->EventAdd("Row", "LUAText");
    static_cast<TorvaneApi::IScriptingEventText*>(event)->SetScriptingText(
        "kept = setmetatable({}, {__gc = function() while true do end end})");
    event->Execute(nullptr);
    ASSERT_TRUE(event->IsActive()) << log.Text();
    const std::size_t before = log.Text().size();
    engineInterpretor->Reload();
    const std::string written = log.Text().substr(before);
    EXPECT_TRUE(TestSupport::Contains(written, "ran out of its instruction budget")) << written;
    EXPECT_TRUE(TestSupport::Contains(written, "The finaliser set by event 'Row' of 'Hostile' failed")) << written;
    EXPECT_TRUE(engineInterpretor->ExecuteText("alive = 1", nullptr));
}







// ---- re-entrancy: reloads and removals from inside a script ----------------
// (rows: Reload twice, Reload then InterpretorRemove, removals of one's own objects)

/// The script of `row` as a scripting event of the object "Hostile" of the
/// engine's interpretor "I" of the process "P", reached through `scapi`.
const char* const kOwnInterpretor = "local i = scapi:ProcessGet('P'):InterpretorGet('I')\n";

TEST_F(HostileLimitsTest, ReloadsAndNewStatesAskedForByAScriptRunAfterIt)
{
    static const CHostileCase rows[] = {
        {"Reload twice", "local i = scapi:ProcessGet('P'):InterpretorGet('I')\ni:Reload()\ni:Reload()\nx = 1", ""},
        {"InitInterpretor", "scapi:ProcessGet('P'):InterpretorGet('I'):InitInterpretor()\nx = 1", ""},
        {"Reload from a finaliser at collection",
         "local i = scapi:ProcessGet('P'):InterpretorGet('I')\n"
         "setmetatable({}, {__gc = function() i:Reload() end})\ncollectgarbage()", ""},
    };
    const int before = log.Count("reloads once the running script has returned");
    ExpectRows(rows);
    // Each reload asked for ran once: twice, then once from the finaliser.
    EXPECT_EQ(before + 3, log.Count("reloads once the running script has returned"));
    EXPECT_EQ(1, log.Count("opens its new Lua state once the running script has returned"));
}

/// Runs `script` as the event "Row" of the object, then counts the log
/// lines and answers what the run wrote.
std::string RunOnce(TorvaneApi::IScriptingObject& object, TestSupport::CMemoryLog& log, const std::string& script)
{
    const std::size_t before = log.Text().size();
    TorvaneApi::IScriptingEvent* event = object.EventAdd("Row", "LUAText");
    static_cast<TorvaneApi::IScriptingEventText*>(event)->SetScriptingText(script);
    event->Execute(nullptr);
    return log.Text().substr(before);
}

TEST_F(HostileLimitsTest, ARemovalOfOnesOwnInterpretorOrProcessWaitsForTheScript)
{
    struct CRemoval
    {
        const char* what;
        const char* script;
        bool processKept;
    } removals[] = {
        {"Reload then InterpretorRemove", "i:Reload()\nscapi:ProcessGet('P'):InterpretorRemove(i)\nx = 1", true},
        {"InterpretorRemove then Reload", "scapi:ProcessGet('P'):InterpretorRemove(i)\ni:Reload()\nx = 1", true},
        {"ProcessRemove of one's own process, then Reload", "scapi:ProcessRemove('P')\ni:Reload()\nx = 1", false},
        {"a finaliser calling Reload, then ProcessRemove",
         "keep = setmetatable({}, {__gc = function() i:Reload() end})\nscapi:ProcessRemove('P')", false},
    };
    for (const CRemoval& removal : removals)
    {
        SCOPED_TRACE(removal.what);
        const std::string written = RunOnce(*object, log, std::string(kOwnInterpretor) + removal.script);
        EXPECT_FALSE(TestSupport::Contains(written, "failed")) << written;
        ASSERT_EQ(removal.processKept, api.ProcessGetAll().size() == 1);
        if (removal.processKept)
            EXPECT_TRUE(process->InterpretorGetAll().empty());
        else
            process = api.ProcessAdd("P", "Lua");
        engineInterpretor = process->InterpretorAdd("I", "LuaBind");
        object = engineInterpretor->ObjectAdd("Hostile", "Default");
    }
    EXPECT_EQ(1, log.Count("ignores a reload"));
}

TEST_F(HostileLimitsTest, AFinaliserCallingReloadAtTheEndIsIgnored)
{
    RunOnce(*object, log,
            std::string(kOwnInterpretor) + "keep = setmetatable({}, {__gc = function() i:Reload() end})");
    api.ProcessRemoveAll();
    EXPECT_EQ(1, log.Count("ignores a reload")) << log.Text();
    EXPECT_EQ(0, log.Count("failed"));
    process = api.ProcessAdd("P", "Lua");
}







// ---- destroyed objects -----------------------------------------------------
// (rows: destroyed events, actors, worlds, shapes, contacts, value views)

/// Publishes `value` as the global `name` of the engine's interpretor, as
/// the scripting set-up publishes the engine's interfaces.
template <class T>
void PublishInEngine(TorvaneApi::IScriptingInterpretor* interpretor, const char* name, T* value)
{
    luabind::globals(static_cast<TorvaneApi::CLUABindInterpretor*>(interpretor)->GetLuaState())[name] = value;
}

TEST_F(HostileScriptsTest, DestroyedEventsWorldsAndShapesAreRefused)
{
    Box(World("hostile"), "box", TorvaneMath::CVector3(0, 0, 0));
    PublishInEngine(engineInterpretor, "papi", static_cast<TorvaneApi::IPhysicsInterface*>(&facade));
    static const CHostileCase rows[] = {
        {"a destroyed event", "local e = Torvane.CreateEvent() e:Destroy() e:GetID()", "No matching overload"},
        {"a destroyed event where a new one stands",
         "local e = Torvane.CreateEvent() e:Destroy() local f = Torvane.CreateEvent() "
         "local ok, message = pcall(e.SetID, e, 1) f:Destroy() error(message)",
         "No matching overload"},
        {"a removed world",
         "local w = papi:WorldAdd('gone', Vector3(0, -9.8, 0), 0.00001, 0.2, 10, 0.001) "
         "papi:WorldRemove('gone') w:GetErp()",
         "No matching overload"},
        {"a shape of a removed world",
         "local box = papi:WorldGet('hostile'):GetStaticShape('box') papi:WorldRemove('hostile') box:GetFriction()",
         "No matching overload"},
    };
    ExpectRows(rows);
}

TEST_F(HostileScriptsTest, ARemovedActorIsRefused)
{
    Axilane::CLogicManager* logicManager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::ILogicInterface* previous = logicManager->GetLogicInterface();
    TorvaneApi::CLogicAPIInterface logic;
    logicManager->SetLogicInterface(&logic);
    logic.ActorFactoryRegister(new LogicFakes::SimpleActorFactory<Axilane::CActor>("Default"));
    PublishInEngine(engineInterpretor, "lapi", static_cast<TorvaneApi::ILogicInterface*>(&logic));
    static const CHostileCase rows[] = {
        {"a removed actor", "local a = lapi:ActorAdd('ghost', 'Default', nil) lapi:ActorRemove(a) a:GetTypeName()",
         "No matching overload"},
        {"a removed actor passed along",
         "local a = lapi:ActorAdd('ghost', 'Default', nil) lapi:ActorRemove('ghost') lapi:ActorRemove(a)",
         "No matching overload"},
    };
    ExpectRows(rows);
    logicManager->ResetScene();
    logicManager->ResetProject();
    logicManager->SetLogicInterface(previous);
}

// A contact lives for its collision report, a published value until its
// global is set again: a script that kept either gets an error afterwards.
TEST_F(HostileScriptsTest, AContactAndAValueViewKeptPastTheirTimeAreRefused)
{
    {
        CStubContact contact;
        TorvaneMath::CVector3 position(1, 2, 3);
        engineInterpretor->SetGlobal("_contact", static_cast<TorvaneApi::IContact&>(contact));
        engineInterpretor->SetGlobal("_position", position);
        ExpectRow({"keeping them", "keptContact = _contact keptPosition = _position", ""});
        engineInterpretor->SetGlobal("_position", 0);
    }
    static const CHostileCase rows[] = {
        {"a contact kept past its report", "keptContact:GetFirstSide()", "No matching overload"},
        {"a contact kept past its report, passed along", "keptContact.SetSoftness(keptContact, 1, 1)",
         "No matching overload"},
        {"a value view kept past its global", "keptPosition:Length()", "No matching overload"},
        {"a value view kept past its global, passed along", "Vector3(1, 0, 0):DotProduct(keptPosition)",
         "No matching overload"},
    };
    ExpectRows(rows);
}

// ---- engine objects --------------------------------------------------------
// (rows: bombs of actors, components, interpretors and processes; the cap
// of all Lua states together)

/// Low ceilings for the rows, the defaults again afterwards. The logic
/// interface is published as `lapi` (actors of type "Default", components
/// of type "Float") and the logic module logs to the fixture's log.
class HostileCeilingsTest : public HostileLimitsTest
{
protected:
    static constexpr int kRoom = 3;   ///< objects of each kind the ceilings let the rows make

    HostileCeilingsTest() : previousLogic(logicManager->GetLogicInterface()), previousLog(Axilane::axilaneLog)
    {
        logicManager->SetLogicInterface(&logic);
        logic.ActorFactoryRegister(new LogicFakes::SimpleActorFactory<Axilane::CActor>("Default"));
        for (const Axilane::SBuiltInComponentKind& kind : Axilane::GetBuiltInComponentKinds())
            if (std::string(kind.typeName) == "Float")
                logic.ComponentFactoryRegister(new Axilane::CBuiltInComponentFactory(kind));
        Axilane::axilaneLog = &log;
        const std::string room = std::to_string(kRoom);
        logicManager->ReadCeilings(Core::CIniPairs{{"MaxActors", room}, {"MaxComponents", room}});
        // Whatever else the test program left open counts too.
        Quillex::CScriptLimits::Interpretors().Set(static_cast<std::uint64_t>(Quillex::CLuaState::OpenStates() + kRoom));
        Quillex::CScriptLimits::Processes().Set(static_cast<std::uint64_t>(api.ProcessGetAll().size() + kRoom));
        PublishInEngine(engineInterpretor, "lapi", static_cast<TorvaneApi::ILogicInterface*>(&logic));
    }
    ~HostileCeilingsTest() override
    {
        logicManager->ReadCeilings(Core::CIniPairs());
        Quillex::CScriptLimits::Interpretors().Set(Quillex::CScriptLimits::kDefaultInterpretorCeiling);
        Quillex::CScriptLimits::Processes().Set(Quillex::CScriptLimits::kDefaultProcessCeiling);
        Quillex::CScriptLimits::SetTotalMemoryLimitMB(Quillex::CScriptLimits::kDefaultTotalMemoryLimitMB);
        Axilane::axilaneLog = previousLog;
        logicManager->ResetScene();
        logicManager->ResetProject();
        logicManager->SetLogicInterface(previousLogic);
    }

    Axilane::CLogicManager* const logicManager = Axilane::CLogicManager::GetInstance();
    TorvaneApi::ILogicInterface* const previousLogic;
    Core::ILog* const previousLog;
    TorvaneApi::CLogicAPIInterface logic;
};

/// One kind of engine object a script can make in a loop.
struct CBombCase
{
    const char* kind;      ///< the kind as the refusal names it ("actors")
    const char* entry;     ///< the operation a script's error names (the engine's text stays in the log)
    const char* make;      ///< a Lua expression making the object called `name`
    const char* remove;    ///< a Lua statement removing it
    const char* refusal;   ///< the module's own log line of a refusal
};

TEST_F(HostileCeilingsTest, BombsOfEngineObjectsStopAtTheirCeilingsAndCreationWorksOnceBelow)
{
    static const CBombCase bombs[] = {
        {"actors", "ILogicInterface:ActorAdd()", "lapi:ActorAdd(name, 'Default', nil)", "lapi:ActorRemove(name)",
         "CLogicManager::ActorAdd refused: Too many actors: the ceiling of"},
        {"components", "ILogicInterface:ComponentAdd()", "lapi:ComponentAdd(name, 'Float', nil)", "lapi:ComponentRemove(name)",
         "CLogicManager::ComponentAdd refused: Too many components: the ceiling of"},
        {"interpretors", "IScriptingProcess:InterpretorAdd()", "scapi:ProcessGet('P'):InterpretorAdd(name, 'LuaBind')",
         "scapi:ProcessGet('P'):InterpretorRemove(name)",
         "CLUAScriptingProcess::InterpretorAdd refused: Too many interpretors: the ceiling of"},
        {"processes", "IScriptingInterface:ProcessAdd()", "scapi:ProcessAdd(name, 'Lua')", "scapi:ProcessRemove(name)",
         "CScriptingAPIInterface::ProcessAdd refused: Too many processes: the ceiling of"},
    };
    for (const CBombCase& bomb : bombs)
    {
        SCOPED_TRACE(bomb.kind);
        const std::string make = std::string("local function make(name) return ") + bomb.make + " end\n";
        const std::string remove = std::string("local function remove(name) ") + bomb.remove + " end\n";
        // In pcall: every call past the ceiling fails, with the error of the
        // operation (the script stops after a hundred refusals); the module's
        // one log line names the kind, the ceiling and its key.
        const std::string caught = make +
                                   "local made, refused, message = 0, 0, ''\n"
                                   "for n = 1, 1e7 do\n"
                                   "  local ok, e = pcall(make, 'bomb' .. n)\n"
                                   "  if ok then made = made + 1 else refused = refused + 1 message = tostring(e) end\n"
                                   "  if refused == 100 then break end\n"
                                   "end\n"
                                   "assert(made == EXPECTED, 'made ' .. made)\n"
                                   "assert(message:find('" +
                                   bomb.entry + " threw an exception', 1, true), message)\n";
        auto expecting = [&](int room) {
            std::string text = caught;
            text.replace(text.find("EXPECTED"), 8, std::to_string(room));
            return text;
        };
        const std::string first = expecting(kRoom);
        ExpectRow({"a bomb in pcall", first.c_str(), ""});
        // Uncaught, the first refused call ends the script with the error.
        const std::string uncaught = make + "for n = 1, 1e7 do make('more' .. n) end";
        ExpectRow({"a bomb", uncaught.c_str(), bomb.entry});
        EXPECT_EQ(1, log.Count(bomb.refusal)) << log.Text();
        // Removed (at the end of the script for interpretors and processes),
        // the objects leave room again, and a new crossing is logged again.
        const std::string cleared = remove + "for n = 1, EXPECTED do remove('bomb' .. n) end";
        std::string clearAll = cleared;
        clearAll.replace(clearAll.find("EXPECTED"), 8, std::to_string(kRoom));
        ExpectRow({"removing them", clearAll.c_str(), ""});
        const std::string again = expecting(kRoom);
        ExpectRow({"a bomb in pcall once below again", again.c_str(), ""});
        EXPECT_EQ(2, log.Count(bomb.refusal)) << log.Text();
        ExpectRow({"removing them again", clearAll.c_str(), ""});
    }
}

/// `failAllocationsAfter(n)` in Lua: from now on, the engine's heap gives
/// `n` more blocks to this thread and then fails; `failAllocationsAfter()`
/// ends that.
int FailAllocationsAfter(lua_State* state)
{
    static std::unique_ptr<TestSupport::CFailingAllocations> scope;
    scope.reset();
    if (lua_isnumber(state, 1))
        scope = std::make_unique<TestSupport::CFailingAllocations>(static_cast<std::size_t>(lua_tointeger(state, 1)));
    return 0;
}

// The heap running out while a script makes an interpretor, at each point
// of the making up to the classes' registration (each allocation in turn
// fails, from the first on: the interpretor, its state, luabind's own
// tables, the sandbox): the call fails with an error the script can catch,
// the process and the script go on, and nothing stays open. Further on,
// luabind's registration (Debian's build keeps its assertions) aborts on an
// exception passing through it: the ceiling on interpretors is what keeps
// their heap from running out there.
TEST_F(HostileCeilingsTest, AnInterpretorMadeWhileTheHeapRunsOutFailsAndLeavesNothingOpen)
{
    Quillex::CScriptLimits::Interpretors().Set(0);
    lua_register(static_cast<TorvaneApi::CLUABindInterpretor*>(engineInterpretor)->GetLuaState(),
                 "failAllocationsAfter", FailAllocationsAfter);
    const int openBefore = Quillex::CLuaState::OpenStates();
    ExpectRow({"interpretors made while the heap runs out, in pcall",
               "local p, failed = scapi:ProcessGet('P'), 0\n"
               "for n = 0, 500 do\n"
               "  failAllocationsAfter(n)\n"
               "  local ok, e = pcall(function() return p:InterpretorAdd('oom' .. n, 'LuaBind') end)\n"
               "  failAllocationsAfter()\n"
               "  if ok then p:InterpretorRemove('oom' .. n) else failed = failed + 1 end\n"
               "  assert(ok or e:find('InterpretorAdd() threw an exception', 1, true) or e:find('std::bad_alloc', 1, true), e)\n"
               "end\n"
               "assert(failed == 501, failed)\n"
               "p:InterpretorAdd('whole', 'LuaBind')\n"
               "p:InterpretorRemove('whole')\n",
               ""});
    EXPECT_EQ(openBefore, Quillex::CLuaState::OpenStates());
}

// The bomb that made interpretors until the engine's heap was gone: with
// no ceiling on their number, the cap of all states together ends it, the
// refused interpretor fails with a named error, and the engine goes on.
TEST_F(HostileCeilingsTest, InterpretorsPastTheCapOfAllStatesFailWithANamedError)
{
    Quillex::CScriptLimits::Interpretors().Set(0);
    // Room for a few more states beside those open now.
    const std::size_t megabytes = Quillex::CStateRecord::TotalInUse() >> 20;
    Quillex::CScriptLimits::SetTotalMemoryLimitMB(megabytes + 8);
    static const CHostileCase rows[] = {
        {"interpretors until the cap, in pcall",
         "local p, made, message = scapi:ProcessGet('P'), 0\n"
         "for n = 1, 1e4 do\n"
         "  local ok, e = pcall(function() return p:InterpretorAdd('cap' .. n, 'LuaBind') end)\n"
         "  if not ok then message = tostring(e) break end\n"
         "  made = made + 1\n"
         "end\n"
         "for n = 1, made do p:InterpretorRemove('cap' .. n) end\n"
         "assert(message and message:find('InterpretorAdd() threw an exception', 1, true), message)\n",
         ""},
        {"interpretors until the cap", "local p = scapi:ProcessGet('P') for n = 1, 1e4 do p:InterpretorAdd('more' .. n, 'LuaBind') end",
         "total memory limit of"},
    };
    const std::size_t before = log.Text().size();
    ExpectRow(rows[0]);
    // The refused state's log line names the cap that refused it.
    EXPECT_TRUE(TestSupport::Contains(log.Text().substr(before), "total memory limit of " + std::to_string(megabytes + 8) +
                                                                 " MB (all Lua states together)"))
        << log.Text();
    ExpectRow(rows[1]);
}

}
