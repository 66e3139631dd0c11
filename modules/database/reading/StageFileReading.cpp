#include "database/reading/StageFileReading.h"

#include <Core/os/SuppliedFile.h>

#include <cerrno>
#include <sys/stat.h>

namespace Vaultane
{

const std::uint64_t MaxStageFileBytes = std::uint64_t(256) << 20;

namespace
{

/// Past this many copies of one file something else is wrong (a folder that
/// answers every name as taken); the search gives up rather than spin.
const unsigned int MaxMalformedCopies = 1000;

bool Exists(const std::string& path)
{
    struct stat status;
    // A dangling link still takes its name.
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

}

EStageFileRead ReadStageFile(const std::string& path, std::string& bytes)
{
    switch (Core::Os::ReadSuppliedFile(path, bytes, MaxStageFileBytes))
    {
    case Core::Os::ESuppliedFile::Read:
        return EStageFileRead::Read;
    case Core::Os::ESuppliedFile::Missing:
        return EStageFileRead::Missing;
    case Core::Os::ESuppliedFile::NotRegular:
        return EStageFileRead::NotRegular;
    case Core::Os::ESuppliedFile::Outside:
        return EStageFileRead::Outside;
    case Core::Os::ESuppliedFile::TooLarge:
        return EStageFileRead::TooLarge;
    case Core::Os::ESuppliedFile::Unreadable:
        break;
    }
    return EStageFileRead::Unreadable;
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
