// The story start's fights in the running game, fought as a player would
// (see StoryWindow.h): the mouse turns the main character "BaseUnit1"
// (moved sideways over the window, it turns the unit the way the game's
// "RotateCharacter" takes it), and the held left mouse button
// ("FirePrimary") fires the weapon in hand at what stands ahead of him,
// within a cone of thirty degrees about his facing. The actor probe gives
// where the dedaros ("EnemyUnit") and the main character stand and which
// way each faces, so a test turns him towards the nearest dedaro, keeps
// it ahead and keeps shooting, as a player who aims does.

#ifndef TORVANE_TESTS_E2E_GAME_FIGHTWINDOW_H
#define TORVANE_TESTS_E2E_GAME_FIGHTWINDOW_H

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace GameWindow
{

/// The main character's name in the story's first scene.
const char* const kHeroName = "BaseUnit1";

/// How far off his facing a dedaro may stand for a shot to find it: well
/// inside the game's own cone of thirty degrees each way.
const float kAimedWithin = 15.0f;

/// The copy's mouse rotation factor: a twenty-fifth of the default.
const char* const kSlowMouse = "MouseRotationFactor = 0.02";

/// The degrees from one heading to another, -180 .. 180 (positive: clockwise
/// seen from above, from north towards east).
inline float HeadingDifference(float from, float to)
{
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f)
        turn -= 360.0f;
    if (turn < -180.0f)
        turn += 360.0f;
    return turn;
}

/// The heading from one place to another, degrees from north towards east.
inline float HeadingTowards(const SPlace& from, const SPlace& to)
{
    return float(std::atan2(to.x - from.x, -(to.z - from.z)) * 180.0 / 3.14159265358979);
}

class CFightWindowTest : public CStoryProbeTest
{
protected:
    /// Watches the dedaros and the main character; `more` adds other actor
    /// types to watch (one a line, each ending in a line break).
    explicit CFightWindowTest(const std::string& more = std::string())
        : CStoryProbeTest("EnemyUnit\nMainCharacterUnit\n" + more)
    {
    }

    void SetUp() override
    {
        CStoryProbeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A slow mouse, as the player may set it: a pixel's motion turns
        // the unit a few degrees, so a pointer's step aims it.
        std::string settings = HostRunner::ReadFile(bin + "/Emberfall.ini");
        const std::string::size_type factor = settings.find("; MouseRotationFactor = 0.5");
        ASSERT_NE(factor, std::string::npos) << "the copy's Emberfall.ini names no mouse rotation factor";
        settings.replace(factor, std::strlen("; MouseRotationFactor = 0.5"), kSlowMouse);
        WriteBin("Emberfall.ini", settings);
    }

    /// Where the main character stands and faces; its name is empty before the probe has it.
    SPlace Hero() const
    {
        for (const SPlace& place : Places())
            if (place.name == kHeroName)
                return place;
        return SPlace{};
    }

    /// The dedaros standing now: the watched actors named after an enemy spawner.
    std::vector<SPlace> Dedaros() const { return PlacesNamed("_Enemy"); }

    /// The dedaro nearest the main character; false when none stands.
    bool NearestDedaro(const SPlace& hero, SPlace& nearest) const
    {
        bool found = false;
        for (const SPlace& dedaro : Dedaros())
            if (!found || Between(hero, dedaro) < Between(hero, nearest))
            {
                nearest = dedaro;
                found = true;
            }
        return found;
    }

    /// Puts the pointer on the window's middle and waits out the turn the
    /// move made: the aim starts from there.
    void ParkPointer()
    {
        pointerX = kWindowWidth / 2;
        MovePointer(pointerX, kPointerRow);
        AwaitHeadingSettled();
    }

    /// Moves the pointer sideways over the window by `pixels` (right when
    /// positive) in one motion, on the window's middle row. A pointer near
    /// the window's edge comes back to the middle first, and the turn that
    /// jump made is waited out: the next aim undoes it.
    void TurnByPointer(int pixels)
    {
        if (pointerX + pixels < kPointerMargin || pointerX + pixels > kWindowWidth - kPointerMargin)
            ParkPointer();
        pointerX += pixels;
        MovePointer(pointerX, kPointerRow);
    }

    /// Turns the main character towards `target` until he faces it within
    /// `within` degrees; false when he does not in a few tries (a dedaro
    /// that moves keeps the next call busy).
    bool TurnTowards(const SPlace& target, float within = kAimedWithin)
    {
        for (int attempt = 0; attempt < kTurnAttempts; ++attempt)
        {
            const SPlace hero = Hero();
            if (hero.name.empty())
                return false;
            const float turn = HeadingDifference(hero.heading, HeadingTowards(hero, target));
            if (std::fabs(turn) <= within)
                return true;
            // The pointer's way that turns the unit clockwise, learnt from
            // the first moves: the game turns it while the motion lasts.
            int pixels = int(std::lround(turn * pixelsPerDegree)) * turnSign;
            if (pixels == 0)
                pixels = (turn > 0.0f) == (turnSign > 0) ? 1 : -1;
            TurnByPointer(pixels);
            AwaitHeadingSettled();
            const SPlace after = Hero();
            const float turned = HeadingDifference(hero.heading, after.heading);
            // A turn the wrong way teaches the sign; one too small or too
            // large the pixels a degree takes.
            if (std::fabs(turned) >= 5.0f)
            {
                if ((turned > 0.0f) != (turn > 0.0f))
                    turnSign = -turnSign;
                else
                    pixelsPerDegree = std::max(0.05f, std::min(20.0f, pixelsPerDegree * std::fabs(turn / turned)));
            }
            else
                pixelsPerDegree = std::min(20.0f, pixelsPerDegree * 2.0f);
        }
        const SPlace hero = Hero();
        return !hero.name.empty() &&
               std::fabs(HeadingDifference(hero.heading, HeadingTowards(hero, target))) <= within;
    }

    /// Holds the fire button and keeps the nearest dedaro ahead of the main
    /// character until `done` answers true, at most the show limit; the
    /// button is let go at the end. False when `done` never came.
    template <class Done>
    bool FightUntil(Done done)
    {
        ParkPointer();
        Xdotool("mousedown 1");
        const bool reached = TestSupport::WaitFor(
            [&] {
                if (done())
                    return true;
                const SPlace hero = Hero();
                SPlace nearest;
                if (!hero.name.empty() && NearestDedaro(hero, nearest))
                    TurnTowards(nearest);
                return done();
            },
            HostRunner::ShowTimeLimit);
        Xdotool("mouseup 1");
        return reached;
    }

    /// Waits until the main character's heading stands still for a few of
    /// the probe's writes: the game turns a unit a little after the motion.
    void AwaitHeadingSettled()
    {
        float last = Hero().heading;
        int still = 0;
        TestSupport::WaitFor(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const float now = Hero().heading;
                still = now == last ? still + 1 : 0;
                last = now;
                return still >= 3;
            },
            HostRunner::ShowTimeLimit);
    }

private:
    static constexpr int kWindowWidth = 1024;
    static constexpr int kPointerRow = 300;
    static constexpr int kPointerMargin = 40;
    static constexpr int kTurnAttempts = 6;

    int pointerX = kWindowWidth / 2;
    /// The pointer's pixels a degree of turn takes, and the way (1: right
    /// turns the unit clockwise), as the first turns teach them.
    float pixelsPerDegree = 0.3f;
    int turnSign = 1;
};

}

#endif
