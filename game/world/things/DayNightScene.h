#ifndef ASHGRAVE_DAYNIGHTSCENE_H
#define ASHGRAVE_DAYNIGHTSCENE_H

// What the day/night manager asks of its scene: the save manager it joins,
// the game mode a load looks at, the scene's day/night preset property, the
// ambient light the clock drives, and the stage the weather shows on. The
// scene actor answers through the side MakeSceneDayNight makes of it (in
// SceneDayNight.cpp), which reaches the actor through IDayNightHost; a test
// answers itself.

#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEffect;
class CLoadSaveManager;
class CMusicManager;
class IWeatherStage;

/// The scene side of the day and night.
class IDayNightScene
{
public:
    virtual ~IDayNightScene() = default;

    /// The scene's save manager; null when it has none.
    virtual CLoadSaveManager* GetSaveManager() = 0;
    /// The number of the scene's game mode (-1 without one).
    virtual int GetGameModeNumber() = 0;
    /// Sets the scene property "DayNightPreset", which copies that preset's
    /// settings into the scene's day/night properties.
    virtual void SetDayNightPreset(const std::string& name) = 0;
    /// The scene's ambient light; `known` false when there is no graphics.
    virtual TorvaneApi::CColourValue GetAmbientLight(bool& known) = 0;
    /// Sets the scene's ambient light.
    virtual void SetAmbientLight(const TorvaneApi::CColourValue& colour) = 0;
    /// Where the weather shows; null when nowhere.
    virtual IWeatherStage* GetWeatherStage() = 0;
};

/// What the scene actor that holds a day and night lends its scene side
/// and the weather stage on the graphics.
class IDayNightHost
{
public:
    virtual ~IDayNightHost() = default;

    /// The scene's save-file manager; null when it has none.
    virtual CLoadSaveManager* GetSaveManager() const = 0;
    /// The running game mode's number; -1 without one.
    virtual int GetGameModeType() = 0;
    /// The scene actor's own properties ("DayNightPreset" among them).
    virtual Core::CPropertiesCollection& GetSceneProperties() = 0;
    /// The scene's music and ambience, whose background sound the season sets.
    virtual CMusicManager& GetMusicManager() = 0;
    /// Starts a pooled effect of the type at the place (the thunder); see IEffectScene.
    virtual CEffect* SpawnEffect(int type, const TorvaneMath::CVector3& place, TorvaneApi::IActor* target,
                                 bool onlyIfVisible, int skip) = 0;
    /// How many enemies the main camera saw in this update so far.
    virtual std::int32_t GetVisibleEnemyCount() const = 0;
};

/// The scene actor's side of its day and night, with a weather stage on the
/// engine's graphics.
std::unique_ptr<IDayNightScene> MakeSceneDayNight(IDayNightHost& scene);

}

#endif
