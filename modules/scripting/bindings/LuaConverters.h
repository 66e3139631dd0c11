#ifndef QUILLEX_BINDINGS_LUACONVERTERS_H
#define QUILLEX_BINDINGS_LUACONVERTERS_H

// Conversions luabind lacks for result types that bound operations declare.
// Every binding unit must see these before its first `def`, or luabind takes
// the types for unregistered classes and the call fails at run time.

#include <list>
#include <string>
#include <vector>

#include <luabind/luabind.hpp>

#include <Core/Base.h>

#include "bindings/LiveObjects.h"

#include <type_traits>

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

/// luabind's own conversion `Base` of engine objects (pointers and
/// references), with two additions: an object handed to a script reports
/// its destruction, and a script's value for an object that is gone matches
/// no parameter, the object operated on included, so the call fails as a
/// no-match error instead of reaching freed memory.
template <class Base>
struct CLiveObjectConverter : Base
{
    using Base::apply;

    /// Pushes the object (nil for null) after marking it.
    template <class T>
    void apply(lua_State* state, T* object)
    {
        if (object != nullptr)
            MarkHandedToScripts(object);
        Base::apply(state, object);
    }

    /// Pushes a view of the object after marking it.
    template <class T>
    void apply(lua_State* state, T& object)
    {
        MarkHandedToScripts(&object);
        Base::apply(state, object);
    }

    /// luabind's score, or no match for an object that is gone.
    template <template <class> class Tag, class T>
    int match(lua_State* state, Tag<T> tag, int index)
    {
        const int score = Base::match(state, tag, index);
        // The address luabind found is that of the T part; the step to the
        // engine object's own part is arithmetic, the object is not read.
        const T* found = static_cast<const T*>(this->result);
        if (score >= 0 && found != nullptr && WasDestroyed(found))
            return -1;
        return score;
    }
};

/// True for the engine's object classes (not their values: those are copies).
template <class T>
using IsEngineObject = std::is_base_of<Core::CBase, typename std::remove_cv<T>::type>;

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

template <class T>
struct default_converter<T*, typename std::enable_if<Quillex::IsEngineObject<T>::value && !std::is_const<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T*, typename std::enable_if<Quillex::IsEngineObject<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::const_pointer_converter>
{
};

// A pointer pushed from a const variable (a global set from C++) arrives as
// a const pointer type.
template <class T>
struct default_converter<T* const, typename std::enable_if<Quillex::IsEngineObject<T>::value && !std::is_const<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T* const, typename std::enable_if<Quillex::IsEngineObject<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::const_pointer_converter>
{
};

template <class T>
struct default_converter<T&, typename std::enable_if<Quillex::IsEngineObject<T>::value && !std::is_const<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::ref_converter>
{
};

template <class T>
struct default_converter<const T&, typename std::enable_if<Quillex::IsEngineObject<T>::value>::type>
    : Quillex::CLiveObjectConverter<detail::const_ref_converter>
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
