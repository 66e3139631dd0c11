#ifndef ASHGRAVE_SCENEMAPS_H
#define ASHGRAVE_SCENEMAPS_H

// The scene's side of the game's maps: it answers what the minimap and the
// world map ask of the scene (IMinimapScene) and puts the scene's markers on
// them: the player's, the pickables', the exits', the spawners' as the scene
// is populated, the units' as they join, the game mode's objectives and the
// buildings', and takes an actor's markers off when it leaves.

#include "game/world/things/MinimapScene.h"

#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CActorScene;
class CBaseUnit;

/// The scene actor as the maps see it, and the markers it puts on them.
class CSceneMaps : public IMinimapScene
{
public:
    /// The side of that scene (not used before the scene is built).
    explicit CSceneMaps(CActorScene& theScene) : scene(theScene) {}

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
    CActorScene& scene;
};

}

#endif
