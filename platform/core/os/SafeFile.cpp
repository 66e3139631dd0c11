#include <Core/os/SafeFile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <Core/os/Paths.h>

namespace Core
{
namespace Os
{

namespace
{

/// Creates a new, empty temporary file beside `target`; -1 on failure.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    static std::atomic<unsigned int> counter(0);
    std::string folder = GetParentFolder(target);
    std::string name = GetFileName(target);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // Hidden name, unique per process and call; O_EXCL makes a clash
        // with another writer fail instead of sharing the file.
        std::string candidate = JoinPath(folder, "." + name + ".tmp" + std::to_string(::getpid()) + "_" +
                                                     std::to_string(counter.fetch_add(1)));
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
        {
            temporaryPath = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool WriteAll(int fd, const std::string& contents)
{
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0)
    {
        ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

/// Makes the folder's entries (a rename into it) durable. A file system
/// that cannot sync a folder (EINVAL) has nothing more to offer: that is no
/// failure.
bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}

bool WriteFileAtomically(const std::string& path, const std::string& contents, bool* inPlace)
{
    if (inPlace != nullptr)
        *inPlace = false;
    if (path.empty())
        return false;
    std::string target = NormalizePath(path);

    std::string temporaryPath;
    int fd = CreateTemporaryBeside(target, temporaryPath);
    if (fd < 0)
        return false;

    bool ok = WriteAll(fd, contents);
    struct stat existing;
    if (ok && ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    // The contents reach the disk before the name points at them: after a
    // power loss the target is the old file or the whole new one.
    if (ok)
        ok = ::fsync(fd) == 0;
    if (::close(fd) != 0)
        ok = false;
    // rename() refuses to put a file in place of a folder, so a folder that
    // stands where the file should go is left as it is.
    if (ok)
        ok = ::rename(temporaryPath.c_str(), target.c_str()) == 0;
    if (!ok)
    {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    if (inPlace != nullptr)
        *inPlace = true;
    // Until the folder is synced the rename itself may be lost.
    return SyncFolder(GetParentFolder(target));
}

}
}
