/*
 * Gives scenes two component kinds for a mesh instance's animations: one holds the animations
 * collection, the other a single animation state. A link comes about in two ways: from property
 * text, where "Entity" sets the mesh instance and "Object" is then looked up through it, or from
 * an API object given to SetComponentObject, which walks up the parents to the mesh instance. The
 * state kind can also be the state's listener, so a state that reports to it is detached before
 * the pointer to that state is overwritten.
 */
#include "logic/components/AnimationComponents.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>

using TorvaneApi::IAnimationsCollection;
using TorvaneApi::IAnimationState;

namespace Axilane
{

namespace
{

/// Makes `state` report its frame tags to nobody.
void Silence(IAnimationState& state)
{
    state.SetEventableInterface(nullptr);
    state.SetEventId(0);
}

}

// ---- CComponentAnimationsCollection ---------------------------------------------

const Core::CPropertyTable& CComponentAnimationsCollection::ClassProperties()
{
    // Built on the first call and shared by all components of the class. "Entity" stands before
    // "Object" because the "Object" setter reads meshInstance; while that is null, the text is
    // ignored and the old link stays.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentAnimationsCollection", ".\\ComponentAnimationsCollection.cpp"),
                             kNotPlaceable),
                  "Entity", Core::CPT_ENTITY, "The mesh instance whose animations these are",
                  &CComponentAnimationsCollection::meshInstance, &TorvaneApi::IGraphicsInterface::MeshInstanceGet)
            .Linked("Object", Core::CPT_ANIMATION_COLLECTION, Core::CPropertyTable::READ_ONLY,
                    "The mesh instance's animations collection (any text links it)",
                    [](CComponentAnimationsCollection& c) { return SceneComponents::NameOf(c.componentObject); },
                    [](CComponentAnimationsCollection& c, const std::string& text) {
                        // A mesh instance has one collection: the text only asks for it.
                        if (!text.empty() && c.meshInstance != nullptr)
                            c.componentObject = c.meshInstance->GetAnimationsCollection();
                    })
            .Build();
    return table;
}

void CComponentAnimationsCollection::SetComponentObject(IAnimationsCollection* collection)
{
    componentObject = collection;
    // Goes the opposite way to the "Object" row, from the collection up to its owner, so "Entity"
    // names the right mesh instance even if its own row was never set.
    meshInstance = collection != nullptr ? collection->GetParent() : nullptr;
}

// ---- CComponentAnimationState ---------------------------------------------------

const Core::CPropertyTable& CComponentAnimationState::ClassProperties()
{
    // "Accept_frame_tag_events" comes first, so a scene stores the flag
    // before the state is linked and loading sets no listener.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentAnimationState", ".\\ComponentAnimationState.cpp"), kNotPlaceable)
                      .Linked("Accept_frame_tag_events", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                              "Whether the state's frame tags reach the component as events",
                              [](CComponentAnimationState& c) {
                                  return Core::PropertyText::FromBool(c.acceptFrameTagEvents);
                              },
                              [](CComponentAnimationState& c, const std::string& text) {
                                  // Goes through the setter rather than the field, so a state that
                                  // is already linked changes its listener at once.
                                  c.SetAcceptFrameTagEvents(Core::PropertyText::ToBool(text));
                              }),
                  "Entity", Core::CPT_ENTITY, "The mesh instance whose animations collection holds the state",
                  &CComponentAnimationState::meshInstance, &TorvaneApi::IGraphicsInterface::MeshInstanceGet)
            .Linked("Object", Core::CPT_ANIMATION_STATE, Core::CPropertyTable::READ_ONLY,
                    "The animation state, by its name in the mesh instance's collection",
                    [](CComponentAnimationState& c) { return SceneComponents::NameOf(c.componentObject); },
                    [](CComponentAnimationState& c, const std::string& text) {
                        // Empty text or a missing mesh instance leaves the present link and its
                        // listener alone.
                        if (!text.empty() && c.meshInstance != nullptr)
                            c.LinkState(c.meshInstance->GetAnimationsCollection()->AnimationStateGet(text));
                    })
            .Build();
    return table;
}

// Changes the link only: meshInstance, the flag and the listener of the new state are not touched.
// If A reports here and the text names B, A is silenced and B is linked without being registered.
// Naming A again skips the silencing, so A keeps its listener, and a state that reports to some
// other object is left as it is.
void CComponentAnimationState::LinkState(IAnimationState* state)
{
    // The flag is applied only by its own row; but a replaced state that
    // still reports here would reach the component after its release.
    if (componentObject != nullptr && componentObject != state &&
        componentObject->GetEventable() == static_cast<Core::CEventable*>(this))
        Silence(*componentObject);
    componentObject = state;
}

void CComponentAnimationState::SetComponentObject(IAnimationState* state)
{
    // Must run before the new state is registered: when the same state is passed again, its
    // listener is cleared here and set again below, so it still ends up reporting.
    if (componentObject != nullptr)
        Silence(*componentObject);
    // Linking an object directly turns acceptance back on, even if it was switched off for the
    // previous state or the new one is null.
    acceptFrameTagEvents = true;
    componentObject = state;
    if (state == nullptr)
    {
        meshInstance = nullptr;
        return;
    }
    IAnimationsCollection* collection = state->GetParent();
    meshInstance = collection != nullptr ? collection->GetParent() : nullptr;
    // The listener says who receives the tags and the ID how they are told apart; Silence clears
    // both, so both are set again here.
    state->SetEventableInterface(static_cast<Core::CEventable*>(this));
    state->SetEventId(kFrameTagEventId);
}

void CComponentAnimationState::SetAcceptFrameTagEvents(bool accept)
{
    // Stored before the null test, so the flag is kept, and read back by its row, while no state
    // is linked.
    acceptFrameTagEvents = accept;
    if (componentObject == nullptr)
        return;
    // With `accept` false the ID still becomes 21, but without a listener the tags reach nobody.
    componentObject->SetEventableInterface(accept ? static_cast<Core::CEventable*>(this) : nullptr);
    componentObject->SetEventId(kFrameTagEventId);
}

void CComponentAnimationState::ReleaseApiObject()
{
    CSceneComponent::ReleaseApiObject();
    if (componentObject != nullptr)
        Silence(*componentObject);
}

// ---- creators ----------------------------------------------------------------------

void AddAnimationComponents(SceneComponentCreators& creators)
{
    // The key is the kind's name without the class prefix. Just the creator function's address is
    // stored; no component is made here.
    creators["AnimationsCollection"] = &CreateSceneComponent<CComponentAnimationsCollection>;
    creators["AnimationState"] = &CreateSceneComponent<CComponentAnimationState>;
}

}
