#ifndef ASHGRAVE_GAMERPGPARTS_H
#define ASHGRAVE_GAMERPGPARTS_H

// The role-playing parts at the game manager's scene-flow steps. The GUI
// set-up goes to the GUI callback and the maps' steps to the game's maps.

#include "game/flow/module/RPGParts.h"

#include <string>

namespace Ashgrave
{

/// The role-playing parts at the game's scene-flow steps.
class CGameRPGParts : public IRPGParts
{
public:
    CGameRPGParts();
    ~CGameRPGParts() override;

    /// The GUI callback's fonts and cursor.
    void LoadGUIFonts() override;
    /// The GUI callback's scheme, layouts and menu windows.
    void SetupGUI() override;
    /// The maps' windows.
    void Initialize() override;
    /// The world map window dims the locations but the player's, the quest
    /// manager builds the scene's quests and the journal empties for it.
    void OnSceneLoaded(const std::string& sceneName) override;
    /// Keeps the scene's name for the maps' current location.
    void SetCurrentLocation(const std::string& sceneName) override;
    /// The maps prepare for the current scene.
    void PrepareForScene() override;
    /// The maps read the current scene's settings.
    void LoadSceneSettings() override;
    /// The quest board gets its first quests.
    void OnGameStartedHook() override;
    /// The maps let the scene go, the quests and the party list clear.
    void OnSceneUnloaded() override;
    /// The maps reset, the quests and the party list clear.
    void PrepareSceneLoad() override;
    /// The maps reset.
    void EndGame() override;
    /// A frame of the maps and the quests.
    void Update(std::uint64_t elapsedMilliseconds) override;

private:
    std::string locationScene; ///< the scene the game starts in, for the maps
};

}

#endif
