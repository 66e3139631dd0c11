#ifndef ASHGRAVE_RPGSETTINGSITEMS_H
#define ASHGRAVE_RPGSETTINGSITEMS_H

#include <TorvaneApi/AshgraveRpg/IRpgSettingsItems.h>

namespace Ashgrave
{

/// The single items record of the game settings; it declares no properties.
class CRpgSettingsItems : public TorvaneApi::IRpgSettingsItems
{
public:
    CRpgSettingsItems();
    ~CRpgSettingsItems() override;
};

}

#endif
