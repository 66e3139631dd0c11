#ifndef ASHGRAVE_SCENEMAPS_H
#define ASHGRAVE_SCENEMAPS_H

// The scene's side of the game's maps: it answers what the minimap and the
// world map ask of the scene (IMinimapScene) and puts the scene's markers on
// them: the player's, the pickables', the exits', the spawners' as the scene
// is populated, the units' as they join, the game mode's objectives and the
// buildings', and takes an actor's markers off when it leaves.

#include "game/world/things/MinimapScene.h"

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace TorvaneApi
{
class IActor;
class ICamera;
}

namespace Ashgrave
{

class CBaseUnit;
class CScenePathGrid;

/// What the maps' side reads of the scene actor that holds it.
class ISceneMapsHost
{
public:
    virtual ~ISceneMapsHost() = default;

    /// The unit the human player controls, or null.
    virtual CBaseUnit* GetPlayerUnit() = 0;
    /// The scene actor's own properties ("Map_minimap_settings" among them).
    virtual Core::CPropertiesCollection& GetSceneProperties() = 0;
    /// The scene's path grid, whose area the fog covers.
    virtual CScenePathGrid& GetScenePathGrid() = 0;
    /// The scene's save-file manager; null when it has none.
    virtual CLoadSaveManager* GetSaveManager() const = 0;
    /// The running game mode's number; -1 without one.
    virtual int GetGameModeType() = 0;
    /// The main camera found after the scene's load, or null.
    virtual TorvaneApi::ICamera* GetMainCamera() const = 0;
};

/// The scene actor as the maps see it, and the markers it puts on them.
class CSceneMaps : public IMinimapScene
{
public:
    /// The side of that scene (not used before the scene is built).
    explicit CSceneMaps(ISceneMapsHost& theScene) : scene(theScene) {}

    TorvaneApi::IActor* GetMapPlayer() override;
    TorvaneApi::IActor* GetMapPlayerVehicle() override;
    bool ReadMapSetting(const std::string& key, std::string& value) override;
    bool ReadSceneProperty(const std::string& name, std::string& value) override;
    float GetFogAreaSizeX() override;
    float GetFogAreaSizeZ() override;
    CLoadSaveManager* GetMapSaves() override;
    int GetMapGameMode() override;
    bool IsIntroScene() override;
    bool GetViewportSize(float& width, float& height) override;

    /// The world map's world size and reference screen size from the scene's map settings.
    void ApplyMapSettings();
    /// The player's marker on both maps.
    void AddPlayerMarkers();
    /// A pickable unit's marker on both maps.
    void AddPickableMarkers(TorvaneApi::IActor* actor);
    /// A map exit's marker on both maps.
    void AddExitMarkers(TorvaneApi::IActor* actor);
    /// A spawner's marker on both maps.
    void AddSpawnerMarkers(TorvaneApi::IActor* actor);
    /// A joining unit's markers: teammates, goons and NPCs on both maps, enemies on the minimap.
    void AddUnitMarkers(CBaseUnit* unit);
    /// A game-mode objective's marker on both maps.
    void AddGameModeMarkers(TorvaneApi::IActor* actor);
    /// A building's marker on both maps.
    void AddBuildingMarkers(TorvaneApi::IActor* actor);
    /// Takes the actor's markers off both maps.
    void RemoveActorMarkers(TorvaneApi::IActor* actor);
    /// Lets both maps show (true) or keeps them hidden (false).
    void SetMapsEnabled(bool enabled);

private:
    ISceneMapsHost& scene;
};

}

#endif
