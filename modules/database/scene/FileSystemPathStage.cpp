// The scene's paths (paths.xml): scene paths are not kept with a scene, so
// a save leaves the file empty and a load reads nothing from it. The stage
// driver does not run it; it stands in the format for the path kind.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/os/Paths.h>

namespace Vaultane
{

void CFileSystemDatabaseSerializerInterface::SerializePathInstances()
{
    SerializePlaceholder(Core::Os::JoinPath(paths.sceneGraphics, "paths.xml"));
}

}
