#include "game/flow/states/screens/WorldMapScreen.h"

#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreenGame.h"
#include "game/screens/windows/GameMaps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The game mode number of the first episode.
constexpr int kEpisodeMapGameMode = 8;
/// The world map's second button to the quest log.
constexpr int kQuestsButton = 1913;

}

void PlaceEpisodeMapWindow(CScreenWindows& windows, TorvaneApi::IGUIWindow* parent)
{
    const bool episode = WindowScreenGame().GetGameModeType() == kEpisodeMapGameMode;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    TorvaneApi::IGUIWindow* window = windows.Find("WorldMapWindow2");
    if (window == nullptr)
        return;
    // Shown again in the episode, so a window hidden in another game mode
    // does not stay hidden in a later game.
    if (episode)
        window->Show();
    else
        window->Hide();
    if (parent != nullptr)
        parent->AddChildWindow(window);
}

void CWorldMapScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    GameMaps().WorldMap.Show();
    PlaceEpisodeMapWindow(windows, sheet);
}

void CWorldMapScreen::CleanUp()
{
    windows.Guarded("leaving", [] { GameMaps().WorldMap.Hide(); });
}

bool CWorldMapScreen::OnOwnGUIEvent(int id, int widgetId)
{
    if (id != ScreenCodes::kClick || widgetId != kQuestsButton)
        return false;
    MoveToGameState("Quests");
    return true;
}

}
