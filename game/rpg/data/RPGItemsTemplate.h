#ifndef ASHGRAVE_RPGITEMSTEMPLATE_H
#define ASHGRAVE_RPGITEMSTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An item template.
class CRPGItemsTemplate : public TorvaneApi::IRPGItemsTemplate
{
public:
    CRPGItemsTemplate();
    ~CRPGItemsTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGItemsTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
