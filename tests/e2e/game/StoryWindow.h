// The story's start in the running game, for the tests that play it (see
// GameWindow.h): from the title screen through a new story's pages into its
// first scene (dovo_1), where the bird's-eye camera follows the player's
// cube "BaseUnit1" of the cube's stone colour.

#ifndef TORVANE_TESTS_E2E_GAME_STORYWINDOW_H
#define TORVANE_TESTS_E2E_GAME_STORYWINDOW_H

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <cstdlib>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace GameWindow
{

/// Whether the pixel lies on one of the HUD's two bottom panels (the left
/// one 442 x 220 with the research points' 42 x 42 icon beside it, the right
/// one with the minimap 270 x 274, each a seventieth of the width and a
/// fiftieth of the height from the bottom corner): their bars, flashing
/// icons, minimap markers and clock are no part of the scene the tests look
/// at, or on the defend area's indicator at the top right.
inline bool OnHudPanels(const SGrab& grab, int x, int y)
{
    const int marginX = grab.width / 70 + 1;
    const int marginY = grab.height / 50 + 1;
    const bool left = x < marginX + 442 + 42 + 1 && y >= grab.height - marginY - 220 - 1;
    const bool right = x >= grab.width - marginX - 270 - 1 && y >= grab.height - marginY - 274 - 1;
    // The defend area's bar and text at the top right, which count the
    // wave's time down while it runs.
    const bool wave = x >= grab.width - 220 + 34 - 1 && y < 57 + 36 + 1;
    return left || right || wave;
}

/// The pixels between columns `fromX` and `toX`, off the HUD's panels,
/// whose red, green and blue answer `counted`.
template <class Counted>
int PixelsBetween(const SGrab& grab, int fromX, int toX, Counted counted)
{
    int found = 0;
    for (int y = 0; y < grab.height; ++y)
        for (int x = fromX; x < toX; ++x)
        {
            if (OnHudPanels(grab, x, y))
                continue;
            const std::uint32_t pixel = grab.At(x, y);
            found += counted(int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff));
        }
    return found;
}

/// The cube's stone: brown, red above green above blue. The ground (olive),
/// the black beyond it and the story's white text are not stone.
inline bool IsStone(int red, int green, int blue) { return red - green > 20 && green > blue; }

/// The stone within the band of the window's middle eighth of its width:
/// the player's cube once the camera stands behind it.
inline int CubePixelsInTheMiddle(const SGrab& grab)
{
    return PixelsBetween(grab, grab.width * 7 / 16, grab.width * 9 / 16, IsStone);
}

/// The stone in the window's top third, off the HUD's panels: the cube six
/// metres ahead, which the camera behind the player shows above the
/// player's own cube.
inline int StonePixelsAhead(const SGrab& grab)
{
    int found = 0;
    for (int y = 0; y < grab.height / 3; ++y)
        for (int x = 0; x < grab.width; ++x)
        {
            if (OnHudPanels(grab, x, y))
                continue;
            const std::uint32_t pixel = grab.At(x, y);
            found += IsStone(int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff));
        }
    return found;
}

/// The least of the cube's pixels that shows it stands there.
const int kCubeShown = 400;

/// The item's name in an inventory or trade slot's tooltip: the text after
/// the picture's markup up to the next markup.
inline std::string ItemName(const std::string& tooltip)
{
    const std::string::size_type centre = tooltip.find("[vert-alignment='centre']");
    if (centre == std::string::npos)
        return std::string();
    const std::string::size_type start = tooltip.find_first_not_of(' ', centre + std::strlen("[vert-alignment='centre']"));
    const std::string::size_type end = tooltip.find('[', start);
    return start == std::string::npos ? std::string() : tooltip.substr(start, end - start);
}

class CStoryWindowTest : public CGameWindowTest
{
protected:
    /// Presses a toggle key and waits until the window shows (or no longer
    /// shows), then until the probe has written twice more: the game takes
    /// a window key once per 200 ms, and the probe writes every 100 ms, so
    /// the next press of the key is one the game takes.
    bool Toggle(const char* key, const char* shown, bool open, SProbe& seen)
    {
        PressKey(key);
        return AwaitProbe([&](const SProbe& probe) { return probe.Shows(shown) == open; }, seen) &&
               AwaitProbeWrites(2);
    }

    /// Waits until the probe has written MenuProbe.txt `count` more times.
    bool AwaitProbeWrites(int count) const
    {
        const std::string file = bin + "/MenuProbe.txt";
        std::error_code error;
        auto last = std::filesystem::last_write_time(file, error);
        int seen = 0;
        return WaitFor(
            [&] {
                const auto now = std::filesystem::last_write_time(file, error);
                if (!error && now != last)
                {
                    last = now;
                    ++seen;
                }
                return seen >= count;
            },
            HostRunner::ShowTimeLimit);
    }

    /// The main character's health as the character sheet shows it, the
    /// sheet closed again (the sheet pauses the game); NaN when it never showed.
    float SheetHealth(SProbe& seen)
    {
        if (!Toggle("p", "ChHealthValue", true, seen))
            return std::nanf("");
        const std::string text = seen.TextOf("ChHealthValue");
        char* end = nullptr;
        const float health = std::strtof(text.c_str(), &end);
        SProbe closed;
        if (end == text.c_str() || !Toggle("p", "CharacterWindow", false, closed))
            return std::nanf("");
        return health;
    }

    /// Types a line into the console and runs it; false when the console never opened or closed.
    bool RunConsoleLine(const std::string& line, SProbe& seen)
    {
        if (!Toggle("grave", "ConsoleEdit", true, seen))
            return false;
        Xdotool("type --delay 100 '" + line + "'");
        if (!AwaitProbe([&](const SProbe& probe) { return probe.TextOf("ConsoleEdit") == line; }, seen))
            return false;
        PressKey("Return");
        return Toggle("grave", "ConsoleWindow", false, seen);
    }

    /// The story's first level-up earns a promotion, and the pause key then
    /// opens the character window to take it instead of the panel menu: a
    /// test that plays the panel menu makes the copy's scenes promote nobody.
    void PromoteNobody()
    {
        const std::string settings = game + "/Common/Templates/SettingsScene.template";
        std::string text = HostRunner::ReadFile(settings);
        for (std::string::size_type at = text.find("Max_rank = "); at != std::string::npos;
             at = text.find("Max_rank = ", at + 1))
            text.replace(at, text.find_first_of("\r\n", at) - at, "Max_rank = 0");
        HostRunner::WriteFile(settings, text);
    }

    /// A new profile of that name on the title screen, then back to its menu.
    void MakeProfile(const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(ClickId(kProfilesId, "the \"Profiles\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateProfileId, "the profiles' \"Create\" button"));
        ASSERT_NO_FATAL_FAILURE(TypeInto("EditCreateProfileButton", name));
        ASSERT_NO_FATAL_FAILURE(ClickId(kCreateConfirmId, "the new profile's \"OK\" button"));
        ASSERT_NO_FATAL_FAILURE(Await([&](const SProbe& p) { return p.TextOf("CurrentProfileName") == name; },
                                      "the new profile as the current one"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kBackToTitleId, "the profiles' button back to the title menu"));
    }

    /// Clicks the shown window with that ID, and again while it still shows
    /// and what the click leads to does not: a loaded machine's game may
    /// miss a click, and a player then clicks once more.
    void ClickIdUntil(int id, const std::string& what, const std::function<bool(const SProbe&)>& led)
    {
        const int clicks = 3;
        for (int click = 0; click < clicks; ++click)
        {
            ASSERT_NO_FATAL_FAILURE(ClickId(id, what));
            if (TestSupport::WaitFor(
                    [&] {
                        const SProbe probe = Probe();
                        return led(probe) || probe.WithId(id) == nullptr;
                    },
                    HostRunner::ShowTimeLimit / clicks))
                return;
        }
    }

    /// From the title screen through a new story's two pages into its first
    /// scene (the game shows no HUD yet: nothing stands over the scene).
    void StartNewStory()
    {
        const auto shows = [](int id) { return [id](const SProbe& probe) { return probe.WithId(id) != nullptr; }; };
        ASSERT_NO_FATAL_FAILURE(ClickIdUntil(kPlayMenuId, "the \"Play\" button", shows(kNewStoryId)));
        ASSERT_NO_FATAL_FAILURE(ClickIdUntil(kNewStoryId, "the play menu's \"New story\" button", shows(kYesId)));
        ASSERT_NO_FATAL_FAILURE(ClickIdUntil(kYesId, "the question's \"Yes\" button", [](const SProbe& probe) {
            return !probe.TextOf("StoryTextTitle").empty();
        }));
        SProbe first;
        ASSERT_NO_FATAL_FAILURE(Await([](const SProbe& p) { return p.TextOf("StoryTextTitle") == "Awakening"; },
                                      "the story's title \"Awakening\"", &first));
        PressKey("space");
        const std::string text = first.TextOf("StoryTextText");
        ASSERT_NO_FATAL_FAILURE(
            Await([&](const SProbe& p) { return p.TextOf("StoryTextText") != text; }, "the next story page"));
        PressKey("space");
    }

    /// Waits until the window shows the cube in its middle (the camera
    /// placed behind the player's unit); the grab that showed it.
    SGrab AwaitCubeInView()
    {
        SGrab grab;
        const bool shown = TestSupport::WaitFor(
            [&] {
                grab = GrabAll(window);
                return CubePixelsInTheMiddle(grab) >= kCubeShown;
            },
            HostRunner::ShowTimeLimit);
        EXPECT_TRUE(shown) << "the cube never stood in the middle of the window" << GameDiagnostics();
        return grab;
    }
};

/// Where one actor stands on the ground, as the actor probe gives it.
struct SPlace
{
    std::string name;
    float x = 0.0f;
    float z = 0.0f;
    float heading = 0.0f;   ///< the way it faces, degrees from -Z (north) towards +X (east)
};

/// The distance between two places on the ground.
inline float Between(const SPlace& one, const SPlace& other) { return std::hypot(one.x - other.x, one.z - other.z); }

/// The story's start with the actor probe beside the game: it lists the
/// actors and, as ActorProbe.watch asks, where the actors of the watched
/// types stand.
class CStoryProbeTest : public CStoryWindowTest
{
protected:
    /// The actor types whose places the probe writes, one a line.
    explicit CStoryProbeTest(std::string theWatched) : watched(std::move(theWatched)) {}

    void SetUp() override
    {
        CStoryWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string modules = HostRunner::ReadFile(bin + "/modules.cfg");
        modules.insert(modules.find("[/modules]"), "TestActorProbe\n");
        WriteBin("modules.cfg", modules);
        WriteBin("ActorProbe.watch", watched);
    }


    /// Holds `key` down until `done`, at most the show limit.
    template <class Done>
    bool WalkUntil(const char* key, Done done)
    {
        Xdotool(std::string("keydown ") + key);
        const bool reached = TestSupport::WaitFor(done, HostRunner::ShowTimeLimit);
        Xdotool(std::string("keyup ") + key);
        return reached;
    }

    /// Walks the main character up to the actor `find` places, one axis a
    /// leg, turning back where a leg overshot; true once within `reach`.
    /// `find` is false while the actor has not come.
    bool WalkUpTo(const std::function<bool(SPlace&)>& find, float reach)
    {
        SPlace target;
        for (int leg = 0; leg < 12; ++leg)
        {
            if (!find(target))
                return false;
            const SPlace hero = PlaceOf("BaseUnit1");
            if (Between(hero, target) <= reach)
                return true;
            const float dx = target.x - hero.x, dz = target.z - hero.z;
            if (std::fabs(dx) >= std::fabs(dz))
                WalkUntil(dx > 0 ? "d" : "a", [&] {
                    const float x = PlaceOf("BaseUnit1").x;
                    return dx > 0 ? x >= target.x - 0.5f : x <= target.x + 0.5f;
                });
            else
                WalkUntil(dz > 0 ? "s" : "w", [&] {
                    const float z = PlaceOf("BaseUnit1").z;
                    return dz > 0 ? z >= target.z - 0.5f : z <= target.z + 0.5f;
                });
        }
        return find(target) && Between(PlaceOf("BaseUnit1"), target) <= reach;
    }

    /// The probe's last line of a kind ("actors", "positions"), without that first field.
    std::string LastProbed(const std::string& kind) const
    {
        std::string last;
        for (const std::string& line : HostRunner::Lines(HostRunner::ReadFile(bin + "/ActorProbe.txt")))
            if (HostRunner::StartsWith(line, kind + "\t"))
                last = line.substr(kind.size() + 1);
        return last;
    }

    /// How many actors of the type the logic module holds now.
    int CountActors(const std::string& type) const
    {
        const std::string actors = LastProbed("actors");
        const std::string field = "\t" + type + "\t";
        int count = 0;
        for (std::string::size_type at = actors.find(field); at != std::string::npos; at = actors.find(field, at + 1))
            ++count;
        return count;
    }

    /// Where the watched actors stand now.
    std::vector<SPlace> Places() const
    {
        std::vector<SPlace> places;
        std::stringstream entries(LastProbed("positions"));
        std::string entry;
        while (std::getline(entries, entry, ';'))
        {
            std::stringstream fields(entry);
            SPlace place;
            if (fields >> place.name >> place.x >> place.z >> place.heading)
                places.push_back(place);
        }
        return places;
    }

    /// The places of the watched actors of one kind: the spawned units' names
    /// carry their spawner's ("_Teammate", "_NPC").
    std::vector<SPlace> PlacesNamed(const std::string& part) const
    {
        std::vector<SPlace> found;
        for (const SPlace& place : Places())
            if (place.name.find(part) != std::string::npos)
                found.push_back(place);
        return found;
    }

    /// Whether the story's two companions both stand within `reach` of the place.
    bool CompanionsWithin(const SPlace& at, float reach) const
    {
        const std::vector<SPlace> companions = PlacesNamed("_Teammate");
        if (companions.size() != 2)
            return false;
        for (const SPlace& companion : companions)
            if (Between(companion, at) > reach)
                return false;
        return true;
    }

    /// The named actor's place, or one far away before the probe has it.
    SPlace PlaceOf(const std::string& name) const
    {
        for (const SPlace& place : Places())
            if (place.name == name)
                return place;
        return SPlace{"", 1000.0f, 1000.0f};
    }

    /// Whether the game's own log holds the line.
    bool GameLogged(const std::string& line) const
    {
        return HostRunner::ReadFile(bin + "/Ashgrave.log").find(line) != std::string::npos;
    }

    std::string ProbeDiagnostics() const
    {
        return GameDiagnostics() + "--- ActorProbe.txt ---\n" + HostRunner::ReadFile(bin + "/ActorProbe.txt");
    }

    /// The place of the unit the spawner of that name placed (its name
    /// starts with the spawner's), or false while it has not come.
    bool SpawnedBy(const std::string& spawner, SPlace& place) const
    {
        for (const SPlace& found : Places())
            if (HostRunner::StartsWith(found.name, spawner + "_"))
            {
                place = found;
                return true;
            }
        return false;
    }

    /// The steps from the story's start to Warden Hale's quest: south
    /// towards the watch's post until the warden comes, up to him, the
    /// action key for his greeting and the digit key 1 for its first line.
    /// The readings go to `talk` (the greeting) and `accepted` (the HUD
    /// after the line); false, with the step that failed in `failed`, when
    /// a step does not come. `talking`, when given, runs while the greeting
    /// shows, before the line is taken. The actor probe must watch the main
    /// character and the NPCs.
    bool TakeWardensQuest(SProbe& talk, SProbe& accepted, std::string& failed,
                          const std::function<void()>& talking = nullptr)
    {
        const auto warden = [this](SPlace& place) { return SpawnedBy(kWardenSpawner, place); };
        WalkUntil("s", [&] {
            SPlace place;
            return warden(place) || PlaceOf("BaseUnit1").z >= kWardenPostZ;
        });
        if (!WalkUpTo(warden, kTalkReach))
            return Failed(failed, "the main character did not reach the warden");
        PressKey("space");
        if (!AwaitProbe([](const SProbe& probe) { return probe.Shows("DialogWindow") && probe.Shows("Line1"); },
                        talk))
            return Failed(failed, "the action key beside the warden opened no dialog");
        if (talking)
            talking();
        PressKey("1");
        if (!AwaitProbe([](const SProbe& probe) { return !probe.Shows("DialogWindow") && HudNamesQuest(probe); },
                        accepted))
            return Failed(failed, std::string("after the first line the HUD told of no quest \"") + kWardensQuest +
                                      "\"");
        return true;
    }

    /// The steps that finish the warden's quest: north back to the start's
    /// row, then west through the doorway of the old house until the quest
    /// reward window shows its reward (the reading goes to `reward`); false,
    /// with the step that failed in `failed`, when a step does not come.
    bool EnterTheOldHouse(SProbe& reward, std::string& failed)
    {
        if (!WalkUntil("w", [&] { return PlaceOf("BaseUnit1").z <= kOldHouseZ + 0.5f; }))
            return Failed(failed, "the main character did not walk back north to the old house's row");
        WalkUntil("a", [&] { return Probe().Shows(kRewardWindow) || PlaceOf("BaseUnit1").x <= kOldHouseX + 0.5f; });
        if (!AwaitProbe(
                [](const SProbe& probe) {
                    return probe.Shows(kRewardWindow) &&
                           probe.TextOf("QuestRewardMultilineEdit").find(kWardensReward) != std::string::npos;
                },
                reward))
            return Failed(failed, std::string("walking into the old house showed no reward window with the ") +
                                      kWardensReward);
        return true;
    }

    /// The number a text starts with; NaN for none.
    static float ShownNumber(const std::string& text)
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

    /// Clicks a shown window with Shift held: the trade's quick sale of what it holds.
    void ShiftClick(const SShown& shown)
    {
        Xdotool("keydown Shift_L");
        Click(shown);
        Xdotool("keyup Shift_L");
    }

    /// The party's serum the open inventory shows, once it shows a number other than `before`.
    float AwaitSerumOtherThan(float before, SProbe& seen)
    {
        float now = std::nanf("");
        AwaitProbe(
            [&](const SProbe& probe) {
                now = ShownNumber(probe.TextOf("InvPlayerSerumText"));
                return !std::isnan(now) && now != before;
            },
            seen);
        return now;
    }

    /// Buys what a slot of the trader's panel offers, as a player does: a
    /// right click on it, the item popup's "Buy", the amount popup's OK and
    /// the confirmation's (the confirmation's reading goes to `confirm`, and
    /// its grab is kept as "confirm").
    void BuyFromTrader(const SShown& offer, SProbe& confirm)
    {
        ASSERT_NO_FATAL_FAILURE(PointAt(offer.MiddleX(), offer.MiddleY()));
        Xdotool("click 3");
        SProbe popup, amount;
        ASSERT_NO_FATAL_FAILURE(AwaitShown("PTNBuy", &popup));
        ASSERT_NO_FATAL_FAILURE(Click(*popup.Named("PTNBuy")));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MultiItemOkNPC", &amount));
        ASSERT_NO_FATAL_FAILURE(Click(*amount.Named("MultiItemOkNPC")));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("ConfirmActionYes", &confirm));
        Snap("confirm");
        ASSERT_NO_FATAL_FAILURE(Click(*confirm.Named("ConfirmActionYes")));
    }

    /// The counts lines the console's "quests" wrote to the game log, in
    /// order, from "Total: " on.
    std::vector<std::string> QuestCounts() const
    {
        static const std::string kCounts = "HUD log 0: Total: ";
        std::vector<std::string> lines;
        const std::string log = HostRunner::ReadFile(bin + "/Ashgrave.log");
        for (std::size_t at = log.find(kCounts); at != std::string::npos; at = log.find(kCounts, at + 1))
        {
            const std::size_t from = at + kCounts.size() - std::string("Total: ").size();
            const std::size_t end = log.find('\n', from);
            if (end == std::string::npos)
                break;   // the line is still being written
            lines.push_back(log.substr(from, end - from));
        }
        return lines;
    }

    /// Runs the console's "quests"; the counts line it wrote to the game
    /// log, or empty when none came.
    std::string CountQuests(SProbe& seen)
    {
        const std::size_t before = QuestCounts().size();
        if (!RunConsoleLine("quests", seen))
            return std::string();
        return AwaitQuestCountsAfter(before);
    }

    /// The counts line the game log gains after its first `before` ones,
    /// or empty when none came in time.
    std::string AwaitQuestCountsAfter(std::size_t before) const
    {
        std::string counts;
        TestSupport::WaitFor(
            [&] {
                const std::vector<std::string> lines = QuestCounts();
                if (lines.size() > before)
                    counts = lines.back();
                return !counts.empty();
            },
            HostRunner::ShowTimeLimit);
        return counts;
    }

    /// Whether one of the HUD's message icons ("ActionInfo1" .., their
    /// texts in their tooltips) tells of the warden's quest.
    static bool HudNamesQuest(const SProbe& probe)
    {
        for (const SShown& shown : probe.windows)
            if (HostRunner::StartsWith(shown.name, "ActionInfo") &&
                shown.tooltip.find(kWardensQuest) != std::string::npos)
                return true;
        return false;
    }

    /// The warden's spawner, south-west of the start past the grass, and
    /// how far south its post lies.
    static constexpr const char* kWardenSpawner = "NPCSpawner2";
    static constexpr float kWardenPostZ = 10.0f;
    /// The quest the warden's first line gives, by its alias, and the reward it pays.
    static constexpr const char* kWardensQuest = "The old house";
    static constexpr const char* kWardensReward = "Medical Kit";
    /// The quest reward window.
    static constexpr const char* kRewardWindow = "QuestRewardWindow";
    /// The old house, west of the start on the start's row; its doorway in
    /// its east wall, half its six metres from its middle.
    static constexpr float kOldHouseX = -12.0f, kOldHouseZ = 3.0f;
    /// How far a partner can be talked to, less the probe's half-metre rounding on both places.
    static constexpr float kTalkReach = 2.0f - 1.0f;

private:
    /// Names the step that failed; false, for the step to return.
    static bool Failed(std::string& failed, const std::string& step)
    {
        failed = step;
        return false;
    }

    std::string watched;
};

}

#endif
