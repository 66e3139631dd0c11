#ifndef ASHGRAVE_RPGSPAWNALLIESTEMPLATE_H
#define ASHGRAVE_RPGSPAWNALLIESTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGSpawnAlliesTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An ally-spawner template.
class CRPGSpawnAlliesTemplate : public TorvaneApi::IRPGSpawnAlliesTemplate
{
public:
    CRPGSpawnAlliesTemplate();
    ~CRPGSpawnAlliesTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGSpawnAlliesTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
