#ifndef ASHGRAVE_DAYNIGHTSCENE_H
#define ASHGRAVE_DAYNIGHTSCENE_H

// What the day/night manager asks of its scene: the save manager it joins,
// the game mode a load looks at, the scene's day/night preset property, the
// ambient light the clock drives, and the stage the weather shows on. The
// scene actor answers through world/SceneDayNight.h; a test answers itself.

#include <TorvaneApi/ColourValue.h>

#include <memory>
#include <string>

namespace Ashgrave
{

class CActorScene;
class CLoadSaveManager;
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

/// The scene actor's side of its day and night, with a weather stage on the
/// engine's graphics.
std::unique_ptr<IDayNightScene> MakeSceneDayNight(CActorScene& scene);

}

#endif
