#ifndef ASHGRAVE_RPGSPAWNMONSTERSTEMPLATE_H
#define ASHGRAVE_RPGSPAWNMONSTERSTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnMonstersTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An enemy-spawner template.
class CRPGSpawnMonstersTemplate : public TorvaneApi::IRPGSpawnMonstersTemplate
{
public:
    CRPGSpawnMonstersTemplate();
    ~CRPGSpawnMonstersTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGSpawnMonstersTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
