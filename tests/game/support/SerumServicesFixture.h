#ifndef TESTS_GAME_SERUMSERVICESFIXTURE_H
#define TESTS_GAME_SERUMSERVICESFIXTURE_H

// A party member on the sample layout's windows that is also the scene's
// player, in a role-playing game of the test's own: the serum services pay
// from its purse, announce through a recording world and draw from a
// random source the test seeds to the draw it wants.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/inventory/InventoryItem.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IDifficultyLevel.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SerumServicesFixture
{

/// The fake world, with the services' notices and announcements noted.
class CServiceWorld : public RpgFakes::CFakeWorld
{
public:
    void PostServiceNotice(const std::string& text) override { notices.push_back(text); }
    void AnnounceService(const std::string& notice, int kind, const std::string& shown) override
    {
        announced.push_back(std::to_string(kind) + " " + shown);
        loggedNotices.push_back(notice);
    }

    std::vector<std::string> notices;        ///< the notices alone
    std::vector<std::string> announced;      ///< "kind shown text" of every announcement
    std::vector<std::string> loggedNotices;  ///< the notice and log text of every announcement
};

class CSerumServicesTest : public InventoryActionsFixture::CInventoryActionsTest
{
protected:
    void SetUp() override
    {
        CInventoryActionsTest::SetUp();
        unit->RpgRecord.SetOwner(unit.get());
        world.player = unit.get();
        itemTemplate.SetPropertyValue("Type", "1");
        itemTemplate.SetPropertyValue("Attack_type", "2");
        itemTemplate.SetPropertyValue("Subtype", "7");
        itemTemplate.SetPropertyValue("Max_damage", "20");
    }

    Ashgrave::CUnitRpgManager& Record() { return unit->RpgRecord; }
    /// A weapon in list record `index` of rank `rank`, worn to `durability` of `maximum`.
    Ashgrave::CInventoryItem& Weapon(int index, int rank = 1, int durability = 10, int maximum = 20)
    {
        Ashgrave::CInventoryItem& item = Fill(index, Ashgrave::kItemWeapon);
        item.subtype = 7;
        item.stats = Ashgrave::CItemStats();
        item.stats.rarity = rank;
        item.stats.durability = durability;
        item.stats.maxDurability = maximum;
        return item;
    }
    /// List record `index` holding `count` weapon parts.
    Ashgrave::CInventoryItem& Parts(int index, int count)
    {
        Ashgrave::CInventoryItem& item = unit->Inventory.items[static_cast<std::size_t>(index)];
        partsTemplate.SetPropertyValue("Type", std::to_string(Ashgrave::kItemWeaponParts));
        partsTemplate.SetPropertyValue("Name", "WeaponParts");
        item.itemTemplate = &partsTemplate;
        item.templateName = "WeaponParts";
        item.name = "Weapon parts";
        item.type = Ashgrave::kItemWeaponParts;
        item.quantity = count;
        return item;
    }
    /// The difficulty played gets that "Global_luck".
    void SetLuck(int luck)
    {
        game.templates.GetGameSettings().FindDifficultyLevel("Normal")->SetPropertyValue("Global_luck",
                                                                                       std::to_string(luck));
    }
    /// Seeds the random source so that its next `Below(bound)` meets `wanted`.
    void SeedNextDraw(int bound, const std::function<bool(int)>& wanted)
    {
        for (std::uint32_t seed = 1; seed < 100000; ++seed)
        {
            Ashgrave::CRpgRandom probe;
            probe.Seed(seed);
            if (wanted(probe.Below(bound)))
            {
                game.random.Seed(seed);
                return;
            }
        }
        FAIL() << "no seed gives the draw";
    }

    Ashgrave::CRPGItemsTemplate partsTemplate;
    CServiceWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameFaceFakes::CHandedDifficulty difficulty;
    GameFaceFakes::CHandedScene scene;
};

}

#endif
