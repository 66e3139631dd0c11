// The name a doctrine is shown by.

#include "game/rules/rpg/DoctrineAlias.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

namespace Ashgrave
{

std::string GetDoctrineAlias(const std::string& name)
{
    // The setting is looked up on every call and nothing is kept here, so the result follows the
    // settings loaded at that moment.
    TorvaneApi::IRpgSettingsDoctrine* setting = RpgGame().GetTemplates().GetGameSettings().FindDoctrine(name);
    if (setting == nullptr)
        return name;
    // The text is copied into a string of its own.
    const std::string alias = setting->GetPropertyValue("Alias");
    return alias.empty() ? name : alias;
}

}
