/*
 * Keeps the day's light as three parallel lists of keys that share one slot index, and owns the
 * named presets, handing them out as plain pointers. Setters change the stored values directly,
 * while the steps that would show them in the scene go on to the lighting service. Initialize
 * takes the sun and starts the material tints; Release lets go of the borrowed pointers and ends
 * the tints and lighting, but keeps the keys, the clock and the presets.
 */
#include "game/world/DayNightCycleManager.h"

#include "game/EngineApis.h"
#include "game/ProjectPlace.h"

#include <Core/PropertiesCollection.h>

namespace Ashgrave
{

namespace
{

/// The default light of one key time, as bytes (divided by 255).
struct SDefaultKey
{
    // Red, green and blue, each from 0 to 255.
    int diffuse[3];
    int ambient[3];
};

/// The light of 00:00, 03:00, ... 21:00 before a scene or preset sets it;
/// the specular keys start black.
const SDefaultKey kDefaultKeys[CDayNightCycleManager::kKeyCount] = {
    {{13, 13, 13}, {55, 58, 100}},     {{13, 13, 13}, {55, 58, 100}},     {{20, 20, 20}, {55, 58, 100}},
    {{255, 104, 32}, {55, 58, 100}},   {{255, 255, 224}, {127, 127, 127}}, {{255, 255, 224}, {127, 127, 127}},
    {{255, 215, 119}, {127, 127, 127}}, {{255, 104, 32}, {127, 127, 127}}};

// Turns a slot into its hhmm time by counting 300 per slot: slot 3 gives 900 (09:00) and slot 7
// gives 2100 (21:00). A byte of 104 becomes about 0.408; alpha is fixed at 1, and the power keeps
// the key's own default.
CDayNightKey KeyOfBytes(const int bytes[3], int slot)
{
    CDayNightKey key;
    key.colour = TorvaneApi::CColourValue(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f);
    key.time = static_cast<std::int16_t>(slot * 300);
    return key;
}

/// The text of a preset's "Name", or null when it has none.
const Core::CCoreProperty* PresetName(const Core::CPropertiesCollection& preset)
{
    return preset.GetProperty("Name");
}

}

CDayNightCycleManager::CDayNightCycleManager()
{
    const int black[3] = {0, 0, 0};
    // Fills the three lists in step, so a slot from 0 to 7 is valid in all of them and stands for
    // the same time of day.
    for (int slot = 0; slot < kKeyCount; ++slot)
    {
        diffuseKeys.push_back(KeyOfBytes(kDefaultKeys[slot].diffuse, slot));
        ambientKeys.push_back(KeyOfBytes(kDefaultKeys[slot].ambient, slot));
        specularKeys.push_back(KeyOfBytes(black, slot));
    }
}

CDayNightCycleManager::~CDayNightCycleManager() = default;

// ---------------------------------------------------------------------------
// light keys

CDayNightKey* CDayNightCycleManager::KeyAt(std::vector<CDayNightKey>& keys, int slot)
{
    // The test for a negative slot comes before the cast to size_t, which would turn -1 into a
    // huge index. The setters and getters below rely on the null result to ignore such slots.
    return slot < 0 || slot >= static_cast<int>(keys.size()) ? nullptr : &keys[static_cast<size_t>(slot)];
}

const CDayNightKey* CDayNightCycleManager::KeyAt(const std::vector<CDayNightKey>& keys, int slot)
{
    return slot < 0 || slot >= static_cast<int>(keys.size()) ? nullptr : &keys[static_cast<size_t>(slot)];
}

void CDayNightCycleManager::SetDiffuseColour(int slot, const TorvaneApi::CColourValue& colour)
{
    if (CDayNightKey* key = KeyAt(diffuseKeys, slot))
        key->colour = colour;
}

TorvaneApi::CColourValue CDayNightCycleManager::GetDiffuseColour(int slot) const
{
    const CDayNightKey* key = KeyAt(diffuseKeys, slot);
    return key != nullptr ? key->colour : TorvaneApi::CColourValue();
}

void CDayNightCycleManager::SetAmbientColour(int slot, const TorvaneApi::CColourValue& colour)
{
    if (CDayNightKey* key = KeyAt(ambientKeys, slot))
        key->colour = colour;
}

TorvaneApi::CColourValue CDayNightCycleManager::GetAmbientColour(int slot) const
{
    const CDayNightKey* key = KeyAt(ambientKeys, slot);
    return key != nullptr ? key->colour : TorvaneApi::CColourValue();
}

void CDayNightCycleManager::SetSpecularColour(int slot, const TorvaneApi::CColourValue& colour)
{
    if (CDayNightKey* key = KeyAt(specularKeys, slot))
        key->colour = colour;
}

TorvaneApi::CColourValue CDayNightCycleManager::GetSpecularColour(int slot) const
{
    const CDayNightKey* key = KeyAt(specularKeys, slot);
    return key != nullptr ? key->colour : TorvaneApi::CColourValue();
}

// Power is stored with the diffuse keys alone; the ambient and specular keys are not touched.
void CDayNightCycleManager::SetDiffuseLightPower(int slot, float power)
{
    if (CDayNightKey* key = KeyAt(diffuseKeys, slot))
        key->power = power;
}

float CDayNightCycleManager::GetDiffuseLightPower(int slot) const
{
    const CDayNightKey* key = KeyAt(diffuseKeys, slot);
    return key != nullptr ? key->power : 0.0f;
}

// ---------------------------------------------------------------------------
// weather and presets

void CDayNightCycleManager::SetWeatherPreset(const std::string& name)
{
    currentWeather = name;
    lighting.Reach();
}

void CDayNightCycleManager::ShowWeatherLook(bool shown)
{
    weatherLookShown = shown;
    lighting.Reach();
}

Core::CPropertiesCollection* CDayNightCycleManager::FindPreset(const std::string& name) const
{
    for (const auto& preset : presets)
    {
        const Core::CCoreProperty* presetName = PresetName(*preset);
        // A preset without a "Name" is passed over, so not even a search for an empty name finds
        // it.
        if (presetName != nullptr && presetName->GetValue() == name)
            return preset.get();
    }
    return nullptr;
}

Core::CPropertiesCollection* CDayNightCycleManager::GetOrCreatePreset(const std::string& name)
{
    // Looking first keeps names unique among the presets made here.
    if (Core::CPropertiesCollection* found = FindPreset(name))
        return found;
    auto preset = std::make_unique<Core::CPropertiesCollection>();
    Core::CCoreProperty* presetName = preset->AddProperty("Name");
    presetName->SetType(Core::CPT_STRING);
    presetName->SetValue(name);
    // The move leaves the local pointer null, so the result is read from the list. Growing the
    // list moves the owning pointers but not the collections, so addresses handed out earlier,
    // currentPreset among them, stay valid.
    presets.push_back(std::move(preset));
    return presets.back().get();
}

void CDayNightCycleManager::SelectPreset(const std::string& name)
{
    if (Core::CPropertiesCollection* found = FindPreset(name))
        currentPreset = found;
}

std::vector<Core::CPropertiesCollection*> CDayNightCycleManager::GetPresets() const
{
    // The list is a snapshot: presets made later don't appear in it, and its pointers remain owned
    // by the manager.
    std::vector<Core::CPropertiesCollection*> all;
    all.reserve(presets.size());
    for (const auto& preset : presets)
        all.push_back(preset.get());
    return all;
}

// Writing the file without having read it first would drop the presets it
// holds; the cycle does neither, so the file stays untouched.
void CDayNightCycleManager::SavePresets() { presetsFile.Reach(); }

// ---------------------------------------------------------------------------
// listeners and the scene's steps

void CDayNightCycleManager::AddCallback(Core::ICallback* callback) { callbacks.push_back(callback); }

// Passes the elapsed time to the tints and the lighting service; currentTime and dayCount are not
// advanced here.
void CDayNightCycleManager::Update(int elapsedMilliseconds)
{
    tints.Update(elapsedMilliseconds);
    lighting.Update(elapsedMilliseconds);
}

void CDayNightCycleManager::ApplyTimeOfDay() { lighting.Reach(); }

void CDayNightCycleManager::ApplySunShadowSetting() { lighting.Reach(); }

void CDayNightCycleManager::Initialize(TorvaneApi::ILight* theSun, int time, float factor, bool)
{
    sun = theSun;
    // Narrowed to 16 bits, which holds every hhmm value up to 2400.
    currentTime = static_cast<std::int16_t>(time);
    timeFactor = factor;
    // The tints need the engine's graphics and are told whether the editor is running.
    tints.Initialize(EngineApis().GetGraphics(), ProjectPlace().IsEditorMode());
    lighting.Reach();
}

void CDayNightCycleManager::ApplyWeather()
{
    // Counts calls, not changes of weather: applying the same one twice adds two. Release does not
    // reset it.
    ++weatherApplications;
    lighting.Reach();
}

void CDayNightCycleManager::Release()
{
    sun = nullptr;
    callbacks.clear();
    // Clears the choice, not the preset itself, so SelectPreset can find it again by name
    // afterwards.
    currentPreset = nullptr;
    tints.Release();
    lighting.Release();
}

}
