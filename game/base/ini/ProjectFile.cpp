#include "game/base/ini/ProjectFile.h"

#include "game/base/ProjectPlace.h"

#include <Core/os/Paths.h>

#include <filesystem>
#include <system_error>

namespace Ashgrave
{

std::string ProjectFilePath(const std::string& fileName)
{
    const std::string& folder = ProjectPlace().GetProjectDirectory();
    const std::string found = Core::Os::FindFileNoCase(folder, fileName);
    return found.empty() ? Core::Os::JoinPath(folder, fileName) : found;
}

bool CreateFolder(const std::string& path)
{
    // A project without its "Common" folder still gets its saves.
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    return !failure;
}

}
