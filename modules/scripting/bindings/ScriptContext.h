#ifndef QUILLEX_BINDINGS_SCRIPTCONTEXT_H
#define QUILLEX_BINDINGS_SCRIPTCONTEXT_H

// The bound EnterContext and LeaveContext of every API object. A script's
// entry is recorded in its state's record, so the end of the outermost call
// leaves whatever the script did not (StateRecord.h), and a script's Leave
// can only undo an Enter of its own call: a bare Enter cannot stop the
// frames for good, and a bare Leave cannot unlock a section the thread does
// not hold.
//
// A call that ends with contexts still entered gets a Warning line. A script
// that leaks on every tick would write one every tick, so the line is
// written the first time a script leaks from one place (the running script
// and where in its text it entered the first context left held), then once
// per kLeakRepeatsPerLine repeats, saying how many there were since.

#include <cstdint>

struct lua_State;

namespace Quillex
{

struct CStateRecord;

/// Leaks of one script and place between two Warning lines after the first.
constexpr std::uint64_t kLeakRepeatsPerLine = 100;

/// Enters `api`'s context for the running call on `lua`'s state.
void EnterScriptContext(lua_State* lua, void* api, void (*enter)(void*), void (*leave)(void*));
/// Leaves the running call's innermost entry of `api`; a Lua error reading
/// "LeaveContext without EnterContext on <name>" when it has none.
void LeaveScriptContext(lua_State* lua, void* api, const char* name);

/// Leaves what the outermost call ending on `record` left entered
/// (CStateRecord::ReleaseContexts) and writes its Warning line as above.
void ReleaseScriptContexts(CStateRecord& record) noexcept;

/// The two entries to bind for the API class `Api`, named `Name` in the
/// Lua error: `.def("EnterContext", &CScriptContext<G, kName>::Enter)`.
template <class Api, const char* Name>
struct CScriptContext
{
    /// The bound EnterContext.
    static void Enter(Api& api, lua_State* lua) { EnterScriptContext(lua, &api, &EnterOf, &LeaveOf); }
    /// The bound LeaveContext.
    static void Leave(Api& api, lua_State* lua) { LeaveScriptContext(lua, &api, Name); }

private:
    static void EnterOf(void* api) { static_cast<Api*>(api)->EnterContext(); }
    static void LeaveOf(void* api) { static_cast<Api*>(api)->LeaveContext(); }
};

}

#endif
