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

/// Puts "WorldMapWindow2" under `parent`, shown or hidden.
void PlaceMapWindow(CScreenWindows& windows, TorvaneApi::IGUIWindow* parent, bool shown)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    TorvaneApi::IGUIWindow* window = windows.Find("WorldMapWindow2");
    if (window == nullptr)
        return;
    // Shown again where it shows, so a window hidden in another game mode
    // does not stay hidden in a later game.
    if (shown)
        window->Show();
    else
        window->Hide();
    if (parent != nullptr)
        parent->AddChildWindow(window);
}

}

void PlaceEpisodeMapWindow(CScreenWindows& windows, TorvaneApi::IGUIWindow* parent)
{
    PlaceMapWindow(windows, parent, WindowScreenGame().GetGameModeType() == kEpisodeMapGameMode);
}

void CWorldMapScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    GameMaps().WorldMap.Show();
    // The places are the project's story scenes, played in any story mode:
    // the world map shows them wherever the player stands in one. The quest
    // log keeps the episode's rule, its window standing where the map would.
    IWindowScreenGame& game = WindowScreenGame();
    PlaceMapWindow(windows, sheet, game.GetGameModeType() == kEpisodeMapGameMode || game.IsSceneOnWorldMap());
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
