#ifndef ASHGRAVE_RPGTEMPLATEMANAGER_H
#define ASHGRAVE_RPGTEMPLATEMANAGER_H

// The game's registry of RPG templates: the named records items, enemies,
// allies, NPCs, quests and the spawners of items, enemies, allies and NPCs
// are made from. Nine lists, one per kind, each kept in one file of the
// templates folder; lookups by name, index and count. The game singleton
// holds the one manager; the game API object hands its operations to other
// modules. It takes no lock: one thread at a time.

#include "game/base/ini/INIWriter.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/rules/rpg/data/TemplateList.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"

#include <Core/INIReader.h>

#include <string>

namespace Ashgrave
{

/// The nine template lists, the game settings record and the one reader and
/// writer of the template files.
class CRPGTemplateManager
{
public:
    /// Empty lists; nothing is read from disk.
    CRPGTemplateManager();
    CRPGTemplateManager(const CRPGTemplateManager&) = delete;
    CRPGTemplateManager& operator=(const CRPGTemplateManager&) = delete;
    /// Deletes every template (ClearAllTemplates), then the reader, the
    /// writer and the game settings record go.
    virtual ~CRPGTemplateManager();

    /// Reads items, enemies, item spawners, enemy spawners and quests, then
    /// the game settings, then allies, ally spawners, NPCs, NPC spawners.
    void LoadTemplates();
    /// Clears the nine lists: items, enemies, quests, item spawners, enemy
    /// spawners, allies, ally spawners, NPCs, NPC spawners.
    void ClearAllTemplates();

    /// The game settings record (its eight settings files).
    CRpgGameSettings& GetGameSettings() { return gameSettings; }

    // Item templates ("Items.template").
    /// The number of item templates.
    int GetItemsTemplateCount() const { return itemsTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGItemsTemplate* GetItemsTemplate(unsigned int index) { return itemsTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGItemsTemplate* FindItemsTemplate(std::string name) { return itemsTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGItemsTemplate* GetOrCreateItemsTemplate(std::string name) { return itemsTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearItemsTemplates() { itemsTemplates.Clear(); }
    /// Reads "Items.template" into the list; always true.
    bool LoadItemsTemplates() { return itemsTemplates.Load(reader); }
    /// Writes the list to "Items.template"; false, the old file kept, when it cannot.
    bool SaveItemsTemplates() { return itemsTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveItemsTemplate(std::string name) { return itemsTemplates.Remove(name, writer); }

    // Enemy templates ("Enemies.template").
    /// The number of enemy templates.
    int GetMonstersTemplateCount() const { return monstersTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGMonstersTemplate* GetMonstersTemplate(unsigned int index) { return monstersTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGMonstersTemplate* FindMonstersTemplate(std::string name) { return monstersTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGMonstersTemplate* GetOrCreateMonstersTemplate(std::string name) { return monstersTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearMonstersTemplates() { monstersTemplates.Clear(); }
    /// Reads "Enemies.template" into the list; always true.
    bool LoadMonstersTemplates() { return monstersTemplates.Load(reader); }
    /// Writes the list to "Enemies.template"; false, the old file kept, when it cannot.
    bool SaveMonstersTemplates() { return monstersTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveMonstersTemplate(std::string name) { return monstersTemplates.Remove(name, writer); }

    // Ally templates ("Allies.template").
    /// The number of ally templates.
    int GetAlliesTemplateCount() const { return alliesTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGAlliesTemplate* GetAlliesTemplate(unsigned int index) { return alliesTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGAlliesTemplate* FindAlliesTemplate(std::string name) { return alliesTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGAlliesTemplate* GetOrCreateAlliesTemplate(std::string name) { return alliesTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearAlliesTemplates() { alliesTemplates.Clear(); }
    /// Reads "Allies.template" into the list; always true.
    bool LoadAlliesTemplates() { return alliesTemplates.Load(reader); }
    /// Writes the list to "Allies.template"; false, the old file kept, when it cannot.
    bool SaveAlliesTemplates() { return alliesTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveAlliesTemplate(std::string name) { return alliesTemplates.Remove(name, writer); }

    // NPC templates ("NPC.template").
    /// The number of NPC templates.
    int GetNPCTemplateCount() const { return npcTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGNPCTemplate* GetNPCTemplate(unsigned int index) { return npcTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGNPCTemplate* FindNPCTemplate(std::string name) { return npcTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGNPCTemplate* GetOrCreateNPCTemplate(std::string name) { return npcTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearNPCTemplates() { npcTemplates.Clear(); }
    /// Reads "NPC.template" into the list; always true.
    bool LoadNPCTemplates() { return npcTemplates.Load(reader); }
    /// Writes the list to "NPC.template"; false, the old file kept, when it cannot.
    bool SaveNPCTemplates() { return npcTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveNPCTemplate(std::string name) { return npcTemplates.Remove(name, writer); }

    // Quest templates ("Quests.template").
    /// The number of quest templates.
    int GetQuestsTemplateCount() const { return questsTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGQuestsTemplate* GetQuestsTemplate(unsigned int index) { return questsTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGQuestsTemplate* FindQuestsTemplate(std::string name) { return questsTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGQuestsTemplate* GetOrCreateQuestsTemplate(std::string name) { return questsTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearQuestsTemplates() { questsTemplates.Clear(); }
    /// Reads "Quests.template" into the list; always true.
    bool LoadQuestsTemplates() { return questsTemplates.Load(reader); }
    /// Writes the list to "Quests.template"; false, the old file kept, when it cannot.
    bool SaveQuestsTemplates() { return questsTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveQuestsTemplate(std::string name) { return questsTemplates.Remove(name, writer); }

    // Item-spawner templates ("SpawnItems.template").
    /// The number of item-spawner templates.
    int GetSpawnItemsTemplateCount() const { return spawnItemsTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGSpawnItemsTemplate* GetSpawnItemsTemplate(unsigned int index) { return spawnItemsTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGSpawnItemsTemplate* FindSpawnItemsTemplate(std::string name) { return spawnItemsTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGSpawnItemsTemplate* GetOrCreateSpawnItemsTemplate(std::string name)
    {
        return spawnItemsTemplates.GetOrCreate(name);
    }
    /// Deletes every template of the list.
    void ClearSpawnItemsTemplates() { spawnItemsTemplates.Clear(); }
    /// Reads "SpawnItems.template" into the list; always true.
    bool LoadSpawnItemsTemplates() { return spawnItemsTemplates.Load(reader); }
    /// Writes the list to "SpawnItems.template"; false, the old file kept, when it cannot.
    bool SaveSpawnItemsTemplates() { return spawnItemsTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveSpawnItemsTemplate(std::string name) { return spawnItemsTemplates.Remove(name, writer); }

    // Enemy-spawner templates ("SpawnEnemies.template").
    /// The number of enemy-spawner templates.
    int GetSpawnMonstersTemplateCount() const { return spawnMonstersTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGSpawnMonstersTemplate* GetSpawnMonstersTemplate(unsigned int index) { return spawnMonstersTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGSpawnMonstersTemplate* FindSpawnMonstersTemplate(std::string name) { return spawnMonstersTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGSpawnMonstersTemplate* GetOrCreateSpawnMonstersTemplate(std::string name)
    {
        return spawnMonstersTemplates.GetOrCreate(name);
    }
    /// Deletes every template of the list.
    void ClearSpawnMonstersTemplates() { spawnMonstersTemplates.Clear(); }
    /// Reads "SpawnEnemies.template" into the list; always true.
    bool LoadSpawnMonstersTemplates() { return spawnMonstersTemplates.Load(reader); }
    /// Writes the list to "SpawnEnemies.template"; false, the old file kept, when it cannot.
    bool SaveSpawnMonstersTemplates() { return spawnMonstersTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveSpawnMonstersTemplate(std::string name) { return spawnMonstersTemplates.Remove(name, writer); }

    // Ally-spawner templates ("SpawnAllies.template").
    /// The number of ally-spawner templates.
    int GetSpawnAlliesTemplateCount() const { return spawnAlliesTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGSpawnAlliesTemplate* GetSpawnAlliesTemplate(unsigned int index) { return spawnAlliesTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGSpawnAlliesTemplate* FindSpawnAlliesTemplate(std::string name) { return spawnAlliesTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGSpawnAlliesTemplate* GetOrCreateSpawnAlliesTemplate(std::string name)
    {
        return spawnAlliesTemplates.GetOrCreate(name);
    }
    /// Deletes every template of the list.
    void ClearSpawnAlliesTemplates() { spawnAlliesTemplates.Clear(); }
    /// Reads "SpawnAllies.template" into the list; always true.
    bool LoadSpawnAlliesTemplates() { return spawnAlliesTemplates.Load(reader); }
    /// Writes the list to "SpawnAllies.template"; false, the old file kept, when it cannot.
    bool SaveSpawnAlliesTemplates() { return spawnAlliesTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveSpawnAlliesTemplate(std::string name) { return spawnAlliesTemplates.Remove(name, writer); }

    // NPC-spawner templates ("SpawnNPC.template").
    /// The number of NPC-spawner templates.
    int GetSpawnNPCTemplateCount() const { return spawnNPCTemplates.Count(); }
    /// The template at that index; null at or past the count.
    CRPGSpawnNPCTemplate* GetSpawnNPCTemplate(unsigned int index) { return spawnNPCTemplates.At(index); }
    /// The first template of exactly that "Name"; null when there is none.
    CRPGSpawnNPCTemplate* FindSpawnNPCTemplate(std::string name) { return spawnNPCTemplates.Find(name); }
    /// The template of that name, made with its defaults and appended when missing.
    CRPGSpawnNPCTemplate* GetOrCreateSpawnNPCTemplate(std::string name) { return spawnNPCTemplates.GetOrCreate(name); }
    /// Deletes every template of the list.
    void ClearSpawnNPCTemplates() { spawnNPCTemplates.Clear(); }
    /// Reads "SpawnNPC.template" into the list; always true.
    bool LoadSpawnNPCTemplates() { return spawnNPCTemplates.Load(reader); }
    /// Writes the list to "SpawnNPC.template"; false, the old file kept, when it cannot.
    bool SaveSpawnNPCTemplates() { return spawnNPCTemplates.Save(writer); }
    /// Deletes the first template of that name and saves the file; false when
    /// there is none or the file cannot be written.
    bool RemoveSpawnNPCTemplate(std::string name) { return spawnNPCTemplates.Remove(name, writer); }

private:
    // The lists come first so that they are built first and freed last.
    CTemplateList<CRPGItemsTemplate> itemsTemplates;
    CTemplateList<CRPGMonstersTemplate> monstersTemplates;
    CTemplateList<CRPGAlliesTemplate> alliesTemplates;
    CTemplateList<CRPGNPCTemplate> npcTemplates;
    CTemplateList<CRPGQuestsTemplate> questsTemplates;
    CTemplateList<CRPGSpawnItemsTemplate> spawnItemsTemplates;
    CTemplateList<CRPGSpawnMonstersTemplate> spawnMonstersTemplates;
    CTemplateList<CRPGSpawnAlliesTemplate> spawnAlliesTemplates;
    CTemplateList<CRPGSpawnNPCTemplate> spawnNPCTemplates;
    CRpgGameSettings gameSettings; ///< the game settings record
    CINIWriter writer;             ///< writes every template file
    Core::CINIReader reader;       ///< reads every template file
};

}

#endif
