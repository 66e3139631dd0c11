#ifndef TORVANEAPI_SOUND_H
#define TORVANEAPI_SOUND_H

// The sound module's API object, as far as the logic module calls it: the
// removals the actor factory uses to take an actor's sound objects away.

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A sound source (object type 45).
class ISoundSource : public Core::CBase
{
};

/// A sound buffer (object type 46).
class ISoundBuffer : public Core::CBase
{
};

/// A sound stream (object type 48).
class ISoundStream : public Core::CBase
{
};

/// A sound filter (object type 49).
class ISoundFilter : public Core::CBase
{
};

/// A sound effect (object type 50).
class ISoundEffect : public Core::CBase
{
};

/// A sound effect slot (object type 51).
class ISoundEffectSlot : public Core::CBase
{
};

/// A sound file the sound module has loaded, with its "Filename" row.
class ISoundResource : public Core::CBase
{
};

/// The sound module's API object ("SoundModule", version 1.0).
class ISoundInterface : public Core::CBase
{
public:
    // The project's sound resources, as the database keeps them. Not pure:
    // a sound module that keeps no resources needs neither.
    /// Appends every resource, in the module's order.
    virtual void SoundResourcesGetAll(std::vector<ISoundResource*>& /*resources*/) {}
    /// The resource of a sound file (null, or a Core::CCoreException, when there is none).
    virtual ISoundResource* ResourceGet(const std::string& /*fileName*/) { return nullptr; }

    // Remove and destroy the sound object.
    virtual void SourceRemove(ISoundSource* source) = 0;
    virtual void BufferRemove(ISoundBuffer* buffer) = 0;
    virtual void SoundStreamRemove(ISoundStream* stream) = 0;
    virtual void FilterRemove(ISoundFilter* filter) = 0;
    virtual void EffectRemove(ISoundEffect* effect) = 0;
    virtual void EffectSlotRemove(ISoundEffectSlot* slot) = 0;
};

}

#endif
