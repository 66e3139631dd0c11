// The scene's applications file (AIApplications.xml in the scene's
// AIScripting folder). It holds nothing: a save writes it empty and a load
// reads it and keeps nothing of it. The stage driver does not run it; it is
// reached through the serializer interface alone.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/os/Paths.h>

namespace Vaultane
{

void CFileSystemDatabaseSerializerInterface::SerializeScriptingLogicApplications()
{
    SerializePlaceholder(Core::Os::JoinPath(paths.sceneAIScripting, "AIApplications.xml"));
}

}
