#ifndef QUILLEX_QUILLEX_H
#define QUILLEX_QUILLEX_H

// The module object of the scripting module library ("ScriptModule"): it
// publishes the scripting API object, registers the Lua process factory on
// project loads, clears the processes on scene loads by path and runs the
// start-up scripts after every scene load.

#include "scripting/ScriptingAPIInterface.h"

#include <Core/ChildModule.h>

#include <memory>
#include <string>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class CLUAProcessFactory;
}

namespace Quillex
{

class CQuillex : public Core::CChildModule
{
public:
    CQuillex();
    ~CQuillex() override;

    CQuillex(const CQuillex&) = delete;
    CQuillex& operator=(const CQuillex&) = delete;

    /// Makes the module log the scripting log, the parent of "ProjectDirectory"
    /// (the Bin folder) the scripts' project folder, and takes the Lua states'
    /// limits from the "script" section: "InstructionBudget" (instructions
    /// per call into Lua, 0: none) and "MemoryLimitMB" (per state, 0: none).
    int InitializeData(Core::CIniPairs* values) override;
    /// No handlers of its own: 0.
    int RegisterAdditionalHandlers() override;
    /// The module's log, and the scripting log.
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Logs and deletes the module object.
    int EndModule() override;
    /// No running method: 0.
    int GetRunningMethod() override;
    /// Publishes the API object ("ScriptModule" 1.0).
    int CreateInterfaces() override;
    /// Destroys every process, the Lua factory and the API object.
    int DestroyInterfaces() override;
    /// Finds the other modules' API objects for the interpretors to publish.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;
    /// A null event: 1; any other goes to the base.
    int RaiseEvent(Core::IEvent* event) override;
    /// Project loads set the scripts' project folder (the archive's first field)
    /// and register the Lua factory; scene loads by path remove every process.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Nothing to do: 0.
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Scene loads run the start-up scripts.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// The published API object; null outside CreateInterfaces..DestroyInterfaces.
    TorvaneApi::CScriptingAPIInterface* GetApiObject() const { return apiObject.get(); }

private:
    /// One Info line in the module log, when there is a log.
    void WriteLog(const std::string& text);
    /// The registered "Lua" factory, made and registered on the first project load.
    void EnsureLuaFactory();
    /// Runs every file marked to run at start-up: processes and interpretors
    /// in name order, files in order of addition.
    void RunStartupFiles();
    /// Runs the start-up files of one interpretor, found again by name after
    /// each file (a script may remove it or its process).
    void RunStartupFiles(const std::string& processName, const std::string& interpretorName);

    std::unique_ptr<Core::Os::CCriticalSection> criticalSection;
    /// Declared before the API object, which refers to it.
    TorvaneApi::ScriptingProcesses processes;
    std::unique_ptr<TorvaneApi::CScriptingAPIInterface> apiObject;
    /// Registered with the API object, which does not own it.
    std::unique_ptr<TorvaneApi::CLUAProcessFactory> luaFactory;
};

}

#endif
