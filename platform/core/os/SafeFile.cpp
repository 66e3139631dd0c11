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

}

bool WriteTemporaryBeside(const std::string& target, const std::string& contents, std::string& temporaryPath)
{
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
    if (!ok)
    {
        ::unlink(temporaryPath.c_str());
        temporaryPath.clear();
    }
    return ok;
}

bool SyncFolder(const std::string& folder)
{
    // A file system that cannot sync a folder (EINVAL) has nothing more to
    // offer: that is no failure.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

bool IsTemporaryFileName(const std::string& fileName, long& writerPid)
{
    // "." + name + ".tmp" + pid + "_" + counter, as CreateTemporaryBeside names them.
    if (fileName.size() < 2 || fileName[0] != '.')
        return false;
    const std::string::size_type underscore = fileName.rfind('_');
    const std::string::size_type tmp = fileName.rfind(".tmp", underscore);
    if (underscore == std::string::npos || tmp == std::string::npos || tmp == 0 || underscore + 1 == fileName.size())
        return false;
    const auto allDigits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string pid = fileName.substr(tmp + 4, underscore - tmp - 4);
    if (!allDigits(pid) || !allDigits(fileName.substr(underscore + 1)) || pid.size() > 9)
        return false;
    writerPid = std::stol(pid);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, bool* inPlace)
{
    if (inPlace != nullptr)
        *inPlace = false;
    if (path.empty())
        return false;
    const std::string target = NormalizePath(path);
    std::string temporaryPath;
    if (!WriteTemporaryBeside(target, contents, temporaryPath))
        return false;
    // rename() refuses to put a file in place of a folder, so a folder that
    // stands where the file should go is left as it is.
    if (::rename(temporaryPath.c_str(), target.c_str()) != 0)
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
