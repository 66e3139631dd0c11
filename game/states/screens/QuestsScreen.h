#ifndef ASHGRAVE_QUESTSSCREEN_H
#define ASHGRAVE_QUESTSSCREEN_H

// The quest log ("Quests"): the window state of the shared pattern that also
// places the episode's map window under its sheet and plays the quest log's
// opening sound effect. Its view switch turns the log between the active
// and the resolved quests, and a line chosen in the resolved list shows
// that quest.

#include "game/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// The screen of the state "Quests".
class CQuestsScreen : public CWindowScreen
{
public:
    CQuestsScreen() : CWindowScreen(kQuestsWindow) {}

    /// The view switch's GUI ID ("QuestState", and "QuestToggleActive" while shown).
    static constexpr int kViewSwitch = 1077;
    /// The resolved list's GUI ID ("QuestListHidden").
    static constexpr int kResolvedList = 1076;

    /// The shared showing, then the opening effect.
    void Enter(Core::CLogicState* previous) override;

protected:
    /// The episode's map window placed under the sheet.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The view switch and the resolved list's selection go to the quest manager.
    bool OnOwnGUIEvent(int id, int widgetId) override;
};

}

#endif
