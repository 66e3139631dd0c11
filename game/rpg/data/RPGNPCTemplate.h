#ifndef ASHGRAVE_RPGNPCTEMPLATE_H
#define ASHGRAVE_RPGNPCTEMPLATE_H

#include "rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGNPCTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An NPC template.
class CRPGNPCTemplate : public TorvaneApi::IRPGNPCTemplate
{
public:
    CRPGNPCTemplate();
    ~CRPGNPCTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file.
    static std::vector<SRecordListKey<CRPGNPCTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
