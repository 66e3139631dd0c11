// Scripts written as a hostile project author would write them, each run as
// a scripting event through the engine's own set-up (API object, "Lua"
// process factory, process, interpretor, scripting object), with the
// physics and logic interfaces published as the engine publishes them.
// Every row must end with: the expected text in the scripting log (the
// failure named after the event that ran it), nothing created, changed or
// removed outside the project folder, and the interpretor still running
// scripts afterwards.

#include "PhysicsBindingsFixture.h"

#include "LUAProcessFactory.h"
#include "ScriptingAPIInterface.h"
#include "ScriptingEventText.h"
#include "sandbox/ProjectFiles.h"

#include "TempFolder.h"

#include <Core/os/CriticalSection.h>

#include <filesystem>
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






// ---- re-entrancy: reloads and removals from inside a script ----------------
// (rows: Reload twice, Reload then InterpretorRemove, removals of one's own objects)






// ---- destroyed objects -----------------------------------------------------
// (rows: destroyed events, actors, worlds, shapes, contacts, value views)






}
