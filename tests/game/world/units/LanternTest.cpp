// The lantern: how its light is made and fitted, the unit's switches and
// the player's toggle with its guard, the battery's charge and the light's
// power by level, the drain of the player's lit lantern and its doctrine
// bonuses, dimming and flicker.

#include "tests/game/support/UnitPartsFakes.h"

#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Lantern.h"

#include <TorvaneMath/Constants.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CLantern;

// Radians per degree, so the cone angles below can be written in degrees: 70 * kDegree is about
// 1.2217.
constexpr float kDegree = TorvaneMath::PI / 180.0f;

/// A unit placed in the world with its record bound.
class LanternUnit : public CBaseUnit
{
public:
    explicit LanternUnit(const std::string& name = "Unit") : CBaseUnit(name, nullptr, "TeammateUnit", nullptr)
    {
        BindRpgRecord();
        OnEnterWorld();
    }
    // A unit is a local of its test and so goes before the fixture's graphics; dropping the
    // lantern here means it never outlives the graphics that made its light.
    ~LanternUnit() override { DestroyLantern(); }
    // Resolves the effect's name to its index and adds the value to that bonus. Values are
    // percentages: 50 on "Lantern light spread" takes the 70 degree cone to 105.
    void Bonus(const char* effect, float value)
    {
        RpgRecord.doctrineBonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf(effect), value);
    }
};

class LanternTest : public ::testing::Test
{
protected:
    UnitPartsFakes::CGraphics graphics;
    UnitPartsFakes::CScene scene;
    // A shorthand for the light inside the fake graphics. The lanterns of a test share it, so the
    // checks on it speak of the lantern that wrote to it last.
    UnitPartsFakes::CLight& light = graphics.light;
};

TEST_F(LanternTest, TheUnitsLanternIsAWarmSpotlightInItsHandSwitchedOffAndWithoutShadows)
{
    LanternUnit unit("Hana");
    unit.CreateLantern();
    ASSERT_TRUE(unit.Lantern);
    EXPECT_EQ(std::vector<std::string>{"HanaLantern"}, graphics.lightNames);
    EXPECT_EQ(&unit, unit.Lantern->Owner);
    EXPECT_EQ(TorvaneApi::GLT_SPOTLIGHT, light.type);
    EXPECT_FLOAT_EQ(0.678f, light.diffuse.g);
    EXPECT_FLOAT_EQ(2.0f, light.power);
    EXPECT_FLOAT_EQ(4.0f, light.range);
    EXPECT_NEAR(70.0f * kDegree, light.outerRadians, 1e-5f);
    EXPECT_NEAR(40.0f * kDegree, light.innerRadians, 1e-5f);
    EXPECT_FALSE(light.castShadows);
    EXPECT_FALSE(light.visible);
    EXPECT_FALSE(light.IsSerializable()) << "a light made at run time is no part of the scene's files";
    EXPECT_FALSE(unit.IsLanternOn());
    EXPECT_FLOAT_EQ(CLantern::kFullBattery, unit.Lantern->Battery);

    // With a lantern already in place the call asks the graphics for nothing, so the list of names
    // stays at one.
    unit.CreateLantern();
    EXPECT_EQ(1u, graphics.lightNames.size()) << "a second lantern is not made";
    unit.DestroyLantern();
    EXPECT_FALSE(unit.Lantern);
    EXPECT_EQ(1, graphics.lightsRemoved);

    // From here the graphics give no light, and CreateLantern must leave the unit without a
    // lantern rather than with one that has no light.
    graphics.noLight = true;
    unit.CreateLantern();
    EXPECT_FALSE(unit.Lantern) << "no light, no lantern";
    EXPECT_FALSE(unit.IsLanternOn());
}

TEST_F(LanternTest, TheSwitchesShowAndHideTheLightAndAUnitWithoutALanternIgnoresThem)
{
    struct SCase
    {
        const char* what;
        std::function<void(LanternUnit&)> act;
        bool on;
    };
    // The last row never switches the lantern on: Revive lights it by itself, which is why it ends
    // lit although Faint came first.
    const SCase cases[] = {
        {"on", [](LanternUnit& u) { u.SwitchLanternOn(); }, true},
        {"on then off", [](LanternUnit& u) { u.SwitchLanternOn(); u.SwitchLanternOff(); }, false},
        {"hidden", [](LanternUnit& u) { u.SwitchLanternOn(); u.SetVisible(false); }, false},
        {"fainted", [](LanternUnit& u) { u.SwitchLanternOn(); u.Faint(); }, false},
        {"revived", [](LanternUnit& u) { u.Faint(); u.Revive(); }, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The unit without a lantern goes first. Its row only has to run through and stay off,
        // whatever the action is.
        LanternUnit bare;
        c.act(bare);
        EXPECT_FALSE(bare.IsLanternOn()) << "no lantern: always off";
        LanternUnit unit;
        unit.CreateLantern();
        c.act(unit);
        EXPECT_EQ(c.on, unit.IsLanternOn());
        EXPECT_EQ(c.on, light.visible);
    }
}

TEST_F(LanternTest, TheToggleSwitchesAtMostOncePerHalfSecondOfEventTime)
{
    LanternUnit unit;
    unit.CreateLantern();
    // The stamp starts at 0, as the game's does.
    unsigned int lastToggle = 0;
    struct SPress
    {
        unsigned int at;
        bool switched;
        bool on;
    };
    // A press counts only when more than 500 ms have passed since the last one that counted. 400
    // is too close to the stamp of 0; 1000 counts; 1500 is exactly 500 later and is refused; 1501
    // counts. The refused presses leave the stamp alone, else 1501 would be refused after 1500.
    const SPress presses[] = {{400, false, false},  {1000, true, true},  {1001, false, true}, {1500, false, true},
                              {1501, true, false}, {1700, false, false}, {2100, true, true}};
    for (const SPress& press : presses)
    {
        SCOPED_TRACE(press.at);
        EXPECT_EQ(press.switched, Ashgrave::ToggleLantern(unit, press.at, lastToggle));
        EXPECT_EQ(press.on, unit.IsLanternOn());
    }
    // A unit without a lantern stays off; the toggle still counts.
    LanternUnit bare;
    // 5000 is 2900 ms after the last counted press at 2100, so the guard lets it through and the
    // stamp moves even though nothing lights up.
    EXPECT_TRUE(Ashgrave::ToggleLantern(bare, 5000, lastToggle));
    EXPECT_FALSE(bare.IsLanternOn());
    EXPECT_EQ(5000u, lastToggle);
}

TEST_F(LanternTest, TheChargeStaysBetweenEmptyAndFullAndThePowerDimsBelowAFifth)
{
    struct SCase
    {
        const char* what;
        std::function<void(CLantern&)> act;
        float battery;
        float intensity;
    };
    // The charge is held in milliseconds while AddBatteryTime takes seconds: 20 s take 20000 from
    // 12960000 and leave 12940000. From 20 percent upwards the power is the full 2.0; below that
    // it is the percentage divided by ten, so 15 percent gives 1.5 and 5 percent gives 0.5.
    const SCase cases[] = {
        {"20 s used", [](CLantern& l) { l.AddBatteryTime(-20.0f); }, 12940000.0f, 2.0f},
        {"more than is left", [](CLantern& l) { l.AddBatteryTime(-20000.0f); }, 0.0f, 0.0f},
        {"a full one takes no more", [](CLantern& l) { l.AddBatteryTime(100.0f); }, CLantern::kFullBattery, 2.0f},
        {"15 percent", [](CLantern& l) { l.SetBatteryLevel(15.0f); }, 1944000.0f, 1.5f},
        {"100 percent", [](CLantern& l) { l.SetBatteryLevel(100.0f); }, CLantern::kFullBattery, 2.0f},
        {"a tenth", [](CLantern& l) { l.SetBatteryLevel(10.0f); }, 1296000.0f, 1.0f},
        {"a twentieth", [](CLantern& l) { l.SetBatteryLevel(5.0f); }, 648000.0f, 0.5f},
        {"a fifth", [](CLantern& l) { l.SetBatteryLevel(20.0f); }, 2592000.0f, 2.0f},
        {"a tenth by time",
         [](CLantern& l) { l.AddBatteryTime(-(CLantern::kFullBattery * 0.9f) / 1000.0f); }, 1296000.0f, 1.0f},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The unit only serves as the owner here; the lantern under test is a separate local, not
        // the unit's own.
        LanternUnit unit;
        CLantern lantern;
        ASSERT_TRUE(lantern.Create(nullptr, nullptr, "Unit", &unit));
        c.act(lantern);
        // Near 13 million a float can only step by whole numbers, so the charge is compared to
        // within 1.
        EXPECT_NEAR(c.battery, lantern.Battery, 1.0f);
        EXPECT_NEAR(c.intensity, lantern.Intensity, 1e-4f);
        EXPECT_NEAR(c.intensity, light.power, 1e-4f);
        // The unit's destructor takes down its own lantern only, so this one has to be destroyed
        // by hand.
        lantern.Destroy();
    }
}

TEST_F(LanternTest, OnlyThePlayersLitLanternDrainsByItsDoctrinesAndTheScenesTimeFactor)
{
    struct SCase
    {
        const char* what;
        bool player;
        bool lit;
        float drained;
    };
    const SCase cases[] = {{"the player's lit lantern", true, true, 30.0f},
                           {"the player's lantern switched off", true, false, 0.0f},
                           {"a teammate's lit lantern", false, true, 0.0f}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        LanternUnit unit;
        // The teammate's case gets the bonus too. For the player, 40 ms less 25 percent is the 30
        // expected above.
        unit.Bonus("Battery consumption", 25.0f);
        scene.player = c.player ? &unit : nullptr;
        unit.CreateLantern();
        if (c.lit)
            unit.SwitchLanternOn();
        unit.Lantern->Update(40);
        EXPECT_FLOAT_EQ(CLantern::kFullBattery - c.drained, unit.Lantern->Battery);
        // The unit ends with this round, so the scene must not keep pointing at it.
        scene.player = nullptr;
    }
}

TEST_F(LanternTest, ThePlayersDoctrinesWidenAndLengthenTheBeamOnce)
{
    LanternUnit unit;
    unit.Bonus("Lantern light spread", 50.0f);
    unit.Bonus("Lantern light distance", 25.0f);
    scene.player = &unit;
    unit.CreateLantern();
    unit.SwitchLanternOn();
    // Counted after the lantern was made and switched on, so that only the calls made by Update
    // are measured.
    const int coneCalls = light.coneCalls;
    const int rangeCalls = light.rangeCalls;
    unit.Lantern->Update(40);
    // The outer cone grows by half, from 70 to 105 degrees, and the inner one by the same 35
    // degrees, from 40 to 75, so the soft edge stays 30 degrees wide. The range goes from 4 to 5,
    // a quarter more.
    EXPECT_NEAR(105.0f * kDegree, light.outerRadians, 1e-4f);
    EXPECT_NEAR(75.0f * kDegree, light.innerRadians, 1e-4f);
    EXPECT_FLOAT_EQ(5.0f, light.range);
    unit.Lantern->Update(40);
    EXPECT_EQ(coneCalls + 1, light.coneCalls) << "an unchanged cone is not set again";
    EXPECT_EQ(rangeCalls + 1, light.rangeCalls) << "an unchanged range is not set again";
    scene.player = nullptr;
}

TEST_F(LanternTest, AnEmptyBatteryPutsTheLightOutOnlyOnceItWouldGoBelowNothing)
{
    LanternUnit unit;
    scene.player = &unit;
    unit.CreateLantern();
    unit.SwitchLanternOn();
    unit.Lantern->SetBatteryLevel(0.0f);
    // No time passes, so the charge is exactly 0 and not below it.
    unit.Lantern->Update(0);
    EXPECT_TRUE(unit.IsLanternOn()) << "exactly empty keeps the light on";
    EXPECT_FLOAT_EQ(0.0f, unit.Lantern->Intensity);
    // 16 ms more would take the charge below 0: the light goes out and the charge is held at 0.
    unit.Lantern->Update(16);
    EXPECT_FALSE(unit.IsLanternOn());
    EXPECT_FLOAT_EQ(0.0f, unit.Lantern->Battery);
    scene.player = nullptr;
}

TEST_F(LanternTest, BelowThreeFifthsThePowerFlickersAroundTheIntensityAboutTenTimesASecond)
{
    struct SCase
    {
        float percent;
        bool flickers;
    };
    // 60 percent is the limit and does not flicker itself. At 25 percent the power is not dimmed
    // yet, so that row shows flicker apart from dimming.
    for (const SCase c : {SCase{50.0f, true}, SCase{25.0f, true}, SCase{60.0f, false}, SCase{90.0f, false}})
    {
        SCOPED_TRACE(c.percent);
        LanternUnit unit;
        unit.CreateLantern();
        unit.SwitchLanternOn();
        unit.Lantern->SetBatteryLevel(c.percent);
        const float intensity = unit.Lantern->Intensity;
        int draws = 0;
        // A fixed seed makes the draws the same on each run.
        std::srand(7);
        float last = light.power;
        for (int frame = 0; frame < 100; ++frame)
        {
            // A marker far outside what a draw can give. If it is still there after the update,
            // this frame drew no new power.
            light.power = -100.0f;
            unit.Lantern->Update(10);
            if (light.power != -100.0f)
            {
                ++draws;
                // A draw lies from 0.5 below to 0.49 above the intensity; at 2.0 that is 1.5 to
                // 2.49, with a little room for rounding.
                EXPECT_GE(light.power, intensity - 0.5f - 1e-4f);
                EXPECT_LE(light.power, intensity + 0.49f + 1e-4f);
                last = light.power;
            }
            else
                light.power = last;
        }
        EXPECT_FLOAT_EQ(intensity, unit.Lantern->Intensity) << "the intensity itself is not redrawn";
        if (c.flickers)
        {
            // 100 frames of 10 ms make one second, so about ten draws are due. The margin allows
            // for how the interval falls on the frames.
            EXPECT_GE(draws, 8) << "one second of frames";
            EXPECT_LE(draws, 12);
        }
        else
            EXPECT_EQ(0, draws);
    }
}

}
