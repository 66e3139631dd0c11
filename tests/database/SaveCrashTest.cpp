// A save killed at any point leaves, once the next load has recovered the
// folder, exactly the old or exactly the new set of files: a child process
// saves a 30-file project in a loop, every file of a save marked with the
// save's generation, and is killed at a random moment, fifty times.

#include "database/commit/SaveCommit.h"

#include "tests/database/LoggedFolder.h"

#include <Core/os/SafeFile.h>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

namespace
{

namespace fs = std::filesystem;

const int kFiles = 30;
const int kKills = 50;

/// File `index` of the project: spread over three folders, one of them
/// made by the first save.
std::string ProjectFile(const std::string& root, int index)
{
    static const char* const folders[] = {"Common", "Common/Graphics", "Common/New"};
    return root + "/" + folders[index % 3] + "/file" + std::to_string(index) + ".xml";
}

/// Saves all files as generation `generation`; false when the commit failed.
bool SaveGeneration(const std::string& root, long generation)
{
    Vaultane::CSaveCommit commit(root);
    // Files of different sizes, as a project's are.
    for (int index = 0; index < kFiles; ++index)
        commit.Add(ProjectFile(root, index), "<File Generation=\"" + std::to_string(generation) + "\" Fill=\"" +
                                                 std::string(static_cast<std::size_t>(index) * 97, 'x') + "\" />\n");
    return commit.Commit() == Vaultane::CSaveCommit::CR_DURABLE;
}

/// The generation every file holds, or -1 when they differ or one is missing.
long SavedGeneration(const std::string& root)
{
    long seen = -2;
    for (int index = 0; index < kFiles; ++index)
    {
        const std::string text = TestSupport::ReadFile(ProjectFile(root, index));
        const std::string::size_type at = text.find("Generation=\"");
        if (at == std::string::npos)
            return -1;
        const long generation = std::stol(text.substr(at + 12));
        if (seen != -2 && generation != seen)
            return -1;
        seen = generation;
    }
    return seen;
}

/// What recovery must leave: no journal and no temporary file.
std::set<std::string> Leftovers(const std::string& root)
{
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    {
        long pid = 0;
        const std::string name = entry.path().filename().string();
        if (name == Vaultane::CSaveCommit::kJournalName || Core::Os::IsTemporaryFileName(name, pid))
            found.insert(entry.path().string());
    }
    return found;
}

}

class SaveCrashTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(SaveCrashTest, AKilledSaveLeavesTheOldOrTheNewFilesNeverAMix)
{
    for (const char* sub : {"Common", "Common/Graphics"})
        fs::create_directories(folder + "/" + sub);
    fs::create_directories(folder + "/Common/New");
    ASSERT_TRUE(SaveGeneration(folder, 0));

    std::mt19937 random(20261219u);
    std::uniform_int_distribution<int> delay(0, 40000);
    long last = 0;
    std::set<long> generations;
    for (int kill = 0; kill < kKills; ++kill)
    {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // The child tells when its first save is whole, so that the kill
        // falls inside the saves that follow, however slowly a busy machine
        // runs the child.
        int progress[2];
        ASSERT_EQ(0, ::pipe(progress));
        const pid_t child = ::fork();
        ASSERT_LE(0, child);
        if (child == 0)
        {
            ::close(progress[0]);
            for (long generation = last + 1;; ++generation)
            {
                SaveGeneration(folder, generation);
                if (generation == last + 1)
                {
                    const char saved = 1;
                    (void)!::write(progress[1], &saved, 1);
                }
            }
        }
        ::close(progress[1]);
        char saved = 0;
        EXPECT_EQ(1, ::read(progress[0], &saved, 1));
        ::close(progress[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(child, ::waitpid(child, &status, 0));

        Vaultane::CSaveCommit::Recover(folder);
        const long generation = SavedGeneration(folder);
        ASSERT_LE(last, generation) << "the files mix generations or went back";
        EXPECT_EQ(std::set<std::string>(), Leftovers(folder));
        last = generation;
        generations.insert(generation);
    }
    // Every kill fell after a whole save of its own: no two kills saw the
    // same generation.
    EXPECT_EQ(static_cast<size_t>(kKills), generations.size());
}
