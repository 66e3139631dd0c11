#ifndef ASHGRAVE_MUSICMANAGER_H
#define ASHGRAVE_MUSICMANAGER_H

// The running scene's music and ambience, played through the sound module.
// Three streams run at once: a music track picked at random from a day or a
// night list with a pause of three seconds between two tracks, an ambience
// track picked the same way from a second pair of lists, and one looping
// background sound the weather names. A reverb effect follows the
// sound-effect volumes the player stands in; every stream is scaled by the
// game's volume options, and the background sound is lowered inside
// buildings. The scene actor owns one manager and drives it from its
// set-up, its frame (also while paused) and its release.
//
// Without a sound module (the sample game has none) every step that would
// reach it is skipped, and the first such step says so once in the game log.
//
// Threads: the game module's update thread only; the manager takes no lock
// and does not enter the sound interface's context.

#include "game/base/ramps/EaseRamp.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class ISoundEffect;
class ISoundEffectSlot;
class ISoundInterface;
class ISoundStream;
}

namespace Ashgrave
{

/// What the music reads of the scene it plays in.
class IMusicScene
{
public:
    virtual ~IMusicScene() = default;

    /// The scene's game mode number; -1 when the scene has no game mode.
    virtual int GetMusicGameMode() = 0;
    /// Whether the scene's game mode has its active flag set (false without one).
    virtual bool IsMusicGameModeActive() = 0;
    /// The day and night's current time of day, hhmm.
    virtual int GetMusicTimeOfDay() = 0;
    /// The player's unit's position and direction; false when there is no player's unit.
    virtual bool GetMusicListenerPlace(TorvaneMath::CVector3& position, TorvaneMath::CVector3& direction) = 0;
    /// The effect preset of the first of the scene's sound-effect volumes
    /// (in the scene's order) that holds the player; false when none does.
    virtual bool FindPlayerReverbPreset(std::string& preset) = 0;
};

/// The scene's music, ambience, background sound and reverb.
class CMusicManager
{
public:
    /// The position the intro's music is pinned to.
    static const TorvaneMath::CVector3 kIntroMusicPosition;
    /// The duck factor of the background sound inside a building.
    static constexpr float kBuildingDuck = 0.4f;

    /// A manager of the scene, with empty lists; the reverb timer runs.
    explicit CMusicManager(IMusicScene& theScene);
    CMusicManager(const CMusicManager&) = delete;
    CMusicManager& operator=(const CMusicManager&) = delete;

    /// Takes the three levels, builds the play lists, creates the reverb
    /// effect (when `defaultPreset` is set and environmental sound is on),
    /// starts the background sound and the scene's first music.
    void Initialize(const std::string& defaultPreset, const std::string& backgroundName, float theMusicLevel,
                    float theAmbienceLevel, float theBackgroundLevel);
    /// One frame step: the reverb check, the background's restart, and the
    /// music and ambience as the scene's game mode asks.
    void Update(int elapsedMilliseconds);
    /// Destroys every stream, the effect and its slot, and empties the lists.
    void Release();
    /// Sets the gain of every existing stream from the volume options.
    void ApplyVolumes();
    /// Replaces the background stream by one of the file (none for an empty name).
    void SetBackgroundSound(const std::string& fileName);
    /// Applies the preset (empty: the default one) to the reverb effect when
    /// it differs from the one remembered; nothing without an effect.
    void SetReverbPreset(const std::string& preset);
    /// The player went into a building: the background sound is lowered at once.
    void OnEnterBuilding();
    /// The player came out of a building: the background sound comes back at once.
    void OnLeaveBuilding();
    /// Starts the music track of that name (only one of the music list).
    void PlayMusic(const std::string& fileName, bool loop);
    /// Starts the ambience track of that name (only one of the ambience list).
    void PlayAmbience(const std::string& fileName, bool loop);
    /// Picks a music track of the time of day and starts it.
    void PlayRandomMusic();
    /// Picks an ambience track of the time of day and starts it.
    void PlayRandomAmbience();
    /// Stops the music; with `destroy` also destroys its stream.
    void StopMusic(bool destroy);
    /// Stops the ambience; with `destroy` also destroys its stream.
    void StopAmbience(bool destroy);

    /// The music play list: its first GetMusicDayCount entries are day tracks.
    const std::vector<std::string>& GetMusicList() const { return musicList; }
    /// How many leading music entries are day tracks.
    std::int16_t GetMusicDayCount() const { return musicDayCount; }
    /// The ambience play list: its first GetAmbienceDayCount entries are day tracks.
    const std::vector<std::string>& GetAmbienceList() const { return ambienceList; }
    /// How many leading ambience entries are day tracks.
    std::int16_t GetAmbienceDayCount() const { return ambienceDayCount; }
    /// The music track playing now, or null.
    TorvaneApi::ISoundStream* GetMusicStream() const { return musicStream; }
    /// The ambience playing now, or null.
    TorvaneApi::ISoundStream* GetAmbienceStream() const { return ambienceStream; }
    /// The background loop, or null.
    TorvaneApi::ISoundStream* GetBackgroundStream() const { return backgroundStream; }
    /// How many music and ambience streams exist.
    std::size_t CountCreatedStreams() const { return createdStreams.size(); }
    /// The factor of the background's gain: kBuildingDuck inside a building, else 1.
    float GetDuckFactor() const { return duckFactor; }
    /// Whether the reverb effect exists.
    bool HasEnvironmentEffect() const { return environmentEffect != nullptr; }

private:
    /// The sound module; null, with one log line per manager, when there is none.
    TorvaneApi::ISoundInterface* Sound();
    /// Whether the time of day is day (08:00 to 20:00, both included).
    bool IsDay();
    /// The first reverb check after the timer ran out, then the timer again.
    void CheckReverb(int elapsedMilliseconds);
    /// The music's gain from the options.
    float MusicGain() const;
    /// The ambience's gain from the options.
    float AmbienceGain() const;
    /// The background's gain from the options and the duck factor.
    float BackgroundGain() const;
    /// A new stream for the file, not saved with the scene.
    TorvaneApi::ISoundStream* CreateStream(TorvaneApi::ISoundInterface& sound, const std::string& fileName, bool loop);
    /// Starts a track of `list` on `current` (shared by music and ambience).
    void PlayTrack(const std::string& fileName, bool loop, const std::vector<std::string>& list,
                   TorvaneApi::ISoundStream*& current, float gain, bool routed);
    /// Stops `current`; with `destroy` destroys it (shared by music and ambience).
    void StopTrack(TorvaneApi::ISoundStream*& current, bool destroy, bool routed);
    /// Whether the stream has played to its end (null: no).
    static bool Finished(TorvaneApi::ISoundStream* stream);

    IMusicScene& scene;
    std::vector<std::string> musicList;
    std::int16_t musicDayCount = 0;
    std::vector<std::string> ambienceList;
    std::int16_t ambienceDayCount = 0;
    std::vector<TorvaneApi::ISoundStream*> createdStreams;
    TorvaneApi::ISoundStream* musicStream = nullptr;
    TorvaneApi::ISoundStream* ambienceStream = nullptr;
    TorvaneApi::ISoundStream* backgroundStream = nullptr;
    float musicLevel = 1.0f;
    float ambienceLevel = 0.2f;
    float backgroundLevel = 0.4f;
    CEaseRamp pauseTimer;
    TorvaneApi::ISoundEffect* environmentEffect = nullptr;
    TorvaneApi::ISoundEffectSlot* environmentSlot = nullptr;
    std::string defaultPreset;
    std::string rememberedPreset;
    CEaseRamp reverbTimer;
    float duckFactor = 1.0f;
    bool soundMissingNoted = false;
};

}

#endif
