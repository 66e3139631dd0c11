#include "database/reading/LoadGuard.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/Event.h>
#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace Vaultane
{

namespace
{

bool IsFolder(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool IsFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// Opening is the only sure test: permissions, ACLs and read-only mounts
/// all have their say. The file is a regular one (IsFile) but might be
/// swapped for a FIFO since: the open must not wait for a writer.
bool IsReadable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool Refuse(const std::string& what, const std::string& path, const std::string& reason)
{
    LogDatabaseError("Database - The " + what + " ' " + path + " ' cannot be loaded: " + reason + ". The running " +
                     what + " stays as it is\n");
    return false;
}

/// The project folder a project request names.
std::string ProjectFolderOf(const std::string& archive)
{
    const SRunNames names = CFileSystemDatabaseSerializerInterface::ParseProjectArchive(archive);
    return Core::Os::JoinPath(names.rootFolder, names.projectName);
}

bool AcceptsProject(const std::string& archive)
{
    const std::string folder = ProjectFolderOf(archive);
    if (!IsFolder(folder))
        return Refuse("project", folder, "it is not a folder");
    if (!IsFolder(Core::Os::JoinPath(folder, "Common")))
        return Refuse("project", folder, "it has no Common folder");
    return true;
}

/// The scene's files are judged against `projectFolder`: the running
/// project's, or the one the same request loads first.
bool AcceptsScene(const std::string& archive, const std::string& projectFolder)
{
    const SRunNames names = CFileSystemDatabaseSerializerInterface::ParseSceneArchive(archive);
    const std::string root = Core::Os::JoinPath(names.rootFolder, names.sceneName + ".scs");
    const std::string sceneFolder = Core::Os::JoinPath(names.rootFolder, names.sceneFolderName);
    if (!IsFile(root))
        return Refuse("scene", root, "there is no such scene file");
    if (!IsFolder(sceneFolder))
        return Refuse("scene", root, "its scene folder is missing");
    // A link or ".." out of the project would have every stage file of the
    // scene refused one by one: the load is refused as a whole instead.
    if (!Core::Os::IsInsideFolder(projectFolder, root))
        return Refuse("scene", root, "it is outside the project folder");
    if (!Core::Os::IsInsideFolder(projectFolder, sceneFolder))
        return Refuse("scene", root, "its scene folder is outside the project folder");
    if (!IsReadable(root))
        return Refuse("scene", root, "the file cannot be read");
    return true;
}

}

bool AcceptsLoadSource(const std::string& archive, std::uint16_t flags)
{
    if ((flags & Core::SF_BY_PATH) == 0)
        return true;
    if ((flags & Core::SF_PROJECT) != 0 && !AcceptsProject(archive))
        return false;
    const bool sceneByPath = (flags & Core::SF_SCENE) != 0 && (flags & Core::SF_PREFAB) == 0;
    if (!sceneByPath)
        return true;
    const bool withProject = (flags & Core::SF_PROJECT) != 0;
    return AcceptsScene(archive, withProject ? ProjectFolderOf(archive) : Core::Os::ProjectFolder());
}

}
