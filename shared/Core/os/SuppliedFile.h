#ifndef CORE_OS_SUPPLIEDFILE_H
#define CORE_OS_SUPPLIEDFILE_H

// The one way the engine opens a file that a project or a player supplies
// (ini files, templates, profiles, key bindings, scripts, stage files, the
// media paths handed to Ogre). Such a file is outside input:
//   - only a regular file is read: a folder, FIFO, device or socket in its
//     place is refused, and the open never blocks (a FIFO without a writer
//     would otherwise hold the reading thread for good);
//   - once a project folder is set, the path is resolved (links, "." and
//     "..") and refused when it leads out of that folder, so a link to
//     /etc/passwd in a scene folder reads nothing;
//   - a file larger than the caller's limit is not pulled into memory.
// Every refusal has a reason a log line can carry:
//
//   std::string bytes;
//   const ESuppliedFile result = ReadSuppliedFile(path, bytes, 1 << 20);
//   if (result != ESuppliedFile::Read)
//       log("'" + path + "' is not read: " + SuppliedFileReason(result));

#include <cstdint>
#include <string>

namespace Core
{
namespace Os
{

/// What an attempt to open or read a supplied file found.
enum class ESuppliedFile
{
    Read,       ///< a regular file inside the project folder, opened (and read)
    Missing,    ///< nothing there
    NotRegular, ///< a folder, FIFO, device or socket
    Outside,    ///< resolves out of the project folder (a link, "..")
    TooLarge,   ///< larger than the limit given
    Unreadable  ///< there, but it cannot be opened or read (permissions, I/O)
};

/// The limit ReadSuppliedFile uses when the caller gives none: 64 MB.
extern const std::uint64_t kSuppliedFileLimit;

/// Sets the folder that supplied files must stay inside ("" lifts the rule:
/// only the regular-file and size rules hold). The host sets the project
/// folder (the parent of its Bin folder) at start and a project load sets
/// the loaded project's. Safe from any thread.
void SetProjectFolder(const std::string& folder);

/// The folder set by SetProjectFolder ("" when none is).
std::string ProjectFolder();

/// `path` with every link, "." and ".." resolved; "" (errno set) when it
/// cannot be resolved (it does not exist, or a step is no folder).
std::string ResolvePath(const std::string& path);

/// True when `path` is `root` or lies below it, both absolute and
/// resolved; false for an empty root.
bool IsPathBelow(const std::string& root, const std::string& path);

/// Whether `path` stays inside the project folder once resolved; true when
/// no project folder is set. A path that does not exist is judged by its
/// folder, so a file about to be made inside the project is inside.
bool IsInsideProjectFolder(const std::string& path);

/// Whether `path` stays inside `folder` once both are resolved, judged as
/// IsInsideProjectFolder judges; true when `folder` is "". For a request
/// that names a project folder of its own before the rule moves to it.
bool IsInsideFolder(const std::string& folder, const std::string& path);

/// Opens `path` for reading under the rules above. Returns a descriptor
/// (close-on-exec, blocking mode restored for reading) the caller closes,
/// or -1 with `result` saying why; `size` gets the file's size.
int OpenSuppliedFile(const std::string& path, ESuppliedFile& result, std::uint64_t* size = nullptr);

/// Reads the whole supplied file at `path` into `bytes` (cleared first).
/// The opened file itself is checked, so nothing put in its place between a
/// check and the read is read.
ESuppliedFile ReadSuppliedFile(const std::string& path, std::string& bytes,
                               std::uint64_t maxBytes = kSuppliedFileLimit);

/// Opens `path` under the rules and closes it again: for a path the engine
/// hands to another library (Ogre, CEGUI) that opens it itself.
ESuppliedFile CheckSuppliedFile(const std::string& path);

/// The reason a log line gives for `result`: "no such file", "not a
/// regular file", "outside the project folder", "too large",
/// "unreadable"; "" for Read.
const char* SuppliedFileReason(ESuppliedFile result);

}
}

#endif
