// The game's menus in the running engine, used as a player would (see
// GameWindow.h): the title screen, the options, the profiles and the play
// menu's new story, through clicks and typing.

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace
{

using namespace GameWindow;

/// The players' profiles as profiles.dat keeps them: the current one and
/// every name. Its records (three 128-byte texts and two flags each) end the
/// file, after their count, which follows the current name.
struct SProfilesFile
{
    // Set once a record count fits the file. A missing file, or one where no count fits, leaves it
    // false and the other fields empty.
    bool read = false;
    std::string current;
    std::vector<std::string> names;
};

// Puts the number together from the highest byte down, so it reads little-endian whatever the
// machine: the bytes 2C 01 00 00 give 300. The cast to an unsigned byte keeps values from 0x80 up
// from spreading their sign into the higher bits. The caller must make sure that four bytes follow
// `at`.
std::int32_t Int32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return std::int32_t(value);
}

// The cut at the first zero drops the padding, which would otherwise count in comparisons: "EFW"
// and 125 zeros come back as three characters. A field with no zero is returned whole.
std::string Text128At(const std::string& bytes, std::size_t at)
{
    const std::string field = bytes.substr(at, 128);
    return field.substr(0, field.find('\0'));
}

// Finds the records from the end of the file, so whatever stands before the current name needs no
// parsing. Each candidate count says where the count field would be, and the first one whose field
// holds that same number wins.
SProfilesFile ReadProfiles(const std::string& path)
{
    const std::size_t kRecord = 3 * 128 + 2;
    SProfilesFile file;
    if (!std::filesystem::exists(path))
        return file;
    const std::string bytes = HostRunner::ReadFile(path);
    // From the most records the file could hold down: a record's zero
    // padding reads as a count of 0 at the end of any file.
    for (std::size_t count = bytes.size() / kRecord + 1; count-- > 0;)
    {
        // Room for the records, the count and the current name before it. Without this check the
        // unsigned subtractions below could wrap around on a short file.
        if (bytes.size() < count * kRecord + 4 + 128)
            continue;
        // For 1000 bytes and two records of 386 the count is read at 1000 - 772 - 4 = 224, the
        // current name at 96 and the two names at 228 and 614.
        const std::size_t countAt = bytes.size() - count * kRecord - 4;
        if (Int32At(bytes, countAt) != std::int32_t(count))
            continue;
        file.read = true;
        file.current = Text128At(bytes, countAt - 128);
        for (std::size_t record = 0; record < count; ++record)
            file.names.push_back(Text128At(bytes, countAt + 4 + record * kRecord));
        break;
    }
    return file;
}

class GameMenusTest : public CGameWindowTest
{
protected:
    std::string ProfilesPath() const { return game + "/Common/Save/profiles.dat"; }
};

TEST_F(GameMenusTest, TheTitleScreenShowsAndExitEndsTheHostWithCodeZero)
{
    SGrab title;
    const HostRunner::HostRun run = Play([&] {
        title = Snap("title");
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << "\n--- MenuProbe.txt ---\n" << Probe().text << GameDiagnostics();
    // An empty grab would also fail the next check, but with a misleading message. That check
    // wants more than a fiftieth of the pixels lit: 9600 of an 800 by 600 window.
    ASSERT_FALSE(title.pixels.empty());
    // The title screen's windows, not the parked camera's dark view.
    EXPECT_GT(LitPixels(title), int(title.pixels.size() / 50)) << "the title screen shows (almost) nothing";
    EXPECT_TRUE(hostEnded) << GameDiagnostics();
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    ExpectNormalEnd();
}

TEST_F(GameMenusTest, OptionsOpenOnTheirSheetAndApplyWritesTheChangedVolumeToMainIni)
{
    const std::string before = HostRunner::ReadFile(bin + "/Main.ini");
    // The later check for less than 80 proves a saved change only if the file starts at exactly
    // 80. The line breaks on both sides make the whole line match.
    ASSERT_NE(before.find("\nVolumeOverall = 80\n"), std::string::npos);
    SGrab title, options;
    std::string afterApply;
    const HostRunner::HostRun run = Play([&] {
        title = Snap("title");
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "Options" && p.Shows("OptVolumeOveralSlider"); },
                  "the options sheet with its volume slider", &probe));
        options = Snap("options");
        // The volume stands at 80 %: a click on the track moves it one step down.
        ASSERT_NO_FATAL_FAILURE(ClickTrackBelowThumb(probe, "OptVolumeOveralSlider"));
        // No probe condition tells that the slider has moved, so the pause gives the engine time
        // to handle the click before Apply is pressed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_NO_FATAL_FAILURE(ClickId(kApplyId, "the \"Apply\" button"));
        // Apply saves, then returns to the title screen.
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        // Read before the exit click, so that the text is what Apply left and not something
        // written while the game closes.
        afterApply = HostRunner::ReadFile(bin + "/Main.ini");
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    // A step that fails inside the script only leaves the lambda, and the run still returns here.
    // An empty grab shows that the options were never reached.
    ASSERT_FALSE(options.pixels.empty());
    EXPECT_GT(options.Differences(title), int(title.pixels.size() / 50)) << "the options look like the title screen";
    const std::string::size_type volume = afterApply.find("\nVolumeOverall = ");
    ASSERT_NE(volume, std::string::npos) << afterApply;
    // The offset skips the key, and atoi stops at the line's end. A value without digits gives 0,
    // which the lower bound of 70 below rejects.
    const int written = std::atoi(afterApply.c_str() + volume + std::strlen("\nVolumeOverall = "));
    EXPECT_LT(written, 80) << "the slider's step down was not saved\n" << afterApply;
    EXPECT_GE(written, 70) << afterApply;
    // The sections the options do not own are kept.
    EXPECT_NE(afterApply.find("\nStartupScene = /Scenes/intro2.scs"), std::string::npos) << afterApply;
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(GameMenusTest, ATypedNameMakesAProfileWhichIsSelectedFromTheListAndDeleted)
{
    const std::string name = "Ada";
    // Makes a condition for Await. The inner lambda keeps its own copy of the name, because it
    // outlives the parameter it was made from.
    const auto current = [](const std::string& profile) {
        return [profile](const SProbe& p) { return p.TextOf("CurrentProfileName") == profile; };
    };
    SProfilesFile created, other, selected, deleted;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kProfilesId, "the \"Profiles\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateProfileId, "the profiles' \"Create\" button"));
        ASSERT_NO_FATAL_FAILURE(TypeInto("EditCreateProfileButton", name));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateConfirmId, "the new profile's \"OK\" button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return current(name)(p) && p.Item("ProfileList", name) != nullptr; },
                  "the new profile as the current one and in the list"));
        // Each stage is read while the game still runs, since the later steps change the same
        // file.
        created = ReadProfiles(ProfilesPath());

        // The default profile, then the new one again, from the list.
        ASSERT_NO_FATAL_FAILURE(ClickItem("ProfileList", "EFW"));
        ASSERT_NO_FATAL_FAILURE(Await(current("EFW"), "\"EFW\" as the current profile"));
        other = ReadProfiles(ProfilesPath());
        ASSERT_NO_FATAL_FAILURE(ClickItem("ProfileList", name));
        ASSERT_NO_FATAL_FAILURE(Await(current(name), "the new profile selected again"));
        selected = ReadProfiles(ProfilesPath());

        ASSERT_NO_FATAL_FAILURE(ClickId(kDeleteProfileId, "the profiles' \"Delete\" button"));
        ASSERT_NO_FATAL_FAILURE(Await([&](const SProbe& p) { return p.TextOf("DeleteEditProfileName") == name; },
                                      "the delete question naming the profile"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kDeleteConfirmId, "the delete question's \"Yes\" button"));
        // Both halves are needed: a list that is gone or still empty would also lack the deleted
        // name.
        ASSERT_NO_FATAL_FAILURE(Await(
            [&](const SProbe& p) { return p.Item("ProfileList", "EFW") != nullptr && p.Item("ProfileList", name) == nullptr; },
            "the list without the deleted profile"));
        deleted = ReadProfiles(ProfilesPath());
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    const std::vector<std::string> both = {"EFW", name};
    EXPECT_TRUE(created.read) << "profiles.dat was not written";
    EXPECT_EQ(name, created.current);
    // Compares the order too: the default profile first, the new one after it.
    EXPECT_EQ(both, created.names);
    EXPECT_EQ("EFW", other.current);
    EXPECT_EQ(name, selected.current);
    EXPECT_EQ(both, selected.names);
    // The one after the deleted profile becomes current; after the last one, the first.
    EXPECT_EQ(std::vector<std::string>{"EFW"}, deleted.names);
    // The deleted profile was the last of two, so this covers the step back to the first.
    EXPECT_EQ("EFW", deleted.current);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(GameMenusTest, ANewStoryFromThePlayMenuShowsTheFirstStoryPage)
{
    SProbe story;
    SGrab page;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kNewStoryId, "the play menu's \"New story\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kYesId, "the question's \"Yes\" button"));
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("StoryTextTitle") == "Awakening"; },
                                      "the story's title \"Awakening\"", &story));
        page = Snap("story");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    // Position 0 means that the text begins with these words. Finding them further on, or not at
    // all, fails.
    EXPECT_EQ(0u, story.TextOf("StoryTextText").find("White light, the smell of disinfectant"))
        << story.TextOf("StoryTextText");
    EXPECT_EQ("Press Space to continue", story.TextOf("StoryTextContinue"));
    EXPECT_FALSE(page.pixels.empty());
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
