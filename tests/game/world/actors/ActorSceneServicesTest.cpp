// The scene actor's services on a loaded scene: party orders, goons'
// hostility, the finders, the pooled effects, the teammate spawner, the game
// mode, the post-process look and the scene's state file.

#include "game/world/actors/ActorScene.h"

#include "tests/game/support/EffectTestFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/support/TempFolder.h"
#include "game/world/actors/SceneEnemySpawner.h"
#include "game/world/actors/SceneNPC.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/views/HUDPartnerPicture.h"
#include "game/world/modes/GameModes.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/PickableMapObjects.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CBaseUnit;
using EffectTestFakes::CTestEffect;
using TorvaneMath::CVector3;

/// A unit of a type, player-controlled or not (no "PlayerControlled" row
/// at all for `kNoRow`), down or not; it records the invisibility materials
/// it is given.
class CPartyUnit : public CBaseUnit
{
public:
    // Three states, because a missing row and a row that says "False" are different inputs for the
    // scene. The order test expects both to be passed over.
    enum EControl
    {
        kNoRow,
        kFree,
        kPlayer
    };
    CPartyUnit(const std::string& name, const std::string& type, EControl control, bool down = false)
        : CBaseUnit(name, nullptr, type, nullptr)
    {
        // The row is text, "True" or "False". With kNoRow the property is never added, so code
        // that looks it up meets a unit without it.
        if (control != kNoRow)
            AddProperty("PlayerControlled")->SetValue(control == kPlayer ? "True" : "False");
        Down = down;
    }
    // Keeps a history rather than the last value, so a material applied twice would show up as two
    // entries, and a unit left alone has an empty list.
    void SetInvisibleMaterial(const std::string& material) override { materials.push_back(material); }

    std::vector<std::string> materials;
};

/// A record with a "Name" (and "Picture"), as a unit's template.
class CTemplateRecord : public Axilane::CActor
{
public:
    // The one name serves three purposes: the actor's own name, the "Name" row that the finders
    // match, and the stem of the picture, so "Trader" gives "Trader.png".
    explicit CTemplateRecord(const std::string& name) : Axilane::CActor(name, nullptr, "Template", nullptr)
    {
        AddProperty("Name")->SetValue(name);
        AddProperty("Picture")->SetValue(name + ".png");
    }
};

/// A partner picture that keeps what it was asked to show.
class CRecordingPartnerPicture : public Ashgrave::IHUDPartnerPicture
{
public:
    // The info arrives by value and is moved into the list, so the entries stay readable after the
    // scene's call has returned.
    void ShowPartnerPicture(Ashgrave::HUDPartnerInfo info) override { shown.push_back(std::move(info)); }
    std::vector<Ashgrave::HUDPartnerInfo> shown;
};

/// An NPC unit with its scene side.
class CNPC : public CPartyUnit, public Ashgrave::ISceneNPC
{
public:
    // The type can differ from "NPCUnit" on purpose. Such an object still implements ISceneNPC,
    // which lets a test check that the scene goes by the unit's type and not merely by the
    // interface.
    CNPC(const std::string& name, std::string theNPCName, Core::CPropertiesCollection* theTemplate = nullptr,
         const std::string& type = "NPCUnit")
        : CPartyUnit(name, type, kNoRow), npcName(std::move(theNPCName)), unitTemplate(theTemplate)
    {
    }
    std::string GetNPCName() const override { return npcName; }
    Core::CPropertiesCollection* GetUnitTemplate() override { return unitTemplate; }
    // Markers start out set, so a false value afterwards proves that the scene reached this unit.
    void ClearQuestMarkers() override { markers = false; }
    void StartDialog() override { ++dialogs; }

    std::string npcName;
    // Borrowed from the test, not owned. Null stands for a unit that has no template.
    Core::CPropertiesCollection* unitTemplate;
    bool markers = true;
    int dialogs = 0;
};

/// A teammate unit with its scene side.
class CTeammate : public CPartyUnit, public Ashgrave::ISceneTeammate
{
public:
    // Player-controlled unless the test says otherwise. The type is fixed, so a CTeammate is
    // always of a type the teammate finder accepts.
    CTeammate(const std::string& name, Core::CPropertiesCollection* theTemplate, EControl control = kPlayer)
        : CPartyUnit(name, "TeammateUnit", control), unitTemplate(theTemplate)
    {
    }
    Core::CPropertiesCollection* GetUnitTemplate() override { return unitTemplate; }
    void StartDialog() override { ++dialogs; }

    Core::CPropertiesCollection* unitTemplate;
    int dialogs = 0;
};

/// A dedaro spawner with its scene side.
class CDedaroSpawner : public Axilane::CActor, public Ashgrave::ISceneEnemySpawner
{
public:
    // The count is what the scene adds up, and the bound actor is what it compares when it picks
    // the spawners to refresh. Neither is changed by the spawner itself.
    CDedaroSpawner(int count, TorvaneApi::IActor* theBound)
        : Axilane::CActor("Spawner", nullptr, "SpawnMonsters", nullptr), spawned(count), bound(theBound)
    {
    }
    int CountSpawnedUnits() override { return spawned; }
    TorvaneApi::IActor* GetBoundActor() override { return bound; }
    // Counts the calls, so a test can tell one refresh from none or from two.
    int UpdateActive() override { return ++refreshes; }

    int spawned;
    TorvaneApi::IActor* bound;
    int refreshes = 0;
};

/// The main camera: it sees the points with x >= 0.
class CHalfCamera : public CStubCamera
{
public:
    // Zero counts as visible. Only x matters, so a test picks the side with the sign of that one
    // coordinate.
    bool IsPointVisible(const CVector3& point) override { return point.x >= 0.0f; }
};

/// A game mode that records its stage checks.
class CStagedMode : public Ashgrave::CGameMode
{
public:
    // The list is held by reference and must outlive the mode, which belongs to the scene once the
    // test has moved it in.
    CStagedMode(Ashgrave::IGameModeScene* owner, std::vector<std::string>& theCalls)
        : CGameMode(Ashgrave::kGameModeStory, owner), calls(theCalls)
    {
    }
    bool CheckEnd() override { return done; }
    // Writes down the flag exactly as the scene passes it, so the test sees both that the stage
    // was ended and with which argument.
    void EndGame(bool defeated) override { calls.push_back(defeated ? "FinishStage true" : "FinishStage false"); }

    bool done = false;
    std::vector<std::string>& calls;
};

/// The scene with its members in reach.
class CServicesScene : public CActorScene
{
public:
    // The using-declarations below only widen the access to inherited members and add no state.
    // What a test appends or assigns is therefore what the scene's own methods work on.
    CServicesScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::DialogPartner;
    using CActorScene::EffectPool;
    using CActorScene::EnemySpawners;
    using CActorScene::EnforcedAreas;
    using CActorScene::GameMode;
    using CActorScene::MainCamera;
    using CActorScene::Pickables;
    using CActorScene::SaveManager;
};

// Shared ground for the scene tests: Listed() makes units and puts them in the scene, while the
// inherited members supply the scene, the manager, the log and the list of recorded calls.
class ActorSceneServicesTest : public GameShellFakes::TLoadedSceneTest<CServicesScene>
{
protected:
    // The scene file's name matters to the state tests below, which expect "services.scs" to be
    // saved as "services.sav".
    ActorSceneServicesTest() : TLoadedSceneTest("services.scs") {}

    /// Makes a unit, lists it in the scene and keeps it for the test.
    template <class Unit, class... Args>
    Unit* Listed(Args&&... args)
    {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // order of the calls to Listed() is also the list order that the "first match" tests rely
        // on.
        auto unit = std::make_unique<Unit>(std::forward<Args>(args)...);
        Unit* made = unit.get();
        units.push_back(std::move(unit));
        scene.AddUnit(made);
        return made;
    }

    // Owns the units, while the scene is handed plain pointers. They are separate heap objects, so
    // the pointers returned by Listed() stay valid when the vector grows.
    std::vector<std::unique_ptr<CBaseUnit>> units;
};

// --- party -------------------------------------------------------------------------

/// The code of the unit's current order; 0 without one.
int OrderCode(CBaseUnit* unit)
{
    // Zero can stand for "no order" because the three teammate commands have the codes 4, 5 and 6.
    const Ashgrave::CBaseCommand* command = unit->GetAIPlanner().GetCommand();
    return command == nullptr ? 0 : command->GetCode();
}

// Two units qualify, and the six others each miss a condition: one is down, two have "False", one
// has no control row, and two are player-controlled but of another type. A unit that wrongly takes
// an order thus points to the condition that failed.
TEST_F(ActorSceneServicesTest, OrdersReachPlayerControlledTeammatesAndGoonsThatAreNotDown)
{
    using U = CPartyUnit;
    U* teammate = Listed<U>("Mate", "TeammateUnit", U::kPlayer);
    U* goon = Listed<U>("Goon", "GoonUnit", U::kPlayer);
    U* downTeammate = Listed<U>("Fainted", "TeammateUnit", U::kPlayer, true);
    U* freeTeammate = Listed<U>("Free", "TeammateUnit", U::kFree);
    U* freeGoon = Listed<U>("Wild", "GoonUnit", U::kFree);
    U* undeclared = Listed<U>("Plain", "TeammateUnit", U::kNoRow);
    U* npc = Listed<U>("Trader", "NPCUnit", U::kPlayer);
    U* hero = Listed<U>("Hero", "MainCharacterUnit", U::kPlayer);

    struct SOrderRow
    {
        // A pointer to member lets a single loop body run the three order methods, so they are
        // held to the same expectations.
        void (CActorScene::*order)();
        int code;
        // The scene's own state is numbered separately from the command codes: attack is state 1
        // but code 4, hold 2 but 5, regroup 3 but 6.
        int state;
    };
    // The rows run on the same units without a reset, so from the second row on an order has to
    // displace the one before it. The last row goes from regroup back to attack, code 6 to code 4.
    const SOrderRow rows[] = {
        {&CActorScene::OrderTeammatesAttack, Ashgrave::CAITeammateCommandAttack::kCode, 1},
        {&CActorScene::OrderTeammatesHold, Ashgrave::CAITeammateCommandHold::kCode, 2},
        {&CActorScene::OrderTeammatesRegroup, Ashgrave::CAITeammateCommandRegroup::kCode, 3},
        {&CActorScene::OrderTeammatesAttack, 4, 1},   // the same order again
    };
    for (const SOrderRow& row : rows)
    {
        // Null on the first pass, when no order has been given yet. The pointer is only compared
        // later and never followed, as the old command may be gone once the new one is in place.
        const Ashgrave::CBaseCommand* before = teammate->GetAIPlanner().GetCommand();
        (scene.*row.order)();
        EXPECT_EQ(row.code, OrderCode(teammate));
        EXPECT_EQ(row.code, OrderCode(goon));
        // Every order is a new object that replaces the previous one.
        EXPECT_NE(before, teammate->GetAIPlanner().GetCommand());
        EXPECT_EQ(row.state, scene.GetTeammateOrder());
        // Checked after each order and not just at the end, so a unit picked up by only one of the
        // three methods is noticed too.
        for (U* passedOver : {downTeammate, freeTeammate, freeGoon, undeclared, npc, hero})
            EXPECT_EQ(0, OrderCode(passedOver)) << passedOver->GetName();
    }
    // Pins the numbers themselves. The first three rows take the codes from the constants, so they
    // would still pass if a constant changed.
    EXPECT_EQ(4, Ashgrave::CAITeammateCommandAttack::kCode);
    EXPECT_EQ(5, Ashgrave::CAITeammateCommandHold::kCode);
    EXPECT_EQ(6, Ashgrave::CAITeammateCommandRegroup::kCode);
}

// The only unit listed is down, so nobody receives the command, yet the state still becomes 2. The
// state records what was asked for and not who obeyed.
TEST_F(ActorSceneServicesTest, AnOrderWithNoEligibleUnitStillSetsTheCommandState)
{
    Listed<CPartyUnit>("Fainted", "TeammateUnit", CPartyUnit::kPlayer, true);
    scene.OrderTeammatesHold();
    EXPECT_EQ(2, scene.GetTeammateOrder());
}

TEST_F(ActorSceneServicesTest, GoonsTurnHostileAndBackAndOnlyTeammatesCountAsPlayerControlled)
{
    using U = CPartyUnit;
    U* goon = Listed<U>("Goon", "GoonUnit", U::kPlayer);
    U* otherGoon = Listed<U>("Other", "GoonUnit", U::kFree);
    U* teammate = Listed<U>("Mate", "TeammateUnit", U::kPlayer);
    Listed<U>("Fainted", "TeammateUnit", U::kPlayer, true);
    Listed<U>("Free", "TeammateUnit", U::kFree);
    // Mate and Fainted make the two. Free is a teammate with "False", and Goon is
    // player-controlled but not a teammate, so neither adds to the count.
    EXPECT_EQ(2, scene.CountPlayerControlledTeammates());   // down or not

    // Both goons turn, whatever their control row says, while the teammate keeps faction 0. The
    // test asks only for a non-zero faction and leaves the exact value open.
    scene.SetGoonsAreEnemies(true);
    EXPECT_TRUE(scene.GetGoonsAreEnemies());
    EXPECT_NE(0, goon->Faction);
    EXPECT_NE(0, otherGoon->Faction);
    EXPECT_EQ(0, teammate->Faction);
    scene.SetGoonsAreEnemies(false);
    EXPECT_FALSE(scene.GetGoonsAreEnemies());
    EXPECT_EQ(0, goon->Faction);
    EXPECT_EQ(0, otherGoon->Faction);
}

// --- finders and lists -------------------------------------------------------------------

TEST_F(ActorSceneServicesTest, FindersReturnTheFirstMatchOfTheirKindOrNull)
{
    // The impostor is listed ahead of the real NPC, and the teammate without a template ahead of
    // the medics. A finder that skips the type check or trusts the template pointer would go wrong
    // before it reached the right unit.
    CTemplateRecord medic("Medic");
    CTemplateRecord scout("Scout");
    CNPC* impostor = Listed<CNPC>("Fake", "Olga", nullptr, "TeammateUnit");   // not an NPC unit
    CNPC* olga = Listed<CNPC>("Npc1", "Olga");
    Listed<CNPC>("Npc2", "Olga");
    Listed<CTeammate>("Mate0", nullptr);
    CTeammate* firstMedic = Listed<CTeammate>("Mate1", &medic);
    Listed<CTeammate>("Mate2", &medic);
    Listed<CTeammate>("Mate3", &scout, CPartyUnit::kFree);
    // Pickables sit in a list of their own and are found by actor name. That is why "Mate1", the
    // name of a listed unit, is not found among them.
    Axilane::CActor crate("Crate", nullptr, "PickableUnit", nullptr);
    Axilane::CActor barrel("Barrel", nullptr, "PickableUnit", nullptr);
    scene.Pickables.Append(&crate);
    scene.Pickables.Append(&barrel);

    EXPECT_EQ(olga, scene.FindNPCUnit("Olga"));
    EXPECT_NE(impostor, scene.FindNPCUnit("Olga"));
    // Names are compared with case, so "olga" does not find "Olga".
    EXPECT_EQ(nullptr, scene.FindNPCUnit("olga"));
    EXPECT_EQ(firstMedic, scene.FindTeammateUnit("Medic"));
    EXPECT_EQ("Mate3", scene.FindTeammateUnit("Scout")->GetName());   // control does not matter
    EXPECT_EQ(nullptr, scene.FindTeammateUnit(""));   // a teammate without a template has no name
    EXPECT_EQ(&barrel, scene.FindPickableUnit("Barrel"));
    EXPECT_EQ(nullptr, scene.FindPickableUnit("Mate1"));
}

// The two kinds are matched on different names: an NPC on its NPC name, a teammate on the "Name"
// of its template. "Medic" therefore fits Npc1, Mate1 and Mate2, and their place in the list
// decides.
TEST_F(ActorSceneServicesTest, AUnitByNameIsTheFirstTeammateOrNPCOfThatNameInListOrder)
{
    CTemplateRecord medic("Medic");
    Listed<CNPC>("Fake", "Medic", nullptr, "GoonUnit");   // neither a teammate nor an NPC
    CNPC* npcMedic = Listed<CNPC>("Npc1", "Medic");
    Listed<CTeammate>("Mate1", &medic);
    CTeammate* teammate = Listed<CTeammate>("Mate2", &medic);
    Listed<CNPC>("Npc2", "Olga");

    EXPECT_EQ(npcMedic, scene.FindUnitByName("Medic"));
    EXPECT_EQ("Npc2", scene.FindUnitByName("Olga")->GetName());
    EXPECT_EQ(nullptr, scene.FindUnitByName("medic"));
    // With the first match off the list, the search falls to the next in order, Mate1, and not to
    // Mate2, which carries the same template.
    scene.RemoveUnit(npcMedic);
    EXPECT_EQ("Mate1", scene.FindUnitByName("Medic")->GetName());
    EXPECT_NE(teammate, scene.FindUnitByName("Medic"));
}

// An entry that is not an enforced area still keeps its place and is counted. The fence is thus
// number 2 and not 1, and a caller that walks from 0 to the count must expect null in between.
TEST_F(ActorSceneServicesTest, EnforcedAreasAreReachedByTheirPlaceInTheList)
{
    Ashgrave::CEnforcedArea gate("Gate", nullptr, "EnforcedArea", nullptr);
    Axilane::CActor other("Wall", nullptr, "Actor", nullptr);
    Ashgrave::CEnforcedArea fence("Fence", nullptr, "EnforcedArea", nullptr);
    scene.EnforcedAreas.Append(&gate);
    scene.EnforcedAreas.Append(&other);
    scene.EnforcedAreas.Append(&fence);

    EXPECT_EQ(3u, scene.CountEnforcedAreas());
    EXPECT_EQ(&gate, scene.GetEnforcedArea(0));
    EXPECT_EQ(nullptr, scene.GetEnforcedArea(1));   // listed, but not an enforced area
    EXPECT_EQ(&fence, scene.GetEnforcedArea(2));
    EXPECT_EQ(nullptr, scene.GetEnforcedArea(3));
    // The largest 16-bit index gives null just as 3 does, the first one past the end.
    EXPECT_EQ(nullptr, scene.GetEnforcedArea(UINT16_MAX));
}

// The total is 3 + 0 + 4 = 7. The plain actor has the spawner type's name but no
// ISceneEnemySpawner side, so it adds nothing and must not upset the count or the refresh.
TEST_F(ActorSceneServicesTest, SpawnersAreCountedAndRefreshedByTheActorTheyFollow)
{
    Axilane::CActor lever("Lever", nullptr, "Trigger", nullptr);
    Axilane::CActor gate("Gate", nullptr, "Trigger", nullptr);
    CDedaroSpawner first(3, &lever);
    CDedaroSpawner second(0, &gate);
    CDedaroSpawner third(4, &lever);
    Axilane::CActor plain("Plain", nullptr, "SpawnMonsters", nullptr);
    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from two kinds of pointer.
    for (Axilane::CActor* spawner : {static_cast<Axilane::CActor*>(&first), static_cast<Axilane::CActor*>(&second),
                                     static_cast<Axilane::CActor*>(&third), &plain})
        scene.EnemySpawners.Append(spawner);
    EXPECT_EQ(7, scene.CountSpawnedDedaros());
    scene.RefreshSpawnersOf(&lever);
    // A null actor refreshes nobody here, so the counts below still show just the one call made
    // for the lever.
    scene.RefreshSpawnersOf(nullptr);
    EXPECT_EQ(1, first.refreshes);
    EXPECT_EQ(0, second.refreshes);
    EXPECT_EQ(1, third.refreshes);
}

TEST_F(ActorSceneServicesTest, QuestMarkersClearOnNPCUnitsAndDialogsStartOnGivenUnits)
{
    CTemplateRecord trader("Trader");
    CNPC* npc = Listed<CNPC>("Npc", "Olga", &trader);
    CNPC* notAnNPC = Listed<CNPC>("Odd", "Olga", nullptr, "GoonUnit");
    CTeammate* mate = Listed<CTeammate>("Mate", &trader);
    // Goes by unit type: the odd unit has the NPC interface and the same NPC name, but as a
    // "GoonUnit" it keeps its markers.
    scene.ClearNPCQuestMarkers();
    EXPECT_FALSE(npc->markers);
    EXPECT_TRUE(notAnNPC->markers);

    scene.TalkToNPC(npc);
    // Null is accepted and starts nothing, which the dialog counts of exactly 1 confirm for NPCs
    // and teammates alike.
    scene.TalkToNPC(nullptr);
    scene.TalkToTeammate(mate);
    scene.TalkToTeammate(nullptr);
    EXPECT_EQ(1, npc->dialogs);
    EXPECT_EQ(1, mate->dialogs);

    // The pending partner is cleared whether or not it shows a picture; an
    // NPC with a template shows its NPC name and the template's "Picture".
    CRecordingPartnerPicture picture;
    Ashgrave::CHandedFace<Ashgrave::IHUDPartnerPicture> handed(picture);
    // The teammate has the same template as the NPC, so the missing second picture comes from its
    // kind and not from missing data.
    for (CBaseUnit* partner : {static_cast<CBaseUnit*>(npc), static_cast<CBaseUnit*>(mate)})
    {
        scene.DialogPartner = partner;
        scene.ShowDialogPartnerPicture();
        EXPECT_EQ(nullptr, scene.DialogPartner);
    }
    // An assertion that stops the test, because the lines below read entry 0 and would run past
    // the end of an empty list.
    ASSERT_EQ(1u, picture.shown.size());
    EXPECT_EQ(npc, picture.shown[0].partner);
    EXPECT_EQ("Olga", picture.shown[0].name);
    EXPECT_EQ("Trader.png", picture.shown[0].portrait);
    EXPECT_TRUE(picture.shown[0].show);
}

// --- effects -----------------------------------------------------------------------------

/// Effects of type 3 filed in the scene's pool (E0, E1, ...).
struct SPooledEffects
{
    // The pool is given plain pointers and this struct keeps the ownership, so it has to stay
    // alive for as long as the pool may hand the effects out.
    SPooledEffects(Ashgrave::CEffectPool& pool, int count)
    {
        for (int index = 0; index < count; ++index)
        {
            // Numbered in the order they are filed, so the names alone show how the queue has been
            // rearranged.
            effects.push_back(std::make_unique<CTestEffect>(3, "E" + std::to_string(index)));
            pool.Add(effects.back().get());
        }
    }
    CTestEffect* At(int index) const { return effects[index].get(); }

    std::vector<std::unique_ptr<CTestEffect>> effects;
};

// Skipped effects are not lost but go to the back of the queue. With three free and a skip of 1,
// E0 is passed over and E1 starts, which leaves E2 and then E0.
TEST_F(ActorSceneServicesTest, SpawningPassesOverSkippedEffectsAndRotatesTheQueue)
{
    struct SSkipRow
    {
        int free;
        int skip;
        const char* started;
        std::vector<std::string> queueAfter;
    };
    // A skip beyond the end settles on the last effect: with three free, a skip of 5 gives the
    // same result as 2, namely E2 started and E0, E1 left. A negative skip acts as 0.
    const SSkipRow rows[] = {
        {1, 2, "E0", {}},           // the pool runs dry: the last one taken
        {3, 0, "E0", {"E1", "E2"}},
        {3, 1, "E1", {"E2", "E0"}},
        {3, 2, "E2", {"E0", "E1"}},
        {3, 5, "E2", {"E0", "E1"}},
        {3, -1, "E0", {"E1", "E2"}},
    };
    for (const SSkipRow& row : rows)
    {
        // Empties the pool before the row's effects are filed, so the queue holds nothing but E0
        // onwards in filing order.
        scene.EffectPool.Release();
        SPooledEffects pooled(scene.EffectPool, row.free);
        CTestEffect* started =
            static_cast<CTestEffect*>(scene.SpawnEffect(3, CVector3(1.0f, 2.0f, 3.0f), nullptr, false, row.skip));
        ASSERT_NE(nullptr, started) << "skip " << row.skip;
        EXPECT_EQ(row.started, started->GetName()) << "skip " << row.skip;
        EXPECT_TRUE(started->IsActive());
        EXPECT_EQ(CVector3(1.0f, 2.0f, 3.0f), started->GetPosition());
        std::vector<std::string> queue;
        // Draining the pool is how its order is read: AcquireEffect hands out the front effect
        // until none is left and null ends the loop.
        while (Ashgrave::CEffect* next = scene.AcquireEffect(3))
            queue.push_back(next->GetName());
        EXPECT_EQ(row.queueAfter, queue) << "skip " << row.skip;
        // Neither being skipped nor being acquired may activate an effect, so the started one is
        // the only one allowed to be active.
        for (int index = 0; index < row.free; ++index)
            EXPECT_TRUE(pooled.At(index) == started || !pooled.At(index)->IsActive()) << pooled.At(index)->GetName();
    }
    scene.EffectPool.Release();
    // An empty pool gives null even though visibility is not asked for, so callers have to expect
    // a spawn without an effect.
    EXPECT_EQ(nullptr, scene.SpawnEffect(3, CVector3(), nullptr, false, 0));
}

TEST_F(ActorSceneServicesTest, AnEffectOnlyWhenVisibleStartsWhereTheMainCameraSees)
{
    SPooledEffects pooled(scene.EffectPool, 2);
    // The target stands on the visible side, at x = 7. The refusal at x = -1 below therefore shows
    // that the spawn point is tested and not the actor to be followed.
    EffectTestFakes::CPlacedActor target(CVector3(7.0f, 0.0f, 0.0f));
    // Without a main camera nothing is seen.
    EXPECT_EQ(nullptr, scene.SpawnEffect(3, CVector3(1.0f, 0.0f, 0.0f), nullptr, true, 0));
    CHalfCamera camera;
    scene.MainCamera = &camera;
    EXPECT_EQ(nullptr, scene.SpawnEffect(3, CVector3(-1.0f, 0.0f, 0.0f), &target, true, 0));
    // A refused spawn has to leave the queue as it was; otherwise the next spawn would not start
    // with the first effect.
    EXPECT_EQ(2u, scene.EffectPool.CountFree(3));   // nothing was taken
    Ashgrave::CEffect* seen = scene.SpawnEffect(3, CVector3(1.0f, 0.0f, 0.0f), &target, true, 0);
    ASSERT_EQ(pooled.At(0), seen);
    EXPECT_EQ(&target, seen->GetFollowTarget());
    // Out of sight is fine when visibility is not asked for.
    EXPECT_EQ(pooled.At(1), scene.SpawnEffect(3, CVector3(-1.0f, 0.0f, 0.0f), nullptr, false, 0));
    // The camera is a local object, so the scene must let go of it before the test returns.
    scene.MainCamera = nullptr;
}

// --- the teammate spawner ----------------------------------------------------------------

/// The logic module: makes no teammate spawner (its class is not in the
/// game) until told to, and records what it is asked.
class CSpawnerLogic : public GameShellFakes::FakeLogic
{
public:
    explicit CSpawnerLogic(std::vector<std::string>& theCalls, TorvaneApi::IActor* theScene)
        : FakeLogic(theCalls)
    {
        // Sets the member inherited from FakeLogic, so that the logic module offers the fixture's
        // scene.
        scene = theScene;
    }
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject*) override
    {
        // Recorded before the possible throw, so failed attempts are in the list as well and the
        // numbers they used can be checked.
        calls.push_back("ActorCreate " + name + " " + typeName);
        if (made == nullptr)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No actor factory of that type",
                                       "CSpawnerLogic::ActorCreate", "ActorSceneServicesTest", __LINE__);
        return made;
    }
    void ActorRemove(const std::string& name) override { calls.push_back("ActorRemove " + name); }

    // Borrowed from the test. While it is null, each creation throws; once set, the same actor is
    // returned whatever name is asked for.
    TorvaneApi::IActor* made = nullptr;
};

/// A teammate spawner actor with the rows the scene sets.
class CSpawnerActor : public Axilane::CActor
{
public:
    CSpawnerActor() : Axilane::CActor("Spawner", nullptr, "TeammateSpawner", nullptr)
    {
        // The rows have to exist beforehand, as they would on a real spawner; the test then reads
        // back what the scene wrote into them.
        for (const char* row : {"PlayerControlled", "Level", "Template", "Spawn_radius", "Use_lantern"})
            AddProperty(row);
    }
};

// The unknown template never gets as far as ActorCreate. The two failed creations use up the
// numbers 0 and 1, so the one that succeeds is number 2.
TEST_F(ActorSceneServicesTest, TeammateSpawnersAreNumberedFromZeroAndOnlyForAllySpawnerTemplates)
{
    CSpawnerLogic spawnerLogic(calls, &scene);
    Ashgrave::SModuleInterfaces found;
    found.logic = &spawnerLogic;
    manager.SetInterfaces(found);
    manager.GetTemplates().GetOrCreateSpawnAlliesTemplate("Militia");
    GameShellFakes::FakeHumanPlayer player;
    // The spawner is expected at the hero's position, (10, 0, -4), which the scene reaches through
    // the human player added below.
    CPartyUnit hero("Hero", "MainCharacterUnit", CPartyUnit::kNoRow);
    hero.SetPosition(CVector3(10.0f, 0.0f, -4.0f));
    player.unit = &hero;
    scene.ComponentAdd(&player);

    scene.CreateTeammateSpawner("Nobody", 3, true);   // no such template: no number taken
    scene.CreateTeammateSpawner("Militia", 3, true);
    scene.CreateTeammateSpawner("Militia", 3, true);
    // The exception does not come out of CreateTeammateSpawner: both failures end up as log lines
    // and the calls after them go on as usual.
    EXPECT_EQ(2, log.Count("\"Militia\" is not made"));
    CSpawnerActor spawner;
    spawnerLogic.made = &spawner;
    scene.CreateTeammateSpawner("Militia", 7, false);

    // The removal follows the successful creation at once, so a spawner is used within the one
    // call. Failed creations leave nothing to remove.
    const std::vector<std::string> expected = {"ActorCreate RPGTeammateSpawner0 TeammateSpawner",
                                               "ActorCreate RPGTeammateSpawner1 TeammateSpawner",
                                               "ActorCreate RPGTeammateSpawner2 TeammateSpawner",
                                               "ActorRemove RPGTeammateSpawner2"};
    EXPECT_EQ(expected, calls);
    EXPECT_EQ("False", spawner.GetPropertyValue("PlayerControlled"));
    EXPECT_EQ("7", spawner.GetPropertyValue("Level"));
    EXPECT_EQ("Militia", spawner.GetPropertyValue("Template"));
    EXPECT_EQ("5", spawner.GetPropertyValue("Spawn_radius"));
    // Either value is accepted, since the lantern is not among the arguments; the test only asks
    // that the row holds a proper flag.
    const std::string lantern = spawner.GetPropertyValue("Use_lantern");
    EXPECT_TRUE(lantern == "True" || lantern == "False") << lantern;
    EXPECT_EQ(CVector3(10.0f, 0.0f, -4.0f), spawner.GetPosition());
    // The player is a local object, so it is taken off the scene's components before it goes out
    // of scope.
    scene.ComponentRemoveAll();
}

// --- game mode ------------------------------------------------------------------------

TEST_F(ActorSceneServicesTest, GameModesAreCreatedByNumberWithTheirFlagsAndOthersChangeNothing)
{
    // The flags must come through unchanged, and a number without a mode must leave the very same
    // object in place, not a fresh one of the same kind. That is why the loop compares pointers.
    scene.CreateGameMode(Ashgrave::kGameModeSurvival, true, true);
    Ashgrave::CGameMode* survival = scene.GetGameMode();
    ASSERT_NE(nullptr, survival);
    EXPECT_EQ(9, survival->GetNumber());
    EXPECT_TRUE(survival->IsActive());   // the defend-area modes start held
    EXPECT_TRUE(survival->GetPauseAfterEachStage());
    for (int number : {-1, 10, 12})
    {
        scene.CreateGameMode(number, false, false);
        EXPECT_EQ(survival, scene.GetGameMode()) << number;
    }
    scene.CreateGameMode(Ashgrave::kGameModeStory, false, false);
    ASSERT_NE(nullptr, scene.GetGameMode());
    EXPECT_EQ("Story", scene.GetGameModeName());
    EXPECT_FALSE(scene.GetGameMode()->IsActive());
    scene.DestroyGameMode();
    EXPECT_FALSE(scene.HasGameMode());
    scene.DestroyGameMode();   // none: nothing
    // The stage check has to cope with a scene that has no mode at all.
    scene.CheckGameModeStage();
}

TEST_F(ActorSceneServicesTest, ADoneStageIsFinished)
{
    auto mode = std::make_unique<CStagedMode>(&scene, calls);
    // Kept before the move, because the test still has to switch the mode after the scene has
    // become its owner.
    CStagedMode* staged = mode.get();
    scene.GameMode = std::move(mode);
    scene.CheckGameModeStage();
    // An unfinished stage must not be ended, however often it is checked; the scene acts only when
    // CheckEnd returns true.
    EXPECT_TRUE(calls.empty());
    staged->done = true;
    scene.CheckGameModeStage();
    EXPECT_EQ(std::vector<std::string>{"FinishStage true"}, calls);
}

/// A defend-area mode whose current stage the test sets.
class CStagedDefence : public Ashgrave::CGameModeDefendArea
{
public:
    using CGameModeDefendArea::CGameModeDefendArea;
    // Sets the stage number directly and does nothing else, so the test can reach an edge without
    // playing through the stages before it.
    void MoveTo(std::int16_t theStage) { stage = theStage; }
};

// The stage number picks the entry that is written. Only 0 to 9 are places in the table, so at -1
// and at 10 the call leaves it untouched.
TEST(GameModeDefendAreaTest, StageWavesAreSetAtTheCurrentStageOnly)
{
    CStagedDefence defence(nullptr);
    EXPECT_EQ(-1, defence.GetStage());
    defence.SetStageWaves(12);   // before the first stage: nothing
    // The full table is compared after the early call with 12, which shows that no entry was
    // touched, the first one included.
    const std::int16_t defaults[] = {3, 3, 4, 4, 5, 5, 6, 0, 0, 0};
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(defaults[index], defence.GetStageWaves(index));
    defence.MoveTo(2);
    // A negative number is stored as it is, without being raised to zero, and -300 would not
    // survive in an 8-bit field either.
    defence.SetStageWaves(-300);
    EXPECT_EQ(-300, defence.GetStageWaves(2));
    EXPECT_EQ(3, defence.GetStageWaves(1));
    defence.MoveTo(10);
    defence.SetStageWaves(1);   // past the last stage: nothing
    EXPECT_EQ(0, defence.GetStageWaves(9));
}

// --- post-process details ------------------------------------------------------------------

/// The graphics module recording which compositors are switched which way.
class CCompositorGraphics : public GameShellFakes::FakeGraphics
{
public:
    using FakeGraphics::FakeGraphics;
    void CompositorEnable(TorvaneApi::IViewport*, std::string name, bool enable) override
    {
        // Name and direction go into one string, so a row's comparison covers which compositors
        // were switched, which way and in what order.
        calls.push_back(name + (enable ? " on" : " off"));
    }
};

// Each known level switches the three compositors explicitly, the ones that go off included, so
// the result does not depend on the level before. Unknown words, and "low" in the wrong case,
// touch neither compositors nor materials.
TEST_F(ActorSceneServicesTest, PostProcessDetailsSwitchTheCompositorsAndTheInvisibleUnitsLook)
{
    struct SDetailsRow
    {
        const char* details;
        std::vector<std::string> compositors;
        const char* material;
    };
    const SDetailsRow rows[] = {
        {"High", {"Bloom on", "MotionBlur on", "Distortion on"}, "InvisibleUnit"},
        {"Medium", {"Bloom on", "MotionBlur off", "Distortion on"}, "InvisibleUnit"},
        {"Low", {"Bloom off", "MotionBlur off", "Distortion off"}, "InvisibleUnitNoShimmering"},
        {"Ultra", {}, nullptr},
        {"low", {}, nullptr},
    };
    // A list apart from the fixture's own calls, so that nothing but compositor switches is
    // compared.
    std::vector<std::string> graphicsCalls;
    CCompositorGraphics graphics(graphicsCalls);
    manager.SetGraphics(&graphics);
    CPartyUnit* invisible = Listed<CPartyUnit>("Ghost", "TeammateUnit", CPartyUnit::kPlayer);
    CPartyUnit* seen = Listed<CPartyUnit>("Plain", "TeammateUnit", CPartyUnit::kPlayer);
    // Of two otherwise equal units only this one is invisible, so the material must follow that
    // flag and leave the other unit's list empty.
    invisible->Invisible = true;
    for (const SDetailsRow& row : rows)
    {
        // Both records are emptied before the setting changes; without this the rows that expect
        // nothing would see what the previous row left behind.
        graphicsCalls.clear();
        invisible->materials.clear();
        // The setting applies itself to the running scene.
        manager.GetSettings().SetPostProcessEffectsDetails(row.details);
        EXPECT_EQ(row.compositors, graphicsCalls) << row.details;
        const std::vector<std::string> materials =
            row.material == nullptr ? std::vector<std::string>{} : std::vector<std::string>{row.material};
        EXPECT_EQ(materials, invisible->materials) << row.details;
        EXPECT_TRUE(seen->materials.empty());
    }
    manager.GetSettings().SetPostProcessEffectsDetails("High");
    // The graphics object is local, so the manager drops it only after the last change of the
    // setting has used it.
    manager.SetGraphics(nullptr);
}

// --- the scene's state file ------------------------------------------------------------------

/// One value saved with the scene.
class CSceneValue : public Ashgrave::CSerializableInterface
{
public:
    // One method serves both directions and returns the result of the read or write, so a failure
    // reaches the save manager.
    bool Serialize(bool load) override { return load ? ReadInt32(value) : WriteInt32(value); }

    int value = 0;
};

// Gives each test a temporary folder and a current profile, and registers one integer with the
// scene's save manager. Whether a state was written or read back can then be seen from the file
// and from that value.
class SceneStateTest : public ActorSceneServicesTest
{
protected:
    void SetUp() override
    {
        ActorSceneServicesTest::SetUp();
        // A writable array and not a string literal, because mkdtemp replaces the X's in place
        // with the name it has chosen.
        char pattern[] = "/tmp/torvane-scene-state-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        // The saves go to "Common" beside the project folder, so the project is placed one level
        // down to keep them inside the folder that TearDown deletes.
        manager.SetProjectDirectory(folder + "/Project");
        ASSERT_TRUE(manager.GetProfiles().AddProfile("Tester", "", "", false, false));
        manager.GetProfiles().SetCurrentProfile("Tester");
        // The profiles write themselves into their file once registered, as the game's start does.
        manager.GetProfiles().RegisterSelf();
        // The manager works on the fixture's own member, so TearDown has to unregister it while
        // both still exist.
        scene.SaveManager->RegisterObject(&state);
    }
    void TearDown() override
    {
        scene.SaveManager->UnregisterObject(&state);
        manager.SetProjectDirectory(std::string());
        std::error_code ignored;
        // The error_code form does not throw, so a folder that cannot be removed does not turn
        // into a test failure.
        std::filesystem::remove_all(folder, ignored);
        ActorSceneServicesTest::TearDown();
    }
    std::string StatePath() const { return folder + "/Common/Save/Tester/services.sav"; }
    /// The regular files below the test's folder, sorted.
    std::vector<std::string> Files() const
    {
        // Walks the whole folder and not just the save directory, so a file written to an
        // unexpected place in it is caught too.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        // A directory walk has no fixed order; sorting lets the tests compare with a plain list.
        std::sort(files.begin(), files.end());
        return files;
    }

    std::string folder;
    CSceneValue state;
};

TEST_F(SceneStateTest, TheDefendAreaAndSurvivalGamesKeepTheirStateOnlyWhenForced)
{
    struct SStateRow
    {
        int mode;
        bool forced;
        bool saves;
        bool loads;
    };
    // Saving and loading follow different rules. Unforced, survival does not save but still loads,
    // and the defend-area game does neither. Story and tutorial do both without being forced.
    const SStateRow rows[] = {
        {Ashgrave::kGameModeSurvival, true, true, true},   {Ashgrave::kGameModeSurvival, false, false, true},
        {Ashgrave::kGameModeDefendArea, true, true, true}, {Ashgrave::kGameModeDefendArea, false, false, false},
        {Ashgrave::kGameModeStory, false, true, true},     {Ashgrave::kGameModeTutorial, false, true, true},
    };
    EXPECT_EQ(StatePath(), scene.GetSceneStatePath());
    for (const SStateRow& row : rows)
    {
        scene.CreateGameMode(row.mode, true, false);
        // Removes what the previous row left, so the check for the file speaks about this row's
        // save alone.
        std::filesystem::remove(StatePath());
        state.value = 17;
        scene.SaveSceneState(row.forced);
        EXPECT_EQ(row.saves, std::filesystem::exists(StatePath())) << row.mode << (row.forced ? " forced" : "");

        // Forced, so a file holding 17 exists even when the save above was declined. The load is
        // then judged on its own, and the value is set to 0 first so that 17 can only come from
        // the file.
        scene.SaveSceneState(true);
        state.value = 0;
        scene.LoadSceneState(row.forced);
        EXPECT_EQ(row.loads ? 17 : 0, state.value) << row.mode << (row.forced ? " forced" : "");
    }
}

TEST_F(SceneStateTest, SavingThePrologueOrTheStoryMarksTheProfile)
{
    scene.CreateGameMode(Ashgrave::kGameModePrologue, true, false);
    scene.SaveSceneState(false);
    EXPECT_TRUE(manager.GetProfiles().GetCurrent().prologue);
    EXPECT_FALSE(manager.GetProfiles().GetCurrent().story);
    scene.CreateGameMode(Ashgrave::kGameModeStory, true, false);
    // Run with the story mode already in place, so the flag that stays false can only be due to
    // loading as opposed to saving.
    scene.LoadSceneState(false);   // loading marks nothing
    EXPECT_FALSE(manager.GetProfiles().GetCurrent().story);
    scene.SaveSceneState(false);
    EXPECT_TRUE(manager.GetProfiles().GetCurrent().story);
    // Both marks are on disk already: a game closed without another save keeps them.
    manager.GetProfiles().SetPrologueFlag(false);
    manager.GetProfiles().SetStoryFlag(false);
    // The flags were just cleared in memory, so reading the profiles back and finding both set
    // proves that the saves above had written them to disk.
    ASSERT_TRUE(manager.GetProfiles().LoadProfiles());
    EXPECT_TRUE(manager.GetProfiles().GetCurrent().prologue);
    EXPECT_TRUE(manager.GetProfiles().GetCurrent().story);
}

TEST_F(SceneStateTest, NoStateInsideTheEditorWithoutASceneFileOrInTheStartScene)
{
    scene.CreateGameMode(Ashgrave::kGameModeStory, true, false);
    manager.SetEditorMode(true);
    // Even a forced save is declined in the editor; force overrides the game mode's rule and not
    // this one.
    scene.SaveSceneState(true);
    manager.SetEditorMode(false);
    for (const char* sceneFile : {"", "Scenes/intro2.scs"})
    {
        // The state's path is derived from the scene file reported here, so a new report is enough
        // to change it for the same scene actor.
        manager.OnSceneLoaded(false, sceneFile);
        EXPECT_EQ("", scene.GetSceneStatePath()) << sceneFile;
        scene.SaveSceneState(true);
    }
    // Not even the profiles' file exists at this point: a declined save must not mark the profile
    // either, although the mode is the story.
    EXPECT_TRUE(Files().empty());
    // A scene file's folder and case do not reach the path.
    manager.OnSceneLoaded(false, "Scenes/Level.Two.SCS");
    // "Scenes/Level.Two.SCS" becomes "level.two.sav": the folder is dropped, the letters are
    // lowered and only the last extension is replaced. In the sorted list "Tester" precedes
    // "profiles.dat", as capitals sort before small letters.
    scene.SaveSceneState(false);
    // The story's first state marks the profile, and the profiles' file with it.
    EXPECT_EQ((std::vector<std::string>{folder + "/Common/Save/Tester/level.two.sav", folder + "/Common/Save/profiles.dat"}),
              Files());
}

// The profile's name becomes a folder in the save path, so names with a separator or ".." are
// turned down. Selecting such a name afterwards changes nothing, and "Tester" stays current.
TEST_F(SceneStateTest, AProfileNameThatWouldLeaveTheSaveFolderIsRefused)
{
    scene.CreateGameMode(Ashgrave::kGameModeStory, true, false);
    for (const char* name : {"../Escape", "..", "a/b"})
    {
        EXPECT_FALSE(manager.GetProfiles().AddProfile(name, "", "", false, false)) << name;
        manager.GetProfiles().SetCurrentProfile(name);
        EXPECT_EQ("Tester", manager.GetProfiles().GetProfileName());
    }
    scene.SaveSceneState(true);
    // The list covers the whole test folder, so it also shows that the refused names left no file
    // elsewhere in it.
    EXPECT_EQ((std::vector<std::string>{StatePath(), folder + "/Common/Save/profiles.dat"}), Files());
}

}
