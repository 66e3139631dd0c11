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
#include "scripting/ScriptingBinder.h"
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

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/detail/object_rep.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// ---- constructors ----------------------------------------------------------
// (rows: every bound class's __init handed what is not a new object of its own)

/// A bound class that has a constructor, as scripts reach it.
struct CConstructedClass
{
    std::string name;      ///< the class's Lua name
    std::string instance;  ///< an expression for an object of it that is made already
};

/// The bound classes of `state` that have a constructor, read from luabind's
/// registry so that a class bound later is walked too. Where the class's
/// global holds an object of it (as `Torvane` does), that object is the one
/// made already, and `__init` is reached through it.
std::vector<CConstructedClass> ConstructedClasses(lua_State* state)
{
    std::vector<CConstructedClass> classes;
    for (const auto& entry : luabind::detail::class_registry::get_registry(state)->get_classes())
    {
        const luabind::detail::class_rep* bound = entry.second;
        bound->get_default_table(state);
        lua_pushliteral(state, "__init");
        lua_rawget(state, -2);
        const bool constructs = !lua_isnil(state, -1);
        lua_pop(state, 2);
        if (!constructs)
            continue;
        lua_getglobal(state, bound->name());
        const bool globalIsObject = luabind::detail::get_instance(state, -1) != nullptr;
        lua_pop(state, 1);
        classes.push_back({bound->name(), globalIsObject ? bound->name() : std::string(bound->name()) + "()"});
    }
    return classes;
}

/// A value class that a binder binds into an open state, as a module may.
struct CLateValue
{
    float value = 0;
};

/// Binds CLateValue, with a constructor, as "LateValue".
class CLateValueBinder : public TorvaneApi::IScriptingBinder
{
public:
    void Bind(lua_State* state) override
    {
        luabind::module(state)[luabind::class_<CLateValue>("LateValue").def(luabind::constructor<>())];
    }
};

TEST_F(HostileScriptsTest, EveryBoundConstructorTakesOnlyANewObjectOfItsClass)
{
    auto* engine = static_cast<TorvaneApi::CLUABindInterpretor*>(engineInterpretor);
    CLateValueBinder binder;
    const std::vector<TorvaneApi::IScriptingBinder*> binders{&binder};
    engine->ApplyBindings(&binders);
    const std::vector<CConstructedClass> classes = ConstructedClasses(engine->GetLuaState());
    for (const char* name : {"Vector3", "ColourValue", "LateValue"})
        ASSERT_TRUE(std::any_of(classes.begin(), classes.end(),
                                [name](const CConstructedClass& bound) { return bound.name == name; }))
            << name;
    for (std::size_t i = 0; i < classes.size(); ++i)
    {
        const CConstructedClass& bound = classes[i];
        const std::string refusal = bound.name + ".__init needs a new " + bound.name;
        const std::string arguments[] = {"5", "{}, 1, 2, 3", "'text'", "nil",
                                         classes[(i + 1) % classes.size()].instance, bound.instance};
        for (const std::string& argument : arguments)
        {
            const std::string script = bound.name + ".__init(" + argument + ")";
            ExpectRow({script.c_str(), script.c_str(), refusal.c_str()});
        }
    }
    static const CHostileCase rows[] = {
        {"__init through a made object", "Vector3(1, 2, 3):__init(4, 5, 6)", "Vector3.__init needs a new Vector3"},
        {"a base's __init on an object of an unrelated script class",
         "class 'Stranger'\nfunction Stranger:__init() Vector3.__init(self, 1, 2, 3) end\nStranger()",
         "Vector3.__init needs a new Vector3"},
        {"a base's __init twice on one object",
         "class 'Twice' (Vector3)\nfunction Twice:__init() Vector3.__init(self, 1, 2, 3) "
         "Vector3.__init(self, 4, 5, 6) end\nTwice()",
         "Vector3.__init needs a new Vector3"},
        {"a derived class's constructor on an object of its base",
         "class 'Wider' (Vector3)\nfunction Wider:__init(x) Vector3.__init(self, x, 0, 0) end\n"
         "Wider.__init(Vector3(1, 2, 3), 4)",
         "Vector3.__init needs a new Vector3, not a Vector3 made already"},
    };
    ExpectRows(rows);
}

TEST_F(HostileScriptsTest, ClassCallsScriptClassesAndDerivedClassesStillConstruct)
{
    static const CHostileCase rows[] = {
        {"the class call", "local v = Vector3(1, 2, 3)\nassert(v:GetX() == 1 and v:GetZ() == 3)", ""},
        {"overloaded constructors",
         "assert(Rectangle(Rectangle(1, 2, 4, 6)):Width() == 3)\n"
         "assert(Degree(Radian(math.pi)):ValueDegrees() > 179.9)\n"
         "assert(ColourValue(1, 0, 0) == ColourValue(1, 0, 0, 1))",
         ""},
        {"a script class", "class 'Counter'\nfunction Counter:__init(n) self.n = n end\nassert(Counter(3).n == 3)", ""},
        {"a script class derived from a script class",
         "class 'Animal'\nfunction Animal:__init(legs) self.legs = legs end\n"
         "class 'Bird' (Animal)\nfunction Bird:__init() Animal.__init(self, 2) end\nassert(Bird().legs == 2)",
         ""},
        {"a script class derived from a bound class",
         "class 'Point' (Vector3)\nfunction Point:__init(x) Vector3.__init(self, x, 0, 0) self.tag = 'p' end\n"
         "local p = Point(4)\nassert(p:GetX() == 4 and p:Length() == 4 and p.tag == 'p')",
         ""},
        {"two script classes over a bound class",
         "class 'Flat' (Vector2)\nfunction Flat:__init(x) Vector2.__init(self, x, 0) end\n"
         "class 'Mark' (Flat)\nfunction Mark:__init() Flat.__init(self, 2) end\nassert(Mark():GetX() == 2)",
         ""},
    };
    ExpectRows(rows);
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

// ---- budgets: time and work inside C ---------------------------------------
// (rows: loops around long C work, backtracking patterns, in pcall,
// coroutines and re-raising handlers)

/// Limits for the rows (instructions, megabytes, milliseconds), taken by the
/// engine's interpretor's new state; the defaults again afterwards.
class HostileTimeTest : public HostileScriptsTest
{
protected:
    ~HostileTimeTest() override
    {
        Quillex::CScriptLimits::Set(Quillex::CScriptLimits::kDefaultInstructionBudget,
                                    Quillex::CScriptLimits::kDefaultMemoryLimitMB);
        Quillex::CScriptLimits::SetTimeBudgetMS(Quillex::CScriptLimits::kDefaultTimeBudgetMS);
        Quillex::CScriptLimits::SetChunkLimitKB(Quillex::CScriptLimits::kDefaultChunkLimitKB);
    }

    void Limit(std::uint64_t instructions, std::uint64_t megabytes, std::uint64_t milliseconds)
    {
        Quillex::CScriptLimits::Set(instructions, megabytes);
        Quillex::CScriptLimits::SetTimeBudgetMS(milliseconds);
        engineInterpretor->Reload();
    }

    /// ExpectRows, each row also within `most` of wall-clock time: the
    /// budget it runs under and a margin for a busy machine.
    template <std::size_t N>
    void ExpectTimedRows(const CHostileCase (&rows)[N], std::chrono::milliseconds most)
    {
        for (const CHostileCase& row : rows)
        {
            const auto start = std::chrono::steady_clock::now();
            ExpectRow(row);
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_LT(took, most) << row.name << " took "
                                  << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        }
    }
};

/// The time budget of the rows, and what a row may take beyond it (under
/// the instruction budget alone, what it may take at all): far
/// above a busy machine, where one C call of a row (a 64 MB string made)
/// may take seconds, since a loop the watchdog never stops runs for good
/// and only one it stops late shows here.
constexpr std::chrono::milliseconds kRowBudget{300};
constexpr std::chrono::milliseconds kRowMargin{30000};

/// A subject and pattern that backtrack exponentially in one C call.
#define BACKTRACKING "string.rep('a', 40), string.rep('a-', 40) .. 'b'"
/// A loop concatenating 16 MB strings in the VM, a few instructions a turn.
#define CONCAT_LOOP "local s = string.rep('a', 8 * 2^20) while true do local t = s .. s end"

TEST_F(HostileTimeTest, LoopsAroundLongCWorkEndWithinTheTimeBudget)
{
    // No instruction budget: the time budget alone must end every row.
    Limit(0, 256, kRowBudget.count());
    const char* const late = "ran out of its time budget (300 ms)";
    const CHostileCase rows[] = {
        {"huge strings made in a loop", "while true do local s = string.rep('z', 64 * 2^20) end", late},
        {"full collections of a large heap",
         "local t = {} for i = 1, 200000 do t[i] = {i} end\nwhile true do collectgarbage('collect') end", late},
        {"a backtracking find", "string.find(" BACKTRACKING ")", late},
        {"a backtracking match", "string.match(" BACKTRACKING ")", late},
        {"a backtracking gmatch", "for m in string.gmatch(" BACKTRACKING ") do end", late},
        {"a backtracking gsub", "string.gsub(" BACKTRACKING ", 'x')", late},
        {"a backtracking method call", "local s = string.rep('a', 40) s:find(string.rep('a-', 40) .. 'b')", late},
        {"upper of a huge string in a loop", "local s = string.rep('a', 16 * 2^20) while true do local u = s:upper() end",
         late},
        {"rep of a string in a loop", "local s = string.rep('a', 2^20) while true do local r = s:rep(16) end", late},
        {"concatenation in the VM", CONCAT_LOOP, late},
        {"table.concat in a loop",
         "local t = {} for i = 1, 16 do t[i] = string.rep('a', 2^20) end while true do local c = table.concat(t) end",
         late},
        {"string.format of a huge string in a loop",
         "local s = string.rep('a', 16 * 2^20) while true do local f = string.format('%s', s) end", late},
        {"a backtracking find in pcall, in a loop", "while true do pcall(string.find, " BACKTRACKING ") end", late},
        {"concatenation in pcall, in a loop",
         "local s = string.rep('a', 8 * 2^20) while true do pcall(function() local t = s .. s end) end", late},
        {"concatenation in a coroutine", "coroutine.resume(coroutine.create(function() " CONCAT_LOOP " end))", late},
        {"collections in a wrapped coroutine",
         "local t = {} for i = 1, 200000 do t[i] = {i} end\n"
         "coroutine.wrap(function() while true do collectgarbage() end end)()",
         late},
        {"a backtracking gsub in a coroutine in a coroutine",
         "coroutine.resume(coroutine.create(function() coroutine.resume(coroutine.create(function() "
         "while true do string.gsub(" BACKTRACKING ", 'x') end end)) end))",
         late},
        // The watchdog pokes the running thread: here it is freed again and again.
        {"coroutines made, run and collected in a loop",
         "local s = string.rep('a', 4 * 2^20)\n"
         "while true do coroutine.wrap(function() local t = s .. s end)() collectgarbage() end",
         late},
        {"a handler that raises again", "xpcall(function() " CONCAT_LOOP " end, function(e) error(e, 0) end)", late},
        {"re-raising handlers, in a loop",
         "while true do pcall(xpcall, function() string.find(" BACKTRACKING ") end, function(e) error(e) end) end",
         late},
    };
    ExpectTimedRows(rows, kRowBudget + kRowMargin);
    // A call that takes less than its budget runs on.
    ExpectRow({"work under the budget", "local s = string.rep('a', 2^20) for i = 1, 10 do local t = s .. s end", ""});
}

TEST_F(HostileTimeTest, WorkInsideCCountsAgainstTheInstructionBudget)
{
    // No time budget: the instruction budget alone must end every row.
    Limit(2000000, 256, 0);
    static const CHostileCase rows[] = {
        {"a backtracking find", "string.find(" BACKTRACKING ")", "ran out of its instruction budget"},
        {"a backtracking gsub in pcall", "pcall(string.gsub, " BACKTRACKING ", 'x')", "ran out of its instruction budget"},
        {"huge strings made in a loop", "while true do local s = string.rep('z', 64 * 2^20) end",
         "ran out of its instruction budget"},
        {"full collections of a large heap",
         "local t = {} for i = 1, 200000 do t[i] = {i} end\nwhile true do collectgarbage() end",
         "ran out of its instruction budget"},
        {"a long plain find in a loop",
         "local s = string.rep('a', 2^20) local n = string.rep('a', 2^10) .. 'b' while true do s:find(n, 1, true) end",
         "ran out of its instruction budget"},
    };
    ExpectTimedRows(rows, kRowMargin);
}

#undef BACKTRACKING
#undef CONCAT_LOOP

// ---- budgets: compiling and sorting ----------------------------------------
// (rows: sources Lua's compiler is quadratic on, through every way a chunk is
// compiled; chunks above the limit; sorts of costly values; Lua's own sort)

/// Chains Lua's compiler takes minutes over (their jump list is walked
/// again at every link), as Lua expressions: far longer than the margin,
/// so a compile the budget does not stop shows.
#define AND_CHAIN "'return ' .. string.rep('x and ', 300000) .. 'x'"
#define ELSEIF_CHAIN "'if x then ' .. string.rep('elseif x then ', 250000) .. 'end'"
/// 65,536 references to two strings of 4 MB that differ in their last
/// byte: each comparison in the default order reads 4 MB, and the sort
/// takes minutes.
#define LONG_STRINGS                                                                                                \
    "local a, b = string.rep('a', 2^22) .. 'b', string.rep('a', 2^22) .. 'c'\n"                                     \
    "local t = {} for i = 1, 2^16 do t[i] = i % 2 == 0 and a or b end\n"

/// `head`, `count` times `link`, and `tail`: the chains above as the texts
/// of an event or a file.
std::string Chain(const char* head, const char* link, int count, const char* tail)
{
    std::string text = head;
    for (int i = 0; i < count; ++i)
        text += link;
    return text + tail;
}

TEST_F(HostileTimeTest, CompilesAndSortsEndWithinTheTimeBudget)
{
    // No instruction budget: the time budget alone must end every row.
    Limit(0, 256, kRowBudget.count());
    const CProjectFolderScope scope(project);
    const std::string chain = Chain("return ", "x and ", 300000, "x");
    const std::string elseifs = Chain("if x then ", "elseif x then ", 250000, "end");
    TestSupport::WriteFile(project + "/Bin/chain.lua", chain);
    TestSupport::WriteFile(project + "/Common/AIScripting/chain.lua", chain);
    const char* const late = "ran out of its time budget (300 ms)";
    const CHostileCase rows[] = {
        {"a chain of ands through load", "load(" AND_CHAIN ")", late},
        {"a chain of elseifs through loadstring", "loadstring(" ELSEIF_CHAIN ")", late},
        {"a chain handed whole by a reader function",
         "local s = " AND_CHAIN "\nload(function() local piece = s s = nil return piece end)", late},
        {"a chain through load in pcall, in a loop", "while true do pcall(load, " AND_CHAIN ") end", late},
        {"a chain as an event's text", chain.c_str(), late},
        {"a chain of elseifs as an event's text", elseifs.c_str(), late},
        {"a chain through dofile", "dofile('Bin/chain.lua')", late},
        {"a chain through require", "require 'chain'", late},
        {"long strings sorted", LONG_STRINGS "table.sort(t)", late},
        {"long strings sorted in pcall, in a loop", LONG_STRINGS "while true do pcall(table.sort, t) end", late},
        {"long strings sorted in a coroutine", LONG_STRINGS "coroutine.wrap(function() table.sort(t) end)()", late},
    };
    ExpectTimedRows(rows, kRowBudget + kRowMargin);
    // A compile and a sort that take less than the budget run on.
    ExpectRow({"compiling and sorting under the budget",
               "assert(load('return ' .. string.rep('x and ', 1000) .. 'x'))\n"
               "local t = {3, 1, 2} table.sort(t) assert(t[1] == 1 and t[3] == 3)",
               ""});
}

TEST_F(HostileTimeTest, CompilesAndSortsCountAgainstTheInstructionBudget)
{
    // No time budget: the instruction budget alone must end every row.
    Limit(2000000, 256, 0);
    const char* const spent = "ran out of its instruction budget";
    static const CHostileCase rows[] = {
        {"long strings sorted", LONG_STRINGS "table.sort(t)", spent},
        {"a large array sorted", "local t = {string.byte(string.rep('\\3\\1\\2', 2^17), 1, -1)}\ntable.sort(t)", spent},
        {"a megabyte compiled in a loop",
         "local s = 'return ' .. string.rep(' ', 2^20) .. '1'\nwhile true do load(s) end", spent},
    };
    ExpectTimedRows(rows, kRowMargin);
}

TEST_F(HostileTimeTest, ChunksAboveTheLimitAreRefusedWithTheirSizeAndTheKey)
{
    // As Main.ini sets it: a kilobyte.
    Quillex::CScriptLimits::Read(Core::CIniPairs{{"ChunkLimitKB", "1"}});
    Limit(Quillex::CScriptLimits::kDefaultInstructionBudget, 256, kRowBudget.count());
    const CProjectFolderScope scope(project);
    TestSupport::WriteFile(project + "/Bin/large.lua", std::string(2048, ' '));
    const std::string text = "x = 1 " + std::string(2042, '-');
#define ABOVE(bytes) \
    "the chunk of " bytes " bytes is above the limit of 1 KB (key ChunkLimitKB of section [script] in Main.ini)"
    const CHostileCase rows[] = {
        {"an event's text", text.c_str(), "event 'Row' of 'Hostile' cannot compile: " ABOVE("2048")},
        {"a string through load",
         "local f, e = load(string.rep(' ', 1025))\nassert(not f and e == '" ABOVE("1025") "', e)",
         "event 'Row' of 'Hostile' cannot compile: " ABOVE("1025")},
        {"a reader function's pieces",
         "local n = 0\nlocal f, e = load(function() n = n + 1 if n < 10 then return string.rep(' ', 300) end end)\n"
         "error(e, 0)",
         ABOVE("at least 1200")},
        {"a file through dofile", "dofile('Bin/large.lua')", ABOVE("2048")},
        {"a chunk at the limit", "assert(load(string.rep(' ', 1019) .. 'x = 1'))()\nassert(x == 1)", ""},
    };
#undef ABOVE
    ExpectTimedRows(rows, kRowBudget + kRowMargin);
}

TEST_F(HostileTimeTest, SortGivesLuasOwnResultsAndErrors)
{
    Limit(Quillex::CScriptLimits::kDefaultInstructionBudget, 256, Quillex::CScriptLimits::kDefaultTimeBudgetMS);
    static const CHostileCase rows[] = {
        {"numbers", "local t = {5, 3, 9, 1, 7, 3, -2, 0.5} table.sort(t)\n"
                    "assert(table.concat(t, ',') == '-2,0.5,1,3,3,5,7,9', table.concat(t, ','))", ""},
        {"strings", "local t = {'pear', 'apple', 'fig', '', 'apples', 'fig'} table.sort(t)\n"
                    "assert(table.concat(t, ',') == ',apple,apples,fig,fig,pear', table.concat(t, ','))", ""},
        {"descending by a comparator", "local t = {2, 5, 1, 4, 3} table.sort(t, function(a, b) return a > b end)\n"
                                       "assert(table.concat(t) == '54321', table.concat(t))", ""},
        {"a nil comparator", "local t = {2, 3, 1} table.sort(t, nil) assert(table.concat(t) == '123', table.concat(t))",
         ""},
        {"objects ordered by __lt",
         "local mt = {__lt = function(a, b) return a.v < b.v end}\n"
         "local t = {} for i, v in ipairs({4, 2, 5, 1, 3}) do t[i] = setmetatable({v = v}, mt) end\n"
         "table.sort(t) local s = {} for i, o in ipairs(t) do s[i] = o.v end\n"
         "assert(table.concat(s) == '12345', table.concat(s))", ""},
        {"as many values as __len says",
         "local t = setmetatable({3, 2, 1}, {__len = function() return 2 end}) table.sort(t)\n"
         "assert(t[1] == 2 and t[2] == 3 and t[3] == 1)", ""},
        // The median-of-three killer, made as the sort goes (McIlroy's
        // adversary): each answer freezes one of two values not yet compared.
        {"a median-of-three killer",
         "local n = 2^14\nlocal gas, solid, candidate, compared = n + 1, 0, nil, 0\nlocal value, order = {}, {}\n"
         "for i = 1, n do value[i], order[i] = gas, i end\n"
         "table.sort(order, function(x, y)\n"
         "  compared = compared + 1\n"
         "  if value[x] == gas and value[y] == gas then\n"
         "    solid = solid + 1\n"
         "    if x == candidate then value[x] = solid else value[y] = solid end\n"
         "  end\n"
         "  if value[x] == gas then candidate = x elseif value[y] == gas then candidate = y end\n"
         "  return value[x] < value[y]\n"
         "end)\n"
         "assert(compared < 300 * n, compared .. ' comparisons')\n"
         "table.sort(value)\nfor i = 2, n do assert(value[i - 1] <= value[i], i) end",
         ""},
        {"random answers", "local t = {} for i = 1, 2000 do t[i] = i % 97 end\nfor round = 1, 10 do\n"
                           "  local ok, e = pcall(table.sort, t, function() return math.random() < 0.5 end)\n"
                           "  assert(ok or e:find('invalid order function for sorting', 1, true), e)\nend", ""},
        {"mixed types", "table.sort({1, 'x', 2})", "attempt to compare string with number"},
        {"tables without __lt", "table.sort({{}, {}})", "attempt to compare two table values"},
        {"a hole, read raw", "table.sort(setmetatable({3, 1, 2}, {__len = function() return 4 end, __index = "
                             "function() return 0 end}))", "attempt to compare nil with number"},
        {"no table", "table.sort(5)", "bad argument #1 to 'sort' (table expected, got number)"},
        {"no argument", "table.sort()", "bad argument #1 to 'sort' (table expected, got no value)"},
        {"a comparator that is no function", "table.sort({3, 1, 2}, 'x')",
         "bad argument #2 to 'sort' (function expected, got string)"},
        {"an inconsistent comparator", "table.sort({5, 1, 4, 2, 3}, function() return true end)",
         "invalid order function for sorting"},
        {"a comparator that raises", "table.sort({3, 1, 2}, function() error('no order here') end)", "no order here"},
        {"a comparator that yields",
         "error(select(2, coroutine.resume(coroutine.create(function()\n"
         "  table.sort({3, 1, 2}, function() coroutine.yield() end) end))), 0)",
         "attempt to yield across a C-call boundary"},
    };
    ExpectTimedRows(rows, kRowMargin);
}

#undef AND_CHAIN
#undef ELSEIF_CHAIN
#undef LONG_STRINGS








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

// ---- memory refusals -------------------------------------------------------
// (rows: the cap reached inside binding calls, with finalisers pending, and
// library functions called at the cap)

/// Room the event after a row needs (about a third of the rows' cap): what
/// the row's script held must have been given back.
const char kRoomAfterARow[] = "local t = {} for i = 1, 1e5 do t[i] = {i} end";

TEST_F(HostileLimitsTest, ARefusalInsideBindingCallsOrFinalisersLeavesTheStateUsable)
{
    static const CHostileCase rows[] = {
        {"vectors until the cap", "local t = {} for i = 1, 1e9 do t[i] = Vector3(i, i, i) end",
         "memory limit of 24 MB"},
        {"vector arithmetic until the cap", "local t, v = {}, Vector3(1, 2, 3) for i = 1, 1e9 do t[i] = v + v * i end",
         "memory limit of 24 MB"},
        {"engine names made into strings until the cap",
         "local t, pad = {}, string.rep('x', 1000)\n"
         "for i = 1, 1e9 do t[i] = scapi:ProcessGet('P'):GetType() .. pad .. i end",
         "memory limit of 24 MB"},
        {"objects of a script's class with a __finalize",
         "made, finalised = 0, 0\nclass 'Kept'\nfunction Kept:__init() made = made + 1 end\n"
         "function Kept:__finalize() finalised = finalised + 1 end\n"
         "local t = {} for i = 1, 1e9 do t[i] = Kept() end",
         "memory limit of 24 MB"},
        {"tables with a __gc",
         "made, finalised = 0, 0\nlocal mt = {__gc = function() finalised = finalised + 1 end}\n"
         "local t = {} for i = 1, 1e9 do t[i] = setmetatable({}, mt) made = i end",
         "memory limit of 24 MB"},
        {"engine objects given a __finalize",
         "made, finalised = 0, 0\nVector3.__finalize = function() finalised = finalised + 1 end\n"
         "local t = {} for i = 1, 1e9 do t[i] = Vector3(i, i, i) made = i end",
         "memory limit of 24 MB"},
    };
    for (const CHostileCase& row : rows)
    {
        ExpectRow(row);
        EXPECT_TRUE(engineInterpretor->ExecuteText(kRoomAfterARow, nullptr)) << row.name << "\n" << log.Text();
        // Every object the row made was finalised.
        const char* const finalised = "assert(not made or finalised >= made, finalised)";
        EXPECT_TRUE(engineInterpretor->ExecuteText(finalised, nullptr)) << row.name << "\n" << log.Text();
    }
}

/// A script that fills the state up to its cap and runs CALL there, on
/// line 11, the collector stopped (so nothing the script made is given
/// back): strings and tables until none fits, a collection, tables again,
/// then strings of falling length until not even one of two characters
/// fits. A spare string of 2000 bytes stays held.
const char kAtTheCap[] = "collectgarbage('stop')\n"
                         "local keep, slot, held = {1, 2, 3, 4}, 1, nil\n"
                         "local long, spare = string.rep('z', 200), string.rep('s', 2000)\n"
                         "local parts, tails = {long, long}, {}\n"
                         "for n = 1, 40 do tails[n] = string.rep('y', n) end\n"
                         "local function fill() while true do held = {held} end end\n"
                         "local function grab(n) keep[slot], slot = 'x' .. tails[n], slot + 1 end\n"
                         "pcall(function() while true do held = {held, string.rep('x', 1000)} end end)\n"
                         "pcall(fill) collectgarbage() pcall(fill)\n"
                         "for n = 40, 1, -1 do pcall(grab, n) end\n"
                         "CALL";

TEST_F(HostileLimitsTest, LibraryFunctionsAtTheCapReportTheMemoryError)
{
    // print's 235 values need 7 kB more stack: the spare given back leaves
    // room for an error message, not for them.
    std::string print = "spare = nil collectgarbage('restart') print(long";
    for (int i = 1; i < 235; ++i)
        print += ", long";
    print += ")";
    const std::string calls[] = {print, "string.format('%s%s', long, long)", "table.concat(parts, ',')",
                                 "tostring(keep)"};
    for (const std::string& call : calls)
    {
        std::string script = kAtTheCap;
        script.replace(script.find("CALL"), 4, call);
        ExpectRow(
            {call.c_str(), script.c_str(), ":11: not enough memory: the script reached its memory limit of 24 MB"});
    }
}
}
