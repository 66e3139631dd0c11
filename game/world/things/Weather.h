#ifndef ASHGRAVE_WEATHER_H
#define ASHGRAVE_WEATHER_H

// The look of a scene's weather: the day/night manager keeps the season and
// the weather's name, this turns the name into what shows (particles, wet
// and snowy materials, bloom, the season's music), swaps it for a dry
// indoor look inside buildings and back, and runs the lightning of the rain
// weathers: a pause of 5 s to "extra wait" + 4 s, a one-second flash (two in
// three show light, and never with four or more enemies on screen), then
// thunder. The random choices come from the game's seedable random source.
//
// Threads: the game module's update thread only; no lock.

#include "game/base/ramps/EaseRamp.h"

#include <string>

namespace Ashgrave
{

class IWeatherStage;

/// The weather's look and lightning of one scene.
class CWeather
{
public:
    /// Where the lightning stands; one value for the whole program, so a
    /// strike under way goes on in the next weather or scene.
    enum ELightningState
    {
        kLightningWaiting = 0,
        kLightningFlashing = 1
    };

    /// No stage: nothing shows until one is given.
    CWeather();

    /// The scene side the look goes to (not owned; null: none).
    void SetStage(IWeatherStage* theStage) { stage = theStage; }
    /// The scene side, or null.
    IWeatherStage* GetStage() const { return stage; }

    /// Shows the look of `weather` in `season`: particles, materials, music,
    /// bloom and the lightning of the rain weathers.
    void Apply(const std::string& weather, const std::string& season);
    /// The wet and snow materials of `weather`.
    void ApplyMaterials(const std::string& weather);
    /// Inside a building: the weather's emitters stop and the dry look shows.
    void OnEnterBuilding(const std::string& weather);
    /// Outside again: the weather's look comes back and its emitters run.
    void OnLeaveBuilding(const std::string& weather);
    /// The dry look a building shows of `weather`.
    void ApplyIndoorLook(const std::string& weather);
    /// The outdoor look of `weather`, without snow, lightning or particles.
    void ApplyOutdoorLook(const std::string& weather);
    /// One frame of the lightning while `weather` rains.
    void UpdateLightning(int elapsedMilliseconds, const std::string& weather);
    /// The lightning light takes the game's shadow setting, when it exists.
    void ApplyLightningShadowSetting();
    /// Removes the lightning, when there is one.
    void RemoveLightning();
    /// The first pause before a strike (five seconds); the flash counts as over.
    void StartLightningWait();
    /// The scene ends: the lightning goes and the weather systems are forgotten.
    void Release();

    /// A weather of `season` to load a saved `given` weather as: a random
    /// one of those that may follow it, or "" when the season has none.
    static std::string PickRandomWeather(const std::string& season, const std::string& given);
    /// Whether `weather` is one of the three rain weathers.
    static bool IsRain(const std::string& weather);
    /// Whether `weather` names a weather this look knows: "HeavyRain",
    /// "ClearAutumn", "BeforeRain", "AfterRain", "HeavySnow" or "Sewer".
    static bool IsKnown(const std::string& weather);
    /// The weathers IsKnown takes, as a list for messages.
    static const char* KnownNames();

    /// Where the program's lightning stands.
    static ELightningState GetLightningState();
    /// Puts the program's lightning back to waiting (a fresh start).
    static void ResetLightningState();

    /// Whether strikes may come.
    bool IsLightningEnabled() const { return lightningEnabled; }
    /// Whether strikes only thunder.
    bool IsLightningWithoutFlash() const { return lightningWithoutFlash; }
    /// The upper bound of the random pause between strikes, in seconds.
    int GetLightningExtraWait() const { return lightningExtraWait; }

private:
    /// Creates or removes the lightning and sets the bloom, by the weather.
    void ApplyBloomAndLightning(const std::string& weather);
    /// Starts a ramp from 0 to 1 at `speed` per second, evaluated once.
    static void StartRamp(CEaseRamp& ramp, float speed);

    IWeatherStage* stage = nullptr;
    bool lightningEnabled = true;
    bool lightningWithoutFlash = false;
    int lightningExtraWait = 30;
    CEaseRamp lightningWait;
    CEaseRamp lightningFlash;
};

}

#endif
