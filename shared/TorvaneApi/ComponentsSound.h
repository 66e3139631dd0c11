#ifndef TORVANEAPI_COMPONENTSSOUND_H
#define TORVANEAPI_COMPONENTSSOUND_H

// The typed interfaces of the components that stand for objects of the sound
// module. Sound objects carry no links of their own.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class ISoundBuffer;
class ISoundEffect;
class ISoundEffectSlot;
class ISoundFilter;
class ISoundListener;
class ISoundSource;
class ISoundStream;

/// A sound buffer.
class TORVANE_COMPONENT_API IComponentSoundBuffer : public IComponentLink<ISoundBuffer>
{
public:
    using IComponentLink::IComponentLink;
};

/// A sound effect.
class TORVANE_COMPONENT_API IComponentSoundEffect : public IComponentLink<ISoundEffect>
{
public:
    using IComponentLink::IComponentLink;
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

/// The sound listener.
class TORVANE_COMPONENT_API IComponentSoundListener : public IComponentLink<ISoundListener>
{
public:
    using IComponentLink::IComponentLink;
};

/// A sound source.
class TORVANE_COMPONENT_API IComponentSoundSource : public IComponentLink<ISoundSource>
{
public:
    using IComponentLink::IComponentLink;
};

/// A sound stream.
class TORVANE_COMPONENT_API IComponentSoundStream : public IComponentLink<ISoundStream>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
