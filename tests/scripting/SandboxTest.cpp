// The libraries a project script gets: every way out of the project (the
// operating system, native code, the debugger, precompiled chunks, files
// outside the project folder) refused, and what scripts may do (read project
// files, require project modules, print to the log) working as in plain Lua.

#include "scripting/LUABindInterpretor.h"
#include "scripting/Quillex.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/ScriptingLog.h"
#include "scripting/ScriptingObject.h"
#include "scripting/sandbox/ProjectFiles.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/INIReader.h>
#include <Core/Log.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;

/// A Lua 5.2 header (signature, version, format, byte order, type sizes,
/// the tail that catches text-mode conversions) followed by junk: a chunk
/// the VM would accept as far as the header and then misread.
const char kMalformedChunk[] = "\x1bLua\x52\x00\x01\x04\x08\x04\x08\x00\x19\x93\r\n\x1a\n\xff\xff\xff\xff";

/// Globals the rows use: the chunks above as Lua strings.
const char kChunkGlobals[] = R"(
    malformed = '\27Lua\x52\0\1\4\8\4\8\0\x19\x93\r\n\x1a\n\255\255\255\255'
    truncated = '\27Lua'
)";

/// One script and what it must come to.
struct SSandboxCase
{
    const char* what;
    // A std::string and not a literal pointer, because some rows build their script from the
    // temporary folder's path at run time.
    std::string script;
    const char* error;    ///< a part of the error it must end with, "" when it must run cleanly
    const char* logged;   ///< a part of the log it must write, "" for none
};

/// An interpretor over a project folder (data files, a script folder with
/// modules, links and a FIFO that lead out) beside a folder outside it.
class SandboxTest : public TestSupport::TempFolderTest
{
protected:
    // Only constructs the interpretor. Its Lua state is opened in SetUp(), once the folders, the
    // log and the project folder are in place.
    SandboxTest() : interpretor(nullptr, "main", "LuaBind") {}

    void SetUp() override
    {
        // The base class comes first because the two paths below are built from its folder member.
        // Project and Outside are siblings, so "../Outside" from the project reaches a file that
        // really exists and a refusal cannot be mistaken for a missing file.
        TempFolderTest::SetUp();
        project = folder + "/Project";
        outside = folder + "/Outside";
        MakeFolders();
        Quillex::SetScriptingLog(&log);
        Quillex::SetProjectFolder(project);
        interpretor.InitInterpretor();
        ASSERT_TRUE(interpretor.ExecuteText(kChunkGlobals, nullptr));
    }
    // The project folder and the log are set through free functions, not on the interpretor, so
    // they would outlast this test. The log pointer in particular refers to a member of the
    // fixture and has to be withdrawn before the fixture is destroyed.
    void TearDown() override
    {
        Quillex::SetProjectFolder("");
        Quillex::SetScriptingLog(nullptr);
        TempFolderTest::TearDown();
    }

    void MakeFolders() const
    {
        const std::string scripts = project + "/Common/AIScripting";
        std::filesystem::create_directories(scripts + "/sub");
        std::filesystem::create_directories(outside);
        WriteFile(outside + "/secret.txt", "secret");
        WriteFile(project + "/data.txt", "first\nsecond\n");
        WriteFile(project + "/numbers.txt", "1 2\n3 4\n");
        // Returns its own arguments after the name, which lets a row see what the chunk was given:
        // dofile() passes none, while calling the result of loadfile() with 'argument' hands that
        // back as the second value.
        WriteFile(project + "/lib.lua", "return 'lib', ...");
        // Assigns a global, so the loadfile() row can tell whether the chunk wrote into the
        // environment it was given or into the script's globals.
        WriteFile(project + "/setter.lua", "value = 1");
        // The length is passed explicitly because the chunk holds zero bytes: built from the
        // pointer alone, the string would stop at the first of them, after five bytes. The 1 taken
        // off is the literal's own terminator.
        WriteFile(project + "/binary.lua", std::string(kMalformedChunk, sizeof(kMalformedChunk) - 1));
        // Lua 5.2 calls a module's chunk with the module name and the file it was found in. The
        // module returns both, so a row can check the path that require used.
        WriteFile(scripts + "/mod.lua", "local name, path = ... return {name = name, path = path}");
        WriteFile(scripts + "/sub/deep.lua", "return {name = 'deep'}");
        WriteFile(scripts + "/binmod.lua", std::string(kMalformedChunk, sizeof(kMalformedChunk) - 1));
        // The link's own path lies inside the project and only its target is outside, so comparing
        // path text would let it through. The links below cover the same case for a folder, a
        // device and a module.
        std::filesystem::create_symlink(outside + "/secret.txt", project + "/link.txt");
        std::filesystem::create_symlink(outside, project + "/outlink");
        std::filesystem::create_symlink("/dev/zero", project + "/zero");
        std::filesystem::create_symlink(outside + "/secret.txt", scripts + "/leak.lua");
        ::mkfifo((project + "/fifo").c_str(), 0600);
    }

    /// Runs `script`; "" when it ran cleanly, else its error text.
    std::string Run(const std::string& script)
    {
        TorvaneApi::CScriptingError_Struct error;
        return interpretor.ExecuteText(script, &error) ? std::string() : error.errorText;
    }

    // N is deduced from the array, so a table can grow without a count to keep in step. The rows
    // run in order in one Lua state, and globals set by one row are visible to the next.
    template <std::size_t N>
    void ExpectCases(const SSandboxCase (&cases)[N])
    {
        for (const SSandboxCase& c : cases)
        {
            SCOPED_TRACE(c.what);
            // The log grows over the whole table. Remembering its length lets the check below
            // search just what this row wrote, so an earlier refusal of the same file cannot
            // satisfy it.
            const std::size_t before = log.Text().size();
            const std::string error = Run(c.script);
            // An empty expectation demands an empty error text. Otherwise a part of the message is
            // enough, and a script that ran cleanly fails the search, because its empty result
            // cannot contain a non-empty text.
            if (*c.error == '\0')
            {
                EXPECT_EQ("", error);
            }
            else
            {
                EXPECT_NE(std::string::npos, error.find(c.error)) << error;
            }
            const std::string written = log.Text().substr(before);
            // An empty entry skips the check; it does not assert that the row logged nothing.
            if (*c.logged != '\0')
            {
                EXPECT_NE(std::string::npos, written.find(c.logged)) << written;
            }
            // Run after each row, failing ones included, to show that an error leaves the state
            // usable for the next script.
            EXPECT_EQ("", Run("alive = true")) << "the interpretor no longer runs scripts";
        }
        // Checked once for the table: whatever the rows tried, the file outside still has its
        // content.
        EXPECT_EQ("secret", ReadFile(outside + "/secret.txt"));
    }

    /// The Info lines written so far.
    std::vector<std::string> InfoLines() const
    {
        std::vector<std::string> lines;
        // Each log line is a pair of text and message type. Filtering by type separates what
        // scripts print from the refusals, which the log also receives.
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_INFO)
                lines.push_back(line.first);
        return lines;
    }

    TestSupport::CMemoryLog log;
    TorvaneApi::CLUABindInterpretor interpretor;
    std::string project;
    std::string outside;
};

TEST_F(SandboxTest, EveryWayOutIsGone)
{
    // Shared by the rows that load a precompiled chunk, so that load, loadstring, loadfile, dofile
    // and require are all held to the same message.
    const char* const binary = "attempt to load a binary chunk";
    const SSandboxCase cases[] = {
        // What the libraries no longer hold, one row per family.
        {"the debug library", "assert(debug == nil and package.loaded.debug == nil)", "", ""},
        {"string.dump", "assert(string.dump == nil and ('').dump == nil)", "", ""},
        {"os: processes, files, environment, locale",
         "for _, n in ipairs{'execute', 'exit', 'remove', 'rename', 'getenv', 'tmpname', 'setlocale'} do"
         " assert(os[n] == nil and package.loaded.os[n] == nil, n) end",
         "", ""},
        {"io: processes, standard streams, temporary files",
         "for _, n in ipairs{'popen', 'read', 'input', 'output', 'stdin', 'stdout', 'stderr', 'tmpfile'} do"
         " assert(io[n] == nil, n) end",
         "", ""},
        {"package: native libraries, the file probe, the C searchers",
         "assert(package.loadlib == nil and package.cpath == nil and package.searchpath == nil)"
         " assert(#package.searchers == 2 and (package.loaders == nil or package.loaders == package.searchers))",
         "", ""},
        {"io.read on standard input", "io.read()", "attempt to call field 'read'", ""},
        {"io.lines on standard input", "io.lines()", "bad argument #1 to 'lines'", ""},
        {"io.close of the standard output", "io.close()", "bad argument #1 to 'close'", ""},
        // Every loader loads text, whatever mode the script asks for.
        {"loadstring is the checked load", "assert(loadstring == load)", "", ""},
        {"load in mode 'b'", "assert(load(malformed, 'chunk', 'b'))", binary, ""},
        {"load of a truncated header", "assert(load(truncated, 'chunk', 'bt'))", binary, ""},
        {"load from a reader function",
         "local given = false"
         " assert(load(function() if not given then given = true return malformed end end, 'r', 'b'))",
         binary, ""},
        {"loadstring", "assert(loadstring(malformed))", binary, ""},
        {"loadfile in mode 'b'", "assert(loadfile('binary.lua', 'b'))", binary, ""},
        {"dofile", "dofile('binary.lua')", binary, ""},
        {"require", "require 'binmod'", binary, ""},
        // Files outside the project folder, however they are named.
        {"io.open of /etc/passwd", "assert(io.open('/etc/passwd'))", "/etc/passwd: outside the project folder",
         "was refused the file '/etc/passwd'"},
        {"io.open by '..'", "assert(io.open('../Outside/secret.txt'))", "outside the project folder",
         "'../Outside/secret.txt'"},
        {"io.open by an absolute path", "assert(io.open('" + outside + "/secret.txt'))", "outside the project folder",
         "secret.txt"},
        {"io.open of a missing file outside (no probe)", "assert(io.open('/etc/no-such-file'))",
         "outside the project folder", ""},
        {"io.open through a link to a file outside", "assert(io.open('link.txt'))", "outside the project folder",
         "'link.txt'"},
        {"io.open through a link to a folder outside", "assert(io.open('outlink/secret.txt'))",
         "outside the project folder", ""},
        {"io.open of a FIFO in the project", "assert(io.open('fifo'))", "fifo: not a regular file", "'fifo'"},
        {"io.open of /dev/zero", "assert(io.open('/dev/zero'))", "outside the project folder", ""},
        {"io.open through a link to /dev/zero", "assert(io.open('zero'))", "outside the project folder", ""},
        {"io.open of a folder", "assert(io.open('Common'))", "not a regular file", ""},
        {"io.open for writing",
         "for _, m in ipairs{'w', 'a', 'r+', 'rb+', 'w+', 'a+', 'wb', 'x'} do"
         " local f, e, code = io.open('data.txt', m) assert(f == nil and e:find('refused') and code, m)"
         " assert(io.open('new.txt', m) == nil, m) end",
         "", "mode 'r+' refused"},
        {"io.lines of a file outside", "io.lines('/etc/passwd')", "outside the project folder", ""},
        {"loadfile of a file outside", "assert(loadfile('/etc/passwd'))", "outside the project folder", ""},
        {"dofile of a file outside", "dofile('../Outside/secret.txt')", "outside the project folder", ""},
        // require looks in the project's script folder only.
        {"require of a name with '..'", "require '..Outside.secret'", "holds \"..\"", ""},
        {"require of an absolute name", "require '/etc/passwd'", "starts with a separator", ""},
        {"require of a name with a control character", "require 'mod\\1'", "control character", ""},
        {"require through a link leading out", "require 'leak'", "outside the project folder",
         "Common/AIScripting/leak.lua"},
        {"require of a C module by cpath", "package.cpath = '/usr/lib/x86_64-linux-gnu/liblua5.2.so.0' require 'lua'",
         "module 'lua' not found", ""},
    };
    // Order matters in this table: the last row assigns package.cpath, which an earlier row
    // asserts to be nil, so it has to stay behind that one.
    ExpectCases(cases);
    // The rows tried to open this file in modes that include 'w', which would empty it on opening.
    // Unchanged content shows that the refusal came before the file was touched, and the missing
    // new.txt shows the same for creation.
    EXPECT_EQ("first\nsecond\n", ReadFile(project + "/data.txt"));
    EXPECT_FALSE(std::filesystem::exists(project + "/new.txt"));
}

TEST_F(SandboxTest, ProjectFilesAndModulesReadAsInPlainLua)
{
    // The formatted io.lines() row reads two numbers per step, so "1 2" and "3 4" give 1*2 + 3*4 =
    // 14. The rows that pass an environment also assert that value and x are nil as globals, so no
    // row before them may set those names.
    const SSandboxCase cases[] = {
        {"a file handle", R"(
            local f = assert(io.open('data.txt'))
            assert(io.type(f) == 'file' and f:read('*l') == 'first')
            assert(f:seek('set', 0) == 0)
            local n = 0 for line in f:lines() do n = n + 1 end assert(n == 2)
            assert(f:write('x') == nil)
            assert(f:close() and io.type(f) == 'closed file')
            assert(io.close(assert(io.open('data.txt', 'rb'))))
        )", "", ""},
        {"paths that stay inside", "assert(io.open('" + project + "/data.txt')) assert(io.open('Common/../data.txt'))",
         "", ""},
        {"a missing file of the project", "local f, e = io.open('missing.txt') assert(f == nil) error(e)",
         "missing.txt: No such file or directory", ""},
        {"io.lines with formats, closing at the end", R"(
            local lines = {} for line in io.lines('data.txt') do lines[#lines + 1] = line end
            assert(#lines == 2 and lines[2] == 'second')
            local sum = 0 for a, b in io.lines('numbers.txt', '*n', '*n') do sum = sum + a * b end
            assert(sum == 14)
        )", "", ""},
        {"dofile and loadfile", R"(
            local name = dofile('lib.lua') assert(name == 'lib')
            local _, given = assert(loadfile('lib.lua'))('argument') assert(given == 'argument')
            local env = {} assert(loadfile('setter.lua', 't', env))() assert(env.value == 1 and value == nil)
            local f, e = loadfile('missing.lua') assert(f == nil and e:find('No such file'))
        )", "", ""},
        {"require from the script folder", R"(
            local mod = require 'mod'
            assert(mod.name == 'mod' and mod.path == 'Common/AIScripting/mod.lua' and require 'mod' == mod)
            assert(require('sub.deep').name == 'deep')
            package.preload.pre = function() return 'preloaded' end assert(require 'pre' == 'preloaded')
            assert(package.path:find('Common/AIScripting/?.lua', 1, true))
        )", "", ""},
        {"a module that is not there", "require 'absent'", "Common/AIScripting/absent.lua: No such file or directory",
         ""},
        {"load of text, with an environment", R"(
            assert(load('return 1 + 1')() == 2)
            local env = {} assert(load('x = 5', 'chunk', 'bt', env))() assert(env.x == 5 and x == nil)
            local parts = {'return ', '3'} local i = 0
            assert(load(function() i = i + 1 return parts[i] end)() == 3)
        )", "", ""},
        {"the clock and the calendar", "assert(os.time() and os.clock() and os.date('%Y') and os.difftime(2, 1) == 1)",
         "", ""},
    };
    ExpectCases(cases);
}

TEST_F(SandboxTest, RelativePathsStartAtTheProjectFolderNotTheWorkingFolder)
{
    // The two names tell the folders apart: data.txt exists only in the project and secret.txt
    // only in the folder worked in. Were paths resolved from the working folder, the first open
    // would fail and the second would not report a missing file.
    WorkIn(outside);
    EXPECT_EQ("", Run("assert(io.open('data.txt'))"));
    EXPECT_NE(std::string::npos, Run("assert(io.open('secret.txt'))").find("No such file")) << log.Text();
}

TEST_F(SandboxTest, WithoutAProjectFolderEveryFileIsRefused)
{
    // SetUp() has already opened the Lua state with a folder set, so these refusals show that the
    // folder is looked up when a script asks for a file, not fixed when the state opens. The first
    // row names a file that does exist.
    Quillex::SetProjectFolder("");
    const SSandboxCase cases[] = {
        {"io.open", "assert(io.open('" + project + "/data.txt'))", "no project folder is set", "was refused the file"},
        {"dofile", "dofile('lib.lua')", "no project folder is set", ""},
        {"require", "require 'mod'", "no project folder is set", ""},
    };
    ExpectCases(cases);
}

TEST_F(SandboxTest, OutputAndRefusalsReachTheLogUnderTheScriptsName)
{
    // The log lines are expected to carry the names given here: the event's "OnOpen" and the
    // object's "Door".
    TorvaneApi::CScriptingObject door(&interpretor, "Door", "Default");
    TorvaneApi::CScriptingEventText event(&door, "OnOpen", "LUAText");
    event.SetScriptingText(R"(
        print('hello', 1, nil, true, setmetatable({}, {__tostring = function() return 'T' end}))
        io.write('written ', 2, '\n')
        print('two\nlines')
        print()
        io.open('/etc/passwd')
    )");
    // The refused io.open() returns nil and the script does not assert on it, so the event runs to
    // its end and stays active.
    event.Execute(nullptr);
    EXPECT_TRUE(event.IsActive()) << log.Text();
    // print() joins its arguments with tabs and ends with one newline, while io.write() adds
    // nothing and relies on the newline it is given. A newline inside the text is logged as a
    // backslash and an n, so one call stays one log line.
    const std::vector<std::string> expected = {
        "event 'OnOpen' of 'Door': hello\t1\tnil\ttrue\tT\n",
        "event 'OnOpen' of 'Door': written 2\n",
        "event 'OnOpen' of 'Door': two\\nlines\n",
        "event 'OnOpen' of 'Door': \n",
    };
    // The comparison is exact, so it also shows that the refusal of /etc/passwd is not logged as
    // an Info line.
    EXPECT_EQ(expected, InfoLines());
    EXPECT_EQ(1, log.Count("event 'OnOpen' of 'Door' was refused the file '/etc/passwd': outside the project folder"));
    // As in plain Lua, a __tostring that returns something other than a string is an error of the
    // print() call.
    EXPECT_NE(std::string::npos, Run("print(setmetatable({}, {__tostring = function() return {} end}))")
                                     .find("'tostring' must return a string"));
}

/// The load or save flags as the core hands them over.
void* SerializationFlags(std::uintptr_t bits) { return reinterpret_cast<void*>(bits); }

TEST(SandboxProjectFolder, TheModuleTakesItFromTheBinFolderAndFromEveryProjectLoad)
{
    Quillex::CQuillex* module = new Quillex::CQuillex();
    module->CreateInterfaces();
    // The directory handed over is the Bin folder, and the project folder is its parent:
    // "/games/demo/Bin" gives "/games/demo".
    Core::CIniPairs pairs = {{"ProjectDirectory", "/games/demo/Bin"}};
    module->InitializeData(&pairs);
    EXPECT_EQ("/games/demo", Quillex::ProjectFolder());

    // The name may carry more after a semicolon; only the part before it becomes the folder, so
    // "/games/other;Extra" gives "/games/other".
    std::string archive = "/games/other;Extra";
    module->PreSerialize(&archive, true, SerializationFlags(0x41), nullptr);
    EXPECT_EQ("/games/other", Quillex::ProjectFolder());
    // A third path, different from the current one, so that either of the next two calls would
    // show in the result if it changed the folder.
    std::string elsewhere = "/games/third";
    module->PreSerialize(&elsewhere, false, SerializationFlags(0x41), nullptr);   // a save
    module->PreSerialize(&elsewhere, true, SerializationFlags(0x42), nullptr);    // a scene load
    EXPECT_EQ("/games/other", Quillex::ProjectFolder());

    module->DestroyInterfaces();
    module->EndModule();
    // The setting is not tied to the module's lifetime here, so it is cleared by hand to keep
    // "/games/other" from reaching later tests.
    Quillex::SetProjectFolder("");
}

}
