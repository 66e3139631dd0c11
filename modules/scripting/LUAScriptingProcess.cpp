/*
 * Keeps a process's interpretors by name and routes their making and destruction through the
 * factories registered with its process factory. Adding looks up the factory by type name, and
 * removing looks it up again from the interpretor's own type. Removal has two stages: the
 * interpretor leaves the registry at once, and its destruction is handed to the call guard under
 * this process as owner. The destructor settles what the guard still holds for the process before
 * it releases the registry.
 */
#include "scripting/LUAScriptingProcess.h"
#include "scripting/LuaState.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"

#include "scripting/ScriptCallGuard.h"
#include "scripting/ScriptingFactories.h"

#include <Core/CoreException.h>
#include <Core/PropertyTable.h>

namespace TorvaneApi
{

namespace
{

#define SOURCE_FILE "LUAScriptingProcess"

const Core::CFailureSite site("CLUAScriptingProcess", SOURCE_FILE);

}

CLUAScriptingProcess::CLUAScriptingProcess(IScriptingInterface* theParent, IProcessFactory* factory,
                                           const std::string& name, const std::string& theType)
{
    // These members belong to the base class, so they are assigned here and not in an initialiser
    // list.
    this->parent = theParent;
    processFactory = factory;
    this->type = theType;
    SetName(name);
}

CLUAScriptingProcess::~CLUAScriptingProcess()
{
    // The guard is dealt with first, while the process and its registry are still whole, because
    // queued destructions were filed under this pointer.
    Quillex::CScriptCallGuard::Forget(this);
    // Interpretors removed earlier and not yet destroyed go with the process.
    Quillex::CScriptCallGuard::RunPendingOf(this);
    interpretors.Release();
}

const Core::CPropertyTable& CLUAScriptingProcess::ClassProperties()
{
    typedef CLUAScriptingProcess P;
    // Built on the first call and shared by all processes afterwards. The getters take the process
    // as an argument, so the table holds no instance.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<P>("CLUAScriptingProcess", SOURCE_FILE, &Core::CBase::ClassProperties())
            .Linked("Name", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The name of the process",
                    [](P& process) { return process.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY,
                    "The type of the language the process exposes",
                    [](P& process) { return process.GetType(); }, nullptr)
            .Stored("Prefab_state", Core::CPT_STRING,
                    Core::CPropertyTable::HIDDEN | Core::CPropertyTable::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

IScriptingInterpretor* CLUAScriptingProcess::InterpretorGet(const std::string& name)
{
    // An unknown name is reported as an error, so callers need no null check.
    IScriptingInterpretor* interpretor = interpretors.GetInstance(name);
    if (interpretor == nullptr)
        site.Fail(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no interpretor instance with the supplied name",
                  site.Function("InterpretorGet"), __LINE__);
    return interpretor;
}

std::vector<IScriptingInterpretor*> CLUAScriptingProcess::InterpretorGetAll()
{
    const std::list<IScriptingInterpretor*> all = interpretors.GetAll();
    return std::vector<IScriptingInterpretor*>(all.begin(), all.end());
}

IScriptingInterpretor* CLUAScriptingProcess::InterpretorAdd(const std::string& name, const std::string& typeName)
{
    IInterpretorFactory* factory = processFactory->GetInterpretorFactories().Find(typeName);
    if (factory == nullptr)
        site.Fail(Core::CCoreException::E_ITEM_NOT_FOUND,
                  "There is no scripting interpretor factory registered for the supplied type",
                  site.Function("InterpretorAdd"), __LINE__);
    // Checked before anything is created, so a duplicate name leaves the existing interpretor as
    // it was.
    if (interpretors.GetInstance(name) != nullptr)
        site.Fail(Core::CCoreException::E_ALREADY_EXISTS, "An interpretor with the supplied name already exists",
                  site.Function("InterpretorAdd"), __LINE__);
    // Every interpretor holds one open state, whichever process it is in.
    Quillex::CScriptLimits::Interpretors().Enforce(
        static_cast<std::size_t>(Quillex::CLuaState::OpenStates()),
        [&](const std::string& text) { Quillex::LogScriptingError(site.Function("InterpretorAdd") + " refused: " + text); },
        [&](const std::string& text) {
            site.Fail(Core::CCoreException::E_NOT_ENOUGH_MEMORY, text, site.Function("InterpretorAdd"), __LINE__);
        });
    // Reached only when type, name and limit have passed, so a refusal above leaves nothing to
    // undo. If Create throws, the name stays unregistered.
    IScriptingInterpretor* interpretor = factory->Create(this, name);
    interpretors.AddInstance(name, interpretor);
    return interpretor;
}

void CLUAScriptingProcess::InterpretorRemove(IScriptingInterpretor* interpretor)
{
    // Looked up before the registry is touched: if the type has no factory, the interpretor stays
    // registered.
    IInterpretorFactory* factory = processFactory->GetInterpretorFactories().Find(interpretor->GetType());
    if (factory == nullptr)
        site.Fail(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no interpretor factory with the supplied type",
                  site.Function("InterpretorRemove"), __LINE__);
    // Frees the name now, so it can be used again even while the old interpretor waits for its
    // destruction. The lambda keeps the factory pointer, so the factory must outlive that wait.
    interpretors.ClearValue(interpretor);
    Quillex::CScriptCallGuard::RunWhenIdle(interpretor, [factory, interpretor] { factory->Destroy(interpretor); },
                                           this);
}

void CLUAScriptingProcess::InterpretorRemove(const std::string& name)
{
    IScriptingInterpretor* interpretor = interpretors.GetInstance(name);
    if (interpretor == nullptr)
        site.Fail(Core::CCoreException::E_ITEM_NOT_FOUND, "There is no interpretor instance with the supplied name",
                  site.Function("InterpretorRemove"), __LINE__);
    InterpretorRemove(interpretor);
}

void CLUAScriptingProcess::InterpretorRemoveAll()
{
    // Asks for the first one anew each time, because each removal changes the registry and would
    // upset an iterator over it.
    while (IScriptingInterpretor* first = interpretors.GetFirst())
        InterpretorRemove(first);
    interpretors.Clear();
}

void CLUAScriptingProcess::Reload()
{
    // Runs over a copy of the list, so an interpretor added during a reload is not reloaded in
    // this pass.
    for (IScriptingInterpretor* interpretor : InterpretorGetAll())
        interpretor->Reload();
}

}
