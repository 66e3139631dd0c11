#include "scripting/sandbox/ProjectFiles.h"

#include "scripting/RunningScript.h"
#include "scripting/ScriptingLog.h"

#include <Core/os/SuppliedFile.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillex
{

namespace
{

/// The folder below which require looks for script modules.
const char kScriptFolder[] = "Common/AIScripting/";

/// Where a path leads, once resolved against the project folder.
enum class EWhere
{
    INSIDE,       ///< an existing entry inside the project folder
    MISSING,      ///< nothing there, and the path could not have led out
    OUTSIDE,      ///< out of the project folder (or not provably inside)
    NO_PROJECT,   ///< no usable project folder
};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

/// True when one step of `path` is "..", with either separator.
bool HasParentStep(const std::string& path)
{
    std::string::size_type start = 0;
    while (start <= path.size())
    {
        std::string::size_type end = start;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        if (end - start == 2 && path.compare(start, 2, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Links, "." and ".." are resolved as the engine's readers resolve them.
using Core::Os::IsPathBelow;
using Core::Os::ResolvePath;

/// Resolves `path` (relative: from the project folder) into `resolved`.
EWhere Resolve(const std::string& path, std::string& resolved)
{
    const std::string folder = ProjectFolder();
    const std::string root = folder.empty() ? std::string() : ResolvePath(folder);
    if (root.empty())
        return EWhere::NO_PROJECT;
    const bool absolute = !path.empty() && path[0] == '/';
    resolved = ResolvePath(absolute ? path : folder + "/" + path);
    const int error = errno;
    if (!resolved.empty())
        return IsPathBelow(root, resolved) ? EWhere::INSIDE : EWhere::OUTSIDE;
    // A missing file is an ordinary failure only where the path could not
    // have led out; otherwise the answer would tell a script what exists
    // outside the project.
    const bool plainlyInside =
        !HasParentStep(path) && (!absolute || IsPathBelow(root, path) || IsPathBelow(folder, path));
    return plainlyInside && (error == ENOENT || error == ENOTDIR) ? EWhere::MISSING : EWhere::OUTSIDE;
}

std::FILE* Refuse(const std::string& path, const std::string& reason, SFileFailure& failure)
{
    LogRefusedPath(path, reason);
    failure.refused = true;
    failure.code = EACCES;
    failure.message = path + ": " + reason;
    return nullptr;
}

std::FILE* Fail(const std::string& path, int code, SFileFailure& failure)
{
    failure.refused = false;
    failure.code = code;
    failure.message = path + ": " + std::strerror(code);
    return nullptr;
}

/// Opens the resolved `path` as a stream when it is a regular file.
std::FILE* OpenRegular(const std::string& path, const std::string& resolved, SFileFailure& failure)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. O_NOFOLLOW: the last step was resolved already; a link put
    // there since is not followed.
    const int descriptor = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (descriptor < 0)
        return Fail(path, errno, failure);
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(descriptor);
        return Refuse(path, "not a regular file", failure);
    }
    std::FILE* file = ::fdopen(descriptor, "r");
    if (file == nullptr)
    {
        const int error = errno;
        ::close(descriptor);
        return Fail(path, error, failure);
    }
    return file;
}

}

// One project folder for the whole engine: the one every supplied file is
// read from. Unlike the engine's readers, scripts read nothing without one.
void SetProjectFolder(const std::string& folder) { Core::Os::SetProjectFolder(folder); }

std::string ProjectFolder() { return Core::Os::ProjectFolder(); }

std::string ProjectFolderOfBin(const std::string& binFolder)
{
    const std::string::size_type last = binFolder.find_last_of("\\/");
    return last == std::string::npos ? binFolder : binFolder.substr(0, last);
}

std::string ProjectFolderOfArchive(const std::string& archive) { return archive.substr(0, archive.find(';')); }

std::FILE* OpenProjectFile(const std::string& path, SFileFailure& failure)
{
    std::string resolved;
    switch (Resolve(path, resolved))
    {
    case EWhere::NO_PROJECT:
        return Refuse(path, "no project folder is set", failure);
    case EWhere::OUTSIDE:
        return Refuse(path, "outside the project folder", failure);
    case EWhere::MISSING:
        return Fail(path, ENOENT, failure);
    case EWhere::INSIDE:
        break;
    }
    return OpenRegular(path, resolved, failure);
}

void LogRefusedPath(const std::string& path, const std::string& reason)
{
    LogScriptingWarning(CRunningScript::Name() + " was refused the file '" + path + "': " + reason);
}

bool ScriptModulePath(const std::string& name, std::string& path, std::string& reason)
{
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            reason = "the module name holds a control character";
    if (reason.empty() && name.find("..") != std::string::npos)
        reason = "the module name holds \"..\"";
    // A leading '.' becomes a leading separator.
    if (reason.empty() && (name.empty() || name[0] == '.' || IsSeparator(name[0])))
        reason = "the module name is empty or starts with a separator";
    if (!reason.empty())
        return false;
    path = kScriptFolder + name;
    for (std::string::size_type i = sizeof(kScriptFolder) - 1; i < path.size(); ++i)
        if (path[i] == '.')
            path[i] = '/';
    path += ".lua";
    return true;
}

bool NameStaysInProject(const std::string& name, std::string& reason)
{
    std::string resolved;
    if (HasParentStep(name))
        reason = "a \"..\" step";
    else if (!name.empty() && name[0] == '/' && Resolve(name, resolved) != EWhere::INSIDE)
        reason = "outside the project folder";
    if (reason.empty())
        return true;
    LogRefusedPath(name, reason);
    return false;
}

}
