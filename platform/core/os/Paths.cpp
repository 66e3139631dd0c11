/*
 * Splits, joins and checks paths as text, taking both slash and backslash as separators, and looks
 * files up on disk without regard to ASCII case. NormalizePath comes first in most of the text
 * functions, so their results use forward slashes.
 */
#include <Core/os/Paths.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace Core
{
namespace Os
{

namespace
{

char LowerAscii(char c)
{
    // Not std::tolower: file names must compare the same whatever locale
    // Lua or the GUI set for the process.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

bool Exists(const std::string& path)
{
    // stat follows links, so a dangling link counts as absent, while a folder counts as present.
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

}

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Runs of separators give no empty parts: "/a//b/" yields "a" and "b", the same as "a/b".
std::vector<std::string> SplitPath(const std::string& path)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : path)
    {
        if (IsSeparator(c))
        {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        }
        else
        {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool IsAbsolutePath(const std::string& path)
{
    return !path.empty() && IsSeparator(path[0]);
}

std::string NormalizePath(const std::string& path)
{
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

// An absolute name is still placed under the folder: "a/" and "/b" give "a/b". With either side
// empty, the other is returned without trimming.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    std::string left = NormalizePath(folder);
    std::string right = NormalizePath(name);
    if (left.empty())
        return right;
    if (right.empty())
        return left;
    // Stops at one character so that the root "/" survives.
    while (left.size() > 1 && left.back() == '/')
        left.pop_back();
    std::size_t first = right.find_first_not_of('/');
    right = (first == std::string::npos) ? std::string() : right.substr(first);
    if (left == "/")
        return left + right;
    return left + "/" + right;
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives an empty string.
std::string GetParentFolder(const std::string& path)
{
    std::string normal = NormalizePath(path);
    std::size_t last = normal.find_last_of('/');
    if (last == std::string::npos)
        return std::string();
    if (last == 0)
        return "/";
    return normal.substr(0, last);
}

std::string GetFileName(const std::string& path)
{
    std::string normal = NormalizePath(path);
    std::size_t last = normal.find_last_of('/');
    // A trailing separator leaves an empty name: "a/b/" gives "".
    return last == std::string::npos ? normal : normal.substr(last + 1);
}

bool IsSafeName(const std::string& name)
{
    // Only the whole part "." or ".." names another folder: "Level..2" is
    // an ordinary file name.
    if (name.empty() || name == "." || name == "..")
        return false;
    // A control character (a line break, a NUL cut-off) would make one
    // name print or compare as another.
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a UTF-8 byte above 0x7f would be negative and pass for a control
        // character.
        const unsigned char code = static_cast<unsigned char>(c);
        return IsSeparator(c) || code < 0x20 || code == 0x7f;
    });
}

bool StaysInsideFolder(const std::string& path)
{
    const std::vector<std::string> parts = SplitPath(path);
    // The empty check matters because all_of is true for no parts. Any ".." is refused, even in
    // "a/../b".
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), IsSafeName);
}

std::string FindFileNoCase(const std::string& folder, const std::string& name)
{
    if (name.empty())
        return std::string();
    // The exact spelling wins and spares the folder scan.
    std::string exact = JoinPath(folder, name);
    if (Exists(exact))
        return exact;

    // opendir fails on an empty name, so the current folder is spelled out.
    std::string where = folder.empty() ? std::string(".") : NormalizePath(folder);
    DIR* dir = ::opendir(where.c_str());
    if (dir == nullptr)
        return std::string();
    std::vector<std::string> matches;
    while (dirent* entry = ::readdir(dir))
    {
        std::string entryName = entry->d_name;
        if (EqualNoCase(entryName, name))
            matches.push_back(entryName);
    }
    ::closedir(dir);
    if (matches.empty())
        return std::string();
    // readdir promises no order; sorting makes the choice repeatable, with "A.txt" before "a.txt".
    std::sort(matches.begin(), matches.end());
    return JoinPath(folder, matches.front());
}

std::string GetCurrentDirectory()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr)
    {
        // Only a buffer that is too small is worth another try. Sizes double from 4096; the last
        // one tried is 2097152 bytes.
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

}
}
