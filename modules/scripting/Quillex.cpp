/*
 * Runs scripting as an engine module: reads the script limits, publishes the scripting API object,
 * gathers other modules' interfaces for scripts and ties processes to project and scene loading. A
 * project load sets the folder scripts may read and registers the Lua factory; a scene load by
 * path first empties the processes, and a scene load ends by running the start-up files.
 * CreateInterfaces must come first, since PreSerialize does nothing without the API object. The
 * process collection is shared by address with that object, so teardown empties it before the
 * object goes.
 */
#include "scripting/Quillex.h"

#include "scripting/LUAProcessFactory.h"
#include "scripting/LuaState.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"
#include "scripting/TorvaneAPIApplication.h"
#include "scripting/sandbox/ProjectFiles.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Sound.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quillex
{

namespace
{

const float kInterfaceVersion = 1.0f;
// Bits of the serialisation flags, which can be combined: 0x42 is a scene loaded by path.
const std::uintptr_t kProjectFlag = 0x1;
const std::uintptr_t kSceneFlag = 0x2;
const std::uintptr_t kByPathFlag = 0x40;

// The flags arrive as a number carried in a pointer, so the pointer is only converted, never
// dereferenced.
std::uintptr_t FlagsOf(void* flags) { return reinterpret_cast<std::uintptr_t>(flags); }

// Compares addresses without touching the object, so it can be asked about a pointer whose object
// may already be gone.
template <class T>
bool Contains(const std::vector<T*>& all, const T* value)
{
    return std::find(all.begin(), all.end(), value) != all.end();
}

/// The element of `all` named `name`, or null.
template <class T>
T* Named(const std::vector<T*>& all, const std::string& name)
{
    // The first match wins when names repeat. Elements must not be null, since each is
    // dereferenced.
    for (T* each : all)
        if (each->GetName() == name)
            return each;
    return nullptr;
}

}

CQuillex::CQuillex() : criticalSection(std::make_unique<Core::Os::CCriticalSection>())
{
    SetModuleName("ScriptModule");
    SetDescription("This module deals with scripting aspects of the engine. (i.e. scripting language implementation "
                   "(LUA) and support for other scripting languages)");
    SetConfigFile("main.ini", "script");
    SetInitializationPriority(-1.0f);
    SetSerializationPriority(0.6f);
    SetRunningPriority(-1.0f);
    SetUpdatingPriority(-1.0f);
    SetEndingPriority(-1.0f);
    SetRegisterInterfacesPriority(-1.0f);
    SetFixedUpdateFrameTime(0.04f);
}

CQuillex::~CQuillex() = default;

void CQuillex::WriteLog(const std::string& text)
{
    if (log != nullptr)
        log->Write("Scripting - " + text + "\n", Core::LMT_INFO);
}

// Null `values` leaves the limits as they were. The base class's result is what the caller gets,
// whatever the steps after it find.
int CQuillex::InitializeData(Core::CIniPairs* values)
{
    SetScriptingLog(log);
    WriteLog("InitializeData");
    // The limits of the Lua states; the states opened from now on take them.
    if (values != nullptr)
        CScriptLimits::Read(*values);
    const int result = CChildModule::InitializeData(values);
    // Scripts read files of the project only; the engine runs in its Bin folder.
    const std::string binFolder = GetIniReader()._GetIniValue("ProjectDirectory");
    // Without a configured folder the project folder stays as it was, until a project load sets it
    // from the archive path.
    if (!binFolder.empty())
        SetProjectFolder(ProjectFolderOfBin(binFolder));
    WriteLog("Scripts run sandboxed: files of '" + ProjectFolder() + "' only, at most " +
             std::to_string(CScriptLimits::InstructionBudget()) + " instructions and " +
             std::to_string(CScriptLimits::TimeBudgetMS()) + " ms per call and " +
             std::to_string(CScriptLimits::MemoryLimitBytes() / (1024 * 1024)) + " MB per state (0: no limit)");
    return result;
}

int CQuillex::RegisterAdditionalHandlers() { return 0; }

// The log is kept twice, here for WriteLog and in the shared scripting log, so both must change
// together.
int CQuillex::RegisterLogHandler(Core::ILog* newLog)
{
    log = newLog;
    SetScriptingLog(newLog);
    return 0;
}

int CQuillex::EndModule()
{
    WriteLog("EndModule - delete this module");
    // The log belongs to the core library: nothing may write to it once the
    // module has gone.
    SetScriptingLog(nullptr);
    // The module must have been made with new, and neither this function nor its caller may touch
    // it afterwards. The log line is written first because it needs the member.
    delete this;
    return 0;
}

int CQuillex::GetRunningMethod() { return 0; }

int CQuillex::CreateInterfaces()
{
    CChildModule::CreateInterfaces();
    // The API object keeps working on this module's own process collection and critical section,
    // so both have to outlive it.
    apiObject = std::make_unique<TorvaneApi::CScriptingAPIInterface>(&processes, criticalSection.get());
    apiObject->Initialize(kInterfaceVersion, this);
    interfaceCollection.AddInterface(apiObject.get());
    return 0;
}

int CQuillex::DestroyInterfaces()
{
    // Every process closes its Lua states through its factory, then the
    // factory goes; left alive, the states would outlive the module library.
    if (apiObject != nullptr)
    {
        // A failure while removing processes is logged and goes no further, so the rest of the
        // teardown still runs.
        try
        {
            apiObject->ProcessRemoveAll();
        }
        catch (const Core::CCoreException& failure)
        {
            LogScriptingError("ScriptModule - DestroyInterfaces - " + failure.GetDescription());
        }
        // Unregistered while still alive, so that the API object isn't left with a pointer to a
        // deleted factory.
        if (luaFactory != nullptr)
            apiObject->UnregisterProcessFactory(luaFactory.get());
        apiObject->ReleaseApiObject();
    }
    // What no factory could destroy goes directly.
    processes.Release();
    // The factory was built with a pointer to the API object, so it goes first.
    luaFactory.reset();
    apiObject.reset();
    WriteLog("DestroyInterfaces - Lua states left open: " + std::to_string(CLuaState::OpenStates()));
    // Replaces the published set, whose scripting entry pointed at the API object deleted above.
    CTorvaneAPIApplication::SetInterfaces(CEngineInterfaces());
    return CChildModule::DestroyInterfaces();
}

int CQuillex::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CChildModule::RegisterAditionalInterfaces(interfaces);
    CEngineInterfaces found;
    // With no collections to search, the other modules' entries keep their defaults, but the
    // scripting entry is still published.
    if (interfaces != nullptr)
    {
        Core::IInterfaceCollection* graphicsModule = interfaces->GetInstance("GraphicModule");
        found.graphics = Core::FindPublished<TorvaneApi::IGraphicsInterface>(graphicsModule, 1.0f);
        found.gui = Core::FindPublished<TorvaneApi::IGUIInterface>(graphicsModule, 1.00001f);
        found.physics = Core::FindPublished<TorvaneApi::IPhysicsInterface>(interfaces->GetInstance("PhysicModule"), 1.0f);
        found.sound = Core::FindPublished<TorvaneApi::ISoundInterface>(interfaces->GetInstance("SoundModule"), 1.0f);
        found.logic = Core::FindPublished<TorvaneApi::ILogicInterface>(interfaces->GetInstance("Axilane"), 1.0f);
    }
    found.scripting = apiObject.get();
    CTorvaneAPIApplication::SetInterfaces(found);
    return 0;
}

int CQuillex::RaiseEvent(Core::IEvent* event)
{
    // A null event is answered with 1 and never reaches the base class.
    if (event == nullptr)
        return 1;
    return CChildModule::RaiseEvent(event);
}

// Needs the API object to exist; PreSerialize checks that before calling.
void CQuillex::EnsureLuaFactory()
{
    // A later project load keeps the factory of the first: registering a
    // second "Lua" factory would be refused, and its processes' factory
    // pointers would have to change.
    if (apiObject->GetProcessFactories().Find("Lua") != nullptr)
        return;
    if (luaFactory == nullptr)
        luaFactory = std::make_unique<TorvaneApi::CLUAProcessFactory>(apiObject.get());
    apiObject->RegisterProcessFactory(luaFactory.get());
}

int CQuillex::PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    if (!load || apiObject == nullptr)
        return 0;
    const std::uintptr_t bits = FlagsOf(flags);
    // For a project load `archive` is read as a pointer to a std::string holding the project's
    // path, so callers must pass exactly that.
    if ((bits & kProjectFlag) != 0 && archive != nullptr)
        SetProjectFolder(ProjectFolderOfArchive(*static_cast<const std::string*>(archive)));
    if ((bits & kProjectFlag) != 0)
        EnsureLuaFactory();
    // Both bits are needed: 0x42 clears the processes before the new scene arrives, while 0x2
    // alone keeps them.
    if ((bits & kSceneFlag) != 0 && (bits & kByPathFlag) != 0)
        apiObject->ProcessRemoveAll();
    return 0;
}

int CQuillex::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CQuillex::PostSerialize(void*, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    // Saving runs nothing, nor does a load with only the project bit: 0x1 is skipped, 0x2 and 0x42
    // both run the files.
    if (load && (FlagsOf(flags) & kSceneFlag) != 0)
        RunStartupFiles();
    return 0;
}

void CQuillex::RunStartupFiles()
{
    // The walk goes by names taken before it starts and finds each object
    // again before use: a start-up script may add or remove processes and
    // interpretors, which would leave a cursor or a pointer behind.
    for (const std::string& processName : processes.GetKeys())
    {
        TorvaneApi::IScriptingProcess* process = processes.GetInstance(processName);
        if (process == nullptr)
            continue;
        // These names are gathered when the process's turn comes, so interpretors that earlier
        // processes' scripts added to it are included.
        std::vector<std::string> interpretorNames;
        for (TorvaneApi::IScriptingInterpretor* interpretor : process->InterpretorGetAll())
            interpretorNames.push_back(interpretor->GetName());
        for (const std::string& interpretorName : interpretorNames)
            RunStartupFiles(processName, interpretorName);
    }
}

void CQuillex::RunStartupFiles(const std::string& processName, const std::string& interpretorName)
{
    // Starts again from the names on each call and gives null when either the process or the
    // interpretor has gone.
    auto find = [&]() -> TorvaneApi::IScriptingInterpretor* {
        TorvaneApi::IScriptingProcess* process = processes.GetInstance(processName);
        return process == nullptr ? nullptr : Named(process->InterpretorGetAll(), interpretorName);
    };
    TorvaneApi::IScriptingInterpretor* interpretor = find();
    if (interpretor == nullptr)
        return;
    // A copy of the list: files that a script adds to this interpretor during the walk are not run
    // by it.
    const std::vector<TorvaneApi::IScriptingFile*> files = interpretor->ScriptingFileGetAll();
    for (TorvaneApi::IScriptingFile* file : files)
    {
        interpretor = find();
        if (interpretor == nullptr)
            return;
        // An earlier script may have removed this file, so its address is looked up in the current
        // list before the pointer is used.
        if (!Contains(interpretor->ScriptingFileGetAll(), file))
            continue;
        // A failing script is logged; the walk goes on.
        if (!file->IsRunAtStartup())
            continue;
        // Copied before the run, because the script may remove its own file and the error message
        // still needs the name.
        const std::string fileName = file->GetName();
        TorvaneApi::CScriptingError_Struct error;
        if (!file->Execute(&error))
            LogScriptingError("Start-up scripting file '" + fileName + "' of interpretor '" + interpretorName +
                              "' failed at line " + std::to_string(error.line) + ": " + error.errorText);
    }
}

}

namespace
{

// Kept at file scope so that it outlives the call that hands it to the host; each call fills the
// same record again.
Core::CModule_Creation_Struct creationRecord;

}

// C linkage keeps the exported name unmangled, so the host can look it up by plain name.
extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Quillex::CQuillex>(creationRecord);
}
