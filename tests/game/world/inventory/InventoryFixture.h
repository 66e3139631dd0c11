#ifndef ASHGRAVE_TESTS_INVENTORYFIXTURE_H
#define ASHGRAVE_TESTS_INVENTORYFIXTURE_H

// A real inventory owned by a real unit that is also the player's unit, in
// a game of the test's own templates: what the inventory rules read (the
// templates, the owner's record, the player's serum) is what a test sets.

#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/world/inventory/InventoryItem.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace InventoryFixture
{

using Ashgrave::CInventoryItem;
using Ashgrave::CItemStats;
using Ashgrave::CRPGItemsTemplate;
using Ashgrave::CUnitInventory;

/// Template rows a test sets: name and value text.
using SRows = std::initializer_list<std::pair<const char*, std::string>>;

class CInventoryTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        world.player = &player;
        inventory.ownerUnit = &player;
        inventory.SetOwner(&player);
    }

    /// An item template of the game: its name, kind and the rows given.
    CRPGItemsTemplate* Template(const std::string& name, int type, SRows rows = {})
    {
        CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Type", std::to_string(type));
        for (const auto& row : rows)
            made->SetPropertyValue(row.first, row.second);
        return made;
    }
    /// The weight charged to the owner.
    float Load() { return player.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_ENCUMBRANCE)->current; }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameTests::CBoundUnit player{"MainCharacterUnit", "Hero"};
    CUnitInventory inventory;
};

}

#endif
