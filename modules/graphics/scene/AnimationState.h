#ifndef PRISMANE_ANIMATIONSTATE_H
#define PRISMANE_ANIMATIONSTATE_H

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAnimationState.h>

#include <list>
#include <string>

namespace Core
{
class IEventable;
}

namespace Prismane
{

class CAnimationsCollection;

/// One of an entity's Ogre animation states as the engine plays it: a speed
/// factor, the fade parameters its collection uses, and numbered frame tags
/// that send an event to a target when the animation reaches them.
///
/// Frame tags are measured in tag units: seconds x 1000 / the frame rate
/// reference. A tag counts as reached on the step whose new time position is
/// at or past it while the state is enabled (playing); a stopped state sends
/// nothing even if its time still runs. Each tag is sent once per lap, in
/// ascending order; when a looping animation wraps, the cursor goes back to
/// the first tag and the new lap's tags are sent as they are reached (several
/// laps in one step send each lap's tags). A clamped (non-looping) animation
/// sends its tags once per Start. Time added backwards sends no tag.
///
/// A receiver may destroy the sending state (unregistering it, or its whole
/// entity, on a death animation's last tag): the step then ends at once,
/// touching nothing of the state.
///
/// While a collection holds the state, every change of what the animation
/// frame's step reads (speed, automatic and paused flags, whether it has
/// tags) reaches the collection, which keeps the frame's copy right.
class CAnimationState : public CTorvaneAPIInterface
{
public:
    /// The frame tags, ascending.
    typedef std::list<int> FrameTagList;

    /// Wraps the Ogre state (which it disables); paused until Start.
    CAnimationState(Ogre::AnimationState* theOgreState, bool theAutoUpdate);
    /// Leaves the collection holding it, then releases the link to the API object.
    ~CAnimationState();
    CAnimationState(const CAnimationState&) = delete;
    CAnimationState& operator=(const CAnimationState&) = delete;

    /// Unpauses, rewinds the tags and the time, and enables the Ogre state.
    void Start();
    /// Disables the Ogre state and rewinds its time and tags; the paused flag stays.
    void Stop();
    /// Advances the Ogre state by speed x seconds and sends the tags reached.
    void AddTime(float seconds)
    {
        // Inline for the frame's walk: most states carry no tags and cost
        // no more than Ogre's own step.
        if (frameTags.empty())
            ogreState->addTime(speed * seconds);
        else
            AddTimeSendingTags(speed * seconds);
    }
    /// Sends one frame-tag event (ID = event id, data = tag) to the event target, if any.
    void SendEvent(int tag);

    /// Adds a tag after the tags not greater than it; false when it lies outside the animation.
    bool InsertFrameTag(int tag);
    /// Removes every tag equal to the one given.
    void RemoveFrameTag(int tag);
    /// Removes all tags and zeroes the length in tag units.
    void ReleaseFrameTags();
    /// The tags, ascending.
    const FrameTagList& GetFrameTags() const { return frameTags; }

    /// Sets the fade time, and the per-frame fade step unless step is 0.
    void SetFade(float fadeTime, float step);
    /// Seconds for a whole fade; 0 means the per-frame step applies.
    float GetFadeTime() const { return fadeTime; }
    /// Weight change per frame when the fade time is 0.
    float GetFadeStep() const { return fadeStep; }

    /// Multiplier of the time the state advances by.
    void SetSpeed(float value);
    /// Multiplier of the time the state advances by.
    float GetSpeed() const { return speed; }
    /// Whether its collection advances it every frame.
    void SetAutoUpdate(bool value);
    /// Whether its collection advances it every frame.
    bool GetAutoUpdate() const { return autoUpdate; }
    /// Holds or releases the state; a paused state is not advanced.
    void SetPaused(bool value);
    /// Whether the state is held.
    bool IsPaused() const { return paused; }
    /// A free name for the state's callers.
    void SetName(const std::string& value) { name = value; }
    /// A free name for the state's callers.
    const std::string& GetName() const { return name; }
    /// The receiver of frame-tag events (null: none are sent).
    void SetEventTarget(Core::IEventable* target) { eventTarget = target; }
    /// The receiver of frame-tag events.
    Core::IEventable* GetEventTarget() const { return eventTarget; }
    /// The ID frame-tag events carry.
    void SetEventId(int value) { eventId = value; }
    /// The ID frame-tag events carry.
    int GetEventId() const { return eventId; }
    /// Frames per second that tag units count (24 unless set).
    void SetFrameRateReference(float value) { frameRateReference = value; }
    /// Frames per second that tag units count.
    float GetFrameRateReference() const { return frameRateReference; }
    /// The animation length in tag units, as computed by Start.
    int GetLengthInTagUnits() const { return lengthInTagUnits; }
    /// The wrapped Ogre state.
    Ogre::AnimationState* GetOgreAnimationState() const { return ogreState; }

private:
    friend class CAnimationsCollection;

    /// Tells the holding collection that what the frame's step reads has changed.
    void Changed();
    /// Advances the Ogre state and sends the tags reached.
    void AddTimeSendingTags(float advance);
    /// Seconds expressed in tag units.
    float ToTagUnits(float seconds) const;
    /// The whole animation in tag units, truncated.
    int AnimationLengthInTagUnits() const;
    /// Sends the tags reached after advancing from the time position before.
    void SendReachedTags(float before, float advance);
    /// Sends the pending tags up to units; false when a receiver moved the
    /// cursor or destroyed the state.
    bool SendTagsUpTo(float units);

    float speed;
    bool autoUpdate;
    bool paused;
    Ogre::AnimationState* ogreState;
    FrameTagList frameTags;
    FrameTagList::iterator tagCursor;
    Core::IEventable* eventTarget;
    int eventId;
    std::string name;
    float frameRateReference;
    int lengthInTagUnits;
    float fadeStep;
    float fadeTime;
    /// While a frame tag is being sent: the sender's flag that the
    /// destructor raises, so the send learns that the state is gone.
    bool* destroyedWhileSending;
    /// The collection holding the state, which the collection sets and
    /// clears; null while none does.
    CAnimationsCollection* owner;
};

}

#endif
