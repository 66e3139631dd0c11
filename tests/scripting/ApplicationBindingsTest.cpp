// Scripts using the application object: the engine interfaces it answers
// (class-wide, so every application object answers the same), its clocks and
// message box, the casts between the engine's object interfaces, the events
// it makes, and the enumeration constants, on the class and, once the global
// holds an object, on the object.

#include "tests/scripting/BindingsFixture.h"

#include "scripting/TorvaneAPIApplication.h"
#include "scripting/bindings/ApplicationConstants.h"
#include "scripting/bindings/BindingSteps.h"

#include <Core/Base.h>
#include <TorvaneApi/ComponentsScene.h>

#include "logic/Actor.h"
#include "tests/support/StubGraphicsInterface.h"

#include <luabind/detail/class_rep.hpp>
#include <lua.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace
{

using Quillex::CEngineInterfaces;
using Quillex::CTorvaneAPIApplication;
using TestSupport::CLuaCase;

/// A component of a kind no step registers, so the script holds it under the
/// plain component class, as it holds what an actor hands out.
template <class Kind>
class CUnboundComponent : public Kind
{
public:
    explicit CUnboundComponent(const std::string& name) : Kind(name, nullptr, "Stub", nullptr) {}
};

/// Puts the class-wide interfaces back as they were when it was made.
class CInterfacesRestorer
{
public:
    CInterfacesRestorer()
    {
        const CTorvaneAPIApplication application;
        saved.graphics = application.GetGraphicsInterface();
        saved.physics = application.GetPhysicsInterface();
        saved.sound = application.GetSoundInterface();
        saved.gui = application.GetGuiInterface();
        saved.logic = application.GetLogicInterface();
        saved.scripting = application.GetScriptInterface();
    }
    ~CInterfacesRestorer() { CTorvaneAPIApplication::SetInterfaces(saved); }

private:
    CEngineInterfaces saved;
};

// Read through the class and through an object alike: explicit values, a
// negative group, a pixel format sharing its value, a repeated name.
const CLuaCase constantCases[] = {
    {"Torvane.GJT_HINGE", "1"},
    {"Torvane.PF_COUNT", "38"},
    {"Torvane.PF_BYTE_RGBA", "13"},
    {"Torvane.PF_A8B8G8R8", "13"},
    {"Torvane.GFCT_ALWAYS_EXACT", "-5"},
    {"Torvane.GFCT_IGNORE", "1"},
    {"Torvane.GTPT_NUMERIC", "25"},
    {"Torvane.GST_TEXTURE_ADDITIVE", "33"},
    {"Torvane.GST_INTERIOR", "16"},
    {"Torvane.GTT_CUBE_MAP", "4"},
    {"Torvane.GLBX_BLEND_MANUAL", "12"},
};

/// A bare Lua state with only the application step run, so the global
/// `Torvane` still holds the class until a test rebinds it.
class ApplicationClassTest : public ::testing::Test
{
protected:
    ApplicationClassTest()
    {
        luaL_openlibs(state);
        luabind::open(state);
        Quillex::BindApplicationClasses(state);
    }
    ~ApplicationClassTest() override { lua_close(state); }

    /// The text of `tostring(<expression>)`, or "error: " and the error.
    std::string Evaluate(const std::string& expression)
    {
        const std::string chunk = "result = tostring(" + expression + ")";
        if (luaL_dostring(state, chunk.c_str()) != 0)
        {
            const std::string text = std::string("error: ") + lua_tostring(state, -1);
            lua_pop(state, 1);
            return text;
        }
        lua_getglobal(state, "result");
        const std::string text = lua_tostring(state, -1);
        lua_pop(state, 1);
        return text;
    }

    void ExpectConstants()
    {
        for (const CLuaCase& c : constantCases)
            EXPECT_EQ(c.expected, Evaluate(c.expression)) << c.expression;
    }

    lua_State* state = luaL_newstate();
};

TEST_F(ApplicationClassTest, ConstantsStayReadableAfterTheGlobalHoldsAnObject)
{
    ExpectConstants();
    ASSERT_EQ(0, luaL_dostring(state, "Torvane = Torvane()"));
    ExpectConstants();
    EXPECT_EQ("-1", Evaluate("Torvane.GFCT_ALWAYS_IGNORE"));
    // The casts and event makers are reached through the object as well.
    EXPECT_EQ("nil", Evaluate("Torvane.ToActor(nil)"));
    EXPECT_EQ("nil", Evaluate("Torvane.ToComponentLight(nil)"));
    EXPECT_EQ("nil", Evaluate("Torvane.NO_SUCH_CONSTANT"));
}

TEST_F(ApplicationClassTest, EveryDistinctConstantReachesTheObjectsWithItsValue)
{
    std::size_t count = 0;
    const Quillex::CApplicationConstant* constants = Quillex::GetApplicationConstants(count);
    std::map<std::string, int> expected;
    for (std::size_t i = 0; i < count; ++i)
        expected.emplace(constants[i].name, constants[i].value);
    EXPECT_EQ(385u, count);
    EXPECT_EQ(384u, expected.size());

    // The numbers in the table objects look members up in are the copies.
    lua_getglobal(state, "Torvane");
    static_cast<const luabind::detail::class_rep*>(lua_touserdata(state, -1))->get_table(state);
    std::map<std::string, int> copied;
    lua_pushnil(state);
    while (lua_next(state, -2) != 0)
    {
        if (lua_type(state, -1) == LUA_TNUMBER)
            copied.emplace(lua_tostring(state, -2), static_cast<int>(lua_tointeger(state, -1)));
        lua_pop(state, 1);
    }
    lua_pop(state, 2);
    EXPECT_EQ(expected, copied);
}

TEST_F(ApplicationClassTest, EveryObjectAnswersTheClassWideInterfaces)
{
    CInterfacesRestorer restorer;
    CStubGraphicsInterface graphics;
    CEngineInterfaces found;
    found.graphics = &graphics;
    CTorvaneAPIApplication::SetInterfaces(found);
    luabind::module(state)[luabind::class_<TorvaneApi::IGraphicsInterface>("IGraphicsInterface")];

    ASSERT_EQ(0, luaL_dostring(state, "first, second = Torvane(), Torvane() got = second:GetGraphicsInterface()"));
    EXPECT_EQ(&graphics, luabind::object_cast<TorvaneApi::IGraphicsInterface*>(luabind::globals(state)["got"]));
    EXPECT_EQ("true", Evaluate("first:GetGraphicsInterface() ~= nil"));
    EXPECT_EQ("nil", Evaluate("second:GetGuiInterface()"));
}

TEST(ApplicationClock, ElapsedTicksSurviveTheCounterWrapping)
{
    const struct
    {
        std::uint32_t previous, now, elapsed;
    } cases[] = {{0, 0, 0}, {100, 350, 250}, {0xFFFFFF00u, 0x100u, 0x200u}, {0xFFFFFFFFu, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.elapsed, CTorvaneAPIApplication::TicksBetween(c.previous, c.now)) << c.previous << " " << c.now;
}

class ApplicationBindingsTest : public TestSupport::CBindingsTest
{
protected:
    ApplicationBindingsTest()
    {
        Global("lamp", static_cast<TorvaneApi::IComponent*>(&lamp));
        Global("eye", static_cast<TorvaneApi::IComponent*>(&eye));
        Global("mesh", static_cast<TorvaneApi::IComponent*>(&mesh));
        Global("crate", &crate);
        Global("hero", static_cast<TorvaneApi::IActor*>(&hero));
        Global("heroBase", static_cast<Core::CBase*>(&hero));
    }

    /// Runs the statements `script`, which must not fail.
    void Run(const std::string& script)
    {
        TorvaneApi::CScriptingError_Struct error;
        ASSERT_TRUE(interpretor.ExecuteText(script, &error)) << script << ": " << error.errorText;
    }

    /// The engine object the script's global `name` holds, as a `T`.
    template <class T>
    T* Held(const char* name)
    {
        return luabind::object_cast<T*>(luabind::globals(State())[name]);
    }

    /// Milliseconds one script call of `entry` on the application answers.
    std::uint32_t Ticks(const char* entry) { return std::stoul(Evaluate(std::string("Torvane:") + entry + "()")); }

    CUnboundComponent<TorvaneApi::IComponentLight> lamp{"lamp"};
    CUnboundComponent<TorvaneApi::IComponentCamera> eye{"eye"};
    CUnboundComponent<TorvaneApi::IComponentMeshInstance> mesh{"mesh"};
    Core::CBase crate;
    Axilane::CActor hero{"hero", nullptr, "Default", nullptr};
};

TEST_F(ApplicationBindingsTest, ConstantsAreReadThroughTheApplicationGlobal) { ExpectCases(constantCases); }

TEST_F(ApplicationBindingsTest, CastsAnswerTheObjectUnderItsInterfaceOrNil)
{
    ExpectCases({
        {"Torvane.ToComponentLight(lamp).GetComponentObject ~= nil", "true"},
        {"Torvane.ToComponentLightReference(lamp).GetComponentObject ~= nil", "true"},
        {"lamp.GetComponentObject", "nil"},
        {"Torvane.ToComponentEntity(mesh) ~= nil", "true"},
        {"Torvane.ToComponentCamera(lamp)", "nil"},
        {"Torvane.ToComponentLight(eye)", "nil"},
        {"Torvane.ToComponentGUIFrameWindow(eye)", "nil"},
        {"Torvane.ToComponentLight(nil)", "nil"},
        {"Torvane.ToComponentLightReference(nil)", "error: No matching overload"},
        {"Torvane.ActorToComponentReference(nil)", "error: No matching overload"},
        {"Torvane.ToComponent(crate)", "nil"},
        {"Torvane.ToActor(crate)", "nil"},
        {"Torvane.ToBehavior(heroBase)", "nil"},
        {"Torvane.ToActor(nil)", "nil"},
    });

    // The casts hand the script the argument itself, not a copy.
    Run("light = Torvane.ToComponentLight(lamp) component = Torvane.ActorToComponent(hero)"
        " viaReference = Torvane.ActorToComponentReference(hero) fromBase = Torvane.ToComponent(heroBase)"
        " actor = Torvane.ToActor(heroBase)");
    EXPECT_EQ(&lamp, Held<TorvaneApi::IComponentLight>("light"));
    EXPECT_EQ(&hero, Held<TorvaneApi::IComponent>("component"));
    EXPECT_EQ(&hero, Held<TorvaneApi::IComponent>("viaReference"));
    EXPECT_EQ(&hero, Held<TorvaneApi::IComponent>("fromBase"));
    EXPECT_EQ(&hero, Held<TorvaneApi::IActor>("actor"));
}

TEST_F(ApplicationBindingsTest, CastsToKindsNoComponentIsMadeOfAnswerNil)
{
    // No component kind stands for these, so both forms answer nil for any
    // component, and the reference form still refuses nil.
    for (const std::string kind : {"CameraSurface", "FresnelSurface", "OverlayElement", "Plane", "RenderQueueGroup"})
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ("nil", Evaluate("Torvane.ToComponent" + kind + "(lamp)"));
        EXPECT_EQ("nil", Evaluate("Torvane.ToComponent" + kind + "Reference(lamp)"));
        EXPECT_EQ("nil", Evaluate("Torvane.ToComponent" + kind + "(nil)"));
        EXPECT_TRUE(TestSupport::Contains(Evaluate("Torvane.ToComponent" + kind + "Reference(nil)"), "No matching overload"));
    }
    // Their interfaces have no Lua class, so a component made elsewhere that
    // has one is a script error, not a crash.
    CUnboundComponent<TorvaneApi::IComponentPlane> plane{"plane"};
    Global("plane", static_cast<TorvaneApi::IComponent*>(&plane));
    EXPECT_TRUE(TestSupport::Contains(Evaluate("Torvane.ToComponentPlane(plane)"), "unregistered class"));
}

TEST_F(ApplicationBindingsTest, GettersAnswerTheSlotsOrNil)
{
    CInterfacesRestorer restorer;
    CStubGraphicsInterface graphics;
    CEngineInterfaces found;
    found.graphics = &graphics;
    CTorvaneAPIApplication::SetInterfaces(found);

    ExpectCases({
        {"Torvane:GetGraphicsInterface() ~= nil", "true"},
        {"Torvane:GetGuiInterface()", "nil"},
        {"Torvane:GetPhysicsInterface()", "nil"},
        {"Torvane:GetSoundInterface()", "nil"},
        {"Torvane:GetLogicInterface()", "nil"},
        {"Torvane:GetScriptInterface()", "nil"},
    });
    Run("got = Torvane:GetGraphicsInterface()");
    EXPECT_EQ(&graphics, Held<TorvaneApi::IGraphicsInterface>("got"));
}

TEST_F(ApplicationBindingsTest, ClocksCountMillisecondsBetweenCalls)
{
    Ticks("GetEllapsedTime");
    EXPECT_LT(Ticks("GetEllapsedTime"), 20u);

    const std::uint32_t before = Ticks("GetTime");
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const std::uint32_t elapsed = Ticks("GetEllapsedTime");
    const std::uint32_t after = Ticks("GetTime");
    EXPECT_GE(elapsed, 55u);
    EXPECT_LT(elapsed, 1000u);
    EXPECT_GE(CTorvaneAPIApplication::TicksBetween(before, after), 55u);
}

TEST_F(ApplicationBindingsTest, MessageBoxLogsCaptionAndTextAndReturns)
{
    EXPECT_EQ("nil", Evaluate("(Torvane:MessageBox('a', 'b'))"));
    EXPECT_TRUE(log.Contains("b: a")) << log.Text();
}

TEST_F(ApplicationBindingsTest, ScriptsMakeEventsAndFreeThem)
{
    ExpectCases({
        {"(function() local e = Torvane.CreateEvent() e:SetID(7) local id = e:GetID() e:Destroy() return id end)()",
         "7"},
        {"(function() local e = Torvane.CreateTargetableEvent() local id = e:GetID() e:Destroy() return id end)()",
         "-1"},
    });
}

}
