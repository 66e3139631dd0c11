#ifndef ASHGRAVE_QUESTSSCREEN_H
#define ASHGRAVE_QUESTSSCREEN_H

// The quest log ("Quests"): the window state of the shared pattern that also
// places the episode's map window under its sheet and plays the quest log's
// opening sound effect. The quests it lists and their buttons are not in
// the game yet: the log opens, closes and pauses.

#include "game/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Quests".
class CQuestsScreen : public CWindowScreen
{
public:
    CQuestsScreen() : CWindowScreen(kQuestsWindow) {}

    /// The shared showing, then the opening effect.
    void Enter(Core::CLogicState* previous) override;

protected:
    /// The episode's map window placed under the sheet.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
};

}

#endif
