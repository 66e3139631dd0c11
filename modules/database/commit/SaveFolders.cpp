#include "database/commit/SaveFolders.h"

#include <Core/os/Paths.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Vaultane
{

namespace
{

/// Whether `path` names a folder (a link to one counts).
bool NamesAFolder(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}

bool MakeFoldersAbove(const std::string& path, std::vector<std::string>& made)
{
    // The missing folders, innermost first, up to the first that is there.
    std::vector<std::string> missing;
    for (std::string folder = Core::Os::GetParentFolder(path); !folder.empty() && folder != "/" && !NamesAFolder(folder);
         folder = Core::Os::GetParentFolder(folder))
        missing.push_back(folder);
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
    {
        // Another writer may make the same folder at the same time: one
        // that is there by now serves as well as one made here.
        if (::mkdir(folder->c_str(), 0777) != 0)
        {
            if (errno == EEXIST && NamesAFolder(*folder))
                continue;
            return false;
        }
        made.push_back(*folder);
    }
    return true;
}

void RemoveMadeFolders(const std::vector<std::string>& made)
{
    // rmdir takes an empty folder only: whatever came into one stays with it.
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        ::rmdir(folder->c_str());
}

}
