#ifndef ASHGRAVE_TESTS_ATTACKRULESFIXTURE_H
#define ASHGRAVE_TESTS_ATTACKRULESFIXTURE_H

// Two fighters of a scene actor's attack rules in the game singleton's
// seeded world: real units with their records and the rules' side (a
// template, elite kind, explosive flag, infection, tiredness), rated so
// that the attacker's rating and the target's defence are equal (10 and
// 10, both of level 3: a chance of 50). A test arms the attacker with a
// weapon template of its own and seeds the random source so that the draws
// it names come out as it says.

#include "tests/game/support/RpgEventsFixture.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/SceneCombatant.h"
#include "game/rules/rpg/DoctrineBonuses.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/world/units/Weapon.h"

#include <TorvaneMath/Vector3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace AttackRulesFixture
{

/// A unit with the attack rules' side.
class CFighter : public GameTests::CBoundUnit, public Ashgrave::ISceneCombatant
{
public:
    CFighter(const std::string& theTypeName, const std::string& name) : CBoundUnit(theTypeName, name) {}

    Core::CPropertiesCollection* GetUnitTemplate() override { return unitTemplate; }
    int GetEliteKind() const override { return elite; }
    bool IsExplosiveObject() const override { return explosive; }
    bool IsInfected() const override { return infected; }
    float GetInfection() const override { return infection; }
    void RaiseInfection(float amount) override { infection += amount; }
    bool IsTired() const override { return tired; }
    float GetTiredness() const override { return tiredness; }

    /// Level 3; Unarmed and Melee 8, Small arms 6, every other skill 0;
    /// Strength 6, Agility 10, Accuracy 20, Intelligence 0; Defense 8,
    /// Armor 0, Critical hit 0; Health 1000 of 1000, Stamina 10.
    void Rate()
    {
        RpgRecord.characterLevel = 3;
        for (int skill = Ashgrave::RPG_MELEE; skill <= Ashgrave::RPG_SURVIVAL; ++skill)
            RpgRecord.SetSkillLevel(skill, 0);
        RpgRecord.SetSkillLevel(Ashgrave::RPG_UNARMED, 8);
        RpgRecord.SetSkillLevel(Ashgrave::RPG_MELEE, 8);
        RpgRecord.SetSkillLevel(Ashgrave::RPG_SMALL_ARMS, 6);
        RpgRecord.SetBaseLevel(Ashgrave::RPG_STRENGTH, 6);
        RpgRecord.SetBaseLevel(Ashgrave::RPG_AGILITY, 10);
        RpgRecord.SetBaseLevel(Ashgrave::RPG_ACCURACY, 20);
        RpgRecord.SetBaseLevel(Ashgrave::RPG_INTELLIGENCE, 0);
        SetSecondary(Ashgrave::RPG_DEFENSE, 8.0f);
        SetSecondary(Ashgrave::RPG_ARMOR, 0.0f);
        SetSecondary(Ashgrave::RPG_CRITICAL_HIT, 0.0f);
        SetSecondary(Ashgrave::RPG_HEALTH, 1000.0f);
        SetSecondary(Ashgrave::RPG_STAMINA, 10.0f);
    }
    /// Sets a secondary attribute's maximum and current value.
    void SetSecondary(int kind, float value)
    {
        Ashgrave::CRPGAttribute* attribute = RpgRecord.GetSecondaryAttribute(kind);
        attribute->maximum = value;
        attribute->current = value;
    }
    /// The current Health.
    float Health() { return RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->current; }
    /// Sets the current Health.
    void SetHealth(float value) { RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->current = value; }
    /// Adds to one of the unit's bonuses by its name.
    void AddBonus(const char* name, float value)
    {
        RpgRecord.doctrineBonuses.Add(Ashgrave::CDoctrineBonuses::IndexOf(name), value);
    }
    /// A plain weapon in hand with that template (null: none).
    Ashgrave::CWeapon& Arm(Ashgrave::CRPGItemsTemplate* itemTemplate)
    {
        Ashgrave::CWeapon& weapon = TakeWeapon();
        weapon.rpgTemplate = itemTemplate;
        return weapon;
    }

    Core::CPropertiesCollection* unitTemplate = nullptr;
    int elite = 0;
    bool explosive = false;
    bool infected = false;
    float infection = 0.0f;
    bool tired = false;
    float tiredness = 0.0f;
};

/// A weapon template's figures.
struct SWeaponFigures
{
    int subtype;
    int attackType;
    int relatedSkill;
    float range;
    float accuracyPercent;
    int minDamage;
    int maxDamage;
    float attackSpeed = 0.5f;
    float splash = 5.0f;
};

/// Any value of a draw.
constexpr int kAnyDraw = -1;

class CAttackRulesTest : public RpgEventsFixture::CRpgEventsTest
{
public:
    // Open to the tables' set-up functions, which take the fixture.
    using RpgEventsFixture::CRpgEventsTest::game;
    using RpgEventsFixture::CRpgEventsTest::world;

    void SetUp() override
    {
        CRpgEventsTest::SetUp();
        SetSceneValue("Exp_modif", 100);
        dedaroTemplate.SetPropertyValue("Icon", "set:Test image:Dedaro");
    }

    /// A fresh attacker and target of those types, rated, at the origin.
    void Meet(const std::string& attackerType, const std::string& targetType)
    {
        attacker = std::make_unique<CFighter>(attackerType, "Striker");
        target = std::make_unique<CFighter>(targetType, "Mark");
        attacker->Rate();
        target->Rate();
    }

    /// Fills a weapon template with the figures.
    static Ashgrave::CRPGItemsTemplate& Fill(Ashgrave::CRPGItemsTemplate& into, const SWeaponFigures& figures)
    {
        into.SetPropertyValueAsInt("Subtype", figures.subtype);
        into.SetPropertyValueAsInt("Attack_type", figures.attackType);
        into.SetPropertyValueAsInt("Related_skill", figures.relatedSkill);
        into.SetPropertyValueAsFloat("Range", figures.range);
        into.SetPropertyValueAsFloat("Accuracy_percent", figures.accuracyPercent);
        into.SetPropertyValueAsInt("Min_damage", figures.minDamage);
        into.SetPropertyValueAsInt("Max_damage", figures.maxDamage);
        into.SetPropertyValueAsFloat("Attack_speed", figures.attackSpeed);
        into.SetPropertyValueAsFloat("Splash_area", figures.splash);
        return into;
    }

    /// Arms the attacker with a weapon of those figures.
    Ashgrave::CWeapon& ArmWith(const SWeaponFigures& figures) { return attacker->Arm(&Fill(weaponTemplate, figures)); }

    /// The dedaro template of kind `kind` as the target's.
    void MakeTargetADedaroOfKind(int kind)
    {
        dedaroTemplate.SetPropertyValueAsInt("Type", kind);
        target->unitTemplate = &dedaroTemplate;
    }

    /// The first seed whose draws, bound by bound, come out as wanted (kAnyDraw: any).
    static std::uint32_t SeedWhoseDraws(const std::vector<std::pair<int, int>>& draws)
    {
        for (std::uint32_t seed = 1; seed < 20000000u; ++seed)
        {
            Ashgrave::CRpgRandom probe;
            probe.Seed(seed);
            bool matches = true;
            for (const auto& draw : draws)
            {
                const int value = probe.Below(draw.first);
                if (draw.second != kAnyDraw && value != draw.second)
                {
                    matches = false;
                    break;
                }
            }
            if (matches)
                return seed;
        }
        ADD_FAILURE() << "no seed draws as asked";
        return 0;
    }

    /// Seeds the game's random source so that its next draws come out as listed.
    void NextDraws(const std::vector<std::pair<int, int>>& draws) { game.GetRandom().Seed(SeedWhoseDraws(draws)); }

    Ashgrave::CActorScene scene{"Scene", nullptr, "Scene", nullptr};
    std::unique_ptr<CFighter> attacker;
    std::unique_ptr<CFighter> target;
    Ashgrave::CRPGItemsTemplate weaponTemplate;
    Ashgrave::CRPGMonstersTemplate dedaroTemplate;
};

}

#endif
