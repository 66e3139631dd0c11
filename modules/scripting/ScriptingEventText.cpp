/*
 * Runs an event's script text in an interpretor and turns failures, C++ exceptions included, into
 * an error record and a log line. Execute and Run take a script call guard, then pass through
 * ExecuteGuarded, RaiseSafely and RaiseIn, which picks between the direct route of the event's own
 * Lua interpretor and the general one. A revision number ties the compiled function to the text: a
 * new text or a reload draws a new number, so the next load does not use the old function.
 * References kept in the Lua state are released through the interpretor found at construction.
 */
#include "scripting/ScriptingEventText.h"

#include "scripting/EventChunks.h"
#include "scripting/LUABindInterpretor.h"
#include "scripting/RunningScript.h"
#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingLog.h"
#include "scripting/ScriptingParameters.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>

#include <exception>

namespace TorvaneApi
{

// A null parent is accepted here and leaves both interpretor pointers null, but Compile, and
// Execute on an active event, use the parent without testing it.
CScriptingEventText::CScriptingEventText(IScriptingObject* parent, const std::string& name, const std::string& theType)
    : chunkRevision(Quillex::CEventChunks::NewRevision()), luaInterpretor(nullptr)
{
    SetName(name);
    parentObject = parent;
    parentInterpretor = parent != nullptr ? parent->GetParentInterpretor() : nullptr;
    // The cast gives null for an interpretor of another kind; RaiseIn then takes its general route
    // and there are no references to release.
    luaInterpretor = dynamic_cast<CLUABindInterpretor*>(parentInterpretor);
    this->type = theType;
    eventTypeID = 1;
    ParametersSet();
}

CScriptingEventText::~CScriptingEventText()
{
    // The references hold the function and the value in the state for as
    // long as the event lives; a closed or replaced state took them along.
    if (luaInterpretor != nullptr)
    {
        const Quillex::CLuaState& lua = luaInterpretor->GetLua();
        chunkRef.Release(lua.Get(), lua.Serial());
        valueRef.Release(lua.Get(), lua.Serial());
        for (CKeptName& kept : keptNames)
            kept.ref.Release(lua.Get(), lua.Serial());
    }
    ParametersRemove();
}

const Core::CPropertyTable& CScriptingEventText::ClassProperties()
{
    // Built once, on the first call, and shared by all events of this class. The setter of
    // "Active" compares the exact text: "True" activates, while anything else, such as "true" or
    // "1", deactivates.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CScriptingEventText>("CScriptingEventText", "ScriptingEventText")
            .Linked("Name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The name of the event",
                    [](CScriptingEventText& event) { return event.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The type of the event. Each type defines methods of execution of the contained script code",
                    [](CScriptingEventText& event) { return event.GetType(); }, nullptr)
            .Linked("Active", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "Tells if this script is active or not. An active script will run each time the scripting event "
                    "is raised. If there is an error while executing, the event becomes inactive and it needs to be "
                    "manually set to active at later time",
                    [](CScriptingEventText& event) { return std::string(event.IsActive() ? "True" : "False"); },
                    [](CScriptingEventText& event, const std::string& text) { event.SetActive(text == "True"); })
            .Options({"False", "True"})
            .Stored("Prefab_state", Core::CPT_STRING,
                    Core::CPropertyTable::HIDDEN | Core::CPropertyTable::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

// The revision changes even when the new text equals the old one.
void CScriptingEventText::SetScriptingText(const std::string& text)
{
    scriptingText = text;
    chunkRevision = Quillex::CEventChunks::NewRevision();
}

void CScriptingEventText::ParametersSet()
{
    // Removing first lets a repeated call replace the collection without leaking it; pointers to
    // the old collection are invalid afterwards.
    ParametersRemove();
    parameters = new CScriptingParameters();
}

// Setting the pointer to null makes a second call harmless and tells PublishGlobals that there are
// no parameters to set.
void CScriptingEventText::ParametersRemove()
{
    delete parameters;
    parameters = nullptr;
}

// The text stays as it is; only the revision moves on, so the same text is compiled afresh in the
// new state.
void CScriptingEventText::Reload()
{
    chunkRevision = Quillex::CEventChunks::NewRevision();
}

int CScriptingEventText::LoadChunk(lua_State* state) const
{
    return Quillex::CEventChunks::Load(state, this, chunkRevision, scriptingText);
}

std::vector<CScriptingEventText::CKeptName>& CScriptingEventText::KeptGlobalNames(std::size_t count)
{
    if (keptNames.size() > count && luaInterpretor != nullptr)
    {
        // Surplus references are released before the resize drops their entries: with five kept
        // names and a count of 3, entries 3 and 4 are released, then the vector is cut to three.
        const Quillex::CLuaState& lua = luaInterpretor->GetLua();
        for (std::size_t index = count; index < keptNames.size(); ++index)
            keptNames[index].ref.Release(lua.Get(), lua.Serial());
    }
    keptNames.resize(count);
    return keptNames;
}

int CScriptingEventText::LoadChunk(lua_State* state, std::uint64_t serial)
{
    return Quillex::CEventChunks::Load(state, serial, chunkRef, this, chunkRevision, scriptingText);
}

void CScriptingEventText::PublishGlobals(IScriptingInterpretor& interpretor)
{
    interpretor.SetGlobal("_event", static_cast<Core::CBase&>(*this));
    if (parameters == nullptr)
        return;
    // A parameter named "speed" becomes the global "_speed". Values are set anew on each call, so
    // a script sees the parameters as they stand at that raise.
    for (int index = 0; index < parameters->GetNumProperties(); ++index)
    {
        const Core::CCoreProperty* parameter = parameters->GetProperty(index);
        interpretor.SetGlobal("_" + parameter->GetName(), parameter->GetValue());
    }
}

// The event's own Lua interpretor gets the whole event through RaiseEvent, without PublishGlobals.
// Any other interpretor must have the globals set first, because the script reads them while it
// runs.
bool CScriptingEventText::RaiseIn(IScriptingInterpretor& interpretor, CScriptingError_Struct& error)
{
    if (&interpretor == parentInterpretor && luaInterpretor != nullptr)
        return luaInterpretor->RaiseEvent(*this, &error);
    PublishGlobals(interpretor);
    return interpretor.ExecuteEvent(this, &error);
}

bool CScriptingEventText::RaiseSafely(IScriptingInterpretor& interpretor, CScriptingError_Struct& error)
{
    // Out of memory in C++ (a script's huge text in a global) or an engine
    // refusal while publishing: the raise fails like a script error.
    try
    {
        // An ordinary script failure returns false from here with the record as the interpretor
        // filled it; only exceptions reach the lines below the handlers.
        return RaiseIn(interpretor, error);
    }
    catch (const Core::CCoreException& failure)
    {
        error.errorText = failure.GetDescription();
    }
    catch (const std::exception& failure)
    {
        error.errorText = failure.what();
    }
    catch (...)
    {
        error.errorText = "unknown exception";
    }
    // An exception brings no script line with it, so the record says 0 instead of keeping a number
    // from earlier use.
    error.line = 0;
    SetActive(false);
    return false;
}

void CScriptingEventText::Execute(CScriptingError_Struct* error)
{
    // The script may remove this event, its object or its process: their
    // destruction waits for this guard, so `this` stays valid to the end.
    Quillex::CScriptCallGuard guard;
    ExecuteGuarded(error);
}

// The caller must hold a script call guard, since members are still read after the script has run.
// An inactive event returns at once and leaves `error` untouched, so an unchanged record does not
// prove that the script ran.
void CScriptingEventText::ExecuteGuarded(CScriptingError_Struct* error)
{
    if (!active)
        return;
    IScriptingInterpretor* interpretor = parentObject->GetParentInterpretor();
    const Quillex::CRunningScript running("event", GetName(), &parentObject->GetName());
    CScriptingError_Struct local;
    // The log line needs the details even when the caller passes null, so a local record stands
    // in. Failures are logged either way, unlike in Compile.
    CScriptingError_Struct& record = error != nullptr ? *error : local;
    if (!RaiseSafely(*interpretor, record))
        Quillex::LogScriptingError("Scripting event '" + GetName() + "' of '" + parentObject->GetName() +
                                   "' failed at line " + std::to_string(record.line) + ": " + record.errorText);
}

void CScriptingEventText::Compile(CScriptingError_Struct* error)
{
    // A caller that passes a record gets the failure there and nothing is logged; without one, the
    // log is the only place it shows. An inactive event is compiled too.
    if (error != nullptr)
    {
        parentObject->GetParentInterpretor()->CompileEvent(this, error);
        return;
    }
    CScriptingError_Struct local;
    if (!parentObject->GetParentInterpretor()->CompileEvent(this, &local))
        Quillex::LogScriptingError("Scripting event '" + GetName() + "' of '" + parentObject->GetName() +
                                   "' does not compile at line " + std::to_string(local.line) + ": " +
                                   local.errorText);
}

// Returns 0 when the event is still active after the run, else 1. An event that was inactive
// beforehand gives 1 without running, and so does a script that switches its own event off. The
// guard here also covers the final read of `active`, after the script may have removed the event.
int CScriptingEventText::Run(const char*)
{
    Quillex::CScriptCallGuard guard;
    if (!active)
        return 1;
    ExecuteGuarded(nullptr);
    return active ? 0 : 1;
}

}
