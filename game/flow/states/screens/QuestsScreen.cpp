/*
 * Connects the quest log's window to the quest manager, which does the actual work on the quests.
 * Prepare refreshes the lines as the log is set up, and OnOwnGUIEvent looks up each GUI event in a
 * table and calls the matching manager method. Both go through the windows' Guarded call with a
 * text naming the action, and both do without a quest manager when there is none.
 */
#include "game/flow/states/screens/QuestsScreen.h"

#include "game/world/quests/QuestManager.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/flow/states/screens/WorldMapScreen.h"

namespace Ashgrave
{

namespace
{

/// "EffectQuestLogOpen".
constexpr int kQuestLogOpenEffect = 163;

}

void CQuestsScreen::Enter(Core::CLogicState* previous)
{
    CWindowScreen::Enter(previous);
    WindowScreenGame().SpawnEffect(kQuestLogOpenEffect);
}

void CQuestsScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    PlaceEpisodeMapWindow(windows, sheet);
    // The lines take their colours for the player's level now, and the
    // selected line's page and tracked box are shown again.
    if (CQuestManager* quests = QuestManager())
        windows.Guarded("refreshing the quest lines", [quests] {
            quests->RecolourQuestLines();
            quests->SelectQuestLine();
        });
}

bool CQuestsScreen::OnOwnGUIEvent(int id, int widgetId)
{
    // What the quest log's own windows ask of the quest manager.
    struct SQuestAction
    {
        int event;
        int widgetId;
        const char* what;
        // A row can name only manager methods that take no arguments and return nothing, so what
        // was chosen is not passed along.
        void (CQuestManager::*action)();
    };
    static const SQuestAction kActions[] = {
        {ScreenCodes::kClick, kViewSwitch, "switching the view", &CQuestManager::ToggleQuestView},
        {ScreenCodes::kListSelection, kResolvedList, "showing a resolved quest", &CQuestManager::OnResolvedQuestSelected},
        {ScreenCodes::kListSelection, kQuestList, "showing the chosen quest", &CQuestManager::SelectQuestLine},
        {ScreenCodes::kToggle, kTrackButton, "tracking the chosen quest", &CQuestManager::ToggleTracking},
        {ScreenCodes::kClick, kAbortButton, "abandoning the chosen quest", &CQuestManager::AbortCurrentQuest},
    };
    for (const SQuestAction& action : kActions)
    {
        // Event and widget must both match: a selection (56) in list 113 shows the chosen quest,
        // while a click (44) on the same list matches no row.
        if (action.event != id || action.widgetId != widgetId)
            continue;
        if (CQuestManager* quests = QuestManager())
            windows.Guarded(action.what, [quests, &action] { (quests->*action.action)(); });
        // The event counts as handled even without a quest manager, since the widget belongs to
        // this screen.
        return true;
    }
    // False tells the caller that the event is not one of the quest log's own.
    return false;
}

}
