#ifndef ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H
#define ASHGRAVE_RPGSPAWNITEMSTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnItemsTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An item-spawner template.
class CRPGSpawnItemsTemplate : public TorvaneApi::IRPGSpawnItemsTemplate
{
public:
    CRPGSpawnItemsTemplate();
    ~CRPGSpawnItemsTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGSpawnItemsTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
