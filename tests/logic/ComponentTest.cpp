/*
 * Checks the generic component and its factory: the property table, the starting state, and the
 * links to scripting, handlers and behaviors. The tests share no state; each builds its own
 * objects, and these point at each other through raw pointers, so declaration order matters
 * because later locals are destroyed first. Small subclasses make the traffic visible: one logs
 * the hooks that handlers call on a component, another is a behavior that edits the component's
 * list while being released. Link tests compare both ends, the component's list and the other
 * side's, since a change has to reach both.
 */
#include "tests/support/LogicFakes.h"

#include "logic/Component.h"
#include "logic/EventHandlerBlueprint.h"

#include <Core/CoreProperty.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

using namespace Axilane;

using LogicFakes::FakeScriptingInterpretor;
using LogicFakes::FakeScriptingObject;
using LogicFakes::FakeScriptingProcess;
using TorvaneApi::IComponent;
using TorvaneApi::IEventHandler;

namespace
{

/// A behavior that, like the real ones, detaches itself from a component it
/// unregisters, and remembers who asked.
class DetachingBehavior : public TorvaneApi::IBehavior
{
public:
    explicit DetachingBehavior(const std::string& name) : IBehavior(name, nullptr, "Default", nullptr) {}

    void RegisterComponent(IComponent* component) override { component->AttachBehavior(this); }
    // The component calls this during its release, and the detach below changes the very list it
    // is working through. The name is noted first, as evidence of the call.
    void UnregisterComponent(IComponent* component) override
    {
        unregistered.push_back(component->GetName());
        component->DetachBehavior(this);
    }
    // The remaining operations do nothing: these tests use a behavior for its name, its attachment
    // and its unregistering.
    void UnregisterAllComponents() override {}
    void Initialize() override {}
    void Uninitialize() override {}
    void Reset() override {}
    void Start() override {}
    void Stop() override {}
    void Pause() override {}
    int PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }
    int PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) override { return 0; }

    // One entry per call, so a component that unregistered twice would show up as a second name.
    std::vector<std::string> unregistered;
};

/// A component that records the hooks its handlers call.
class HookRecorder : public CComponent
{
public:
    explicit HookRecorder(const std::string& name) : CComponent(name, nullptr, "Probe", nullptr) {}

    // Adds and removes go into one list with a prefix, so a test can compare their order relative
    // to each other as well as their number.
    void OnHandlerTargetAdded(IEventHandler* handler) override { hooks.push_back("added " + handler->GetName()); }
    void OnHandlerTargetRemoved(IEventHandler* handler) override
    {
        hooks.push_back("removed " + handler->GetName());
    }

    std::vector<std::string> hooks;
};

/// A component kind that stands for an engine object.
class WrappingComponent : public CComponent
{
public:
    // The pointer is borrowed and may be null, which stands for a component without an engine
    // object.
    explicit WrappingComponent(Core::CBase* theWrapped)
        : CComponent("Lamp", nullptr, "Light", nullptr),
          wrapped(theWrapped)
    {
        // Declares the flag that SetInstanced writes; a component without this property keeps
        // reporting false.
        AddProperty("Instanced")->SetValueAsBool(false);
    }
    // This override is how SetInstanced, called on the component, finds the engine object to pass
    // the flag on to.
    Core::CBase* GetWrappedObject() override { return wrapped; }

private:
    Core::CBase* wrapped;
};

class TypedFactory : public CComponentFactory
{
public:
    // Assigned in the body because a constructor cannot initialize a base class member in its own
    // initializer list. Without this the type name stays empty.
    explicit TypedFactory(const std::string& type) { typeName = type; }
};

// Copies a list with its order and duplicates kept, so that it can be compared with a vector
// written out in the test.
template <class T>
std::vector<T> AsVector(const std::list<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

}

// ---- property table -------------------------------------------------------------

TEST(Component, DeclaresTheCommonPropertyTableInOrder)
{
    // One expected property; its position in the table is the index it must have in the component.
    struct Row
    {
        const char* name;
        Core::COREPROPERTY_TYPE type;
        bool readonly;
        bool linked;
        // True where the property must offer exactly the options "False" and "True"; otherwise it
        // must offer none.
        bool boolOptions;
        // The text held by the property object, which may differ from what the getter says:
        // Placeable and Persistent hold an empty text while their getters report false.
        const char* value;
    };
    // Editors and serializers address these by index as well as by name.
    // A linked row's property object holds what the object shows when the
    // object hands it out; the others hold the text they were declared with.
    const Row rows[] = {
        {"Name", Core::CPT_STRING, true, true, false, "Ship"},
        {"Type", Core::CPT_STRING, true, true, false, "Hull"},
        {"Description", Core::CPT_STRING, false, false, false, ""},
        {"Placeable", Core::CPT_BOOL, true, true, true, ""},
        {"Automatic_update", Core::CPT_BOOL, true, true, true, "True"},
        {"Persistent", Core::CPT_BOOL, false, true, true, ""},
        {"Locked", Core::CPT_BOOL, true, true, true, "False"},
        {"Type_ID", Core::CPT_INT, true, true, false, "0"},
        {"Accept_keyboard_input", Core::CPT_BOOL, true, true, true, "False"},
        {"Accept_mouse_input", Core::CPT_BOOL, true, true, true, "False"},
        {"Accept_joystick_input", Core::CPT_BOOL, true, true, true, "False"},
        {"Update_timeout", Core::CPT_INT, false, true, false, "0"},
        {"Exact_execution_timeout", Core::CPT_BOOL, false, true, true, "False"},
        {"Parent_actor", Core::CPT_STRING, true, true, false, ""},
        {"Scripting_process", Core::CPT_STRING, true, true, false, ""},
        {"Scripting_interpretor", Core::CPT_STRING, true, true, false, ""},
        {"Scripting_object", Core::CPT_STRING, true, true, false, ""},
        {"Role", Core::CPT_STRING, false, false, false, ""},
        {"Prefab_state", Core::CPT_STRING, false, false, false, "False"},
    };

    CComponent component("Ship", nullptr, "Hull", nullptr);
    // Stops the test on a wrong count, since the loop reads properties by index. Adding a property
    // means changing this number, the loop bound, the table and the index of the prefab row.
    ASSERT_EQ(component.GetNumProperties(), 19);
    for (int i = 0; i < 19; ++i)
    {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        // Fetched by index and then compared by name, so two swapped properties fail even if both
        // exist.
        const Core::CCoreProperty* property = component.GetProperty(i);
        EXPECT_EQ(property->GetName(), row.name);
        EXPECT_EQ(property->GetType(), row.type);
        EXPECT_EQ(property->GetReadonly(), row.readonly);
        EXPECT_EQ(property->GetLinked(), row.linked);
        EXPECT_EQ(property->GetValue(), row.value);
        if (row.boolOptions)
        {
            ASSERT_EQ(property->GetOptionsSize(), 2);
            EXPECT_EQ(property->GetOption(0), "False");
            EXPECT_EQ(property->GetOption(1), "True");
            // The default option is the first one even where the current value differs:
            // Automatic_update holds "True" but its default index is still 0, "False".
            EXPECT_EQ(property->GetDefaultOptionIndex(), 0);
        }
        else
        {
            EXPECT_EQ(property->GetOptionsSize(), 0);
        }
        // Row 18, Prefab_state, is the exception: it has no description, is not visible and is not
        // serialized, while rows 0 to 17 are the reverse on each count.
        const bool prefab = i == 18;
        EXPECT_EQ(property->GetDescription().empty(), prefab);
        EXPECT_EQ(property->GetVisible(), !prefab);
        EXPECT_EQ(property->IsSerializable(), !prefab);
    }
    // Index 12 is Exact_execution_timeout. The pieces join into one literal that must match to the
    // letter, so the spaces at their ends count.
    EXPECT_EQ(component.GetProperty(12)->GetDescription(),
              "Is telling if the component based implementation needs exact time frame execution. In general, when "
              "executing in a specific time frame there are minor time differences which are not taken into "
              "account. This ensure that all the elapsed time will be used when calling update");
}

TEST(Component, GenericComponentTranslatesNoProperty)
{
    CComponent component("Ship", nullptr, "Hull", nullptr);
    // The generic class answers with an empty text for a known name, a valid index, an unknown
    // name and an index past the end alike. The property object itself still holds "Ship", as
    // checked further down.
    EXPECT_EQ(component.GetPropertyValue("Name"), "");
    EXPECT_EQ(component.GetPropertyValue(0), "");
    EXPECT_EQ(component.GetPropertyValue("No such property"), "");
    EXPECT_EQ(component.GetPropertyValue(500), "");

    // Description is not read-only, so its staying empty shows that the generic setter ignores the
    // write whatever the flags say. Unknown names must be ignored without a failure.
    component.SetPropertyValue("Description", "changed");
    component.SetPropertyValue(0, "Other");
    component.SetPropertyValue("No such property", "x");
    component.SetPropertyValueAsBool("Persistent", true);
    EXPECT_EQ(component.GetProperty("Description")->GetValue(), "");
    EXPECT_EQ(component.GetProperty("Name")->GetValue(), "Ship");
    EXPECT_EQ(component.GetName(), "Ship");
    EXPECT_FALSE(component.GetPersistent());
}

// ---- state ----------------------------------------------------------------------

TEST(Component, StartsInTheDocumentedState)
{
    // Declared before the component so that it outlives the component, which keeps a pointer to
    // it.
    CComponentFactory factory;
    CComponent component("Ship", nullptr, "Hull", &factory);

    EXPECT_EQ(component.GetName(), "Ship");
    EXPECT_EQ(component.GetTypeName(), "Hull");
    EXPECT_EQ(component.GetFactory(), &factory);
    EXPECT_TRUE(component.IsEnabled());
    EXPECT_TRUE(component.GetVisible());
    EXPECT_TRUE(component.GetAutomaticUpdate());
    EXPECT_FALSE(component.GetPlaceable());
    EXPECT_FALSE(component.GetLocked());
    EXPECT_FALSE(component.GetPersistent());
    EXPECT_EQ(component.GetParentActor(), nullptr);
    EXPECT_EQ(component.GetNotifiable(), nullptr);
    EXPECT_EQ(component.GetUpdateTimeout(), 0);
    EXPECT_EQ(component.GetTimeEllapsedSinceLastUpdate(), 0);
    EXPECT_EQ(component.GetAttachOrder(), -1);
    EXPECT_TRUE(component.GetPosition() == TorvaneMath::CVector3(0, 0, 0));
    // The quaternion is given with w first, so this is the identity rotation. It goes with the
    // direction below: an unturned component faces along negative z.
    EXPECT_TRUE(component.GetOrientation() == TorvaneMath::CQuaternion(1, 0, 0, 0));
    EXPECT_TRUE(component.GetScale() == TorvaneMath::CVector3(1, 1, 1));
    EXPECT_TRUE(component.GetDirection() == TorvaneMath::CVector3(0, 0, -1));
    // The generic class does not copy itself, so a caller of Clone has to expect null.
    EXPECT_EQ(component.Clone("Copy", nullptr), nullptr);
    EXPECT_EQ(component.ReservedQuery(&component), nullptr);

    EXPECT_EQ(component.GetTypeID(), TorvaneApi::CTID_COMPONENT);
    // The setter is accepted but has no effect: the id is still that of a plain component
    // afterwards.
    component.SetTypeID(TorvaneApi::CTID_ACTOR);
    EXPECT_EQ(component.GetTypeID(), TorvaneApi::CTID_COMPONENT);

    ASSERT_NE(component.GetBlueprint(), nullptr);
    EXPECT_EQ(component.GetBlueprint()->GetOwner(), &component);

    std::list<TorvaneApi::CComponentMessage> messages;
    component.GetDiagnostics(messages);
    // A component without trouble still reports one message, of type 0 with an empty text, so a
    // list that is not empty does not by itself mean a problem. The assertion also guards the
    // calls to front.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().type, 0);
    EXPECT_EQ(messages.front().text, "");
}

TEST(Component, ScriptingObjectBringsItsInterpretorAndProcess)
{
    FakeScriptingProcess process("P");
    FakeScriptingInterpretor interpretor("I", &process);
    FakeScriptingObject object("O", &interpretor);

    // Just the object is passed in; the component must reach the interpretor through it, and the
    // process through the interpretor.
    CComponent component("Ship", &object, "Hull", nullptr);
    EXPECT_EQ(component.GetScriptingObject(), &object);
    EXPECT_EQ(component.GetScriptingInterpretor(), &interpretor);
    EXPECT_EQ(component.GetScriptingProcess(), &process);

    // Clearing the object must drop the other two links with it, or the component would keep an
    // interpretor it no longer belongs to.
    component.SetScriptingObject(nullptr);
    EXPECT_EQ(component.GetScriptingObject(), nullptr);
    EXPECT_EQ(component.GetScriptingInterpretor(), nullptr);
    EXPECT_EQ(component.GetScriptingProcess(), nullptr);

    // An object not (yet) held by an interpretor links alone.
    FakeScriptingObject loose("Loose");
    component.SetScriptingObject(&loose);
    EXPECT_EQ(component.GetScriptingObject(), &loose);
    EXPECT_EQ(component.GetScriptingInterpretor(), nullptr);
    EXPECT_EQ(component.GetScriptingProcess(), nullptr);
}

TEST(Component, ScriptingObjectsRemovedFirstLeaveTheComponentUnlinked)
{
    // The scripting module removes its processes before the logic module
    // ends its components: the component must find them gone, not read them.
    CComponent component("Ship", nullptr, "Hull", nullptr);
    // Held by owning pointers so the test can end them while the component, declared earlier, is
    // still alive.
    auto process = std::make_unique<FakeScriptingProcess>("P");
    auto interpretor = std::make_unique<FakeScriptingInterpretor>("I", process.get());
    auto object = std::make_unique<FakeScriptingObject>("O", interpretor.get());
    component.SetScriptingObject(object.get());
    // Publishing while the links are intact makes the component use them once, so a pointer it
    // kept from that call would be stale below.
    component.PublishScriptingVariables();

    // The object goes before its interpretor and the interpretor before its process, since each
    // was built with a pointer to the next.
    object.reset();
    interpretor.reset();
    process.reset();
    EXPECT_EQ(component.GetScriptingObject(), nullptr);
    EXPECT_EQ(component.GetScriptingInterpretor(), nullptr);
    EXPECT_EQ(component.GetScriptingProcess(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("Scripting_object"), "");
    EXPECT_EQ(component.GetPropertyValue("Scripting_process"), "");
    // With the links gone, publishing and releasing must still run through without touching the
    // removed objects.
    component.PublishScriptingVariables();
    component.ReleaseApiObject();
}

TEST(Component, SetInstancedReachesTheWrappedObject)
{
    // Without a wrapped object only the component's own flag changes.
    WrappingComponent alone(nullptr);
    alone.SetInstanced(true);
    EXPECT_TRUE(alone.IsInstanced());

    Core::CBase light;
    // The engine object needs an "Instanced" property of its own, separate from the one the
    // wrapper declares.
    light.AddProperty("Instanced")->SetValueAsBool(false);
    WrappingComponent wrapper(&light);
    wrapper.SetInstanced(true);
    EXPECT_TRUE(wrapper.IsInstanced());
    EXPECT_TRUE(light.IsInstanced());
    // Clearing has to travel the same way as setting, or the engine object would stay instanced
    // after its component stopped being so.
    wrapper.SetInstanced(false);
    EXPECT_FALSE(light.IsInstanced());

    // A component that declares no "Instanced" property has no flag to set.
    CComponent plain("Ship", nullptr, "Hull", nullptr);
    plain.SetInstanced(true);
    EXPECT_FALSE(plain.IsInstanced());
}

// ---- handlers ---------------------------------------------------------------------

TEST(Component, ListeningIsRecordedOnBothSides)
{
    // Declared before the component, whose destructor takes it out of its handlers' target lists
    // and so needs the handlers still there.
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* hit = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    IEventHandler* miss = blueprint.AddEventHandler("OnMiss", 0, nullptr, -1, false);
    HookRecorder component("Ship");

    component.ListenToHandler(hit);
    // A repeated link is not merged: the handler lists the component twice, the component lists
    // the handler twice, and the hook runs each time.
    component.ListenToHandler(hit);
    component.ListenToHandler(miss);
    EXPECT_EQ(AsVector(component.GetListenedHandlers()), (std::vector<IEventHandler*>{hit, hit, miss}));
    EXPECT_EQ(AsVector(hit->GetTargets()), (std::vector<IComponent*>{&component, &component}));
    EXPECT_EQ(component.hooks, (std::vector<std::string>{"added OnHit", "added OnHit", "added OnMiss"}));

    // A handler the component does not listen to: nothing on either side.
    IEventHandler* other = blueprint.AddEventHandler("OnOther", 0, nullptr, -1, false);
    HookRecorder bystander("Buoy");
    // Gives the handler a target of its own, so that a stop wrongly applied to it by the other
    // component would be noticed.
    bystander.ListenToHandler(other);
    // Emptied so that the expected hooks from here on start with the first removal.
    component.hooks.clear();
    component.StopListeningToHandler(other);
    EXPECT_EQ(AsVector(other->GetTargets()), (std::vector<IComponent*>{&bystander}));
    EXPECT_EQ(component.GetListenedHandlers().size(), 3u);
    EXPECT_TRUE(component.hooks.empty());

    // One stop removes one listing on each side.
    component.StopListeningToHandler(hit);
    // One of the two listings of the handler is left, and the order of the rest is kept: hit, hit,
    // miss becomes hit, miss.
    EXPECT_EQ(AsVector(component.GetListenedHandlers()), (std::vector<IEventHandler*>{hit, miss}));
    EXPECT_EQ(AsVector(hit->GetTargets()), (std::vector<IComponent*>{&component}));
    EXPECT_EQ(component.hooks, (std::vector<std::string>{"removed OnHit"}));

    component.StopListeningToAllHandlers();
    EXPECT_TRUE(component.GetListenedHandlers().empty());
    EXPECT_TRUE(hit->GetTargets().empty());
    EXPECT_TRUE(miss->GetTargets().empty());
    // The first entry comes from the single stop above; the other two come from stopping
    // everything, one hook per remaining listing in list order.
    EXPECT_EQ(component.hooks, (std::vector<std::string>{"removed OnHit", "removed OnHit", "removed OnMiss"}));
}

TEST(Component, DestroyedListenerLeavesEveryHandler)
{
    CEventHandlerBlueprint blueprint(nullptr);
    IEventHandler* hit = blueprint.AddEventHandler("OnHit", 0, nullptr, -1, false);
    HookRecorder stays("Buoy");
    stays.ListenToHandler(hit);
    {
        // The inner scope ends this component while the handler lives on. It is linked twice
        // because its destructor must remove both listings, not just the first one found.
        CComponent goes("Ship", nullptr, "Hull", nullptr);
        goes.ListenToHandler(hit);
        goes.ListenToHandler(hit);
    }
    // Otherwise a later Raise signal would reach the freed component.
    EXPECT_EQ(AsVector(hit->GetTargets()), (std::vector<IComponent*>{&stays}));
}

// ---- behaviors and scripting --------------------------------------------------------

TEST(Component, AttachedBehaviorsKeepOrderAndDetachFirstOccurrence)
{
    DetachingBehavior steer("Steer"), fire("Fire"), unknown("Unknown");
    CComponent component("Ship", nullptr, "Hull", nullptr);
    component.AttachBehavior(&steer);
    component.AttachBehavior(&fire);
    // The list is now steer, fire, steer. Detaching the unknown behavior changes nothing, and
    // detaching steer must drop the front entry, leaving fire, steer; dropping the last one would
    // leave steer, fire.
    component.AttachBehavior(&steer);

    component.DetachBehavior(&unknown);
    component.DetachBehavior(&steer);
    EXPECT_EQ(AsVector(component.GetAttachedBehaviors()), (std::vector<TorvaneApi::IBehavior*>{&fire, &steer}));
}

TEST(Component, PublishesItselfAndItsBehaviorsToItsInterpretor)
{
    FakeScriptingInterpretor interpretor;
    FakeScriptingObject object("O", &interpretor);
    DetachingBehavior steer("Steer"), fire("Fire");

    CComponent component("Ship", &object, "Hull", nullptr);
    component.AttachBehavior(&steer);
    component.AttachBehavior(&fire);
    component.PublishScriptingVariables();
    // The component comes first as _parent, then each behavior under a name numbered from 0 in the
    // order of attachment.
    EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Ship", "_a_behavior0=Steer", "_a_behavior1=Fire"}));

    interpretor.globals.clear();
    // Without a scripting object there is no interpretor to publish to, so the call must do
    // nothing rather than fail.
    component.SetScriptingObject(nullptr);
    component.PublishScriptingVariables();
    EXPECT_TRUE(interpretor.globals.empty());
}

TEST(Component, ReleaseApiObjectUnregistersFromEveryBehaviorInOrder)
{
    DetachingBehavior steer("Steer"), fire("Fire"), shield("Shield");
    CComponent component("Ship", nullptr, "Hull", nullptr);
    component.AttachBehavior(&steer);
    component.AttachBehavior(&fire);
    component.AttachBehavior(&shield);

    // Each behavior detaches itself while the component walks its list.
    component.ReleaseApiObject();
    EXPECT_EQ(steer.unregistered, std::vector<std::string>{"Ship"});
    EXPECT_EQ(fire.unregistered, std::vector<std::string>{"Ship"});
    EXPECT_EQ(shield.unregistered, std::vector<std::string>{"Ship"});
    EXPECT_TRUE(component.GetAttachedBehaviors().empty());
}

// ---- factory ----------------------------------------------------------------------

TEST(ComponentFactory, CreatesComponentsOfItsTypeAndDestroysThem)
{
    TypedFactory factory("Hull");
    ASSERT_NE(factory.GetBlueprint(), nullptr);
    // A factory's blueprint belongs to no component, unlike the blueprint of a component, whose
    // owner is that component.
    EXPECT_EQ(factory.GetBlueprint()->GetOwner(), nullptr);

    FakeScriptingObject object("O");
    // The factory passes on its own type name and itself, so the component can later be traced
    // back to the factory that made it.
    IComponent* created = factory.Create(&object, "Ship");
    ASSERT_NE(dynamic_cast<CComponent*>(created), nullptr);
    EXPECT_EQ(created->GetName(), "Ship");
    EXPECT_EQ(created->GetTypeName(), "Hull");
    EXPECT_EQ(created->GetProperty("Type")->GetValue(), "Hull");
    EXPECT_EQ(created->GetFactory(), &factory);
    EXPECT_EQ(created->GetScriptingObject(), &object);
    // What the factory created goes back to it for destruction, and the pointer must not be used
    // afterwards.
    factory.Destroy(created);

    // The generic factory makes no instances, so callers have to expect null here; destroying null
    // must in turn be harmless.
    EXPECT_EQ(factory.CreateInstance(&object, "Instance"), nullptr);
    factory.Destroy(nullptr);

    // A factory that sets no type name has an empty one, so a usable kind has to supply it as the
    // subclass above does.
    CComponentFactory plain;
    EXPECT_EQ(plain.GetTypeName(), "");
}
