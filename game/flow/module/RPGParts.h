#ifndef ASHGRAVE_RPGPARTS_H
#define ASHGRAVE_RPGPARTS_H

// The role-playing parts of the game singleton as its scene-flow steps reach
// them: the GUI set-up and fonts, the world map and the minimap, the quests
// and the journal, the achievements, the character and the dialog windows,
// the party list, the HUD and the world map window. Each step here is what
// the game manager asks of them at one of its own steps, in its order.

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The role-playing parts, step by step.
class IRPGParts
{
public:
    virtual ~IRPGParts() {}

    /// The game's GUI fonts, before a project load.
    virtual void LoadGUIFonts() = 0;
    /// Creates the game's windows, after a project load, before the states are built.
    virtual void SetupGUI() = 0;
    /// The windows of the maps, the HUD and the world map window.
    virtual void Initialize() = 0;
    /// The quests, the journal, the world map window and the achievements meet the scene.
    virtual void OnSceneLoaded(const std::string& sceneName) = 0;
    /// The world map window marks the scene as the current location (a game starts).
    virtual void SetCurrentLocation(const std::string& sceneName) = 0;
    /// The minimap prepares for the scene (a game starts).
    virtual void PrepareForScene() = 0;
    /// The minimap's and the map's scene settings, after the scene set itself up.
    virtual void LoadSceneSettings() = 0;
    /// The quest board fills.
    virtual void OnGameStartedHook() = 0;
    /// The HUD, the maps, the quests and the party let go of the scene.
    virtual void OnSceneUnloaded() = 0;
    /// The maps reset, the quests and the party clear, the location windows go.
    virtual void PrepareSceneLoad() = 0;
    /// The maps reset and the location windows go.
    virtual void EndGame() = 0;
    /// The maps, the quests, the HUD and the world map window, every unpaused frame.
    virtual void Update(std::uint64_t elapsedMilliseconds) = 0;
};

}

#endif
