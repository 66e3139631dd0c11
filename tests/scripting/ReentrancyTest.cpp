// Work asked for from inside a script: deferred actions run one at a time
// after the outermost call, a state being closed ignores reloads its
// finalisers ask for, and the module's end closes states whose finalisers
// ask for reloads.

#include "scripting/LUABindInterpretor.h"
#include "scripting/LUAProcessFactory.h"
#include "scripting/LuaState.h"
#include "scripting/Quillex.h"
#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingLog.h"

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>
#include <vector>

namespace
{

using Quillex::CScriptCallGuard;

TEST(DeferredActions, RunOneAtATimeAfterTheOutermostCallInTheOrderAsked)
{
    std::vector<std::string> order;
    int a = 0, b = 0, c = 0, d = 0;
    {
        // While this guard lives a script call counts as running, so RunWhenIdle() only queues.
        // The ints serve as owner keys by their addresses; their values are never read.
        CScriptCallGuard outer;
        CScriptCallGuard::RunWhenIdle(&a, [&] {
            order.push_back("A begins");
            {
                // A call into Lua made by the action: its end starts no drain.
                CScriptCallGuard inner;
                // A is already running when it asks for B, so B joins the end of the queue, behind
                // D, which was queued before the drain began.
                CScriptCallGuard::RunWhenIdle(&b, [&] { order.push_back("B"); });
            }
            CScriptCallGuard::RunWhenIdle(&c, [&] { order.push_back("C"); });
            order.push_back("A ends");
        });
        CScriptCallGuard::RunWhenIdle(&d, [&] { order.push_back("D"); });
        EXPECT_TRUE(order.empty());
    }
    // When outer ends, A runs first and the queue then holds D, B and C. An action finishes before
    // the next one starts, so "A ends" comes before "B" although B was asked for in the middle of
    // A.
    EXPECT_EQ((std::vector<std::string>{"A begins", "A ends", "D", "B", "C"}), order);
    EXPECT_FALSE(CScriptCallGuard::IsInCall());
    // No guard is alive here, so the action runs before RunWhenIdle() returns; the check of back()
    // depends on that.
    CScriptCallGuard::RunWhenIdle(&a, [&] { order.push_back("at once"); });
    EXPECT_EQ("at once", order.back());
}

TEST(DeferredActions, AParentRunsItsChildrensActionsAndAnOwnerDropsItsOwn)
{
    std::vector<std::string> order;
    int parent = 0, first = 0, second = 0, other = 0;
    {
        CScriptCallGuard call;
        CScriptCallGuard::RunWhenIdle(&other, [&] { order.push_back("other"); });
        CScriptCallGuard::RunWhenIdle(&first, [&] { order.push_back("first"); }, &parent);
        CScriptCallGuard::RunWhenIdle(&second, [&] { order.push_back("second"); }, &parent);
        // Runs the two actions queued under this parent while the guard is still alive. The action
        // of other was queued first but without a parent, so it stays in the queue.
        CScriptCallGuard::RunPendingOf(&parent);
        EXPECT_EQ((std::vector<std::string>{"first", "second"}), order);
        // Dropped before the guard ends, so the drain adds nothing: the order stays at two
        // entries, which also shows that the parent's actions do not run a second time.
        CScriptCallGuard::Forget(&other);
    }
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), order);
}

/// An interpretor whose scripts can call `renew()` (Reload or InitInterpretor).
class StateRenewalTest : public ::testing::Test
{
protected:
    StateRenewalTest() : interpretor(nullptr, "main", "LuaBind")
    {
        Quillex::SetScriptingLog(&log);
        interpretor.InitInterpretor();
    }
    // The destructor body runs before the members go, so the log is detached first, then the
    // interpretor is destroyed, then the log object.
    ~StateRenewalTest() override { Quillex::SetScriptingLog(nullptr); }

    // Binds the function pointer and the interpretor as upvalues 1 and 2 of the closure, the order
    // in which CallAction() reads them. The global belongs to the current state, so it has to be
    // set again after a reload.
    void Expose(void (*action)(TorvaneApi::CLUABindInterpretor&))
    {
        lua_State* state = interpretor.GetLuaState();
        lua_pushlightuserdata(state, reinterpret_cast<void*>(action));
        lua_pushlightuserdata(state, &interpretor);
        lua_pushcclosure(state, CallAction, 2);
        lua_setglobal(state, "renew");
    }

    TestSupport::CMemoryLog log;
    TorvaneApi::CLUABindInterpretor interpretor;

private:
    static int CallAction(lua_State* state)
    {
        auto action =
            reinterpret_cast<void (*)(TorvaneApi::CLUABindInterpretor&)>(lua_touserdata(state, lua_upvalueindex(1)));
        action(*static_cast<TorvaneApi::CLUABindInterpretor*>(lua_touserdata(state, lua_upvalueindex(2))));
        return 0;
    }
};

TEST_F(StateRenewalTest, AFinaliserAskingForANewStateWhileTheOldOneClosesIsIgnored)
{
    struct Case
    {
        const char* what;
        void (*action)(TorvaneApi::CLUABindInterpretor&);
    } cases[] = {
        {"Reload", [](TorvaneApi::CLUABindInterpretor& i) { i.Reload(); }},
        {"InitInterpretor", [](TorvaneApi::CLUABindInterpretor& i) { i.InitInterpretor(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Expose(c.action);
        // The global keeps the table alive until the state closes. __gc must already be in the
        // metatable when setmetatable() is called, or Lua 5.2 does not mark the table for
        // finalisation.
        ASSERT_TRUE(interpretor.ExecuteText("keep = setmetatable({}, {__gc = function() renew() end})", nullptr));
        const int open = Quillex::CLuaState::OpenStates();
        // The log still holds the first case's line when the second case runs, so each case
        // compares with a count taken just before its own reload.
        const int ignored = log.Count("its Lua state is being closed");
        // The close of the old state runs the finaliser: no second open
        // inside the first, no wait on the opening lock.
        interpretor.Reload();
        EXPECT_EQ(ignored + 1, log.Count("its Lua state is being closed")) << log.Text();
        EXPECT_EQ(open, Quillex::CLuaState::OpenStates());
        // Both globals can be nil only in a new state, so the outer reload went through although
        // the request made inside it was ignored.
        EXPECT_TRUE(interpretor.ExecuteText("assert(keep == nil and renew == nil)", nullptr));
    }
}

/// The module with its interfaces and the Lua factory, as a project load leaves it.
class ModuleEndTest : public ::testing::Test
{
protected:
    ModuleEndTest() : module(new Quillex::CQuillex())
    {
        module->RegisterLogHandler(&log);
        module->CreateInterfaces();
        Core::CInterfaceCollectionsByModule none;
        module->RegisterAditionalInterfaces(&none);
        module->PreSerialize(nullptr, true, reinterpret_cast<void*>(std::uintptr_t(0x41)), nullptr);
    }
    ~ModuleEndTest() override { module->EndModule(); }

    TestSupport::CMemoryLog log;
    Quillex::CQuillex* module;
};

TEST_F(ModuleEndTest, TheEndClosesStatesWhoseFinalisersAskForReloads)
{
    // Taken before the two interpretors exist, so the same number after DestroyInterfaces() means
    // both of their states were closed.
    const int before = Quillex::CLuaState::OpenStates();
    TorvaneApi::IScriptingProcess* process = module->GetApiObject()->ProcessAdd("P", "Lua");
    for (const char* name : {"One", "Two"})
    {
        TorvaneApi::IScriptingInterpretor* interpretor = process->InterpretorAdd(name, "LuaBind");
        ASSERT_TRUE(interpretor->ExecuteText(
            std::string("local own = scapi:ProcessGet('P'):InterpretorGet('") + name + "')\n"
            "keep = setmetatable({}, {__gc = function() own:Reload() end})",
            nullptr));
    }
    module->DestroyInterfaces();
    EXPECT_EQ(before, Quillex::CLuaState::OpenStates());
    EXPECT_EQ(nullptr, module->GetApiObject());
    // One line for each interpretor: its finaliser calls Reload() once, while its own state
    // closes.
    EXPECT_EQ(2, log.Count("ignores a reload")) << log.Text();
    EXPECT_EQ(0, log.Count("Deferred script action failed"));
    module->CreateInterfaces();
}

}
