#ifndef ASHGRAVE_RPGMONSTERSTEMPLATE_H
#define ASHGRAVE_RPGMONSTERSTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGMonstersTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An enemy template.
class CRPGMonstersTemplate : public TorvaneApi::IRPGMonstersTemplate
{
public:
    CRPGMonstersTemplate();
    ~CRPGMonstersTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGMonstersTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
