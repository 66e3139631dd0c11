#ifndef QUILLEX_BINDINGS_LUACONVERTERS_H
#define QUILLEX_BINDINGS_LUACONVERTERS_H

// Conversions luabind lacks for result types that bound operations declare.
// Every binding unit must see these before its first `def`, or luabind takes
// the types for unregistered classes and the call fails at run time.

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <luabind/luabind.hpp>

#include <Core/LifetimeReport.h>

#include "scripting/bindings/DirectLookups.h"
#include "scripting/bindings/HandleStamps.h"
#include "scripting/bindings/LiveObjects.h"

#include <cstdint>

#include <type_traits>

namespace TorvaneMath
{
class CDegree;
class CMatrix3;
class CMatrix4;
class CQuaternion;
class CRadian;
class CRectangle;
class CVector2;
class CVector3;
class CVector4;
}

namespace TorvaneApi
{
class CColourValue;
class IActor;
class INode;
struct CTreeLoaderTreeInstance;
}

namespace Quillex
{

/// True for the engine object classes whose objects scripts call in loops:
/// their objects are pushed with their class's direct-lookup metatable (see
/// DirectLookups.h). Each has its EnableDirectLookups where it is bound.
template <class T>
struct HasDirectLookups : std::false_type
{
};

template <>
struct HasDirectLookups<TorvaneApi::INode> : std::true_type
{
};

template <>
struct HasDirectLookups<TorvaneApi::IActor> : std::true_type
{
};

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
            items.insert(items.end(), luabind::object_cast<typename Container::value_type>(table[i]));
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

/// A list the operation fills in, taken by reference: the script passes a
/// table, the operation sees its items, and after the call the table holds
/// the list as the operation left it. Nil and other values match nothing, so
/// the operation is never called without a list.
template <class Container>
struct CLuaArrayFillConverter
{
    typedef boost::mpl::false_ is_native;

    /// One Lua value per list.
    int consumed_args() const { return 1; }

    /// Only a table can stand for a list.
    template <class Tag>
    int match(lua_State* state, Tag, int index)
    {
        return lua_type(state, index) == LUA_TTABLE ? 0 : -1;
    }

    /// The table's items, for the operation to fill in.
    template <class Tag>
    Container& apply(lua_State* state, Tag, int index)
    {
        items = CLuaArrayConverter<Container>().from(state, index);
        return items;
    }

    /// Writes the list back into the script's table, dropping what is past its end.
    template <class Tag>
    void converter_postcall(lua_State* state, Tag, int index)
    {
        const int stale = static_cast<int>(lua_rawlen(state, index));
        int position = 1;
        for (const auto& item : items)
        {
            luabind::object(state, item).push(state);
            lua_rawseti(state, index, position++);
        }
        for (; position <= stale; ++position)
        {
            lua_pushnil(state);
            lua_rawseti(state, index, position);
        }
    }

    Container items;  ///< what the operation works on during the call
};

/// A tree of a tree loader has no Lua class of its own: it reaches scripts
/// as a table of its fields ("position", "yaw", "scale", "orientation",
/// "meshInstance"), each converted as its type is. Scripts never pass one
/// back. A template only so that the record's type may be incomplete here.
template <class Tree>
struct CTreeRecordConverter : luabind::native_converter_base<Tree, CTreeRecordConverter<Tree>>
{
    /// No script value stands for a tree.
    static int compute_score(lua_State*, int) { return -1; }

    /// Never reached: no argument matches.
    Tree from(lua_State*, int) { return Tree(); }

    /// Pushes a new table of the tree's fields.
    void to(lua_State* state, const Tree& tree)
    {
        luabind::object table = luabind::newtable(state);
        table["position"] = tree.position;
        table["yaw"] = tree.yaw;
        table["scale"] = tree.scale;
        table["orientation"] = tree.orientation;
        table["meshInstance"] = tree.meshInstance;
        table.push(state);
    }
};

/// Maps keyed by text cross as Lua tables keyed by the same texts, each
/// value with its own type's conversion.
template <class Map>
struct CLuaNameTableConverter : luabind::native_converter_base<Map, CLuaNameTableConverter<Map>>
{
    /// Only a table can stand for a map.
    static int compute_score(lua_State* state, int index) { return lua_type(state, index) == LUA_TTABLE ? 0 : -1; }

    /// Reads the entries of the table at `index` whose keys are strings.
    Map from(lua_State* state, int index)
    {
        Map items;
        for (luabind::iterator entry(luabind::object(luabind::from_stack(state, index))), end; entry != end; ++entry)
            if (luabind::type(entry.key()) == LUA_TSTRING)
                items.emplace(luabind::object_cast<std::string>(entry.key()),
                              luabind::object_cast<typename Map::mapped_type>(*entry));
        return items;
    }

    /// Pushes a new table holding every entry under its key.
    void to(lua_State* state, const Map& items)
    {
        lua_createtable(state, 0, static_cast<int>(items.size()));
        for (const auto& item : items)
        {
            lua_pushlstring(state, item.first.data(), item.first.size());
            luabind::object(state, item.second).push(state);
            lua_rawset(state, -3);
        }
    }
};

/// luabind's own conversion `Base` of engine objects (pointers and
/// references), with two additions: an object handed to a script reports
/// its destruction and its value records the generation it was made under,
/// and a script's value for an object that is gone (destroyed, or its
/// address taken by a newer object) matches no parameter, the object
/// operated on included, so the call fails as a no-match error instead of
/// reaching freed memory or another object.
template <class Base>
struct CLiveObjectConverter : Base
{
    using Base::apply;

    /// Pushes the object (nil for null) after marking it.
    template <class T>
    void apply(lua_State* state, T* object)
    {
        const std::uint64_t generation = object != nullptr ? MarkHandedToScripts(object) : 0;
        Base::apply(state, object);
        if (generation != 0)
            StampGeneration(state, -1, generation);
        if (HasDirectLookups<typename std::remove_cv<T>::type>::value && object != nullptr)
            UseDirectLookups(state);
    }

    /// Pushes a view of the object after marking it.
    template <class T>
    void apply(lua_State* state, T& object)
    {
        const std::uint64_t generation = MarkHandedToScripts(&object);
        Base::apply(state, object);
        if (generation != 0)
            StampGeneration(state, -1, generation);
        if (HasDirectLookups<typename std::remove_cv<T>::type>::value)
            UseDirectLookups(state);
    }

    /// luabind's score, or no match for an object that is gone.
    template <template <class> class Tag, class T>
    int match(lua_State* state, Tag<T> tag, int index)
    {
        const int score = Base::match(state, tag, index);
        // The address luabind found is that of the T part; the step to the
        // report part is arithmetic, the object is not read.
        const T* found = static_cast<const T*>(this->result);
        if (score < 0 || found == nullptr)
            return score;
        if (destroyedObjectCount.load(std::memory_order_acquire) != 0 && !IsCurrentHandle(state, index, found))
            return -1;
        return score;
    }
};

/// True for the classes whose objects scripts may hold (not their values:
/// those are copies).
template <class T>
using IsEngineObject = std::is_base_of<Core::CLifetimeReport, typename std::remove_cv<T>::type>;

/// luabind's own conversion `Base` of a polymorphic class that is not an
/// engine object class itself (a base like CPropertiesCollection or
/// IEventable) but whose objects may be: luabind hands such an object to the
/// script under its most derived bound class, so the object is marked and
/// its value records its generation as if it had come through that class.
template <class Base>
struct CCrossCastConverter : Base
{
    using Base::apply;

    /// Pushes the object (nil for null) after marking it when it is an engine object.
    template <class T>
    void apply(lua_State* state, T* object)
    {
        const Core::CLifetimeReport* report = dynamic_cast<const Core::CLifetimeReport*>(object);
        const std::uint64_t generation = report != nullptr ? MarkHandedToScripts(report) : 0;
        Base::apply(state, object);
        if (generation != 0)
            StampGeneration(state, -1, generation);
    }

    /// Pushes a view of the object after marking it when it is an engine object.
    template <class T>
    void apply(lua_State* state, T& object)
    {
        apply(state, &object);
    }
};

/// True for the value classes: scripts get copies of them, and views only
/// of the values the engine publishes as globals.
template <class T>
using IsValueClass = std::integral_constant<
    bool, std::is_same<T, TorvaneMath::CVector2>::value || std::is_same<T, TorvaneMath::CVector3>::value ||
              std::is_same<T, TorvaneMath::CVector4>::value || std::is_same<T, TorvaneMath::CQuaternion>::value ||
              std::is_same<T, TorvaneMath::CMatrix3>::value || std::is_same<T, TorvaneMath::CMatrix4>::value ||
              std::is_same<T, TorvaneMath::CRadian>::value || std::is_same<T, TorvaneMath::CDegree>::value ||
              std::is_same<T, TorvaneMath::CRectangle>::value || std::is_same<T, TorvaneApi::CColourValue>::value>;

/// True for the polymorphic classes other than the engine objects' own.
template <class T>
using IsCrossCastable = std::integral_constant<bool, std::is_class<T>::value && std::is_polymorphic<T>::value &&
                                                         !IsEngineObject<T>::value && !IsValueClass<T>::value>;

/// luabind's own conversion `Base` of a value class, where a view the
/// engine published and has since ended matches no parameter: the value it
/// showed may be gone.
template <class Base>
struct CValueViewConverter : Base
{
    /// luabind's score, or no match for an ended view.
    template <template <class> class Tag, class T>
    int match(lua_State* state, Tag<T> tag, int index)
    {
        const int score = Base::match(state, tag, index);
        if (score >= 0 && this->result != nullptr && IsEndedView(state, index))
            return -1;
        return score;
    }
};

/// CValueViewConverter for references, whose results reach scripts as
/// copies: a getter's value, not a view into the object that holds it.
template <class Base, class T>
struct CValueReferenceConverter : CValueViewConverter<Base>
{
    /// The argument, as luabind takes it.
    template <template <class> class Tag>
    decltype(auto) apply(lua_State* state, Tag<T> tag, int index)
    {
        return Base::apply(state, tag, index);
    }

    /// Pushes a copy of the result.
    void apply(lua_State* state, const T& value) { luabind::detail::value_converter().apply(state, value); }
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

    /// A script cannot hand over a list by pointer: only nil matches.
    int match(lua_State* state, luabind::detail::by_const_pointer<Container>, int index)
    {
        return lua_isnil(state, index) ? 0 : -1;
    }

    /// The null pointer nil stands for.
    const Container* apply(lua_State*, luabind::detail::by_const_pointer<Container>, int) { return nullptr; }
};

}

namespace luabind
{

// A non-const string reference result (an object's own name) reaches Lua as
// a copy; scripts cannot write through it in any case. As a parameter it
// takes a string, and the operation works on a copy the call holds.
template <>
struct default_converter<std::string&> : default_converter<std::string>
{
    using default_converter<std::string>::apply;
    using default_converter<std::string>::match;

    /// A string stands for a string reference.
    int match(lua_State* state, detail::by_reference<std::string>, int index) { return compute_score(state, index); }

    /// The copy the operation receives, alive until the call returns.
    std::string& apply(lua_State* state, detail::by_reference<std::string>, int index)
    {
        argument = from(state, index);
        return argument;
    }

    std::string argument;   ///< the script's string for the running call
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

// Objects of polymorphic base classes that engine objects may derive from.
template <class T>
struct default_converter<T*, typename std::enable_if<Quillex::IsCrossCastable<T>::value && !std::is_const<T>::value>::type>
    : Quillex::CCrossCastConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T*, typename std::enable_if<Quillex::IsCrossCastable<T>::value>::type>
    : Quillex::CCrossCastConverter<detail::const_pointer_converter>
{
};

template <class T>
struct default_converter<T* const, typename std::enable_if<Quillex::IsCrossCastable<T>::value && !std::is_const<T>::value>::type>
    : Quillex::CCrossCastConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T* const, typename std::enable_if<Quillex::IsCrossCastable<T>::value>::type>
    : Quillex::CCrossCastConverter<detail::const_pointer_converter>
{
};

// Value classes: by value and by pointer as luabind converts them, by
// reference with copies for results; an ended view matches nothing.
template <class T>
struct default_converter<T, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueViewConverter<detail::value_converter>
{
};

template <class T>
struct default_converter<T*, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueViewConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T*, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueViewConverter<detail::const_pointer_converter>
{
};

template <class T>
struct default_converter<T* const, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueViewConverter<detail::pointer_converter>
{
};

template <class T>
struct default_converter<const T* const, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueViewConverter<detail::const_pointer_converter>
{
};

template <class T>
struct default_converter<T&, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueReferenceConverter<detail::ref_converter, T>
{
};

template <class T>
struct default_converter<const T&, typename std::enable_if<Quillex::IsValueClass<T>::value>::type>
    : Quillex::CValueReferenceConverter<detail::const_ref_converter, T>
{
};

// A tree of a tree loader (the records of GetTrees) as a table of its
// fields; a list's items are pushed as constants.
template <>
struct default_converter<TorvaneApi::CTreeLoaderTreeInstance>
    : Quillex::CTreeRecordConverter<TorvaneApi::CTreeLoaderTreeInstance>
{
};

template <>
struct default_converter<const TorvaneApi::CTreeLoaderTreeInstance>
    : Quillex::CTreeRecordConverter<TorvaneApi::CTreeLoaderTreeInstance>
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

template <class T, class C, class A>
struct default_converter<std::map<std::string, T, C, A>> : Quillex::CLuaNameTableConverter<std::map<std::string, T, C, A>>
{
};

template <class T, class C, class A>
struct default_converter<const std::map<std::string, T, C, A>&>
    : Quillex::CLuaNameTableConverter<std::map<std::string, T, C, A>>
{
};

template <class T, class A>
struct default_converter<std::vector<T, A>&> : Quillex::CLuaArrayFillConverter<std::vector<T, A>>
{
};

template <class T, class C, class A>
struct default_converter<std::set<T, C, A>> : Quillex::CLuaArrayConverter<std::set<T, C, A>>
{
};

template <class T, class C, class A>
struct default_converter<const std::set<T, C, A>&> : Quillex::CLuaArrayConverter<std::set<T, C, A>>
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

template <class T, class A>
struct default_converter<const std::vector<T, A>*> : Quillex::CLuaArrayPointerConverter<std::vector<T, A>>
{
};

}

#endif
