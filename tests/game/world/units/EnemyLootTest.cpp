// What dead enemies leave for the party: the weapon pick by attack type,
// the drop rarity, the reward item beside the player's unit, an elite's
// weapon by class, the template's loot through item spawners (chances,
// which entries drop, names, counts, places) and a carrying kind's weapon.
// The drops' actors come from a recording maker handed to the drops; one
// test runs them on the real logic module and the game's spawner row.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/base/EngineApis.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/effects/Effect.h"
#include "game/flow/module/AshgraveModule.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/DroppedItem.h"
#include "game/world/units/LootSpawner.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/enemies/EnemyLoot.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include "logic/Actor.h"

#include <Core/CoreException.h>
#include <Core/InterfaceCollection.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CEnemyUnit;
using Ashgrave::CItemStats;
using TorvaneMath::CVector3;

/// The weapon item templates the pick chooses from: melee, then the five ranged classes.
const std::vector<std::vector<std::string>> kLootWeaponClasses = {
    {"W_M_Plank", "W_M_Knife", "W_M_Pipe", "W_M_BaseballBat", "W_M_Axe"},
    {"W_P_Colt", "W_P_Enfield", "W_P_Luger", "W_P_Tula", "W_P_Webley"},
    {"W_SMG_MP18", "W_SMG_MP40", "W_SMG_Reising", "W_SMG_Sten", "W_SMG_Thompson"},
    {"W_R_Enfield", "W_R_Garand", "W_R_Gewehr", "W_R_M1_Carabine", "W_R_Springfield"},
    {"W_S_Browning", "W_S_Ithaca", "W_S_Remington", "W_S_Winchester1912", "W_S_WinchesterM1897"},
    {"W_H_BAR-1918", "W_H_Fedorov", "W_H_FG42", "W_H_M2_Carabine", "W_H_Stg44"}};

/// The weapon class (0 melee, 1 .. 5 ranged) of a name; -1 for another.
int LootWeaponClassOf(const std::string& name)
{
    // The row index is the class number, so the order of the rows above is part of the contract:
    // melee must stay first, since the tests count class 0 as melee and 1 to 5 as ranged.
    for (std::size_t row = 0; row < kLootWeaponClasses.size(); ++row)
        for (const std::string& weapon : kLootWeaponClasses[row])
            if (weapon == name)
                return static_cast<int>(row);
    // The pick test asserts a class of at least 0, so a name outside the table fails there instead
    // of being counted under a wrong class.
    return -1;
}

// Rounding to two decimals lets tests compare places as text: 0.5 raised by 0.02 reads "0.52",
// free of float noise. Expected strings must therefore always carry two decimals.
std::string LootPlaceText(const CVector3& at)
{
    char text[64];
    // The size bound makes snprintf cut an overlong text short instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", at.x, at.y, at.z);
    return text;
}

/// The scene with its lootables and effects at hand.
class CLootScene : public Ashgrave::CActorScene
{
public:
    // The using lines below name the base's members again in a public section, so the fixture can
    // reach them whatever access the base gives them.
    CLootScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
    using CActorScene::Lootables;
};

/// The party and the quests as the loot asks them.
class CLootWorld : public RpgFakes::CFakeWorld
{
public:
    // Any skill other than survival answers 0, so a drop that asked for the wrong skill would miss
    // the raised chance that the loot chance test expects.
    int GetPartyBestSkillLevel(int kind) override { return kind == Ashgrave::RPG_SURVIVAL ? survival : 0; }
    float GetPartyBestBonus(const std::string& name) override
    {
        // The name is noted before it is judged, so names that get 0 are recorded too. The set
        // folds repeats, which lets a test check how many different bonuses were asked for over
        // thousands of drops.
        bonusesAsked.insert(name);
        // The name is turned into its effect kind by the game's own lookup, so the fake follows
        // the same naming as the rules. A name of any other kind earns nothing.
        return Ashgrave::DoctrineEffectKindFromName(name) == 71 ? lootBonus : 0.0f;
    }
    bool IsQuestActive(const std::string& quest) override { return activeQuests.count(quest) != 0; }

    // With the defaults of these fields neither skill, bonus nor quest helps a drop. A test has to
    // raise them itself, and each test starts again from a fresh world.
    int survival = 0;
    float lootBonus = 0.0f;
    std::set<std::string> activeQuests;
    std::set<std::string> bonusesAsked;
};

/// A pickup item that keeps what the drops give it.
class CLootPickupFake : public Axilane::CActor, public Ashgrave::IDroppedItem
{
public:
    explicit CLootPickupFake(const std::string& name) : CActor(name, nullptr, "PickupItem", nullptr)
    {
        // The property has to exist before a drop can write the item's name into it; an actor
        // without it counts as a failed item. The start value "None" is no item of these tests, so
        // a drop that forgot to write it would show.
        AddProperty("Template")->SetValue("None");
    }
    void SetStats(CItemStats given) override { stats = given; }
    void SetOwner(TorvaneApi::IActor* given) override
    {
        // The flag tells an owner set to null from an owner never set; the pointer alone looks the
        // same in both cases.
        owner = given;
        ownerSet = true;
    }
    void SetLevel(int given) override { level = given; }
    void AddBuildingMaterialsMarkers() override { ++markers; }
    void Yaw(float degrees) override { yaw.push_back(degrees); }

    CItemStats stats;
    TorvaneApi::IActor* owner = nullptr;
    bool ownerSet = false;
    // No drop in these tests gives -1, so a level of 0 on an item proves that SetLevel was called.
    int level = -1;
    // A count rather than a flag, so that marking the same item twice would be noticed. The yaw
    // list below serves the same end and also keeps the angle.
    int markers = 0;
    std::vector<float> yaw;
};

/// An item spawner that writes its steps into the maker's record.
class CLootSpawnerFake : public Axilane::CActor, public Ashgrave::ILootSpawner
{
public:
    // The spawner keeps a reference to the maker's record, not a copy, so the steps of all
    // spawners and of the maker fall into one list in the order they happened. The record must
    // outlive the spawner.
    CLootSpawnerFake(const std::string& name, std::vector<std::string>& theSteps)
        : CActor(name, nullptr, "ItemSpawner", nullptr), steps(theSteps)
    {
        AddProperty("Template")->SetValue("");
    }
    void MarkAsLootSpawner() override { steps.push_back(GetName() + " loot"); }
    void SetLevel(int level) override { steps.push_back(GetName() + " level " + std::to_string(level)); }
    void Initialize() override
    {
        // The template and place are read at the moment of the call, so this step also proves that
        // both were set before Initialize ran. A drop that placed the spawner afterwards would log
        // another position.
        steps.push_back(GetName() + " initialize " + GetPropertyValue("Template") + " at " + LootPlaceText(GetPosition()));
    }
    void ReleaseItems() override { steps.push_back(GetName() + " release"); }

    std::vector<std::string>& steps;
};

/// The drops' actor maker for one test: pickups and spawners that record
/// what they are given, a refusal (code 5) for the names in `refused` and
/// the types in `refusedTypes`, plain actors of the names in `plain`
/// (actors without the drops' side) and of the names in `bare` (without
/// even a "Template" property).
class CRecordingLootActors : public Ashgrave::ILootActors
{
public:
    TorvaneApi::IActor* CreateActor(const std::string& name, const std::string& typeName) override
    {
        // The refusal comes before anything is recorded or built, so a refused actor leaves no
        // "make" step, no item and no entry in the lists.
        if (refused.count(name) != 0 || refusedTypes.count(typeName) != 0)
            throw Core::CCoreException(5, "Refused " + name, "CRecordingLootActors::CreateActor", "EnemyLootTest",
                                       __LINE__);
        steps.push_back("make " + typeName + " " + name);
        std::unique_ptr<Axilane::CActor> made;
        // These names are checked before the type, so a test can replace a pickup as well as a
        // spawner with an actor that implements neither drop interface.
        if (plain.count(name) != 0 || bare.count(name) != 0)
        {
            made = std::make_unique<Axilane::CActor>(name, nullptr, typeName, nullptr);
            // Only a plain actor gets the property. A bare one is left without it, so writing its
            // template fails after the actor has already been made.
            if (plain.count(name) != 0)
                made->AddProperty("Template")->SetValue("");
        }
        else if (typeName == "PickupItem")
        {
            auto item = std::make_unique<CLootPickupFake>(name);
            // The raw pointer is noted while its real type is still known; ownership then moves on
            // into the list of actors, which keeps the pointer valid for as long as the maker
            // lives.
            items.push_back(item.get());
            made = std::move(item);
        }
        else
        {
            // Every type other than a pickup ends up here, so a misspelt type name would still
            // give a spawner, but the "make" step would show the wrong type.
            made = std::make_unique<CLootSpawnerFake>(name, steps);
        }
        actors.push_back(std::move(made));
        return actors.back().get();
    }
    // Removal is only written down and the actor stays alive. Tests rely on this when they inspect
    // an actor's template, place or listing after the drop has removed it.
    void RemoveActor(TorvaneApi::IActor* actor) override { steps.push_back("remove " + actor->GetName()); }

    /// The names of the items made, in order.
    std::vector<std::string> ItemNames() const
    {
        std::vector<std::string> names;
        for (CLootPickupFake* item : items)
            names.push_back(item->GetName());
        return names;
    }
    /// The steps that begin with `prefix`.
    std::vector<std::string> StepsOf(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& step : steps)
            if (step.compare(0, prefix.size(), prefix) == 0)
                found.push_back(step);
        return found;
    }

    std::set<std::string> refused;
    std::set<std::string> refusedTypes;
    std::set<std::string> plain;
    std::set<std::string> bare;
    std::vector<std::string> steps;
    std::vector<CLootPickupFake*> items;
    // This list owns every actor made, while the items above are plain pointers into it. Being
    // declared after the steps, it is destroyed before them, so no spawner outlives the record it
    // refers to.
    std::vector<std::unique_ptr<Axilane::CActor>> actors;

private:
    // Declared last, it is constructed after the records and destroyed before them, so the maker
    // is on offer only while all its lists exist. New record members belong above it.
    Ashgrave::CHandedFace<Ashgrave::ILootActors> handed{*this};
};

/// An enemy whose carried weapon the test puts in its hands.
class CCarryingEnemy : public CEnemyUnit
{
public:
    explicit CCarryingEnemy(const std::string& name = "Dedaro") : CEnemyUnit(name, nullptr, "EnemyUnit", nullptr) {}
    using CEnemyUnit::DropCarriedWeapon;
    /// A weapon of the item template in the enemy's hands.
    Ashgrave::CWeapon& TakeWeapon(const std::string& templateName)
    {
        // Each call replaces the weapon held before, so the returned reference is good only until
        // the next call or the end of the enemy.
        CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
        CurrentWeapon->SetTemplate(templateName);
        return *CurrentWeapon;
    }
};

// Shared ground for the drop tests: a loaded scene, a player's unit at a known place, and all
// thirty weapon names registered as item templates. Member order matters, because the game is
// built on the world and the human player on the unit declared before it.
class EnemyLootTest : public GameShellFakes::TLoadedSceneTest<CLootScene>
{
protected:
    EnemyLootTest() : TLoadedSceneTest("loot.scs") {}

    void SetUp() override
    {
        TLoadedSceneTest::SetUp();
        // The maker answers null, so the drops must cope without any visual effect, and none has
        // to be loaded.
        scene.EffectPool.SetMaker([](const std::string&, int) -> Ashgrave::CEffect* { return nullptr; },
                                  [](Ashgrave::CEffect*) {});
        // A fixed seed makes every run draw the same numbers, so the shares and counts checked
        // below do not pass one day and fail the next.
        game.random.Seed(20261229u);
        player.RpgRecord.characterLevel = 1;
        // The reward test measures its distances from this x of 10 and z of -4; moving the unit
        // means changing that test too.
        player.SetPosition(CVector3(10.0f, 0.0f, -4.0f));
        world.player = &player;
        scene.HumanPlayer = &human;
        for (const auto& row : kLootWeaponClasses)
            for (const std::string& name : row)
            {
                // A reward whose name has no template is not made at all, so every name that the
                // weapon pick can return has to be listed here.
                Ashgrave::CRPGItemsTemplate* weapon = game.templates.GetOrCreateItemsTemplate(name);
                weapon->SetPropertyValue("Type", "1");
                // The row is recognised as melee by its address, which works only because the loop
                // binds it by reference. A copied row would never match, and every weapon would
                // become ranged.
                weapon->SetPropertyValue("Attack_type", &row == &kLootWeaponClasses.front() ? "1" : "2");
                weapon->SetPropertyValue("Max_damage", "40");
            }
    }
    void TearDown() override
    {
        // The scene points at a member of this fixture, which is destroyed before the base class's
        // part. The pointer is cleared first so that neither the teardown nor the scene's end can
        // follow it.
        scene.HumanPlayer = nullptr;
        TLoadedSceneTest::TearDown();
    }

    /// An item-spawner template of that name.
    void AddSpawner(const std::string& name, const char* useAsLoot, const char* quest = "")
    {
        // The tests use two ways for an entry to be let through: being marked as loot, or being
        // tied to a quest that is active. The quest is empty unless given.
        Ashgrave::CRPGSpawnItemsTemplate* spawner = game.templates.GetOrCreateSpawnItemsTemplate(name);
        spawner->SetPropertyValue("Use_as_loot", useAsLoot);
        spawner->SetPropertyValue("Related_quest", quest);
    }
    /// The item the maker made of that name, or null.
    CLootPickupFake* ItemNamed(const std::string& name)
    {
        for (CLootPickupFake* item : actors.items)
            if (item->GetName() == name)
                return item;
        return nullptr;
    }

    CLootWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedDifficulty difficulty;
    GameTests::CBoundUnit player{"MainCharacterUnit", "Hero"};
    GameShellFakes::FakeHumanPlayer human{&player};
    CRecordingLootActors actors;
};

// --- the weapon pick and the rarity ------------------------------------------------------------

TEST_F(EnemyLootTest, TheWeaponPickKeepsToItsAttackTypeAndReachesEveryNameOfIt)
{
    struct SRow
    {
        const char* attackType;
        double meleeShare;   // of the picks
    };
    // "Thrown" is not a type the pick knows, and it must behave like "Any": half melee, half
    // ranged. "Melee" and "Ranged" expect no mixing.
    const SRow rows[] = {{"Melee", 1.0}, {"Ranged", 0.0}, {"Any", 0.5}, {"Thrown", 0.5}};
    const int picks = 3000;
    std::set<std::string> reached;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.attackType);
        int melee = 0;
        std::map<int, int> byClass;
        for (int pick = 0; pick < picks; ++pick)
        {
            const std::string name = Ashgrave::PickRandomWeaponTemplate(row.attackType);
            const int weaponClass = LootWeaponClassOf(name);
            ASSERT_GE(weaponClass, 0) << name;
            reached.insert(name);
            ++byClass[weaponClass];
            melee += weaponClass == 0 ? 1 : 0;
        }
        // With 3000 picks an even split strays by about 0.009 as a rule, so 0.04 is more than four
        // times that. Fewer picks would need a wider tolerance.
        EXPECT_NEAR(row.meleeShare, static_cast<double>(melee) / picks, 0.04);
        if (row.meleeShare == 0.0)
        {
            // All ranged picks are shared evenly by five classes, about 600 of 3000 each. A class
            // that never came up reads as 0 through the map and fails.
            for (int ranged = 1; ranged <= 5; ++ranged)
                EXPECT_NEAR(0.2, static_cast<double>(byClass[ranged]) / picks, 0.03) << "ranged class " << ranged;
        }
    }
    // Six classes of five names make thirty. The set is gathered over all attack types, so this
    // shows that no weapon in the table is out of reach.
    EXPECT_EQ(30u, reached.size());
}

TEST_F(EnemyLootTest, TheDropRarityStaysWithinItsBoundsAndItsUniqueChanceIsElevenIn150AtLevelFifty)
{
    struct SRow
    {
        const char* what;
        bool hasPlayer;
        int highest, starting;
        int lowest, most;
    };
    // Without a player's unit the result is 0 even though the starting rarity is 1, so the
    // starting value is a lower bound only when there is a player. In the last row start and limit
    // are both 3, which leaves nothing to roll.
    const SRow rows[] = {
        {"no player's unit", false, 3, 1, 0, 0},
        {"an elite's weapon", true, 3, 1, 1, 3},
        {"up to rare", true, 2, 0, 0, 2},
        {"up to uncommon", true, 1, 0, 0, 1},
        {"common only", true, 0, 0, 0, 0},
        {"already unique", true, 3, 3, 3, 3},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        scene.HumanPlayer = row.hasPlayer ? &human : nullptr;
        player.RpgRecord.characterLevel = 50;
        // The set is ordered, so its first and last elements are the lowest and highest rarity
        // rolled. Comparing both exactly catches a value outside the bounds as well as an end that
        // is never reached.
        std::set<int> seen;
        for (int roll = 0; roll < 600; ++roll)
            seen.insert(Ashgrave::RollDropRarity(row.highest, row.starting));
        EXPECT_EQ(row.lowest, *seen.begin());
        EXPECT_EQ(row.most, *seen.rbegin()) << "every rarity in the bounds comes up";
    }
    scene.HumanPlayer = &human;

    // The first draw of 150 makes it unique when below 50/5 + 1.
    std::set<int> draws;
    // The unit is still at level 50 from the rows above, so the limit is 50/5 + 1 = 11 and the
    // draws 0 to 10 must be the unique ones.
    std::set<int> uniqueDraws;
    for (int roll = 0; roll < 3000; ++roll)
    {
        // The generator is copied, so drawing from the copy foretells the roll's first number
        // without using it up. This holds only while the rarity roll makes this draw first and
        // with the same range.
        Ashgrave::CRpgRandom ahead = game.random;
        const int draw = ahead.Below(150);
        draws.insert(draw);
        if (Ashgrave::RollDropRarity(3, 1) == 3)
            uniqueDraws.insert(draw);
    }
    // About twenty rolls fall on each of the 150 values. All must have come up, or the next check
    // would say nothing about the values that did not.
    EXPECT_EQ(150u, draws.size());
    // Equality works both ways: every draw from 0 to 10 gave a unique item at least once, and none
    // from 11 to 149 ever did.
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), uniqueDraws);
}

// --- the reward item -------------------------------------------------------------------------------

TEST_F(EnemyLootTest, ARewardItemLiesBesideThePlayersUnitOnTheGroundListedAndUnsavedWithItsRarity)
{
    scene.SetPropertyValue("Ground_height", "2.5");
    game.templates.GetOrCreateItemsTemplate("Bandage")->SetPropertyValue("Type", "3");
    // No item template has this name, so the reward can only be found among the doctrines.
    game.templates.GetGameSettings().GetOrCreateDoctrine("Fortitude")->SetPropertyValue("Type", "5");
    player.RpgRecord.characterLevel = 50;
    struct SRow
    {
        const char* templateName;
        int rarity;
        bool made;
        int lowestRarity, mostRarity;   // of the item's stats
        int fewestBonuses, mostBonuses;
    };
    // For things that are not weapons the requested rarity of 3 is not passed on: their stats keep
    // 10 and hold no bonuses. For a weapon, asking for 10 means that the rarity is rolled, and
    // anything from 0 to 3 may come out.
    const SRow rows[] = {
        {"W_R_Garand", 2, true, 2, 2, 2, 3},    // a weapon takes the rarity and its bonuses
        {"W_M_Axe", 0, true, 0, 0, 0, 0},       // common: no bonuses
        {"W_P_Colt", 10, true, 0, 3, 0, 4},     // rolled by the item rolls
        {"Bandage", 3, true, 10, 10, 0, 0},     // not a weapon: a fresh block
        {"Fortitude", 3, true, 10, 10, 0, 0},   // a doctrine of that name
        {"Nothing", 1, false, 0, 0, 0, 0},
    };
    // The first number met is accepted as it is, since the count need not start at zero for this
    // test. From then on it must rise by one across all rows.
    int lastNumber = -1;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.templateName);
        for (int drop = 0; drop < 20; ++drop)
        {
            const std::size_t before = actors.items.size();
            // Twenty drops a row, because place, yaw and bonuses are random and one drop would
            // show little of their ranges.
            TorvaneApi::IActor* made = Ashgrave::SpawnRewardItem(row.templateName, row.rarity);
            if (!row.made)
            {
                EXPECT_EQ(nullptr, made);
                EXPECT_EQ(before, actors.items.size()) << "no actor without a template";
                continue;
            }
            ASSERT_NE(nullptr, made);
            CLootPickupFake* item = actors.items.back();
            ASSERT_EQ(item, made);
            const std::string prefix = "QuestReward_Item";
            ASSERT_EQ(prefix, item->GetName().substr(0, prefix.size()));
            // The digits after the prefix are the running count; a name without them would make
            // stoi throw and fail the test.
            const int number = std::stoi(item->GetName().substr(prefix.size()));
            if (lastNumber >= 0)
            {
                EXPECT_EQ(lastNumber + 1, number) << "the count only grows";
            }
            lastNumber = number;
            EXPECT_EQ(row.templateName, item->GetPropertyValue("Template"));
            const CVector3 at = item->GetPosition();
            EXPECT_LE(std::fabs(at.x - 10.0f), 0.5f);
            // The unit stands at z -4, so adding 4 gives the distance from it. Along each axis the
            // item may lie up to 0.5 away.
            EXPECT_LE(std::fabs(at.z + 4.0f), 0.5f);
            // The height comes from the scene's ground, 2.5, plus 0.1, and not from the unit,
            // which stands at 0.
            EXPECT_FLOAT_EQ(2.6f, at.y);
            ASSERT_EQ(1u, item->yaw.size());
            EXPECT_GE(item->yaw.front(), 0.0f);
            EXPECT_LT(item->yaw.front(), 360.0f);
            EXPECT_EQ(1, item->markers);
            // The owner must be set explicitly to null; an owner never set would fail on the flag.
            EXPECT_TRUE(item->ownerSet && item->owner == nullptr);
            EXPECT_EQ(0, item->level);
            EXPECT_TRUE(scene.Lootables.Contains(item));
            // The item must stay out of saved scenes, although it is listed among the lootables.
            EXPECT_FALSE(item->IsSerializable());
            EXPECT_GE(item->stats.rarity, row.lowestRarity);
            EXPECT_LE(item->stats.rarity, row.mostRarity);
            EXPECT_GE(item->stats.CountEnhancements(), row.fewestBonuses);
            EXPECT_LE(item->stats.CountEnhancements(), row.mostBonuses);
            // A rolled rarity of 2, for example, must come with at least two bonuses. Common items
            // are left out, as they need none.
            if (row.rarity == 10 && item->stats.rarity != 0)
            {
                EXPECT_GE(item->stats.CountEnhancements(), item->stats.rarity) << "a rolled rarity brings its bonuses";
            }
        }
    }
}

TEST_F(EnemyLootTest, AGroundHeightThatIsNoFiniteNumberPutsTheDropOnGroundZero)
{
    game.templates.GetOrCreateItemsTemplate("Bandage")->SetPropertyValue("Type", "3");
    // The last text is a well-formed number too large for a double, so it overflows when read,
    // unlike the others, which spell out a value that is not finite. All four must count as ground
    // 0, giving a height of 0.1.
    for (const char* ground : {"inf", "-inf", "nan", "1e400"})
    {
        SCOPED_TRACE(ground);
        scene.SetPropertyValue("Ground_height", ground);
        TorvaneApi::IActor* made = Ashgrave::SpawnRewardItem("Bandage", 0);
        ASSERT_NE(nullptr, made);
        EXPECT_FLOAT_EQ(0.1f, made->GetPosition().y);
    }
}

// --- an elite's weapon ----------------------------------------------------------------------------------

TEST_F(EnemyLootTest, AnEliteDropsAWeaponWhenItsRollIsBelowItsClasssThresholdWhereItFell)
{
    struct SRow
    {
        const char* what;
        int enemyClass;
        int threshold;   // drops on a roll of 1 .. 100 below it
        bool rolledByItem;
    };
    // The comparison is strict: a leader drops on 1 to 24, a miniboss on 1 to 49 and a boss on 1
    // to 99, so even a boss can leave nothing. A normal enemy would need a roll below 1 and never
    // drops.
    const SRow rows[] = {
        {"normal", 0, 1, false}, {"leader", 1, 25, true}, {"miniboss", 2, 50, false}, {"boss", 3, 100, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        enemy.EnemyClass = row.enemyClass;
        enemy.SetPosition(CVector3(-3.0f, 1.0f, 7.0f));
        std::set<int> rolls;
        int drops = 0;
        const int deaths = 1500;
        for (int death = 0; death < deaths; ++death)
        {
            // The copied generator shows the coming roll, so each death is checked against its
            // exact number and not against an average. It requires the class roll to be the first
            // draw of the drop.
            Ashgrave::CRpgRandom ahead = game.random;
            const int roll = ahead.Below(100) + 1;
            rolls.insert(roll);
            const std::size_t before = actors.items.size();
            Ashgrave::DropEliteWeapon(enemy);
            const bool dropped = actors.items.size() > before;
            ASSERT_EQ(roll < row.threshold, dropped) << "roll " << roll;
            if (!dropped)
                continue;
            ++drops;
            CLootPickupFake* item = actors.items.back();
            EXPECT_GE(LootWeaponClassOf(item->GetPropertyValue("Template")), 0);
            // The weapon lies 0.02 above the spot where the enemy fell, 1.00 becoming 1.02, with x
            // and z unchanged. Unlike the reward item, it is not scattered and does not use the
            // ground height.
            EXPECT_EQ("-3.00 1.02 7.00", LootPlaceText(item->GetPosition()));
            if (row.rolledByItem)
            {
                // A leader's weapon gets its rarity from the item rolls and may be common, so only
                // the upper bound holds for it.
                EXPECT_LE(item->stats.rarity, 3);
            }
            else
            {
                EXPECT_GE(item->stats.rarity, 1) << "the drop rarity is at least uncommon";
            }
        }
        if (row.enemyClass == 0)
        {
            EXPECT_EQ(0, drops);
        }
        else
        {
            // With 1500 deaths each of the 100 rolls comes up about fifteen times, so the values
            // right at the threshold were tried. This is not asked of a normal enemy, for whom the
            // generator need not move at all.
            EXPECT_EQ(100u, rolls.size()) << "every roll came up";
        }
    }
}

// --- the template's loot ------------------------------------------------------------------------------------

TEST_F(EnemyLootTest, ALootEntrysChanceGrowsWithTheLevelsAboveThePlayerEliteSurvivalAndTheLootBonus)
{
    AddSpawner("Bones", "1");
    Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
    struct SRow
    {
        const char* what;
        int chance, enemyLevel, playerLevel;   // player level 0: no player's unit
        int enemyClass, survival;
        float lootBonus;
        double percent;   // drops on a roll of 1 .. 100 up to it
    };
    // Ten levels above the player lift a base of 0 to 50, and 39 levels give the same 50. Being
    // below the player takes nothing away, and a missing player counts as no difference. A leader
    // at the player's level goes from 10 to 60.
    const SRow rows[] = {
        {"base 0 ten levels above", 0, 11, 1, 0, 0, 0.0f, 50.0},
        {"no more past ten levels", 0, 40, 1, 0, 0, 0.0f, 50.0},
        {"below the player's level", 20, 1, 5, 0, 0, 0.0f, 20.0},
        {"no player's unit", 20, 9, 0, 0, 0, 0.0f, 20.0},
        {"a leader", 10, 3, 3, 1, 0, 0.0f, 60.0},
        {"survival and loot bonus", 10, 3, 3, 0, 35, 50.0f, 19.5},
        {"nothing to raise it", 0, 3, 3, 0, 0, 0.0f, 0.0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The monster template is shared by all rows, so the old entry has to go; otherwise a
        // second entry would roll too and could drop where this one must not.
        grunt->ClearLoot();
        grunt->AddLoot("Bones", row.chance);
        // The level still gets written as 0 in that row, but with no player in the scene it must
        // not be read as a level eight or nine below the enemy.
        scene.HumanPlayer = row.playerLevel > 0 ? &human : nullptr;
        player.RpgRecord.characterLevel = row.playerLevel;
        world.survival = row.survival;
        world.lootBonus = row.lootBonus;
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        enemy.EnemyClass = row.enemyClass;
        enemy.RpgRecord.characterLevel = row.enemyLevel;
        for (int death = 0; death < 400; ++death)
        {
            Ashgrave::CRpgRandom ahead = game.random;
            const int roll = ahead.Below(100) + 1;
            actors.steps.clear();
            Ashgrave::DropTemplateLoot(enemy, *grunt);
            // The roll is compared with the unrounded chance: at 19.5 percent a 19 drops and a 20
            // does not. At 0 percent nothing drops, because the lowest roll is 1.
            ASSERT_EQ(roll <= row.percent, !actors.StepsOf("make").empty()) << "roll " << roll;
        }
    }
    // Names are collected over all rows and deaths, so the single entry shows that every drop
    // asked for the same bonus.
    EXPECT_EQ(1u, world.bonusesAsked.size()) << "one party bonus: the monsters' loot chance";
}

TEST_F(EnemyLootTest, LootEntriesDropByTheirSpawnerTemplatesAndEachSpawnerPutsItsItemsDownAndGoes)
{
    AddSpawner("SpawnBlood", "1");
    AddSpawner("Bones", "1");
    AddSpawner("TornMap", "0", "FindTheMap");
    AddSpawner("GateKey", "0", "OpenTheGate");
    AddSpawner("Hidden", "0");
    // Only the key's quest is running. The key therefore drops although it is not marked as loot,
    // while the map, tied to a quest that is not active, stays out.
    world.activeQuests = {"OpenTheGate"};
    Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
    // A chance of 100 passes on every roll, so only the spawner templates decide here. "Unknown"
    // has no template and is passed over without stopping the entries after it.
    for (const char* entry : {"SpawnBlood", "Unknown", "TornMap", "GateKey", "Hidden", "Bones"})
        grunt->AddLoot(entry, 100);
    struct SRow
    {
        const char* what;
        int enemyClass;
        std::set<std::string> refused;
        std::vector<std::pair<std::string, std::string>> spawners;   // name, template
    };
    // The first number in the name is the entry's place in the loot list and the second is the
    // copy. Entries that are skipped still count, so the key is 3 and the bones are 5 rather than
    // 1 and 2.
    const std::pair<std::string, std::string> blood0 = {"Dedaro_ItemSpawner0_0", "SpawnBlood"};
    const std::pair<std::string, std::string> blood1 = {"Dedaro_ItemSpawner0_1", "SpawnBlood"};
    const std::pair<std::string, std::string> key = {"Dedaro_ItemSpawner3_0", "GateKey"};
    const std::pair<std::string, std::string> bones = {"Dedaro_ItemSpawner5_0", "Bones"};
    // In the last row the first blood spawner throws when it is made. The error must stay inside
    // the drop, the second copy must keep its number 1, and the later entries must still come.
    const SRow rows[] = {
        {"normal", 0, {}, {blood0, key, bones}},
        {"leader: blood twice", 1, {}, {blood0, blood1, key, bones}},
        {"a spawner that cannot be made", 1, {blood0.first}, {blood1, key, bones}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        actors.steps.clear();
        actors.refused = row.refused;
        CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
        enemy.EnemyClass = row.enemyClass;
        enemy.RpgRecord.characterLevel = 7;
        enemy.SetPosition(CVector3(4.0f, 0.5f, 2.0f));
        EXPECT_NO_THROW(Ashgrave::DropTemplateLoot(enemy, *grunt));
        std::vector<std::string> expected;
        std::vector<std::string> made;
        for (const auto& [name, spawner] : row.spawners)
        {
            made.push_back("make ItemSpawner " + name);
            // This is the whole life of one spawner, and it ends before the next one is made.
            // Releasing before initializing, or removing before releasing, would break the
            // expected order. The height is the enemy's 0.50 plus 0.02.
            for (const std::string& step : {"make ItemSpawner " + name, name + " loot", name + " level 7",
                                            name + " initialize " + spawner + " at 4.00 0.52 2.00",
                                            name + " release", "remove " + name})
                expected.push_back(step);
        }
        // The creations are compared first, so a wrong choice of entries shows up as a short list
        // before the full record is compared.
        EXPECT_EQ(made, actors.StepsOf("make"));
        EXPECT_EQ(expected, actors.steps);
    }
}

TEST_F(EnemyLootTest, ADeathDropsTheElitesWeaponThenTheLootAndASilentOneNeither)
{
    AddSpawner("Bones", "1");
    Ashgrave::CRPGMonstersTemplate* boss = game.templates.GetOrCreateMonstersTemplate("Boss");
    boss->AddLoot("Bones", 100);
    int weapons = 0;
    for (int death = 0; death < 20; ++death)
    {
        actors.steps.clear();
        // A new enemy for every death, each with its own name, so the spawner's name proves which
        // enemy it belongs to.
        CEnemyUnit enemy("Dedaro" + std::to_string(death), nullptr, "EnemyUnit", nullptr);
        enemy.SetPropertyValue("Template", "Boss");
        enemy.EnemyClass = 3;
        enemy.Die(false);
        const std::vector<std::string> made = actors.StepsOf("make");
        ASSERT_FALSE(made.empty());
        EXPECT_EQ("make ItemSpawner Dedaro" + std::to_string(death) + "_ItemSpawner0_0", made.back());
        // Two creations mean that the weapon roll succeeded; with one there was only the loot. The
        // loot must be last in both cases, and the weapon, if any, first.
        if (made.size() == 2)
        {
            ++weapons;
            EXPECT_EQ(0u, made.front().find("make PickupItem QuestReward_Item")) << "the weapon first";
        }
    }
    // On average a fifth of a weapon is missing in twenty deaths, so allowing three misses leaves
    // ample room.
    EXPECT_GE(weapons, 17) << "a boss drops its weapon in 99 of 100 deaths";

    actors.steps.clear();
    CEnemyUnit culled("Culled", nullptr, "EnemyUnit", nullptr);
    culled.SetPropertyValue("Template", "Boss");
    culled.EnemyClass = 3;
    // Template and class are the same as above, so the silent death alone accounts for the empty
    // record.
    culled.Die(true);
    EXPECT_TRUE(actors.steps.empty());
}

// --- a carrying kind's weapon -------------------------------------------------------------------------------

TEST_F(EnemyLootTest, ACarriedWeaponDropsByTheTemplatesChanceAsAPickupOfItsAliasWithTheWeaponsStats)
{
    // With the ground at -1 and the enemy at 3, the expected height of -0.90 can only come from
    // the ground plus 0.1.
    scene.SetPropertyValue("Ground_height", "-1");
    Ashgrave::CRPGItemsTemplate* rifle = game.templates.GetOrCreateItemsTemplate("WardenRifle");
    rifle->SetPropertyValue("Type", "1");
    rifle->SetPropertyValue("Alias", "W_R_Gewehr");
    // A weapon may hold a template the item templates do not list.
    Ashgrave::CRPGItemsTemplate unnamed;
    unnamed.SetPropertyValue("Name", "");
    unnamed.SetPropertyValue("Alias", "W_R_Gewehr");
    game.templates.GetOrCreateItemsTemplate("Stray")->SetPropertyValue("Alias", "NoSuchItem");
    game.templates.GetOrCreateMonstersTemplate("Sure")->SetPropertyValue("Drop_weapon", "100");
    game.templates.GetOrCreateMonstersTemplate("Rare")->SetPropertyValue("Drop_weapon", "0");
    struct SRow
    {
        const char* what;
        const char* enemyTemplate;   // "" none
        const char* weapon;          // "" unarmed
        int chance;                  // drops on a draw below 100 up to it; -1 never
        bool silentDeathFirst;
    };
    // The draw runs from 0 to 99 and the limit itself counts. A chance of 50 therefore drops on 51
    // of 100 draws, and a chance of 0 still drops when the draw is 0.
    const SRow rows[] = {
        {"template chance 100", "Sure", "WardenRifle", 100, false},
        {"template chance 0", "Rare", "WardenRifle", 0, false},
        {"no template: 50", "", "WardenRifle", 50, false},
        {"after a silent death", "Sure", "WardenRifle", 100, true},
        {"unarmed", "Sure", "", -1, false},
        {"a weapon template without a name", "Sure", "(unnamed)", -1, false},
        {"an alias of no item template", "Sure", "Stray", -1, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        int drops = 0;
        for (int death = 0; death < 300; ++death)
        {
            CCarryingEnemy enemy("Warden");
            enemy.SetPropertyValue("Template", row.enemyTemplate);
            enemy.SetPosition(CVector3(1.0f, 3.0f, 2.0f));
            if (*row.weapon != '\0')
            {
                Ashgrave::CWeapon& weapon = enemy.TakeWeapon(row.weapon);
                if (std::string(row.weapon) == "(unnamed)")
                    weapon.rpgTemplate = &unnamed;
                // Rarity and bonus are set to values that can be recognised on the pickup below,
                // where slot 3 is read back under the name "cth".
                weapon.itemStats.rarity = 2;
                weapon.itemStats.enhancements[3] = 6.0f;
            }
            // A silent death must not use up the carried weapon: the drop afterwards has to work
            // as if it had not happened.
            if (row.silentDeathFirst)
                enemy.Die(true);
            // The copy is taken after the silent death, so any numbers drawn there cannot shift
            // the draw that is foretold here.
            Ashgrave::CRpgRandom ahead = game.random;
            const int draw = ahead.Below(100);
            const std::size_t before = actors.items.size();
            enemy.DropCarriedWeapon();
            const bool dropped = actors.items.size() > before;
            // The first part keeps the rows with -1 from ever expecting a drop. In the others the
            // foretold draw settles each death exactly.
            ASSERT_EQ(row.chance >= 0 && draw <= row.chance, dropped) << "draw " << draw;
            if (!dropped)
                continue;
            ++drops;
            CLootPickupFake* item = actors.items.back();
            EXPECT_EQ("Warden_DropWeapon", item->GetName());
            // The pickup carries the alias and not the weapon's own template name, "WardenRifle".
            EXPECT_EQ("W_R_Gewehr", item->GetPropertyValue("Template"));
            EXPECT_EQ(2, item->stats.rarity);
            EXPECT_EQ(6.0f, item->stats.GetValue("cth"));
            EXPECT_EQ("1.00 -0.90 2.00", LootPlaceText(item->GetPosition()));
            EXPECT_EQ(1u, item->yaw.size());
            EXPECT_EQ(1, item->markers);
            EXPECT_TRUE(scene.Lootables.Contains(item));
            EXPECT_FALSE(item->IsSerializable());
        }
        if (row.chance > 0)
        {
            EXPECT_GT(drops, 0);
        }
    }
}

TEST_F(EnemyLootTest, AnActorWithoutTheDropsSideIsStillPlacedAndAFailedItemIsSkippedAlone)
{
    AddSpawner("Bones", "1");
    Ashgrave::CRPGMonstersTemplate* grunt = game.templates.GetOrCreateMonstersTemplate("Grunt");
    grunt->AddLoot("Bones", 100);
    // The same entry twice gives two spawners, numbered 0 and 1, so the first can be the odd one
    // while the second shows the normal course.
    grunt->AddLoot("Bones", 100);
    CEnemyUnit enemy("Dedaro", nullptr, "EnemyUnit", nullptr);
    enemy.SetPosition(CVector3(4.0f, 0.5f, 2.0f));
    actors.plain = {"Dedaro_ItemSpawner0_0"};
    Ashgrave::DropTemplateLoot(enemy, *grunt);
    // The plain actor takes no spawner steps at all, yet it is still removed, and the second entry
    // then runs in full.
    EXPECT_EQ((std::vector<std::string>{"make ItemSpawner Dedaro_ItemSpawner0_0", "remove Dedaro_ItemSpawner0_0",
                                        "make ItemSpawner Dedaro_ItemSpawner1_0", "Dedaro_ItemSpawner1_0 loot",
                                        "Dedaro_ItemSpawner1_0 level 1",
                                        "Dedaro_ItemSpawner1_0 initialize Bones at 4.00 0.52 2.00",
                                        "Dedaro_ItemSpawner1_0 release", "remove Dedaro_ItemSpawner1_0"}),
              actors.steps);
    // The actor can still be read because the maker keeps removed actors alive. Its template and
    // place show that these are set through the plain actor, without the spawner interface.
    Axilane::CActor& plain = *actors.actors.front();
    EXPECT_EQ("Bones", plain.GetPropertyValue("Template"));
    EXPECT_EQ("4.00 0.52 2.00", LootPlaceText(plain.GetPosition()));

    // Pickups that cannot be made: no reward, no elite weapon, and the count moves on with made ones only.
    TorvaneApi::IActor* first = Ashgrave::SpawnRewardItem("W_M_Axe", 0);
    ASSERT_NE(nullptr, first);
    // Refusing the type instead of a name covers every pickup, whatever number it would have had.
    actors.refusedTypes = {"PickupItem"};
    EXPECT_EQ(nullptr, Ashgrave::SpawnRewardItem("W_M_Axe", 0));
    CEnemyUnit boss("Boss", nullptr, "EnemyUnit", nullptr);
    boss.EnemyClass = 3;
    // A boss's roll succeeds 99 times in 100, so ten deaths are practically certain to reach the
    // failing pickup. The failure must not leave the drop.
    for (int death = 0; death < 10; ++death)
        EXPECT_NO_THROW(Ashgrave::DropEliteWeapon(boss));
    EXPECT_EQ(1u, actors.items.size());
    actors.refusedTypes.clear();
    TorvaneApi::IActor* next = Ashgrave::SpawnRewardItem("W_M_Axe", 0);
    ASSERT_NE(nullptr, next);
    const std::size_t digits = std::string("QuestReward_Item").size();
    const int number = std::stoi(next->GetName().substr(digits));
    // If the first item was number 4, this one must be 5, although several attempts failed in
    // between.
    EXPECT_EQ(std::stoi(first->GetName().substr(digits)) + 1, number);

    // An actor that refuses its look is taken out again, never left lying half made.
    const std::string bareName = "QuestReward_Item" + std::to_string(number + 1);
    // The next reward takes the number after the last one made, so its name can be foretold and
    // marked as bare beforehand.
    actors.bare = {bareName};
    actors.steps.clear();
    EXPECT_EQ(nullptr, Ashgrave::SpawnRewardItem("W_M_Axe", 0));
    EXPECT_EQ((std::vector<std::string>{"make PickupItem " + bareName, "remove " + bareName}), actors.steps);
    // The listing must not keep an actor that has been removed. The maker still owns it here, so
    // asking about its pointer is valid.
    EXPECT_FALSE(scene.Lootables.Contains(actors.actors.back().get()));
}

// --- on the real logic module ---------------------------------------------------------------------------------

/// The game module's factories on the real logic module.
class EnemyLootLogicTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        GameModuleTest::SetUp();
        LoadProject();
    }

    RpgFakes::CFakeWorld world;
    // These rules are handed out on top of the world declared before them; no recording maker
    // exists in this fixture, so actors are not faked.
    RpgFakes::CHandedRpgGame rules{world};
};

TEST_F(EnemyLootLogicTest, EachLootSpawnerComesAndGoesWithinTheDropAndTheEnemyStaysAlone)
{
    // Makes sure that the drops will reach the same logic module whose actors are counted below;
    // with another one the final list would prove nothing.
    ASSERT_EQ(logic, Ashgrave::EngineApis().GetLogic());
    rules.templates.GetOrCreateSpawnItemsTemplate("Bones");
    Ashgrave::CRPGMonstersTemplate* grunt = rules.templates.GetOrCreateMonstersTemplate("Grunt");
    grunt->AddLoot("Bones", 100);
    grunt->AddLoot("Bones", 100);
    // The cast checks that the module built the game's own enemy class for this type name. It
    // gives null for any other class, and the test stops before using it.
    auto* enemy = dynamic_cast<CEnemyUnit*>(logic->ActorCreate("Dedaro", "EnemyUnit", nullptr));
    ASSERT_NE(nullptr, enemy);
    EXPECT_NO_THROW(Ashgrave::DropTemplateLoot(*enemy, *grunt));
    const std::list<TorvaneApi::IActor*> all = logic->ActorGetAll();
    // Whole lists are compared, so a spawner that was left behind fails the test, and so does an
    // enemy lost during the drop.
    EXPECT_EQ((std::list<TorvaneApi::IActor*>{enemy}), all);
    // The enemy was created by the logic module and is given back through it, not deleted here.
    logic->ActorRemove(enemy);
}

}
