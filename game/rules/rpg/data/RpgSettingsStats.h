#ifndef ASHGRAVE_RPGSETTINGSSTATS_H
#define ASHGRAVE_RPGSETTINGSSTATS_H

#include "game/rules/rpg/data/RpgSettingsModifierRecord.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsStats.h>

namespace Ashgrave
{

/// One stat (attribute): its number, experience base, bonus points and modifiers ("Modifiers").
class CRpgSettingsStats : public CRpgSettingsModifierRecord<TorvaneApi::IRpgSettingsStats>
{
public:
    CRpgSettingsStats();
    ~CRpgSettingsStats() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
