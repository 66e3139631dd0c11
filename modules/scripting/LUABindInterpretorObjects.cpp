// The interpretor's scripting objects, its scripting files and the globals
// the engine sets in its state (see LUABindInterpretor.h).

#include "scripting/LUABindInterpretor.h"

#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/ScriptingFactories.h"
#include "scripting/ScriptingFileText.h"
#include "scripting/ScriptingLog.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Registry.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <lua.hpp>
#include <luabind/luabind.hpp>

#include "scripting/bindings/HandleStamps.h"
#include "scripting/bindings/LiveObjects.h"
#include "scripting/bindings/LuaConverters.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <typeinfo>

namespace TorvaneApi
{

namespace
{

constexpr Core::CFailureSite kFailures("CLUABindInterpretor", "LUABindInterpretor");
const char* const kNoFactory = "There is no object factory registered for the supplied type";

// The registry key of the names whose nil global has been logged in a state.
const char kLoggedNames = 0;

/// Logs, once per state and name (events publish their globals on every
/// run), that the global `name` is set to nil and why.
void LogNilGlobal(lua_State* state, const std::string& name, const std::string& reason)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kLoggedNames);
    if (!lua_istable(state, -1))
    {
        lua_pop(state, 1);
        lua_newtable(state);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, LUA_REGISTRYINDEX, &kLoggedNames);
    }
    lua_pushlstring(state, name.data(), name.size());
    lua_rawget(state, -2);
    const bool logged = lua_toboolean(state, -1) != 0;
    lua_pop(state, 1);
    if (!logged)
    {
        lua_pushlstring(state, name.data(), name.size());
        lua_pushboolean(state, 1);
        lua_rawset(state, -3);
        Quillex::LogScriptingWarning("The global '" + name + "' is set to nil: " + reason);
    }
    lua_pop(state, 1);
}

// The registry key of the views published as globals: global name -> the
// view last published under it (weak: a view no script holds goes).
const char kPublishedViews = 0;

/// Ends the view last published as the global `name`, if there is one: the
/// caller's value it shows need live only until the engine sets or clears
/// that global again, so a script that kept the view must not reach it.
void EndViewPublishedAs(lua_State* state, const std::string& name)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kPublishedViews);
    if (lua_istable(state, -1))
    {
        lua_pushlstring(state, name.data(), name.size());
        lua_rawget(state, -2);
        if (!lua_isnil(state, -1))
        {
            Quillex::EndView(state, -1);
            lua_pushlstring(state, name.data(), name.size());
            lua_pushnil(state);
            lua_rawset(state, -4);
        }
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

/// Sets the global `name` to what `push` leaves on the stack, through the
/// globals table (a metatable a script put there takes part); must run in a
/// protected call. A value whose Lua class is not registered becomes nil,
/// with a log line, instead of an error. A view published under the name
/// before ends.
template <class Push>
void SetGlobalIn(lua_State* state, const std::string& name, const Push& push)
{
    const int top = lua_gettop(state);
    EndViewPublishedAs(state, name);
    lua_pushglobaltable(state);
    lua_pushlstring(state, name.data(), name.size());
    try
    {
        push(state);
    }
    catch (const std::exception& failure)
    {
        lua_settop(state, top + 2);
        LogNilGlobal(state, name, failure.what());
        lua_pushnil(state);
    }
    lua_settable(state, -3);
    lua_settop(state, top);
}

/// SetGlobalIn for the open state, inside a protected call of its own.
template <class Push>
void SetGlobalWith(const Quillex::CLuaState& lua, const std::string& name, Push push)
{
    if (lua.Get() == nullptr)
        return;
    // The global's name stands for the step in a failure's log line: no text
    // is built on the way of every successful call.
    lua.Protected(name, [&name, &push](lua_State* state) { SetGlobalIn(state, name, push); });
}

// The registry keys of the Lua values made for engine objects: address ->
// value (weak: a value no script holds goes) and address -> the object's
// type when the value was made.
const char kObjectValues = 0;
const char kObjectTypes = 0;

/// Pushes the registry table under `key`, creating it (with `mode`) on first use.
void PushRegistryTable(lua_State* state, const void* key, const char* mode)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, key);
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    if (mode != nullptr)
    {
        lua_createtable(state, 0, 1);
        lua_pushstring(state, mode);
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
    }
    lua_pushvalue(state, -1);
    lua_rawsetp(state, LUA_REGISTRYINDEX, key);
}

/// Pushes the object itself (not a copy) under the Lua class of T. The Lua
/// value only refers to the object, so one made earlier for the same
/// address and type serves again while it stands for this object (made
/// under the address's current generation): events publish `_event` and the
/// logic module its objects on every run, and making a value each time
/// would cost more than running a short script.
template <class T>
void PushObject(lua_State* state, T* value)
{
    static_assert(Quillex::IsEngineObject<T>::value, "only engine objects have identities to keep");
    const void* type = &typeid(*value);
    PushRegistryTable(state, &kObjectTypes, nullptr);
    lua_rawgetp(state, -1, value);
    const bool sameType = lua_touserdata(state, -1) == type;
    lua_pop(state, 2);
    if (sameType)
    {
        PushRegistryTable(state, &kObjectValues, "v");
        lua_rawgetp(state, -1, value);
        lua_remove(state, -2);
        // The value may have been made for an object that is gone and whose
        // address this one took: marking this one starts a new generation.
        const std::uint64_t generation = Quillex::MarkHandedToScripts(value);
        if (!lua_isnil(state, -1) && (generation == 0 || Quillex::StampedGeneration(state, -1) == generation))
            return;
        lua_pop(state, 1);
    }
    luabind::object(state, value).push(state);
    PushRegistryTable(state, &kObjectValues, "v");
    lua_pushvalue(state, -2);
    lua_rawsetp(state, -2, value);
    lua_pop(state, 1);
    PushRegistryTable(state, &kObjectTypes, nullptr);
    lua_pushlightuserdata(state, const_cast<void*>(type));
    lua_rawsetp(state, -2, value);
    lua_pop(state, 1);
}

/// Pushes a new view of the caller's value as the global `name` (see
/// EndViewPublishedAs): a script reads the value as it is when the script
/// runs. Each publication makes its own view, so ending one never ends a
/// view published under another name.
template <class T>
void PushView(lua_State* state, const std::string& name, const T* value)
{
    luabind::object(state, value).push(state);
    Quillex::StampView(state, -1, value);
    PushRegistryTable(state, &kPublishedViews, "v");
    lua_pushlstring(state, name.data(), name.size());
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 1);
}

/// Whether the global `name` holds the Lua value made for the object at
/// `address` (the values PushObject made are looked up by address), or a
/// live view of the value there; must run in a protected call.
bool GlobalHolds(lua_State* state, const std::string& name, const void* address)
{
    const int top = lua_gettop(state);
    lua_getglobal(state, name.c_str());
    PushRegistryTable(state, &kObjectValues, "v");
    lua_rawgetp(state, -1, address);
    const bool holds = (!lua_isnil(state, -1) && lua_rawequal(state, -1, -3) != 0) ||
                       (lua_isuserdata(state, -3) && Quillex::ViewedAddress(state, -3) == address);
    lua_settop(state, top);
    return holds;
}

/// Sets the global `name` to the object itself under the Lua class of T.
template <class T>
void SetObjectGlobal(const Quillex::CLuaState& lua, const std::string& name, T* value)
{
    SetGlobalWith(lua, name, [value](lua_State* state) { PushObject(state, value); });
}

/// Sets the global `name` to a view of the caller's value under the Lua class of T.
template <class T>
void SetViewGlobal(const Quillex::CLuaState& lua, const std::string& name, const T& value)
{
    SetGlobalWith(lua, name, [&name, &value](lua_State* state) { PushView(state, name, &value); });
}

/// What one raise of a text event takes into its protected call.
struct CEventRaise
{
    const Quillex::CLuaState* lua;
    CScriptingEventText* event;
    std::exception_ptr failure;   ///< a C++ exception from setting the globals
    bool skipped;                 ///< a script the globals ran turned the event off
};

/// Pushes the event's Lua value as PushObject does; the event keeps a
/// reference to it for the state numbered `serial`, so later raises find it
/// by index instead of by two lookups of its address. The value was made or
/// found, and the event marked as handed to scripts, in this event's life:
/// nothing can have been recorded as destroyed at its address since.
void PushEventValue(lua_State* state, CScriptingEventText& event, std::uint64_t serial)
{
    Quillex::CStateRef& kept = event.LuaValueRef();
    if (kept.Holds(serial, 0))
    {
        lua_rawgeti(state, LUA_REGISTRYINDEX, kept.ref);
        return;
    }
    PushObject(state, static_cast<Core::CBase*>(&event));
    kept.Keep(state, serial, 0);
}

/// Pushes the global name "_" + `name` through `kept`: the Lua string kept
/// for the state numbered `serial` when it was made from `name`, otherwise a
/// new one, then kept. A raise so neither builds nor hashes its names again.
void PushKeptName(lua_State* state, CScriptingEventText::CKeptName& kept, std::uint64_t serial,
                  const std::string& name)
{
    if (kept.ref.Holds(serial, 0) && kept.name == name)
    {
        lua_rawgeti(state, LUA_REGISTRYINDEX, kept.ref.ref);
        return;
    }
    const std::string global = "_" + name;
    lua_pushlstring(state, global.data(), global.size());
    kept.name = name;
    kept.ref.Keep(state, serial, 0);
}

/// SetGlobalIn for a globals table without a metatable at `globals`, with
/// the name pushed through `kept` (see PushKeptName).
template <class Push>
void SetKeptGlobal(lua_State* state, int globals, CScriptingEventText::CKeptName& kept, std::uint64_t serial,
                   const std::string& name, const Push& push)
{
    PushKeptName(state, kept, serial, name);
    try
    {
        push(state);
    }
    catch (const std::exception& failure)
    {
        lua_settop(state, globals + 1);
        LogNilGlobal(state, "_" + name, failure.what());
        lua_pushnil(state);
    }
    lua_settable(state, globals);
}

/// PublishEventGlobals for a globals table without a metatable (on top of
/// the stack, and left there): every set goes straight into it.
void PublishInPlainGlobals(lua_State* state, const CEventRaise& raise)
{
    static const std::string eventName("event");
    const int globals = lua_gettop(state);
    CScriptingEventText& event = *raise.event;
    const std::uint64_t serial = raise.lua->Serial();
    const IScriptingParameters* parameters = event.ParametersGet();
    const int count = parameters != nullptr ? parameters->GetNumProperties() : 0;
    std::vector<CScriptingEventText::CKeptName>& names = event.KeptGlobalNames(static_cast<std::size_t>(count) + 1);
    SetKeptGlobal(state, globals, names[0], serial, eventName,
                  [&event, serial](lua_State* lua) { PushEventValue(lua, event, serial); });
    for (int index = 0; index < count; ++index)
    {
        const Core::CCoreProperty* parameter = parameters->GetProperty(index);
        const std::string& value = parameter->GetValue();
        SetKeptGlobal(state, globals, names[static_cast<std::size_t>(index) + 1], serial, parameter->GetName(),
                      [&value](lua_State* lua) { lua_pushlstring(lua, value.data(), value.size()); });
    }
}

/// Sets `_event` and a global "_" + name for each parameter (its text). A
/// globals table with a metatable may refuse a set with a Lua error: each
/// set then gets a protected call of its own, so a refusal is logged and the
/// other globals and the script still go ahead, as with SetGlobal.
void PublishEventGlobals(lua_State* state, const CEventRaise& raise)
{
    static const std::string eventName("_event");
    lua_pushglobaltable(state);
    if (lua_getmetatable(state, -1) == 0)
    {
        PublishInPlainGlobals(state, raise);
        lua_pop(state, 1);
        return;
    }
    lua_pop(state, 2);
    CScriptingEventText* event = raise.event;
    const std::uint64_t serial = raise.lua->Serial();
    SetGlobalWith(*raise.lua, eventName, [event, serial](lua_State* lua) { PushEventValue(lua, *event, serial); });
    const IScriptingParameters* parameters = raise.event->ParametersGet();
    if (parameters == nullptr)
        return;
    std::string name("_");
    for (int index = 0; index < parameters->GetNumProperties(); ++index)
    {
        const Core::CCoreProperty* parameter = parameters->GetProperty(index);
        name.resize(1);
        name += parameter->GetName();
        const std::string& value = parameter->GetValue();
        SetGlobalWith(*raise.lua, name,
                      [&value](lua_State* lua) { lua_pushlstring(lua, value.data(), value.size()); });
    }
}

/// The one protected call of a raise: the globals, then the kept chunk. An
/// error of the chunk (compiling or running) leaves with its own value, so
/// texts and lines are those of a separate call. No object with a
/// destructor is alive here when Lua may raise an error.
int RaiseEventCall(lua_State* state)
{
    CEventRaise* raise = static_cast<CEventRaise*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    try
    {
        PublishEventGlobals(state, *raise);
    }
    catch (...)
    {
        raise->failure = std::current_exception();
        return 0;
    }
    // A guarded globals table runs script code, which may turn the event off.
    raise->skipped = !raise->event->IsActive();
    if (raise->skipped)
        return 0;
    if (raise->event->LoadChunk(state, raise->lua->Serial()) != LUA_OK)
        return lua_error(state);
    lua_call(state, 0, 0);
    return 0;
}

}

bool CLUABindInterpretor::RaiseEvent(CScriptingEventText& event, CScriptingError_Struct* error)
{
    // The script may remove its own event: the removal waits for this guard,
    // so the event is still there when its Active flag is cleared below.
    Quillex::CScriptCallGuard guard;
    if (!event.IsActive())
        return false;
    CEventRaise raise{lua.get(), &event, nullptr, false};
    const bool done = lua->Get() != nullptr ? lua->Call(RaiseEventCall, &raise, error)
                                            : RunText(nullptr, 0, true, error);
    if (raise.failure)
        std::rethrow_exception(raise.failure);
    if (raise.skipped)
        return false;
    if (!done)
        event.SetActive(false);
    return done;
}

/// The object factory of the type in the process's process factory, or null.
static IObjectFactory* ObjectFactoryOf(IScriptingProcess* process, const std::string& type)
{
    IProcessFactory* factory = process != nullptr ? process->GetProcessFactory() : nullptr;
    return factory != nullptr ? factory->GetObjectFactories().Find(type) : nullptr;
}

IScriptingObject* CLUABindInterpretor::ObjectGet(const std::string& name)
{
    IScriptingObject* object = objects.GetInstance(name);
    if (object == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, "There is no object with the supplied name",
                       kFailures.Function("ObjectGet"), __LINE__);
    return object;
}

std::vector<IScriptingObject*> CLUABindInterpretor::ObjectGetAll()
{
    std::vector<IScriptingObject*> all;
    for (IScriptingObject* object = objects.GetFirstInstance(); object != nullptr; object = objects.GetNextInstance())
        all.push_back(object);
    return all;
}

IScriptingObject* CLUABindInterpretor::ObjectAdd(const std::string& name, const std::string& typeName)
{
    if (objects.GetInstance(name) != nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "An object with the supplied name already exists",
                       kFailures.Function("ObjectAdd"), __LINE__);
    IObjectFactory* factory = ObjectFactoryOf(parentProcess, typeName);
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kNoFactory, kFailures.Function("ObjectAdd"), __LINE__);
    IScriptingObject* object = factory->Create(this, name);
    objects.AddInstance(name, object);
    return object;
}

void CLUABindInterpretor::ObjectRemove(IScriptingObject* object)
{
    IObjectFactory* factory = ObjectFactoryOf(parentProcess, object->GetType());
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kNoFactory, kFailures.Function("ObjectRemove"), __LINE__);
    objects.ClearInstance(object->GetName());
    // The object may be the one whose event is running: it goes once the
    // outermost script call has returned.
    Quillex::CScriptCallGuard::RunWhenIdle(object, [factory, object] { factory->Destroy(object); }, this);
}

void CLUABindInterpretor::ObjectRemove(const std::string& name)
{
    IScriptingObject* object = objects.GetInstance(name);
    if (object == nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "An object with the supplied name doesnt exist",
                       kFailures.Function("ObjectRemove"), __LINE__);
    ObjectRemove(object);
}

void CLUABindInterpretor::ObjectRemoveAll()
{
    while (IScriptingObject* object = objects.GetFirstInstance())
        ObjectRemove(object);
    objects.Clear();
}

bool CLUABindInterpretor::HasObject(const std::string& name)
{
    return objects.GetInstance(name) != nullptr;
}

IScriptingFile* CLUABindInterpretor::ScriptingFileAdd(const std::string& name)
{
    IScriptingFile* file = new CScriptingFileText(name, this);
    files.push_back(file);
    return file;
}

IScriptingFile* CLUABindInterpretor::ScriptingFileGet(const std::string& name)
{
    for (IScriptingFile* file : files)
        if (file->GetName() == name)
            return file;
    kFailures.Fail(Core::E_FILE_NOT_FOUND, "Scripting file not found", kFailures.Function("ScriptingFileGet"),
                   __LINE__);
}

void CLUABindInterpretor::ScriptingFileRemove(const std::string& name)
{
    // The file stays alive: whoever holds it may go on using it.
    auto found = std::find_if(files.begin(), files.end(),
                              [&name](IScriptingFile* file) { return file->GetName() == name; });
    if (found != files.end())
        files.erase(found);
}

std::vector<IScriptingFile*> CLUABindInterpretor::ScriptingFileGetAll()
{
    return files;
}

void CLUABindInterpretor::ScriptingFileRemoveAll()
{
    std::vector<IScriptingFile*> removed;
    removed.swap(files);
    for (IScriptingFile* file : removed)
        delete file;
}

void CLUABindInterpretor::SetGlobal(const std::string& name, IContact& value) { SetObjectGlobal(*lua, name, &value); }

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CMatrix4& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CMatrix3& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CDegree& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CRadian& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CQuaternion& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CVector4& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CVector2& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, const TorvaneMath::CVector3& value)
{
    SetViewGlobal(*lua, name, value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, IBehavior& value) { SetObjectGlobal(*lua, name, &value); }

void CLUABindInterpretor::SetGlobal(const std::string& name, IComponent& value)
{
    SetObjectGlobal(*lua, name, &value);
}

void CLUABindInterpretor::SetGlobal(const std::string& name, IActor& value) { SetObjectGlobal(*lua, name, &value); }

void CLUABindInterpretor::SetGlobal(const std::string& name, std::string value)
{
    SetGlobalWith(*lua, name, [&value](lua_State* state) { lua_pushlstring(state, value.data(), value.size()); });
}

void CLUABindInterpretor::SetGlobal(const std::string& name, bool value)
{
    SetGlobalWith(*lua, name, [value](lua_State* state) { lua_pushboolean(state, value ? 1 : 0); });
}

void CLUABindInterpretor::SetGlobal(const std::string& name, double value)
{
    SetGlobalWith(*lua, name, [value](lua_State* state) { lua_pushnumber(state, value); });
}

void CLUABindInterpretor::SetGlobal(const std::string& name, int value)
{
    SetGlobalWith(*lua, name, [value](lua_State* state) { lua_pushinteger(state, value); });
}

void CLUABindInterpretor::SetGlobal(const std::string& name, Core::CBase& value)
{
    SetObjectGlobal(*lua, name, &value);
}

bool CLUABindInterpretor::ClearGlobal(const std::string& name, const void* holder)
{
    if (lua->Get() == nullptr)
        return false;
    bool cleared = false;
    lua->Protected(name, [&name, holder, &cleared](lua_State* state) {
        if (holder != nullptr && !GlobalHolds(state, name, holder))
            return;
        SetGlobalIn(state, name, [](lua_State* inner) { lua_pushnil(inner); });
        cleared = true;
    });
    return cleared;
}

}
