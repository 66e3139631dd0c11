#include "game/states/screens/QuestsScreen.h"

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

}
