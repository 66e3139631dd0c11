#include "scripting/bindings/BindingSupport.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/detail/object_rep.hpp>
#include <luabind/exception_handler.hpp>
#include <luabind/luabind.hpp>

#include <mutex>
#include <string>

namespace Quillex
{

namespace
{

/// The source the binding support's failures name.
constexpr const char* kSourceFile = "LuaBindingSupport";

/// The name the running bound function was called by, as Lua saw the call.
std::string CalledName(lua_State* state)
{
    lua_Debug call;
    if (lua_getstack(state, 0, &call) == 0 || lua_getinfo(state, "n", &call) == 0 || call.name == nullptr)
        return "?";
    return call.name;
}

/// The Lua class of the object operated on, when the first argument is one.
std::string SelfClassName(lua_State* state)
{
    if (lua_gettop(state) < 1)
        return std::string();
    const luabind::detail::object_rep* instance = luabind::detail::get_instance(state, 1);
    if (instance == nullptr || instance->crep() == nullptr)
        return std::string();
    return instance->crep()->name();
}

// The exception's own message and code stay in the engine: scripts only
// learn which entry failed.
void PushExceptionText(lua_State* state, const Core::CCoreException&)
{
    const std::string owner = SelfClassName(state);
    const std::string text =
        (owner.empty() ? std::string() : owner + ":") + CalledName(state) + "() threw an exception";
    lua_pushlstring(state, text.data(), text.size());
}

/// True when the value at `index` is a bound C++ class (not an object).
// luabind's own test is not exported: its class values share one metatable.
bool IsBoundClass(lua_State* state, int index)
{
    if (lua_getmetatable(state, index) == 0)
        return false;
    lua_rawgeti(state, LUA_REGISTRYINDEX, luabind::detail::class_registry::get_registry(state)->cpp_class());
    const bool bound = lua_rawequal(state, -1, -2) != 0;
    lua_pop(state, 2);
    return bound;
}

[[noreturn]] void ThrowNotFound(const std::string& description)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, description, "Quillex::CopyStaticsToInstances", kSourceFile, __LINE__);
}

}

void InstallBindingExceptionHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] { luabind::register_exception_handler<Core::CCoreException>(&PushExceptionText); });
}

void CopyStaticsToInstances(lua_State* state, const char* className, std::initializer_list<const char*> names)
{
    lua_getglobal(state, className);
    const int classIndex = lua_gettop(state);
    if (!IsBoundClass(state, classIndex))
    {
        lua_settop(state, classIndex - 1);
        ThrowNotFound(std::string("No bound class ") + className);
    }
    const auto* bound = static_cast<const luabind::detail::class_rep*>(lua_touserdata(state, classIndex));
    bound->get_table(state);
    const int membersIndex = lua_gettop(state);
    for (const char* name : names)
    {
        lua_getfield(state, classIndex, name);
        if (!lua_isnumber(state, -1) && !lua_isfunction(state, -1))
        {
            lua_settop(state, classIndex - 1);
            ThrowNotFound(std::string("No constant or function ") + name + " in " + className);
        }
        lua_setfield(state, membersIndex, name);
    }
    lua_settop(state, classIndex - 1);
}

}
