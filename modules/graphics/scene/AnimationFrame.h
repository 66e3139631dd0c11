#ifndef PRISMANE_ANIMATIONFRAME_H
#define PRISMANE_ANIMATIONFRAME_H

// The animation manager's per-frame walk. A frame steps hundreds of entities'
// states; reaching each through its collection and its record, separately
// allocated, costs several times Ogre's own step. So the frame keeps, in one
// dense array, a copy of what the step reads of every registered state,
// kept right by the collections and states on every change.

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Ogre
{
class AnimationState;
class Entity;
}

namespace Prismane
{

class CAnimationState;
class CAnimationsCollection;

/// Every state of the manager's collections as the frame steps it, in the
/// manager's entity order, then each collection's state order: the states
/// of one collection lie together (its group).
///
/// The manager joins and leaves whole collections; a collection joins and
/// leaves its states and tells of their changes. A collection links itself
/// to one frame at a time, and every leave (a removal, a reset, a
/// destructor) unlinks it, in any order.
///
/// Walks are safe against what frame-tag receivers do: a state or a
/// collection may leave or join during a walk, and walks may nest. A
/// leaving state keeps an empty place, which walks skip, until no walk runs;
/// a state joining after a walk's position is reached by that walk, one
/// before it is not. A frame destroyed during its walk ends the walk.
class CAnimationFrame
{
public:
    /// An empty frame.
    CAnimationFrame();
    /// Ends the walks still running and unlinks the collections still in it.
    ~CAnimationFrame();
    CAnimationFrame(const CAnimationFrame&) = delete;
    CAnimationFrame& operator=(const CAnimationFrame&) = delete;

    /// Adds the collection, with every state it holds, under the manager's
    /// key; false, and nothing changes, when it is in a frame already.
    bool Join(CAnimationsCollection& collection, Ogre::Entity* key);
    /// Takes the collection and its states out; false when it is not in this frame.
    bool Leave(CAnimationsCollection& collection);

    /// Adds one state of a collection in this frame, under the collection's key.
    void JoinState(CAnimationsCollection& collection, Ogre::AnimationState* key, CAnimationState& state);
    /// Takes one state of a collection in this frame out.
    void LeaveState(const CAnimationsCollection& collection, const CAnimationState& state);
    /// Copies again what the step reads of the state (speed, flags, tags).
    void RefreshState(const CAnimationsCollection& collection, const CAnimationState& state);
    /// Copies again what the step reads of the collection (paused, fading).
    void RefreshCollection(const CAnimationsCollection& collection);

    /// Steps every group in order: a group whose collection is paused or
    /// whose entity is hidden is skipped; otherwise its fades move, then
    /// each running, automatic state advances by seconds.
    ///
    /// Ogre's visibility question costs little in a row of them, much more
    /// between the steps, so the groups up to the first state with frame
    /// tags have it asked in a pass of its own first: until a tag is sent,
    /// no receiver runs that could hide an entity. The later groups are
    /// asked as the walk reaches them.
    void Update(float seconds);

    /// How many states the frame holds (left places a walk still stands on excluded).
    size_t GetStateCount() const { return steps.size() - emptyPlaces; }

private:
    /// What the step reads of one state: the walk reads nothing else, bar
    /// the place of a state with frame tags or a collection with fades.
    struct CStep
    {
        Ogre::AnimationState* ogreState; ///< what the step advances; null: a place left during a walk
        Ogre::Entity* entity;            ///< asked once a frame whether it is visible
        unsigned group;                  ///< the collection's join number: where a group begins
        float speed;                     ///< the state's speed factor
        /// How many places right after this one a walk passes over: each
        /// empty, or idle (neither advancing nor sending tags) in this
        /// group. Most of an entity's states never start: the walk steps
        /// over them at once. Never more than the places of the entity key.
        std::uint16_t idleAfter;
        bool advances;                   ///< neither paused nor left to its callers
        bool sendsTags;                  ///< has frame tags: it steps through its record
        bool held;                       ///< its collection is paused
        bool fading;                     ///< its collection has fades running
        bool visible;                    ///< at a group's first place: its entity's answer, asked ahead
    };

    /// Whose a step is and the keys that order it, at the step's index.
    struct CPlace
    {
        Ogre::Entity* entityKey;           ///< the manager's key: the order of the groups
        Ogre::AnimationState* stateKey;    ///< the collection's key: the order within the group
        CAnimationsCollection* collection; ///< whose fades move when the walk enters the group
        CAnimationState* state;            ///< the record, for frame tags; null: a place left during a walk
    };

    /// Where a walk stands, for what runs during a frame-tag send: joins
    /// move its place, and a destroyed frame ends it. Lives on the stack of Update.
    class CWalk
    {
    public:
        explicit CWalk(CAnimationFrame& walked);
        CWalk(const CWalk&) = delete;
        CWalk& operator=(const CWalk&) = delete;
        ~CWalk();

        CAnimationFrame* frame; ///< null once the frame is gone
        size_t next;            ///< index of the next place to visit, as of the last send
        CWalk* outer;
    };

    /// Asks the entities of the groups that begin before the first state
    /// with frame tags whether they are visible, into their first places;
    /// answers that state's index (the array's size without one).
    size_t AskVisibilityAhead();
    /// The indices [first, last) of the collection's group, empty places among them.
    std::pair<size_t, size_t> Group(const CAnimationsCollection& collection) const;
    /// Whether the place is the collection's own (not one left by a collection of the same key).
    static bool IsOwn(const CPlace& place, const CAnimationsCollection& collection)
    {
        return place.state != nullptr && place.collection == &collection;
    }
    /// The index of the state's place, or the array's size when it has none.
    size_t Find(const CAnimationsCollection& collection, const CAnimationState& state) const;
    /// The step of a state of a collection in this frame, as it joins.
    static CStep StepOf(const CAnimationsCollection& collection, const CAnimationState& state);
    /// Copies what the step reads of the state.
    static void CopyState(CStep& step, const CAnimationState& state);
    /// Copies what the step reads of the collection.
    static void CopyCollection(CStep& step, const CAnimationsCollection& collection);
    /// Counts the idle places after each step of [first, last) again, the
    /// runs ending at last (a run never reaches another entity key's places).
    void CountIdle(size_t first, size_t last);
    /// Empties the place at the index; the callers close the arrays up when
    /// no walk runs and half of them is empty.
    void Empty(size_t index);
    /// Drops the empty places once no walk stands on them.
    void Compact();

    /// The steps and their places, index for index, ordered by entity key,
    /// then state key: every insertion and removal changes both alike.
    std::vector<CStep> steps;
    std::vector<CPlace> places;
    /// The collections linked here, those without states included.
    std::unordered_set<CAnimationsCollection*> members;
    CWalk* walks;             ///< innermost first
    size_t emptyPlaces;
    unsigned lastGroup;       ///< the last join number given; 0 is never a group's
};

}

#endif
