#ifndef TORVANEAPI_SOUND_H
#define TORVANEAPI_SOUND_H

// The sound module's API object and the objects it hands out: the listener,
// streams, buffers, sources, effects, filters, effect slots and the sound
// files it has loaded. The sound module itself is a separate product; the
// engine only calls it through these interfaces (scripts through all of
// them, the logic module's actor removal and the database's resource rows
// through a few).
//
// Every operation is pure, so a sound module that lacks one does not
// compile. The engine's stand-ins for the module start from the neutral
// stubs of its tests (nothing done; zero, false, empty or null returned) and
// implement just what they are asked.
//
// The enumerations are `int`-based and cross to scripts as plain numbers.
// Those the engine names constants for are listed; the others are numbered
// by the sound module, and callers pass its numbers.

#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{

/// How a sound fades with distance from the listener.
enum SOUND_DISTANCE_MODEL : int
{
    GSDM_NONE = 0,                     ///< no fading
    GSDM_INVERSED_DISTANCE = 1,        ///< fades with the inverse of the distance
    GSDM_INVERSED_DISTANCE_CLAMPED = 2 ///< the same, clamped to the reference distance
};

/// The text properties of the sound device.
enum SOUND_PROPERTY_TYPE : int
{
    GSPT_VENDOR = 0,
    GSPT_VERSION = 1,
    GSPT_RENDERER = 2,
    GSPT_EXTENSIONS = 3
};

/// The container format a stream reads.
enum SOUND_STREAM_CONTAINER : int
{
    GSSC_WAV_FILE = 0,
    GSSC_MPEG_STREAM = 1,
    GSSC_OGG = 2,
    GSSC_NONE = 3
};

/// What a stream is doing.
enum SOUND_STREAM_STATE : int
{
    GSSS_PLAYING = 0,
    GSSS_STOPED = 1, ///< also the state of a stream that has played to its end
    GSSS_PAUSED = 2
};

/// The kind of a sound resource (numbered by the sound module).
enum SOUND_RESOURCE_TYPE : int
{
};

/// The kind of a sound effect (numbered by the sound module).
enum SOUND_EFFECT_TYPE : int
{
};

/// A parameter of a sound effect (numbered by the sound module).
enum SOUND_EFFECT_PARAMETER : int
{
};

/// The kind of a sound filter (numbered by the sound module).
enum SOUND_FILTER_TYPE : int
{
};

/// A parameter of a sound filter (numbered by the sound module).
enum SOUND_FILTER_PARAMETER : int
{
};

class ISoundListener;
class ISoundStream;
class ISoundBuffer;
class ISoundSource;
class ISoundEffect;
class ISoundFilter;
class ISoundEffectSlot;
class ISoundResource;

/// The sound module's API object ("SoundModule", version 1.0). Objects are
/// added and found by name; a removal destroys the object.
class ISoundInterface : public Core::CBase
{
public:
    /// Makes the module's sound context the current one of this thread.
    virtual void EnterContext() = 0;
    /// Releases the sound context of this thread.
    virtual void LeaveContext() = 0;
    /// Writes a line to the sound module's log.
    virtual void Log(const std::string& text) = 0;
    /// How every sound fades with distance.
    virtual void SetDistanceModel(SOUND_DISTANCE_MODEL model) = 0;
    /// How strongly relative speed shifts the pitch.
    virtual void SetDopplerFactor(float factor) = 0;
    /// How strongly relative speed shifts the pitch.
    virtual float GetDopplerFactor() = 0;
    /// A text property of the sound device.
    virtual std::string GetProperty(SOUND_PROPERTY_TYPE type) = 0;
    /// A new stream named name that plays a loaded sound file (the flag's meaning is the module's).
    virtual ISoundStream* SoundStreamAdd(const std::string& name, ISoundResource* resource, bool flag,
                                         SOUND_STREAM_CONTAINER container) = 0;
    /// A new stream named name that plays the file fileName (the flag's meaning is the module's).
    virtual ISoundStream* SoundStreamAdd(const std::string& name, const std::string& fileName, bool flag,
                                         SOUND_STREAM_CONTAINER container) = 0;
    /// The stream of that name.
    virtual ISoundStream* SoundStreamGet(const std::string& name) = 0;
    /// Removes and destroys the stream of that name.
    virtual void SoundStreamRemove(const std::string& name) = 0;
    /// Removes and destroys the stream.
    virtual void SoundStreamRemove(ISoundStream* stream) = 0;
    /// Removes and destroys every stream.
    virtual void SoundStreamRemoveAll() = 0;
    /// The one listener.
    virtual ISoundListener* ListenerGet() = 0;
    /// A new source named name.
    virtual ISoundSource* SourceAdd(const std::string& name) = 0;
    /// The source of that name.
    virtual ISoundSource* SourceGet(const std::string& name) = 0;
    /// Removes and destroys the source.
    virtual void SourceRemove(ISoundSource* source) = 0;
    /// Removes and destroys the source of that name.
    virtual void SourceRemove(const std::string& name) = 0;
    /// Makes the source play the buffer.
    virtual void SourceBindToBuffer(ISoundSource* source, ISoundBuffer* buffer) = 0;
    /// Detaches the buffer from the source.
    virtual void SourceUnbindFromBuffer(ISoundSource* source, ISoundBuffer* buffer) = 0;
    /// Removes and destroys every source.
    virtual void SourceRemoveAll() = 0;
    /// Detaches every source from its buffer.
    virtual void SourceUnbindAll() = 0;
    /// How many sources the device can play.
    virtual short SourceGetMaxNumber() = 0;
    /// How many sources exist.
    virtual short SourceGetCount() = 0;
    /// A new buffer holding a loaded sound file.
    virtual ISoundBuffer* BufferAdd(ISoundResource* resource) = 0;
    /// A new buffer holding the file fileName.
    virtual ISoundBuffer* BufferAdd(const std::string& fileName) = 0;
    /// The buffer of that name.
    virtual ISoundBuffer* BufferGet(const std::string& name) = 0;
    /// Removes and destroys the buffer.
    virtual void BufferRemove(ISoundBuffer* buffer) = 0;
    /// Removes and destroys the buffer of that name.
    virtual void BufferRemove(const std::string& name) = 0;
    /// Removes and destroys every buffer.
    virtual void BufferRemoveAll() = 0;
    /// How many buffers the device can hold.
    virtual short BufferGetMaxNumber() = 0;
    /// How many buffers exist.
    virtual short BufferGetCount() = 0;
    /// The minor version of the device's effects extension.
    virtual int GetEfxMinorVersion() = 0;
    /// The major version of the device's effects extension.
    virtual int GetEfxMajorVersion() = 0;
    /// How many effect slots one source can feed.
    virtual int GetMaxAuxiliarySendsForSource() = 0;
    /// A new effect named name.
    virtual ISoundEffect* EffectAdd(const std::string& name) = 0;
    /// The effect of that name.
    virtual ISoundEffect* EffectGet(const std::string& name) = 0;
    /// Removes and destroys the effect.
    virtual void EffectRemove(ISoundEffect* effect) = 0;
    /// Removes and destroys the effect of that name.
    virtual void EffectRemove(const std::string& name) = 0;
    /// Removes and destroys every effect.
    virtual void EffectRemoveAll() = 0;
    /// How many effects the device can hold.
    virtual short EffectGetMaxNumber() = 0;
    /// How many effects exist.
    virtual short EffectGetCount() = 0;
    /// A new effect slot named name.
    virtual ISoundEffectSlot* EffectSlotAdd(const std::string& name) = 0;
    /// The effect slot of that name.
    virtual ISoundEffectSlot* EffectSlotGet(const std::string& name) = 0;
    /// Removes and destroys the effect slot.
    virtual void EffectSlotRemove(ISoundEffectSlot* slot) = 0;
    /// Removes and destroys the effect slot of that name.
    virtual void EffectSlotRemove(const std::string& name) = 0;
    /// Removes and destroys every effect slot.
    virtual void EffectSlotRemoveAll() = 0;
    /// How many effect slots the device can hold.
    virtual short EffectSlotGetMaxNumber() = 0;
    /// How many effect slots exist.
    virtual short EffectSlotGetCount() = 0;
    /// A new filter named name.
    virtual ISoundFilter* FilterAdd(const std::string& name) = 0;
    /// The filter of that name.
    virtual ISoundFilter* FilterGet(const std::string& name) = 0;
    /// Removes and destroys the filter.
    virtual void FilterRemove(ISoundFilter* filter) = 0;
    /// Removes and destroys the filter of that name.
    virtual void FilterRemove(const std::string& name) = 0;
    /// Removes and destroys every filter.
    virtual void FilterRemoveAll() = 0;
    /// How many filters the device can hold.
    virtual short FilterGetMaxNumber() = 0;
    /// How many filters exist.
    virtual short FilterGetCount() = 0;
    /// Loads the sound file fileName found at path as a resource (the number's meaning is the module's).
    virtual ISoundResource* ResourceAdd(const std::string& fileName, const std::string& path,
                                        SOUND_RESOURCE_TYPE type, std::int64_t number) = 0;
    /// Unloads and destroys the resource.
    virtual void ResourceRemove(ISoundResource* resource) = 0;
    /// Unloads and destroys the resource of that file.
    virtual void ResourceRemove(const std::string& fileName) = 0;
    /// Unloads and destroys every resource.
    virtual void ResourceRemoveAll() = 0;
    /// The resource of a sound file (null, or a Core::CCoreException, when there is none).
    virtual ISoundResource* ResourceGet(const std::string& fileName) = 0;
    /// Appends every stream, in the module's order.
    virtual void SoundStreamGetAll(std::vector<ISoundStream*>& streams) = 0;
    /// Appends every buffer, in the module's order.
    virtual void SoundBufferGetAll(std::vector<ISoundBuffer*>& buffers) = 0;
    /// Appends every source, in the module's order.
    virtual void SoundSourceGetAll(std::vector<ISoundSource*>& sources) = 0;
    /// Appends every effect, in the module's order.
    virtual void SoundEffectGetAll(std::vector<ISoundEffect*>& effects) = 0;
    /// Appends every filter, in the module's order.
    virtual void SoundFilterGetAll(std::vector<ISoundFilter*>& filters) = 0;
    /// Appends every effect slot, in the module's order.
    virtual void SoundEffectSlotGetAll(std::vector<ISoundEffectSlot*>& slots) = 0;
    /// Appends every resource, in the module's order (the database keeps their rows).
    virtual void SoundResourcesGetAll(std::vector<ISoundResource*>& resources) = 0;
};

/// The one listener: where the sounds are heard from.
class ISoundListener : public Core::CBase
{
public:
    /// Moves and aims the listener as the scene node is placed.
    virtual void Sync(INode* node) = 0;
    /// Moves and aims the listener as the physics body is placed.
    virtual void Sync(IDynamicShape* shape) = 0;
    /// Moves and aims the listener as the camera is placed.
    virtual void Sync(ICamera* camera) = 0;
    /// Where the listener is.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Where the listener looks.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// How fast the listener moves (for the Doppler shift).
    virtual void SetVelocity(const TorvaneMath::CVector3& velocity) = 0;
    /// The master volume.
    virtual void SetGain(float gain) = 0;
    /// Where the listener is.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Where the listener looks.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// How fast the listener moves.
    virtual TorvaneMath::CVector3 GetVelocity() = 0;
    /// The master volume.
    virtual float GetGain() = 0;
    /// The length of a scene unit in metres.
    virtual void SetMetersPerUnit(float meters) = 0;
    /// The length of a scene unit in metres.
    virtual float GetMetersPerUnit() = 0;
};

/// What sources and streams share: playing, placement, volume and the
/// effects routing. Never handed out itself; scripts see each operation
/// under the source or stream class.
class ISoundEmitter : public Core::CBase
{
public:
    /// Starts playing (the flag's meaning is the module's).
    virtual void Play(bool flag) = 0;
    /// Stops playing.
    virtual void Stop() = 0;
    /// Pauses playing.
    virtual void Pause() = 0;
    /// Where the sound comes from.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Where the sound is aimed.
    virtual void SetDirection(const TorvaneMath::CVector3& direction) = 0;
    /// How fast the sound's origin moves.
    virtual void SetVelocity(const TorvaneMath::CVector3& velocity) = 0;
    /// The pitch factor.
    virtual void SetPitch(float pitch) = 0;
    /// The volume factor.
    virtual void SetGain(float gain) = 0;
    /// Beyond this distance the sound fades no further.
    virtual void SetMaxDistance(float distance) = 0;
    /// How fast the sound fades with distance.
    virtual void SetRolloffFactor(float factor) = 0;
    /// The distance at which the volume is the gain itself.
    virtual void SetReferenceDistance(float distance) = 0;
    /// The least volume fading leaves.
    virtual void SetMinGain(float gain) = 0;
    /// The volume outside the outer cone.
    virtual void SetConeOuterGain(float gain) = 0;
    /// The angle of the cone of full volume, in degrees.
    virtual void SetConeInnerAngle(float angle) = 0;
    /// The angle of the cone outside which the outer gain holds, in degrees.
    virtual void SetConeOuterAngle(float angle) = 0;
    /// Whether the position is relative to the listener.
    virtual void SetSourceRelative(bool relative) = 0;
    /// Whether playing starts over at the end.
    virtual void SetLoop(bool loop) = 0;
    /// Where the sound comes from.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Where the sound is aimed.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// How fast the sound's origin moves.
    virtual TorvaneMath::CVector3 GetVelocity() = 0;
    /// The pitch factor.
    virtual float GetPitch() = 0;
    /// The volume factor.
    virtual float GetGain() = 0;
    /// Beyond this distance the sound fades no further.
    virtual float GetMaxDistance() = 0;
    /// How fast the sound fades with distance.
    virtual float GetRolloffFactor() = 0;
    /// The distance at which the volume is the gain itself.
    virtual float GetReferenceDistance() = 0;
    /// The least volume fading leaves.
    virtual float GetMinGain() = 0;
    /// The greatest volume (only a source can set it).
    virtual float GetMaxGain() = 0;
    /// The volume outside the outer cone.
    virtual float GetConeOuterGain() = 0;
    /// The angle of the cone of full volume, in degrees.
    virtual float GetConeInnerAngle() = 0;
    /// The angle of the cone outside which the outer gain holds, in degrees.
    virtual float GetConeOuterAngle() = 0;
    /// Whether the position is relative to the listener.
    virtual bool GetSourceRelative() = 0;
    /// Whether playing starts over at the end.
    virtual bool GetLoop() = 0;
    /// Filters the sound on its direct way to the listener.
    virtual void AttachDirectFilter(ISoundFilter* filter) = 0;
    /// Removes the direct filter.
    virtual void DetachDirectFilter() = 0;
    /// Feeds the sound, through the filter (or none), to the effect slot on send number send.
    virtual void SetAuxiliaryFilter(ISoundEffectSlot* slot, short send, ISoundFilter* filter) = 0;
    /// Stops feeding send number send.
    virtual void ResetAuxiliaryFilter(short send) = 0;
    /// How much the air damps high frequencies.
    virtual void SetAirAbsortion(float factor) = 0;
    /// How much the air damps high frequencies.
    virtual float GetAirAbsortion() = 0;
    /// How fast the reverberation fades with distance.
    virtual void SetRoomRolloffFactor(float factor) = 0;
    /// How fast the reverberation fades with distance.
    virtual float GetRoomRolloffFactor() = 0;
    /// The high-frequency volume outside the outer cone.
    virtual void SetConeOuterGainHF(float gain) = 0;
    /// The high-frequency volume outside the outer cone.
    virtual float GetConeOuterGainHF() = 0;
    /// Whether the direct way's high frequencies follow the distance.
    virtual void SetDirectFilterGainHFAuto(bool automatic) = 0;
    /// Whether the direct way's high frequencies follow the distance.
    virtual bool GetDirectFilterGainHFAuto() = 0;
    /// Whether the sends' high frequencies follow the distance.
    virtual void SetAuxiliarySendFilterGainHFAuto(bool automatic) = 0;
    /// Whether the sends' high frequencies follow the distance.
    virtual bool GetAuxiliarySendFilterGainHFAuto() = 0;
    /// Whether the sends' volume follows the distance.
    virtual void SetAuxiliarySendFilterGainAuto(bool automatic) = 0;
    /// Whether the sends' volume follows the distance.
    virtual bool GetAuxiliarySendFilterGainAuto() = 0;
};

/// A sound stream (object type 48): plays a file as it reads it.
class ISoundStream : public ISoundEmitter
{
public:
    /// Playing, stopped (also once played to its end) or paused.
    virtual SOUND_STREAM_STATE GetState() = 0;
};

/// A sound buffer (object type 46): a sound file held in memory for sources to play.
class ISoundBuffer : public Core::CBase
{
public:
    /// Samples per second.
    virtual int GetFrequency() = 0;
    /// Bits per sample.
    virtual short GetBits() = 0;
    /// The number of channels.
    virtual short GetChannels() = 0;
    /// The size of the sound data in bytes.
    virtual int GetSize() = 0;
};

/// A sound source (object type 45): plays the buffer it is bound to.
class ISoundSource : public ISoundEmitter
{
public:
    /// Makes the source play the buffer.
    virtual void BindToBuffer(ISoundBuffer* buffer) = 0;
    /// Detaches the buffer.
    virtual void UnbindFromBuffer() = 0;
    /// The greatest volume.
    virtual void SetMaxGain(float gain) = 0;
    /// Goes back to the start of the buffer.
    virtual void Rewind() = 0;
    /// Whether the module may take the device's voice away while the source is unheard.
    virtual bool IsVirtuallyManaged() = 0;
    /// Whether the module may take the device's voice away while the source is unheard.
    virtual void SetVirtuallyManaged(bool managed) = 0;
};

/// A sound effect (object type 50): reverberation, echo and the like, heard through an effect slot.
class ISoundEffect : public Core::CBase
{
public:
    /// The kind of effect; its parameters start from the kind's defaults.
    virtual void SetType(SOUND_EFFECT_TYPE type) = 0;
    /// Sets a parameter that takes a number.
    virtual void SetParameterValue(SOUND_EFFECT_PARAMETER parameter, float value) = 0;
    /// Sets a parameter that takes a vector.
    virtual void SetParameterValue(SOUND_EFFECT_PARAMETER parameter, const TorvaneMath::CVector3& value) = 0;
    /// Sets a parameter that takes a switch.
    virtual void SetParameterValue(SOUND_EFFECT_PARAMETER parameter, bool value) = 0;
    /// Sets a parameter that takes a whole number.
    virtual void SetParameterValue(SOUND_EFFECT_PARAMETER parameter, int value) = 0;
    /// A parameter that holds a number.
    virtual float GetParameterValueAsFloat(SOUND_EFFECT_PARAMETER parameter) = 0;
    /// A parameter that holds a vector.
    virtual TorvaneMath::CVector3 GetParameterValueAsVector(SOUND_EFFECT_PARAMETER parameter) = 0;
    /// A parameter that holds a switch.
    virtual bool GetParameterValueAsBool(SOUND_EFFECT_PARAMETER parameter) = 0;
    /// A parameter that holds a whole number.
    virtual int GetParameterValueAsInt(SOUND_EFFECT_PARAMETER parameter) = 0;
    /// Sets the kind and parameters of a named preset.
    virtual void SetPreset(const std::string& preset) = 0;
    /// Where the effect is placed in the scene.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Where the effect is placed; the vector stays the effect's own.
    virtual const TorvaneMath::CVector3& GetPosition() = 0;
    /// How far the effect reaches along each axis.
    virtual void SetScale(const TorvaneMath::CVector3& scale) = 0;
    /// How far the effect reaches along each axis; the vector stays the effect's own.
    virtual const TorvaneMath::CVector3& GetScale() = 0;
};

/// A sound filter (object type 49): damps frequencies of a source's or stream's sound.
class ISoundFilter : public Core::CBase
{
public:
    /// The kind of filter.
    virtual void SetType(SOUND_FILTER_TYPE type) = 0;
    /// Sets a parameter.
    virtual void SetParameterValue(SOUND_FILTER_PARAMETER parameter, float value) = 0;
    /// A parameter.
    virtual float GetParameterValue(SOUND_FILTER_PARAMETER parameter) = 0;
};

/// A sound effect slot (object type 51): where sources send sound through an effect.
class ISoundEffectSlot : public Core::CBase
{
public:
    /// The effect the slot applies (null: none).
    virtual void SetEffect(ISoundEffect* effect) = 0;
    /// The volume of the slot's output.
    virtual void SetGain(float gain) = 0;
    /// Whether the sends into the slot follow the sources' distance.
    virtual void SetSlotAuxiliarySendAuto(bool automatic) = 0;
    /// The effect the slot applies.
    virtual ISoundEffect* GetEffect() = 0;
    /// The volume of the slot's output.
    virtual float GetGain() = 0;
    /// Whether the sends into the slot follow the sources' distance.
    virtual bool GetSlotAuxiliarySendAuto() = 0;
};

/// A sound file the sound module has loaded, with its "Filename" row.
class ISoundResource : public Core::CBase
{
public:
    /// The folder the file was loaded from.
    virtual std::string GetPath() = 0;
    /// The file's name.
    virtual std::string GetFileName() = 0;
    /// The size of the file in bytes.
    virtual std::int64_t GetSize() = 0;
};

}

#endif
