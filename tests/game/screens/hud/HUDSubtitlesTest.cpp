// The HUD's subtitle queue and subtitle window over recorded windows: lines
// one at a time, the next button, the end event of a timed line, keys queued
// once, the icon with its background and button, and clearing at a scene
// unload.

#include "game/screens/hud/HUDSubtitles.h"

#include "game/rules/rpg/GameEvent.h"

#include "tests/game/support/MenuSectionFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

/// Listeners that note each event's type and name.
class CRecordingEvents : public Ashgrave::IHUDGameEvents
{
public:
    // Keeps type and name in order of arrival, so a test can compare the whole list and catch an
    // event that is extra, absent or out of order.
    void DispatchGameEvent(const Ashgrave::CGameEvent& event) override { seen.emplace_back(event.type, event.name); }
    std::vector<std::pair<int, std::string>> seen;
};

using CEvents = std::vector<std::pair<int, std::string>>;

// The subtitle object gets the address of `events` and works on windows made by `gui`. Both are
// declared before it, so they are destroyed after it.
class HUDSubtitlesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ashgrave::SHUDSubtitleWindows windows;
        windows.text = gui.Make("TaharezLook/StaticText", "SubtitlesWin");
        windows.background = gui.Make("TaharezLook/StaticImage", "SubtitlesBackgroundImage");
        windows.icon = gui.Make("TaharezLook/StaticImage", "SubtitlesIcon");
        windows.next = gui.Make("TaharezLook/Button", "SubtitlesNext");
        // These three start hidden, so one found visible later was shown by the subtitle code. The
        // text window is left alone, as the tests judge it by its text.
        for (const char* name : {"SubtitlesBackgroundImage", "SubtitlesIcon", "SubtitlesNext"})
            W(name).visible = false;
        subtitles.SetWindows(windows);
    }

    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    // The text is made from the key ("first" gives "first line"), so the window's text tells which
    // queued line is on screen.
    void Add(const std::string& key, float displayTime, const std::string& icon = "Speaker")
    {
        subtitles.AddSubtitle(Ashgrave::SHUDSubtitleLine{key + " line", displayTime, key, icon});
    }

    /// The keys waiting, the one on screen first.
    std::vector<std::string> Queued() const
    {
        std::vector<std::string> keys;
        for (const Ashgrave::HUDSubtitle& one : subtitles.GetSubtitleQueue())
            keys.push_back(one.key);
        return keys;
    }

    /// Runs the HUD's frames of 100 ms for that many milliseconds.
    void Run(int milliseconds)
    {
        // A part of a frame counts as a whole one: 3900 gives 39 updates, and 250 would give 3.
        for (int done = 0; done < milliseconds; done += 100)
            subtitles.UpdateSubtitle(100);
    }

    MenuFakes::CMenuGUI gui;
    CRecordingEvents events;
    Ashgrave::CHUDSubtitles subtitles{&events};
};

TEST_F(HUDSubtitlesTest, TwoTimedLinesShowOneAfterTheOtherAndTheNextButtonEndsTheFirst)
{
    // The queue is empty, so the line goes on screen within the call. Its bare icon name "Face"
    // ends up in an image text that also names the image set.
    Add("first", 4.0f, "Face");
    EXPECT_EQ("first line", W("SubtitlesWin").text);
    EXPECT_EQ("set:Dedaro_PlayerHUD image:Face", W("SubtitlesIcon").properties.at("Image"));
    EXPECT_TRUE(W("SubtitlesIcon").visible);
    EXPECT_TRUE(W("SubtitlesBackgroundImage").visible);
    EXPECT_FALSE(W("SubtitlesNext").visible);
    EXPECT_EQ("first", subtitles.GetCurrentSubtitle().key);

    // A second line only waits. The next button appears, while text, icon and current key stay
    // those of the first.
    Add("second", 3.0f, "Other");
    EXPECT_TRUE(W("SubtitlesNext").visible);
    EXPECT_EQ("first line", W("SubtitlesWin").text);

    // The button ends the first line before its 4 seconds are over: its end event goes out, it
    // leaves the queue and the second line takes the window. With nothing left waiting, the button
    // hides again.
    subtitles.HandleButton(Ashgrave::CHUDSubtitles::kButtonSubtitlesNext);
    EXPECT_EQ((CEvents{{77, "first"}}), events.seen);
    EXPECT_EQ("second line", W("SubtitlesWin").text);
    EXPECT_EQ("set:Dedaro_PlayerHUD image:Other", W("SubtitlesIcon").properties.at("Image"));
    EXPECT_FALSE(W("SubtitlesNext").visible);
    EXPECT_EQ((std::vector<std::string>{"second"}), Queued());
    EXPECT_EQ("second", subtitles.GetCurrentSubtitle().key);

    // Other HUD buttons are not the subtitle window's.
    for (std::uint32_t id : {0u, 1172u, 1174u, 1177u})
        subtitles.HandleButton(id);
    EXPECT_EQ(1u, events.seen.size());
    EXPECT_EQ((std::vector<std::string>{"second"}), Queued());
}

TEST_F(HUDSubtitlesTest, ALineWhoseKeyIsQueuedAlreadyIsDropped)
{
    Add("a", 4.0f);
    Add("b", 4.0f);
    // The two repeats differ from the queued lines in text, time and icon, so taking over any of
    // that on a window would add to the journal. One repeats the line on screen, the other the
    // waiting one.
    const std::size_t before = gui.journal.size();
    subtitles.AddSubtitle(Ashgrave::SHUDSubtitleLine{"again", 9.0f, "a", "X"});
    subtitles.AddSubtitle(Ashgrave::SHUDSubtitleLine{"again", 9.0f, "b", ""});
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Queued());
    EXPECT_EQ("b line", subtitles.GetSubtitleQueue()[1].text);
    EXPECT_EQ("a line", W("SubtitlesWin").text);
    EXPECT_EQ(before, gui.journal.size()) << "no window touched";

    EXPECT_TRUE(subtitles.IsSubtitleQueued("a"));
    EXPECT_TRUE(subtitles.IsSubtitleQueued("b"));
    // Keys are compared with their case, and an empty key does not count as queued.
    EXPECT_FALSE(subtitles.IsSubtitleQueued("A"));
    EXPECT_FALSE(subtitles.IsSubtitleQueued(""));
}

TEST_F(HUDSubtitlesTest, ATimedLineEndsByItselfAfterItsTimeAndOnlyOnce)
{
    Add("alone", 4.0f);
    EXPECT_TRUE(subtitles.IsSubtitleTimerRunning());
    // Display times are in seconds, updates in milliseconds. 39 frames make 3.9 s, just short of
    // 4.0; the two further frames below reach 4.1 s, so the test does not depend on which frame
    // ends the line.
    Run(3900);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ("alone line", W("SubtitlesWin").text);

    Run(200);
    EXPECT_EQ((CEvents{{77, "alone"}}), events.seen);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ("", W("SubtitlesWin").text);
    // With no line left, the current subtitle's text is a single space, although the window itself
    // is given an empty text.
    EXPECT_EQ(" ", subtitles.GetCurrentSubtitle().text);
    EXPECT_EQ("", subtitles.GetCurrentSubtitle().icon);
    EXPECT_EQ("", subtitles.GetCurrentSubtitle().key);
    EXPECT_FALSE(W("SubtitlesIcon").visible);
    EXPECT_FALSE(W("SubtitlesBackgroundImage").visible);
    EXPECT_FALSE(W("SubtitlesNext").visible);

    Run(10000);
    EXPECT_EQ(1u, events.seen.size());
}

TEST_F(HUDSubtitlesTest, TheNextButtonShowsWithAnIconedLineWhileAnotherWaitsAndNeverWithoutAnIcon)
{
    // Each row gives the icon of the line shown and the number of lines queued, then whether the
    // icon with its background and the next button must be visible.
    const struct
    {
        const char* icon;
        int queued;
        bool iconShown;
        bool nextShown;
    } cases[] = {
        {"Face", 1, true, false},
        {"Face", 2, true, true},
        {"", 1, false, false},
        {"", 3, false, false},
    };
    for (const auto& one : cases)
    {
        const std::string label = std::string(one.icon) + " " + std::to_string(one.queued);
        // The rows reuse the keys k0, k1 and so on. Without the clearing, lines left from the row
        // before would make the new ones be dropped as repeats.
        subtitles.ClearSubtitles();
        for (int i = 0; i < one.queued; ++i)
            Add("k" + std::to_string(i), 4.0f, "Any");
        // Shown directly, past the queue, under the key of its front line. The queued lines all
        // have an icon, so a row with an empty icon also proves that windows already visible are
        // hidden again.
        subtitles.ShowSubtitle(Ashgrave::SHUDSubtitleLine{"shown", 4.0f, "k0", one.icon});
        EXPECT_EQ(one.iconShown, W("SubtitlesIcon").visible) << label;
        EXPECT_EQ(one.iconShown, W("SubtitlesBackgroundImage").visible) << label;
        EXPECT_EQ(one.nextShown, W("SubtitlesNext").visible) << label;
        EXPECT_EQ("shown", W("SubtitlesWin").text) << label;
        EXPECT_EQ(one.icon, subtitles.GetCurrentSubtitle().icon) << label;
    }
}

TEST_F(HUDSubtitlesTest, ASceneUnloadWithALineOnScreenEmptiesEverythingWithoutAnEvent)
{
    Add("on", 4.0f);
    Add("waiting", 4.0f);
    // Clearing also stops the timer of the line on screen: the 10 seconds run below bring no end
    // event for it.
    subtitles.ClearSubtitles();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ("", W("SubtitlesWin").text);
    EXPECT_EQ(" ", subtitles.GetCurrentSubtitle().text);
    EXPECT_EQ("", subtitles.GetCurrentSubtitle().key);
    EXPECT_FALSE(W("SubtitlesIcon").visible || W("SubtitlesBackgroundImage").visible || W("SubtitlesNext").visible);
    Run(10000);
    EXPECT_TRUE(events.seen.empty());

    // The next line after the unload shows at once.
    Add("later", 2.0f);
    EXPECT_EQ("later line", W("SubtitlesWin").text);
}

TEST_F(HUDSubtitlesTest, AnUntimedLineWaitsForTheNextButtonAndAnEndedLineIsNotEndedAgain)
{
    Add("timed", 4.0f);
    Add("untimed", 0.0f);
    subtitles.ShowNextSubtitle();
    EXPECT_EQ((CEvents{{77, "timed"}}), events.seen);
    EXPECT_EQ("untimed line", W("SubtitlesWin").text);
    // A display time of 0 starts no timer and leaves the current key empty, although the line is
    // on screen and stays at the front of the queue.
    EXPECT_EQ("", subtitles.GetCurrentSubtitle().key);
    EXPECT_FALSE(subtitles.IsSubtitleTimerRunning());

    // Untimed, it makes no key current: the button ends nothing and shows the same line.
    Run(10000);
    subtitles.ShowNextSubtitle();
    EXPECT_EQ(1u, events.seen.size());
    EXPECT_EQ((std::vector<std::string>{"untimed"}), Queued());
    EXPECT_EQ("untimed line", W("SubtitlesWin").text);
}

}
