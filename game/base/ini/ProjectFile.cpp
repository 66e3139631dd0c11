#include "game/base/ini/ProjectFile.h"

#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>

#include <filesystem>
#include <system_error>
#include <vector>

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
    // A project without its "Common" folder still gets its saves. Each
    // folder is made only where the project's path rules put it inside the
    // project: one step at a time, so that a link out of the project on the
    // way (a save folder linked elsewhere) makes nothing out there.
    std::error_code failure;
    std::filesystem::path wanted(Core::Os::NormalizePath(path));
    if (wanted.empty())
        return false;
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at = wanted; !at.empty(); at = at.parent_path())
    {
        if (std::filesystem::exists(std::filesystem::symlink_status(at, failure)))
            break;
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    if (missing.empty())
        return Core::Os::IsInsideProjectFolder(wanted.string()) && std::filesystem::is_directory(wanted, failure);
    for (auto step = missing.rbegin(); step != missing.rend(); ++step)
    {
        if (!Core::Os::IsInsideProjectFolder(step->string()))
        {
            if (Core::ILog* log = GameLog())
                log->Write("Ashgrave - the folder ' " + step->string() +
                               " ' is not made: it is outside the project folder\n",
                           Core::LMT_ERROR);
            return false;
        }
        if (!std::filesystem::create_directory(*step, failure) && failure)
            return false;
    }
    return true;
}

}
