/*
 * Adds, finds and removes scripting processes and works out names that are still free. The
 * processes sit in a container the module object shares with this class, but the factory
 * registered for their type makes and destroys them, so it must be registered before ProcessAdd
 * and still be there for ProcessRemove. Removal has two halves: the entry leaves the container at
 * once, and the destruction waits until no script runs on the calling thread. ProcessGet raises an
 * error for an unknown name, and the search for a free process name relies on that.
 */
#include "scripting/ScriptingAPIInterface.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"

#include "scripting/ScriptCallGuard.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

namespace TorvaneApi
{

namespace
{

constexpr const char* kSourceFile = ".\\ScriptingAPIInterface.cpp";
constexpr Core::CFailureSite kFailures("TorvaneApi::CScriptingAPIInterface", kSourceFile);
const char* const kNoFactory = "There is no scripting process factory registered for the supplied type";

/// The first of `name`, NextNumberedName(name), ... for which `get` throws:
/// a name the container does not hold.
template <class Get>
std::string FirstFreeName(std::string name, Get get)
{
    // Each round raises the number at the end, so no name is tried twice: with "Door" and "Door1"
    // held, asking for "Door" tries both and returns "Door2".
    for (;;)
    {
        // Whatever `get` throws is taken to mean that the name is free; its result is not looked
        // at.
        try
        {
            get(name);
        }
        catch (...)
        {
            return name;
        }
        name = CScriptingAPIInterface::NextNumberedName(name);
    }
}

}

CScriptingAPIInterface::CScriptingAPIInterface(ScriptingProcesses* theProcesses,
                                               Core::Os::CCriticalSection* theCriticalSection)
    : criticalSection(theCriticalSection),
      processes(theProcesses),
      factories(kFailures.Refusal(Core::E_ITEM_NOT_FOUND, "A process factory with the supplied type already registered",
                                  "RegisterProcessFactory", __LINE__))
{
}

CScriptingAPIInterface::~CScriptingAPIInterface() = default;

// The methods below do not enter the section in their own bodies; a caller that needs several of
// them as one step brackets them with EnterContext and LeaveContext. Some of them throw, so the
// leave has to happen on that path too.
void CScriptingAPIInterface::EnterContext() { criticalSection->Enter(); }

void CScriptingAPIInterface::LeaveContext() { criticalSection->Leave(); }

void CScriptingAPIInterface::Log(const std::string&) {}

IScriptingProcess* CScriptingAPIInterface::ProcessGet(const std::string& name)
{
    IScriptingProcess* process = processes->GetInstance(name);
    if (process == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, "There is no process instance with the supplied name",
                       kFailures.Function("ProcessGet"), __LINE__);
    return process;
}

std::vector<IScriptingProcess*> CScriptingAPIInterface::ProcessGetAll()
{
    // The result is a snapshot: processes added or removed later do not change the vector, and its
    // pointers do not keep a removed process alive.
    const std::list<IScriptingProcess*> all = processes->GetAll();
    return std::vector<IScriptingProcess*>(all.begin(), all.end());
}

IScriptingProcess* CScriptingAPIInterface::ProcessAdd(const std::string& name, const std::string& type)
{
    IProcessFactory* factory = factories.Find(type);
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kNoFactory, kFailures.Function("ProcessAdd"), __LINE__);
    // A second process under a taken name could never be found or removed,
    // and its Lua states would stay open: refuse it before making anything.
    if (processes->GetInstance(name) != nullptr)
        kFailures.Fail(Core::E_ALREADY_EXISTS, "A process with the supplied name already exists",
                       kFailures.Function("ProcessAdd"), __LINE__);
    // Checked after the type and the name, so those errors come first, and before Create, so a
    // refusal leaves nothing to undo. The first callback logs the refusal, the second raises it as
    // an error.
    Quillex::CScriptLimits::Processes().Enforce(
        static_cast<std::size_t>(processes->GetSize()),
        [&](const std::string& text) { Quillex::LogScriptingError(kFailures.Function("ProcessAdd") + " refused: " + text); },
        [&](const std::string& text) {
            kFailures.Fail(Core::E_NOT_ENOUGH_MEMORY, text, kFailures.Function("ProcessAdd"), __LINE__);
        });
    IScriptingProcess* process = factory->Create(name);
    processes->AddInstance(name, process);
    return process;
}

void CScriptingAPIInterface::ProcessRemove(IScriptingProcess* process)
{
    // Looked up before anything changes: if the type has no factory, the error leaves the process
    // in the container.
    IProcessFactory* factory = factories.Find(process->GetType());
    if (factory == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, kNoFactory, kFailures.Function("ProcessRemove"), __LINE__);
    // The entry leaves at once; the process itself waits while one of its
    // scripts (a script removing its own process) is still running.
    processes->ClearValue(process);
    // The action holds plain pointers, so the factory object must outlive it, even if it is
    // unregistered meanwhile. Until the action runs the process still exists, though its name is
    // already free for ProcessAdd.
    Quillex::CScriptCallGuard::RunWhenIdle(process, [factory, process] { factory->Destroy(process); });
}

void CScriptingAPIInterface::ProcessRemove(const std::string& name)
{
    IScriptingProcess* process = processes->GetInstance(name);
    if (process == nullptr)
        kFailures.Fail(Core::E_ITEM_NOT_FOUND, "There is no registered process with the supplied name for the supplied type",
                       kFailures.Function("ProcessRemove"), __LINE__);
    ProcessRemove(process);
}

// The loop ends because ProcessRemove takes the entry out before it returns, even when the
// destruction is deferred. A process whose factory is gone raises an error here, and those after
// it stay, so factories are unregistered only after this call.
void CScriptingAPIInterface::ProcessRemoveAll()
{
    // Lowest name first, each time afresh: a process's teardown may remove others.
    while (IScriptingProcess* first = processes->GetFirst())
        ProcessRemove(first);
    processes->Clear();
}

void CScriptingAPIInterface::RegisterProcessFactory(IProcessFactory* factory)
{
    factories.Register(factory);
}

// Goes by the type name and ignores null. Processes of that type are not touched, but
// ProcessRemove can no longer find a factory for them.
void CScriptingAPIInterface::UnregisterProcessFactory(IProcessFactory* factory)
{
    if (factory != nullptr)
        factories.Unregister(factory->GetTypeName());
}

std::vector<std::string> CScriptingAPIInterface::ProcessGetRegisteredTypes()
{
    const std::list<std::string> types = factories.GetTypes();
    return std::vector<std::string>(types.begin(), types.end());
}

// The name is only found, not reserved: it stays free until a process is added under it.
std::string CScriptingAPIInterface::GetUniqueProcessName(std::string name)
{
    return FirstFreeName(std::move(name), [this](const std::string& each) { ProcessGet(each); });
}

// Names are compared within the given process only; without a process there is nothing to clash
// with and the name comes back as it is.
std::string CScriptingAPIInterface::GetUniqueInterpretorName(std::string name, IScriptingProcess* process)
{
    if (process == nullptr)
        return name;
    return FirstFreeName(std::move(name), [process](const std::string& each) { process->InterpretorGet(each); });
}

std::string CScriptingAPIInterface::GetUniqueObjectName(std::string name, IScriptingInterpretor* interpretor)
{
    if (interpretor == nullptr)
        return name;
    return FirstFreeName(std::move(name), [interpretor](const std::string& each) { interpretor->ObjectGet(each); });
}

std::string CScriptingAPIInterface::GetUniqueEventName(std::string name, IScriptingObject* object)
{
    if (object == nullptr)
        return name;
    return FirstFreeName(std::move(name), [object](const std::string& each) { object->EventGet(each); });
}

// Adds one to the decimal number at the end of the name, or appends 1 when there is none: "Door"
// gives "Door1", "Door9" gives "Door10" and "Door199" gives "Door200".
std::string CScriptingAPIInterface::NextNumberedName(const std::string& name)
{
    std::string::size_type digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    // Counted on the text, so a run of any length carries correctly.
    std::string number = name.substr(digits);
    // Adds by hand from the last digit: nines turn to zero until a lower digit takes the carry. If
    // none does, or there were no digits, a leading 1 is put in front.
    int position = static_cast<int>(number.size()) - 1;
    while (position >= 0 && number[position] == '9')
        number[position--] = '0';
    if (position >= 0)
        ++number[position];
    else
        number.insert(number.begin(), '1');
    // Leading zeros go, so "Door007" gives "Door8". A digit other than zero is always found, since
    // the step above has just raised or inserted one.
    const std::string::size_type firstSignificant = number.find_first_not_of('0');
    return name.substr(0, digits) + number.substr(firstSignificant);
}

const char* CScriptingAPIInterface::PropertyOwnerClass() const { return "TorvaneApi::CScriptingAPIInterface"; }

const char* CScriptingAPIInterface::PropertySourceFile() const { return kSourceFile; }

}
