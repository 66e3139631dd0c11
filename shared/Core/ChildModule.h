#ifndef CORE_CHILDMODULE_H
#define CORE_CHILDMODULE_H

#include <string>

#include <Core/DebugInformation.h>
#include <Core/Eventable.h>
#include <Core/InterfaceCollection.h>
#include <Core/Module.h>
#include <Core/PropertiesCollection.h>
#include <Core/Serializable.h>

namespace Core
{

/// The default module: every engine and game module derives from it and
/// overrides what it needs. Each operation here does the least a module
/// needs: it keeps what it is given and reports success.
class CChildModule : public IModule,
                     public CEventable,
                     public ISerializable,
                     public CPropertiesCollection,
                     public CDebugInformation
{
public:
    CChildModule();
    ~CChildModule() override;

    int InitializeData(CIniPairs* values) override;
    int StopModule() override;
    int PauseModule() override;
    int UpdateModule(int64_t elapsedMilliseconds) override;
    int ResumeModule() override;
    int ResetModule() override;
    int ActivateModule() override;
    int RunModule(void* argument) override;
    int RegisterNotificationHandler(INotifiable* handler) override;
    int RegisterAdditionalHandlers() override;
    INotifiable* GetInternalHandlers() override;
    int CreateInternalHandlers() override;
    int DestroyInternalHandlers() override;
    int CreateChildModules(int mode) override;
    int LoadConfigFile() override;
    int RegisterLogHandler(ILog* newLog) override;
    /// Deletes the module.
    int EndModule() override;
    IEventable* GetIEventable() override;
    ISerializable* GetISerializable() override;
    int GetRunningMethod() override;
    int CreateInterfaces() override;
    /// Withdraws every published API object (the module deletes its own).
    int DestroyInterfaces() override;
    int RegisterAditionalInterfaces(CInterfaceCollectionsByModule* interfaces) override;
    int CreateDebugInformationInterface() override;
    int DestroyDebugInformationInterface() override;
    int RegisterAditionalDebugInformationInterface(IDebugInformation* other) override;
    IDebugInformation* GetInternalDebugInformationInterface() override;
    int UpdateDebugInformation() override;
    int RegisterTasks() override;
    int UnregisterTasks() override;

    /// Receives an event raised for the module; does nothing by default.
    int RaiseEvent(IEvent* event) override;

    int PreSerialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) override;
    int Serialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) override;
    int PostSerialize(void* archive, bool load, void* flags, ISerializableAdditionalData* additionalData) override;

    /// Names the module and its event receiver, which other modules find by that name.
    void SetModuleName(const std::string& moduleName);
    /// Sets the configuration file and the section the module reads.
    void SetConfigFile(const std::string& fileName, const std::string& section);
    /// The notifiable the parent module gave this module (null before).
    INotifiable* GetNotificationHandler() const { return notificationHandler; }
    /// The module's published API objects.
    IInterfaceCollection* GetInterfaceCollection() { return &interfaceCollection; }

protected:
    CInterfaceCollection interfaceCollection;   ///< the API objects this module publishes
    INotifiable* notificationHandler;           ///< given by the parent; not owned
};

}

#endif
