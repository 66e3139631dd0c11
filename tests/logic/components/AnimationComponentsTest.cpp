// Animations-collection and animation-state components: the link rows, the
// frame-tag listener the state component becomes, and what a release leaves
// behind on the state.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubAnimationState.h"
#include "tests/support/graphics/StubAnimationsCollection.h"

#include "logic/components/AnimationComponents.h"

#include <Core/Eventable.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsMeshes.h>

namespace
{

using Axilane::CComponentAnimationsCollection;
using Axilane::CComponentAnimationState;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;

/// A state that records who listens to its frame tags.
class RecordingState : public LogicFakes::Instanced<CStubAnimationState>
{
public:
    RecordingState(const std::string& name, TorvaneApi::IAnimationsCollection* theCollection)
        : Instanced(name), collection(theCollection)
    {
    }
    // The fakes are linked upwards: walk answers knightAnimations, which answers knight. A
    // component given only the state has this path to the "Entity" name that the tests expect.
    TorvaneApi::IAnimationsCollection* GetParent() override { return collection; }
    void SetEventableInterface(Core::IEventable* value) override { eventable = value; }
    Core::IEventable* GetEventable() override { return eventable; }
    void SetEventId(int value) override { eventId = value; }
    int GetEventId() override { return eventId; }

    TorvaneApi::IAnimationsCollection* collection;
    Core::IEventable* eventable = nullptr;
    // Starting at -1 lets the tests tell a state that was never touched from one whose link was
    // ended, which leaves 0.
    int eventId = -1;   ///< never set
};

/// A collection whose states are found by name.
class NamedStatesCollection : public LogicFakes::Instanced<CStubAnimationsCollection>
{
public:
    NamedStatesCollection(const std::string& name, TorvaneApi::IMeshInstance* theOwner)
        : Instanced(name),
          owner(theOwner)
    {
    }
    TorvaneApi::IMeshInstance* GetParent() override { return owner; }
    // Finds a state by exact name and throws when there is none, so callers never receive null.
    // The tests look for the words "not registered" from this message.
    TorvaneApi::IAnimationState* AnimationStateGet(std::string name) override
    {
        for (TorvaneApi::IAnimationState* state : states)
            if (state->GetName() == name)
                return state;
        throw Core::CCoreException(5, "The animation state with the supplied name is not registered",
                                   "NamedStatesCollection", ".\\Test", __LINE__);
    }

    TorvaneApi::IMeshInstance* owner;
    // Plain pointers to states that the fixture owns. SetUp fills the list, and until then each
    // look-up throws.
    std::vector<TorvaneApi::IAnimationState*> states;
};

/// A mesh instance with or without animations.
class AnimatedMeshInstance : public LogicFakes::FakeMeshInstance
{
public:
    using FakeMeshInstance::FakeMeshInstance;
    // Throws instead of returning null when there is no collection. This is how the statue, which
    // SetUp leaves without one, makes setting "Object" fail with "not animated".
    TorvaneApi::IAnimationsCollection* GetAnimationsCollection() override
    {
        if (collection == nullptr)
            throw Core::CCoreException(5, "The specified entity is not animated thus it cannot have an animation "
                                          "collection", "AnimatedMeshInstance", ".\\Test", __LINE__);
        return collection;
    }
    TorvaneApi::IAnimationsCollection* collection = nullptr;
};

/// The listener a state component sets: its eventable part.
Core::IEventable* ListenerOf(CComponentAnimationState& component)
{
    // The step through CEventable selects the listener part of a component that has several bases.
    // Its address is what a state records, so the tests compare against this pointer and not
    // against the address of the component.
    return static_cast<Core::CEventable*>(&component);
}

class AnimationComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before the objects below are added to its graphics
        // module.
        CSceneComponentTest::SetUp();
        // The mesh instances are built before their collections, so the links downwards can only
        // be made here, while the links upwards are set in the constructors.
        knight.collection = &knightAnimations;
        horse.collection = &horseAnimations;
        knightAnimations.states = {&walk, &run};
        horseAnimations.states = {&gallop};
        // Only the mesh instances are registered, since "Entity" is looked up by name in the
        // graphics module. Collections and states are reached through their mesh instance.
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&knight, &horse, &statue})
            graphics.Add(*object);
    }

    /// A state component linked to `state` through its rows.
    CComponentAnimationState& StateComponentOn(const char* entity, const char* state)
    {
        auto& component = Make<CComponentAnimationState>("AnimationState");
        // "Entity" has to come before "Object": a state name set while there is no mesh instance
        // links nothing. Linking through these rows also leaves the state's listener unset.
        component.SetPropertyValue("Entity", entity);
        component.SetPropertyValue("Object", state);
        return component;
    }

    // Members are built in the order written, so each collection receives a finished mesh instance
    // and each state a finished collection. Keep owners above the objects that point to them.
    AnimatedMeshInstance knight{"Knight"};
    AnimatedMeshInstance horse{"Horse"};
    AnimatedMeshInstance statue{"Statue"};   ///< not animated
    NamedStatesCollection knightAnimations{"KnightAnimations", &knight};
    NamedStatesCollection horseAnimations{"HorseAnimations", &horse};
    RecordingState walk{"Walk", &knightAnimations};
    RecordingState run{"Run", &knightAnimations};
    RecordingState gallop{"Gallop", &horseAnimations};
};

TEST_F(AnimationComponentsTest, CollectionLinksTheMeshInstancesOneCollectionWhateverTheText)
{
    auto& component = Make<CComponentAnimationsCollection>("AnimationsCollection");
    // The text is arbitrary and names no collection. Without an entity there is nothing to take a
    // collection from, and the call passes without an error.
    component.SetPropertyValue("Object", "x");   // no mesh instance yet
    EXPECT_EQ(component.GetComponentObject(), nullptr);

    component.SetPropertyValue("Entity", "Knight");
    component.SetPropertyValue("Object", "x");
    // A mesh instance has just one collection, so "x" only triggers the link. Reading the row back
    // gives the collection's real name.
    EXPECT_EQ(component.GetComponentObject(), &knightAnimations);
    EXPECT_EQ(component.GetPropertyValue("Object"), "KnightAnimations");
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Knight");

    // Another mesh instance keeps the collection until "Object" is set
    // again; empty texts and failures keep the links.
    component.SetPropertyValue("Entity", "Horse");
    // The empty text does not count as setting the row again. The component therefore shows Horse
    // as its entity while it still holds Knight's collection.
    component.SetPropertyValue("Object", "");
    EXPECT_EQ(component.GetComponentObject(), &knightAnimations);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");
    ExpectFailure([&] { component.SetPropertyValue("Entity", "Nobody"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");
    // The statue itself is found, so this row succeeds. The failure comes one step later, when
    // "Object" asks it for a collection.
    component.SetPropertyValue("Entity", "Statue");
    ExpectFailure([&] { component.SetPropertyValue("Object", "x"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "not animated");
    EXPECT_EQ(component.GetComponentObject(), &knightAnimations);
}

TEST_F(AnimationComponentsTest, CollectionSetComponentObjectTakesItsOwnerAndNilUnlinks)
{
    auto& component = Make<CComponentAnimationsCollection>("AnimationsCollection");
    // No row was set before this call, so the name Horse can only come from the collection's
    // parent.
    component.SetComponentObject(&horseAnimations);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");
    component.SetComponentObject(nullptr);
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "");
}

TEST_F(AnimationComponentsTest, StateLinksByNameWithoutBecomingItsListener)
{
    auto& component = Make<CComponentAnimationState>("AnimationState");
    // The flag is already on before anything is linked. This gives meaning to the checks below
    // that a link by name still leaves the state without a listener.
    EXPECT_EQ(component.GetPropertyValue("Accept_frame_tag_events"), "True");
    component.SetPropertyValue("Object", "Walk");   // no mesh instance yet
    EXPECT_EQ(component.GetComponentObject(), nullptr);

    component.SetPropertyValue("Entity", "Knight");
    component.SetPropertyValue("Object", "Walk");
    EXPECT_EQ(component.GetComponentObject(), &walk);
    EXPECT_EQ(component.GetPropertyValue("Object"), "Walk");
    // The flag reaches a state only through its own row.
    EXPECT_EQ(walk.eventable, nullptr);
    // Still -1, so the link by name wrote neither a listener nor an event id.
    EXPECT_EQ(walk.eventId, -1);

    ExpectFailure([&] { component.SetPropertyValue("Object", "Fly"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "not registered");
    // Changing the entity alone keeps Walk, although Walk belongs to Knight. Only the next
    // "Object" is looked up among Horse's states.
    component.SetPropertyValue("Entity", "Horse");
    EXPECT_EQ(component.GetComponentObject(), &walk);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");
    component.SetPropertyValue("Object", "Gallop");
    EXPECT_EQ(component.GetComponentObject(), &gallop);
}

TEST_F(AnimationComponentsTest, AcceptingFrameTagsSetsTheLinkedStatesListener)
{
    struct Case
    {
        const char* written;
        const char* read;
        bool listens;
    };
    // Only the exact text "True" turns the flag on, and lower case "true" reads back as False.
    // That case comes last so that it has to remove the listener set by the case before it.
    const Case cases[] = {{"False", "False", false}, {"True", "True", true}, {"true", "False", false}};

    CComponentAnimationState& component = StateComponentOn("Knight", "Walk");
    for (const Case& step : cases)
    {
        SCOPED_TRACE(step.written);
        component.SetPropertyValue("Accept_frame_tag_events", step.written);
        EXPECT_EQ(component.GetPropertyValue("Accept_frame_tag_events"), step.read);
        EXPECT_EQ(walk.eventable, step.listens ? ListenerOf(component) : nullptr);
        // The event id is written in all three cases, even when the listener is cleared. The first
        // case proves it, as the id was -1 until then.
        EXPECT_EQ(walk.eventId, CComponentAnimationState::kFrameTagEventId);
    }

    // Unlinked, only the flag changes.
    auto& unlinked = Make<CComponentAnimationState>("AnimationState");
    // With no state linked the setter must not go through a null object, and the getter still
    // answers the new value.
    unlinked.SetAcceptFrameTagEvents(false);
    EXPECT_FALSE(unlinked.GetAcceptFrameTagEvents());
}

TEST_F(AnimationComponentsTest, SetComponentObjectListensAndEndsThePreviousStatesLink)
{
    auto& component = Make<CComponentAnimationState>("AnimationState");
    // The flag is turned off first, so the True seen after linking must come from
    // SetComponentObject and not from the default.
    component.SetAcceptFrameTagEvents(false);
    component.SetComponentObject(&walk);
    EXPECT_TRUE(component.GetAcceptFrameTagEvents());
    EXPECT_EQ(walk.eventable, ListenerOf(component));
    EXPECT_EQ(walk.eventId, 21);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Knight");

    component.SetComponentObject(&gallop);
    // The old state loses both its listener and its id, otherwise its frame tags would still reach
    // a component that has moved on to Gallop.
    EXPECT_EQ(walk.eventable, nullptr);
    EXPECT_EQ(walk.eventId, 0);
    EXPECT_EQ(gallop.eventable, ListenerOf(component));
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");

    // Null ends the link in the same way as a replacement does, and it also empties both rows,
    // including the derived entity.
    component.SetComponentObject(nullptr);
    EXPECT_EQ(gallop.eventable, nullptr);
    EXPECT_EQ(gallop.eventId, 0);
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "");
    EXPECT_EQ(component.GetPropertyValue("Object"), "");
}

TEST_F(AnimationComponentsTest, ReplacingTheStateByNameStopsTheOldOneReportingHere)
{
    CComponentAnimationState& component = StateComponentOn("Knight", "Walk");
    component.SetPropertyValue("Accept_frame_tag_events", "True");
    // A second component takes Run as its listener, so the steps below can show whose listener a
    // replacement may clear.
    CComponentAnimationState& other = StateComponentOn("Knight", "Run");
    other.SetPropertyValue("Accept_frame_tag_events", "True");

    // Leaving Walk clears it because this component was its listener. Run is linked by name only,
    // so it goes on reporting to the other component.
    component.SetPropertyValue("Object", "Run");
    EXPECT_EQ(walk.eventable, nullptr);
    EXPECT_EQ(walk.eventId, 0);
    // A state another component listens to is not this component's to end.
    component.SetPropertyValue("Object", "Walk");
    // Leaving Run must first compare its listener with this component. Clearing it without that
    // check would silence the other component, which is still linked.
    EXPECT_EQ(run.eventable, ListenerOf(other));
}

TEST_F(AnimationComponentsTest, ReleaseStopsTheLinkedStateReporting)
{
    CComponentAnimationState& component = StateComponentOn("Knight", "Walk");
    component.SetPropertyValue("Accept_frame_tag_events", "True");
    // Without a listener set at this point, the null expected after the release would prove
    // nothing.
    ASSERT_EQ(walk.eventable, ListenerOf(component));
    component.ReleaseApiObject();
    EXPECT_EQ(walk.eventable, nullptr);
    EXPECT_EQ(walk.eventId, 0);

    // Nothing linked: nothing to tell.
    Make<CComponentAnimationState>("AnimationState").ReleaseApiObject();
}

}
