#ifndef ASHGRAVE_VIEWS_GAMEMAPSVIEW_H
#define ASHGRAVE_VIEWS_GAMEMAPSVIEW_H

// The game's two maps as the world reaches them: the minimap in the corner
// of the running game and the world map over the minimap's fog. The
// screens own the maps and their windows for the whole game; the world
// looks them up for every step and holds none of them. The game's own view
// is the maps the screens' lookup of the maps gives now, so a test that
// hands its own maps hands this view too.

#include "game/base/FaceLookup.h"
#include "game/world/views/MapView.h"

#include <functional>

namespace Ashgrave
{

/// The game's minimap and world map, as the world marks them.
class IGameMapsView
{
public:
    virtual ~IGameMapsView() = default;
    /// The corner map with the fog of war.
    virtual IMapView& GetMinimap() = 0;
    /// The map of the whole scene, over the minimap's fog.
    virtual IMapView& GetWorldMap() = 0;
    /// The screen size the world map's layout was drawn for.
    virtual void SetWorldMapReferenceSize(float width, float height) = 0;
    /// Runs a marker step on the minimap, then on the world map, which keep
    /// their markers apart.
    virtual void OnBothMaps(const std::function<void(IMapView&)>& step) = 0;
};

template <>
IGameMapsView& CFaceLookup<IGameMapsView>::Own();

/// The game's maps to use now.
inline IGameMapsView& GameMapsView() { return CFaceLookup<IGameMapsView>::Get(); }

}

#endif
