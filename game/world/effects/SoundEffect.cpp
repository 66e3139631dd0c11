/*
 * Plays one sound file per effect on a source the effect owns, and estimates by the clock when it
 * has finished. Configure stores the settings, Activate finds or loads the buffer and starts a new
 * source, Update counts the played time and ends the effect, and Deactivate gives the source back.
 * Playing, PlaysLooped and the two millisecond fields describe the current source, so whatever
 * starts or stops it must keep them in step. Sound module failures caught here become warnings,
 * and the effect itself carries on or ends normally.
 */
#include "game/world/effects/SoundEffect.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/settings/OptionFactors.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>

#include <atomic>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The number the next source name carries; shared by every sound effect.
std::atomic<unsigned long> nextSoundSourceNumber{0};

typedef TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> CHeldSound;

void NoteSilentSoundEffects()
{
    WriteGameLogOnce("The game has no sound module, so the sound effects play silently", Core::LMT_INFO);
}

void WarnSoundEffect(const std::string& effectName, const std::string& what)
{
    if (Core::ILog* log = GameLog())
        log->Write("The sound effect \"" + effectName + "\" " + what + "\n", Core::LMT_WARNING);
}

/// The buffer's length at pitch 1 in milliseconds, or 0 when its format tells none.
double BufferMilliseconds(TorvaneApi::ISoundBuffer& buffer)
{
    // For example, 44100 Hz, 2 channels and 16 bits give 176400 bytes per second, so 352800 bytes
    // last 2000 ms.
    const double bytesPerSecond = static_cast<double>(buffer.GetFrequency()) * buffer.GetChannels() *
                                  (static_cast<double>(buffer.GetBits()) / 8.0);
    const double size = static_cast<double>(buffer.GetSize());
    // Written as negated comparisons so that NaN is turned away along with zero, which would
    // otherwise be a divisor. A length of 0 makes a sound that does not loop count as played out
    // at its first timed update.
    if (!(bytesPerSecond > 0.0) || !(size > 0.0))
        return 0.0;
    const double length = size / bytesPerSecond * 1000.0;
    return std::isfinite(length) ? length : 0.0;
}

}

CSoundEffect::CSoundEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                           const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CEffect(name, theScriptingObject, theTypeName, theFactory)
{
}

CSoundEffect::~CSoundEffect() { ReleaseSource(); }

void CSoundEffect::Configure(const SSoundEffectSettings& settings)
{
    SoundFile = settings.soundFile;
    SetEffectType(settings.effectType);
    BaseVolume = settings.volume;
    Volume = settings.volume;
    VolumeSet = false;
    Unpositioned = settings.unpositioned;
    Looping = settings.looping;
    Pitch = settings.pitch;
    // Follow-up on, with no type, means none: the flag follows the type.
    SetFollowUp(settings.followUp ? settings.followUpType : kNoEffectType);
}

float CSoundEffect::GainOf(float volume) const
{
    // A volume of 0.5 with an option factor of 0.8 gives a gain of 0.4.
    return volume * OptionFactors().GetVolumeFactor(EVolumeChannel::Effects);
}

void CSoundEffect::Activate()
{
    // The base starts first, so the effect is running even when a step below returns early without
    // a source. Volume is not reset here: a SetVolume made while the effect waited has to reach
    // the new source.
    CEffect::Activate();
    // A restarted effect plays anew on a new source.
    ReleaseSource();
    PlayedMilliseconds = 0.0;
    LengthMilliseconds = 0.0;
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    if (sound == nullptr)
    {
        NoteSilentSoundEffects();
        return;
    }
    CHeldSound held(sound);
    try
    {
        TorvaneApi::ISoundBuffer* buffer = nullptr;
        try
        {
            buffer = sound->BufferGet(SoundFile);
        }
        catch (const Core::CCoreException&)
        {
            // Not loaded yet: the add below loads it.
        }
        // Reached with null both when BufferGet threw and when it returned null.
        if (buffer == nullptr)
            buffer = sound->BufferAdd(SoundFile);
        if (buffer == nullptr)
        {
            WarnSoundEffect(GetName(), "does not play: the sound module has no buffer of \"" + SoundFile + "\"");
            return;
        }
        // The atomic increment gives each source its own number, so effects sharing this sound
        // file still get different source names.
        SoundSource = sound->SourceAdd(kSourceNamePrefix + std::to_string(++nextSoundSourceNumber));
        if (SoundSource == nullptr)
        {
            WarnSoundEffect(GetName(), "does not play: the sound module gave no source");
            return;
        }
        SoundSource->BindToBuffer(buffer);
        SoundSource->Play(Looping);
        Playing = true;
        PlaysLooped = Looping;
        // This is the length at pitch 1; Update scales the elapsed time by the pitch instead of
        // shortening the length.
        LengthMilliseconds = BufferMilliseconds(*buffer);
        SoundSource->SetGain(GainOf(Volume));
        SoundSource->SetMaxDistance(kMaxDistance);
        SoundSource->SetAirAbsortion(1.0f);
        SoundSource->SetReferenceDistance(1.0f);
        SoundSource->SetPitch(Pitch);
        // The scene placed the effect before starting it: the first frame
        // already sounds from there.
        if (!Unpositioned)
            SoundSource->SetPosition(GetPosition());
    }
    catch (const Core::CCoreException& failure)
    {
        WarnSoundEffect(GetName(), "does not play \"" + SoundFile + "\": " + failure.GetDescription());
        // Also stops a source that was already playing when a later setter failed. The effect
        // stays active: without looping its next update ends it.
        ReleaseSource();
    }
}

void CSoundEffect::Deactivate()
{
    ReleaseSource();
    // A pooled effect serves other callers next: a volume one caller set
    // must not quieten theirs.
    Volume = BaseVolume;
    VolumeSet = false;
    CEffect::Deactivate();
}

void CSoundEffect::Update(int elapsedMilliseconds)
{
    CEffect::Update(elapsedMilliseconds);
    if (!Active)
        return;
    // This computed gain counts only while there is no source; otherwise the source's own gain
    // replaces it below.
    float gain = GainOf(Volume);
    if (SoundSource != nullptr)
    {
        TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
        CHeldSound held(sound);
        try
        {
            if (!Unpositioned)
                SoundSource->SetPosition(GetPosition());
            gain = SoundSource->GetGain();
        }
        catch (const Core::CCoreException& failure)
        {
            WarnSoundEffect(GetName(), "stops: " + failure.GetDescription());
            // The hold above still stands here and ReleaseSource takes another, so this path
            // relies on CHeldSound nesting.
            Deactivate();
            return;
        }
        if (Playing && !PlaysLooped)
        {
            // At pitch 2 a 16 ms frame advances 32 buffer milliseconds, so a 2000 ms buffer is
            // over after 1000 ms. A pitch of 0 or less counts as 1.
            PlayedMilliseconds += static_cast<double>(elapsedMilliseconds) * (Pitch > 0.0f ? Pitch : 1.0f);
            if (PlayedMilliseconds >= LengthMilliseconds)
                Playing = false;
        }
    }
    // Without a source nothing plays: a sound that does not loop is over.
    const bool playedOut = !Looping && (SoundSource == nullptr || !Playing);
    // The gain test also ends looping effects, and its negated form catches NaN.
    if (playedOut || !(gain > 0.0f))
        Deactivate();
}

void CSoundEffect::SetVolume(float volume)
{
    VolumeSet = true;
    Volume = volume;
    if (SoundSource == nullptr)
        return;
    CHeldSound held(EngineApis().GetSound());
    try
    {
        SoundSource->SetGain(GainOf(Volume));
    }
    catch (const Core::CCoreException& failure)
    {
        WarnSoundEffect(GetName(), "keeps its gain: " + failure.GetDescription());
    }
}

void CSoundEffect::PlayIfStopped(bool flag)
{
    // An effect that does not loop can be replayed only between Stop and its next update, which
    // would end it. A looping effect stays active while stopped, so it can be replayed later.
    if (!Active || SoundSource == nullptr || Playing)
        return;
    CHeldSound held(EngineApis().GetSound());
    try
    {
        SoundSource->Play(flag);
        // Set only after Play returns, so a failed replay leaves the effect stopped and free to
        // try again.
        Playing = true;
        PlaysLooped = flag;
        PlayedMilliseconds = 0.0;
    }
    catch (const Core::CCoreException& failure)
    {
        WarnSoundEffect(GetName(), "does not play again: " + failure.GetDescription());
    }
}

void CSoundEffect::Stop()
{
    if (SoundSource == nullptr || !Playing)
        return;
    // Cleared before the call, so the effect counts as stopped even if the source throws.
    Playing = false;
    CHeldSound held(EngineApis().GetSound());
    try
    {
        SoundSource->Stop();
    }
    catch (const Core::CCoreException& failure)
    {
        WarnSoundEffect(GetName(), "does not stop: " + failure.GetDescription());
    }
}

void CSoundEffect::ReleaseSource()
{
    TorvaneApi::ISoundSource* source = SoundSource;
    // The members are cleared before the module is called, so a repeated release does nothing,
    // even after a failure below.
    SoundSource = nullptr;
    Playing = false;
    if (source == nullptr)
        return;
    // Once the sound module has gone (the engine's end) its sources went with it.
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    if (sound == nullptr)
        return;
    CHeldSound held(sound);
    try
    {
        source->Stop();
        sound->SourceRemove(source);
    }
    catch (const Core::CCoreException& failure)
    {
        WarnSoundEffect(GetName(), "leaves its source: " + failure.GetDescription());
    }
}

}
