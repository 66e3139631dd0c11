// The sound component kinds against the sound module double: "Object" binds
// an object the module holds by name (the listener whatever the text), reads
// back the object's own name, and lets go when the module removes the
// object; the listener, source and effect hand their transform to their
// object; the effect slot never passes an event on.

#include "tests/support/MemoryLog.h"
#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/SoundDouble.h"

#include "logic/Actor.h"
#include "logic/Component.h"
#include "logic/components/SoundComponents.h"
#include "logic/module/Axilane.h"

#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>

#include <functional>

// Named, not anonymous: the unity build joins these tests with other kinds' files.
namespace SoundComponentTests
{

using SceneComponentTests::CSceneComponentTest;
using TestSupport::CSoundInterfaceDouble;
using TorvaneApi::IComponent;
using TorvaneMath::CVector3;

// Puts the sound double on the logic manager on top of the graphics set-up. The double is a
// member, so it outlives the components, which TearDown destroys.
class SoundComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        // The base goes first and sets the graphics module; the sound module that was set before
        // is remembered, so that TearDown can put it back.
        CSceneComponentTest::SetUp();
        previousSound = manager->GetSoundInterface();
        manager->SetSoundInterface(&sound);
    }

    void TearDown() override
    {
        // The base destroys the components here, while the double is still the manager's sound
        // module. Only then does the earlier module return.
        CSceneComponentTest::TearDown();
        manager->SetSoundInterface(previousSound);
    }

    /// The calls on the sound module and its objects since the last look.
    TestSupport::SoundCalls TakeCalls()
    {
        // Copied before the log is cleared, so each expectation sees just the calls made since the
        // previous one. Calling this and dropping the result discards the calls of the set-up
        // steps.
        TestSupport::SoundCalls calls = sound.GetCalls();
        sound.ClearCalls();
        return calls;
    }

    CSoundInterfaceDouble sound;

private:
    TorvaneApi::ISoundInterface* previousSound = nullptr;
};

// ---- "Object" ------------------------------------------------------------------------

/// One kind found by name: how the module makes and removes its objects,
/// the look-up "Object" calls and the row's property type.
struct NamedKind
{
    const char* typeName;
    // Returns the object as the common base, the type in which a component's wrapped object is
    // compared with it.
    std::function<Core::CBase*(CSoundInterfaceDouble&, const std::string&)> add;
    std::function<void(CSoundInterfaceDouble&, const std::string&)> remove;
    // The call's name as the double logs it; "SourceGet" with the text First gives
    // "SoundModule:SourceGet('First')".
    const char* lookup;
    Core::COREPROPERTY_TYPE type;
};

// The listener has no row: it is not found by name, so it is tested apart. Sources and effect
// slots show "Object" as a plain string, the other four kinds as a property type of their own. A
// stream also needs a file, made from its name: "First" gives "First.ogg".
const NamedKind kNamedKinds[] = {
    {"SoundSource", [](CSoundInterfaceDouble& s, const std::string& n) { return s.SourceAdd(n); },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.SourceRemove(n); }, "SourceGet", Core::CPT_STRING},
    {"SoundBuffer", [](CSoundInterfaceDouble& s, const std::string& n) { return s.BufferAdd(n); },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.BufferRemove(n); }, "BufferGet", Core::CPT_SOUNDBUFFER},
    {"SoundStream",
     [](CSoundInterfaceDouble& s, const std::string& n) {
         return s.SoundStreamAdd(n, n + ".ogg", false, TorvaneApi::GSSC_OGG);
     },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.SoundStreamRemove(n); }, "SoundStreamGet",
     Core::CPT_SOUNDSTREAM},
    {"SoundEffect", [](CSoundInterfaceDouble& s, const std::string& n) { return s.EffectAdd(n); },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.EffectRemove(n); }, "EffectGet", Core::CPT_SOUNDEFFECT},
    {"SoundEffectSlot", [](CSoundInterfaceDouble& s, const std::string& n) { return s.EffectSlotAdd(n); },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.EffectSlotRemove(n); }, "EffectSlotGet",
     Core::CPT_STRING},
    {"SoundFilter", [](CSoundInterfaceDouble& s, const std::string& n) { return s.FilterAdd(n); },
     [](CSoundInterfaceDouble& s, const std::string& n) { s.FilterRemove(n); }, "FilterGet", Core::CPT_SOUNDFILTER},
};

// Gives the text of a component's one warning. Every other outcome (no message, several, or one
// that is not a warning) gives an empty string.
std::string Warned(IComponent& component)
{
    std::list<TorvaneApi::CComponentMessage> messages;
    component.GetDiagnostics(messages);
    return messages.size() == 1 && messages.front().type == Core::LMT_WARNING ? messages.front().text : "";
}

TEST_F(SoundComponentsTest, ObjectRowIsReadOnlyLinkedAndTypedPerKind)
{
    for (const NamedKind& kind : kNamedKinds)
    {
        SCOPED_TRACE(kind.typeName);
        IComponent& component = Make(kind.typeName);
        const Core::CCoreProperty* row = component.GetProperty("Object");
        // Stops the test on null, because the next lines read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetType(), kind.type);
        EXPECT_TRUE(row->GetReadonly());
        EXPECT_TRUE(row->GetLinked());
        EXPECT_EQ(row->GetDescription(), "");
        // Compares addresses: the index look-up has to hand out the very row that the name look-up
        // found. Other tests here rely on "Object" being last when they write it by index.
        EXPECT_EQ(component.GetProperty(component.GetNumProperties() - 1), row) << "the last row";
    }
    EXPECT_EQ(Make("SoundListener").GetProperty("Object")->GetType(), Core::CPT_STRING);
}

TEST_F(SoundComponentsTest, ObjectBindsByNameAndReadsTheObjectsOwnName)
{
    for (const NamedKind& kind : kNamedKinds)
    {
        SCOPED_TRACE(kind.typeName);
        Core::CBase* first = kind.add(sound, "First");
        Core::CBase* second = kind.add(sound, "Second");
        IComponent& component = Make(kind.typeName);
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        EXPECT_EQ(Warned(component), "No component object attached");
        // Drops the calls logged while the two objects were added, so that the next expectation
        // can ask for exactly one call.
        TakeCalls();

        component.SetPropertyValue("Object", "First");
        // The whole list is compared, so a second look-up would fail the test as surely as a
        // missing one.
        EXPECT_EQ(TakeCalls(), (TestSupport::SoundCalls{std::string("SoundModule:") + kind.lookup + "('First')"}));
        EXPECT_EQ(component.GetWrappedObject(), first);
        EXPECT_EQ(Warned(component), "");

        // Empty text is ignored, without a look-up.
        component.SetPropertyValue("Object", "");
        EXPECT_TRUE(TakeCalls().empty());
        EXPECT_EQ(component.GetWrappedObject(), first);

        // The name read back is the object's, not the text last written.
        first->SetName("Renamed");
        EXPECT_EQ(component.GetPropertyValue("Object"), "Renamed");

        // By index as by name; the whole text is looked up, untrimmed.
        const int objectRow = component.GetNumProperties() - 1;
        component.SetPropertyValue(objectRow, "Second");
        // Replaces the first object directly, with no unbinding in between.
        EXPECT_EQ(component.GetWrappedObject(), second);
        EXPECT_EQ(component.GetPropertyValue(objectRow), "Second");
        // With its leading space this is a different name from "Second". If the text were trimmed,
        // the component would stay bound to the second object. An unknown name here unbinds
        // without an exception, while the graphics look-ups throw and leave the link as it was.
        component.SetPropertyValue("Object", " Second");
        EXPECT_EQ(component.GetWrappedObject(), nullptr) << "a name the module does not know unbinds";
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        EXPECT_EQ(Warned(component), "No component object attached");
        // The first object has to be removed under its new name, as "First" no longer names it.
        kind.remove(sound, "Renamed");
        kind.remove(sound, "Second");
    }
}

// The text plays no part for this kind: even an empty one binds, where the named kinds ignore it
// without a look-up.
TEST_F(SoundComponentsTest, ListenerBindsTheOneListenerWhateverTheText)
{
    auto& component = Make<Axilane::CComponentSoundListener>("SoundListener");
    // The name reads "Listener" before anything is bound, so for this kind the text does not tell
    // whether there is a link; the object pointer does.
    EXPECT_EQ(component.GetPropertyValue("Object"), "Listener");
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    TorvaneApi::ISoundListener* listener = sound.ListenerGet();
    // Fetching the listener for the comparison is itself logged, so that call is dropped before
    // the loop.
    TakeCalls();
    for (const char* text : {"", "Anything"})
    {
        SCOPED_TRACE(text);
        // Unlinks at the start of each round, so that the object found afterwards comes from this
        // round's write and not from the one before.
        component.SetComponentObject(nullptr);
        component.SetPropertyValue("Object", text);
        EXPECT_EQ(TakeCalls(), (TestSupport::SoundCalls{"SoundModule:ListenerGet()"}));
        EXPECT_EQ(component.GetComponentObject(), listener);
        EXPECT_EQ(component.GetPropertyValue("Object"), "Listener");
    }
}

/// A sound module whose source look-up fails for one name.
class FailingLookupSound : public CSoundInterfaceDouble
{
public:
    TorvaneApi::ISoundSource* SourceGet(const std::string& name) override
    {
        // Only this name fails. Other names go to the double, so the test can first make a working
        // link through the same module.
        if (name == "Broken")
            throw Core::CCoreException(7, "The sound module failed", "FailingLookupSound::SourceGet", ".\\Test", 1);
        return CSoundInterfaceDouble::SourceGet(name);
    }
};

// A look-up that throws differs from one that finds nothing: the exception passes through the
// property write and the old link stays, whereas an unknown name unbinds.
TEST_F(SoundComponentsTest, AFailingLookupKeepsTheBindingAndItsExceptionGoesOn)
{
    FailingLookupSound failing;
    TorvaneApi::ISoundSource* bell = failing.SourceAdd("Bell");
    // Replaces the fixture's double before the component is linked, so that both writes to
    // "Object" go through the failing module.
    manager->SetSoundInterface(&failing);
    IComponent& component = Make("SoundSource");
    component.SetPropertyValue("Object", "Bell");
    SceneComponentTests::ExpectFailure([&] { component.SetPropertyValue("Object", "Broken"); },
                                       Core::CCoreException::E_INVALID_OPERATION,
                                       "The sound module failed");
    EXPECT_EQ(component.GetWrappedObject(), bell);
    // The failing module is local and ends with this test body, before TearDown runs, so the
    // manager gets the fixture's double back first.
    manager->SetSoundInterface(&sound);
}

TEST_F(SoundComponentsTest, WithoutSoundModuleEveryKindKeepsItsLinkAndWarns)
{
    // Pairs each kind with the object it should be bound to. The listener comes from its own
    // getter, as it has no row in the table of named kinds.
    std::vector<std::pair<const char*, Core::CBase*>> kinds{{"SoundListener", sound.ListenerGet()}};
    for (const NamedKind& kind : kNamedKinds)
        kinds.emplace_back(kind.typeName, kind.add(sound, "Bound"));

    // The log is a global pointer, so the earlier one is kept and put back at the end of each
    // round.
    Core::ILog* previousLog = Axilane::axilaneLog;
    for (const auto& [typeName, object] : kinds)
    {
        SCOPED_TRACE(typeName);
        // A new log for each kind, so the count of one line below covers this component alone.
        TestSupport::CMemoryLog log;
        Axilane::axilaneLog = &log;
        IComponent& component = Make(typeName, "Chime");
        // Linked while the module is still there; otherwise there would be no link to keep. For
        // the listener the text does not matter.
        component.SetPropertyValue("Object", "Bound");
        // Only the write in the next line sees no module. The double is set again before the
        // checks, so the following kind can link.
        manager->SetSoundInterface(nullptr);
        EXPECT_NO_THROW(component.SetPropertyValue("Object", "Other"));
        manager->SetSoundInterface(&sound);
        EXPECT_EQ(component.GetWrappedObject(), object);
        // Exactly one line is required before the first one is read by index below. Its text has
        // to name the component, here "Chime", so that a reader of the log can tell which link was
        // kept.
        ASSERT_EQ(log.Lines().size(), 1u) << log.Text();
        EXPECT_EQ(log.Lines()[0].second, Core::LMT_WARNING);
        EXPECT_NE(log.Lines()[0].first.find("'Chime' keeps its \"Object\" link: no sound module"),
                  std::string::npos)
            << log.Text();
        // The round's log ends with this scope, so the global pointer must stop referring to it.
        Axilane::axilaneLog = previousLog;
    }
}

// ---- a removed sound object --------------------------------------------------------------

TEST_F(SoundComponentsTest, ARemovedSoundObjectLeavesItsComponentsUnlinked)
{
    for (const NamedKind& kind : kNamedKinds)
    {
        SCOPED_TRACE(kind.typeName);
        kind.add(sound, "Gone");
        IComponent& first = Make(kind.typeName);
        // Two components share one object, so its removal has to unlink both and not just the one
        // linked first or last.
        IComponent& second = Make(kind.typeName);
        first.SetPropertyValue("Object", "Gone");
        second.SetPropertyValue("Object", "Gone");
        // Moves the component while it is linked. For the kinds that pass a position on, such as
        // the source, this goes to the object, and the later positions must no longer do so.
        first.SetPosition(CVector3(1, 2, 3));
        kind.remove(sound, "Gone");
        for (IComponent* component : {&first, &second})
        {
            EXPECT_EQ(component->GetWrappedObject(), nullptr);
            EXPECT_EQ(component->GetPropertyValue("Object"), "");
            EXPECT_EQ(Warned(*component), "No component object attached");
            // The transform falls back on the cache instead of the gone object.
            component->SetPosition(CVector3(4, 5, 6));
            // This holds in every kind, also in those that passed the position to their object
            // while they were linked.
            EXPECT_EQ(component->GetPosition(), CVector3(4, 5, 6));
            component->SetScale(CVector3(2, 2, 2));
            EXPECT_EQ(component->GetScale(), CVector3(2, 2, 2));
        }
    }
}

// ---- transforms ----------------------------------------------------------------------------

/// One kind's object, made in the module, and a way to make its getters answer a vector.
struct TransformKind
{
    const char* typeName;
    std::function<Core::CBase*(CSoundInterfaceDouble&)> add;
    // Takes the object, the quantity's name as key and the vector that the object's getter should
    // answer from then on.
    std::function<void(Core::CBase&, const std::string&, const CVector3&)> keep;
    bool position;    ///< Get/SetPosition reach the object
    bool direction;   ///< Get/SetDirection reach the object
    bool scale;       ///< Get/SetScale reach the object
};

// Gives every double the one signature the table needs. The cast is unchecked, so the class named
// in a row has to be the one that the same row's add function makes.
template <class Double>
void KeepVector(Core::CBase& object, const std::string& key, const CVector3& value)
{
    static_cast<Double&>(object).KeepValue(key, value);
}

// The three flags stand for position, direction and scale, in this order. Listener and source take
// position and direction, the effect takes position and scale, and the other four kinds take none.
// The objects are called "Object", except the listener, which has its own name.
const TransformKind kTransformKinds[] = {
    {"SoundListener", [](CSoundInterfaceDouble& s) { return s.ListenerGet(); },
     &KeepVector<TestSupport::CSoundListenerDouble>, true, true, false},
    {"SoundSource", [](CSoundInterfaceDouble& s) { return s.SourceAdd("Object"); },
     &KeepVector<TestSupport::CSoundSourceDouble>, true, true, false},
    {"SoundEffect", [](CSoundInterfaceDouble& s) { return s.EffectAdd("Object"); },
     &KeepVector<TestSupport::CSoundEffectDouble>, true, false, true},
    {"SoundStream",
     [](CSoundInterfaceDouble& s) { return s.SoundStreamAdd("Object", "o.ogg", false, TorvaneApi::GSSC_OGG); },
     &KeepVector<TestSupport::CSoundStreamDouble>, false, false, false},
    {"SoundBuffer", [](CSoundInterfaceDouble& s) { return s.BufferAdd("Object"); },
     &KeepVector<TestSupport::CSoundBufferDouble>, false, false, false},
    {"SoundEffectSlot", [](CSoundInterfaceDouble& s) { return s.EffectSlotAdd("Object"); },
     &KeepVector<TestSupport::CSoundEffectSlotDouble>, false, false, false},
    {"SoundFilter", [](CSoundInterfaceDouble& s) { return s.FilterAdd("Object"); },
     &KeepVector<TestSupport::CSoundFilterDouble>, false, false, false},
};

/// One vector quantity of the transform.
struct Quantity
{
    const char* name;   ///< the operations' name less Get/Set
    // Points at the flag of a kind that belongs to this quantity, so a test can combine any kind
    // with any quantity. For "Scale", kind.*reaches reads kind.scale, which is true for the sound
    // effect alone.
    bool TransformKind::*reaches;
    // Returns a reference to the component's cache, not a copy, so that a test can go on watching
    // the cache without calling a getter again.
    std::function<CVector3&(IComponent&)> get;
    std::function<void(IComponent&, const CVector3&)> set;
};

// The getters spell out their return type: without it a lambda would return a copy, and the tests
// could not watch the cache itself.
const Quantity kQuantities[] = {
    {"Position", &TransformKind::position, [](IComponent& c) -> CVector3& { return c.GetPosition(); },
     [](IComponent& c, const CVector3& v) { c.SetPosition(v); }},
    {"Direction", &TransformKind::direction, [](IComponent& c) -> CVector3& { return c.GetDirection(); },
     [](IComponent& c, const CVector3& v) { c.SetDirection(v); }},
    {"Scale", &TransformKind::scale, [](IComponent& c) -> CVector3& { return c.GetScale(); },
     [](IComponent& c, const CVector3& v) { c.SetScale(v); }},
};

// Goes through every pair of kind and quantity. For a source's position the cache reads (7, 8, 9)
// after the first getter, still (7, 8, 9) after (1, 2, 3) is set, and (4, 4, 4) after the next
// getter. For a source's scale the object is never asked: the cache takes (1, 2, 3) and keeps it.
TEST_F(SoundComponentsTest, LinkedTransformsReachTheObjectWhereTheKindSaysSo)
{
    for (const TransformKind& kind : kTransformKinds)
        for (const Quantity& quantity : kQuantities)
        {
            SCOPED_TRACE(std::string(kind.typeName) + " " + quantity.name);
            Core::CBase* object = kind.add(sound);
            IComponent& component = Make(kind.typeName);
            component.SetPropertyValue("Object", "Object");
            // Set after the link is made, so the value can reach the cache only through a later
            // getter.
            kind.keep(*object, quantity.name, CVector3(7, 8, 9));
            TakeCalls();

            // A getter reads the object into the cache and hands out the cache.
            CVector3& cached = quantity.get(component);
            // Where the object is not asked, the expected value is what the cache held already. It
            // is copied here, because the cache itself changes further down.
            const CVector3 unread = kind.*quantity.reaches ? CVector3(7, 8, 9) : CVector3(cached);
            EXPECT_EQ(cached, unread);
            const std::string getCall = object->GetName() + ":Get" + std::string(quantity.name) + "()";
            const TestSupport::SoundCalls none;
            // The log names the object first, as in "Listener:GetPosition()". A pair that does not
            // reach the object must leave the log empty.
            EXPECT_EQ(TakeCalls(), kind.*quantity.reaches ? TestSupport::SoundCalls{getCall} : none);

            // A setter hands the vector over and leaves the cache alone, or
            // (where the object does not take it) only the cache changes.
            quantity.set(component, CVector3(1, 2, 3));
            const std::string setCall = object->GetName() + ":Set" + std::string(quantity.name) + "((1, 2, 3))";
            EXPECT_EQ(TakeCalls(), kind.*quantity.reaches ? TestSupport::SoundCalls{setCall} : none);
            // Reads the cache through the reference taken earlier; calling the getter here would
            // renew it and hide what the setter did.
            EXPECT_EQ(cached, kind.*quantity.reaches ? unread : CVector3(1, 2, 3));

            // Gives the object an answer that differs from both earlier vectors, so a match below
            // can only come from a fresh read.
            kind.keep(*object, quantity.name, CVector3(4, 4, 4));
            // The getter has to hand out the same storage each time, or references taken earlier
            // would stop following the cache.
            EXPECT_EQ(&quantity.get(component), &cached);
            EXPECT_EQ(cached, kind.*quantity.reaches ? CVector3(4, 4, 4) : CVector3(1, 2, 3))
                << "the next getter renews the cache";
        }
}

TEST_F(SoundComponentsTest, SetterLeavesTheCacheUntilTheNextGetter)
{
    sound.SourceAdd("Bell");
    IComponent& component = Make("SoundSource");
    component.SetPropertyValue("Object", "Bell");
    // Taken before the setter runs; the reference stays on the cache while the source's own
    // position changes.
    CVector3& cached = component.GetPosition();
    component.SetPosition(CVector3(5, 6, 7));
    EXPECT_EQ(cached, CVector3(0, 0, 0));
    // Here nothing prepares the double's answer: the source returns the position it was given. The
    // call also renews the cache, which the next line reads through the old reference.
    EXPECT_EQ(component.GetPosition(), CVector3(5, 6, 7)) << "what the source was given";
    EXPECT_EQ(cached, CVector3(5, 6, 7));
}

// Two components of each kind are compared: an unlinked one has to keep all three vectors itself,
// and a linked one has to keep at least its orientation, for which no object is called.
TEST_F(SoundComponentsTest, UnlinkedAndOrientationKeepTheCacheInEveryKind)
{
    for (const TransformKind& kind : kTransformKinds)
    {
        SCOPED_TRACE(kind.typeName);
        kind.add(sound);
        IComponent& unlinked = Make(kind.typeName);
        IComponent& linked = Make(kind.typeName);
        linked.SetPropertyValue("Object", "Object");
        // Drops the look-up made by the link. From here to the end of the round nothing else
        // empties the log, so the last check covers the unlinked transforms as well as the
        // orientation.
        TakeCalls();
        for (const Quantity& quantity : kQuantities)
        {
            quantity.set(unlinked, CVector3(3, 2, 1));
            EXPECT_EQ(quantity.get(unlinked), CVector3(3, 2, 1)) << quantity.name;
        }
        const TorvaneMath::CQuaternion turned(0.0f, 1.0f, 0.0f, 0.0f);
        linked.SetOrientation(turned);
        EXPECT_EQ(linked.GetOrientation(), turned);
        EXPECT_TRUE(TakeCalls().empty()) << "no sound kind passes an orientation on";
    }
}

// ---- publishing and events -----------------------------------------------------------------

class SoundEventsTest : public SoundComponentsTest
{
protected:
    int Raise(IComponent& component, int id)
    {
        // One event is shared by all calls of a test, so its id is written anew each time.
        event.SetID(id);
        return component.RaiseEvent(&event);
    }

    // Declared before the scripting object and the events, which take its address, so it is also
    // destroyed after them.
    LogicFakes::FakeScriptingInterpretor interpretor{"Lua"};
    LogicFakes::FakeScriptingObject object{"Brain", &interpretor};
    LogicFakes::FakeScriptingEvent script{"OnUpdate", &interpretor};
    // Runs on the actor's side, apart from the component's script, so its count tells whether an
    // event went up to the parent.
    LogicFakes::FakeScriptingEvent actorScript{"ActorUpdate", &interpretor};
    Axilane::CActor actor{"Ship", nullptr, "Default", nullptr};
    Core::CEvent event;
};

// Each publishing writes two globals, the component's name and its object, so four of them give
// eight entries. The source publishes three times: before it is bound, while it is bound, and
// after its object was removed.
TEST_F(SoundEventsTest, PublishingSetsObjectToTheBoundSoundObject)
{
    sound.SourceAdd("Bell");
    IComponent& listener = Make("SoundListener", "Ears", &object);
    IComponent& source = Make("SoundSource", "Voice", &object);
    source.PublishScriptingVariables();
    // An empty text is enough to bind the listener; the source needs a name that the module knows.
    listener.SetPropertyValue("Object", "");
    source.SetPropertyValue("Object", "Bell");
    listener.PublishScriptingVariables();
    source.PublishScriptingVariables();
    sound.SourceRemove("Bell");
    // The source was not written to since the removal. That "_object" is nil again shows that the
    // removal itself emptied the link.
    source.PublishScriptingVariables();
    EXPECT_EQ(interpretor.globals,
              (std::vector<std::string>{"_parent=Voice", "_object=nil", "_parent=Ears", "_object=Listener",
                                        "_parent=Voice", "_object=Bell", "_parent=Voice", "_object=nil"}));
}

/// A component that counts the events a handler signals to it.
class SignalProbe : public Axilane::CComponent
{
public:
    SignalProbe() : CComponent("Probe", nullptr, "Probe", nullptr) {}
    // Replaces the normal dispatch, so a signal is counted and starts nothing further.
    int RaiseEvent(Core::IEvent*) override
    {
        ++heard;
        return 0;
    }
    int heard = 0;
};

/// One call-flag set and what follows the signal in each dispatch.
struct FlagCase
{
    const char* name;
    uint16_t flags;
    // Follows the script flags alone; the parent flags do not hold the slot's script back.
    bool slotRunsScript;     ///< the effect slot's own dispatch
    bool sourceRunsScript;   ///< the common dispatch, for comparison
    bool sourceReachesParent;
};

// The third row tells the two dispatches apart most clearly. With the exclusive parent flag next
// to the script flag, the slot still runs its own script, whereas the source skips its own and
// goes to the parent.
const FlagCase kFlagCases[] = {
    {"none", 0, false, false, false},
    {"parent", TorvaneApi::EHCC_CALL_PARENT_EVENT, false, false, true},
    {"parent exclusive + script", TorvaneApi::EHCC_CALL_PARENT_EVENT_EXCLUSIVE | TorvaneApi::EHCC_CALL_SCRIPT_EVENT,
     true, false, true},
    {"parent + script", TorvaneApi::EHCC_CALL_PARENT_EVENT | TorvaneApi::EHCC_CALL_SCRIPT_EVENT, true, true, true},
    {"script exclusive", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, true, true, false},
};

// Sends the same event through an effect slot and a sound source under each set of flags. The
// source shows that the parent can be reached with these flags, so a count of zero for the slot is
// the slot's own doing.
TEST_F(SoundEventsTest, EffectSlotSignalsAndRunsItsScriptButNeverReachesItsParent)
{
    // The parent needs a handler with a script of its own, otherwise an event that arrived there
    // would leave no trace.
    actor.GetBlueprint()->AddEventHandler("OnUpdate", TorvaneApi::EHCC_CALL_SCRIPT_EVENT, &actorScript, 0, true);
    sound.EffectSlotAdd("Reverb");
    for (const FlagCase& flags : kFlagCases)
        for (const char* typeName : {"SoundEffectSlot", "SoundSource"})
        {
            const bool slot = std::string(typeName) == "SoundEffectSlot";
            SCOPED_TRACE(std::string(typeName) + " " + flags.name);
            IComponent& component = Make(typeName, "Hall", &object);
            component.SetPropertyValue("Object", "Reverb");
            component.SetParentActor(&actor);
            TorvaneApi::IEventHandler* handler =
                component.GetBlueprint()->AddEventHandler("OnUpdate", flags.flags, &script, 0, true);
            // The probe counts in RaiseEvent, so the handler has to signal by raising the event on
            // its listeners.
            handler->SetSignalType(TorvaneApi::EHST_RAISE);
            SignalProbe probe;
            probe.ListenToHandler(handler);
            // The scripts and the interpretor are shared by all ten rounds, so their records start
            // empty in each.
            script.runs = 0;
            actorScript.runs = 0;
            interpretor.globals.clear();

            EXPECT_EQ(Raise(component, 0), 0);
            EXPECT_EQ(probe.heard, 1) << "the handler signals";
            // The flag is compared with a count, where true stands for 1: the script has to run
            // exactly once, not merely at all.
            EXPECT_EQ(script.runs, slot ? flags.slotRunsScript : flags.sourceRunsScript);
            EXPECT_EQ(actorScript.runs, slot ? false : flags.sourceReachesParent);
            if (slot && flags.slotRunsScript)
            {
                // The slot publishes its own variables when it runs the script, and does so once,
                // with the bound object's name.
                EXPECT_EQ(interpretor.globals, (std::vector<std::string>{"_parent=Hall", "_object=Reverb"}));
            }
            // The probe ends with this round while the component and its handler live on until
            // TearDown, so it must leave the handler first.
            probe.StopListeningToAllHandlers();
            // Detaches the component from the actor that the next round uses again.
            component.SetParentActor(nullptr);
        }
}

// Every id, even a negative one, has to give 0 and leave the script alone unless it is the one
// that the handler answers to.
TEST_F(SoundEventsTest, EffectSlotIgnoresIdsOutsideItsTable)
{
    IComponent& component = Make("SoundEffectSlot", "Hall", &object);
    component.GetBlueprint()->AddEventHandler("OnUpdate", TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, &script, 0,
                                              true);
    for (int id : {-1, 1, 2047, 2048, 100000})
        EXPECT_EQ(Raise(component, id), 0) << id;
    // Raised last, on the same component: it shows that the handler works, so the silence before
    // was due to the ids.
    EXPECT_EQ(Raise(component, 0), 0);
    // Counts over the whole test. One run, from id 0, means that none of the ids in the loop
    // started the script.
    EXPECT_EQ(script.runs, 1);
    // A null event gives 0 as well, so the slot has to check the pointer before it asks for an id.
    EXPECT_EQ(component.RaiseEvent(nullptr), 0);
}

}
