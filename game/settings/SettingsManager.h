#ifndef ASHGRAVE_SETTINGSMANAGER_H
#define ASHGRAVE_SETTINGSMANAGER_H

// The game's options: read from the project's main.ini at start, changed by
// the options screen, written back to main.ini.

#include <string>

namespace Ashgrave
{

/// The game's options and their effects on the running engine.
class CSettingsManager
{
public:
    CSettingsManager();
    ~CSettingsManager();

    /// Reads the project directory's main.ini into the settings.
    void LoadSettings();
    /// Saves the key bindings, then writes the settings back to main.ini.
    bool SaveSettings();
    /// Applies the camera settings to the camera "MainCamera".
    void ApplyCameraSettings();
    /// The settings' step when a game starts.
    void OnGameStarted();
    /// The settings' step when a game ends.
    void OnGameEnded();
    /// A copy of the "Hardcore" setting text ("On" turns hardcore play on).
    std::string GetHardcore() const;
    /// Stores the current profile's name in the settings.
    void SetProfile(const std::string& name);
};

}

#endif
