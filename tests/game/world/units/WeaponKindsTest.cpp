// The weapon kinds the game's maker makes: their type and kind numbers, and
// how each kind's magazine loads from its holder's stores.

#include "game/world/units/WeaponKinds.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "game/flow/GameManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/WeaponRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace
{

using Ashgrave::CMagazineWeapon;
using Ashgrave::CUnitAmmunition;
using Ashgrave::CWeapon;

/// What a weapon kind holds and where it loads from.
struct SKindRow
{
    int type;                  ///< weapon type number asked of the maker
    const std::type_info& made; ///< the class made
    int kind;                  ///< the kind number it sets
    int store;                 ///< the holder's store it loads from; kEndless, or kMelee
    int capacity;              ///< the magazine
};

// Negative like the endless marker, so the sign tests on a row's store leave both groups out of
// the store arithmetic. It has to differ from kEndless, because only melee rows count as ready
// while unloaded.
const int kMelee = -2;

// Rows may share a store: the rifle and the snipe rifle both draw on 1, the minigun and the heavy
// machine gun both on 2. Melee rows have capacity 0. A store of zero or more is used directly as
// an index into the holder's counts, so it must stay below kStores.
const SKindRow kWeaponKindRows[] = {
    {1, typeid(Ashgrave::CWeaponPistol), 5, 0, 8},
    {2, typeid(Ashgrave::CWeaponRifle), 4, 1, 5},
    {3, typeid(Ashgrave::CWeaponMinigun), 8, 2, 30},
    {4, typeid(Ashgrave::CWeaponHeavyMachineGun), 9, 2, 100},
    {5, typeid(Ashgrave::CWeaponGrenadeThrower), 10, 6, 1},
    {6, typeid(Ashgrave::CWeaponKnife), 3, kMelee, 0},
    {7, typeid(Ashgrave::CWeaponBaseballbat), 2, kMelee, 0},
    {8, typeid(Ashgrave::CWeaponShotgun), 7, 3, 6},
    {9, typeid(Ashgrave::CWeaponFlareThrower), 11, 8, 1},
    {10, typeid(Ashgrave::CWeaponFlameThrower), 13, 4, 50},
    {11, typeid(Ashgrave::CWeaponMinePlanter), 14, 7, 1},
    {12, typeid(Ashgrave::CWeaponBazooka), 12, 5, 1},
    {13, typeid(Ashgrave::CWeaponSnipeRifle), 6, 1, 5},
    {20, typeid(Ashgrave::CWeaponSpitter), 15, CMagazineWeapon::kEndless, 1},
    {21, typeid(Ashgrave::CWeaponHand), 1, kMelee, 0},
    {22, typeid(Ashgrave::CWeaponTankCannon), 16, CMagazineWeapon::kEndless, 1},
    {24, typeid(Ashgrave::CWeaponAxe), 18, kMelee, 0},
    {25, typeid(Ashgrave::CWeaponPlank), 20, kMelee, 0},
    {26, typeid(Ashgrave::CWeaponPipe), 19, kMelee, 0},
    {27, typeid(Ashgrave::CWeaponMarauder), 21, kMelee, 0},
};

/// Every store's count of the unit.
std::vector<std::int32_t> StoreCounts(CUnitAmmunition& ammunition)
{
    // The index in the result is the store number. Comparing whole snapshots also catches a load
    // that touches a second store or the wrong one.
    std::vector<std::int32_t> counts;
    for (int store = 0; store < CUnitAmmunition::kStores; ++store)
        counts.push_back(ammunition.GetStore(store)->count);
    return counts;
}

std::unique_ptr<CWeapon> MakeKind(int type)
{
    // The caller owns the result, which is null for a type number that has no class.
    return Ashgrave::CFaceLookup<Ashgrave::IWeaponKinds>::Get().MakeWeapon(type);
}

TEST(WeaponKindsTest, EachKindLoadsItsMagazineFromItsOwnStoreAndOnlyWhatFits)
{
    for (const SKindRow& row : kWeaponKindRows)
    {
        SCOPED_TRACE(row.type);
        std::unique_ptr<CWeapon> weapon = MakeKind(row.type);
        // ASSERT rather than EXPECT, since the lines below dereference the weapon. A null here
        // ends the test with the later rows unchecked.
        ASSERT_TRUE(weapon);
        EXPECT_EQ(row.made, typeid(*weapon));
        EXPECT_EQ(row.type, weapon->weaponType);
        EXPECT_EQ(row.kind, weapon->kind);
        EXPECT_EQ(row.capacity, weapon->magazineCapacity);
        // A new weapon starts with an empty magazine, so even the endless kinds must reload once
        // before they have ammo.
        EXPECT_EQ(row.store == kMelee, weapon->HasAmmo()) << "only melee kinds are ready unloaded";

        // Without a holder nothing loads.
        weapon->Reload();
        EXPECT_EQ(0, weapon->ammoCount);

        // A fresh holder for each row keeps one kind's withdrawals out of the next kind's counts.
        Ashgrave::CBaseUnit holder("Holder", nullptr, "BaseUnit", nullptr);
        weapon->SetOwner(&holder);
        for (int store = 0; store < CUnitAmmunition::kStores; ++store)
            holder.Ammunition.GetStore(store)->count = 1000;
        // Taken before the reload and then adjusted by hand: for the pistol, store 0 goes from
        // 1000 to 992 and the others stay at 1000. Endless and melee rows expect no change at all.
        std::vector<std::int32_t> expected = StoreCounts(holder.Ammunition);
        weapon->Reload();
        if (row.store >= 0)
            expected[static_cast<std::size_t>(row.store)] -= row.capacity;
        EXPECT_EQ(expected, StoreCounts(holder.Ammunition)) << "one store, by the room in the magazine";
        EXPECT_EQ(row.capacity, weapon->ammoCount);
        // Holds for melee rows too, although their count is still 0.
        EXPECT_TRUE(weapon->HasAmmo());
        weapon->Reload();   // full: nothing taken
        EXPECT_EQ(expected, StoreCounts(holder.Ammunition));

        // The remaining steps need a real store to draw from.
        if (row.store < 0)
            continue;
        // Only the room left is taken.
        weapon->ammoCount = static_cast<std::int16_t>(row.capacity - 1);
        // The pistol holds 7 of 8 here, so it takes a single round and store 0 drops from 992 to
        // 991.
        weapon->Reload();
        expected[static_cast<std::size_t>(row.store)] -= 1;
        EXPECT_EQ(expected, StoreCounts(holder.Ammunition));
        EXPECT_EQ(row.capacity, weapon->ammoCount);
        // A store holding less than the room gives what it has, then runs dry.
        weapon->ammoCount = 0;
        // The rifle finds 4 rounds for a magazine of 5 and ends with 4. Kinds with a capacity of 1
        // find an empty store and load nothing.
        holder.Ammunition.GetStore(row.store)->count = row.capacity > 1 ? row.capacity - 1 : 0;
        weapon->Reload();
        EXPECT_EQ(row.capacity > 1 ? row.capacity - 1 : 0, weapon->ammoCount);
        EXPECT_EQ(0, holder.Ammunition.GetStore(row.store)->count);
        // Magazine and store are now both empty, so this reload must leave the weapon without
        // ammo.
        weapon->ammoCount = 0;
        weapon->Reload();
        EXPECT_FALSE(weapon->HasAmmo());
    }
}

TEST(WeaponKindsTest, TypesWithoutAClassMakeNothing)
{
    // Numbers around and between the table's rows: 14 and 19 are the ends of the gap after 13, 23
    // is the single gap before 24, and 28 follows the last row.
    for (int type : {0, 14, 19, 23, 28, 29, 31, -1})
        EXPECT_FALSE(MakeKind(type)) << type;
    // The tank's machine gun is the tank's own, not the maker's.
    EXPECT_EQ(17, Ashgrave::CWeaponTankMachineGun().kind);
}

TEST(WeaponKindsTest, AUnitEnteringTheWorldTakesTheWeaponItsRowNamesLoaded)
{
    Ashgrave::CRPGTemplateManager& templates = Ashgrave::GetRPGGameManager().GetTemplates();
    // Subtype is the weapon type number asked of the maker: 1 gives the pistol, while 0 has no
    // class and so arms nobody.
    templates.GetOrCreateItemsTemplate("Drill Pistol")->SetPropertyValue("Subtype", "1");
    templates.GetOrCreateItemsTemplate("Drill Flask")->SetPropertyValue("Subtype", "0");
    TestSupport::CMemoryLog log;
    // Declared after the log it points to, so it is destroyed first.
    const GameFaceFakes::CHandedLog handedLog(&log);
    struct SRow
    {
        const char* named;   ///< the row's value; null: no row
        int weaponType;      ///< 0: unarmed
        int warnings;
    };
    // A unit with no row stays unarmed silently. A row naming an item that makes no weapon, or an
    // item with no template, costs one warning.
    const SRow rows[] = {{nullptr, 0, 0}, {"", 0, 0}, {"Drill Pistol", 1, 0}, {"Drill Flask", 0, 1}, {"Nothing", 0, 1}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.named != nullptr ? row.named : "(no row)");
        // The log is shared by all rows, so the warning count is right only if it starts empty.
        log.Clear();
        Ashgrave::CBaseUnit unit("Holder", nullptr, "BaseUnit", nullptr);
        if (row.named != nullptr)
            unit.AddProperty("Weapon_template")->SetValue(row.named);
        Ashgrave::ArmFromWeaponTemplate(unit);
        CWeapon* weapon = unit.GetCurrentWeapon();
        EXPECT_EQ(row.weaponType, weapon != nullptr ? weapon->weaponType : 0);
        EXPECT_EQ(row.warnings, static_cast<int>(log.Lines().size()));
        if (weapon == nullptr)
            continue;
        EXPECT_EQ(row.named, weapon->templateName);
        // The test never fills the stores, so a new unit must already hold at least the pistol's 8
        // rounds.
        EXPECT_EQ(8, weapon->ammoCount) << "loaded from the pistol store";
        // A unit that holds a weapon keeps it.
        unit.GetProperty("Weapon_template")->SetValue("Drill Flask");
        Ashgrave::ArmFromWeaponTemplate(unit);
        // The same pointer, not just the same type, shows that the second call neither replaced
        // nor dropped the weapon.
        EXPECT_EQ(weapon, unit.GetCurrentWeapon());
    }
}

/// The attack rules: counts the attacks and their verdicts.
class CStrikeRules : public Ashgrave::IWeaponRules
{
public:
    // Always a miss, so a true verdict in hits cannot have come from this roll.
    bool RollHit(Ashgrave::CBaseUnit*, Ashgrave::CBaseUnit*, CWeapon*) override { return false; }
    void ApplyAttack(Ashgrave::CBaseUnit*, Ashgrave::CBaseUnit*, bool hit, CWeapon*) override
    {
        hits.push_back(hit);
    }
    void ApplyAreaAttack(Ashgrave::CBaseUnit*, Ashgrave::CBaseUnit*, const TorvaneMath::CVector3&, CWeapon*) override
    {
    }

    std::vector<bool> hits;

private:
    // Puts these rules where the weapon finds them; the test never passes them to the knife. Being
    // declared last, it is built after hits and destroyed before it.
    Ashgrave::CHandedFace<Ashgrave::IWeaponRules> handed{*this};
};

TEST(WeaponKindsTest, AMeleeStrikeIsAHitForTheRulesOncePerInterval)
{
    CStrikeRules rules;
    Ashgrave::CBaseUnit holder("Holder", nullptr, "BaseUnit", nullptr);
    Ashgrave::CBaseUnit target("Target", nullptr, "BaseUnit", nullptr);
    Ashgrave::CWeaponKnife knife;
    EXPECT_FALSE(knife.Fire(&target)) << "nobody holds it";
    knife.SetOwner(&holder);
    EXPECT_FALSE(knife.Fire(nullptr));
    EXPECT_TRUE(knife.Fire(&target));
    EXPECT_FALSE(knife.Fire(&target)) << "the interval runs";
    // One unit short of the interval, so the next strike is still refused; the Update(1) after it
    // completes the wait.
    knife.Update(knife.fireInterval - 1);
    EXPECT_FALSE(knife.Fire(&target));
    knife.Update(1);
    EXPECT_TRUE(knife.Fire(&target));
    // Five calls were made before the last one, but only two strikes were recorded: refused calls
    // never reach the rules.
    EXPECT_EQ((std::vector<bool>{true, true}), rules.hits);
}

}
