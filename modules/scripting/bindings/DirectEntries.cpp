#include "scripting/bindings/DirectEntries.h"

#include <luabind/detail/call.hpp>
#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/exception_handler.hpp>
#include <luabind/make_function.hpp>

#include <string>

namespace Quillex
{

namespace
{

// A luabind function is a C closure of two upvalues: the userdata holding
// its first binding (the others hang off it) and luabind's mark of its
// functions.
constexpr int kBindingUpvalue = 1;
constexpr int kLuabindUpvalues = 2;

/// The first binding of the luabind function at `index`.
const luabind::detail::function_object* BindingOf(lua_State* state, int index)
{
    lua_getupvalue(state, index, kBindingUpvalue);
    const auto* holder = static_cast<luabind::detail::function_object* const*>(lua_touserdata(state, -1));
    lua_pop(state, 1);
    return holder != nullptr ? *holder : nullptr;
}

/// The bound C++ class named `className`, or null.
const luabind::detail::class_rep* FindBoundClass(lua_State* state, const char* className)
{
    for (const auto& entry : luabind::detail::class_registry::get_registry(state)->get_classes())
        if (std::string(entry.second->name()) == className)
            return entry.second;
    return nullptr;
}

}

int CallBoundFunction(lua_State* state)
{
    // luabind's entry reads its binding from the running closure's first
    // upvalue, which the direct entry shares.
    const auto* binding =
        *static_cast<luabind::detail::function_object* const*>(lua_touserdata(state, lua_upvalueindex(kBindingUpvalue)));
    return binding->entry(state);
}

void PushBoundException(lua_State* state)
{
    luabind::detail::handle_exception_aux(state);
}

void UseDirectEntry(lua_State* state, const char* className, const char* name, lua_CFunction entry)
{
    const luabind::detail::class_rep* bound = FindBoundClass(state, className);
    if (bound == nullptr)
        return;
    const int top = lua_gettop(state);
    bound->get_table(state);
    const int members = top + 1;
    lua_pushstring(state, name);
    lua_rawget(state, members);
    const int function = top + 2;
    if (luabind::detail::is_luabind_function(state, function))
    {
        const luabind::detail::function_object* binding = BindingOf(state, function);
        if (binding != nullptr && binding->next == nullptr)
        {
            lua_pushstring(state, name);
            for (int upvalue = 1; upvalue <= kLuabindUpvalues; ++upvalue)
                lua_getupvalue(state, function, upvalue);
            lua_pushcclosure(state, entry, kLuabindUpvalues);
            lua_rawset(state, members);
        }
    }
    lua_settop(state, top);
}

}
