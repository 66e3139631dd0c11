// A save request commits as one: a stage that fails or a file that cannot
// be written leaves every old file as it was and no temporary behind, and
// the request fails naming the stage and the file; what a stopped save
// leaves (a journal, a torn journal, temporaries) is finished by the next
// load or save.

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/commit/SaveCommit.h"
#include "database/reading/StageDocument.h"

#include "tests/database/LoggedFolder.h"
#include "tests/support/ProjectFolderScope.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/os/SafeFile.h>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using Vaultane::CSaveCommit;

/// Every regular file below `folder` with its contents.
std::map<std::string, std::string> FilesBelow(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = TestSupport::ReadFile(entry.path().string());
    return files;
}

/// Every folder below `folder`, by path relative to it.
std::set<std::string> FoldersBelow(const std::string& folder)
{
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_directory())
            folders.insert(fs::relative(entry.path(), folder).string());
    return folders;
}

}

/// A scene format with three stages that each write one file marked with
/// the save's generation, one of them as large as asked; `throwingStage`
/// throws after writing its file.
class CCommitMarkedFormat : public Vaultane::CFileSystemDatabaseSerializerInterface
{
public:
    /// Saves (or loads) the scene `archive` by path.
    bool Request(std::string archive, bool load)
    {
        Serialize(&archive, load, 0x42, nullptr);
        return !LastRequestFailed();
    }

    std::string generation = "1";
    std::string throwingStage;
    std::size_t nodesSize = 16;

    void SerializeGraphicsApplication() override { Mark("SerializeGraphicsApplication", paths.sceneGraphics + "/app.xml", 16); }
    void SerializeGraphicsNodeInstances() override
    {
        Mark("SerializeGraphicsNodeInstances", paths.sceneGraphics + "/nodes.xml", nodesSize);
    }
    void SerializePhysicsWorlds() override { Mark("SerializePhysicsWorlds", paths.scenePhysics + "/worlds.xml", 16); }

private:
    void Mark(const char* stage, const std::string& path, std::size_t size)
    {
        if (loading)
            return;
        Vaultane::CStageDocument file(path);
        TiXmlElement* root = new TiXmlElement("Marked");
        root->SetAttribute("Generation", generation);
        root->SetAttribute("Fill", std::string(size, 'x'));
        file.GetDocument().LinkEndChild(root);
        file.Save();
        if (throwingStage == stage)
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "Broken stage", stage, "test", __LINE__);
    }
};

class SaveCommitTest : public TestSupport::LoggedFolderTest
{
protected:
    std::string Scene(const std::string& root) const { return root + "/Level1.scs"; }

    /// The root folder of a case, saved once as generation 1.
    std::string SavedRoot(const std::string& name)
    {
        const std::string root = folder + "/" + name;
        fs::create_directory(root);
        format.generation = "1";
        EXPECT_TRUE(format.Request(Scene(root), false)) << log.Text();
        return root;
    }

    CCommitMarkedFormat format;
};

namespace
{

/// A fault a save meets, how to undo it, and what the Error must name.
struct SFault
{
    const char* what;
    std::function<void(const std::string& root, CCommitMarkedFormat& format)> make;
    std::function<void(const std::string& root, CCommitMarkedFormat& format)> undo;
    const char* stage;
    const char* file;
    bool needsPermissions;
};

/// Lets a write past `bytes` fail with EFBIG for as long as it lives.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes) : previousHandler(::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        ::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    sighandler_t previousHandler;
};

}

TEST_F(SaveCommitTest, AFailingSaveLeavesTheOldFilesAndNoTemporaryAndNamesTheStageAndTheFile)
{
    std::unique_ptr<CFileSizeLimit> limit;
    const std::vector<SFault> faults = {
        {"a stage throwing after its file", [](const std::string&, CCommitMarkedFormat& f) { f.throwingStage = "SerializePhysicsWorlds"; },
         [](const std::string&, CCommitMarkedFormat& f) { f.throwingStage.clear(); }, "SerializePhysicsWorlds", "Level1",
         false},
        {"a write failing at byte 4096",
         [&](const std::string&, CCommitMarkedFormat& f) {
             f.nodesSize = 10000;
             limit = std::make_unique<CFileSizeLimit>(4096);
         },
         [&](const std::string&, CCommitMarkedFormat& f) {
             limit.reset();
             f.nodesSize = 16;
         }, "SerializeGraphicsNodeInstances", "nodes.xml",
         false},
        {"a file where a folder should be",
         [](const std::string& root, CCommitMarkedFormat&) {
             fs::remove_all(root + "/Level1/Physics");
             TestSupport::WriteFile(root + "/Level1/Physics", "in the way");
         },
         [](const std::string& root, CCommitMarkedFormat&) { fs::remove(root + "/Level1/Physics"); },
         "SerializePhysicsWorlds", "worlds.xml", false},
        {"a folder where a file should be",
         [](const std::string& root, CCommitMarkedFormat&) {
             fs::remove(root + "/Level1/Graphics/nodes.xml");
             fs::create_directory(root + "/Level1/Graphics/nodes.xml");
         },
         [](const std::string& root, CCommitMarkedFormat&) { fs::remove(root + "/Level1/Graphics/nodes.xml"); },
         "SerializeGraphicsNodeInstances", "nodes.xml", false},
        {"a read-only folder",
         [](const std::string& root, CCommitMarkedFormat&) {
             fs::permissions(root + "/Level1/Graphics", fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const std::string& root, CCommitMarkedFormat&) {
             fs::permissions(root + "/Level1/Graphics", fs::perms::owner_all);
         },
         "SerializeGraphicsApplication", "app.xml", true},
    };
    int index = 0;
    for (const SFault& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        // Permissions do not stop the super-user.
        if (fault.needsPermissions && ::geteuid() == 0)
            continue;
        const std::string root = SavedRoot("case" + std::to_string(index++));
        fault.make(root, format);
        const std::map<std::string, std::string> before = FilesBelow(root);
        const std::size_t linesBefore = log.Lines().size();

        format.generation = "2";
        EXPECT_FALSE(format.Request(Scene(root), false));
        EXPECT_TRUE(before == FilesBelow(root));
        fault.undo(root, format);
        std::string error;
        for (std::size_t line = linesBefore; line < log.Lines().size() && error.empty(); ++line)
            if (log.Lines()[line].second == Core::LMT_ERROR)
                error = log.Lines()[line].first;
        EXPECT_NE(std::string::npos, error.find(fault.stage)) << log.Text();
        EXPECT_NE(std::string::npos, error.find(fault.file)) << error;

        // Without the fault the next save writes every file anew.
        format.generation = "3";
        EXPECT_TRUE(format.Request(Scene(root), false)) << log.Text();
        for (const auto& file : FilesBelow(root))
        {
            if (file.first.find(".xml") != std::string::npos)
            {
                EXPECT_NE(std::string::npos, file.second.find("Generation=\"3\"")) << file.first;
            }
        }
    }
}

TEST_F(SaveCommitTest, TheNextLoadCompletesAJournalAndDropsATornOne)
{
    const std::string root = SavedRoot("scene");
    const std::string app = root + "/Level1/Graphics/app.xml";
    const std::string nodes = root + "/Level1/Graphics/nodes.xml";
    const std::string old = TestSupport::ReadFile(app);
    struct SCase
    {
        const char* what;
        bool torn;
    };
    for (const SCase c : {SCase{"a complete journal", false}, SCase{"a torn journal", true}})
    {
        SCOPED_TRACE(c.what);
        // A save stopped after its journal: both temporaries written, one
        // of them already renamed.
        std::string appTemporary, nodesTemporary;
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(app, "new app", appTemporary));
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(nodes, "new nodes", nodesTemporary));
        std::string journal = std::string("torvane-save-journal 1\n") + appTemporary + "\t" + app + "\n" +
                              nodesTemporary + "\t" + nodes + "\n";
        if (!c.torn)
        {
            journal += "end\n";
            fs::rename(appTemporary, app);
        }
        TestSupport::WriteFile(root + "/" + CSaveCommit::kJournalName, journal);

        EXPECT_TRUE(format.Request(Scene(root), true)) << log.Text();

        EXPECT_EQ(c.torn ? old : "new app", TestSupport::ReadFile(app));
        EXPECT_EQ(c.torn ? old : "new nodes", TestSupport::ReadFile(nodes));
        EXPECT_FALSE(fs::exists(root + "/" + CSaveCommit::kJournalName));
        EXPECT_FALSE(fs::exists(appTemporary));
        EXPECT_FALSE(fs::exists(nodesTemporary));
        TestSupport::WriteFile(app, old);
        TestSupport::WriteFile(nodes, old);
    }
}

// A request's journal lies in the folder it named, which need not be the
// one the next load recovers first: the project load at start-up recovers
// the project folder before the scene load reaches the scenes folder below
// it, and a scene load may come after a save that named the project. The
// committed save's temporaries are not strays: its journal is completed.
TEST_F(SaveCommitTest, AJournalAboveOrBelowTheRecoveredFolderIsCompletedBeforeStraysGo)
{
    struct SCase
    {
        const char* what;
        const char* journalIn;  ///< below the case's root
        const char* recovered;  ///< below the case's root
    };
    const SCase cases[] = {{"a scene's journal, the project recovered", "/Scenes", ""},
                           {"a project's journal, the scenes recovered", "", "/Scenes"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string root = folder + "/" + (c.journalIn[0] != 0 ? "scene" : "project");
        const std::string nodes = root + "/Scenes/Start/Graphics/nodes.xml";
        const std::string worlds = root + "/Scenes/Start/Physics/pworlds.xml";
        fs::create_directories(root + "/Scenes/Start/Graphics");
        fs::create_directories(root + "/Scenes/Start/Physics");
        TestSupport::WriteFile(nodes, "old nodes");
        TestSupport::WriteFile(worlds, "old worlds");
        // Killed between the two renames of a complete journal.
        std::string nodesTemporary, worldsTemporary;
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(nodes, "new nodes", nodesTemporary));
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(worlds, "new worlds", worldsTemporary));
        TestSupport::WriteFile(root + c.journalIn + "/" + CSaveCommit::kJournalName,
                               "torvane-save-journal 1\n" + nodesTemporary + "\t" + nodes + "\n" + worldsTemporary +
                                   "\t" + worlds + "\nend\n");
        fs::rename(nodesTemporary, nodes);
        const int warnings = log.Count("temporary files");

        CSaveCommit::Recover(root + c.recovered);

        EXPECT_EQ("new nodes", TestSupport::ReadFile(nodes));
        EXPECT_EQ("new worlds", TestSupport::ReadFile(worlds));
        EXPECT_FALSE(fs::exists(root + c.journalIn + "/" + CSaveCommit::kJournalName));
        EXPECT_FALSE(fs::exists(worldsTemporary));
        EXPECT_EQ(warnings, log.Count("temporary files")) << log.Text();
    }
}

// A journal is done as a save wrote it: anything else in its place (a FIFO,
// a link out of the project) or a journal that would move files in from
// elsewhere or out of its folder is dropped with one line, and changes
// nothing.
TEST_F(SaveCommitTest, AJournalThatIsNotASavesOwnIsDroppedWithALineAndChangesNothing)
{
    const std::string project = folder + "/project";
    const std::string elsewhere = folder + "/elsewhere";
    const std::string nodes = project + "/Scenes/Start/Graphics/nodes.xml";
    const std::string victim = elsewhere + "/victim.txt";
    const std::string journal = project + "/" + CSaveCommit::kJournalName;
    const TestSupport::CProjectFolderScope scope(project);
    struct SCase
    {
        const char* what;
        /// Lays the journal out; gets the temporary beside nodes.xml and one elsewhere.
        std::function<void(const std::string& temporary, const std::string& outsideTemporary)> lay;
        std::string line; ///< what the Error says after the journal's name
    };
    const auto complete = [](const std::string& from, const std::string& to) {
        return "torvane-save-journal 1\n" + from + "\t" + to + "\nend\n";
    };
    const std::string away = project + "/Scenes/Away/victim.txt";
    const auto names = [](const std::string& path) {
        return " names ' " + path + " ', which no save of its folder writes. It is dropped\n";
    };
    const SCase cases[] = {
        {"a FIFO", [&](const std::string&, const std::string&) { ASSERT_EQ(0, ::mkfifo(journal.c_str(), 0600)); },
         " is not read: not a regular file. It is dropped\n"},
        {"a link to a journal outside the project",
         [&](const std::string& temporary, const std::string&) {
             TestSupport::WriteFile(elsewhere + "/journal", complete(temporary, nodes));
             fs::create_symlink(elsewhere + "/journal", journal);
         },
         " is not read: outside the project folder. It is dropped\n"},
        {"a target outside its folder",
         [&](const std::string& temporary, const std::string&) {
             TestSupport::WriteFile(journal, complete(temporary, victim));
         },
         names(victim)},
        {"a target below a folder link out",
         [&](const std::string& temporary, const std::string&) {
             fs::create_symlink(elsewhere, project + "/Scenes/Away");
             TestSupport::WriteFile(journal, complete(temporary, away));
         },
         names(away)},
        {"a temporary from outside its folder",
         [&](const std::string&, const std::string& outsideTemporary) {
             TestSupport::WriteFile(journal, complete(outsideTemporary, nodes));
         },
         names(nodes)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(project);
        fs::remove_all(elsewhere);
        fs::create_directories(project + "/Scenes/Start/Graphics");
        fs::create_directories(elsewhere);
        TestSupport::WriteFile(nodes, "old nodes");
        TestSupport::WriteFile(victim, "victim");
        std::string temporary, outsideTemporary;
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(nodes, "new nodes", temporary));
        ASSERT_TRUE(Core::Os::WriteTemporaryBeside(victim, "new victim", outsideTemporary));
        c.lay(temporary, outsideTemporary);
        log.Clear();

        CSaveCommit::Recover(project);

        EXPECT_EQ(1, log.Count("Database - The save journal ' " + journal + " '" + c.line)) << log.Text();
        EXPECT_EQ("old nodes", TestSupport::ReadFile(nodes));
        EXPECT_EQ("victim", TestSupport::ReadFile(victim));
        EXPECT_TRUE(fs::exists(outsideTemporary));
        EXPECT_FALSE(fs::exists(fs::symlink_status(journal))) << "the journal stays for the next load";
    }
}

TEST_F(SaveCommitTest, StrayTemporariesAreRemovedWithOneWarningButNotThoseOfARunningWriter)
{
    const std::string root = SavedRoot("scene");
    // Dead writers: this process's own leftovers and a pid no process has.
    const std::string mine = root + "/Level1/Graphics/.app.xml.tmp" + std::to_string(::getpid()) + "_7";
    const std::string gone = root + "/Level1/.Level1.scs.tmp999999999_0";
    // The init process runs for as long as the machine does.
    const std::string running = root + "/Level1/.worlds.xml.tmp1_0";
    const std::string lookalike = root + "/Level1/.notes.tmp12_x";
    for (const std::string& path : {mine, gone, running, lookalike})
        TestSupport::WriteFile(path, "left over");
    const std::map<std::string, std::string> before = FilesBelow(root);

    format.generation = "2";
    EXPECT_TRUE(format.Request(Scene(root), false)) << log.Text();

    EXPECT_FALSE(fs::exists(mine));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(lookalike));
    ASSERT_EQ(1, log.Count("temporary files")) << log.Text();
    for (const auto& line : log.Lines())
        if (line.first.find("temporary files") != std::string::npos)
        {
            EXPECT_EQ(Core::LMT_WARNING, line.second);
            EXPECT_NE(std::string::npos, line.first.find(mine));
            EXPECT_NE(std::string::npos, line.first.find(gone));
        }
    EXPECT_NE(before, FilesBelow(root));
}

TEST_F(SaveCommitTest, ACommitWithoutCommitRemovesItsTemporariesAndChangesNothing)
{
    const std::string target = folder + "/a.xml";
    TestSupport::WriteFile(target, "old");
    {
        CSaveCommit commit(folder);
        commit.MakeCurrent();
        EXPECT_EQ(&commit, CSaveCommit::Current());
        EXPECT_TRUE(commit.Add(target, "new"));
        EXPECT_TRUE(commit.Add(folder + "/b.xml", "new"));
        EXPECT_EQ(3u, FilesBelow(folder).size());
    }
    EXPECT_EQ(nullptr, CSaveCommit::Current());
    EXPECT_EQ((std::map<std::string, std::string>{{"a.xml", "old"}}), FilesBelow(folder));

    // A file where a folder of the target should be: that Add fails.
    TestSupport::WriteFile(folder + "/blocked", "in the way");
    CSaveCommit commit(folder);
    EXPECT_TRUE(commit.Add(target, "new"));
    EXPECT_FALSE(commit.Add(folder + "/blocked/b.xml", "new"));
    EXPECT_FALSE(commit.Add(folder + "/c.xml", "new")); // a failed commit takes nothing more
    EXPECT_EQ(folder + "/blocked/b.xml", commit.GetFailedFile());
    EXPECT_EQ(CSaveCommit::CR_FAILED, commit.Commit());
    EXPECT_EQ((std::map<std::string, std::string>{{"a.xml", "old"}, {"blocked", "in the way"}}), FilesBelow(folder));
}

// A save makes the folders of the files it writes and no other; one that
// fails takes back the folders it made, and never one that was there
// before it, empty or not, nor one that something else has put a file into.
TEST_F(SaveCommitTest, ASaveMakesOnlyTheFoldersOfItsFilesAndAFailedOneTakesThemBack)
{
    const std::set<std::string> written = {"Level1", "Level1/Graphics", "Level1/Physics"};
    const struct
    {
        const char* what;
        std::set<std::string> before; ///< folders below the root before the saves
    } cases[] = {
        {"a fresh root", {}},
        {"an empty folder of the user's where the scene goes", {"Level1", "Level1/Sounds"}},
        {"an empty folder the scene writes into", {"Level1", "Level1/Graphics"}},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string root = folder + "/case" + std::to_string(index++);
        fs::create_directory(root);
        for (const std::string& made : c.before)
            fs::create_directories(root + "/" + made);
        format.throwingStage = "SerializePhysicsWorlds";
        EXPECT_FALSE(format.Request(Scene(root), false));
        EXPECT_EQ(c.before, FoldersBelow(root));
        EXPECT_TRUE(FilesBelow(root).empty());

        format.throwingStage.clear();
        EXPECT_TRUE(format.Request(Scene(root), false)) << log.Text();
        std::set<std::string> after = written;
        after.insert(c.before.begin(), c.before.end());
        EXPECT_EQ(after, FoldersBelow(root));
        for (const std::string& made : written)
            EXPECT_FALSE(fs::is_empty(root + "/" + made)) << made;
    }

    // A folder the commit made that another writer put a file into stays.
    CSaveCommit commit(folder);
    EXPECT_TRUE(commit.Add(folder + "/made/deeper/a.xml", "new"));
    TestSupport::WriteFile(folder + "/made/theirs.txt", "theirs");
    commit.Abort();
    EXPECT_FALSE(fs::exists(folder + "/made/deeper"));
    EXPECT_EQ("theirs", TestSupport::ReadFile(folder + "/made/theirs.txt"));
}
