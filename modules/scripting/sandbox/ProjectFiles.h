#ifndef QUILLEX_SANDBOX_PROJECTFILES_H
#define QUILLEX_SANDBOX_PROJECTFILES_H

// The project folder and the confinement of every file a script names: a
// script reads regular files inside the project folder and nothing else.
// Paths are resolved with realpath, so neither ".." nor a symbolic link can
// lead out; a relative path is taken from the project folder, not from the
// engine's working folder. With no project folder set, every access is
// refused. Refusals are logged with the running script's name.

#include <cstdio>
#include <string>

namespace Quillex
{

/// Sets the folder scripts may read from, for every state of the library;
/// "" sets none (every file access is then refused). Safe from any thread.
void SetProjectFolder(const std::string& folder);
/// The project folder as set, "" when none. Safe from any thread.
std::string ProjectFolder();
/// The project folder of the engine's Bin folder ("ProjectDirectory"): its parent.
std::string ProjectFolderOfBin(const std::string& binFolder);
/// The project folder named by a project load's archive: its first field.
std::string ProjectFolderOfArchive(const std::string& archive);

/// Why a script's file access failed.
struct SFileFailure
{
    bool refused = false;   ///< the confinement refused it (and logged it); false for an ordinary failure
    int code = 0;           ///< the errno value for the script
    std::string message;    ///< "<path>: <reason>", as io.open words its failures
};

/// Opens `path` for reading when it resolves to a regular file inside the
/// project folder; null otherwise, with `failure` filled. A FIFO or a device
/// is refused without blocking. The caller closes the stream.
std::FILE* OpenProjectFile(const std::string& path, SFileFailure& failure);
/// Logs that the running script was refused `path`, and why.
void LogRefusedPath(const std::string& path, const std::string& reason);

/// The project-relative file of the script module `name` that require
/// loads ("a.b" is Common/AIScripting/a/b.lua); false, with `reason`, for a
/// name holding "..", a control character or a leading separator.
bool ScriptModulePath(const std::string& name, std::string& path, std::string& reason);
/// True when a file name a script hands to the engine stays in the project
/// folder: no ".." step, and an absolute path only when it resolves inside.
/// A refusal is logged and described in `reason`.
bool NameStaysInProject(const std::string& name, std::string& reason);

}

#endif
