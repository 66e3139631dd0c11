// The day and night as a store of the scene's settings: its starting
// values, the key slots it ignores, its presets by name, what its release
// forgets, and the single note of the steps the lighting brings later.

#include "game/world/DayNightCycleManager.h"

#include "tests/game/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <Core/Callback.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>

#include <gtest/gtest.h>

#include <string>

namespace
{

using Ashgrave::CDayNightCycleManager;
using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

// The colour getters answer this for a slot that holds no key.
const CColourValue kWhite(1.0f, 1.0f, 1.0f, 1.0f);

TEST(DayNightCycleManagerTest, AFreshCycleStartsAtMidnightWithTheDefaultSunAndKeys)
{
    // The cycle is const, so the test compiles only while these getters are const. The whole
    // numbers among the floats, such as 12.0f and 1.0f, have exact float values, so EXPECT_EQ can
    // compare them without a tolerance.
    const CDayNightCycleManager cycle;
    EXPECT_EQ(0, cycle.GetCurrentTime());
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
    EXPECT_EQ(CColourValue(255 / 255.0f, 104 / 255.0f, 32 / 255.0f, 1.0f), cycle.GetDiffuseColour(3));
    EXPECT_EQ(CColourValue(127 / 255.0f, 127 / 255.0f, 127 / 255.0f, 1.0f), cycle.GetAmbientColour(4));
    EXPECT_EQ(CColourValue(0.0f, 0.0f, 0.0f, 1.0f), cycle.GetSpecularColour(7));
    EXPECT_EQ(1.0f, cycle.GetDiffuseLightPower(0));
}

TEST(DayNightCycleManagerTest, SlotsOutsideTheEightKeysAreIgnoredAndAnsweredWithWhiteOrZero)
{
    CDayNightCycleManager cycle;
    const CColourValue red(1.0f, 0.0f, 0.0f, 1.0f);
    // Valid slots run from 0 to 7: -1 lies just below them, 8 just past the end and 9 further out.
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
        // A missing power reads as 0, unlike an untouched key's 1.
        EXPECT_EQ(0.0f, cycle.GetDiffuseLightPower(slot));
    }
    // The getters above answer the same whether or not a bad write landed somewhere, so the real
    // keys are checked too. Had slot 8 wrapped round to 0, key 0 would now be red with a power of
    // 3.
    for (int slot = 0; slot < CDayNightCycleManager::kKeyCount; ++slot)
    {
        EXPECT_NE(red, cycle.GetDiffuseColour(slot)) << slot;
        EXPECT_EQ(1.0f, cycle.GetDiffuseLightPower(slot)) << slot;
    }
    // The last valid slot still takes a value, so the upper bound does not cut off one key too
    // many.
    cycle.SetDiffuseColour(7, red);
    EXPECT_EQ(red, cycle.GetDiffuseColour(7));
}

TEST(DayNightCycleManagerTest, PresetsAreFoundByTheirWholeNameAndAnUnknownNameKeepsTheCurrentOne)
{
    CDayNightCycleManager cycle;
    Core::CPropertiesCollection* rain = cycle.GetOrCreatePreset("Rain");
    Core::CPropertiesCollection* snow = cycle.GetOrCreatePreset("Snow");
    EXPECT_EQ(rain, cycle.GetOrCreatePreset("Rain"));
    // ASSERT ends the test on a wrong count, before the next line follows the pointer that
    // GetProperty returns.
    ASSERT_EQ(1, rain->GetNumProperties());
    EXPECT_EQ(Core::CPT_STRING, rain->GetProperty("Name")->GetType());
    // Presets are listed in order of creation. The outer parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<Core::CPropertiesCollection*>{rain, snow}), cycle.GetPresets());
    // Neither another case nor a mere prefix matches.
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
    // The nameless preset stays in the list, so its address cannot be reused and the new pointer
    // must differ. The list then holds three: the nameless one, Snow and the new Rain.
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
    const GameFaceFakes::CHandedLog handedLog(&log);
    {
        // The inner block destroys the cycle before the log is checked, so lines written by its
        // destructor would count as well.
        CDayNightCycleManager cycle;
        DayNightSilentListener listener;
        cycle.AddCallback(&listener);
        // Adding the same listener again is not filtered out: it is held twice, and Release must
        // drop both entries.
        cycle.AddCallback(&listener);
        EXPECT_EQ(2u, cycle.GetCallbacks().size());
        cycle.GetOrCreatePreset("Dawn");
        cycle.SelectPreset("Dawn");

        for (int frame = 0; frame < 3; ++frame)
            cycle.Update(40);
        cycle.ApplyTimeOfDay();
        cycle.Release();
        EXPECT_TRUE(cycle.GetCallbacks().empty());
        EXPECT_EQ(nullptr, cycle.GetCurrentPreset());
        EXPECT_NE(nullptr, cycle.FindPreset("Dawn"));
    }
    // Without a sun or a scene there is nothing to restore and nothing to report.
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}
