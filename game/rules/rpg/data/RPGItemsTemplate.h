#ifndef ASHGRAVE_RPGITEMSTEMPLATE_H
#define ASHGRAVE_RPGITEMSTEMPLATE_H

#include "game/rules/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An item template: the named description of one kind of item (its type,
/// damage, range, ammunition, weight, price, pictures, mesh, durability).
/// It holds nothing but its properties; "Items.template" has no list key.
class CRPGItemsTemplate : public TorvaneApi::IRPGItemsTemplate
{
public:
    /// A template with every property at its default.
    CRPGItemsTemplate();
    /// Releases the properties.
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
