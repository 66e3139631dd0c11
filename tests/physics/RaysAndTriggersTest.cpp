// Rays and triggers of a world: what a ray reports of the boxes it crosses,
// which touches a trigger reports, and the events both raise.

#include "physics/world/PhysicsApplication.h"
#include "physics/world/Ray.h"
#include "physics/world/Trigger.h"

#include "physics/world/ContactReport.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/World.h"

#include <Core/Eventable.h>
#include <TorvaneApi/BaseApiInterface.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using namespace Kinetar;

// Stands in for the API side of a shape, so tests can tell by address which shape was reported.
class CApiObject : public Core::IBaseApiInterface
{
public:
    // Must free nothing: the objects are elements of the fixture's array, and the shapes release
    // them when the world goes.
    void ReleaseApiObject() override {}
};

/// One report as a callback, listener or event receiver saw it.
struct SReport
{
    // The event's ID; entries made by the callback and the listener leave this and the type at 0,
    // as those calls carry neither.
    int id;
    unsigned int type;
    Core::IBaseApiInterface* shape;
    // The X of the contact position, which tells apart hits on boxes lined up along the ray.
    float x;
};

// One object serves as event receiver, ray callback and trigger listener. Events go to one list
// and direct calls to the other, so a test can check that both routes agree.
class CReportRecorder : public Core::IEventable, public IRayCallback, public ITriggerListener
{
public:
    // The event is stored only after the hook has run. A report raised inside the hook therefore
    // lands in the list before the one that was being handled.
    int RaiseEvent(Core::IEvent* event) override
    {
        const auto* report = static_cast<const SContactReport*>(event->GetData());
        if (during)
            during();
        // Whatever ran meanwhile must not have touched this report's event.
        const auto* after = static_cast<const SContactReport*>(event->GetData());
        // Read through the pointer fetched after the hook, so data overwritten by a nested report
        // would show up in the recorded values.
        const float x = static_cast<float>(after->contact->GetPosition().x);
        events.push_back({event->GetID(), event->GetType(), after->shape, x});
        EXPECT_EQ(report, after);
        return 0;
    }
    void OnHit(Core::IBaseApiInterface*, Core::IBaseApiInterface* shape, const Ode::CContact& contact) override
    {
        calls.push_back({0, 0, shape, static_cast<float>(contact.GetPosition().x)});
    }
    void OnCollision(Core::IBaseApiInterface*, Core::IBaseApiInterface* shape, const Ode::CContact& contact) override
    {
        calls.push_back({0, 0, shape, static_cast<float>(contact.GetPosition().x)});
    }

    std::vector<SReport> events;
    std::vector<SReport> calls;
    // Empty unless a test sets it; it runs inside every event, including those it causes itself.
    std::function<void()> during;
};

class RaysAndTriggersTest : public ::testing::Test
{
protected:
    RaysAndTriggersTest()
    {
        // The thread is entered before the application creates anything, and the collision
        // listener goes in last, once Initialise has run.
        Ode::EnterThread();
        application.Initialise(nullptr, nullptr);
        application.InstallCollisionListener();
    }

    /// A static unit box whose near face (seen from the origin along +X) is at `x`.
    Ode::CGeometry* Box(const std::string& name, float x, CApiObject* api)
    {
        std::unique_ptr<Ode::CGeometry> box(new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1)));
        // A box is centred on its position, so half its width is added: x = 2 puts the centre at
        // 2.5 and the faces at 2 and 3.
        box->SetPosition(Ogre::Vector3(x + 0.5f, 0, 0));
        box->SetApiLink(api);
        // Ownership moves to the application; the pointer handed back is only borrowed.
        return application.AddGeometry(name, std::move(box));
    }

    /// A ray from the origin along +X, ten long, reporting to the recorder.
    CRay_* Ray(bool automatic)
    {
        // The name is fixed, so a test that wants a second ray removes the first one before
        // calling this again.
        CRay_* ray = application.GetRaysManager().AddRay("ray", application.GetWorld(), 10);
        ray->SetDefinition(0, automatic, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X);
        ray->SetCallback(&recorder);
        ray->SetEventReceiver(&recorder);
        return ray;
    }

    // Members are destroyed in reverse order, so being declared first keeps this in place until
    // the application below is gone.
    Ode::CRuntimeUse ode;
    // Before the world: the world's shapes release their API objects when
    // the world goes, so those must still be there.
    CApiObject apis[3];
    CPhysicsApplication application;
    CReportRecorder recorder;
};

TEST_F(RaysAndTriggersTest, ARayReportsTheNearestBoxesFirstAndAtMostItsContactsNumber)
{
    // Mode 1 is tried with a single contact, mode 2 with a limit equal to, below and above the
    // three hits. A limit of 9 simply reports all three.
    const struct
    {
        int orderingMode;
        std::uint32_t contacts;
        std::vector<int> reported; // indices into `distances`
    } cases[] = {{1, 1, {0}}, {2, 3, {0, 1, 2}}, {2, 2, {0, 1}}, {2, 9, {0, 1, 2}}};
    // Sorted from near to far and matching the indices of `apis`, so one index gives both the
    // expected distance and the expected shape.
    const float distances[] = {2, 5, 7};
    // Arrival order 7, 2, 5: the nearest is neither first nor last in.
    Ode::CGeometry* boxes[] = {Box("far", 7, &apis[2]), Box("near", 2, &apis[0]), Box("middle", 5, &apis[1])};
    CRay_* ray = Ray(false);
    for (const auto& c : cases)
    {
        recorder.calls.clear();
        recorder.events.clear();
        ray->SetOrderingMode(c.orderingMode);
        ray->SetForce(Ogre::Vector3::ZERO, c.contacts, 1);
        // Each call only gathers a hit, in the arrival order of the array; nothing is reported
        // yet.
        for (Ode::CGeometry* box : boxes)
            ray->GetGeometry().Collide(*box, application);
        ASSERT_EQ(ray->GetHitCount(), 3u);
        // An empty list adds no shapes, so this orders and reports what was gathered and then
        // empties the store. The next case relies on starting again from zero hits.
        ray->CastAgainst({}, application);
        EXPECT_EQ(ray->GetHitCount(), 0u);
        // An ASSERT, because the loop below indexes the lists by the expected count.
        ASSERT_EQ(recorder.events.size(), c.reported.size()) << c.orderingMode << "/" << c.contacts;
        ASSERT_EQ(recorder.calls.size(), c.reported.size());
        for (std::size_t i = 0; i < c.reported.size(); ++i)
        {
            const int box = c.reported[i];
            EXPECT_NEAR(recorder.events[i].x, distances[box], 1e-4) << i;
            EXPECT_NEAR(recorder.calls[i].x, distances[box], 1e-4) << i;
            EXPECT_EQ(recorder.events[i].id, 34);
            EXPECT_EQ(recorder.events[i].shape, &apis[box]);
        }
    }
}

TEST_F(RaysAndTriggersTest, OnlyAutomaticRaysAreCastBeforeAStep)
{
    Box("near", 2, &apis[0]);
    CRay_* ray = Ray(false);
    application.PreStep(0.01);
    EXPECT_TRUE(recorder.events.empty());
    // The second ray uses the same name, so the first has to go before it is added.
    application.GetRaysManager().RemoveRay("ray");
    ray = Ray(true);
    application.PreStep(0.01);
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_NEAR(recorder.events[0].x, 2, 1e-4);
    EXPECT_EQ(ray->GetHitCount(), 0u);
}

TEST_F(RaysAndTriggersTest, ATriggerReportsOnlyMaskedShapesAndAtMostItsAttempts)
{
    // A contact counts when mask and flags share a bit: 1 & 2 is 0 and reports nothing, 3 & 2 is 2
    // and reports all three. A maximum of 0 sets no limit, while a maximum of 2 drops the third
    // contact.
    const struct
    {
        std::uint32_t mask;
        std::uint32_t flags;
        std::int16_t maximum;
        int contacts;
        int reports;
    } cases[] = {{0xffffffffu, 0, 0, 1, 0}, {1, 2, 0, 1, 0}, {0, 0xffffffffu, 0, 1, 0},
                 {3, 2, 0, 3, 3},           {1, 1, 2, 3, 2}};
    Ode::CGeometry* watched = Box("watched", 0, &apis[0]);
    // Not added to the application, so it stays owned by this test and takes part only through the
    // contacts built by hand.
    std::unique_ptr<Ode::CGeometry> ball(new Ode::CSphereGeometry(1));
    ball->SetPosition(Ogre::Vector3(0.5f, 0, 0.9f));
    ball->SetApiLink(&apis[1]);
    int index = 0;
    for (const auto& c : cases)
    {
        const std::string name = "trigger" + std::to_string(index++);
        CTrigger_* trigger = application.GetTriggersManager().AddTrigger(name, watched);
        // Links the shape to its trigger, so that a contact handed to the application reaches it.
        watched->SetTrigger(trigger);
        trigger->SetMask(c.mask);
        trigger->SetMaximumAttempts(c.maximum);
        trigger->SetListener(&recorder);
        trigger->SetEventReceiver(&recorder);
        ball->SetTriggerFlags(c.flags);
        recorder.events.clear();
        recorder.calls.clear();
        for (int i = 0; i < c.contacts; ++i)
        {
            Ode::CContact contact(watched, ball.get(), dContactGeom{});
            // A trigger's contact never becomes a contact joint, reported or not.
            EXPECT_FALSE(application.Collision(&contact)) << index;
        }
        ASSERT_EQ(static_cast<int>(recorder.events.size()), c.reports) << index;
        EXPECT_EQ(static_cast<int>(recorder.calls.size()), c.reports) << index;
        // Only reported contacts are counted; those stopped by the mask or the maximum leave the
        // number alone.
        EXPECT_EQ(trigger->GetAttempts(), c.reports) << index;
        for (int i = 0; i < c.reports; ++i)
        {
            EXPECT_EQ(recorder.events[i].id, 32);
            // The type carries the number of reports made before this one, so it starts at 0.
            EXPECT_EQ(recorder.events[i].type, static_cast<unsigned int>(i));
            EXPECT_EQ(recorder.events[i].shape, &apis[1]);
        }
        application.GetTriggersManager().RemoveTrigger(name);
        // No shape keeps a link to a destroyed trigger.
        EXPECT_EQ(watched->GetTrigger(), nullptr) << index;
    }
}

TEST_F(RaysAndTriggersTest, WithoutAMaximumTheAttemptsCountRestartsFromZeroPast32767)
{
    Ode::CGeometry* watched = Box("watched", 0, nullptr);
    Ode::CGeometry* other = Box("other", 3, nullptr);
    other->SetTriggerFlags(1);
    CTrigger_* trigger = application.GetTriggersManager().AddTrigger("t", watched);
    const Ode::CContact contact(watched, other, dContactGeom{});
    // 32767 is the largest signed 16-bit value. The count reaches it exactly, and one more contact
    // brings 0 instead of a negative number.
    for (int i = 0; i < 32767; ++i)
        trigger->OnContact(other, contact);
    EXPECT_EQ(trigger->GetAttempts(), 32767);
    trigger->OnContact(other, contact);
    EXPECT_EQ(trigger->GetAttempts(), 0);
}

TEST_F(RaysAndTriggersTest, AReportRaisedDuringAnotherKeepsEachEventItsOwn)
{
    // At x = 20 it lies beyond the ten-long ray.
    Ode::CGeometry* watched = Box("watched", 20, &apis[1]);
    Ode::CGeometry* near = Box("near", 2, &apis[0]);
    near->SetTriggerFlags(1);
    CTrigger_* trigger = application.GetTriggersManager().AddTrigger("t", watched);
    watched->SetTrigger(trigger);
    trigger->SetEventReceiver(&recorder);
    CRay_* ray = Ray(false);
    bool nested = false;
    // The ray's receiver hears a trigger report while handling the ray's own.
    recorder.during = [&] {
        // The trigger reports to this same recorder, which runs the hook again. Without the guard
        // each nested report would raise another without end.
        if (nested)
            return;
        nested = true;
        trigger->OnContact(near, Ode::CContact(watched, near, dContactGeom{}));
    };
    EXPECT_TRUE(ray->CastAgainstOne(*near, application));
    ASSERT_EQ(recorder.events.size(), 2u);
    // The trigger's report comes first because it finished while the ray's was still waiting to be
    // stored.
    EXPECT_EQ(recorder.events[0].id, 32);
    // The ray's event still carries the ray's hit after the nested report.
    EXPECT_EQ(recorder.events[1].id, 34);
    EXPECT_EQ(recorder.events[1].shape, &apis[0]);
    // The shape is the same in both reports, so the position decides: the nested contact was
    // zeroed and has x = 0, while the ray's hit is at 2.
    EXPECT_NEAR(recorder.events[1].x, 2, 1e-4);
}

}
