#ifndef ASHGRAVE_DAYNIGHTCYCLEMANAGER_H
#define ASHGRAVE_DAYNIGHTCYCLEMANAGER_H

// The scene's day and night: the clock (game seconds per real second by
// the time factor), the sun's path from its rise over noon to its set, the
// sun's and the ambient light blended between eight three-hour keys, the
// sun's shadows by the hour, the season and the weather's name, the named
// presets of all these settings (kept in the shared "DayNight.presets"),
// and the chunk the player's save keeps of it. The scene actor holds one by
// value and mirrors its day/night properties into it, so a designer's
// change is here at once. The weather's look lives in world/Weather.h; the
// scene is reached through world/DayNightScene.h.
//
// Threads: the game module's update thread only; no lock of its own.

#include "game/base/ramps/EaseRamp.h"
#include "game/base/ramps/EaseRampVector.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/things/DayNightKey.h"
#include "game/world/things/MaterialTints.h"
#include "game/world/things/Weather.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Core
{
class CPropertiesCollection;
class ICallback;
}

namespace TorvaneApi
{
class ILight;
}

namespace Ashgrave
{

class IDayNightHost;
class IDayNightScene;

/// The day and night and weather of one scene.
class CDayNightCycleManager : public CSerializableInterface
{
public:
    /// How many light keys a day has (one every three hours).
    static constexpr int kKeyCount = 8;
    /// The version the save chunk is written in.
    static constexpr float kSaveVersion = 0.5f;
    /// The saved chances of the enemy kinds: six of each kind.
    static constexpr int kSavedChancesPerKind = 6;

    /// What the listeners hear (CallPre, then CallPost, with the code as the argument).
    enum ENotification
    {
        kNotifyMorning = 1,    ///< the clock reached 06:00
        kNotifyEvening = 2,    ///< the clock reached 21:00
        kNotifyNoon = 3,       ///< the clock reached 12:00
        kNotifyNewDay = 4      ///< the clock reached 24:00
    };

    /// Midnight, a time factor of 12, the default sun and keys, the presets
    /// of the presets file; no scene until SetScene.
    CDayNightCycleManager();
    /// The same, for the scene actor that holds it (null: no scene until SetScene).
    explicit CDayNightCycleManager(IDayNightHost* host);
    /// Deletes the presets.
    ~CDayNightCycleManager() override;
    CDayNightCycleManager(const CDayNightCycleManager&) = delete;
    CDayNightCycleManager& operator=(const CDayNightCycleManager&) = delete;

    /// The scene side to use instead (not owned; null: none).
    void SetScene(IDayNightScene* theScene);

    // --- clock and sun -----------------------------------------------------

    /// Sets the time of day (hhmm), unchecked; the next minute starts afresh.
    void SetCurrentTime(std::int16_t time)
    {
        currentTime = time;
        secondAccumulator = 0.0f;
    }
    /// The time of day (hhmm).
    std::int16_t GetCurrentTime() const { return currentTime; }
    /// Stops (true) or restarts the cycle: while stopped its per-frame update
    /// does nothing at all (no clock, sun, weather or water colour).
    void SetStopped(bool stop) { stopped = stop; }
    /// Whether the cycle stands still.
    bool IsStopped() const { return stopped; }
    /// Sets the number of days passed.
    void SetDayCount(std::int32_t days) { dayCount = days; }
    /// The number of days passed.
    std::int32_t GetDayCount() const { return dayCount; }
    /// Game seconds not yet turned into minutes.
    float GetSecondAccumulator() const { return secondAccumulator; }
    /// Sets the game seconds not yet turned into minutes.
    void SetSecondAccumulator(float seconds) { secondAccumulator = seconds; }
    /// Sets the game seconds per real second.
    void SetTimeFactor(float factor) { timeFactor = factor; }
    /// The game seconds per real second.
    float GetTimeFactor() const { return timeFactor; }
    /// Sets where the sun rises.
    void SetSunRiseDirection(const TorvaneMath::CVector3& direction) { sunRiseDirection = direction; }
    /// Where the sun rises.
    const TorvaneMath::CVector3& GetSunRiseDirection() const { return sunRiseDirection; }
    /// Sets where the sun stands at noon.
    void SetSunMiddayDirection(const TorvaneMath::CVector3& direction) { sunMiddayDirection = direction; }
    /// Where the sun stands at noon.
    const TorvaneMath::CVector3& GetSunMiddayDirection() const { return sunMiddayDirection; }
    /// Sets where the sun sets.
    void SetSunSetDirection(const TorvaneMath::CVector3& direction) { sunSetDirection = direction; }
    /// Where the sun sets.
    const TorvaneMath::CVector3& GetSunSetDirection() const { return sunSetDirection; }
    /// Sets when the sun's shadows go (hhmm).
    void SetTimeToHideShadows(std::int16_t time) { timeToHideShadows = time; }
    /// When the sun's shadows go (hhmm).
    std::int16_t GetTimeToHideShadows() const { return timeToHideShadows; }
    /// Sets when the sun's shadows come (hhmm).
    void SetTimeToShowShadows(std::int16_t time) { timeToShowShadows = time; }
    /// When the sun's shadows come (hhmm).
    std::int16_t GetTimeToShowShadows() const { return timeToShowShadows; }
    /// Sets the sunrise (hhmm).
    void SetSunTimeRise(std::int16_t time) { sunTimeRise = time; }
    /// The sunrise (hhmm).
    std::int16_t GetSunTimeRise() const { return sunTimeRise; }
    /// Sets the sunset (hhmm).
    void SetSunTimeSet(std::int16_t time) { sunTimeSet = time; }
    /// The sunset (hhmm).
    std::int16_t GetSunTimeSet() const { return sunTimeSet; }
    /// Sets whether the sun casts shadows.
    void SetSunCastShadows(bool cast) { sunCastShadows = cast; }
    /// Whether the sun casts shadows.
    bool GetSunCastShadows() const { return sunCastShadows; }
    /// Sets the background sound's name.
    void SetBackgroundSoundName(const std::string& name) { backgroundSoundName = name; }
    /// A copy of the background sound's name.
    std::string GetBackgroundSoundName() const { return backgroundSoundName; }

    // --- light keys (slots 0..7, one every three hours) ----------------------

    /// Sets the sun's colour of the slot; another slot is ignored.
    void SetDiffuseColour(int slot, const TorvaneApi::CColourValue& colour);
    /// The sun's colour of the slot; white for another slot.
    TorvaneApi::CColourValue GetDiffuseColour(int slot) const;
    /// Sets the ambient colour of the slot; another slot is ignored.
    void SetAmbientColour(int slot, const TorvaneApi::CColourValue& colour);
    /// The ambient colour of the slot; white for another slot.
    TorvaneApi::CColourValue GetAmbientColour(int slot) const;
    /// Sets the specular colour of the slot; another slot is ignored.
    void SetSpecularColour(int slot, const TorvaneApi::CColourValue& colour);
    /// The specular colour of the slot; white for another slot.
    TorvaneApi::CColourValue GetSpecularColour(int slot) const;
    /// Sets the sun's light power of the slot; another slot is ignored.
    void SetDiffuseLightPower(int slot, float power);
    /// The sun's light power of the slot; 0 for another slot.
    float GetDiffuseLightPower(int slot) const;

    // --- weather, seasons and presets ------------------------------------------

    /// Stores the season; with `apply`, selects its preset ("autumn":
    /// "HeavyRain", "winter": "HeavySnow", "spring": "ClearAutumn").
    void SetSeason(const std::string& name, bool apply);
    /// Switches the interactable glow's pulse on (while the key that shows
    /// the pickable items is held) or off.
    void SetFresnelAnimation(bool on) { tints.SetFresnelAnimation(on); }
    /// The tinted materials, the wet passes and the interactable glow.
    CMaterialTints& GetMaterialTints() { return tints; }
    /// The season's name ("autumn" at first).
    const std::string& GetSeason() const { return season; }
    /// Takes the weather of that name as the current one, with its season
    /// (the four autumn weathers, or "HeavySnow" for winter) and its preset;
    /// nothing shows until ApplyWeather.
    void SetWeatherPreset(const std::string& name);
    /// A copy of the current weather's name ("" before any).
    std::string GetWeatherPreset() const { return currentWeather; }
    /// The weather the scene chose (its "Weather_preset"): a weather the
    /// look knows (CWeather::IsKnown), or "" for none, becomes the current
    /// weather, its season and preset untouched; while the cycle runs
    /// (between Initialize and Release) it shows at once, before that the
    /// scene's set-up shows it. Any other name keeps the current weather,
    /// with a Warning line, and gives false.
    bool ChooseWeather(const std::string& name);
    /// Shows the current weather's look: particles, wet and snowy materials,
    /// the season's music, bloom and the lightning of the rain weathers.
    void ApplyWeather();
    /// The wet and snow materials of `weather`.
    void ApplyWeatherMaterials(const std::string& weather);
    /// The player goes into a building: the weather's emitters stop and the
    /// dry look shows; the weather itself goes on.
    void OnEnterBuilding();
    /// The player comes out: the weather's look is back and its emitters run.
    void OnLeaveBuilding();
    /// Leaves (false) or enters (true) a building's look, once per change.
    void ShowWeatherLook(bool shown);
    /// Whether the weather's look is shown (true until a building hides it).
    bool IsWeatherLookShown() const { return weatherLookShown; }
    /// The lightning light takes the game's shadow setting, when it exists.
    void ApplyLightningShadowSetting();
    /// The weather's look and lightning.
    CWeather& GetWeather() { return weather; }
    /// How often the weather was applied since the manager was made.
    int GetWeatherApplications() const { return weatherApplications; }
    /// The background melody of the applied weather: "" (the season's music plays instead).
    std::string GetWeatherAmbience() const { return weatherAmbience; }

    /// The first preset whose "Name" is `name` (whole text, case-sensitive), or null.
    Core::CPropertiesCollection* FindPreset(const std::string& name) const;
    /// The preset of that name; a new one holding only its "Name" when there is none.
    Core::CPropertiesCollection* GetOrCreatePreset(const std::string& name);
    /// Makes the first preset of that name current; no such preset keeps the current one.
    void SelectPreset(const std::string& name);
    /// The current preset, or null.
    Core::CPropertiesCollection* GetCurrentPreset() const { return currentPreset; }
    /// The presets, in the order they were made.
    std::vector<Core::CPropertiesCollection*> GetPresets() const;
    /// Deletes every preset (the current one too).
    void ReleasePresets();
    /// Reads the presets file afresh: sections "Preset0", "Preset1", ... up
    /// to the first missing one. A sunrise at or after 12:00 or a sunset at
    /// or before 12:00 would stop the sun's path: such a time is replaced by
    /// the default, with a Warning. A section without a name is refused with
    /// a Warning (the ones after it are still read), and the file is then
    /// not overwritten by a save.
    void LoadPresets();
    /// Writes every preset to the presets file, replacing it whole; a
    /// failed write keeps the old file (an Error line). A file that was
    /// there but could not be read is not overwritten (a Warning), since its
    /// presets would be lost.
    bool SavePresets();
    /// The presets file: the project's templates folder and "DayNight.presets".
    static std::string PresetsPath();

    // --- listeners, the scene's steps and the save ----------------------------

    /// Adds a listener of the day's turning points (not owned; no duplicate check).
    void AddCallback(Core::ICallback* callback);
    /// The listeners, in the order they were added.
    const std::vector<Core::ICallback*>& GetCallbacks() const { return callbacks; }
    /// One frame: the lightning, the sun's turn, and the clock; a frame that
    /// completes a game minute moves the time, tells the listeners, and sets
    /// the sun's way, shadows, colours and the ambient light. A frame that
    /// moves the clock into another hour writes the time to the game log
    /// (an Info line), so the day can be followed there.
    void Update(int elapsedMilliseconds);
    /// Puts the sun and the ambient light to the time of day at once (with a sun only).
    void ApplyTimeOfDay();
    /// The colour and power of `keys` at the current time, blended between
    /// the keys around it (the last key blends into the first over midnight).
    CDayNightKey InterpolateKeys(const std::vector<CDayNightKey>& keys) const;
    /// The sun's direction at the current time, along its path from the
    /// sunrise over midday to the sunset (and on, before and after).
    TorvaneMath::CVector3 SunDirectionNow() const;
    /// The diffuse keys, in time order.
    const std::vector<CDayNightKey>& GetDiffuseKeys() const { return diffuseKeys; }
    /// The specular keys, in time order.
    const std::vector<CDayNightKey>& GetSpecularKeys() const { return specularKeys; }
    /// The ambient keys, in time order.
    const std::vector<CDayNightKey>& GetAmbientKeys() const { return ambientKeys; }
    /// Ends the cycle: the lightning goes, the sun and the ambient light get
    /// their first colours back, the listeners, the sun and the current
    /// preset are forgotten and the save leaves; the presets stay.
    void Release();
    /// Starts the cycle for a scene: joins its save, takes its sun (null:
    /// none) with the sun's shadow setting, the time of day (hhmm) and the
    /// time factor, turns the sun's three directions into rotations and
    /// remembers the lights' first colours; the lightning waits five seconds.
    void Initialize(TorvaneApi::ILight* sun, int time, float factor, bool running);
    /// The scene's sun light, or null.
    TorvaneApi::ILight* GetSun() const { return sun; }
    /// Writes or reads the save chunk: version, season, weather, time and
    /// the enemy kinds' mutation chances. Loading in a wave mode may pick
    /// another weather of the season; a sewer keeps its own. Always true.
    bool Serialize(bool load) override;

private:
    /// Shared part of both constructors.
    void SetUp();
    /// The clock moved from `oldTime` to `newTime`: the listeners hear each turning point passed.
    void NotifyTurns(int oldTime, int newTime);
    /// Tells every listener `code`.
    void Notify(ENotification code);
    /// Shadows by the hour and the sun's turn towards the current direction.
    void UpdateSunAndShadows();
    /// The sun's colours and power, and the ambient light, of the current time.
    void ApplyLightsOfTime();
    /// Brings a preset's sunrise and sunset back into the day (see LoadPresets).
    static void ValidatePresetSun(Core::CPropertiesCollection& preset);
    /// The scene's weather stage, or null.
    IWeatherStage* Stage() const;

    /// The key of the slot in `keys`, or null for another slot.
    static CDayNightKey* KeyAt(std::vector<CDayNightKey>& keys, int slot);
    static const CDayNightKey* KeyAt(const std::vector<CDayNightKey>& keys, int slot);

    std::int16_t currentTime = 0;
    std::int32_t dayCount = 0;
    float secondAccumulator = 60.0f;
    float timeFactor = 12.0f;
    std::int16_t timeToHideShadows = 1200;
    std::int16_t timeToShowShadows = 600;
    std::int16_t sunTimeRise = 600;
    std::int16_t sunTimeSet = 2400;
    bool sunCastShadows = true;
    TorvaneMath::CVector3 sunRiseDirection{0.5f, -0.1f, -0.98f};
    TorvaneMath::CVector3 sunSetDirection{-0.5f, -0.1f, 0.98f};
    TorvaneMath::CVector3 sunMiddayDirection{0.0f, 1.0f, 0.0f};
    std::vector<CDayNightKey> diffuseKeys;
    std::vector<CDayNightKey> specularKeys;
    std::vector<CDayNightKey> ambientKeys;
    TorvaneMath::CQuaternion sunRiseRotation;
    TorvaneMath::CQuaternion sunMiddayRotation;
    TorvaneMath::CQuaternion sunSetRotation;
    TorvaneApi::CColourValue rememberedDiffuse;
    TorvaneApi::CColourValue rememberedSpecular;
    TorvaneApi::CColourValue rememberedAmbient;
    bool ambientRemembered = false;
    CEaseRampVector sunDirectionRamp;
    std::string backgroundSoundName;
    std::string season = "autumn";
    std::string currentWeather;
    bool weatherLookShown = true;
    std::string weatherAmbience;
    TorvaneApi::ILight* sun = nullptr;
    /// Between Initialize and Release: a chosen weather shows at once.
    bool running = false;
    /// The console stopped the cycle.
    bool stopped = false;
    int weatherApplications = 0;
    std::vector<Core::ICallback*> callbacks;
    std::vector<std::unique_ptr<Core::CPropertiesCollection>> presets;
    Core::CPropertiesCollection* currentPreset = nullptr;
    /// The presets file was there but could not be read whole: a save would wipe what was not read.
    bool presetsFileUnread = false;
    CWeather weather;
    CMaterialTints tints;
    /// Paces the tints: they follow the ambient light on every second
    /// update that turns a game minute.
    CEaseRamp tintThrottle;
    /// The scene actor's side, when the manager belongs to one.
    std::unique_ptr<IDayNightScene> ownScene;
    IDayNightScene* scene = nullptr;   ///< not owned (or ownScene)
};

}

#endif
