// The day and night: its starting values, the key slots it ignores, its
// presets by name, what its release forgets and restores; the clock over a
// day with its turning points, the keys blended between, the sun's path
// and shadows; the presets file written and read back (and a failed save
// that keeps the file); seasons, weather looks and lightning on a recording
// stage with a seeded random source; and the save chunk there and back.

#include "game/world/things/DayNightCycleManager.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/spawners/EnemyKinds.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/things/DayNightScene.h"
#include "game/world/things/GraphicsWeatherStage.h"
#include "game/world/things/Weather.h"
#include "game/world/things/WeatherStage.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/BuildTree.h"
#include "tests/support/SoundDouble.h"
#include "tests/support/TempFolder.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/StubParticleEmitter.h"
#include "tests/support/graphics/StubParticleSystem.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CDayNightCycleManager;
using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

// The answer of the colour getters for a slot outside the keys, and of a blend that is given no
// keys.
const CColourValue kWhite(1.0f, 1.0f, 1.0f, 1.0f);

TEST(DayNightCycleManagerTest, AFreshCycleStartsAtMidnightWithTheDefaultSunAndKeys)
{
    // The object is const and nothing is initialized, so the values below come from construction
    // alone.
    const CDayNightCycleManager cycle;
    // Clock values are the hour times 100 plus the minute: 600 is 06:00 and 1745 is 17:45.
    EXPECT_EQ(0, cycle.GetCurrentTime());
    // Game seconds per real second: at 12 a game minute takes 5 real seconds and a whole day two
    // hours.
    EXPECT_EQ(12.0f, cycle.GetTimeFactor());
    EXPECT_EQ(nullptr, cycle.GetCurrentPreset());
    EXPECT_EQ("", cycle.GetWeatherPreset());
    EXPECT_EQ(1200, cycle.GetTimeToHideShadows());
    EXPECT_EQ(600, cycle.GetTimeToShowShadows());
    EXPECT_EQ(600, cycle.GetSunTimeRise());
    EXPECT_EQ(2400, cycle.GetSunTimeSet());
    EXPECT_TRUE(cycle.GetSunCastShadows());
    EXPECT_EQ(CVector3(0.5f, -0.1f, -0.98f), cycle.GetSunRiseDirection());
    EXPECT_EQ(CVector3(0.0f, 1.0f, 0.0f), cycle.GetSunMiddayDirection());
    EXPECT_EQ(CVector3(-0.5f, -0.1f, 0.98f), cycle.GetSunSetDirection());
    // The eight keys lie three hours apart from midnight on, so slot 3 is 09:00, slot 4 noon and
    // slot 7 21:00.
    EXPECT_EQ(CColourValue(255 / 255.0f, 104 / 255.0f, 32 / 255.0f, 1.0f), cycle.GetDiffuseColour(3));
    EXPECT_EQ(CColourValue(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f), cycle.GetAmbientColour(4));
    EXPECT_EQ(CColourValue(0.0f, 0.0f, 0.0f, 1.0f), cycle.GetSpecularColour(7));
    EXPECT_EQ(1.0f, cycle.GetDiffuseLightPower(0));
}

TEST(DayNightCycleManagerTest, SlotsOutsideTheEightKeysAreIgnoredAndAnsweredWithWhiteOrZero)
{
    CDayNightCycleManager cycle;
    const CColourValue red(1.0f, 0.0f, 0.0f, 1.0f);
    // One slot below the range, the first one above it and one further on.
    for (int slot : {-1, 8, 9})
    {
        SCOPED_TRACE(slot);
        cycle.SetDiffuseColour(slot, red);
        cycle.SetAmbientColour(slot, red);
        cycle.SetSpecularColour(slot, red);
        cycle.SetDiffuseLightPower(slot, 3.0f);
        EXPECT_EQ(kWhite, cycle.GetDiffuseColour(slot));
        EXPECT_EQ(kWhite, cycle.GetAmbientColour(slot));
        EXPECT_EQ(kWhite, cycle.GetSpecularColour(slot));
        EXPECT_EQ(0.0f, cycle.GetDiffuseLightPower(slot));
    }
    // The setters were called with bad slots only, so red or a power of 3 in a valid slot would
    // mean that a write landed in the wrong place.
    for (int slot = 0; slot < CDayNightCycleManager::kKeyCount; ++slot)
    {
        EXPECT_NE(red, cycle.GetDiffuseColour(slot)) << slot;
        EXPECT_EQ(1.0f, cycle.GetDiffuseLightPower(slot)) << slot;
    }
    // The last valid slot still takes a colour, which fixes the upper bound at 7.
    cycle.SetDiffuseColour(7, red);
    EXPECT_EQ(red, cycle.GetDiffuseColour(7));
}

TEST(DayNightCycleManagerTest, PresetsAreFoundByTheirWholeNameAndAnUnknownNameKeepsTheCurrentOne)
{
    CDayNightCycleManager cycle;
    Core::CPropertiesCollection* rain = cycle.GetOrCreatePreset("Rain");
    Core::CPropertiesCollection* snow = cycle.GetOrCreatePreset("Snow");
    // Asking again for a known name returns the same object instead of adding a second preset.
    EXPECT_EQ(rain, cycle.GetOrCreatePreset("Rain"));
    // A new preset starts with its "Name" as its single property; settings are added by whoever
    // fills it.
    ASSERT_EQ(1, rain->GetNumProperties());
    EXPECT_EQ(Core::CPT_STRING, rain->GetProperty("Name")->GetType());
    // The list keeps the order of creation, which is also the order of the sections in a saved
    // file.
    EXPECT_EQ((std::vector<Core::CPropertiesCollection*>{rain, snow}), cycle.GetPresets());
    // Names are compared with case and over their full length, so neither "rain" nor "Rai" finds
    // "Rain".
    EXPECT_EQ(nullptr, cycle.FindPreset("rain"));
    EXPECT_EQ(nullptr, cycle.FindPreset("Rai"));
    EXPECT_EQ(nullptr, cycle.GetCurrentPreset()) << "creating selects nothing";

    cycle.SelectPreset("Snow");
    EXPECT_EQ(snow, cycle.GetCurrentPreset());
    cycle.SelectPreset("Hail");
    EXPECT_EQ(snow, cycle.GetCurrentPreset());

    // A preset without a name is passed over.
    rain->RemoveProperty("Name");
    EXPECT_EQ(nullptr, cycle.FindPreset("Rain"));
    // The nameless preset stays in the list but can no longer be found, so asking for "Rain" adds
    // a third one.
    Core::CPropertiesCollection* newRain = cycle.GetOrCreatePreset("Rain");
    EXPECT_NE(rain, newRain);
    EXPECT_EQ(3u, cycle.GetPresets().size());
}

/// A listener that is never called here.
class DayNightSilentListener : public Core::ICallback
{
public:
    bool CallPre(void*) override { return true; }
    bool CallPost(void*) override { return true; }
};

TEST(DayNightCycleManagerTest, ReleaseForgetsTheListenersAndTheCurrentPresetButKeepsThePresets)
{
    TestSupport::CMemoryLog log;
    // Handed over before the cycle is built and kept until after it is destroyed, so a line logged
    // by its constructor or destructor would be caught too.
    const GameFaceFakes::CHandedLog handedLog(&log);
    {
        CDayNightCycleManager cycle;
        DayNightSilentListener listener;
        cycle.AddCallback(&listener);
        // Adding the same listener twice keeps two entries; the list does not look for duplicates.
        cycle.AddCallback(&listener);
        EXPECT_EQ(2u, cycle.GetCallbacks().size());
        cycle.GetOrCreatePreset("Dawn");
        cycle.SelectPreset("Dawn");

        // These frames run without a sun or a scene, so the update must cope with both being null.
        for (int frame = 0; frame < 3; ++frame)
            cycle.Update(40);
        cycle.ApplyTimeOfDay();
        // The listener is declared after the cycle and destroyed before it; Release drops the
        // cycle's pointers to it while it is still alive.
        cycle.Release();
        EXPECT_TRUE(cycle.GetCallbacks().empty());
        EXPECT_EQ(nullptr, cycle.GetCurrentPreset());
        EXPECT_NE(nullptr, cycle.FindPreset("Dawn"));
    }
    // Without a sun or a scene there is nothing to restore and nothing to report.
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

// ---------------------------------------------------------------------------
// the clock and the sun

/// A sun light that keeps what it is given.
class DayNightSun : public CStubLight
{
public:
    void SetDiffuseColour(const CColourValue& colour) override { diffuse = colour; }
    CColourValue GetDiffuseColour() override { return diffuse; }
    void SetSpecularColour(const CColourValue& colour) override { specular = colour; }
    CColourValue GetSpecularColour() override { return specular; }
    void SetPowerScale(float power) override { powerScale = power; }
    void SetDirection(const CVector3& theDirection) override { direction = theDirection; }
    CVector3 GetDirection() override { return direction; }
    void SetCastShadows(bool cast) override { castShadows = cast; }
    bool GetCastShadows() override { return castShadows; }

    // The starting diffuse and specular colours differ from each other, so the test of Release can
    // tell that each one came back to its own place.
    CColourValue diffuse{0.5f, 0.5f, 0.5f, 1.0f};
    CColourValue specular{0.25f, 0.25f, 0.25f, 1.0f};
    // Negative until the cycle sets a power, since the powers used in these tests are positive.
    float powerScale = -1.0f;
    CVector3 direction{0.0f, -1.0f, 0.0f};
    // Starts off, so shadows seen after Initialize must have been switched on by the cycle.
    bool castShadows = false;
};

/// A listener that writes down what it hears.
class DayNightRecordingListener : public Core::ICallback
{
public:
    bool CallPre(void* code) override
    {
        // The code is a small number carried in the pointer itself, not an address to follow. The
        // clock test expects 1 at 06:00, 2 at 21:00, 3 at noon and 4 at midnight.
        heard.push_back("Pre " + std::to_string(reinterpret_cast<std::intptr_t>(code)));
        return true;
    }
    bool CallPost(void* code) override
    {
        heard.push_back("Post " + std::to_string(reinterpret_cast<std::intptr_t>(code)));
        return true;
    }
    std::vector<std::string> heard;
};

/// A weather stage that writes down what it is asked.
class DayNightRecordingStage : public Ashgrave::IWeatherStage
{
public:
    // The calls go into one list as short texts, so a test can compare both what was asked and in
    // which order.
    void ShowWeatherParticles(const std::string& weather) override { calls.push_back("Particles " + weather); }
    void SetWeatherEmitters(bool enabled) override { calls.push_back(enabled ? "Emitters on" : "Emitters off"); }
    void ForgetWeatherParticles() override { calls.push_back("Forget"); }
    void SetWetLook(const std::string& alpha, const std::string& shininess) override
    {
        calls.push_back("Wet " + alpha + " " + shininess);
    }
    void SetSnowLook(bool snowing) override { calls.push_back(snowing ? "Snow on" : "Snow off"); }
    void SetBloomBlurWeight(float weight) override { calls.push_back("Bloom " + std::to_string(weight)); }
    void PlaySeason(const std::string& season) override { calls.push_back("Season " + season); }
    void CreateLightning() override
    {
        // Recorded and also remembered, because HasLightning and RemoveLightning answer from the
        // flag.
        calls.push_back("CreateLightning");
        lightning = true;
    }
    void RemoveLightning() override
    {
        // A removal is written down only if there was lightning to remove. A dry weather that
        // follows a dry weather therefore leaves its bloom call as the last entry.
        if (lightning)
            calls.push_back("RemoveLightning");
        lightning = false;
    }
    bool HasLightning() const override { return lightning; }
    void ApplyLightningShadows() override { calls.push_back("LightningShadows"); }
    // Counted instead of listed, because it comes with the frames and would bury the other calls.
    void UpdateLightningActor(int) override { ++lightningUpdates; }
    void ShowLightning(float x, float z) override
    {
        calls.push_back("Flash");
        // The positions are kept apart from the call list so that their range can be checked as
        // numbers.
        flashX.push_back(x);
        flashZ.push_back(z);
    }
    void HideLightning() override { calls.push_back("Hide"); }
    void Thunder(int skip) override { calls.push_back("Thunder " + std::to_string(skip)); }
    int GetEnemiesOnScreen() const override { return enemies; }

    std::vector<std::string> calls;
    bool lightning = false;
    int lightningUpdates = 0;
    int enemies = 0;
    std::vector<float> flashX;
    std::vector<float> flashZ;
};

/// The scene of a day and night under test.
class DayNightFakeScene : public Ashgrave::IDayNightScene
{
public:
    Ashgrave::CLoadSaveManager* GetSaveManager() override { return saves; }
    int GetGameModeNumber() override { return mode; }
    void SetDayNightPreset(const std::string& name) override
    {
        presetsSet.push_back(name);
        // As the scene actor does: the preset's rows set the scene's, its weather row among them.
        const Core::CPropertiesCollection* preset = copiesInto != nullptr ? copiesInto->FindPreset(name) : nullptr;
        // With copiesInto null the name is only recorded. Otherwise the call runs back into the
        // day and night while it is still choosing a preset, a loop the save test needs.
        if (preset != nullptr && preset->GetProperty("Weather_preset") != nullptr)
            copiesInto->ChooseWeather(preset->GetProperty("Weather_preset")->GetValue());
    }
    CColourValue GetAmbientLight(bool& known) override
    {
        // Reports that the ambient colour is a real one, which the cycle can give back on Release.
        known = true;
        return ambient;
    }
    void SetAmbientLight(const CColourValue& colour) override
    {
        ambient = colour;
        // The count tells a scene that was never touched from one that was given the same colour
        // again.
        ++ambientSets;
    }
    // The stage is a member of the scene, so a cycle must not use this pointer after the scene is
    // gone.
    Ashgrave::IWeatherStage* GetWeatherStage() override { return &stage; }

    Ashgrave::CLoadSaveManager* saves = nullptr;
    int mode = 0;
    std::vector<std::string> presetsSet;
    /// The day and night the chosen presets' weather rows reach; null: none.
    CDayNightCycleManager* copiesInto = nullptr;
    CColourValue ambient{0.1f, 0.2f, 0.3f, 1.0f};
    int ambientSets = 0;
    DayNightRecordingStage stage;
};

/// Runs whole game minutes through one update: 60 game seconds per real second.
void RunMinutes(CDayNightCycleManager& cycle, int minutes)
{
    // The factor stays at 60 after the call; a test that goes on with another speed has to set it
    // again.
    cycle.SetTimeFactor(60.0f);
    // At 60 game seconds per real second a game minute takes 1000 ms, so 30 minutes are one update
    // of 30000 ms.
    cycle.Update(minutes * 1000);
}

void ExpectColourNear(const CColourValue& expected, const CColourValue& actual)
{
    EXPECT_NEAR(expected.r, actual.r, 1e-5f);
    EXPECT_NEAR(expected.g, actual.g, 1e-5f);
    EXPECT_NEAR(expected.b, actual.b, 1e-5f);
    EXPECT_NEAR(expected.a, actual.a, 1e-5f);
}

float AngleBetween(const CVector3& a, const CVector3& b)
{
    // Both vectors are brought to length one first, so the dot product is the cosine of the angle
    // whatever their lengths.
    const float cosine = a.NormalisedCopy().DotProduct(b.NormalisedCopy());
    // Rounding can push the cosine of two equal directions slightly past 1, where acos gives no
    // number; the clamp makes that an angle of 0.
    return std::acos(std::max(-1.0f, std::min(1.0f, cosine)));
}

TEST(DayNightCycleManagerTest, TheClockTurnsWholeMinutesAndTellsEachTurningPointOnceInItsOrder)
{
    struct SCase
    {
        std::int16_t start;
        int minutes;
        std::int16_t after;
        // What each listener must hear, in order: a Pre and a Post for every turning point passed.
        std::vector<std::string> heard;
        int newDays;
        const char* logged;   ///< the game log's line of a new hour; null for none
    };
    // Minutes carry at 60, so 1159 + 1 is 1200 and 1045 + 30 is 1115. Past midnight the count
    // begins again: 2350 + 20 is 10, which is 00:10. 12:10 to 12:59 stays within its hour and logs
    // nothing.
    const SCase cases[] = {
        {1159, 1, 1200, {"Pre 3", "Post 3"}, 0, "The time of day is 12:00"},
        {2359, 1, 2400, {"Pre 4", "Post 4"}, 1, "The time of day is 24:00"},   // 24:00 itself stays ...
        {2400, 1, 1, {}, 0, "The time of day is 00:01"},                       // ... until 00:01; never 00:00
        {2350, 20, 10, {"Pre 4", "Post 4"}, 1, "The time of day is 00:10"},
        {559, 1, 600, {"Pre 1", "Post 1"}, 0, "The time of day is 06:00"},
        {2059, 1, 2100, {"Pre 2", "Post 2"}, 0, "The time of day is 21:00"},
        {1045, 30, 1115, {}, 0, "The time of day is 11:15"},
        {1210, 49, 1259, {}, 0, nullptr},
        // Nineteen hours at once: each turning point passed, noon and midnight first.
        {500, 19 * 60, 2400, {"Pre 3", "Post 3", "Pre 4", "Post 4", "Pre 1", "Post 1", "Pre 2", "Post 2"}, 1,
         "The time of day is 24:00"},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::to_string(one.start) + " + " + std::to_string(one.minutes));
        // A new log, cycle and pair of listeners for each row, so the expected lists hold that
        // row's events and no earlier ones.
        TestSupport::CMemoryLog log;
        GameFaceFakes::CHandedLog handedLog{&log};
        CDayNightCycleManager cycle;
        DayNightRecordingListener first;
        DayNightRecordingListener second;
        cycle.AddCallback(&first);
        // The second listener shows that an event goes to both and not just to the first one
        // registered.
        cycle.AddCallback(&second);
        // Setting the time also empties the gathered seconds, so the minutes run below come out
        // exact.
        cycle.SetCurrentTime(one.start);
        RunMinutes(cycle, one.minutes);
        EXPECT_EQ(one.after, cycle.GetCurrentTime());
        EXPECT_EQ(one.heard, first.heard);
        EXPECT_EQ(one.heard, second.heard);
        EXPECT_EQ(one.newDays, cycle.GetDayCount()) << "the day counts without listeners too";
        // One Info line for an update that reaches another hour, however many it passes.
        std::vector<TestSupport::CMemoryLog::Line> lines;
        if (one.logged != nullptr)
            lines.emplace_back(one.logged + std::string("\n"), Core::LMT_INFO);
        // The whole log is compared, so an extra line fails as well as a missing one.
        EXPECT_EQ(lines, log.Lines());
    }
}

TEST(DayNightCycleManagerTest, GameSecondsGatherAcrossFramesAndOnlyWholeMinutesMoveTheClock)
{
    CDayNightCycleManager cycle;
    // No time passes here, yet the clock moves from 0 to 1, because a new cycle starts with 60
    // gathered seconds.
    cycle.Update(0);
    EXPECT_EQ(1, cycle.GetCurrentTime()) << "a fresh clock holds a whole minute";

    // 100 ms at factor 12: 1.2 game seconds a frame, a minute in fifty frames.
    cycle.SetCurrentTime(730);
    EXPECT_EQ(0.0f, cycle.GetSecondAccumulator());
    // Forty-nine frames of 1.2 game seconds make 58.8, just under a minute, so the clock must
    // still stand.
    for (int frame = 1; frame < 50; ++frame)
        cycle.Update(100);
    EXPECT_EQ(730, cycle.GetCurrentTime());
    EXPECT_NEAR(58.8f, cycle.GetSecondAccumulator(), 1e-3f);
    cycle.Update(100);
    EXPECT_EQ(731, cycle.GetCurrentTime());

    cycle.SetCurrentTime(900);
    // 125 seconds are two whole minutes and 5 seconds: the clock goes from 900 to 902 and the 5
    // stay for the next update.
    cycle.SetSecondAccumulator(125.0f);
    cycle.Update(0);
    EXPECT_EQ(902, cycle.GetCurrentTime());
    EXPECT_FLOAT_EQ(5.0f, cycle.GetSecondAccumulator());
}

TEST(DayNightCycleManagerTest, TheKeysBlendByTheHourAndMidnightBlendsTheLastKeyIntoTheFirst)
{
    CDayNightCycleManager cycle;
    // The colour half way between two keys, worked out channel by channel as the expected value
    // for the times in the middle of a three-hour step.
    const auto mid = [&cycle](int from, int to) {
        const CColourValue a = cycle.GetDiffuseColour(from);
        const CColourValue b = cycle.GetDiffuseColour(to);
        return CColourValue((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1.0f);
    };
    cycle.SetDiffuseLightPower(2, 1.0f);
    // Keys 2 and 3 get different powers, so half way between them must give (1 + 3) / 2 = 2.
    cycle.SetDiffuseLightPower(3, 3.0f);
    struct SCase
    {
        std::int16_t time;
        CColourValue diffuse;
        float power;
    };
    // Minutes count as parts of an hour: 07:30 is 90 of the 180 minutes after 06:00. 22:30 lies
    // half way from key 7 at 21:00 to key 0, and both 0 and 2400 are exactly key 0.
    const SCase cases[] = {
        {730, mid(2, 3), 2.0f},                     // 07:30 is half way from 06:00 to 09:00
        {0, cycle.GetDiffuseColour(0), 1.0f},
        {2400, cycle.GetDiffuseColour(0), 1.0f},
        {2230, mid(7, 0), 1.0f},
        {900, cycle.GetDiffuseColour(3), 3.0f},
        {1030, mid(3, 4), 2.0f},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.time);
        cycle.SetCurrentTime(one.time);
        const Ashgrave::CDayNightKey key = cycle.InterpolateKeys(cycle.GetDiffuseKeys());
        ExpectColourNear(one.diffuse, key.colour);
        EXPECT_NEAR(one.power, key.power, 1e-5f);
    }
    // An empty set of keys must give a neutral light, white at power 1, instead of reading past
    // the end.
    const Ashgrave::CDayNightKey none = cycle.InterpolateKeys({});
    EXPECT_EQ(kWhite, none.colour);
    EXPECT_EQ(1.0f, none.power);
}

TEST(DayNightCycleManagerTest, TheSunRunsFromItsRiseOverNoonToItsSetAndOnBeyondThem)
{
    CDayNightCycleManager cycle;
    // The default set is 24:00; 18:00 makes the afternoon as long as the morning, so both run over
    // six hours.
    cycle.SetSunTimeSet(1800);
    // No sun light is given: the direction is worked out from the clock and the cycle's settings
    // alone.
    cycle.Initialize(nullptr, 0, 12.0f, true);
    const CVector3 rise = cycle.GetSunRiseDirection().NormalisedCopy();
    const CVector3 noon = cycle.GetSunMiddayDirection().NormalisedCopy();
    const CVector3 set = cycle.GetSunSetDirection().NormalisedCopy();
    // Moves the clock of the shared cycle and returns the direction for that time, so each call
    // leaves the clock changed.
    const auto sunAt = [&cycle](int time) {
        cycle.SetCurrentTime(static_cast<std::int16_t>(time));
        return cycle.SunDirectionNow();
    };
    EXPECT_NEAR(0.0f, AngleBetween(rise, sunAt(600)), 1e-3f);
    EXPECT_NEAR(0.0f, AngleBetween(noon, sunAt(1200)), 1e-3f);
    EXPECT_NEAR(0.0f, AngleBetween(set, sunAt(1800)), 1e-3f);

    // Over the morning the sun nears noon, over the afternoon the set.
    float before = AngleBetween(noon, rise) + 1e-3f;
    // The limit begins a little above the angle between rise and noon, so that 06:00, where the
    // two are equal, passes the strict comparison. After that each time must be closer to noon
    // than the one before.
    for (int time : {600, 730, 900, 1030, 1145, 1200})
    {
        const float now = AngleBetween(noon, sunAt(time));
        EXPECT_LT(now, before) << time;
        before = now;
    }
    // Started anew with the angle between noon and set, since the afternoon is measured against
    // the set direction.
    before = AngleBetween(set, noon) + 1e-3f;
    for (int time : {1200, 1330, 1500, 1730, 1800})
    {
        const float now = AngleBetween(set, sunAt(time));
        EXPECT_LT(now, before) << time;
        before = now;
    }
    // Before its rise the sun is below it, farther from noon.
    EXPECT_GT(AngleBetween(noon, sunAt(300)), AngleBetween(noon, rise) + 0.1f);

    // The way is the share of the hours, minutes counted as hundredths of an
    // hour: 07:30 from a 06:00 rise is as far as 03:00 from a midnight rise.
    CDayNightCycleManager early;
    early.SetSunTimeRise(0);
    // 03:00 is 300 of the 1200 from midnight to noon, a quarter. 07:30 counts as 750, so it is 150
    // of the 600 from 06:00 to noon, a quarter too.
    early.Initialize(nullptr, 300, 12.0f, true);
    EXPECT_NEAR(0.0f, AngleBetween(early.SunDirectionNow(), sunAt(730)), 1e-3f);
    early.SetCurrentTime(600);
    // The same at the half: 600 of 1200 on the early cycle, and 300 of 600 at 09:00 on the other.
    EXPECT_NEAR(0.0f, AngleBetween(early.SunDirectionNow(), sunAt(900)), 1e-3f);

    // A rise at noon or a set before it would divide by nothing: the default times hold.
    cycle.SetSunTimeRise(1200);
    cycle.SetSunTimeSet(1100);
    // 1200 is not before noon and 1100 is not after it, so the sun runs from 600 to 2400. The 1800
    // set earlier is gone and does not come back.
    EXPECT_NEAR(0.0f, AngleBetween(rise, sunAt(600)), 1e-3f);
    EXPECT_NEAR(0.0f, AngleBetween(set, sunAt(2400)), 1e-3f);
}

TEST(DayNightCycleManagerTest, EachMinuteSetsTheSunsShadowsColoursAndWayAndTheSceneAmbientLight)
{
    DayNightFakeScene scene;
    CDayNightCycleManager cycle;
    // The scene is set before Initialize; from here the ambient light goes to it while the other
    // colours go to the sun.
    cycle.SetScene(&scene);
    cycle.SetTimeToShowShadows(600);
    cycle.SetTimeToHideShadows(1800);
    DayNightSun sun;
    cycle.Initialize(&sun, 500, 12.0f, true);
    EXPECT_TRUE(sun.castShadows) << "the sun's own shadow setting at the start";

    struct SCase
    {
        std::int16_t from;
        std::int16_t to;
        bool shadows;
    };
    // Both ends are left out: with show at 600 and hide at 1800 the shadows are off at 06:00, on
    // from 06:01 to 17:59 and off at 18:00.
    for (const SCase& one : {SCase{559, 600, false}, SCase{600, 601, true}, SCase{1758, 1759, true},
                             SCase{1759, 1800, false}})
    {
        SCOPED_TRACE(one.to);
        // The time is set one minute early and then run forward, because it is the passing minute
        // that updates the sun; setting the clock alone is not what is tested.
        cycle.SetCurrentTime(one.from);
        RunMinutes(cycle, 1);
        ASSERT_EQ(one.to, cycle.GetCurrentTime());
        EXPECT_EQ(one.shadows, sun.castShadows);
    }

    // At 07:30 the sun has the blend of its keys, the scene the ambient blend.
    cycle.SetDiffuseLightPower(2, 0.5f);
    // Powers of 0.5 and 1.5 on keys 2 and 3 make 1.0 at 07:30, the value expected on the sun
    // below.
    cycle.SetDiffuseLightPower(3, 1.5f);
    cycle.SetCurrentTime(729);
    // RunMinutes left the factor at 60. At 12 the 5000 ms below are 60 game seconds, exactly one
    // minute.
    cycle.SetTimeFactor(12.0f);
    cycle.Update(5000);
    ASSERT_EQ(730, cycle.GetCurrentTime());
    ExpectColourNear(cycle.InterpolateKeys(cycle.GetDiffuseKeys()).colour, sun.diffuse);
    ExpectColourNear(cycle.InterpolateKeys(cycle.GetSpecularKeys()).colour, sun.specular);
    EXPECT_NEAR(1.0f, sun.powerScale, 1e-5f);
    ExpectColourNear(cycle.InterpolateKeys(cycle.GetAmbientKeys()).colour, scene.ambient);

    // The sun turns over one game minute of real time, frame by frame.
    const CVector3 from = sun.direction;
    // Read while the clock stands at 07:30, because the second half of the turn completes another
    // minute and moves the clock on.
    const CVector3 target = cycle.SunDirectionNow();
    cycle.Update(2500);   // half of the 5 s a game minute takes at factor 12
    // After half the time, half of the angle must be left; the wide tolerance leaves room for how
    // the turn is blended.
    EXPECT_NEAR(AngleBetween(from, target) / 2, AngleBetween(sun.direction, target), 0.05f);
    cycle.Update(2500);
    EXPECT_NEAR(0.0f, AngleBetween(sun.direction, target), 1e-3f);
}

TEST(DayNightCycleManagerTest, TimeOfDayIsAppliedAtOnceWithASunAndReleaseGivesTheLightsTheirColoursBack)
{
    DayNightFakeScene scene;
    CDayNightCycleManager cycle;
    cycle.SetScene(&scene);
    // Without a sun both ApplyTimeOfDay and Release must leave the scene's ambient light alone,
    // though a scene is set.
    cycle.Initialize(nullptr, 1200, 12.0f, true);
    cycle.ApplyTimeOfDay();
    EXPECT_EQ(0, scene.ambientSets) << "without a sun nothing at all";
    cycle.Release();
    EXPECT_EQ(0, scene.ambientSets) << "and nothing to give back";

    DayNightSun sun;
    // Kept before the cycle touches the light, as this is the colour Release must bring back.
    const CColourValue firstAmbient = scene.ambient;
    // Initializing again after a Release is allowed. The sun's colours at this moment are the ones
    // that Release returns.
    cycle.Initialize(&sun, 1200, 12.0f, true);
    cycle.ApplyTimeOfDay();
    EXPECT_NEAR(0.0f, AngleBetween(cycle.GetSunMiddayDirection(), sun.direction), 1e-3f);
    // At 12:00 no blending takes place: slot 4 is the noon key itself.
    ExpectColourNear(cycle.GetDiffuseColour(4), sun.diffuse);
    ExpectColourNear(cycle.GetAmbientColour(4), scene.ambient);
    EXPECT_EQ(1200, cycle.GetCurrentTime()) << "applying does not move the clock";

    cycle.Release();
    // The half and quarter greys are the values a DayNightSun is built with.
    ExpectColourNear(CColourValue(0.5f, 0.5f, 0.5f, 1.0f), sun.diffuse);
    ExpectColourNear(CColourValue(0.25f, 0.25f, 0.25f, 1.0f), sun.specular);
    ExpectColourNear(firstAmbient, scene.ambient);
    EXPECT_EQ(nullptr, cycle.GetSun());
}

// ---------------------------------------------------------------------------
// the presets file

/// A project folder of its own with its Bin and templates folders, handed
/// to the game as the project's place.
class DayNightPresetsFileTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // The base creates the temporary folder, whose path the lines below build on.
        TempFolderTest::SetUp();
        std::filesystem::create_directories(folder + "/Bin");
        std::filesystem::create_directories(folder + "/Common/Templates");
        // The game is told the Bin folder, while the presets lie beside it under Common/Templates.
        // No presets file exists until a test writes one or a cycle saves.
        place.folder = folder + "/Bin";
        path = folder + "/Common/Templates/DayNight.presets";
    }
    void WritePresets(const std::string& text) { TestSupport::WriteFile(path, text); }
    static Core::CCoreProperty* Add(Core::CPropertiesCollection& preset, const std::string& name,
                                    Core::COREPROPERTY_TYPE type, const std::string& value)
    {
        Core::CCoreProperty* property = preset.AddProperty(name);
        // The type is set before the value, so the value is stored under the type it is meant for.
        // AddProperty does not look for an existing name, and a second call with the same name
        // adds a second property.
        property->SetType(type);
        property->SetValue(value);
        return property;
    }

    GameFaceFakes::CHandedPlace place;
    // Declared before handedLog, which takes its address; members are destroyed in reverse order,
    // so the log outlives the hand-over.
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    std::string path;
};

TEST_F(DayNightPresetsFileTest, SavedPresetsAreSectionsOfSortedTypedKeysAndReadBackAsTheyWere)
{
    {
        CDayNightCycleManager cycle;
        // The constructor itself reads the presets file, so the state of the file when a cycle is
        // built decides what it holds.
        EXPECT_TRUE(cycle.GetPresets().empty()) << "no file, no presets";
        Core::CPropertiesCollection* rain = cycle.GetOrCreatePreset("HeavyRain");
        Add(*rain, "Weather_preset", Core::CPT_STRING, "HeavyRain");
        // A colour is one number with red in the lowest byte, then green, then blue: here red 55,
        // green 58 and blue 100, which the file shows as 0.215686, 0.227451 and 0.392157.
        Add(*rain, "AmbientColour_00_00", Core::CPT_COLOUR, std::to_string(100 * 65536 + 58 * 256 + 55));
        Add(*rain, "DiffuseLightPower_00_00", Core::CPT_FLOAT, "1.000000");
        Add(*rain, "Weather_preset", Core::CPT_STRING, "Shadowed") ;   // the first of a name wins
        Core::CPropertiesCollection* dusk = cycle.GetOrCreatePreset("Dusk");
        Add(*dusk, "DiffuseColour_09_00", Core::CPT_COLOUR, std::to_string(32 * 65536 + 104 * 256 + 255));
        Add(*dusk, "Sun_time_set", Core::CPT_INT, "1900");
        cycle.GetOrCreatePreset("Empty");
        EXPECT_TRUE(cycle.SavePresets());
    }
    // Sections are numbered in the order of creation and the keys within one are sorted by name,
    // so "Name" stands between the others. A preset with nothing but a name is written too.
    EXPECT_EQ("[Preset0]\r\n"
              "AmbientColour_00_00 = CPT_COLOUR:0.215686,0.227451,0.392157\r\n"
              "DiffuseLightPower_00_00 = CPT_FLOAT:1.000000\r\n"
              "Name = CPT_STRING:HeavyRain\r\n"
              "Weather_preset = CPT_STRING:HeavyRain\r\n"
              "[/Preset0]\r\n\r\n"
              "[Preset1]\r\n"
              "DiffuseColour_09_00 = CPT_COLOUR:1.000000,0.407843,0.125490\r\n"
              "Name = CPT_STRING:Dusk\r\n"
              "Sun_time_set = CPT_INT:1900\r\n"
              "[/Preset1]\r\n\r\n"
              "[Preset2]\r\n"
              "Name = CPT_STRING:Empty\r\n"
              "[/Preset2]\r\n\r\n",
              TestSupport::ReadFile(path));

    // A second cycle reads the file that the first one wrote; the first is already destroyed, so
    // nothing can come from its memory.
    const CDayNightCycleManager cycle;
    ASSERT_EQ(3u, cycle.GetPresets().size());
    const Core::CPropertiesCollection* rain = cycle.FindPreset("HeavyRain");
    ASSERT_NE(nullptr, rain);
    EXPECT_EQ(Core::CPT_STRING, rain->GetProperty("Weather_preset")->GetType());
    EXPECT_EQ("HeavyRain", rain->GetProperty("Weather_preset")->GetValue());
    EXPECT_EQ(Core::CPT_FLOAT, rain->GetProperty("DiffuseLightPower_00_00")->GetType());
    // Six decimals truncated back: 55 (0.215686) comes back as 54, 58 and 100 as themselves.
    EXPECT_EQ(std::to_string(100 * 65536 + 58 * 256 + 54), rain->GetProperty("AmbientColour_00_00")->GetValue());
    const Core::CPropertiesCollection* dusk = cycle.FindPreset("Dusk");
    ASSERT_NE(nullptr, dusk);
    EXPECT_EQ(Core::CPT_COLOUR, dusk->GetProperty("DiffuseColour_09_00")->GetType());
    // 104 went out as 0.407843, which comes back as 103.99...: truncated, one less; 32 as 31.
    EXPECT_EQ(std::to_string(31 * 65536 + 103 * 256 + 255), dusk->GetProperty("DiffuseColour_09_00")->GetValue());
    EXPECT_EQ(Core::CPT_INT, dusk->GetProperty("Sun_time_set")->GetType());
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(DayNightPresetsFileTest, ReadingStopsAtTheFirstGapAndTakesUntypedValuesShortColoursAndRepeatedNames)
{
    WritePresets("[Preset0]\r\nName = HeavyRain\r\nAmbientColour_03_00 = CPT_COLOUR:1,0.5\r\n"
                 "Odd = CPT_NOSUCHTYPE:x:y\r\n[/Preset0]\r\n\r\n"
                 "[Preset1]\r\nName = CPT_STRING:HeavyRain\r\nWeather_preset = CPT_STRING:AfterRain\r\n[/Preset1]\r\n\r\n"
                 "[Preset3]\r\nName = CPT_STRING:Hidden\r\n[/Preset3]\r\n\r\n");
    const CDayNightCycleManager cycle;
    // Section numbers are tried upward from 0 until one is missing, so Preset3 is never reached.
    // Two sections with the same name share one preset.
    ASSERT_EQ(1u, cycle.GetPresets().size()) << "Preset3 lies behind the gap; Preset1 fills HeavyRain again";
    const Core::CPropertiesCollection* rain = cycle.FindPreset("HeavyRain");
    ASSERT_NE(nullptr, rain);
    // "Name" and "Weather_preset" from the later section remain; the colour and "Odd" of the
    // earlier one are gone.
    EXPECT_EQ(2, rain->GetNumProperties()) << "the later section replaces the earlier one's properties";
    EXPECT_EQ("AfterRain", rain->GetProperty("Weather_preset")->GetValue());

    // Written again without the repeated section, so that the first section's own values can be
    // looked at.
    WritePresets("[Preset0]\r\nName = HeavyRain\r\nAmbientColour_03_00 = CPT_COLOUR:1,0.5\r\n"
                 "Odd = CPT_NOSUCHTYPE:x:y\r\n[/Preset0]\r\n\r\n");
    const CDayNightCycleManager again;
    const Core::CPropertiesCollection* untyped = again.FindPreset("HeavyRain");
    ASSERT_NE(nullptr, untyped);
    Core::CPropertiesCollection plain;
    // Shows which type AddProperty gives by itself, so the comparison does not depend on a fixed
    // type.
    const Core::CCoreProperty* fresh = plain.AddProperty("Fresh");
    EXPECT_EQ(fresh->GetType(), untyped->GetProperty("Name")->GetType()) << "no type given: AddProperty's own";
    // Red 1, green 0.5 and the missing blue 1: bytes 255, 127, 255.
    EXPECT_EQ(std::to_string(255 * 65536 + 127 * 256 + 255), untyped->GetProperty("AmbientColour_03_00")->GetValue());
    // A type name that is not known gives CPT_NONE, and the value is all that follows the first
    // colon, so the second colon stays in it.
    EXPECT_EQ(Core::CPT_NONE, untyped->GetProperty("Odd")->GetType());
    EXPECT_EQ("x:y", untyped->GetProperty("Odd")->GetValue());
}

TEST_F(DayNightPresetsFileTest, APresetWhoseSunWouldNotCrossNoonGetsTheDefaultTimesWithAWarning)
{
    // The first preset's sun rises at noon, which is too late, and sets at 11:30, before noon. The
    // second clears noon by one minute on either side, the tightest times that are accepted.
    WritePresets("[Preset0]\r\nName = CPT_STRING:Backwards\r\nSun_time_rise = CPT_INT:1200\r\n"
                 "Sun_time_set = CPT_INT:1130\r\n[/Preset0]\r\n\r\n"
                 "[Preset1]\r\nName = CPT_STRING:Fine\r\nSun_time_rise = CPT_INT:1159\r\n"
                 "Sun_time_set = CPT_INT:1201\r\n[/Preset1]\r\n\r\n");
    const CDayNightCycleManager cycle;
    const Core::CPropertiesCollection* backwards = cycle.FindPreset("Backwards");
    ASSERT_NE(nullptr, backwards);
    // Both times are replaced in the preset's own properties, so a reader of the preset sees the
    // corrected values.
    EXPECT_EQ("600", backwards->GetProperty("Sun_time_rise")->GetValue());
    EXPECT_EQ("2400", backwards->GetProperty("Sun_time_set")->GetValue());
    const Core::CPropertiesCollection* fine = cycle.FindPreset("Fine");
    ASSERT_NE(nullptr, fine);
    EXPECT_EQ("1159", fine->GetProperty("Sun_time_rise")->GetValue());
    EXPECT_EQ("1201", fine->GetProperty("Sun_time_set")->GetValue());
    // Two lines in all, and both name the wrong preset, so the accepted one is passed without a
    // warning.
    ASSERT_EQ(2u, log.Lines().size()) << log.Text();
    for (const auto& line : log.Lines())
    {
        EXPECT_EQ(Core::LMT_WARNING, line.second);
        EXPECT_NE(std::string::npos, line.first.find("\"Backwards\"")) << line.first;
    }
}

TEST_F(DayNightPresetsFileTest, ASaveThatCannotBeWrittenOrAFileThatCouldNotBeReadKeepsTheFile)
{
    const std::string old = "[Preset0]\r\nName = CPT_STRING:Kept\r\n[/Preset0]\r\n\r\n";
    WritePresets(old);
    {
        CDayNightCycleManager cycle;
        // Makes sure the old file was really read, so the refusal below is due to the bad value
        // and not to a failed read.
        ASSERT_NE(nullptr, cycle.FindPreset("Kept"));
        // A value that would break the file's lines refuses the whole save.
        Add(*cycle.GetOrCreatePreset("Broken"), "Background_sound_name", Core::CPT_STRING, "rain\r\n[Preset9]");
        EXPECT_FALSE(cycle.SavePresets());
    }
    // The good preset is not saved alone: the file keeps the exact bytes it had.
    EXPECT_EQ(old, TestSupport::ReadFile(path));
    EXPECT_EQ(1, log.Count("the old file is kept")) << log.Text();

    // A presets "file" that cannot be read is not replaced by the presets the game has.
    std::filesystem::remove(path);
    // A folder at the file's path exists but cannot be read as a file. The folder inside keeps it
    // from being empty, so a plain remove would not clear it away either.
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/inside");
    CDayNightCycleManager cycle;
    EXPECT_TRUE(cycle.GetPresets().empty());
    cycle.GetOrCreatePreset("New");
    // The preset "New" could be written as it is; the save is refused because of the failed read
    // when the cycle was built.
    EXPECT_FALSE(cycle.SavePresets());
    EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
    EXPECT_EQ(1, log.Count("could not be read")) << log.Text();
}

// The scene lists every preset by its "Name" (which throws for a preset
// without one): a section that has none is refused, the presets around it
// are read, and the file, which holds more than was read, is not replaced.
TEST_F(DayNightPresetsFileTest, ASectionWithoutANameIsRefusedAndTheFileKept)
{
    const std::string sample =
        TestSupport::ReadFile(TestSupport::SampleFolder() + "/Common/Templates/DayNight.presets");
    struct SRow
    {
        const char* damage;
        std::string text;
        std::vector<std::string> read;   ///< the presets read, in order
    };
    // In both rows the section at fault is Preset1, which the expected warning names. The first
    // row ends inside it, and the second gives it a "Name" with no value and a good section after
    // it.
    const SRow rows[] = {
        {"the sample cut at half", sample.substr(0, sample.size() / 2), {"ClearAutumn"}},
        {"an empty name between two presets",
         "[Preset0]\r\nName = CPT_STRING:Dawn\r\n[/Preset0]\r\n[Preset1]\r\nName = CPT_STRING:\r\n"
         "Sun_time_rise = CPT_INT:500\r\n[/Preset1]\r\n[Preset2]\r\nName = CPT_STRING:Dusk\r\n[/Preset2]\r\n",
         {"Dawn", "Dusk"}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        // The log belongs to the whole test, so it is emptied for each row before its one warning
        // is counted.
        log.Clear();
        WritePresets(row.text);
        CDayNightCycleManager cycle;
        std::vector<std::string> read;
        for (Core::CPropertiesCollection* preset : cycle.GetPresets())
            ASSERT_NO_THROW(read.push_back(preset->GetPropertyValue("Name")));
        // Unlike a missing section number, a section without a name does not end the reading:
        // "Dusk" behind it is still read.
        EXPECT_EQ(row.read, read);
        ASSERT_EQ(1u, log.Lines().size()) << log.Text();
        EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
        EXPECT_EQ(1, log.Count("The day/night preset section \"Preset1\" of ")) << log.Text();
        EXPECT_EQ(1, log.Count("DayNight.presets has no \"Name\": the section is not read (the day and night keeps "
                               "its defaults), and a save will not replace the file"))
            << log.Text();
        // A save would lose the refused section, so it fails and the file stays byte for byte as
        // it was.
        EXPECT_FALSE(cycle.SavePresets());
        EXPECT_EQ(row.text, TestSupport::ReadFile(path));
    }
}

TEST(DayNightCycleManagerTest, TheSamplePresetsNameTheWeathersTheSeasonsChooseAndAllLoadWithoutAWarning)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    // The sample's Bin folder is handed over before the cycle is built, since the constructor
    // reads the presets.
    const GameFaceFakes::CHandedPlace place(TestSupport::SampleFolder() + "/Bin");
    const CDayNightCycleManager cycle;
    ASSERT_EQ(3u, cycle.GetPresets().size());
    for (const char* name : {"HeavyRain", "HeavySnow", "ClearAutumn"})
    {
        SCOPED_TRACE(name);
        const Core::CPropertiesCollection* preset = cycle.FindPreset(name);
        ASSERT_NE(nullptr, preset);
        // In the sample the preset and the weather it names are called the same, which lets a
        // season or a weather find its preset by name.
        EXPECT_EQ(name, preset->GetProperty("Weather_preset")->GetValue());
        // Every day/night setting but the clock's own two.
        EXPECT_EQ(1 + 50 - 2, preset->GetNumProperties());
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

// ---------------------------------------------------------------------------
// seasons, weather and lightning

TEST(DayNightCycleManagerTest, SeasonsSelectTheirPresetOnlyWhenAskedAndWeathersBringTheirSeason)
{
    CDayNightCycleManager cycle;
    // These presets hold nothing but their names, so what follows tests the choice of a preset and
    // not its settings.
    for (const char* name : {"HeavyRain", "HeavySnow", "ClearAutumn"})
        cycle.GetOrCreatePreset(name);
    DayNightFakeScene scene;
    cycle.SetScene(&scene);
    EXPECT_EQ("autumn", cycle.GetSeason());

    // A weather sets its season and selects the preset of its own name in one call, without
    // showing anything yet.
    cycle.SetWeatherPreset("HeavySnow");
    EXPECT_EQ("winter", cycle.GetSeason());
    EXPECT_EQ(cycle.FindPreset("HeavySnow"), cycle.GetCurrentPreset());
    EXPECT_EQ("HeavySnow", cycle.GetWeatherPreset());
    EXPECT_TRUE(scene.stage.calls.empty()) << "nothing shows before ApplyWeather";

    struct SCase
    {
        const char* season;
        bool apply;
        const char* preset;   ///< current afterwards
    };
    // The rows run on one cycle, each from the state the last one left. "autumn" without apply
    // keeps the snow preset, and "summer", which has no preset, keeps the one that winter
    // selected.
    const SCase cases[] = {
        {"autumn", false, "HeavySnow"}, {"autumn", true, "HeavyRain"},  {"spring", true, "ClearAutumn"},
        {"winter", true, "HeavySnow"},  {"summer", true, "HeavySnow"},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::string(one.season) + (one.apply ? " applied" : ""));
        cycle.SetSeason(one.season, one.apply);
        EXPECT_EQ(one.season, cycle.GetSeason());
        EXPECT_EQ(cycle.FindPreset(one.preset), cycle.GetCurrentPreset());
    }
    // A weather may lack a preset of its name: the season still changes, here from summer to
    // autumn, while the current preset stays.
    cycle.SetWeatherPreset("BeforeRain");
    EXPECT_EQ("autumn", cycle.GetSeason());
    EXPECT_EQ(cycle.FindPreset("HeavySnow"), cycle.GetCurrentPreset()) << "no such preset keeps the current one";
    // Leaves the season as BeforeRain set it above.
    cycle.SetWeatherPreset("Sewer");
    EXPECT_EQ("autumn", cycle.GetSeason()) << "the sewer has no season";
}

TEST(DayNightCycleManagerTest, EachWeatherShowsItsParticlesMaterialsBloomAndLightning)
{
    struct SCase
    {
        const char* weather;
        std::vector<std::string> calls;
    };
    // The calls come in a fixed order: particles, season, wet look, snow, bloom, then lightning.
    // The sewer is wet without lightning, and BeforeRain has lightning while still dry.
    const SCase cases[] = {
        {"HeavySnow", {"Particles HeavySnow", "Season winter", "Wet 1 32", "Snow on", "Bloom 0.250000"}},
        {"HeavyRain",
         {"Particles HeavyRain", "Season autumn", "Wet 7 128", "Snow off", "Bloom 1.000000", "CreateLightning"}},
        {"AfterRain",
         {"Particles AfterRain", "Season autumn", "Wet 7 128", "Snow off", "Bloom 1.000000", "CreateLightning"}},
        {"BeforeRain",
         {"Particles BeforeRain", "Season autumn", "Wet 1 32", "Snow off", "Bloom 1.000000", "CreateLightning"}},
        {"Sewer", {"Particles Sewer", "Season autumn", "Wet 7 128", "Snow off", "Bloom 1.000000"}},
        {"ClearAutumn", {"Particles ClearAutumn", "Season autumn", "Wet 1 32", "Snow off", "Bloom 1.000000"}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.weather);
        DayNightFakeScene scene;
        CDayNightCycleManager cycle;
        cycle.SetScene(&scene);
        DayNightSun sun;
        // The setting is off, but the light is switched on by hand after Initialize, so shadows
        // that are off afterwards must come from ApplyWeather.
        cycle.SetSunCastShadows(false);
        cycle.Initialize(&sun, 1200, 12.0f, true);
        sun.castShadows = true;
        cycle.SetWeatherPreset(one.weather);
        cycle.ApplyWeather();
        EXPECT_EQ(one.calls, scene.stage.calls);
        EXPECT_FALSE(sun.castShadows) << "the weather sets the sun's own shadow setting";
        const Ashgrave::CWeather& weather = cycle.GetWeather();
        EXPECT_EQ(std::string(one.weather) == "AfterRain", weather.IsLightningWithoutFlash());
        // AfterRain and BeforeRain strike less often: their extra wait is 60 where the other
        // weathers have 30.
        const bool later = std::string(one.weather) == "AfterRain" || std::string(one.weather) == "BeforeRain";
        EXPECT_EQ(later ? 60 : 30, weather.GetLightningExtraWait());

        // A weather without lightning takes it away, after the bloom.
        const bool struck = scene.stage.HasLightning();
        // Emptied so that the last entry below belongs to the change to ClearAutumn.
        scene.stage.calls.clear();
        cycle.SetWeatherPreset("ClearAutumn");
        cycle.ApplyWeather();
        // Where there was lightning its removal is the last call. Otherwise the stage records no
        // removal, and the bloom remains last.
        EXPECT_EQ(struck ? "RemoveLightning" : "Bloom 1.000000", scene.stage.calls.back());
        EXPECT_FALSE(scene.stage.HasLightning());
        cycle.Release();
        // Release ends with the stage dropping its particle systems, which may not outlive the
        // scene.
        EXPECT_EQ("Forget", scene.stage.calls.back());
    }
}

TEST(DayNightCycleManagerTest, ABuildingShowsTheDryLookOfTheWeatherAndLeavingItBringsTheWeatherBack)
{
    struct SCase
    {
        const char* weather;
        std::vector<std::string> inside;
        std::vector<std::string> outside;
    };
    // Going inside changes only what the weather had altered: HeavyRain is dried, HeavySnow gets
    // the full bloom back, and the sewer just stops its emitters. Coming out, the emitters are
    // switched on last.
    const SCase cases[] = {
        {"HeavyRain", {"Emitters off", "Wet 1 32", "Bloom 1.000000"}, {"Wet 7 128", "Bloom 1.000000", "Emitters on"}},
        {"HeavySnow", {"Emitters off", "Bloom 1.000000"}, {"Bloom 0.250000", "Emitters on"}},
        {"Sewer", {"Emitters off"}, {"Wet 7 128", "Bloom 1.000000", "Emitters on"}},
        {"BeforeRain", {"Emitters off", "Bloom 1.000000"}, {"Bloom 1.000000", "Emitters on"}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.weather);
        DayNightFakeScene scene;
        CDayNightCycleManager cycle;
        cycle.SetScene(&scene);
        cycle.SetWeatherPreset(one.weather);
        // False stands for inside a building and true for outside. The cycle starts as being
        // outside, so the first false already counts as a change.
        cycle.ShowWeatherLook(false);
        EXPECT_EQ(one.inside, scene.stage.calls);
        // Repeating the same state must not reach the stage again.
        cycle.ShowWeatherLook(false);
        EXPECT_EQ(one.inside, scene.stage.calls) << "once per change";
        scene.stage.calls.clear();
        cycle.ShowWeatherLook(true);
        EXPECT_EQ(one.outside, scene.stage.calls);
        EXPECT_EQ(one.weather, cycle.GetWeatherPreset()) << "the weather goes on";
    }
}

/// Runs the lightning of `weather` for `seconds` in frames of 100 ms.
std::vector<std::string> StrikesOver(const char* weather, int enemies, int seconds)
{
    // The lightning state is shared by all weathers of the process, so it is reset, and the random
    // source seeded, to make each run independent of the tests before it.
    Ashgrave::CWeather::ResetLightningState();
    Ashgrave::RpgGame().GetRandom().Seed(94);
    DayNightFakeScene scene;
    scene.stage.enemies = enemies;
    CDayNightCycleManager cycle;
    cycle.SetScene(&scene);
    cycle.Initialize(nullptr, 1200, 12.0f, true);
    cycle.SetWeatherPreset(weather);
    cycle.ApplyWeather();
    // Drops the calls made by showing the weather, so that the list returned holds nothing but the
    // lightning's own.
    scene.stage.calls.clear();
    std::vector<std::string> strikes;
    for (int frame = 0; frame < seconds * 10; ++frame)
    {
        // With frames of 100 ms, frame 61 is about 6 seconds into the run.
        cycle.Update(100);
        for (const std::string& call : scene.stage.calls)
            strikes.push_back(std::to_string(frame) + " " + call);
        // Emptied after every frame, so each call is listed once, under the frame in which it
        // came.
        scene.stage.calls.clear();
    }
    // Flash positions are fractions of the view around its middle, from -0.5 up to 0.49; the small
    // addition allows for float rounding.
    for (std::size_t i = 0; i < scene.stage.flashX.size(); ++i)
    {
        EXPECT_GE(scene.stage.flashX[i], -0.5f);
        EXPECT_LE(scene.stage.flashX[i], 0.49f + 1e-6f);
        EXPECT_GE(scene.stage.flashZ[i], -0.5f);
        EXPECT_LE(scene.stage.flashZ[i], 0.49f + 1e-6f);
    }
    // One update per frame in rain, so 600 seconds give 6000, and none at all in other weathers.
    EXPECT_EQ(Ashgrave::CWeather::IsRain(weather) ? seconds * 10 : 0, scene.stage.lightningUpdates)
        << "the manager drives the lightning actor in rain";
    return strikes;
}

TEST(DayNightCycleManagerTest, RainStrikesAfterAPauseFlashesForASecondAndThundersButNotBeforeManyEnemies)
{
    struct SCase
    {
        const char* weather;
        int enemies;
        bool flashes;
        // The shortest pause is 5 seconds and the longest 4 more than the extra wait: 30 + 4 = 34,
        // or 60 + 4 = 64.
        int longestPause;   ///< seconds between a thunder and the next flash period
    };
    // Two enemies on the screen still allow a flash, three or more do not. AfterRain thunders
    // without light whatever the number of enemies.
    const SCase cases[] = {
        {"HeavyRain", 0, true, 34}, {"BeforeRain", 2, true, 64}, {"AfterRain", 0, false, 64}, {"HeavyRain", 4, false, 34},
        {"HeavyRain", 3, false, 34},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::string(one.weather) + " with " + std::to_string(one.enemies) + " enemies");
        const std::vector<std::string> strikes = StrikesOver(one.weather, one.enemies, 600);
        std::vector<int> thunders;
        int flashes = 0;
        for (const std::string& strike : strikes)
        {
            // Each entry is the frame number, a space and the call; stoi reads the number and
            // stops at the space.
            const int frame = std::stoi(strike);
            const std::string call = strike.substr(strike.find(' ') + 1);
            if (call == "Flash")
                ++flashes;
            else if (call.rfind("Thunder ", 0) == 0)
            {
                thunders.push_back(frame);
                // The text behind "Thunder " is the number handed to the stage, which must stay
                // below 5.
                EXPECT_LT(std::stoi(call.substr(8)), 5);
            }
            else
                EXPECT_EQ("Hide", call);
        }
        // Even with the longest pause, about 65 seconds from thunder to thunder, 600 seconds hold
        // nine, so eight is a floor that any draw reaches.
        ASSERT_GE(thunders.size(), 8u);
        // The first strike waits five seconds, flashes one second: thunder near 6 s.
        EXPECT_NEAR(61, thunders[0], 3);
        for (std::size_t i = 1; i < thunders.size(); ++i)
        {
            const int gap = thunders[i] - thunders[i - 1];
            // From thunder to thunder runs a pause and one second of flash: at least (5 + 1) * 10
            // = 60 frames, with 2 frames of tolerance.
            EXPECT_GE(gap, (5 + 1) * 10 - 2);
            // The upper end works the same way: for HeavyRain (34 + 1) * 10 + 4 = 354 frames.
            EXPECT_LE(gap, (one.longestPause + 1) * 10 + 4);
        }
        if (one.flashes)
        {
            // Two strikes in three show light.
            EXPECT_GT(flashes, static_cast<int>(thunders.size()) / 3);
            // Fewer flashes than thunders means that some strikes are heard without being seen,
            // even when the screen has few enemies.
            EXPECT_LT(flashes, static_cast<int>(thunders.size()));
        }
        else
            EXPECT_EQ(0, flashes);
    }
    // In a dry weather nothing strikes.
    EXPECT_TRUE(StrikesOver("ClearAutumn", 0, 30).empty());
}

TEST(DayNightCycleManagerTest, ALoadedWeatherIsPickedAmongThoseThatMayFollowItInItsSeason)
{
    // A fixed seed gives the same draws in every run, so the sets below cannot differ from one run
    // to the next.
    Ashgrave::RpgGame().GetRandom().Seed(7);
    struct SCase
    {
        const char* season;
        const char* given;
        std::set<std::string> candidates;
    };
    // In autumn the given weather may stay or give way to those listed with it, and one that is
    // not known opens all four. A weather that does not belong to the season gives an empty name,
    // as does any asked for in summer here.
    const SCase cases[] = {
        {"autumn", "HeavyRain", {"HeavyRain", "ClearAutumn", "AfterRain"}},
        {"autumn", "ClearAutumn", {"ClearAutumn", "BeforeRain"}},
        {"autumn", "BeforeRain", {"ClearAutumn", "HeavyRain", "BeforeRain"}},
        {"autumn", "AfterRain", {"ClearAutumn", "HeavyRain", "AfterRain"}},
        {"autumn", "Fog", {"BeforeRain", "ClearAutumn", "HeavyRain", "AfterRain"}},
        {"winter", "HeavySnow", {"HeavySnow"}},
        {"winter", "HeavyRain", {""}},
        {"spring", "ClearAutumn", {"ClearAutumn"}},
        {"spring", "HeavyRain", {""}},
        {"summer", "ClearAutumn", {""}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::string(one.season) + " " + one.given);
        std::set<std::string> seen;
        // A hundred draws for at most four candidates are enough for each of them to turn up.
        for (int draw = 0; draw < 100; ++draw)
            seen.insert(Ashgrave::CWeather::PickRandomWeather(one.season, one.given));
        // Comparing whole sets fails both for a weather that should not follow and for one that
        // never came.
        EXPECT_EQ(one.candidates, seen);
    }
}

// ---------------------------------------------------------------------------
// the save chunk

/// A save file in a folder of its own, with the day and night's scene.
class DayNightSaveTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        file = folder + "/game.sav";
        // The cycle finds the save manager through the scene and registers with it in Initialize,
        // so this must be set before a test initializes one.
        scene.saves = &saves;
    }

    /// Every saved chance, in the record's order.
    static std::vector<float> Chances()
    {
        std::vector<float> all;
        for (int kind = 0; kind < 11; ++kind)
        {
            const Ashgrave::SMutationChances* c = Ashgrave::CEnemyMutationChances::KindAt(kind);
            // Six values for each of the 11 kinds make 66, in the order SetChances reads them
            // back; a change in one needs the same change in the other.
            all.insert(all.end(), {c->speed, c->defence, c->hand, c->health, c->leader, c->growth});
        }
        return all;
    }
    static void SetChances(const std::vector<float>& all)
    {
        for (int kind = 0; kind < 11; ++kind)
        {
            Ashgrave::SMutationChances* c = Ashgrave::CEnemyMutationChances::KindAt(kind);
            // Each kind's six values start at the kind times 6, so kind 2 begins at index 12.
            const float* row = &all[static_cast<std::size_t>(kind) * 6];
            c->speed = row[0];
            c->defence = row[1];
            c->hand = row[2];
            c->health = row[3];
            c->leader = row[4];
            c->growth = row[5];
        }
    }
    void TearDown() override
    {
        // The chances are shared by the whole process and the tests overwrite them, so the values
        // found at the start are put back for the tests that follow.
        if (!kept.empty())
            SetChances(kept);
        TempFolderTest::TearDown();
    }
    /// Presets naming their weather, as the scene copies them.
    static void AddWeatherPresets(CDayNightCycleManager& cycle)
    {
        // BeforeRain has no preset here; the loads in these tests begin from HeavySnow or
        // AfterRain, neither of which leads to it.
        for (const char* name : {"HeavyRain", "ClearAutumn", "AfterRain", "HeavySnow"})
        {
            Core::CCoreProperty* weather = cycle.GetOrCreatePreset(name)->AddProperty("Weather_preset");
            // The value matches the preset's name, so the fake scene hands the cycle the same
            // weather when it copies the preset.
            weather->SetValue(name);
        }
    }

    // Declared before the scene that points to it, so it is still alive when the scene is
    // destroyed.
    Ashgrave::CLoadSaveManager saves;
    DayNightFakeScene scene;
    std::string file;
    // Filled when the fixture is constructed, before SetUp and before a test changes a chance.
    std::vector<float> kept = Chances();
};

TEST_F(DayNightSaveTest, ARecordRestoresSeasonWeatherTimeAndTheEnemiesChances)
{
    // The record's size and the helpers above rest on 11 kinds; another number would make the
    // checks below meaningless, so the test stops here.
    ASSERT_EQ(11, Ashgrave::CEnemyMutationChances::KindCount());
    std::vector<float> saved = kept;
    // The values run from 0.001 to 0.066, all different, so two fields swapped on the way through
    // the file would show.
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = 0.001f * static_cast<float>(i + 1);
    SetChances(saved);
    {
        CDayNightCycleManager cycle;
        AddWeatherPresets(cycle);
        cycle.SetScene(&scene);
        cycle.Initialize(nullptr, 0, 12.0f, true);
        // Initialize has registered the cycle with the scene's save manager, without which the
        // file would hold no record of it.
        ASSERT_EQ(&saves, cycle.GetOwner());
        cycle.SetWeatherPreset("HeavySnow");
        cycle.SetCurrentTime(1745);
        ASSERT_TRUE(saves.SerializeFile(file, false));
        // Release takes the cycle out of the save manager, so the next one is again the single
        // object there, as the file expects.
        cycle.Release();
        EXPECT_EQ(nullptr, cycle.GetOwner());
    }
    // 5 marker bytes, then 4 + 4 + "winter" + 128 + 4 + 66 * 4 bytes.
    const std::string bytes = TestSupport::ReadFile(file);
    // The parts are the version (4), the season's length (4), "winter" (6), the weather's fixed
    // field (128), the time (4) and 66 chances (264), together 410 bytes.
    ASSERT_GE(bytes.size(), 4u + 4u + 6u + 128u + 4u + 264u);
    // The length of 20 is given because the text holds zero bytes, which would otherwise end it
    // early: 4 + 6 + 9 for "HeavySnow" and one zero.
    EXPECT_NE(std::string::npos, bytes.find(std::string("\x06\0\0\0winterHeavySnow\0", 20)));

    // The shared chances go back to their first values, so the saved ones can only return through
    // the load.
    SetChances(kept);
    CDayNightCycleManager cycle;
    AddWeatherPresets(cycle);
    cycle.SetScene(&scene);
    cycle.Initialize(nullptr, 300, 12.0f, true);
    scene.stage.calls.clear();
    // From now on the scene copies a preset's weather back into the cycle, as in the game. Loading
    // thus meets the weather twice, from the record and from the preset, and must still show it
    // once.
    scene.copiesInto = &cycle;
    // Initialize may already have shown a weather, so the count is taken as a difference.
    const int shownBefore = cycle.GetWeatherApplications();
    ASSERT_TRUE(saves.SerializeFile(file, true));
    EXPECT_EQ(1, cycle.GetWeatherApplications() - shownBefore) << "the loaded weather shows once";
    EXPECT_EQ("winter", cycle.GetSeason());
    EXPECT_EQ("HeavySnow", cycle.GetWeatherPreset());
    EXPECT_EQ(cycle.FindPreset("HeavySnow"), cycle.GetCurrentPreset());
    // The scene is told the loaded preset exactly once.
    EXPECT_EQ(std::vector<std::string>{"HeavySnow"}, scene.presetsSet);
    EXPECT_EQ(1745, cycle.GetCurrentTime());
    // The gathered seconds are not kept: after a load the clock starts at the full minute 17:45.
    EXPECT_EQ(0.0f, cycle.GetSecondAccumulator());
    EXPECT_EQ(saved, Chances());
    ASSERT_FALSE(scene.stage.calls.empty());
    EXPECT_EQ("Particles HeavySnow", scene.stage.calls.front()) << "the loaded weather is applied";
}

// A record whose version or an enemy chance is no finite number, or whose
// season runs past the end, is refused naming its field, before the day and
// night change anything.
TEST_F(DayNightSaveTest, ARealThatIsNoNumberOrASeasonPastTheEndIsRefusedAndNothingChanges)
{
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    std::vector<float> saved = kept;
    // Other values than those in place, so a chance taken over from the refused record would be
    // noticed.
    for (std::size_t i = 0; i < saved.size(); ++i)
        saved[i] = 0.002f * static_cast<float>(i + 1);
    SetChances(saved);
    {
        CDayNightCycleManager cycle;
        AddWeatherPresets(cycle);
        cycle.SetScene(&scene);
        cycle.Initialize(nullptr, 0, 12.0f, true);
        cycle.SetWeatherPreset("HeavySnow");
        cycle.SetCurrentTime(1745);
        ASSERT_TRUE(saves.SerializeFile(file, false));
        cycle.Release();
    }
    const std::string bytes = TestSupport::ReadFile(file);
    // The season's length and text mark a place in the file from which the other fields are
    // counted.
    const std::size_t season = bytes.find(std::string("\x06\0\0\0winter", 10));
    ASSERT_NE(std::string::npos, season);
    // Past the length (4), "winter" (6), the weather's field (128) and the time (4): the chances
    // begin 142 bytes after the season's length.
    const std::size_t chances = season + 4 + 6 + 128 + 4;
    // Overwrites four bytes in a copy, so each row starts from the intact file and its length does
    // not change.
    const auto replaced = [&bytes](std::size_t at, const std::string& with) {
        std::string damaged = bytes;
        return damaged.replace(at, 4, with);
    };
    // The number's four bytes as they lie in memory, the form in which they stand in the file.
    const auto bits = [](int value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    struct SRow
    {
        const char* what;
        std::string bytes;
        const char* line;
    };
    // The version lies 4 bytes before the season's length. 0x7FC00000 is a float that is no number
    // and 0x7F800000 is infinity. Index 8 falls into the second kind, as each has six values.
    // Behind the season's length follow 6 + 128 + 4 + 264 = 402 bytes.
    const SRow rows[] = {
        {"a version that is no number", replaced(season - 4, bits(0x7FC00000)),
         "holds nan in its field ' version ', which is not a finite number"},
        {"an infinite chance", replaced(chances + 4 * 8, bits(0x7F800000)),
         "holds inf in its field ' chances[1].value ', which is not a finite number"},
        {"a season past the end", replaced(season, bits(1000000)), "holds a text length of 1000000 with 402 bytes left"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        TestSupport::WriteFile(file, row.bytes);
        // Puts the usual chances back before each load, so that equality with them afterwards
        // means the record left them alone.
        SetChances(kept);
        CDayNightCycleManager cycle;
        AddWeatherPresets(cycle);
        cycle.SetScene(&scene);
        cycle.Initialize(nullptr, 300, 12.0f, true);
        // Season and weather are noted after Initialize, the last step before the load that is
        // meant to change nothing.
        const std::string season0 = cycle.GetSeason();
        const std::string weather = cycle.GetWeatherPreset();
        log.Clear();
        EXPECT_FALSE(saves.SerializeFile(file, true));
        EXPECT_TRUE(log.Contains(std::string("the day and night save record ") + row.line +
                                 "; the day and night keep their state"))
            << log.Text();
        EXPECT_EQ(kept, Chances());
        EXPECT_EQ(season0, cycle.GetSeason());
        EXPECT_EQ(weather, cycle.GetWeatherPreset());
        // The 300 given to Initialize remains, not the 1745 of the record: fields that were good
        // are not taken over either.
        EXPECT_EQ(300, cycle.GetCurrentTime());
        // The refused file is also found under a name ending in ".damaged" with the same bytes. It
        // is removed again so the next row cannot pass on this row's copy.
        EXPECT_EQ(row.bytes, TestSupport::ReadFile(file + ".damaged"));
        std::filesystem::remove(file + ".damaged");
        cycle.Release();
    }
}

/// A record as version 0.3 wrote it: no season.
class DayNightOldRecord : public Ashgrave::CSerializableInterface
{
public:
    bool Serialize(bool) override
    {
        // The version goes first as the bits of a float, written as a whole number of four bytes.
        WriteInt32(FloatBits(0.3f));
        // The weather follows the version directly, where a newer record has the season's length
        // and text.
        WriteText128(std::string("AfterRain"));
        WriteInt32(2130);
        // Six chances for each of 11 kinds, all 0.5, so the load can be checked against one
        // repeated value.
        for (int i = 0; i < 66; ++i)
            WriteInt32(FloatBits(0.5f));
        return true;
    }
};

TEST_F(DayNightSaveTest, AnOlderRecordSkipsTheSeasonAndAWaveModeOrASewerTreatsTheWeatherItsOwnWay)
{
    {
        // A manager of its own writes the file with this record as its single object, in place of
        // the cycle's.
        Ashgrave::CLoadSaveManager oldSaves;
        DayNightOldRecord record;
        oldSaves.RegisterObject(&record);
        ASSERT_TRUE(oldSaves.SerializeFile(file, false));
        // The record is declared after the manager and destroyed first, so it must be taken out
        // before the block ends.
        oldSaves.UnregisterObject(&record);
    }
    {
        CDayNightCycleManager cycle;
        AddWeatherPresets(cycle);
        cycle.SetScene(&scene);
        cycle.Initialize(nullptr, 0, 12.0f, true);
        // Set to something other than the default autumn, so a season kept through the load can be
        // told from one reset to the default.
        cycle.SetSeason("winter", false);
        ASSERT_TRUE(saves.SerializeFile(file, true));
        EXPECT_EQ("winter", cycle.GetSeason()) << "a 0.3 record has no season";
        EXPECT_EQ("AfterRain", cycle.GetWeatherPreset());
        EXPECT_EQ(2130, cycle.GetCurrentTime());
        EXPECT_EQ(std::vector<float>(66, 0.5f), Chances());
        cycle.Release();
    }

    // In a wave mode the saved weather may give way to another of its season.
    std::set<std::string> loaded;
    Ashgrave::RpgGame().GetRandom().Seed(3);
    // Thirty loads of the same file, ten in each of the three modes, each by a new cycle that
    // starts in autumn.
    for (int mode : {2, 4, 6})
        for (int round = 0; round < 10; ++round)
        {
            CDayNightCycleManager cycle;
            AddWeatherPresets(cycle);
            scene.mode = mode;
            cycle.SetScene(&scene);
            cycle.Initialize(nullptr, 0, 12.0f, true);
            ASSERT_TRUE(saves.SerializeFile(file, true));
            loaded.insert(cycle.GetWeatherPreset());
            cycle.Release();
        }
    // These are the weathers that may follow AfterRain in autumn, the saved one among them; seeing
    // all three shows that the load really draws.
    EXPECT_EQ((std::set<std::string>{"ClearAutumn", "HeavyRain", "AfterRain"}), loaded);

    // A sewer reads the weather but keeps its own.
    scene.mode = 2;
    // The earlier loads have recorded names here, and the check below is that the sewer's load
    // adds none.
    scene.presetsSet.clear();
    CDayNightCycleManager cycle;
    AddWeatherPresets(cycle);
    cycle.SetScene(&scene);
    cycle.Initialize(nullptr, 0, 12.0f, true);
    // Chosen before the load, because the cycle's own weather decides whether the saved one is
    // taken.
    cycle.SetWeatherPreset("Sewer");
    ASSERT_TRUE(saves.SerializeFile(file, true));
    EXPECT_EQ("Sewer", cycle.GetWeatherPreset());
    // There is no preset called "Sewer", and the load must not select the record's AfterRain
    // either.
    EXPECT_EQ(nullptr, cycle.GetCurrentPreset());
    EXPECT_TRUE(scene.presetsSet.empty());
    // The time is still taken from the record; it is the weather alone that the sewer keeps.
    EXPECT_EQ(2130, cycle.GetCurrentTime());
}

// ---------------------------------------------------------------------------
// the weather on the graphics

/// A constant a program has.
class WeatherConstantDefinition : public TorvaneApi::IGPUConstantDefinition
{
public:
    // The getters describe a single float and the setters drop what they are given; the tests look
    // at whether a definition is found, not at what it says.
    TorvaneApi::IGPUNamedConstants* GetParent() override { return nullptr; }
    void SetConstantType(TorvaneApi::GPU_CONSTANT_TYPE) override {}
    TorvaneApi::GPU_CONSTANT_TYPE GetConstantType() override { return TorvaneApi::GPU_CONSTANT_TYPE(); }
    void SetPhysicalIndex(unsigned int) override {}
    unsigned int GetPhysicalIndex() override { return 0; }
    void SetElementSize(unsigned int) override {}
    unsigned int GetElementSize() override { return 1; }
    void SetArraySize(unsigned int) override {}
    unsigned int GetArraySize() override { return 1; }
    bool IsFloat() override { return true; }
    bool IsSampler() override { return false; }
};

/// A program's parameters that know some constants; setting another one
/// fails as the renderer's own parameters do, with an exception of its own.
class WeatherParameters : public GameGraphicsFakes::CStubGpuParameters
{
public:
    explicit WeatherParameters(std::set<std::string> theKnown) : known(std::move(theKnown)) {}
    TorvaneApi::IGPUConstantDefinition* FindNamedConstantDefinition(const std::string& name, bool) override
    {
        // An unknown name throws instead of returning null, so code that asks must be ready to
        // catch it.
        if (known.count(name) == 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No constant " + name, "test", "test", __LINE__);
        return &definition;
    }
    using CStubGpuParameters::SetNamedConstant;
    void SetNamedConstant(const std::string& name, float value) override
    {
        // This exception is of another type than the one thrown by the search above, so code that
        // handles just that one would let it through. The caller has to look the constant up
        // before setting it.
        if (known.count(name) == 0)
            throw std::runtime_error("Parameter called " + name + " does not exist");
        values[name] = value;
    }

    std::set<std::string> known;
    std::map<std::string, float> values;
    WeatherConstantDefinition definition;
};

class WeatherUnit : public ResourceStubs::CStubTextureUnitState
{
public:
    explicit WeatherUnit(const std::string& name) { SetName(name); }
};

/// A pass lit per light or not, with a program of some constants or none, and named texture units.
class WeatherPass : public ResourceStubs::CStubPass
{
public:
    // The constants a program knows, its presence and the light setting are given separately, so
    // each condition of the stage can be tested by itself.
    WeatherPass(bool theLitPerLight, bool programmed, std::set<std::string> constants,
                const std::vector<std::string>& unitNames)
        : litPerLight(theLitPerLight), hasProgram(programmed), parameters(std::move(constants))
    {
        for (const std::string& name : unitNames)
            units.push_back(std::make_unique<WeatherUnit>(name));
        // Both texts start as "-", so a pass the wet look never reached answers "- -".
        AddProperty("Specular_light_alpha")->SetValue("-");
        AddProperty("Shininess")->SetValue("-");
    }
    bool GetIteratePerLight() override { return litPerLight; }
    TorvaneApi::IGPUProgramParameters* GetFragmentProgramParameters() override
    {
        // Null stands for a pass without a fragment program, which the stage must check before
        // using the parameters.
        return hasProgram ? &parameters : nullptr;
    }
    std::uint32_t GetNumTextureUnitStates() override { return static_cast<std::uint32_t>(units.size()); }
    // An index past the end throws from at, so a loop that runs too far fails the test.
    TorvaneApi::ITextureUnitState* GetTextureUnitState(unsigned short index) override { return units.at(index).get(); }
    /// The wet look's two texts, "alpha shininess".
    std::string Wet() { return GetPropertyValue("Specular_light_alpha") + " " + GetPropertyValue("Shininess"); }

    bool litPerLight;
    bool hasProgram;
    WeatherParameters parameters;
    std::vector<std::unique_ptr<WeatherUnit>> units;
};

class WeatherTechnique : public ResourceStubs::CStubTechnique
{
public:
    TorvaneApi::IPass* GetPass(unsigned short index) override { return passes.at(index); }
    unsigned short GetNumPasses() override { return static_cast<unsigned short>(passes.size()); }
    // The passes belong to WeatherGraphics; the technique only points to them.
    std::vector<WeatherPass*> passes;
};

class WeatherMaterial : public ResourceStubs::CStubMaterial
{
public:
    explicit WeatherMaterial(std::vector<WeatherPass*> passes) { technique.passes = std::move(passes); }
    // There is one technique, and any other index gives null.
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }
    unsigned short GetNumTechniques() override { return 1; }
    WeatherTechnique technique;
};

class WeatherEmitter : public CStubParticleEmitter
{
public:
    void SetEnabled(bool on) override { enabled = on; }
    // Emitters start running, so a test can see that they were switched off.
    bool enabled = true;
};

/// A particle system of a weather (or of none, without the property).
class WeatherParticles : public CStubParticleSystem
{
public:
    explicit WeatherParticles(const char* weather)
    {
        // Without a weather the property is not added at all, which differs from having it with an
        // empty value.
        if (weather != nullptr)
            AddProperty("Weather")->SetValue(weather);
    }
    void SetVisible(bool shown) override { visible = shown ? 1 : 0; }
    // Two emitters in each system, so that stopping at the first would be noticed.
    unsigned short GetNumEmiters() override { return 2; }
    TorvaneApi::IParticleEmitter* GetEmitter(unsigned short index) override { return &emitters[index]; }

    // A number and not a bool, to keep a system that was hidden (0) apart from one that was never
    // asked (-1).
    int visible = -1;   ///< -1: never set
    WeatherEmitter emitters[2];
};

/// Materials, a bloom and particle systems of every kind the weather meets.
class WeatherGraphics : public CStubGraphicsInterface
{
public:
    // The bloom material is left out here and can be reached by its name alone.
    std::vector<TorvaneApi::IMaterial*> MaterialGetAll() override { return {&ground, &roof}; }
    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        // With hasBloom off the material is missing, and the throw is what the stage must cope
        // with then.
        if (name != "Ogre/Compositor/BloomBlend2" || !hasBloom)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No material " + name, "test", "test", __LINE__);
        return &bloom;
    }
    std::vector<TorvaneApi::IParticleSystem*> ParticleSystemGetAll() override { return {&rain, &snow, &smoke}; }

    // Meets every condition: lit per light, with a program that knows the constant and a "Snow"
    // unit. Each pass after it lacks something, which shows which condition keeps an effect away.
    WeatherPass snowyLit{true, true, {"SnowFactor"}, {"Base", "Snow"}};
    WeatherPass plainLit{true, true, {}, {"Base"}};
    // Takes the snow but not the wet look, as it has the constant and the unit but is not lit per
    // light.
    WeatherPass unlit{false, true, {"SnowFactor"}, {"Snow"}};
    // Has the "Snow" unit and is lit per light but has no program, so neither effect may reach it.
    WeatherPass fixedFunction{true, false, {}, {"Snow"}};
    WeatherPass blur{false, true, {"BlurWeight"}, {}};
    WeatherMaterial ground{{&snowyLit, &plainLit}};
    WeatherMaterial roof{{&unlit, &fixedFunction}};
    WeatherMaterial bloom{{&blur}};
    bool hasBloom = true;
    WeatherParticles rain{"HeavyRain"};
    WeatherParticles snow{"HeavySnow"};
    WeatherParticles smoke{nullptr};
};

class DayNightStageScene : public Ashgrave::CActorScene
{
public:
    DayNightStageScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
};

TEST(DayNightCycleManagerTest, OnTheGraphicsTheWeatherReachesOnlyThePassesSystemsAndConstantsMadeForIt)
{
    WeatherGraphics graphics;
    // Hands the fake graphics to the game for as long as this object lives, since the stage gets
    // no graphics of its own.
    GameFaceFakes::CHandedApis apis;
    apis.graphics = &graphics;
    DayNightStageScene scene;
    Ashgrave::CGraphicsWeatherStage stage(scene);

    // Every system with a weather is set, either shown or hidden; the smoke has none and keeps its
    // -1.
    stage.ShowWeatherParticles("HeavySnow");
    EXPECT_EQ(0, graphics.rain.visible);
    EXPECT_EQ(1, graphics.snow.visible);
    EXPECT_EQ(-1, graphics.smoke.visible) << "a system without a weather is left alone";
    // The emitters reached are those of the systems shown last, so the hidden rain keeps its own
    // running.
    stage.SetWeatherEmitters(false);
    EXPECT_FALSE(graphics.snow.emitters[0].enabled);
    EXPECT_FALSE(graphics.snow.emitters[1].enabled);
    EXPECT_TRUE(graphics.rain.emitters[0].enabled) << "only the weather's own systems";
    stage.SetWeatherEmitters(true);
    EXPECT_TRUE(graphics.snow.emitters[1].enabled);

    // Snow shows where a program knows it and a "Snow" unit is there; the
    // programs without the constant are not asked to take it.
    stage.SetSnowLook(true);
    // The whole map is compared, so a second constant set by mistake would fail here as well.
    EXPECT_EQ((std::map<std::string, float>{{"SnowFactor", 1.0f}}), graphics.snowyLit.parameters.values);
    EXPECT_EQ((std::map<std::string, float>{{"SnowFactor", 1.0f}}), graphics.unlit.parameters.values);
    // Setting the constant on this pass would have thrown, so getting this far already shows it
    // was asked first.
    EXPECT_TRUE(graphics.plainLit.parameters.values.empty());
    stage.SetSnowLook(false);
    // The constant is set to 0 and not left at 1, because the materials outlive the weather.
    EXPECT_EQ(0.0f, graphics.snowyLit.parameters.values["SnowFactor"]);
    EXPECT_EQ(0.0f, graphics.unlit.parameters.values["SnowFactor"]);

    // Rain wets the programmed passes lit per light.
    stage.SetWetLook("7", "128");
    EXPECT_EQ("7 128", graphics.snowyLit.Wet());
    EXPECT_EQ("7 128", graphics.plainLit.Wet());
    // The other two fail for different reasons: one is not lit per light, the other has no
    // program.
    EXPECT_EQ("- -", graphics.unlit.Wet());
    EXPECT_EQ("- -", graphics.fixedFunction.Wet());

    stage.SetBloomBlurWeight(0.25f);
    EXPECT_EQ(0.25f, graphics.blur.parameters.values["BlurWeight"]);
    graphics.hasBloom = false;
    // The missing material must not let an exception out, and the blur keeps the weight of the
    // call before.
    stage.SetBloomBlurWeight(1.0f);
    EXPECT_EQ(0.25f, graphics.blur.parameters.values["BlurWeight"]) << "no bloom, no blur";

    // The scene's end forgets the systems: the next weather's emitters are its own.
    stage.ForgetWeatherParticles();
    stage.SetWeatherEmitters(false);
    // The emitters were last switched on and stay so: after forgetting, no system is left for the
    // call to reach.
    EXPECT_TRUE(graphics.snow.emitters[0].enabled);
}

/// The sound module's calls that make or take a stream.
std::vector<std::string> StreamCalls(const TestSupport::CSoundInterfaceDouble& sound)
{
    // The sound double lists all the calls it gets, so the others are filtered out and their order
    // among themselves is kept.
    std::vector<std::string> found;
    for (const std::string& call : sound.GetCalls())
        if (call.find("SoundStream") != std::string::npos)
            found.push_back(call);
    return found;
}

TEST(DayNightCycleManagerTest, ShowingTheWeatherMakesTheSeasonTheBackgroundSoundOfTheScenesMusic)
{
    // No graphics: only the sound is looked at.
    TestSupport::CSoundInterfaceDouble sound;
    GameFaceFakes::CHandedApis apis;
    apis.sound = &sound;
    DayNightStageScene scene;
    // The scene owns this cycle, so it is held by reference, and a weather set on the scene
    // reaches the same object.
    CDayNightCycleManager& cycle = scene.GetDayNightCycle();
    struct SCase
    {
        const char* step;
        std::function<void()> act;
        std::vector<std::string> streamCalls;
        const char* background;   ///< the background stream's name afterwards; null for none
    };
    // The steps run in order on one scene, and each expects the stream that the step before left
    // playing. A new season removes the old stream before it adds its own.
    const SCase cases[] = {
        // A season alone is not shown: it waits for the weather.
        {"a new season", [&] { cycle.SetSeason("winter", true); }, {}, nullptr},
        {"the weather shown", [&] { cycle.ApplyWeather(); },
         {"SoundModule:SoundStreamAdd('winter', 'winter', false, 0)"}, "winter"},
        {"a weather of another season",
         [&] {
             cycle.SetWeatherPreset("HeavyRain");
             cycle.ApplyWeather();
         },
         {"SoundModule:SoundStreamRemove(winter)", "SoundModule:SoundStreamAdd('autumn', 'autumn', false, 0)"},
         "autumn"},
        // The scene's chosen weather shows at once while the cycle runs.
        {"the scene's weather row",
         [&] {
             cycle.Initialize(nullptr, 1200, 12.0f, true);
             // No ApplyWeather follows here: setting the scene's property shows the weather by
             // itself. The season is autumn again, yet its stream is removed and added anew.
             scene.SetPropertyValue("Weather_preset", "ClearAutumn", scene.GetCollection("DayNight_Cycle"));
         },
         {"SoundModule:SoundStreamRemove(autumn)", "SoundModule:SoundStreamAdd('autumn', 'autumn', false, 0)"},
         "autumn"},
        // No season keeps the sound that plays.
        {"no season",
         [&] {
             // An empty season asks for no sound of its own, so showing the weather makes no
             // stream call and the autumn sound stays.
             cycle.SetSeason("", false);
             cycle.ApplyWeather();
         },
         {}, "autumn"},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(one.step);
        // Emptied before each step, so the streams compared below are those of this step alone.
        sound.ClearCalls();
        one.act();
        EXPECT_EQ(one.streamCalls, StreamCalls(sound));
        TorvaneApi::ISoundStream* background = scene.GetMusicManager().GetBackgroundStream();
        EXPECT_EQ(one.background != nullptr ? one.background : "<none>",
                  background != nullptr ? std::string(background->GetName()) : "<none>");
    }
    // The fourth step initialized the cycle, and this ends it while the scene and the sound double
    // still exist.
    cycle.Release();
}

}
