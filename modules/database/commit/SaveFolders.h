#ifndef VAULTANE_SAVEFOLDERS_H
#define VAULTANE_SAVEFOLDERS_H

// The folders a save makes for the files it writes. A save makes a folder
// only on the way to a file it writes (directly into it or below it), so a
// saved project holds no empty folder of the save's making; a folder that
// is already there is left as it is, whatever it holds. A save that does
// not go through takes back the folders it made that are still empty, and
// never one that holds anything (the user's files, another writer's).
//
//   std::vector<std::string> made;
//   if (MakeFoldersAbove(path, made)) ... write path ...
//   else RemoveMadeFolders(made);

#include <string>
#include <vector>

namespace Vaultane
{

/// Makes every folder missing above the file `path` ("/" separators),
/// outermost first, and appends each one it made to `made`; false when one
/// could not be made (a file in its place, no permission), the folders
/// made before it still listed in `made`.
bool MakeFoldersAbove(const std::string& path, std::vector<std::string>& made);

/// Removes the folders of `made` that are empty, the last made first, so a
/// folder made inside another goes before it; one that holds anything stays.
void RemoveMadeFolders(const std::vector<std::string>& made);

}

#endif
