#ifndef ASHGRAVE_GAMEMANAGER_H
#define ASHGRAVE_GAMEMANAGER_H

// The game singleton: the game keeps all of its state in one object,
// reached from everywhere through GetRPGGameManager. CGameManager holds what
// every game on the engine needs (the other modules' interfaces, settings,
// profiles, key bindings, the flow states, the scene-flow steps);
// CRPGGameManager adds the role-playing parts.

#include "input/KeyBindings.h"
#include "profiles/ProfilesManager.h"
#include "rpg/data/RPGTemplateManager.h"
#include "save/LoadSaveManager.h"
#include "settings/SettingsManager.h"
#include "states/GameStates.h"

#include <memory>
#include <string>

namespace Core
{
class ILog;
class INotifiable;
}

namespace TorvaneApi
{
class IGraphicsInterface;
class IPhysicsInterface;
class ISoundInterface;
class IScriptingInterface;
class ILogicInterface;
class IGUIInterface;
class IInputInterface;
}

namespace Ashgrave
{

/// The game's state and its scene-flow steps.
class CGameManager
{
public:
    CGameManager();
    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;
    virtual ~CGameManager();

    /// The graphics module's interface; null without one.
    TorvaneApi::IGraphicsInterface* GetGraphics() const { return graphics; }
    /// The physics module's interface; null without one.
    TorvaneApi::IPhysicsInterface* GetPhysics() const { return physics; }
    /// The sound module's interface; null without one.
    TorvaneApi::ISoundInterface* GetSound() const { return sound; }
    /// The scripting module's interface; null without one.
    TorvaneApi::IScriptingInterface* GetScripting() const { return scripting; }
    /// The logic module's interface; null without one.
    TorvaneApi::ILogicInterface* GetLogic() const { return logic; }
    /// The GUI interface; null without one.
    TorvaneApi::IGUIInterface* GetGUI() const { return gui; }
    /// The input interface; null without one.
    TorvaneApi::IInputInterface* GetInput() const { return input; }
    /// The game's own log ("Ashgrave.log"); null outside a running module.
    Core::ILog* GetGameLog() const { return gameLog; }
    /// Hands the game its log (not owned).
    void SetGameLog(Core::ILog* log) { gameLog = log; }

    /// The project directory ("ProjectDirectory", the project's Bin folder).
    const std::string& GetProjectDirectory() const { return projectDirectory; }
    /// Sets the project directory.
    void SetProjectDirectory(const std::string& folder) { projectDirectory = folder; }
    /// True while the game runs inside the editor.
    bool IsEditorMode() const { return editorMode; }
    /// True while the game is paused.
    bool IsPaused() const { return paused; }
    /// The current profile's name.
    const std::string& GetProfile() const { return profileName; }
    /// Sets the profile name here and in the settings.
    void SetProfile(std::string name);
    /// A copy of the current difficulty name ("Normal" unless set).
    std::string GetDifficulty() const { return difficulty; }
    /// Sets the difficulty name.
    void SetDifficulty(const std::string& name) { difficulty = name; }
    /// The lower-case file name of the last loaded scene.
    const std::string& GetCurrentSceneName() const { return currentSceneName; }

    /// The settings.
    CSettingsManager& GetSettings() { return settings; }
    /// The profiles.
    CProfilesManager& GetProfiles() { return profiles; }
    /// The key bindings.
    CKeyBindings& GetKeyBindings() { return keyBindings; }
    /// The game flow states.
    CGameStates& GetGameStates() { return gameStates; }

protected:
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    TorvaneApi::ISoundInterface* sound = nullptr;
    TorvaneApi::IScriptingInterface* scripting = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IGUIInterface* gui = nullptr;
    TorvaneApi::IInputInterface* input = nullptr;
    Core::INotifiable* notifiable = nullptr;
    Core::ILog* gameLog = nullptr;
    CKeyBindings keyBindings;
    bool editorMode = false;
    std::string projectDirectory;
    bool running = false;
    std::string profileName = "Default";
    CGameStates gameStates;
    bool paused = false;
    CSettingsManager settings;
    std::string currentSceneName;
    std::string difficulty = "Normal";
    CProfilesManager profiles;
};

/// The game singleton with the role-playing parts.
class CRPGGameManager : public CGameManager
{
public:
    CRPGGameManager();
    ~CRPGGameManager() override;

    /// The manager of the game save file.
    CLoadSaveManager& GetGameSaveManager() { return *gameSaveManager; }
    /// The RPG templates and the game settings record.
    CRPGTemplateManager& GetTemplates() { return templates; }

private:
    std::unique_ptr<CLoadSaveManager> gameSaveManager;
    CRPGTemplateManager templates;
};

/// The one game singleton, built on first use.
CRPGGameManager& GetRPGGameManager();

}

#endif
