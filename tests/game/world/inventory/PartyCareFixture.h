#ifndef TESTS_GAME_PARTYCAREFIXTURE_H
#define TESTS_GAME_PARTYCAREFIXTURE_H

// A party on the sample layout for the tests of healing, drinking, the
// lantern batteries and equipping from the inventory: a player's unit of
// the main character's type and two teammates, all real teammate units in
// a scene of their own, with the rules' messages and game events recorded
// and the party's medical kits found in the members' real inventories.

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/party/TeammateUnit.h"

#include <memory>
#include <string>
#include <vector>

namespace PartyCareFixture
{

using Ashgrave::CInventoryItem;
using Ashgrave::CTeammateUnit;

/// A scene whose human player and effects the test sets.
class CCareScene : public Ashgrave::CActorScene
{
public:
    CCareScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
};

/// The recorded neighbours, finding a member's medical kit in its real inventory.
class CKitNeighbours : public InventoryActionsFixture::CRecordingNeighbours
{
public:
    CInventoryItem* FindMedicalKit(Ashgrave::CUnitInventory& inventory) override { return inventory.FindMedicalKit(); }
};

/// The party: `hero` (the player's unit), `bob` (the medic of most tests) and `ann`.
class CPartyCareTest : public InventoryActionsFixture::CInventoryActionsTest
{
protected:
    void SetUp() override
    {
        CInventoryActionsTest::SetUp();
        current.scene = &scene;
        human.unit = &hero;
        world.player = &hero;
        scene.HumanPlayer = &human;
        scene.AddUnit(unit.get());
        scene.AddUnit(&ann);
        for (CTeammateUnit* member : {&hero, unit.get(), &ann})
            for (int kind : {Ashgrave::RPG_HEALTH, Ashgrave::RPG_STAMINA})
                SetAttribute(*member, kind, 100.0f, 100.0f);
        Ashgrave::GetPartyList().RebuildFrom(&hero, {unit.get(), &ann});
    }
    void TearDown() override
    {
        Ashgrave::GetPartyList().Clear();
        scene.RemoveUnit(unit.get());
        scene.RemoveUnit(&ann);
        scene.HumanPlayer = nullptr;
        current.scene = nullptr;
        CInventoryActionsTest::TearDown();
    }

    CTeammateUnit& Bob() { return *unit; }
    static void SetAttribute(CTeammateUnit& member, int kind, float current, float maximum)
    {
        Ashgrave::CRPGAttribute* attribute = member.RpgRecord.GetSecondaryAttribute(kind);
        attribute->maximum = maximum;
        attribute->current = current;
    }
    static float Health(CTeammateUnit& member)
    {
        return member.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->current;
    }
    /// A doctrine bonus of the member, by its effect name.
    static void SetBonus(CTeammateUnit& member, const char* name, float percent)
    {
        member.RpgRecord.doctrineBonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf(name), percent);
    }
    /// A consumable template of the game: its kind and amount range.
    Ashgrave::CRPGItemsTemplate* Consumable(const std::string& name, int type, int low, int high)
    {
        Ashgrave::CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        made->SetPropertyValue("Type", std::to_string(type));
        made->SetPropertyValue("Min_damage", std::to_string(low));
        made->SetPropertyValue("Max_damage", std::to_string(high));
        return made;
    }
    /// Record `index` of the member filled with `quantity` pieces of the template.
    CInventoryItem& Give(CTeammateUnit& member, int index, Ashgrave::CRPGItemsTemplate* given, int type,
                         int quantity)
    {
        CInventoryItem& item = member.Inventory.items[static_cast<std::size_t>(index)];
        item.itemTemplate = given;
        item.templateName = given->GetPropertyValue("Name");
        item.name = item.templateName;
        item.type = type;
        item.quantity = quantity;
        item.description = "old tooltip";
        return item;
    }
    /// The rules' HUD messages so far ("message 2 text"), and forgotten.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> messages;
        for (const std::string& call : world.calls)
            if (call.compare(0, 8, "message ") == 0)
                messages.push_back(call);
        world.calls.clear();
        return messages;
    }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CKitNeighbours kitNeighbours;
    InventoryActionsFixture::CHandedNeighbours handedKits{kitNeighbours};
    CTeammateUnit hero{"Hero", nullptr, "MainCharacterUnit", nullptr};
    CTeammateUnit ann{"Ann", nullptr, "TeammateUnit", nullptr};
    GameShellFakes::FakeHumanPlayer human;
    CCareScene scene;
    GameFaceFakes::CHandedScene current;
};

}

#endif
