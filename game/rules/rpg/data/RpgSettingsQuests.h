#ifndef ASHGRAVE_RPGSETTINGSQUESTS_H
#define ASHGRAVE_RPGSETTINGSQUESTS_H

#include <TorvaneApi/AshgraveRpg/IRpgSettingsQuests.h>

namespace Ashgrave
{

/// The single quests record of the game settings; it declares no properties.
class CRpgSettingsQuests : public TorvaneApi::IRpgSettingsQuests
{
public:
    CRpgSettingsQuests();
    ~CRpgSettingsQuests() override;
};

}

#endif
