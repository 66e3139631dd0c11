/*
 * Leaves the sheet pointer unused and has the game fill the achievements page.
 */
#include "game/flow/states/screens/AchievementsScreen.h"

#include "game/flow/states/screens/WindowScreenGame.h"

namespace Ashgrave
{

void CAchievementsScreen::Prepare(TorvaneApi::IGUIWindow*) { WindowScreenGame().FillAchievements(); }

}
