// The sound effect against the sound double: starting loads its file's
// buffer once and plays it on a new source, stopping removes the source; the
// gain follows the volume and the effects' volume option; the effect ends
// when its sound has played out or its gain is 0; PlayIfStopped and Stop;
// and without a sound module everything is skipped, noted once.

#include "game/world/effects/SoundEffect.h"

#include "game/base/settings/OptionFactors.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/SoundDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CSoundEffect;
using Ashgrave::SSoundEffectSettings;
using TorvaneMath::CVector3;

class SoundEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apis.sound = &sound;
        factors.Set(Ashgrave::EVolumeChannel::Effects, 1.0f);
    }

    /// An effect of the file with the switches and volume.
    std::unique_ptr<CSoundEffect> MakeEffect(const std::string& file, bool looping = false, bool unpositioned = false,
                                             float volume = 1.0f)
    {
        SSoundEffectSettings settings;
        settings.soundFile = file;
        settings.effectType = 48;
        settings.volume = volume;
        settings.looping = looping;
        settings.unpositioned = unpositioned;
        auto effect = std::make_unique<CSoundEffect>("Effect1", nullptr, "EffectBodyHit", nullptr);
        effect->Configure(settings);
        return effect;
    }

    /// Loads the file's buffer ahead with a length of `milliseconds` (1000 bytes a second).
    void LoadBuffer(const std::string& file, int milliseconds)
    {
        auto* buffer = dynamic_cast<TestSupport::CSoundBufferDouble*>(sound.BufferAdd(file));
        ASSERT_NE(nullptr, buffer);
        buffer->KeepValue("Frequency", 1000);
        buffer->KeepValue("Channels", short{1});
        buffer->KeepValue("Bits", short{8});
        buffer->KeepValue("Size", milliseconds);
    }

    /// The calls since the last look, without the context's enter and leave.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : sound.GetCalls())
            if (call.find("Context()") == std::string::npos)
                calls.push_back(call);
        sound.ClearCalls();
        return calls;
    }

    /// The calls since the last look that contain `part`.
    std::vector<std::string> TakeCallsWith(const std::string& part)
    {
        std::vector<std::string> found;
        for (const std::string& call : TakeCalls())
            if (call.find(part) != std::string::npos)
                found.push_back(call);
        return found;
    }

    TestSupport::CSoundInterfaceDouble sound;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedFactors factors;
};

/// The number a source name carries after the prefix, or -1.
long SourceNumber(const std::string& name)
{
    const std::string prefix = CSoundEffect::kSourceNamePrefix;
    if (name.compare(0, prefix.size(), prefix) != 0 || name.size() == prefix.size())
        return -1;
    const std::string digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stol(digits);
}

TEST_F(SoundEffectTest, StartingLoadsTheBufferOncePlaysItOnANewSourceAndStoppingRemovesTheSource)
{
    std::unique_ptr<CSoundEffect> effect = MakeEffect("BodyHit.wav", false, false, 0.8f);
    effect->SetPosition(CVector3(1.0f, 2.0f, 3.0f));
    effect->Activate();
    ASSERT_NE(nullptr, effect->GetSoundSource());
    const std::string first = effect->GetSoundSource()->GetName();
    EXPECT_LT(0, SourceNumber(first)) << first;
    EXPECT_EQ((std::vector<std::string>{"SoundModule:BufferGet('BodyHit.wav')",
                                        "SoundModule:BufferAdd('BodyHit.wav')",
                                        "SoundModule:SourceAdd('" + first + "')",
                                        first + ":BindToBuffer(BodyHit.wav)",
                                        first + ":Play(false)",
                                        "BodyHit.wav:GetFrequency()",
                                        "BodyHit.wav:GetChannels()",
                                        "BodyHit.wav:GetBits()",
                                        "BodyHit.wav:GetSize()",
                                        first + ":SetGain(0.8f)",
                                        first + ":SetMaxDistance(15f)",
                                        first + ":SetAirAbsortion(1f)",
                                        first + ":SetReferenceDistance(1f)",
                                        first + ":SetPitch(1f)",
                                        first + ":SetPosition((1, 2, 3))"}),
              TakeCalls());

    effect->Deactivate();
    EXPECT_EQ(nullptr, effect->GetSoundSource());
    EXPECT_EQ((std::vector<std::string>{first + ":Stop()", "SoundModule:SourceRemove(" + first + ")"}), TakeCalls());
    EXPECT_EQ(0, sound.SourceGetCount());

    // The second start finds the buffer and plays on a source of a new name;
    // an effect destroyed while it plays takes its source with it.
    effect->Activate();
    ASSERT_NE(nullptr, effect->GetSoundSource());
    const std::string second = effect->GetSoundSource()->GetName();
    EXPECT_LT(SourceNumber(first), SourceNumber(second));
    EXPECT_TRUE(TakeCallsWith("BufferAdd").empty());
    EXPECT_EQ(1, sound.BufferGetCount());
    effect.reset();
    EXPECT_EQ((std::vector<std::string>{"SoundModule:SourceRemove(" + second + ")"}), TakeCallsWith("SourceRemove"));
    EXPECT_EQ(0, sound.SourceGetCount());
}

TEST_F(SoundEffectTest, TheGainIsTheVolumeTimesTheEffectsOptionAndACallersVolumeLastsOneUse)
{
    factors.Set(Ashgrave::EVolumeChannel::Effects, 0.5f);
    std::unique_ptr<CSoundEffect> effect = MakeEffect("Shot.wav", true, false, 0.8f);
    effect->Activate();
    EXPECT_EQ((std::vector<std::string>{effect->GetSoundSource()->GetName() + ":SetGain(0.4f)"}),
              TakeCallsWith("SetGain"));

    // A caller quietens the playing sound.
    effect->SetVolume(0.2f);
    EXPECT_TRUE(effect->IsVolumeSet());
    EXPECT_EQ((std::vector<std::string>{effect->GetSoundSource()->GetName() + ":SetGain(0.1f)"}),
              TakeCallsWith("SetGain"));

    // Back in the pool the effect serves the next caller at its own volume.
    effect->Deactivate();
    EXPECT_FALSE(effect->IsVolumeSet());
    EXPECT_FLOAT_EQ(0.8f, effect->GetVolume());
    effect->Activate();
    EXPECT_EQ((std::vector<std::string>{effect->GetSoundSource()->GetName() + ":SetGain(0.4f)"}),
              TakeCallsWith("SetGain"));
    effect->Deactivate();

    // A volume set while the effect waits makes no call and holds when it starts.
    sound.ClearCalls();
    effect->SetVolume(0.6f);
    EXPECT_TRUE(TakeCalls().empty());
    effect->Activate();
    EXPECT_EQ((std::vector<std::string>{effect->GetSoundSource()->GetName() + ":SetGain(0.3f)"}),
              TakeCallsWith("SetGain"));
}

/// What happens to a started effect, and whether it still runs after.
struct SEndingRow
{
    const char* what;
    bool looping;
    int lengthMilliseconds;   ///< the buffer's length; 0: its format tells none
    bool stop;                ///< Stop before the updates
    float volume;             ///< SetVolume before the updates; negative: none
    std::vector<int> updates;
    bool runsAfter;
};

TEST_F(SoundEffectTest, AnEffectEndsOnceItsSoundHasPlayedOutOrItsGainIsZero)
{
    const SEndingRow rows[] = {
        {"a shot still playing", false, 100, false, -1.0f, {60}, true},
        {"a shot played out", false, 100, false, -1.0f, {60, 40}, false},
        {"a shot of unknown length", false, 0, false, -1.0f, {16}, false},
        {"a stopped shot", false, 100, true, -1.0f, {1}, false},
        {"a loop long past its length", true, 100, false, -1.0f, {500, 500}, true},
        {"a stopped loop, kept for playing again", true, 100, true, -1.0f, {500}, true},
        {"a loop turned down to silence", true, 100, false, 0.0f, {1}, false},
        {"a shot turned down to silence", false, 100, false, 0.0f, {1}, false},
    };
    for (const SEndingRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        sound.BufferRemoveAll();
        if (row.lengthMilliseconds > 0)
            LoadBuffer("Sound.wav", row.lengthMilliseconds);
        std::unique_ptr<CSoundEffect> effect = MakeEffect("Sound.wav", row.looping);
        effect->Activate();
        ASSERT_TRUE(effect->IsActive());
        if (row.stop)
            effect->Stop();
        if (row.volume >= 0.0f)
            effect->SetVolume(row.volume);
        for (int update : row.updates)
            effect->Update(update);
        EXPECT_EQ(row.runsAfter, effect->IsActive());
        // An ended effect has given its source back.
        EXPECT_EQ(row.runsAfter ? 1 : 0, sound.SourceGetCount());
    }
}

TEST_F(SoundEffectTest, UpdatesMoveTheSourceToThePlaceUnlessTheEffectIsUnpositioned)
{
    for (bool unpositioned : {false, true})
    {
        SCOPED_TRACE(unpositioned ? "unpositioned" : "positioned");
        std::unique_ptr<CSoundEffect> effect = MakeEffect("Hum.wav", true, unpositioned);
        effect->Activate();
        sound.ClearCalls();
        effect->SetPosition(CVector3(4.0f, 0.0f, -2.0f));
        effect->Update(10);
        const std::vector<std::string> moves = TakeCallsWith("SetPosition");
        if (unpositioned)
            EXPECT_TRUE(moves.empty());
        else
            EXPECT_EQ((std::vector<std::string>{effect->GetSoundSource()->GetName() + ":SetPosition((4, 0, -2))"}),
                      moves);
    }
}

TEST_F(SoundEffectTest, PlayIfStoppedRestartsOnlyAStoppedSoundOfARunningEffect)
{
    std::unique_ptr<CSoundEffect> effect = MakeEffect("Walking.wav", true, true);
    effect->Activate();
    const std::string source = effect->GetSoundSource()->GetName();
    sound.ClearCalls();
    effect->PlayIfStopped(true);
    EXPECT_TRUE(TakeCalls().empty()) << "it still plays";
    effect->Stop();
    effect->Stop();
    EXPECT_EQ((std::vector<std::string>{source + ":Stop()"}), TakeCalls());
    effect->PlayIfStopped(true);
    EXPECT_EQ((std::vector<std::string>{source + ":Play(true)"}), TakeCalls());
    EXPECT_TRUE(effect->IsActive());
    // Back in the pool the effect plays for nobody.
    effect->Deactivate();
    sound.ClearCalls();
    effect->PlayIfStopped(true);
    effect->Stop();
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(SoundEffectTest, WithoutASoundModuleTheEffectRunsSilentlyAndTheGameNotesItOnce)
{
    apis.sound = nullptr;
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog(&log);
    for (bool looping : {false, true})
    {
        std::unique_ptr<CSoundEffect> effect = MakeEffect("Shot.wav", looping);
        effect->Activate();
        effect->SetVolume(0.5f);
        effect->Stop();
        effect->PlayIfStopped(true);
        EXPECT_EQ(nullptr, effect->GetSoundSource());
        effect->Update(16);
        // Nothing plays, so a sound that does not loop is over at once; a
        // loop waits for its owner as a playing one would.
        EXPECT_EQ(looping, effect->IsActive());
        effect->Deactivate();
    }
    EXPECT_TRUE(sound.GetCalls().empty());
    EXPECT_GE(1, log.Count("the sound effects play silently"));
}

}
