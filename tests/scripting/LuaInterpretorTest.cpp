// Running text in an interpretor's Lua state: errors as the caller sees
// them, the sandbox, reloading (also from inside a running script) and the
// engine globals.

#include "scripting/LUABindInterpretor.h"
#include "scripting/LuaState.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/ScriptingLog.h"
#include "scripting/ScriptingObject.h"
#include <TorvaneMath/Matrix4.h>

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace
{

using TorvaneApi::CLUABindInterpretor;
using TorvaneApi::CScriptingError_Struct;

class LuaInterpretorTest : public ::testing::Test
{
protected:
    LuaInterpretorTest() : interpretor(nullptr, "main", "LuaBind")
    {
        Quillex::SetScriptingLog(&log);
        interpretor.InitInterpretor();
    }
    ~LuaInterpretorTest() override { Quillex::SetScriptingLog(nullptr); }

    /// Runs `script`; true when it ran without error.
    bool Run(const std::string& script) { return interpretor.ExecuteText(script, nullptr); }

    /// Makes `name` a Lua function that calls `action` on the interpretor,
    /// as a script reaches it through its binding.
    void Expose(const char* name, void (*action)(CLUABindInterpretor&))
    {
        lua_State* state = interpretor.GetLuaState();
        lua_pushlightuserdata(state, reinterpret_cast<void*>(action));
        lua_pushlightuserdata(state, &interpretor);
        lua_pushcclosure(state, CallAction, 2);
        lua_setglobal(state, name);
    }

    TestSupport::CMemoryLog log;
    CLUABindInterpretor interpretor;

private:
    static int CallAction(lua_State* state)
    {
        auto action = reinterpret_cast<void (*)(CLUABindInterpretor&)>(lua_touserdata(state, lua_upvalueindex(1)));
        action(*static_cast<CLUABindInterpretor*>(lua_touserdata(state, lua_upvalueindex(2))));
        return 0;
    }
};

/// A real precompiled chunk of `text`, dumped from a plain state: scripts
/// cannot dump functions themselves.
std::string Bytecode(const char* text)
{
    lua_State* plain = luaL_newstate();
    std::string bytes;
    if (luaL_loadstring(plain, text) == LUA_OK)
        lua_dump(
            plain,
            [](lua_State*, const void* piece, std::size_t size, void* into) {
                static_cast<std::string*>(into)->append(static_cast<const char*>(piece), size);
                return 0;
            },
            &bytes);
    lua_close(plain);
    return bytes;
}

std::string Lines(int count, const std::string& last)
{
    std::string text;
    for (int i = 1; i < count; ++i)
        text += "-- line " + std::to_string(i) + "\n";
    return text + last;
}

TEST_F(LuaInterpretorTest, FailuresReachTheRecordWholeWithTheReportedLine)
{
    const std::string longMessage(1500, 'x');
    struct Case
    {
        const char* what;
        std::string script;
        std::string text;   ///< part of the error text
        int line;
    } cases[] = {
        {"syntax error", "x = = 1", "unexpected symbol", 1},
        {"error on line 12", Lines(12, "error('boom')"), ":12: boom", 7},
        {"error on line 3", Lines(3, "error('boom')"), ":3: boom", 2},
        {"colons in the chunk name", "-- a:b:c\n\nerror('boom')", ":3: boom", 2},
        {"table error value", "error({})", "(error object is a table value)", 0},
        {"nil error value", "error(nil)", "(error object is a nil value)", 0},
        {"text beyond 999 characters", "error(string.rep('x', 1500), 0)", longMessage, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CScriptingError_Struct text, buffer;
        EXPECT_FALSE(interpretor.ExecuteText(c.script, &text));
        EXPECT_FALSE(interpretor.ExecuteBuffer(c.script.c_str(), static_cast<int>(c.script.size()), &buffer));
        for (const CScriptingError_Struct& error : {text, buffer})
        {
            EXPECT_NE(error.errorText.find(c.text), std::string::npos) << error.errorText;
            EXPECT_EQ(c.line, error.line);
        }
        EXPECT_EQ(0, lua_gettop(interpretor.GetLuaState()));
    }
    EXPECT_TRUE(interpretor.ExecuteBuffer("x = 1", 5, nullptr));
}

TEST_F(LuaInterpretorTest, SandboxRefusesEveryWayOutAndTheEngineGoesOn)
{
    const std::string bytecode = Bytecode("escaped = true");
    ASSERT_FALSE(bytecode.empty());
    lua_State* state = interpretor.GetLuaState();
    lua_pushlstring(state, bytecode.data(), bytecode.size());
    lua_setglobal(state, "dumped");

    struct Case
    {
        const char* what;
        std::string script;
        const char* text;   ///< part of the error text
    } cases[] = {
        {"os.execute", "os.execute('true')", "execute"},
        {"io.popen", "io.popen('true')", "popen"},
        {"package.loadlib", "package.loadlib('/usr/lib/x86_64-linux-gnu/liblua5.2.so', 'luaopen_base')", "loadlib"},
        {"require of a C module",
         "package.cpath = '/usr/lib/x86_64-linux-gnu/liblua5.2.so'\nrequire 'native'", "module 'native' not found"},
        {"a dumped chunk loaded by a script", "assert(load(dumped))()", "binary chunk"},
        {"a dumped chunk run as script text", bytecode, "binary chunk"},
    };
    TorvaneApi::CScriptingObject object(&interpretor, "object", "Default");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CScriptingError_Struct error;
        EXPECT_FALSE(interpretor.ExecuteText(c.script, &error));
        EXPECT_NE(error.errorText.find(c.text), std::string::npos) << error.errorText;
        // Raised as an event, the failure is logged and the event stops.
        TorvaneApi::CScriptingEventText event(&object, "event", "LUAText");
        event.SetScriptingText(c.script);
        const int logged = log.Count("failed");
        event.Execute(nullptr);
        EXPECT_EQ(logged + 1, log.Count("failed"));
        EXPECT_NE(log.Text().rfind(c.text), std::string::npos) << log.Text();
        EXPECT_FALSE(event.IsActive());
        EXPECT_TRUE(Run("assert(escaped == nil)"));
    }
}

TEST_F(LuaInterpretorTest, ReloadStartsAFreshSandboxedState)
{
    ASSERT_TRUE(Run("function defined() end"));
    const int open = Quillex::CLuaState::OpenStates();
    interpretor.Reload();
    interpretor.InitInterpretor();   // the state it replaces is closed, not left open
    EXPECT_EQ(open, Quillex::CLuaState::OpenStates());
    EXPECT_TRUE(Run("assert(defined == nil)"));
    EXPECT_TRUE(Run("assert(type(print) == 'function' and type(class) == 'function')"));
    EXPECT_TRUE(Run("assert(os.execute == nil and io.popen == nil and package.loadlib == nil)"));
}

TEST_F(LuaInterpretorTest, ScriptReloadingItsOwnInterpretorEndsCleanly)
{
    struct Case
    {
        const char* what;
        void (*action)(CLUABindInterpretor&);
    } cases[] = {
        {"Reload", [](CLUABindInterpretor& i) { i.Reload(); }},
        {"InitInterpretor", [](CLUABindInterpretor& i) { i.InitInterpretor(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Expose("renew", c.action);
        // The script's own functions stay usable until it returns; the new
        // state replaces the old one after that.
        EXPECT_TRUE(Run("function defined() return 1 end\nrenew()\nkept = defined()"));
        EXPECT_TRUE(Run("assert(defined == nil and kept == nil and renew == nil)"));
    }
    EXPECT_EQ(2, log.Count("once the running script has returned"));
}

TEST_F(LuaInterpretorTest, GlobalOfAnUnregisteredClassIsNilAndLogged)
{
    // No step gives the 4x4 matrix a Lua class: the global is nil, said once.
    const TorvaneMath::CMatrix4 identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    interpretor.SetGlobal("m", identity);
    interpretor.SetGlobal("m", identity);
    EXPECT_TRUE(Run("assert(m == nil)"));
    EXPECT_EQ(1, log.Count("The global 'm' is set to nil"));
}

}
