#ifndef ASHGRAVE_QUESTSSCREEN_H
#define ASHGRAVE_QUESTSSCREEN_H

// The quest log ("Quests"): the window state of the shared pattern that also
// places the episode's map window under its sheet and plays the quest log's
// opening sound effect. Entering recolours the lines and shows the selected
// one. Its view switch turns the log between the active and the resolved
// quests; a line chosen in either list shows that quest; the track box and
// the abandon button act on the chosen active quest.

#include "game/flow/states/screens/WindowScreen.h"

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
    /// The active list's GUI ID ("QuestList").
    static constexpr int kQuestList = 113;
    /// The track box's GUI ID ("TrackQuestBtn").
    static constexpr int kTrackButton = 115;
    /// The abandon button's GUI ID ("QuestsAbort").
    static constexpr int kAbortButton = 116;

    /// The shared showing, then the opening effect.
    void Enter(Core::CLogicState* previous) override;

protected:
    /// The episode's map window placed under the sheet; the lines recoloured and the selected one shown.
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The view switch, the lists' selections, the track box and the abandon button go to the quest manager.
    bool OnOwnGUIEvent(int id, int widgetId) override;
};

}

#endif
