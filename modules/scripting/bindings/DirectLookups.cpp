#include "scripting/bindings/DirectLookups.h"

#include "scripting/bindings/RegistryTables.h"

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/detail/object_rep.hpp>
#include <luabind/luabind.hpp>

namespace Quillex
{

namespace
{

using luabind::detail::class_rep;

// The registry key of the table of direct-lookup metatables: a class's
// class_rep (a light userdata) -> its metatable, and at kSharedSlot the
// shared metatable they were made from. luabind keeps every class_rep
// until the state closes, so a key never comes to stand for another class.
const char kDirectMetatables = 0;
constexpr int kSharedSlot = 1;

/// Pushes the table of direct-lookup metatables, made on first use when
/// `make`; answers false, with nothing pushed, when there is none.
bool PushDirectMetatables(lua_State* state, bool make)
{
    return PushRegistryTable(state, &kDirectMetatables, make, [](lua_State* made) {
        lua_rawgeti(made, LUA_REGISTRYINDEX, luabind::detail::class_registry::get_registry(made)->cpp_instance());
        lua_rawseti(made, -2, kSharedSlot);
    });
}

/// Gives the object at index 1 the shared metatable (upvalue 1) back, then
/// calls that metatable's `event` with the running call's arguments and
/// answers its results.
int RestoreSharedAndCall(lua_State* state, const char* event)
{
    const int arguments = lua_gettop(state);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_setmetatable(state, 1);
    lua_pushstring(state, event);
    lua_rawget(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, arguments, LUA_MULTRET);
    return lua_gettop(state);
}

/// __newindex: a field written on the object may give it a table of its
/// own, which luabind's look-up reads first, so the object looks up through
/// the shared metatable from now on.
int AssignThroughShared(lua_State* state)
{
    return RestoreSharedAndCall(state, "__newindex");
}

/// __gc: the finaliser of the moment is the shared metatable's (scripts'
/// finalisers are wrapped into it), and it reads the object's metatable.
// Lua 5.2 finalises an object once: the metatable set here does not mark it
// for finalisation again.
int FinaliseThroughShared(lua_State* state)
{
    return RestoreSharedAndCall(state, "__gc");
}

/// The bound C++ class the value at `index` is, or null.
const class_rep* BoundClassAt(lua_State* state, int index)
{
    if (lua_getmetatable(state, index) == 0)
        return nullptr;
    lua_rawgeti(state, LUA_REGISTRYINDEX, luabind::detail::class_registry::get_registry(state)->cpp_class());
    const bool bound = lua_rawequal(state, -1, -2) != 0;
    lua_pop(state, 2);
    if (!bound)
        return nullptr;
    const auto* found = static_cast<const class_rep*>(lua_touserdata(state, index));
    return found->get_class_type() == class_rep::cpp_class ? found : nullptr;
}

/// True when a plain look-up in the member table at `index` finds what
/// luabind's does: the table has no metatable and holds no property.
bool IsPlainMemberTable(lua_State* state, int index)
{
    if (lua_getmetatable(state, index) != 0)
    {
        lua_pop(state, 1);
        return false;
    }
    lua_pushnil(state);
    while (lua_next(state, index) != 0)
    {
        const bool property = lua_tocfunction(state, -1) == &luabind::detail::property_tag;
        lua_pop(state, 1);
        if (property)
        {
            lua_pop(state, 1);
            return false;
        }
    }
    return true;
}

/// True when the object at `object` still looks up as the direct-lookup
/// metatable at `metatable` would: it has the shared metatable (kept in the
/// table at `metatables`) and, as its own table, that metatable's __index.
bool LooksUpAsDirect(lua_State* state, int object, int metatables, int metatable)
{
    const int top = lua_gettop(state);
    bool same = false;
    if (lua_getmetatable(state, object) != 0)
    {
        lua_rawgeti(state, metatables, kSharedSlot);
        if (lua_rawequal(state, -1, -2) != 0)
        {
            lua_getuservalue(state, object);
            lua_pushliteral(state, "__index");
            lua_rawget(state, metatable);
            same = lua_rawequal(state, -1, -2) != 0;
        }
    }
    lua_settop(state, top);
    return same;
}

}

void EnableDirectLookups(lua_State* state, const char* className)
{
    const int top = lua_gettop(state);
    lua_getglobal(state, className);
    const class_rep* bound = BoundClassAt(state, top + 1);
    if (bound == nullptr)
    {
        lua_settop(state, top);
        return;
    }
    bound->get_table(state);
    const int members = top + 2;
    if (!IsPlainMemberTable(state, members))
    {
        lua_settop(state, top);
        return;
    }
    PushDirectMetatables(state, true);
    const int metatables = top + 3;
    lua_rawgeti(state, metatables, kSharedSlot);
    const int shared = top + 4;
    lua_newtable(state);
    const int metatable = top + 5;
    // Every field of the shared metatable: luabind's mark of its objects
    // (which get_instance checks), the operators, __tostring.
    lua_pushnil(state);
    while (lua_next(state, shared) != 0)
    {
        lua_pushvalue(state, -2);
        lua_insert(state, -2);
        lua_rawset(state, metatable);
    }
    lua_pushliteral(state, "__index");
    lua_pushvalue(state, members);
    lua_rawset(state, metatable);
    lua_pushliteral(state, "__newindex");
    lua_pushvalue(state, shared);
    lua_pushcclosure(state, &AssignThroughShared, 1);
    lua_rawset(state, metatable);
    lua_pushliteral(state, "__gc");
    lua_pushvalue(state, shared);
    lua_pushcclosure(state, &FinaliseThroughShared, 1);
    lua_rawset(state, metatable);
    lua_pushvalue(state, metatable);
    lua_rawsetp(state, metatables, bound);
    lua_settop(state, top);
}

void UseDirectLookups(lua_State* state)
{
    const luabind::detail::object_rep* instance = luabind::detail::get_instance(state, -1);
    if (instance == nullptr || instance->crep() == nullptr)
        return;
    const int object = lua_gettop(state);
    if (!PushDirectMetatables(state, false))
        return;
    lua_rawgetp(state, object + 1, instance->crep());
    if (lua_istable(state, -1) && LooksUpAsDirect(state, object, object + 1, object + 2))
        lua_setmetatable(state, object);
    lua_settop(state, object);
}

}
