#ifndef ASHGRAVE_RPGSETTINGSGAMEACTIONS_H
#define ASHGRAVE_RPGSETTINGSGAMEACTIONS_H

#include "game/rules/rpg/data/RpgSettingsModifierRecord.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>

namespace Ashgrave
{

/// One game action: its number and the experience it grants per stat or skill ("Experience").
class CRpgSettingsGameActions : public CRpgSettingsModifierRecord<TorvaneApi::IRpgSettingsGameActions>
{
public:
    CRpgSettingsGameActions();
    ~CRpgSettingsGameActions() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
