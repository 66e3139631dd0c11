// The layout check over the running game's windows as a player opens them,
// at 1024 x 768 and at 1280 x 1024 (each in a game of its own, on a copy of
// the sample): the title screen, a new story's first scene with its HUD,
// and each window a key opens over it (inventory, character sheet,
// doctrines, quest log, achievements, journal, world map, console, the
// pause key's panel menu), the in-game menu Escape opens, Warden Hale's
// talk and the quest log's page of the quest he gives, the death screen
// (the console's "damage" kills the main character, Escape stands him up
// at the start), then the trader's: her talk, her panel beside the
// inventory, a piece's pop-up and the amount box ("How many?"). The menu
// probe applies the layout check's rules (tests/support/LayoutCheck.h) to
// the windows shown on CEGUI's live tree, with the texts and places the
// game gave them, and writes each finding as a line; each is printed here
// as one line. The known findings
// (LayoutCheckKnownFindings.txt beside this file, matched by where, window
// and rule, as the figures follow the game's state) pass until they are
// mended; any other fails, and so does a known one that no longer occurs.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// A window a key opens over the running game.
struct SOpened
{
    const char* what;     ///< the window, as the findings' trace names it
    const char* key;      ///< the key that opens and closes it
    const char* window;   ///< a window the probe shows while it is open
};

const SOpened kOpened[] = {
    {"inventory", "i", "InventoryWindow"},
    {"character sheet", "p", "CharacterWindow"},
    {"doctrines", "k", "Doctrines"},
    {"quest log", "l", "QuestsWindow"},
    {"achievements", "o", "AchievementsWindow"},
    {"journal", "j", "JournalWindow"},
    {"world map", "m", "Worldmap"},
    {"console", "grave", "ConsoleEdit"},
    {"panel menu", "Control_L", "PanelInventory"},
};

/// The overlap rule's name in the findings (the layout check's kPanelsOverlap).
const char* const kPanelsOverlap = "overlaps a panel beside it, neither stacked";

/// A finding without its figures: where, the window and the rule, and for
/// an overlap the other panel's name. The running game's figures follow its
/// state (a clock's text, a count), so the known findings are matched by these.
std::string Key(const std::string& line)
{
    std::string::size_type at = 0;
    for (int field = 0; field < 3 && at != std::string::npos; ++field)
        at = line.find(": ", at == 0 ? 0 : at + 2);
    if (at == std::string::npos)
        return line;
    std::string key = line.substr(0, at);
    const std::string overlap = std::string(": ") + kPanelsOverlap;
    const std::string::size_type other = line.find(" and ", at);
    if (key.size() >= overlap.size() && key.compare(key.size() - overlap.size(), overlap.size(), overlap) == 0 &&
        other != std::string::npos)
        key += " with " + line.substr(other + 5, line.find(" (", other + 5) - other - 5);
    return key;
}

/// The probe's findings, one line each.
std::set<std::string> FindingsIn(const std::string& probe)
{
    std::set<std::string> findings;
    std::istringstream lines(probe);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("finding\t", 0) == 0)
            findings.insert(line.substr(std::string("finding\t").size()));
    return findings;
}

/// The known findings on that screen, by their keys (lines starting with
/// '#' explain the list).
std::set<std::string> KnownFindings(const std::string& size)
{
    std::set<std::string> known;
    std::ifstream file(TestSupport::SourceRoot() + "/tests/e2e/game/LayoutCheckKnownFindings.txt");
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#' && line.find(" at " + size + ":") != std::string::npos)
            known.insert(Key(line));
    return known;
}

/// The lines of `a` that `b` does not hold.
std::vector<std::string> Missing(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::vector<std::string> missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    return missing;
}

/// The trader's talk, her panel beside the inventory, her item pop-up's
/// buy button and the amount box's OK and cancel.
const char* const kDialog = "DialogWindow";
const char* const kTradePanel = "NPCTradeWindow";
const char* const kBuyButton = "PTNBuy";
const char* const kAmountOk = "MultiItemOkNPC";
const char* const kAmountCancel = "MultiItemCancelNPC";
/// The trader's slots are "NpcTradeBtn1" .. "NpcTradeBtn10"; a stocked one counts its pieces.
const char* const kTradeSlot = "NpcTradeBtn";
const int kTradeSlots = 10;
/// The trader's spawner, at the store east of the start.
const char* const kTraderSpawner = "NPCSpawner1";
/// How near the trader the action key starts the talk.
const float kTalkReach = 1.0f;

/// The in-game menu's frame.
const char* const kInGameMenu = "InGameMenuWindow";
/// The warden's first line, and the quest log with its list and its page's title.
const char* const kFirstLine = "Line1";
const char* const kQuestLog = "QuestsWindow";
const char* const kQuestList = "QuestList";
const char* const kQuestTitle = "QuestTitle";
/// The death picture's overlay, and far more damage than any new character's health.
const char* const kDeathOverlay = "Dedaro/PlayerDead";
const char* const kKill = "damage 100000";
/// The HUD's count of the rounds of the weapon in hand: the HUD is up.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";

bool DeathShown(const SProbe& probe)
{
    return std::find(probe.shownOverlays.begin(), probe.shownOverlays.end(), kDeathOverlay) !=
           probe.shownOverlays.end();
}

bool HudShown(const SProbe& probe) { return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty(); }

/// The overlay elements drawn over the shown window, each as its overlay,
/// name and material: the scene's overlays are drawn above the GUI.
std::vector<std::string> DrawnOver(const SProbe& probe, const std::string& window)
{
    std::vector<std::string> drawn;
    const SShown* shown = probe.Named(window);
    if (shown == nullptr)
        return drawn;
    for (const SShown& element : probe.elements)
        if (probe.DrawsElement(element.name) && element.left < shown->right && shown->left < element.right &&
            element.top < shown->bottom && shown->top < element.bottom)
            drawn.push_back(element.type + " " + element.name + " " + element.text);
    return drawn;
}

class LayoutCheckTest : public CStoryProbeTest
{
protected:
    LayoutCheckTest() : CStoryProbeTest("MainCharacterUnit\nNPCUnit\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        WriteBin("MenuProbe.layoutcheck", "");
    }

    /// Plays the title, a new story and each window a key opens on a
    /// screen of `size` ("1280 x 1024"), and holds the findings to the
    /// known ones of that size.
    void CheckAt(const std::string& size)
    {
        std::string settings = HostRunner::ReadFile(bin + "/Main.ini");
        const std::string::size_type resolution = settings.find("Resolution = 1024 x 768");
        ASSERT_NE(resolution, std::string::npos);
        settings.replace(resolution, std::string("Resolution = 1024 x 768").size(), "Resolution = " + size);
        WriteBin("Main.ini", settings);

        std::vector<std::string> unopened;
        const HostRunner::HostRun run = Play([&] {
            if (!Note("title screen", "MainMenuWindow"))
                unopened.push_back("title screen");
            ASSERT_NO_FATAL_FAILURE(StartNewStory());
            ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
            if (!Note("first scene", "LeftBottomWindow"))
                unopened.push_back("first scene");
            SPlace start;
            TestSupport::WaitFor(
                [&] {
                    start = PlaceOf("BaseUnit1");
                    return !start.name.empty();
                },
                HostRunner::ShowTimeLimit);
            for (const SOpened& open : kOpened)
            {
                SProbe seen;
                PressKey(open.key);
                if (!Note(open.what, open.window))
                {
                    unopened.push_back(open.what);
                    continue;
                }
                Snap(open.what);
                Toggle(open.key, open.window, false, seen);
            }
            for (const char* what : InGameMenu())
                unopened.push_back(what);
            for (const char* what : Warden())
                unopened.push_back(what);
            for (const char* what : Death(start))
                unopened.push_back(what);
            for (const char* what : Trade())
                unopened.push_back(what);
        });
        ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
        EXPECT_EQ(overMenu, std::vector<std::string>()) << "overlay elements drawn over the in-game menu";
        EXPECT_EQ(unopened, std::vector<std::string>()) << "windows that never showed\n"
                                                        << seenOnFailure << GameDiagnostics();
        const std::set<std::string> known = KnownFindings(size);
        EXPECT_EQ(Missing(found, known), std::vector<std::string>()) << "findings not on the known list";
        EXPECT_EQ(Missing(known, found), std::vector<std::string>())
            << "known findings that no longer occur (take them off LayoutCheckKnownFindings.txt)";
    }

    /// The in-game menu Escape opens over the running game, which Escape
    /// closes again. What never showed, by name.
    std::vector<const char*> InGameMenu()
    {
        PressKey("Escape");
        if (!Note("in-game menu", kInGameMenu))
            return {"in-game menu"};
        Snap("in-game menu");
        // The pickup hint of the box of rounds beside the start stood over the menu's title bar.
        overMenu = DrawnOver(Probe(), kInGameMenu);
        // Not by a click on "Resume": the pointer's way there would turn the
        // main character, whose walks follow. The game takes Escape once in
        // half a second: a press it dropped is pressed again.
        const int presses = 3;
        for (int press = 0; press < presses; ++press)
        {
            PressKey("Escape");
            if (TestSupport::WaitFor([&] { return !Probe().Shows(kInGameMenu); }, HostRunner::ShowTimeLimit / presses))
                return {};
        }
        seenOnFailure += "Escape did not close the in-game menu\n" + Readings(Probe());
        return {"the running game after the in-game menu"};
    }

    /// Warden Hale's windows: south to him, his talk, his first line taken
    /// (his quest), and the quest log's page of that quest. What never
    /// showed, by name.
    std::vector<const char*> Warden()
    {
        SProbe talk, accepted, log;
        std::string failed;
        bool talked = false;
        const bool taken = TakeWardensQuest(talk, accepted, failed, [&] {
            talked = Note("warden's talk", [](const SProbe& probe) {
                return probe.Shows(kDialog) && probe.Shows(kFirstLine);
            });
            Snap("warden talk");
        });
        if (!talked || !taken)
            seenOnFailure += "the warden: " + failed + "\n" + Readings(talk.text.empty() ? accepted : talk);
        if (!talked)
            return {"warden's talk", "warden's quest page"};
        if (!taken)
            return {"warden's quest page"};
        if (!Toggle("l", kQuestLog, true, log) ||
            !AwaitProbe([](const SProbe& probe) { return probe.Item(kQuestList, kWardensQuest) != nullptr; }, log))
            return {"warden's quest page"};
        // The log opens on the only quest's page: no click, as the pointer's
        // way would turn the main character.
        if (!Note("warden's quest page",
                  [](const SProbe& probe) { return probe.TextOf(kQuestTitle) == kWardensQuest; }))
            return {"warden's quest page"};
        Snap("warden quest page");
        SProbe closed;
        Toggle("l", kQuestLog, false, closed);
        return {};
    }

    /// The death screen: the console's "damage" kills the main character,
    /// and Escape stands him up again at the story's `start`, where the
    /// trader's walk begins. What never showed, by name.
    std::vector<const char*> Death(const SPlace& start)
    {
        SProbe console, back;
        if (!RunConsoleLine(kKill, console) || !Note("death screen", DeathShown))
            return {"death screen"};
        Snap("death screen");
        PressKey("Escape");
        if (!AwaitProbe([](const SProbe& probe) { return !DeathShown(probe) && HudShown(probe); }, back))
        {
            seenOnFailure += "Escape did not leave the death screen for the HUD\n" + Readings(back);
            return {"the running game after the death screen"};
        }
        if (!TestSupport::WaitFor([&] { return Between(PlaceOf("BaseUnit1"), start) <= 1.0f; },
                                  HostRunner::ShowTimeLimit))
        {
            seenOnFailure += "the risen main character, not at the start " + std::to_string(start.x) + ", " +
                             std::to_string(start.z) + "\n" + Readings(back);
            return {"the main character (not back at the start)"};
        }
        return {};
    }

    /// The trader's windows: east to the store and up to her, the talk, the
    /// inventory with her panel, a stocked piece's pop-up and the amount
    /// box ("How many?"), cancelled. What never showed, by name.
    std::vector<const char*> Trade()
    {
        // Her spawner's name, not any NPC's: the warden has come by now.
        const auto trader = [this](SPlace& place) { return SpawnedBy(kTraderSpawner, place); };
        WalkUntil("d", [&] {
            SPlace at;
            return trader(at) || PlaceOf("BaseUnit1").x >= 8.0f;
        });
        if (!WalkUpTo(trader, kTalkReach))
            return {"the trader (not reached)", "dialog", "trade", "item pop-up", "amount box"};
        PressKey("space");
        if (!Note("dialog", kDialog))
            return {"dialog", "trade", "item pop-up", "amount box"};
        Snap("dialog");
        PressKey("i");
        SProbe trading;
        if (!Note("trade", kTradePanel) || !AwaitProbe([](const SProbe& probe) { return probe.Shows(kTradePanel); },
                                                        trading))
            return {"trade", "item pop-up", "amount box"};
        Snap("trade");
        const SShown* offer = nullptr;
        for (int slot = 1; slot <= kTradeSlots && offer == nullptr; ++slot)
        {
            const SShown* shown = trading.Named(kTradeSlot + std::to_string(slot));
            if (shown != nullptr && !shown->text.empty())
                offer = shown;
        }
        if (offer == nullptr)
            return {"item pop-up", "amount box"};
        PointAt(offer->MiddleX(), offer->MiddleY());
        Xdotool("click 3");
        SProbe popup, amount;
        if (!Note("item pop-up", kBuyButton) || !AwaitProbe([](const SProbe& probe) { return probe.Shows(kBuyButton); },
                                                             popup))
            return {"item pop-up", "amount box"};
        Click(*popup.Named(kBuyButton));
        if (!Note("amount box", kAmountOk) || !AwaitProbe([](const SProbe& probe) { return probe.Shows(kAmountOk); },
                                                           amount))
            return {"amount box"};
        Snap("amount box");
        Click(*amount.Named(kAmountCancel));
        return {};
    }

    /// The findings the probe writes now, once it shows `shown`, noted
    /// under `what`.
    bool Note(const std::string& what, const std::string& shown)
    {
        return Note(what, [&](const SProbe& probe) { return probe.Shows(shown); });
    }

    /// The findings the probe writes now, once it shows what `shows` looks
    /// for, noted under `what`.
    bool Note(const std::string& what, const std::function<bool(const SProbe&)>& shows)
    {
        SProbe seen;
        if (!AwaitProbe(shows, seen) || !AwaitProbeWrites(2))
            return false;
        const SProbe now = Probe();
        if (!shows(now))
            return false;
        for (const std::string& line : FindingsIn(now.text))
            if (found.insert(Key(line)).second)
                std::cout << "layout finding (" << what << "): " << line << "\n";
        return true;
    }

    /// The last menu probe reading and the actor probe's last places.
    std::string Readings(const SProbe& probe) const
    {
        return "--- MenuProbe.txt ---\n" + probe.text + "--- positions ---\n" + LastProbed("positions") + "\n";
    }

    std::set<std::string> found;   ///< the findings' keys
    std::string seenOnFailure;     ///< what the steps that failed saw
    std::vector<std::string> overMenu;   ///< the overlay elements drawn over the in-game menu
};

TEST_F(LayoutCheckTest, At1024x768TheWindowsAPlayerOpensFitAndShowSomethingButTheKnownFindings)
{
    CheckAt("1024 x 768");
}

TEST_F(LayoutCheckTest, At1280x1024TheWindowsAPlayerOpensFitAndShowSomethingButTheKnownFindings)
{
    CheckAt("1280 x 1024");
}

}
