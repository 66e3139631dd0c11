#ifndef TESTS_SUPPORT_SOUND_STUBSOUNDOBJECTS_H
#define TESTS_SUPPORT_SOUND_STUBSOUNDOBJECTS_H

// The objects a sound module hands out, each answering every operation
// neutrally (nothing done; zero, false, empty or null returned), so a test
// double overrides only what its test uses.

#include <TorvaneApi/Sound.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>

/// What a stub stream and a stub source share.
template <class Emitter>
class TStubSoundEmitter : public Emitter
{
public:
    // The overrides are checked when the template is instantiated, so an Emitter whose interface
    // lacks one of these methods, or declares it differently, fails to compile. A method that only
    // one of the two interfaces has belongs in the derived class.
    void Play(bool) override {}
    void Stop() override {}
    void Pause() override {}
    void SetPosition(const TorvaneMath::CVector3&) override {}
    void SetDirection(const TorvaneMath::CVector3&) override {}
    void SetVelocity(const TorvaneMath::CVector3&) override {}
    void SetPitch(float) override {}
    void SetGain(float) override {}
    void SetMaxDistance(float) override {}
    void SetRolloffFactor(float) override {}
    void SetReferenceDistance(float) override {}
    void SetMinGain(float) override {}
    void SetConeOuterGain(float) override {}
    void SetConeInnerAngle(float) override {}
    void SetConeOuterAngle(float) override {}
    void SetSourceRelative(bool) override {}
    void SetLoop(bool) override {}
    // Returned by value, so a fresh default vector is enough and no member is needed, unlike the
    // effect's getters below.
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetDirection() override { return TorvaneMath::CVector3(); }
    TorvaneMath::CVector3 GetVelocity() override { return TorvaneMath::CVector3(); }
    float GetPitch() override { return 0.0f; }
    float GetGain() override { return 0.0f; }
    float GetMaxDistance() override { return 0.0f; }
    float GetRolloffFactor() override { return 0.0f; }
    float GetReferenceDistance() override { return 0.0f; }
    float GetMinGain() override { return 0.0f; }
    // Only the getter is shared; the matching setter is overridden in CStubSoundSource.
    float GetMaxGain() override { return 0.0f; }
    float GetConeOuterGain() override { return 0.0f; }
    float GetConeInnerAngle() override { return 0.0f; }
    float GetConeOuterAngle() override { return 0.0f; }
    bool GetSourceRelative() override { return false; }
    bool GetLoop() override { return false; }
    void AttachDirectFilter(TorvaneApi::ISoundFilter*) override {}
    void DetachDirectFilter() override {}
    void SetAuxiliaryFilter(TorvaneApi::ISoundEffectSlot*, short, TorvaneApi::ISoundFilter*) override {}
    void ResetAuxiliaryFilter(short) override {}
    // The spelling follows the interface; override would reject a corrected name.
    void SetAirAbsortion(float) override {}
    float GetAirAbsortion() override { return 0.0f; }
    void SetRoomRolloffFactor(float) override {}
    float GetRoomRolloffFactor() override { return 0.0f; }
    void SetConeOuterGainHF(float) override {}
    float GetConeOuterGainHF() override { return 0.0f; }
    void SetDirectFilterGainHFAuto(bool) override {}
    bool GetDirectFilterGainHFAuto() override { return false; }
    void SetAuxiliarySendFilterGainHFAuto(bool) override {}
    bool GetAuxiliarySendFilterGainHFAuto() override { return false; }
    void SetAuxiliarySendFilterGainAuto(bool) override {}
    bool GetAuxiliarySendFilterGainAuto() override { return false; }
};

/// A stream: stopped.
class CStubSoundStream : public TStubSoundEmitter<TorvaneApi::ISoundStream>
{
public:
    // Stays stopped even after Play. Code that waits for a stream to end finishes at once, while
    // code that waits for it to start would wait for ever unless this is overridden.
    TorvaneApi::SOUND_STREAM_STATE GetState() override { return TorvaneApi::GSSS_STOPED; }
};

/// A source.
class CStubSoundSource : public TStubSoundEmitter<TorvaneApi::ISoundSource>
{
public:
    void BindToBuffer(TorvaneApi::ISoundBuffer*) override {}
    void UnbindFromBuffer() override {}
    void SetMaxGain(float) override {}
    void Rewind() override {}
    // Still false after SetVirtuallyManaged(true), as the flag is not kept.
    bool IsVirtuallyManaged() override { return false; }
    void SetVirtuallyManaged(bool) override {}
};

/// A buffer: empty.
class CStubSoundBuffer : public TorvaneApi::ISoundBuffer
{
public:
    // The frequency, bits and channels are all 0, so code that works out a play time by dividing
    // the size by them would divide by zero. Give such tests real numbers for all four values.
    int GetFrequency() override { return 0; }
    short GetBits() override { return 0; }
    short GetChannels() override { return 0; }
    int GetSize() override { return 0; }
};

/// An effect.
class CStubSoundEffect : public TorvaneApi::ISoundEffect
{
public:
    void SetType(TorvaneApi::SOUND_EFFECT_TYPE) override {}
    // The overload is chosen by the type of the value. Pass 1.0f rather than 1.0: a double
    // converts equally well to float, bool and int, so the call would be ambiguous.
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER, float) override {}
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER, const TorvaneMath::CVector3&) override {}
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER, bool) override {}
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER, int) override {}
    float GetParameterValueAsFloat(TorvaneApi::SOUND_EFFECT_PARAMETER) override { return 0.0f; }
    TorvaneMath::CVector3 GetParameterValueAsVector(TorvaneApi::SOUND_EFFECT_PARAMETER) override { return TorvaneMath::CVector3(); }
    bool GetParameterValueAsBool(TorvaneApi::SOUND_EFFECT_PARAMETER) override { return false; }
    int GetParameterValueAsInt(TorvaneApi::SOUND_EFFECT_PARAMETER) override { return 0; }
    void SetPreset(const std::string&) override {}
    void SetPosition(const TorvaneMath::CVector3&) override {}
    // The interface wants a reference, so the vector has to outlive the call; returning a
    // temporary would leave the caller with a dangling reference.
    const TorvaneMath::CVector3& GetPosition() override { return zero; }
    void SetScale(const TorvaneMath::CVector3&) override {}
    const TorvaneMath::CVector3& GetScale() override { return zero; }

private:
    // Backs both GetPosition and GetScale, and references to it are good only while the effect
    // lives. It is private, so a double that reports other values keeps its own vector.
    TorvaneMath::CVector3 zero;
};

/// A filter.
class CStubSoundFilter : public TorvaneApi::ISoundFilter
{
public:
    void SetType(TorvaneApi::SOUND_FILTER_TYPE) override {}
    void SetParameterValue(TorvaneApi::SOUND_FILTER_PARAMETER, float) override {}
    float GetParameterValue(TorvaneApi::SOUND_FILTER_PARAMETER) override { return 0.0f; }
};

/// An effect slot: empty.
class CStubSoundEffectSlot : public TorvaneApi::ISoundEffectSlot
{
public:
    void SetEffect(TorvaneApi::ISoundEffect*) override {}
    void SetGain(float) override {}
    void SetSlotAuxiliarySendAuto(bool) override {}
    // Null even after SetEffect, because the slot does not remember the effect.
    TorvaneApi::ISoundEffect* GetEffect() override { return nullptr; }
    float GetGain() override { return 0.0f; }
    bool GetSlotAuxiliarySendAuto() override { return false; }
};

/// A loaded sound file without path or size.
class CStubSoundResource : public TorvaneApi::ISoundResource
{
public:
    std::string GetPath() override { return std::string(); }
    std::string GetFileName() override { return std::string(); }
    // A size of 0 goes with the empty path and file name above; code that skips empty files will
    // skip this one.
    std::int64_t GetSize() override { return 0; }
};

#endif
