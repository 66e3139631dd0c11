#ifndef ASHGRAVE_MINIMAPSCENE_H
#define ASHGRAVE_MINIMAPSCENE_H

// What the minimap and the world map ask of the scene they show: its player
// and the vehicle the player drives, its map settings and its "Hide_fow"
// property as text, the extent of its path grid (the fog covers it), its
// save manager, the running game mode, whether it is the intro scene, and
// the size of its main camera's viewport. The scene actor answers through
// game/actors/SceneMinimap.h; a test answers with a plain fake.

#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CLoadSaveManager;

/// The scene as the maps see it.
class IMinimapScene
{
public:
    virtual ~IMinimapScene() = default;

    /// The player's unit; null when the scene has none.
    virtual TorvaneApi::IActor* GetMapPlayer() = 0;
    /// The vehicle the player's unit drives; null when it drives none.
    virtual TorvaneApi::IActor* GetMapPlayerVehicle() = 0;
    /// The text of the key in the scene's "Map_minimap_settings"; false when there is none.
    virtual bool ReadMapSetting(const std::string& key, std::string& value) = 0;
    /// The text of the scene's own property `name`; false when there is none.
    virtual bool ReadSceneProperty(const std::string& name, std::string& value) = 0;
    /// The size along x of the scene's path grid area (the fog's extent).
    virtual float GetFogAreaSizeX() = 0;
    /// The size along z of the scene's path grid area.
    virtual float GetFogAreaSizeZ() = 0;
    /// The scene's save manager; null when the scene keeps no save.
    virtual CLoadSaveManager* GetMapSaves() = 0;
    /// The running game mode's number; -1 when no mode runs.
    virtual int GetMapGameMode() = 0;
    /// Whether the scene is the game's intro scene.
    virtual bool IsIntroScene() = 0;
    /// The actual size of the main camera's viewport in pixels; false without a camera.
    virtual bool GetViewportSize(float& width, float& height) = 0;
};

}

#endif
