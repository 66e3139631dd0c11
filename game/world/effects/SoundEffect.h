#ifndef ASHGRAVE_SOUNDEFFECT_H
#define ASHGRAVE_SOUNDEFFECT_H

// The sound effect: a shot, a voice, a hit or a looping hum that plays for a
// while at a place. Starting it takes its file's buffer from the sound module
// (loading it the first time) and plays it on a source of its own; each
// update moves the source to the effect's place, and the effect ends once a
// sound that does not loop has played out, or once its gain is 0. Stopping
// the effect takes its source away. Without a sound module every sound step
// is left out: the effect still starts and ends, silently.
//
// The sound module's sources report no playing state, so the effect times
// its sound itself: a buffer's length is its data size over its bytes per
// second, run at the source's pitch.

#include "game/world/effects/Effect.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class ISoundSource;
}

namespace Ashgrave
{

/// What a sound-effect factory hands each effect it makes.
struct SSoundEffectSettings
{
    std::string soundFile;                           ///< the buffer's file, such as "Walking.wav"
    std::int32_t effectType = CEffect::kNoEffectType;   ///< the pool's type number
    float volume = 1.0f;                             ///< the base gain, before the effects' volume option
    bool unpositioned = false;                       ///< the source never follows the effect's place
    bool looping = false;                            ///< the source plays over and over
    float pitch = 1.0f;                              ///< the source's pitch
    bool followUp = false;                           ///< a follow-up effect starts when this one ends
    std::int32_t followUpType = CEffect::kNoEffectType;   ///< its type number
};

/// A pooled effect that plays one sound file.
class CSoundEffect : public CEffect
{
public:
    /// The source names' common start; a running number follows.
    static constexpr const char* kSourceNamePrefix = "SoundSource";
    /// The distance beyond which the source is not heard.
    static constexpr float kMaxDistance = 15.0f;

    /// A silent effect of that name, scripting object, type name and factory.
    CSoundEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes the source away when the effect still plays.
    ~CSoundEffect() override;

    /// Takes on a factory's settings: file, type, volume, switches, follow-up.
    void Configure(const SSoundEffectSettings& settings);

    /// Starts the effect and plays its file on a new source.
    void Activate() override;
    /// Stops the effect: the source stops and goes; the volume returns to the factory's.
    void Deactivate() override;
    /// Moves the source to the effect's place and ends a played-out or silent effect.
    void Update(int elapsedMilliseconds) override;

    /// The volume for this use, before the effects' volume option: the
    /// playing source takes it at once, a waiting effect when it starts.
    /// The volume returns to the factory's when the effect ends.
    void SetVolume(float volume);
    /// Plays the source again (the flag as the source's play flag: looping)
    /// when the running effect's sound has stopped.
    void PlayIfStopped(bool flag);
    /// Stops the source; the effect keeps it for PlayIfStopped. An effect that
    /// does not loop then ends at its next update.
    void Stop();

    /// The buffer's file.
    const std::string& GetSoundFile() const { return SoundFile; }
    /// The current volume (before the effects' volume option).
    float GetVolume() const { return Volume; }
    /// Whether SetVolume set the current volume.
    bool IsVolumeSet() const { return VolumeSet; }
    /// Whether the source stays where it was started.
    bool IsUnpositioned() const { return Unpositioned; }
    /// Whether the source loops.
    bool IsLooping() const { return Looping; }
    /// The source's pitch.
    float GetPitch() const { return Pitch; }
    /// The source playing the effect's sound, or null.
    TorvaneApi::ISoundSource* GetSoundSource() const { return SoundSource; }

protected:
    std::string SoundFile;
    float Volume = 1.0f;
    bool VolumeSet = false;
    bool Unpositioned = false;
    bool Looping = false;
    float Pitch = 1.0f;
    TorvaneApi::ISoundSource* SoundSource = nullptr;

private:
    /// The gain the volume gives with the effects' volume option.
    float GainOf(float volume) const;
    /// Stops and removes the source, if any; the effect forgets it.
    void ReleaseSource();

    /// The volume the factory gave; every start returns to it.
    float BaseVolume = 1.0f;
    /// Whether the source plays (not stopped, not played out).
    bool Playing = false;
    /// Whether the source's last play loops.
    bool PlaysLooped = false;
    /// The buffer's length in milliseconds at pitch 1 (0: the module told none).
    double LengthMilliseconds = 0.0;
    /// How far the source has played, in buffer milliseconds.
    double PlayedMilliseconds = 0.0;
};

}

#endif
