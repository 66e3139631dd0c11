// The role-playing checks of a unit (doctrine requirements and activation
// conditions) and the figures of a weapon in its hands (damage per second
// with its damage range, and the attack rating), as tables of cases whose
// expected figures are worked out by hand beside each row.

#include "tests/game/support/GameShellFakes.h"

#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/TemplateRole.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"

#include "logic/Actor.h"
#include "tests/support/MemoryLog.h"

#include <Core/PropertiesCollection.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CItemStats;

/// The scene actor "Scene" with its teammates' order and its party.
class CheckScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    CheckScene() : CActor("Scene", nullptr, "Scene", nullptr) {}
    CBaseUnit* GetPlayerUnit() override { return nullptr; }
    bool GetGoonsAreEnemies() override { return true; }
    int GetTeammateOrder() override { return teammateOrder; }
    int CountConsciousPartyMembers() override { return conscious; }
    void AddDecal(const std::string&, const TorvaneMath::CVector3&, float, float, float, int, int) override {}

    int teammateOrder = 0;
    int conscious = 1;
};

/// A bound unit whose weapon and infection a test chooses.
class CheckedUnit : public CBaseUnit
{
public:
    explicit CheckedUnit(const std::string& type = "BaseUnit") : CBaseUnit("Checked", nullptr, type, nullptr)
    {
        BindRpgRecord();
    }
    Ashgrave::CRPGBaseLevel& Primary(int kind) { return *RpgRecord.GetPrimaryAttribute(kind); }
    Ashgrave::CRPGAttribute& Secondary(int kind) { return *RpgRecord.GetSecondaryAttribute(kind); }
    Ashgrave::CRPGSkill& Skill(int kind) { return *RpgRecord.GetSkill(kind); }

    int infection = 0;

protected:
    int GetInfectionLevel() const override { return infection; }
};

/// The game singleton with the check scene loaded.
class BaseUnitChecksTest : public GameShellFakes::TLoadedSceneTest<CheckScene>
{
protected:
    BaseUnitChecksTest() : TLoadedSceneTest("checks.scs") {}

    /// Puts a weapon of these types (and template, when given) in the unit's hands.
    static void Arm(CheckedUnit& unit, int attackType, int weaponType, Ashgrave::CRPGItemsTemplate* itemTemplate)
    {
        unit.CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
        unit.CurrentWeapon->attackType = attackType;
        unit.CurrentWeapon->weaponType = weaponType;
        unit.CurrentWeapon->rpgTemplate = itemTemplate;
    }

};

using UnitSetUp = std::function<void(CheckedUnit&)>;

/// One check: kind, subject and value texts, what the unit is like, the answer.
struct SCheck
{
    const char* kind;
    const char* subject;
    const char* value;
    UnitSetUp setUp;
    bool met;
};

const UnitSetUp kAsBuilt = [](CheckedUnit&) {};

TEST_F(BaseUnitChecksTest, RequirementsCompareTheNamedRecordValue)
{
    const SCheck cases[] = {
        {"Skill lower", "Rifles", "5", [](CheckedUnit& u) { u.Skill(104).level = 4; }, true},
        {"Skill lower", "Rifles", "5", [](CheckedUnit& u) { u.Skill(104).level = 5; }, false},
        {"Skill lower", "Strength", "50", kAsBuilt, false},
        {"Skill higher (equal)", "Medical", "5", kAsBuilt, true},
        {"Skill higher (equal)", "Medical", "6", kAsBuilt, false},
        {"Primary attribute higher (equal)", "Agility", "7", [](CheckedUnit& u) { u.Primary(3).level = 7; }, true},
        {"Primary attribute higher (equal)", "Agility", "8", [](CheckedUnit& u) { u.Primary(3).level = 7; }, false},
        {"Primary attribute lower", "Agility", "8", [](CheckedUnit& u) { u.Primary(3).level = 7; }, true},
        {"Primary attribute lower", "Health", "80", kAsBuilt, false},
        {"Secondary attribute higher (equal)", "Health", "40", kAsBuilt, true},
        {"Secondary attribute higher (equal)", "Health", "41", kAsBuilt, false},
        {"Secondary attribute lower", "Health", "41", kAsBuilt, true},
        {"Secondary attribute lower", "Rifles", "41", kAsBuilt, false},
        {"Character level higher (equal)", "", "3", [](CheckedUnit& u) { u.RpgRecord.characterLevel = 3; }, true},
        {"Character level higher (equal)", "", "4", [](CheckedUnit& u) { u.RpgRecord.characterLevel = 3; }, false},
        {"Character level lower", "", "4", [](CheckedUnit& u) { u.RpgRecord.characterLevel = 3; }, true},
        {"Bonus points", "", "2", [](CheckedUnit& u) { u.RpgRecord.researchPoints = 2; }, true},
        {"Bonus points", "", "3", [](CheckedUnit& u) { u.RpgRecord.researchPoints = 2; }, false},
        {"Skill rank", "Survival", "2", [](CheckedUnit& u) { u.Skill(110).rank = 2; }, true},
        {"Skill rank", "Survival", "3", [](CheckedUnit& u) { u.Skill(110).rank = 2; }, false},
        {"Doctrine", "Thick skin", "", kAsBuilt, false},
        {"Skill Lower", "Rifles", "50", kAsBuilt, false},
        {"", "Rifles", "50", kAsBuilt, false},
        // Seven characters are the longest value; eight are not met, though
        // the number they start with would meet it.
        {"Character level lower", "", "1234567", kAsBuilt, true},
        {"Character level lower", "", "12345678", kAsBuilt, false},
        {"Skill lower", "Rifles", "00000009", kAsBuilt, false},
    };
    for (const SCheck& check : cases)
    {
        SCOPED_TRACE(testing::Message() << check.kind << " / " << check.subject << " / " << check.value);
        CheckedUnit unit;
        check.setUp(unit);
        EXPECT_EQ(check.met, unit.CheckRequirement(check.kind, check.subject, check.value));
    }
}

TEST_F(BaseUnitChecksTest, ActivationConditionsReadHealthStaminaWeaponOrdersAndTheParty)
{
    const UnitSetUp quarterHealth = [](CheckedUnit& u) {
        u.Secondary(10).maximum = 50.0f;
        u.Secondary(10).current = 25.0f;
    };
    const UnitSetUp lowHealth = [](CheckedUnit& u) {
        u.Secondary(10).maximum = 50.0f;
        u.Secondary(10).current = 24.9f;
    };
    const UnitSetUp rifle = [](CheckedUnit& u) { Arm(u, 2, 13, nullptr); };
    const SCheck cases[] = {
        {"Health higher(equal) %", "", "50", quarterHealth, true},
        {"Health higher(equal) %", "", "50", lowHealth, false},
        {"Health lower %", "", "50", lowHealth, true},
        {"Health lower %", "", "50", quarterHealth, false},
        {"Health higher (equal) %", "", "50", quarterHealth, false},
        {"Stamina higher(equal) %", "", "100", kAsBuilt, true},
        {"Stamina lower %", "", "100", [](CheckedUnit& u) { u.Secondary(11).current = 19.0f; }, true},
        {"Stamina lower %", "", "100", kAsBuilt, false},
        {"Weapon attack type", "Unarmed", "", kAsBuilt, true},
        {"Weapon attack type", "Ranged", "", kAsBuilt, false},
        {"Weapon attack type", "Ranged", "", rifle, true},
        {"Weapon attack type", "Melee", "", rifle, false},
        {"Weapon attack type", "Unarmed", "", [](CheckedUnit& u) { u.RpgRecord.SetOwner(nullptr); }, false},
        {"Weapon type", "Snipe rifle", "", rifle, true},
        {"Weapon type", "Rifle", "", rifle, false},
        {"Weapon type", "Pistol", "", kAsBuilt, false},
        {"Weapon type", "Nothing", "", kAsBuilt, true},
        {"Fight alone", "", "", kAsBuilt, true},
        {"Fight alone", "", "12345678", kAsBuilt, false},
        {"Health higher(equal) %", "", "00000050", quarterHealth, false},
    };
    for (const SCheck& check : cases)
    {
        SCOPED_TRACE(testing::Message() << check.kind << " / " << check.subject << " / " << check.value);
        CheckedUnit unit;
        check.setUp(unit);
        EXPECT_EQ(check.met, unit.CheckActivationCondition(check.kind, check.subject, check.value));
    }
}

TEST_F(BaseUnitChecksTest, TheTeammatesOrderAndThePartysStandingDecideTheirConditions)
{
    CheckedUnit unit;
    const char* const orders[] = {"Teammates command Attack", "Teammates command Hold", "Teammates command Regroup"};
    for (int order = 0; order <= 3; ++order)
    {
        scene.teammateOrder = order;
        for (int condition = 0; condition < 3; ++condition)
            EXPECT_EQ(order == condition + 1, unit.CheckActivationCondition(orders[condition], "", ""))
                << "order " << order << ", " << orders[condition];
    }
    for (int conscious : {0, 1, 2, 3})
    {
        scene.conscious = conscious;
        EXPECT_EQ(conscious < 2, unit.CheckActivationCondition("Fight alone", "", "")) << conscious;
    }
}

// --- weapon figures -------------------------------------------------------------------------

/// A weapon template row by row: subtype, damage range, attack type, skill,
/// magazine, seconds per attack and per reload.
struct STemplate
{
    int subtype, minimum, maximum, attackType, skill, capacity;
    float speed, reload;
};

/// One weapon on one unit and the figures it shows.
struct SFigures
{
    const char* what;
    STemplate weapon;
    std::function<void(CItemStats&)> effects;
    UnitSetUp setUp;
    float perSecond, minimum, maximum, baseMinimum, baseMaximum;
};

/// A unit with Small arms and Rifles at 6 and 9, Strength 6, Accuracy 12,
/// Unarmed 3, character level 3 and no critical hits.
void Trained(CheckedUnit& unit)
{
    unit.Skill(103).value = 6;
    unit.Skill(104).value = 9;
    unit.Skill(102).value = 3;
    unit.Primary(1).value = 6;
    unit.Primary(4).value = 12;
    unit.RpgRecord.characterLevel = 3;
    unit.Secondary(12).maximum = 0.0f;
}

TEST_F(BaseUnitChecksTest, WeaponFiguresSimulateFiftySecondsOfFireWithTheUnitsBonuses)
{
    const auto none = [](CItemStats&) {};
    // Rifle, ranged: bonus 9/3 + 12/6 + 3/3 = 6; share 50; range 13 .. 26.
    // A magazine of 3, a shot each 10 s, 5 s to reload: shots at 0, 10, 20,
    // 35 and 45, the clock ends at 55.
    const STemplate rifle{2, 10, 20, 2, 104, 3, 10.0f, 5.0f};
    const float rifleRate = (5 * 26.0f / 55 + 5 * 13.0f / 55) * 0.5f;
    // Shotgun with item bonuses: damage 4 less 1, ammunition 5 + 2 doubled,
    // damage +50 %, attack speed +50 %, two more pellets. Bonus 2 + 2 + 1 +
    // 3 + 14 = 22; share 33; multiplier 1.5: range 15.39 .. 46.5, base range
    // 5.49 .. 16.5; 100 shots in 50 s; 5 pellets; critical hits 10 % at 200 %
    // add a tenth to the unit's figures, not to the base range.
    const STemplate shotgun{8, 3, 9, 2, 103, 0, 1.0f, 1.0f};
    const auto shotgunItem = [](CItemStats& stats) {
        stats.enhancements[0] = 4.0f;   // word 1: damage
        stats.bonuses[0] = 1.0f;        // word 31: its malus
        stats.enhancements[1] = 50.0f;  // word 2: damage percent
        stats.enhancements[2] = 50.0f;  // word 3: attack speed percent
        stats.enhancements[5] = 2.0f;   // word 6: ammunition damage
        stats.enhancements[6] = 100.0f; // word 7: ammunition damage percent
        stats.enhancements[13] = 2.0f;  // word 14: more pellets
        stats.enchantDamage = 5.0f;     // word 24: ammunition damage value
    };
    const UnitSetUp critical = [](CheckedUnit& u) {
        Trained(u);
        u.Secondary(12).maximum = 10.0f;
    };
    const float shotgunRate = (100 * 46.5f / 50 + 100 * 15.39f / 50) * 0.5f * 5;
    // Bare hands with Strength: bonus 1 + 2 + 1 = 4; no range (maximum 0),
    // so 0 .. 4, base 0 .. 1; attack speed +100 % leaves 0.05 s per blow.
    const STemplate fists{0, 0, 0, 0, 102, 0, 1.0f, 1.0f};
    const auto doubleSpeed = [](CItemStats& stats) { stats.enhancements[2] = 100.0f; };
    // A one-round magazine that reloads in no time fires every 10 s: 5
    // shots in 50 s.
    const STemplate single{2, 10, 20, 2, 104, 1, 10.0f, 0.0f};
    const UnitSetUp infected = [](CheckedUnit& u) {
        Trained(u);
        u.infection = 60;
    };
    const UnitSetUp barelyInfected = [](CheckedUnit& u) {
        Trained(u);
        u.infection = 50;
    };

    const SFigures cases[] = {
        {"rifle", rifle, none, Trained, rifleRate, 13.0f, 26.0f, 10.0f, 20.0f},
        {"shotgun", shotgun, shotgunItem, critical, shotgunRate * 1.1f, 15.39f * 5 * 1.1f, 46.5f * 5 * 1.1f,
         5.49f * 5, 16.5f * 5},
        {"fists", fists, doubleSpeed, Trained, 2.0f * 1000 / 50, 0.0f, 4.0f, 0.0f, 1.0f},
        {"one-round magazine", single, none, Trained, (5 * 26.0f / 50 + 5 * 13.0f / 50) * 0.5f, 13.0f, 26.0f, 10.0f,
         20.0f},
        {"infected teammate", rifle, none, infected, rifleRate * 0.4f, 13.0f * 0.4f, 26.0f * 0.4f, 4.0f, 8.0f},
        {"barely infected teammate", rifle, none, barelyInfected, rifleRate, 13.0f, 26.0f, 10.0f, 20.0f},
    };
    for (const SFigures& figures : cases)
    {
        SCOPED_TRACE(figures.what);
        CheckedUnit unit("TeammateUnit");
        figures.setUp(unit);
        Ashgrave::CRPGItemsTemplate weapon;
        const STemplate& t = figures.weapon;
        weapon.SetPropertyValueAsInt("Subtype", t.subtype);
        weapon.SetPropertyValueAsInt("Min_damage", t.minimum);
        weapon.SetPropertyValueAsInt("Max_damage", t.maximum);
        weapon.SetPropertyValueAsInt("Attack_type", t.attackType);
        weapon.SetPropertyValueAsInt("Related_skill", t.skill);
        weapon.SetPropertyValueAsInt("Ammunition_capacity", t.capacity);
        weapon.SetPropertyValueAsFloat("Attack_speed", t.speed);
        weapon.SetPropertyValueAsFloat("Reload_time", t.reload);
        CItemStats stats;
        stats.enhancements.fill(0.0f);
        stats.bonuses.fill(0.0f);
        figures.effects(stats);

        float minimum = 0, maximum = 0, baseMinimum = 0, baseMaximum = 0;
        const float perSecond = unit.ComputeWeaponStatistics(weapon, stats, minimum, maximum, baseMinimum, baseMaximum);
        // The fists' many short steps gather float error on the clock.
        const float tolerance = std::string(figures.what) == "fists" ? 0.1f : 1e-3f;
        EXPECT_NEAR(figures.perSecond, perSecond, tolerance);
        EXPECT_NEAR(figures.minimum, minimum, 1e-3f);
        EXPECT_NEAR(figures.maximum, maximum, 1e-3f);
        EXPECT_NEAR(figures.baseMinimum, baseMinimum, 1e-3f);
        EXPECT_NEAR(figures.baseMaximum, baseMaximum, 1e-3f);
    }
}

TEST_F(BaseUnitChecksTest, TheAttackRatingAddsTheSniperRifleBonusAndTheItemsRating)
{
    struct SRating
    {
        const char* what;
        bool armed;
        int subtype;
        float rating, ratingMalus, percent;
        float expected;
    };
    const SRating cases[] = {
        // Rifles 10, Accuracy 12, level 3: 10 + 12 / 5 + 3 + 15 = 30.
        {"sniper rifle", true, 13, 0.0f, 0.0f, 0.0f, 30.0f},
        {"sniper rifle with rating", true, 13, 7.0f, 2.0f, 10.0f, 35.0f + 3.5f},
        {"percent capped at 95", true, 13, 0.0f, 0.0f, 120.0f, 30.0f + 28.5f},
        {"plain rifle", true, 2, 5.0f, 0.0f, 0.0f, 5.0f},
        {"no weapon", false, 13, 7.0f, 0.0f, 50.0f, 0.0f},
    };
    for (const SRating& rating : cases)
    {
        SCOPED_TRACE(rating.what);
        CheckedUnit unit;
        unit.Skill(104).value = 10;
        unit.Primary(4).value = 12;
        unit.RpgRecord.characterLevel = 3;
        Ashgrave::CRPGItemsTemplate weapon;
        weapon.SetPropertyValueAsInt("Subtype", rating.subtype);
        weapon.SetPropertyValueAsInt("Related_skill", 104);
        if (rating.armed)
        {
            Arm(unit, 2, 13, &weapon);
            CItemStats& stats = unit.CurrentWeapon->itemStats;
            stats.enhancements.fill(0.0f);
            stats.bonuses.fill(0.0f);
            stats.enhancements[3] = rating.rating;   // word 4
            stats.bonuses[3] = rating.ratingMalus;   // word 34
            stats.enhancements[4] = rating.percent;  // word 5
        }
        EXPECT_FLOAT_EQ(rating.expected, unit.ComputeAttackRating());
    }
    // A weapon without a template rates as bare hands: its own rating only.
    CheckedUnit unit;
    Arm(unit, 1, 6, nullptr);
    unit.CurrentWeapon->itemStats.enhancements[3] = 4.0f;
    EXPECT_FLOAT_EQ(4.0f, unit.ComputeAttackRating());
}

TEST(BaseUnitTemplateRoleTest, TheRoleIsTheTemplatesRoleTextOrNothing)
{
    Axilane::CActor withRole("Template", nullptr, "Template", nullptr);
    withRole.SetPropertyValue("Role", "Medic");
    EXPECT_EQ("Medic", Ashgrave::GetTemplateRole(withRole));
    Core::CPropertiesCollection withoutRole("Plain");
    EXPECT_EQ("", Ashgrave::GetTemplateRole(withoutRole));
}

}
