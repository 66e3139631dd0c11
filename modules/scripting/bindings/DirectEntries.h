#ifndef QUILLEX_BINDINGS_DIRECTENTRIES_H
#define QUILLEX_BINDINGS_DIRECTENTRIES_H

// luabind's call of a bound entry builds a converter per argument, scores
// the argument list against every overload and only then calls: for the
// small entries scripts call in loops that costs more than the call. A
// direct entry takes the plain call itself, the argument list luabind would
// match (the objects checked as its converters check them, the values of
// destroyed objects and ended views refused alike), and hands every other
// call to the luabind function it stands in for, in the same call frame,
// so a refused call ends in luabind's own error. The direct entry keeps
// that function's upvalues, so it stays a luabind function with the same
// bindings to everything that looks.

#include "scripting/bindings/HandleStamps.h"
#include "scripting/bindings/LiveObjects.h"

#include <luabind/detail/inheritance.hpp>
#include <luabind/detail/object_rep.hpp>

#include <lua.hpp>

namespace Quillex
{

/// The object of the bound class T at `index` as a parameter `T&` (the
/// object operated on) takes it: a bound object that is not const, of T or
/// of a class cast to it, and current (see LiveObjects.h); null where that
/// parameter would not match.
template <class T>
T* MutableObjectAt(lua_State* state, int index)
{
    const luabind::detail::object_rep* instance = luabind::detail::get_instance(state, index);
    if (instance == nullptr || instance->is_const())
        return nullptr;
    const std::pair<void*, int> found = instance->get_instance(luabind::detail::registered_class<T>::id);
    if (found.second < 0 || found.first == nullptr)
        return nullptr;
    T* object = static_cast<T*>(found.first);
    if (destroyedObjectCount.load(std::memory_order_acquire) != 0 && !IsCurrentHandle(state, index, instance, object))
        return nullptr;
    return object;
}

/// The value of the value class T at `index` as a parameter `const T&`
/// takes it: a bound value of T that is no ended view; null where that
/// parameter would not match.
template <class T>
const T* ValueAt(lua_State* state, int index)
{
    const luabind::detail::object_rep* instance = luabind::detail::get_instance(state, index);
    if (instance == nullptr)
        return nullptr;
    const std::pair<void*, int> found = instance->get_instance(luabind::detail::registered_class<T>::id);
    if (found.second < 0 || found.first == nullptr || IsEndedView(state, index))
        return nullptr;
    return static_cast<const T*>(found.first);
}

/// Runs the luabind function the running direct entry stands in for, on
/// the running call's arguments, and answers its results (or raises its error).
int CallBoundFunction(lua_State* state);

/// Raises the Lua error for the exception being handled, as luabind does
/// for one that leaves a bound call. Only inside a catch block; call
/// lua_error with the pushed text once outside it.
void PushBoundException(lua_State* state);

/// Runs `call` (answering the number of results it pushed) for a direct
/// entry: an exception leaving it becomes the Lua error luabind makes of it.
template <class Call>
int RunDirect(lua_State* state, const Call& call)
{
    bool failed = false;
    int results = 0;
    try
    {
        results = call();
    }
    catch (...)
    {
        failed = true;
        PushBoundException(state);
    }
    if (failed)
        return lua_error(state);
    return results;
}

/// Puts the C function `entry` in the place of the member `name` of the
/// bound class `className` when that member is a luabind function of one
/// binding (otherwise nothing changes): `entry` takes that function's
/// upvalues and hands the calls it does not take to CallBoundFunction.
void UseDirectEntry(lua_State* state, const char* className, const char* name, lua_CFunction entry);

}

#endif
