// The HUD's status indicators over recorded windows: the health and stamina
// bars, the level, name and serum texts, the research points, the penalty
// icons, the doctrine icon slots, the icon pulses, the centre images with
// their level-up and press-and-hold timers, the defend-area panel, the pause
// toggle and the info lines; and the target panel's placement, the quest
// lines and their untrack buttons.

#include "game/screens/hud/HUDIndicators.h"

#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUIButtons.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// A game whose player, serum, research points and real-time flag the test sets.
class CFakeStatusGame : public Ashgrave::IHUDStatusGame
{
public:
    // The name is written even when the answer is false, so a caller that looked at the string
    // instead of the return value would show a name for a missing player.
    bool GetPlayerName(std::string& theName) override
    {
        theName = name;
        return hasPlayer;
    }
    float GetPlayerSerum() override { return serum; }
    // Like the name, the number is filled in whatever the answer, which lets a test offer 5 points
    // while there is no player and expect nothing to show.
    bool GetResearchPoints(int& theNumber) override
    {
        theNumber = points;
        return hasPlayer;
    }
    bool IsRealTime() override { return realTime; }

    bool hasPlayer = true;
    std::string name = "Mara";
    float serum = 0.0f;
    int points = 0;
    bool realTime = false;
};

/// Quests that note what the untrack buttons ask.
class CFakeQuests : public Ashgrave::IHUDQuests
{
public:
    // The number is noted before the answer is given, so a refused request counts in the list too.
    // The answer itself is whatever the test put in active.
    bool UntrackActiveQuest(std::int32_t number) override
    {
        untracked.push_back(number);
        return active;
    }
    // The returned 7 is a marker: when it comes back out of UntrackQuest, the result must have
    // passed through here, while 0 means the update was not reached.
    int UpdateQuests() override
    {
        ++updates;
        return 7;
    }

    // Switched off by a test to play the case where there is no active quest to untrack.
    bool active = true;
    std::vector<std::int32_t> untracked;
    int updates = 0;
};

// These strings are the keys the windows are looked up by, so they must match the names the
// indicators ask for letter for letter. A window left out makes some calls throw, such as
// PulseHealIcon and ShowLeavingArea.
const char* const kStatusImages[] = {
    "PlayerName", "ResearchPointsIcon", "ResearchPointsBtn", "AcccuracyPenaltyIcon", "AcccuracyPenaltyIconBorder",
    "SlowRegenIcon", "SlowRegenBorder", "MainCharacterAvatar_StaticImage_Border", "Heal_Image", "Drink_Image",
    "Resting_Image", "LeavingAreaImage", "LevelUpImage", "PressAndHoldImage", "DefendAreaIcon_StaticImage",
    "DefendAreaInfo_StaticImage", "PanelTogglePause", "MainCharacterLevel_StaticImage", "CurrentSerum_StaticImage",
};

// Holds a fake GUI with the status windows already made, and the indicators wired to it. Tests act
// through the indicators and read the outcome from the window records.
class HUDIndicatorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The images and bars start hidden, so a test that later finds one visible knows the call
        // under test showed it.
        for (const char* name : kStatusImages)
        {
            gui.Make("TaharezLook/StaticImage", name);
            W(name).visible = false;
        }
        for (const char* name : {"Health_ProgressBar", "Stamina_ProgressBar", "DefendArea_ProgressBar"})
        {
            gui.Make("TaharezLook/ProgressBar", name);
            W(name).visible = false;
        }
        // Window names count from 1 and the arrays from 0, so OngoingDoctrine3 and its timer sit
        // at index 2. The info lines start with a text so that clearing them can be seen.
        for (int line = 1; line <= 5; ++line)
        {
            gui.Make("TaharezLook/StaticText", "InfoWindow" + std::to_string(line) + "_StaticImage");
            gui.Make("TaharezLook/StaticImage", "InfoWindow" + std::to_string(line) + "BackgroundImage_StaticImage");
            W("InfoWindow" + std::to_string(line) + "_StaticImage").text = "line";
            windows.doctrineIcons[line - 1] =
                gui.Make("TaharezLook/StaticImage", "OngoingDoctrine" + std::to_string(line));
            // The struct wants the progress bar interface, while Make hands back a plain window; a
            // window of another kind would give null here.
            windows.doctrineTimers[line - 1] = dynamic_cast<TorvaneApi::IGUIProgressBar*>(
                gui.Make("TaharezLook/ProgressBar", "OngoingDoctrineTimer" + std::to_string(line)));
        }
        // Centring needs the width of the drawn text, so these two windows get a font. The
        // expected positions further down count 10 pixels a character: 40 for "Mara" and 20 for
        // "12".
        for (const char* name : {"PlayerName", "CurrentSerum_StaticImage"})
            dynamic_cast<MenuFakes::CMenuWindow&>(*gui.WindowGet(name)).drawFont = &font;
        windows.level = gui.WindowGet("MainCharacterLevel_StaticImage");
        windows.serum = gui.WindowGet("CurrentSerum_StaticImage");
        windows.health = dynamic_cast<TorvaneApi::IGUIProgressBar*>(gui.WindowGet("Health_ProgressBar"));
        windows.stamina = dynamic_cast<TorvaneApi::IGUIProgressBar*>(gui.WindowGet("Stamina_ProgressBar"));
        // Comes last because the struct must be filled before it is handed over; without this call
        // the setters for the bars and the level do nothing.
        indicators.SetWindows(windows);
    }

    // Gives a reference to the live record, so a test can both prepare a window's state and read
    // what the indicators did to it.
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    /// Runs the pulses and both centre timers in frames of 100 ms for that many milliseconds.
    void Run(int milliseconds)
    {
        // The time is rounded up to whole frames, so 250 would run three frames, or 300 ms; the
        // callers pass multiples of 100. In each frame the pulses step before the timers, so a
        // timer that runs out stops the pulse after that frame's step.
        for (int done = 0; done < milliseconds; done += 100)
        {
            indicators.UpdatePulses(100);
            indicators.UpdateLevelUpImage(100);
            indicators.UpdatePressAndHold(100);
        }
    }

    // The GUI, the font and the game are declared before the indicators, which take pointers to
    // the first and the last. Members are built in this order and destroyed in reverse, so the
    // indicators never outlive what they point to.
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    CFakeStatusGame game;
    Ashgrave::SHUDStatusWindows windows;
    Ashgrave::CHUDStatusIndicators indicators{&gui, &game};
};

TEST_F(HUDIndicatorsTest, HealthAndStaminaBarsShowTheirShareWithWholeNumbersInTheTooltip)
{
    // The tooltip cuts the fractions off and does not round: 33.9 of 120.6 reads "33 / 120", while
    // the bar keeps the exact share of about 0.281. A current value of 0 gives an empty bar.
    const struct
    {
        float current, maximum;
        float progress;
        const char* numbers;
    } cases[] = {
        {75.0f, 100.0f, 0.75f, "75 / 100"},
        {33.9f, 120.6f, 33.9f / 120.6f, "33 / 120"},
        {0.0f, 50.0f, 0.0f, "0 / 50"},
    };
    for (const auto& one : cases)
    {
        indicators.SetHealth(one.current, one.maximum);
        // Stamina gets half the health value, so a mix-up of the two bars would show: at 75 of 100
        // the health bar stands at 0.75 and the stamina bar at 0.375.
        indicators.SetStamina(one.current * 0.5f, one.maximum);
        EXPECT_FLOAT_EQ(one.progress, W("Health_ProgressBar").progress) << one.numbers;
        EXPECT_EQ(std::string("Health: [font='Journal-16Bold'][colour='FF004080']") + one.numbers +
                      "[font='Journal-16'][colour='FF000000']",
                  W("Health_ProgressBar").tooltip);
        EXPECT_FLOAT_EQ(one.progress * 0.5f, W("Stamina_ProgressBar").progress) << one.numbers;
        // A find result of 0 means that the tooltip begins with this text; the numbers after it
        // are checked on the health bar only.
        EXPECT_EQ(0u, W("Stamina_ProgressBar").tooltip.find("Stamina: [font='Journal-16Bold']")) << one.numbers;
    }
    indicators.SetPlayerLevel(12);
    EXPECT_EQ("12", W("MainCharacterLevel_StaticImage").text);

    // Before the builder has set the references the three do nothing.
    Ashgrave::CHUDStatusIndicators unbuilt(&gui, &game);
    // The second object shares the same GUI, so any window call it made would lengthen this
    // journal.
    const std::size_t before = gui.journal.size();
    unbuilt.SetHealth(1.0f, 2.0f);
    unbuilt.SetStamina(1.0f, 2.0f);
    unbuilt.SetPlayerLevel(3);
    EXPECT_EQ(before, gui.journal.size());
}

TEST_F(HUDIndicatorsTest, NameAndSerumAreCentredAndTheSerumTooltipKeepsTwoDecimals)
{
    // The expected x is the middle of the window plus 12, less half the text: 100 + 12 - 20 = 92.
    // The y is set to an odd 17 so that centring can be seen to leave it alone.
    W("PlayerName").width = 200.0f;
    W("PlayerName").y = 17.0f;
    indicators.SetPlayerName();
    EXPECT_EQ("Mara", W("PlayerName").text);
    EXPECT_FLOAT_EQ(200.0f * 0.5f + 12.0f - 40.0f * 0.5f, W("PlayerName").x);
    EXPECT_FLOAT_EQ(17.0f, W("PlayerName").y);

    // One value shows both formats: the text drops the fraction and reads "12", the tooltip keeps
    // two decimals and reads "12.50".
    game.serum = 12.5f;
    W("CurrentSerum_StaticImage").y = 5.0f;
    indicators.UpdateSerum();
    EXPECT_EQ("12", W("CurrentSerum_StaticImage").text);
    // The text is centred on 408, and 10 is half the width of "12", so the window lands at 398.
    EXPECT_FLOAT_EQ(408.0f - 10.0f, W("CurrentSerum_StaticImage").x);
    EXPECT_FLOAT_EQ(5.0f, W("CurrentSerum_StaticImage").y);
    EXPECT_EQ("Serum: [font='Journal-16Bold'][colour='FF004080'] 12.50[font='Journal-16'][colour='FF000000']",
              W("CurrentSerum_StaticImage").tooltip);

    // A long name is kept whole.
    game.name = std::string(300, 'n');
    indicators.SetPlayerName();
    EXPECT_EQ(game.name, W("PlayerName").text);

    // Without a player unit the name stays.
    game.hasPlayer = false;
    // The fake still hands out "Other", so only the false return value can keep the old name on
    // the window.
    game.name = "Other";
    indicators.SetPlayerName();
    EXPECT_EQ(std::string(300, 'n'), W("PlayerName").text);
}

TEST_F(HUDIndicatorsTest, ResearchPointsShowAndPulseWhileWaitingAndGoWhenSpent)
{
    // Any points waiting show both the icon and the button, with the number in the button's text;
    // the pulse runs on the icon.
    game.points = 3;
    indicators.UpdateResearchPoints();
    EXPECT_TRUE(W("ResearchPointsIcon").visible);
    EXPECT_TRUE(W("ResearchPointsBtn").visible);
    EXPECT_EQ(" [font='CharacterWindow-16Bold'][colour='FFFFFFFF']3", W("ResearchPointsBtn").text);
    // Nothing moves until time is passed in. One step of 250 ms is enough to bring the alpha below
    // its starting 1.
    indicators.UpdatePulses(250);
    EXPECT_LT(W("ResearchPointsIcon").alpha, 1.0f);

    game.points = 0;
    indicators.UpdateResearchPoints();
    EXPECT_FALSE(W("ResearchPointsIcon").visible);
    EXPECT_FALSE(W("ResearchPointsBtn").visible);
    EXPECT_FLOAT_EQ(1.0f, W("ResearchPointsIcon").alpha) << "the stopped pulse gives the alpha back";

    game.hasPlayer = false;
    // The number alone would show the icon again; the missing player keeps it hidden.
    game.points = 5;
    indicators.UpdateResearchPoints();
    EXPECT_FALSE(W("ResearchPointsIcon").visible);
}

// Two penalties are added for each icon. Health 2 adds 10 and tiredness adds its excess over 50,
// so 2 and 60 give 10 + 10 = 20. For regeneration, infection over 50 counts in full and tiredness
// by its excess over 25, so 60 and 30 give 60 + 5 = 65. The limits themselves cost nothing: 3 with
// 50, and 50 with 25, hide the icon.
TEST_F(HUDIndicatorsTest, PenaltyIconsShowTheirSummedPenaltyAndHideBelowTheThresholds)
{
    const struct
    {
        float first, tiredness;
        bool accuracy; // the accuracy icon (health, tiredness), else the regeneration one (infection, tiredness)
        const char* shown; // the tooltip's value; null: hidden
    } cases[] = {
        {2.0f, 60.0f, true, "- 20.00%"},  {2.0f, 10.0f, true, "- 10.00%"},  {50.0f, 51.0f, true, "- 1.00%"},
        {3.0f, 50.0f, true, nullptr},     {60.0f, 30.0f, false, "- 65.00%"}, {40.0f, 26.0f, false, "- 1.00%"},
        {50.5f, 0.0f, false, "- 50.50%"}, {50.0f, 25.0f, false, nullptr},
    };
    for (const auto& one : cases)
    {
        const std::string label = std::to_string(one.first) + "/" + std::to_string(one.tiredness);
        const std::string icon = one.accuracy ? "AcccuracyPenaltyIcon" : "SlowRegenIcon";
        const std::string border = one.accuracy ? "AcccuracyPenaltyIconBorder" : "SlowRegenBorder";
        // Each case starts from a shown icon, so the hidden cases show the hiding.
        if (one.accuracy)
            indicators.UpdateAccuracyPenalty(0.0f, 0.0f);
        else
            indicators.UpdateSlowRegeneration(100.0f, 0.0f);
        // An assertion that ends the test, because a case that did not start from a shown icon
        // would prove nothing about hiding.
        ASSERT_TRUE(W(icon).visible) << label;
        if (one.accuracy)
            indicators.UpdateAccuracyPenalty(one.first, one.tiredness);
        else
            indicators.UpdateSlowRegeneration(one.first, one.tiredness);
        EXPECT_EQ(one.shown != nullptr, W(icon).visible) << label;
        EXPECT_EQ(one.shown != nullptr, W(border).visible) << label;
        if (one.shown != nullptr)
        {
            const std::string& tooltip = W(icon).tooltip;
            // Checks that the tooltip ends with the value: the last match must begin exactly the
            // value's length before the end. A value that is missing gives npos, which cannot
            // equal that position.
            EXPECT_EQ(tooltip.size() - std::string(one.shown).size(), tooltip.rfind(one.shown)) << label << tooltip;
        }
        // The border was pulsing from the start of the case, so in a hidden case an alpha of 1
        // after this step shows that hiding stopped the pulse and gave the alpha back.
        indicators.UpdatePulses(300);
        EXPECT_EQ(one.shown != nullptr, W(border).alpha < 1.0f) << label << ": the border pulses while shown";
    }
    // The last accuracy case hid the icon, yet its tooltip still begins with this text, so hiding
    // does not empty it.
    EXPECT_EQ(0u, W("AcccuracyPenaltyIcon").tooltip.find(
                      "Your character is tired and cannot effectively engage in combat.\nChance to hit "
                      "[font='Journal-16Bold'][colour='FF004080']"));
    EXPECT_EQ(0u, W("SlowRegenIcon").tooltip.find("Your health and stamina regeneration is affected.\n"
                                                  "Health and stamina regeneration [font='Journal-16Bold']"));
    // Shown on going over the threshold only: a second call keeps the running pulse.
    indicators.UpdateAccuracyPenalty(1.0f, 0.0f);
    indicators.UpdatePulses(300);
    // Taken between two calls with no time passing, so a restarted pulse would show as a changed
    // alpha.
    const float dimmed = W("AcccuracyPenaltyIconBorder").alpha;
    indicators.UpdateAccuracyPenalty(1.0f, 70.0f);
    EXPECT_FLOAT_EQ(dimmed, W("AcccuracyPenaltyIconBorder").alpha);
    // The tooltip does follow the second call, even though the pulse is left alone: health 1 adds
    // 10 and tiredness 70 adds 20.
    EXPECT_NE(std::string::npos, W("AcccuracyPenaltyIcon").tooltip.find("- 30.00%"));
}

TEST_F(HUDIndicatorsTest, DoctrineIconsTakeTheLowestFreeSlotAndASixthChangesNothing)
{
    // Called twice on purpose: the slots must be built anew and not appended, so there are five
    // afterwards and not ten.
    indicators.ResetDoctrineIcons();
    indicators.ResetDoctrineIcons();
    ASSERT_EQ(5u, indicators.GetDoctrineIconSlots().size());
    // An id of -1 with inUse false is the state of a slot that has not held a doctrine since the
    // reset.
    for (const Ashgrave::HUDDoctrineSlot& slot : indicators.GetDoctrineIconSlots())
    {
        EXPECT_EQ(-1, slot.doctrineId);
        EXPECT_FALSE(slot.inUse);
    }
    EXPECT_FALSE(W("OngoingDoctrine1").visible);
    EXPECT_FALSE(W("OngoingDoctrineTimer5").visible);

    // The ids 10 to 14 fill the slots in order, so id 12 lands at index 2 and shows on
    // OngoingDoctrine3.
    for (int id = 10; id < 15; ++id)
        indicators.SetDoctrineIcon({id, "tip " + std::to_string(id), "set:D image:" + std::to_string(id), true});
    EXPECT_EQ("set:D image:12", W("OngoingDoctrine3").properties["Image"]);
    EXPECT_EQ("tip 12", W("OngoingDoctrine3").tooltip);
    EXPECT_TRUE(W("OngoingDoctrine3").visible);
    EXPECT_TRUE(W("OngoingDoctrineTimer3").visible);
    // A newly shown doctrine starts with a full timer; SetDoctrineTimer lowers it from there.
    EXPECT_FLOAT_EQ(1.0f, W("OngoingDoctrineTimer3").progress);

    // With the five slots taken, the sixth must not touch a single window, which the unchanged
    // journal length shows.
    const std::size_t before = gui.journal.size();
    indicators.SetDoctrineIcon({99, "six", "set:D image:99", true});
    EXPECT_EQ(before, gui.journal.size());

    // Switching off finds the slot by its id, so the tip and the image may be empty. Id 11 is at
    // index 1, hence the windows numbered 2.
    indicators.SetDoctrineIcon({11, "", "", false});
    EXPECT_FALSE(W("OngoingDoctrine2").visible);
    EXPECT_FALSE(W("OngoingDoctrineTimer2").visible);
    EXPECT_EQ("", W("OngoingDoctrine2").tooltip);
    EXPECT_FLOAT_EQ(0.0f, W("OngoingDoctrineTimer2").progress);
    EXPECT_EQ(11, indicators.GetDoctrineIconSlots()[1].doctrineId) << "a freed slot keeps its id";
    EXPECT_FALSE(indicators.GetDoctrineIconSlots()[1].inUse);

    // The freed slot still carries id 11, so it is inUse and not the id that marks a slot as free.
    // Index 1 is the lowest free one, and the new id overwrites the old.
    indicators.SetDoctrineIcon({20, "t", "set:D image:20", true});
    EXPECT_EQ(20, indicators.GetDoctrineIconSlots()[1].doctrineId);
    EXPECT_EQ("set:D image:20", W("OngoingDoctrine2").properties["Image"]);

    // Id 13 sits at index 3, so the fourth bar moves.
    indicators.SetDoctrineTimer(13, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, W("OngoingDoctrineTimer4").progress);
    // No slot holds id 77, so both calls must be ignored. The value 0.5 appears on no other bar,
    // which makes a stray write easy to spot.
    indicators.SetDoctrineIcon({77, "", "", false});
    indicators.SetDoctrineTimer(77, 0.5f);
    for (int line = 1; line <= 5; ++line)
        EXPECT_NE(0.5f, W("OngoingDoctrineTimer" + std::to_string(line)).progress);

    // Only the windows are hidden. The slots hold 10, 20, 12, 13 and 14 at this point and stay in
    // use, so slot state and visibility can differ after an unload.
    indicators.OnSceneUnloaded();
    for (int line = 1; line <= 5; ++line)
    {
        EXPECT_FALSE(W("OngoingDoctrine" + std::to_string(line)).visible);
        EXPECT_FALSE(W("OngoingDoctrineTimer" + std::to_string(line)).visible);
        EXPECT_TRUE(indicators.GetDoctrineIconSlots()[line - 1].inUse) << "unloading keeps the slots";
    }
}

TEST_F(HUDIndicatorsTest, IconPulsesShowHideAndAnswerAsTheirSwitchSays)
{
    // The heal and drink calls give back the switch they were passed, true here and false further
    // down.
    EXPECT_TRUE(indicators.PulseHealIcon(true));
    EXPECT_TRUE(indicators.PulseDrinkIcon(true));
    EXPECT_TRUE(W("Heal_Image").visible);
    EXPECT_TRUE(W("Drink_Image").visible);
    indicators.ShowResting(true);
    // The border was hidden by the set-up and stays so. Its pulse changes the alpha only, which
    // the check after the next step shows on a window that is not visible.
    indicators.PulseAvatarBorder(true);
    EXPECT_TRUE(W("Resting_Image").visible);
    EXPECT_FALSE(W("MainCharacterAvatar_StaticImage_Border").visible) << "the border's visibility is its own";
    indicators.UpdatePulses(250);
    for (const char* name : {"Heal_Image", "Drink_Image", "Resting_Image", "MainCharacterAvatar_StaticImage_Border"})
        EXPECT_LT(W(name).alpha, 1.0f) << name;

    // Resting switched on again keeps its running pulse.
    const float resting = W("Resting_Image").alpha;
    indicators.ShowResting(true);
    EXPECT_FLOAT_EQ(resting, W("Resting_Image").alpha);

    EXPECT_FALSE(indicators.PulseHealIcon(false));
    EXPECT_FALSE(indicators.PulseDrinkIcon(false));
    indicators.ShowResting(false);
    indicators.PulseAvatarBorder(false);
    // Stopping a pulse must restore the alpha, or an icon shown again later would start out
    // dimmed.
    for (const char* name : {"Heal_Image", "Drink_Image", "Resting_Image", "MainCharacterAvatar_StaticImage_Border"})
        EXPECT_FLOAT_EQ(1.0f, W(name).alpha) << name;
    EXPECT_FALSE(W("Heal_Image").visible);
    EXPECT_FALSE(W("Drink_Image").visible);
    EXPECT_FALSE(W("Resting_Image").visible);

    // A window that does not exist makes the GUI's error reach the caller.
    MenuFakes::CMenuGUI bare;
    Ashgrave::CHUDStatusIndicators unbuilt(&bare, &game);
    EXPECT_THROW(unbuilt.PulseHealIcon(true), Core::CCoreException);
    EXPECT_THROW(unbuilt.ShowLeavingArea(), Core::CCoreException);
}

// The centre images share one pulse, which belongs to the image shown last. Taking it over
// restores the alpha of the image that had it, and when the press-and-hold timer ends, the pulse
// stops and is not handed back.
TEST_F(HUDIndicatorsTest, ThePressAndHoldImageTakesTheCentrePulseAndItsEndLeavesTheLeavingAreaImageStill)
{
    indicators.ShowLeavingArea();
    EXPECT_TRUE(W("LeavingAreaImage").visible);
    Run(300);
    EXPECT_LT(W("LeavingAreaImage").alpha, 1.0f);

    indicators.ShowPressAndHold();
    EXPECT_FLOAT_EQ(1.0f, W("LeavingAreaImage").alpha) << "the shared pulse left it at its own alpha";
    EXPECT_TRUE(W("PressAndHoldImage").visible);
    // The two runs bracket the timer: the image is still there after 1900 ms and gone by 2100 ms.
    Run(1900);
    EXPECT_TRUE(W("PressAndHoldImage").visible);
    EXPECT_TRUE(indicators.IsPressAndHoldTimerRunning());
    Run(200);
    EXPECT_FALSE(W("PressAndHoldImage").visible);
    EXPECT_FALSE(indicators.IsCentrePulseActive());
    EXPECT_TRUE(W("LeavingAreaImage").visible);
    // The leaving-area image is still visible here, so a pulse that had been handed back would
    // have dimmed it within these frames.
    Run(500);
    EXPECT_FLOAT_EQ(1.0f, W("LeavingAreaImage").alpha);

    indicators.HideLeavingArea();
    EXPECT_FALSE(W("LeavingAreaImage").visible);
}

// The level-up timer does not check who holds the shared pulse when it runs out; it stops it
// whichever image took it in the meantime.
TEST_F(HUDIndicatorsTest, TheLevelUpImageStaysEightSecondsAndItsEndStopsAPulseAnotherImageTook)
{
    indicators.ShowLevelUpImage();
    EXPECT_TRUE(W("LevelUpImage").visible);
    Run(7000);
    // Takes the pulse over while the level-up timer has about a second left; the timer itself runs
    // on.
    indicators.ShowLeavingArea();
    EXPECT_TRUE(indicators.IsCentrePulseActive());
    // Together with the first 7000 ms this makes 7900, just short of the end; the next run passes
    // 8000 and stops at 8100.
    Run(900);
    EXPECT_TRUE(W("LevelUpImage").visible);
    Run(200);
    EXPECT_FALSE(W("LevelUpImage").visible);
    EXPECT_FALSE(indicators.IsLevelUpTimerRunning());
    EXPECT_FALSE(indicators.IsCentrePulseActive()) << "the ending timer stops the leaving-area pulse too";
    EXPECT_TRUE(W("LeavingAreaImage").visible);

    // Unloading the scene hides the leaving-area image and stops the pulse.
    indicators.ShowLeavingArea();
    // The image was shown again just before, so there is a running pulse for the unload to stop.
    indicators.OnSceneUnloaded();
    EXPECT_FALSE(W("LeavingAreaImage").visible);
    EXPECT_FALSE(indicators.IsCentrePulseActive());
}

TEST_F(HUDIndicatorsTest, TheProgressPanelThePauseToggleAndTheInfoLines)
{
    // The bar shows the second value divided by the third: 30 of 120 gives 0.25.
    indicators.ShowProgress({true, 30.0f, 120.0f, "Wave 2"});
    for (const char* name : {"DefendAreaIcon_StaticImage", "DefendArea_ProgressBar", "DefendAreaInfo_StaticImage"})
        EXPECT_TRUE(W(name).visible) << name;
    EXPECT_FLOAT_EQ(0.25f, W("DefendArea_ProgressBar").progress);
    EXPECT_EQ("Wave 2", W("DefendAreaInfo_StaticImage").text);
    // Shown windows are not shown again.
    gui.journal.clear();
    indicators.ShowProgress({true, 60.0f, 120.0f, "Wave 3"});
    // An index of -1 means there is no such entry. The journal was emptied just before, so the
    // first call's Show cannot be found by mistake.
    EXPECT_EQ(-1, gui.JournalIndex("DefendAreaIcon_StaticImage Show"));
    EXPECT_FLOAT_EQ(0.5f, W("DefendArea_ProgressBar").progress);
    indicators.ShowProgress({false, 0.0f, 1.0f, ""});
    for (const char* name : {"DefendAreaIcon_StaticImage", "DefendArea_ProgressBar", "DefendAreaInfo_StaticImage"})
        EXPECT_FALSE(W(name).visible) << name;

    // The button offers the opposite of the current state: in real time it reads as a pause,
    // otherwise as a switch to real time. Running both values in turn makes the second pass
    // replace the look and the tooltip of the first.
    for (bool realTime : {true, false})
    {
        game.realTime = realTime;
        indicators.UpdatePauseButton();
        EXPECT_EQ(realTime ? "Dedaro/CharacterSheet/SubwayTeleportButton" : "Dedaro/CharacterSheet/TogglePlay",
                  W("PanelTogglePause").look);
        EXPECT_EQ(realTime ? "Pause (Space)" : "Real time (Space)", W("PanelTogglePause").tooltip);
    }
    // Without the toggle there is nothing to do.
    MenuFakes::CMenuGUI bare;
    Ashgrave::CHUDStatusIndicators unbuilt(&bare, &game);
    // A missing toggle is tolerated here, unlike the missing heal and leaving-area images, which
    // throw.
    EXPECT_NO_THROW(unbuilt.UpdatePauseButton());

    // Clears both parts of an info line: the text is emptied and the strip behind it is hidden.
    indicators.ClearTexts();
    for (int line = 1; line <= 5; ++line)
    {
        EXPECT_EQ("", W("InfoWindow" + std::to_string(line) + "_StaticImage").text);
        EXPECT_FALSE(W("InfoWindow" + std::to_string(line) + "BackgroundImage_StaticImage").visible);
    }
}

// --- the target panel's placement and the quest lines -----------------------------------

class HUDQuestLinesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Monster_WindowBck_StaticImage", "Monster_StaticImage", "HealthMonster_ProgressBar",
                                 "MonsterTextBackground_StaticImage", "MonsterLevel_StaticImage",
                                 "MonsterName_StaticImage", "Monster_Leader_StaticImage",
                                 "Monster_MiniBoss_StaticImage", "Monster_Boss_StaticImage",
                                 "Monster_Health_StaticImage", "Monster_Defense_StaticImage",
                                 "Monster_Run_StaticImage", "Monster_Damage_StaticImage"})
        {
            gui.Make("TaharezLook/StaticImage", name);
            // A recognisable column, so the placement test can tell that only the rows were
            // changed.
            W(name).x = 77.0f;
        }
        sheet = gui.Make("DefaultWindow", "PlayerDefaultHUD");
        for (std::size_t line = 0; line < 5; ++line)
        {
            const std::string number = std::to_string(line + 1);
            windows.texts[line] = gui.Make("TaharezLook/StaticText", "QuestWindow" + number + "_StaticImage");
            windows.strips[line] = gui.Make("TaharezLook/StaticImage", "QuestLine" + number + "BackgroundImage_StaticImage");
            windows.icons[line] = gui.Make("TaharezLook/StaticImage", "QuestLine" + number + "GeneralImage_StaticImage");
            // The texts start hidden, so ShowQuestLines(true) has to be what makes them visible.
            W("QuestWindow" + number + "_StaticImage").visible = false;
        }
        lines.SetWindows(windows);
        gui.renderHeight = 1000.0f;
    }

    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    MenuFakes::CMenuGUI gui;
    TorvaneApi::IGUIWindow* sheet = nullptr;
    CFakeQuests quests;
    Ashgrave::SHUDQuestLineWindows windows;
    Ashgrave::CHUDQuestLines lines{&gui, &quests};
};

TEST_F(HUDQuestLinesTest, TheTargetPanelMovesOntoTheSheetBelowTheTopKeepingItsColumns)
{
    // Both cases keep the same layout below the background: the name 14 down, the rank icon 16,
    // the health bar 41, the level 50 and the badges 54. Only the start differs, 120 without the
    // flag and 20 with it.
    const struct
    {
        bool lowered;
        float nameY, rankY, levelY, healthY, badgeY, backgroundY;
    } cases[] = {
        {false, 134.0f, 136.0f, 170.0f, 161.0f, 174.0f, 120.0f},
        {true, 34.0f, 36.0f, 70.0f, 61.0f, 74.0f, 20.0f},
    };
    for (const auto& one : cases)
    {
        // The second pass works on windows the first has already moved, so the rows must not add
        // up over repeated calls.
        lines.ShowMonsterInfo(sheet, one.lowered);
        EXPECT_FLOAT_EQ(one.nameY, W("MonsterName_StaticImage").y) << one.lowered;
        // The 22-pixel name and its 18-pixel rank icon share a middle; the
        // level fills its badge.
        EXPECT_FLOAT_EQ(one.rankY, W("Monster_Boss_StaticImage").y) << one.lowered;
        EXPECT_FLOAT_EQ(one.levelY, W("MonsterLevel_StaticImage").y) << one.lowered;
        EXPECT_FLOAT_EQ(one.levelY, W("MonsterTextBackground_StaticImage").y) << one.lowered;
        EXPECT_FLOAT_EQ(one.healthY, W("HealthMonster_ProgressBar").y) << one.lowered;
        EXPECT_FLOAT_EQ(one.badgeY, W("Monster_Damage_StaticImage").y) << one.lowered;
        EXPECT_FLOAT_EQ(one.backgroundY, W("Monster_WindowBck_StaticImage").y) << one.lowered;
        EXPECT_FLOAT_EQ(77.0f, W("MonsterName_StaticImage").x) << one.lowered;
        // The windows must hang on the sheet that was passed in, and a second call must leave them
        // there.
        EXPECT_EQ(sheet, W("Monster_Run_StaticImage").parent) << one.lowered;
        EXPECT_EQ(sheet, W("Monster_WindowBck_StaticImage").parent) << one.lowered;
    }

    // A panel window the builder did not make is the GUI's error.
    MenuFakes::CMenuGUI bare;
    Ashgrave::CHUDQuestLines unbuilt(&bare, &quests);
    EXPECT_THROW(unbuilt.ShowMonsterInfo(sheet, true), Core::CCoreException);
}

TEST_F(HUDQuestLinesTest, QuestLinesShowTheirTextsOnlyAndTheButtonsUntrackTheLineQuest)
{
    lines.ShowQuestLines(true);
    for (int line = 1; line <= 5; ++line)
    {
        const std::string number = std::to_string(line);
        EXPECT_TRUE(W("QuestWindow" + number + "_StaticImage").visible) << line;
        // Showing the lines brings up the texts alone; the strip and the icon of each line stay
        // out of sight.
        EXPECT_FALSE(W("QuestLine" + number + "BackgroundImage_StaticImage").visible) << line;
        EXPECT_FALSE(W("QuestLine" + number + "GeneralImage_StaticImage").visible) << line;
    }
    lines.ShowQuestLines(false);
    EXPECT_FALSE(W("QuestWindow3_StaticImage").visible);

    // Only the five line buttons act; every line stands for quest 0 until the game records one.
    EXPECT_EQ(0, lines.UntrackQuest(1152));
    // The buttons run from 1153 to 1157, so 1152 and 1158 are the nearest ids outside and must not
    // reach the quests.
    EXPECT_EQ(0, lines.UntrackQuest(1158));
    EXPECT_TRUE(quests.untracked.empty());
    // On success the result is that of UpdateQuests, the fake's 7. The first and the last button
    // are tried here.
    EXPECT_EQ(7, lines.UntrackQuest(1153));
    EXPECT_EQ(7, lines.UntrackQuest(1157));
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ((std::vector<std::int32_t>{0, 0}), quests.untracked);
    EXPECT_EQ(2, quests.updates);
    quests.active = false;
    // The quest is still asked for, but the refusal gives 0 and skips the update.
    EXPECT_EQ(0, lines.UntrackQuest(1155));
    EXPECT_EQ(2, quests.updates) << "no active quest: no quest update";
    // The quests are optional: without them even a valid button gives 0.
    Ashgrave::CHUDQuestLines withoutQuests(&gui);
    EXPECT_EQ(0, withoutQuests.UntrackQuest(1153));

    // The log texts (the game log keeps them) and the entries show nothing.
    const std::size_t before = gui.journal.size();
    lines.PostLogText(std::string(1000, 'x'));
    lines.AddQuestEntry({1, "Q", "text"});
    EXPECT_EQ(before, gui.journal.size());
    // Adding an entry with id 1 does not tie it to a line, so the five numbers are still 0.
    EXPECT_EQ((std::array<std::int32_t, 5>{}), lines.GetTrackedLineQuests());
}

TEST_F(HUDQuestLinesTest, NoticesRiseUpTheMessageLinesAndTheQuestNoticeStandsOnTheHelpLine)
{
    // Reads the five lines from top to bottom as one list, marking a visible strip with " +", so
    // that text and strip are compared together.
    const auto Shown = [this] {
        std::vector<std::string> shown;
        for (int line = 1; line <= 5; ++line)
        {
            const std::string number = std::to_string(line);
            const bool strip = W("InfoWindow" + number + "BackgroundImage_StaticImage").visible;
            shown.push_back(W("InfoWindow" + number + "_StaticImage").text + (strip ? " +" : ""));
        }
        return shown;
    };
    // The set-up leaves the notice and help windows out of the struct, so they are made here and
    // the struct is handed over again below.
    for (std::size_t line = 0; line < 5; ++line)
    {
        const std::string number = std::to_string(line + 1);
        windows.noticeTexts[line] = gui.Make("TaharezLook/StaticText", "InfoWindow" + number + "_StaticImage");
        windows.noticeStrips[line] =
            gui.Make("TaharezLook/StaticImage", "InfoWindow" + number + "BackgroundImage_StaticImage");
        // Hidden first, so that a " +" in the result can only come from posting.
        W("InfoWindow" + number + "BackgroundImage_StaticImage").visible = false;
    }
    windows.helpText = gui.Make("TaharezLook/StaticText", "HelpMessage");
    windows.helpStrip = gui.Make("TaharezLook/StaticImage", "HelpBackgroundImage_StaticImage");
    W("HelpBackgroundImage_StaticImage").visible = false;
    lines.SetWindows(windows);

    const struct
    {
        const char* what;
        std::vector<std::string> posted;
        std::vector<std::string> shown;   ///< line 1 (the top) to 5, " +" for a shown strip
    } cases[] = {
        {"the first notice stands on the bottom line", {"New quest started: The old house"},
         {"", "", "", "", "New quest started: The old house +"}},
        {"a later one pushes it up", {"Wave number 1 finished!"},
         {"", "", "", "New quest started: The old house +", "Wave number 1 finished! +"}},
        {"an empty notice changes nothing", {""},
         {"", "", "", "New quest started: The old house +", "Wave number 1 finished! +"}},
        {"the sixth pushes the first out at the top", {"3", "4", "5", "6"},
         {"Wave number 1 finished! +", "3 +", "4 +", "5 +", "6 +"}},
    };
    for (const auto& c : cases)
    {
        for (const std::string& text : c.posted)
            lines.PostNotice(text);
        EXPECT_EQ(c.shown, Shown()) << c.what;
    }

    // The HUD's texts emptied (a game loaded): the next notice brings none of the old ones back.
    for (int line = 1; line <= 5; ++line)
        W("InfoWindow" + std::to_string(line) + "_StaticImage").text.clear();
    // Only the texts were emptied, while the strips were still showing. The next notice must
    // therefore go by what the lines hold now, and hide the strips of the empty ones.
    lines.PostNotice("Finished quest: The old house");
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "Finished quest: The old house +"}), Shown());

    // The help line holds a single text: a new notice replaces the old one and nothing moves up.
    lines.PostQuestNotice("Reach the old house west of the village");
    EXPECT_EQ("Reach the old house west of the village", W("HelpMessage").text);
    EXPECT_TRUE(W("HelpBackgroundImage_StaticImage").visible);
    lines.PostQuestNotice("Kill all remaining dedaros to finish the night");
    EXPECT_EQ("Kill all remaining dedaros to finish the night", W("HelpMessage").text) << "a new one replaces it";
    // An empty quest notice clears the line and hides its strip, whereas an empty PostNotice
    // leaves the message lines as they are.
    lines.PostQuestNotice("");
    EXPECT_EQ("", W("HelpMessage").text);
    EXPECT_FALSE(W("HelpBackgroundImage_StaticImage").visible);

    // Lines the builder did not make show nothing and fail nothing.
    Ashgrave::CHUDQuestLines unbuilt(&gui, &quests);
    // SetWindows was not called on this object, but it shares the GUI, so text that did get
    // through would show on the help line, emptied just before.
    unbuilt.PostNotice("Your inventory is full.");
    unbuilt.PostQuestNotice("Quest done");
    EXPECT_EQ("", W("HelpMessage").text);
}

}
