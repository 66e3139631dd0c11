#ifndef ASHGRAVE_RPGTEMPLATEMANAGER_H
#define ASHGRAVE_RPGTEMPLATEMANAGER_H

// The role-playing templates of the game (items, monsters, quests, allies,
// NPCs and their spawners), read from their INI template files. The
// templates themselves are not part of the game yet: until they are, every
// list is empty, nothing is made or written, and each operation says so
// once in the game log.

#include <TorvaneApi/GameAPI.h>

#include <set>
#include <string>

namespace Ashgrave
{

/// The nine template lists, in the order the game's API object gives them.
enum ERPGTemplateKind
{
    RTK_ITEMS,
    RTK_SPAWN_ITEMS,
    RTK_MONSTERS,
    RTK_SPAWN_MONSTERS,
    RTK_QUESTS,
    RTK_ALLIES,
    RTK_SPAWN_ALLIES,
    RTK_NPC,
    RTK_SPAWN_NPC
};

/// The template lists and the game settings record they carry.
class CRPGTemplateManager
{
public:
    CRPGTemplateManager();
    ~CRPGTemplateManager();
    CRPGTemplateManager(const CRPGTemplateManager&) = delete;
    CRPGTemplateManager& operator=(const CRPGTemplateManager&) = delete;

    /// Reads every template file (after each project load).
    void LoadAll();
    /// The game settings record; null while no templates are loaded.
    TorvaneApi::IRpgGameSettings* GetRpgGameSettings();
    /// How many templates the kind's list holds.
    int GetCount(ERPGTemplateKind kind);
    /// The kind's template whose "Name" is the name, or null.
    Core::CBase* Find(ERPGTemplateKind kind, const std::string& name);
    /// The kind's template at the index, or null.
    Core::CBase* Get(ERPGTemplateKind kind, int index);
    /// The kind's template of that name, made and listed when there is none; null when none can be made.
    Core::CBase* GetOrCreate(ERPGTemplateKind kind, const std::string& name);
    /// Deletes the kind's template of that name and rewrites its file; false when there is none.
    bool Remove(ERPGTemplateKind kind, const std::string& name);
    /// Writes the kind's template file; false when nothing was written.
    bool Save(ERPGTemplateKind kind);

private:
    /// One Warning line per operation, the first time it is asked for.
    void NoteNotLoaded(const char* operation);

    std::set<std::string> noted;   ///< operations already reported
};

}

#endif
