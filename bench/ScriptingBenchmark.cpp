// Raising a scripted event as a logic object does (the event and its
// parameter published as globals, then the event's kept compiled chunk
// called) beside plain Lua doing that same work in the same state. A raise
// must publish both globals before the chunk runs, and a failure on the way
// (a script's metatable on the globals table refusing a set) must end as a
// logged error, not the process: so the plain side is one lua_pcall of a C
// function that sets "_event" (a userdata standing for the event, held in an
// upvalue) and "_Speed" (the literal text) with lua_setglobal, then
// lua_calls the same script compiled once, the least plain Lua can do. The
// engine runs its raise as it always does, under the instruction budget's
// count hook and the memory cap's allocator; the plain side runs in a state
// of plain luaL_newstate, without any hook. A second pair loads
// the text afresh before every call (luaL_loadbuffer + lua_pcall) beside the
// bare lua_pcall of the kept chunk alone: the cost the kept chunk saves.
// Each side calls kRaises times in one timed run a round.
//
// A third pair reads an actor's name from a Lua loop through the bound
// entry IActor:GetPropertyValue beside the same loop calling a plain C
// function that makes the same call. The bound entry must find the method
// through the actor value's class and check that the value it is called on
// is an actor (a script may pass anything), so the plain side is a class
// bound the usual way with the Lua C API: a full userdata holding the
// actor, a metatable whose __index is the method table, and self checked
// by comparing its metatable with the class's, held in an upvalue (cheaper
// than luaL_checkudata's registry look-up).
//
// A fourth pair calls a scene node's bound entries INode:SetPosition and
// INode:GetName from a Lua loop, on a real node of the graphics module over
// the headless Ogre, in a state with every class bound as the interpretor
// binds them, beside two hand-written C functions making the same calls on
// the same node, bound the same plain way (the vector a userdata of a class
// of its own, checked likewise). An engine object handed to scripts was
// removed before either side runs, so the bound side's check for values of
// destroyed objects does its look-up on every call rather than skipping it.
//
// A fifth pair calls a GUI window's bound entries IGUIWindow:SetText and
// GetText from a Lua loop, on a CEGUI window made through the GUI API
// object over CEGUI on a small GL window, beside two hand-written C
// functions making the same calls on the same window, bound the same plain
// way; an actor handed to scripts was destroyed first (the GUI keeps the
// wrappers of its removed windows), as the node pair's node was.
// Ogre allows one root per process, and the node pair's scene has the
// headless one, so the GUI pair runs alone, in a process of its own (the
// option "--gui"); it needs an X display (Xvfb will do) and skips without
// DISPLAY.

#include "bench/BenchmarkPairs.h"
#include "bench/GuiBenchmarkScene.h"

#include "scripting/LUABindInterpretor.h"
#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptingEventText.h"

#include <Core/os/CriticalSection.h>

#include "logic/Actor.h"

#include "tests/support/HeadlessFacade.h"
#include "scripting/bindings/LiveObjects.h"
#include "scripting/bindings/LuaConverters.h"

#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneMath/Vector3.h>

#include <CEGUI/WindowManager.h>
#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace
{

const BenchSupport::Sized<int> kRaises(100000, 1000);
const char* const kScript = "local speed = _Speed\ncount = count + 1";

/// One process, interpretor, object and event, as a scene load leaves them.
struct CScriptedScene
{
    CScriptedScene()
    {
        api.RegisterProcessFactory(&factory);
        process = api.ProcessAdd("P", "Lua");
        interpretor = static_cast<TorvaneApi::CLUABindInterpretor*>(process->InterpretorAdd("I", "LuaBind"));
        event = static_cast<TorvaneApi::CScriptingEventText*>(
            interpretor->ObjectAdd("Door", "Default")->EventAdd("OnOpen", "LUAText"));
        event->ParametersGet()->AddProperty("Speed")->SetValue("3");
        event->SetScriptingText(kScript);
        interpretor->ExecuteText("count = 0", nullptr);
    }

    ~CScriptedScene()
    {
        api.ProcessRemoveAll();
        api.UnregisterProcessFactory(&factory);
    }

    lua_State* State() const { return interpretor->GetLuaState(); }

    /// Fails the run unless every raise ran the script.
    void CheckCount(benchmark::State& state) const
    {
        lua_getglobal(State(), "count");
        if (lua_tointeger(State(), -1) != kRaises)
            state.SkipWithError("the script did not run every time");
        lua_pop(State(), 1);
    }

    TorvaneApi::ScriptingProcesses processes;
    Core::Os::CCriticalSection section;
    TorvaneApi::CScriptingAPIInterface api{&processes, &section};
    TorvaneApi::CLUAProcessFactory factory{&api};
    TorvaneApi::IScriptingProcess* process = nullptr;
    TorvaneApi::CLUABindInterpretor* interpretor = nullptr;
    TorvaneApi::CScriptingEventText* event = nullptr;
};

void RaiseEvent(benchmark::State& state)
{
    CScriptedScene scene;
    for (auto _ : state)
        for (int raise = 0; raise < kRaises; ++raise)
            scene.event->Run(nullptr);
    scene.CheckCount(state);
}

/// Plain Lua's raise inside its protected call: "_event" (upvalue 1) and
/// "_Speed" set, then the chunk (the only argument) called.
int PublishAndCall(lua_State* lua)
{
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_setglobal(lua, "_event");
    lua_pushstring(lua, "3");
    lua_setglobal(lua, "_Speed");
    lua_call(lua, 0, 0);
    return 0;
}

/// Calls the event's kept chunk kRaises times with plain Lua; with
/// `publish`, through PublishAndCall, as a raise must.
void PlainLuaCalls(benchmark::State& state, bool publish)
{
    CScriptedScene scene;
    scene.event->Run(nullptr);   // publishes the globals the script reads and keeps the chunk
    lua_State* lua = scene.State();
    if (scene.event->LoadChunk(lua) != LUA_OK)
        throw std::runtime_error("the event's chunk does not load");
    lua_getglobal(lua, "_event");
    lua_pushcclosure(lua, &PublishAndCall, 1);
    lua_pushinteger(lua, 0);
    lua_setglobal(lua, "count");
    for (auto _ : state)
        for (int raise = 0; raise < kRaises; ++raise)
        {
            if (publish)
            {
                lua_pushvalue(lua, -1);
                lua_pushvalue(lua, -3);
                lua_pcall(lua, 1, 0, 0);
            }
            else
            {
                lua_pushvalue(lua, -2);
                lua_pcall(lua, 0, 0, 0);
            }
        }
    lua_pop(lua, 2);
    scene.CheckCount(state);
}

/// The raise in plain Lua: a state of luaL_newstate without any hook, the
/// script compiled once, the event a userdata.
void PlainLuaRaise(benchmark::State& state)
{
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_pushinteger(lua, 0);
    lua_setglobal(lua, "count");
    const std::string text(kScript);
    if (luaL_loadbufferx(lua, text.data(), text.size(), text.c_str(), "t") != LUA_OK)
        throw std::runtime_error("the script does not load");
    lua_newuserdata(lua, sizeof(void*));
    lua_pushcclosure(lua, &PublishAndCall, 1);
    for (auto _ : state)
        for (int raise = 0; raise < kRaises; ++raise)
        {
            lua_pushvalue(lua, -1);
            lua_pushvalue(lua, -3);
            lua_pcall(lua, 1, 0, 0);
        }
    lua_getglobal(lua, "count");
    if (lua_tointeger(lua, -1) != kRaises)
        state.SkipWithError("the script did not run every time");
    lua_close(lua);
}

void BarePcall(benchmark::State& state) { PlainLuaCalls(state, false); }

void UncachedLoadCall(benchmark::State& state)
{
    CScriptedScene scene;
    scene.event->Run(nullptr);
    lua_State* lua = scene.State();
    lua_pushinteger(lua, 0);
    lua_setglobal(lua, "count");
    const std::string text(kScript);
    for (auto _ : state)
        for (int raise = 0; raise < kRaises; ++raise)
        {
            luaL_loadbuffer(lua, text.data(), text.size(), text.c_str());
            lua_pcall(lua, 0, 0, 0);
        }
    scene.CheckCount(state);
}

/// A Lua loop of kRaises turns running `body`, after `head`. The loops
/// below are made once, on first use, outside the timed runs.
std::string CallLoop(const char* head, const char* body)
{
    return std::string(head) + "for i = 1, " + std::to_string(kRaises.Get()) + " do " + body + " end";
}

const std::string& ReadLoop()
{
    static const std::string loop = CallLoop("local object = reader\n", "name = object:GetPropertyValue('Name', nil)");
    return loop;
}

/// A state with every class bound and an actor, read by ReadLoop().
struct CActorReading
{
    CActorReading()
    {
        interpretor.InitInterpretor();
        interpretor.SetGlobal("hero", actor);
    }

    lua_State* State() const { return interpretor.GetLuaState(); }

    /// Runs the loop once; fails the run unless it read the actor's name.
    void Read(benchmark::State& state)
    {
        TorvaneApi::CScriptingError_Struct error;
        if (!interpretor.ExecuteText(ReadLoop(), &error))
        {
            state.SkipWithError(error.errorText.c_str());
            return;
        }
        lua_getglobal(State(), "name");
        const char* name = lua_tostring(State(), -1);
        if (name == nullptr || std::string(name) != "hero")
            state.SkipWithError("the loop did not read the actor's name");
        lua_pop(State(), 1);
    }

    TorvaneApi::CLUABindInterpretor interpretor{nullptr, "main", "LuaBind"};
    Axilane::CActor actor{"hero", nullptr, "Default", nullptr};
};

/// What the bound entry does, written by hand: the actor from self once its
/// metatable is the class's (upvalue 1), the name from the first argument
/// after self.
int ReadPropertyByHand(lua_State* lua)
{
    auto* holder = static_cast<TorvaneApi::IActor**>(lua_touserdata(lua, 1));
    if (holder == nullptr || !lua_getmetatable(lua, 1) || !lua_rawequal(lua, -1, lua_upvalueindex(1)))
        return luaL_argerror(lua, 1, "an actor expected");
    lua_pop(lua, 1);
    TorvaneApi::IActor* actor = *holder;
    size_t length = 0;
    const char* name = luaL_checklstring(lua, 2, &length);
    const std::string value = actor->GetPropertyValue(std::string(name, length), nullptr);
    lua_pushlstring(lua, value.data(), value.size());
    return 1;
}

void BoundGetPropertyValue(benchmark::State& state)
{
    CActorReading reading;
    lua_getglobal(reading.State(), "hero");
    lua_setglobal(reading.State(), "reader");
    for (auto _ : state)
        reading.Read(state);
}

void HandWrittenGetPropertyValue(benchmark::State& state)
{
    CActorReading reading;
    lua_State* lua = reading.State();
    *static_cast<TorvaneApi::IActor**>(lua_newuserdata(lua, sizeof(TorvaneApi::IActor*))) = &reading.actor;
    lua_createtable(lua, 0, 1);   // the class's metatable
    lua_createtable(lua, 0, 1);   // its methods
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &ReadPropertyByHand, 1);
    lua_setfield(lua, -2, "GetPropertyValue");
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "reader");
    for (auto _ : state)
        reading.Read(state);
}

const std::string& NodeLoop()
{
    static const std::string loop =
        CallLoop("local object, position = node, position\n", "object:SetPosition(position); name = object:GetName()");
    return loop;
}

/// A state with every class bound, a node of the graphics module and a
/// vector, used by NodeLoop() after a node handed to scripts was removed.
struct CNodeCalling
{
    CNodeCalling()
    {
        interpretor.InitInterpretor();
        TorvaneApi::INode* gone = headless.facade.NodeAdd("Gone");
        luabind::globals(State())["gone"] = gone;
        headless.facade.NodeRemove(gone);
        node = headless.facade.NodeAdd("Walker");
    }

    lua_State* State() const { return interpretor.GetLuaState(); }

    /// Runs the loop once; fails the run unless it placed and named the node
    /// with the destroyed-object check looking each value up.
    void Call(benchmark::State& state)
    {
        TorvaneApi::CScriptingError_Struct error;
        if (!interpretor.ExecuteText(NodeLoop(), &error))
        {
            state.SkipWithError(error.errorText.c_str());
            return;
        }
        lua_getglobal(State(), "name");
        const char* name = lua_tostring(State(), -1);
        lua_pop(State(), 1);
        if (name == nullptr || std::string(name) != "Walker" || node->GetPosition().GetY() != 2.0f)
            state.SkipWithError("the loop did not place and name the node");
        if (Quillex::destroyedObjectCount.load() == 0)
            state.SkipWithError("no destroyed object: the check would not look up");
    }

    TestSupport::CHeadlessFacade headless;
    TorvaneApi::CLUABindInterpretor interpretor{nullptr, "main", "LuaBind"};
    TorvaneApi::INode* node = nullptr;
};

void BoundNodeCalls(benchmark::State& state)
{
    CNodeCalling calling;
    luabind::globals(calling.State())["node"] = calling.node;
    luabind::globals(calling.State())["position"] = TorvaneMath::CVector3(1.0f, 2.0f, 3.0f);
    for (auto _ : state)
        calling.Call(state);
}

/// The userdata at `index` when its metatable is `metatable`, else null.
void* CheckedUserdata(lua_State* lua, int index, int metatable)
{
    void* data = lua_touserdata(lua, index);
    if (data == nullptr || !lua_getmetatable(lua, index))
        return nullptr;
    const bool matches = lua_rawequal(lua, -1, metatable) != 0;
    lua_pop(lua, 1);
    return matches ? data : nullptr;
}

/// INode:SetPosition by hand: the node's class is upvalue 1, the vector's upvalue 2.
int SetPositionByHand(lua_State* lua)
{
    auto* holder = static_cast<TorvaneApi::INode**>(CheckedUserdata(lua, 1, lua_upvalueindex(1)));
    if (holder == nullptr)
        return luaL_argerror(lua, 1, "a node expected");
    auto* position = static_cast<TorvaneMath::CVector3*>(CheckedUserdata(lua, 2, lua_upvalueindex(2)));
    if (position == nullptr)
        return luaL_argerror(lua, 2, "a vector expected");
    (*holder)->SetPosition(*position);
    return 0;
}

/// INode:GetName by hand: the node's class is upvalue 1.
int GetNameByHand(lua_State* lua)
{
    auto* holder = static_cast<TorvaneApi::INode**>(CheckedUserdata(lua, 1, lua_upvalueindex(1)));
    if (holder == nullptr)
        return luaL_argerror(lua, 1, "a node expected");
    const std::string& name = (*holder)->GetName();
    lua_pushlstring(lua, name.data(), name.size());
    return 1;
}

void HandWrittenNodeCalls(benchmark::State& state)
{
    CNodeCalling calling;
    lua_State* lua = calling.State();
    lua_createtable(lua, 0, 0);   // the vector's class
    new (lua_newuserdata(lua, sizeof(TorvaneMath::CVector3))) TorvaneMath::CVector3(1.0f, 2.0f, 3.0f);
    lua_pushvalue(lua, -2);
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "position");
    lua_createtable(lua, 0, 1);   // the node's class
    lua_createtable(lua, 0, 2);   // its methods
    lua_pushvalue(lua, -2);
    lua_pushvalue(lua, -4);
    lua_pushcclosure(lua, &SetPositionByHand, 2);
    lua_setfield(lua, -2, "SetPosition");
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &GetNameByHand, 1);
    lua_setfield(lua, -2, "GetName");
    lua_setfield(lua, -2, "__index");
    *static_cast<TorvaneApi::INode**>(lua_newuserdata(lua, sizeof(TorvaneApi::INode*))) = calling.node;
    lua_pushvalue(lua, -2);
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "node");
    lua_pop(lua, 2);
    for (auto _ : state)
        calling.Call(state);
}

const std::string& WindowLoop()
{
    static const std::string loop =
        CallLoop("local object, text = window, text\n", "object:SetText(text); read = object:GetText()");
    return loop;
}
const char* const kWindowText = "Score: 12345";

/// The GUI over CEGUI with its API object, made once for the process.
class CGuiRig : public BenchSupport::CGuiBenchmarkScene
{
public:
    CGuiRig()
    {
        if (Error().empty())
            AddFacade();
    }

    ~CGuiRig() { facade.reset(); }
};

std::unique_ptr<CGuiRig> guiRig;

/// A state with every class bound and a plain window of the GUI API object,
/// used by WindowLoop() after an actor handed to scripts was destroyed.
struct CWindowCalling
{
    explicit CWindowCalling(TorvaneApi::IGUIInterface& theGui) : gui(theGui)
    {
        interpretor.InitInterpretor();
        // The GUI keeps the wrappers of removed windows and items (they
        // refuse every call), so the object destroyed is an actor.
        auto gone = std::make_unique<Axilane::CActor>("gone", nullptr, "Default", nullptr);
        luabind::globals(State())["gone"] = static_cast<TorvaneApi::IActor*>(gone.get());
        gone.reset();
        window = gui.WindowAdd("DefaultWindow", "Label", "");
        lua_pushstring(State(), kWindowText);
        lua_setglobal(State(), "text");
    }

    ~CWindowCalling()
    {
        gui.WindowRemove(window);
        CEGUI::WindowManager::getSingleton().cleanDeadPool();   // the names are free again
    }

    lua_State* State() const { return interpretor.GetLuaState(); }

    /// Runs the loop once; fails the run unless it set and read the window's
    /// text with the destroyed-object check looking each value up.
    void Call(benchmark::State& state)
    {
        TorvaneApi::CScriptingError_Struct error;
        if (!interpretor.ExecuteText(WindowLoop(), &error))
        {
            state.SkipWithError(error.errorText.c_str());
            return;
        }
        lua_getglobal(State(), "read");
        const char* read = lua_tostring(State(), -1);
        const bool readBack = read != nullptr && std::strcmp(read, kWindowText) == 0;
        lua_pop(State(), 1);
        if (!readBack || window->GetText() != kWindowText)
            state.SkipWithError("the loop did not set and read the window's text");
        if (Quillex::destroyedObjectCount.load() == 0)
            state.SkipWithError("no destroyed object: the check would not look up");
    }

    TorvaneApi::IGUIInterface& gui;
    TorvaneApi::CLUABindInterpretor interpretor{nullptr, "main", "LuaBind"};
    TorvaneApi::IGUIWindow* window = nullptr;
};

void BoundWindowCalls(benchmark::State& state)
{
    CGuiRig* rig = BenchSupport::GuiRig(guiRig, state);
    if (!rig)
        return;
    CWindowCalling calling(*rig->facade);
    luabind::globals(calling.State())["window"] = calling.window;
    for (auto _ : state)
        calling.Call(state);
}

/// IGUIWindow:SetText by hand: the window's class is upvalue 1.
int SetTextByHand(lua_State* lua)
{
    auto* holder = static_cast<TorvaneApi::IGUIWindow**>(CheckedUserdata(lua, 1, lua_upvalueindex(1)));
    if (holder == nullptr)
        return luaL_argerror(lua, 1, "a window expected");
    size_t length = 0;
    const char* text = luaL_checklstring(lua, 2, &length);
    (*holder)->SetText(std::string(text, length));
    return 0;
}

/// IGUIWindow:GetText by hand: the window's class is upvalue 1.
int GetTextByHand(lua_State* lua)
{
    auto* holder = static_cast<TorvaneApi::IGUIWindow**>(CheckedUserdata(lua, 1, lua_upvalueindex(1)));
    if (holder == nullptr)
        return luaL_argerror(lua, 1, "a window expected");
    const std::string text = (*holder)->GetText();
    lua_pushlstring(lua, text.data(), text.size());
    return 1;
}

void HandWrittenWindowCalls(benchmark::State& state)
{
    CGuiRig* rig = BenchSupport::GuiRig(guiRig, state);
    if (!rig)
        return;
    CWindowCalling calling(*rig->facade);
    lua_State* lua = calling.State();
    lua_createtable(lua, 0, 1);   // the window's class
    lua_createtable(lua, 0, 2);   // its methods
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &SetTextByHand, 1);
    lua_setfield(lua, -2, "SetText");
    lua_pushvalue(lua, -2);
    lua_pushcclosure(lua, &GetTextByHand, 1);
    lua_setfield(lua, -2, "GetText");
    lua_setfield(lua, -2, "__index");
    *static_cast<TorvaneApi::IGUIWindow**>(lua_newuserdata(lua, sizeof(TorvaneApi::IGUIWindow*))) = calling.window;
    lua_pushvalue(lua, -2);
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "window");
    lua_pop(lua, 1);
    for (auto _ : state)
        calling.Call(state);
}

/// True when "--gui" is among the arguments, which it is taken out of.
bool TakeGuiOption(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gui") == 0)
        {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return true;
        }
    return false;
}

BenchSupport::Pair NoTarget(BenchSupport::Pair pair)
{
    pair.ownTarget = 0.0;
    return pair;
}

/// The node calls' target: their member look-ups and plain calls are direct.
constexpr double kNodeCallsTarget = 1.60;

BenchSupport::Pair WithTarget(BenchSupport::Pair pair, double target)
{
    pair.ownTarget = target;
    return pair;
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    if (TakeGuiOption(argc, argv))
    {
        const int result = BenchSupport::RunPairs(
            argc, argv,
            { BenchSupport::OneRun({ "IGUIWindow:SetText and GetText from Lua (100,000 of each)", "BoundWindowCalls",
                                     BoundWindowCalls, "HandWrittenWindowCalls", HandWrittenWindowCalls }) },
            "engine/bare", 2.0);
        // CEGUI and its windows go before the process's static objects do.
        guiRig.reset();
        return result;
    }
    return BenchSupport::RunPairs(
        argc, argv,
        { BenchSupport::OneRun({ "Raising a scripted event (100,000 raises)", "RaiseEvent", RaiseEvent, "PlainLuaRaise", PlainLuaRaise }),
          NoTarget(BenchSupport::OneRun({ "Loading the text before each call (100,000 calls)", "UncachedLoadCall", UncachedLoadCall,
                            "BarePcall", BarePcall })),
          BenchSupport::OneRun({ "IActor:GetPropertyValue from Lua (100,000 reads)", "BoundGetPropertyValue", BoundGetPropertyValue,
                   "HandWrittenGetPropertyValue", HandWrittenGetPropertyValue }),
          WithTarget(BenchSupport::OneRun({ "INode:SetPosition and GetName from Lua (100,000 of each)",
                                            "BoundNodeCalls", BoundNodeCalls, "HandWrittenNodeCalls",
                                            HandWrittenNodeCalls }),
                     kNodeCallsTarget) },
        "engine/bare", 2.0);
}
