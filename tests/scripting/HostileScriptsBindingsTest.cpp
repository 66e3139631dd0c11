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






// ---- budgets: instructions and memory --------------------------------------
// (rows: endless loops, looping handlers and finalisers, memory bombs)






// ---- re-entrancy: reloads and removals from inside a script ----------------
// (rows: Reload twice, Reload then InterpretorRemove, removals of one's own objects)






// ---- destroyed objects -----------------------------------------------------
// (rows: destroyed events, actors, worlds, shapes, contacts, value views)






}
