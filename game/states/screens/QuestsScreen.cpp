/*
 * Adds the quest log's own behaviour to the shared window screen: an opening effect, the map
 * window's placing, and two GUI events passed to the quest manager.
 */
#include "game/states/screens/QuestsScreen.h"

#include "game/quests/QuestManager.h"
#include "game/states/screens/ScreenCodes.h"
#include "game/states/screens/WindowScreenGame.h"
#include "game/states/screens/WorldMapScreen.h"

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

void CQuestsScreen::Prepare(TorvaneApi::IGUIWindow* sheet) { PlaceEpisodeMapWindow(windows, sheet); }

bool CQuestsScreen::OnOwnGUIEvent(int id, int widgetId)
{
    const bool viewSwitch = id == ScreenCodes::kClick && widgetId == kViewSwitch;
    const bool resolvedLine = id == ScreenCodes::kListSelection && widgetId == kResolvedList;
    // False leaves the event unclaimed; a click on the resolved list, for instance, is not a list
    // selection and ends here.
    if (!viewSwitch && !resolvedLine)
        return false;
    CQuestManager* quests = QuestManager();
    // The event belongs to this screen even when there is no quest manager to act on it.
    if (quests == nullptr)
        return true;
    windows.Guarded(viewSwitch ? "switching the view" : "showing a resolved quest", [quests, viewSwitch] {
        if (viewSwitch)
            quests->ToggleQuestView();
        else
            quests->OnResolvedQuestSelected();
    });
    return true;
}

}
