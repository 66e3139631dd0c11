// The planner base: a kind's sensories and states built on Init with the
// unit, run on every update and on the planner's re-plan timer, the four
// notifications reaching each of them, a release from inside a walk, and
// the order it follows handed over and freed.

#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/units/BaseUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CAIPlanner;

/// What the parts of the test's planner heard, in order.
using Heard = std::vector<std::string>;

/// A sensory that notes every call; it may release its planner on an update.
class NotingSensory : public Ashgrave::CAISensory
{
public:
    NotingSensory(CAIPlanner* thePlanner, const std::string& theName, Heard& theHeard)
        : CAISensory(thePlanner, theName), heard(theHeard)
    {
    }
    // Runs before the base part is destroyed, so the inherited name can still be read. The log has
    // to outlive the planner, which is why the tests declare it first.
    ~NotingSensory() override { heard.push_back(name + " gone"); }
    void Update(int ms) override
    {
        heard.push_back(name + " update " + std::to_string(ms));
        if (releaseOnUpdate)
            Release();
    }
    void OnItemTaken(TorvaneApi::IActor*) override { heard.push_back(name + " item"); }
    void OnUnitDied(TorvaneApi::IActor*) override { heard.push_back(name + " died"); }
    void OnUnitFainted(TorvaneApi::IActor*) override { heard.push_back(name + " fainted"); }
    void OnAIEvent(int value) override
    {
        heard.push_back(name + " event " + std::to_string(value));
        if (releaseOnEvent)
            Release();
    }
    /// Releases the planner and goes on: the sensory must still be there.
    void Release()
    {
        // The planner is still walking its sensories here, so it must put off deleting them. If it
        // freed this one at once, the next line would write through a dead object.
        planner->Release();
        heard.push_back(name + " went on");
    }

    Heard& heard;
    bool releaseOnUpdate = false;
    bool releaseOnEvent = false;
};

/// A planner state that notes every call.
class NotingState : public Ashgrave::CAIPlannerState
{
public:
    NotingState(CAIPlanner* thePlanner, const std::string& theName, Heard& theHeard)
        : CAIPlannerState(thePlanner, theName), heard(theHeard)
    {
    }
    ~NotingState() override { heard.push_back(GetName() + " gone"); }
    void Update(int ms) override { heard.push_back(GetName() + " plans " + std::to_string(ms)); }
    void OnItemTaken(TorvaneApi::IActor*) override { heard.push_back(GetName() + " item"); }
    void OnUnitDied(TorvaneApi::IActor*) override { heard.push_back(GetName() + " died"); }
    void OnUnitFainted(TorvaneApi::IActor*) override { heard.push_back(GetName() + " fainted"); }
    void OnAIEvent(int value) override { heard.push_back(GetName() + " event " + std::to_string(value)); }

    Heard& heard;
};

/// A planner kind of two sensories and two states, entering the first state.
class KindPlanner : public CAIPlanner
{
public:
    explicit KindPlanner(Heard& theHeard) : heard(theHeard) {}
    // Drops the parts while the object is still a KindPlanner, since virtual calls made from the
    // base destructor no longer reach this class. After a test has released the planner itself
    // this is a second release, so releasing twice must be harmless.
    ~KindPlanner() override { Release(); }
    // Borrowed from the planner, which owns the sensory. It dangles after a release, and a new
    // Init points it at the new sensory.
    NotingSensory* eyes = nullptr;

protected:
    void BuildSensories() override
    {
        auto sensory = std::make_unique<NotingSensory>(this, "eyes", heard);
        // Taken before the move below, which leaves the unique_ptr empty.
        eyes = sensory.get();
        AddSensory(std::move(sensory));
        AddSensory(std::make_unique<NotingSensory>(this, "ears", heard));
        // A null sensory must be ignored: the count stays at 2 after Init.
        AddSensory(nullptr);
    }
    void BuildStates() override
    {
        // AddPlannerState takes ownership of the raw pointer, even of a state it refuses. This
        // first "idle" is accepted, so the pointer is still good for InitilizeStates.
        auto* idle = new NotingState(this, "idle", heard);
        AddPlannerState(idle);
        AddPlannerState(new NotingState(this, "hunt", heard));
        AddPlannerState(new NotingState(this, "idle", heard));   // a name taken: refused and deleted
        InitilizeStates(idle);
    }

private:
    Heard& heard;
};

TEST(AIPlannerTest, InitBuildsTheKindsPartsForTheUnitAndEveryNotificationReachesEachOfThem)
{
    Heard heard;
    Ashgrave::CBaseUnit unit("Unit", nullptr, "TeammateUnit", nullptr);
    KindPlanner planner(heard);
    planner.Init(&unit);
    EXPECT_EQ(&unit, planner.GetOwner());
    EXPECT_EQ(2u, planner.GetSensoryCount());
    EXPECT_NE(nullptr, planner.GetSensory("ears"));
    EXPECT_EQ(nullptr, planner.GetSensory("nose"));
    EXPECT_EQ(Heard{"idle gone"}, heard) << "the refused state is deleted";
    heard.clear();

    Axilane::CActor other("Other", nullptr, "EnemyUnit", nullptr);
    struct SCase
    {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*notify)(CAIPlanner&, TorvaneApi::IActor*);
        const char* word;
    };
    const SCase cases[] = {
        {"item", [](CAIPlanner& p, TorvaneApi::IActor* a) { p.OnItemTaken(a); }, "item"},
        {"died", [](CAIPlanner& p, TorvaneApi::IActor* a) { p.OnUnitDied(a); }, "died"},
        {"fainted", [](CAIPlanner& p, TorvaneApi::IActor* a) { p.OnUnitFainted(a); }, "fainted"},
        {"event", [](CAIPlanner& p, TorvaneApi::IActor*) { p.OnAIEvent(7); }, "event 7"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        heard.clear();
        c.notify(planner, &other);
        const std::string word = c.word;
        // Sensories hear first, then states, each in the order they were added. "hunt" hears it
        // too although "idle" is the current state: notifications are not limited to the current
        // one, unlike planning.
        EXPECT_EQ((Heard{"eyes " + word, "ears " + word, "idle " + word, "hunt " + word}), heard);
    }
    planner.OnEvent("first", "second");   // the hook does nothing

    heard.clear();
    planner.Init(&unit);
    // The first four entries are the old set going, states before sensories. The fifth is the
    // duplicate "idle" refused while the new set is built.
    EXPECT_EQ((Heard{"idle gone", "hunt gone", "eyes gone", "ears gone", "idle gone"}), heard)
        << "a second Init starts from a fresh set";
    EXPECT_EQ(2u, planner.GetSensoryCount());
}

TEST(AIPlannerTest, SensoriesLookOnEveryUpdateAndTheStatesReplanOnTheTimer)
{
    Heard heard;
    KindPlanner planner(heard);
    planner.Init(nullptr);
    planner.ReplanPeriod = 100;
    heard.clear();
    planner.Update(60);
    EXPECT_EQ((Heard{"eyes update 60", "ears update 60"}), heard);
    heard.clear();
    planner.Update(60);
    // 60 + 60 = 120 reaches the period of 100, so the current state plans and is given the whole
    // time gathered, not just the last 60. "hunt" is not current and stays silent.
    EXPECT_EQ((Heard{"eyes update 60", "ears update 60", "idle plans 120"}), heard);
    heard.clear();
    planner.Update(60);
    // Had the count run on it would stand at 180 and "idle" would plan again.
    EXPECT_EQ((Heard{"eyes update 60", "ears update 60"}), heard) << "the timer starts again";
}

TEST(AIPlannerTest, AReleaseFromInsideAWalkEndsTheWalkAndThenDropsEveryPart)
{
    for (bool onEvent : {false, true})
    {
        SCOPED_TRACE(onEvent);
        Heard heard;
        KindPlanner planner(heard);
        planner.Init(nullptr);
        // With no period to wait for, a missing "idle plans 10" below can only come from the walk
        // having ended.
        planner.ReplanPeriod = 0;
        heard.clear();
        if (onEvent)
        {
            planner.eyes->releaseOnEvent = true;
            planner.OnAIEvent(1);
            // "eyes" is the first to be told, so the absence of "ears event 1" and "idle event 1"
            // shows that the release stops the rest of the walk. "eyes went on" comes before any
            // "gone", so the parts are freed only once the call has returned.
            EXPECT_EQ((Heard{"eyes event 1", "eyes went on", "idle gone", "hunt gone", "eyes gone", "ears gone"}), heard);
        }
        else
        {
            planner.eyes->releaseOnUpdate = true;
            planner.Update(10);
            EXPECT_EQ((Heard{"eyes update 10", "eyes went on", "idle gone", "hunt gone", "eyes gone", "ears gone"}),
                      heard);
        }
        EXPECT_EQ(0u, planner.GetSensoryCount());
        EXPECT_EQ(nullptr, planner.GetCurrentState());
        heard.clear();
        // A released planner must still accept updates and notifications, and do nothing with
        // them.
        planner.Update(10);
        planner.OnUnitDied(nullptr);
        EXPECT_TRUE(heard.empty());
    }
}

/// An order that tells when it is freed.
class NotedOrder : public Ashgrave::CAITeammateCommandHold
{
public:
    explicit NotedOrder(int& theFreed) : freed(theFreed) {}
    ~NotedOrder() override { ++freed; }
    // Refers to the test's counter, which must outlive the planner because the last order is freed
    // in the planner's destructor.
    int& freed;
};

TEST(AIPlannerTest, ANewOrderFreesTheOneItReplacesAndThePlannerFreesTheLast)
{
    int freed = 0;
    {
        // Lives in an inner block so that its destructor has run before the final count is
        // checked. Orders need no Init.
        CAIPlanner planner;
        planner.SetCommand(std::make_unique<NotedOrder>(freed));
        EXPECT_EQ(5, planner.GetCommand()->GetCode());
        planner.SetCommand(std::make_unique<Ashgrave::CAITeammateCommandAttack>());
        // Only the replaced NotedOrder counts; the attack order freed two lines further on leaves
        // the counter at 1.
        EXPECT_EQ(1, freed);
        EXPECT_EQ(4, planner.GetCommand()->GetCode());
        planner.SetCommand(std::make_unique<NotedOrder>(freed));
        planner.Release();
        EXPECT_EQ(1, freed) << "a release keeps the order";
    }
    EXPECT_EQ(2, freed);
}

}
