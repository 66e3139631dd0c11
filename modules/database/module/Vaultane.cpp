/*
 * Ties the database module to the engine's life cycle and passes load and save requests on to the
 * providers. CreateInterfaces builds a chain of API object, provider, serializer and format, each
 * registered with the one before it, and RegisterAditionalInterfaces then gives the format the
 * other modules' interfaces. For a load, PreSerialize checks the source and Serialize does the
 * work through the chain. DestroyInterfaces takes the chain down, and EndModule detaches the
 * shared log and deletes the module.
 */
#include "database/module/Vaultane.h"

#include "database/module/DatabaseAPIInterface.h"
#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseProvider.h"
#include "database/model/FileSystemDatabaseSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/reading/LoadGuard.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneApi/Scripting.h>
#include <TorvaneApi/Sound.h>

#include <cstdint>

namespace Vaultane
{

namespace
{

const float kInterfaceVersion = 1.0f;
const char* const kFileSystem = "FileSystem";

}

CVaultane::CVaultane() : criticalSection(std::make_unique<Core::Os::CCriticalSection>())
{
    SetModuleName("Vaultane");
    SetDescription("This module deals with serializable events for the engine (i.e. save/load of projects and scenes)");
    SetConfigFile("main.ini", "database");
    SetInitializationPriority(1.0f);
    // First to prepare a load: it refuses one it cannot read before any
    // other module releases what the load would replace.
    SetSerializationPriority(0.0f);
    SetRunningPriority(1.0f);
    SetUpdatingPriority(1.0f);
    SetEndingPriority(0.0f);
    SetRegisterInterfacesPriority(1.0f);
}

CVaultane::~CVaultane() = default;

void CVaultane::WriteLog(const std::string& text)
{
    // Adds the prefix and the line end itself, so callers pass the bare text.
    if (log != nullptr)
        log->Write("Database - " + text + "\n", Core::LMT_INFO);
}

int CVaultane::InitializeData(Core::CIniPairs* values)
{
    WriteLog("Initializing database");
    const int result = CChildModule::InitializeData(values);
    // Set again after the base has run, so the stages write to the log the module holds at this
    // point.
    SetDatabaseLog(log);
    return result;
}

int CVaultane::CreateInternalHandlers()
{
    WriteLog("register internal handlers");
    return CChildModule::CreateInternalHandlers();
}

int CVaultane::DestroyInternalHandlers()
{
    WriteLog("delete all registered handlers");
    return 0;
}

int CVaultane::RegisterLogHandler(Core::ILog* newLog)
{
    // Both are set together: WriteLog uses the member, while the stages go through the database
    // log.
    log = newLog;
    SetDatabaseLog(newLog);
    return 0;
}

int CVaultane::EndModule()
{
    WriteLog("end module");
    WriteLog("delete this module");
    // The log belongs to the core library: no stage may write to it once
    // the module has gone.
    SetDatabaseLog(nullptr);
    // The module must have been allocated with new, and no member may be touched after this line;
    // that is why the log lines come first and the result is a constant.
    delete this;
    return 0;
}

int CVaultane::CreateInterfaces()
{
    CChildModule::CreateInterfaces();
    // The critical section is made in the constructor and lives as long as the module, so the
    // pointer lent here outlasts the API object.
    apiObject = std::make_unique<TorvaneApi::CDatabaseAPIInterface>(criticalSection.get());
    apiObject->Initialize(kInterfaceVersion, this);
    interfaceCollection.AddInterface(apiObject.get());

    provider = std::make_unique<CFileSystemDatabaseProvider>(kFileSystem);
    apiObject->AddDatabaseProvider(provider.get());
    serializer = std::make_unique<CFileSystemDatabaseSerializer>(kFileSystem);
    provider->AddDatabaseSerializer(serializer.get());
    fileSystemFormat = std::make_unique<CFileSystemDatabaseSerializerInterface>();
    serializer->AddDatabaseSerializerInterface(fileSystemFormat.get());
    return 0;
}

int CVaultane::DestroyInterfaces()
{
    // The model's collections forget their entries without deleting them:
    // each object here is deleted once, by its owner.
    apiObject.reset();
    // Released from the top down: the provider goes before the serializer registered with it, and
    // the serializer before the format, so none is left pointing at a deleted object.
    provider.reset();
    serializer.reset();
    fileSystemFormat.reset();
    return CChildModule::DestroyInterfaces();
}

int CVaultane::RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces)
{
    CChildModule::RegisterAditionalInterfaces(interfaces);
    // The format exists only between CreateInterfaces and DestroyInterfaces; outside that span
    // there is nothing to hand the interfaces to.
    if (interfaces == nullptr || fileSystemFormat == nullptr)
        return 0;
    SModuleInterfaces found;
    Core::IInterfaceCollection* graphicsModule = interfaces->GetInstance("GraphicModule");
    using Core::FindPublished;
    found.graphics = FindPublished<TorvaneApi::IGraphicsInterface>(graphicsModule, 1.0f);
    input = FindPublished<TorvaneApi::IInputInterface>(graphicsModule, 1.001f);
    found.gui = FindPublished<TorvaneApi::IGUIInterface>(graphicsModule, 1.00001f);
    found.physics = FindPublished<TorvaneApi::IPhysicsInterface>(interfaces->GetInstance("PhysicModule"), 1.0f);
    found.scripting = FindPublished<TorvaneApi::IScriptingInterface>(interfaces->GetInstance("ScriptModule"), 1.0f);
    found.sound = FindPublished<TorvaneApi::ISoundInterface>(interfaces->GetInstance("SoundModule"), 1.0f);
    found.logic = FindPublished<TorvaneApi::ILogicInterface>(interfaces->GetInstance("Axilane"), 1.0f);
    found.editor = FindPublished<TorvaneApi::IQuernelInterface>(interfaces->GetInstance("Loomwright"), 1.0f);
    // Handed over in one call after all the lookups, so the format gets the whole set together.
    fileSystemFormat->SetModuleInterfaces(found);
    return 0;
}

int CVaultane::PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData*)
{
    // Saves, and loads that name no source, pass without a check.
    if (!load || archive == nullptr)
        return 0;
    // `flags` is a number carried in a pointer and is never dereferenced. Only its low 16 bits are
    // kept: 0x10002 gives 2.
    const auto data = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(flags));
    // On a load `archive` must point to a std::string, since the cast cannot check it.
    if (AcceptsLoadSource(*static_cast<const std::string*>(archive), data))
        return 0;
    return Core::CCoreException::E_FILE_NOT_FOUND;
}

int CVaultane::Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    if (apiObject == nullptr)
        return 0;
    const auto data = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(flags));
    // A copy keeps the walk apart from the callers' cursor walks over the collection.
    TorvaneApi::DatabaseProviders providers(apiObject->GetAllDatabaseProviders());
    // The call stands before `&& succeeded` so that a failed provider does not keep later ones
    // from running. If the first answers false and the second true, both run and the result is
    // still E_INVALID_OPERATION. With no providers the answer is 0.
    bool succeeded = true;
    for (TorvaneApi::IDatabaseProvider* each = providers.GetFirstInstance(); each != nullptr;
         each = providers.GetNextInstance())
        succeeded = each->Serialize(archive, load, data, additionalData) && succeeded;
    return succeeded ? 0 : Core::CCoreException::E_INVALID_OPERATION;
}

}

namespace
{

// Static storage lets the record outlive the call that fills it.
Core::CModule_Creation_Struct creationRecord;

}

// C linkage keeps the exported name unmangled, so it can be looked up in the library by this plain
// name.
extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<Vaultane::CVaultane>(creationRecord);
}
