#ifndef ASHGRAVE_RPGMONSTERSTEMPLATE_H
#define ASHGRAVE_RPGMONSTERSTEMPLATE_H

#include "game/rules/rpg/data/LootList.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGMonstersTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An enemy template: kind, attributes and skills at level 1 with their
/// growth, look, weapon, combat values, resistances and loot.
class CRPGMonstersTemplate : public TorvaneApi::IRPGMonstersTemplate
{
public:
    CRPGMonstersTemplate();
    ~CRPGMonstersTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Loot").
    static std::vector<SRecordListKey<CRPGMonstersTemplate>> ListKeys();

    /// Deletes every loot record.
    void ClearLoot() override;
    /// Appends a loot record; equal records may stand more than once.
    void AddLoot(std::string spawnerName, int chance) override;
    /// The number of loot records.
    int GetLootCount() override;
    /// The record's spawner name and chance; empty and 0 at or past the count.
    void GetLoot(unsigned int index, std::string& spawnerName, int& chance) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CLootList loot;
};

}

#endif
