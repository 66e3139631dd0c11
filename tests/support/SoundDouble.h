#ifndef TESTS_SUPPORT_SOUNDDOUBLE_H
#define TESTS_SUPPORT_SOUNDDOUBLE_H

// A stand-in for the sound module, which the engine only calls: an API
// object whose objects are kept by name, and objects that remember what
// their setters were given. Every call on any of them is written to one
// list, a line each, so a test sees which operation (and which overload)
// a caller reached and with what:
//
//   <object name>:<operation>(<arguments>)
//
// Arguments read: a text 'quoted', a float with a trailing f (0.5f), a
// whole number or enumeration plain (2), a boolean true/false, a vector
// (x, y, z), an object by its name (or nil), and the node, shape or camera
// a listener syncs with as "node N", "shape N" or "camera N".
//
// A getter answers what its setter was given last (SetGain/GetGain,
// SetVirtuallyManaged/IsVirtuallyManaged, an effect's or filter's
// parameter by number) or what a test put in with KeepValue under the
// getter's name less its Get/Is; otherwise the type's zero. A removal
// destroys the object, as the module's does.
//
// The API object, the listener and the scene's objects (buffers, streams,
// sources, effects, filters, effect slots) show property tables as the
// module's objects do: each scene object its "Name" (not saved, the name
// attributes carry it), "Instanced" and "Prefab_state" ("False" to start
// with), and a few rows of its kind that reach its setters (so a test sees
// a loaded value arrive) and read back what was kept, without a call line.

#include <Core/Base.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/Sound.h>
#include <TorvaneMath/Vector3.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace TestSupport
{

/// The lines the sound doubles write, oldest first.
typedef std::vector<std::string> SoundCalls;

/// A word the call list shows as it is, unquoted.
struct SSoundWord
{
    std::string text;
};

/// One argument as the call list shows it.
template <class T>
std::string DescribeSoundArgument(const T& value)
{
    if constexpr (std::is_same_v<T, SSoundWord>)
        return value.text;
    else if constexpr (std::is_same_v<T, std::string>)
        return "'" + value + "'";
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<T, float>)
    {
        std::ostringstream text;
        text << value << 'f';
        return text.str();
    }
    else if constexpr (std::is_same_v<T, TorvaneMath::CVector3>)
    {
        std::ostringstream text;
        text << '(' << value.x << ", " << value.y << ", " << value.z << ')';
        return text.str();
    }
    else if constexpr (std::is_pointer_v<T>)
        return value != nullptr ? std::string(static_cast<Core::CBase*>(value)->GetName()) : "nil";
    else if constexpr (std::is_enum_v<T>)
        return std::to_string(static_cast<int>(value));
    else
        return std::to_string(value);
}

/// The key a setter stores under and a getter reads: the name less Set, Get or Is.
inline std::string SoundValueKey(const std::string& operation)
{
    for (const char* prefix : {"Set", "Get", "Is"})
    {
        const std::string start(prefix);
        if (operation.compare(0, start.size(), start) == 0)
            return operation.substr(start.size());
    }
    return operation;
}

/// What every sound double shares: its name and object type, the call list
/// it writes to (not owned), and the values its setters were given.
template <class Interface>
class TSoundObjectDouble : public Interface
{
public:
    /// A double named name that writes to calls.
    TSoundObjectDouble(const std::string& name, SoundCalls& theCalls, Core::BASE_OBJECT_TYPE type) : calls(&theCalls)
    {
        this->SetName(name);
        this->SetObjectType(type);
    }

    /// Makes the getters of key answer value (as a setter of key would).
    template <class T>
    void KeepValue(const std::string& key, const T& value)
    {
        values[key] = value;
    }

    /// The value kept under key, or fallback when none of type T is.
    template <class T>
    T KeptValue(const std::string& key, const T& fallback = T()) const
    {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::any_cast<T>(&found->second);
        return value != nullptr ? *value : fallback;
    }

protected:
    /// Writes the line of a call on this object.
    template <class... Arguments>
    void RecordCall(const std::string& operation, const Arguments&... arguments)
    {
        std::string line = this->GetName() + ":" + operation + "(";
        std::string separator;
        ((line += separator + DescribeSoundArgument(arguments), separator = ", "), ...);
        calls->push_back(line + ")");
    }

    /// Records a setter and keeps its value for the matching getter.
    template <class T>
    void RecordSet(const std::string& operation, const T& value)
    {
        RecordCall(operation, value);
        KeepValue(SoundValueKey(operation), value);
    }

    /// Records a getter and answers the value kept for it.
    template <class T>
    T RecordGet(const std::string& operation)
    {
        RecordCall(operation);
        return KeptValue<T>(SoundValueKey(operation));
    }

private:
    SoundCalls* calls;
    std::map<std::string, std::any> values;
};

/// The rows every scene sound object shows.
inline const Core::CPropertyTable& SoundObjectRows()
{
    using Core::CPropertyTable;
    static const CPropertyTable table =
        Core::CPropertyTableBuilder<Core::CBase>("TestSupport::SoundObject", "SoundDouble")
            .Linked("Name", Core::CPT_STRING, CPropertyTable::READ_ONLY | CPropertyTable::NOT_SERIALIZED,
                    "The object's name", [](Core::CBase& object) { return object.GetName(); }, nullptr)
            .Stored("Instanced", Core::CPT_BOOL, CPropertyTable::WRITABLE, "Made at run time", "False")
            .Stored("Prefab_state", Core::CPT_BOOL, CPropertyTable::WRITABLE, "Part of the prefab being saved",
                    "False")
            .Build();
    return table;
}

/// Reads a float row of `T` from what its setter kept under `key`.
template <class T>
auto SoundKeptFloat(const char* key)
{
    return [key](T& object) { return Core::PropertyText::FromNumber(object.template KeptValue<float>(key)); };
}

/// Reads a bool row of `T` from what its setter kept under `key`.
template <class T>
auto SoundKeptBool(const char* key)
{
    return [key](T& object) { return Core::PropertyText::FromBool(object.template KeptValue<bool>(key)); };
}

/// Writes a float row of `T` through its setter.
template <class T>
auto SoundFloatWriter(void (T::*setter)(float))
{
    return [setter](T& object, const std::string& text) { (object.*setter)(Core::PropertyText::ToFloating<float>(text)); };
}

/// Writes a bool row of `T` through its setter.
template <class T>
auto SoundBoolWriter(void (T::*setter)(bool))
{
    return [setter](T& object, const std::string& text) { (object.*setter)(Core::PropertyText::ToBool(text)); };
}

/// The operations sources and streams share through `ISoundEmitter`.
template <class Interface>
class TSoundEmitterDouble : public TSoundObjectDouble<Interface>
{
    typedef TSoundObjectDouble<Interface> Base;

public:
    using Base::Base;

    /// The rows sources and streams share: "Gain" and "Loop".
    static const Core::CPropertyTable& EmitterRows()
    {
        typedef TSoundEmitterDouble<Interface> Self;
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<Self>("TestSupport::SoundEmitter", "SoundDouble", &SoundObjectRows())
                .Linked("Gain", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Loudness",
                        SoundKeptFloat<Self>("Gain"), SoundFloatWriter<Self>(&Self::SetGain))
                .Linked("Loop", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Plays again at its end",
                        SoundKeptBool<Self>("Loop"), SoundBoolWriter<Self>(&Self::SetLoop))
                .Build();
        return table;
    }

    void Play(bool flag) override
    {
        this->RecordCall("Play", flag);
        this->KeepValue("State", TorvaneApi::GSSS_PLAYING);
    }
    void Stop() override
    {
        this->RecordCall("Stop");
        this->KeepValue("State", TorvaneApi::GSSS_STOPED);
    }
    void Pause() override
    {
        this->RecordCall("Pause");
        this->KeepValue("State", TorvaneApi::GSSS_PAUSED);
    }
    void SetPosition(const TorvaneMath::CVector3& value) override { this->RecordSet("SetPosition", value); }
    void SetDirection(const TorvaneMath::CVector3& value) override { this->RecordSet("SetDirection", value); }
    void SetVelocity(const TorvaneMath::CVector3& value) override { this->RecordSet("SetVelocity", value); }
    void SetPitch(float value) override { this->RecordSet("SetPitch", value); }
    void SetGain(float value) override { this->RecordSet("SetGain", value); }
    void SetMaxDistance(float value) override { this->RecordSet("SetMaxDistance", value); }
    void SetRolloffFactor(float value) override { this->RecordSet("SetRolloffFactor", value); }
    void SetReferenceDistance(float value) override { this->RecordSet("SetReferenceDistance", value); }
    void SetMinGain(float value) override { this->RecordSet("SetMinGain", value); }
    void SetConeOuterGain(float value) override { this->RecordSet("SetConeOuterGain", value); }
    void SetConeInnerAngle(float value) override { this->RecordSet("SetConeInnerAngle", value); }
    void SetConeOuterAngle(float value) override { this->RecordSet("SetConeOuterAngle", value); }
    void SetSourceRelative(bool value) override { this->RecordSet("SetSourceRelative", value); }
    void SetLoop(bool value) override { this->RecordSet("SetLoop", value); }
    TorvaneMath::CVector3 GetPosition() override
    {
        return this->template RecordGet<TorvaneMath::CVector3>("GetPosition");
    }
    TorvaneMath::CVector3 GetDirection() override
    {
        return this->template RecordGet<TorvaneMath::CVector3>("GetDirection");
    }
    TorvaneMath::CVector3 GetVelocity() override
    {
        return this->template RecordGet<TorvaneMath::CVector3>("GetVelocity");
    }
    float GetPitch() override { return this->template RecordGet<float>("GetPitch"); }
    float GetGain() override { return this->template RecordGet<float>("GetGain"); }
    float GetMaxDistance() override { return this->template RecordGet<float>("GetMaxDistance"); }
    float GetRolloffFactor() override { return this->template RecordGet<float>("GetRolloffFactor"); }
    float GetReferenceDistance() override { return this->template RecordGet<float>("GetReferenceDistance"); }
    float GetMinGain() override { return this->template RecordGet<float>("GetMinGain"); }
    float GetMaxGain() override { return this->template RecordGet<float>("GetMaxGain"); }
    float GetConeOuterGain() override { return this->template RecordGet<float>("GetConeOuterGain"); }
    float GetConeInnerAngle() override { return this->template RecordGet<float>("GetConeInnerAngle"); }
    float GetConeOuterAngle() override { return this->template RecordGet<float>("GetConeOuterAngle"); }
    bool GetSourceRelative() override { return this->template RecordGet<bool>("GetSourceRelative"); }
    bool GetLoop() override { return this->template RecordGet<bool>("GetLoop"); }
    void AttachDirectFilter(TorvaneApi::ISoundFilter* filter) override
    {
        this->RecordCall("AttachDirectFilter", filter);
    }
    void DetachDirectFilter() override { this->RecordCall("DetachDirectFilter"); }
    void SetAuxiliaryFilter(TorvaneApi::ISoundEffectSlot* slot, short send, TorvaneApi::ISoundFilter* filter) override
    {
        this->RecordCall("SetAuxiliaryFilter", slot, send, filter);
    }
    void ResetAuxiliaryFilter(short send) override { this->RecordCall("ResetAuxiliaryFilter", send); }
    void SetAirAbsortion(float value) override { this->RecordSet("SetAirAbsortion", value); }
    float GetAirAbsortion() override { return this->template RecordGet<float>("GetAirAbsortion"); }
    void SetRoomRolloffFactor(float value) override { this->RecordSet("SetRoomRolloffFactor", value); }
    float GetRoomRolloffFactor() override { return this->template RecordGet<float>("GetRoomRolloffFactor"); }
    void SetConeOuterGainHF(float value) override { this->RecordSet("SetConeOuterGainHF", value); }
    float GetConeOuterGainHF() override { return this->template RecordGet<float>("GetConeOuterGainHF"); }
    void SetDirectFilterGainHFAuto(bool value) override { this->RecordSet("SetDirectFilterGainHFAuto", value); }
    bool GetDirectFilterGainHFAuto() override { return this->template RecordGet<bool>("GetDirectFilterGainHFAuto"); }
    void SetAuxiliarySendFilterGainHFAuto(bool value) override
    {
        this->RecordSet("SetAuxiliarySendFilterGainHFAuto", value);
    }
    bool GetAuxiliarySendFilterGainHFAuto() override
    {
        return this->template RecordGet<bool>("GetAuxiliarySendFilterGainHFAuto");
    }
    void SetAuxiliarySendFilterGainAuto(bool value) override
    {
        this->RecordSet("SetAuxiliarySendFilterGainAuto", value);
    }
    bool GetAuxiliarySendFilterGainAuto() override
    {
        return this->template RecordGet<bool>("GetAuxiliarySendFilterGainAuto");
    }
};

/// A stream double: also reports the state its Play, Stop and Pause left
/// (stopped before any), or the "State" a test kept.
class CSoundStreamDouble : public TSoundEmitterDouble<TorvaneApi::ISoundStream>
{
public:
    /// A stream named name that writes to calls.
    CSoundStreamDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundEmitterDouble(name, theCalls, Core::BOT_SOUNDSTREAM)
    {
    }

    TorvaneApi::SOUND_STREAM_STATE GetState() override
    {
        RecordCall("GetState");
        return KeptValue("State", TorvaneApi::GSSS_STOPED);
    }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundStreamDouble>("TestSupport::CSoundStreamDouble", "SoundDouble", &EmitterRows())
                .Stored("Type", Core::CPT_STRING, CPropertyTable::WRITABLE, "The file's kind", "Wav file")
                .Stored("Path", Core::CPT_STRING, CPropertyTable::WRITABLE, "The file played")
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// A source double.
class CSoundSourceDouble : public TSoundEmitterDouble<TorvaneApi::ISoundSource>
{
public:
    /// A source named name that writes to calls.
    CSoundSourceDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundEmitterDouble(name, theCalls, Core::BOT_SOUNDSOURCE)
    {
    }

    void BindToBuffer(TorvaneApi::ISoundBuffer* buffer) override { RecordCall("BindToBuffer", buffer); }
    void UnbindFromBuffer() override { RecordCall("UnbindFromBuffer"); }
    void SetMaxGain(float value) override { RecordSet("SetMaxGain", value); }
    void Rewind() override { RecordCall("Rewind"); }
    bool IsVirtuallyManaged() override { return RecordGet<bool>("IsVirtuallyManaged"); }
    void SetVirtuallyManaged(bool value) override { RecordSet("SetVirtuallyManaged", value); }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundSourceDouble>("TestSupport::CSoundSourceDouble", "SoundDouble", &EmitterRows())
                .Stored("Buffer", Core::CPT_STRING, CPropertyTable::WRITABLE, "The buffer played")
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// A buffer double: its sizes are what a test kept ("Frequency", "Bits", ...).
class CSoundBufferDouble : public TSoundObjectDouble<TorvaneApi::ISoundBuffer>
{
public:
    /// A buffer named name that writes to calls.
    CSoundBufferDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundObjectDouble(name, theCalls, Core::BOT_SOUNDBUFFER)
    {
    }

    int GetFrequency() override { return RecordGet<int>("GetFrequency"); }
    short GetBits() override { return RecordGet<short>("GetBits"); }
    short GetChannels() override { return RecordGet<short>("GetChannels"); }
    int GetSize() override { return RecordGet<int>("GetSize"); }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundBufferDouble>("TestSupport::CSoundBufferDouble", "SoundDouble", &SoundObjectRows())
                .Linked("Frequency", Core::CPT_INT, CPropertyTable::READ_ONLY | CPropertyTable::NOT_SERIALIZED,
                        "Samples a second",
                        [](CSoundBufferDouble& buffer) {
                            return Core::PropertyText::FromNumber(buffer.KeptValue<int>("Frequency"));
                        },
                        nullptr)
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// An effect double: each parameter number keeps the value of each form apart.
class CSoundEffectDouble : public TSoundObjectDouble<TorvaneApi::ISoundEffect>
{
public:
    /// An effect named name that writes to calls.
    CSoundEffectDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundObjectDouble(name, theCalls, Core::BOT_SOUNDEFFECT)
    {
    }

    void SetType(TorvaneApi::SOUND_EFFECT_TYPE type) override { RecordSet("SetType", type); }
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER parameter, float value) override
    {
        SetParameter(parameter, value);
    }
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER parameter, const TorvaneMath::CVector3& value) override
    {
        SetParameter(parameter, value);
    }
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER parameter, bool value) override
    {
        SetParameter(parameter, value);
    }
    void SetParameterValue(TorvaneApi::SOUND_EFFECT_PARAMETER parameter, int value) override
    {
        SetParameter(parameter, value);
    }
    float GetParameterValueAsFloat(TorvaneApi::SOUND_EFFECT_PARAMETER parameter) override
    {
        return GetParameter<float>("GetParameterValueAsFloat", parameter);
    }
    TorvaneMath::CVector3 GetParameterValueAsVector(TorvaneApi::SOUND_EFFECT_PARAMETER parameter) override
    {
        return GetParameter<TorvaneMath::CVector3>("GetParameterValueAsVector", parameter);
    }
    bool GetParameterValueAsBool(TorvaneApi::SOUND_EFFECT_PARAMETER parameter) override
    {
        return GetParameter<bool>("GetParameterValueAsBool", parameter);
    }
    int GetParameterValueAsInt(TorvaneApi::SOUND_EFFECT_PARAMETER parameter) override
    {
        return GetParameter<int>("GetParameterValueAsInt", parameter);
    }
    void SetPreset(const std::string& preset) override { RecordSet("SetPreset", preset); }
    void SetPosition(const TorvaneMath::CVector3& value) override { RecordSet("SetPosition", value); }
    const TorvaneMath::CVector3& GetPosition() override { return Answer(answeredPosition, "GetPosition"); }
    void SetScale(const TorvaneMath::CVector3& value) override { RecordSet("SetScale", value); }
    const TorvaneMath::CVector3& GetScale() override { return Answer(answeredScale, "GetScale"); }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundEffectDouble>("TestSupport::CSoundEffectDouble", "SoundDouble", &SoundObjectRows())
                .Kept("Preset", Core::CPT_STRING, CPropertyTable::WRITABLE, "The preset applied", nullptr,
                      [](CSoundEffectDouble& effect, const std::string& text) { effect.SetPreset(text); })
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The reference getters hand out a vector the double keeps, renewed at each call.
    const TorvaneMath::CVector3& Answer(TorvaneMath::CVector3& kept, const char* operation)
    {
        kept = RecordGet<TorvaneMath::CVector3>(operation);
        return kept;
    }

    template <class T>
    void SetParameter(TorvaneApi::SOUND_EFFECT_PARAMETER parameter, const T& value)
    {
        RecordCall("SetParameterValue", parameter, value);
        KeepValue("ParameterValue" + std::to_string(parameter), value);
    }

    template <class T>
    T GetParameter(const char* operation, TorvaneApi::SOUND_EFFECT_PARAMETER parameter)
    {
        RecordCall(operation, parameter);
        return KeptValue<T>("ParameterValue" + std::to_string(parameter));
    }

    TorvaneMath::CVector3 answeredPosition;
    TorvaneMath::CVector3 answeredScale;
};

/// A filter double.
class CSoundFilterDouble : public TSoundObjectDouble<TorvaneApi::ISoundFilter>
{
public:
    /// A filter named name that writes to calls.
    CSoundFilterDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundObjectDouble(name, theCalls, Core::BOT_SOUNDFILTER)
    {
    }

    void SetType(TorvaneApi::SOUND_FILTER_TYPE type) override { RecordSet("SetType", type); }
    void SetParameterValue(TorvaneApi::SOUND_FILTER_PARAMETER parameter, float value) override
    {
        RecordCall("SetParameterValue", parameter, value);
        KeepValue("ParameterValue" + std::to_string(parameter), value);
    }
    float GetParameterValue(TorvaneApi::SOUND_FILTER_PARAMETER parameter) override
    {
        RecordCall("GetParameterValue", parameter);
        return KeptValue<float>("ParameterValue" + std::to_string(parameter));
    }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundFilterDouble>("TestSupport::CSoundFilterDouble", "SoundDouble", &SoundObjectRows())
                .Kept("Type", Core::CPT_INT, CPropertyTable::WRITABLE, "The filter's kind", nullptr,
                      [](CSoundFilterDouble& filter, const std::string& text) {
                          filter.SetType(static_cast<TorvaneApi::SOUND_FILTER_TYPE>(Core::PropertyText::ToInteger<int>(text)));
                      })
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// An effect slot double: answers the effect it was last given.
class CSoundEffectSlotDouble : public TSoundObjectDouble<TorvaneApi::ISoundEffectSlot>
{
public:
    /// An effect slot named name that writes to calls.
    CSoundEffectSlotDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundObjectDouble(name, theCalls, Core::BOT_SOUNDEFFECTSLOT)
    {
    }

    void SetEffect(TorvaneApi::ISoundEffect* effect) override { RecordSet("SetEffect", effect); }
    void SetGain(float value) override { RecordSet("SetGain", value); }
    void SetSlotAuxiliarySendAuto(bool value) override { RecordSet("SetSlotAuxiliarySendAuto", value); }
    TorvaneApi::ISoundEffect* GetEffect() override { return RecordGet<TorvaneApi::ISoundEffect*>("GetEffect"); }
    float GetGain() override { return RecordGet<float>("GetGain"); }
    bool GetSlotAuxiliarySendAuto() override { return RecordGet<bool>("GetSlotAuxiliarySendAuto"); }

    /// The class's rows.
    static const Core::CPropertyTable& ClassProperties()
    {
        using Core::CPropertyTable;
        static const CPropertyTable table =
            Core::CPropertyTableBuilder<CSoundEffectSlotDouble>("TestSupport::CSoundEffectSlotDouble", "SoundDouble", &SoundObjectRows())
                .Linked("Gain", Core::CPT_FLOAT, CPropertyTable::WRITABLE, "Loudness",
                        SoundKeptFloat<CSoundEffectSlotDouble>("Gain"),
                        SoundFloatWriter<CSoundEffectSlotDouble>(&CSoundEffectSlotDouble::SetGain))
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// A resource double: named after its file, with the path and number ResourceAdd gave it.
class CSoundResourceDouble : public TSoundObjectDouble<TorvaneApi::ISoundResource>
{
public:
    /// A resource of the file name that writes to calls.
    CSoundResourceDouble(const std::string& name, SoundCalls& theCalls)
        : TSoundObjectDouble(name, theCalls, Core::BOT_NONE)
    {
    }

    std::string GetPath() override { return RecordGet<std::string>("GetPath"); }
    std::string GetFileName() override
    {
        RecordCall("GetFileName");
        return GetName();
    }
    std::int64_t GetSize() override { return RecordGet<std::int64_t>("GetSize"); }
};

/// The listener double.
class CSoundListenerDouble : public TSoundObjectDouble<TorvaneApi::ISoundListener>
{
public:
    /// The listener, named "Listener", writing to calls.
    explicit CSoundListenerDouble(SoundCalls& theCalls) : TSoundObjectDouble("Listener", theCalls, Core::BOT_NONE) {}

    void Sync(TorvaneApi::INode* node) override
    {
        RecordCall("Sync", SSoundWord{"node " + DescribeSoundArgument(node)});
    }
    void Sync(TorvaneApi::IDynamicShape* shape) override
    {
        RecordCall("Sync", SSoundWord{"shape " + DescribeSoundArgument(shape)});
    }
    void Sync(TorvaneApi::ICamera* camera) override
    {
        RecordCall("Sync", SSoundWord{"camera " + DescribeSoundArgument(camera)});
    }
    void SetPosition(const TorvaneMath::CVector3& value) override { RecordSet("SetPosition", value); }
    void SetDirection(const TorvaneMath::CVector3& value) override { RecordSet("SetDirection", value); }
    void SetVelocity(const TorvaneMath::CVector3& value) override { RecordSet("SetVelocity", value); }
    void SetGain(float value) override { RecordSet("SetGain", value); }
    TorvaneMath::CVector3 GetPosition() override { return RecordGet<TorvaneMath::CVector3>("GetPosition"); }
    TorvaneMath::CVector3 GetDirection() override { return RecordGet<TorvaneMath::CVector3>("GetDirection"); }
    TorvaneMath::CVector3 GetVelocity() override { return RecordGet<TorvaneMath::CVector3>("GetVelocity"); }
    float GetGain() override { return RecordGet<float>("GetGain"); }
    void SetMetersPerUnit(float value) override { RecordSet("SetMetersPerUnit", value); }
    float GetMetersPerUnit() override { return RecordGet<float>("GetMetersPerUnit"); }

    /// The listener's rows: "Gain" and "Meters_per_unit".
    static const Core::CPropertyTable& ClassProperties()
    {
        typedef CSoundListenerDouble Self;
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<Self>("TestSupport::CSoundListenerDouble", "SoundDouble")
                .Linked("Gain", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Loudness", SoundKeptFloat<Self>("Gain"),
                        SoundFloatWriter<Self>(&Self::SetGain))
                .Linked("Meters_per_unit", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "The world's scale",
                        SoundKeptFloat<Self>("MetersPerUnit"), SoundFloatWriter<Self>(&Self::SetMetersPerUnit))
                .Build();
        return table;
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

/// The doubles of one kind, owned, in the order they were added.
template <class Double>
class TSoundShelf
{
public:
    /// The object named name, made first when there is none.
    Double* Add(const std::string& name, SoundCalls& calls)
    {
        if (Double* found = Find(name))
            return found;
        objects.push_back(std::make_unique<Double>(name, calls));
        return objects.back().get();
    }

    /// The object named name, or null.
    Double* Find(const std::string& name) const
    {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const std::unique_ptr<Double>& object) {
            return object->GetName() == name;
        });
        return found == objects.end() ? nullptr : found->get();
    }

    /// Destroys the object; one the shelf does not hold is left alone.
    void Remove(const Core::CBase* object)
    {
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [&](const std::unique_ptr<Double>& held) { return held.get() == object; }),
                      objects.end());
    }

    /// Destroys the object named name, if any.
    void Remove(const std::string& name) { Remove(Find(name)); }

    /// Destroys every object.
    void Clear() { objects.clear(); }

    /// How many objects there are.
    short Count() const { return static_cast<short>(objects.size()); }

    /// Appends every object to list, oldest first.
    template <class Interface>
    void AppendTo(std::vector<Interface*>& list) const
    {
        for (const std::unique_ptr<Double>& object : objects)
            list.push_back(object.get());
    }

private:
    std::vector<std::unique_ptr<Double>> objects;
};

/// Owns the call list, ahead of the API double that writes to it.
struct SSoundCallList
{
    SoundCalls soundCalls;
};

/// The sound module's API object ("SoundModule"): adds, finds, lists and
/// removes its objects by name or pointer. Adding a name that exists gives
/// the existing object; finding one that does not gives null. Counts are
/// real; maximum numbers, versions and device texts answer what a test
/// kept (the texts under "Property" and the type's number). A stream added
/// for a file holds the file's name in its "Path".
class CSoundInterfaceDouble : private SSoundCallList, public TSoundObjectDouble<TorvaneApi::ISoundInterface>
{
public:
    /// An API object without objects but the listener.
    CSoundInterfaceDouble()
        : TSoundObjectDouble("SoundModule", soundCalls, Core::BOT_NONE),
          listener(std::make_unique<CSoundListenerDouble>(soundCalls))
    {
    }

    /// Every call on the API object and its objects, oldest first.
    const SoundCalls& GetCalls() const { return soundCalls; }
    /// Forgets the calls so far.
    void ClearCalls() { soundCalls.clear(); }

    /// The module's rows: "Doppler_factor", and "Model" in its collection "Distance".
    static const Core::CPropertyTable& ClassProperties()
    {
        typedef CSoundInterfaceDouble Self;
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<Self>("TestSupport::CSoundInterfaceDouble", "SoundDouble")
                .Linked("Doppler_factor", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Pitch shift by speed",
                        SoundKeptFloat<Self>("DopplerFactor"), SoundFloatWriter<Self>(&Self::SetDopplerFactor))
                .Collection("Distance")
                .Kept("Model", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "How sounds fade", nullptr,
                      [](Self& sound, const std::string& text) {
                          sound.SetDistanceModel(
                              static_cast<TorvaneApi::SOUND_DISTANCE_MODEL>(Core::PropertyText::ToInteger<int>(text)));
                      })
                .EndCollection()
                .Build();
        return table;
    }

    void EnterContext() override { RecordCall("EnterContext"); }
    void LeaveContext() override { RecordCall("LeaveContext"); }
    void Log(const std::string& text) override { RecordCall("Log", text); }
    void SetDistanceModel(TorvaneApi::SOUND_DISTANCE_MODEL model) override { RecordSet("SetDistanceModel", model); }
    void SetDopplerFactor(float factor) override { RecordSet("SetDopplerFactor", factor); }
    float GetDopplerFactor() override { return RecordGet<float>("GetDopplerFactor"); }
    std::string GetProperty(TorvaneApi::SOUND_PROPERTY_TYPE type) override
    {
        RecordCall("GetProperty", type);
        return KeptValue<std::string>("Property" + std::to_string(type));
    }

    TorvaneApi::ISoundStream* SoundStreamAdd(const std::string& name, TorvaneApi::ISoundResource* resource, bool flag,
                                             TorvaneApi::SOUND_STREAM_CONTAINER container) override
    {
        RecordCall("SoundStreamAdd", name, resource, flag, container);
        return streams.Add(name, soundCalls);
    }
    TorvaneApi::ISoundStream* SoundStreamAdd(const std::string& name, const std::string& fileName, bool flag,
                                             TorvaneApi::SOUND_STREAM_CONTAINER container) override
    {
        RecordCall("SoundStreamAdd", name, fileName, flag, container);
        CSoundStreamDouble* stream = streams.Add(name, soundCalls);
        stream->SetPropertyValue("Path", fileName);
        return stream;
    }
    TorvaneApi::ISoundStream* SoundStreamGet(const std::string& name) override
    {
        return FindIn("SoundStreamGet", streams, name);
    }
    void SoundStreamRemove(const std::string& name) override { RemoveFrom("SoundStreamRemove", streams, name); }
    void SoundStreamRemove(TorvaneApi::ISoundStream* stream) override
    {
        RemoveFrom("SoundStreamRemove", streams, stream);
    }
    void SoundStreamRemoveAll() override { ClearShelf("SoundStreamRemoveAll", streams); }

    TorvaneApi::ISoundListener* ListenerGet() override
    {
        RecordCall("ListenerGet");
        return listener.get();
    }

    TorvaneApi::ISoundSource* SourceAdd(const std::string& name) override { return AddTo("SourceAdd", sources, name); }
    TorvaneApi::ISoundSource* SourceGet(const std::string& name) override { return FindIn("SourceGet", sources, name); }
    void SourceRemove(TorvaneApi::ISoundSource* source) override { RemoveFrom("SourceRemove", sources, source); }
    void SourceRemove(const std::string& name) override { RemoveFrom("SourceRemove", sources, name); }
    void SourceBindToBuffer(TorvaneApi::ISoundSource* source, TorvaneApi::ISoundBuffer* buffer) override
    {
        RecordCall("SourceBindToBuffer", source, buffer);
    }
    void SourceUnbindFromBuffer(TorvaneApi::ISoundSource* source, TorvaneApi::ISoundBuffer* buffer) override
    {
        RecordCall("SourceUnbindFromBuffer", source, buffer);
    }
    void SourceRemoveAll() override { ClearShelf("SourceRemoveAll", sources); }
    void SourceUnbindAll() override { RecordCall("SourceUnbindAll"); }
    short SourceGetMaxNumber() override { return RecordGet<short>("SourceGetMaxNumber"); }
    short SourceGetCount() override { return CountOf("SourceGetCount", sources); }

    TorvaneApi::ISoundBuffer* BufferAdd(TorvaneApi::ISoundResource* resource) override
    {
        RecordCall("BufferAdd", resource);
        return resource != nullptr ? buffers.Add(resource->GetName(), soundCalls) : nullptr;
    }
    TorvaneApi::ISoundBuffer* BufferAdd(const std::string& fileName) override
    {
        RecordCall("BufferAdd", fileName);
        return buffers.Add(fileName, soundCalls);
    }
    TorvaneApi::ISoundBuffer* BufferGet(const std::string& name) override { return FindIn("BufferGet", buffers, name); }
    void BufferRemove(TorvaneApi::ISoundBuffer* buffer) override { RemoveFrom("BufferRemove", buffers, buffer); }
    void BufferRemove(const std::string& name) override { RemoveFrom("BufferRemove", buffers, name); }
    void BufferRemoveAll() override { ClearShelf("BufferRemoveAll", buffers); }
    short BufferGetMaxNumber() override { return RecordGet<short>("BufferGetMaxNumber"); }
    short BufferGetCount() override { return CountOf("BufferGetCount", buffers); }

    int GetEfxMinorVersion() override { return RecordGet<int>("GetEfxMinorVersion"); }
    int GetEfxMajorVersion() override { return RecordGet<int>("GetEfxMajorVersion"); }
    int GetMaxAuxiliarySendsForSource() override { return RecordGet<int>("GetMaxAuxiliarySendsForSource"); }

    TorvaneApi::ISoundEffect* EffectAdd(const std::string& name) override { return AddTo("EffectAdd", effects, name); }
    TorvaneApi::ISoundEffect* EffectGet(const std::string& name) override { return FindIn("EffectGet", effects, name); }
    void EffectRemove(TorvaneApi::ISoundEffect* effect) override { RemoveFrom("EffectRemove", effects, effect); }
    void EffectRemove(const std::string& name) override { RemoveFrom("EffectRemove", effects, name); }
    void EffectRemoveAll() override { ClearShelf("EffectRemoveAll", effects); }
    short EffectGetMaxNumber() override { return RecordGet<short>("EffectGetMaxNumber"); }
    short EffectGetCount() override { return CountOf("EffectGetCount", effects); }

    TorvaneApi::ISoundEffectSlot* EffectSlotAdd(const std::string& name) override
    {
        return AddTo("EffectSlotAdd", slots, name);
    }
    TorvaneApi::ISoundEffectSlot* EffectSlotGet(const std::string& name) override
    {
        return FindIn("EffectSlotGet", slots, name);
    }
    void EffectSlotRemove(TorvaneApi::ISoundEffectSlot* slot) override { RemoveFrom("EffectSlotRemove", slots, slot); }
    void EffectSlotRemove(const std::string& name) override { RemoveFrom("EffectSlotRemove", slots, name); }
    void EffectSlotRemoveAll() override { ClearShelf("EffectSlotRemoveAll", slots); }
    short EffectSlotGetMaxNumber() override { return RecordGet<short>("EffectSlotGetMaxNumber"); }
    short EffectSlotGetCount() override { return CountOf("EffectSlotGetCount", slots); }

    TorvaneApi::ISoundFilter* FilterAdd(const std::string& name) override { return AddTo("FilterAdd", filters, name); }
    TorvaneApi::ISoundFilter* FilterGet(const std::string& name) override { return FindIn("FilterGet", filters, name); }
    void FilterRemove(TorvaneApi::ISoundFilter* filter) override { RemoveFrom("FilterRemove", filters, filter); }
    void FilterRemove(const std::string& name) override { RemoveFrom("FilterRemove", filters, name); }
    void FilterRemoveAll() override { ClearShelf("FilterRemoveAll", filters); }
    short FilterGetMaxNumber() override { return RecordGet<short>("FilterGetMaxNumber"); }
    short FilterGetCount() override { return CountOf("FilterGetCount", filters); }

    TorvaneApi::ISoundResource* ResourceAdd(const std::string& fileName, const std::string& path,
                                            TorvaneApi::SOUND_RESOURCE_TYPE type, std::int64_t number) override
    {
        RecordCall("ResourceAdd", fileName, path, type, number);
        CSoundResourceDouble* resource = resources.Add(fileName, soundCalls);
        resource->KeepValue("Path", path);
        resource->KeepValue("Size", number);
        return resource;
    }
    void ResourceRemove(TorvaneApi::ISoundResource* resource) override
    {
        RemoveFrom("ResourceRemove", resources, resource);
    }
    void ResourceRemove(const std::string& fileName) override { RemoveFrom("ResourceRemove", resources, fileName); }
    void ResourceRemoveAll() override { ClearShelf("ResourceRemoveAll", resources); }
    TorvaneApi::ISoundResource* ResourceGet(const std::string& fileName) override
    {
        return FindIn("ResourceGet", resources, fileName);
    }

    void SoundStreamGetAll(std::vector<TorvaneApi::ISoundStream*>& list) override
    {
        ListShelf("SoundStreamGetAll", streams, list);
    }
    void SoundBufferGetAll(std::vector<TorvaneApi::ISoundBuffer*>& list) override
    {
        ListShelf("SoundBufferGetAll", buffers, list);
    }
    void SoundSourceGetAll(std::vector<TorvaneApi::ISoundSource*>& list) override
    {
        ListShelf("SoundSourceGetAll", sources, list);
    }
    void SoundEffectGetAll(std::vector<TorvaneApi::ISoundEffect*>& list) override
    {
        ListShelf("SoundEffectGetAll", effects, list);
    }
    void SoundFilterGetAll(std::vector<TorvaneApi::ISoundFilter*>& list) override
    {
        ListShelf("SoundFilterGetAll", filters, list);
    }
    void SoundEffectSlotGetAll(std::vector<TorvaneApi::ISoundEffectSlot*>& list) override
    {
        ListShelf("SoundEffectSlotGetAll", slots, list);
    }
    void SoundResourcesGetAll(std::vector<TorvaneApi::ISoundResource*>& list) override
    {
        ListShelf("SoundResourcesGetAll", resources, list);
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    template <class Double>
    Double* AddTo(const char* operation, TSoundShelf<Double>& shelf, const std::string& name)
    {
        RecordCall(operation, name);
        return shelf.Add(name, soundCalls);
    }

    template <class Double>
    Double* FindIn(const char* operation, const TSoundShelf<Double>& shelf, const std::string& name)
    {
        RecordCall(operation, name);
        return shelf.Find(name);
    }

    template <class Double, class Key>
    void RemoveFrom(const char* operation, TSoundShelf<Double>& shelf, const Key& key)
    {
        RecordCall(operation, key);
        shelf.Remove(key);
    }

    template <class Double>
    void ClearShelf(const char* operation, TSoundShelf<Double>& shelf)
    {
        RecordCall(operation);
        shelf.Clear();
    }

    template <class Double>
    short CountOf(const char* operation, const TSoundShelf<Double>& shelf)
    {
        RecordCall(operation);
        return shelf.Count();
    }

    template <class Double, class Interface>
    void ListShelf(const char* operation, const TSoundShelf<Double>& shelf, std::vector<Interface*>& list)
    {
        RecordCall(operation);
        shelf.AppendTo(list);
    }

    std::unique_ptr<CSoundListenerDouble> listener;
    TSoundShelf<CSoundStreamDouble> streams;
    TSoundShelf<CSoundSourceDouble> sources;
    TSoundShelf<CSoundBufferDouble> buffers;
    TSoundShelf<CSoundEffectDouble> effects;
    TSoundShelf<CSoundEffectSlotDouble> slots;
    TSoundShelf<CSoundFilterDouble> filters;
    TSoundShelf<CSoundResourceDouble> resources;
};

} // namespace TestSupport

#endif
