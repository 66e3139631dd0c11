// The damage of one hit: its band from the weapon, the skills, the item and
// unit bonuses; what range, walking, infection, armour, vehicles and the
// dedaros' resistances take off; critical hits against each weapon kind's
// divisor; instant kills; an invulnerable target; and the main character's
// doctrines hearing of its attacks.

#include "tests/game/world/units/AttackRulesFixture.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AttackRulesDamageTests
{

using AttackRulesFixture::kAnyDraw;
using AttackRulesFixture::SWeaponFigures;
using TorvaneMath::CVector3;

// With the fixture's fighters raised to Unarmed, Melee and Small arms 9 and
// Accuracy 24, a hit's bonus is 3 (skill) + 2 (Strength, unarmed or melee)
// or 4 (Accuracy, ranged) + 1 (level 3): 6 unarmed, 8 ranged. A weapon whose
// least and most damage are equal rolls no band.
const SWeaponFigures kFists = {0, 0, Ashgrave::RPG_UNARMED, 2.0f, 50.0f, 10, 10};
// Here a plain pistol hit is 10 + 8 = 18 and a plain fist hit 10 + 6 = 16, the starting point of
// many expected values below.
const SWeaponFigures kPistol = {1, 2, Ashgrave::RPG_SMALL_ARMS, 10.0f, 46.0f, 10, 10};

// The members are public because the rows' set-up lambdas reach them through a Fighters reference
// rather than as members of the test.
class AttackRulesDamageTest : public AttackRulesFixture::CAttackRulesTest
{
public:
    // Hides the base fixture's Meet, so the tests below that call Meet get the raised fighters.
    // Both units are built anew, so bonuses, position, infection and the like do not carry over
    // from one row to the next. The scene, the two templates and the game do carry over.
    void Meet(const std::string& attackerType, const std::string& targetType)
    {
        // Has to come first: it creates the attacker, and its Rate() writes every skill and
        // attribute, which would undo the levels set below.
        CAttackRulesTest::Meet(attackerType, targetType);
        for (int skill : {Ashgrave::RPG_UNARMED, Ashgrave::RPG_MELEE, Ashgrave::RPG_SMALL_ARMS})
            attacker->RpgRecord.SetSkillLevel(skill, 9);
        attacker->RpgRecord.SetBaseLevel(Ashgrave::RPG_ACCURACY, 24);
    }
    /// A weapon of those figures with another subtype, damage and skill.
    Ashgrave::CWeapon& ArmAs(SWeaponFigures figures, int subtype, int minDamage, int maxDamage)
    {
        // The figures came by value, so the shared constants stay as they are; related skill,
        // range, accuracy, attack type and attack speed keep the values of the set passed in.
        figures.subtype = subtype;
        figures.minDamage = minDamage;
        figures.maxDamage = maxDamage;
        // Filling rewrites all the figures of the shared weapon template. A test that sets a
        // template property by hand must do so after arming, and the next arming clears that
        // change again.
        return ArmWith(figures);
    }
    // The call writes critical as well as returning the damage. Tests that expect no critical hit
    // start it at true, so a call that left it untouched would fail them.
    float Damage(bool& critical) { return scene.ComputeDamage(attacker.get(), target.get(), critical, nullptr); }
};

using Fighters = AttackRulesDamageTest;
using RowSetUp = std::function<void(Fighters&)>;

// The band's top is the most damage plus the bonus, and its bottom is the least damage scaled by
// the same ratio. For the pistol of 4 .. 16 with bonus 8 the top is 24 and the bottom 4 * 24 / 16
// = 6. With a most damage of 0 there is no ratio, so the bottom stays at 5 and the top is the bare
// bonus, 6.
TEST_F(AttackRulesDamageTest, AHitRollsWithinItsBand)
{
    struct SBandRow
    {
        const char* what;
        const char* attackerType;
        const char* targetType;
        RowSetUp setUp;
        float low;
        float high;
    };
    const SBandRow rows[] = {
        {"unarmed, without a weapon", "NPCUnit", "NPCUnit", [](Fighters&) {}, 1.6f, 16.0f},
        {"the level's third is a whole number", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.attacker->RpgRecord.characterLevel = 5; }, 1.6f, 16.0f},
        {"a pistol of 4 .. 16", "NPCUnit", "NPCUnit", [](Fighters& f) { f.ArmAs(kPistol, 1, 4, 16); }, 6.0f, 24.0f},
        {"its damage bonuses less their penalties", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // Net damage is 5 - 1 = 4 points and 30 - 10 = 20 percent. The points join before the
             // ratio: the top is 16 + 8 + 4 = 28 and the bottom 4 * 28 / 16 = 7. The percentage
             // then scales both, to 33.6 and 8.4.
             Ashgrave::CItemStats& stats = f.ArmAs(kPistol, 1, 4, 16).itemStats;
             *stats.FindValue("damage") = 5.0f;
             *stats.FindValue("damagepen") = 1.0f;
             *stats.FindValue("damagep") = 30.0f;
             *stats.FindValue("damageppen") = 10.0f;
         },
         8.4f, 33.6f},
        {"enhanced ammunition", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             Ashgrave::CItemStats& stats = f.ArmAs(kPistol, 1, 4, 16).itemStats;
             // The ammunition gives 3 + 2 - 1 = 4 points, raised by 50 percent to 6. The top is 16
             // + 8 + 6 = 30 and the bottom 4 * 30 / 16 = 7.5.
             stats.enchantDamage = 3.0f;
             *stats.FindValue("ad") = 2.0f;
             *stats.FindValue("adpen") = 1.0f;
             *stats.FindValue("adp") = 50.0f;
         },
         7.5f, 30.0f},
        {"the unit's and the rank's damage bonuses", "TeammateUnit", "DedaroFatUnit",
         [](Fighters& f) {
             // The expected band is the weaponless 1.6 .. 16 times 1.3: 20 percent comes from the
             // unit's bonus and the other 10 from the rank of 2.
             f.MakeTargetADedaroOfKind(3);
             f.game.GetAchievements().rank[2] = 2;
             f.attacker->AddBonus("Increase damage(%)", 20.0f);
         },
         2.08f, 20.8f},
        {"a maximum damage of 0: no damage from the ratio", "NPCUnit", "NPCUnit",
         [](Fighters& f) { f.ArmAs(kFists, 0, 5, 0); }, 5.0f, 6.0f},
    };
    // The draws nearest each end of the band among a few seeds, never critical.
    std::uint32_t seeds[2] = {0, 0};
    // Both start just outside the possible draws of 0 .. 32767, so the first seed accepted
    // replaces both.
    int draws[2] = {32768, -1};
    for (std::uint32_t seed = 1; seed <= 3000; ++seed)
    {
        // A fresh source with the same seed repeats what the game's source will draw, so the
        // bounds and their order here must match those of the damage roll: the band first, then
        // the critical hit.
        Ashgrave::CRpgRandom probe;
        probe.Seed(seed);
        const int draw = probe.Below(32768);
        // The fighters' critical value is 0, which reaches a draw of 0, so such a seed would give
        // a critical hit and spoil the band's figures.
        if (probe.Below(100) == 0)
            continue;
        if (draw < draws[0])
            draws[0] = draw, seeds[0] = seed;
        if (draw > draws[1])
            draws[1] = draw, seeds[1] = seed;
    }
    for (const SBandRow& row : rows)
    {
        // Each row runs twice, once with the lowest draw found and once with the highest, so a
        // wrong bottom and a wrong top both show.
        for (int end = 0; end < 2; ++end)
        {
            Meet(row.attackerType, row.targetType);
            // The ranks belong to the game, not to the fighters, and would otherwise leak from one
            // row into the next.
            game.GetAchievements().Reset();
            row.setUp(*this);
            // Seeded after the set-up, right before the damage, so that the band roll takes the
            // first draw of the seed.
            game.GetRandom().Seed(seeds[end]);
            bool critical = true;
            // The draw runs linearly through the band: for 6 .. 24 a draw of 16384 would be
            // halfway, 15. The largest draw, 32767, stays just short of the top.
            const float expected = row.low + static_cast<float>(draws[end]) / 32768.0f * (row.high - row.low);
            EXPECT_NEAR(expected, Damage(critical), 1e-3) << row.what << ", draw " << draws[end];
            EXPECT_FALSE(critical) << row.what;
        }
    }
}

// Each row starts from a plain hit of 16 with fists or 18 with the pistol's figures, unless noted,
// and takes one share off. Armour 25 takes a quarter of 16, leaving 12; with the vehicle's 50 it
// is 75, leaving 4. An infection of 60 leaves 40 percent, 6.4.
TEST_F(AttackRulesDamageTest, RangeMovingInfectionArmourAndResistancesTakeTheirShares)
{
    struct SShareRow
    {
        const char* what;
        const char* attackerType;
        const char* targetType;
        RowSetUp setUp;
        float damage;
    };
    // Gives the new target the dedaro template, as a fresh fighter has none. The template outlives
    // the row, so its resistances stay written but count only for targets given it again.
    const auto resisting = [](Fighters& f, int resistance) {
        f.MakeTargetADedaroOfKind(1);
        f.dedaroTemplate.SetPropertyValueAsInt("Resist_Melee", resistance);
        f.dedaroTemplate.SetPropertyValueAsInt("Resist_Rifles", resistance);
    };
    const SShareRow rows[] = {
        {"fists", "NPCUnit", "NPCUnit", [](Fighters& f) { f.ArmWith(kFists); }, 16.0f},
        {"armour 25 takes whole points", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kFists);
             f.target->SetSecondary(Ashgrave::RPG_ARMOR, 25.0f);
         },
         12.0f},
        {"a vehicle adds 50 armour", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kFists);
             f.target->SetSecondary(Ashgrave::RPG_ARMOR, 25.0f);
             f.target->Vehicle = f.attacker.get();
         },
         4.0f},
        {"a dedaro resists the party's melee", "TeammateUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmWith(kFists);
             resisting(f, 50);
         },
         8.0f},
        {"part of the resistance ignored", "TeammateUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             *f.ArmWith(kFists).itemStats.FindValue("ir") = 10.0f;
             // The weapon's 10 and the unit's 15 add up to 25 points off the resistance of 50, so
             // 25 percent is taken: 16 becomes 12. In the next row 80 exceeds 50, and the
             // resistance stops at 0 instead of raising the damage above 16.
             f.attacker->AddBonus("Ignore monsters resistances(%)", 15.0f);
             resisting(f, 50);
         },
         12.0f},
        {"more ignored than resisted", "TeammateUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             *f.ArmWith(kFists).itemStats.FindValue("ir") = 80.0f;
             resisting(f, 50);
         },
         16.0f},
        {"an NPC meets no resistance", "NPCUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmWith(kFists);
             resisting(f, 50);
         },
         16.0f},
        {"the resistance of the weapon's skill", "TeammateUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmAs(kFists, 0, 10, 10);
             // Set after arming, which writes the related skill from the figures. Rifles then
             // needs its own level of 9, since Meet raises only three other skills.
             f.weaponTemplate.SetPropertyValueAsInt("Related_skill", Ashgrave::RPG_RIFLES);
             f.attacker->RpgRecord.SetSkillLevel(Ashgrave::RPG_RIFLES, 9);
             resisting(f, 50);
         },
         7.0f},   // 3 + 1, no Strength: 14
        {"past the range of another kind", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             // At 7.6 from the attacker, with a Range of 10, this subtype keeps three quarters of
             // 18, which is 13.5. The pistol in the next row loses more at the same distance and
             // keeps 0.6, which is 10.8.
             f.ArmAs(kPistol, 12, 10, 10);
             f.target->SetPosition(CVector3(7.6f, 0.0f, 0.0f));
         },
         13.5f},
        {"past the pistol's range", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kPistol);
             f.target->SetPosition(CVector3(7.6f, 0.0f, 0.0f));
         },
         10.8f},
        {"a sniper rifle while walking", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmAs(kPistol, 13, 10, 10);
             f.attacker->InitilizeStates(nullptr);
             // Walking halves the sniper rifle's 18 to 9.
             f.attacker->StartWalking(true);
         },
         9.0f},
        {"an infected teammate", "TeammateUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kFists);
             f.attacker->infected = true;
             f.attacker->infection = 60.0f;
         },
         6.4f},
        {"the main character out of breath in melee", "MainCharacterUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmAs(kFists, 6, 10, 10);
             f.weaponTemplate.SetPropertyValueAsInt("Attack_type", 1);
             // This sets the maximum to 2 as well, so the stamina is full and still counts as too
             // low: the amount matters, not the share left. The hit keeps three quarters of 16.
             f.attacker->SetSecondary(Ashgrave::RPG_STAMINA, 2.0f);
         },
         12.0f},
        {"an invulnerable target", "NPCUnit", "NPCUnit",
         [](Fighters& f) {
             f.ArmWith(kFists);
             f.target->Invulnerable = true;
         },
         0.0f},
        {"a dedaro resists the main character", "MainCharacterUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmWith(kFists);
             resisting(f, 50);
         },
         8.0f},
        // The console's "mr off": the main character's hits pass the resistance, the teammates' do not.
        {"the main character's hits let through", "MainCharacterUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmWith(kFists);
             resisting(f, 50);
             // The scene is shared by all rows, so the switch stays off for the teammate's row
             // after this one, which relies on it. Rows expecting the main character's hits to be
             // resisted must come before.
             f.scene.SetPlayerHitsResisted(false);
         },
         16.0f},
        {"a teammate's hits still resisted", "TeammateUnit", "DedaroFatUnit",
         [&](Fighters& f) {
             f.ArmWith(kFists);
             resisting(f, 50);
         },
         8.0f},
    };
    for (const SShareRow& row : rows)
    {
        Meet(row.attackerType, row.targetType);
        row.setUp(*this);
        // The first draw only holds the band roll's place, as equal least and most damage make its
        // value irrelevant. The 50 is out of reach of a critical value of 0.
        NextDraws({{32768, kAnyDraw}, {100, 50}});
        bool critical = true;
        EXPECT_NEAR(row.damage, Damage(critical), 1e-4) << row.what;
        EXPECT_FALSE(critical) << row.what;
    }
}

// A hit is critical when the value is at least the draw: 1 reaches draws 0 and 1 but not 2. The
// divisor is the draw's upper bound, so a larger one makes critical hits rarer; a value of 150
// would reach any draw below 100 but misses 180 of 200.
TEST_F(AttackRulesDamageTest, ACriticalHitComesWhenTheCriticalValueReachesTheKindsDraw)
{
    struct SCriticalRow
    {
        const char* what;
        const char* attackerType;
        RowSetUp setUp;
        float criticalValue;
        int divisor;
        int draw;
        float damage;   // 18 plain, 2.5 times on a critical hit
    };
    // The speed is captured by value because the returned set-up runs long after this call has
    // ended. It is written after arming, which would reset it to 0.5. At 0.3 the rifle draws below
    // 200, at 0.5 below 100.
    const auto rifle = [](float speed) {
        return [speed](Fighters& f) {
            f.ArmAs(kPistol, 2, 10, 10);
            f.weaponTemplate.SetPropertyValueAsFloat("Attack_speed", speed);
        };
    };
    const SCriticalRow rows[] = {
        {"a pistol, draw 0", "MainCharacterUnit", [](Fighters& f) { f.ArmWith(kPistol); }, 1.0f, 100, 0, 45.0f},
        {"a pistol, draw 1", "MainCharacterUnit", [](Fighters& f) { f.ArmWith(kPistol); }, 1.0f, 100, 1, 45.0f},
        {"a pistol, draw 2", "MainCharacterUnit", [](Fighters& f) { f.ArmWith(kPistol); }, 1.0f, 100, 2, 18.0f},
        {"a minigun, draw 1 of 250", "NPCUnit", [](Fighters& f) { f.ArmAs(kPistol, 3, 10, 10); }, 1.0f, 250, 1,
         45.0f},
        {"a minigun, draw 200 of 250", "NPCUnit", [](Fighters& f) { f.ArmAs(kPistol, 3, 10, 10); }, 150.0f, 250, 200,
         18.0f},
        {"a heavy machine gun, draw 199 of 200", "NPCUnit", [](Fighters& f) { f.ArmAs(kPistol, 4, 10, 10); }, 150.0f,
         200, 199, 18.0f},
        {"a fast rifle, draw 180 of 200", "NPCUnit", rifle(0.3f), 150.0f, 200, 180, 18.0f},
        {"a slow rifle, draw 99 of 100", "NPCUnit", rifle(0.5f), 99.0f, 100, 99, 45.0f},
        {"a teammate's enhanced ammunition by the ammunition rank", "TeammateUnit",
         [](Fighters& f) {
             f.ArmWith(kPistol).itemStats.enchantDamage = 3.0f;
             f.game.GetAchievements().rank[Ashgrave::CAchievements::kAmmo] = 1;
         },
         0.0f, 100, 5, 52.5f},   // bonus 11; 0 + 5 reaches the draw 5
    };
    for (const SCriticalRow& row : rows)
    {
        Meet(row.attackerType, "NPCUnit");
        game.GetAchievements().Reset();
        world.calls.clear();
        row.setUp(*this);
        attacker->SetSecondary(Ashgrave::RPG_CRITICAL_HIT, row.criticalValue);
        // With this bonus of 50 a critical hit is worth 2.5 times the plain one: 18 becomes 45,
        // and the enhanced 10 + 8 + 3 = 21 becomes 52.5.
        attacker->AddBonus("Critical damage(%)", 50.0f);
        NextDraws({{32768, kAnyDraw}, {row.divisor, row.draw}});
        bool critical = false;
        EXPECT_NEAR(row.damage, Damage(critical), 1e-4) << row.what;
        // Plain hits here are 18 and critical ones 45 or more, so 20 separates the two.
        const bool expected = row.damage > 20.0f;
        EXPECT_EQ(expected, critical) << row.what;
        // Only the main character's critical hits produce a message; for other attackers, and for
        // its plain hits, the list of calls must stay empty.
        const bool told = std::string(row.attackerType) == "MainCharacterUnit" && expected;
        EXPECT_EQ(told ? std::vector<std::string>{"message 6 Critical hit"} : std::vector<std::string>{}, world.calls)
            << row.what;
    }
}

// The chance is the weapon's 2 plus the unit's 3, 5 in all, against a draw below 100 counted from
// 1. A draw of 4 therefore counts as 5 and kills, while 5 counts as 6 and leaves the plain 16.
// Invulnerability wins even over a draw that would kill.
TEST_F(AttackRulesDamageTest, APartyMemberKillsOutrightWithinItsInstantKillChance)
{
    struct SKillRow
    {
        const char* what;
        const char* attackerType;
        int draw;             // kAnyDraw: no draw for it
        bool invulnerable;
        float damage;
        std::vector<std::string> messages;
    };
    const SKillRow rows[] = {
        {"a draw of 4 rolls 5 of 5", "TeammateUnit", 4, false, 100000000.0f, {}},
        {"a draw of 5 rolls 6", "TeammateUnit", 5, false, 16.0f, {}},
        {"the main character is told", "MainCharacterUnit", 0, false, 100000000.0f, {"message 7 Instant kill"}},
        {"an invulnerable target", "TeammateUnit", 0, true, 0.0f, {}},
        {"an NPC never kills outright", "NPCUnit", kAnyDraw, false, 16.0f, {}},
    };
    for (const SKillRow& row : rows)
    {
        Meet(row.attackerType, "NPCUnit");
        world.calls.clear();
        *ArmWith(kFists).itemStats.FindValue("ikill") = 2.0f;
        attacker->AddBonus("Instant kill(%)", 3.0f);
        // A critical value of 0 would still reach a draw of 0; -1 reaches none, so the critical
        // draw may take any value below.
        attacker->SetSecondary(Ashgrave::RPG_CRITICAL_HIT, -1.0f);   // never critical
        target->Invulnerable = row.invulnerable;
        std::vector<std::pair<int, int>> draws = {{32768, kAnyDraw}, {100, kAnyDraw}};
        // The instant kill draws third, after the band and the critical hit. An NPC's row lists no
        // third draw because its chance is not rolled.
        if (row.draw != kAnyDraw)
            draws.emplace_back(100, row.draw);
        NextDraws(draws);
        bool critical = true;
        EXPECT_FLOAT_EQ(row.damage, Damage(critical)) << row.what;
        EXPECT_FALSE(critical) << row.what;
        EXPECT_EQ(row.messages, world.calls) << row.what;
    }
}

// No seed is needed: the fists have no band, the critical value is out of reach and a trigger
// chance of 100 fires on any draw. The instant doctrine raises 16 by 20 percent to 19.2 within the
// same hit.
TEST_F(AttackRulesDamageTest, TheMainCharactersDoctrinesHearItAttackDealDamageAndBeAttacked)
{
    struct SDoctrineRow
    {
        const char* what;
        const char* fighterType;
        int condition;   // the event kind the doctrine triggers on
        bool onTarget;   // the doctrine is the target's
        float damage;
        std::size_t icons;   // a timed doctrine's icons shown by RollHit
    };
    const SDoctrineRow rows[] = {
        {"dealing damage adds the doctrine's damage", "MainCharacterUnit", 2, false, 19.2f, 0},
        {"a teammate's doctrines do not hear it", "TeammateUnit", 2, false, 16.0f, 0},
        {"attacking", "MainCharacterUnit", 1, false, 16.0f, 1},
        {"being attacked", "MainCharacterUnit", 3, true, 16.0f, 1},
        {"a teammate being attacked", "TeammateUnit", 3, true, 16.0f, 0},
    };
    const std::string name = "Attack rules doctrine";
    for (const SDoctrineRow& row : rows)
    {
        TorvaneApi::IRpgSettingsDoctrine* setting =
            game.GetTemplates().GetGameSettings().GetOrCreateDoctrine(name);
        setting->SetPropertyValue("Doctrine_type", "2");
        setting->SetPropertyValue("Trigger_condition", std::to_string(row.condition));
        setting->SetPropertyValue("Trigger_chance", "100");
        // Instant on dealing damage, timed (its icon shown) on the others.
        setting->SetPropertyValue("Trigger_type", row.condition == 2 ? "1" : "2");
        setting->SetPropertyValue("Trigger_duration", "5");
        // Clears the effects before adding one, so the setting holds exactly one increase of 20
        // percent.
        setting->ClearEffects();
        setting->AddEffect("Trigger increase damage(%),,20");
        // The doctrine's owner takes the side the row names, and an NPC takes the other.
        Meet(row.onTarget ? "NPCUnit" : row.fighterType, row.onTarget ? row.fighterType : "NPCUnit");
        attacker->SetSecondary(Ashgrave::RPG_CRITICAL_HIT, -1.0f);
        ArmWith(kFists);
        ASSERT_NE(nullptr, (row.onTarget ? *target : *attacker).RpgRecord.AddDoctrine(name)) << row.what;
        // Cleared after the doctrine is added, so only icons shown by the two calls below are
        // counted.
        world.doctrineIcons.clear();
        bool critical = true;
        EXPECT_NEAR(row.damage, Damage(critical), 1e-4) << row.what;
        // The attack events come with the roll, not with the damage alone, so the timed doctrines'
        // damage above is still the plain 16. The roll's own result does not matter here.
        scene.RollHit(attacker.get(), target.get(), nullptr);
        EXPECT_EQ(row.icons, world.doctrineIcons.size()) << row.what;
        // The fighters go first because a record still holds the doctrine. Its setting is then
        // removed so the next row creates it anew under the same name.
        attacker.reset();
        target.reset();
        game.GetTemplates().GetGameSettings().RemoveDoctrine(name);
    }
}

}
