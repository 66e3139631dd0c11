#include "graphics/scene/AnimationState.h"

#include "graphics/scene/AnimationsCollection.h"

#include <Core/Event.h>
#include <Core/Eventable.h>

#include <OGRE/OgreAnimationState.h>

#include <cstdint>

namespace Prismane
{

namespace
{

/// The one event every frame tag is sent with: filled anew before each send,
/// so the per-frame path allocates nothing. Made on first use, freed at exit.
Core::CEvent& FrameTagEvent()
{
    static Core::CEvent event;
    return event;
}

/// Watches one state through the send of a frame tag: the state's
/// destructor raises `destroyed`, and a state destroyed inside nested sends
/// (a receiver that advances the state itself) ends every one of them.
class CSendWatch
{
public:
    explicit CSendWatch(bool*& theSlot) : slot(theSlot), outer(theSlot) { theSlot = &destroyed; }
    CSendWatch(const CSendWatch&) = delete;
    CSendWatch& operator=(const CSendWatch&) = delete;
    ~CSendWatch()
    {
        // The slot belongs to the state: it is put back only while the state lives.
        if (!destroyed)
            slot = outer;
        else if (outer != nullptr)
            *outer = true;
    }

    bool destroyed = false;

private:
    bool*& slot;
    bool* const outer;
};

}

CAnimationState::CAnimationState(Ogre::AnimationState* theOgreState, bool theAutoUpdate)
    : speed(1.0f),
      autoUpdate(theAutoUpdate),
      paused(true),
      ogreState(theOgreState),
      tagCursor(frameTags.begin()),
      eventTarget(nullptr),
      eventId(0),
      frameRateReference(24.0f),
      lengthInTagUnits(0),
      fadeStep(0.05f),
      fadeTime(1.0f),
      destroyedWhileSending(nullptr),
      owner(nullptr)
{
    theOgreState->setEnabled(false);
}

CAnimationState::~CAnimationState()
{
    if (destroyedWhileSending != nullptr)
        *destroyedWhileSending = true;
    // A state deleted while held must not stay in its collection or the frame.
    if (owner != nullptr)
        owner->StateDestroyed(*this);
    ReleaseTorvaneAPIInterface();
}

void CAnimationState::Start()
{
    paused = false;
    tagCursor = frameTags.begin();
    lengthInTagUnits = AnimationLengthInTagUnits();
    ogreState->setEnabled(true);
    ogreState->setTimePosition(0);
    Changed();
}

void CAnimationState::SetSpeed(float value)
{
    speed = value;
    Changed();
}

void CAnimationState::SetAutoUpdate(bool value)
{
    autoUpdate = value;
    Changed();
}

void CAnimationState::SetPaused(bool value)
{
    paused = value;
    Changed();
}

void CAnimationState::Changed()
{
    if (owner != nullptr)
        owner->StateChanged(*this);
}

void CAnimationState::Stop()
{
    ogreState->setEnabled(false);
    ogreState->setTimePosition(0);
    tagCursor = frameTags.begin();
}

void CAnimationState::AddTimeSendingTags(float advance)
{
    const float before = ogreState->getTimePosition();
    ogreState->addTime(advance);
    SendReachedTags(before, advance);
}

void CAnimationState::SendEvent(int tag)
{
    if (eventTarget == nullptr)
        return;
    Core::CEvent& event = FrameTagEvent();
    event.SetID(eventId);
    // The tag travels as the data word itself, not as a pointer to it.
    event.SetData(reinterpret_cast<void*>(static_cast<std::intptr_t>(tag)));
    eventTarget->RaiseEvent(&event);
}

bool CAnimationState::InsertFrameTag(int tag)
{
    if (tag < 0 || tag > AnimationLengthInTagUnits())
        return false;
    FrameTagList::iterator place = frameTags.begin();
    while (place != frameTags.end() && *place <= tag)
        ++place;
    const bool beforeCursor = place == tagCursor;
    const FrameTagList::iterator inserted = frameTags.insert(place, tag);
    // A tag placed just before the next one and not yet passed in this lap is
    // the next one now; otherwise it waits for the next lap.
    if (beforeCursor && tag >= ToTagUnits(ogreState->getTimePosition()))
        tagCursor = inserted;
    Changed();
    return true;
}

void CAnimationState::RemoveFrameTag(int tag)
{
    FrameTagList::iterator it = frameTags.begin();
    while (it != frameTags.end())
    {
        if (*it != tag)
        {
            ++it;
            continue;
        }
        const bool atCursor = it == tagCursor;
        it = frameTags.erase(it);
        if (atCursor)
            tagCursor = it;
    }
    Changed();
}

void CAnimationState::ReleaseFrameTags()
{
    frameTags.clear();
    tagCursor = frameTags.begin();
    lengthInTagUnits = 0;
    Changed();
}

void CAnimationState::SetFade(float time, float step)
{
    if (step != 0)
        fadeStep = step;
    fadeTime = time;
}

float CAnimationState::ToTagUnits(float seconds) const
{
    return seconds * 1000.0f / frameRateReference;
}

int CAnimationState::AnimationLengthInTagUnits() const
{
    return static_cast<int>(ToTagUnits(ogreState->getLength()));
}

void CAnimationState::SendReachedTags(float before, float advance)
{
    if (advance <= 0 || !ogreState->getEnabled())
        return;
    const float length = ogreState->getLength();
    const bool loop = ogreState->getLoop();
    // Ogre wraps a looping state's time; the unwrapped end of this step
    // tells how many laps it covered.
    float reached = loop ? before + advance : ogreState->getTimePosition();
    for (;;)
    {
        if (!SendTagsUpTo(ToTagUnits(reached)))
            return;
        if (!loop || length <= 0 || reached < length)
            return;
        reached -= length;
        tagCursor = frameTags.begin();
    }
}

bool CAnimationState::SendTagsUpTo(float units)
{
    while (tagCursor != frameTags.end() && *tagCursor <= units)
    {
        const int tag = *tagCursor;
        const FrameTagList::iterator next = ++tagCursor;
        {
            CSendWatch watch(destroyedWhileSending);
            SendEvent(tag);
            if (watch.destroyed)
                return false;
        }
        // A receiver that restarts or stops the state, or edits its tags,
        // has placed the cursor itself: this step must not send past it.
        if (tagCursor != next)
            return false;
    }
    return true;
}

}
