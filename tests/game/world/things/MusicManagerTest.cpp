// The scene's music, ambience, background sound and reverb against the
// sound module's double: what each step asks of the module, read from the
// double's call list, and the streams the manager keeps.

#include "game/world/things/MusicManager.h"

#include "game/world/actors/ActorBoxTriggers.h"
#include "game/world/actors/ActorScene.h"
#include "game/base/settings/OptionFactors.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/SoundDouble.h"
#include "tests/support/StubLogicInterface.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Sound.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CMusicManager;
using TestSupport::CSoundStreamDouble;
using TorvaneMath::CVector3;

/// The scene the music plays in, as the test sets it.
class CMusicScene : public Ashgrave::IMusicScene
{
public:
    // One entry stands for a sound volume as the manager's reverb check sees it. The order of the
    // entries in `volumes` matters, because the lookup stops at the first one that holds the
    // player.
    struct SVolume
    {
        bool holdsPlayer;
        std::string preset;
    };

    int GetMusicGameMode() override { return mode; }
    bool IsMusicGameModeActive() override { return active; }
    int GetMusicTimeOfDay() override { return time; }
    // Both outputs are written even when there is no player, so the caller has to go by the return
    // value. The rotating-mode test relies on this: it moves `position` while `hasPlayer` is false
    // and expects the track to stay put.
    bool GetMusicListenerPlace(CVector3& at, CVector3& facing) override
    {
        at = position;
        facing = direction;
        return hasPlayer;
    }
    // The first entry holding the player wins. When none does, `preset` is left as the caller
    // passed it, the same contract the real scene is held to in MusicSceneTest.
    bool FindPlayerReverbPreset(std::string& preset) override
    {
        for (const SVolume& volume : volumes)
            if (volume.holdsPlayer)
            {
                preset = volume.preset;
                return true;
            }
        return false;
    }

    int mode = 0;   // "Story"
    bool active = false;
    int time = 1200;
    bool hasPlayer = true;
    // With this place and facing, a track one up and one step ahead of the player sits at (10, 0 +
    // 1, 20 - 1) = (10, 1, 19).
    CVector3 position{10.0f, 0.0f, 20.0f};
    CVector3 direction{0.0f, 0.0f, -1.0f};
    std::vector<SVolume> volumes;
};

/// The sound module; the files of `refused` cannot be opened (the core exception).
class CRefusingSound : public TestSupport::CSoundInterfaceDouble
{
public:
    using CSoundInterfaceDouble::SoundStreamAdd;
    // A refused file throws before the base double is reached, so no stream is made for it. The
    // using-declaration above keeps the base's other overloads of this name visible, which this
    // override would otherwise hide.
    TorvaneApi::ISoundStream* SoundStreamAdd(const std::string& name, const std::string& fileName, bool flag,
                                             TorvaneApi::SOUND_STREAM_CONTAINER container) override
    {
        if (refused.count(fileName) != 0)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No file " + fileName, "SoundStreamAdd", "test",
                                       __LINE__);
        return CSoundInterfaceDouble::SoundStreamAdd(name, fileName, flag, container);
    }

    // Holds file names, not stream names. The manager opens a track with the same text for both,
    // so a test can fill this straight from the music list.
    std::set<std::string> refused;
};

// The order of the members matters. The log exists before `handedLog` takes its address, and
// `music` comes last, so it is destroyed first, while the module, the scene and the settings it
// works with are still alive.
class MusicManagerTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so `music` is constructed before this module is
    // handed over. The tests therefore reach the module from Initialize onwards.
    MusicManagerTest() { apis.sound = &sound; }

    /// The game scene's set-up with the reverb preset "Hall" and the background "Wind.ogg".
    void InitializeGame(const std::string& preset = "Hall", const std::string& background = "Wind.ogg")
    {
        // The first gain is the music's and the third the background's. These are base gains,
        // which the volume factors then scale.
        music.Initialize(preset, background, 0.2f, 0.2f, 0.3f);
    }

    /// How many calls so far contain `part`.
    int Count(const std::string& part) const
    {
        // The match is by substring and covers the calls since the last ClearCalls. A short `part`
        // catches more than one object: "Environmet" also matches the calls on "EnvironmetSlot".
        const auto& calls = sound.GetCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.find(part) != std::string::npos;
        }));
    }

    /// The calls so far that contain `part`, in order.
    TestSupport::SoundCalls Calls(const std::string& part) const
    {
        // The result is a copy, so it stays valid after the double's own list is cleared.
        TestSupport::SoundCalls found;
        for (const std::string& call : sound.GetCalls())
            if (call.find(part) != std::string::npos)
                found.push_back(call);
        return found;
    }

    // The cast is unchecked. It holds because the streams in these tests are made by the sound
    // double, and Finish, Gain and Position all go through it, so they need a non-null stream.
    static CSoundStreamDouble* Double(TorvaneApi::ISoundStream* stream)
    {
        return static_cast<CSoundStreamDouble*>(stream);
    }
    /// The stream has played to its end.
    static void Finish(TorvaneApi::ISoundStream* stream)
    {
        // This changes just the state the double reports. The manager reacts when a later Update
        // asks for that state, so each test that finishes a stream has to update afterwards.
        Double(stream)->KeepValue("State", TorvaneApi::GSSS_STOPED);
    }
    static float Gain(TorvaneApi::ISoundStream* stream) { return Double(stream)->KeptValue<float>("Gain"); }
    static CVector3 Position(TorvaneApi::ISoundStream* stream) { return Double(stream)->KeptValue<CVector3>("Position"); }

    /// The place of the track now playing in the music list.
    std::ptrdiff_t MusicIndex() const
    {
        // Needs a track to be playing. A name that is not in the list gives the list's size, which
        // lies past the day part and would read as a night track.
        const auto& list = music.GetMusicList();
        return std::find(list.begin(), list.end(), music.GetMusicStream()->GetName()) - list.begin();
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedSettings settings;
    GameFaceFakes::CHandedFactors factors;
    GameFaceFakes::CHandedScene current;
    CRefusingSound sound;
    CMusicScene scene;
    CMusicManager music{scene};
};

TEST_F(MusicManagerTest, InitializeBuildsThePlayListsCreatesTheReverbAndStartsTheBackground)
{
    InitializeGame();
    const std::vector<std::string>& tracks = music.GetMusicList();
    // Slots 0 to 15 are the day's 16 tracks and slots 16 to 42 the night's 27. L2N_1 in slot 16
    // and L2N_25 in slot 40 leave exactly 25 slots for the numbered night tracks, and two titled
    // ones close the list.
    ASSERT_EQ(43u, tracks.size());
    EXPECT_EQ(16, music.GetMusicDayCount());
    EXPECT_EQ("L2D_1.ogg", tracks[0]);
    EXPECT_EQ("L2D_8.ogg", tracks[2]);
    EXPECT_EQ("L2D_20.ogg", tracks[13]);
    EXPECT_EQ("Ember Fall.ogg", tracks[14]);
    EXPECT_EQ("Loss.ogg", tracks[15]);
    EXPECT_EQ("L2N_1.ogg", tracks[16]);
    EXPECT_EQ("L2N_25.ogg", tracks[40]);
    EXPECT_EQ("Fatality.ogg", tracks[41]);
    EXPECT_EQ("Awakening.ogg", tracks[42]);
    for (const char* left : {"L2D_3.ogg", "L2D_7.ogg", "L2D_9.ogg"})
        EXPECT_EQ(tracks.end(), std::find(tracks.begin(), tracks.end(), left)) << left;
    EXPECT_EQ((std::vector<std::string>{"L1D_1.ogg", "L1D_2.ogg", "L1D_3.ogg", "L1D_4.ogg", "L1N_1.ogg", "L1N_2.ogg",
                                        "L1N_3.ogg", "L1N_4.ogg", "L1N_5.ogg"}),
              music.GetAmbienceList());
    // The four L1D files are the day part and the five L1N files after them the night part, so
    // this count is also the index of the first night ambience.
    EXPECT_EQ(4, music.GetAmbienceDayCount());

    // The story's scene starts no music of its own; the background loops
    // through the reverb's slot at its gain (0.3 of full volume).
    const TestSupport::SoundCalls expected = {
        "SoundModule:EffectAdd('Environmet')",
        "SoundModule:EffectSlotAdd('EnvironmetSlot')",
        "Environmet:SetType(1)",
        "Environmet:SetPreset('Hall')",
        "EnvironmetSlot:SetEffect(Environmet)",
        "SoundModule:SoundStreamAdd('Wind.ogg', 'Wind.ogg', false, 2)",
        "Wind.ogg:Play(false)",
        "Wind.ogg:SetGain(0.3f)",
        "Wind.ogg:SetAuxiliaryFilter(EnvironmetSlot, 0, nil)",
    };
    // The whole list is compared, so the order counts too: the effect has its type and preset
    // before it goes into the slot, and the slot is complete before the background is routed
    // through it.
    EXPECT_EQ(expected, sound.GetCalls());
    EXPECT_EQ(nullptr, music.GetMusicStream());
}

TEST_F(MusicManagerTest, WithoutEnvironmentalSoundOrPresetThereIsNoReverbAndNothingIsRouted)
{
    struct SCase
    {
        const char* what;
        const char* preset;
        const char* environmental;
    };
    for (const SCase& each : {SCase{"environmental sound off", "Hall", "False"}, SCase{"no preset", "", "True"}})
    {
        SCOPED_TRACE(each.what);
        // The settings outlive a row, so the second row has to write "True" again. Otherwise it
        // would still run with environmental sound off and prove nothing about the empty preset.
        settings.settings.SetPropertyValue("Environamental_sound", each.environmental);
        sound.ClearCalls();
        CMusicManager other(scene);
        other.Initialize(each.preset, "Rain.wav", 0.2f, 0.2f, 0.3f);
        other.PlayMusic("L2D_1.ogg", false);
        scene.volumes = {{true, "Cave"}};
        // The reverb is asked for in two ways, directly here and through the volume holding the
        // player. The five updates of 100 ms give the timed check, due every tenth of a second,
        // time to come round.
        other.SetReverbPreset("Cave");
        for (int frame = 0; frame < 5; ++frame)
            other.Update(100);
        EXPECT_FALSE(other.HasEnvironmentEffect());
        // This one substring covers both the effect and its slot, since the slot's name begins
        // with the effect's.
        EXPECT_EQ(0, Count("Environmet"));
        EXPECT_EQ(0, Count("AuxiliaryFilter"));
        // A file without ".ogg" is read as a wav file.
        EXPECT_EQ(1, Count("SoundStreamAdd('Rain.wav', 'Rain.wav', false, 0)"));
        // The module is shared by the rows, so this manager's streams are handed back before the
        // next row starts.
        other.Release();
    }
}

TEST_F(MusicManagerTest, TheFirstMusicFollowsTheModeTheWayTheSceneWasEnteredAndItsFile)
{
    struct SCase
    {
        int mode;
        int entry;
        const char* file;
        const char* track;   // nullptr: none
        bool loops;
    };
    // The first two rows differ only in mode, which shows that mode 5 is decided before the way of
    // entry. The first story file gets a track when entered with 5 and none when entered with 0,
    // while the other file falls back to "Fatality.ogg" for entries 0 and 2.
    const SCase cases[] = {
        {5, 1, "dovo_2.scs", "Ember Fall.ogg", true},   // the intro plays its title, looping
        {0, 1, "dovo_2.scs", "Loss.ogg", false},        // after a lost game
        {0, 5, "dovo_1.scs", "Awakening.ogg", false},   // the story's first scene
        {0, 0, "dovo_2.scs", "Fatality.ogg", false},
        {9, 2, "dovo_2.scs", "Fatality.ogg", false},
        {0, 0, "dovo_1.scs", nullptr, false},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::to_string(&each - cases));
        // Mode, entry and file name have to be in place before Initialize, because the first track
        // is chosen there and not in an update.
        scene.mode = each.mode;
        current.startMode = each.entry;
        current.name = each.file;
        sound.ClearCalls();
        CMusicManager other(scene);
        other.Initialize("", "", 0.4f, 0.1f, 0.5f);
        if (each.track == nullptr)
        {
            EXPECT_EQ(nullptr, other.GetMusicStream());
            EXPECT_EQ(0, Count("SoundStreamAdd"));
            continue;
        }
        ASSERT_NE(nullptr, other.GetMusicStream());
        EXPECT_EQ(each.track, other.GetMusicStream()->GetName());
        EXPECT_EQ(1, Count(std::string(each.track) + ":Play(" + (each.loops ? "true" : "false") + ")"));
        // The third argument is the loop flag, the same value Play gets. The last one is the
        // container: 2 for these ogg files, where the wav file of the reverb test has 0.
        EXPECT_EQ(1, Count(std::string("SoundStreamAdd('") + each.track + "', '" + each.track + "', " +
                           (each.loops ? "true" : "false") + ", 2)"));
        EXPECT_FLOAT_EQ(0.4f, Gain(other.GetMusicStream()));
        other.Release();
    }
}

TEST_F(MusicManagerTest, TheIntroPinsItsTitleTrackAndStartsNoAmbience)
{
    scene.mode = 5;
    music.Initialize("", "", 0.4f, 0.1f, 0.5f);
    for (int frame = 0; frame < 3; ++frame)
        music.Update(100);
    EXPECT_EQ("Ember Fall.ogg", music.GetMusicStream()->GetName());
    // The scene does have a player here, at (10, 0, 20), so a track that followed the listener
    // would end up somewhere else.
    EXPECT_EQ(CMusicManager::kIntroMusicPosition, Position(music.GetMusicStream()));
    EXPECT_EQ(nullptr, music.GetAmbienceStream());
    EXPECT_EQ(1u, music.CountCreatedStreams());
}

TEST_F(MusicManagerTest, TheRandomPicksTakeTheDayPartFromEightToTwentyOClockAndTheNightPartOtherwise)
{
    InitializeGame();
    struct SCase
    {
        int time;
        bool day;
    };
    // Both bounds belong to the day: 800 and 2000 count as day, 799 and 2001 as night. 799 is no
    // time a clock shows; it pins the lower bound as a plain number.
    for (const SCase& each : {SCase{759, false}, SCase{799, false}, SCase{800, true}, SCase{1200, true},
                              SCase{2000, true}, SCase{2001, false}, SCase{0, false}})
        for (unsigned seed = 1; seed <= 8; ++seed)
        {
            SCOPED_TRACE(std::to_string(each.time) + " seed " + std::to_string(seed));
            scene.time = each.time;
            // Eight seeds for each time give both lists several draws. The seed is part of the
            // trace, so a failing draw can be repeated.
            std::srand(seed);
            music.PlayRandomMusic();
            ASSERT_NE(nullptr, music.GetMusicStream());
            // Comparing the two truth values checks both directions: an index below 16 is required
            // by day and forbidden by night.
            EXPECT_EQ(each.day, MusicIndex() < music.GetMusicDayCount());
            music.PlayRandomAmbience();
            ASSERT_NE(nullptr, music.GetAmbienceStream());
            const std::string& ambience = music.GetAmbienceStream()->GetName();
            EXPECT_EQ(each.day ? "L1D_" : "L1N_", ambience.substr(0, 4));
        }
    // Each pick destroyed the one before: one track and one ambience remain.
    EXPECT_EQ(2u, music.CountCreatedStreams());
}

TEST_F(MusicManagerTest, InARotatingModeTheNextTrackStartsThreeSecondsAfterOneEndsAndTheAmbienceAtOnce)
{
    InitializeGame();
    music.Update(100);   // the pause timer starts finished: the first track and an ambience start at once
    TorvaneApi::ISoundStream* first = music.GetMusicStream();
    TorvaneApi::ISoundStream* ambience = music.GetAmbienceStream();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, ambience);
    EXPECT_FLOAT_EQ(0.2f, Gain(first));
    EXPECT_FLOAT_EQ(0.2f, Gain(ambience));
    // The track follows the player: one up and one step ahead.
    EXPECT_EQ(CVector3(10.0f, 1.0f, 19.0f), Position(first));

    // The name is copied because the next update removes the stream, after which `first` must not
    // be used.
    const std::string firstName = first->GetName();
    Finish(first);
    sound.ClearCalls();
    // Update takes milliseconds. The update that notices the end already counts as the first of
    // the three seconds, so the new track comes with the third call and not with a fourth.
    music.Update(1000);
    EXPECT_EQ(nullptr, music.GetMusicStream());
    EXPECT_EQ(1, Count("SoundModule:SoundStreamRemove(" + firstName + ")"));
    music.Update(1000);
    EXPECT_EQ(nullptr, music.GetMusicStream()) << "two seconds after the end";
    music.Update(1000);
    ASSERT_NE(nullptr, music.GetMusicStream()) << "three seconds after the end";
    EXPECT_EQ(2u, music.CountCreatedStreams());

    // The ambience is replaced in the update that sees it ended.
    const std::string ambienceName = ambience->GetName();
    Finish(ambience);
    sound.ClearCalls();
    music.Update(40);
    ASSERT_NE(nullptr, music.GetAmbienceStream());
    EXPECT_EQ(1, Count("SoundModule:SoundStreamRemove(" + ambienceName + ")"));
    // Exactly one start means that the new ambience began and the running track was not started
    // again.
    EXPECT_EQ(1, Count(":Play(false)"));
    EXPECT_EQ(2u, music.CountCreatedStreams());

    // Without a player's unit the track stays where it was.
    const CVector3 before = Position(music.GetMusicStream());
    // The scene still reports the new place (99, 0, 99) while it says there is no player, so a
    // manager that ignored the return value would move the track.
    scene.hasPlayer = false;
    scene.position = CVector3(99.0f, 0.0f, 99.0f);
    music.Update(40);
    EXPECT_EQ(before, Position(music.GetMusicStream()));
}

TEST_F(MusicManagerTest, ATrackTheModuleCannotOpenLeavesNoMusicAndTheNextUpdatePicksAgain)
{
    InitializeGame();
    // All tracks are refused, not just the one played by name, because the next update picks at
    // random and could otherwise land on a file that opens.
    for (const std::string& track : music.GetMusicList())
        sound.refused.insert(track);
    music.PlayMusic("Loss.ogg", false);
    EXPECT_EQ(nullptr, music.GetMusicStream());
    EXPECT_EQ(0u, music.CountCreatedStreams());
    // The music fails again, but the ambience files are not refused, so this update does start an
    // ambience. The state check at the end of the test needs that stream.
    music.Update(40);
    EXPECT_EQ(nullptr, music.GetMusicStream());
    sound.refused.clear();
    // A failed start does not set off the three-second pause: 40 ms later the next update already
    // tries another track.
    music.Update(40);
    EXPECT_NE(nullptr, music.GetMusicStream());
    // A name not in the list stops the ambience and plays nothing.
    music.PlayAmbience("Elsewhere.ogg", false);
    EXPECT_EQ(0, Count("Elsewhere.ogg"));
    // Stopping leaves the stream in place, so its state can still be read here; a removed ambience
    // would give a null pointer.
    EXPECT_EQ(TorvaneApi::GSSS_STOPED, music.GetAmbienceStream()->GetState());
}

TEST_F(MusicManagerTest, TheDefendModeStopsTheMusicWhileActiveAndOtherwisePinsItAsTheIntro)
{
    scene.mode = 1;
    InitializeGame();
    music.PlayMusic("L2N_3.ogg", false);
    music.Update(40);
    EXPECT_EQ(CMusicManager::kIntroMusicPosition, Position(music.GetMusicStream()));
    EXPECT_EQ(nullptr, music.GetAmbienceStream());
    scene.active = true;
    music.Update(40);
    EXPECT_EQ(nullptr, music.GetMusicStream());
    // The track is removed from the created streams, not merely stopped.
    EXPECT_EQ(0u, music.CountCreatedStreams());
    // The escort, the safe haven and the city modes leave the music alone.
    for (int mode : {2, 3, 4})
    {
        scene.mode = mode;
        music.PlayMusic("L2N_3.ogg", false);
        // The track is finished on purpose. In a rotating mode the next update would remove it,
        // whereas here it stays the current stream. `active` is still true from above and has no
        // effect in these modes.
        Finish(music.GetMusicStream());
        music.Update(40);
        EXPECT_NE(nullptr, music.GetMusicStream()) << mode;
        EXPECT_EQ(nullptr, music.GetAmbienceStream()) << mode;
    }
}

TEST_F(MusicManagerTest, VolumesScaleEachStreamAndABuildingLowersOnlyTheBackground)
{
    InitializeGame();
    music.Update(40);
    TorvaneApi::ISoundStream* track = music.GetMusicStream();
    TorvaneApi::ISoundStream* ambience = music.GetAmbienceStream();
    TorvaneApi::ISoundStream* background = music.GetBackgroundStream();
    ASSERT_NE(nullptr, track);
    ASSERT_NE(nullptr, ambience);
    ASSERT_NE(nullptr, background);
    struct SCase
    {
        const char* what;
        float overall, musicVolume, backgroundVolume;
        float track, ambience, background;
    };
    // Each gain is the base gain times the stream's channel times the overall factor. The
    // background channel also scales the ambience: at 0.5 it gives 0.2 * 0.5 = 0.1 for the
    // ambience and 0.3 * 0.5 = 0.15 for the background, while the track keeps 0.2.
    const SCase cases[] = {
        {"full", 1.0f, 1.0f, 1.0f, 0.2f, 0.2f, 0.3f},
        {"music at 50", 1.0f, 0.5f, 1.0f, 0.1f, 0.2f, 0.3f},
        {"background at 50", 1.0f, 1.0f, 0.5f, 0.2f, 0.1f, 0.15f},
        {"overall at 50", 0.5f, 1.0f, 1.0f, 0.1f, 0.1f, 0.15f},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        factors.Set(Ashgrave::EVolumeChannel::Overall, each.overall);
        factors.Set(Ashgrave::EVolumeChannel::Music, each.musicVolume);
        factors.Set(Ashgrave::EVolumeChannel::Background, each.backgroundVolume);
        // The gains are worked out from the base gains, not from the current ones. The track goes
        // from 0.1 in the second row back to 0.2 in the third, which repeated scaling could not
        // do.
        music.ApplyVolumes();
        EXPECT_FLOAT_EQ(each.track, Gain(track));
        EXPECT_FLOAT_EQ(each.ambience, Gain(ambience));
        EXPECT_FLOAT_EQ(each.background, Gain(background));
    }

    factors.volumes.fill(1.0f);
    music.ApplyVolumes();
    music.OnEnterBuilding();
    // Entering lowers the background to 0.3 * 0.4 = 0.12 at once, without a call to ApplyVolumes.
    EXPECT_FLOAT_EQ(0.3f * 0.4f, Gain(background));
    EXPECT_FLOAT_EQ(0.2f, Gain(track));
    EXPECT_FLOAT_EQ(0.2f, Gain(ambience));
    music.ApplyVolumes();
    EXPECT_FLOAT_EQ(0.3f * 0.4f, Gain(background)) << "the duck holds while inside";
    music.OnLeaveBuilding();
    EXPECT_FLOAT_EQ(0.3f, Gain(background));
}

TEST_F(MusicManagerTest, TheReverbCheckEveryTenthOfASecondTakesTheFirstVolumeHoldingThePlayer)
{
    InitializeGame();
    scene.mode = 2;   // no rotation: only the reverb speaks
    // The first volume does not hold the player and the last two both do, so "Cave" shows that the
    // list's order decides, neither the first entry nor the last match.
    scene.volumes = {{false, "Sewer"}, {true, "Cave"}, {true, "Hall2"}};
    sound.ClearCalls();
    music.Update(60);
    music.Update(60);   // the timer runs out here
    EXPECT_EQ(0, Count("SetPreset"));
    // The update in which the timer runs out does not check yet; the one after it does. 60 + 60
    // passes 100 ms without a call, and these 10 ms bring the check.
    music.Update(10);
    const TestSupport::SoundCalls checked = {"Environmet:SetPreset('Cave')", "EnvironmetSlot:SetEffect(Environmet)"};
    EXPECT_EQ(checked, Calls("Environmet"));
    // The next check comes a tenth of a second later and applies the
    // volume's preset again, since the default is what is remembered.
    sound.ClearCalls();
    // Here 50 + 50 reaches the 100 ms exactly, and again it takes one more update for the check to
    // happen.
    music.Update(50);
    music.Update(50);
    EXPECT_EQ(0, Count("SetPreset"));
    music.Update(10);
    EXPECT_EQ(checked, Calls("Environmet"));

    // Out of every volume the default comes back.
    scene.volumes.clear();
    sound.ClearCalls();
    for (int update = 0; update < 3; ++update)
        music.Update(100);
    // The bound is the first argument, so this asks for at least one return to the default and
    // leaves open how many checks the three updates hold.
    EXPECT_LE(1, Count("Environmet:SetPreset('Hall')"));
    EXPECT_EQ(0, Count("Cave"));
}

TEST_F(MusicManagerTest, TheBackgroundLoopsUnderItsNameAndAnEmptyNameRemovesIt)
{
    InitializeGame();
    scene.mode = 2;
    Finish(music.GetBackgroundStream());
    sound.ClearCalls();
    // 40 ms is too short for the reverb check, which keeps its calls out of the exact list below.
    music.Update(40);
    // The manager does the looping itself: the stream is played with false, and once it has ended
    // it is removed and added again. The old one goes first because the new one takes the same
    // name, and gain and routing are set again on the new stream.
    const TestSupport::SoundCalls restarted = {
        "Wind.ogg:GetState()",
        "SoundModule:SoundStreamRemove(Wind.ogg)",
        "SoundModule:SoundStreamAdd('Wind.ogg', 'Wind.ogg', false, 2)",
        "Wind.ogg:Play(false)",
        "Wind.ogg:SetGain(0.3f)",
        "Wind.ogg:SetAuxiliaryFilter(EnvironmetSlot, 0, nil)",
    };
    EXPECT_EQ(restarted, sound.GetCalls());

    sound.ClearCalls();
    music.SetBackgroundSound("");
    EXPECT_EQ(nullptr, music.GetBackgroundStream());
    EXPECT_EQ(TestSupport::SoundCalls{"SoundModule:SoundStreamRemove(Wind.ogg)"}, sound.GetCalls());
}

TEST_F(MusicManagerTest, ReleaseDestroysEveryStreamThenTheSlotAndTheEffect)
{
    InitializeGame();
    music.Update(40);
    music.StopAmbience(false);   // a stopped ambience stays among the created streams
    ASSERT_EQ(2u, music.CountCreatedStreams());
    // Both names are copied before Release, since the streams they come from are gone by the time
    // the expected list is built.
    const std::string track = music.GetMusicStream()->GetName();
    const std::string ambience = music.GetAmbienceStream()->GetName();
    sound.ClearCalls();
    music.Release();
    // The streams go before the slot that the background is routed through, and the slot goes
    // before the effect it holds.
    const TestSupport::SoundCalls expected = {
        "SoundModule:SoundStreamRemove(Wind.ogg)",
        "SoundModule:SoundStreamRemove(" + ambience + ")",   // the first update's ambience came first
        "SoundModule:SoundStreamRemove(" + track + ")",
        "SoundModule:EffectSlotRemove(EnvironmetSlot)",
        "SoundModule:EffectRemove(Environmet)",
    };
    EXPECT_EQ(expected, sound.GetCalls());
    EXPECT_EQ(0u, music.CountCreatedStreams());
    EXPECT_TRUE(music.GetMusicList().empty());
    EXPECT_TRUE(music.GetAmbienceList().empty());
    EXPECT_EQ(0, music.GetMusicDayCount());
    EXPECT_FALSE(music.HasEnvironmentEffect());
    // Nothing is left to take, and the reverb has nothing to set.
    sound.ClearCalls();
    // Release can be called twice, and a preset set after it is ignored, neither making a call on
    // the module.
    music.SetReverbPreset("Cave");
    music.Release();
    EXPECT_TRUE(sound.GetCalls().empty());
}

TEST_F(MusicManagerTest, WithoutASoundModuleEveryStepIsSkippedWithOneLogLine)
{
    // The module is taken away before Initialize, so the manager never gets a stream, and the
    // steps below have to cope with null ones.
    apis.sound = nullptr;
    InitializeGame();
    for (int frame = 0; frame < 5; ++frame)
        music.Update(100);
    music.PlayMusic("Loss.ogg", false);
    music.SetBackgroundSound("Rain.ogg");
    music.OnEnterBuilding();
    music.ApplyVolumes();
    music.Release();
    // Several steps ask for the module, yet the message appears once for the whole run, not once
    // per step or frame.
    EXPECT_EQ(1, log.Count("no sound module")) << log.Text();
    EXPECT_EQ(nullptr, music.GetMusicStream());
    EXPECT_EQ(nullptr, music.GetBackgroundStream());
    EXPECT_TRUE(sound.GetCalls().empty());
}

/// The logic module finding the player by name, for the volumes' box tests.
class CPlayerLogic : public CStubLogicInterface
{
public:
    TorvaneApi::IActor* ActorGet(const std::string& name) override
    {
        // An unexpected name throws instead of returning null, so a lookup under any other name
        // cannot pass as a missing player.
        if (name != player.GetName())
            throw Core::CCoreException(5, "No actor " + name, "CPlayerLogic::ActorGet", "test", __LINE__);
        return &player;
    }
    Axilane::CActor player{"Player", nullptr, "Marker", nullptr};
};

/// The scene with its sound-effect volumes in reach.
class CVolumesScene : public Ashgrave::CActorScene
{
public:
    CVolumesScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::SoundEffectVolumes;
};

TEST(MusicSceneTest, TheFirstSoundVolumeOfTheScenesListHoldingThePlayerNamesTheReverb)
{
    GameFaceFakes::CHandedApis apis;
    CPlayerLogic logic;
    apis.logic = &logic;
    CVolumesScene scene;
    // This vector owns the volumes. The scene's list is given plain pointers, and the order of the
    // Append calls is the order the lookup follows.
    std::vector<std::unique_ptr<Ashgrave::CActorSoundVolume>> volumes;
    const auto volume = [&](const char* preset, float x) {
        volumes.push_back(
            std::make_unique<Ashgrave::CActorSoundVolume>(preset, nullptr, "SoundEffectVolume", nullptr));
        volumes.back()->SetPropertyValue("Effect_preset", preset);
        volumes.back()->SetPropertyValue("Radius", "5");
        volumes.back()->SetPosition(CVector3(x, 0.0f, 0.0f));
        scene.SoundEffectVolumes.Append(volumes.back().get());
    };
    volume("Sewer", 40.0f);
    volume("Cave", 2.0f);
    volume("Hall2", 0.0f);   // overlaps the cave
    std::string preset;
    // At x = 1 the player is 1 away from both "Cave" and "Hall2", well within the radius of 5, and
    // 39 away from "Sewer". "Cave" wins because it was appended before "Hall2".
    logic.player.SetPosition(CVector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(scene.FindPlayerReverbPreset(preset));
    EXPECT_EQ("Cave", preset);
    logic.player.SetPosition(CVector3(40.0f, 0.0f, 0.0f));
    EXPECT_TRUE(scene.FindPlayerReverbPreset(preset));
    EXPECT_EQ("Sewer", preset);
    // x = 20 is 20 away from "Sewer" and 18 from "Cave", so no volume holds the player.
    logic.player.SetPosition(CVector3(20.0f, 0.0f, 0.0f));
    // A marker value shows that a failed lookup leaves the caller's string alone and does not
    // clear it.
    preset = "kept";
    EXPECT_FALSE(scene.FindPlayerReverbPreset(preset));
    EXPECT_EQ("kept", preset);
}

}
