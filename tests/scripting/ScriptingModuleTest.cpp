// The scripting module object, its API object and the process factories:
// registries and their refusals, free names, and what project and scene
// loads do to the processes.

#include "scripting/LUAProcessFactory.h"
#include "scripting/LuaState.h"
#include "scripting/Quillex.h"
#include "scripting/ScriptingAPIInterface.h"

#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CScriptingAPIInterface;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingProcess;

// Checks the scripting module from the inside out: first the API object with fake processes, then
// the real Lua factories, then a whole module taken through load and save calls. The fakes count
// creations, destructions and walks, so a test can tell a refused call from one that did half its
// work. Module tests hand the flag words below to the serialize hooks, which take them as a
// pointer, hence the cast here. A project load has to come before a Lua process is added, because
// it registers the factory for that type. Start-up order is read back from the log, where the
// scripts' printed marks arrive.
void* Flags(std::uintptr_t bits) { return reinterpret_cast<void*>(bits); }

// 0x41 and 0x42 share the bit 0x40, and 0x42 and 0x2 share the bit 0x2. Neither shared bit alone
// may remove processes: the tests expect that for 0x42 only.
const std::uintptr_t kProjectLoad = 0x41;
const std::uintptr_t kSceneLoadByPath = 0x42;
const std::uintptr_t kSceneLoad = 0x2;

/// A process without interpretors that counts how often the start-up walk
/// asks for them; `onWalk`, run on the first ask, acts as a start-up script.
class CFakeProcess : public IScriptingProcess
{
public:
    CFakeProcess(TorvaneApi::IProcessFactory* factory, const std::string& name)
    {
        processFactory = factory;
        type = "Fake";
        SetName(name);
    }
    IScriptingInterpretor* InterpretorGet(const std::string&) override
    {
        // There is never an interpretor to find, so a lookup by name throws instead of returning
        // null.
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "none", "InterpretorGet", "", 0);
    }
    std::vector<IScriptingInterpretor*> InterpretorGetAll() override
    {
        // Counted before the action runs, so a walk that the action itself sets off would be
        // counted too.
        ++walks;
        // Once only, as a start-up script runs once.
        std::function<void()> action;
        // The swap empties `onWalk` before the action runs, so a nested ask finds nothing to
        // repeat. It also keeps the closure alive in a local, and no member is touched after the
        // call.
        action.swap(onWalk);
        if (action)
            action();
        return {};
    }
    IScriptingInterpretor* InterpretorAdd(const std::string&, const std::string&) override { return nullptr; }
    void InterpretorRemove(IScriptingInterpretor*) override {}
    void InterpretorRemove(const std::string&) override {}
    void InterpretorRemoveAll() override {}
    void InitProcess() override {}
    void ReleaseProcess() override {}
    void Reload() override {}

    int walks = 0;
    std::function<void()> onWalk;
};

/// Makes fake processes of the type "Fake" and counts what it made and destroyed.
class CFakeProcessFactory : public TorvaneApi::CProcessFactory
{
public:
    CFakeProcessFactory() : CProcessFactory("Fake", nullptr) {}
    IScriptingProcess* Create(const std::string& name) override
    {
        ++made;
        // The process belongs to the caller until it comes back through `Destroy`, which deletes
        // it.
        return new CFakeProcess(this, name);
    }
    void Destroy(IScriptingProcess* process) override
    {
        ++destroyed;
        delete process;
    }
    int made = 0;
    int destroyed = 0;
};

/// The API object over its own registry, with a fake factory registered.
class ScriptingApiObject : public testing::Test
{
protected:
    // `api` takes the addresses of two members declared before it, so both are already built. The
    // factory is registered in the body, once `fakes` exists as well.
    ScriptingApiObject() : api(&processes, &section) { api.RegisterProcessFactory(&fakes); }
    // Processes must go while `fakes` is still alive and registered, since removal needs the
    // factory of their type. `fakes` is declared last and so is the first member destroyed after
    // this body.
    ~ScriptingApiObject() override { api.ProcessRemoveAll(); }

    Core::Os::CCriticalSection section;
    TorvaneApi::ScriptingProcesses processes;
    CScriptingAPIInterface api;
    CFakeProcessFactory fakes;
};

TEST_F(ScriptingApiObject, RefusalsCarryTheirCodeAndLeaveTheRegistriesAsTheyWere)
{
    IScriptingProcess* first = api.ProcessAdd("Proc", "Fake");
    // Serves the same type "Fake" as the registered factory but has another address, so a wrongly
    // accepted registration would show in the `Find` check.
    CFakeProcessFactory secondFakes;
    struct SCase
    {
        const char* what;
        std::function<void()> call;
        int code;
        std::string message;
    };
    // Four of the five rows carry E_ITEM_NOT_FOUND, so the message is compared as well to tell
    // which refusal was thrown.
    const SCase cases[] = {
        {"get of an absent name", [&] { api.ProcessGet("Nobody"); }, Core::E_ITEM_NOT_FOUND,
         "There is no process instance with the supplied name"},
        {"add of an unserved type", [&] { api.ProcessAdd("Other", "Python"); }, Core::E_ITEM_NOT_FOUND,
         "There is no scripting process factory registered for the supplied type"},
        // A second process under a taken name could be neither found nor removed.
        {"add under a taken name", [&] { api.ProcessAdd("Proc", "Fake"); }, Core::E_ALREADY_EXISTS,
         "A process with the supplied name already exists"},
        {"remove of an absent name", [&] { api.ProcessRemove("Nobody"); }, Core::E_ITEM_NOT_FOUND,
         "There is no registered process with the supplied name for the supplied type"},
        {"a second factory of a type", [&] { api.RegisterProcessFactory(&secondFakes); }, Core::E_ITEM_NOT_FOUND,
         "A process factory with the supplied type already registered"},
    };
    for (const SCase& each : cases)
    {
        try
        {
            each.call();
            // A non-fatal failure: the registry checks below and the remaining rows still run.
            ADD_FAILURE() << each.what << ": nothing thrown";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(each.code, failure.GetErrorCode()) << each.what;
            EXPECT_EQ(each.message, failure.GetDescription()) << each.what;
        }
        EXPECT_EQ(std::vector<IScriptingProcess*>{first}, api.ProcessGetAll()) << each.what;
        EXPECT_EQ(&fakes, api.GetProcessFactories().Find("Fake")) << each.what;
        // Still 1 from the first `ProcessAdd`: the taken name is refused before the factory is
        // asked to create anything.
        EXPECT_EQ(1, fakes.made) << each.what;
    }
}

TEST_F(ScriptingApiObject, ARemovalWithoutTheFactoryOfItsTypeKeepsTheProcess)
{
    IScriptingProcess* process = api.ProcessAdd("Proc", "Fake");
    // Unregistering leaves the existing process in the registry, but it can now be neither removed
    // nor joined by another of its type.
    api.UnregisterProcessFactory(&fakes);
    EXPECT_THROW(api.ProcessRemove(process), Core::CCoreException);
    EXPECT_THROW(api.ProcessAdd("Other", "Fake"), Core::CCoreException);
    EXPECT_EQ(process, api.ProcessGet("Proc"));

    // With the factory back, the same process can be removed. The count of 1 below also shows that
    // the refused removal had not destroyed it already.
    api.RegisterProcessFactory(&fakes);
    api.ProcessRemove("Proc");
    EXPECT_EQ(1, fakes.destroyed);
    EXPECT_TRUE(api.ProcessGetAll().empty());
}

TEST(ScriptingNames, TheNextNumberedNameCountsTheTrailingDigitsUp)
{
    // Trailing digits are read as one number and replaced by that number plus one, so leading
    // zeros vanish: "Process007" is 7 and becomes "Process8". A carry may lengthen the name, as in
    // "A99" to "A100". A name without trailing digits, even an empty one, gets "1".
    const std::pair<std::string, std::string> cases[] = {
        {"Process", "Process1"}, {"Process1", "Process2"}, {"Process9", "Process10"}, {"Process007", "Process8"},
        {"12", "13"},           {"", "1"},                 {"A99", "A100"},           {"P000", "P1"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.second, CScriptingAPIInterface::NextNumberedName(each.first)) << each.first;
}

TEST_F(ScriptingApiObject, AUniqueNameSkipsTheTakenOnes)
{
    api.ProcessAdd("Proc", "Fake");
    api.ProcessAdd("Proc1", "Fake");
    // "Proc" is taken, then "Proc1", so the search ends at "Proc2". A name that is free at once
    // comes back unchanged, without a number.
    EXPECT_EQ("Proc2", api.GetUniqueProcessName("Proc"));
    EXPECT_EQ("Other", api.GetUniqueProcessName("Other"));
    // A null second argument is accepted in these three calls, and the wanted name comes back as
    // it is.
    EXPECT_EQ("Obj", api.GetUniqueObjectName("Obj", nullptr));
    EXPECT_EQ("Ev", api.GetUniqueEventName("Ev", nullptr));
    EXPECT_EQ("In", api.GetUniqueInterpretorName("In", nullptr));
}

TEST(LuaProcessFactory, HoldsOneFactoryOfEachKindAndRefusesASecond)
{
    TorvaneApi::CLUAProcessFactory factory(nullptr);
    EXPECT_EQ("Lua", factory.GetTypeName());
    EXPECT_EQ(std::vector<std::string>{"LuaBind"}, factory.InterpretorGetRegisteredTypes());
    EXPECT_EQ(std::vector<std::string>{"Default"}, factory.ObjectGetRegisteredTypes());
    EXPECT_EQ(std::vector<std::string>{"LUAText"}, factory.EventGetRegisteredTypes());

    TorvaneApi::IInterpretorFactory* first = factory.GetInterpretorFactories().Find("LuaBind");
    // Supplies a real second "LuaBind" factory at another address, so the last check can tell that
    // the first one kept its place.
    TorvaneApi::CLUAProcessFactory other(nullptr);
    try
    {
        factory.RegisterInterpretorFactory(other.GetInterpretorFactories().Find("LuaBind"));
        ADD_FAILURE() << "a second LuaBind factory was taken";
    }
    catch (const Core::CCoreException& failure)
    {
        EXPECT_EQ("A process factory with the supplied type already registered", failure.GetDescription());
        // The message is the same one a duplicate process factory gets, so the source function is
        // what shows which registry refused.
        EXPECT_EQ("CProcessFactory::RegisterInterpretorFactory", failure.GetSourceFunction());
    }
    EXPECT_EQ(first, factory.GetInterpretorFactories().Find("LuaBind"));
}

/// The module object with its interfaces created, as the core library leaves it.
class ScriptingModule : public testing::Test
{
protected:
    ScriptingModule() : module(new Quillex::CQuillex())
    {
        module->CreateInterfaces();
        // The collection is empty, so the module is handed no interfaces of other modules.
        Core::CInterfaceCollectionsByModule none;
        module->RegisterAditionalInterfaces(&none);
    }
    ~ScriptingModule() override
    {
        // The interfaces go before the module ends. `EndModule` is the last call on the pointer,
        // and the fixture does not delete it.
        module->DestroyInterfaces();
        module->EndModule();
    }

    // Must not be called between `DestroyInterfaces` and `CreateInterfaces`, when `GetApiObject`
    // returns null.
    CScriptingAPIInterface& Api() const { return *module->GetApiObject(); }
    // Runs the three phases of one load in order with the same flags; the `true` marks a load
    // rather than a save.
    void Load(std::uintptr_t flags) const
    {
        module->PreSerialize(nullptr, true, Flags(flags), nullptr);
        module->Serialize(nullptr, true, Flags(flags), nullptr);
        module->PostSerialize(nullptr, true, Flags(flags), nullptr);
    }

    Quillex::CQuillex* module;
};

TEST_F(ScriptingModule, ASecondProjectLoadKeepsTheLuaFactoryOfTheFirst)
{
    Load(kProjectLoad);
    TorvaneApi::IProcessFactory* lua = Api().GetProcessFactories().Find("Lua");
    ASSERT_NE(nullptr, lua);
    IScriptingProcess* process = Api().ProcessAdd("Main", "Lua");

    // "Main" was made by the first factory, and removal depends on that factory, so a second load
    // must neither throw on the duplicate type nor replace it.
    EXPECT_NO_THROW(Load(kProjectLoad));
    EXPECT_EQ(lua, Api().GetProcessFactories().Find("Lua"));
    EXPECT_EQ(std::vector<std::string>{"Lua"}, Api().ProcessGetRegisteredTypes());
    EXPECT_EQ(process, Api().ProcessGet("Main"));
    EXPECT_NO_THROW(Api().ProcessRemove(process));
}

TEST_F(ScriptingModule, OnlyASceneLoadByPathRemovesTheProcesses)
{
    Load(kProjectLoad);
    struct SCase
    {
        const char* what;
        bool load;
        std::uintptr_t flags;
        bool kept;
    };
    // The first and last rows pass the same flags, 0x42, and differ only in `load`: saving keeps
    // the process, loading removes it.
    const SCase cases[] = {
        {"a save", false, kSceneLoadByPath, true},
        {"a scene load that keeps the scene", true, kSceneLoad, true},
        {"a project load", true, kProjectLoad, true},
        {"a scene load by path", true, kSceneLoadByPath, false},
    };
    for (const SCase& each : cases)
    {
        Api().ProcessAdd("Main", "Lua");
        module->PreSerialize(nullptr, each.load, Flags(each.flags), nullptr);
        module->PostSerialize(nullptr, each.load, Flags(each.flags), nullptr);
        EXPECT_EQ(each.kept, Api().ProcessGetAll().size() == 1) << each.what;
        // Frees the name "Main" for the next row, where adding it again would otherwise be refused
        // as taken.
        Api().ProcessRemoveAll();
    }
}

TEST_F(ScriptingModule, DestroyingTheInterfacesClosesEveryLuaState)
{
    // States may already be open elsewhere in the test program, so the counts are compared with
    // this starting value, not with zero.
    const int before = Quillex::CLuaState::OpenStates();
    Load(kProjectLoad);
    IScriptingProcess* process = Api().ProcessAdd("Main", "Lua");
    process->InterpretorAdd("One", "LuaBind");
    process->InterpretorAdd("Two", "LuaBind");
    // One state for each interpretor; the load and the process itself open none.
    ASSERT_EQ(before + 2, Quillex::CLuaState::OpenStates());

    module->DestroyInterfaces();
    EXPECT_EQ(before, Quillex::CLuaState::OpenStates());
    EXPECT_EQ(nullptr, module->GetApiObject());
    // Gives the fixture's destructor interfaces to destroy again.
    module->CreateInterfaces();
}

/// The start-up scripts print their marks, which reach the module's log
/// (scripts write no files).
class StartupWalk : public ScriptingModule
{
protected:
    StartupWalk() { module->RegisterLogHandler(&log); }
    /// The module writes to its log until it ends, after this fixture's log.
    ~StartupWalk() override { module->RegisterLogHandler(nullptr); }

    /// A file that prints `mark`.
    void AddFile(IScriptingInterpretor* interpretor, const std::string& name, const std::string& mark,
                 bool atStartup = true) const
    {
        TorvaneApi::IScriptingFile* file = interpretor->ScriptingFileAdd(name);
        file->scriptText = "print('walked " + mark + "')";
        // A file runs at start-up unless told otherwise, so only the exception sets the property.
        if (!atStartup)
            file->SetPropertyValue("Run_at_startup", "False");
    }
    /// The marks printed so far, in order, each with a line break.
    std::string Recorded() const
    {
        std::string marks;
        for (const std::string& line : log.Texts())
        {
            const std::string::size_type at = line.find(": walked ");
            // ": walked " is nine characters long, so the mark starts at `at + 9`. A line ending
            // in ": walked B" and a line break yields "B" with that break, which comes from the
            // logged line itself.
            if (at != std::string::npos)
                marks += line.substr(at + 9);
        }
        return marks;
    }

    TestSupport::CMemoryLog log;
};

TEST_F(StartupWalk, RunsTheMarkedFilesByProcessAndInterpretorNameThenInOrderOfAddition)
{
    Load(kProjectLoad);
    // The full load by path comes before any process is added, because it would remove them. Later
    // only `PostSerialize` is called, with the processes in place.
    Load(kSceneLoadByPath);
    // Processes and interpretors are added out of name order, and file "b" before "a", so neither
    // sorting rule can pass by accident. "broken" sits between the two to show that a failure does
    // not stop the next file.
    for (const char* processName : {"P3", "P1", "P2"})
    {
        IScriptingProcess* process = Api().ProcessAdd(processName, "Lua");
        for (const char* interpretorName : {"I2", "I1"})
        {
            IScriptingInterpretor* interpretor = process->InterpretorAdd(interpretorName, "LuaBind");
            const std::string at = std::string(processName) + "/" + interpretorName + "/";
            AddFile(interpretor, "b", at + "b");
            interpretor->ScriptingFileAdd("broken")->scriptText = "error('stops nothing')";
            AddFile(interpretor, "a", at + "a");
            AddFile(interpretor, "quiet", at + "quiet", false);
        }
    }
    module->PostSerialize(nullptr, true, Flags(kSceneLoadByPath), nullptr);

    // Twelve marks, from "P1/I1/b" to "P3/I2/a"; a "quiet" mark would make the comparison fail.
    std::string expected;
    for (const char* processName : {"P1", "P2", "P3"})
        for (const char* interpretorName : {"I1", "I2"})
            for (const char* file : {"b", "a"})
                expected += std::string(processName) + "/" + interpretorName + "/" + file + "\n";
    EXPECT_EQ(expected, Recorded());
}

TEST_F(StartupWalk, LogsAFailingFileWithItsNameInterpretorAndLine)
{
    Load(kProjectLoad);
    IScriptingInterpretor* interpretor = Api().ProcessAdd("P", "Lua")->InterpretorAdd("I", "LuaBind");
    interpretor->ScriptingFileAdd("broken")->scriptText = "x = 1\n\nerror('stops nothing')";
    AddFile(interpretor, "after", "after");
    module->PostSerialize(nullptr, true, Flags(kSceneLoad), nullptr);
    EXPECT_EQ(1, log.Count("Start-up scripting file 'broken' of interpretor 'I' failed at line 2: ")) << log.Text();
    EXPECT_EQ(1, log.Count(":3: stops nothing"));
    EXPECT_EQ("after\n", Recorded());
}

TEST_F(StartupWalk, VisitsEachProcessOnceWhileAStartupScriptAddsAndRemovesProcesses)
{
    Load(kProjectLoad);
    auto* fakes = new CFakeProcessFactory();
    Api().RegisterProcessFactory(fakes);
    auto* first = static_cast<CFakeProcess*>(Api().ProcessAdd("A", "Fake"));
    auto* doomed = static_cast<CFakeProcess*>(Api().ProcessAdd("C", "Fake"));
    IScriptingProcess* lua = Api().ProcessAdd("B", "Lua");
    AddFile(lua->InterpretorAdd("I", "LuaBind"), "f", "B");
    // As a start-up script of "A" would: a new process, and a later one gone.
    first->onWalk = [&] {
        Api().ProcessAdd("AA", "Fake");
        Api().ProcessRemove(doomed);
    };

    module->PostSerialize(nullptr, true, Flags(kSceneLoad), nullptr);
    EXPECT_EQ(1, first->walks);
    // The walk still reaches "B" after the registry changed under it, and runs its file once.
    EXPECT_EQ("B\n", Recorded());
    // Zero: a process added during the walk is left out of it.
    EXPECT_EQ(0, static_cast<CFakeProcess*>(Api().ProcessGet("AA"))->walks);

    // The order matters: removing a process needs its factory registered, and the factory must
    // leave the registry before it is deleted.
    Api().ProcessRemoveAll();
    Api().UnregisterProcessFactory(fakes);
    delete fakes;
}

}
