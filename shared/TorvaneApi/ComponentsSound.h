#ifndef TORVANEAPI_COMPONENTSSOUND_H
#define TORVANEAPI_COMPONENTSSOUND_H

// The typed interfaces of the components that stand for objects of the sound
// module. Sound objects carry no links of their own.
//
// The listener, source and effect components are placed in the scene: the
// transform operations their sound object has reach it (the getters keep
// what they read in the component's cached vector, the setters hand the
// vector over and leave the cache alone). The other operations, and all of
// them while nothing is linked, keep the component's own cached transform,
// so an unlinked component still answers what it was given.

#include <TorvaneApi/ComponentLinks.h>
#include <TorvaneApi/Sound.h>
#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{

/// A sound component whose transform reaches its sound object.
template <class Object>
class TORVANE_COMPONENT_API IComponentSoundPlaced : public IComponentLink<Object>
{
public:
    using IComponentLink<Object>::IComponentLink;

protected:
    /// Copies what `read` gives of the sound object into `cache` and answers
    /// the cache; with nothing linked, the cache as it is.
    template <class Read>
    TorvaneMath::CVector3& ReadThrough(TorvaneMath::CVector3& cache, Read read)
    {
        if (Object* object = this->componentObject.Get())
            cache = (object->*read)();
        return cache;
    }

    /// Hands `value` to the sound object through `write`, the cache left as
    /// it was; with nothing linked the cache keeps it.
    template <class Write>
    void WriteThrough(TorvaneMath::CVector3& cache, const TorvaneMath::CVector3& value, Write write)
    {
        if (Object* object = this->componentObject.Get())
            (object->*write)(value);
        else
            cache = value;
    }
};

/// A sound buffer.
class TORVANE_COMPONENT_API IComponentSoundBuffer : public IComponentLink<ISoundBuffer>
{
public:
    using IComponentLink::IComponentLink;
};

/// A sound effect: its position and scale are the effect's.
class TORVANE_COMPONENT_API IComponentSoundEffect : public IComponentSoundPlaced<ISoundEffect>
{
public:
    using IComponentSoundPlaced::IComponentSoundPlaced;

    /// Where the effect is (also kept in the cached position).
    TorvaneMath::CVector3& GetPosition() override { return ReadThrough(position, &ISoundEffect::GetPosition); }
    /// Moves the effect.
    void SetPosition(const TorvaneMath::CVector3& value) override
    {
        WriteThrough(position, value, &ISoundEffect::SetPosition);
    }
    /// How far the effect reaches (also kept in the cached scale).
    TorvaneMath::CVector3& GetScale() override { return ReadThrough(scale, &ISoundEffect::GetScale); }
    /// Sets how far the effect reaches.
    void SetScale(const TorvaneMath::CVector3& value) override { WriteThrough(scale, value, &ISoundEffect::SetScale); }
};

/// A sound effect slot.
class TORVANE_COMPONENT_API IComponentSoundEffectSlot : public IComponentLink<ISoundEffectSlot>
{
public:
    using IComponentLink::IComponentLink;
};

/// A sound filter.
class TORVANE_COMPONENT_API IComponentSoundFilter : public IComponentLink<ISoundFilter>
{
public:
    using IComponentLink::IComponentLink;
};

/// The sound listener: its position and direction are the listener's.
class TORVANE_COMPONENT_API IComponentSoundListener : public IComponentSoundPlaced<ISoundListener>
{
public:
    using IComponentSoundPlaced::IComponentSoundPlaced;

    /// Where the listener is (also kept in the cached position).
    TorvaneMath::CVector3& GetPosition() override { return ReadThrough(position, &ISoundListener::GetPosition); }
    /// Moves the listener.
    void SetPosition(const TorvaneMath::CVector3& value) override
    {
        WriteThrough(position, value, &ISoundListener::SetPosition);
    }
    /// Where the listener looks (also kept in the cached direction).
    TorvaneMath::CVector3& GetDirection() override { return ReadThrough(direction, &ISoundListener::GetDirection); }
    /// Turns the listener to look along `value`.
    void SetDirection(const TorvaneMath::CVector3& value) override
    {
        WriteThrough(direction, value, &ISoundListener::SetDirection);
    }
};

/// A sound source: its position and direction are the source's.
class TORVANE_COMPONENT_API IComponentSoundSource : public IComponentSoundPlaced<ISoundSource>
{
public:
    using IComponentSoundPlaced::IComponentSoundPlaced;

    /// Where the sound comes from (also kept in the cached position).
    TorvaneMath::CVector3& GetPosition() override { return ReadThrough(position, &ISoundSource::GetPosition); }
    /// Moves the source.
    void SetPosition(const TorvaneMath::CVector3& value) override
    {
        WriteThrough(position, value, &ISoundSource::SetPosition);
    }
    /// Where the sound is aimed (also kept in the cached direction).
    TorvaneMath::CVector3& GetDirection() override { return ReadThrough(direction, &ISoundSource::GetDirection); }
    /// Aims the source along `value`.
    void SetDirection(const TorvaneMath::CVector3& value) override
    {
        WriteThrough(direction, value, &ISoundSource::SetDirection);
    }
};

/// A sound stream: it keeps the component's own transform (moving the
/// component does not move the stream).
class TORVANE_COMPONENT_API IComponentSoundStream : public IComponentLink<ISoundStream>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
