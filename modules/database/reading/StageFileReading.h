#ifndef VAULTANE_STAGEFILEREADING_H
#define VAULTANE_STAGEFILEREADING_H

// How a stage file's bytes are taken from disk, and where a copy of one that
// does not parse is kept. A stage file is supplied by the project, so it is
// read as every such file is (Core::Os::ReadSuppliedFile): only a regular
// file within a size limit and inside the project folder is read; a FIFO, a
// device or a folder in its place is refused without blocking, a link or
// ".." leading out of the project reads nothing, and a file too large to be
// a stage is not pulled into memory.
//
//   std::string bytes;
//   if (ReadStageFile(path, bytes) == EStageFileRead::Read) ...
//   const std::string copy = MalformedCopyPath(path, bytes);

#include <cstdint>
#include <string>

namespace Vaultane
{

/// What ReadStageFile found at the path.
enum class EStageFileRead
{
    Read,       ///< a regular file, its bytes read
    Missing,    ///< nothing there
    NotRegular, ///< a folder, FIFO, device or socket
    Outside,    ///< leads out of the project folder (a link, "..")
    TooLarge,   ///< larger than MaxStageFileBytes
    Unreadable  ///< there, but it cannot be opened or read
};

/// The largest stage file that is read; larger ones read as empty.
extern const std::uint64_t MaxStageFileBytes;

/// Reads the regular file at `path` into `bytes` (cleared first). Opens
/// without blocking and checks the opened file itself, so nothing put in its
/// place between a check and the read is read; a refused file leaves
/// `bytes` empty.
EStageFileRead ReadStageFile(const std::string& path, std::string& bytes);

/// Where a copy of the malformed file `path` holding `bytes` is kept:
/// "<path>.malformed", else "<path>.malformed.1", ".2" ... the first name
/// not taken, or the one that holds these very bytes already, so loading the
/// same broken file again keeps no second copy. "" when no name is free.
std::string MalformedCopyPath(const std::string& path, const std::string& bytes);

}

#endif
