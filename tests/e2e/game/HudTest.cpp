// The in-game screen of a new story, played as a player would (see
// StoryWindow.h), in one game: the HUD's bars and weapon slot drawn over
// the scene; the pickup hint of the box of rounds west of the start
// ("Item1", drawn on the overlay "PickupItemUI" as "Item1ContainerUI"),
// which shows only near the box, blinks once the box is in reach, is not
// drawn over the inventory opened beside the box (it shows again once the
// inventory closes) and goes with the box; a party card's "Hold" button, clicked in the panel menu
// (Ctrl held), keeping its companion where it stands while the other
// follows the walking main character; and Escape opening the in-game menu
// over the game, whose resume button returns to it.
//
// The menu probe beside the game tells what CEGUI and the overlays show;
// the actor probe where the main character and the teammates stand.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// The HUD windows that show the main character's state.
const char* const kHudWindows[] = {"Health_ProgressBar", "Stamina_ProgressBar",
                                   "MainCharacterWeaponAvatar_StaticImage", "MainCharacterWeaponAmmo_StaticImage"};

/// Where the box of rounds lies (its x; on the start's z), and the name of its hint.
const float kBoxX = -6.0f;
const char* const kBoxHint = "Item1ContainerUI";
/// The inventory's frame, which its key opens over the game.
const char* const kInventoryWindow = "InventoryWindow";
/// How near an object shows its hint, and the probe's half-metre rounding.
const float kHintReach = 6.0f + 0.5f;

/// The companions' walk (see PartyTest.cpp): north, then east into their
/// spawner's trigger; then back south, far beyond their regroup distance.
const float kNorth = 5.0f;
const float kWalkedSouth = 9.0f;
const float kRegroupReach = 6.0f + 1.0f;
/// How far a holding companion may stand from where the order found it
/// (its last steps and the probe's rounding).
const float kHeldReach = 1.5f;
/// The end of the name of a party card's Hold button (its unit's name first).
const char* const kHoldButton = "TeammateHoldBtn";

/// The rectangle of a shown window (or element) cut out of a grab of the
/// whole window; empty when it lies outside.
SGrab Region(const SGrab& grab, const SShown& shown)
{
    SGrab region;
    const int left = std::max(0, int(std::floor(shown.left))), top = std::max(0, int(std::floor(shown.top)));
    const int right = std::min(grab.width, int(std::ceil(shown.right)));
    const int bottom = std::min(grab.height, int(std::ceil(shown.bottom)));
    if (right <= left || bottom <= top)
        return region;
    region.width = right - left;
    region.height = bottom - top;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            region.pixels.push_back(grab.At(x, y));
    return region;
}

/// The share of the region's pixels that are not of its most common colour:
/// 0 for a uniform region.
double Varied(const SGrab& region)
{
    if (region.pixels.empty())
        return 0.0;
    std::map<std::uint32_t, int> counts;
    int most = 0;
    for (const std::uint32_t pixel : region.pixels)
        most = std::max(most, ++counts[pixel]);
    return 1.0 - double(most) / double(region.pixels.size());
}

/// The share of the region's pixels that differ from the other's.
double Changed(const SGrab& region, const SGrab& other)
{
    const int differences = region.Differences(other);
    return differences < 0 || region.pixels.empty() ? 0.0 : double(differences) / double(region.pixels.size());
}

/// The least share of varied or changed pixels that shows a window drawn
/// there: a bar, an image or a count over the scene.
const double kDrawn = 0.1;

class HudTest : public CStoryProbeTest
{
protected:
    HudTest() : CStoryProbeTest("MainCharacterUnit\nTeammateUnit\n") {}

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        PromoteNobody();
    }

    float HeroX() const { return PlaceOf("BaseUnit1").x; }

    /// The companions' places, by name.
    std::vector<SPlace> Teammates() const
    {
        std::vector<SPlace> found;
        for (const SPlace& place : Places())
            if (place.name.find("_Teammate") != std::string::npos)
                found.push_back(place);
        return found;
    }

    /// Whether the probe shows every HUD window of the main character.
    static bool ShowsHud(const SProbe& probe)
    {
        for (const char* name : kHudWindows)
            if (!probe.Shows(name))
                return false;
        return true;
    }

    /// Whether the hint's rectangle changes between two grabs while the
    /// scene beside it (as wide again, right of it) stays as it was: the
    /// icon's alpha pulses, the still scene does not.
    bool AwaitBlink(const SShown& hint)
    {
        SShown beside = hint;
        beside.left += 2 * (hint.right - hint.left);
        beside.right += 2 * (hint.right - hint.left);
        SGrab last = GrabAll(window);
        return TestSupport::WaitFor(
            [&] {
                const SGrab next = GrabAll(window);
                const bool pulsed = Changed(Region(next, hint), Region(last, hint)) >= kDrawn &&
                                    Changed(Region(next, beside), Region(last, beside)) == 0.0;
                last = next;
                if (pulsed)
                    Keep(next, "blink");
                return pulsed;
            },
            HostRunner::ShowTimeLimit);
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + ProbeDiagnostics();
    }
};

TEST_F(HudTest, TheHudShowsThePickupHintComesNearTheBoxHoldKeepsACompanionAndEscapeOpensTheMenu)
{
    SGrab title, hud;
    SProbe inGame, hintShown, menuShown, resumed, inventoryOpen, inventoryShut;
    bool hudShown = false, hintCame = false, blinked = false, hintGone = false, joined = false, held = false, followed = false;
    bool inventoryOpened = false, inventoryClosed = false, hintBack = false;
    bool menuOpened = false, menuClosed = false, walkedAway = false;
    float heroAway = 0.0f, heroAtHint = 0.0f;
    SPlace heldAt, heldThen, followerThen, heroThen;
    std::string heldName;
    const HostRunner::HostRun run = Play([&] {
        title = GrabAll(window);
        Keep(title, "title");
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());

        // The HUD over the scene.
        hudShown = TestSupport::WaitFor(
            [&] {
                inGame = Probe();
                return ShowsHud(inGame);
            },
            HostRunner::ShowTimeLimit);
        hud = Snap("hud");

        // East, out of the hint's reach; back west until the hint shows;
        // on to the box, whose icon blinks while it is in reach of the
        // pickup key, which takes the box and its hint.
        WalkUntil("d", [&] { return !Probe().DrawsElement(kBoxHint); });
        heroAway = HeroX();
        hintCame = WalkUntil("a", [&] {
            hintShown = Probe();
            return hintShown.DrawsElement(kBoxHint);
        });
        heroAtHint = HeroX();
        WalkUntil("a", [&] { return HeroX() <= kBoxX + 0.5f; });
        SProbe atBox;
        if (TestSupport::WaitFor(
                [&] {
                    atBox = Probe();
                    return atBox.DrawsElement(kBoxHint);
                },
                HostRunner::ShowTimeLimit))
            blinked = AwaitBlink(*atBox.Element(kBoxHint));
        // The inventory opened there: the hint, drawn above the GUI, must
        // not stand over it; closed, the hint is back.
        inventoryOpened = Toggle("i", kInventoryWindow, true, inventoryOpen);
        if (inventoryOpened)
        {
            inventoryOpen = Probe();
            Snap("inventory-beside-box");
            inventoryClosed = Toggle("i", kInventoryWindow, false, inventoryShut);
            hintBack = inventoryClosed && AwaitProbe([](const SProbe& probe) { return probe.DrawsElement(kBoxHint); },
                                                     inventoryShut);
        }
        Xdotool("key e");
        hintGone = TestSupport::WaitFor([&] { return !Probe().DrawsElement(kBoxHint); }, HostRunner::ShowTimeLimit);

        // North, then east into the companions' trigger; one card's Hold.
        const SPlace first = PlaceOf("BaseUnit1");
        WalkUntil("w", [&] { return first.z - PlaceOf("BaseUnit1").z >= kNorth; });
        joined = WalkUntil("d", [&] { return CountActors("TeammateUnit") == 2 && Teammates().size() == 2; });
        // The cards take clicks in the panel menu, which the pause key opens
        // and closes again.
        PressKey("Control_L");
        SProbe cards;
        // The last card's: a card's Hold button reaches under the next card.
        const auto holdButton = [](const SProbe& probe) -> const SShown* {
            const SShown* last = nullptr;
            for (const SShown& shown : probe.windows)
                if (HostRunner::EndsWith(shown.name, kHoldButton))
                    last = &shown;
            return last;
        };
        if (joined && TestSupport::WaitFor(
                          [&] {
                              cards = Probe();
                              return cards.root == "InGameMenuPanel" && holdButton(cards) != nullptr;
                          },
                          HostRunner::ShowTimeLimit))
        {
            const SShown button = *holdButton(cards);
            heldName = button.name.substr(0, button.name.size() - std::string(kHoldButton).size());
            // The grab waits for the panel menu to be drawn over the scene.
            Snap("cards");
            Click(button);
            held = true;
        }
        PressKey("Control_L");
        if (held)
        {
            // Closed, the panel lets the game run again for the walk.
            TestSupport::WaitFor([&] { return Probe().root != "InGameMenuPanel"; }, HostRunner::ShowTimeLimit);
            heldAt = PlaceOf(heldName);
            const SPlace start = PlaceOf("BaseUnit1");
            walkedAway = WalkUntil("s", [&] { return PlaceOf("BaseUnit1").z - start.z >= kWalkedSouth; });
            followed = TestSupport::WaitFor(
                [&] {
                    heroThen = PlaceOf("BaseUnit1");
                    for (const SPlace& teammate : Teammates())
                        if (teammate.name != heldName && Between(teammate, heroThen) <= kRegroupReach)
                        {
                            followerThen = teammate;
                            return true;
                        }
                    return false;
                },
                HostRunner::ShowTimeLimit);
            heldThen = PlaceOf(heldName);
            Snap("held");
        }

        // Escape opens the in-game menu; its resume button closes it.
        PressKey("Escape");
        menuOpened = TestSupport::WaitFor(
            [&] {
                menuShown = Probe();
                return menuShown.root == "InGameMenu" && menuShown.Shows("InGameResume");
            },
            HostRunner::ShowTimeLimit);
        Snap("menu");
        if (menuOpened)
        {
            Click(*menuShown.Named("InGameResume"));
            menuClosed = TestSupport::WaitFor(
                [&] {
                    resumed = Probe();
                    return !resumed.Shows("InGameMenu") && ShowsHud(resumed);
                },
                HostRunner::ShowTimeLimit);
            Snap("resumed");
        }
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();

    // 1. The bars and the weapon slot are drawn where the GUI puts them:
    // not a uniform patch, and not what the title screen showed there.
    EXPECT_TRUE(hudShown) << "the HUD's windows did not show" << Diagnostics(inGame);
    for (const char* name : kHudWindows)
    {
        const SShown* shown = inGame.Named(name);
        if (shown == nullptr)
            continue;
        const SGrab region = Region(hud, *shown);
        EXPECT_GE(Varied(region), kDrawn) << name << " is a uniform patch" << Diagnostics(inGame);
        EXPECT_GE(Changed(region, Region(title, *shown)), kDrawn)
            << name << " shows what the title screen showed there" << Diagnostics(inGame);
    }
    // The story's main character carries the pistol: its rounds are counted.
    EXPECT_NE("", inGame.TextOf("MainCharacterWeaponAmmo_StaticImage")) << "no ammunition count" << Diagnostics(inGame);

    // 2. The box's hint came once the main character was near, with its
    // icon, which blinked over the box; taking the box took the hint.
    EXPECT_GT(heroAway - kBoxX, kHintReach - 1.0f) << "the hint stayed far from the box" << Diagnostics(hintShown);
    EXPECT_TRUE(hintCame) << "the box of rounds showed no pickup hint" << Diagnostics(hintShown);
    EXPECT_LE(heroAtHint - kBoxX, kHintReach) << "the hint showed from afar" << Diagnostics(hintShown);
    if (const SShown* hint = hintShown.Element(kBoxHint))
    {
        EXPECT_NE("", hint->text) << "the hint has no icon material" << Diagnostics(hintShown);
    }
    EXPECT_TRUE(blinked) << "the hint's icon did not blink over the box in reach" << Diagnostics(hintShown);
    EXPECT_TRUE(inventoryOpened) << "the inventory key did not open the inventory" << Diagnostics(inventoryOpen);
    if (inventoryOpened)
    {
        EXPECT_FALSE(inventoryOpen.DrawsElement(kBoxHint)) << "the hint stood over the inventory"
                                                            << Diagnostics(inventoryOpen);
        EXPECT_TRUE(inventoryClosed) << "the inventory key did not close the inventory" << Diagnostics(inventoryShut);
        EXPECT_TRUE(hintBack) << "the hint did not show again back in the game" << Diagnostics(inventoryShut);
    }
    EXPECT_TRUE(hintGone) << "the hint stayed after the pickup key" << Diagnostics(Probe());

    // 3. Hold keeps its companion; the other follows.
    EXPECT_TRUE(joined) << "the companions did not join" << ProbeDiagnostics();
    EXPECT_TRUE(held) << "no party card showed its Hold button" << ProbeDiagnostics();
    if (held)
    {
        EXPECT_TRUE(walkedAway) << "the main character did not walk away from the held companion"
                                << ProbeDiagnostics();
        EXPECT_TRUE(followed) << "the companion without the order did not follow" << ProbeDiagnostics();
        EXPECT_LE(Between(heldThen, heldAt), kHeldReach)
            << heldName << " left the place it was told to hold" << ProbeDiagnostics();
    }

    // 4. Escape opens the menu over the game; resuming returns to the HUD.
    EXPECT_TRUE(menuOpened) << "Escape did not open the in-game menu" << Diagnostics(menuShown);
    if (menuOpened)
    {
        EXPECT_FALSE(ShowsHud(menuShown)) << "the HUD stayed over the menu" << Diagnostics(menuShown);
        EXPECT_TRUE(menuClosed) << "resuming did not return to the running game" << Diagnostics(resumed);
    }
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
