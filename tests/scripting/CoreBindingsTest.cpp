// Scripts calling the core library's classes: overloads told apart by the
// argument's Lua type, failures as the engine words them, objects arriving
// under their own class, lists as arrays, and constants that outlive the
// rebinding of their class's global.

#include "scripting/LUABindInterpretor.h"
#include "scripting/ScriptingLog.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/LuaConverters.h"

#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/Eventable.h>
#include <Core/TargetableEvent.h>

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <luabind/luabind.hpp>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::CLUABindInterpretor;
using TorvaneApi::CScriptingError_Struct;

class CoreBindingsTest : public ::testing::Test
{
protected:
    CoreBindingsTest() : interpretor(nullptr, "main", "LuaBind")
    {
        Quillex::SetScriptingLog(&log);
        interpretor.InitInterpretor();
        crate.SetName("crate");
        for (const char* name : {"first", "2", "third", "fourth"})
            crate.AddProperty(name);
        bag.AddProperty("only");
        event.AddTargetEventable(&door);
        event.AddTargetEventable(&lamp);
        luabind::globals(State())["crate"] = &crate;
        luabind::globals(State())["bag"] = &bag;
        luabind::globals(State())["event"] = static_cast<Core::IEvent*>(&event);
    }
    ~CoreBindingsTest() override { Quillex::SetScriptingLog(nullptr); }

    lua_State* State() const { return interpretor.GetLuaState(); }

    /// Runs `return <expression>` and answers its value as text, or the
    /// error text prefixed with "error: ".
    std::string Evaluate(const std::string& expression)
    {
        CScriptingError_Struct error;
        if (!interpretor.ExecuteText("result = tostring(" + expression + ")", &error))
            return "error: " + error.errorText;
        lua_getglobal(State(), "result");
        const std::string text = lua_tostring(State(), -1);
        lua_pop(State(), 1);
        return text;
    }

    TestSupport::CMemoryLog log;
    CLUABindInterpretor interpretor;
    Core::CBase crate;
    Core::CPropertiesCollection bag;
    Core::CEventable door{"door"};
    Core::CEventable lamp{"lamp"};
    Core::CTargetableEvent event;
};

bool TextContains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(CoreBindingsTest, ScriptsReachTheCoreClassesAsTheyAreDeclared)
{
    const std::string byIndex = crate.GetProperty(2)->GetName();
    ASSERT_NE("2", byIndex);
    struct Case
    {
        const char* expression;
        std::string expected;   ///< the value, or part of the error after "error: "
    } cases[] = {
        // a number runs the by-index form, a numeric string the by-name one
        {"crate:GetProperty(2):GetName()", byIndex},
        {"crate:GetProperty('2'):GetName()", "2"},
        {"(function() crate:SetPropertyValue(2, 'x', nil); return crate:GetProperty(2):GetValue() end)()", "x"},
        {"(function() crate:SetPropertyValue('2', 'y', nil); return crate:GetProperty('2'):GetValue() end)()", "y"},
        // an object's own name comes back through a non-const reference
        {"crate:GetName()", "crate"},
        {"crate:HasOwnerFlags(0)", "true"},
        {"crate:HasAcccessLevelFlags(0)", "true"},
        // a plain collection answers only the collection's entries
        {"bag:GetProperty(0):GetName()", "only"},
        {"bag:GetName()", "error: "},
        // a null result is nil
        {"crate:GetCollection('none')", "nil"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expression);
        const std::string result = Evaluate(c.expression);
        if (TextContains(c.expected, "error: "))
            EXPECT_TRUE(TextContains(result, c.expected)) << result;
        else
            EXPECT_EQ(c.expected, result);
    }
}

TEST_F(CoreBindingsTest, FailedCallsAreCleanScriptErrors)
{
    struct Case
    {
        const char* expression;
        const char* text;   ///< part of the error text
    } cases[] = {
        // the engine's exception is named by class and entry, not by its own text
        {"crate:SetPropertyValue('missing', 'v', nil)", "CBase:SetPropertyValue() threw an exception"},
        {"crate:SetPropertyValue(99, 'v', nil)", "CBase:SetPropertyValue() threw an exception"},
        {"bag:SetPropertyValue('missing', 'v', nil)", "CPropertiesCollection:SetPropertyValue() threw an exception"},
        // nil in place of the object operated on matches no entry
        {"crate.GetName(nil)", "No matching overload"},
        {"crate.GetProperty(nil, 2)", "No matching overload"},
        {"crate:GetProperty(true)", "No matching overload"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expression);
        const std::string result = Evaluate(c.expression);
        EXPECT_TRUE(TextContains(result, std::string("error: "))) << result;
        EXPECT_TRUE(TextContains(result, c.text)) << result;
        EXPECT_FALSE(TextContains(result, "Property not found")) << result;
        EXPECT_FALSE(TextContains(result, "Unknown C++ exception")) << result;
    }
}

TEST_F(CoreBindingsTest, ObjectsArriveUnderTheirBoundClassAndListsAsArrays)
{
    struct Case
    {
        const char* expression;
        const char* expected;
    } cases[] = {
        // handed over as IEvent, it is a targetable event and answers as one
        {"#event:GetTargetList()", "2"},
        {"event:GetTargetList()[1]:GetIEventableName() .. event:GetTargetList()[2]:GetIEventableName()", "doorlamp"},
        {"(function() local copy = event:Copy(); local n = #copy:GetTargetList(); copy:Destroy(); return n end)()", "2"},
        {"(function() event:ClearTargetList(); return #event:GetTargetList() end)()", "0"},
        // an object goes in where its base class is taken and comes back as itself
        {"(function() bag:SetParentCollection(crate); return bag:GetParentCollection():GetName() end)()", "crate"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(c.expected, Evaluate(c.expression));
    }
}

/// A small bound class with a constant, standing for a class whose global
/// the engine later rebinds to an object.
struct CSwitch
{
};

int Twice(int value) { return 2 * value; }

TEST_F(CoreBindingsTest, CopiedConstantsAndFunctionsStayReachableThroughAnObject)
{
    luabind::module(State())[luabind::class_<CSwitch>("CSwitch")
                                 .enum_("modes")[luabind::value("ON", 7)]
                                 .scope[luabind::def("Twice", &Twice)]];
    Quillex::CopyStaticsToInstances(State(), "CSwitch", {"ON", "Twice"});
    EXPECT_EQ("7", Evaluate("CSwitch.ON"));
    EXPECT_EQ("6", Evaluate("CSwitch.Twice(3)"));

    CSwitch instance;
    luabind::globals(State())["CSwitch"] = &instance;
    EXPECT_EQ("7", Evaluate("CSwitch.ON"));
    EXPECT_EQ("6", Evaluate("CSwitch.Twice(3)"));
    EXPECT_EQ(0, lua_gettop(State()));

    // The global no longer holds the class: there is nothing to copy from.
    EXPECT_THROW(Quillex::CopyStaticsToInstances(State(), "CSwitch", {"ON"}), Core::CCoreException);
    EXPECT_EQ(0, lua_gettop(State()));
}

std::vector<std::string> Reversed(const std::vector<std::string>& items)
{
    return std::vector<std::string>(items.rbegin(), items.rend());
}

std::vector<int> Numbers(std::vector<int> items) { return items; }

TEST_F(CoreBindingsTest, ListsCrossAsOneBasedArraysBothWays)
{
    luabind::module(State())[luabind::def("Reversed", &Reversed), luabind::def("Numbers", &Numbers)];
    EXPECT_EQ("c,b,a", Evaluate("table.concat(Reversed({'a', 'b', 'c'}), ',')"));
    EXPECT_EQ("0", Evaluate("#Reversed({})"));
    EXPECT_EQ("3 4", Evaluate("Numbers({3, 4})[1] .. ' ' .. Numbers({3, 4})[2]"));
    EXPECT_TRUE(TextContains(Evaluate("Numbers('3')"), "No matching overload"));
}

}
