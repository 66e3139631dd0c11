#ifndef ASHGRAVE_RPGGAMESETTINGS_H
#define ASHGRAVE_RPGGAMESETTINGS_H

// The game settings container: the character rule records (difficulty
// levels, skills, stats, game actions, doctrines, text dialogs, scene
// settings and the single enemies, items and quests records), kept in eight
// files of the templates folder.

#include <TorvaneApi/AshgraveRpg/IRpgGameSettings.h>

namespace Ashgrave
{

/// The game settings container.
class CRpgGameSettings : public TorvaneApi::IRpgGameSettings
{
public:
    CRpgGameSettings();
    ~CRpgGameSettings() override;

    /// Loads the eight settings files in their fixed order; always true.
    bool LoadAll();
};

}

#endif
