/*
 * Runs Lua text and events for one interpretor and controls when its Lua state is opened, replaced
 * and closed. Text and buffers go through RunText, events through RunEventScript, which picks the
 * kept chunk or the source text; both end in CLuaState::Load, where `execute` tells a run from a
 * mere compile. InitInterpretor and Reload do not replace the state under a running script: they
 * queue themselves with CScriptCallGuard and start over once it is idle. Teardown takes objects
 * first, then files, then the state.
 */
#include "scripting/LUABindInterpretor.h"

#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingBinder.h"
#include "scripting/ScriptingEventText.h"
#include "scripting/ScriptingLog.h"

#include <Core/PropertyTable.h>

#include <functional>
#include <string>

namespace TorvaneApi
{

namespace
{

#define SOURCE_FILE "LUABindInterpretor"

}

CLUABindInterpretor::CLUABindInterpretor(IScriptingProcess* parent, const std::string& name, const std::string& theType)
    : lua(new Quillex::CLuaState())
{
    SetName(name);
    parentProcess = parent;
    this->type = theType;
}

CLUABindInterpretor::~CLUABindInterpretor()
{
    // Set before anything is removed: a script or finaliser run by the steps below may ask for a
    // reload, and RefusesRenewal must already turn it away.
    destroying = true;
    // Queued reloads hold a bare `this`; left in the queue they would run on a freed interpretor.
    Quillex::CScriptCallGuard::Forget(this);
    // Nothing may leave a destructor: a removal that fails (the heap ran
    // out) is logged, and the state still closes.
    auto quietly = [](const char* what, const std::function<void()>& step) noexcept {
        try
        {
            step();
        }
        catch (...)
        {
            try
            {
                Quillex::LogScriptingError(std::string("Closing an interpretor: ") + what + " failed");
            }
            catch (...)
            {
            }
        }
    };
    quietly("removing its objects", [this] { ObjectRemoveAll(); });
    // Their events hold references in the state: before it closes.
    Quillex::CScriptCallGuard::RunPendingOf(this);
    quietly("removing its files", [this] { ScriptingFileRemoveAll(); });
    lua->Close();
    // The finalisers may have asked for something of this interpretor.
    Quillex::CScriptCallGuard::Forget(this);
}

const Core::CPropertyTable& CLUABindInterpretor::ClassProperties()
{
    typedef CLUABindInterpretor I;
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<I>("CLUABindInterpretor", SOURCE_FILE, &Core::CBase::ClassProperties())
            .Linked("Name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The name of the interpretor",
                    [](I& interpretor) { return interpretor.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The language type of the interpretor",
                    [](I& interpretor) { return interpretor.GetType(); }, nullptr)
            .Stored("Prefab_state", Core::CPT_STRING,
                    Core::CPropertyTable::HIDDEN | Core::CPropertyTable::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

bool CLUABindInterpretor::RefusesRenewal(const char* what)
{
    // `what` is worded to fit the log line: a reload of 'Main' during destruction gives
    // "Interpretor 'Main' ignores a reload: it is being destroyed".
    if (!destroying && !lua->IsClosing())
        return false;
    Quillex::LogScriptingWarning("Interpretor '" + GetName() + "' ignores " + what +
                                 (destroying ? ": it is being destroyed" : ": its Lua state is being closed"));
    return true;
}

void CLUABindInterpretor::InitInterpretor()
{
    if (RefusesRenewal("a new Lua state"))
        return;
    if (lua->IsRunning())
    {
        Quillex::LogScriptingWarning("Interpretor '" + GetName() +
                                     "' opens its new Lua state once the running script has returned");
        // The queued call starts from the top, so the refusal and running checks are made again
        // then; filing it under `this` lets the destructor drop it.
        Quillex::CScriptCallGuard::RunWhenIdle(this, [this] { InitInterpretor(); });
        return;
    }
    lua->Open();
}

void CLUABindInterpretor::ApplyBindings(const std::vector<IScriptingBinder*>* binders)
{
    if (binders == nullptr)
        return;
    for (IScriptingBinder* binder : *binders)
        binder->Bind(lua->Get());
    lua->GuardConstructors();
}

void CLUABindInterpretor::Reload()
{
    if (RefusesRenewal("a reload"))
        return;
    if (lua->IsRunning())
    {
        Quillex::LogScriptingWarning("Interpretor '" + GetName() + "' reloads once the running script has returned");
        Quillex::CScriptCallGuard::RunWhenIdle(this, [this] { Reload(); });
        return;
    }
    lua->Open();
    // A copy: an object's reload may not change the collection under the walk.
    for (IScriptingObject* object : ObjectGetAll())
        object->Reload();
}

bool CLUABindInterpretor::ExecuteEvent(IScriptingEvent* event, CScriptingError_Struct* error)
{
    // The script may remove its own event: the removal waits for this guard,
    // so the event is still there when its Active flag is cleared below.
    Quillex::CScriptCallGuard guard;
    // An inactive event counts as a failure but leaves `error` as it was.
    if (!event->IsActive())
        return false;
    if (RunEventScript(event, true, error))
        return true;
    // One failure switches the event off: later calls stop at the check above until something sets
    // it active again.
    event->SetActive(false);
    return false;
}

bool CLUABindInterpretor::CompileEvent(IScriptingEvent* event, CScriptingError_Struct* error)
{
    // Active is neither asked nor cleared here, so a text that does not compile leaves the event
    // as it was.
    return RunEventScript(event, false, error);
}

bool CLUABindInterpretor::ExecuteText(std::string text, CScriptingError_Struct* error)
{
    return RunText(text.c_str(), text.size(), true, error);
}

bool CLUABindInterpretor::ExecuteBuffer(const char* buffer, int length, CScriptingError_Struct* error)
{
    // Checked before the cast: a length of -1 would become the largest std::size_t. Zero passes as
    // an empty text; a refusal here leaves `error` untouched.
    if (buffer == nullptr || length < 0)
        return false;
    return RunText(buffer, static_cast<std::size_t>(length), true, error);
}

bool CLUABindInterpretor::CompileText(const std::string& text, CScriptingError_Struct* error)
{
    return RunText(text.c_str(), text.size(), false, error);
}

void CLUABindInterpretor::ReleaseApiObject() { RemoveAllAndClose(); }

bool CLUABindInterpretor::RunEventScript(IScriptingEvent* event, bool execute, CScriptingError_Struct* error)
{
    IScriptingEventText* text = dynamic_cast<IScriptingEventText*>(event);
    // Nothing to run counts as success, so ExecuteEvent leaves such an event active.
    if (event->GetEventTypeID() != 1 || text == nullptr)
        return true;
    // RunText returns on the closed state before it looks at the null text; the call is made for
    // its error message.
    if (lua->Get() == nullptr)
        return RunText(nullptr, 0, execute, error);
    // A text event keeps its compiled chunk from one run to the next.
    if (CScriptingEventText* kept = dynamic_cast<CScriptingEventText*>(text))
        return lua->Load([kept](lua_State* state) { return kept->LoadChunk(state); }, execute, error);
    const std::string& source = text->GetScriptingText();
    return RunText(source.c_str(), source.size(), execute, error);
}

bool CLUABindInterpretor::RunText(const char* text, std::size_t length, bool execute,
                                  CScriptingError_Struct* error) const
{
    if (lua->Get() == nullptr)
    {
        if (error != nullptr)
        {
            error->errorText = "The interpretor '" + objectName + "' has no open Lua state";
            error->line = 0;
        }
        return false;
    }
    return lua->Load(text, length, execute, error);
}

// Unlike the destructor, this lets an exception from a removal out, and the steps after it are
// then skipped.
void CLUABindInterpretor::RemoveAllAndClose()
{
    ObjectRemoveAll();
    ScriptingFileRemoveAll();
    lua->Close();
}

}
