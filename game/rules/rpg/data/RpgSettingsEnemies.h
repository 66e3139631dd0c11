#ifndef ASHGRAVE_RPGSETTINGSENEMIES_H
#define ASHGRAVE_RPGSETTINGSENEMIES_H

#include <TorvaneApi/AshgraveRpg/IRpgSettingsEnemies.h>

namespace Ashgrave
{

/// The single enemies record: how much enemies improve per level.
class CRpgSettingsEnemies : public TorvaneApi::IRpgSettingsEnemies
{
public:
    CRpgSettingsEnemies();
    ~CRpgSettingsEnemies() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
