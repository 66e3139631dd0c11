#ifndef QUILLEX_SCRIPTINGAPIINTERFACE_H
#define QUILLEX_SCRIPTINGAPIINTERFACE_H

// The scripting module's published API object: it makes, finds and removes
// the processes (kept in the module's registry) through the process
// factories registered by type.

#include "scripting/ScriptingFactories.h"

#include <Core/Interface.h>
#include <TorvaneApi/Scripting.h>

#include <string>
#include <vector>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{

/// The processes by name; the module owns it, the API object fills it.
typedef Core::CNamedFamily<IScriptingProcess> ScriptingProcesses;

class CScriptingAPIInterface : public Core::CInterface, public IScriptingInterface
{
public:
    /// Borrows the module's process registry and critical section (not owned).
    CScriptingAPIInterface(ScriptingProcesses* theProcesses, Core::Os::CCriticalSection* theCriticalSection);
    /// Forgets the factories; processes and factories stay alive.
    ~CScriptingAPIInterface() override;

    CScriptingAPIInterface(const CScriptingAPIInterface&) = delete;
    CScriptingAPIInterface& operator=(const CScriptingAPIInterface&) = delete;

    /// Takes the module's critical section.
    void EnterContext();
    /// Leaves the module's critical section.
    void LeaveContext();
    /// The module's critical section.
    Core::Os::CCriticalSection* GetCriticalSection() const { return criticalSection; }
    /// Takes the text and does nothing with it.
    void Log(const std::string& text);

    IScriptingProcess* ProcessGet(const std::string& name) override;
    std::vector<IScriptingProcess*> ProcessGetAll() override;
    IScriptingProcess* ProcessAdd(const std::string& name, const std::string& type) override;
    void ProcessRemove(IScriptingProcess* process) override;
    void ProcessRemove(const std::string& name) override;
    void ProcessRemoveAll() override;
    void RegisterProcessFactory(IProcessFactory* factory) override;
    void UnregisterProcessFactory(IProcessFactory* factory) override;
    std::vector<std::string> ProcessGetRegisteredTypes() override;
    /// The process factories by the type of process they make.
    ProcessFactories& GetProcessFactories() { return factories; }
    std::string GetUniqueProcessName(std::string name) override;
    std::string GetUniqueInterpretorName(std::string name, IScriptingProcess* process) override;
    std::string GetUniqueObjectName(std::string name, IScriptingInterpretor* interpretor) override;
    std::string GetUniqueEventName(std::string name, IScriptingObject* object) override;

    /// `name` with its trailing decimal run counted up by one, without
    /// leading zeros: Process gives Process1, Process9 Process10, 007 8.
    static std::string NextNumberedName(const std::string& name);

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    Core::Os::CCriticalSection* criticalSection;   ///< the module's; not owned
    ScriptingProcesses* processes;                 ///< the module's; not owned
    ProcessFactories factories;                    ///< refers to, never owns, its factories
};

}

#endif
