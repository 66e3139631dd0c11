#ifndef QUILLEX_BINDINGS_LUACONVERTERS_H
#define QUILLEX_BINDINGS_LUACONVERTERS_H

// Conversions luabind lacks for result types that bound operations declare.
// Every binding unit must see these before its first `def`, or luabind takes
// the types for unregistered classes and the call fails at run time.

#include <list>
#include <string>
#include <vector>

#include <luabind/luabind.hpp>

namespace Quillex
{

/// Lists cross as 1-based Lua arrays, element by element with the element
/// type's own conversion (objects keep their class, null pointers become nil).
template <class Container>
struct CLuaArrayConverter : luabind::native_converter_base<Container, CLuaArrayConverter<Container>>
{
    /// Only a table can stand for a list.
    static int compute_score(lua_State* state, int index) { return lua_type(state, index) == LUA_TTABLE ? 0 : -1; }

    /// Reads the array part of the table at `index`.
    Container from(lua_State* state, int index)
    {
        Container items;
        const luabind::object table(luabind::from_stack(state, index));
        const int count = static_cast<int>(lua_rawlen(state, index));
        for (int i = 1; i <= count; ++i)
            items.push_back(luabind::object_cast<typename Container::value_type>(table[i]));
        return items;
    }

    /// Pushes a new array holding the items in order.
    void to(lua_State* state, const Container& items)
    {
        lua_createtable(state, static_cast<int>(items.size()), 0);
        int position = 1;
        for (const auto& item : items)
        {
            luabind::object(state, item).push(state);
            lua_rawseti(state, -2, position++);
        }
    }
};

/// A list handed out by pointer: nil for null, otherwise a copy as an array;
/// the engine keeps its list.
template <class Container>
struct CLuaArrayPointerConverter
{
    typedef boost::mpl::true_ is_native;

    /// One Lua value per list.
    int consumed_args() const { return 1; }

    /// Pushes the list as an array, or nil.
    void apply(lua_State* state, const Container* items)
    {
        if (items == nullptr)
            lua_pushnil(state);
        else
            CLuaArrayConverter<Container>().to(state, *items);
    }

    /// Nothing to finish after the call.
    template <class U>
    void converter_postcall(lua_State*, U const&, int)
    {
    }
};

}

namespace luabind
{

// A non-const string reference result (an object's own name) reaches Lua as
// a copy; scripts cannot write through it in any case.
template <>
struct default_converter<std::string&> : default_converter<std::string>
{
};

template <class T, class A>
struct default_converter<std::vector<T, A>> : Quillex::CLuaArrayConverter<std::vector<T, A>>
{
};

template <class T, class A>
struct default_converter<const std::vector<T, A>&> : Quillex::CLuaArrayConverter<std::vector<T, A>>
{
};

template <class T, class A>
struct default_converter<std::list<T, A>> : Quillex::CLuaArrayConverter<std::list<T, A>>
{
};

template <class T, class A>
struct default_converter<const std::list<T, A>&> : Quillex::CLuaArrayConverter<std::list<T, A>>
{
};

template <class T, class A>
struct default_converter<std::vector<T, A>*> : Quillex::CLuaArrayPointerConverter<std::vector<T, A>>
{
};

template <class T, class A>
struct default_converter<std::list<T, A>*> : Quillex::CLuaArrayPointerConverter<std::list<T, A>>
{
};

}

#endif
