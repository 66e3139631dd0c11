// The pickup items: what the item rows make, how a template gives an item
// its durability, wear, rarity and bonuses, what a collected item gives the
// collecting unit, and the look a template builds on the graphics facade
// over a headless Ogre (its node and mesh, their removal, a look that
// cannot be built).

#include "tests/game/support/ItemsFixture.h"

#include "game/flow/GameManager.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/InputEventCopy.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/ItemStats.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/PickupHintFakes.h"
#include "tests/support/HeadlessFacade.h"

#include <Core/CoreException.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <TorvaneApi/Component.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CItem;
using Ashgrave::CItemStats;
using Ashgrave::CSpawnItems;
using ItemsFixture::ItemsTest;
using TorvaneMath::CVector3;

// --- the rows ---------------------------------------------------------------------------------

TEST_F(ItemsTest, TheItemRowsMakeTheirClassesWhichTheSceneUpdatesAndWhichRefuseUnknownSettings)
{
    // The last column is the source function that the refusal names. It tells which class
    // answered, since code and description are the same for all three.
    struct SRow
    {
        const char* type;
        bool instanced;
        const char* refusedBy;
    };
    // Only the pickup item reports itself as instanced; the spawner and the container do not.
    const SRow rows[] = {
        {"PickupItem", true, "CItem::SetPropertyValue"},
        {"ItemSpawner", false, "CSpawnItems::SetPropertyValue"},
        {"ItemContainer", false, "CContainerItems::SetPropertyValue"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        // Both ways of making an actor are tried, ActorAdd and ActorCreate, and must give the same
        // result.
        for (bool fromFile : {true, false})
        {
            const std::string name = std::string(row.type) + (fromFile ? "File" : "Made");
            TorvaneApi::IActor* actor = fromFile ? logic->ActorAdd(name, row.type, nullptr)
                                                 : logic->ActorCreate(name, row.type, nullptr);
            ASSERT_NE(nullptr, actor);
            EXPECT_EQ(row.type, actor->GetTypeName());
            EXPECT_FALSE(actor->GetAutomaticUpdate()) << "the scene updates it";
            EXPECT_EQ(row.instanced, actor->IsInstanced());
            // An item whose template was never set reads "None" and not an empty text.
            EXPECT_EQ("None", actor->GetPropertyValue("Template"));
            try
            {
                actor->SetPropertyValue("Colour", "Red");
                // Runs only if the setter returned normally, so a setting that is silently
                // swallowed fails the row.
                ADD_FAILURE() << "an unknown setting is taken";
            }
            catch (const Core::CCoreException& refusal)
            {
                EXPECT_EQ(5, refusal.GetErrorCode());
                EXPECT_EQ("Property not found", refusal.GetDescription());
                EXPECT_EQ(row.refusedBy, refusal.GetSourceFunction());
            }
            logic->ActorRemove(actor);
        }
    }
    // The type name checked above is only text; the casts make sure that each row builds its own
    // C++ class.
    EXPECT_NE(nullptr, dynamic_cast<CItem*>(logic->ActorCreate("I", "PickupItem", nullptr)));
    EXPECT_NE(nullptr, dynamic_cast<CSpawnItems*>(logic->ActorCreate("S", "ItemSpawner", nullptr)));
    EXPECT_NE(nullptr, dynamic_cast<Ashgrave::CContainerItems*>(logic->ActorCreate("C", "ItemContainer", nullptr)));
}

// --- the template's rolls ---------------------------------------------------------------------

TEST_F(ItemsTest, AWeaponsRarityComesFromItsMakerOrItsOwnStatsAndOnlyWeaponsRollIt)
{
    // The ranges are the extremes over many items of a row: the lowest and highest rarity seen,
    // and the fewest and most bonuses.
    struct SRow
    {
        const char* what;
        const char* templateName;
        const char* ownerRarity;   // null: no owner
        int givenRarity;           // the stats' rarity before the template
        int lowestRarity, mostRarity;
        int fewestBonuses, mostBonuses;
    };
    // With an owner's help a weapon gets 3 for "Unique", with 3 or 4 bonuses, and 2 for "Rare",
    // with 2 or 3. The drop is given the same rarity 2 as the rare knife and still gets no
    // bonuses, so bonuses go with the owner's rarity and not with the number alone. Items that are
    // no weapons end at 10 whatever the owner says.
    const SRow rows[] = {
        {"a unique spawner's weapon", "Pistol", "Unique", CItemStats::kUnrolled, 3, 3, 3, 4},
        {"a rare spawner's weapon", "Knife", "Rare", CItemStats::kUnrolled, 2, 2, 2, 3},
        {"a common spawner's weapon", "Pistol", "Common", CItemStats::kUnrolled, 0, 0, 0, 0},
        {"an owner of another text keeps the template's", "Pistol", "Shiny", CItemStats::kUnrolled, 0, 0, 0, 0},
        {"a unique spawner's plain item", "Bandage", "Unique", CItemStats::kUnrolled, 10, 10, 0, 0},
        {"a drop keeps its rarity and takes no bonuses", "Pistol", nullptr, 2, 2, 2, 0, 0},
        {"a doctrine book", "Fortitude", "Unique", CItemStats::kUnrolled, 10, 10, 0, 0},
    };
    // One spawner serves all the rows, and its rarity text is rewritten for each row that has an
    // owner.
    auto* owner = Make<CSpawnItems>("Owner", "ItemSpawner");
    ASSERT_NE(nullptr, owner);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (row.ownerRarity != nullptr)
            owner->SetPropertyValue("Rarity", row.ownerRarity);
        // The starting values lie outside every expected range, so the first item replaces all
        // four.
        int lowest = 99, most = -1, fewest = 99, mostBonuses = -1;
        // The number of bonuses is rolled, and the checks below ask for the exact ends of the
        // range. A unique pistol has to show 3 bonuses at least once and 4 at least once, which
        // needs a good number of items.
        for (int made = 0; made < 30; ++made)
        {
            CItem* item = Make<CItem>("Item", "PickupItem");
            ASSERT_NE(nullptr, item);
            CItemStats given;
            given.rarity = row.givenRarity;
            // Stats and owner come before the template, because setting the template is what
            // rolls. Given later, they would have no say in the result.
            item->SetStats(given);
            item->SetOwner(row.ownerRarity != nullptr ? owner : nullptr);
            item->SetPropertyValue("Template", row.templateName);
            ASSERT_NE(nullptr, item->GetTemplateRecord());
            lowest = std::min(lowest, item->Stats.rarity);
            most = std::max(most, item->Stats.rarity);
            fewest = std::min(fewest, item->Stats.CountEnhancements());
            mostBonuses = std::max(mostBonuses, item->Stats.CountEnhancements());
            item->SetOwned(false);
            logic->ActorRemove(item);
        }
        // Comparing the extremes for equality is stricter than a bounds check: a roll that never
        // reached one end of its range would fail too.
        EXPECT_EQ(row.lowestRarity, lowest);
        EXPECT_EQ(row.mostRarity, most);
        EXPECT_EQ(row.fewestBonuses, fewest);
        EXPECT_EQ(row.mostBonuses, mostBonuses);
    }
}

// Penalties depend on how much of the maximum is left. Given durabilities pin the borders; the
// rolled row can only be checked against the value that came out.
TEST_F(ItemsTest, DurabilityIsRolledOnlyWhenUnsetAndAWornItemGetsItsPenalties)
{
    struct SRow
    {
        const char* what;
        const char* templateName;
        int durability, maxDurability;   // given before the template; -1 unset
        int penalties;                   // -1: by the rolled durability
    };
    // Out of 100, both 20 and 33 bring one penalty, 34 brings none and 9 brings two.
    const SRow rows[] = {
        {"rolled", "Pistol", -1, -1, -1},
        {"a fifth of the maximum", "Knife", 20, 100, 1},
        {"a third of the maximum", "Knife", 33, 100, 1},
        {"just above a third", "Knife", 34, 100, 0},
        {"below a tenth", "Pistol", 9, 100, 2},
        {"an item that does not wear", "Bandage", -1, -1, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each round rolls anew in the row without given durability, so the range check sees many
        // values instead of a single lucky one.
        for (int made = 0; made < 40; ++made)
        {
            CItem* item = Make<CItem>("Worn", "PickupItem");
            ASSERT_NE(nullptr, item);
            CItemStats given;
            given.durability = row.durability;
            given.maxDurability = row.maxDurability;
            // Has to come before the template: that step rolls the durability when it finds it
            // unset, and would otherwise never see the given numbers.
            item->SetStats(given);
            item->SetPropertyValue("Template", row.templateName);
            const CItemStats& stats = item->Stats;
            // Only the first row comes in here. The bandage leaves its durability unset too, but
            // its expected count of 0 sends it to the other branch.
            if (row.durability == -1 && row.penalties == -1)
            {
                EXPECT_EQ(100, stats.maxDurability);
                // The lowest roll, 20, lies well above a tenth of 100, so a rolled weapon never
                // starts with the two penalties of the "below a tenth" row.
                EXPECT_GE(stats.durability, 20);
                EXPECT_LE(stats.durability, 89);
                // The same border as in the given rows: a roll of 33 brings one penalty and 34
                // none. Penalties are counted by CountBonuses, while the bonuses of the rarity
                // test are counted by CountEnhancements.
                EXPECT_EQ(stats.durability <= 33 ? 1 : 0, stats.CountBonuses()) << stats.durability;
            }
            else
            {
                // The bandage was given no durability, so for it there is nothing to compare; only
                // its penalties are checked.
                if (row.durability != -1)
                {
                    EXPECT_EQ(row.durability, stats.durability) << "given stats are kept";
                }
                EXPECT_EQ(row.penalties, stats.CountBonuses());
            }
            logic->ActorRemove(item);
        }
    }
}

// The same item goes from an unknown name to a known one and back, so both an item that never had
// a template and one that lost it are covered.
TEST_F(ItemsTest, ANameOfNoTemplateLeavesTheItemWithoutOne)
{
    CItem* item = Make<CItem>("Odd", "PickupItem");
    ASSERT_NE(nullptr, item);
    item->SetPropertyValue("Template", "Nothing");
    EXPECT_EQ(nullptr, item->GetTemplateRecord());
    // An unknown name rolls nothing: rarity and durability keep their unset values.
    EXPECT_EQ(CItemStats::kUnrolled, item->Stats.rarity);
    EXPECT_EQ(-1, item->Stats.durability);
    EXPECT_FALSE(item->ApplyPickup(hero.get())) << "an item without template gives nothing";
    item->SetPropertyValue("Template", "Knife");
    ASSERT_NE(nullptr, item->GetTemplateRecord());
    // With a valid template, the missing unit alone is enough to refuse the pickup.
    EXPECT_FALSE(item->ApplyPickup(nullptr));
    // An unknown name drops the knife's record instead of keeping the last good one, so the item
    // goes back to giving nothing.
    item->SetPropertyValue("Template", "Nothing");
    EXPECT_EQ(nullptr, item->GetTemplateRecord());
    EXPECT_FALSE(item->ApplyPickup(hero.get()));
}

// --- collecting ---------------------------------------------------------------------------

TEST_F(ItemsTest, ACollectedItemGivesTheUnitItsRoundsOrPointsAndRaisesThePickupEvent)
{
    // Index of the store in the unit's ammunition that the pistol's rounds go to.
    constexpr int kPistolRounds = 0;
    struct SRow
    {
        const char* what;
        const char* templateName;
        bool weaponInHand;
        // The store holds at most maximum plus bonus.
        int count, maximum, bonus;   // the pistol rounds before
        bool taken;
        int fewestAfter, mostAfter;  // the pistol rounds after
        bool cannotPickupEffect;
        bool event;
    };
    // A box holds 15 to 30 rounds and the store cuts off the rest: 29 of 30 ends at 30, and 30 of
    // 30 with a bonus of 5 ends at 35. Without a bonus the full store refuses the box and shows
    // the effect. A pistol gives 10 to 30 rounds only with a weapon in hand, yet is taken without
    // one too. The doctrine book is taken without an event.
    const SRow rows[] = {
        {"rounds into an empty store", "Pistol ammo", false, 0, 100, 0, true, 15, 30, false, true},
        {"rounds one short of full", "Pistol ammo", false, 29, 30, 0, true, 30, 30, false, true},
        {"rounds within the bonus", "Pistol ammo", false, 30, 30, 5, true, 35, 35, false, true},
        {"rounds into a full store", "Pistol ammo", false, 30, 30, 0, false, 30, 30, true, false},
        {"a ranged weapon with one in hand", "Pistol", true, 0, 100, 0, true, 10, 30, false, true},
        {"a ranged weapon with none in hand", "Pistol", false, 0, 100, 0, true, 0, 0, false, true},
        {"a melee weapon with one in hand", "Knife", true, 0, 100, 0, true, 0, 0, false, true},
        {"a plain item", "Bandage", false, 0, 100, 0, true, 0, 0, false, true},
        {"a doctrine book", "Fortitude", false, 0, 100, 0, true, 0, 0, false, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A new unit for each row, so a weapon taken in one row is not still in hand in the next.
        // The player's plain pointer must follow at once, because the old unit is destroyed by the
        // assignment.
        hero = std::make_unique<ItemsFixture::CItemsHero>();
        player.unit = hero.get();
        if (row.weaponInHand)
            hero->TakeWeapon();
        // Both lie outside what a store can hold here, so the first pickup replaces them.
        int fewest = 1000, most = -1;
        // From 15 to 30 there are sixteen possible amounts, and both ends must turn up for the
        // checks after the loop, hence the many rounds.
        for (int collected = 0; collected < 200; ++collected)
        {
            // Emptied for each pickup, since the checks below count the calls of this one alone.
            world.calls.clear();
            // Counted beforehand because effects of earlier rows may still be active in the pool;
            // only the difference matters.
            const std::size_t refusals = scene->EffectPool.CountActive(CItem::kCannotPickupEffect);
            // The store is set back for every item. Otherwise the rounds would pile up, and the
            // extremes would describe the sum and not one pickup.
            Store(*hero, kPistolRounds, row.count, row.maximum, row.bonus);
            CItem* item = Make<CItem>("Found", "PickupItem");
            ASSERT_NE(nullptr, item);
            item->SetPropertyValue("Template", row.templateName);
            EXPECT_EQ(row.taken, item->ApplyPickup(hero.get()));
            const int after = hero->Ammunition.GetStore(kPistolRounds)->count;
            fewest = std::min(fewest, after);
            most = std::max(most, after);
            // The pool hands out at most five at a time, and nothing gives them back here.
            if (collected == 0)
            {
                EXPECT_EQ(refusals + (row.cannotPickupEffect ? 1 : 0),
                          scene->EffectPool.CountActive(CItem::kCannotPickupEffect));
            }
            // The event reaches the quests first, then the dialog and the game mode.
            const std::string pickupEvent = "quests " + std::to_string(Ashgrave::GAME_EVENT_PICKUP_ITEM);
            // An exact count, so an event raised twice for one item fails as well.
            EXPECT_EQ(row.event ? 1 : 0, std::count(world.calls.begin(), world.calls.end(), pickupEvent));
            // One call for each of the three listeners and nothing else, so a taken item puts no
            // message of its own in this list.
            EXPECT_EQ(row.event ? 3u : 0u, world.calls.size());
            logic->ActorRemove(item);
        }
        EXPECT_EQ(row.fewestAfter, fewest);
        EXPECT_EQ(row.mostAfter, most);
    }
}

// The numbers fit a vial of three points and a conversion that takes one point for as long as more
// than one is left. From 0 the pool goes 3, 2, 1 with two conversions. From 0.5 it goes 3.5, 2.5,
// 1.5, 0.5 with three. A capacity of 2 cuts the three points to 2, which leaves one conversion.
TEST_F(ItemsTest, APointsItemFillsThePlayersPoolWhichTurnsIntoSerumDownToOnePoint)
{
    struct SRow
    {
        float before, capacity;
        float after;
        int conversions;
    };
    const SRow rows[] = {{0.0f, 500.0f, 1.0f, 2}, {0.5f, 500.0f, 0.5f, 3}, {0.0f, 2.0f, 1.0f, 1}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.before);
        hero->RpgRecord.blood = row.before;
        hero->RpgRecord.bloodCapacity = row.capacity;
        world.calls.clear();
        CItem* vial = Make<CItem>("Vial", "PickupItem");
        ASSERT_NE(nullptr, vial);
        vial->SetPropertyValue("Template", "Blood vial");
        EXPECT_TRUE(vial->ApplyPickup(hero.get()));
        EXPECT_FLOAT_EQ(row.after, hero->RpgRecord.blood);
        const std::string converted = "quests " + std::to_string(Ashgrave::GAME_EVENT_BLOOD_TO_SERUM);
        // Each conversion raises its own event, so the events count the steps.
        EXPECT_EQ(row.conversions, std::count(world.calls.begin(), world.calls.end(), converted));
        const std::string picked = "quests " + std::to_string(Ashgrave::GAME_EVENT_PICKUP_ITEM);
        // Must hold before the next check. Without a pickup event the inner search would return
        // the end of the list, and the order check would pass without testing anything.
        ASSERT_EQ(1, std::count(world.calls.begin(), world.calls.end(), picked));
        // Searches for a conversion from the pickup event onwards; reaching the end means that
        // none came after it.
        EXPECT_EQ(world.calls.end(), std::find(std::find(world.calls.begin(), world.calls.end(), picked),
                                               world.calls.end(), converted))
            << "the pool is converted before the pickup is told";
        logic->ActorRemove(vial);
    }
}

TEST_F(ItemsTest, AnItemThePlayersUnitPicksUpLeavesTheWorldAndItsRoundsReachTheUnit)
{
    // An empty store with room for 100, so the 15 to 30 rounds of a box fit whole and the count
    // below is the box's own amount.
    Store(*hero, 0, 0, 100);
    CItem* rounds = Make<CItem>("Rounds", "PickupItem");
    ASSERT_NE(nullptr, rounds);
    rounds->SetPropertyValue("Template", "Pistol ammo");
    rounds->SetPosition(CVector3(10.5f, ItemsFixture::kGround, 10.0f));
    scene->AddLootable(rounds);
    // Makes sure the item was really registered, so that its absence afterwards is the work of the
    // pickup.
    ASSERT_TRUE(scene->Lootables.Contains(rounds));

    // One call does everything checked below: the rounds reach the unit, the item leaves the
    // scene's list and the actor itself is removed.
    scene->CollectPickup(hero.get(), rounds, 0);
    EXPECT_FALSE(Exists("Rounds"));
    EXPECT_FALSE(scene->Lootables.Contains(rounds));
    const int count = hero->Ammunition.GetStore(0)->count;
    EXPECT_GE(count, 15);
    EXPECT_LE(count, 30);
}

/// The scene's pickup hints drawn with graphics and a GUI of the test's,
/// over a camera looking down on the player's unit; released at the end.
class CSceneHints
{
public:
    // The two references are set in the order they are declared. The body then hands out the fakes
    // and the camera before Initialize, so the hints find them in place from their first step.
    CSceneHints(ItemsFixture::CItemsScene& theScene, TorvaneApi::ILogicInterface* logic)
        : scene(theScene), hints(theScene.GetPickupItemUI())
    {
        apis.logic = logic;
        apis.graphics = &graphics;
        apis.gui = &gui;
        scene.MainCamera = &camera;
        hints.Initialize(scene);
    }
    // The body runs before the members are destroyed, so the hints are released while the
    // graphics, GUI and camera fakes still exist. The scene's camera pointer is cleared because it
    // points into this object.
    ~CSceneHints()
    {
        hints.Release();
        scene.MainCamera = nullptr;
    }

    // Declared before the handed interfaces, so the fakes outlive the pointers to them.
    PickupHintFakes::CGraphics graphics;
    PickupHintFakes::CGui gui;
    PickupHintFakes::CCamera camera;
    GameFaceFakes::CHandedApis apis;
    // References only: the scene and its hints must outlive this object.
    ItemsFixture::CItemsScene& scene;
    Ashgrave::IPickupHintsView& hints;
};

// A press takes one item at most: three presses are made for two boxes in reach, and the third
// must not fall back on the box beyond it.
TEST_F(ItemsTest, ThePickupKeyTakesTheNearestItemInReachAndLeavesTheOnesBeyondIt)
{
    const int kPickupKey = Ashgrave::KeyCodes::E;
    GameFaceFakes::CHandedKeyBindings bindings;
    // The controller receives a key code, and this binding is what turns it into the pickup
    // action.
    bindings.bindings.BindKey(kPickupKey, Ashgrave::KeyActions::PickupItem);
    Ashgrave::CActorPlayer actorPlayer("Player", nullptr, "Player", nullptr);
    Ashgrave::CPlayerBirdsEyeController controller(scene);
    actorPlayer.SetControlledUnit(hero.get());
    // The player and its controller are linked from both ends, as a key press has to find its way
    // from the controller to the player's unit.
    actorPlayer.SetController(&controller);
    controller.Attach(&actorPlayer);
    // The key takes the item whose hint blinks; the hints refresh before
    // each press as the frames would.
    CSceneHints shown(*scene, logic);
    Ashgrave::IPickupHintsView& hints = shown.hints;
    unsigned int time = 1000;
    // Captures by reference, so the clock runs on from press to press.
    auto press = [&] {
        hints.Refresh();
        Ashgrave::SKeyEvent event;
        event.code = kPickupKey;
        event.state = 2;
        // Advances the clock and stores the new value in one step: the presses come at 2000, 3000
        // and 4000.
        event.time = time += 1000;
        controller.OnKeyboardInput(event);
    };
    // Two boxes hold at most 60 rounds together, so neither is refused for want of room.
    Store(*hero, 0, 0, 100);
    // Two boxes of rounds in reach of the unit at (10, 10), one beyond it.
    const struct
    {
        // All lie on the unit's z, so the distance is the difference in x: 1.2, 0.6 and half a
        // unit more than the reach. The farther box is added first, so that taking the first in
        // the list would give the wrong answer.
        const char* name;
        float x;
    } kBoxes[] = {{"Farther", 11.2f}, {"Nearer", 10.6f}, {"Beyond", 10.0f + Ashgrave::CActorScene::kPickupReach + 0.5f}};
    for (const auto& box : kBoxes)
    {
        CItem* rounds = Make<CItem>(box.name, "PickupItem");
        ASSERT_NE(nullptr, rounds);
        rounds->SetPropertyValue("Template", "Pistol ammo");
        rounds->SetPosition(CVector3(box.x, ItemsFixture::kGround, 10.0f));
        scene->AddLootable(rounds);
    }

    press();
    EXPECT_EQ((std::vector<bool>{true, false, true}), (std::vector<bool>{Exists("Farther"), Exists("Nearer"), Exists("Beyond")}))
        << "the first press takes the nearest box";
    EXPECT_GT(hero->Ammunition.GetStore(0)->count, 0);
    // The second press takes the farther box; the third finds only the one beyond reach.
    press();
    press();
    EXPECT_EQ((std::vector<bool>{false, true}), (std::vector<bool>{Exists("Farther"), Exists("Beyond")}))
        << "the box beyond reach stays where it lies";
    EXPECT_EQ(1u, hints.CountHints()) << "the box beyond reach still shows its hint";
    // Cuts the link while both the player and the controller still exist.
    actorPlayer.SetController(nullptr);
}

// Finding and taking are two steps: the refresh finds the vial in reach, and the scene's own
// update takes it later. The bandage lies just as near and the knife farther off, and both must
// stay.
TEST_F(ItemsTest, APointsItemTheHintsFindInReachIsPickedUpAtTheScenesNextUpdate)
{
    CSceneHints shown(*scene, logic);
    // Leaves room in the pool, so the vial has something to give.
    hero->RpgRecord.bloodCapacity = 500.0f;
    for (const char* name : {"Vial", "Bandage", "Knife"})
    {
        CItem* item = Make<CItem>(name, "PickupItem");
        ASSERT_NE(nullptr, item);
        const std::string kind = name;
        // The vial is the one item whose actor name differs from the name of its template.
        item->SetPropertyValue("Template", kind == "Vial" ? "Blood vial" : kind);
        item->SetPosition(CVector3(kind == "Knife" ? 12.0f : 10.5f, ItemsFixture::kGround, 10.0f));
        // Set after the template, which rolls the rarity and would overwrite it. The 2 is what the
        // "RarityRare" badge below stands for.
        item->Stats.rarity = kind == "Knife" ? 2 : CItemStats::kUnrolled;
        scene->AddLootable(item);
    }
    shown.hints.Refresh();
    EXPECT_TRUE(Exists("Vial")) << "inside the frame nothing is picked up";
    // The bandage and the knife make the two.
    EXPECT_EQ(2u, shown.hints.CountHints()) << "the vial shows no hint";
    // The badge shows the item's rarity; one still to be rolled has none.
    ASSERT_NE(nullptr, shown.graphics.Element("KnifeRarityContainerUI"));
    EXPECT_EQ("Dedaro/LootIcons/RarityRare", shown.graphics.Element("KnifeRarityContainerUI")->material);
    EXPECT_EQ(nullptr, shown.graphics.Element("BandageRarityContainerUI"));
    // The step that really takes the vial the refresh found.
    scene->TakeAutomaticPickups();
    EXPECT_FALSE(Exists("Vial"));
    EXPECT_GT(hero->RpgRecord.blood, 0.0f);
    EXPECT_TRUE(Exists("Bandage")) << "only points items go of themselves";
    // A second update with no refresh between shows that nothing else was waiting to be taken.
    scene->TakeAutomaticPickups();
    EXPECT_TRUE(Exists("Bandage"));
}

// --- the look -----------------------------------------------------------------------------

/// The item rows beside the graphics facade over a headless Ogre.
class ItemLookTest : public ItemsTest
{
protected:
    // The base set-up comes first, because the manager, the logic and the rules used here are its
    // work. The same facade is given to the manager and to the handed interfaces, so both lead to
    // one Ogre scene.
    void SetUp() override
    {
        ItemsTest::SetUp();
        manager->SetGraphicsInterface(&headless.facade);
        apis.graphics = &headless.facade;
        apis.logic = logic;
        // Meshes and materials are made under exactly the names the templates ask for.
        // "Missing.mesh" is never made, which is what the "Ghost" template needs.
        headless.ogre.MakeCubeMesh("Doctrine.mesh");
        headless.ogre.MakeCubeMesh("Crate.mesh");
        headless.ogre.MakeMaterial("Dcotrine");
        headless.ogre.MakeMaterial("Wood");
        // Four templates alike but for name and mesh: "Crate" and "Blood" can be shown, "Ghost"
        // names a mesh that does not exist and "Bare" names none.
        for (const char* name : {"Crate", "Blood", "Ghost", "Bare"})
        {
            Ashgrave::CRPGItemsTemplate* made = rules.templates.GetOrCreateItemsTemplate(name);
            made->SetPropertyValue("Name", name);
            made->SetPropertyValue("Type", "3");
            made->SetPropertyValue("Mesh", std::string(name) == "Ghost" ? "Missing.mesh"
                                           : std::string(name) == "Bare" ? "None"
                                                                          : "Crate.mesh");
            made->SetPropertyValue("Material", "Wood");
        }
    }

    // The order matters: the scene and the project are reset while the facade is still set, so the
    // looks of items left over can still be taken out of Ogre. Only then is the facade withdrawn,
    // and the base clears up last.
    void TearDown() override
    {
        // Does nothing if there is no scene or the player was never put into it.
        if (scene != nullptr && player.GetParentActor() == scene)
            scene->ComponentRemove(&player);
        manager->ResetScene();
        manager->ResetProject();
        manager->SetGraphicsInterface(nullptr);
        ItemsTest::TearDown();
    }

    // The method has the namespace's name. Inside this class "Ogre::" still means the namespace,
    // because a name before "::" is never looked up as a function.
    Ogre::SceneManager& Ogre() { return *headless.ogre.Scene(); }
    /// Whether the item's node and mesh exist in the Ogre scene.
    std::vector<bool> LookOf(const std::string& name)
    {
        // Asks by name, the item's name followed by "Node" or "Mesh", so it also works after the
        // objects are gone and old pointers are useless.
        return {Ogre().hasSceneNode(name + "Node"), Ogre().hasEntity(name + "Mesh")};
    }
    /// The item's error diagnostics, as texts.
    static std::vector<std::string> Diagnostics(CItem& item)
    {
        std::list<TorvaneApi::CComponentMessage> messages;
        item.GetDiagnostics(messages);
        std::vector<std::string> texts;
        // Warnings and notes are left out, so an item may carry those and still count as free of
        // errors.
        for (const TorvaneApi::CComponentMessage& message : messages)
            if (message.type == Core::LMT_ERROR)
                texts.push_back(message.text);
        return texts;
    }

    // Declared before the handed interfaces and so destroyed after them.
    TestSupport::CHeadlessFacade headless;
    GameFaceFakes::CHandedApis apis;
};

TEST_F(ItemLookTest, ATemplateShowsItsMeshUnderTheRootWhereTheItemLies)
{
    struct SRow
    {
        const char* templateName;
        const char* mesh;
        const char* material;
        bool shadows;
    };
    // "Crate" and "Blood" were set up with the same type, mesh and material, so the missing shadow
    // of the second goes by the template's name.
    const SRow rows[] = {
        {"Fortitude", "Doctrine.mesh", "Dcotrine", true},
        {"Crate", "Crate.mesh", "Wood", true},
        {"Blood", "Crate.mesh", "Wood", false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.templateName);
        const std::string name = std::string("Shown") + row.templateName;
        CItem* item = Make<CItem>(name, "PickupItem");
        ASSERT_NE(nullptr, item);
        // Placed before the template is set, so the node has to be built at the item's present
        // place; the later move checks that it follows.
        item->SetPosition(CVector3(2.0f, 0.6f, -3.0f));
        item->SetPropertyValue("Template", row.templateName);
        // Stops the row here if either is missing, because Ogre throws when asked for a node or an
        // entity by an unknown name.
        ASSERT_EQ((std::vector<bool>{true, true}), LookOf(name));
        Ogre::SceneNode* node = Ogre().getSceneNode(name + "Node");
        Ogre::Entity* mesh = Ogre().getEntity(name + "Mesh");
        // The node hangs directly under the root, so its own position is also its place in the
        // world.
        EXPECT_EQ(Ogre().getRootSceneNode(), node->getParentSceneNode());
        EXPECT_EQ(node, mesh->getParentSceneNode());
        EXPECT_EQ(row.mesh, mesh->getMesh()->getName());
        EXPECT_EQ(row.material, mesh->getSubEntity(0)->getMaterialName());
        EXPECT_EQ(row.shadows, mesh->getCastShadows());
        EXPECT_EQ(Ogre::Vector3(2.0f, 0.6f, -3.0f), node->getPosition());
        ASSERT_NE(nullptr, item->GetNodeComponent());
        ASSERT_NE(nullptr, item->GetMeshComponent());
        EXPECT_TRUE(item->GetNodeComponent()->IsInstanced());
        EXPECT_TRUE(item->GetMeshComponent()->IsInstanced());
        // The node is kept out of what gets saved; setting the template is enough to build it.
        EXPECT_FALSE(item->GetNodeComponent()->IsSerializable());
        EXPECT_TRUE(Diagnostics(*item).empty());
        item->SetPosition(CVector3(4.0f, 0.6f, 1.0f));
        // Read through the node pointer fetched earlier, so the same node was moved and not a new
        // one built.
        EXPECT_EQ(Ogre::Vector3(4.0f, 0.6f, 1.0f), node->getPosition()) << "the look follows the item";

        logic->ActorRemove(item);
        EXPECT_EQ((std::vector<bool>{false, false}), LookOf(name)) << "the removal takes the look down";
    }
}

// One item goes through all the changes, so every step starts from the look the step before it
// left behind.
TEST_F(ItemLookTest, ANewTemplateReplacesTheLookAndOneThatCannotBeShownLeavesNone)
{
    CItem* item = Make<CItem>("Changer", "PickupItem");
    ASSERT_NE(nullptr, item);
    item->SetPropertyValue("Template", "Crate");
    ASSERT_EQ((std::vector<bool>{true, true}), LookOf("Changer"));
    // Both looks use the same names, and Ogre allows a name only once in a scene, so the old node
    // and mesh must go before the new ones are made.
    item->SetPropertyValue("Template", "Fortitude");
    ASSERT_EQ((std::vector<bool>{true, true}), LookOf("Changer"));
    EXPECT_EQ("Doctrine.mesh", Ogre().getEntity("ChangerMesh")->getMesh()->getName());
    // One node and one mesh component; leftovers of the crate would make it four.
    EXPECT_EQ(2u, item->ComponentGetAll().size()) << "the old look's components went";
    item->SetPropertyValue("Template", "Nothing");
    EXPECT_EQ((std::vector<bool>{true, true}), LookOf("Changer")) << "no template: the old look stays";

    // Compared as a whole, so it must match the item's own text letter by letter.
    const std::string missing = "No node component attached to this actor, you wont be able to pickup this actor in the game";
    // The order counts: the log is cleared in each round, so only the last one's entries are left
    // after the loop, and the check there looks for the mesh of "Ghost".
    for (const char* templateName : {"Bare", "Ghost"})
    {
        SCOPED_TRACE(templateName);
        // Gives each round a complete look to lose; without it the second round would start from
        // an item that is already bare.
        item->SetPropertyValue("Template", "Crate");
        log.Clear();
        item->SetPropertyValue("Template", templateName);
        EXPECT_EQ((std::vector<bool>{false, false}), LookOf("Changer"));
        EXPECT_EQ(nullptr, item->GetNodeComponent());
        EXPECT_EQ(nullptr, item->GetMeshComponent());
        // A missing mesh may be noticed only after the node is made, so the node must be taken
        // back as well.
        EXPECT_TRUE(item->ComponentGetAll().empty()) << "nothing of a half-built look stays";
        // Exactly one error, about the node, for both templates; the missing mesh file appears in
        // the log instead.
        EXPECT_EQ(std::vector<std::string>{missing}, Diagnostics(*item));
        // Only the look failed: the template itself is accepted and its record stays.
        EXPECT_NE(nullptr, item->GetTemplateRecord());
    }
    EXPECT_TRUE(log.Contains("Missing.mesh")) << log.Text();
    logic->ActorRemove(item);
}

}
