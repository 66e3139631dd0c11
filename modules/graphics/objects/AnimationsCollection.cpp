/*
 * Translates calls on API animation state objects into calls on the engine collection, and wraps
 * the records that come back. Incoming states are unwrapped by RecordOf or RecordsOf, which throw
 * before the engine call is made, while outgoing records pass through StateObject, which reuses
 * the object linked to a record or makes and links one. LinkedAnimationsCollection applies the
 * same reuse-or-create step to the collection itself. The links are kept in the engine objects, so
 * repeated lookups give the same API object while the link stands.
 */
#include "graphics/objects/AnimationsCollection.h"

#include "graphics/bridge/OgreErrors.h"

#include <Core/ApiError.h>

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>

namespace TorvaneApi
{

namespace
{

/// The engine record behind a state object of this module; E_INVALID_POINTER for any other object.
Prismane::CAnimationState* RecordOf(IAnimationState* state, const char* operation)
{
    // A null pointer also gives a null cast result, so null and foreign state objects end in the
    // same error.
    auto* own = dynamic_cast<CAnimationState_*>(state);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid animation state",
                            std::string("TorvaneApi::CAnimationsCollection_::") + operation, Core::kGraphicsApiSource,
                            __LINE__);
    return own->GetRecord();
}

/// The records of the state objects, in their order.
Prismane::CAnimationsCollection::AnimationStateList RecordsOf(const std::vector<IAnimationState*>& states,
                                                              const char* operation)
{
    Prismane::CAnimationsCollection::AnimationStateList records;
    // One bad entry throws out of the loop, so a list is either converted whole or not passed on
    // at all. An empty list gives an empty result, and duplicates are kept.
    for (IAnimationState* state : states)
        records.push_back(RecordOf(state, operation));
    return records;
}

}

CAnimationsCollection_::CAnimationsCollection_(Prismane::CAnimationsCollection* theCollection,
                                               IMeshInstance* theMeshInstance)
    : collection(theCollection), meshInstance(theMeshInstance)
{
    // The collection and its entity are both dereferenced here, so neither may be null;
    // LinkedAnimationsCollection filters out a null collection before it constructs.
    SetName(theCollection->GetEntity()->getName());
}

CAnimationState_* CAnimationsCollection_::StateObject(Prismane::CAnimationState& record)
{
    // A record with no link yet yields null from the cast and falls through to creation.
    if (auto* linked = dynamic_cast<CAnimationState_*>(record.GetInterface()))
        return linked;
    auto* made = new CAnimationState_(&record, this);
    // The link has to be set before returning, otherwise the next lookup of this record would make
    // a second API object for it.
    record.SetInterface(made);
    return made;
}

IAnimationState* CAnimationsCollection_::AnimationStateRegister(IAnimationState* state)
{
    // Only the Ogre state is taken from the argument. The returned object belongs to the record
    // the collection hands back, not to the one passed in.
    Ogre::AnimationState* ogreState = RecordOf(state, "AnimationStateRegister")->GetOgreAnimationState();
    return StateObject(*collection->RegisterAnimationState(ogreState));
}

void CAnimationsCollection_::AnimationStateUnregister(IAnimationState* state)
{
    // The caller's pointer must not be used after this call, since the state object goes together
    // with its record.
    collection->UnregisterAnimationState(RecordOf(state, "AnimationStateUnregister"));
}

IAnimationState* CAnimationsCollection_::AnimationStateGet(std::string name)
{
    // A null record becomes an exception, so callers never receive null;
    // AnimationStateIsRegistered is the way to ask without that failure.
    Prismane::CAnimationState* record = collection->GetAnimationState(name);
    if (record == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The animation state with the supplied name is not registered",
                            "TorvaneApi::CAnimationsCollection_::AnimationStateGet", Core::kGraphicsApiSource,
                            __LINE__);
    return StateObject(*record);
}

bool CAnimationsCollection_::AnimationStateIsRegistered(std::string name)
{
    // The order of the tests matters: the set may be null, and Ogre throws when asked for a state
    // name it lacks, so hasAnimationState guards the getAnimationState call. A state that exists
    // in Ogre but has no record here answers false.
    const Ogre::AnimationStateSet* states = collection->GetAnimationStateSet();
    return states != nullptr && states->hasAnimationState(name) &&
           collection->GetInstance(states->getAnimationState(name)) != nullptr;
}

void CAnimationsCollection_::AnimationStatesStart(const std::vector<IAnimationState*>& states)
{
    // The whole list is converted first, so an invalid entry means that no state of the list is
    // started.
    collection->StartAnimationStates(RecordsOf(states, "AnimationStatesStart"));
}

void CAnimationsCollection_::AnimationStatesStop(const std::vector<IAnimationState*>& states)
{
    collection->StopAnimationStates(RecordsOf(states, "AnimationStatesStop"));
}

void CAnimationsCollection_::AnimationStateStartFadeIn(IAnimationState* state, float fadeTime, float fadeStep)
{
    collection->StartFadeIn(RecordOf(state, "AnimationStateStartFadeIn"), fadeTime, fadeStep);
}

void CAnimationsCollection_::AnimationStateStartFadeOut(IAnimationState* state, float fadeTime, float fadeStep)
{
    collection->StartFadeOut(RecordOf(state, "AnimationStateStartFadeOut"), fadeTime, fadeStep);
}

void CAnimationsCollection_::AnimationStateStartFadeInFadeOut(IAnimationState* state, float fadeOutTime,
                                                              float fadeOutStep, float fadeInTime, float fadeInStep)
{
    collection->StartFadeInFadeOut(RecordOf(state, "AnimationStateStartFadeInFadeOut"), fadeOutTime, fadeOutStep,
                                   fadeInTime, fadeInStep);
}

void CAnimationsCollection_::AnimationStatesStartFadeIn(const std::vector<IAnimationState*>& fadeIn,
                                                        const std::vector<IAnimationState*>& fadeOut, float fadeTime,
                                                        float fadeStep)
{
    // Shared by both conversions, so a bad entry in either list is reported under this method's
    // name. C++ leaves open which list is converted first, but both are finished before the engine
    // call.
    const char* operation = "AnimationStatesStartFadeIn";
    collection->StatesStartFadeIn(RecordsOf(fadeIn, operation), RecordsOf(fadeOut, operation), fadeTime, fadeStep);
}

void CAnimationsCollection_::AnimationStatesStartFadeOut(const std::vector<IAnimationState*>& fadeIn,
                                                         const std::vector<IAnimationState*>& fadeOut,
                                                         float fadeTime, float fadeStep)
{
    const char* operation = "AnimationStatesStartFadeOut";
    // The fade-in list stays the first argument here too, although the method is named for the
    // fade-out.
    collection->StatesStartFadeOut(RecordsOf(fadeIn, operation), RecordsOf(fadeOut, operation), fadeTime, fadeStep);
}

void CAnimationsCollection_::AnimationStatesStartFadeInFadeOut(const std::vector<IAnimationState*>& fadeIn,
                                                               const std::vector<IAnimationState*>& fadeOut,
                                                               float fadeOutTime, float fadeOutStep, float fadeInTime,
                                                               float fadeInStep)
{
    const char* operation = "AnimationStatesStartFadeInFadeOut";
    // The lists go in fade-in first, but the times go in fade-out first; all four times are
    // floats, so the compiler would not notice a swap.
    collection->StatesStartFadeInFadeOut(RecordsOf(fadeIn, operation), RecordsOf(fadeOut, operation), fadeOutTime,
                                         fadeOutStep, fadeInTime, fadeInStep);
}

void CAnimationsCollection_::AnimationStateEnqueToStart(IAnimationState* state, float, float fadeTime,
                                                        float fadeStep)
{
    // Makes the same engine call as AnimationStateStartFadeIn; just the operation name reported
    // for an invalid state differs.
    collection->StartFadeIn(RecordOf(state, "AnimationStateEnqueToStart"), fadeTime, fadeStep);
}

void CAnimationsCollection_::AnimationStateEnqueToStop(IAnimationState* state, float, float fadeTime,
                                                       float fadeStep)
{
    collection->StartFadeOut(RecordOf(state, "AnimationStateEnqueToStop"), fadeTime, fadeStep);
}

// Reading the list can change the collection: afterwards every Ogre state in the set has a record
// and a linked API object. A mesh without a state set gives an empty list.
std::vector<IAnimationState*> CAnimationsCollection_::AnimationStateGetAll()
{
    std::vector<IAnimationState*> list;
    Ogre::AnimationStateSet* states = collection->GetAnimationStateSet();
    if (states == nullptr)
        return list;
    for (const auto& entry : states->getAnimationStates())
    {
        // Looked up before registering because the collection refuses a second record for the same
        // Ogre state. On a repeated call the existing records are found and the same API objects
        // are returned.
        Prismane::CAnimationState* record = collection->GetInstance(entry.second);
        if (record == nullptr)
            record = collection->RegisterAnimationState(entry.second);
        list.push_back(StateObject(*record));
    }
    return list;
}

const char* CAnimationsCollection_::PropertySourceFile() const { return Core::kGraphicsApiSource; }
}

namespace Prismane
{

// The mesh instance is used just when a new object is made. If the collection is already linked,
// the existing object is returned with the parent it was built with, whatever is passed here.
TorvaneApi::CAnimationsCollection_* LinkedAnimationsCollection(CAnimationsCollection* collection,
                                                               TorvaneApi::IMeshInstance* meshInstance)
{
    if (collection == nullptr)
        return nullptr;
    if (auto* linked = dynamic_cast<TorvaneApi::CAnimationsCollection_*>(collection->GetInterface()))
        return linked;
    auto* made = new TorvaneApi::CAnimationsCollection_(collection, meshInstance);
    collection->SetInterface(made);
    return made;
}

}
