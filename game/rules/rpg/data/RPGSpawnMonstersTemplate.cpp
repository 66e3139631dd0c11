/*
 * Lays out the enemy-spawner record: how many enemies to make, how fast by day, by night and when
 * idle, whether they are removed after a time, and how they are scaled. These single values sit in
 * one property table shared by all instances, while the enemy template names form a list and are
 * described apart from it, by ListKeys.
 */
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGSpawnMonstersTemplate::CRPGSpawnMonstersTemplate() = default;
CRPGSpawnMonstersTemplate::~CRPGSpawnMonstersTemplate() = default;

// With the defaults, day and night each give 1 enemy per period of 10 and idling gives 1 per 30, a
// third of that rate. Both scale bounds are 100, so the random number has no spread until one of
// them is changed.
const Core::CPropertyTable& CRPGSpawnMonstersTemplate::ClassProperties()
{
    // The rate pairs are a count per period: by day, by night and while the
    // spawner idles. The scale bounds frame the random number a spawned
    // enemy's size is made from.
    static const Core::CPropertyTable table = RecordTable<CRPGSpawnMonstersTemplate>(
        "CRPGSpawnMonstersTemplate", ".\\RPGSpawnMonstersTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New monster template", "The name of the EnemySpawner template"},
         {"Id", Core::CPT_INT, "0", "The Id of the EnemySpawner template"},
         {"Nr_enemies", Core::CPT_INT, "1", "The number of the enemies to be spawned"},
         {"Max_nr_enemies", Core::CPT_INT, "5", "The maximum number of enemies to be spawned"},
         {"Spawn_enemies_rate", Core::CPT_INT, "1", "The spawn enemies rate during the day"},
         {"Spawn_enemies_time_rate", Core::CPT_INT, "10", "The spawn enemies time rate during the day"},
         {"Spawn_enemies_rate_night", Core::CPT_INT, "1", "The spawn enemies rate during the night"},
         {"Spawn_enemies_time_rate_night", Core::CPT_INT, "10", "The spawn enemies time rate during the night"},
         {"Idle_Spawn_enemies_rate", Core::CPT_INT, "1", "The idle spawn enemies rate"},
         {"Idle_Spawn_enemies_time_rate", Core::CPT_INT, "30", "The idle spawn enemies time rate"},
         {"Destroy_enemies", Core::CPT_INT, "0", "Destroy enemies after some time?"},
         {"Destroy_enemies_time", Core::CPT_INT, "0", "The time until enemies are destroyed"},
         {"Description", Core::CPT_STRING, "New EnemySpawner template description",
          "The description of the EnemySpawner template"},
         {"Use_only_one_type", Core::CPT_INT, "1", "Use only one template type to generate monster actors"},
         {"Active", Core::CPT_INT, "1", "This spawner is active"},
         {"Scale_enemies_max", Core::CPT_INT, "100",
          "The maximum value that we use to generate a random number to scale the enemies"},
         {"Scale_enemies_min", Core::CPT_INT, "100",
          "The min value that we use to generate a random number to scale the enemies"}});
    return table;
}

// The names need a key of their own because a table row holds one int or one text. Each call
// returns a new vector with a single entry.
std::vector<SRecordListKey<CRPGSpawnMonstersTemplate>> CRPGSpawnMonstersTemplate::ListKeys()
{
    return {UsedTemplatesKey<CRPGSpawnMonstersTemplate>()};
}

}
