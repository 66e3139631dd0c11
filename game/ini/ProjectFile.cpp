/*
 * Finds a project file whatever the case of its name; if there is none, the plainly joined path
 * lets a caller create it.
 */
#include "game/ini/ProjectFile.h"

#include "game/GameManager.h"

#include <Core/os/Paths.h>

namespace Ashgrave
{

std::string ProjectFilePath(const std::string& fileName)
{
    const std::string& folder = GetRPGGameManager().GetProjectDirectory();
    const std::string found = Core::Os::FindFileNoCase(folder, fileName);
    return found.empty() ? Core::Os::JoinPath(folder, fileName) : found;
}

}
