/*
 * Ties each of the nine template lists to its file, then loads or clears them as a group.
 */
#include "game/rules/rpg/data/RPGTemplateManager.h"

namespace Ashgrave
{

// The file of each list; the files' list keys come from the template classes.
CRPGTemplateManager::CRPGTemplateManager()
    : itemsTemplates("Items.template"),
      monstersTemplates("Enemies.template"),
      alliesTemplates("Allies.template"),
      npcTemplates("NPC.template"),
      questsTemplates("Quests.template"),
      spawnItemsTemplates("SpawnItems.template"),
      spawnMonstersTemplates("SpawnEnemies.template"),
      spawnAlliesTemplates("SpawnAllies.template"),
      spawnNPCTemplates("SpawnNPC.template")
{
}

// The body runs before any member is destroyed, so the lists are already empty when their own
// destructors run.
CRPGTemplateManager::~CRPGTemplateManager() { ClearAllTemplates(); }

void CRPGTemplateManager::LoadTemplates()
{
    LoadItemsTemplates();
    LoadMonstersTemplates();
    LoadSpawnItemsTemplates();
    LoadSpawnMonstersTemplates();
    LoadQuestsTemplates();
    // The settings load through their own record, not through the shared reader.
    gameSettings.LoadAll();
    LoadAlliesTemplates();
    LoadSpawnAlliesTemplates();
    LoadNPCTemplates();
    LoadSpawnNPCTemplates();
}

// Pointers obtained earlier from the lists dangle after this call; the game settings are left
// untouched.
void CRPGTemplateManager::ClearAllTemplates()
{
    ClearItemsTemplates();
    ClearMonstersTemplates();
    ClearQuestsTemplates();
    ClearSpawnItemsTemplates();
    ClearSpawnMonstersTemplates();
    ClearAlliesTemplates();
    ClearSpawnAlliesTemplates();
    ClearNPCTemplates();
    ClearSpawnNPCTemplates();
}

}
