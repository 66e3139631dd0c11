// The stages whose objects do not exist in the engine yet: until they do,
// each reads and writes nothing, so a run passes over them untouched.

#include "FileSystemDatabaseSerializerInterface.h"

namespace Vaultane
{


void CFileSystemDatabaseSerializerInterface::SerializeNothing() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponentFactories() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIBehaviorFactories() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIActorFactories() {}

void CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingProcesses() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingLogicApplications() {}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingAIComponents() {}

}
