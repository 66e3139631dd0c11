// Events, receivers and task records.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/Notifiable.h>
#include <Core/SerializableEvent.h>
#include <Core/TargetableEvent.h>
#include <Core/Task.h>

#include "tests/support/ReleaseProbe.h"

using namespace Core;
using TestSupport::CCountedEvent;

namespace
{

/// A notifiable that records what it is raised with.
class RecordingNotifiable : public CNotifiable
{
public:
    // Keeps the ID and not the pointer, because a posted event is freed as soon as it has been
    // handled, while the list is read after that.
    int RaiseEvent(IEvent* event) override
    {
        raised.push_back(event->GetID());
        // A result other than 0 shows that RaiseEvent and PostEvent hand the handler's own answer
        // back to the caller.
        return 7;
    }
    std::list<int> raised;
};

}

TEST(EventTest, PlainEventStartsWithCoreDefaults)
{
    CEvent event;
    EXPECT_EQ(-1, event.GetID());
    EXPECT_EQ(0u, event.GetType());
    EXPECT_EQ(nullptr, event.GetCurrentHandlingInterface());
    EXPECT_EQ(nullptr, event.GetData());
    EXPECT_TRUE(event.GetActive());
    // Null here means that a plain event has no target list at all. A CTargetableEvent still has a
    // list after its last target is gone, only an empty one.
    EXPECT_EQ(nullptr, event.GetTargetList());
}

TEST(EventTest, TranslateEventTypeSplitsCategoryInPlaceAndCode)
{
    struct Case
    {
        unsigned int type, category, code;
    };
    // The category is the top byte and the code the lower 24 bits: 0x10000101 splits into
    // 0x10000000 and 0x101. The row with every bit set shows exactly where the cut lies.
    const Case cases[] = {
        {0x10000101u, 0x10000000u, 0x101u},
        {0x10000102u, 0x10000000u, 0x102u},
        {0x40000000u, 0x40000000u, 0x0u},
        {0x00000105u, 0x0u, 0x105u},
        {0xffffffffu, 0xff000000u, 0xffffffu},
    };
    for (const Case& c : cases)
    {
        // Starts with junk so that a category of 0, as for 0x00000105, must really have been
        // written.
        unsigned int category = 0x12345678u;
        EXPECT_EQ(c.code, CEventable::TranslateEventType(c.type, &category)) << std::hex << c.type;
        EXPECT_EQ(c.category, category) << std::hex << c.type;
        // A caller that wants only the code may pass null for the category.
        EXPECT_EQ(c.code, CEventable::TranslateEventType(c.type, nullptr)) << std::hex << c.type;
    }
}

TEST(EventTest, CopyMakesANewEventOfTheSameClassWithTheSameFields)
{
    RecordingNotifiable handler;
    int payload = 5;
    CEvent event;
    event.SetID(42);
    event.SetType(CET_APPLICATION | CET_START);
    event.SetCurrentHandlingInterface(&handler);
    event.SetData(&payload);
    event.SetActive(false);

    // Copy gives the caller an event to free, here through the smart pointer and elsewhere through
    // Destroy.
    std::unique_ptr<IEvent> copy(event.Copy());
    ASSERT_NE(nullptr, dynamic_cast<CEvent*>(copy.get()));
    EXPECT_NE(&event, copy.get());
    EXPECT_EQ(42, copy->GetID());
    EXPECT_EQ(0x10000101u, copy->GetType());
    EXPECT_EQ(&handler, copy->GetCurrentHandlingInterface());
    // The copy is shallow: both events point to the same payload, which neither of them owns.
    EXPECT_EQ(&payload, copy->GetData());
    EXPECT_FALSE(copy->GetActive());
}

TEST(EventTest, CopiedSerializableEventPointsToTheSameArchiveAndAdditionalData)
{
    std::string path = "/projects/sample";
    ISerializableAdditionalData extra;
    CSerializableEvent event;
    event.SetType(CET_LOAD);
    // The data pointer carries flag bits here and is no address, so it must never be dereferenced.
    // The copy has to give back the same bits, 0x41.
    event.SetData(reinterpret_cast<void*>(static_cast<uintptr_t>(SF_PROJECT | SF_BY_PATH)));
    event.SetArchive(&path);
    event.SetAdditionalData(&extra);

    IEvent* copy = event.Copy();
    auto* serializable = dynamic_cast<CSerializableEvent*>(copy);
    ASSERT_NE(nullptr, serializable);
    EXPECT_EQ(&path, serializable->GetArchive());
    EXPECT_EQ(&extra, serializable->GetAdditionalData());
    EXPECT_EQ(CET_LOAD, serializable->GetType());
    EXPECT_EQ(0x41u, static_cast<unsigned int>(reinterpret_cast<uintptr_t>(serializable->GetData())));
    copy->Destroy();
    EXPECT_EQ("/projects/sample", path); // the archive is not the event's to free
}

TEST(EventTest, TargetableEventKeepsItsTargetsAcrossCopiesAndRemovesEveryOccurrence)
{
    CEventable a("A"), b("B");
    CTargetableEvent event;
    event.AddTargetEventable(&a);
    event.AddTargetEventable(&b);
    // The same target goes in twice on purpose: the list keeps duplicates and their order, and one
    // removal then takes out both, leaving only b.
    event.AddTargetEventable(&a);

    IEvent* copy = event.Copy();
    ASSERT_NE(nullptr, copy->GetTargetList());
    EXPECT_EQ((std::list<IEventable*>{&a, &b, &a}), *copy->GetTargetList());
    // The copy has a list of its own, so removing a from the original leaves the copy's three
    // entries as they were.
    EXPECT_NE(event.GetTargetList(), copy->GetTargetList());

    event.RemoveTargetEventable(&a);
    EXPECT_EQ((std::list<IEventable*>{&b}), *event.GetTargetList());
    EXPECT_EQ(3u, copy->GetTargetList()->size());
    event.ClearTargetList();
    EXPECT_TRUE(event.GetTargetList()->empty());
    copy->Destroy();
}

TEST(EventTest, DestroyFreesTheEvent)
{
    std::atomic<int> destroyed(0);
    IEvent* event = new CCountedEvent(destroyed);
    // The copy counts into the same counter as its source, so the two Destroy calls bring it to 1
    // and then 2.
    IEvent* copy = event->Copy();
    event->Destroy();
    EXPECT_EQ(1, destroyed);
    copy->Destroy();
    EXPECT_EQ(2, destroyed);
}

TEST(NotifiableTest, PostedEventIsHandledAndThenFreedRaisedEventStaysTheCallers)
{
    std::atomic<int> destroyed(0);
    RecordingNotifiable notifiable;
    // This event may live on the stack because RaiseEvent leaves it to the caller. PostEvent frees
    // what it is given, so the one posted below has to come from new.
    CCountedEvent raised(destroyed);
    raised.SetID(1);
    EXPECT_EQ(7, notifiable.RaiseEvent(&raised));
    EXPECT_EQ(0, destroyed);

    auto* posted = new CCountedEvent(destroyed);
    posted->SetID(2);
    EXPECT_EQ(7, notifiable.PostEvent(posted));
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ((std::list<int>{1, 2}), notifiable.raised);

    CNotifiable plain;
    // Null is tried on the base class, since the recording class above reads the event's ID
    // without a check.
    EXPECT_NE(0, plain.PostEvent(nullptr));
    EXPECT_NE(0, plain.RaiseEvent(nullptr));
}

TEST(NotifiableTest, NameAndParentModule)
{
    // A made-up address: the parent is only stored and compared here. Code that called into it
    // while registering or copying would crash this test.
    IModule* module = reinterpret_cast<IModule*>(0x1000);
    CNotifiable named(nullptr, "GraphicModule");
    EXPECT_EQ("GraphicModule", named.GetNotifiableName());
    EXPECT_EQ(nullptr, named.GetParentModule());
    EXPECT_EQ(0, named.RegisterParentModule(module));
    CNotifiable copy(named);
    EXPECT_EQ("GraphicModule", copy.GetNotifiableName());
    EXPECT_EQ(module, copy.GetParentModule());
}

TEST(EventableTest, NameAndIDAreKeptAndCopied)
{
    CEventable eventable("Axilane", 3);
    // Replaces the 3 given to the constructor, so the copy must take the current ID and not the
    // first one.
    eventable.SetIEventableID(4);
    CEventable copy(eventable);
    EXPECT_EQ("Axilane", copy.GetIEventableName());
    EXPECT_EQ(4, copy.GetIEventableID());
    CEvent event;
    EXPECT_EQ(0, copy.RaiseEvent(&event));
}

TEST(TaskTest, HasFlagsNeedsEveryGivenBit)
{
    struct Case
    {
        uint32_t flags, asked;
        bool expected;
    };
    // Each asked bit has to be set: 0x1 holds only one of the two bits in 0x3, so the answer is
    // false. Asking for no bits is true for any flags, even 0x0.
    const Case cases[] = {
        {0x1, 0x3, false}, {0x7, 0x3, true}, {0x0, 0x0, true}, {0x5, 0x0, true}, {0x4, 0x4, true}, {0x3, 0x4, false},
    };
    CTask task;
    for (const Case& c : cases)
    {
        task.SetFlags(c.flags);
        EXPECT_EQ(c.expected, task.HasFlags(c.asked)) << std::hex << c.flags << " / " << c.asked;
    }
}

TEST(TaskTest, AddAndRemoveFlagsTouchOnlyTheGivenBits)
{
    CTask task;
    task.SetFlags(0x5);
    // Removing must clear bits and not toggle them: toggling 0xA in 0x5 would give 0xF.
    task.RemoveFlags(0xA); // none of these is set
    EXPECT_EQ(0x5u, task.GetFlags());
    // Bit 0x1 is already set, so this must be a bitwise or, giving 0x7. Adding the numbers would
    // give 0x8.
    task.AddFlags(0x3);
    EXPECT_EQ(0x7u, task.GetFlags());
    task.RemoveFlags(0x4);
    EXPECT_EQ(0x3u, task.GetFlags());
}

TEST(TaskTest, CopyTakesTheEventAndTaskFields)
{
    IModule* module = reinterpret_cast<IModule*>(0x2000);
    CTask task(module);
    task.SetID(9);
    task.SetType(0x77);
    task.SetTimeout(250);
    task.SetPriority(3);
    task.SetThreadIndex(2);
    task.SetFlags(0x11);
    task.Enable(false);
    // Execute stores its first argument as the last execution date. The number needs more than 32
    // bits, so a narrower field would show up in the copy below.
    EXPECT_EQ(0, task.Execute(123456789012LL, nullptr));

    IEvent* event = task.Copy();
    auto* copy = dynamic_cast<CTask*>(event);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(9, copy->GetID());
    EXPECT_EQ(0x77u, copy->GetType());
    EXPECT_EQ(module, copy->GetParentModule());
    EXPECT_EQ(250, copy->GetTimeout());
    EXPECT_EQ(3, copy->GetPriority());
    EXPECT_EQ(2, copy->GetThreadIndex());
    EXPECT_EQ(0x11u, copy->GetFlags());
    EXPECT_FALSE(copy->GetEnabled());
    EXPECT_EQ(123456789012LL, copy->GetLastExecutionDate());
    EXPECT_EQ(nullptr, copy->GetTargetList());
    event->Destroy();
}
