// The classes and mutations of the enemies a wave spawner makes, and the
// process-wide chances they roll against.

#include "game/world/spawners/EnemyKinds.h"
#include "game/world/spawners/SpawnMonsters.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/world/spawners/SpawnedEnemy.h"
#include "game/world/units/AIUnit.h"

#include <Core/CoreProperty.h>

#include <array>
#include <string>
#include <vector>

namespace Ashgrave
{

const char* const kDedaroMeshM1 = "dedaro_m1.mesh";
const char* const kDedaroMeshM1v2 = "dedaro_m1v2.mesh";
const char* const kDedaroMeshFat = "dedaro_fat_mb.mesh";
const char* const kDedaroMeshMarauder = "dedaro_marauder.mesh";
const char* const kDedaroMeshHalf = "dedaro01_half.mesh";
const char* const kDedaroMeshCut = "dedaro_m2.mesh";
const char* const kDedaroMeshTall = "dedaro_tall_mb.mesh";
const char* const kDedaroMeshWarden = "dedaro_warden.mesh";
const char* const kDedaroMeshSpit = "dedaro_spitting.mesh";
const char* const kDedaroMeshMarauderGunner = "dedaro_marauder_gunner.mesh";
const char* const kDedaroMeshBaby = "dedaro_baby_retopo_low1.mesh";
const char* const kDedaroMeshHound = "dedaro_hound.mesh";

namespace
{

struct SEnemyKindType
{
    const char* mesh;
    const char* type;
};

// Both "EnemyUnit" meshes name one type, so twelve meshes lead to eleven types. A mesh added here
// also needs a row in MutationRows, or its enemies roll for no mutation.
const SEnemyKindType kEnemyKindTypes[] = {
    {kDedaroMeshM1, "EnemyUnit"},
    {kDedaroMeshM1v2, "EnemyUnit"},
    {kDedaroMeshFat, "DedaroFatUnit"},
    {kDedaroMeshMarauder, "DedaroMarauderUnit"},
    {kDedaroMeshHalf, "DedaroHalfUnit"},
    {kDedaroMeshCut, "DedaroCutUnit"},
    {kDedaroMeshTall, "DedaroTallUnit"},
    {kDedaroMeshWarden, "DedaroWardenUnit"},
    {kDedaroMeshSpit, "DedaroSpitUnit"},
    {kDedaroMeshMarauderGunner, "DedaroMarauderGunnerUnit"},
    {kDedaroMeshBaby, "DedaroBabyUnit"},
    {kDedaroMeshHound, "DedaroHoundUnit"},
};

/// One kind's row: its meshes (the second may be null) and its chances.
struct SMutationRow
{
    const char* mesh;
    const char* otherMesh;
    SMutationChances chances;
};

/// The chances of every kind, as they stand now: they only grow.
std::array<SMutationRow, 11>& MutationRows()
{
    // Built at the first call and kept for the life of the process, so the pointers that Find and
    // KindAt hand out stay valid. The numbers follow the order of SMutationChances: speed,
    // defence, hand, health, leader, growth, leaderGrowth. The rows are not in the order of the
    // mesh list, and KindAt's index counts these rows.
    static std::array<SMutationRow, 11> rows = {{
        {kDedaroMeshM1, kDedaroMeshM1v2, {0.05f, 0.01f, 0.01f, 0.01f, 0.01f, 0.001f, 0.002f}},
        {kDedaroMeshFat, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.05f, 0.005f, 0.005f}},
        {kDedaroMeshHalf, nullptr, {0.05f, 0.01f, 0.01f, 0.01f, 0.01f, 0.001f, 0.002f}},
        {kDedaroMeshCut, nullptr, {0.05f, 0.01f, 0.01f, 0.01f, 0.05f, 0.005f, 0.005f}},
        {kDedaroMeshTall, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.05f, 0.005f, 0.005f}},
        {kDedaroMeshWarden, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.025f, 0.005f, 0.05f}},
        {kDedaroMeshSpit, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.025f, 0.005f, 0.005f}},
        {kDedaroMeshBaby, nullptr, {1.0f, 0.01f, 0.01f, 0.01f, 0.01f, 0.005f, 0.002f}},
        {kDedaroMeshMarauder, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.05f, 0.005f, 0.01f}},
        {kDedaroMeshMarauderGunner, nullptr, {0.08f, 0.01f, 0.01f, 0.01f, 0.05f, 0.005f, 0.01f}},
        {kDedaroMeshHound, nullptr, {0.05f, 0.01f, 0.01f, 0.01f, 0.01f, 0.005f, 0.002f}},
    }};
    return rows;
}

/// The enemy's mesh: its template's (the spawner's current enemy template).
std::string MutationMesh(CRPGMonstersTemplate* enemyTemplate)
{
    // Without a template the mesh is empty, which matches no row, so the enemy rolls for nothing.
    return enemyTemplate == nullptr ? std::string() : enemyTemplate->GetPropertyValue("Mesh");
}

/// Sets a tuning value of the enemy's planner, when it has one.
void SetPlannerText(CBaseUnit* unit, const char* name, const char* text)
{
    auto* aiUnit = dynamic_cast<CAIUnit*>(unit);
    // A unit that is no CAIUnit or has no planner is passed over silently, so the planner must
    // exist before this is called.
    if (aiUnit == nullptr || aiUnit->Planner == nullptr)
        return;
    Core::CPropertiesCollection& properties = aiUnit->Planner->GetProperties();
    Core::CCoreProperty* property = properties.GetProperty(name);
    if (property == nullptr)
        property = properties.AddProperty(name);
    property->SetValue(text);
}

void SetMutation(CBaseUnit* unit, const char* name, bool on) { unit->SetPropertyValueAsInt(name, on ? 1 : 0); }

}

std::string EnemyActorTypeForMesh(const std::string& mesh)
{
    // The whole name has to match, case included, so a mesh with a path in front of it finds no
    // type.
    for (const SEnemyKindType& kind : kEnemyKindTypes)
        if (mesh == kind.mesh)
            return kind.type;
    return std::string();
}

// Hands out the shared row itself and not a copy, so a Roll on its fields changes the odds for
// later enemies of the kind.
SMutationChances* CEnemyMutationChances::Find(const std::string& mesh)
{
    for (SMutationRow& row : MutationRows())
        if (mesh == row.mesh || (row.otherMesh != nullptr && mesh == row.otherMesh))
            return &row.chances;
    return nullptr;
}

int CEnemyMutationChances::KindCount() { return static_cast<int>(MutationRows().size()); }

SMutationChances* CEnemyMutationChances::KindAt(int index)
{
    return index < 0 || index >= KindCount() ? nullptr : &MutationRows()[static_cast<std::size_t>(index)].chances;
}

bool CEnemyMutationChances::Roll(float& chance, float growth, float cap)
{
    // A chance of 0.08 wins on the draws 0 to 7, a chance of 0 never wins, and 1.0 always does,
    // since the highest draw comes to about 0.99.
    const double drawn = static_cast<double>(RpgGame().GetRandom().Below(100)) * static_cast<double>(0.01f);
    if (!(static_cast<double>(chance) > drawn))
        return false;
    // The chance grows after the comparison, so a success raises only later odds. The warden's
    // leader chance, 0.025 with a growth of 0.05, stands at 0.225 after four successes and is held
    // at 0.25 on the fifth.
    chance += growth;
    if (chance >= cap)
        chance = cap;
    return true;
}

void CSpawnMonsters::RollEnemyClass(CBaseUnit* unit)
{
    auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit);
    if (enemy == nullptr)
        return;
    // "Normal" leaves the class alone unless the leader flag ends up set, and a text outside the
    // four names changes nothing.
    const std::string asked = GetPropertyValue("EnemyClass");
    if (asked == "Normal")
    {
        // The result is written either way, so a failed roll also clears a flag the unit came
        // with. A mesh without a row leaves the flag as it was.
        if (SMutationChances* chances = CEnemyMutationChances::Find(MutationMesh(enemyTemplate)))
            SetMutation(unit, "Mutation_leader",
                        CEnemyMutationChances::Roll(chances->leader, chances->leaderGrowth,
                                                    CEnemyMutationChances::kLeaderCap));
        // Read back from the unit and not from the roll, so a unit of no known kind that carries
        // the flag becomes a leader too.
        if (unit->GetPropertyValueAsInt("Mutation_leader") != 0)
            enemy->SetEnemyClass(1);
    }
    else if (asked == "Leader")
        enemy->SetEnemyClass(1);
    else if (asked == "Miniboss")
        enemy->SetEnemyClass(2);
    else if (asked == "Boss")
        enemy->SetEnemyClass(3);
}

void CSpawnMonsters::ApplyMutations(CBaseUnit* unit, bool useSpawnerMutations, bool speed, bool defence,
                                    bool handToHand, bool health)
{
    auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit);
    if (enemy == nullptr)
        return;
    const std::string mesh = MutationMesh(enemyTemplate);
    const int enemyClass = enemy->GetEnemyClass();
    if (enemyClass >= 1 && enemyClass <= 3)
    {
        // speed, defence, hand-to-hand, health
        bool flags[4] = {false, false, false, false};
        if (useSpawnerMutations)
        {
            flags[0] = speed;
            flags[1] = defence;
            flags[2] = handToHand;
            flags[3] = health;
        }
        else
        {
            CRpgRandom& random = RpgGame().GetRandom();
            // A miniboss (2) gets exactly one mutation; a leader (1) or a boss (3) gets one or
            // two, as Below(2) gives 0 or 1.
            const int wanted = enemyClass == 2 ? 1 : 1 + random.Below(2);
            // A mutation already chosen is drawn again, so the chosen ones differ. The loop can
            // end because at most two of the four are wanted.
            for (int chosen = 0; chosen < wanted;)
            {
                const int k = random.Below(4);
                if (!flags[k])
                {
                    flags[k] = true;
                    ++chosen;
                }
            }
        }
        // Only flags that are set get written, so a mutation the unit already has is kept.
        if (flags[0])
        {
            SetMutation(unit, "Mutation_speed", true);
            SetPlannerText(unit, "RunOnSight", "True");
        }
        if (flags[1])
            SetMutation(unit, "Mutation_defence", true);
        if (flags[2])
            SetMutation(unit, "Mutation_hand", true);
        if (flags[3])
            SetMutation(unit, "Mutation_health", true);
    }
    else if (enemyClass == 0)
    {
        // Each chance is rolled separately, so one enemy may win several or none, and a failed
        // roll switches its flag off.
        if (SMutationChances* chances = CEnemyMutationChances::Find(mesh))
        {
            const float cap = CEnemyMutationChances::kChanceCap;
            const bool runs = CEnemyMutationChances::Roll(chances->speed, chances->growth, cap);
            SetPlannerText(unit, "RunOnSight", runs ? "True" : "False");
            SetMutation(unit, "Mutation_speed", runs);
            // Every normal enemy of a known kind taunts.
            SetPlannerText(unit, "Taunt", "True");
            SetMutation(unit, "Mutation_taunt", true);
            SetMutation(unit, "Mutation_defence", CEnemyMutationChances::Roll(chances->defence, chances->growth, cap));
            SetMutation(unit, "Mutation_hand", CEnemyMutationChances::Roll(chances->hand, chances->growth, cap));
            SetMutation(unit, "Mutation_health", CEnemyMutationChances::Roll(chances->health, chances->growth, cap));
            // This roll comes on top of the one in RollEnemyClass. It writes the flag but not the
            // class, so the level bonus and the scale, which go by class, stay those of a normal
            // enemy.
            SetMutation(unit, "Mutation_leader",
                        CEnemyMutationChances::Roll(chances->leader, chances->leaderGrowth,
                                                    CEnemyMutationChances::kLeaderCap));
        }
    }
    if (enemyClass == 1)
        SetMutation(unit, "Mutation_leader", true);

    // The bonuses go by the unit's properties and not by the choices above, so a flag the unit
    // brought along counts as well. They add to the base values, so a second call for the same
    // unit would add them again.
    CUnitRpgManager& record = unit->GetRpgRecord();
    if (unit->GetPropertyValueAsInt("Mutation_defence") != 0)
        if (CRPGAttribute* defense = record.GetSecondaryAttribute(RPG_DEFENSE))
            defense->SetBase(defense->base + 4.0f);
    if (unit->GetPropertyValueAsInt("Mutation_hand") != 0)
    {
        // The warden fights with its guns, the others with their hands.
        const bool warden = mesh == kDedaroMeshWarden;
        const std::vector<int> kinds =
            warden ? std::vector<int>{RPG_SMALL_ARMS, RPG_RIFLES, RPG_HEAVY_WEAPONS} : std::vector<int>{RPG_UNARMED};
        for (int kind : kinds)
            if (CRPGSkill* skill = record.GetSkill(kind))
                skill->SetLevel(skill->level + 4);
    }
    // A base of 40 becomes 60. SetUpEnemy scales that result by the enemy's size afterwards.
    if (unit->GetPropertyValueAsInt("Mutation_health") != 0)
        if (CRPGAttribute* life = record.GetSecondaryAttribute(RPG_HEALTH))
            life->SetBase(life->base + life->base * 0.5f);
}

}
