#ifndef ASHGRAVE_RPGALLIESTEMPLATE_H
#define ASHGRAVE_RPGALLIESTEMPLATE_H

#include "game/rules/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGAlliesTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An ally template: one kind of teammate, its names, look, basic weapon,
/// dialog and flags.
class CRPGAlliesTemplate : public TorvaneApi::IRPGAlliesTemplate
{
public:
    CRPGAlliesTemplate();
    ~CRPGAlliesTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file (none).
    static std::vector<SRecordListKey<CRPGAlliesTemplate>> ListKeys();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
