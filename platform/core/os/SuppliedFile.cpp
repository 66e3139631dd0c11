#include <Core/os/SuppliedFile.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Core/os/Paths.h>

namespace Core
{
namespace Os
{

const std::uint64_t kSuppliedFileLimit = 64ull * 1024 * 1024;

namespace
{

/// Set by the host and by project loads on their threads, read by every
/// reader: a copy is taken under the lock.
std::mutex folderLock;
std::string projectFolder;

/// The resolved project folder, "" when none is set; `set` tells whether
/// one is (a set folder that cannot be resolved holds nothing inside: a
/// project folder that went away lets nothing through).
std::string ResolvedRoot(bool& set)
{
    const std::string folder = ProjectFolder();
    set = !folder.empty();
    return set ? ResolvePath(folder) : std::string();
}

/// Where the open descriptor leads: the kernel's own name for it, so a
/// link swapped in after the open cannot change the answer.
std::string OpenedPath(int descriptor, const std::string& path)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX + 1];
    const ssize_t length = ::readlink(link, target, PATH_MAX);
    if (length > 0)
        return std::string(target, static_cast<std::size_t>(length));
    return ResolvePath(path);
}

class CDescriptor
{
public:
    explicit CDescriptor(int opened) : descriptor(opened) {}
    ~CDescriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return descriptor; }
    int Release()
    {
        const int kept = descriptor;
        descriptor = -1;
        return kept;
    }

private:
    int descriptor;
};

}

void SetProjectFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(folderLock);
    projectFolder = folder;
}

std::string ProjectFolder()
{
    std::lock_guard<std::mutex> lock(folderLock);
    return projectFolder;
}

std::string ResolvePath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved != nullptr ? std::string(resolved.get()) : std::string();
}

bool IsPathBelow(const std::string& root, const std::string& path)
{
    if (root == "/")
        return !path.empty() && path[0] == '/';
    return !root.empty() && path.compare(0, root.size(), root) == 0 &&
           (path.size() == root.size() || path[root.size()] == '/');
}

bool IsInsideProjectFolder(const std::string& path) { return IsInsideFolder(ProjectFolder(), path); }

bool IsInsideFolder(const std::string& folder, const std::string& path)
{
    if (folder.empty())
        return true;
    const std::string root = ResolvePath(folder);
    std::string resolved = ResolvePath(path);
    if (resolved.empty())
    {
        // Not there (yet): its folder decides, and the name must not climb.
        const std::string name = GetFileName(path);
        if (name == "." || name == "..")
            return false;
        const std::string parent = GetParentFolder(path);
        resolved = ResolvePath(parent.empty() ? std::string(".") : parent);
    }
    return !resolved.empty() && IsPathBelow(root, resolved);
}

int OpenSuppliedFile(const std::string& path, ESuppliedFile& result, std::uint64_t* size)
{
    // Look before opening: opening a device or a FIFO can itself do
    // something (a terminal, a tape), so only what is a regular file now is
    // opened, and the opened file is checked again below.
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
    {
        // A dangling link reads as missing too: it leads nowhere.
        result = errno == ENOENT || errno == ENOTDIR ? ESuppliedFile::Missing : ESuppliedFile::Unreadable;
        return -1;
    }
    if (!S_ISREG(status.st_mode))
    {
        result = IsInsideProjectFolder(path) ? ESuppliedFile::NotRegular : ESuppliedFile::Outside;
        return -1;
    }
    // O_NONBLOCK: a FIFO swapped in since the look would otherwise hold the
    // open until a writer comes.
    CDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
    {
        result = errno == ENOENT ? ESuppliedFile::Missing : ESuppliedFile::Unreadable;
        return -1;
    }
    if (::fstat(file.Get(), &status) != 0)
    {
        result = ESuppliedFile::Unreadable;
        return -1;
    }
    bool set = false;
    const std::string root = ResolvedRoot(set);
    if (set && !IsPathBelow(root, OpenedPath(file.Get(), path)))
    {
        result = ESuppliedFile::Outside;
        return -1;
    }
    if (!S_ISREG(status.st_mode))
    {
        result = ESuppliedFile::NotRegular;
        return -1;
    }
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    if (size != nullptr)
        *size = static_cast<std::uint64_t>(status.st_size);
    result = ESuppliedFile::Read;
    return file.Release();
}

ESuppliedFile ReadSuppliedFile(const std::string& path, std::string& bytes, std::uint64_t maxBytes)
{
    bytes.clear();
    ESuppliedFile result = ESuppliedFile::Unreadable;
    std::uint64_t size = 0;
    const CDescriptor file(OpenSuppliedFile(path, result, &size));
    if (file.Get() < 0)
        return result;
    if (size > maxBytes)
        return ESuppliedFile::TooLarge;
    bytes.reserve(static_cast<std::size_t>(size));
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0)
            return ESuppliedFile::Read;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            bytes.clear();
            return ESuppliedFile::Unreadable;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read stops at the limit.
        if (bytes.size() > maxBytes)
        {
            bytes.clear();
            return ESuppliedFile::TooLarge;
        }
    }
}

ESuppliedFile CheckSuppliedFile(const std::string& path)
{
    ESuppliedFile result = ESuppliedFile::Unreadable;
    const CDescriptor file(OpenSuppliedFile(path, result));
    return result;
}

const char* SuppliedFileReason(ESuppliedFile result)
{
    switch (result)
    {
    case ESuppliedFile::Read:
        return "";
    case ESuppliedFile::Missing:
        return "no such file";
    case ESuppliedFile::NotRegular:
        return "not a regular file";
    case ESuppliedFile::Outside:
        return "outside the project folder";
    case ESuppliedFile::TooLarge:
        return "too large";
    case ESuppliedFile::Unreadable:
        return "unreadable";
    }
    return "unreadable";
}

}
}
