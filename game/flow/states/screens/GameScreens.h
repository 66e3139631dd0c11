#ifndef ASHGRAVE_GAMESCREENS_H
#define ASHGRAVE_GAMESCREENS_H

// Plugs the menu, fade, end and in-game window screens into their game
// states once the states are built.

namespace Ashgrave
{

class CGameStates;

/// Gives the states their screens: the title screen, the play menu, the
/// fades and cut scenes, the death, continue, confirmation and end screens,
/// and the windows over the running game.
void PlugGameScreens(CGameStates& states);

}

#endif
