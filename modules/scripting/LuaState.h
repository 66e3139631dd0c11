#ifndef QUILLEX_LUASTATE_H
#define QUILLEX_LUASTATE_H

// One interpretor's Lua state: opened with the binding library, the standard
// libraries minus what lets a project script reach the operating system or
// native code, the engine's class registrations and the engine globals; and
// the protected ways of running text in it. Every call into the state holds
// a CScriptCallGuard, so that what a script destroys or reloads waits until
// the outermost call has returned. Each outermost call runs under the
// state's instruction and time budgets and the state under its memory cap
// (see ScriptLimits.h, StateRecord.h and ScriptWatchdog.h).

#include <TorvaneApi/Scripting.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct lua_State;

namespace Quillex
{

struct CStateRecord;

/// A sandboxed Lua state with the engine's classes and globals.
class CLuaState
{
public:
    CLuaState();
    CLuaState(const CLuaState&) = delete;
    CLuaState& operator=(const CLuaState&) = delete;
    /// Closes the state when one is open.
    ~CLuaState();

    /// Opens a new state, closing an open one first, with the library-wide
    /// limits as they are now. The opening is serialised process-wide (the
    /// binding library's class registry is shared by all states); the
    /// closing is not, since the old state's finalisers run script code.
    /// Throws E_INVALID_OPERATION when no state can be created; an exception from a
    /// registration step leaves the state as far as it got.
    void Open();
    /// Closes the state when one is open. Its finalisers run under a fresh
    /// budget, with a little memory beyond the caps, and a call guard: what
    /// they ask for waits until the state is closed, and reloads they ask
    /// for are ignored (see IsClosing).
    void Close();
    /// The open state, or null.
    lua_State* Get() const { return state; }
    /// A number no other state opened in the process has had (0 while none
    /// is open): what C++ keeps about one state (registry references) is
    /// tied to it, since a new state may take the old one's address.
    std::uint64_t Serial() const;
    /// True while a call into this state is under way (closing it then would
    /// pull the state out from under the running script).
    bool IsRunning() const;
    /// True while the state is being closed: a reload asked for by one of its
    /// finalisers would open a new state inside the close.
    bool IsClosing() const;

    /// Compiles `length` characters of `text` (text only: precompiled chunks
    /// are refused; under the budgets and the chunk limit, see
    /// ChunkLoader.h) and, when `execute`, runs the chunk. The text is also the
    /// chunk name, so `text` must end with a zero character after `length`.
    /// On failure fills `error` when given and answers false. The Lua stack
    /// is left as it was found.
    bool Load(const char* text, std::size_t length, bool execute, TorvaneApi::CScriptingError_Struct* error) const;
    /// As Load, with `loader` pushing the chunk (or the error value) and
    /// answering the status of its compile: for chunks kept compiled.
    bool Load(const std::function<int(lua_State*)>& loader, bool execute,
              TorvaneApi::CScriptingError_Struct* error) const;
    /// Runs `function` inside one protected call, with `argument` as its only
    /// (light userdata) argument and no results; on a Lua error fills `error`
    /// as Load does and answers false. The Lua stack is left as it was found.
    /// For hot paths that do several steps in one call: `function` must not
    /// let a C++ exception reach Lua.
    bool Call(int (*function)(lua_State*), void* argument, TorvaneApi::CScriptingError_Struct* error) const;
    /// Runs `body` with the state inside a protected call, so that a Lua
    /// error it raises (an unregistered class, a script's metamethod) is
    /// logged under `what` instead of ending the process. A C++ exception
    /// from `body` leaves through this call. False when a Lua error was raised.
    bool Protected(const std::string& what, const std::function<void(lua_State*)>& body) const;

    /// Wraps the constructors of the classes bound since the last call, so
    /// that a script reaches them only with a new object of their class (see
    /// ConstructorGuard.h). Opening runs it after the registration steps; a
    /// caller that binds further classes into the open state runs it after.
    void GuardConstructors() const;

    /// The line to report for an error text: the number after the chunk
    /// name, n when n is 1 or less, otherwise n / 2 + 1.
    static int ErrorLine(const std::string& errorText);
    /// How many states are open in the process (states end with the module).
    static int OpenStates();

private:
    /// Runs one step of Open protected. A step that runs out of memory (under
    /// the caps) or throws a C++ exception, or a `required` one that fails at
    /// all, closes the state and throws E_NOT_ENOUGH_MEMORY: a half-open
    /// state never runs scripts. A state whose `closable` is false there is
    /// abandoned instead (see Abandon).
    void OpenStep(const char* what, const std::function<void(lua_State*)>& step, bool required,
                  bool closable = true);
    /// Lets go of a state that cannot be closed, without lua_close: the
    /// binding library's own set-up is not exception-safe, and a state it
    /// left half made crashes in its finalisers. What the state holds stays
    /// allocated (and counted against the cap of all states): a few
    /// kilobytes, once the heap ran out.
    void Abandon();
    void Sandbox();
    void Register();
    void SetGlobals() const;
    /// What a failed call leaves: the error record filled (a refused
    /// allocation named with its script and line, and logged). The memory
    /// is given back when the outermost call ends.
    void Failed(int status, TorvaneApi::CScriptingError_Struct* error) const;

    lua_State* state;
    /// The limits, use and depth of the state; the allocator's user data,
    /// so it outlives every state opened here.
    std::unique_ptr<CStateRecord> record;
};

}

#endif
