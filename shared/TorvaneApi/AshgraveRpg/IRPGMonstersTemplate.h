#ifndef TORVANEAPI_ASHGRAVERPG_IRPGMONSTERSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGMONSTERSTEMPLATE_H

// An enemy template: the named description of one kind of enemy and its loot.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// An enemy template: the named description of one kind of enemy and its loot.
class IRPGMonstersTemplate : public Core::CBase
{
public:
    ~IRPGMonstersTemplate() override {}

    /// Deletes every loot record.
    virtual void ClearLoot() = 0;
    /// Appends a loot record: an item-spawner template's name and a chance in percent.
    virtual void AddLoot(std::string spawnerName, int chance) = 0;
    /// The number of loot records.
    virtual int GetLootCount() = 0;
    /// The spawner name and chance of the loot record at the index (below the count).
    virtual void GetLoot(unsigned int index, std::string& spawnerName, int& chance) = 0;
};

}

#endif
