// The item spawners on the real logic module: the first batch a second
// after set-up, laid around the spawner from its template with the seeded
// random source; the lifetime limit and the pause after an item is taken;
// the loot spawner's one batch that passes over rounds the player cannot
// carry; the release of the batch; and the save of the items taken so far.

#include "tests/game/support/ItemsFixture.h"

#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/LootSpawner.h"

#include <gtest/gtest.h>

#include <Core/WatchedPointer.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CItem;
using Ashgrave::CSpawnItems;
using TorvaneMath::CVector3;

/// What one spawned item shows: its template and where it lies from its spawner.
struct SLaidItem
{
    std::string templateName;
    float dx, dz;
    // The offsets come from subtracting positions at different places in the world, where rounding
    // differs slightly, hence the tolerance.
    bool operator==(const SLaidItem& other) const
    {
        return templateName == other.templateName && std::fabs(dx - other.dx) < 1e-4f &&
               std::fabs(dz - other.dz) < 1e-4f;
    }
};

class ItemSpawnerTest : public ItemsFixture::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        // The usual batch of these tests: four entries to draw from and four items to a batch.
        SpawnTemplate("Stash", {"Knife", "Pistol", "Bandage", "Pistol ammo"}, 4);
    }

    /// A spawner of the scene file standing at `at`, of that template and limits, set up by the scene.
    CSpawnItems* FileSpawner(const std::string& name, const std::string& templateName, int maxItems = -1,
                             int seconds = 120, const CVector3& at = CVector3(4.0f, 0.0f, 6.0f))
    {
        // Template, limits and position go in before Initialize, because set-up is what takes the
        // limits over. By default there is no limit (-1) and a pause of 120 seconds.
        auto* spawner = dynamic_cast<CSpawnItems*>(logic->ActorAdd(name, "ItemSpawner", nullptr));
        EXPECT_NE(nullptr, spawner);
        spawner->SetPropertyValue("Template", templateName);
        spawner->SetPropertyValue("Max_items_number", std::to_string(maxItems));
        spawner->SetPropertyValue("Seconds_between_spawn", std::to_string(seconds));
        spawner->SetPosition(at);
        spawner->Initialize();
        return spawner;
    }

    /// Runs the spawner's first second and the frame after it, which brings the batch.
    static void PassFirstSecond(CSpawnItems& spawner)
    {
        // Update counts milliseconds. The two halves use up the second, and the batch is laid only
        // by the next call, however short.
        spawner.Update(500);
        spawner.Update(500);
        spawner.Update(16);
    }

    /// The batch lying, as templates and offsets from the spawner.
    static std::vector<SLaidItem> Laid(CSpawnItems& spawner)
    {
        // Offsets are kept instead of positions so that batches of spawners standing in different
        // places can be compared.
        std::vector<SLaidItem> laid;
        for (CItem* item : spawner.GetItems())
            laid.push_back({item->GetPropertyValue("Template"), item->GetPosition().x - spawner.GetPosition().x,
                            item->GetPosition().z - spawner.GetPosition().z});
        return laid;
    }
};

TEST_F(ItemSpawnerTest, TheFirstBatchComesASecondAfterSetUpAroundTheSpawnerAndTheSeedRepeatsIt)
{
    CSpawnItems* spawner = FileSpawner("Cache", "Stash");
    // Set after set-up but before the batch exists; the items take the level when they are laid.
    spawner->SetLevel(7);
    ASSERT_TRUE(spawner->IsArmed());
    spawner->Update(500);
    spawner->Update(500);
    EXPECT_TRUE(spawner->GetItems().empty()) << "the batch comes with the frame after the second";
    spawner->Update(16);
    ASSERT_EQ(4u, spawner->GetItems().size());
    EXPECT_FALSE(spawner->IsArmed()) << "the spawner waits for an item to be taken";
    EXPECT_EQ(4, spawner->GetSpawnedCount());
    // Item names are the spawner's name, "_Item" and a number from 0 in list order. Later tests
    // look items up by these names.
    const std::vector<CItem*> items = spawner->GetItems();
    for (std::size_t n = 0; n < items.size(); ++n)
    {
        CItem* item = items[n];
        SCOPED_TRACE(item->GetName());
        EXPECT_EQ("Cache_Item" + std::to_string(n), item->GetName());
        EXPECT_NE(nullptr, item->GetTemplateRecord());
        EXPECT_EQ(spawner, item->GetOwner());
        EXPECT_EQ(7, item->GetLevel());
        EXPECT_TRUE(scene->Lootables.Contains(item));
        EXPECT_FALSE(item->IsSerializable()) << "spawned items are never written with the scene";
        EXPECT_FLOAT_EQ(ItemsFixture::kGround + 0.1f, item->GetPosition().y);
        // Items scatter within half a unit of the spawner along x and z separately, so the area is
        // a square around (4, 6).
        EXPECT_LE(std::fabs(item->GetPosition().x - 4.0f), 0.5f);
        EXPECT_LE(std::fabs(item->GetPosition().z - 6.0f), 0.5f);
    }
    const std::vector<SLaidItem> first = Laid(*spawner);
    std::set<std::string> templates;
    for (const SLaidItem& item : first)
        templates.insert(item.templateName);
    EXPECT_GT(templates.size(), 1u) << "each item draws its entry";

    // The same seed lays the same batch.
    rules.random.Seed(93u);
    CSpawnItems* twin = FileSpawner("Twin", "Stash", -1, 120, CVector3(-8.0f, 0.0f, 2.0f));
    PassFirstSecond(*twin);
    EXPECT_EQ(first, Laid(*twin));

    // With one type, the first entry drawn fills the batch.
    SpawnTemplate("Crates", {"Knife", "Pistol", "Bandage"}, 5, true);
    // The last argument of the template above asks for one type, so a single drawn entry must
    // serve for the five items.
    CSpawnItems* crates = FileSpawner("Crates", "Crates");
    PassFirstSecond(*crates);
    ASSERT_EQ(5u, crates->GetItems().size());
    for (const SLaidItem& item : Laid(*crates))
        EXPECT_EQ(Laid(*crates).front().templateName, item.templateName);
}

TEST_F(ItemSpawnerTest, NoBatchComesWithoutAPlayersUnitOrASpawnerTemplate)
{
    // The spawner is given 5 items and 30 seconds, yet reports its defaults of -1 and 120: the
    // values are taken over only when the template is found.
    CSpawnItems* unknown = FileSpawner("Unknown", "Nothing", 5, 30);
    EXPECT_EQ(-1, unknown->GetMaxItems()) << "no template: the limits stay";
    EXPECT_EQ(120, unknown->GetSecondsBetween());
    PassFirstSecond(*unknown);
    EXPECT_TRUE(unknown->GetItems().empty());

    // The template is valid here, so the player's missing unit alone holds the batch back. The
    // count of 0 shows that a batch not laid uses up nothing of the limit.
    player.unit = nullptr;
    CSpawnItems* alone = FileSpawner("Alone", "Stash");
    PassFirstSecond(*alone);
    EXPECT_TRUE(alone->GetItems().empty());
    EXPECT_EQ(0, alone->GetSpawnedCount());
}

TEST_F(ItemSpawnerTest, AnItemTakenArmsTheSpawnerWhoseNextBatchReplacesWhatStillLiesUpToItsLimit)
{
    struct SRow
    {
        const char* what;
        int maxItems, seconds;
        int firstBatch;
        // The pause in seconds times 1000, with a pause of 0 raised to one second.
        int waitMilliseconds;   // -1: never armed again
        // The smaller of the template's 4 and what the limit leaves: with a limit of 6, the first
        // batch uses 4 and 2 remain. A limit of 3 is used up by the first batch.
        int secondBatch;
    };
    const SRow rows[] = {
        {"no limit", -1, 2, 4, 2000, 4},
        {"no pause is a second", -1, 0, 4, 1000, 4},
        {"the limit cuts the second batch", 6, 3, 4, 3000, 2},
        {"the limit cuts the first batch", 3, 1, 3, -1, 0},
    };
    // A weapon in hand: a weapon picked up goes to the inventory, not into the hands.
    hero->TakeWeapon();
    int round = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string name = "Spawner" + std::to_string(round++);
        CSpawnItems* spawner = FileSpawner(name, "Stash", row.maxItems, row.seconds);
        PassFirstSecond(*spawner);
        std::vector<CItem*> batch = spawner->GetItems();
        ASSERT_EQ(static_cast<std::size_t>(row.firstBatch), batch.size());
        // Starts at the second item because the first is about to be picked up. Watched pointers
        // turn null when their item is destroyed, which lets the test ask about items that are
        // gone.
        std::vector<Core::CWatchedPointer<CItem>> old(batch.begin() + 1, batch.end());

        // The player's unit picks one up: it leaves the world and the spawner's list.
        Store(*hero, 0, 0, 1000);
        scene->CollectPickup(hero.get(), batch.front(), 0);
        EXPECT_FALSE(Exists(name + "_Item0"));
        EXPECT_EQ(static_cast<std::size_t>(row.firstBatch - 1), spawner->GetItems().size());
        if (row.waitMilliseconds < 0)
        {
            EXPECT_FALSE(spawner->IsArmed()) << "the limit is reached";
            // Far longer than the pause of one second, with a further frame that would bring a
            // batch if the spawner were waiting for one.
            spawner->Update(1000000);
            spawner->Update(16);
            EXPECT_EQ(static_cast<std::size_t>(row.firstBatch - 1), spawner->GetItems().size());
            // The row cleans up after itself, since the count of lootables further down covers the
            // whole scene and not just one spawner.
            spawner->ReleaseItems();
            logic->ActorRemove(spawner);
            continue;
        }
        ASSERT_TRUE(spawner->IsArmed());
        EXPECT_EQ(std::max(1, row.seconds), spawner->GetSecondsBetween());
        // Stops 34 milliseconds short of the pause: for 2000 it runs 1950 and then 16. The 100
        // that follow pass the mark, and the frame after them lays the batch.
        spawner->Update(row.waitMilliseconds - 50);
        spawner->Update(16);
        EXPECT_EQ(static_cast<std::size_t>(row.firstBatch - 1), spawner->GetItems().size()) << "still waiting";
        spawner->Update(100);
        spawner->Update(16);
        const std::vector<CItem*> second = spawner->GetItems();
        ASSERT_EQ(static_cast<std::size_t>(row.secondBatch), second.size());
        // The new batch replaces the old one; it does not merely fill the gap left by the item
        // taken.
        for (const Core::CWatchedPointer<CItem>& lying : old)
            EXPECT_EQ(nullptr, lying.Get()) << "an item of the old batch lies on";
        EXPECT_EQ(second.size(), scene->Lootables.Snapshot().size());
        // The running total includes items that were replaced without being taken: 4 and 4 make 8
        // with no limit, 4 and 2 make 6 with a limit of 6.
        EXPECT_EQ(row.firstBatch + row.secondBatch, spawner->GetSpawnedCount());
        spawner->ReleaseItems();
        logic->ActorRemove(spawner);
    }
}

TEST_F(ItemSpawnerTest, ALootSpawnerLaysItsBatchAtOncePassingOverRoundsThePlayerCannotCarryAndLetsItGo)
{
    // Two entries and eight draws, so that a batch can show both what is laid and what is passed
    // over.
    SpawnTemplate("Pockets", {"Pistol ammo", "Knife"}, 8);
    struct SRow
    {
        const char* what;
        // The rounds the hero holds, the most he may hold, and a bonus. With 30 of 30 and a bonus
        // of 20, rounds are still passed over.
        int count, maximum, bonus;
        bool roundsDrop;
    };
    const SRow rows[] = {
        {"room for rounds", 10, 30, 0, true},
        {"pistol rounds at their maximum", 30, 30, 0, false},
        {"the bonus does not count", 30, 30, 20, false},
    };
    int round = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        Store(*hero, 0, row.count, row.maximum, row.bonus);
        // A different name for each row, because the released loot of earlier rows stays in the
        // world under names built from it.
        const std::string name = "Dead" + std::to_string(round++) + "_ItemSpawner0_0";
        auto* loot = dynamic_cast<CSpawnItems*>(logic->ActorCreate(name, "ItemSpawner", nullptr));
        ASSERT_NE(nullptr, loot);
        Ashgrave::ILootSpawner& side = *loot;
        // The mark, template, position and level must all be in place before Initialize, since a
        // loot spawner lays its batch inside that call and waits for no Update.
        side.MarkAsLootSpawner();
        loot->SetPropertyValue("Template", "Pockets");
        loot->SetPosition(CVector3(-2.0f, 0.02f, 3.0f));
        side.SetLevel(4);
        side.Initialize();
        const std::vector<CItem*> laid = loot->GetItems();
        int rounds = 0;
        for (CItem* item : laid)
        {
            // Counts the rounds in the batch; what remains are knives, the only other entry.
            rounds += item->GetPropertyValue("Template") == "Pistol ammo" ? 1 : 0;
            EXPECT_EQ(4, item->GetLevel());
        }
        if (row.roundsDrop)
        {
            EXPECT_EQ(8u, laid.size());
            EXPECT_GT(rounds, 0);
        }
        else
        {
            // Each draw still uses up one of the eight places, so the batch shrinks by the number
            // of rounds drawn instead of being filled up with knives.
            EXPECT_EQ(0, rounds);
            EXPECT_LT(laid.size(), 8u) << "a draw of rounds makes no item";
            EXPECT_GT(laid.size(), 0u) << "the next entry is drawn";
        }
        loot->Update(5000);
        EXPECT_EQ(laid.size(), loot->GetItems().size()) << "a loot spawner lays one batch";

        // The copy in laid was taken before the release, so the items can still be checked after
        // the spawner has let them go and left the world.
        side.ReleaseItems();
        logic->ActorRemove(loot);
        for (CItem* item : laid)
        {
            EXPECT_TRUE(Exists(item->GetName())) << "the loot stays as free pickups";
            // The items outlive their spawner, so the link back to it has to be cleared.
            EXPECT_EQ(nullptr, item->GetOwner());
            EXPECT_TRUE(scene->Lootables.Contains(item));
        }
    }
}

TEST_F(ItemSpawnerTest, AnOrdinarySpawnersReleaseTakesItsBatchOutOfTheWorldAndItsSave)
{
    CSpawnItems* spawner = FileSpawner("Cache", "Stash");
    // Set-up enters the spawner in the save manager, and it is the only object there. The release
    // below must take it out again.
    ASSERT_EQ(std::vector<Ashgrave::CSerializableInterface*>{spawner}, scene->GetSaveManager()->GetObjects());
    PassFirstSecond(*spawner);
    ASSERT_EQ(4u, spawner->GetItems().size());
    // Unlike a loot spawner's release, this one destroys the items still lying.
    spawner->ReleaseItems();
    EXPECT_TRUE(spawner->GetItems().empty());
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(Exists("Cache_Item" + std::to_string(n)));
    EXPECT_TRUE(scene->Lootables.Snapshot().empty());
    EXPECT_TRUE(scene->GetSaveManager()->GetObjects().empty());
}

TEST_F(ItemSpawnerTest, TheSaveKeepsTheItemsTakenSoFarAndAfterALoadTheLimitCountsOnlyThose)
{
    CSpawnItems* spawner = FileSpawner("Cache", "Stash", 7, 1);
    PassFirstSecond(*spawner);
    ASSERT_EQ(4u, spawner->GetItems().size());
    // Removing the item directly counts as taking it, just as a pickup does: the spawner's list
    // shrinks to 3.
    logic->ActorRemove(spawner->GetItems().front());
    ASSERT_EQ(3u, spawner->GetItems().size());
    Ashgrave::CLoadSaveManager& saves = *scene->GetSaveManager();
    // The flag chooses the direction: false writes the file, true reads it. Writing comes before
    // the release, which would take the spawner out of the save.
    ASSERT_TRUE(saves.SerializeFile(folder + "/Items.sav", false));
    spawner->ReleaseItems();
    logic->ActorRemove(spawner);

    // The scene of the next session: the spawner is set up again, then the saved game is loaded.
    spawner = FileSpawner("Cache", "Stash", 7, 1);
    ASSERT_TRUE(saves.SerializeFile(folder + "/Items.sav", true));
    EXPECT_EQ(7, spawner->GetMaxItems());
    // Of the 4 items laid, 3 were still lying at the save and do not count, which leaves 1. Had
    // the full 4 been kept, only 3 of the 7 would be left for the next batch.
    EXPECT_EQ(1, spawner->GetSpawnedCount()) << "one item was taken";
    PassFirstSecond(*spawner);
    EXPECT_EQ(4u, spawner->GetItems().size()) << "4 more make 5 of 7";
    logic->ActorRemove(spawner->GetItems().front());
    // Longer than the pause of one second, which began when the item was removed; the short frame
    // then lays the batch.
    spawner->Update(1100);
    spawner->Update(16);
    // 1 from the save and 4 from this session make 5, so 2 of the template's 4 are laid and the
    // total stops at 7. With the limit reached, the spawner stays unarmed.
    EXPECT_EQ(2u, spawner->GetItems().size()) << "the limit leaves room for 2";
    EXPECT_EQ(7, spawner->GetSpawnedCount());
    EXPECT_FALSE(spawner->IsArmed());
}

}
