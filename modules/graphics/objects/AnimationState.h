#ifndef PRISMANE_API_ANIMATIONSTATE_H
#define PRISMANE_API_ANIMATIONSTATE_H

// The API object of one registered animation state: the engine record
// (speed, automatic and paused flags, fades, frame tags) around the
// renderer state. The record owns this object: it deletes it through its
// link when the state is unregistered or its collection goes.

#include "graphics/scene/AnimationManager.h"
#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{

class CAnimationsCollection_;

class CAnimationState_ : public IAnimationState
{
public:
    /// Borrows the record; `parent` is the collection object that made it.
    CAnimationState_(Prismane::CAnimationState* theRecord, CAnimationsCollection_* theParent);

    /// The state's property table (every state shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The engine record.
    Prismane::CAnimationState* GetRecord() const { return record; }
    /// The renderer state.
    Ogre::AnimationState* GetOgreState() const { return record->GetOgreAnimationState(); }

    IAnimationsCollection* GetParent() override;
    /// Any finite speed (negative plays backwards).
    void SetSpeed(float speed) override;
    float GetSpeed() override { return record->GetSpeed(); }
    void SetLoop(bool loop) override { GetOgreState()->setLoop(loop); }
    bool GetLoop() override { return GetOgreState()->getLoop(); }
    /// Unpauses, rewinds the time and the frame tags, and enables the renderer state.
    void Start() override { record->Start(); }
    /// Disables and rewinds; the paused flag stays as it is.
    void Stop() override { record->Stop(); }
    void SetEnabled(bool enabled) override { GetOgreState()->setEnabled(enabled); }
    bool IsEnabled() override { return GetOgreState()->getEnabled(); }
    /// Not paused and enabled.
    bool IsStarted() override;
    /// Advances by seconds x speed, reporting the frame tags passed.
    void AddTime(float seconds) override;
    std::string GetAnimationName() override { return GetOgreState()->getAnimationName(); }
    float GetTimePosition() override { return GetOgreState()->getTimePosition(); }
    /// Any finite time: Ogre wraps or clamps it into the length.
    void SetTimePosition(float seconds) override;
    float GetLength() override { return GetOgreState()->getLength(); }
    /// Above 0: a looping state wraps its time by the length.
    void SetLength(float seconds) override;
    float GetWeight() override { return GetOgreState()->getWeight(); }
    /// Finite and at least 0.
    void SetWeight(float weight) override;
    bool GetAutomatic() override { return record->GetAutoUpdate(); }
    void SetAutomatic(bool automatic) override { record->SetAutoUpdate(automatic); }
    /// Only the paused flag changes.
    void SetPause(bool pause) override { record->SetPaused(pause); }
    bool GetPause() override { return record->IsPaused(); }
    /// At most Limits::kMaxBlendMaskSize entries.
    void CreateBlendMask(unsigned int sizeHint, bool initialWeight) override;
    void DestroyBlendMask() override { GetOgreState()->destroyBlendMask(); }
    /// As many weights as the mask has entries, each finite and at least 0; refused without a mask.
    void SetBlendMaskData(const float* weights) override;
    /// A mask of the size of the current one (or any size when there is none), weights as above; refused for null.
    void SetBlendMask(const std::vector<float>* blendMask) override;
    const std::vector<float>* GetBlendMask() override { return GetOgreState()->getBlendMask(); }
    bool HasBlendMask() override { return GetOgreState()->hasBlendMask(); }
    /// An index inside the mask and a weight as SetWeight takes.
    void SetBlendMaskEntry(unsigned int boneIndex, float weight) override;
    /// An index inside the mask.
    float GetBlendMaskEntry(unsigned int boneIndex) override;
    bool HasEnded() override { return GetOgreState()->hasEnded(); }
    void SetEventableInterface(Core::IEventable* eventable) override { record->SetEventTarget(eventable); }
    Core::IEventable* GetEventable() override { return record->GetEventTarget(); }
    void SetEventId(int id) override { record->SetEventId(id); }
    int GetEventId() override { return record->GetEventId(); }
    void SendEvent(int tag) override { record->SendEvent(tag); }
    /// Code 7 for a tag below 0 or past the animation's end in tag units; the tags then stay as they were.
    void InsertFrameTag(int tag) override;
    void RemoveFrameTag(int tag) override { record->RemoveFrameTag(tag); }
    /// The record's own list: callers may read it, but must change tags through the operations.
    std::list<int>* GetFrameTagList() override;
    /// Above 0: tag units divide by it.
    void SetFramePerSecondReference(float framesPerSecond) override;
    float GetFramesPerSecondReference() override { return record->GetFrameRateReference(); }
    void ReleaseFrameTags() override { record->ReleaseFrameTags(); }

    /// The record's link calls this when the record goes.
    void ReleaseApiObject() override { delete this; }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The mask entry at boneIndex; refused without a mask or past its end.
    void CheckMaskIndex(unsigned int boneIndex, const char* operation) const;

    Prismane::CAnimationState* record;
    CAnimationsCollection_* parent;
};

}

#endif
