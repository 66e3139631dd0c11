#ifndef ASHGRAVE_ACHIEVEMENTSSCREEN_H
#define ASHGRAVE_ACHIEVEMENTSSCREEN_H

// The achievements ("Achievements"): the window state of the shared pattern
// whose page is written afresh from the game's achievements as it opens.

#include "game/flow/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Achievements".
class CAchievementsScreen : public CWindowScreen
{
public:
    CAchievementsScreen() : CWindowScreen(kAchievementsWindow) {}

protected:
    /// The achievements written into their page.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
};

}

#endif
