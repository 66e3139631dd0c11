// Raising a scripted event as a logic object does (the event and its
// parameter published as globals, then the event's kept compiled chunk
// called) beside a bare lua_pcall of that same compiled function in the same
// state. A third side loads the text afresh before every call
// (luaL_loadbuffer + lua_pcall), the cost the kept chunk saves. Each side
// raises the event kRaises times in one timed run.
//
// A second pair reads an actor's name from a Lua loop through the bound
// entry IActor:GetPropertyValue beside the same loop calling a plain C
// function that holds the actor in an upvalue and makes the same call.

#include "BenchmarkPairs.h"

#include <LUABindInterpretor.h>
#include <LUAProcessFactory.h>
#include <ScriptingAPIInterface.h>
#include <ScriptingEventText.h>

#include <Core/os/CriticalSection.h>

#include "Actor.h"

#include <lua.hpp>

#include <stdexcept>
#include <string>

namespace
{

const int kRaises = 100000;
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

void BarePcall(benchmark::State& state)
{
    CScriptedScene scene;
    scene.event->Run(nullptr);   // publishes the globals the script reads and keeps the chunk
    lua_State* lua = scene.State();
    if (scene.event->LoadChunk(lua) != LUA_OK)
        throw std::runtime_error("the event's chunk does not load");
    lua_pushinteger(lua, 0);
    lua_setglobal(lua, "count");
    for (auto _ : state)
        for (int raise = 0; raise < kRaises; ++raise)
        {
            lua_pushvalue(lua, -1);
            lua_pcall(lua, 0, 0, 0);
        }
    lua_pop(lua, 1);
    scene.CheckCount(state);
}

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

const char* const kReadLoop =
    "local object = reader\nfor i = 1, 100000 do name = object:GetPropertyValue('Name', nil) end";

/// A state with every class bound and an actor, read by kReadLoop.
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
        if (!interpretor.ExecuteText(kReadLoop, &error))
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

/// What the bound entry does, written by hand: the actor from the upvalue,
/// the name from the first argument after self.
int ReadPropertyByHand(lua_State* lua)
{
    auto* actor = static_cast<TorvaneApi::IActor*>(lua_touserdata(lua, lua_upvalueindex(1)));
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
    lua_createtable(lua, 0, 1);
    lua_pushlightuserdata(lua, static_cast<TorvaneApi::IActor*>(&reading.actor));
    lua_pushcclosure(lua, &ReadPropertyByHand, 1);
    lua_setfield(lua, -2, "GetPropertyValue");
    lua_setglobal(lua, "reader");
    for (auto _ : state)
        reading.Read(state);
}

BenchSupport::Pair NoTarget(BenchSupport::Pair pair)
{
    pair.ownTarget = 0.0;
    return pair;
}

}

int main(int argc, char** argv)
{
    return BenchSupport::RunPairs(
        argc, argv,
        { BenchSupport::OneRun({ "Raising a scripted event (100,000 raises)", "RaiseEvent", RaiseEvent, "BarePcall", BarePcall }),
          NoTarget(BenchSupport::OneRun({ "Loading the text before each call (100,000 calls)", "UncachedLoadCall", UncachedLoadCall,
                            "BarePcall", BarePcall })),
          BenchSupport::OneRun({ "IActor:GetPropertyValue from Lua (100,000 reads)", "BoundGetPropertyValue", BoundGetPropertyValue,
                   "HandWrittenGetPropertyValue", HandWrittenGetPropertyValue }) },
        "engine/bare", 2.0);
}
