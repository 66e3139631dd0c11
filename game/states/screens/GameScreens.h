#ifndef ASHGRAVE_GAMESCREENS_H
#define ASHGRAVE_GAMESCREENS_H

// Plugs the menu, fade and end screens into their game states once the
// states are built.

namespace Ashgrave
{

class CGameStates;

/// Gives the states their screens: the title screen, the play menu, the
/// fades and cut scenes, and the death, continue, confirmation and end screens.
void PlugGameScreens(CGameStates& states);

}

#endif
