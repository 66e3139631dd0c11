/*
 * Supplies a module's default behaviour: most steps do nothing and answer 0, so the code with
 * effect is the configuration, the stored handlers, the names and the object's end. Configuration
 * reaches iniReader either from pairs handed to InitializeData or from a parsed ini file.
 * SetConfigFile must therefore come before an InitializeData call without pairs. EndModule comes
 * last, since it destroys the module.
 */
#include <Core/ChildModule.h>

namespace Core
{

CChildModule::CChildModule() : notificationHandler(nullptr)
{
}

CChildModule::~CChildModule()
{
}

int CChildModule::InitializeData(CIniPairs* values)
{
    // Null means that the caller brings no settings, and the parser's result is then the answer.
    // Given pairs replace those in iniReader and no file is read.
    if (values == nullptr)
        return LoadConfigFile();
    iniReader.iniPairs = *values;
    return 0;
}

int CChildModule::StopModule() { return 0; }
int CChildModule::PauseModule() { return 0; }
int CChildModule::UpdateModule(int64_t) { return 0; }
int CChildModule::ResumeModule() { return 0; }
int CChildModule::ResetModule() { return 0; }

int CChildModule::ActivateModule()
{
    // StopModule and PauseModule as defined here leave this flag set.
    active = true;
    return 0;
}

int CChildModule::RunModule(void*) { return 0; }

int CChildModule::RegisterNotificationHandler(INotifiable* handler)
{
    notificationHandler = handler;
    return 0;
}

int CChildModule::RegisterAdditionalHandlers() { return 0; }
INotifiable* CChildModule::GetInternalHandlers() { return nullptr; }
int CChildModule::CreateInternalHandlers() { return 0; }
int CChildModule::DestroyInternalHandlers() { return 0; }
int CChildModule::CreateChildModules(int) { return 0; }

int CChildModule::LoadConfigFile()
{
    return iniReader._ParseIniFile();
}

int CChildModule::RegisterLogHandler(ILog* newLog)
{
    log = newLog;
    return 0;
}

int CChildModule::EndModule()
{
    // The module must have been created with new, and nobody may use it after this call. Returning
    // the constant 0 is still valid because it reads no member.
    delete this;
    return 0;
}

IEventable* CChildModule::GetIEventable() { return this; }
ISerializable* CChildModule::GetISerializable() { return this; }
int CChildModule::GetRunningMethod() { return 0; }
int CChildModule::CreateInterfaces() { return 0; }

int CChildModule::DestroyInterfaces()
{
    interfaceCollection.Clear();
    return 0;
}

int CChildModule::RegisterAditionalInterfaces(CInterfaceCollectionsByModule*) { return 0; }
int CChildModule::CreateDebugInformationInterface() { return 0; }
int CChildModule::DestroyDebugInformationInterface() { return 0; }
int CChildModule::RegisterAditionalDebugInformationInterface(IDebugInformation*) { return 0; }
IDebugInformation* CChildModule::GetInternalDebugInformationInterface() { return this; }
int CChildModule::UpdateDebugInformation() { return 0; }
int CChildModule::RegisterTasks() { return 0; }
int CChildModule::UnregisterTasks() { return 0; }

int CChildModule::RaiseEvent(IEvent*) { return 0; }

int CChildModule::PreSerialize(void*, bool, void*, ISerializableAdditionalData*) { return 0; }
int CChildModule::Serialize(void*, bool, void*, ISerializableAdditionalData*) { return 0; }
int CChildModule::PostSerialize(void*, bool, void*, ISerializableAdditionalData*) { return 0; }

void CChildModule::SetModuleName(const std::string& moduleName)
{
    name = moduleName;
    // The name is held twice, here and in the IEventable part; setting both together keeps them
    // equal.
    SetIEventableName(moduleName);
}

void CChildModule::SetConfigFile(const std::string& fileName, const std::string& section)
{
    iniReader.fileName = fileName;
    iniReader.chapter = section;
}

}
