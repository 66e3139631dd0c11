#ifndef CORE_OS_SAFEFILE_H
#define CORE_OS_SAFEFILE_H

#include <string>

namespace Core
{
namespace Os
{

/// Writes `contents` to `path` so that the file is either fully replaced or
/// left as it was: the text goes to a new temporary file in the same folder,
/// which is renamed over `path` only once it is completely written. On any
/// failure the temporary file is removed, `path` is untouched and the result
/// is false. A file that already exists keeps its permission bits. The file
/// is synced to disk before the rename and its folder after it, so a power
/// loss leaves the old or the new contents; when only that last folder sync
/// fails the new contents are in place but the result is false. `inPlace`,
/// when given, tells which: true once the new contents replaced the file.
bool WriteFileAtomically(const std::string& path, const std::string& contents, bool* inPlace = nullptr);

/// The first half of WriteFileAtomically: writes `contents` to a new hidden
/// temporary file beside `target` (with the target's permission bits when
/// it exists) and syncs it to disk. On success `temporaryPath` names it and
/// the caller renames it into place; on failure nothing is left behind.
bool WriteTemporaryBeside(const std::string& target, const std::string& contents, std::string& temporaryPath);

/// Makes the folder's entries (renames, new and removed names) durable; a
/// file system that cannot sync folders counts as synced.
bool SyncFolder(const std::string& folder);

/// Whether `fileName` has the form of a temporary WriteTemporaryBeside
/// makes; `writerPid` then holds the process that made it.
bool IsTemporaryFileName(const std::string& fileName, long& writerPid);

}
}

#endif
