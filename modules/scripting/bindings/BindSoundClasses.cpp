// The sound module's API object and the objects it hands out. The module is
// a separate product: every entry calls its operation of that name, so these
// classes only fix what scripts can call and how arguments cross.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/ScriptContext.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/BindingSupport.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/Sound.h>

#include <vector>

namespace Quillex
{

/// The API object as a script's unpaired LeaveContext error names it.
constexpr char kSoundApiName[] = "ISoundInterface";

namespace
{

using Core::CBase;
using luabind::class_;
using TorvaneApi::ISoundBuffer;
using TorvaneApi::ISoundEffect;
using TorvaneApi::ISoundEffectSlot;
using TorvaneApi::ISoundEmitter;
using TorvaneApi::ISoundFilter;
using TorvaneApi::ISoundInterface;
using TorvaneApi::ISoundListener;
using TorvaneApi::ISoundResource;
using TorvaneApi::ISoundSource;
using TorvaneApi::ISoundStream;
using TorvaneMath::CVector3;


/// The base object's part of every sound class but the resource's: the
/// property accessors by name, and the casts that let its objects go where
/// a `CBase` is taken and come back.
template <class Class>
void DefBaseEntries(class_<Class>& bound)
{
    DefPropertyValueEntries(bound);
    AddPointerCasts<Class, CBase>(bound);
}

/// The module's list operations fill a list the caller passes; scripts get
/// the list back as their result instead.
template <class Item, void (ISoundInterface::*List)(std::vector<Item*>&)>
std::vector<Item*> ListAll(ISoundInterface& sound)
{
    std::vector<Item*> items;
    (sound.*List)(items);
    return items;
}

typedef ISoundStream* (ISoundInterface::*StreamAddFromResource)(const std::string&, ISoundResource*, bool,
                                                                TorvaneApi::SOUND_STREAM_CONTAINER);
typedef ISoundStream* (ISoundInterface::*StreamAddFromFile)(const std::string&, const std::string&, bool,
                                                            TorvaneApi::SOUND_STREAM_CONTAINER);
typedef void (ISoundInterface::*StreamRemove)(ISoundStream*);
typedef void (ISoundInterface::*SourceRemove)(ISoundSource*);
typedef ISoundBuffer* (ISoundInterface::*BufferAddFromResource)(ISoundResource*);
typedef void (ISoundInterface::*BufferRemove)(ISoundBuffer*);
typedef void (ISoundInterface::*EffectRemove)(ISoundEffect*);
typedef void (ISoundInterface::*EffectSlotRemove)(ISoundEffectSlot*);
typedef void (ISoundInterface::*FilterRemove)(ISoundFilter*);
typedef void (ISoundInterface::*ResourceRemove)(ISoundResource*);
typedef void (ISoundInterface::*RemoveByName)(const std::string&);
typedef ISoundBuffer* (ISoundInterface::*BufferAddFromFile)(const std::string&);

/// The device, streams, listener, sources and buffers.
void DefSoundPlaybackEntries(class_<ISoundInterface>& bound)
{
    bound.def("EnterContext", &CScriptContext<ISoundInterface, kSoundApiName>::Enter)
        .def("LeaveContext", &CScriptContext<ISoundInterface, kSoundApiName>::Leave)
        .def("Log", &ISoundInterface::Log)
        .def("SetDistanceModel", &ISoundInterface::SetDistanceModel)
        .def("SetDopplerFactor", &ISoundInterface::SetDopplerFactor)
        .def("GetDopplerFactor", &ISoundInterface::GetDopplerFactor)
        .def("GetProperty", &ISoundInterface::GetProperty)
        .def("SoundStreamAdd", static_cast<StreamAddFromResource>(&ISoundInterface::SoundStreamAdd))
        .def("SoundStreamAdd", static_cast<StreamAddFromFile>(&ISoundInterface::SoundStreamAdd))
        .def("SoundStreamGet", &ISoundInterface::SoundStreamGet)
        .def("SoundStreamRemove", static_cast<RemoveByName>(&ISoundInterface::SoundStreamRemove))
        .def("SoundStreamRemove", static_cast<StreamRemove>(&ISoundInterface::SoundStreamRemove))
        .def("SoundStreamRemoveAll", &ISoundInterface::SoundStreamRemoveAll)
        .def("ListenerGet", &ISoundInterface::ListenerGet)
        .def("SourceAdd", &ISoundInterface::SourceAdd)
        .def("SourceGet", &ISoundInterface::SourceGet)
        .def("SourceRemove", static_cast<SourceRemove>(&ISoundInterface::SourceRemove))
        .def("SourceRemove", static_cast<RemoveByName>(&ISoundInterface::SourceRemove))
        .def("SourceBindToBuffer", &ISoundInterface::SourceBindToBuffer)
        .def("SourceUnbindFromBuffer", &ISoundInterface::SourceUnbindFromBuffer)
        .def("SourceRemoveAll", &ISoundInterface::SourceRemoveAll)
        .def("SourceUnbindAll", &ISoundInterface::SourceUnbindAll)
        .def("SourceGetMaxNumber", &ISoundInterface::SourceGetMaxNumber)
        .def("SourceGetCount", &ISoundInterface::SourceGetCount)
        .def("BufferAdd", static_cast<BufferAddFromResource>(&ISoundInterface::BufferAdd))
        .def("BufferAdd", static_cast<BufferAddFromFile>(&ISoundInterface::BufferAdd))
        .def("BufferGet", &ISoundInterface::BufferGet)
        .def("BufferRemove", static_cast<BufferRemove>(&ISoundInterface::BufferRemove))
        .def("BufferRemove", static_cast<RemoveByName>(&ISoundInterface::BufferRemove))
        .def("BufferRemoveAll", &ISoundInterface::BufferRemoveAll)
        .def("BufferGetMaxNumber", &ISoundInterface::BufferGetMaxNumber)
        .def("BufferGetCount", &ISoundInterface::BufferGetCount);
}

/// The effects extension: effects, effect slots, filters, then the loaded files.
void DefSoundEffectEntries(class_<ISoundInterface>& bound)
{
    bound.def("GetEfxMinorVersion", &ISoundInterface::GetEfxMinorVersion)
        .def("GetEfxMajorVersion", &ISoundInterface::GetEfxMajorVersion)
        .def("GetMaxAuxiliarySendsForSource", &ISoundInterface::GetMaxAuxiliarySendsForSource)
        .def("EffectAdd", &ISoundInterface::EffectAdd)
        .def("EffectGet", &ISoundInterface::EffectGet)
        .def("EffectRemove", static_cast<EffectRemove>(&ISoundInterface::EffectRemove))
        .def("EffectRemove", static_cast<RemoveByName>(&ISoundInterface::EffectRemove))
        .def("EffectRemoveAll", &ISoundInterface::EffectRemoveAll)
        .def("EffectGetMaxNumber", &ISoundInterface::EffectGetMaxNumber)
        .def("EffectGetCount", &ISoundInterface::EffectGetCount)
        .def("EffectSlotAdd", &ISoundInterface::EffectSlotAdd)
        .def("EffectSlotGet", &ISoundInterface::EffectSlotGet)
        .def("EffectSlotRemove", static_cast<EffectSlotRemove>(&ISoundInterface::EffectSlotRemove))
        .def("EffectSlotRemove", static_cast<RemoveByName>(&ISoundInterface::EffectSlotRemove))
        .def("EffectSlotRemoveAll", &ISoundInterface::EffectSlotRemoveAll)
        .def("EffectSlotGetMaxNumber", &ISoundInterface::EffectSlotGetMaxNumber)
        .def("EffectSlotGetCount", &ISoundInterface::EffectSlotGetCount)
        .def("FilterAdd", &ISoundInterface::FilterAdd)
        .def("FilterGet", &ISoundInterface::FilterGet)
        .def("FilterRemove", static_cast<FilterRemove>(&ISoundInterface::FilterRemove))
        .def("FilterRemove", static_cast<RemoveByName>(&ISoundInterface::FilterRemove))
        .def("FilterRemoveAll", &ISoundInterface::FilterRemoveAll)
        .def("FilterGetMaxNumber", &ISoundInterface::FilterGetMaxNumber)
        .def("FilterGetCount", &ISoundInterface::FilterGetCount)
        .def("ResourceAdd", &ISoundInterface::ResourceAdd)
        .def("ResourceRemove", static_cast<ResourceRemove>(&ISoundInterface::ResourceRemove))
        .def("ResourceRemove", static_cast<RemoveByName>(&ISoundInterface::ResourceRemove))
        .def("ResourceRemoveAll", &ISoundInterface::ResourceRemoveAll)
        .def("ResourceGet", &ISoundInterface::ResourceGet);
}

class_<ISoundInterface> SoundInterfaceClass()
{
    class_<ISoundInterface> bound("ISoundInterface");
    DefSoundPlaybackEntries(bound);
    DefSoundEffectEntries(bound);
    bound.def("SoundStreamGetAll", &ListAll<ISoundStream, &ISoundInterface::SoundStreamGetAll>)
        .def("SoundBufferGetAll", &ListAll<ISoundBuffer, &ISoundInterface::SoundBufferGetAll>)
        .def("SoundSourceGetAll", &ListAll<ISoundSource, &ISoundInterface::SoundSourceGetAll>)
        .def("SoundEffectGetAll", &ListAll<ISoundEffect, &ISoundInterface::SoundEffectGetAll>)
        .def("SoundFilterGetAll", &ListAll<ISoundFilter, &ISoundInterface::SoundFilterGetAll>)
        .def("SoundEffectSlotGetAll", &ListAll<ISoundEffectSlot, &ISoundInterface::SoundEffectSlotGetAll>)
        .def("SoundResourcesGetAll", &ListAll<TorvaneApi::ISoundResource, &ISoundInterface::SoundResourcesGetAll>);
    DefBaseEntries(bound);
    return bound;
}

typedef void (ISoundListener::*SyncWithNode)(TorvaneApi::INode*);
typedef void (ISoundListener::*SyncWithShape)(TorvaneApi::IDynamicShape*);
typedef void (ISoundListener::*SyncWithCamera)(TorvaneApi::ICamera*);

class_<ISoundListener> SoundListenerClass()
{
    class_<ISoundListener> bound("ISoundListener");
    bound.def("Sync", static_cast<SyncWithNode>(&ISoundListener::Sync))
        .def("Sync", static_cast<SyncWithShape>(&ISoundListener::Sync))
        .def("Sync", static_cast<SyncWithCamera>(&ISoundListener::Sync))
        .def("SetPosition", &ISoundListener::SetPosition)
        .def("SetDirection", &ISoundListener::SetDirection)
        .def("SetVelocity", &ISoundListener::SetVelocity)
        .def("SetGain", &ISoundListener::SetGain)
        .def("GetPosition", &ISoundListener::GetPosition)
        .def("GetDirection", &ISoundListener::GetDirection)
        .def("GetVelocity", &ISoundListener::GetVelocity)
        .def("GetGain", &ISoundListener::GetGain)
        .def("SetMetersPerUnit", &ISoundListener::SetMetersPerUnit)
        .def("GetMetersPerUnit", &ISoundListener::GetMetersPerUnit);
    DefBaseEntries(bound);
    return bound;
}

/// What sources and streams share, bound under each of the two classes.
template <class Class>
void DefEmitterEntries(class_<Class>& bound)
{
    bound.def("Play", &ISoundEmitter::Play)
        .def("Stop", &ISoundEmitter::Stop)
        .def("Pause", &ISoundEmitter::Pause)
        .def("SetPosition", &ISoundEmitter::SetPosition)
        .def("SetDirection", &ISoundEmitter::SetDirection)
        .def("SetVelocity", &ISoundEmitter::SetVelocity)
        .def("SetPitch", &ISoundEmitter::SetPitch)
        .def("SetGain", &ISoundEmitter::SetGain)
        .def("SetMaxDistance", &ISoundEmitter::SetMaxDistance)
        .def("SetRolloffFactor", &ISoundEmitter::SetRolloffFactor)
        .def("SetReferenceDistance", &ISoundEmitter::SetReferenceDistance)
        .def("SetMinGain", &ISoundEmitter::SetMinGain)
        .def("SetConeOuterGain", &ISoundEmitter::SetConeOuterGain)
        .def("SetConeInnerAngle", &ISoundEmitter::SetConeInnerAngle)
        .def("SetConeOuterAngle", &ISoundEmitter::SetConeOuterAngle)
        .def("SetSourceRelative", &ISoundEmitter::SetSourceRelative)
        .def("SetLoop", &ISoundEmitter::SetLoop)
        .def("GetPosition", &ISoundEmitter::GetPosition)
        .def("GetDirection", &ISoundEmitter::GetDirection)
        .def("GetVelocity", &ISoundEmitter::GetVelocity)
        .def("GetPitch", &ISoundEmitter::GetPitch)
        .def("GetGain", &ISoundEmitter::GetGain)
        .def("GetMaxDistance", &ISoundEmitter::GetMaxDistance)
        .def("GetRolloffFactor", &ISoundEmitter::GetRolloffFactor)
        .def("GetReferenceDistance", &ISoundEmitter::GetReferenceDistance)
        .def("GetMinGain", &ISoundEmitter::GetMinGain)
        .def("GetMaxGain", &ISoundEmitter::GetMaxGain)
        .def("GetConeOuterGain", &ISoundEmitter::GetConeOuterGain)
        .def("GetConeInnerAngle", &ISoundEmitter::GetConeInnerAngle)
        .def("GetConeOuterAngle", &ISoundEmitter::GetConeOuterAngle)
        .def("GetSourceRelative", &ISoundEmitter::GetSourceRelative)
        .def("GetLoop", &ISoundEmitter::GetLoop)
        .def("AttachDirectFilter", &ISoundEmitter::AttachDirectFilter)
        .def("DetachDirectFilter", &ISoundEmitter::DetachDirectFilter)
        .def("SetAuxiliaryFilter", &ISoundEmitter::SetAuxiliaryFilter)
        .def("ResetAuxiliaryFilter", &ISoundEmitter::ResetAuxiliaryFilter)
        .def("SetAirAbsortion", &ISoundEmitter::SetAirAbsortion)
        .def("GetAirAbsortion", &ISoundEmitter::GetAirAbsortion)
        .def("SetRoomRolloffFactor", &ISoundEmitter::SetRoomRolloffFactor)
        .def("GetRoomRolloffFactor", &ISoundEmitter::GetRoomRolloffFactor)
        .def("SetConeOuterGainHF", &ISoundEmitter::SetConeOuterGainHF)
        .def("GetConeOuterGainHF", &ISoundEmitter::GetConeOuterGainHF)
        .def("SetDirectFilterGainHFAuto", &ISoundEmitter::SetDirectFilterGainHFAuto)
        .def("GetDirectFilterGainHFAuto", &ISoundEmitter::GetDirectFilterGainHFAuto)
        .def("SetAuxiliarySendFilterGainHFAuto", &ISoundEmitter::SetAuxiliarySendFilterGainHFAuto)
        .def("GetAuxiliarySendFilterGainHFAuto", &ISoundEmitter::GetAuxiliarySendFilterGainHFAuto)
        .def("SetAuxiliarySendFilterGainAuto", &ISoundEmitter::SetAuxiliarySendFilterGainAuto)
        .def("GetAuxiliarySendFilterGainAuto", &ISoundEmitter::GetAuxiliarySendFilterGainAuto);
}

class_<ISoundStream> SoundStreamClass()
{
    class_<ISoundStream> bound("ISoundStream");
    bound.def("GetName", &CBase::GetName);
    DefEmitterEntries(bound);
    DefBaseEntries(bound);
    return bound;
}

class_<ISoundBuffer> SoundBufferClass()
{
    class_<ISoundBuffer> bound("ISoundBuffer");
    bound.def("GetName", &CBase::GetName)
        .def("GetFrequency", &ISoundBuffer::GetFrequency)
        .def("GetBits", &ISoundBuffer::GetBits)
        .def("GetChannels", &ISoundBuffer::GetChannels)
        .def("GetSize", &ISoundBuffer::GetSize);
    DefBaseEntries(bound);
    return bound;
}

/// A source is a stream's operations plus its buffer, its own volume cap,
/// rewinding and the module's voice management; a stream has none of these.
class_<ISoundSource> SoundSourceClass()
{
    class_<ISoundSource> bound("ISoundSource");
    bound.def("GetName", &CBase::GetName)
        .def("BindToBuffer", &ISoundSource::BindToBuffer)
        .def("UnbindFromBuffer", &ISoundSource::UnbindFromBuffer)
        .def("SetMaxGain", &ISoundSource::SetMaxGain)
        .def("Rewind", &ISoundSource::Rewind);
    DefEmitterEntries(bound);
    bound.def("IsVirtuallyManaged", &ISoundSource::IsVirtuallyManaged)
        .def("SetVirtuallyManaged", &ISoundSource::SetVirtuallyManaged);
    DefBaseEntries(bound);
    return bound;
}

typedef void (ISoundEffect::*SetNumberParameter)(TorvaneApi::SOUND_EFFECT_PARAMETER, float);
typedef void (ISoundEffect::*SetVectorParameter)(TorvaneApi::SOUND_EFFECT_PARAMETER, const CVector3&);
typedef void (ISoundEffect::*SetSwitchParameter)(TorvaneApi::SOUND_EFFECT_PARAMETER, bool);

/// A Lua number matches the float and the int form of SetParameterValue
/// equally, so binding both would make every numeric call ambiguous; the
/// float form is the one kept (it carries whole numbers exactly too).
class_<ISoundEffect> SoundEffectClass()
{
    class_<ISoundEffect> bound("ISoundEffect");
    bound.def("SetType", &ISoundEffect::SetType)
        .def("SetParameterValue", static_cast<SetNumberParameter>(&ISoundEffect::SetParameterValue))
        .def("SetParameterValue", static_cast<SetVectorParameter>(&ISoundEffect::SetParameterValue))
        .def("SetParameterValue", static_cast<SetSwitchParameter>(&ISoundEffect::SetParameterValue))
        .def("GetParameterValueAsFloat", &ISoundEffect::GetParameterValueAsFloat)
        .def("GetParameterValueAsVector", &ISoundEffect::GetParameterValueAsVector)
        .def("GetParameterValueAsBool", &ISoundEffect::GetParameterValueAsBool)
        .def("GetParameterValueAsInt", &ISoundEffect::GetParameterValueAsInt)
        .def("SetPreset", &ISoundEffect::SetPreset);
    DefBaseEntries(bound);
    return bound;
}

class_<ISoundFilter> SoundFilterClass()
{
    class_<ISoundFilter> bound("ISoundFilter");
    bound.def("SetType", &ISoundFilter::SetType)
        .def("SetParameterValue", &ISoundFilter::SetParameterValue)
        .def("GetParameterValue", &ISoundFilter::GetParameterValue);
    DefBaseEntries(bound);
    return bound;
}

class_<ISoundEffectSlot> SoundEffectSlotClass()
{
    class_<ISoundEffectSlot> bound("ISoundEffectSlot");
    bound.def("SetEffect", &ISoundEffectSlot::SetEffect)
        .def("SetGain", &ISoundEffectSlot::SetGain)
        .def("SetSlotAuxiliarySendAuto", &ISoundEffectSlot::SetSlotAuxiliarySendAuto)
        .def("GetEffect", &ISoundEffectSlot::GetEffect)
        .def("GetGain", &ISoundEffectSlot::GetGain)
        .def("GetSlotAuxiliarySendAuto", &ISoundEffectSlot::GetSlotAuxiliarySendAuto);
    DefBaseEntries(bound);
    return bound;
}

/// A loaded file answers only its own three operations, not the property accessors.
class_<ISoundResource> SoundResourceClass()
{
    class_<ISoundResource> bound("ISoundResource");
    bound.def("GetPath", &ISoundResource::GetPath)
        .def("GetFileName", &ISoundResource::GetFileName)
        .def("GetSize", &ISoundResource::GetSize);
    AddPointerCasts<ISoundResource, CBase>(bound);
    return bound;
}

}

void BindSoundClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::module(state)[SoundInterfaceClass()];
    luabind::module(state)[SoundListenerClass()];
    luabind::module(state)[SoundStreamClass()];
    luabind::module(state)[SoundBufferClass()];
    luabind::module(state)[SoundSourceClass()];
    luabind::module(state)[SoundEffectClass()];
    luabind::module(state)[SoundFilterClass()];
    luabind::module(state)[SoundEffectSlotClass()];
    luabind::module(state)[SoundResourceClass()];
}

}
