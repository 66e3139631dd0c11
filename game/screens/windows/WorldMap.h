#ifndef ASHGRAVE_WORLDMAP_H
#define ASHGRAVE_WORLDMAP_H

// The world map: the large map of the current scene the player opens over
// the game. It is the minimap's marker machinery drawn differently: the
// whole scene picture in a square panel in the middle of the screen
// (overlay "Dedaro/Map", panel "Dedaro/MapPanel"), every marker placed
// relative to the world origin with no distance limit, and the player's own
// icon turning with the player. It has no fog of its own: it shows the
// minimap's texture "FogOfWar" and asks the minimap's mask whether a place
// is explored.
//
// The inherited quest-arrow element holds the player's own marker element
// here, and the arrow's texture unit that of the player's icon.

#include "game/screens/windows/Minimap.h"

namespace Ashgrave
{

/// The world map of the current scene.
class CGameMap : public CGameMinimap
{
public:
    /// A map whose fog is the mask of `fogOwner` (the game's minimap).
    explicit CGameMap(const CGameMinimap& fogOwner);

    /// Finds the overlay and its panel; no arrow and no fog texture of its own.
    void CreateWindows() override;
    /// Fits the panel to the screen and the scene into the panel, places
    /// the map's GUI frame around it (its close button stays in its panel), hides the map.
    void LoadSceneSettings(IMinimapScene* scene) override;
    /// The minimap's release, then the player unit and its icon are forgotten.
    void Release() override;
    /// The minimap's reset, then the player unit and its icon are forgotten.
    void Reset() override;
    /// A destination marker for the actor; the map shows no arrow.
    void SetQuestTarget(TorvaneApi::IActor* actor) override;
    /// Forgets the destination and removes the actor's first marker.
    void RemoveQuestTarget(TorvaneApi::IActor* actor) override;
    /// Puts the named texture into texture unit 0 of "Dedaro/Map".
    void SetMapTexture(const std::string& name) override;
    /// The minimap's marker; the player's gets the map's player icon.
    CMinimapMarker* AddMarker(int kind, TorvaneApi::IActor* actor) override;
    /// Places the marker's element relative to the world origin.
    void UpdateMarkerPosition(CMinimapMarker* marker) override;

    /// Sets the screen size the map layout was drawn for.
    void SetReferenceScreenSize(float width, float height);
    /// Actual screen width over the reference width.
    float GetScreenScaleX() const { return screenScaleX; }
    /// Actual screen height over the reference height.
    float GetScreenScaleY() const { return screenScaleY; }

protected:
    /// Every frame: the player icon's turn (the map has no view of its own to move).
    void FrameStep(TorvaneApi::IGraphicsInterface& graphics) override;
    /// Every marker, over the minimap's fog, with no distance limit.
    void RefreshStep() override;

private:
    /// Turns the player's icon with the player's facing.
    void TurnPlayerIcon();

    const CGameMinimap& fog;             ///< the mask the markers ask
    float referenceWidth = 791.0f;       ///< screen size the layout was drawn for
    float referenceHeight = 550.0f;
    float screenScaleX = 1.0f;
    float screenScaleY = 1.0f;
};

}

#endif
