// The game on copies of the sample with one of its files damaged: a FIFO
// in the place of a file the game or the engine reads, the templates folder
// a link out of the project, a damaged profiles file (kept aside), a
// layout or font of the title damaged in the GUI archive. Each run names the
// file in one line and ends on SIGINT with code 0 (no read blocks); the
// engine's own Main.ini refused ends the start-up at once with the line that
// names it, and a title that cannot show ends the game at once, as a failure.
// Copies played as a player would (see StoryWindow.h) still lead out of the
// story's scene through Escape and the title: without the in-game menu's
// layout, and with input.ini garbage.

#include "tests/e2e/database/SampleScene.h"
#include "tests/e2e/game/StoryWindow.h"
#include "tests/support/GraphicsProject.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// The files of a Zip archive, each stored or deflated, in the order of its
/// central directory; empty when the bytes hold none this reads.
std::vector<TestSupport::SZipEntry> ReadZip(const std::string& bytes)
{
    const auto at = [&bytes](std::size_t place, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | std::uint8_t(bytes[place + std::size_t(i)]);
        return value;
    };
    const std::string::size_type end = bytes.rfind(std::string("PK\5\6", 4));
    if (end == std::string::npos || end + 22 > bytes.size())
        return {};
    std::vector<TestSupport::SZipEntry> entries;
    std::size_t entry = at(end + 16, 4);
    for (std::uint32_t count = at(end + 10, 2); count > 0; --count)
    {
        if (entry + 46 > bytes.size() || at(entry, 4) != 0x02014b50u)
            return {};
        const std::uint32_t method = at(entry + 10, 2), packed = at(entry + 20, 4), size = at(entry + 24, 4);
        const std::uint32_t nameLength = at(entry + 28, 2);
        const std::size_t local = at(entry + 42, 4);
        const std::size_t data = local + 30 + at(local + 26, 2) + at(local + 28, 2);
        TestSupport::SZipEntry file{bytes.substr(entry + 46, nameLength), std::string(size, '\0')};
        if (method == 0)
            file.data = bytes.substr(data, size);
        else
        {
            z_stream stream{};
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + data));
            stream.avail_in = packed;
            stream.next_out = reinterpret_cast<Bytef*>(&file.data[0]);
            stream.avail_out = size;
            const bool inflated = method == 8 && inflateInit2(&stream, -MAX_WBITS) == Z_OK &&
                                  inflate(&stream, Z_FINISH) == Z_STREAM_END;
            inflateEnd(&stream);
            if (!inflated)
                return {};
        }
        entries.push_back(file);
        entry += 46 + nameLength + at(entry + 30, 2) + at(entry + 32, 2);
    }
    return entries;
}

/// Rewrites the copy's GUI archive with one of its files changed by `edit`
/// (null: the file taken out).
void DamageGuiFile(const std::string& game, const std::string& file,
                   const std::function<std::string(const std::string&)>& edit)
{
    const std::string archive = game + "/Media/GUI.zip";
    std::vector<TestSupport::SZipEntry> entries = ReadZip(HostRunner::ReadFile(archive));
    ASSERT_FALSE(entries.empty()) << archive << " holds no file this test reads";
    bool found = false;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry->name == file)
        {
            found = true;
            if (edit)
                entry->data = edit(entry->data);
            else
                entries.erase(entry);
            break;
        }
    ASSERT_TRUE(found) << file << " is not in " << archive;
    HostRunner::WriteFile(archive, TestSupport::StoredZip(entries));
}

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
        int ends;         ///< the code the engine ends itself with; 0: it runs until SIGINT ends it with 0
    };
    auto fifo = [](const char* file) {
        return [file](const std::string& at) {
            std::filesystem::remove(at + "/" + file);
            ASSERT_EQ(0, ::mkfifo((at + "/" + file).c_str(), 0600)) << file;
        };
    };
    const auto guiFile = [](const char* file, std::function<std::string(const std::string&)> edit) {
        return [file, edit](const std::string& at) { DamageGuiFile(at, file, edit); };
    };
    const std::vector<SRow> rows = {
        {"a FIFO as input.ini", fifo("Bin/input.ini"), "Ashgrave.log",
         "input.ini is not read (Cannot open the file '" + bin + "/input.ini': not a regular file)", 0},
        {"a FIFO as a template file", fifo("Common/Templates/Items.template"), "Ashgrave.log",
         "Items.template is not read (Cannot open the file '" + bin +
             "/../Common/Templates/Items.template': not a regular file): its records keep their defaults",
         0},
        {"the templates folder a link to /etc",
         [](const std::string& at) {
             std::filesystem::remove_all(at + "/Common/Templates");
             std::filesystem::create_directory_symlink("/etc", at + "/Common/Templates");
         },
         "Ashgrave.log",
         "Items.template is not read (Cannot open the file '" + bin +
             "/../Common/Templates/Items.template': outside the project folder)",
         0},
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
         0},
        {"a FIFO as profiles.ini", fifo("Bin/profiles.ini"), "Main.log", "profiles.ini': not a regular file", 255},
        {"a FIFO as Main.ini", fifo("Bin/Main.ini"), "Main.log", "Main.ini': not a regular file", 255},
        {"the main-menu layout cut at half",
         guiFile("MainMenu.layout", [](const std::string& text) { return text.substr(0, text.size() / 2); }),
         "Ashgrave.log",
         "The title screen cannot be shown (the game's layout \"MainMenu.layout\" is not loaded: The GUI file "
         "'MainMenu.layout' is refused: it is not well-formed XML (XML Parsing error",
         1},
        {"a font file of the title garbage", guiFile("Logbook-16Black.font", [](const std::string&) { return "x"; }),
         "Ashgrave.log",
         "The title screen cannot be shown (the game's font file \"Logbook-16Black.font\" is not loaded: The GUI file "
         "'Logbook-16Black.font' is refused: it is not well-formed XML (XML Parsing error",
         1},
    };
    const std::string pristine = folder + "/pristine";
    std::filesystem::copy(game, pristine, std::filesystem::copy_options::recursive);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        std::filesystem::remove_all(game);
        std::filesystem::copy(pristine, game, std::filesystem::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(row.make(game));
        const std::string logFile = bin + "/" + row.log;
        // SIGINT once the line is there and the main loop runs: the test
        // marks that in the record the host's signal waits on.
        const HostRunner::HostRun run = Run(
            row.ends == 0 ? SIGINT : 0,
            [&] {
                if (row.ends != 0 || HostRunner::ReadFile(logFile).find(row.line) == std::string::npos ||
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
        EXPECT_EQ("exit code " + std::to_string(row.ends), run.Outcome())
            << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
        EXPECT_NE(std::string::npos, HostRunner::ReadFile(logFile).find(row.line))
            << row.line << Diagnostics() << "--- Ashgrave.log ---\n" << GameLog();
    }
}

/// The sample with the game and its menu probe, played as a player would:
/// one damaged file per run.
class GameDamagedFilesPlayTest : public GameWindow::CStoryWindowTest
{
};

// Escape leads out of the story's scene to the title, and the title's exit
// out of the game: through the in-game menu when input.ini is garbage (the
// default keys hold), straight to the title when the in-game menu's layout
// is missing. Each run names the damaged file in one line.
TEST_F(GameDamagedFilesPlayTest, EscapeLeadsFromTheSceneToTheTitleAndTheTitleOutOfTheGame)
{
    using GameWindow::SProbe;
    static const char kGarbage[] = "\x7f" "ELF\x02\x01\0\0\xff garbage\n";
    struct SRow
    {
        const char* damage;
        std::function<void(const std::string& game)> make;
        std::string line;   ///< the game log's line naming the file
        bool menuShows;     ///< Escape opens the in-game menu (else the title shows at once)
    };
    const std::vector<SRow> rows = {
        {"the in-game menu's layout missing",
         [](const std::string& at) { DamageGuiFile(at, "InGameMenu.layout", nullptr); },
         "The in-game menu cannot be shown (the game's layout \"InGameMenu.layout\" is not loaded: ", false},
        {"input.ini garbage",
         [this](const std::string&) { WriteBin("input.ini", std::string(kGarbage, sizeof(kGarbage) - 1)); },
         "input.ini [keyboard] binds no code (No section 'keyboard' in '" + bin +
             "/input.ini'): its default bindings are used",
         true},
    };
    const auto hudShown = [](const SProbe& probe) {
        return probe.Shows("MainCharacterWeaponAmmo_StaticImage") &&
               !probe.TextOf("MainCharacterWeaponAmmo_StaticImage").empty();
    };
    const std::string pristine = folder + "/pristine";
    std::filesystem::copy(game, pristine, std::filesystem::copy_options::recursive);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        std::filesystem::remove_all(game);
        std::filesystem::copy(pristine, game, std::filesystem::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(row.make(game));
        SProbe inScene, menu;
        bool hud = false, menuOpened = false, titleAgain = false;
        const HostRunner::HostRun run = Play([&] {
            ASSERT_NO_FATAL_FAILURE(StartNewStory());
            hud = AwaitProbe(hudShown, inScene);
            if (!hud)
                return;
            PressKey("Escape");
            if (row.menuShows)
            {
                menuOpened = AwaitProbe(
                    [](const SProbe& probe) { return probe.root == "InGameMenu" && probe.Shows("InGameExit"); }, menu);
                if (!menuOpened)
                    return;
                ASSERT_NO_FATAL_FAILURE(Click(*menu.Named("InGameExit")));
            }
            titleAgain = AwaitProbe([](const SProbe& probe) { return probe.Shows("MainMenuWindow"); }, menu);
            if (titleAgain)
                ClickExit();
        });
        ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
        ASSERT_TRUE(hud) << "the story's scene never showed its HUD\n" << inScene.text << GameDiagnostics();
        EXPECT_EQ(row.menuShows, menuOpened) << menu.text << GameDiagnostics();
        EXPECT_TRUE(titleAgain) << "Escape did not lead to the title\n" << menu.text << GameDiagnostics();
        EXPECT_TRUE(hostEnded) << "the title's exit did not end the game" << GameDiagnostics();
        EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
        const std::string gameLog = HostRunner::ReadFile(bin + "/Ashgrave.log");
        const std::string::size_type named = gameLog.find(row.line);
        EXPECT_NE(std::string::npos, named) << row.line << GameDiagnostics();
        EXPECT_EQ(std::string::npos, gameLog.find(row.line, named + 1)) << "named twice: " << row.line;
    }
}

}
