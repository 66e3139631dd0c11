#include "scripting/ConstructorGuard.h"

#include <luabind/detail/class_registry.hpp>
#include <luabind/detail/class_rep.hpp>
#include <luabind/detail/inheritance.hpp>
#include <luabind/detail/object_rep.hpp>

#include <lua.hpp>

#include <cctype>

namespace Quillex
{

namespace
{

using luabind::detail::class_id;
using luabind::detail::class_rep;
using luabind::detail::object_rep;

/// The wrapper's upvalues: the class the constructor belongs to, its class
/// id (what a made object's C++ part is looked up by) and luabind's entry.
constexpr int kOwnerUpvalue = 1;
constexpr int kClassIdUpvalue = 2;
constexpr int kConstructorUpvalue = 3;

/// True when `bound` is `owner` or derives from it, through C++ bases or
/// script classes.
bool DerivesFrom(const class_rep* bound, const class_rep* owner)
{
    if (bound == owner)
        return true;
    for (const class_rep* base : bound->bases())
        if (DerivesFrom(base, owner))
            return true;
    return false;
}

/// "an" before a name that starts with a vowel, "a" otherwise.
const char* Article(const char* name)
{
    switch (std::tolower(static_cast<unsigned char>(name[0])))
    {
    case 'a': case 'e': case 'i': case 'o': case 'u':
        return "an ";
    default:
        return "a ";
    }
}

/// Raises the refusal for the first argument: `instance` is its object,
/// null when it is no object of a bound class. Only C strings are alive
/// here, since the error leaves by a long jump.
int Refuse(lua_State* state, const class_rep* owner, const object_rep* instance)
{
    const char* given = nullptr;
    if (instance == nullptr)
    {
        const int type = lua_type(state, 1);
        given = type == LUA_TNONE  ? "nothing"
                : type == LUA_TNIL ? "nil"
                                   : lua_pushfstring(state, "a %s", lua_typename(state, type));
    }
    else
    {
        const char* name = instance->crep()->name();
        const bool made = DerivesFrom(instance->crep(), owner);
        given = lua_pushfstring(state, "%s%s%s", Article(name), name, made ? " made already" : "");
    }
    return luaL_error(state, "%s.__init needs a new %s, not %s: make one with %s(...)", owner->name(), owner->name(),
                      given, owner->name());
}

/// The guarded `__init`: luabind's constructor with its arguments when the
/// first one is a new object of the owner class or a derived one, else the
/// refusal. A new object holds no C++ object yet: looked up by the owner's
/// class id, it answers none, where a made one always answers its own.
int GuardedConstructor(lua_State* state)
{
    const auto* owner = static_cast<const class_rep*>(lua_touserdata(state, lua_upvalueindex(kOwnerUpvalue)));
    const object_rep* instance = luabind::detail::get_instance(state, 1);
    if (instance == nullptr || !DerivesFrom(instance->crep(), owner))
        return Refuse(state, owner, instance);
    const auto id = static_cast<class_id>(lua_tointeger(state, lua_upvalueindex(kClassIdUpvalue)));
    if (instance->get_instance(id).first != nullptr)
        return Refuse(state, owner, instance);
    lua_pushvalue(state, lua_upvalueindex(kConstructorUpvalue));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

/// Wraps the `__init` of the table on top of the stack, one of `owner`'s,
/// unless it has none or it is wrapped already.
void GuardTable(lua_State* state, const class_rep* owner, class_id id)
{
    lua_pushliteral(state, "__init");
    lua_rawget(state, -2);
    if (lua_isnil(state, -1) || lua_tocfunction(state, -1) == GuardedConstructor)
    {
        lua_pop(state, 1);
        return;
    }
    const int constructor = lua_gettop(state);
    lua_pushliteral(state, "__init");
    lua_pushlightuserdata(state, const_cast<class_rep*>(owner));
    lua_pushinteger(state, static_cast<lua_Integer>(id));
    lua_pushvalue(state, constructor);
    lua_pushcclosure(state, GuardedConstructor, 3);
    lua_rawset(state, constructor - 1);
    lua_pop(state, 1);
}

}

void GuardBoundConstructors(lua_State* state)
{
    for (const auto& entry : luabind::detail::class_registry::get_registry(state)->get_classes())
    {
        const class_rep* bound = entry.second;
        const class_id id = bound->classes().get(bound->type());
        bound->get_table(state);
        GuardTable(state, bound, id);
        lua_pop(state, 1);
        bound->get_default_table(state);
        GuardTable(state, bound, id);
        lua_pop(state, 1);
    }
}

}
