#ifndef TESTS_SCRIPTING_BINDINGSFIXTURE_H
#define TESTS_SCRIPTING_BINDINGSFIXTURE_H

// A Lua interpretor with every registration step run and a captured log,
// and the table runner the binding tests share: each case is a short
// expression and the text of its value, or "error: " and part of the error.

#include "scripting/LUABindInterpretor.h"
#include "scripting/ScriptingLog.h"

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/call.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/luabind.hpp>
#include <luabind/make_function.hpp>

#include "scripting/bindings/LuaConverters.h"

#include <map>
#include <string>
#include <typeinfo>

namespace TestSupport
{

/// True when `text` holds `part`.
inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// One expression and what it must give.
struct CLuaCase
{
    const char* expression;
    std::string expected;   ///< the value as text, or "error: " and part of the error text
};

/// The interpretor, its log and the helpers, for fixtures that are tests of
/// another kind already (a GUI on a window): they hold one.
class CLuaHarness
{
public:
    CLuaHarness() : interpretor(nullptr, "main", "LuaBind")
    {
        Quillex::SetScriptingLog(&log);
        interpretor.InitInterpretor();
    }
    ~CLuaHarness() { Quillex::SetScriptingLog(nullptr); }
    CLuaHarness(const CLuaHarness&) = delete;
    CLuaHarness& operator=(const CLuaHarness&) = delete;

    /// The interpretor's Lua state.
    lua_State* State() const { return interpretor.GetLuaState(); }

    /// Sets the global `name` to `value` as luabind converts it.
    template <class T>
    void Global(const char* name, const T& value)
    {
        luabind::globals(State())[name] = value;
    }

    /// Registers `Class` under `name` without entries when no registration
    /// step has bound it, so a test can hand such objects to scripts.
    template <class Class>
    void RegisterUnboundClass(const char* name)
    {
        if (luabind::detail::class_registry::get_registry(State())->find_class(typeid(Class)) == nullptr)
            luabind::module(State())[luabind::class_<Class>(name)];
    }

    /// The entries of the bound class `className`: each Lua name with the
    /// number of bindings it holds (one per parameter list). Empty when no
    /// class of that name is bound.
    std::map<std::string, int> BoundOverloads(const char* className)
    {
        std::map<std::string, int> entries;
        const luabind::detail::class_rep* bound = nullptr;
        for (const auto& entry : luabind::detail::class_registry::get_registry(State())->get_classes())
            if (std::string(entry.second->name()) == className)
                bound = entry.second;
        if (bound == nullptr)
            return entries;
        bound->get_table(State());
        lua_pushnil(State());
        while (lua_next(State(), -2) != 0)
        {
            // A method is a luabind closure whose first upvalue holds its
            // first binding; the others hang off it, one per parameter list.
            if (lua_type(State(), -2) == LUA_TSTRING && luabind::detail::is_luabind_function(State(), -1))
            {
                lua_getupvalue(State(), -1, 1);
                int count = 0;
                for (const auto* f = *static_cast<luabind::detail::function_object**>(lua_touserdata(State(), -1));
                     f != nullptr; f = f->next)
                    ++count;
                entries[lua_tostring(State(), -3)] = count;
                lua_pop(State(), 1);
            }
            lua_pop(State(), 1);
        }
        lua_pop(State(), 1);
        return entries;
    }

    /// One bound class and the number of bindings it must hold.
    struct CBoundClassCount
    {
        const char* className;
        int bindings;  ///< every parameter list of a name counted
    };

    /// Checks that each class is bound with exactly its number of bindings.
    template <std::size_t N>
    void ExpectBoundCounts(const CBoundClassCount (&rows)[N])
    {
        for (const CBoundClassCount& row : rows)
        {
            SCOPED_TRACE(row.className);
            EXPECT_EQ(row.bindings, BoundCount(row.className));
        }
    }

    /// One Lua name of a bound class and the number of bindings it holds.
    struct COverloadCount
    {
        const char* className;
        const char* name;
        int overloads;
    };

    /// Checks that each name of each class holds exactly its number of bindings.
    template <std::size_t N>
    void ExpectOverloadCounts(const COverloadCount (&rows)[N])
    {
        for (const COverloadCount& row : rows)
        {
            SCOPED_TRACE(std::string(row.className) + ":" + row.name);
            EXPECT_EQ(row.overloads, BoundOverloads(row.className)[row.name]);
        }
    }

    /// The number of bindings of the bound class `className`, every
    /// parameter list of a name counted.
    int BoundCount(const char* className)
    {
        int total = 0;
        for (const auto& entry : BoundOverloads(className))
            total += entry.second;
        return total;
    }

    /// Runs `result = tostring(<expression>)` and answers the result, or the
    /// error text prefixed with "error: ".
    std::string Evaluate(const std::string& expression)
    {
        TorvaneApi::CScriptingError_Struct error;
        if (!interpretor.ExecuteText("result = tostring(" + expression + ")", &error))
            return "error: " + error.errorText;
        lua_getglobal(State(), "result");
        const char* text = lua_tostring(State(), -1);
        const std::string value = text != nullptr ? text : "(not a string)";
        lua_pop(State(), 1);
        return value;
    }

    /// Evaluates every case in order (cases may depend on earlier ones) and
    /// checks its result; an expected error must not be luabind's text for
    /// an engine exception it could not name.
    template <std::size_t N>
    void ExpectCases(const CLuaCase (&cases)[N])
    {
        for (const CLuaCase& c : cases)
        {
            SCOPED_TRACE(c.expression);
            const std::string result = Evaluate(c.expression);
            if (c.expected.compare(0, 7, "error: ") == 0)
            {
                EXPECT_TRUE(Contains(result, "error: ")) << result;
                EXPECT_TRUE(Contains(result, c.expected.substr(7))) << result;
                EXPECT_FALSE(Contains(result, "Unknown C++ exception")) << result;
            }
            else
                EXPECT_EQ(c.expected, result);
        }
    }

    CMemoryLog log;
    TorvaneApi::CLUABindInterpretor interpretor;
};

/// A test with the harness's interpretor and helpers as its own members.
class CBindingsTest : public ::testing::Test, public CLuaHarness
{
};

}

#endif
