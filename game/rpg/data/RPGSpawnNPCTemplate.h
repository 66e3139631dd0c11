#ifndef ASHGRAVE_RPGSPAWNNPCTEMPLATE_H
#define ASHGRAVE_RPGSPAWNNPCTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnNPCTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An NPC-spawner template.
class CRPGSpawnNPCTemplate : public TorvaneApi::IRPGSpawnNPCTemplate
{
public:
    CRPGSpawnNPCTemplate();
    ~CRPGSpawnNPCTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGSpawnNPCTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
