#ifndef ASHGRAVE_RPGQUESTSTEMPLATE_H
#define ASHGRAVE_RPGQUESTSTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGQuestsTemplate.h>

#include <vector>

namespace Ashgrave
{

/// A quest template.
class CRPGQuestsTemplate : public TorvaneApi::IRPGQuestsTemplate
{
public:
    CRPGQuestsTemplate();
    ~CRPGQuestsTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGQuestsTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
