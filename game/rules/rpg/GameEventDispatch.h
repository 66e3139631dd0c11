#ifndef ASHGRAVE_RPG_GAMEEVENTDISPATCH_H
#define ASHGRAVE_RPG_GAMEEVENTDISPATCH_H

// The one order in which a game event reaches its listeners: the quest
// manager, the player's record and then the teammates' records, the
// achievements, the dialog window, the game mode; a fall of the player is
// counted last.

namespace Ashgrave
{

class CAchievements;
class CGameEvent;
class IRpgWorld;

/// Hands `event` to the world's listeners and to `achievements` in that
/// order. Without a scene player the records see nothing, and the first
/// time that happens (`noPlayerNoted` still false) one Info line says so.
void DispatchToListeners(const CGameEvent& event, IRpgWorld& world, CAchievements& achievements,
                         bool& noPlayerNoted);

}

#endif
