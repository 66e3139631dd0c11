#ifndef CORE_MODULE_H
#define CORE_MODULE_H

#include <cstdint>
#include <map>
#include <string>

#include <Core/INIReader.h>
#include <Core/InterfaceCollection.h>

namespace Core
{
class CResourceManager;
class CTimeManager;
class IDebugInformation;
class IEventable;
class ILog;
class INotifiable;
class ISerializable;

/// A module of the engine: the root module of the host, and every engine or
/// game module that a module library creates. The core library drives a
/// module through these operations, in the order start-up, main loop, end.
class IModule
{
public:
    IModule();
    IModule(const IModule& other);
    IModule& operator=(const IModule& other);
    virtual ~IModule();

    // --- the module framework, in its fixed order -------------------------

    /// Hands the module the engine's time manager.
    virtual void SetTimeManager(CTimeManager* manager) { timeManager = manager; }
    /// Hands the module the engine's resource manager.
    virtual void SetResourceManager(CResourceManager* manager) { resourceManager = manager; }
    /// Takes the configuration pairs for this module (its own section and the
    /// root's pairs, "ProjectDirectory" among them) into its reader; 0 on success.
    virtual int InitializeData(CIniPairs* values) = 0;
    /// Stops the module's work (a threaded module stops its thread).
    virtual int StopModule() = 0;
    /// Pauses the module.
    virtual int PauseModule() = 0;
    /// One update, with the milliseconds since the previous one.
    virtual int UpdateModule(int64_t elapsedMilliseconds) = 0;
    /// Resumes a paused module.
    virtual int ResumeModule() = 0;
    /// Puts the module back in its just-initialized state.
    virtual int ResetModule() = 0;
    /// Marks the module active.
    virtual int ActivateModule() = 0;
    /// The root module runs the main loop here until the engine ends.
    virtual int RunModule(void* argument) = 0;
    /// Hands the module the notifiable its events go through.
    virtual int RegisterNotificationHandler(INotifiable* handler) = 0;
    /// Lets the module register further handlers of its own.
    virtual int RegisterAdditionalHandlers() = 0;
    /// The module's own handler, or null.
    virtual INotifiable* GetInternalHandlers() = 0;
    /// Makes the notifiables of the child modules (once they exist).
    virtual int CreateInternalHandlers() = 0;
    /// Deletes them (before the child modules go).
    virtual int DestroyInternalHandlers() = 0;
    /// Loads the module libraries of the configuration and adopts their modules.
    virtual int CreateChildModules(int mode) = 0;
    /// Reads the module's configuration section into its reader.
    virtual int LoadConfigFile() = 0;
    /// Hands the module the log to write to.
    virtual int RegisterLogHandler(ILog* log) = 0;
    /// Ends the module; a module deletes itself here.
    virtual int EndModule() = 0;
    /// The module's event receiver.
    virtual IEventable* GetIEventable() = 0;
    /// The module's load and save hooks.
    virtual ISerializable* GetISerializable() = 0;
    /// How the module runs (0: driven by the core library).
    virtual int GetRunningMethod() = 0;
    /// Creates and publishes the module's API objects.
    virtual int CreateInterfaces() = 0;
    /// Withdraws and deletes them.
    virtual int DestroyInterfaces() = 0;
    /// Looks up the other modules' API objects.
    virtual int RegisterAditionalInterfaces(CInterfaceCollectionsByModule* interfaces) = 0;
    /// Builds the module's debug-information tree.
    virtual int CreateDebugInformationInterface() = 0;
    /// Tears it down.
    virtual int DestroyDebugInformationInterface() = 0;
    /// Learns of another module's debug information.
    virtual int RegisterAditionalDebugInformationInterface(IDebugInformation* other) = 0;
    /// The module's own debug information.
    virtual IDebugInformation* GetInternalDebugInformationInterface() = 0;
    /// Refreshes the changing values of the tree.
    virtual int UpdateDebugInformation() = 0;
    /// Registers the module's tasks with the core library's workers.
    virtual int RegisterTasks() = 0;
    /// Withdraws them.
    virtual int UnregisterTasks() = 0;

    // --- the module record ---------------------------------------------------

    std::string GetName() const { return name; }
    int GetID() const { return id; }
    void SetID(int value) { id = value; }
    const std::string& GetDescription() const { return description; }
    void SetDescription(const std::string& text) { description = text; }
    ILog* GetLog() const { return log; }
    bool GetActive() const { return active; }
    void SetActive(bool value) { active = value; }
    CTimeManager* GetTimeManager() const { return timeManager; }
    CResourceManager* GetResourceManager() const { return resourceManager; }
    float GetInitializationPriority() const { return initializationPriority; }
    void SetInitializationPriority(float value) { initializationPriority = value; }
    float GetSerializationPriority() const { return serializationPriority; }
    void SetSerializationPriority(float value) { serializationPriority = value; }
    float GetRunningPriority() const { return runningPriority; }
    void SetRunningPriority(float value) { runningPriority = value; }
    float GetUpdatingPriority() const { return updatingPriority; }
    void SetUpdatingPriority(float value) { updatingPriority = value; }
    float GetEndingPriority() const { return endingPriority; }
    void SetEndingPriority(float value) { endingPriority = value; }
    float GetRegisterInterfacesPriority() const { return registerInterfacesPriority; }
    void SetRegisterInterfacesPriority(float value) { registerInterfacesPriority = value; }
    /// Seconds between two updates driven by the core library; 0 for every loop.
    float GetFixedUpdateFrameTime() const { return fixedUpdateFrameTime; }
    void SetFixedUpdateFrameTime(float seconds) { fixedUpdateFrameTime = seconds; }
    /// Seconds the last update covered.
    float GetCurrentFrameTime() const { return currentFrameTime; }
    void SetCurrentFrameTime(float seconds) { currentFrameTime = seconds; }

    /// The configuration reader (file name, section and the pairs read).
    CINIReader& GetIniReader() { return iniReader; }
    const CINIReader& GetIniReader() const { return iniReader; }

protected:
    std::string name;              ///< the module's name, also its eventable's
    int id;                        ///< given by the parent module when adopted
    std::string description;
    CINIReader iniReader;          ///< configuration file, section and pairs
    ILog* log;                     ///< where the module writes; may be null
    int32_t libraryIndex;          ///< which loaded library made the module; -1 if none
    uint32_t coreFlags;            ///< the core library's bookkeeping bits
    float initializationPriority;  ///< order of the start-up hooks (ascending; -1 unset)
    float serializationPriority;   ///< order of the load and save hooks
    float runningPriority;         ///< order of starting threads
    float updatingPriority;        ///< order of updates within one loop
    float endingPriority;          ///< order of ending
    float registerInterfacesPriority; ///< order of publishing API objects
    bool active;
    CTimeManager* timeManager;
    CResourceManager* resourceManager;
    float fixedUpdateFrameTime;
    float currentFrameTime;

    friend class CParentModule;
};

}

#endif
