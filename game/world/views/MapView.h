#ifndef ASHGRAVE_VIEWS_MAPVIEW_H
#define ASHGRAVE_VIEWS_MAPVIEW_H

// One of the game's maps (the minimap or the world map) as the world
// marks it: the scene, its units, the quests and the game mode put markers
// of a kind on it for their actors, show, hide and take them off again,
// lift its fog where the player walks and size it to the scene's picture.
// The maps of the screens implement it; the world finds both through the
// game's maps view (GameMapsView.h).
//
// Threads: the game module's update path only; the map takes the graphics
// context around every graphics call itself.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

/// The marker kinds the maps show.
enum EMinimapMarkerKind : int
{
    MINIMAP_ENEMY = 0,
    MINIMAP_TEAMMATE = 1,
    MINIMAP_NPC = 2,
    MINIMAP_PLAYER = 3,
    MINIMAP_QUEST_DESTINATION = 4,
    MINIMAP_QUEST_NEW = 5,
    MINIMAP_QUEST_REWARD = 6,
    MINIMAP_BUILDING = 9,
    MINIMAP_PICKABLE = 10,
    MINIMAP_GAME_MODE = 12,
    MINIMAP_SPAWNER = 13,
    MINIMAP_EXIT = 14,
    MINIMAP_BOARD = 15,
    MINIMAP_LOCKER = 16,
    MINIMAP_WEAPONS_TRADER = 17,
    MINIMAP_DOCTRINES_TRADER = 18,
    MINIMAP_DOCTOR = 19,
    MINIMAP_BUILDING_MATERIALS = 20
};

/// A marker a map made, as the world gets it back: a handle only, since the
/// world shows, hides and takes markers off by their actor and kind. The
/// map owns its markers; nothing deletes one through this handle.
class IMapMarker
{
protected:
    ~IMapMarker() = default;
};

/// One map, as the world marks it.
class IMapView
{
public:
    virtual ~IMapView() = default;

    // --- markers -----------------------------------------------------------------

    /// A new marker of an accepted kind for the actor; null for any other kind.
    virtual IMapMarker* AddMarker(int kind, TorvaneApi::IActor* actor) = 0;
    /// An enemy's marker, larger for ranks 1 to 3.
    virtual IMapMarker* AddEnemyMarker(TorvaneApi::IActor* unit, int rank) = 0;
    /// A teammate's or goon's marker.
    virtual IMapMarker* AddTeammateMarker(TorvaneApi::IActor* unit) = 0;
    /// A pickable item's marker.
    virtual IMapMarker* AddPickableMarker(TorvaneApi::IActor* actor) = 0;
    /// An NPC's marker and its hidden service markers; the NPC's marker.
    virtual IMapMarker* AddNPCMarkers(TorvaneApi::IActor* unit) = 0;
    /// A game-mode objective's marker.
    virtual IMapMarker* AddGameModeMarker(TorvaneApi::IActor* actor) = 0;
    /// A building's marker.
    virtual IMapMarker* AddBuildingMarker(TorvaneApi::IActor* actor) = 0;
    /// A spawner's marker.
    virtual IMapMarker* AddSpawnerMarker(TorvaneApi::IActor* actor) = 0;
    /// A map exit's marker.
    virtual IMapMarker* AddExitMarker(TorvaneApi::IActor* actor) = 0;
    /// A building materials pickup's marker; null for a pickup of any other template.
    virtual IMapMarker* AddBuildingMaterialsMarker(TorvaneApi::IActor* actor) = 0;
    /// Removes the actor's first marker, whatever its kind.
    virtual void RemoveMarker(TorvaneApi::IActor* actor) = 0;
    /// Removes the actor's first marker of that kind.
    virtual void RemoveActorMarker(int kind, TorvaneApi::IActor* actor) = 0;
    /// Removes the actor's first marker, an NPC's service markers before it.
    virtual void RemoveActorMarkers(TorvaneApi::IActor* actor) = 0;
    /// Shows or hides every marker of the kind.
    virtual void SetKindVisible(int kind, bool visible) = 0;
    /// Shows or hides the actor's markers of the kind.
    virtual void SetActorMarkerVisible(int kind, TorvaneApi::IActor* actor, bool visible) = 0;
    /// Whether the actor's markers of the kind show only where the fog is lifted.
    virtual void SetMarkerFlag(int kind, TorvaneApi::IActor* actor, bool fogDependent) = 0;
    /// Marks the actor as the quest destination.
    virtual void SetQuestTarget(TorvaneApi::IActor* actor) = 0;
    /// Forgets the quest destination and removes the actor's first marker.
    virtual void RemoveQuestTarget(TorvaneApi::IActor* actor) = 0;

    // --- the map itself --------------------------------------------------------------

    /// Lets the map show (true) or keeps it hidden (false).
    virtual void SetEnabled(bool shown) = 0;
    /// Lifts the fog under the brush centred on the world place.
    virtual void RevealArea(float x, float z) = 0;
    /// Lifts the whole fog.
    virtual void RevealAll() = 0;
    /// The extent of the scene's map picture along x.
    virtual float GetWorldSizeX() const = 0;
    /// The extent of the scene's map picture along z.
    virtual float GetWorldSizeY() const = 0;
    /// Sets the extent of the scene's map picture.
    virtual void SetWorldSize(float x, float y) = 0;
};

}

#endif
