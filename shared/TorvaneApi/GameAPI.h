#ifndef TORVANEAPI_GAMEAPI_H
#define TORVANEAPI_GAMEAPI_H

// The game module's API object ("Ashgrave", version 1.0): what other
// modules, the editor above all, read of the game: the loaded scene's name,
// the game settings record and the nine lists of role-playing templates.
// Find it with Core::FindPublished<TorvaneApi::IDedaroGameAPIInterface>.

#include <Core/Base.h>
#include <TorvaneApi/AshgraveRpg/IRpgGameSettings.h>
#include <TorvaneApi/AshgraveRpg/IRPGAlliesTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGMonstersTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGNPCTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGQuestsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGSpawnAlliesTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGSpawnItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGSpawnMonstersTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRPGSpawnNPCTemplate.h>

#include <string>

namespace TorvaneApi
{

/// The game's API object. Every operation reads the game's own data on the
/// caller's thread, without a lock.
class IDedaroGameAPIInterface : public Core::CBase
{
public:
    /// A copy of the loaded scene's lower-case file name; empty before any scene.
    virtual std::string GetCurrentSceneName() = 0;
    /// The game settings record of the templates; null while none is loaded.
    virtual IRpgGameSettings* GetRpgGameSettings() = 0;

    /// How many item templates there are.
    virtual int GetItemsTemplateCount() = 0;
    /// The item template of that name, or null.
    virtual IRPGItemsTemplate* FindItemsTemplate(std::string name) = 0;
    /// The item template at the index.
    virtual IRPGItemsTemplate* GetItemsTemplate(int index) = 0;
    /// The item template of that name, made and listed when there is none.
    virtual IRPGItemsTemplate* GetOrCreateItemsTemplate(std::string name) = 0;
    /// Deletes the item template of that name and rewrites their file; false when there is none.
    virtual bool RemoveItemsTemplate(std::string name) = 0;
    /// Writes the item templates' file; false when the write failed.
    virtual bool SaveItemsTemplates() = 0;

    /// How many item spawner templates there are.
    virtual int GetSpawnItemsTemplateCount() = 0;
    /// The item spawner template of that name, or null.
    virtual IRPGSpawnItemsTemplate* FindSpawnItemsTemplate(std::string name) = 0;
    /// The item spawner template at the index.
    virtual IRPGSpawnItemsTemplate* GetSpawnItemsTemplate(int index) = 0;
    /// The item spawner template of that name, made when there is none.
    virtual IRPGSpawnItemsTemplate* GetOrCreateSpawnItemsTemplate(std::string name) = 0;
    /// Deletes the item spawner template of that name; false when there is none.
    virtual bool RemoveSpawnItemsTemplate(std::string name) = 0;
    /// Writes the item spawner templates' file.
    virtual bool SaveSpawnItemsTemplates() = 0;

    /// How many monster templates there are.
    virtual int GetMonstersTemplateCount() = 0;
    /// The monster template of that name, or null.
    virtual IRPGMonstersTemplate* FindMonstersTemplate(std::string name) = 0;
    /// The monster template at the index.
    virtual IRPGMonstersTemplate* GetMonstersTemplate(int index) = 0;
    /// The monster template of that name, made when there is none.
    virtual IRPGMonstersTemplate* GetOrCreateMonstersTemplate(std::string name) = 0;
    /// Deletes the monster template of that name; false when there is none.
    virtual bool RemoveMonstersTemplate(std::string name) = 0;
    /// Writes the monster templates' file.
    virtual bool SaveMonstersTemplates() = 0;

    /// How many monster spawner templates there are.
    virtual int GetSpawnMonstersTemplateCount() = 0;
    /// The monster spawner template of that name, or null.
    virtual IRPGSpawnMonstersTemplate* FindSpawnMonstersTemplate(std::string name) = 0;
    /// The monster spawner template at the index.
    virtual IRPGSpawnMonstersTemplate* GetSpawnMonstersTemplate(int index) = 0;
    /// The monster spawner template of that name, made when there is none.
    virtual IRPGSpawnMonstersTemplate* GetOrCreateSpawnMonstersTemplate(std::string name) = 0;
    /// Deletes the monster spawner template of that name; false when there is none.
    virtual bool RemoveSpawnMonstersTemplate(std::string name) = 0;
    /// Writes the monster spawner templates' file.
    virtual bool SaveSpawnMonstersTemplates() = 0;

    /// How many quest templates there are.
    virtual int GetQuestsTemplateCount() = 0;
    /// The quest template of that name, or null.
    virtual IRPGQuestsTemplate* FindQuestsTemplate(std::string name) = 0;
    /// The quest template at the index.
    virtual IRPGQuestsTemplate* GetQuestsTemplate(int index) = 0;
    /// The quest template of that name, made when there is none.
    virtual IRPGQuestsTemplate* GetOrCreateQuestsTemplate(std::string name) = 0;
    /// Deletes the quest template of that name; false when there is none.
    virtual bool RemoveQuestsTemplate(std::string name) = 0;
    /// Writes the quest templates' file.
    virtual bool SaveQuestsTemplates() = 0;

    // The allies and the NPC groups answer by index before by name.

    /// How many ally templates there are.
    virtual int GetAlliesTemplateCount() = 0;
    /// The ally template at the index.
    virtual IRPGAlliesTemplate* GetAlliesTemplate(int index) = 0;
    /// The ally template of that name, or null.
    virtual IRPGAlliesTemplate* FindAlliesTemplate(std::string name) = 0;
    /// The ally template of that name, made when there is none.
    virtual IRPGAlliesTemplate* GetOrCreateAlliesTemplate(std::string name) = 0;
    /// Deletes the ally template of that name; false when there is none.
    virtual bool RemoveAlliesTemplate(std::string name) = 0;
    /// Writes the ally templates' file.
    virtual bool SaveAlliesTemplates() = 0;

    /// How many ally spawner templates there are.
    virtual int GetSpawnAlliesTemplateCount() = 0;
    /// The ally spawner template of that name, or null.
    virtual IRPGSpawnAlliesTemplate* FindSpawnAlliesTemplate(std::string name) = 0;
    /// The ally spawner template at the index.
    virtual IRPGSpawnAlliesTemplate* GetSpawnAlliesTemplate(int index) = 0;
    /// The ally spawner template of that name, made when there is none.
    virtual IRPGSpawnAlliesTemplate* GetOrCreateSpawnAlliesTemplate(std::string name) = 0;
    /// Deletes the ally spawner template of that name; false when there is none.
    virtual bool RemoveSpawnAlliesTemplate(std::string name) = 0;
    /// Writes the ally spawner templates' file.
    virtual bool SaveSpawnAlliesTemplates() = 0;

    /// How many NPC templates there are.
    virtual int GetNPCTemplateCount() = 0;
    /// The NPC template at the index.
    virtual IRPGNPCTemplate* GetNPCTemplate(int index) = 0;
    /// The NPC template of that name, or null.
    virtual IRPGNPCTemplate* FindNPCTemplate(std::string name) = 0;
    /// The NPC template of that name, made when there is none.
    virtual IRPGNPCTemplate* GetOrCreateNPCTemplate(std::string name) = 0;
    /// Deletes the NPC template of that name; false when there is none.
    virtual bool RemoveNPCTemplate(std::string name) = 0;
    /// Writes the NPC templates' file.
    virtual bool SaveNPCTemplates() = 0;

    /// How many NPC spawner templates there are.
    virtual int GetSpawnNPCTemplateCount() = 0;
    /// The NPC spawner template of that name, or null.
    virtual IRPGSpawnNPCTemplate* FindSpawnNPCTemplate(std::string name) = 0;
    /// The NPC spawner template at the index.
    virtual IRPGSpawnNPCTemplate* GetSpawnNPCTemplate(int index) = 0;
    /// The NPC spawner template of that name, made when there is none.
    virtual IRPGSpawnNPCTemplate* GetOrCreateSpawnNPCTemplate(std::string name) = 0;
    /// Deletes the NPC spawner template of that name; false when there is none.
    virtual bool RemoveSpawnNPCTemplate(std::string name) = 0;
    /// Writes the NPC spawner templates' file.
    virtual bool SaveSpawnNPCTemplates() = 0;
};

}

#endif
