// The trigger areas' events against a reference that walks: enter, inside
// and leave once each, the round area beside the box areas at their edges,
// a disabled trigger, Fire, the reference found by name (an actor, else a
// camera) and let go when it goes, the radius text, the sound volume's box
// test and preset, and the map exit: its place in the scene's save and its
// note of the player's unit standing in it.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/UnitPartsFakes.h"

#include "game/world/actors/ActorBoxTriggers.h"
#include "game/world/actors/ActorLoadMapTrigger.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/BaseUnit.h"

#include "logic/Actor.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/graphics/StubCamera.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneMath::CVector3;

/// A logic module that finds the actors the test names (code 5 for others).
class CTriggerReferences : public CStubLogicInterface
{
public:
    TorvaneApi::IActor* ActorGet(const std::string& name) override
    {
        // Counted before the search, so a name that is not found counts as a look-up too. The
        // reference test compares this number before and after two updates.
        ++lookUps;
        const auto found = actors.find(name);
        // An unknown name ends in an exception rather than in null, so a trigger has to get past
        // that exception before it can try the camera of the same name.
        if (found == actors.end())
            throw Core::CCoreException(5, "No actor " + name, "CTriggerReferences::ActorGet", "TriggerEventsTest", __LINE__);
        return found->second;
    }

    // Borrowed pointers: an actor that is destroyed during a test has to be erased here first, or
    // a later look-up would hand out a dead one.
    std::map<std::string, TorvaneApi::IActor*> actors;
    int lookUps = 0;
};

/// A camera standing where the test puts it.
class CReferenceCamera : public CStubCamera
{
public:
    TorvaneMath::CVector3 GetWorldPosition() override { return at; }
    CVector3 at;
};

/// A graphics module with one camera, "Overview" (code 5 for others).
class COverviewGraphics : public CStubGraphicsInterface
{
public:
    TorvaneApi::ICamera* CameraGet(std::string name) override
    {
        // Refuses in the same way as the logic module above, so a name that neither of them knows
        // runs into two exceptions in one search.
        if (name != "Overview")
            throw Core::CCoreException(5, "No camera " + name, "COverviewGraphics::CameraGet", "TriggerEventsTest", __LINE__);
        return &camera;
    }
    CReferenceCamera camera;
};

/// An actor that notes the events that reach it.
class CAreaListener : public Axilane::CActor
{
public:
    explicit CAreaListener(const std::string& name) : CActor(name, nullptr, "Marker", nullptr) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        // Only the id is kept, and the event goes no further. The list therefore shows what
        // reached this actor and in which order, repeats included.
        noted.push_back(event->GetID());
        return 0;
    }
    std::vector<int> noted;
};

/// A trigger of class T that notes the area events raised on it.
template <class T>
class TNotingTrigger : public T
{
public:
    explicit TNotingTrigger(const std::string& type) : T("Gate", nullptr, type, nullptr) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        // Noted before the trigger's own class handles it. The base call stays in place, so
        // listening in does not replace what the trigger does with its events.
        noted.push_back(event->GetID());
        return T::RaiseEvent(event);
    }
    std::vector<int> noted;
};

/// A trigger of one kind, as a test builds it.
struct SAreaKind
{
    const char* type;
    // A plain function pointer, which the lambdas of the table below can convert to because they
    // capture nothing. The list comes back through a reference to a pointer, since the returned
    // base type no longer shows that the trigger has one.
    std::unique_ptr<CActorTrigger> (*make)(std::vector<int>*& noted);
};

// Builds the noting variant of T and gives it back as a CActorTrigger, so that the tests can run
// one loop over all kinds.
template <class T>
std::unique_ptr<CActorTrigger> MakeNotingTrigger(const char* type, std::vector<int>*& noted)
{
    auto trigger = std::make_unique<TNotingTrigger<T>>(type);
    // Points into the trigger itself, so it is valid only while that trigger lives. Moving the
    // unique_ptr out does not move the object, and the address stays right.
    noted = &trigger->noted;
    return trigger;
}

// The order matters: tests take the round trigger as entry 0 and the sound volume as entry 3. A
// new kind belongs at the end, and it also joins the loops of the walk and edge tests, which treat
// every type but "RoundTrigger" as a box.
const SAreaKind kAreaKinds[] = {
    {"RoundTrigger", [](std::vector<int>*& noted) { return MakeNotingTrigger<CActorTrigger>("RoundTrigger", noted); }},
    {"BoxTrigger", [](std::vector<int>*& noted) { return MakeNotingTrigger<CActorBoxTrigger>("BoxTrigger", noted); }},
    {"SafeHeavenTrigger",
     [](std::vector<int>*& noted) { return MakeNotingTrigger<CActorSafeHeavenTrigger>("SafeHeavenTrigger", noted); }},
    {"SoundEffectVolume", [](std::vector<int>*& noted) { return MakeNotingTrigger<CActorSoundVolume>("SoundEffectVolume", noted); }},
};

// Wires one watched actor, "Player", and one camera into the interfaces the triggers look things
// up in. Each test places a trigger, moves the reference and reads the ids raised by a single
// update.
class TriggerEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apis.logic = &logic;
        apis.graphics = &graphics;
        logic.actors["Player"] = &player;
    }

    /// A trigger of the kind at (10, 0, 10), radius 5, watching "Player".
    std::unique_ptr<CActorTrigger> Place(const SAreaKind& kind)
    {
        // Also turns `noted` to the new trigger's list, so StepTo reports on the trigger placed
        // last. With two alive at once, the events of the earlier one would go unread.
        std::unique_ptr<CActorTrigger> trigger = kind.make(noted);
        trigger->SetPosition(CVector3(10.0f, 0.0f, 10.0f));
        return trigger;
    }

    /// Moves the player to `at`, updates the trigger and gives the events the update raised.
    std::vector<int> StepTo(CActorTrigger& trigger, const CVector3& at)
    {
        player.SetPosition(at);
        // Emptied before the update, so the result holds the events of this step alone. `noted` is
        // null until Place has run, which makes Place a precondition of StepTo.
        noted->clear();
        trigger.Update(40);
        // Returned as a copy, because the next step clears the list.
        return *noted;
    }

    GameFaceFakes::CHandedApis apis;
    CTriggerReferences logic;
    COverviewGraphics graphics;
    CAreaListener player{"Player"};
    std::vector<int>* noted = nullptr;
};

const std::vector<int> kNoEvents;
// The ids behind these names are 120 for enter and 121 for leave, which the owner checks below
// spell out as numbers.
const std::vector<int> kEnterEvents{CActorTrigger::kEnterEvent};
const std::vector<int> kInsideEvents{CActorTrigger::kInsideEvent};
const std::vector<int> kLeaveEvents{CActorTrigger::kLeaveEvent};

TEST_F(TriggerEventsTest, AWalkThroughTheAreaRaisesEnterOnceInsideWhileThereAndLeaveOnceAndTheOwnerHearsEnterAndLeave)
{
    // One walk serves round and box areas alike because its points keep clear of the edges. For
    // instance (12, 0, 8) is about 2.83 from the centre, inside both, and (-5, 0, 10) is 15 away,
    // outside both. That last pair also goes from enter straight to leave with no inside event
    // between them.
    for (const SAreaKind& kind : kAreaKinds)
    {
        SCOPED_TRACE(kind.type);
        std::unique_ptr<CActorTrigger> trigger = Place(kind);
        CAreaListener owner("Owner");
        owner.ComponentAdd(trigger.get());
        const struct
        {
            CVector3 at;
            // A reference to one of the constants above, which outlive the table, so no list is
            // copied per row.
            const std::vector<int>& events;
        } walk[] = {
            {CVector3(30.0f, 0.0f, 10.0f), kNoEvents},   {CVector3(11.0f, 0.0f, 10.0f), kEnterEvents},
            {CVector3(9.0f, 0.0f, 11.0f), kInsideEvents},  {CVector3(10.0f, 0.0f, 10.0f), kInsideEvents},
            {CVector3(30.0f, 0.0f, 10.0f), kLeaveEvents},  {CVector3(40.0f, 0.0f, 10.0f), kNoEvents},
            {CVector3(12.0f, 0.0f, 8.0f), kEnterEvents},   {CVector3(-5.0f, 0.0f, 10.0f), kLeaveEvents},
        };
        for (const auto& step : walk)
            EXPECT_EQ(step.events, StepTo(*trigger, step.at)) << step.at.x << ", " << step.at.z;
        EXPECT_EQ((std::vector<int>{120, 121, 120, 121}), owner.noted) << "the owner hears no inside events";
        // Taken off by hand while both still live. The owner is declared after the trigger and so
        // is destroyed first, and it should not go with the trigger still in its list.
        owner.ComponentRemove(trigger.get());
    }
}

// The round area compares the distance with a strict "nearer than", the box compares each axis
// with the half edge included. At offset (4, 0, 4) the distance is about 5.66, beyond the radius
// of 5, while each axis stays within 5, so only the box holds it. At (5, 0, 0) the two differ by
// the edge rule alone.
TEST_F(TriggerEventsTest, TheRoundAreaIsWithinTheRadiusAndABoxWithoutNodeIsTheCubeOfThatHalfEdgeFacesIncluded)
{
    // From the trigger's centre (10, 0, 10), radius 5.
    const struct
    {
        CVector3 offset;
        bool round;
        bool box;
    } cases[] = {
        {CVector3(4.9f, 0.0f, 0.0f), true, true},     // near the edge on an axis
        {CVector3(5.0f, 0.0f, 0.0f), false, true},    // on the sphere: not nearer than the radius; on a face
        {CVector3(4.0f, 0.0f, 4.0f), false, true},    // towards a corner
        {CVector3(4.9f, 4.9f, 4.9f), false, true},    // by the corner itself
        {CVector3(0.0f, 5.1f, 0.0f), false, false},   // above both
        {CVector3(-3.0f, 0.0f, 3.0f), true, true},
    };
    for (const auto& one : cases)
    {
        SCOPED_TRACE(std::to_string(one.offset.x) + ", " + std::to_string(one.offset.y) + ", " +
                     std::to_string(one.offset.z));
        for (const SAreaKind& kind : kAreaKinds)
        {
            // A fresh trigger for each case, asked directly without an update, so the answer
            // depends on the positions and on no earlier enter or leave.
            std::unique_ptr<CActorTrigger> trigger = Place(kind);
            player.SetPosition(CVector3(10.0f, 0.0f, 10.0f) + one.offset);
            const bool box = std::string(kind.type) != "RoundTrigger";
            EXPECT_EQ(box ? one.box : one.round, trigger->IsReferenceInside()) << kind.type;
        }
    }
}

// A disabled update neither raises events nor changes what the trigger remembers. Both halves
// follow from this: it first still believes the reference is outside, and later still believes it
// is inside.
TEST_F(TriggerEventsTest, ADisabledTriggerRaisesNothingAndOnceEnabledAgainReportsWhereTheReferenceIsNow)
{
    std::unique_ptr<CActorTrigger> trigger = Place(kAreaKinds[0]);
    CAreaListener owner("Owner");
    owner.ComponentAdd(trigger.get());
    trigger->Enabled = false;
    EXPECT_EQ(kNoEvents, StepTo(*trigger, CVector3(10.0f, 0.0f, 10.0f)));
    EXPECT_EQ(kNoEvents, StepTo(*trigger, CVector3(11.0f, 0.0f, 10.0f)));
    trigger->Enabled = true;
    EXPECT_EQ(kEnterEvents, StepTo(*trigger, CVector3(11.0f, 0.0f, 10.0f))) << "it had not seen the reference come in";
    trigger->Enabled = false;
    EXPECT_EQ(kNoEvents, StepTo(*trigger, CVector3(50.0f, 0.0f, 10.0f)));
    EXPECT_EQ(kNoEvents, StepTo(*trigger, CVector3(10.0f, 0.0f, 10.0f)));
    trigger->Enabled = true;
    EXPECT_EQ(kInsideEvents, StepTo(*trigger, CVector3(10.0f, 0.0f, 10.0f))) << "the walk out and back went unseen";
    EXPECT_EQ((std::vector<int>{120}), owner.noted);
    owner.ComponentRemove(trigger.get());
}

TEST_F(TriggerEventsTest, FireRaisesEnterOnceAndMarksTheTriggerSoTheNextUpdateInsideIsNoSecondEnter)
{
    std::unique_ptr<CActorTrigger> trigger = Place(kAreaKinds[0]);
    CAreaListener owner("Owner");
    owner.ComponentAdd(trigger.get());
    // Put inside before Fire is called, because the trigger is now marked as entered and an update
    // with the player outside would raise leave instead of inside.
    player.SetPosition(CVector3(10.0f, 0.0f, 10.0f));
    EXPECT_FALSE(trigger->Fired);
    trigger->Fire();
    // Fire and Update share this mark. Update takes a set mark as "was inside", which is why the
    // next step gives inside and the one after it a normal leave.
    EXPECT_TRUE(trigger->Fired);
    EXPECT_EQ(kEnterEvents, *noted);
    EXPECT_EQ(kInsideEvents, StepTo(*trigger, CVector3(10.0f, 0.0f, 10.0f)));
    EXPECT_EQ(kLeaveEvents, StepTo(*trigger, CVector3(50.0f, 0.0f, 10.0f)));
    EXPECT_EQ((std::vector<int>{120, 121}), owner.noted);
    owner.ComponentRemove(trigger.get());
}

TEST_F(TriggerEventsTest, TheReferenceIsTheActorOfItsNameElseTheCameraAndOneThatGoesCountsAsLeaving)
{
    std::unique_ptr<CActorTrigger> trigger = Place(kAreaKinds[0]);
    EXPECT_EQ("Player", trigger->GetPropertyValue("Actor_reference")) << "the default reference";
    auto walker = std::make_unique<CAreaListener>("Walker");
    walker->SetPosition(CVector3(10.0f, 0.0f, 10.0f));
    logic.actors["Walker"] = walker.get();
    player.SetPosition(CVector3(50.0f, 0.0f, 10.0f));

    trigger->SetPropertyValue("Actor_reference", "Walker");
    noted->clear();
    trigger->Update(40);
    EXPECT_EQ(kEnterEvents, *noted);
    EXPECT_EQ(walker.get(), trigger->FindReference());
    // Taken after the update that found the walker, so the two updates that follow must not add to
    // it.
    const int lookUps = logic.lookUps;
    trigger->Update(40);
    trigger->Update(40);
    EXPECT_EQ(lookUps, logic.lookUps) << "a reference once found is watched, not looked up by name";

    // The walker goes: it is never read again, and the trigger sees it leave.
    logic.actors.erase("Walker");
    // Erased from the map first, then destroyed. The trigger still remembers the walker as inside,
    // so the next update has to notice that it is gone without touching it, and raise leave.
    walker.reset();
    noted->clear();
    trigger->Update(40);
    EXPECT_EQ(kLeaveEvents, *noted);
    EXPECT_EQ(nullptr, trigger->FindReference());

    // No actor of the name: the camera of that name.
    graphics.camera.at = CVector3(50.0f, 0.0f, 50.0f);
    // The camera starts far off, so the change of name raises nothing by itself. Moved to (12, 1,
    // 10) it is about 2.24 from the centre, within 5, and counts as entering just as an actor
    // would.
    trigger->SetPropertyValue("Actor_reference", "Overview");
    noted->clear();
    trigger->Update(40);
    EXPECT_EQ(kNoEvents, *noted);
    graphics.camera.at = CVector3(12.0f, 1.0f, 10.0f);
    trigger->Update(40);
    EXPECT_EQ(kEnterEvents, *noted);

    // Neither: nothing is inside.
    trigger->SetPropertyValue("Actor_reference", "Nobody");
    // The camera was inside when the name changed. A reference that cannot be found counts as
    // outside, so this update still closes the visit with a leave.
    noted->clear();
    trigger->Update(40);
    EXPECT_EQ(kLeaveEvents, *noted);
    EXPECT_FALSE(trigger->IsReferenceInside());
}

TEST_F(TriggerEventsTest, TheRadiusTextSizesTheAreaAndOneThatIsNoFiniteNonNegativeNumberHoldsNothing)
{
    std::unique_ptr<CActorTrigger> trigger = Place(kAreaKinds[0]);
    // 7 away from the centre: outside the starting radius of 5, inside one of 7.5.
    player.SetPosition(CVector3(17.0f, 0.0f, 10.0f));
    EXPECT_FALSE(trigger->IsReferenceInside());
    trigger->SetPropertyValue("Radius", "7.5");
    EXPECT_FLOAT_EQ(7.5f, trigger->GetRadius());
    EXPECT_TRUE(trigger->IsReferenceInside());
    for (const char* bad : {"-1", "nan", "inf", "wide", ""})
    {
        trigger->SetPropertyValue("Radius", bad);
        // At the very centre, where any positive radius would hold the player, so the refusal can
        // come only from the radius. A test on squared distances alone would let -1 in, as 0 is
        // less than 1, and "inf" would hold everything.
        player.SetPosition(CVector3(10.0f, 0.0f, 10.0f));
        EXPECT_FALSE(trigger->IsReferenceInside()) << '"' << bad << '"';
    }
    trigger->SetPropertyValue("Radius", "0");
    EXPECT_FALSE(trigger->IsReferenceInside()) << "a point is not nearer than a radius of 0";
}

TEST_F(TriggerEventsTest, TheSoundVolumesBoxTestHoldsWhileThePlayerIsInsideAndItNamesItsPreset)
{
    // This test asks the volume directly and raises no events, so the list is dropped. The
    // fixture's own `noted` stays null here and StepTo cannot be used.
    std::vector<int>* unused = nullptr;
    std::unique_ptr<CActorTrigger> made = kAreaKinds[3].make(unused);
    auto* volume = dynamic_cast<CActorSoundVolume*>(made.get());
    ASSERT_NE(nullptr, volume);
    EXPECT_EQ("", volume->GetEffectPreset());
    volume->SetPropertyValue("Effect_preset", "Cave");
    EXPECT_EQ("Cave", volume->GetEffectPreset());
    volume->SetPosition(CVector3(0.0f, 0.0f, 0.0f));
    volume->SetPropertyValue("Radius", "2");
    // With radius 2 around the origin the box runs from -2 to 2 on each axis. The z of 2.0 lies on
    // a face and still counts, while the x of 2.1 below is outside.
    player.SetPosition(CVector3(1.9f, -1.9f, 2.0f));
    EXPECT_TRUE(volume->HoldsPlayer());
    player.SetPosition(CVector3(2.1f, 0.0f, 0.0f));
    EXPECT_FALSE(volume->HoldsPlayer());
}

TEST(LoadMapTriggerTest, AMapExitJoinsTheScenesSaveAndLeavesItAtTheScenesEndOrItsOwn)
{
    // Declared before the exit, so it outlives it on every way out of the test. The exit is held
    // by pointer so that it can be destroyed halfway through.
    CLoadSaveManager saves;
    auto exit = std::make_unique<CActorLoadMapTrigger>("Exit", nullptr, "LoadMapTrigger", nullptr);
    EXPECT_FALSE(exit->IsSubwayTrigger());
    exit->SetPropertyValue("Is_subway_trigger", "True");
    EXPECT_TRUE(exit->IsSubwayTrigger());

    exit->RegisterSaves(saves);
    EXPECT_EQ(&saves, exit->GetOwner());
    EXPECT_EQ(1u, saves.GetObjects().size());
    exit->ReleaseFromScene();
    EXPECT_EQ(nullptr, exit->GetOwner());
    EXPECT_TRUE(saves.GetObjects().empty());
    exit->ReleaseFromScene();   // a second release finds nothing to let go of

    // Taken down while registered: the manager does not keep it.
    exit->RegisterSaves(saves);
    // The exit has to sign itself off as it is destroyed, or the manager would be left with a
    // pointer to a dead object at the next save.
    exit.reset();
    EXPECT_TRUE(saves.GetObjects().empty());
}

TEST(LoadMapTriggerTest, EachUpdateNotesWhetherThePlayersUnitStandsInTheExitsBox)
{
    CActorLoadMapTrigger exit("Exit", nullptr, "LoadMapTrigger", nullptr);
    exit.SetPosition(CVector3(3.0f, 0.0f, 3.0f));
    exit.Update(40);
    EXPECT_FALSE(exit.IsPlayerInside()) << "no scene";
    // Made only after the first update, so that update runs with no scene and the next one with a
    // scene that has no player's unit yet. Both must leave the note at false.
    UnitPartsFakes::CScene scene;
    exit.Update(40);
    EXPECT_FALSE(exit.IsPlayerInside()) << "no player's unit";
    CBaseUnit hero("Hero", nullptr, "BaseUnit", nullptr);
    scene.player = &hero;
    // Without a node the box is the unit box around the exit.
    const std::pair<CVector3, bool> places[] = {
        {CVector3(3.4f, 0.4f, 2.6f), true},
        {CVector3(3.6f, 0.0f, 3.0f), false},
        {CVector3(3.0f, 0.5f, 3.0f), true},   // on a face
    };
    // The half edge is 0.5, so the box spans 2.5 to 3.5 in x and z and -0.5 to 0.5 in y. An x of
    // 3.6 is out, and a y of exactly 0.5 is in.
    for (const auto& one : places)
    {
        hero.SetPosition(one.first);
        // IsPlayerInside gives what the last update noted, so each move needs an update before it
        // is asked.
        exit.Update(40);
        EXPECT_EQ(one.second, exit.IsPlayerInside()) << one.first.x << ", " << one.first.y << ", " << one.first.z;
    }
}

}
