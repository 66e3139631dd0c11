// The running game's keys and settings, used as a player would (see
// GameWindow.h). The menu scene and the story's first scene each hold the
// actor "Scene", so a game starts with them: the key callbacks are on and
// Main.ini is read, and keys reach the flow states' screens.

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace
{

using namespace GameWindow;

const int kKeysButtonId = 1083;    ///< the options' "Key configuration"
const int kRunButtonId = 1112;     ///< the key configuration's "Run" action
const int kSaveAndBackId = 1088;   ///< the key configuration's "save and back"

const char* const kPlayMenuWindow = "PlayMenuMainWindow";
const char* const kSepiaSlider = "OptVolumeDialogSlider";

/// The file's text with plain line ends (the sample's INI files end theirs with CR LF).
std::string ReadLines(const std::string& path)
{
    std::string text = HostRunner::ReadFile(path);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

/// The number after "<key> = " in an INI text; -1 without the key.
int IniNumber(const std::string& text, const std::string& key)
{
    const std::string::size_type at = text.find("\n" + key + " = ");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size() + 4);
}

class RunningGameTest : public CGameWindowTest
{
protected:
    /// Opens the options from the title screen and waits for the named control.
    void OpenOptions(const std::string& control, SProbe* seen)
    {
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return p.root == "Options" && p.Shows(control); },
                  "the options sheet with " + control, seen));
    }

    /// The slider's thumb as the probe shows it.
    static SShown Thumb(const SProbe& probe, const std::string& slider)
    {
        const SShown* thumb = probe.After(slider, "__auto_thumb__");
        return thumb != nullptr ? *thumb : SShown();
    }

    /// Where the slider's thumb stands along its track, from 0 at the low
    /// end (a vertical slider's bottom) to 1; -1 when it is not shown. The
    /// options may change the window's size, so places compare by this.
    static float Place(const SProbe& probe, const std::string& name)
    {
        const SShown* slider = probe.Named(name);
        const SShown thumb = Thumb(probe, name);
        if (slider == nullptr || thumb.right <= thumb.left)
            return -1;
        const bool vertical = thumb.right - thumb.left >= slider->right - slider->left - 8;
        if (vertical)
            return (slider->bottom - thumb.bottom) / ((slider->bottom - slider->top) - (thumb.bottom - thumb.top));
        return (thumb.left - slider->left) / ((slider->right - slider->left) - (thumb.right - thumb.left));
    }
};

TEST_F(RunningGameTest, EscapeInThePlayMenuReturnsToTheTitleScreen)
{
    SGrab menu, title;
    bool back = false;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.Shows(kPlayMenuWindow) && !p.Shows("MainMenuWindow"); },
                  "the play menu alone"));
        menu = Snap("playmenu");
        PressKey("Escape");
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.Shows("MainMenuWindow") && !p.Shows(kPlayMenuWindow); },
                  "the title screen again after Escape"));
        back = true;
        title = Snap("title");
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_TRUE(back);
    EXPECT_GT(title.Differences(menu), int(menu.pixels.size() / 100)) << "the title looks like the play menu";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(RunningGameTest, AKeyTakenForRunShowsItsNameAndSaveAndBackWritesItToInputIni)
{
    const std::string before = ReadLines(bin + "/input.ini");
    ASSERT_NE(before.find("\n42 = Run\n"), std::string::npos) << "Run is no longer on the left Shift by default";
    ASSERT_NE(before.find("\n35 = Unknown\n"), std::string::npos) << "H is bound by default";
    SProbe capturing, taken;
    std::string saved;
    SGrab keys;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(OpenOptions("OptionsKeyConfig", nullptr));
        ASSERT_NO_FATAL_FAILURE(ClickId(kKeysButtonId, "the options' key configuration button"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "KeyConfig" && p.TextOf("KC_Run") == "LEFT SHIFT"; },
                  "the key configuration with Run on the left Shift"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kRunButtonId, "the \"Run\" action"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.TextOf("KC_Run") == "Press a key!"; }, "the capture", &capturing));
        PressKey("h");
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("KC_Run") == "H"; },
                                      "the taken key's name on \"Run\"", &taken));
        keys = Snap("keyconfig");
        ASSERT_NO_FATAL_FAILURE(ClickId(kSaveAndBackId, "the key configuration's \"save and back\""));
        // Back where the key configuration was opened from.
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.root == "Options" && !p.Shows("KC_Run"); }, "the options again"));
        saved = ReadLines(bin + "/input.ini");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_NE(saved.find("\n35 = Run\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\n42 = Run\n"), std::string::npos) << "the old key still runs\n" << saved;
    // The other bindings are kept.
    EXPECT_NE(saved.find("\n34 = ThrowGrenade\n"), std::string::npos) << saved;
    EXPECT_FALSE(keys.pixels.empty());
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(RunningGameTest, TheSepiaSliderAppliedInOptionsStandsAtTheSamePlaceAfterARestart)
{
    // The options rewrite only the keys Main.ini holds: the sample's file
    // holds the sepia key with its default.
    const std::string settings = HostRunner::ReadFile(bin + "/Main.ini");
    ASSERT_EQ(70, IniNumber(settings, "SepiaPercent"));

    float first = -1, moved = -1, restarted = -1;
    std::string applied;
    const HostRunner::HostRun run = Play([&] {
        SProbe options;
        ASSERT_NO_FATAL_FAILURE(OpenOptions(kSepiaSlider, &options));
        first = Place(options, kSepiaSlider);
        ASSERT_NO_FATAL_FAILURE(DragThumbToLowEnd(options, kSepiaSlider));
        ASSERT_NO_FATAL_FAILURE(Await([&](const SProbe& p) { return Place(p, kSepiaSlider) < first - 0.1f; },
                                      "the sepia slider's thumb at its low end"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        moved = Place(Probe(), kSepiaSlider);
        Snap("sepia-moved");
        ASSERT_NO_FATAL_FAILURE(ClickId(kApplyId, "the \"Apply\" button"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        applied = ReadLines(bin + "/Main.ini");
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
    // The thumb began at 70 % and stands at the low end.
    EXPECT_NEAR(0.7f, first, 0.1f);
    EXPECT_NEAR(0.0f, moved, 0.1f);
    EXPECT_EQ(0, IniNumber(applied, "SepiaPercent")) << applied;

    const HostRunner::HostRun again = Play([&] {
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(OpenOptions(kSepiaSlider, &probe));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        restarted = Place(Probe(), kSepiaSlider);
        Snap("sepia-restarted");
    });
    ASSERT_TRUE(titleShown) << again.Outcome() << GameDiagnostics();
    EXPECT_NEAR(moved, restarted, 0.1f) << "the thumb began at " << first;
    EXPECT_EQ(0, IniNumber(ReadLines(bin + "/Main.ini"), "SepiaPercent"));
    EXPECT_EQ("exit code 0", again.Outcome()) << GameDiagnostics();
}

TEST_F(RunningGameTest, SpaceTurnsThePagesOfANewStory)
{
    SProbe first, second;
    SGrab page1, page2;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kNewStoryId, "the play menu's \"New story\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kYesId, "the question's \"Yes\" button"));
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("StoryTextTitle") == "Awakening"; },
                                      "the story's title \"Awakening\"", &first));
        page1 = Snap("page1");
        PressKey("space");
        const std::string text = first.TextOf("StoryTextText");
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return p.TextOf("StoryTextText") != text; }, "the next story page", &second));
        page2 = Snap("page2");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    EXPECT_EQ(0u, first.TextOf("StoryTextText").find("White light, the smell of disinfectant"))
        << first.TextOf("StoryTextText");
    EXPECT_GT(page2.Differences(page1), 0) << "the window did not change with the page";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
