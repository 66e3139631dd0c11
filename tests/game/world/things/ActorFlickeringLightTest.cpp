// The flickering light over the logic module's own "Light" components and
// lights that keep what they are set to, with the C library's generator
// seeded: the pause and the period, the bands the jumps fall in, how often
// they come, the ranges below a hundredth, the continuous drift, the
// jitter of shadow casters only, what attaching, detaching, enabling,
// disabling and a scene's load and save do, and the properties.

#include "game/base/GamePause.h"
#include "game/world/things/ActorFlickeringLight.h"

#include "tests/support/BuiltInComponents.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubLight.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <TorvaneApi/ComponentsScene.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorFlickeringLight;
using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

/// A light that keeps its colours, power and place.
class CKeptLight : public CStubLight
{
public:
    CKeptLight(float thePower, bool shadows) : power(thePower), castShadows(shadows) {}
    void SetDiffuseColour(const CColourValue& colour) override { diffuse = colour; }
    CColourValue GetDiffuseColour() override { return diffuse; }
    void SetSpecularColour(const CColourValue& colour) override { specular = colour; }
    CColourValue GetSpecularColour() override { return specular; }
    void SetPowerScale(float thePower) override { power = thePower; }
    float GetPowerScale() override { return power; }
    void SetPosition(const CVector3& place) override { position = place; }
    CVector3 GetPosition() override { return position; }
    bool GetCastShadows() override { return castShadows; }

    // Red, green and blue start apart, and the colour test subtracts each channel's own start
    // (0.5, 0.4 and 0.2 as literals) to see that one offset moved them all. Changing a value here
    // means changing it there.
    CColourValue diffuse{0.5f, 0.4f, 0.3f, 1.0f};
    CColourValue specular{0.2f, 0.2f, 0.2f, 1.0f};
    float power;
    // Has to stay equal to kHome, which the position checks compare against.
    CVector3 position{1.0f, 2.0f, 3.0f};
    bool castShadows;
};

/// The game's pause as the test sets it.
class CHandedPause : public Ashgrave::IGamePause
{
public:
    bool IsPaused() const override { return paused; }
    bool paused = false;

private:
    // No test passes the pause to an actor, so this member is what lets the actor see `paused`.
    Ashgrave::CHandedFace<Ashgrave::IGamePause> handed{*this};
};

/// The place every light starts at.
const CVector3 kHome(1.0f, 2.0f, 3.0f);
/// The update step of the tests, in milliseconds.
const int kStep = 100;

class ActorFlickeringLightTest : public ::testing::Test
{
protected:
    // Reseeding before each test keeps a test's draws independent of which tests ran earlier. The
    // sequence for a given seed still differs between C libraries, so the tests check bands and
    // counts with slack, not exact values.
    void SetUp() override { std::srand(93); }

    /// A new light of that power attached to the actor through its own "Light" component.
    CKeptLight& Attach(float power = 2.0f, bool shadows = false)
    {
        // Each light has its own allocation, so references returned earlier stay valid when the
        // vector grows; the detaching test holds two at once.
        lights.push_back(std::make_unique<CKeptLight>(power, shadows));
        // The number is taken after the push, so the first light is "Lamp1" and the second
        // "Lamp2", the name the detaching test removes by.
        auto& component = components.Make<TorvaneApi::IComponentLight>(
            "Light", "Lamp" + std::to_string(lights.size()));
        // The light goes into the component before the component joins the actor, because
        // attaching already captures the light's values.
        component.SetComponentObject(lights.back().get());
        actor.ComponentAdd(&component);
        return *lights.back();
    }

    void Set(const std::string& name, const std::string& value) { actor.SetPropertyValue(name, value); }

    /// The updates of one period, `seen` called after each but the last
    /// (the one that ends it); their count.
    template <class Seen>
    int RunPeriod(Seen seen)
    {
        // Call this once the period has begun. From a pause that the first update does not end, it
        // would return 1 without having called `seen`.
        int updates = 0;
        for (;;)
        {
            actor.Update(kStep);
            ++updates;
            // The update that ends the period has already put the captured values back, so it is
            // counted but not shown to `seen`. A 3000 ms period at 100 ms a step gives 30 updates
            // and 29 calls.
            if (actor.GetFlickerState() != CActorFlickeringLight::kFlickering)
                return updates;
            seen();
            // The longest period used here, 10000 ms, takes 100 updates, so passing 1000 means the
            // state is stuck.
            if (updates > 1000)
            {
                // A fatal assertion returns without a value and cannot be used in a function that
                // returns int, hence the recorded failure and the explicit return.
                ADD_FAILURE() << "the period does not end";
                return updates;
            }
        }
    }

    // Members are destroyed in reverse order: the actor first, then the components, then the
    // lights they point to, and the pause last. Keep this order so that nothing outlives what it
    // refers to.
    CHandedPause pause;
    std::vector<std::unique_ptr<CKeptLight>> lights;
    TestSupport::CBuiltInComponents components;
    CActorFlickeringLight actor{"Flicker", nullptr, "ActorFlickeringLight", nullptr};
};

/// Whether `offset` is a whole number of hundredths within one of the bands.
bool InBands(float offset, float lowFrom, float lowTo, float highFrom, float highTo)
{
    // Subtracting floats leaves a small error, so 2.37 - 2.0 gives roughly 36.99999 hundredths and
    // must still pass, while 37.5 must not.
    const float hundredths = offset * 100.0f;
    if (std::fabs(hundredths - std::round(hundredths)) > 0.01f)
        return false;
    // The slack of 0.0001 is far below the step of 0.01, so the neighbouring hundredth cannot slip
    // in: with a band ending at 0, an offset of 0.01 is refused.
    return (offset >= lowFrom - 1e-4f && offset <= lowTo + 1e-4f) ||
           (offset >= highFrom - 1e-4f && offset <= highTo + 1e-4f);
}

TEST_F(ActorFlickeringLightTest, TheDefaultLightPausesThenJumpsItsPowerInBandsAboutHalfTheTimeThenReturns)
{
    CKeptLight& lamp = Attach(2.0f);
    ASSERT_EQ(CActorFlickeringLight::kWaiting, actor.GetFlickerState()) << "a light was attached";

    // The pause: 5 s of nothing.
    int paused = 0;
    while (actor.GetFlickerState() == CActorFlickeringLight::kWaiting)
    {
        actor.Update(kStep);
        paused += kStep;
        // This also covers the fiftieth update, the one that ends the pause: it changes the state
        // but must not jump yet.
        EXPECT_EQ(2.0f, lamp.power);
        // Fatal, so that a pause that never ends cannot loop forever.
        ASSERT_LE(paused, 5000);
    }
    EXPECT_EQ(5000, paused);

    // The period: 3 s, jumps around the captured power in two bands (a
    // light keeps its last jump until the next).
    int jumps = 0;
    float before = lamp.power;
    const int updates = RunPeriod([&] {
        const float offset = lamp.power - 2.0f;
        // The bands fit a draw of 0 to 99 hundredths, for the default power range of 1, whose
        // lower half is turned negative: 0 to 49 become 0 to -0.49, and 50 to 99 stay 0.50 to
        // 0.99.
        EXPECT_TRUE(InBands(offset, -0.49f, 0.0f, 0.50f, 0.99f)) << offset;
        // Only a changed value shows as a jump, so one that lands on the same power again goes
        // uncounted.
        jumps += lamp.power != before ? 1 : 0;
        before = lamp.power;
        EXPECT_EQ(kHome, lamp.position) << "a light without shadows stays";
    });
    EXPECT_EQ(30, updates);
    // At the default 50 percent, the 29 updates seen should bring about 14 jumps; the limits leave
    // room for another library's sequence.
    EXPECT_GE(jumps, 8);
    EXPECT_LE(jumps, 22) << "about half the updates";
    EXPECT_EQ(2.0f, lamp.power) << "the period ends at the captured power";
    EXPECT_EQ(CActorFlickeringLight::kWaiting, actor.GetFlickerState());
    // The time starts again from zero, so the next pause runs its full length.
    EXPECT_EQ(0, actor.GetElapsed());
    EXPECT_FLOAT_EQ(0.5f, lamp.diffuse.r) << "a colour range of 0 leaves the colours";
}

TEST_F(ActorFlickeringLightTest, TheChanceMakesEveryUpdateOfThePeriodFlickerOrNone)
{
    struct SCase
    {
        const char* percent;
        bool everyUpdate;
    };
    // That 99 is enough for every update fits a roll of 0 to 99 which passes when it is not above
    // the percentage. Under that comparison 0 would still let a roll of 0 through, so the case for
    // none uses -1.
    for (const SCase& one : {SCase{"99", true}, SCase{"100", true}, SCase{"-1", false}})
    {
        SCOPED_TRACE(one.percent);
        CActorFlickeringLight flicker("Flicker", nullptr, "ActorFlickeringLight", nullptr);
        CKeptLight caster(1.0f, true);
        CKeptLight plain(1.0f, false);
        TestSupport::CBuiltInComponents lamps;
        for (CKeptLight* light : {&caster, &plain})
        {
            auto& component = lamps.Make<TorvaneApi::IComponentLight>("Light", light == &caster ? "A" : "B");
            component.SetComponentObject(light);
            flicker.ComponentAdd(&component);
        }
        flicker.SetPropertyValue("Flicker_percent", one.percent);
        flicker.SetPropertyValue("Flicker_timeout", "0");
        flicker.SetPropertyValue("Animate_light_position", "False");
        // With a timeout of 0 the first update ends the pause and does nothing more; jitter can
        // start with the next one.
        flicker.Update(kStep);
        ASSERT_EQ(CActorFlickeringLight::kFlickering, flicker.GetFlickerState());
        int moved = 0;
        int updates = 0;
        // Stops one short of the thirtieth update, which would end the period and put the caster
        // back home, spoiling the count.
        while (flicker.GetFlickerState() == CActorFlickeringLight::kFlickering && updates < 29)
        {
            flicker.Update(kStep);
            ++updates;
            const CVector3 off = caster.position - kHome;
            // One moved axis is enough. The expected 29 out of 29 therefore also needs no draw
            // that is zero on all three axes.
            moved += off != CVector3(0.0f, 0.0f, 0.0f) ? 1 : 0;
            for (float axis : {off.x, off.y, off.z})
            {
                // The offset is measured from home after each update, so the jitter must be laid
                // over the captured position. Added to the previous place instead, these never
                // negative steps would soon pile up past the limit.
                EXPECT_GE(axis, 0.0f);
                EXPECT_LE(axis, 0.0991f);
            }
            EXPECT_EQ(kHome, plain.position) << "only a shadow caster jitters, whatever Animate_light_position says";
        }
        EXPECT_EQ(29, updates);
        EXPECT_EQ(one.everyUpdate ? updates : 0, moved);
    }
}

TEST_F(ActorFlickeringLightTest, ColourJumpsFallInTheRangesBandsAndRangesBelowAHundredthJumpNothing)
{
    struct SCase
    {
        const char* colourRange;
        const char* powerRange;
        // For a range of 0.5 the draw is 0 to 49 hundredths: 0 to 24 turn negative, giving -0.24
        // to 0, and 25 to 49 stay as 0.25 to 0.49.
        float lowFrom, lowTo, highFrom, highTo;   ///< the bands of the colour jumps
        bool changes;
    };
    const SCase cases[] = {
        {"0.5", "0", -0.24f, 0.0f, 0.25f, 0.49f, true},
        {"-0.5", "0", 0.0f, 0.49f, 0.0f, 0.49f, true},   // the modulus of a negative range, the jump upwards
        // Their hundredths truncate to nothing: counted as 0.01, whose only jump is 0.
        {"0.005", "0.005", 0.0f, 0.0f, 0.0f, 0.0f, false},
        {"-0.009", "-0.009", 0.0f, 0.0f, 0.0f, 0.0f, false},
        {"1e-30", "1e-30", 0.0f, 0.0f, 0.0f, 0.0f, false},
    };
    CKeptLight& lamp = Attach(2.0f);
    Set("Flicker_percent", "100");
    Set("Flicker_timeout", "0");
    // The cases share one light and one actor. This works because each period ends with the light
    // restored and the actor waiting, where the next case sets its ranges.
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::string(one.colourRange) + " " + one.powerRange);
        Set("Colour_range", one.colourRange);
        Set("Power_range", one.powerRange);
        actor.Update(kStep);
        ASSERT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState());
        int changed = 0;
        RunPeriod([&] {
            const float offset = lamp.diffuse.r - 0.5f;
            EXPECT_TRUE(InBands(offset, one.lowFrom, one.lowTo, one.highFrom, one.highTo)) << offset;
            EXPECT_NEAR(offset, lamp.diffuse.g - 0.4f, 1e-5f) << "one offset for red, green and blue";
            EXPECT_NEAR(offset, lamp.specular.b - 0.2f, 1e-5f) << "and for the specular colour";
            EXPECT_EQ(1.0f, lamp.diffuse.a);
            // Power counts as well as colour, so the tiny ranges must leave both untouched for the
            // whole period.
            changed += offset != 0.0f || lamp.power != 2.0f ? 1 : 0;
        });
        EXPECT_EQ(one.changes, changed > 0);
        // Compared exactly: the captured colour itself has to come back, not one reached by
        // undoing offsets, which could leave a rounding error.
        EXPECT_EQ(CColourValue(0.5f, 0.4f, 0.3f, 1.0f), lamp.diffuse) << "restored";
    }
}

TEST_F(ActorFlickeringLightTest, AContinuousFlickerDriftsFromTheCurrentValuesAndThePeriodStillRestoresTheCaptured)
{
    CKeptLight& lamp = Attach(2.0f);
    Set("Countinuous_flicker", "True");
    Set("Flicker_percent", "100");
    Set("Flicker_timeout", "0");
    // A period of 100 updates gives the drift time to build up.
    Set("Flicker_duration", "10000");
    actor.Update(kStep);
    float farthest = 0.0f;
    RunPeriod([&] { farthest = std::max(farthest, std::fabs(lamp.power - 2.0f)); });
    // Here each jump starts from the last value. If both bands come up equally often, the average
    // step is (-0.245 + 0.745) / 2 = 0.25 upwards, so the power moves well past 1 within the 99
    // updates seen.
    EXPECT_GT(farthest, 1.0f) << "jumps around the captured power never reach beyond 0.99";
    EXPECT_EQ(2.0f, lamp.power);
}

TEST_F(ActorFlickeringLightTest, DetachingStopsTheFlickerAndEnablingOrAttachingStartsIt)
{
    CKeptLight& first = Attach(2.0f, true);
    Set("Flicker_percent", "100");
    Set("Flicker_timeout", "0");
    actor.Update(kStep);
    // The first update only ended the zero pause; this one flickers, so there is something to put
    // back.
    actor.Update(kStep);
    ASSERT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState());
    // Attaching in mid-flicker has to restore before it captures, or the first light's flickered
    // power and jittered place would become its new home.
    CKeptLight& second = Attach(3.0f);
    EXPECT_EQ(2.0f, first.power) << "the flickering lights went back before the new capture";
    EXPECT_EQ(kHome, first.position);
    EXPECT_EQ(CActorFlickeringLight::kWaiting, actor.GetFlickerState());

    actor.Update(kStep);
    actor.Update(kStep);
    ASSERT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState());
    actor.ComponentRemove("Lamp2");
    EXPECT_EQ(CActorFlickeringLight::kStopped, actor.GetFlickerState());
    EXPECT_EQ(1u, actor.GetLightCount());
    EXPECT_EQ(3.0f, second.power) << "the leaving light went back too";
    EXPECT_EQ(2.0f, first.power);
    // With no pause and a chance of 100 percent, a flicker still running would show within these
    // ten updates.
    for (int i = 0; i < 10; ++i)
        actor.Update(kStep);
    EXPECT_EQ(2.0f, first.power) << "stopped until enabled";
    EXPECT_EQ(CActorFlickeringLight::kStopped, actor.GetFlickerState());

    actor.Enable();
    EXPECT_EQ(CActorFlickeringLight::kWaiting, actor.GetFlickerState());
    actor.Update(kStep);
    actor.Update(kStep);
    EXPECT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState());
    actor.Disable();
    EXPECT_EQ(CActorFlickeringLight::kStopped, actor.GetFlickerState());
    EXPECT_EQ(2.0f, first.power) << "a disabled light is back at its captured values";
    EXPECT_EQ(kHome, first.position);
}

TEST_F(ActorFlickeringLightTest, NothingRunsWhilePausedDisabledOrWithoutLights)
{
    // Enabling without lights must not start the clock, or the first light attached would find
    // part of its pause already used up.
    actor.Enable();
    actor.Update(kStep);
    EXPECT_EQ(0, actor.GetElapsed()) << "no lights";
    Attach();
    pause.paused = true;
    actor.Update(kStep);
    EXPECT_EQ(0, actor.GetElapsed()) << "the game is paused";
    pause.paused = false;
    actor.Update(kStep);
    // One step is far from the default pause of 5000 ms, so the elapsed time has not been reset
    // and shows exactly the one update that counted.
    EXPECT_EQ(kStep, actor.GetElapsed());
    actor.Disable();
    actor.Update(kStep);
    EXPECT_EQ(CActorFlickeringLight::kStopped, actor.GetFlickerState());
}

TEST_F(ActorFlickeringLightTest, OnlyASceneLoadOrSaveByPathCapturesOrRestores)
{
    CKeptLight& lamp = Attach(2.0f);
    Set("Flicker_percent", "100");
    Set("Flicker_timeout", "0");
    actor.Update(kStep);
    // A jump may be 0, so this repeats until the power differs. At most 20 updates stay inside the
    // 30 of the period, so it cannot end here.
    for (int i = 0; i < 20 && lamp.power == 2.0f; ++i)
        actor.Update(kStep);
    ASSERT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState());
    const float flickered = lamp.power;
    ASSERT_NE(2.0f, flickered);

    // PostSerialize takes its flags as a pointer-sized value; the bits are carried in the pointer
    // itself, which points at nothing.
    auto flags = [](std::uintptr_t bits) { return reinterpret_cast<void*>(bits); };
    // Either flag alone must leave the flicker running; only the two together count.
    actor.PostSerialize(nullptr, false, flags(Core::SF_SCENE), nullptr);
    actor.PostSerialize(nullptr, false, flags(Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(CActorFlickeringLight::kFlickering, actor.GetFlickerState()) << "not a scene save by path";
    EXPECT_EQ(flickered, lamp.power);

    actor.PostSerialize(nullptr, false, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(CActorFlickeringLight::kStopped, actor.GetFlickerState()) << "after a save";
    EXPECT_EQ(2.0f, lamp.power);

    lamp.power = 4.0f;   // what the loaded scene gave the light
    // A load captures without restoring first: putting the old 2.0 back would overwrite the 4.0
    // the scene has just given.
    actor.PostSerialize(nullptr, true, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(CActorFlickeringLight::kWaiting, actor.GetFlickerState()) << "after a load";
    actor.Update(kStep);
    // Running the period to its end is what reveals the captured power, since that is the value it
    // returns to.
    RunPeriod([] {});
    EXPECT_EQ(4.0f, lamp.power) << "the loaded values were captured";
}

TEST_F(ActorFlickeringLightTest, PropertiesReadBackAsTheyAreKept)
{
    struct SCase
    {
        const char* name;
        const char* value;
        const char* shown;
    };
    // The rows run in order on one actor. "true" follows "True", so reading "False" shows that the
    // lower-case word switches the flag off and is not merely ignored. Numbers are read from their
    // leading digits, so "250ms" gives 250 and "abc" gives 0.
    const SCase cases[] = {
        {"Flicker_percent", "75", "75"},
        {"Flicker_percent", "abc", "0"},
        {"Flicker_timeout", "250ms", "250"},
        {"Flicker_duration", "70000", "32767"},   // held to the 16 bits of the field
        {"Flicker_duration", "-70000", "-32768"},
        {"Colour_range", "0.5", "0.500000"},
        {"Power_range", "x", "0.000000"},
        {"Countinuous_flicker", "True", "True"},
        {"Countinuous_flicker", "true", "False"},
        {"Animate_light_position", "False", "False"},
        {"Sparks_percent", "12", ""},
    };
    const SCase defaults[] = {
        {"Flicker_percent", "", "50"},         {"Flicker_timeout", "", "5000"}, {"Flicker_duration", "", "3000"},
        {"Colour_range", "", "0.000000"},      {"Power_range", "", "1.000000"}, {"Countinuous_flicker", "", "False"},
        {"Animate_light_position", "", "True"}, {"Sparks_percent", "", ""},
    };
    // The defaults are read first, before the cases below change the same actor.
    for (const SCase& one : defaults)
        EXPECT_EQ(one.shown, actor.GetPropertyValue(one.name)) << one.name;
    for (const SCase& one : cases)
    {
        Set(one.name, one.value);
        EXPECT_EQ(one.shown, actor.GetPropertyValue(one.name)) << one.name << " " << one.value;
    }
    for (const char* name : {"Countinuous_flicker", "Animate_light_position"})
    {
        const Core::CCoreProperty* row = actor.GetProperty(name);
        ASSERT_NE(nullptr, row);
        ASSERT_EQ(2, row->GetOptionsSize()) << name;
    }
    // An unknown name throws on both setting and reading, unlike "Sparks_percent", which is
    // accepted but reads back empty.
    TestSupport::ExpectCoreException([&] { Set("Flicker_speed", "1"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "CActorFlickeringLight::SetPropertyValue");
    TestSupport::ExpectCoreException([&] { actor.GetPropertyValue("Flicker_speed"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", "CActorFlickeringLight::GetPropertyValue");
}

}
