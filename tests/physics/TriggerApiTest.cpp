// The trigger's API object: its property table, the shape it watches and
// how that link follows the shape, one report per touch within its limits,
// clones, and the refusals.

#include "tests/physics/PhysicsFacadeFixture.h"
#include "tests/physics/ReportRecorder.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/Geometry.h"
#include "physics/api/Trigger.h"
#include "physics/api/World.h"

#include "physics/ode/Contact.h"

#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>

#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TorvaneApi::IStaticShape;
using TorvaneApi::ITrigger;
using TorvaneMath::CVector3;

// Checks a trigger through the public API while handing contacts straight to the application's
// collision handling, so no simulation step is needed. Two boxes are made in one world: one is
// watched, the other plays the toucher. Reports reach the recorder by two routes, as events and as
// listener calls, and the tests compare both. Settings such as mask and attempts persist on a
// trigger, so the order of statements within a test matters.
class TriggerApiTest : public PhysicsFacadeFixture
{
protected:
    TriggerApiTest()
        : world(World("w")), watched(Box(world, "watched", CVector3(1, 2, 3))),
          other(Box(world, "other", CVector3(1.5f, 2, 3)))
    {
    }

    // Rows such as X and Y live in a named collection and the rest at the top level, which a null
    // collection stands for.
    static std::string Read(ITrigger* trigger, const std::string& row, const char* collection = nullptr)
    {
        return trigger->GetPropertyValue(row, collection != nullptr ? trigger->GetCollection(collection) : nullptr);
    }

    static void Write(ITrigger* trigger, const std::string& row, const std::string& text,
                      const char* collection = nullptr)
    {
        trigger->SetPropertyValue(row, text, collection != nullptr ? trigger->GetCollection(collection) : nullptr);
    }

    /// The world's collision handling offered one contact of the watched
    /// shape with `toucher`; true when it became a contact joint.
    bool Touch(IStaticShape* toucher)
    {
        // The contact geometry is zeroed because the tests look at which pair met, not at where or
        // how deep. The contact is a local, gone once this function returns.
        Kinetar::Ode::CContact contact(Geometry(watched), Geometry(toucher), dContactGeom{});
        return static_cast<TorvaneApi::CWorld*>(world)->GetApplication()->Collision(&contact);
    }

    static Kinetar::Ode::CGeometry* Geometry(IStaticShape* shape)
    {
        return static_cast<TorvaneApi::CGeometry*>(shape)->GetGeometry();
    }

    // Members are initialised in declaration order, and both boxes are made in the world, so it
    // has to stay ahead of them.
    TorvaneApi::IWorld* world;
    IStaticShape* watched;
    IStaticShape* other;
    PhysicsTest::CReportRecorder recorder;
};

TEST_F(TriggerApiTest, RowsStartAsANewTriggerAndReadBackWhatWasWritten)
{
    ITrigger* trigger = world->AddTrigger("t", nullptr);
    const struct
    {
        const char* row;
        const char* initial;
    } initial[] = {{"Name", "t"},          {"Mask", "-1"},         {"Maximum_attempts", "0"}, {"ObjectInId", "32"},
                   {"ObjectEnterId", "31"}, {"ObjectLeaveId", "33"}, {"Collision_object", ""}};
    for (const auto& row : initial)
        EXPECT_EQ(Read(trigger, row.row), row.initial) << row.row;
    // Watching nothing, it is nowhere and cannot be moved.
    Write(trigger, "X", "4", "Position");
    // The write of 4 above raised no error but left nothing behind: without a shape the position
    // reads as zero.
    EXPECT_EQ(Read(trigger, "X", "Position"), "0.000000");

    // The rows run in order on one trigger and build on each other: Y can be written because the
    // row before it set a shape, and the unknown name has to leave that same shape in place. For
    // the wrapped id, 70000 - 65536 = 4464, while -9 keeps its sign. The name can be written
    // without an error but stays t.
    const struct
    {
        const char* collection;
        const char* row;
        const char* written;
        const char* read;
    } rows[] = {
        {nullptr, "Mask", "5", "5"},
        {nullptr, "Maximum_attempts", "3", "3"},
        {nullptr, "ObjectInId", "70000", "4464"},  // the low 16 bits
        {nullptr, "ObjectEnterId", "7", "7"},
        {nullptr, "ObjectLeaveId", "-9", "-9"},
        {nullptr, "Collision_object", "watched", "watched"},
        {"Position", "Y", "6", "6.000000"},
        {nullptr, "Collision_object", "missing", "watched"},  // unknown names change nothing
        {nullptr, "Collision_object", "other", "other"},
        {nullptr, "Collision_object", "", ""},
        {nullptr, "Name", "renamed", "t"},
        {nullptr, "Prefab_state", "True", "True"},
    };
    for (const auto& r : rows)
    {
        Write(trigger, r.row, r.written, r.collection);
        EXPECT_EQ(Read(trigger, r.row, r.collection), r.read) << r.row << " " << r.written;
    }
    // The position row moved the shape it watched then.
    EXPECT_FLOAT_EQ(watched->GetPosition().y, 6);
    // Y exists inside the Position collection alone, so asking for it at the top level fails.
    ExpectCoreException([&] { Read(trigger, "Y"); }, Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CTrigger::GetPropertyValue");
}

TEST_F(TriggerApiTest, ATriggerMadeOnAShapeReportsEachTouchOnceWithinItsAttempts)
{
    ITrigger* trigger = world->AddTrigger("t", watched);
    EXPECT_EQ(trigger->GetCollisionObject(), watched);
    trigger->SetEventableInterface(&recorder);
    trigger->SetTriggerListener(&recorder);
    trigger->SetMaximumAttempts(2);
    // The mask starts at -1, which has every bit set, so a flag of 1 is enough to be reported.
    other->SetTriggerFlags(1);

    for (int touch = 0; touch < 3; ++touch)
        EXPECT_FALSE(Touch(other)) << "a trigger's contact never becomes a joint";
    // The third touch exceeds the limit of two. These sizes are asserted, not just expected,
    // because the loop below indexes both lists.
    ASSERT_EQ(recorder.events.size(), 2u);
    ASSERT_EQ(recorder.calls.size(), 2u);
    for (unsigned int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(recorder.events[i].id, 32);
        // The id is the initial ObjectInId of 32, and the type goes up with the reports: 0 for the
        // first, 1 for the second.
        EXPECT_EQ(recorder.events[i].type, i);
        EXPECT_EQ(recorder.events[i].shape, other);
        EXPECT_EQ(recorder.calls[i].reporter, trigger);
        EXPECT_EQ(recorder.calls[i].shape, other);
        EXPECT_TRUE(recorder.contactGiven[i]);
    }

    trigger->ResetAttempts();
    Touch(other);
    EXPECT_EQ(recorder.events.size(), 3u);

    // A shape none of whose flags the mask holds is not reported.
    trigger->SetMask(2);
    // Flags 1 and mask 2 share no bit. Since the reset one of two attempts has been used, so the
    // limit is not what keeps this touch silent.
    Touch(other);
    EXPECT_EQ(recorder.events.size(), 3u);
}

TEST_F(TriggerApiTest, TheWatchedShapeBelongsToOneTriggerAndLeavesItWhenRemoved)
{
    ITrigger* first = world->AddTrigger("first", watched);
    ITrigger* second = world->AddTrigger("second", other);
    // One call changes two links: first loses the watched box, and second lets go of the other box
    // it was made on.
    second->SetCollisionObject(watched);
    EXPECT_EQ(second->GetCollisionObject(), watched);
    EXPECT_EQ(first->GetCollisionObject(), nullptr);
    // The shape second let go of collides normally again.
    EXPECT_EQ(Geometry(other)->GetTrigger(), nullptr);

    // Removing the shape has to clear the trigger's link, after which its rows read like those of
    // a trigger that never watched anything.
    world->RemoveStaticShape("watched");
    EXPECT_EQ(second->GetCollisionObject(), nullptr);
    EXPECT_EQ(Read(second, "Collision_object"), "");
    EXPECT_EQ(Read(second, "X", "Position"), "0.000000");
}

TEST_F(TriggerApiTest, TriggersAreFoundListedAndClonedByName)
{
    ITrigger* second = world->AddTrigger("b", watched);
    ITrigger* first = world->AddTrigger("a", nullptr);
    EXPECT_EQ(world->GetTrigger("b"), second);
    // The list is ordered by name, not by creation: a was made after b but comes first.
    EXPECT_EQ(world->TriggerGetAll(), (std::vector<ITrigger*>{first, second}));

    second->SetMask(6);
    auto* copy = static_cast<ITrigger*>(second->Clone("c", nullptr));
    EXPECT_EQ(world->GetTrigger("c"), copy);
    // A shape belongs to one trigger at a time, so the copy starts without one and the source
    // keeps its own.
    EXPECT_EQ(copy->GetCollisionObject(), nullptr);
    EXPECT_EQ(second->GetCollisionObject(), watched);
    EXPECT_EQ(Read(copy, "Component"), "False");
}

TEST_F(TriggerApiTest, RefusalsNameTheirOperation)
{
    ITrigger* trigger = world->AddTrigger("t", watched);
    // A null shape is accepted when a trigger is made but refused here; writing an empty
    // Collision_object is what detaches. The refusal leaves the present link alone.
    ExpectCoreException([&] { trigger->SetCollisionObject(nullptr); }, Core::E_INVALID_POINTER,
                        "Invalid static shape", "TorvaneApi::CTrigger::SetCollisionObject");
    EXPECT_EQ(trigger->GetCollisionObject(), watched);
    ExpectCoreException([&] { world->GetTrigger("none"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find trigger",
                        "TorvaneApi::CWorld::GetTrigger");
    // The other box is free, so the taken name is what causes the refusal.
    ExpectCoreException([&] { world->AddTrigger("t", other); },
                        Core::CCoreException::E_INVALID_OPERATION, "Unable to create physical trigger",
                        "TorvaneApi::CWorld::AddTrigger");
    // The name t belongs to a trigger, which does not make it a ray: lookups go by kind as well as
    // by name.
    ExpectCoreException([&] { world->GetRay("t"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find ray", "TorvaneApi::CWorld::GetRay");
}

}
