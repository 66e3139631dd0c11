#include "scripting/bindings/ScriptContext.h"

#include "scripting/StateRecord.h"

#include <luabind/error.hpp>

#include <lua.hpp>

namespace Quillex
{

void EnterScriptContext(lua_State* lua, void* api, void (*enter)(void*), void (*leave)(void*))
{
    CStateRecord::Of(lua).EnterContext(api, enter, leave);
}

void LeaveScriptContext(lua_State* lua, void* api, const char* name)
{
    if (CStateRecord::Of(lua).LeaveContext(api))
        return;
    // luabind turns this into a Lua error with the message on the stack.
    lua_pushfstring(lua, "LeaveContext without EnterContext on %s", name);
    throw luabind::error(lua);
}

}
