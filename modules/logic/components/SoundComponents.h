#ifndef AXILANE_SOUNDCOMPONENTS_H
#define AXILANE_SOUNDCOMPONENTS_H

// Components that stand for the objects of the sound module: the listener,
// a source, a buffer, a stream, an effect, an effect slot and a filter. The
// source, stream and effect keep the "Placeable" flag; the listener, source
// and effect hand their transform to their object (their typed interfaces
// do); the effect slot dispatches its events without ever passing one on.

#include "logic/components/SceneComponentKinds.h"
#include "logic/components/SoundComponent.h"

namespace Axilane
{

/// The sound module's one listener, whatever "Object" is given.
class CComponentSoundListener
    : public CSoundComponent<CComponentSoundListener, TorvaneApi::IComponentSoundListener>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundListener";
    static constexpr const char* kSourceFile = ".\\ComponentSoundListener";
    static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;

    /// "Object": any text, the empty one too, binds the listener; reading
    /// always gives "Listener".
    static Builder& ObjectRow(Builder& rows);
};

/// A sound source, found by name.
class CComponentSoundSource : public CSoundComponent<CComponentSoundSource, TorvaneApi::IComponentSoundSource>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundSource";
    static constexpr const char* kSourceFile = ".\\ComponentSoundSource";
    static constexpr ESceneComponentPlacing kPlacing = kPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_STRING;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::SourceGet;
};

/// A sound buffer, found by name.
class CComponentSoundBuffer : public CSoundComponent<CComponentSoundBuffer, TorvaneApi::IComponentSoundBuffer>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundBuffer";
    static constexpr const char* kSourceFile = ".\\ComponentSoundBuffer";
    static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_SOUNDBUFFER;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::BufferGet;
};

/// A sound stream, found by name; it keeps its own transform.
class CComponentSoundStream : public CSoundComponent<CComponentSoundStream, TorvaneApi::IComponentSoundStream>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundStream";
    static constexpr const char* kSourceFile = ".\\ComponentSoundStream";
    static constexpr ESceneComponentPlacing kPlacing = kPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_SOUNDSTREAM;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::SoundStreamGet;
};

/// A sound effect, found by name.
class CComponentSoundEffect : public CSoundComponent<CComponentSoundEffect, TorvaneApi::IComponentSoundEffect>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundEffect";
    static constexpr const char* kSourceFile = ".\\ComponentSoundEffect";
    static constexpr ESceneComponentPlacing kPlacing = kPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_SOUNDEFFECT;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::EffectGet;
};

/// A sound effect slot, found by name. Its events reach its handlers and
/// their scripts only: neither the parent actor nor the parent flags.
class CComponentSoundEffectSlot
    : public CSoundComponent<CComponentSoundEffectSlot, TorvaneApi::IComponentSoundEffectSlot>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundEffectSlot";
    static constexpr const char* kSourceFile = ".\\ComponentSoundEffectSlot";
    static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_STRING;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::EffectSlotGet;

    /// Signals the handler of the event's ID, then runs its scripting event
    /// when a script flag is set; never passes the event on. Always 0.
    int RaiseEvent(Core::IEvent* event) override;
};

/// A sound filter, found by name.
class CComponentSoundFilter : public CSoundComponent<CComponentSoundFilter, TorvaneApi::IComponentSoundFilter>
{
public:
    using CSoundComponent::CSoundComponent;

    static constexpr const char* kClassName = "CComponentSoundFilter";
    static constexpr const char* kSourceFile = ".\\ComponentSoundFilter";
    static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_SOUNDFILTER;
    static constexpr auto kLookup = &TorvaneApi::ISoundInterface::FilterGet;
};

}

#endif
