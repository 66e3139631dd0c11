#ifndef VAULTANE_SAVECOMMIT_H
#define VAULTANE_SAVECOMMIT_H

// A save request's files, committed as one: all of them or none.
//
//   CSaveCommit commit(projectFolder);
//   commit.Add(path, contents);      // a synced temporary beside `path`
//   ...
//   commit.Commit();                 // journal, renames, folder syncs
//
// Each file is first written in full to a hidden temporary beside its
// target (the SafeFile name pattern, ".<name>.tmp<pid>_<n>") and synced.
// The folders missing above a target are made then, by Add() (SaveFolders.h):
// a save makes a folder only for a file it writes, so it leaves no empty
// folder behind; a commit that ends without Commit() removes those it made
// that are still empty, and no folder that was there before.
// Commit() then writes the journal, a plain text file of the renames in the
// journal folder, synced with that folder; only then are the temporaries
// renamed over their targets, their folders (and the folders above them up
// to the journal folder, so new folders are kept too) synced, and the
// journal removed. A crash before the journal is complete leaves the old
// files and some temporaries; a crash after it leaves a journal that
// Recover() completes. Without Commit() (a failed stage, Abort(), the
// destructor) the temporaries are removed and no target changes.
//
// The journal (kJournalName in the journal folder):
//   torvane-save-journal 1
//   <temporary path>\t<target path>     one line per rename
//   end
// A journal without its last line is torn: it was being written when the
// process stopped, so nothing of it was renamed yet.
// A journal stands in the project's folders, where anything may take its
// place: one that is not a regular file inside the project folder, or that
// names a temporary or a target outside its own folder, is dropped with one
// Error naming it, and none of its renames is done.
//
// While a commit is current (MakeCurrent()) every stage file of the thread
// goes into it instead of straight to disk: see CStageDocument::Save.

#include <string>
#include <vector>

namespace Vaultane
{

class CSaveCommit
{
public:
    /// How Commit() ended.
    enum ECommitResult
    {
        CR_DURABLE,      ///< every file in place and synced
        CR_NOT_DURABLE,  ///< every file in place, but a folder sync failed
        CR_FAILED        ///< nothing changed (or, for a failed rename, the journal stays for Recover)
    };

    /// The journal's file name in the journal folder.
    static const char* const kJournalName;

    /// An empty commit whose journal goes into `theJournalFolder`.
    explicit CSaveCommit(std::string theJournalFolder);
    /// Removes the temporaries of a commit that was not committed.
    ~CSaveCommit();
    CSaveCommit(const CSaveCommit&) = delete;
    CSaveCommit& operator=(const CSaveCommit&) = delete;

    /// Writes `contents` as a synced temporary for `target`, making the
    /// folders missing above it first; false (and the commit failed, naming
    /// `target`) when a folder or the temporary could not be written.
    bool Add(const std::string& target, const std::string& contents);
    /// Renames every temporary into place as one; CR_FAILED when an Add failed.
    ECommitResult Commit();
    /// Removes the temporaries and the folders Add() made that are still empty; no target changes.
    void Abort();

    /// Whether an Add failed.
    bool Failed() const { return !failedFile.empty(); }
    /// The target whose temporary could not be written ("" when none).
    const std::string& GetFailedFile() const { return failedFile; }
    /// The folder the journal goes into.
    const std::string& GetJournalFolder() const { return journalFolder; }

    /// Makes this the thread's current commit until it ends or another is made current.
    void MakeCurrent();
    /// The thread's current commit, or null.
    static CSaveCommit* Current();

    /// Finishes what a stopped save left in `folder`: a complete journal (of
    /// the folder, of a folder above it or of one below it) is completed, a
    /// torn one discarded with its temporaries; only then are temporaries of
    /// no running process removed, with one Warning listing them.
    static void Recover(const std::string& folder);

private:
    /// One file of the commit: its temporary and where it goes.
    struct SRename
    {
        std::string temporary;
        std::string target;
    };

    /// Writes and syncs the journal of `renames`; false when it is not on disk.
    bool WriteJournal() const;
    /// Renames the temporaries into place; false at the first that fails.
    bool RenameAll() const;
    /// Syncs every folder a rename changed and those above it up to the journal folder.
    bool SyncChangedFolders() const;
    /// Removes the journal and syncs its folder; false when either failed.
    bool RemoveJournal() const;

    std::string journalFolder;
    std::vector<SRename> renames;
    /// The folders Add() made, outermost first: taken back when the commit fails.
    std::vector<std::string> madeFolders;
    std::string failedFile;
    bool finished = false;
};

}

#endif
