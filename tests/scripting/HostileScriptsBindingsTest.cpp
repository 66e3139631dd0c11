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

#include "Actor.h"
#include "LogicAPIInterface.h"
#include "LogicFakes.h"
#include "LogicManager.h"
#include "physics/StubContact.h"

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






}
