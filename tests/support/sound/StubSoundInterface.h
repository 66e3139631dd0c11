/*
 * Implements the sound module's interface as one without streams, sources, buffers, effects,
 * slots, filters or resources. Lookups give null, counts give 0 and removals do nothing, so the
 * answers fit together whatever was called before. No state is held, which means an Add method
 * followed by its Get still yields null. A double that hands out an object from one of them should
 * override the other too.
 */
#ifndef TESTS_SUPPORT_SOUND_STUBSOUNDINTERFACE_H
#define TESTS_SUPPORT_SOUND_STUBSOUNDINTERFACE_H

// A sound module's API object that answers every operation neutrally
// (nothing done; zero, false, empty or null returned) but the removals,
// which every sound double supplies itself, so a test double overrides only
// what its test uses.

#include <TorvaneApi/Sound.h>

#include <string>
#include <vector>

// Several names are overloaded, such as BufferAdd and ResourceRemove. Overriding one form in a
// double hides the other for calls through the double's own type, though not for calls through
// ISoundInterface.
class CStubSoundInterface : public TorvaneApi::ISoundInterface
{
public:
    void EnterContext() override {}
    void LeaveContext() override {}
    void Log(const std::string&) override {}
    void SetDistanceModel(TorvaneApi::SOUND_DISTANCE_MODEL) override {}
    void SetDopplerFactor(float) override {}
    // Does not follow SetDopplerFactor; the answer is 0 even after a factor of 1 was set.
    float GetDopplerFactor() override { return 0.0f; }
    std::string GetProperty(TorvaneApi::SOUND_PROPERTY_TYPE) override { return std::string(); }
    // Streams can be added from a resource or from a string, and a double has to override the form
    // its code uses.
    TorvaneApi::ISoundStream* SoundStreamAdd(const std::string&, TorvaneApi::ISoundResource*, bool, TorvaneApi::SOUND_STREAM_CONTAINER) override { return nullptr; }
    TorvaneApi::ISoundStream* SoundStreamAdd(const std::string&, const std::string&, bool, TorvaneApi::SOUND_STREAM_CONTAINER) override { return nullptr; }
    TorvaneApi::ISoundStream* SoundStreamGet(const std::string&) override { return nullptr; }
    void SoundStreamRemove(const std::string&) override {}
    void SoundStreamRemoveAll() override {}
    // There is no listener object, so code that positions the listener needs an override here.
    TorvaneApi::ISoundListener* ListenerGet() override { return nullptr; }
    TorvaneApi::ISoundSource* SourceAdd(const std::string&) override { return nullptr; }
    TorvaneApi::ISoundSource* SourceGet(const std::string&) override { return nullptr; }
    void SourceRemove(const std::string&) override {}
    void SourceBindToBuffer(TorvaneApi::ISoundSource*, TorvaneApi::ISoundBuffer*) override {}
    void SourceUnbindFromBuffer(TorvaneApi::ISoundSource*, TorvaneApi::ISoundBuffer*) override {}
    void SourceRemoveAll() override {}
    void SourceUnbindAll() override {}
    // Limit and count are both 0, so a check such as count < limit fails (0 < 0) and code that
    // tests for room sees a full module. Override the limit to let such code go on to SourceAdd.
    short SourceGetMaxNumber() override { return 0; }
    short SourceGetCount() override { return 0; }
    TorvaneApi::ISoundBuffer* BufferAdd(TorvaneApi::ISoundResource*) override { return nullptr; }
    TorvaneApi::ISoundBuffer* BufferAdd(const std::string&) override { return nullptr; }
    TorvaneApi::ISoundBuffer* BufferGet(const std::string&) override { return nullptr; }
    void BufferRemove(const std::string&) override {}
    void BufferRemoveAll() override {}
    short BufferGetMaxNumber() override { return 0; }
    short BufferGetCount() override { return 0; }
    int GetEfxMinorVersion() override { return 0; }
    int GetEfxMajorVersion() override { return 0; }
    // With 0 sends, a loop over a source's auxiliary sends has no iterations.
    int GetMaxAuxiliarySendsForSource() override { return 0; }
    TorvaneApi::ISoundEffect* EffectAdd(const std::string&) override { return nullptr; }
    TorvaneApi::ISoundEffect* EffectGet(const std::string&) override { return nullptr; }
    void EffectRemove(const std::string&) override {}
    void EffectRemoveAll() override {}
    short EffectGetMaxNumber() override { return 0; }
    short EffectGetCount() override { return 0; }
    TorvaneApi::ISoundEffectSlot* EffectSlotAdd(const std::string&) override { return nullptr; }
    TorvaneApi::ISoundEffectSlot* EffectSlotGet(const std::string&) override { return nullptr; }
    void EffectSlotRemove(const std::string&) override {}
    void EffectSlotRemoveAll() override {}
    short EffectSlotGetMaxNumber() override { return 0; }
    short EffectSlotGetCount() override { return 0; }
    TorvaneApi::ISoundFilter* FilterAdd(const std::string&) override { return nullptr; }
    TorvaneApi::ISoundFilter* FilterGet(const std::string&) override { return nullptr; }
    void FilterRemove(const std::string&) override {}
    void FilterRemoveAll() override {}
    short FilterGetMaxNumber() override { return 0; }
    short FilterGetCount() override { return 0; }
    TorvaneApi::ISoundResource* ResourceAdd(const std::string&, const std::string&, TorvaneApi::SOUND_RESOURCE_TYPE, std::int64_t) override { return nullptr; }
    // Neither overload deletes the resource: the caller's pointer stays as valid as it was.
    void ResourceRemove(TorvaneApi::ISoundResource*) override {}
    void ResourceRemove(const std::string&) override {}
    void ResourceRemoveAll() override {}
    TorvaneApi::ISoundResource* ResourceGet(const std::string&) override { return nullptr; }
    // The vector is left as it came, not cleared. One that arrives with two entries still has two
    // afterwards, so callers see an empty result only if they pass an empty vector. The same goes
    // for the other GetAll methods.
    void SoundStreamGetAll(std::vector<TorvaneApi::ISoundStream*>&) override {}
    void SoundBufferGetAll(std::vector<TorvaneApi::ISoundBuffer*>&) override {}
    void SoundSourceGetAll(std::vector<TorvaneApi::ISoundSource*>&) override {}
    void SoundEffectGetAll(std::vector<TorvaneApi::ISoundEffect*>&) override {}
    void SoundFilterGetAll(std::vector<TorvaneApi::ISoundFilter*>&) override {}
    void SoundEffectSlotGetAll(std::vector<TorvaneApi::ISoundEffectSlot*>&) override {}
    void SoundResourcesGetAll(std::vector<TorvaneApi::ISoundResource*>&) override {}
};

#endif
