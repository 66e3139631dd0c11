#include "database/reading/StageFileReading.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vaultane
{

const std::uint64_t MaxStageFileBytes = std::uint64_t(256) << 20;

namespace
{

/// Past this many copies of one file something else is wrong (a folder that
/// answers every name as taken); the search gives up rather than spin.
const unsigned int MaxMalformedCopies = 1000;

}

namespace
{

/// Closes the descriptor however the read ends.
class CFileDescriptor
{
public:
    explicit CFileDescriptor(int theDescriptor) : descriptor(theDescriptor) {}
    ~CFileDescriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    CFileDescriptor(const CFileDescriptor&) = delete;
    CFileDescriptor& operator=(const CFileDescriptor&) = delete;

    /// The descriptor, negative when the open failed.
    int Get() const { return descriptor; }

private:
    int descriptor;
};

/// Appends everything left in the file to `bytes`; false on a read error or
/// when the file grows past the limit while it is read.
bool ReadAll(int descriptor, std::string& bytes)
{
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > MaxStageFileBytes)
            return false;
    }
}

bool Exists(const std::string& path)
{
    struct stat status;
    // A dangling link still takes its name.
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

}

EStageFileRead ReadStageFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // Without O_NONBLOCK opening a FIFO waits for a writer that may never come.
    const CFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return errno == ENOENT ? EStageFileRead::Missing : EStageFileRead::Unreadable;
    struct stat status;
    if (::fstat(file.Get(), &status) != 0)
        return EStageFileRead::Unreadable;
    if (!S_ISREG(status.st_mode))
        return EStageFileRead::NotRegular;
    if (static_cast<std::uint64_t>(status.st_size) > MaxStageFileBytes)
        return EStageFileRead::TooLarge;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    if (ReadAll(file.Get(), bytes))
        return EStageFileRead::Read;
    const bool grew = bytes.size() > MaxStageFileBytes;
    bytes.clear();
    return grew ? EStageFileRead::TooLarge : EStageFileRead::Unreadable;
}

std::string MalformedCopyPath(const std::string& path, const std::string& bytes)
{
    const std::string first = path + ".malformed";
    for (unsigned int number = 0; number < MaxMalformedCopies; ++number)
    {
        const std::string candidate = number == 0 ? first : first + "." + std::to_string(number);
        if (!Exists(candidate))
            return candidate;
        std::string kept;
        if (ReadStageFile(candidate, kept) == EStageFileRead::Read && kept == bytes)
            return candidate;
    }
    return std::string();
}

}
