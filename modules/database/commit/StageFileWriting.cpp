/*
 * Stages the file when the thread has a current commit, so true then means written as a temporary
 * only; otherwise true means the target itself is written.
 */
#include "database/commit/StageFileWriting.h"

#include "database/commit/SaveCommit.h"
#include "database/commit/SaveFolders.h"
#include "database/module/DatabaseLog.h"

#include <Core/os/Paths.h>
#include <Core/os/SafeFile.h>

#include <vector>

namespace Vaultane
{

bool WriteStageFile(const std::string& path, const std::string& contents)
{
    if (CSaveCommit* commit = CSaveCommit::Current())
        return commit->Add(path, contents);
    const std::string target = Core::Os::NormalizePath(path);
    std::vector<std::string> made;
    bool inPlace = false;
    if (MakeFoldersAbove(target, made) && Core::Os::WriteFileAtomically(target, contents, &inPlace))
        return true;
    // When MakeFoldersAbove fails, inPlace is still false, so a partly made chain of folders is
    // taken back too.
    if (!inPlace)
        RemoveMadeFolders(made);
    LogFailedWrite(path, inPlace);
    return false;
}

}
