#include "scripting/LuaState.h"

#include "scripting/BudgetedLibrary.h"
#include "scripting/ChunkLoader.h"
#include "scripting/ConstructorGuard.h"
#include "scripting/LuaRegistrations.h"
#include "scripting/RunningScript.h"
#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptWatchdog.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"
#include "scripting/TorvaneAPIApplication.h"
#include "scripting/sandbox/ScriptLibraries.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>

#include <luabind/detail/class_registry.hpp>
#include <luabind/luabind.hpp>

#include "scripting/bindings/LuaConverters.h"
#include "scripting/bindings/ScriptContext.h"

#include <lua.hpp>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <exception>
#include <iterator>
#include <mutex>
#include <typeinfo>

namespace Quillex
{

namespace
{

#define SOURCE_FILE "LUABindInterpretor"

/// Opening states one at a time: luabind's class-id registry is process-wide.
std::mutex openLock;
std::atomic<int> openStates{0};
std::atomic<std::uint64_t> lastSerial{0};

int LogPanic(lua_State* state)
{
    const char* text = lua_tostring(state, -1);
    LogScriptingError(std::string("Unprotected Lua error: ") + (text != nullptr ? text : "(no message)"));
    return 0;
}

/// The error value on top of the stack as text; a value without a text form
/// is named by its type, as the Lua interpreter does.
std::string ErrorValueText(lua_State* state)
{
    std::size_t length = 0;
    if (lua_type(state, -1) == LUA_TSTRING || lua_type(state, -1) == LUA_TNUMBER)
    {
        const char* text = lua_tolstring(state, -1, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(state, -1) + " value)";
}

/// Fills `error` (when given) with `text`.
void FillError(const std::string& text, TorvaneApi::CScriptingError_Struct* error)
{
    if (error == nullptr)
        return;
    error->errorText = text;
    error->line = CLuaState::ErrorLine(text);
}

/// Reads the number at `at` in `text` into `n` when digits (no more than a
/// line number has) and a colon stand there.
bool ReadLineNumber(const std::string& text, std::string::size_type at, int& n)
{
    std::string::size_type end = at;
    while (end < text.size() && end - at < 9 && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    if (end == at || end >= text.size() || text[end] != ':')
        return false;
    n = std::stoi(text.substr(at, end - at));
    return true;
}

/// The line the engine reports for Lua's line `n` (a stored script's line
/// breaks count twice).
int ReportedLine(int n) { return n <= 1 ? n : n / 2 + 1; }

/// Restarts the collector (the script may have stopped it) and collects.
int CollectAll(lua_State* state)
{
    lua_gc(state, LUA_GCRESTART, 0);
    lua_gc(state, LUA_GCCOLLECT, 0);
    return 0;
}

/// What the protected body needs, and what it brings back.
struct CProtectedCall
{
    const std::function<void(lua_State*)>* body;
    std::exception_ptr failure;
};

/// The C function lua_pcall runs: C++ exceptions must not cross Lua's C
/// frames, so they are caught here and raised again after the call.
int ProtectedTrampoline(lua_State* state)
{
    CProtectedCall* call = static_cast<CProtectedCall*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    try
    {
        (*call->body)(state);
    }
    catch (...)
    {
        call->failure = std::current_exception();
    }
    return 0;
}

/// Room a state's bindings take when it opens (about 1.9 MB measured, all
/// registration tables run), twice over.
constexpr std::uint64_t kOpenedStateBytes = 4 * 1024 * 1024;

/// Room the recovery collection may take beyond the caps: what the
/// finalisers' machinery needs (a coroutine, the stack under them) many
/// times over, and a little for what the finalisers themselves make.
constexpr std::size_t kRecoveryReserveBytes = 256 * 1024;

/// Logs that the recovery collection of the running script's state failed
/// with the error on top of the stack.
void LogRecoveryFailure(lua_State* state) noexcept
{
    try
    {
        LogScriptingError(CRunningScript::Name() +
                          ": the collection after its refused allocation failed: " + ErrorValueText(state));
    }
    catch (...)
    {
        // No memory for the line.
    }
}

/// After a call in which the allocator refused a block: two full
/// collections, with a fresh budget and the caps raised by the reserve, so
/// that what the script no longer holds is given back before the next call.
/// An object with a finaliser (every bound object has one) keeps its memory
/// until the finaliser has run, and the emergency collection Lua makes on a
/// refusal runs none: the first collection runs them, the second frees
/// their objects. A finaliser that fails there, for want of memory too, is
/// logged and dropped (see BudgetedLibrary.h). Both restart the collector,
/// which the script may have stopped.
void Recover(CStateRecord& record, lua_State* state) noexcept
{
    record.EndCall();
    record.StartCall(state);
    record.reserve = kRecoveryReserveBytes;
    record.recovering = true;
    for (int i = 0; i < 2; ++i)
    {
        lua_pushcfunction(state, CollectAll);
        if (lua_pcall(state, 0, 0, 0) != LUA_OK)
        {
            LogRecoveryFailure(state);
            lua_pop(state, 1);
        }
    }
    record.recovering = false;
    record.reserve = 0;
}

/// Sets a flag for its lifetime, however the scope ends.
class CFlagScope
{
public:
    explicit CFlagScope(bool& theFlag) : flag(theFlag) { flag = true; }
    CFlagScope(const CFlagScope&) = delete;
    CFlagScope& operator=(const CFlagScope&) = delete;
    ~CFlagScope() { flag = false; }

private:
    bool& flag;
};

/// Counts one call into a state, beside the thread's script call guard; the
/// outermost one starts the state's budget afresh (nested calls share it),
/// and at its end gives back what the script no longer holds when the
/// allocator refused a block meanwhile (see Recover). Every scripting
/// process belongs to the scene (the scene's stage makes them and a scene
/// load removes them all), so the GUI windows a call makes are the scene's
/// and go with it.
class CStateCall
{
public:
    CStateCall(CStateRecord& theRecord, lua_State* theState)
        : record(theRecord), state(theState), recovers(!theRecord.opening && !theRecord.closing),
          owner(CTorvaneAPIApplication::GetGuiOwners(), TorvaneApi::GUI_OWNER_SCENE)
    {
        if (record.depth++ == 0)
            record.StartCall(state);
    }
    CStateCall(const CStateCall&) = delete;
    CStateCall& operator=(const CStateCall&) = delete;
    ~CStateCall()
    {
        // Still inside the call: what the finalisers ask for waits for it.
        if (recovers && record.depth == 1 && record.refusals != 0)
            Recover(record, state);
        if (--record.depth == 0)
        {
            ReleaseScriptContexts(record);
            record.EndCall();
        }
    }

private:
    CStateRecord& record;
    lua_State* state;
    /// False for a call made while the state opens (its half-made bindings
    /// must not be finalised) or closes (lua_close collects everything).
    const bool recovers;
    TorvaneApi::CGUIOwnerScope owner;
};

template <class T>
bool IsClassRegistered(lua_State* state)
{
    return luabind::detail::class_registry::get_registry(state)->find_class(luabind::type_id(typeid(T))) != nullptr;
}

/// Sets the global `name` to `value` when the value's class is bound; a null
/// value stays nil, and so does one whose class is not bound yet (pushing it
/// would raise a Lua error), with a line in the log.
template <class T>
void SetObjectGlobal(const CLuaState& lua, const char* name, T* value, const char* className)
{
    if (value == nullptr)
        return;
    if (!IsClassRegistered<T>(lua.Get()))
    {
        LogScriptingWarning(std::string("Lua global '") + name + "' is left nil: the class " + className +
                            " is not registered");
        return;
    }
    lua.Protected(std::string("Setting the Lua global '") + name + "'",
                  [&](lua_State* state) { luabind::globals(state)[name] = value; });
}

}

CLuaState::CLuaState() : state(nullptr), record(std::make_unique<CStateRecord>()) {}

CLuaState::~CLuaState() { Close(); }

void CLuaState::Open()
{
    // Outside the lock: the old state's finalisers run script code, which
    // may ask for anything, a reload of this very state included.
    Close();
    std::lock_guard<std::mutex> lock(openLock);
    record->budget = CScriptLimits::InstructionBudget();
    record->cap = static_cast<std::size_t>(CScriptLimits::MemoryLimitBytes());
    record->timeBudgetMS = CScriptLimits::TimeBudgetMS();
    record->inUse = 0;
    record->StartCall(nullptr);
    // A memory error leaves a registration step by Lua's long jump, past the
    // destructors of the binding library's C++ objects, which then leak: a
    // state that would reach the cap of all states while its bindings are
    // made is refused before it opens, with their room kept in hand.
    const std::uint64_t totalCap = CScriptLimits::TotalMemoryLimitBytes();
    if (totalCap != 0 && CStateRecord::TotalInUse() + kOpenedStateBytes > totalCap)
    {
        const std::string refusal = "LUA interpretor state cannot be created: not enough memory: the scripts reached "
                                    "their total memory limit of " + std::to_string(totalCap / (1024 * 1024)) +
                                    " MB (all Lua states together)";
        LogScriptingError(refusal);
        Core::ThrowApiError(Core::E_NOT_ENOUGH_MEMORY, refusal, "CLUABindInterpretor::InitInterpretor", SOURCE_FILE,
                            __LINE__);
    }
    state = lua_newstate(CStateRecord::Allocate, record.get());
    if (state == nullptr)
        Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION, "LUA interpretor state cannot be created",
                            "CLUABindInterpretor::InitInterpretor", SOURCE_FILE, __LINE__);
    ++openStates;
    record->serial = ++lastSerial;
    lua_atpanic(state, LogPanic);
    // Set once on the main thread: every coroutine made later inherits it.
    // The time budget needs it too: the watchdog shortens its period.
    if (record->budget != 0 || record->timeBudgetMS != 0)
        lua_sethook(state, CStateRecord::CountHook, LUA_MASKCOUNT, CStateRecord::kHookPeriod);
    if (record->timeBudgetMS != 0)
        CScriptWatchdog::Watch(*record);
    const CFlagScope opening(record->opening);
    // Under the cap of all states together a fresh state may find no
    // memory: every step that allocates in it runs protected, since an
    // unprotected memory error ends the process through the panic function.
    OpenStep("luabind", [](lua_State* lua) { luabind::open(lua); }, true, false);
    Sandbox();
    OpenStep("the budgeted functions", [](lua_State* lua) { CBudgetedLibrary::Install(lua); }, true);
    Register();
    SetGlobals();
}

void CLuaState::OpenStep(const char* what, const std::function<void(lua_State*)>& step, bool required,
                         bool closable)
{
    bool done = false;
    std::string cause;
    try
    {
        // A registration step's failure reads as it always has: its name.
        done = Protected(required ? std::string("Opening ") + what + " in a new Lua state" : std::string(what), step);
    }
    catch (const std::exception& failure)
    {
        cause = failure.what();
    }
    catch (...)
    {
        cause = "an unknown C++ exception";
    }
    // A registration step may fail alone, as it always could (its class is
    // missing, the log says why); no memory for it fails the whole state.
    if (cause.empty() && (done || (!required && !record->refused)))
        return;
    if (cause.empty())
    {
        char text[LUA_IDSIZE + 128] = "not enough memory";
        if (record->refused)
            record->DescribeRefusal(text, sizeof(text));
        cause = text;
    }
    if (closable)
        Close();
    else
        Abandon();
    Core::ThrowApiError(Core::E_NOT_ENOUGH_MEMORY,
                        std::string("LUA interpretor state cannot be created: ") + what + " failed: " + cause,
                        "CLUABindInterpretor::InitInterpretor", SOURCE_FILE, __LINE__);
}

void CLuaState::Close()
{
    if (state == nullptr)
        return;
    // lua_close runs the finalisers: as a call of their own, with a fresh
    // budget and the reserve of a recovery (a state closed at its cap would
    // drop them all), and what they ask for waits for the guard.
    CScriptCallGuard guard;
    record->closing = true;
    CStateCall call(*record, state);
    record->reserve = kRecoveryReserveBytes;
    lua_close(state);
    record->reserve = 0;
    CScriptWatchdog::Forget(*record);
    record->SetRunning(nullptr);
    record->closing = false;
    state = nullptr;
    record->serial = 0;
    --openStates;
}

void CLuaState::Abandon()
{
    if (state == nullptr)
        return;
    // Kept where they can be found for the process's life, in room taken
    // beforehand (the heap has just run out): so a leak check sees them
    // held, not lost.
    static lua_State* abandoned[64] = {};
    static std::atomic<unsigned> abandonedCount{0};
    const unsigned slot = abandonedCount++;
    if (slot < std::size(abandoned))
        abandoned[slot] = state;
    CScriptWatchdog::Forget(*record);
    record->SetRunning(nullptr);
    state = nullptr;
    record->serial = 0;
    --openStates;
}

std::uint64_t CLuaState::Serial() const { return record->serial; }

bool CLuaState::IsRunning() const { return record->depth > 0; }

bool CLuaState::IsClosing() const { return record->closing; }

bool CLuaState::Load(const char* text, std::size_t length, bool execute,
                     TorvaneApi::CScriptingError_Struct* error) const
{
    // The text is its own chunk name, so messages name the script by its
    // first line; "t" refuses precompiled chunks.
    return Load([&](lua_State* lua) { return CChunkLoader::LoadBuffer(lua, text, length, text); }, execute, error);
}

bool CLuaState::Load(const std::function<int(lua_State*)>& loader, bool execute,
                     TorvaneApi::CScriptingError_Struct* error) const
{
    CScriptCallGuard guard;
    CStateCall call(*record, state);
    const int top = lua_gettop(state);
    int status = loader(state);
    if (status == LUA_OK && execute)
        status = lua_pcall(state, 0, 0, 0);
    if (status != LUA_OK)
        Failed(status, error);
    lua_settop(state, top);
    return status == LUA_OK;
}

bool CLuaState::Call(int (*function)(lua_State*), void* argument, TorvaneApi::CScriptingError_Struct* error) const
{
    CScriptCallGuard guard;
    CStateCall call(*record, state);
    const int top = lua_gettop(state);
    lua_pushcfunction(state, function);
    lua_pushlightuserdata(state, argument);
    const int status = lua_pcall(state, 1, 0, 0);
    if (status != LUA_OK)
        Failed(status, error);
    lua_settop(state, top);
    return status == LUA_OK;
}

bool CLuaState::Protected(const std::string& what, const std::function<void(lua_State*)>& body) const
{
    CScriptCallGuard guard;
    CStateCall inState(*record, state);
    const int top = lua_gettop(state);
    CProtectedCall call{&body, nullptr};
    lua_pushcfunction(state, ProtectedTrampoline);
    lua_pushlightuserdata(state, &call);
    const int status = lua_pcall(state, 1, 0, 0);
    if (status != LUA_OK)
    {
        TorvaneApi::CScriptingError_Struct failure;
        Failed(status, &failure);
        if (status != LUA_ERRMEM)
            LogScriptingError(what + " failed: " + failure.errorText);
    }
    lua_settop(state, top);
    if (call.failure)
        std::rethrow_exception(call.failure);
    return status == LUA_OK;
}

void CLuaState::Failed(int status, TorvaneApi::CScriptingError_Struct* error) const
{
    if (status != LUA_ERRMEM)
    {
        FillError(ErrorValueText(state), error);
        return;
    }
    char text[LUA_IDSIZE + 128];
    if (record->refused)
        record->DescribeRefusal(text, sizeof(text));
    else
        std::snprintf(text, sizeof(text), "%s", ErrorValueText(state).c_str());
    LogScriptingError(CRunningScript::Name() + " failed: " + text);
    FillError(text, error);
}

int CLuaState::ErrorLine(const std::string& errorText)
{
    // A chunk named by its text reads [string "..."]:n: and the text, or the
    // message after it, may hold "]" or even "]: itself: the first "]:
    // followed by a number and a colon ends the chunk name.
    for (std::string::size_type at = errorText.find("\"]:"); at != std::string::npos;
         at = errorText.find("\"]:", at + 1))
    {
        int n = 0;
        if (ReadLineNumber(errorText, at + 3, n))
            return ReportedLine(n);
    }
    const std::string::size_type bracket = errorText.rfind(']');
    const std::string tail = bracket == std::string::npos ? errorText : errorText.substr(bracket + 1);
    const std::string::size_type first = tail.find(':');
    const std::string::size_type last = tail.rfind(':');
    if (first == std::string::npos || first == last)
        return 0;
    int n = 0;
    for (std::string::size_type i = first + 1; i <= last && std::isdigit(static_cast<unsigned char>(tail[i])); ++i)
        n = n * 10 + (tail[i] - '0');
    return ReportedLine(n);
}

int CLuaState::OpenStates() { return openStates.load(); }

void CLuaState::Sandbox()
{
    lua_pushcfunction(state, OpenScriptLibraries);
    if (lua_pcall(state, 0, 0, 0) != LUA_OK)
    {
        // Only a memory failure stops the opening: a state without its
        // sandbox must not run project scripts.
        const std::string text = ErrorValueText(state);
        Close();
        Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION, "Lua sandbox cannot be set up: " + text,
                            "CLUABindInterpretor::InitInterpretor", SOURCE_FILE, __LINE__);
    }
}

void CLuaState::Register()
{
    std::size_t count = 0;
    const CLuaRegistration* steps = GetLuaRegistrations(count);
    for (std::size_t i = 0; i < count; ++i)
        OpenStep(steps[i].name, steps[i].bind, false);
    GuardConstructors();
}

void CLuaState::GuardConstructors() const { Protected("Guarding the bound constructors", GuardBoundConstructors); }

void CLuaState::SetGlobals() const
{
    const CTorvaneAPIApplication& application = CTorvaneAPIApplication::Shared();
    // The application object is shared by every state; see its header.
    SetObjectGlobal(*this, "Torvane", const_cast<CTorvaneAPIApplication*>(&application), "Torvane");
    SetObjectGlobal(*this, "gapi", application.GetGraphicsInterface(), "IGraphicsInterface");
    SetObjectGlobal(*this, "papi", application.GetPhysicsInterface(), "IPhysicsInterface");
    SetObjectGlobal(*this, "sapi", application.GetSoundInterface(), "ISoundInterface");
    SetObjectGlobal(*this, "guiapi", application.GetGuiInterface(), "IGUIInterface");
    SetObjectGlobal(*this, "lapi", application.GetLogicInterface(), "ILogicInterface");
    SetObjectGlobal(*this, "scapi", application.GetScriptInterface(), "IScriptingInterface");
}

}
