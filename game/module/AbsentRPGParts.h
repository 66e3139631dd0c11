#ifndef ASHGRAVE_ABSENTRPGPARTS_H
#define ASHGRAVE_ABSENTRPGPARTS_H

// The role-playing parts while the game has none of them: every step does
// nothing, and the first step that reaches a part says so in the game log,
// one line per part. The GUI set-up is the game's own already: its steps go
// to the GUI callback.

#include "game/module/RPGParts.h"

#include <set>
#include <string>

namespace Ashgrave
{

/// The role-playing parts the game does not have: steps that do nothing but note it.
class CAbsentRPGParts : public IRPGParts
{
public:
    CAbsentRPGParts();
    ~CAbsentRPGParts() override;

    /// The GUI callback's fonts and cursor.
    void LoadGUIFonts() override;
    /// The GUI callback's scheme, layouts and menu windows.
    void SetupGUI() override;
    /// Notes the maps, the HUD, the world map window and the character window.
    void Initialize() override;
    /// Notes the quests, the journal, the world map window and the achievements.
    void OnSceneLoaded(const std::string& sceneName) override;
    /// Notes the world map window.
    void SetCurrentLocation(const std::string& sceneName) override;
    /// Notes the maps.
    void PrepareForScene() override;
    /// Notes the maps.
    void LoadSceneSettings() override;
    /// Notes the quests.
    void OnGameStartedHook() override;
    /// Notes the HUD, the maps, the quests and the party.
    void OnSceneUnloaded() override;
    /// Notes the maps, the quests, the party and the world map window.
    void PrepareSceneLoad() override;
    /// Notes the maps and the world map window.
    void EndGame() override;
    /// Notes the maps, the quests, the HUD and the world map window.
    void Update(std::uint64_t elapsedMilliseconds) override;

private:
    /// One Info line the first time the part is reached.
    void Note(const char* part);

    std::set<std::string> noted;   ///< parts already reported
};

}

#endif
