#ifndef ASHGRAVE_DAYNIGHTCYCLEMANAGER_H
#define ASHGRAVE_DAYNIGHTCYCLEMANAGER_H

// The scene's day and night: the time of day, how fast it runs, where the
// sun rises, stands at noon and sets, when shadows show, the light of each
// three-hour key, the weather's name and the named presets of all these
// settings. The scene actor holds one by value and mirrors its day/night
// properties into it, so a designer's change is here at once.
//
// This is the store of those values. It does not move the clock, turn the
// sun, blend the keys into the scene's lights, show the weather or read and
// write the presets file: each of those steps says once in the game log
// that it does nothing.
//
// Threads: the game module's update thread only; no lock of its own.

#include "game/actors/SceneService.h"
#include "game/world/DayNightKey.h"
#include "game/world/MaterialTints.h"

#include <TorvaneApi/ColourValue.h>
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

/// The day and night and weather settings of one scene.
class CDayNightCycleManager
{
public:
    /// How many light keys a day has (one every three hours).
    static constexpr int kKeyCount = 8;

    /// Midnight, a time factor of 12, the default sun and keys, no preset.
    CDayNightCycleManager();
    /// Deletes the presets.
    ~CDayNightCycleManager();
    CDayNightCycleManager(const CDayNightCycleManager&) = delete;
    CDayNightCycleManager& operator=(const CDayNightCycleManager&) = delete;

    // --- clock and sun -----------------------------------------------------

    /// Sets the time of day (hhmm), unchecked.
    void SetCurrentTime(std::int16_t time) { currentTime = time; }
    /// The time of day (hhmm).
    std::int16_t GetCurrentTime() const { return currentTime; }
    /// Sets the number of days passed.
    void SetDayCount(std::int32_t days) { dayCount = days; }
    /// The number of days passed.
    std::int32_t GetDayCount() const { return dayCount; }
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

    // --- weather and presets -------------------------------------------------

    /// Takes the weather of that name as the current one (its look comes with the weather).
    void SetWeatherPreset(const std::string& name);
    /// A copy of the current weather's name ("" before any).
    std::string GetWeatherPreset() const { return currentWeather; }
    /// Shows or hides the weather's look (rain, snow) while the weather
    /// itself goes on: a player inside a building sees none (only a note:
    /// the game draws no weather).
    void ShowWeatherLook(bool shown);
    /// Whether the weather's look is shown (true until a building hides it).
    bool IsWeatherLookShown() const { return weatherLookShown; }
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
    /// Writes the presets to the presets file (only a note: the file stays as it is).
    void SavePresets();

    // --- listeners and the scene's steps ---------------------------------------

    /// Adds a listener of the day's turning points (not owned; no duplicate check).
    void AddCallback(Core::ICallback* callback);
    /// The listeners, in the order they were added.
    const std::vector<Core::ICallback*>& GetCallbacks() const { return callbacks; }
    /// One frame of the clock (only a note: the time stays).
    void Update(int elapsedMilliseconds);
    /// Puts the scene's lights to the time of day (only a note: the lights stay).
    void ApplyTimeOfDay();
    /// Applies the sun's shadow setting (only a note: the shadows stay).
    void ApplySunShadowSetting();
    /// Ends the cycle: forgets the listeners, the sun and the current preset; the presets stay.
    void Release();
    /// Starts the cycle for a scene: its sun (null: none), the time of day
    /// (hhmm) and the time factor; the sun's turning is only a note.
    void Initialize(TorvaneApi::ILight* sun, int time, float factor, bool running);
    /// The scene's sun light, or null.
    TorvaneApi::ILight* GetSun() const { return sun; }
    /// Shows the current weather (only a note); counted.
    void ApplyWeather();
    /// How often the weather was applied since the manager was made.
    int GetWeatherApplications() const { return weatherApplications; }
    /// The background melody of the applied weather: "" (no weather brings one yet).
    std::string GetWeatherAmbience() const { return weatherAmbience; }
    /// Switches the interactable glow's pulse on (while the key that shows
    /// the pickable items is held) or off.
    void SetFresnelAnimation(bool on) { tints.SetFresnelAnimation(on); }
    /// The tinted materials, the wet passes and the interactable glow.
    CMaterialTints& GetMaterialTints() { return tints; }

private:
    /// The key of the slot in `keys`, or null for another slot.
    static CDayNightKey* KeyAt(std::vector<CDayNightKey>& keys, int slot);
    static const CDayNightKey* KeyAt(const std::vector<CDayNightKey>& keys, int slot);

    std::int16_t currentTime = 0;
    std::int32_t dayCount = 0;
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
    std::string backgroundSoundName;
    std::string currentWeather;
    bool weatherLookShown = true;
    std::string weatherAmbience;
    TorvaneApi::ILight* sun = nullptr;
    int weatherApplications = 0;
    std::vector<Core::ICallback*> callbacks;
    std::vector<std::unique_ptr<Core::CPropertiesCollection>> presets;
    Core::CPropertiesCollection* currentPreset = nullptr;
    CMaterialTints tints;
    /// The lighting steps the cycle does not take: clock, sun, keys, weather looks.
    CSceneService lighting{"the day and night's clock, sun and weather"};
    /// The presets file, which the cycle neither reads nor writes.
    CSceneService presetsFile{"the day and night presets file (DayNight.presets is left as it is)"};
};

}

#endif
