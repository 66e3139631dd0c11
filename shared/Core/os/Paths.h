#ifndef CORE_OS_PATHS_H
#define CORE_OS_PATHS_H

#include <string>
#include <vector>

namespace Core
{
namespace Os
{

/// True for "\" and "/": paths from configuration and scenes use either.
bool IsSeparator(char c);

/// The parts of a path between separators ("\" or "/"), empty parts
/// dropped: "a\\b//c.ini" gives {"a", "b", "c.ini"}. A leading separator is
/// not kept; see IsAbsolutePath.
std::vector<std::string> SplitPath(const std::string& path);

/// True when the path starts with a separator.
bool IsAbsolutePath(const std::string& path);

/// The path with every "\" turned into "/".
std::string NormalizePath(const std::string& path);

/// `folder` + "/" + `name`, with "\" turned into "/" and no doubled
/// separator; an empty folder gives `name`, an empty name gives `folder`.
std::string JoinPath(const std::string& folder, const std::string& name);

/// What stands before the last separator ("" when there is none; "/" for a
/// file in the root folder), with "/" separators.
std::string GetParentFolder(const std::string& path);

/// What stands after the last separator.
std::string GetFileName(const std::string& path);

/// True when `name` can safely become one part of a path: not empty, no
/// "\" or "/", no control character, and not exactly "." or "..".
bool IsSafeName(const std::string& name);

/// True when `path` joined below a folder names something inside that
/// folder: it has at least one part and every part is a safe name
/// (IsSafeName), so no ".." climbs out. Separators at the start are allowed:
/// they add no level.
bool StaysInsideFolder(const std::string& path);

/// Looks `name` up in `folder` without regard to (ASCII) case: an exact
/// match wins, else the first match in name order. Returns the joined path
/// of the file found, or "" when there is none. An empty folder means the
/// current directory.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

/// The process's current directory ("" when it cannot be read).
std::string GetCurrentDirectory();

}
}

#endif
