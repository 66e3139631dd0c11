#ifndef TESTS_GAME_GAMEFACEFAKES_H
#define TESTS_GAME_GAMEFACEFAKES_H

// Small fakes of the faces through which the game's parts reach the game:
// each one hands itself over for its own lifetime (the GUI callback's host
// is handed to the callback itself), so a part under test meets the test's
// log, folder, interfaces and scene instead of the game singleton's, and
// nothing of the singleton needs setting or putting back.

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/ModuleInterfaces.h"
#include "game/base/FaceLookup.h"
#include "game/base/GUIHost.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/GameScene.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/OptionFactors.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/UnitScene.h"

#include <TorvaneApi/Actor.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace GameFaceFakes
{

/// The test's log as the game's log (null: none).
class CHandedLog : public Ashgrave::IGameLog
{
public:
    explicit CHandedLog(Core::ILog* theLog = nullptr) : log(theLog) {}
    Core::ILog* GetGameLog() const override { return log; }

    Core::ILog* log;   ///< the log the parts write to

private:
    Ashgrave::CHandedFace<Ashgrave::IGameLog> handed{*this};
};

/// A project folder of the test's choosing, outside the editor unless set.
class CHandedPlace : public Ashgrave::IProjectPlace
{
public:
    explicit CHandedPlace(std::string theFolder = std::string(), bool inEditor = false)
        : folder(std::move(theFolder)), editor(inEditor)
    {
    }
    const std::string& GetProjectDirectory() const override { return folder; }
    bool IsEditorMode() const override { return editor; }

    std::string folder;   ///< the project directory
    bool editor;          ///< whether the game runs inside the editor

private:
    Ashgrave::CHandedFace<Ashgrave::IProjectPlace> handed{*this};
};

/// The other modules' interfaces the test hands (null: that module is absent);
/// the test sets the pointers it inherits.
class CHandedApis : public Ashgrave::IEngineApis, public Ashgrave::SModuleInterfaces
{
public:
    TorvaneApi::IGraphicsInterface* GetGraphics() const override { return graphics; }
    TorvaneApi::IPhysicsInterface* GetPhysics() const override { return physics; }
    TorvaneApi::ISoundInterface* GetSound() const override { return sound; }
    TorvaneApi::IScriptingInterface* GetScripting() const override { return scripting; }
    TorvaneApi::ILogicInterface* GetLogic() const override { return logic; }
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
    TorvaneApi::IInputInterface* GetInput() const override { return input; }

private:
    Ashgrave::CHandedFace<Ashgrave::IEngineApis> handed{*this};
};

/// A current scene of the test's choosing (none unless set).
class CHandedScene : public Ashgrave::ICurrentScene
{
public:
    TorvaneApi::IActor* GetCurrentScene() const override { return scene; }
    Ashgrave::IGameScene* GetGameScene() const override { return gameScene; }
    const std::string& GetCurrentSceneName() const override { return name; }
    const std::string& GetIntroScene() const override { return intro; }
    void ForgetScene(const TorvaneApi::IActor* gone) override
    {
        if (gone == scene)
        {
            scene = nullptr;
            gameScene = nullptr;
        }
    }
    void AdoptScene(TorvaneApi::IActor* adopted) override
    {
        scene = adopted;
        gameScene = dynamic_cast<Ashgrave::IGameScene*>(adopted);
    }
    /// Looked up on every call: the test sets `scene` as it likes.
    Ashgrave::IUnitScene* GetUnitScene() const override { return dynamic_cast<Ashgrave::IUnitScene*>(scene); }
    int GetSceneStartMode() const override { return startMode; }

    TorvaneApi::IActor* scene = nullptr;         ///< the scene actor
    Ashgrave::IGameScene* gameScene = nullptr;   ///< its game side
    std::string name;                            ///< the scene's file name
    std::string intro = "intro2.scs";            ///< the intro scene's file name
    int startMode = 0;                           ///< how the scene was entered

private:
    Ashgrave::CHandedFace<Ashgrave::ICurrentScene> handed{*this};
};

/// A GUI callback's host: the test's GUI and log; the events it queues are noted.
class CGUIHost : public Ashgrave::IGUIHost
{
public:
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
    Core::ILog* GetGameLog() const override { return log; }
    void PostGUIEvent(int id, int widgetId) override { posted.emplace_back(id, widgetId); }

    TorvaneApi::IGUIInterface* gui = nullptr;    ///< the GUI the callback builds on
    Core::ILog* log = nullptr;                   ///< the log the callback writes to
    std::vector<std::pair<int, int>> posted;     ///< the queued events (id, window ID), in order
};

/// Options of the test's own, at their initial values.
class CHandedSettings : public Ashgrave::IGameSettings
{
public:
    Ashgrave::CSettingsManager& GetSettings() override { return settings; }

    Ashgrave::CSettingsManager settings;   ///< the options the parts read

private:
    Ashgrave::CHandedFace<Ashgrave::IGameSettings> handed{*this};
};

/// Volume and mouse factors of the test's own: every volume 1, the mouse 0.5.
class CHandedFactors : public Ashgrave::IOptionFactors
{
public:
    float GetVolumeFactor(Ashgrave::EVolumeChannel channel) const override
    {
        return volumes[static_cast<std::size_t>(channel)];
    }
    float GetMouseFactor() const override { return mouse; }
    /// Sets the channel's factor.
    void Set(Ashgrave::EVolumeChannel channel, float factor) { volumes[static_cast<std::size_t>(channel)] = factor; }

    std::array<float, Ashgrave::kVolumeChannelCount> volumes{{1.0f, 1.0f, 1.0f, 1.0f, 1.0f}};   ///< by channel
    float mouse = 0.5f;   ///< the mouse factor

private:
    Ashgrave::CHandedFace<Ashgrave::IOptionFactors> handed{*this};
};

/// The key bindings a test plays with.
class CHandedKeyBindings : public Ashgrave::IGameKeyBindings
{
public:
    Ashgrave::CKeyBindings& GetKeyBindings() override { return bindings; }
    Ashgrave::CKeyBindings bindings;   ///< bound by the test

private:
    Ashgrave::CHandedFace<Ashgrave::IGameKeyBindings> handed{*this};
};

/// The difficulty the options set, noted.
class CHandedDifficulty : public Ashgrave::IGameDifficulty
{
public:
    void SetDifficulty(const std::string& name) override { difficulty = name; }
    std::string GetDifficulty() const override { return difficulty; }

    std::string difficulty = "Normal";   ///< the last difficulty set

private:
    Ashgrave::CHandedFace<Ashgrave::IGameDifficulty> handed{*this};
};

}

#endif
