// The party's planners and states on a small path grid: the teammate
// planner's follow distances and evade threshold set from text, the party
// orders (attack, hold, regroup) taken up from either order slot and what
// each makes the teammate do, the goon's planner hold, the teammate's
// states and where each returns to, the NPC's walk cycle, and the main
// character's states and its planner stepping it back from an obstacle.

#include "tests/game/support/GameShellFakes.h"
#include "tests/support/graphics/StubAnimationState.h"

#include "game/world/ai/AITeammateCommands.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/ai/party/MainCharacterAIPlanner.h"
#include "game/world/ai/party/MainCharacterStates.h"
#include "game/world/ai/party/NPCStates.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/ai/party/TeammateAIPlanner.h"
#include "game/world/ai/party/TeammateStates.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CAIUnit;
using Ashgrave::CBaseUnit;
using Ashgrave::CBaseUnitState;
using TorvaneMath::CVector3;

/// The distance of two points in the ground plane.
float Apart(const CVector3& a, const CVector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

/// Gives a unit health (a share of 100), so that it counts as alive.
void GivePartyHealth(CBaseUnit& unit, float current = 100.0f)
{
    // The base is fixed at 100, so the current value reads as a percentage: 40 is a share of 0.4,
    // which is what the evade test sets against a threshold of 0.5.
    Ashgrave::CRPGAttribute* health = unit.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    health->SetBase(100.0f);
    health->SetCurrent(current);
}

/// The scene as the party asks it: a 20 x 20 grid of unit cells about the
/// origin, the units placed in it and the player's unit.
class PartyGridScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    PartyGridScene() : CActor("Scene", nullptr, "Scene", nullptr) { grid.Create(20.0f, 20.0f, 1.0f, 1.0f); }
    CBaseUnit* GetPlayerUnit() override { return player; }
    bool GetGoonsAreEnemies() override { return false; }
    // The scene itself holds no order, so the orders the tests give arrive as commands put into a
    // planner with SetCommand.
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 1; }
    void AddDecal(const std::string&, const CVector3&, float, float, float, int, int) override {}
    // With withGrid off the planners get null here, which stands for a scene that has no path
    // grid.
    Ashgrave::CPathFindingDataSource* GetPathGrid() override { return withGrid ? &grid : nullptr; }
    bool HasHumanPlayer() override { return true; }
    // Appends to found without emptying it first. Units that are down are skipped, height is
    // ignored and a unit exactly at the range counts. The asking unit is not left out: querying
    // from its own position finds it at distance 0.
    void FindUnitsNear(const CVector3& point, float range, std::vector<CBaseUnit*>& found) override
    {
        for (CBaseUnit* unit : units)
            if (!unit->IsDown() && Apart(unit->GetPosition(), point) <= range)
                found.push_back(unit);
    }

    Ashgrave::CPathFindingDataSource grid;
    bool withGrid = true;
    // Pointers not owned by the scene. The fake units enter themselves in their constructors and
    // take themselves out in their destructors, so the scene has to outlive them.
    std::vector<CBaseUnit*> units;
    // Stays null until MakePlayer sets it; the tests of single states run without a player.
    CBaseUnit* player = nullptr;
};

/// An animation that records how the states play it.
class RecordedPartyAnimation : public CStubAnimationState
{
public:
    void SetLoop(bool value) override { loop = value; }
    bool GetLoop() override { return loop; }
    void Start() override { playing = true; }
    void Stop() override { playing = false; }

    bool loop = false;
    bool playing = false;
};

/// Which party family a fake unit belongs to.
enum class EFamily
{
    Teammate,
    Goon,
    NPC,
    MainCharacter
};

/// A party unit as its planner and states see it: an AI unit with the
/// party face, its family's states and planner, and every animation the
/// states name.
class FakePartyUnit : public CAIUnit, public Ashgrave::IPartyUnit
{
public:
    // Registers the unit with the scene but does not enter the world. The states and the planner
    // come with Place, so a caller can still change the flags between the two steps. The unit
    // looks along -z, which makes +z its back.
    FakePartyUnit(PartyGridScene& theScene, EFamily theFamily, const CVector3& at, const std::string& type)
        : CAIUnit(type, nullptr, type, nullptr), scene(theScene), family(theFamily)
    {
        SetPosition(at);
        GivePartyHealth(*this);
        SetDirection(CVector3(0.0f, 0.0f, -1.0f));
        RunningSpeed = 3.0f;
        ForwardMovementSpeed = 1.0f;
        scene.units.push_back(this);
    }
    ~FakePartyUnit() override
    {
        // The unit leaves the scene's list before it is dismantled, so a search cannot find it
        // half torn down. Leaving the world here rather than in a base destructor matters too:
        // virtual calls still reach this class, and the animations map still exists for states
        // that stop their animations.
        scene.units.erase(std::remove(scene.units.begin(), scene.units.end(), this), scene.units.end());
        OnLeaveWorld();
        ComponentRemoveAll();
    }
    /// Enters the world: states, path finder and planner.
    void Place() { OnEnterWorld(); }

    CAIUnit& GetPartyUnit() override { return *this; }
    bool IsPlayerControlled() override { return playerControlled; }
    bool IsPlannerHeld() override { return held; }
    // An unknown name creates its entry on first use, so the result is not null. The map keeps its
    // elements in place as more are added, so a pointer handed out here stays good for the life of
    // the unit.
    TorvaneApi::IAnimationState* GetAnimation(const std::string& name) override { return &animations[name]; }
    // The fade takes no time: the animation counts as stopped at once and the requested seconds
    // are kept for the test to compare.
    void FadeOutAnimation(const std::string& name, float seconds) override
    {
        fades.emplace_back(name, seconds);
        animations[name].playing = false;
    }
    bool InitilizeStates(Core::CLogicState*) override
    {
        switch (family)
        {
        case EFamily::NPC:
            Ashgrave::MakeNPCStates(*this);
            break;
        case EFamily::MainCharacter:
            Ashgrave::MakeMainCharacterStates(*this);
            break;
        default:
            // Goons land here too, so they share the teammates' states and differ from them in
            // their planner alone.
            Ashgrave::MakeTeammateStates(*this);
            break;
        }
        return true;
    }
    // Each family gets its own planner except the NPC, which takes the one an ordinary AI unit
    // has.
    void CreatePlanner() override
    {
        // A goon's planner is also a teammate planner, which is why the goon test may call Mate on
        // it. On a planner of another kind, Mate's cast to a reference would throw std::bad_cast.
        switch (family)
        {
        case EFamily::Teammate:
            Ashgrave::MakeTeammatePlanner(*this);
            break;
        case EFamily::Goon:
            Ashgrave::MakeGoonPlanner(*this);
            break;
        case EFamily::MainCharacter:
            Ashgrave::MakeMainCharacterPlanner(*this);
            break;
        case EFamily::NPC:
            CAIUnit::CreatePlanner();
            break;
        }
    }

    /// The name of the current state.
    std::string StateName() const { return GetCurrentState() != nullptr ? GetCurrentState()->GetName() : ""; }
    /// The teammate planner.
    Ashgrave::CTeammateAIPlanner& Mate() { return dynamic_cast<Ashgrave::CTeammateAIPlanner&>(*Planner); }
    /// Whether the named animation plays now.
    bool Playing(const std::string& name) { return animations[name].playing; }

    PartyGridScene& scene;
    EFamily family;
    bool playerControlled = true;
    bool held = false;
    std::map<std::string, RecordedPartyAnimation> animations;
    std::vector<std::pair<std::string, float>> fades;
};

/// A dedaro standing still.
class StandingEnemy : public CAIUnit
{
public:
    // The enemy does not enter the world and is not passed to Run, so it gets neither updates nor
    // orders and its position stays the one given here. The tests can therefore measure distances
    // to it as to a fixed point.
    StandingEnemy(PartyGridScene& theScene, const CVector3& at)
        : CAIUnit("Dedaro", nullptr, "EnemyUnit", nullptr), scene(theScene)
    {
        SetPosition(at);
        GivePartyHealth(*this);
        scene.units.push_back(this);
    }
    ~StandingEnemy() override
    {
        scene.units.erase(std::remove(scene.units.begin(), scene.units.end(), this), scene.units.end());
    }

private:
    PartyGridScene& scene;
};

class PartyAITest : public GameShellFakes::TLoadedSceneTest<PartyGridScene>
{
protected:
    PartyAITest() : TLoadedSceneTest("party.scs") {}

    /// A placed unit of the family, kept for the test.
    FakePartyUnit& Make(EFamily family, const CVector3& at, const std::string& type = "TeammateUnit",
                        bool playerControlled = true)
    {
        // Units are held by pointer so that they keep their address when the vector grows; the
        // references given to tests and the pointers in the scene's list depend on it.
        units.push_back(std::make_unique<FakePartyUnit>(scene, family, at, type));
        FakePartyUnit& unit = *units.back();
        // Set before Place, so whatever reads the flag while the states and planner are built
        // already sees the value the test wants.
        unit.playerControlled = playerControlled;
        unit.Place();
        return unit;
    }
    /// The player's unit, standing at the point.
    FakePartyUnit& MakePlayer(const CVector3& at)
    {
        FakePartyUnit& player = Make(EFamily::MainCharacter, at, "MainCharacterUnit");
        scene.player = &player;
        return player;
    }
    /// Updates the units in 40-millisecond slices for that long.
    static void Run(const std::vector<CBaseUnit*>& moved, int milliseconds)
    {
        // The time is rounded up to whole slices: 1000 ms makes 25 updates, 50 ms would make two.
        // Within a slice the units move in list order, and a unit left out of the list stands
        // still, which is how the player is kept in place.
        for (int time = 0; time < milliseconds; time += 40)
            for (CBaseUnit* unit : moved)
                unit->Update(40);
    }
    void TearDown() override
    {
        // The order matters: the scene first forgets the player, then the units go while the scene
        // is still there, because each destructor removes itself from the scene's list. The base
        // class takes down the rest last.
        scene.player = nullptr;
        enemies.clear();
        units.clear();
        TLoadedSceneTest::TearDown();
    }

    std::vector<std::unique_ptr<FakePartyUnit>> units;
    std::vector<std::unique_ptr<StandingEnemy>> enemies;
};

// --- the teammate planner ------------------------------------------------------------------------

TEST_F(PartyAITest, TuningValuesSetTheFollowDistancesAndTheEvadeThresholdFromText)
{
    // The rows build on each other, so their order is part of the test. The evade value is stored
    // as 1 minus the text: "0.25" gives 0.75 and "1" gives 0. Values that are not a number, are
    // negative, or exceed 1 for the evade setting are refused, as is an unknown name, and the last
    // row shows that a good value is still taken after those refusals.
    FakePartyUnit& mate = Make(EFamily::Teammate, CVector3(0.0f, 0.0f, 0.0f));
    Ashgrave::CTeammateAIPlanner& planner = mate.Mate();
    struct SRow
    {
        const char* name;
        const char* value;
        bool taken;
        float regroup;
        float attack;
        float threshold;
    };
    // Applied in order on one planner: a refused value leaves what was there.
    const std::vector<SRow> rows = {
        {"", "", true, 4.0f, 8.0f, 0.5f}, // the planner's own defaults
        {"RegroupModeDistance", "3", true, 3.0f, 8.0f, 0.5f},
        {"AttackModeDistance", "15", true, 3.0f, 15.0f, 0.5f},
        {"EvadeEnemiesThreshold", "0.25", true, 3.0f, 15.0f, 0.75f},
        {"EvadeEnemiesThreshold", "1", true, 3.0f, 15.0f, 0.0f},
        {"RegroupModeDistance", "nan", false, 3.0f, 15.0f, 0.0f},
        {"AttackModeDistance", "-2", false, 3.0f, 15.0f, 0.0f},
        {"EvadeEnemiesThreshold", "1.5", false, 3.0f, 15.0f, 0.0f},
        {"FollowDistance", "6", false, 3.0f, 15.0f, 0.0f},
        {"RegroupModeDistance", "6", true, 6.0f, 15.0f, 0.0f},
    };
    for (const SRow& row : rows)
    {
        // The first row has no name and sets nothing, so it checks the values a new planner starts
        // with.
        if (*row.name != '\0')
        {
            EXPECT_EQ(row.taken, planner.SetTuningValue(row.name, row.value)) << row.name << " " << row.value;
        }
        EXPECT_FLOAT_EQ(row.regroup, planner.GetFollowPlayer()->RegroupModeDistance) << row.name << " " << row.value;
        EXPECT_FLOAT_EQ(row.attack, planner.GetFollowPlayer()->AttackModeDistance) << row.name << " " << row.value;
        EXPECT_FLOAT_EQ(row.threshold, planner.GetEvadeEnemies()->Threshold) << row.name << " " << row.value;
    }
}

// A teammate sets off when the player is farther away than the regroup distance. With 3 and a
// player 5 away it runs; with 6 it is already near enough and must not move at all. A distance of
// 0 is valid and means it follows from anywhere.
TEST_F(PartyAITest, TheTunedRegroupDistanceDecidesWhetherATeammateRunsAfterThePlayer)
{
    struct SRow
    {
        const char* regroup;
        float playerAway;
        bool follows;
    };
    const std::vector<SRow> rows = {{"3", 5.0f, true}, {"6", 5.0f, false}, {"4", 9.0f, true}, {"0", 5.0f, true}};
    for (const SRow& row : rows)
    {
        FakePartyUnit& player = MakePlayer(CVector3(0.0f, 0.0f, -row.playerAway));
        FakePartyUnit& mate = Make(EFamily::Teammate, CVector3(0.0f, 0.0f, 0.0f));
        // Tuned before the first update, so the planner does not decide anything by its default
        // distance of 4.
        ASSERT_TRUE(mate.Mate().SetTuningValue("RegroupModeDistance", row.regroup));
        Run({&mate}, 4000);
        const float away = Apart(mate.GetPosition(), player.GetPosition());
        const float distance = std::stof(row.regroup);
        if (row.follows)
        {
            // It came within its distance (not onto the player's own cells).
            EXPECT_LT(away, row.playerAway - 0.5f) << row.regroup << " " << row.playerAway;
            // A regroup distance of 0 cannot be reached, since the player's own cells are in the
            // way, so the allowed gap is at least 2. For the rows with 3 and 4 the tuned distance
            // itself is the limit.
            EXPECT_LE(away, std::max(distance, 2.0f)) << row.regroup << " " << row.playerAway;
        }
        else
        {
            // Exact equality is meant: a teammate that is near enough has not moved even a little.
            EXPECT_FLOAT_EQ(row.playerAway, away) << row.regroup;
            EXPECT_EQ("Idle", mate.StateName()) << row.regroup;
        }
        // Removes the teammate and the player, so the next row starts with a new planner at its
        // defaults and an undisturbed scene.
        units.clear();
    }
}

// Two routes lead to the planner: the unit's order slot, which carries the player's orders, and
// SetCommand on the planner itself. A teammate outside the player's control holds by itself and
// ignores the slot, but still obeys a command given straight to its planner.
TEST_F(PartyAITest, OrdersFromEitherSlotReachThePlannerAndChangeWhatTheTeammateDoes)
{
    enum class EOrder
    {
        None,
        Attack,
        Hold,
        Regroup
    };
    enum class EDoes
    {
        Follows, // runs to the player
        Stands,  // stays where it stood
        Attacks  // goes for the enemy and arms its attack at it
    };
    struct SRow
    {
        const char* what;
        EOrder sceneOrder;  // through the unit's order slot, as the scene gives them
        EOrder ownOrder;    // through the planner's own SetCommand, given after the scene's
        bool playerControlled;
        // The number GetFollowedOrder must report: 0 for no order, 4 for attack, 5 for hold and 6
        // for regroup.
        int followed;
        EDoes does;
    };
    const std::vector<SRow> rows = {
        {"no order", EOrder::None, EOrder::None, true, 0, EDoes::Follows},
        {"regroup", EOrder::Regroup, EOrder::None, true, 6, EDoes::Follows},
        {"hold", EOrder::Hold, EOrder::None, true, 5, EDoes::Stands},
        {"attack", EOrder::Attack, EOrder::None, true, 4, EDoes::Attacks},
        {"own attack after the scene's hold", EOrder::Hold, EOrder::Attack, true, 4, EDoes::Attacks},
        {"not under the player's control", EOrder::None, EOrder::None, false, 5, EDoes::Stands},
        {"the player's regroup is ignored", EOrder::Regroup, EOrder::None, false, 5, EDoes::Stands},
        {"own regroup after the standing hold", EOrder::None, EOrder::Regroup, false, 6, EDoes::Follows},
    };
    // Each call builds a new command and hands its ownership to the slot. None gives nothing,
    // which leaves the planner with whatever it follows by itself. The order slot is itself a
    // planner, so one function serves both routes.
    auto give = [](Ashgrave::CAIPlanner& slot, EOrder order) {
        if (order == EOrder::Attack)
            slot.SetCommand(std::make_unique<Ashgrave::CAITeammateCommandAttack>());
        else if (order == EOrder::Hold)
            slot.SetCommand(std::make_unique<Ashgrave::CAITeammateCommandHold>());
        else if (order == EOrder::Regroup)
            slot.SetCommand(std::make_unique<Ashgrave::CAITeammateCommandRegroup>());
    };
    for (const SRow& row : rows)
    {
        // The player ahead, an enemy behind: each within the attack distance
        // (8), the player beyond the regroup distance (4).
        FakePartyUnit& player = MakePlayer(CVector3(0.0f, 0.0f, -7.0f));
        FakePartyUnit& mate = Make(EFamily::Teammate, CVector3(0.0f, 0.0f, 0.0f), "TeammateUnit", row.playerControlled);
        // Player and enemy stand on opposite sides of the teammate, 13 apart, so where it ends up
        // shows which one it went for: running to one takes it away from the other.
        enemies.push_back(std::make_unique<StandingEnemy>(scene, CVector3(0.0f, 0.0f, 6.0f)));
        StandingEnemy& enemy = *enemies.back();
        // The scene's order goes in first and the planner's own second. The row with hold followed
        // by attack relies on this: the attack has to win, giving 4 and not 5.
        give(mate.GetOrderSlot(), row.sceneOrder);
        give(*mate.Planner, row.ownOrder);
        Run({&mate}, 4000);
        EXPECT_EQ(row.followed, mate.Mate().GetFollowedOrder()) << row.what;
        switch (row.does)
        {
        // Without an attack order the enemy 6 away is left alone: the teammate runs past the
        // regroup distance of 4 to within 3 of the player, with its attack unarmed.
        case EDoes::Follows:
            EXPECT_LT(Apart(mate.GetPosition(), player.GetPosition()), 3.0f) << row.what;
            EXPECT_FALSE(mate.AttackState->IsActive()) << row.what;
            break;
        case EDoes::Stands:
            EXPECT_FLOAT_EQ(0.0f, Apart(mate.GetPosition(), CVector3(0.0f, 0.0f, 0.0f))) << row.what;
            EXPECT_EQ("Idle", mate.StateName()) << row.what;
            break;
        case EDoes::Attacks:
            // No weapon was given to the teammate, so it has to come within its unarmed reach
            // before the attack can be armed.
            EXPECT_LE(Apart(mate.GetPosition(), enemy.GetPosition()), Ashgrave::CTeammateAIPlanner::kUnarmedReach)
                << row.what;
            EXPECT_EQ("Attack", mate.StateName()) << row.what;
            EXPECT_TRUE(mate.AttackState->IsActive()) << row.what;
            EXPECT_EQ(&enemy, mate.AttackState->TargetActor) << row.what;
            EXPECT_TRUE(mate.Playing("atk1")) << row.what;
            break;
        }
        units.clear();
        enemies.clear();
    }
}

// A teammate flees when its share of health is below the threshold. At a threshold of 0.5, 40
// health (0.4) flees and 60 (0.6) stays. The tuning value "1" gives a threshold of 0, so even 10
// health (0.1) stays.
TEST_F(PartyAITest, AWeakTeammateRunsFromAnEnemyBelowItsEvadeThreshold)
{
    struct SRow
    {
        const char* threshold; // the tuning value: the threshold is 1 minus it
        float health;
        bool evades;
    };
    const std::vector<SRow> rows = {{"0.5", 40.0f, true}, {"0.5", 60.0f, false}, {"1", 10.0f, false}};
    for (const SRow& row : rows)
    {
        // The player stands 3 away, inside the default regroup distance of 4, so following gives
        // no reason to move. Any movement seen here comes from the enemy.
        MakePlayer(CVector3(-3.0f, 0.0f, 0.0f));
        FakePartyUnit& mate = Make(EFamily::Teammate, CVector3(0.0f, 0.0f, 0.0f));
        enemies.push_back(std::make_unique<StandingEnemy>(scene, CVector3(0.0f, 0.0f, 3.0f)));
        // Has to come after Make, because the constructor fills the health up to 100.
        GivePartyHealth(mate, row.health);
        ASSERT_TRUE(mate.Mate().SetTuningValue("EvadeEnemiesThreshold", row.threshold));
        Run({&mate}, 1000);
        const float fromEnemy = Apart(mate.GetPosition(), enemies.back()->GetPosition());
        // The enemy starts 3 away. A fleeing teammate must have gained more than 1 within the
        // second; one that stays must still be at exactly 3.
        if (row.evades)
            EXPECT_GT(fromEnemy, 4.0f) << row.threshold << " " << row.health;
        else
            EXPECT_FLOAT_EQ(3.0f, fromEnemy) << row.threshold << " " << row.health;
        units.clear();
        enemies.clear();
    }
}

TEST_F(PartyAITest, AHeldGoonPlannerNeverUpdatesAndAFreeOneFollowsAsATeammate)
{
    for (const bool held : {true, false})
    {
        FakePartyUnit& player = MakePlayer(CVector3(0.0f, 0.0f, -9.0f));
        FakePartyUnit& goon = Make(EFamily::Goon, CVector3(0.0f, 0.0f, 0.0f), "GoonUnit");
        // The hold is set once the planner already exists and has a current state, so the test
        // shows that it stops updates and not the planner's creation.
        goon.held = held;
        ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CGoonAIPlanner*>(goon.Planner.get()));
        const Core::CLogicState* first = goon.Planner->GetCurrentState();
        ASSERT_NE(nullptr, first);
        // The same order is given in both rounds. The held planner must not pick it up and keeps
        // reporting 0, while the free one reports 4.
        goon.GetOrderSlot().SetCommand(std::make_unique<Ashgrave::CAITeammateCommandAttack>());
        Run({&goon}, 3000);
        if (held)
        {
            EXPECT_EQ(first, goon.Planner->GetCurrentState());
            EXPECT_EQ(0, goon.Mate().GetFollowedOrder());
            EXPECT_FLOAT_EQ(9.0f, Apart(goon.GetPosition(), player.GetPosition()));
        }
        else
        {
            EXPECT_EQ(4, goon.Mate().GetFollowedOrder());
            // There is no enemy to attack here, so the attack order shows in the looser follow
            // distance: the goon starts 9 from the player and closes in until it is within 8.
            EXPECT_LT(Apart(goon.GetPosition(), player.GetPosition()), 8.0f); // the attack distance
        }
        units.clear();
    }
}

// --- the states ---------------------------------------------------------------------------------------

/// Where one state of a family stands in its unit's machine.
struct SStateRow
{
    // A pointer to the unit's member rather than to a state, so the table can be written without a
    // unit and is resolved against the one under test.
    CBaseUnitState* CBaseUnit::*slot;
    const char* name;
    bool onMachine;     // added to the state machine (else kept or linked only)
    bool returnsToIdle; // its next state is Idle
    // Just the parents named here are looked up; an empty list makes no claim about links.
    std::vector<CBaseUnitState* CBaseUnit::*> under; // the states it is linked under
};

/// Checks each row against the unit's states.
void ExpectStates(FakePartyUnit& unit, const std::vector<SStateRow>& rows)
{
    for (const SStateRow& row : rows)
    {
        CBaseUnitState* state = unit.*row.slot;
        // The later checks use the state, so a missing one ends this helper at once. The calling
        // test goes on after it.
        ASSERT_NE(nullptr, state) << row.name;
        EXPECT_EQ(row.name, state->GetName());
        // Looks the state up by its name in the machine. A state that is merely kept or linked
        // must not be found there, so null is expected for it.
        EXPECT_EQ(row.onMachine ? state : nullptr, unit.GetState(row.name)) << row.name;
        EXPECT_EQ(row.returnsToIdle ? unit.IdleState : nullptr, state->GetNextState()) << row.name;
        for (CBaseUnitState* CBaseUnit::*parent : row.under)
        {
            // The search compares addresses, so a second state of the same name under the parent
            // would not satisfy it.
            std::list<Core::CLogicState*>& linked = (unit.*parent)->GetStates();
            EXPECT_NE(linked.end(), std::find(linked.begin(), linked.end(), state))
                << row.name << " under " << (unit.*parent)->GetName();
        }
    }
}

TEST_F(PartyAITest, TheTeammateStatesReturnWhereTheyShouldAndTheAttackFadesOut)
{
    FakePartyUnit& mate = Make(EFamily::Teammate, CVector3(0.0f, 0.0f, 0.0f));
    using U = CBaseUnit;
    // The attack has no next state, so a teammate stays in it until something moves it on. Run is
    // reachable through Movement alone, and Walk is kept in its slot without being linked to
    // either parent checked here.
    ExpectStates(mate, {
                           {&U::IdleState, "Idle", true, false, {}},
                           {&U::FaintState, "Faint", true, true, {}},
                           {&U::AttackState, "Attack", true, false, {}},
                           {&U::MovementState, "Movement", true, true, {}},
                           {&U::RotateState, "Rotate", true, false, {&U::MovementState, &U::AttackState}},
                           {&U::RunState, "Run", false, false, {&U::MovementState}},
                           {&U::WalkState, "Walk", false, false, {}},
                           {&U::PickupItemState, "PickupItem", true, true, {}},
                           {&U::ThrowGrenadeState, "ThrowGrenade", true, false, {&U::MovementState}},
                           {&U::PlantMineState, "PlantMine", true, false, {&U::MovementState}},
                           {&U::EnterVehicleState, "EnterVehicle", true, true, {}},
                           {&U::LeaveVehicleState, "LeaveVehicle", true, true, {}},
                       });
    EXPECT_TRUE(dynamic_cast<Ashgrave::CTeammateRunState&>(*mate.RunState).Running);
    EXPECT_EQ("Idle", mate.StateName());
    EXPECT_TRUE(mate.Playing("idle1"));

    // The passing states go back to Idle on the next update; Faint once revived.
    mate.MoveToState(mate.PickupItemState);
    // One update is enough: the state does no work of its own over time and hands over to Idle at
    // once.
    mate.UpdateStates(40);
    EXPECT_EQ("Idle", mate.StateName());
    EXPECT_FALSE(mate.Playing("death"));
    // Faint also has Idle as its next state but waits for the unit to be up again. The flag is set
    // by hand, so the wait and the return can be checked one update apart.
    mate.Down = true;
    mate.MoveToState(mate.FaintState);
    EXPECT_TRUE(mate.Playing("death"));
    // The death animation must not loop, or the fallen unit would keep falling again.
    EXPECT_FALSE(mate.animations["death"].loop);
    EXPECT_FALSE(mate.Playing("idle1"));
    mate.UpdateStates(40);
    EXPECT_EQ("Faint", mate.StateName());
    mate.Down = false;
    mate.UpdateStates(40);
    EXPECT_EQ("Idle", mate.StateName());

    // Disarming the attack fades its animation over the time given; going
    // somewhere disarms it with 0.1 s.
    auto& attack = dynamic_cast<Ashgrave::CTeammateAttackState&>(*mate.AttackState);
    // Entering the state and arming the attack are separate steps; the animation belongs to the
    // arming.
    mate.MoveToState(mate.AttackState);
    EXPECT_FALSE(mate.Playing("atk1")); // not before it is armed
    attack.SetActive(true);
    ASSERT_TRUE(mate.Playing("atk1"));
    attack.Disarm(0.3f);
    // Armed again so that the walk that follows has something to disarm; that is where the second
    // fade, of 0.1 s, comes from.
    attack.SetActive(true);
    Ashgrave::TeammateGoTo(mate, CVector3(0.0f, 0.0f, -2.0f));
    EXPECT_FALSE(attack.IsActive());
    const std::vector<std::pair<std::string, float>> fades = {{"atk1", 0.3f}, {"atk1", 0.1f}};
    // The whole list is compared, so it also proves that the changes between Idle, PickupItem and
    // Faint above stopped their animations without a fade.
    EXPECT_EQ(fades, mate.fades);
    EXPECT_EQ("Movement", mate.StateName());
    EXPECT_TRUE(mate.Playing("run"));
    // Updates until the movement ends, with a bound of 125 updates so that a unit that does not
    // arrive fails the test instead of hanging it.
    for (int time = 0; time < 5000 && mate.StateName() == "Movement"; time += 40)
        mate.UpdateStates(40);
    EXPECT_EQ("Idle", mate.StateName());
    EXPECT_FALSE(mate.Playing("run"));
    EXPECT_LE(Apart(mate.GetPosition(), CVector3(0.0f, 0.0f, -2.0f)), 0.25f);

    // Placed again, the unit starts from a fresh set.
    Ashgrave::MakeTeammateStates(mate);
    // The slot and the machine must agree on the new Idle state. The attack reference above
    // belongs to the former set, so it is not used from here on.
    EXPECT_EQ(mate.IdleState, mate.GetState("Idle"));
    EXPECT_EQ("Idle", mate.StateName());
}

// NPCs go at a walk: Walk is linked under Movement and Run is merely kept, the reverse of the
// teammates.
TEST_F(PartyAITest, AnNPCCyclesFromIdleThroughMovementBackToIdleAtEachDestination)
{
    FakePartyUnit& npc = Make(EFamily::NPC, CVector3(0.0f, 0.0f, 0.0f), "NPCUnit");
    using U = CBaseUnit;
    ExpectStates(npc, {
                          {&U::IdleState, "Idle", true, false, {}},
                          {&U::MovementState, "Movement", true, true, {}},
                          {&U::RotateState, "Rotate", true, false, {&U::MovementState}},
                          {&U::WalkState, "Walk", false, false, {&U::MovementState}},
                          {&U::RunState, "Run", false, false, {}},
                      });
    // The first leg is straight ahead, the second needs a right-angle turn, and the third runs
    // diagonally back to the start, about 4.24 long. Each leg begins where the last one really
    // ended, so the test also covers starts slightly off a cell's centre.
    const std::vector<CVector3> legs = {CVector3(0.0f, 0.0f, -3.0f), CVector3(3.0f, 0.0f, -3.0f),
                                        CVector3(0.0f, 0.0f, 0.0f)};
    for (const CVector3& leg : legs)
    {
        Ashgrave::NPCGoTo(npc, leg);
        // The change happens within NPCGoTo itself, before any update, and the animations have
        // already switched with it.
        EXPECT_EQ("Movement", npc.StateName());
        EXPECT_TRUE(npc.Playing("walk"));
        EXPECT_FALSE(npc.Playing("idle1"));
        for (int time = 0; time < 10000 && npc.StateName() == "Movement"; time += 40)
            npc.UpdateStates(40);
        EXPECT_EQ("Idle", npc.StateName());
        EXPECT_TRUE(npc.Playing("idle1"));
        EXPECT_FALSE(npc.Playing("walk"));
        EXPECT_LT(Apart(npc.GetPosition(), leg), 0.5f);
    }
}

TEST_F(PartyAITest, TheMainCharacterStatesFollowThePlayersMovementOperations)
{
    FakePartyUnit& hero = Make(EFamily::MainCharacter, CVector3(0.0f, 0.0f, 0.0f), "MainCharacterUnit");
    using U = CBaseUnit;
    // Here the attack is not on the machine but linked under Movement and HitObstacle, so the hero
    // can attack while moving or blocked. Movement and Idle name no next state, since the player's
    // operations decide when they change.
    ExpectStates(hero, {
                           {&U::MovementState, "Movement", true, false, {}},
                           {&U::IdleState, "Idle", true, false, {}},
                           {&U::FaintState, "Faint", true, true, {}},
                           {&U::WalkState, "Walk", true, false, {&U::MovementState}},
                           {&U::StrafeState, "Strafe", true, false, {&U::MovementState}},
                           {&U::RotateState, "Rotate", true, false, {&U::MovementState, &U::HitObstacleState}},
                           {&U::RunState, "Run", true, false, {&U::MovementState}},
                           {&U::SprintState, "Sprint", true, false, {&U::MovementState}},
                           {&U::AttackState, "Attack", false, false, {&U::MovementState, &U::HitObstacleState}},
                           {&U::HitObstacleState, "HitObstacle", true, false, {}},
                           {&U::ThrowGrenadeState, "ThrowGrenade", true, false, {&U::MovementState}},
                           {&U::ThrowFlareState, "ThrowFlare", true, false, {&U::MovementState}},
                           {&U::PlantMineState, "PlantMine", true, false, {&U::MovementState}},
                           {&U::EnterVehicleState, "EnterVehicle", true, true, {}},
                           {&U::LeaveVehicleState, "LeaveVehicle", true, true, {}},
                           {&U::CarryTeammateState, "CarryTeammate", true, false, {&U::MovementState}},
                       });
    // Checked apart from the table, because ExpectStates treats an empty slot as a failure.
    EXPECT_EQ(nullptr, hero.PickupItemState);

    // The walk plays by its direction and moves the unit.
    hero.StartWalking(false);
    EXPECT_TRUE(hero.Playing("run_back"));
    EXPECT_FALSE(hero.Playing("walk"));
    hero.UpdateStates(1000);
    EXPECT_GT(hero.GetPosition().z, 0.5f);
    hero.StopWalking();
    EXPECT_FALSE(hero.Playing("run_back"));

    // The attack's idle tick counts only while it is off; arming starts it afresh.
    auto& attack = dynamic_cast<Ashgrave::CMainCharacterAttackState&>(*hero.AttackState);
    attack.IdleTick(300);
    EXPECT_EQ(300, attack.IdleTime);
    hero.StartAttack();
    EXPECT_TRUE(hero.Playing("atk1"));
    // This tick falls while the attack is armed and must not count. After the attack stops, a tick
    // of 200 gives 200 and not 500, which shows that arming cleared the earlier 300.
    attack.IdleTick(300);
    EXPECT_EQ(0, attack.IdleTime);
    hero.StopAttack();
    attack.IdleTick(200);
    EXPECT_EQ(200, attack.IdleTime);
}

TEST_F(PartyAITest, TheMainCharacterPlannerStepsABlockedUnitBackOntoAFreeSpotOnce)
{
    struct SRow
    {
        const char* what;
        bool withGrid;
        bool behindBlocked;
        bool steps;
    };
    const std::vector<SRow> rows = {{"a free spot behind", true, false, true},
                                    {"everything behind taken", true, true, false},
                                    {"no path grid", false, false, false}};
    for (const SRow& row : rows)
    {
        // The grid is made anew for each row, since the obstacles marked for one row would
        // otherwise still be there in the next.
        scene.grid.Create(20.0f, 20.0f, 1.0f, 1.0f);
        scene.withGrid = row.withGrid;
        // Facing -z into a wall; behind it (+z) open or walled in too.
        scene.grid.MarkObstacle(0.0f, -1.0f, 0.4f, false);
        // An extent of 2.5 around z = 1.5 covers z from -1 to 4, so no free spot is left close
        // behind the hero.
        if (row.behindBlocked)
            scene.grid.MarkObstacle(0.0f, 1.5f, 2.5f, false);
        FakePartyUnit& hero = Make(EFamily::MainCharacter, CVector3(0.0f, 0.0f, 0.0f), "MainCharacterUnit");
        ASSERT_NE(nullptr, hero.Planner->GetSensory("HitObstacle")) << row.what;
        ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CMainCharacterAIPlanner*>(hero.Planner.get()));
        // Arms the HitObstacle state, which is what the planner's sensory reacts to.
        hero.StopAtObstacle();
        ASSERT_TRUE(hero.HitObstacleState->IsActive()) << row.what;
        const CVector3 before = hero.GetPosition();
        // Updated twice on purpose: the first update takes the step and disarms the state, so the
        // second has nothing to react to and the count stays at 1.
        hero.UpdateAI(40);
        hero.UpdateAI(40);
        auto* sensory = dynamic_cast<Ashgrave::CHitObstacleSensory*>(hero.Planner->GetSensory("HitObstacle"));
        if (row.steps)
        {
            EXPECT_EQ(1, sensory->StepsBack) << row.what;
            EXPECT_GT(hero.GetPosition().z, before.z + 0.5f) << row.what;
            EXPECT_FALSE(hero.HitObstacleState->IsActive()) << row.what;
            // After the step the unit's footprint has to be marked on the grid again.
            EXPECT_TRUE(hero.IsFootprintMarked()) << row.what;
        }
        else
        {
            // With no free spot or no grid the hero stays exactly where it was and no step is
            // counted, even after two updates.
            EXPECT_EQ(0, sensory->StepsBack) << row.what;
            EXPECT_FLOAT_EQ(before.z, hero.GetPosition().z) << row.what;
        }
        units.clear();
    }
}

}
