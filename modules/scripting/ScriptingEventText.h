#ifndef QUILLEX_SCRIPTINGEVENTTEXT_H
#define QUILLEX_SCRIPTINGEVENTTEXT_H

#include "scripting/EventChunks.h"

#include <TorvaneApi/Scripting.h>

#include <cstdint>
#include <string>
#include <vector>

struct lua_State;

namespace TorvaneApi
{

class CLUABindInterpretor;

/// The scripting event of type "LUAText": Lua text run in the interpretor of
/// its scripting object, with itself as `_event` and each parameter as a
/// global "_" + name. A failed run is logged and leaves the event inactive.
class CScriptingEventText : public IScriptingEventText
{
public:
    /// An active event named `name` of type `type` under `parent`, with an
    /// empty parameter collection and no text.
    CScriptingEventText(IScriptingObject* parent, const std::string& name, const std::string& theType);
    CScriptingEventText(const CScriptingEventText&) = delete;
    CScriptingEventText& operator=(const CScriptingEventText&) = delete;
    ~CScriptingEventText() override;

    /// Replaces the text; the function compiled from the old one is no longer used.
    void SetScriptingText(const std::string& text) override;
    void ParametersSet() override;
    void ParametersRemove() override;
    IScriptingEvent* Clone() override { return nullptr; }
    void Execute(CScriptingError_Struct* error) override;
    void Compile(CScriptingError_Struct* error) override;
    /// Drops the compiled function: the interpretor's state has been replaced.
    void Reload() override;
    int Run(const char* parameters) override;
    /// Nothing to release.
    void ReleaseApiObject() override {}

    /// Pushes the function compiled from the text (kept from an earlier call
    /// in the same state) or the compile error; the status of the compile.
    int LoadChunk(lua_State* state) const;
    /// As LoadChunk in the state numbered `serial` (see CLuaState::Serial),
    /// found through a registry reference the event keeps for that state.
    int LoadChunk(lua_State* state, std::uint64_t serial);
    /// The reference a raise keeps to this event's Lua value (`_event`).
    Quillex::CStateRef& LuaValueRef() { return valueRef; }

    /// A global's name as a Lua string a raise keeps in the state, with the
    /// name it was made from ("event", or a parameter's name).
    struct CKeptName
    {
        std::string name;
        Quillex::CStateRef ref;
    };
    /// The names a raise sets, `count` of them (the first "_event", then
    /// one per parameter in order); the ones past `count` are dropped.
    std::vector<CKeptName>& KeptGlobalNames(std::size_t count);

    /// The declared properties: "Name", "Type", "Active" and the hidden "Prefab_state".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Sets `_event` and the parameter globals in `interpretor`.
    void PublishGlobals(IScriptingInterpretor& interpretor);
    /// Execute under the caller's script call guard.
    void ExecuteGuarded(CScriptingError_Struct* error);
    /// Sets the globals and runs the script in `interpretor`; false when it failed.
    bool RaiseIn(IScriptingInterpretor& interpretor, CScriptingError_Struct& error);
    /// RaiseIn with a C++ exception turned into a failure in `error` (the
    /// event goes inactive), so none leaves the event.
    bool RaiseSafely(IScriptingInterpretor& interpretor, CScriptingError_Struct& error);

    int64_t chunkRevision;   ///< the revision the compiled function must carry
    /// The parent interpretor when it is a Lua one (found once: a raise
    /// should not pay for a type test), else null.
    CLUABindInterpretor* luaInterpretor;
    Quillex::CStateRef chunkRef;   ///< the compiled function, for a raise
    Quillex::CStateRef valueRef;   ///< the event's Lua value, for a raise
    std::vector<CKeptName> keptNames;   ///< see KeptGlobalNames
};

}

#endif
