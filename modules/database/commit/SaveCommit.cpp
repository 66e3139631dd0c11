#include "database/commit/SaveCommit.h"

#include "database/commit/SaveFolders.h"
#include "database/module/DatabaseLog.h"

#include <Core/os/Paths.h>
#include <Core/os/SafeFile.h>
#include <Core/os/SuppliedFile.h>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

namespace Vaultane
{

namespace
{

const char* const kJournalHeader = "torvane-save-journal 1";
const char* const kJournalEnd = "end";

/// The commit each thread's stage files go into; requests run on one thread each.
thread_local CSaveCommit* currentCommit = nullptr;

typedef std::vector<std::pair<std::string, std::string>> RenameList;

/// Whether `path` lies below `folder` (both normalized).
bool IsBelow(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

/// Syncs the folders of the targets and every folder above them up to and
/// including `journalFolder`, each once: a folder the request created only
/// lasts when its parent's entry for it is synced too.
bool SyncFoldersOf(const RenameList& renames, const std::string& journalFolder)
{
    const std::string top = Core::Os::NormalizePath(journalFolder);
    std::set<std::string> folders{top};
    for (const auto& rename : renames)
    {
        std::string folder = Core::Os::GetParentFolder(rename.second);
        folders.insert(folder);
        while (IsBelow(folder, top))
        {
            folder = Core::Os::GetParentFolder(folder);
            folders.insert(folder);
        }
    }
    bool synced = true;
    for (const std::string& folder : folders)
        synced = Core::Os::SyncFolder(folder) && synced;
    return synced;
}

/// A journal's size: the renames of a save, however large the scene, come
/// nowhere near it.
const std::uint64_t kMaxJournalBytes = 64ull << 20;

/// Whether the journal's rename from `temporary` to `target` stays where a
/// save of this folder writes: both below the journal's folder, and the
/// target's folder inside the project (no link above it leads out).
bool RenamesInside(const std::string& journalFolder, const std::string& temporary, const std::string& target)
{
    const std::string folder = Core::Os::NormalizePath(journalFolder);
    return IsBelow(Core::Os::NormalizePath(temporary), folder) && IsBelow(Core::Os::NormalizePath(target), folder) &&
           Core::Os::IsInsideProjectFolder(Core::Os::GetParentFolder(target));
}

/// How a journal read.
enum class EJournal
{
    Complete, ///< every rename of a save that got as far as its journal
    Torn,     ///< no header or no end line: none of its renames ran
    Refused   ///< not read, or naming a file elsewhere: logged, none of it is done
};

/// Reads the journal at `path` of the folder `journalFolder`. A journal is
/// in the project's folders, where anything may stand in its place: it is
/// read as every supplied file is, and done only when all its renames stay
/// where a save of the folder writes.
EJournal ReadJournal(const std::string& path, const std::string& journalFolder, RenameList& renames)
{
    std::string bytes;
    const Core::Os::ESuppliedFile result = Core::Os::ReadSuppliedFile(path, bytes, kMaxJournalBytes);
    if (result != Core::Os::ESuppliedFile::Read)
    {
        LogDatabaseError("Database - The save journal ' " + path + " ' is not read: " +
                         Core::Os::SuppliedFileReason(result) + ". It is dropped\n");
        return EJournal::Refused;
    }
    std::istringstream in(bytes);
    std::string line;
    if (!std::getline(in, line) || line != kJournalHeader)
        return EJournal::Torn;
    while (std::getline(in, line))
    {
        if (line == kJournalEnd)
            return in.peek() == std::char_traits<char>::eof() ? EJournal::Complete : EJournal::Torn;
        const std::string::size_type tab = line.find('\t');
        if (tab == std::string::npos)
            return EJournal::Torn;
        renames.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        if (!RenamesInside(journalFolder, renames.back().first, renames.back().second))
        {
            LogDatabaseError("Database - The save journal ' " + path + " ' names ' " + renames.back().second +
                             " ', which no save of its folder writes. It is dropped\n");
            return EJournal::Refused;
        }
    }
    return EJournal::Torn;
}

/// Whether `path` exists as anything (a dangling link too).
bool ExistsAsAnything(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

/// Completes the renames of a complete journal whose temporary still exists.
void CompleteJournal(const RenameList& renames, const std::string& folder)
{
    for (const auto& rename : renames)
    {
        if (!ExistsAsAnything(rename.first))
            continue;
        if (::rename(rename.first.c_str(), rename.second.c_str()) != 0)
        {
            LogDatabaseError("Database - Completing the interrupted save could not put ' " + rename.second +
                             " ' in place; its new contents are dropped\n");
            ::unlink(rename.first.c_str());
        }
    }
    if (!SyncFoldersOf(renames, folder))
        LogDatabaseError("Database - The interrupted save of ' " + folder +
                         " ' is completed, but its folders could not be synced: not yet durable\n");
}

/// Finishes the journal in `journalFolder`, if there is one: a complete one
/// is completed, a torn one dropped (none of its renames ran).
void FinishJournal(const std::string& journalFolder)
{
    const std::string journal = Core::Os::JoinPath(journalFolder, CSaveCommit::kJournalName);
    if (!ExistsAsAnything(journal))
        return;
    RenameList renames;
    if (ReadJournal(journal, journalFolder, renames) == EJournal::Complete)
        CompleteJournal(renames, journalFolder);
    ::unlink(journal.c_str());
    Core::Os::SyncFolder(journalFolder);
}

/// What one walk below a recovered folder found: the folders holding a
/// journal, and the temporaries with the process that wrote each.
struct SFoundBelow
{
    std::vector<std::string> journalFolders;                ///< each folder a journal stands in
    std::vector<std::pair<std::string, long>> temporaries;  ///< each temporary's path and writer
};

/// Walks below `folder` once, noting every journal (its folder below the
/// normalized `folder`, as the folders above are named) and every
/// temporary (below `folder` as given, as the Warning names it).
SFoundBelow WalkBelow(const std::string& folder)
{
    namespace fs = std::filesystem;
    SFoundBelow found;
    const fs::path start = fs::path(folder).lexically_normal();
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (name == CSaveCommit::kJournalName)
        {
            found.journalFolders.push_back((start / it->path().lexically_relative(folder)).parent_path().string());
            continue;
        }
        long pid = 0;
        std::error_code ignored;
        if (Core::Os::IsTemporaryFileName(name, pid) && it->is_regular_file(ignored))
            found.temporaries.emplace_back(it->path().string(), pid);
    }
    return found;
}

/// The folders whose journal may name temporaries below `folder`: the
/// folder itself, every folder above it (a request that named a parent,
/// such as a project save that took its scene along) and the folders below
/// it that hold one (`below`: a scene request's journal lies in the scenes
/// folder, below the project folder that the project load at start-up
/// recovers first).
std::vector<std::string> JournalFoldersAround(const std::string& folder, const std::vector<std::string>& below)
{
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    const fs::path start = fs::path(folder).lexically_normal();
    for (fs::path above = start; !above.empty(); above = above.parent_path())
    {
        folders.push_back(above.string());
        if (above == above.parent_path())
            break;
    }
    folders.insert(folders.end(), below.begin(), below.end());
    return folders;
}

/// Whether the process that wrote a temporary may still be writing it.
bool WriterRuns(long pid)
{
    if (pid == static_cast<long>(::getpid()))
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

/// Removes the `temporaries` whose writer is gone; their names. A
/// temporary a finished journal put in place is gone by now and is passed.
std::vector<std::string> RemoveStrayTemporaries(const std::vector<std::pair<std::string, long>>& temporaries)
{
    std::vector<std::string> removed;
    for (const auto& temporary : temporaries)
    {
        if (WriterRuns(temporary.second))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove(temporary.first, ignored))
            removed.push_back(temporary.first);
    }
    return removed;
}

}

const char* const CSaveCommit::kJournalName = ".torvane-save-journal";

CSaveCommit::CSaveCommit(std::string theJournalFolder) : journalFolder(std::move(theJournalFolder)) {}

CSaveCommit::~CSaveCommit()
{
    if (!finished)
        Abort();
    if (currentCommit == this)
        currentCommit = nullptr;
}

bool CSaveCommit::Add(const std::string& target, const std::string& contents)
{
    if (finished || Failed())
        return false;
    const std::string path = Core::Os::NormalizePath(target);
    // A journal line holds one rename: a path that would break it is refused.
    std::string temporary;
    if (path.empty() || path.find_first_of("\t\n") != std::string::npos || std::filesystem::is_directory(path) ||
        !MakeFoldersAbove(path, madeFolders) || !Core::Os::WriteTemporaryBeside(path, contents, temporary))
    {
        failedFile = target;
        return false;
    }
    renames.push_back(SRename{temporary, path});
    return true;
}

CSaveCommit::ECommitResult CSaveCommit::Commit()
{
    if (finished || Failed())
    {
        Abort();
        return CR_FAILED;
    }
    if (renames.empty())
    {
        finished = true;
        return CR_DURABLE;
    }
    if (!WriteJournal())
    {
        Abort();
        return CR_FAILED;
    }
    // From here on the journal stands for the new files: whatever happens,
    // the temporaries stay for the journal to complete, and so do the
    // folders made for them.
    finished = true;
    madeFolders.clear();
    if (!RenameAll())
        return CR_FAILED;
    const bool synced = SyncChangedFolders();
    // A journal left behind is harmless: its temporaries are gone, so its
    // completion renames nothing.
    return RemoveJournal() && synced ? CR_DURABLE : CR_NOT_DURABLE;
}

void CSaveCommit::Abort()
{
    for (const SRename& rename : renames)
        ::unlink(rename.temporary.c_str());
    renames.clear();
    // Only the folders that hold nothing now go: nothing of the request is in them.
    RemoveMadeFolders(madeFolders);
    madeFolders.clear();
    finished = true;
}

void CSaveCommit::MakeCurrent() { currentCommit = this; }

CSaveCommit* CSaveCommit::Current() { return currentCommit; }

bool CSaveCommit::WriteJournal() const
{
    std::ostringstream text;
    text << kJournalHeader << '\n';
    for (const SRename& rename : renames)
        text << rename.temporary << '\t' << rename.target << '\n';
    text << kJournalEnd << '\n';
    // The atomic write syncs the journal and its folder before it returns.
    return Core::Os::WriteFileAtomically(Core::Os::JoinPath(journalFolder, kJournalName), text.str());
}

bool CSaveCommit::RenameAll() const
{
    for (const SRename& rename : renames)
        if (::rename(rename.temporary.c_str(), rename.target.c_str()) != 0)
        {
            LogDatabaseError("Database - Putting ' " + rename.target +
                             " ' in place failed; the next load or save completes the request\n");
            return false;
        }
    return true;
}

bool CSaveCommit::SyncChangedFolders() const
{
    RenameList list;
    for (const SRename& rename : renames)
        list.emplace_back(rename.temporary, rename.target);
    return SyncFoldersOf(list, journalFolder);
}

bool CSaveCommit::RemoveJournal() const
{
    if (::unlink(Core::Os::JoinPath(journalFolder, kJournalName).c_str()) != 0)
        return false;
    return Core::Os::SyncFolder(journalFolder);
}

void CSaveCommit::Recover(const std::string& folder)
{
    if (folder.empty() || !std::filesystem::is_directory(folder))
        return;
    // Every journal that may name a temporary here is finished before the
    // strays go: a complete journal's temporaries are the committed save,
    // whose loss would leave half of it. A torn journal was still being
    // written: none of its renames ran, so its temporaries are strays.
    // One walk finds both the journals below and the temporaries: what the
    // journals put in place is no longer where the walk saw it.
    const SFoundBelow found = WalkBelow(folder);
    for (const std::string& journalFolder : JournalFoldersAround(folder, found.journalFolders))
        FinishJournal(journalFolder);
    const std::vector<std::string> removed = RemoveStrayTemporaries(found.temporaries);
    if (removed.empty())
        return;
    std::string line = "Database - Removed temporary files an interrupted save left:";
    for (const std::string& path : removed)
        line += " ' " + path + " '";
    LogDatabaseWarning(line + "\n");
}

}
