// The game on copies of the sample with one of its files damaged: a FIFO
// in the place of a file the game or the engine reads, the templates folder
// a link out of the project, a damaged profiles file (kept aside). Each run names the file in one line and ends
// on SIGINT with code 0 (no read blocks); the engine's own Main.ini refused
// ends the start-up at once with the line that names it.

#include "tests/e2e/database/SampleScene.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// The sample with the game and its probe, one damaged file per run.
class GameDamagedFilesTest : public SampleScene::CSampleSceneTest
{
protected:
    GameDamagedFilesTest() { keepGame = true; }

    void SetUp() override
    {
        CSampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string modules = HostRunner::ReadFile(bin + "/modules.cfg");
        modules.insert(modules.find("[/modules]"), "TestGameProbe\n");
        WriteBin("modules.cfg", modules);
        // The probe reports once the game has read its rule files.
        WriteBin("Main.ini", HostRunner::ReadFile(bin + "/Main.ini") + "\n[gameprobe]\nTemplates = 1\n");
    }

    std::string GameLog() const { return HostRunner::ReadFile(bin + "/Ashgrave.log"); }
};

TEST_F(GameDamagedFilesTest, EachDamagedFileIsNamedAndSigintEndsTheRunCleanly)
{
    struct SRow
    {
        const char* damage;
        std::function<void(const std::string& game)> make;
        const char* log;  ///< "Main.log" or "Ashgrave.log"
        std::string line; ///< the line naming the file
        bool starts;      ///< the engine starts (else it ends itself with 255)
    };
    auto fifo = [](const char* file) {
        return [file](const std::string& at) {
            std::filesystem::remove(at + "/" + file);
            ASSERT_EQ(0, ::mkfifo((at + "/" + file).c_str(), 0600)) << file;
        };
    };
    const std::vector<SRow> rows = {
        {"a FIFO as input.ini", fifo("Bin/input.ini"), "Ashgrave.log",
         "input.ini is not read (Cannot open the file '" + bin + "/input.ini': not a regular file)", true},
        {"a FIFO as a template file", fifo("Common/Templates/Items.template"), "Ashgrave.log",
         "Items.template is not read (Cannot open the file '" + bin +
             "/../Common/Templates/Items.template': not a regular file): its records keep their defaults",
         true},
        {"the templates folder a link to /etc",
         [](const std::string& at) {
             std::filesystem::remove_all(at + "/Common/Templates");
             std::filesystem::create_directory_symlink("/etc", at + "/Common/Templates");
         },
         "Ashgrave.log",
         "Items.template is not read (Cannot open the file '" + bin +
             "/../Common/Templates/Items.template': outside the project folder)",
         true},
        {"a profiles.dat claiming no profile",
         [](const std::string& at) {
             // The file's header (its chunk marker and format version 0.1),
             // the current profile, a count of 0, then one whole record.
             const auto text128 = [](const std::string& text) { return text + std::string(128 - text.size(), '\0'); };
             std::filesystem::create_directories(at + "/Common/Save");
             HostRunner::WriteFile(at + "/Common/Save/profiles.dat",
                                   std::string("chunk\xCD\xCC\xCC\x3D", 9) + text128("Wren") + std::string(4, '\0') +
                                       text128("Wren") + text128("dovo_1.scs") + text128("") + std::string(2, '\x01'));
         },
         "Ashgrave.log",
         "/Common/Save/profiles.dat ' cannot be loaded (it holds 0 profiles (at least 1)); it is kept as ' ",
         true},
        {"a FIFO as profiles.ini", fifo("Bin/profiles.ini"), "Main.log", "profiles.ini': not a regular file", false},
        {"a FIFO as Main.ini", fifo("Bin/Main.ini"), "Main.log", "Main.ini': not a regular file", false},
    };
    const std::string pristine = folder + "/pristine";
    std::filesystem::copy(game, pristine, std::filesystem::copy_options::recursive);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        std::filesystem::remove_all(game);
        std::filesystem::copy(pristine, game, std::filesystem::copy_options::recursive);
        row.make(game);
        const std::string logFile = bin + "/" + row.log;
        // SIGINT once the line is there and the main loop runs: the test
        // marks that in the record the host's signal waits on.
        const HostRunner::HostRun run = Run(
            row.starts ? SIGINT : 0,
            [&] {
                if (!row.starts || HostRunner::ReadFile(logFile).find(row.line) == std::string::npos ||
                    Recorded().find("Ready\n") == std::string::npos)
                    return false;
                if (std::FILE* record = std::fopen((bin + "/Recorder.txt").c_str(), "a"))
                {
                    std::fputs("Line named\n", record);
                    std::fclose(record);
                }
                return true;
            },
            "Line named");
        EXPECT_FALSE(run.timedOut) << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
        EXPECT_EQ(row.starts ? "exit code 0" : "exit code 255", run.Outcome())
            << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
        EXPECT_NE(std::string::npos, HostRunner::ReadFile(logFile).find(row.line))
            << row.line << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    }
}

}
