// Scripting objects and text events in a real Lua state: the globals an
// event publishes, what a failing event leaves, scripts removing what runs
// them, the compiled chunk an event keeps, and globals of classes Lua does
// not know yet.

#include "scripting/LUABindInterpretor.h"
#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptingLog.h"

#include "tests/support/MemoryLog.h"
#include <Core/os/CriticalSection.h>
#include <TorvaneMath/Matrix4.h>

#include <gtest/gtest.h>
#include <lua.hpp>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CLUABindInterpretor;
using TorvaneApi::IScriptingEventText;

class ScriptingEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Quillex::SetScriptingLog(&log);
        api.RegisterProcessFactory(&factory);
        process = api.ProcessAdd("P", "Lua");
        interpretor = static_cast<CLUABindInterpretor*>(process->InterpretorAdd("I", "LuaBind"));
        object = interpretor->ObjectAdd("Door", "Default");
        event = static_cast<IScriptingEventText*>(object->EventAdd("OnOpen", "LUAText"));
        linesBefore = log.Lines().size();
    }

    void TearDown() override
    {
        api.ProcessRemoveAll();
        api.UnregisterProcessFactory(&factory);
        Quillex::SetScriptingLog(nullptr);
    }

    /// The log lines written since SetUp ended.
    std::vector<std::string> NewLines() const
    {
        const std::vector<std::string> all = log.Texts();
        return std::vector<std::string>(all.begin() + static_cast<long>(linesBefore), all.end());
    }

    /// How many of the new log lines contain `part`.
    int NewCount(const std::string& part) const
    {
        int count = 0;
        for (const std::string& line : NewLines())
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    lua_State* State() const { return interpretor->GetLuaState(); }

    /// The global as Lua's tostring shows it.
    std::string Global(const char* name) const
    {
        lua_getglobal(State(), name);
        const std::string text = luaL_tolstring(State(), -1, nullptr);
        lua_pop(State(), 2);
        return text;
    }

    /// Makes `action` callable from scripts as the global `name`.
    void Expose(const char* name, std::function<void()>* action)
    {
        lua_pushlightuserdata(State(), action);
        lua_pushcclosure(State(),
                         [](lua_State* state) {
                             (*static_cast<std::function<void()>*>(lua_touserdata(state, lua_upvalueindex(1))))();
                             return 0;
                         },
                         1);
        lua_setglobal(State(), name);
    }

    /// Runs the event's text, as a logic object raising it does.
    void Raise(const std::string& text)
    {
        event->SetScriptingText(text);
        event->Execute(nullptr);
    }

    TestSupport::CMemoryLog log;
    TorvaneApi::ScriptingProcesses processes;
    Core::Os::CCriticalSection section;
    TorvaneApi::CScriptingAPIInterface api{&processes, &section};
    TorvaneApi::CLUAProcessFactory factory{&api};
    TorvaneApi::IScriptingProcess* process = nullptr;
    CLUABindInterpretor* interpretor = nullptr;
    TorvaneApi::IScriptingObject* object = nullptr;
    IScriptingEventText* event = nullptr;
    size_t linesBefore = 0;
};

TEST_F(ScriptingEventTest, ParametersAndTheEventAreGlobalsOfTheScript)
{
    event->ParametersGet()->AddProperty("Speed")->SetValue("3");
    event->ParametersGet()->AddProperty("Target")->SetValue("Door");

    Raise("seen = _event:GetName() .. ' ' .. type(_Speed) .. ' ' .. _Speed .. ' ' .. _Target");

    EXPECT_EQ("OnOpen string 3 Door", Global("seen"));

    // Other parameters in the same places on the next raise: each global is
    // set under its own name (the earlier ones stay as they were).
    event->ParametersSet();
    event->ParametersGet()->AddProperty("Target")->SetValue("Gate");
    event->Execute(nullptr);
    EXPECT_EQ("Gate 3", Global("_Target") + " " + Global("_Speed"));
    EXPECT_TRUE(NewLines().empty());
}

TEST_F(ScriptingEventTest, FailingEventIsLoggedWithItsNameAndLineAndStops)
{
    Raise("runs = (runs or 0) + 1\nlocal x = 1\nerror('jammed')");
    event->Execute(nullptr);

    EXPECT_EQ("1", Global("runs"));
    EXPECT_EQ("False", event->GetPropertyValue("Active"));
    ASSERT_EQ(1, NewCount("jammed"));
    const std::string line = NewLines().back();
    for (const char* part : {"'OnOpen'", "'Door'", "line 2", "jammed", "\n"})
        EXPECT_NE(std::string::npos, line.find(part)) << part << " in " << line;

    event->SetPropertyValue("Active", "True");
    event->Execute(nullptr);
    EXPECT_EQ("2", Global("runs"));
}

TEST_F(ScriptingEventTest, ScriptRemovingWhatRunsItEndsCleanly)
{
    struct Case
    {
        const char* what;
        std::function<void()> remove;
        std::function<bool()> gone;
    };
    const Case cases[] = {
        {"event", [this] { object->EventRemove("OnOpen"); }, [this] { return !object->HasEvent("OnOpen"); }},
        {"object", [this] { interpretor->ObjectRemove("Door"); }, [this] { return !interpretor->HasObject("Door"); }},
        {"process", [this] { api.ProcessRemove("P"); }, [this] { return processes.GetSize() == 0; }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TearDown();
        SetUp();
        std::function<void()> remove = test.remove;
        Expose("remove", &remove);
        // The failure after the removal makes the event write to itself once
        // more (it turns inactive and logs its name) before the script's
        // caller returns.
        Raise("remove()\nerror('after removal')");
        EXPECT_TRUE(test.gone());
        EXPECT_EQ(1, NewCount("after removal"));
    }
}

TEST_F(ScriptingEventTest, CompiledChunkFollowsTheTextAndTheState)
{
    Raise("value = 'first'");
    event->Execute(nullptr);
    EXPECT_EQ("first", Global("value"));

    Raise("value = 'second'");
    EXPECT_EQ("second", Global("value"));

    interpretor->Reload();
    event->Execute(nullptr);
    EXPECT_EQ("second", Global("value"));

    // A new state the events were not told of (it may take the old one's
    // address): the chunk and `_event` are made again there.
    interpretor->InitInterpretor();
    Raise("value = _event:GetName() .. ' third'");
    EXPECT_EQ("OnOpen third", Global("value"));

    // An event in the place of a removed one runs its own text as itself.
    object->EventRemove("OnOpen");
    event = static_cast<IScriptingEventText*>(object->EventAdd("OnClose", "LUAText"));
    Raise("value = _event:GetName() .. ' fourth'");
    EXPECT_EQ("OnClose fourth", Global("value"));

    // A compile failure is not kept: the same text fails with the same line each time.
    for (int run = 0; run < 2; ++run)
    {
        TorvaneApi::CScriptingError_Struct error;
        event->SetScriptingText("x = 1\n\n\nx = = 2");
        event->SetActive(true);
        event->Execute(&error);
        EXPECT_EQ(3, error.line);
        EXPECT_NE(std::string::npos, error.errorText.find("unexpected symbol")) << error.errorText;
    }
}

TEST_F(ScriptingEventTest, GlobalOfAClassLuaDoesNotKnowIsNilAndLogged)
{
    const TorvaneMath::CMatrix4 matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    interpretor->SetGlobal("m", std::string("old"));
    interpretor->SetGlobal("m", matrix);
    EXPECT_EQ("nil", Global("m"));
    EXPECT_EQ(1, NewCount("'m'"));

    // A script guarding its globals: the refusal is logged, the engine goes on.
    ASSERT_TRUE(interpretor->ExecuteText("setmetatable(_G, {__newindex = function() error('read-only') end})",
                                         nullptr));
    interpretor->SetGlobal("late", 1);
    EXPECT_EQ("nil", Global("late"));
    EXPECT_EQ(1, NewCount("read-only"));
}

}
