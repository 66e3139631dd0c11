// The pickups' markers on the game's real minimap and world map: the
// building materials that an item spawner lays or a party member drops are
// marked on both maps, other pickups on neither, and a marked pickup that
// leaves the world takes its markers with it.

#include "tests/game/support/ItemsFixture.h"

#include "game/screens/windows/GameMaps.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CGameMinimap;
using Ashgrave::CItem;
using Ashgrave::CSpawnItems;

class PickupMarkersTest : public ItemsFixture::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        Ashgrave::CRPGItemsTemplate* planks = rules.templates.GetOrCreateItemsTemplate("BuildingMaterials");
        planks->SetPropertyValue("Name", "BuildingMaterials");
        planks->SetPropertyValue("Type", "4");
        planks->SetPropertyValue("Stackable", "1");
    }

    /// A spawner of the scene file laying batches of `entry` only, its first batch laid.
    CSpawnItems* LaidSpawner(const std::string& name, const std::string& entry, int perBatch)
    {
        SpawnTemplate(name, {entry}, perBatch, true);
        auto* spawner = dynamic_cast<CSpawnItems*>(logic->ActorAdd(name, "ItemSpawner", nullptr));
        EXPECT_NE(nullptr, spawner);
        if (spawner == nullptr)
            return nullptr;
        spawner->SetPropertyValue("Template", name);
        spawner->SetPosition(TorvaneMath::CVector3(4.0f, 0.0f, 6.0f));
        spawner->Initialize();
        for (std::uint64_t step : {500u, 500u, 16u})
            spawner->Update(step);
        EXPECT_EQ(static_cast<std::size_t>(perBatch), spawner->GetItems().size()) << name;
        return spawner;
    }

    /// The actors' names of the map's markers of a kind, in order.
    static std::vector<std::string> Marked(const CGameMinimap& map, int kind)
    {
        std::vector<std::string> names;
        for (const auto& marker : map.GetMarkers())
            if (marker->kind == kind)
                names.push_back(marker->actor->GetName());
        return names;
    }
    /// The same on both maps.
    void ExpectMarked(const std::vector<std::string>& names)
    {
        for (const CGameMinimap* map : {static_cast<CGameMinimap*>(&maps.Minimap), static_cast<CGameMinimap*>(&maps.WorldMap)})
            EXPECT_EQ(names, Marked(*map, Ashgrave::MINIMAP_BUILDING_MATERIALS))
                << (map == &maps.Minimap ? "the minimap" : "the world map");
    }

    Ashgrave::CGameMaps maps;
    Ashgrave::CHandedFace<Ashgrave::CGameMaps> handedMaps{maps};
};

TEST_F(PickupMarkersTest, ASpawnersBuildingMaterialsAreMarkedOnBothMapsUntilTheyLeaveTheWorld)
{
    CSpawnItems* bandages = LaidSpawner("Bandages", "Bandage", 2);
    ASSERT_NE(nullptr, bandages);
    ExpectMarked({});
    EXPECT_TRUE(maps.Minimap.GetMarkers().empty()) << "a plain pickup has no marker of any kind";

    CSpawnItems* yard = LaidSpawner("Yard", "BuildingMaterials", 3);
    ASSERT_NE(nullptr, yard);
    ExpectMarked({"Yard_Item0", "Yard_Item1", "Yard_Item2"});

    // One picked up: its markers go with it, the others stay.
    scene->CollectPickup(hero.get(), yard->GetItems().front(), 0);
    ASSERT_FALSE(Exists("Yard_Item0"));
    ExpectMarked({"Yard_Item1", "Yard_Item2"});

    // The spawner lets its batch go: no marker of it is left behind.
    yard->ReleaseItems();
    ExpectMarked({});
    bandages->ReleaseItems();
    logic->ActorRemove(yard);
    logic->ActorRemove(bandages);
    EXPECT_TRUE(maps.Minimap.GetMarkers().empty());
    EXPECT_TRUE(maps.WorldMap.GetMarkers().empty());
}

TEST_F(PickupMarkersTest, ADroppedPieceOfBuildingMaterialsIsMarkedWhereItLiesAndOtherDropsAreNot)
{
    Ashgrave::CTeammateUnit bob("Bob", nullptr, "TeammateUnit", nullptr);
    ASSERT_TRUE(bob.Inventory.AddItem(rules.templates.FindItemsTemplate("Bandage"), Ashgrave::CItemStats(), false));
    ASSERT_TRUE(
        bob.Inventory.AddItem(rules.templates.FindItemsTemplate("BuildingMaterials"), Ashgrave::CItemStats(), false));
    bob.Inventory.selectedSlot = 0;
    bob.DropSelectedInventoryItem();
    ExpectMarked({});
    bob.Inventory.selectedSlot = 1;
    bob.DropSelectedInventoryItem();

    std::vector<std::string> drops;
    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
        if (actor->GetName().rfind("DropItem_", 0) == 0 && actor->GetPropertyValue("Template") == "BuildingMaterials")
            drops.push_back(actor->GetName());
    ASSERT_EQ(1u, drops.size());
    ExpectMarked(drops);
}

}
