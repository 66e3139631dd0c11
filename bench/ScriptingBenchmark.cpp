// Raising a scripted event as a logic object does (the event and its
// parameter published as globals, then the event's kept compiled chunk
// called) beside a bare lua_pcall of that same compiled function in the same
// state. A third side loads the text afresh before every call
// (luaL_loadbuffer + lua_pcall), the cost the kept chunk saves. Each side
// raises the event kRaises times in one timed run.

#include "BenchmarkPairs.h"

#include <LUABindInterpretor.h>
#include <LUAProcessFactory.h>
#include <ScriptingAPIInterface.h>
#include <ScriptingEventText.h>

#include <Core/os/CriticalSection.h>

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

BenchSupport::Pair OneRun(BenchSupport::Pair pair)
{
    pair.oneRun = true;
    return pair;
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
        { OneRun({ "Raising a scripted event (100,000 raises)", "RaiseEvent", RaiseEvent, "BarePcall", BarePcall }),
          NoTarget(OneRun({ "Loading the text before each call (100,000 calls)", "UncachedLoadCall", UncachedLoadCall,
                            "BarePcall", BarePcall })) },
        "engine/bare", 2.0);
}
