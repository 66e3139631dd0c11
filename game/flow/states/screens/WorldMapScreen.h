#ifndef ASHGRAVE_WORLDMAPSCREEN_H
#define ASHGRAVE_WORLDMAPSCREEN_H

// The world map ("WorldMap"): the window state of the shared pattern whose
// world map record shows its map windows while it is open. The second map
// window "WorldMapWindow2" shows the story places: in the world map and in
// the quest log in the game mode "Episode1", and in the world map also
// wherever the player stands in one of its places. Besides its own tab,
// 1913 (the window's current-quest button) moves to the quest log.

#include "game/flow/states/screens/WindowScreen.h"

namespace Ashgrave
{

/// Puts "WorldMapWindow2" under `parent`, shown only in the game mode "Episode1".
void PlaceEpisodeMapWindow(CScreenWindows& windows, TorvaneApi::IGUIWindow* parent);

/// The screen of the state "WorldMap".
class CWorldMapScreen : public CWindowScreen
{
public:
    CWorldMapScreen() : CWindowScreen(kWorldMapWindow) {}

protected:
    /// The world map's windows shown, the places' map window placed (shown
    /// in "Episode1" or when it lists the current scene).
    void Prepare(TorvaneApi::IGUIWindow* sheet) override;
    /// The world map's windows hidden.
    void CleanUp() override;
    /// 1913 moves to the quest log.
    bool OnOwnGUIEvent(int id, int widgetId) override;
};

}

#endif
