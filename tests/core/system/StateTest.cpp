// State machines and the module clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <Core/LogicState.h>
#include <Core/Stateable.h>
#include <Core/TimeManager.h>

using namespace Core;

namespace
{

// The tests drive a CStateable machine over journalling states and compare the exact sequence of
// texts the states wrote. The fixture builds three states on the heap and hands them to the
// machine, whose ReleaseStates deletes them. Each state writes its line before calling the
// CLogicState method it overrides, so the journal shows call order as well as arguments. Most
// state tests start with InitilizeStates and then clear the journal, to leave the first Enter out
// of the comparison. The last two tests check CTimeManager alone, without the fixture.
std::string NameOf(const CLogicState* state)
{
    return state ? state->GetName() : "null";
}

/// A state that writes what happens to it into a shared journal.
class JournalState : public CLogicState
{
public:
    // theJournal is kept by reference and theDeleted by pointer, so both must outlive the state. A
    // null theDeleted means the destruction is not counted, as for states that live on a test's
    // stack.
    JournalState(const std::string& theName, std::vector<std::string>& theJournal, int* theDeleted = nullptr)
        : CLogicState(theName), journal(theJournal), deleted(theDeleted)
    {
    }
    ~JournalState() override
    {
        if (deleted)
            ++*deleted;
    }
    bool Enter(CLogicState* previous) override
    {
        // The flag is read before the base call, so the text shows it as the machine left it on
        // the way in.
        journal.push_back(GetName() + ".Enter(" + NameOf(previous) + (IsStateChanging() ? ") changing" : ")"));
        return CLogicState::Enter(previous);
    }
    bool Leave(CLogicState* next) override
    {
        journal.push_back(GetName() + ".Leave(" + NameOf(next) + (IsStateChanging() ? ") changing" : ")"));
        return CLogicState::Leave(next);
    }
    void Update(int ms) override
    {
        journal.push_back(GetName() + ".Update(" + std::to_string(ms) + ")");
        CLogicState::Update(ms);
    }
    bool Check() override { return done; }

    // What Check answers; a test sets it to let the machine go on to the next state at an update.
    bool done = false;

private:
    std::vector<std::string>& journal;
    int* deleted;
};

typedef std::vector<std::string> Journal;

class StateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = new JournalState("A", journal, &deleted);
        b = new JournalState("B", journal, &deleted);
        c = new JournalState("C", journal, &deleted);
        // A failed assertion ends SetUp here, and the test body is then not run with a machine
        // that is only partly filled.
        ASSERT_TRUE(machine.AddState(a));
        ASSERT_TRUE(machine.AddState(b));
        ASSERT_TRUE(machine.AddState(c));
    }
    // Deletes the states while journal and deleted still exist, since each destructor writes to
    // the counter. After a test that has released them itself, this deletes nothing more.
    void TearDown() override { machine.ReleaseStates(); }

    Journal journal;
    int deleted = 0;
    CStateable machine;
    JournalState* a = nullptr;
    JournalState* b = nullptr;
    JournalState* c = nullptr;
};

TEST_F(StateTest, MovingLeavesTheCurrentStateBeforeEnteringTheNext)
{
    EXPECT_EQ(nullptr, machine.GetCurrentState());
    machine.UpdateStates(10); // nothing to update yet
    ASSERT_TRUE(machine.InitilizeStates(a));
    EXPECT_TRUE(machine.MoveToState(b));
    EXPECT_TRUE(machine.MoveToState("C"));
    EXPECT_EQ(c, machine.GetCurrentState());
    EXPECT_FALSE(a->IsStateChanging());
    // The first Enter gets null because no state was current. Each move then gives a pair: Leave
    // names the state to come, Enter the state just left, both with the changing flag on.
    EXPECT_EQ((Journal{"A.Enter(null) changing", "A.Leave(B) changing", "B.Enter(A) changing", "B.Leave(C) changing",
                       "C.Enter(B) changing"}),
              journal);
}

TEST_F(StateTest, UnknownNameOrNullStateChangesNothing)
{
    machine.InitilizeStates(a);
    journal.clear();
    EXPECT_FALSE(machine.MoveToState("Z"));
    EXPECT_FALSE(machine.MoveToState("a")); // names are exact
    // MoveToState also takes a name, so the cast states that the pointer form is meant.
    EXPECT_FALSE(machine.MoveToState(static_cast<CLogicState*>(nullptr)));
    EXPECT_FALSE(machine.InitilizeStates(nullptr));
    EXPECT_EQ(a, machine.GetCurrentState());
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateTest, AddStateRefusesNullRepeatsAndTakenNames)
{
    std::vector<std::string> other;
    // The twin is a different object with a taken name, so only the name can cause the refusal. It
    // lives on the stack and must stay out of the machine, which deletes what it holds.
    JournalState twin("A", other);
    EXPECT_FALSE(machine.AddState(nullptr));
    EXPECT_FALSE(machine.AddState(a));
    EXPECT_FALSE(machine.AddState(&twin));
    EXPECT_EQ(b, machine.GetState("B"));
    EXPECT_EQ(nullptr, machine.GetState("Z"));
}

TEST_F(StateTest, UpdatesReachOnlyTheCurrentStateAndStopWhilePaused)
{
    machine.InitilizeStates(a);
    journal.clear();
    machine.UpdateStates(16);
    machine.PauseStates();
    EXPECT_TRUE(machine.IsPaused());
    machine.UpdateStates(17);
    machine.ResumeStates();
    machine.UpdateStates(18);
    EXPECT_EQ((Journal{"A.Update(16)", "A.Update(18)"}), journal);
    // 16 + 18 = 34: the 17 ms passed while paused are dropped, not made up for after the resume.
    EXPECT_EQ(34, a->GetElapsedTime());
}

TEST_F(StateTest, CheckMovesTheMachineToTheNextState)
{
    a->SetNextState(b);
    machine.InitilizeStates(a);
    journal.clear();
    machine.UpdateStates(5);
    EXPECT_EQ(a, machine.GetCurrentState()); // Check is false
    a->done = true;
    machine.UpdateStates(5);
    EXPECT_EQ(b, machine.GetCurrentState());
    // The current state is updated before its Check counts, so A gets a second Update in the very
    // call that leaves it. B is entered in that call but gets no Update until the next one.
    EXPECT_EQ((Journal{"A.Update(5)", "A.Update(5)", "A.Leave(B) changing", "B.Enter(A) changing"}), journal);

    b->done = true; // no next state: stays
    machine.UpdateStates(5);
    EXPECT_EQ(b, machine.GetCurrentState());
}

// Of the updates 1 to 4, the first and third reach the state; the second and fourth find it
// already run since its last Enter. The journal therefore holds two lines, while GetUpdateCount
// gives 1, because entering again starts the count afresh.
TEST_F(StateTest, ExecuteOnlyOnceUpdatesOncePerEntering)
{
    a->SetExecuteOnlyOnce(true);
    machine.InitilizeStates(a);
    machine.UpdateStates(1);
    machine.UpdateStates(2);
    machine.MoveToState(b);
    machine.MoveToState(a);
    machine.UpdateStates(3);
    machine.UpdateStates(4);
    int updates = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 or 0.
    for (const std::string& line : journal)
        updates += line.rfind("A.Update", 0) == 0;
    EXPECT_EQ(2, updates);
    EXPECT_EQ(1, a->GetUpdateCount());
}

TEST_F(StateTest, LinkedStatesRunUnderTheirParent)
{
    JournalState child("Child", journal);
    EXPECT_TRUE(a->AddLinkedState(&child));
    EXPECT_FALSE(a->AddLinkedState(&child));
    EXPECT_FALSE(a->AddLinkedState(a));
    EXPECT_FALSE(a->AddLinkedState(nullptr));
    EXPECT_TRUE(child.IsLinkedState());
    EXPECT_FALSE(a->IsLinkedState());
    EXPECT_EQ(1u, a->GetStates().size());

    machine.InitilizeStates(a);
    journal.clear();
    machine.UpdateStates(8);
    EXPECT_EQ((Journal{"A.Update(8)", "Child.Update(8)"}), journal);
    // TearDown deletes the parent after this body has ended and child is gone, so the parent must
    // not list it any longer.
    a->GetStates().clear(); // the child lives on this stack frame
}

TEST_F(StateTest, ReleaseDeletesTheAddedStatesAndStopsTheMachine)
{
    machine.InitilizeStates(a);
    // The copy is read before the release only; afterwards its pointers would refer to deleted
    // states.
    CStateable copy(machine); // copies share the state objects
    EXPECT_EQ(a, copy.GetCurrentState());
    EXPECT_EQ(b, copy.GetState("B"));

    machine.ReleaseStates();
    EXPECT_EQ(3, deleted);
    EXPECT_EQ(nullptr, machine.GetCurrentState());
    EXPECT_EQ(nullptr, machine.GetState("A"));
    journal.clear();
    machine.UpdateStates(1);
    EXPECT_TRUE(journal.empty());
    machine.ReleaseStates(); // nothing left to delete
    EXPECT_EQ(3, deleted);
}

TEST_F(StateTest, LogicStateCopyTakesEveryField)
{
    a->SetNextState(b);
    a->SetExecuteOnlyOnce(true);
    a->AddLinkedState(c);
    // The copy is a plain CLogicState made from the base part of a, so it neither journals nor
    // counts its destruction. It points to the same b and c, not to copies of them.
    CLogicState copy(*a);
    EXPECT_EQ("A", copy.GetName());
    EXPECT_EQ(b, copy.GetNextState());
    EXPECT_TRUE(copy.IsExecutingOnlyOnce());
    ASSERT_EQ(1u, copy.GetStates().size());
    EXPECT_EQ(c, copy.GetStates().front());
}

// A 32-bit -1 widened to 64 bits without its sign would read back as 4294967295.
TEST(TimeManagerTest, FixedFramerateIsSignExtended)
{
    CTimeManager time;
    EXPECT_EQ(TT_REALTIME, time.GetType());
    time.SetFixedFramerate(-1);
    EXPECT_EQ(int64_t(-1), time.GetFixedFramerate());
    time.SetFixedFramerate(25);
    EXPECT_EQ(int64_t(25), time.GetFixedFramerate());
}

TEST(TimeManagerTest, PausedClockStandsStillAndCopiesTakeEveryField)
{
    CTimeManager time;
    time.SetType(TT_FIXED);
    time.SetFixedFramerate(30);
    // The value needs more than 32 bits: cut to 32 it would be 705032704 and fail the comparison
    // below.
    time.SetCurrentTime(5000000000LL);
    time.Update();
    EXPECT_GE(time.GetTickCount(), 5000000000LL); // never goes back

    time.Pause();
    EXPECT_TRUE(time.IsPaused());
    time.SetCurrentTime(1234);
    time.Update();
    time.Update();
    // Equality can be asked for only while paused; a running clock may have moved on by an unknown
    // amount, hence the GE checks.
    EXPECT_EQ(1234, time.GetTickCount());

    CTimeManager copy(time);
    EXPECT_EQ(TT_FIXED, copy.GetType());
    EXPECT_EQ(30, copy.GetFixedFramerate());
    EXPECT_TRUE(copy.IsPaused());
    EXPECT_FALSE(copy.IsStopped());
    EXPECT_EQ(1234, copy.GetTickCount());

    time.Resume();
    EXPECT_FALSE(time.IsPaused());
    time.Update();
    EXPECT_GE(time.GetTickCount(), 1234);
}

}
