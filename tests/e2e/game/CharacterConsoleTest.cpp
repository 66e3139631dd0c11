// The player's keys over a new story's first scene, played as a player
// would (see StoryWindow.h), in one game: the inventory key (I) and the
// character key (P) each open their window over the game and close it again;
// the weapon-slot keys switch the main character's slots, and the HUD's
// ammunition count follows (the pistol of slot 1 counts its rounds, the
// empty slots 2 and 3 count none); on the character sheet the small-arms
// skill bonus "Steady hand" is clicked and confirmed, and the research
// points the sheet shows drop; the console key (`) opens the console, with
// the HUD's bottom panels where the running game shows them, whose input
// takes typing at once, even after a click on the HUD, and whose
// "save" writes the story's game save into the player's profile folder;
// the console's list repeats each line, shows "help"'s commands, an
// answer and an unknown word's error, and its close button (×) closes it;
// and SysRq (the Print key) writes a PNG screenshot into the working folder.
//
// The menu probe beside the game tells what CEGUI shows.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The windows the toggle keys open: the inventory's and the character sheet's.
const char* const kInventory = "InventoryWindow";
const char* const kSheet = "CharacterWindow";
/// The HUD's count of the rounds of the weapon in hand: empty bare-handed.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";

/// The sheet's small-arms skill, its skill-bonus window's button and first
/// slot, where the skill's first bonus ("Steady hand") sits.
const char* const kSmallArms = "ChSmallArms";
const char* const kSkillBonuses = "ChSkillBonuses";
const char* const kFirstBonusSlot = "ChSkillBonus1";
/// The research points' value on the sheet.
const char* const kResearchPoints = "ChBonusPointsValue";
/// The question over the sheet and its yes.
const char* const kConfirm = "ConfirmAction";
const int kConfirmYesId = 1080;

/// The console's sheet, its frame, its input line and its list.
const char* const kConsole = "ConsoleWindow";
const char* const kConsoleFrame = "ConsoleFrame";
const char* const kConsoleInput = "ConsoleEdit";
const char* const kConsoleList = "ConsoleList";
/// The name CEGUI gives a frame window's close button.
const char* const kCloseButton = "__auto_closebutton__";
/// What the console's list shows: "help"'s first line, the prompt before a repeated line.
const char* const kHelpTitle = "Commands ([ ] may be left out, | separates choices):";
const char* const kPrompt = "> ";
/// The HUD's bottom panels, which move to the console's sheet, behind its
/// frame, while it is open, and stay where the running game shows them.
const char* const kHudPanels[] = {"LeftBottomWindow", "RightBottomWindow"};

/// The number a text shows; NaN for no number.
float NumberIn(const std::string& text)
{
    try
    {
        return std::stof(text);
    }
    catch (const std::exception&)
    {
        return std::nanf("");
    }
}

/// The files in a folder whose names start with `prefix` and end with `suffix`.
std::vector<std::string> FilesLike(const std::string& folder, const std::string& prefix, const std::string& suffix)
{
    std::vector<std::string> found;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && HostRunner::StartsWith(name, prefix) && HostRunner::EndsWith(name, suffix))
            found.push_back(name);
    }
    return found;
}

class CharacterConsoleTest : public CStoryWindowTest
{
protected:
    /// The story's game save in the player's profile folder of the run copy.
    std::string SavePath() const { return game + "/Common/Save/EFW/Story_game.sav"; }

    /// Presses a toggle key and waits until the window shows (or no longer shows).
    bool Toggle(const char* key, const char* shown, bool open, SProbe& seen)
    {
        PressKey(key);
        return AwaitProbe([&](const SProbe& probe) { return probe.Shows(shown) == open; }, seen);
    }

    /// Presses a weapon-slot key and waits until the HUD counts rounds (or counts none).
    bool SelectSlot(const char* key, bool counted, SProbe& seen)
    {
        PressKey(key);
        return AwaitProbe(
            [&](const SProbe& probe) { return probe.Shows(kAmmoCount) && probe.TextOf(kAmmoCount).empty() != counted; },
            seen);
    }

    /// Clicks the window of that name once the probe shows it; false when it never does.
    bool ClickShown(const std::string& name, SProbe& seen)
    {
        if (!AwaitProbe([&](const SProbe& probe) { return probe.Shows(name); }, seen))
            return false;
        Click(*seen.Named(name));
        return !HasFatalFailure();
    }

    /// Whether the console's list holds a line that starts with `start`.
    static bool Lists(const SProbe& probe, const std::string& start)
    {
        for (const SShown& item : probe.items)
            if (item.name == kConsoleList && HostRunner::StartsWith(item.text, start))
                return true;
        return false;
    }

    /// Types a line into the open console (no click first) and waits until the box holds it.
    bool TypeLine(const std::string& line, SProbe& seen)
    {
        Xdotool("type --delay 100 '" + line + "'");
        return AwaitProbe([&](const SProbe& probe) { return probe.TextOf(kConsoleInput) == line; }, seen);
    }

    /// Runs the typed line and waits until the list shows it and a line starting with `answer`.
    bool AnswerShown(const std::string& line, const std::string& answer, SProbe& seen)
    {
        if (!TypeLine(line, seen))
            return false;
        PressKey("Return");
        return AwaitProbe([&](const SProbe& probe) { return Lists(probe, kPrompt + line) && Lists(probe, answer); },
                          seen);
    }

    /// The console frame's close button: the shown one inside the frame.
    static const SShown* ConsoleCloseButton(const SProbe& probe)
    {
        const SShown* frame = probe.Named(kConsoleFrame);
        for (const SShown& window : probe.windows)
            if (frame != nullptr && window.name == kCloseButton && window.left >= frame->left &&
                window.right <= frame->right && window.top >= frame->top && window.bottom <= frame->bottom)
                return &window;
        return nullptr;
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + GameDiagnostics();
    }
};

TEST_F(CharacterConsoleTest, TheWindowKeysSlotsSheetConsoleAndScreenshotKeyDoWhatTheySay)
{
    SProbe hud, inventoryOpen, inventoryClosed, sheetOpen, sheetClosed;
    SProbe slotTwo, slotOneAgain, slotThree, slotOneLast;
    SProbe sheet, skill, bonuses, confirm, learned, console, typed;
    bool hudShown = false, inventoryOpened = false, inventoryShut = false, sheetOpened = false, sheetShut = false;
    bool secondEmpty = false, firstCounted = false, thirdEmpty = false, firstCountedLast = false;
    bool sheetAgain = false, skillShown = false, bonusesShown = false, asked = false, confirmed = false;
    bool consoleOpened = false, lineTyped = false, saved = false, savedBefore = false, consoleShut = false;
    SProbe listed, closing, reopened, running;
    bool echoed = false, helped = false, answered = false, refused = false, closedByButton = false;
    bool reopenedTyped = false;
    std::string clickedPanel;
    bool screenshot = false;
    float pointsBefore = std::nanf(""), pointsAfter = std::nanf("");
    std::vector<std::string> screenshotsBefore, screenshots;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown =
            AwaitProbe([](const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); },
                       hud);
        if (!hudShown)
            return;

        // 1. Each window key opens its window and closes it again.
        inventoryOpened = Toggle("i", kInventory, true, inventoryOpen);
        Snap("inventory");
        inventoryShut = inventoryOpened && Toggle("i", kInventory, false, inventoryClosed);
        sheetOpened = Toggle("p", kSheet, true, sheetOpen);
        Snap("sheet");
        sheetShut = sheetOpened && Toggle("p", kSheet, false, sheetClosed);

        // 2. The weapon slots: each switch shows in the HUD's count.
        secondEmpty = SelectSlot("2", false, slotTwo);
        firstCounted = SelectSlot("1", true, slotOneAgain);
        thirdEmpty = SelectSlot("3", false, slotThree);
        Snap("third-slot");
        firstCountedLast = SelectSlot("1", true, slotOneLast);

        // 3. The skill bonus learned on the sheet for a research point.
        sheetAgain = Toggle("p", kSheet, true, sheet);
        if (!sheetAgain)
            return;
        // The sheet's cursor follows the pointer, which steered the camera.
        ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
        pointsBefore = NumberIn(sheet.TextOf(kResearchPoints));
        skillShown = ClickShown(kSmallArms, skill);
        bonusesShown = skillShown && ClickShown(kSkillBonuses, bonuses) &&
                       AwaitProbe([](const SProbe& probe) { return probe.Shows(kFirstBonusSlot); }, bonuses);
        Snap("skill-bonuses");
        const auto asking = [](const SProbe& probe) {
            return probe.Shows(kConfirm) && probe.WithId(kConfirmYesId) != nullptr;
        };
        asked = bonusesShown && ClickShown(kFirstBonusSlot, bonuses) && AwaitProbe(asking, confirm);
        Snap("confirm");
        if (asked)
        {
            Click(*confirm.WithId(kConfirmYesId));
            confirmed = AwaitProbe(
                [&](const SProbe& probe) {
                    pointsAfter = NumberIn(probe.TextOf(kResearchPoints));
                    return !probe.Shows(kConfirm) && pointsAfter < pointsBefore;
                },
                learned);
            Snap("learned");
        }
        Toggle("p", kSheet, false, sheet);

        // 4. The console's "save" writes the game's save. A click on a HUD
        // panel over the inventory first (the running game steers with the
        // mouse): the panels move to the console's sheet too, and the one
        // clicked must not take the typing.
        SProbe before;
        if (Toggle("i", kInventory, true, before))
        {
            ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
            before = Probe();
            for (const char* panel : kHudPanels)
                if (const SShown* shown = before.Named(panel))
                {
                    ASSERT_NO_FATAL_FAILURE(ClickAt(*shown, int(shown->left) + 3, int(shown->top) + 3));
                    clickedPanel = panel;
                    break;
                }
            Toggle("i", kInventory, false, running);
        }
        std::error_code ignored;
        savedBefore = std::filesystem::exists(SavePath());
        std::filesystem::remove(SavePath(), ignored);
        consoleOpened = Toggle("grave", kConsoleInput, true, console);
        Snap("console");
        if (consoleOpened)
        {
            lineTyped = TypeLine("save", typed);
            PressKey("Return");
            saved = TestSupport::WaitFor([&] { return std::filesystem::exists(SavePath()); },
                                         HostRunner::ShowTimeLimit);
            // The list repeats each line, with the commands' answers and errors under it.
            echoed = AwaitProbe([](const SProbe& probe) { return Lists(probe, "> save"); }, listed);
            helped = AnswerShown("help", kHelpTitle, listed) &&
                     AwaitProbe([](const SProbe& probe) { return Lists(probe, "quest <name>") && Lists(probe, "save"); },
                                listed);
            answered = AnswerShown("quests", "Total: ", listed);
            refused = AnswerShown("fly", "Unknown command \"fly\"", listed);
            Snap("console-answers");
            // The close button closes it; opened again, the input takes typing at once.
            ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
            closing = Probe();
            if (const SShown* close = ConsoleCloseButton(closing))
            {
                Click(*close);
                closedByButton = AwaitProbe([](const SProbe& probe) { return !probe.Shows(kConsole); }, closing);
            }
            reopenedTyped = closedByButton && Toggle("grave", kConsoleInput, true, reopened) &&
                            TypeLine("quests", reopened);
            consoleShut = Toggle("grave", kConsole, false, typed);
        }

        // 5. SysRq writes the window's picture.
        screenshotsBefore = FilesLike(bin, "Dedaro", ".png");
        PressKey("Print");
        screenshot = TestSupport::WaitFor(
            [&] {
                screenshots = FilesLike(bin, "Dedaro", ".png");
                return screenshots.size() > screenshotsBefore.size();
            },
            HostRunner::ShowTimeLimit);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never counted the pistol's rounds" << Diagnostics(hud);

    // 1. The window keys.
    EXPECT_TRUE(inventoryOpened) << "the inventory key did not open the inventory" << Diagnostics(inventoryOpen);
    EXPECT_TRUE(inventoryShut) << "the inventory key did not close the inventory" << Diagnostics(inventoryClosed);
    EXPECT_TRUE(sheetOpened) << "the character key did not open the character sheet" << Diagnostics(sheetOpen);
    EXPECT_TRUE(sheetShut) << "the character key did not close the character sheet" << Diagnostics(sheetClosed);

    // 2. The weapon slots.
    EXPECT_TRUE(secondEmpty) << "slot 2 is empty, yet the HUD counts rounds" << Diagnostics(slotTwo);
    EXPECT_TRUE(firstCounted) << "back in slot 1 the pistol counts no rounds" << Diagnostics(slotOneAgain);
    EXPECT_TRUE(thirdEmpty) << "slot 3 is empty, yet the HUD counts rounds" << Diagnostics(slotThree);
    EXPECT_TRUE(firstCountedLast) << "back in slot 1 the pistol counts no rounds" << Diagnostics(slotOneLast);

    // 3. The skill bonus.
    ASSERT_TRUE(sheetAgain) << "the character sheet did not open again" << Diagnostics(sheet);
    EXPECT_GE(pointsBefore, 1.0f) << "the new story's main character has no research point" << Diagnostics(sheet);
    ASSERT_TRUE(skillShown) << "the sheet showed no small-arms skill" << Diagnostics(skill);
    ASSERT_TRUE(bonusesShown) << "the skill-bonus window showed no slot" << Diagnostics(bonuses);
    ASSERT_TRUE(asked) << "clicking the skill bonus asked nothing" << Diagnostics(confirm);
    EXPECT_TRUE(confirmed) << "confirming did not spend a research point: " << pointsBefore << " then "
                           << pointsAfter << Diagnostics(learned);

    // 4. The console's save.
    ASSERT_TRUE(consoleOpened) << "the console key did not open the console" << Diagnostics(console);
    EXPECT_TRUE(lineTyped) << "the console's input did not take the typed line" << Diagnostics(typed);
    EXPECT_TRUE(saved) << "\"save\" wrote no " << SavePath() << " (one was there before: " << savedBefore << ")"
                       << Diagnostics(typed);
    EXPECT_TRUE(echoed) << "the console's list did not repeat \"save\"" << Diagnostics(listed);
    EXPECT_TRUE(helped) << "\"help\" listed no commands in the console" << Diagnostics(listed);
    EXPECT_TRUE(answered) << "\"quests\" showed no answer in the console" << Diagnostics(listed);
    EXPECT_TRUE(refused) << "an unknown word showed no error in the console" << Diagnostics(listed);
    EXPECT_TRUE(closedByButton) << "the console's close button did not close it" << Diagnostics(closing);
    EXPECT_TRUE(reopenedTyped) << "the console opened again did not take typing at once" << Diagnostics(reopened);
    EXPECT_FALSE(clickedPanel.empty()) << "no HUD panel to click before the console" << Diagnostics(console);
    for (const char* panel : kHudPanels)
    {
        const SShown* onGame = running.Named(panel);
        const SShown* onConsole = console.Named(panel);
        ASSERT_TRUE(onGame != nullptr && onConsole != nullptr)
            << panel << " is not shown on both the running game and the console" << Diagnostics(console);
        EXPECT_TRUE(onGame->left == onConsole->left && onGame->top == onConsole->top &&
                    onGame->right == onConsole->right && onGame->bottom == onConsole->bottom)
            << panel << " moved with the console open: (" << onGame->left << ", " << onGame->top << ") on the game, ("
            << onConsole->left << ", " << onConsole->top << ") on the console" << Diagnostics(console);
    }
    EXPECT_TRUE(consoleShut) << "the console key did not close the console" << Diagnostics(typed);

    // 5. The screenshot, a PNG file.
    ASSERT_TRUE(screenshot) << "SysRq wrote no Dedaro*.png into " << bin << GameDiagnostics();
    for (const std::string& name : screenshots)
        EXPECT_EQ(0u, HostRunner::ReadFile(bin + "/" + name).rfind("\x89PNG\r\n\x1a\n", 0)) << name << " is no PNG";
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
