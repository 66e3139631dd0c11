#ifndef ASHGRAVE_GAMEMANAGER_H
#define ASHGRAVE_GAMEMANAGER_H

// The game singleton: the game keeps its state in one object. The module
// and the flow states, which drive it, reach it through GetRPGGameManager;
// every other part reaches only the small face it needs (its log, the
// project's place, the other modules' interfaces, the current scene, the
// options, ...), which the singleton implements and FaceLookup.h finds.
// CGameManager holds what every game on the engine needs (the other
// modules' interfaces, settings, profiles, key bindings, the flow states,
// the scene-flow steps); CRPGGameManager adds the role-playing parts.
//
// This header includes no room above the manager (states, module, actors,
// GUI): what it owns of them it holds by pointer, built in its source.
//
// Threads: the steps run on the module's thread (the core library's main
// loop). The input callbacks run on the graphics thread: they only queue
// copies (PostKeyEvent, PostMouseEvent, PostGUIEvent) through the GUI event
// hand-over, and Update hands the copies to the flow states in firing order.
// Every GUI call is made inside the GUI's render section, every Ogre call
// inside the graphics interface's.

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GUIHost.h"
#include "game/base/GameLog.h"
#include "game/base/GameCamera.h"
#include "game/base/GamePause.h"
#include "game/base/ModuleInterfaces.h"
#include "game/base/ProjectPlace.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/InputEventCopy.h"
#include "game/base/input/InputReceiver.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/quests/QuestRewardQueue.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/SceneRpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace Core
{
class ILog;
class INotifiable;
}

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CGameRPGParts;
class CAshgraveKeyboardInputCallback;
class CAshgraveMouseInputCallback;
class CGameEvent;
class CGameStates;
class CGUICallback;
class IGameScene;
class IRPGParts;

/// The game's state and its scene-flow steps; the faces the game's parts
/// reach it through.
class CGameManager : public IGameLog,
                     public IProjectPlace,
                     public IEngineApis,
                     public ICurrentScene,
                     public IGameSettings,
                     public IGameProfiles,
                     public IInputReceiver,
                     public IGameKeyBindings,
                     public IGameDifficulty,
                     public IGUIHost,
                     public IGamePause,
                     public IGameCamera
{
public:
    CGameManager();
    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;
    ~CGameManager() override;

    // --- the scene-flow steps the module drives ---------------------------

    /// After a scene load: names the scene, finds its actor, parks the
    /// camera, moves the flow states by the scene start mode; running.
    virtual void OnSceneLoaded(bool editor, const std::string& archive);
    /// After every project load: input, save manager, GUI, states, camera, shadows, compositors, profiles.
    virtual void Initialize(bool editor);
    /// Before a scene load: ends the game (outside the editor); no scene.
    virtual void OnSceneUnloaded(const std::string& archive);
    /// Before a project load: the game save manager leaves its own list.
    virtual void PrepareSceneLoad();
    /// Ends the game and releases the flow states.
    virtual void EndGame();
    /// The last step of a game start (nothing here).
    virtual void OnGameStartedHook();
    /// One frame: the queued input, then the flow states and the GUI's time pulse while running.
    virtual void Update(std::uint64_t elapsedMilliseconds);
    /// Loads the current profile's game file of the scene's mode.
    virtual void LoadGame(bool force);
    /// Saves the current profile's game file of the scene's mode.
    virtual void SaveGame(bool force);

    // --- requests and steps other parts call ------------------------------

    /// Asks the core library to load (command: the scene flags, 0x42 by path)
    /// or save a scene; 1 without a notification handler, else on load the
    /// start event's post result, on save 0.
    int SerializeScene(const char* path, bool load, std::int16_t command);
    /// Pauses (true) or resumes the game: physics worlds, animations, particles.
    void PauseGame(bool pause);
    /// The start of a game (the start event): the scene sets up, the game loads, input reaches the states.
    void OnGameStarted();
    /// The end of a game (the stop event): the game saves, the scene lets go; paused.
    void OnGameEnded();
    /// Posts the quit event; `failed` marks it as ending the engine after a
    /// fatal error (logged by the caller), so the host ends as a failure.
    void PostQuit(bool failed = false);
    /// Stores the camera mode and its distances (modes 1, 2, 3; others only stored).
    void SetCameraMode(std::int16_t mode) override;
    /// Passes the distances to the scene player's bird's-eye controller.
    void ApplyCameraMode() override;
    /// The stored distances: height, second height, horizontal, behind.
    std::array<float, 4> GetCameraDistances() const override;
    /// Stores the four distances (GetCameraDistances' order).
    void SetCameraDistances(const std::array<float, 4>& distances) override;
    /// The loading picture a random value chooses (value modulo 8; no picture carries the number 3).
    static const char* LoadingPicture(int randomValue);

    // --- input from the graphics thread ------------------------------------

    /// Queues a key event copy for the next Update (any thread).
    void PostKeyEvent(const SKeyEvent& event);
    /// Queues a mouse event copy for the next Update (any thread).
    void PostMouseEvent(const SMouseEvent& event);
    /// Queues a GUI event (its id and the window's ID) for the next Update (any thread).
    void PostGUIEvent(int id, int widgetId) override;
    /// Hands a key event copy to the flow states now (the scene actor inside the editor).
    void ReceiveKeyEvent(const SKeyEvent& event) override;
    /// Hands a mouse event copy to the flow states now (the scene actor inside the editor).
    void ReceiveMouseEvent(const SMouseEvent& event) override;

    // --- what the module sets ---------------------------------------------

    /// Takes the other modules' API objects.
    void SetInterfaces(const SModuleInterfaces& found);
    /// The module's notification handler, through which every game event is posted.
    void SetNotifiable(Core::INotifiable* handler) { notifiable = handler; }
    /// Sets the editor mode.
    void SetEditorMode(bool editor) { editorMode = editor; }
    /// The role-playing parts the steps reach (not owned; null: the absent ones).
    void SetParts(IRPGParts* theParts);
    /// The role-playing parts the steps reach.
    IRPGParts& GetParts() { return *parts; }

    // --- accessors ---------------------------------------------------------

    /// The graphics module's interface; null without one.
    TorvaneApi::IGraphicsInterface* GetGraphics() const override { return modules.graphics; }
    /// The physics module's interface; null without one.
    TorvaneApi::IPhysicsInterface* GetPhysics() const override { return modules.physics; }
    /// The sound module's interface; null without one.
    TorvaneApi::ISoundInterface* GetSound() const override { return modules.sound; }
    /// The scripting module's interface; null without one.
    TorvaneApi::IScriptingInterface* GetScripting() const override { return modules.scripting; }
    /// The logic module's interface; null without one.
    TorvaneApi::ILogicInterface* GetLogic() const override { return modules.logic; }
    /// The GUI interface; null without one.
    TorvaneApi::IGUIInterface* GetGUI() const override { return modules.gui; }
    /// The input interface; null without one.
    TorvaneApi::IInputInterface* GetInput() const override { return modules.input; }
    /// The notification handler; null outside a running module.
    Core::INotifiable* GetNotifiable() const { return notifiable; }
    /// The game's own log ("Ashgrave.log"); null outside a running module.
    Core::ILog* GetGameLog() const override { return gameLog; }
    /// Hands the game its log (not owned).
    void SetGameLog(Core::ILog* log) { gameLog = log; }
    /// Hands the game the graphics interface (not owned; null: none).
    void SetGraphics(TorvaneApi::IGraphicsInterface* api) { modules.graphics = api; }
    /// Hands the game the sound interface (not owned; null: none).
    void SetSound(TorvaneApi::ISoundInterface* api) { modules.sound = api; }
    /// Hands the game the input interface (not owned; null: none).
    void SetInput(TorvaneApi::IInputInterface* api) { modules.input = api; }

    /// The project directory ("ProjectDirectory", the project's Bin folder).
    const std::string& GetProjectDirectory() const override { return projectDirectory; }
    /// Sets the project directory.
    void SetProjectDirectory(const std::string& folder) { projectDirectory = folder; }
    /// True while the game runs inside the editor.
    bool IsEditorMode() const override { return editorMode; }
    /// True once a scene was loaded: the flow states are updated.
    bool IsRunning() const { return running; }
    /// True while the game is paused.
    bool IsPaused() const override { return paused; }
    /// The start-up profile's name, which the settings and the graphics
    /// detail take; the saves follow the player's profile (GetProfiles).
    const std::string& GetProfile() const { return profileName; }
    /// A copy of the graphics detail profile ("Default", then the module's "Profile").
    std::string GetDetailProfile() const { return profileName; }
    /// Sets the profile name here and in the settings.
    void SetProfile(std::string name);
    /// A copy of the current difficulty name ("Normal" unless set).
    std::string GetDifficulty() const override { return difficulty; }
    /// Sets the difficulty name.
    void SetDifficulty(const std::string& name) override { difficulty = name; }
    /// The lower-case file name of the last loaded scene.
    const std::string& GetCurrentSceneName() const override { return currentSceneName; }
    /// The intro scene's file name ("intro2.scs"): no game is loaded or saved there.
    const std::string& GetIntroScene() const override { return introScene; }
    /// The loaded scene's actor "Scene"; null between scenes.
    TorvaneApi::IActor* GetCurrentScene() const override { return currentScene; }
    /// Whether a scene actor is current; safe to ask from any thread (the
    /// physics thread's contacts ask it while the logic thread changes scenes).
    bool HasCurrentScene() const { return sceneCurrent.load(std::memory_order_acquire); }
    /// The game's side of the scene actor; null without a scene or when the actor has none.
    IGameScene* GetGameScene() const override;
    /// Forgets the current scene when it is `scene` (its factory is taking it down).
    void ForgetScene(const TorvaneApi::IActor* scene) override;
    /// Makes the actor the current scene, for the game and for the settings.
    void AdoptScene(TorvaneApi::IActor* scene) override { SetCurrentScene(scene); }
    /// The current scene actor's unit face, found when the scene was set.
    IUnitScene* GetUnitScene() const override { return unitScene; }
    /// The scene start mode (0-9) the next OnSceneLoaded reads.
    int GetSceneStartMode() const override { return sceneStartMode; }
    /// Sets the scene start mode before a scene load request.
    void SetSceneStartMode(int mode) { sceneStartMode = mode; }
    /// Whether the "StoryBoard" state starts with its story text (set before moving there).
    bool GetStoryBoardStart() const { return storyBoardStart; }
    /// Sets or clears the "StoryBoard" start flag (the state clears it once read).
    void SetStoryBoardStart(bool start) { storyBoardStart = start; }
    /// The widget id whose action waits for the confirmation window's answer.
    int GetPendingAction() const { return pendingAction; }
    /// Stores the widget id whose action waits for the confirmation window's answer.
    void SetPendingAction(int widgetId) { pendingAction = widgetId; }
    /// While true the game-event dispatcher hands nothing on.
    bool AreGameEventsBlocked() const { return gameEventsBlocked; }
    /// The camera mode.
    std::int16_t GetCameraMode() const override { return cameraMode; }
    /// The camera's horizontal distance, behind distance and height.
    float GetCameraHorizontalDistance() const { return cameraHorizontalDistance; }
    /// The camera's distance behind the player.
    float GetCameraBehindDistance() const { return cameraBehindDistance; }
    /// The camera's height.
    float GetCameraHeight() const { return cameraHeight; }

    /// The settings.
    CSettingsManager& GetSettings() override { return settings; }
    /// The profiles.
    CProfilesManager& GetProfiles() override { return profiles; }
    /// The key bindings.
    CKeyBindings& GetKeyBindings() override { return keyBindings; }
    /// The game flow states.
    CGameStates& GetGameStates();
    /// The keyboard callback.
    CAshgraveKeyboardInputCallback& GetKeyboardCallback();
    /// The mouse callback.
    CAshgraveMouseInputCallback& GetMouseCallback();
    /// The receiver of the game's GUI events and keeper of its menu windows.
    CGUICallback& GetGUICallback();

protected:
    /// The manager of the game save file; null in the base.
    virtual CLoadSaveManager* GetGameSaveManagerOrNull() { return nullptr; }

private:
    /// Binds the game's keys to the "Keyboard" listener and sets both input callbacks.
    void SetUpInput();
    /// Switches shadows off for the game's render queue groups.
    void SwitchQueueShadowsOff();
    /// Adds and enables the game's compositors on the main camera's viewport.
    void AddCompositors();
    /// Sets the loading picture on "Overlay/Loading" (a Warning when it is missing).
    void ShowLoadingPicture(const char* picture);
    /// Finds the scene actor and parks the main camera; null scene on failure.
    void FindSceneAndParkCamera();
    /// Makes the actor the current scene, for the game and for the settings.
    void SetCurrentScene(TorvaneApi::IActor* scene);
    /// Moves the flow states by the scene start mode (or to "GameRuntime" in the editor).
    void MoveByStartMode(bool editor);
    /// Deletes the current profile's story saves.
    void DeleteStorySaves();
    /// The folder above the project directory, where "Common" lies.
    std::string ParentFolder() const;
    /// The current player profile's save folder below the parent folder;
    /// empty (one Warning) for a profile name that cannot name a folder.
    std::string ProfileSaveFolder();
    /// The scene's game file path, or empty when this load or save is skipped.
    std::string GameFilePath(bool load, bool force);
    /// Posts a plain event (id -1) of the type through the notification handler.
    int PostPlainEvent(unsigned int type);
    /// One Warning line the first time a text is reported, in the game log.
    void WarnOnce(const std::string& text);
    /// A Warning line in the game log.
    void Warn(const std::string& text) const;

    SModuleInterfaces modules;   ///< the other modules' API objects the module handed over
    Core::INotifiable* notifiable = nullptr;
    Core::ILog* gameLog = nullptr;
    std::unique_ptr<CGameRPGParts> absentParts;   ///< the parts while the module handed none
    IRPGParts* parts = nullptr;                     ///< the parts the steps reach; never null
    std::unique_ptr<CAshgraveKeyboardInputCallback> keyboardCallback;
    std::unique_ptr<CAshgraveMouseInputCallback> mouseCallback;
    std::unique_ptr<CGUICallback> guiCallback;
    CKeyBindings keyBindings;
    float cameraHeight = 10.0f;
    float cameraHeight2 = 10.0f;
    float cameraHorizontalDistance = 3.0f;
    float cameraBehindDistance = 5.0f;
    std::int16_t cameraMode = 0;
    bool editorMode = false;
    TorvaneApi::IActor* currentScene = nullptr;
    std::atomic<bool> sceneCurrent{false};   ///< currentScene != nullptr, for other threads
    IUnitScene* unitScene = nullptr;         ///< currentScene's unit face, set with it
    std::string projectDirectory;
    bool running = false;
    std::string profileName = "Default";
    std::unique_ptr<CGameStates> gameStates;
    bool paused = false;
    CSettingsManager settings;
    std::string currentSceneName;
    std::string difficulty = "Normal";
    bool gameEventsBlocked = false;
    std::string introScene = "intro2.scs";
    CProfilesManager profiles;
    int sceneStartMode = 0;
    bool storyBoardStart = false;
    int pendingAction = 0;
    bool statesBuilt = false;
    /// The paths of the last scene requests: the core library reads a
    /// request's archive when it delivers it, frames later.
    std::string requestedScenes[8];
    unsigned int nextRequest = 0;
    std::uint64_t inputChannel;   ///< the hand-over channel of the input copies
    std::set<std::string> warned;
};

/// The game singleton with the role-playing parts.
class CRPGGameManager : public CGameManager,
                        public IRpgGame,
                        public IPlayerHUDAccess,
                        public ICharacterWindow,
                        public IQuestManagerAccess
{
public:
    CRPGGameManager();
    ~CRPGGameManager() override;

    /// The base steps, then the role-playing parts' windows and the templates.
    void Initialize(bool editor) override;
    /// The base steps, then the quests, journal, world map window, and the achievements' thresholds last.
    void OnSceneLoaded(bool editor, const std::string& archive) override;
    /// The HUD, maps, quests and party let go, then the base steps.
    void OnSceneUnloaded(const std::string& archive) override;
    /// The maps, quests, party and location windows reset, then the base step.
    void PrepareSceneLoad() override;
    /// The maps and location windows reset, then the base steps.
    void EndGame() override;
    /// The missing-player note is armed again and the quest board fills.
    void OnGameStartedHook() override;
    /// Unless paused the role-playing parts update, then the base update.
    void Update(std::uint64_t elapsedMilliseconds) override;

    /// The manager of the game save file.
    CLoadSaveManager& GetGameSaveManager() { return *gameSaveManager; }
    /// The RPG templates and the game settings record.
    CRPGTemplateManager& GetTemplates() override { return templates; }
    /// The game around the role-playing records (the scene, the HUD, effects).
    IRpgWorld& GetRpgWorld() override { return *rpgWorld; }
    /// Sets the game around the role-playing records (null: the world over the current scene).
    void SetRpgWorld(IRpgWorld* world) { rpgWorld = world != nullptr ? world : &sceneRpgWorld; }
    /// The one random source of the role-playing rules.
    CRpgRandom& GetRandom() override { return random; }
    /// Hands a game event to every listener in a fixed order; nothing while events are blocked.
    void DispatchGameEvent(const CGameEvent* event) override;
    /// The achievements of the current game.
    CAchievements& GetAchievements() override { return achievements; }
    /// The manager of the game save file.
    CLoadSaveManager* GetGameSaves() override { return gameSaveManager.get(); }
    /// The player's heads-up display.
    CPlayerHUD& GetPlayerHUD() { return playerHUD; }
    /// Runs `step` on the HUD inside the GUI's render section when the HUD
    /// is built on the GUI the game has now; nothing otherwise (no screen
    /// yet, or the GUI it was built on has gone).
    void WithPlayerHUD(const std::function<void(CPlayerHUD&)>& step) override;
    /// The character window's record, one for the game's whole life.
    CCharacterGUI& GetCharacterGUI() override { return *characterGUI; }
    /// The GUI goes before the game's records: the in-game screen, the
    /// character window and the world map window let go of its windows and
    /// pulses without a call to them.
    void ForgetGuiWindows();
    /// The player's journal, emptied at every scene load.
    CJournalManager& GetJournal() { return journal; }
    /// The game's quest manager; null only while the game is destroyed.
    CQuestManager* GetQuestManager() override { return questManager.get(); }
    /// The reward notices of finished quests waiting for the reward window.
    CQuestRewardQueue& GetQuestRewards() { return questRewards; }

protected:
    CLoadSaveManager* GetGameSaveManagerOrNull() override { return gameSaveManager.get(); }

private:
    CRPGTemplateManager templates;
    CSceneRpgWorld sceneRpgWorld;
    IRpgWorld* rpgWorld = &sceneRpgWorld;
    CRpgRandom random;
    std::unique_ptr<CLoadSaveManager> gameSaveManager;
    /// A second, empty save manager: built with the game and released after the
    /// game save manager; nothing registers with it or reads or writes through it.
    std::unique_ptr<CLoadSaveManager> secondSaveManager;
    CAchievements achievements;             ///< counted from the game events, reset at the main menu
    bool noPlayerNoted = false;             ///< the skipped unit listeners were reported this game
    CPlayerHUD playerHUD;                   ///< the in-game screen, built by Initialize
    std::unique_ptr<CCharacterGUI> characterGUI; ///< the character window's record; its windows come from the GUI's builder
    CJournalManager journal;                ///< the player's journal; its list windows come from the GUI's builder
    std::unique_ptr<CQuestManager> questManager; ///< the game's quests, one manager for the game's whole life
    CQuestRewardQueue questRewards;          ///< the reward notices the reward window shows one at a time

    /// Builds the in-game screen on the HUD sheet unless the GUI holds it from a build before.
    void BuildPlayerHUD();
    /// Whether the HUD's screen is built on the current GUI; a screen of
    /// another GUI (or of none) is released first.
    bool IsPlayerHUDOnCurrentGUI();
    /// Runs a step on the HUD, inside the GUI's render section while its
    /// screen is built on the current GUI (and only then when `builtOnly`);
    /// a window the GUI refuses costs the step, with one Error line per kind
    /// of refusal, never the game's frame.
    void RunHUDStep(const char* what, const std::function<void(CPlayerHUD&)>& step, bool builtOnly);
};

/// The one game singleton, built on first use.
CRPGGameManager& GetRPGGameManager();

}

#endif
