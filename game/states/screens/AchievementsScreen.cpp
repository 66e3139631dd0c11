/*
 * Fills the achievements through the window screens' shared game face when the window is prepared;
 * the sheet passed in is not used.
 */
#include "game/states/screens/AchievementsScreen.h"

#include "game/states/screens/WindowScreenGame.h"

namespace Ashgrave
{

void CAchievementsScreen::Prepare(TorvaneApi::IGUIWindow*) { WindowScreenGame().FillAchievements(); }

}
