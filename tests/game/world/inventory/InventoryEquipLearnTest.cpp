// The equip-or-learn action on a real party member: a weapon record into a
// weapon slot and into the unit's hands (a broken one refused, the slot's
// old weapon back into the item list), a doctrine manual read and used up
// or kept with the refusal's message.

#include "tests/game/world/inventory/PartyCareFixture.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/world/units/Weapon.h"
#include "game/world/things/items/Item.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;
using PartyCareFixture::CPartyCareTest;

/// The logic module: makes each "PickupItem" asked for as a real item and notes what was made and removed.
class CCarrierLogic : public GameShellFakes::FakeLogic
{
public:
    // The fixture owns the list and reads the notes from it, so it has to outlive this module.
    explicit CCarrierLogic(std::vector<std::string>& theCalls) : FakeLogic(theCalls) {}
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject*) override
    {
        calls.push_back("create " + name + " " + typeName);
        // Made as a real item so that the test can look at the Stats the equipping code gave it.
        made.push_back(std::make_unique<Ashgrave::CItem>(name, nullptr, typeName, nullptr));
        return made.back().get();
    }
    // Only notes the removal. The item stays alive in `made`, so its stats can still be read after
    // the carrier has been removed.
    void ActorRemove(TorvaneApi::IActor* actor) override { calls.push_back("remove " + actor->GetName()); }
    std::vector<std::unique_ptr<Ashgrave::CItem>> made;
};

class InventoryEquipLearnTest : public CPartyCareTest
{
protected:
    void SetUp() override
    {
        CPartyCareTest::SetUp();
        // Set after the base set-up, so that carriers and effects are asked from this module.
        apis.logic = &logic;
        for (const char* name : {"Pistol_Luger", "Pistol_Colt"})
        {
            Ashgrave::CRPGItemsTemplate* pistol = Consumable(name, Ashgrave::kItemWeapon, 5, 9);
            pistol->SetPropertyValue("Subtype", "2");
        }
    }
    /// Record `index` of Bob holding the pistol of that name with that durability.
    CInventoryItem& Pistol(int index, const char* name, int durability)
    {
        CInventoryItem& item =
            Give(Bob(), index, game.templates.FindItemsTemplate(name), Ashgrave::kItemWeapon, 0);
        item.stats.durability = durability;
        item.stats.maxDurability = 50;
        // Refers to Bob's own record, so a test holding it sees the record emptied or refilled
        // later.
        return item;
    }
    /// How many effects of that type name the scene's pool asked the logic module for.
    int EffectsMade(const std::string& typeName) const
    {
        int made = 0;
        // "create Effect" is 13 characters long. A note counts if it starts with that and ends
        // with the type name; the size is checked first because the subtraction would wrap round
        // for a shorter note.
        for (const std::string& call : calls)
            if (call.compare(0, 13, "create Effect") == 0 && call.size() > typeName.size() &&
                call.compare(call.size() - typeName.size(), typeName.size(), typeName) == 0)
                ++made;
        return made;
    }
    /// The equip-or-learn action on the selected record `index`.
    void EquipOrLearn(int index, int slot)
    {
        // The action reads the selected record, so the selection must be set before the call. The
        // slot is a number from 1 and matters only for weapons.
        Bob().Inventory.selectedSlot = index;
        Bob().SelectEquipLearn(slot);
    }

    // Declared before `logic`, which takes a reference to it.
    std::vector<std::string> calls;
    CCarrierLogic logic{calls};
};

TEST_F(InventoryEquipLearnTest, AWeaponGoesIntoTheSlotAndInHandUnlessItIsBrokenOrTheSlotIsNone)
{
    CInventoryItem& broken = Pistol(2, "Pistol_Luger", 0);
    EquipOrLearn(2, 1);
    EXPECT_FALSE(broken.IsEmpty());
    // The array counts from 0, so slot number 1 is weaponSlots[0].
    EXPECT_TRUE(Bob().Inventory.weaponSlots[0].IsEmpty());
    EXPECT_EQ(std::vector<std::string>{"message 11 You may not equip a broken weapon"}, TakeMessages());
    EXPECT_TRUE(calls.empty()) << "refused before any carrier is made";

    broken.stats.durability = 1;
    // The weapon is usable now, with durability 1, so only the slot number can be the cause of
    // this refusal.
    EquipOrLearn(2, 4);
    EXPECT_FALSE(broken.IsEmpty()) << "no slot 4";
    EXPECT_TRUE(calls.empty());

    EquipOrLearn(2, 2);
    EXPECT_TRUE(broken.IsEmpty()) << "a weapon worn down to 1 is taken";
    // Kept as a reference, so the same name shows the Colt after the second weapon is equipped.
    const CInventoryItem& slot = Bob().Inventory.weaponSlots[1];
    EXPECT_EQ("Pistol_Luger", slot.templateName);
    EXPECT_EQ(1, slot.stats.durability);
    EXPECT_EQ(2, Bob().ActiveWeaponSlot);
    EXPECT_EQ(2, Bob().Inventory.lastSelectedEquipSlot);
    ASSERT_TRUE(Bob().CurrentWeapon);
    EXPECT_EQ("Pistol_Luger", Bob().CurrentWeapon->templateName);
    // The weapon passes through a short-lived carrier, made first and removed afterwards. The two
    // refused attempts added no notes, so the list holds just this pair.
    EXPECT_EQ((std::vector<std::string>{"create Inventory_Item PickupItem", "remove Inventory_Item"}), calls);
    ASSERT_EQ(1u, logic.made.size());
    EXPECT_EQ(1, logic.made[0]->Stats.durability) << "the carrier had the record's stats";
    // Searched for and not compared whole, as other notes may stand beside it.
    EXPECT_NE(std::string::npos, kitNeighbours.Take().find("refresh"));

    // Into the occupied slot: the old weapon goes back into the item list.
    Pistol(5, "Pistol_Colt", 30);
    EquipOrLearn(5, 2);
    EXPECT_EQ("Pistol_Colt", slot.templateName);
    EXPECT_EQ(30, slot.stats.durability);
    EXPECT_EQ("Pistol_Colt", Bob().CurrentWeapon->templateName);
    // Looked up by template name, so the test does not depend on which record the returned weapon
    // lands in.
    CInventoryItem* returned = Bob().Inventory.FindItemByTemplateName("Pistol_Luger");
    ASSERT_NE(nullptr, returned);
    EXPECT_FALSE(returned->IsEmpty());
    // The wear survives the way into the slot and back.
    EXPECT_EQ(1, returned->stats.durability);
}

TEST_F(InventoryEquipLearnTest, NoCarrierNoChangeAndAMedicalKitIsNeitherEquippedNorRead)
{
    CInventoryItem& pistol = Pistol(0, "Pistol_Luger", 20);
    // Without a logic module no carrier can be made, and the weapon must stay in its record.
    apis.logic = nullptr;
    EquipOrLearn(0, 1);
    EXPECT_FALSE(pistol.IsEmpty());
    EXPECT_TRUE(Bob().Inventory.weaponSlots[0].IsEmpty());
    EXPECT_EQ(0, Bob().ActiveWeaponSlot);

    apis.logic = &logic;
    CInventoryItem& kits = Give(Bob(), 1, Consumable("Medkit", Ashgrave::kItemMedicalKit, 1, 1),
                                Ashgrave::kItemMedicalKit, 2);
    // Drops the notes of the failed attempt, so the check below sees only what the kit caused.
    kitNeighbours.Take();
    EquipOrLearn(1, 1);
    EXPECT_EQ(2, kits.quantity);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ("hide popups", kitNeighbours.Take());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(InventoryEquipLearnTest, AManualTeachesItsDoctrineOnceAndOnlyToAReadyReader)
{
    Ashgrave::CRpgGameSettings& settings = game.templates.GetGameSettings();
    settings.GetOrCreateDoctrine("Field medic")->SetPropertyValue("Alias", "Field Medic");
    // The prerequisite asks for level 40, which Bob does not meet, so he is refused this doctrine
    // while the other has no condition.
    settings.GetOrCreateDoctrine("Veteran")->AddPrerequisite("Character level higher (equal),,40");
    // The list is empty here, so the two manuals take records 0 and 1 in the order they are added.
    CInventoryItem& manual = Bob().Inventory.items[0];
    ASSERT_TRUE(Bob().Inventory.AddItem(settings.FindDoctrine("Field medic"), Ashgrave::CItemStats(), false));
    CInventoryItem& hard = Bob().Inventory.items[1];
    ASSERT_TRUE(Bob().Inventory.AddItem(settings.FindDoctrine("Veteran"), Ashgrave::CItemStats(), false));
    ASSERT_EQ(Ashgrave::kItemDoctrineManual, manual.type);

    EquipOrLearn(1, 0);
    // A refusal leaves the manual in its record, so it can be tried again later.
    EXPECT_FALSE(hard.IsEmpty()) << "the reader is not ready";
    EXPECT_EQ(nullptr, Bob().RpgRecord.FindDoctrineByName("Veteran"));
    EXPECT_EQ(std::vector<std::string>{"message 2 You aren't ready to learn this doctrine at this time."},
              TakeMessages());
    EXPECT_EQ(1, EffectsMade("EffectDoctrineLearnFail"));

    // Copied before the action, because using up the manual empties the record and its name with
    // it.
    const std::string shown = manual.name;
    EquipOrLearn(0, 2);
    EXPECT_TRUE(manual.IsEmpty()) << "the manual is used up";
    EXPECT_NE(nullptr, Bob().RpgRecord.FindDoctrineByName("Field medic"));
    EXPECT_EQ(std::vector<std::string>{"message 14 Bob learned " + shown + " doctrine"}, TakeMessages());
    EXPECT_EQ(0, Bob().ActiveWeaponSlot) << "the slot number plays no part";
    EXPECT_EQ(1, EffectsMade("EffectDoctrineLearnSuccess"));

    // Record 0 was freed when the first manual was used up, so the new one lands there and
    // `manual` refers to it.
    ASSERT_TRUE(Bob().Inventory.AddItem(settings.FindDoctrine("Field medic"), Ashgrave::CItemStats(), false));
    EquipOrLearn(0, 1);
    EXPECT_FALSE(manual.IsEmpty()) << "a doctrine already known keeps its manual";
    EXPECT_EQ(std::vector<std::string>{
                  "message 14 You have already learned the information contained within this doctrine"},
              TakeMessages());
}

}
