#ifndef ASHGRAVE_RPGSETTINGSSKILLS_H
#define ASHGRAVE_RPGSETTINGSSKILLS_H

#include "game/rules/rpg/data/RpgSettingsModifierRecord.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsSkills.h>

namespace Ashgrave
{

/// One skill: its number, its experience base and the modifiers it applies ("Modifiers").
class CRpgSettingsSkills : public CRpgSettingsModifierRecord<TorvaneApi::IRpgSettingsSkills>
{
public:
    CRpgSettingsSkills();
    ~CRpgSettingsSkills() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
