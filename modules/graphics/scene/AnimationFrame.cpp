#include "graphics/scene/AnimationFrame.h"

#include "graphics/scene/AnimationState.h"
#include "graphics/scene/AnimationsCollection.h"

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Prismane
{

namespace
{

/// How many places ahead the walk asks for an Ogre state.
constexpr std::ptrdiff_t kPrefetchAhead = 4;

}

CAnimationFrame::CWalk::CWalk(CAnimationFrame& walked) : frame(&walked), next(0), outer(walked.walks)
{
// The walk stores its own address in the frame and takes it out again in
// its destructor, which the compiler's dangling-pointer analysis cannot
// follow.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    walked.walks = this;
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
}

CAnimationFrame::CWalk::~CWalk()
{
    if (frame == nullptr)
        return;
    frame->walks = outer;
    if (outer == nullptr)
        frame->Compact();
}

CAnimationFrame::CAnimationFrame() : walks(nullptr), emptyPlaces(0), lastGroup(0)
{
}

CAnimationFrame::~CAnimationFrame()
{
    for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
        walk->frame = nullptr;
    for (CAnimationsCollection* collection : members)
    {
        collection->frame = nullptr;
        collection->frameKey = nullptr;
        collection->frameGroup = 0;
    }
}

bool CAnimationFrame::Join(CAnimationsCollection& collection, Ogre::Entity* key)
{
    if (collection.frame != nullptr)
        return false;
    collection.frame = this;
    collection.frameKey = key;
    // Join numbers only tell neighbouring groups apart; 0 stays unused.
    if (++lastGroup == 0)
        ++lastGroup;
    collection.frameGroup = lastGroup;
    members.insert(&collection);
    // The collection goes in whole, as one insertion into each array: state
    // by state, a spawn among thousands of entities would move every later
    // place once for each of its states. A collection new to the frame has
    // no place of its own yet, so JoinState would put each of its states
    // after everything under the entity key, in key order: the order of the
    // collection's own map, which the lists here keep.
    std::vector<CStep> joiningSteps;
    std::vector<CPlace> joiningPlaces;
    for (auto& entry : collection.entries)
    {
        if (!collection.Holds(*entry.second))
            continue;
        joiningSteps.push_back(StepOf(collection, *entry.second));
        joiningPlaces.push_back({key, entry.first, &collection, entry.second});
    }
    const std::pair<size_t, size_t> group = Group(collection);
    const size_t at = group.second;
    const size_t count = joiningSteps.size();
    steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(at), joiningSteps.begin(), joiningSteps.end());
    places.insert(places.begin() + static_cast<std::ptrdiff_t>(at), joiningPlaces.begin(), joiningPlaces.end());
    CountIdle(group.first, group.second + count);
    for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
        if (at < walk->next)
            walk->next += count;
    return true;
}

bool CAnimationFrame::Leave(CAnimationsCollection& collection)
{
    if (collection.frame != this)
        return false;
    const std::pair<size_t, size_t> group = Group(collection);
    for (size_t index = group.first; index < group.second; ++index)
        if (IsOwn(places[index], collection))
            Empty(index);
    members.erase(&collection);
    collection.frame = nullptr;
    collection.frameKey = nullptr;
    collection.frameGroup = 0;
    if (walks == nullptr && emptyPlaces * 2 > steps.size())
        Compact();
    return true;
}

void CAnimationFrame::JoinState(CAnimationsCollection& collection, Ogre::AnimationState* key, CAnimationState& state)
{
    const CStep step = StepOf(collection, state);
    const CPlace place = {collection.frameKey, key, &collection, &state};
    // The new place goes before the collection's first later state, else
    // after everything under the entity key (places a walk left there included).
    const std::pair<size_t, size_t> group = Group(collection);
    size_t at = group.second;
    for (size_t index = group.first; index < group.second; ++index)
    {
        if (IsOwn(places[index], collection) && std::less<Ogre::AnimationState*>()(key, places[index].stateKey))
        {
            at = index;
            break;
        }
    }
    steps.insert(steps.begin() + at, step);
    places.insert(places.begin() + at, place);
    CountIdle(group.first, group.second + 1);
    for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
        if (at < walk->next)
            ++walk->next;
}

void CAnimationFrame::LeaveState(const CAnimationsCollection& collection, const CAnimationState& state)
{
    const size_t found = Find(collection, state);
    if (found == steps.size())
        return;
    Empty(found);
    if (walks == nullptr && emptyPlaces * 2 > steps.size())
        Compact();
}

void CAnimationFrame::RefreshState(const CAnimationsCollection& collection, const CAnimationState& state)
{
    const size_t found = Find(collection, state);
    if (found == steps.size())
        return;
    CopyState(steps[found], state);
    const std::pair<size_t, size_t> group = Group(collection);
    CountIdle(group.first, group.second);
}

void CAnimationFrame::RefreshCollection(const CAnimationsCollection& collection)
{
    const std::pair<size_t, size_t> group = Group(collection);
    for (size_t index = group.first; index < group.second; ++index)
        if (IsOwn(places[index], collection))
            CopyCollection(steps[index], collection);
}

void CAnimationFrame::Update(float seconds)
{
    const size_t askedAhead = AskVisibilityAhead();
    CWalk walk(*this);
    unsigned group = 0;
    bool live = false;
    // Between two frame tags only Ogre and the fades run, which join and
    // leave nothing: the walk goes on from locals, and hands its place to
    // the walk object (which joins move, and a destroyed frame ends) for
    // each send.
    while (walk.frame != nullptr)
    {
        const std::vector<CStep>& walked = walk.frame->steps;
        const CStep* const first = walked.data();
        const CStep* const end = first + walked.size();
        const CStep* step = first + walk.next;
        for (; step < end; ++step)
        {
            // The Ogre states lie apart on the heap: asking for the one a
            // few places ahead overlaps its fetch with the steps between. A
            // prefetch never faults, so an empty place costs nothing; a
            // state that does not advance (most of an entity's, never
            // started) is not fetched, nor its line pulled in for nothing.
            if (end - step > kPrefetchAhead && step[kPrefetchAhead].advances)
                __builtin_prefetch(step[kPrefetchAhead].ogreState);
            if (step->ogreState == nullptr)
                continue;
            if (step->group != group)
            {
                group = step->group;
                live = !step->held &&
                       (static_cast<size_t>(step - first) < askedAhead ? step->visible : step->entity->isVisible());
                if (live && step->fading)
                    walk.frame->places[static_cast<size_t>(step - first)].collection->StepFades(seconds);
            }
            if (!live || !step->advances)
            {
                step += step->idleAfter;
                continue;
            }
            if (step->sendsTags)
                break;
            step->ogreState->addTime(step->speed * seconds);
            step += step->idleAfter;
        }
        if (step >= end)
            return;
        walk.next = static_cast<size_t>(step - first) + 1;
        // Frame-tag receivers may change anything, destroy this frame
        // included: after the call, only the walk is touched.
        walk.frame->places[walk.next - 1].state->AddTime(seconds);
    }
}

size_t CAnimationFrame::AskVisibilityAhead()
{
    unsigned group = 0;
    for (size_t index = 0; index < steps.size(); ++index)
    {
        CStep& step = steps[index];
        if (step.ogreState == nullptr)
            continue;
        if (step.sendsTags)
            return index;
        if (step.group != group)
        {
            group = step.group;
            if (!step.held)
                step.visible = step.entity->isVisible();
        }
        index += step.idleAfter;
    }
    return steps.size();
}

std::pair<size_t, size_t> CAnimationFrame::Group(const CAnimationsCollection& collection) const
{
    struct CByEntity
    {
        bool operator()(const CPlace& place, Ogre::Entity* key) const
        {
            return std::less<Ogre::Entity*>()(place.entityKey, key);
        }
        bool operator()(Ogre::Entity* key, const CPlace& place) const
        {
            return std::less<Ogre::Entity*>()(key, place.entityKey);
        }
    };
    const auto range = std::equal_range(places.begin(), places.end(), collection.frameKey, CByEntity());
    return {static_cast<size_t>(range.first - places.begin()), static_cast<size_t>(range.second - places.begin())};
}

size_t CAnimationFrame::Find(const CAnimationsCollection& collection, const CAnimationState& state) const
{
    if (collection.frame != this)
        return steps.size();
    const std::pair<size_t, size_t> group = Group(collection);
    for (size_t index = group.first; index < group.second; ++index)
        if (places[index].state == &state)
            return index;
    return steps.size();
}

CAnimationFrame::CStep CAnimationFrame::StepOf(const CAnimationsCollection& collection, const CAnimationState& state)
{
    CStep step{};
    step.entity = collection.GetEntity();
    step.group = collection.frameGroup;
    CopyState(step, state);
    CopyCollection(step, collection);
    return step;
}

void CAnimationFrame::CopyState(CStep& step, const CAnimationState& state)
{
    step.ogreState = state.GetOgreAnimationState();
    step.speed = state.GetSpeed();
    step.advances = !state.IsPaused() && state.GetAutoUpdate();
    step.sendsTags = !state.GetFrameTags().empty();
}

void CAnimationFrame::CopyCollection(CStep& step, const CAnimationsCollection& collection)
{
    step.held = collection.IsPaused();
    step.fading = collection.IsFading();
}

void CAnimationFrame::CountIdle(size_t first, size_t last)
{
    // From the back: a step's run is the empty places after it, then, when
    // the next step is an idle one of its group, that step and its own run.
    // A place emptied later only lengthens the runs it stands in; left
    // uncounted, they stay short, which walks nothing they must not pass.
    size_t next = last;
    size_t empties = 0;
    for (size_t index = last; index-- > first;)
    {
        CStep& step = steps[index];
        if (step.ogreState == nullptr)
        {
            step.idleAfter = 0;
            ++empties;
            continue;
        }
        size_t run = empties;
        if (next < last)
        {
            const CStep& following = steps[next];
            if (following.group == step.group && !following.advances && !following.sendsTags)
                run += 1 + following.idleAfter;
        }
        step.idleAfter = static_cast<std::uint16_t>(std::min<size_t>(run, UINT16_MAX));
        next = index;
        empties = 0;
    }
}

void CAnimationFrame::Empty(size_t index)
{
    // Emptied, not erased: a walk may stand behind the place. The keys stay,
    // so that the places stay in order.
    steps[index].ogreState = nullptr;
    places[index].state = nullptr;
    ++emptyPlaces;
}

void CAnimationFrame::Compact()
{
    if (emptyPlaces == 0)
        return;
    size_t kept = 0;
    for (size_t index = 0; index < steps.size(); ++index)
    {
        if (places[index].state == nullptr)
            continue;
        steps[kept] = steps[index];
        places[kept] = places[index];
        ++kept;
    }
    steps.resize(kept);
    places.resize(kept);
    emptyPlaces = 0;
    CountIdle(0, steps.size());
}

}
