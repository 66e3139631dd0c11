/*
 * Runs the game clock and derives the sun's direction, the light colours, the material tints and
 * the day's notifications from it. Update gathers scaled real time, and once a game minute is full
 * it moves currentTime, tells the listeners and then relights the scene by blending the key times
 * around the hour. Weather and season are names; presets are property collections read from a file
 * and selected by name, with currentPreset pointing into the list. Initialize supplies the sun and
 * remembers its colours, Release puts them back, and Serialize checks a saved record before it
 * changes any state.
 */
#include "game/world/things/DayNightCycleManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/ini/INIWriter.h"
#include "game/rules/rpg/data/RecordFile.h"
#include "game/base/save/FieldWalk.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/spawners/EnemyKinds.h"
#include "game/world/things/DayNightScene.h"
#include "game/world/things/WeatherStage.h"

#include <Core/Callback.h>
#include <Core/INIReader.h>
#include <Core/PropertiesCollection.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Ashgrave
{

namespace
{

/// The default light of one key time, as bytes (divided by 255).
struct SDefaultKey
{
    int diffuse[3];
    int ambient[3];
};

/// The light of 00:00, 03:00, ... 21:00 before a scene or preset sets it;
/// the specular keys start black.
const SDefaultKey kDefaultKeys[CDayNightCycleManager::kKeyCount] = {
    {{13, 13, 13}, {55, 58, 100}},     {{13, 13, 13}, {55, 58, 100}},     {{20, 20, 20}, {55, 58, 100}},
    {{255, 104, 32}, {55, 58, 100}},   {{255, 255, 224}, {127, 127, 127}}, {{255, 255, 224}, {127, 127, 127}},
    {{255, 215, 119}, {127, 127, 127}}, {{255, 104, 32}, {127, 127, 127}}};

CDayNightKey KeyOfBytes(const int bytes[3], int slot)
{
    CDayNightKey key;
    key.colour = TorvaneApi::CColourValue(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, 1.0f);
    // Key times are hhmm numbers three hours apart: slot 5 gives 5 * 300 = 1500, which is 15:00.
    // InterpolateKeys relies on this rising order.
    key.time = static_cast<std::int16_t>(slot * 300);
    return key;
}

/// The text of a preset's "Name", or null when it has none.
const Core::CCoreProperty* PresetName(const Core::CPropertiesCollection& preset)
{
    return preset.GetProperty("Name");
}

/// Minutes as hundredths of an hour: 30 minutes are 50 hundredths, 20 more
/// than their own number (the single-precision two thirds).
constexpr float kTwoThirds = 0.6666667f;

/// The sun's path needs a sunrise before noon and a sunset after it.
constexpr std::int16_t kNoon = 1200;
constexpr std::int16_t kDefaultSunRise = 600;
constexpr std::int16_t kDefaultSunSet = 2400;
constexpr int kMidnight = 2400;
// A hundred thousand minutes in seconds. The hhmm sum made from that many stays near 170000, well
// inside an int, though not inside the 16 bits of currentTime.
constexpr float kMostSecondsAtOnce = 60.0f * 100000.0f;

const char* const kSewerWeather = "Sewer";
const char* const kPresetsFile = "DayNight.presets";
const char* const kPresetSection = "Preset";

/// The game modes whose loads may change the saved weather of the season:
/// escorting the scientist, clearing the city and the tutorial.
bool PicksWeatherOnLoad(int mode) { return mode == 2 || mode == 6 || mode == 4; }

void LogLine(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

/// The sun's way of the `fraction` from one rotation to the next, applied to
/// the rotations' common start (0, 0, -1).
TorvaneMath::CVector3 SunAlong(float fraction, const TorvaneMath::CQuaternion& from, const TorvaneMath::CQuaternion& to)
{
    return TorvaneMath::CQuaternion::Slerp(fraction, from, to, true) * TorvaneMath::CVector3(0.0f, 0.0f, -1.0f);
}

/// Hundredths of an hour from `from` to `now` (both hhmm, `now` later).
float HoursBetween(int now, int from)
{
    // Makes hhmm differences linear. From 300 to 430 the plain difference is 130; the 30 minutes
    // add 20, giving 150, which is half of the 300 between two keys. It expects `from` to be a
    // full hour, as the key times are.
    return static_cast<float>(now % 100) * kTwoThirds + static_cast<float>(now - from);
}

CDayNightKey Blend(const CDayNightKey& from, const CDayNightKey& to, float fraction)
{
    // A fraction of 0 gives `from` and 1 gives `to`; alpha and power are blended like the colours.
    // The time is not blended but stays that of `from`.
    CDayNightKey key;
    key.colour = TorvaneApi::CColourValue(from.colour.r + fraction * (to.colour.r - from.colour.r),
                                          from.colour.g + fraction * (to.colour.g - from.colour.g),
                                          from.colour.b + fraction * (to.colour.b - from.colour.b),
                                          from.colour.a + fraction * (to.colour.a - from.colour.a));
    key.power = from.power + fraction * (to.power - from.power);
    key.time = from.time;
    return key;
}

/// The presets file's text of a packed colour (0x00BBGGRR): r,g,b of 0..1.
std::string ColourText(const std::string& packedText)
{
    const std::uint32_t packed = Core::PropertyText::ToInteger<std::uint32_t>(packedText);
    char text[96];
    // The lowest byte is red, so packed 0x00FF8000 becomes "0.000000,0.501961,1.000000".
    // PackedColourText reads this form back.
    std::snprintf(text, sizeof(text), "%f,%f,%f", (packed & 0xFFu) / 255.0f, ((packed >> 8) & 0xFFu) / 255.0f,
                  ((packed >> 16) & 0xFFu) / 255.0f);
    return text;
}

/// The packed colour of the presets file's r,g,b text (a missing part is
/// 1.0, parts after the third are ignored); each part times 255, truncated.
std::string PackedColourText(const std::string& text)
{
    // Starting at 1.0 is what fills in missing parts: "1,0.5" gives the bytes 255, 127 and 255,
    // packed as 255 * 65536 + 127 * 256 + 255 = 16744447.
    float parts[3] = {1.0f, 1.0f, 1.0f};
    std::size_t start = 0;
    for (int part = 0; part < 3 && start <= text.size(); ++part)
    {
        const std::size_t comma = text.find(',', start);
        const std::string number = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        parts[part] = Core::PropertyText::ToFloating<float>(number);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    std::uint32_t bytes[3];
    for (int part = 0; part < 3; ++part)
    {
        const float scaled = parts[part] * 255.0f;
        // A byte: what lies outside 0 .. 255 is held at its end.
        bytes[part] = scaled <= 0.0f ? 0u : scaled >= 255.0f ? 255u : static_cast<std::uint32_t>(scaled);
    }
    return std::to_string(bytes[2] * 65536u + bytes[1] * 256u + bytes[0]);
}

/// The chance fields the save keeps of each enemy kind, in their order.
float SMutationChances::*const kSavedChanceFields[CDayNightCycleManager::kSavedChancesPerKind] = {
    &SMutationChances::speed,  &SMutationChances::defence, &SMutationChances::hand,
    &SMutationChances::health, &SMutationChances::leader,  &SMutationChances::growth};

/// The save's first 60 chances are ten kinds; the six after them the eleventh.
constexpr int kSavedKinds = 11;

}

CDayNightCycleManager::CDayNightCycleManager() { SetUp(); }

CDayNightCycleManager::CDayNightCycleManager(IDayNightHost* host)
{
    if (host != nullptr)
    {
        // The manager owns the scene side it makes here, and `scene` is a plain pointer to it.
        // SetScene later swaps that pointer for one it does not own.
        ownScene = MakeSceneDayNight(*host);
        scene = ownScene.get();
    }
    SetUp();
}

void CDayNightCycleManager::SetUp()
{
    // Finished: the first update that turns a minute tints at once.
    tintThrottle.done = true;
    const int black[3] = {0, 0, 0};
    for (int slot = 0; slot < kKeyCount; ++slot)
    {
        diffuseKeys.push_back(KeyOfBytes(kDefaultKeys[slot].diffuse, slot));
        ambientKeys.push_back(KeyOfBytes(kDefaultKeys[slot].ambient, slot));
        specularKeys.push_back(KeyOfBytes(black, slot));
    }
    // Marked finished so that Update leaves the sun's direction alone until a turned minute starts
    // the first ramp.
    sunDirectionRamp.done = true;
    weather.SetStage(Stage());
    LoadPresets();
}

// The base leaves the save manager, if the manager is still registered.
CDayNightCycleManager::~CDayNightCycleManager() { ReleasePresets(); }

void CDayNightCycleManager::SetScene(IDayNightScene* theScene)
{
    // Destroys the side made by the constructor, so theScene must not be that same object. The
    // weather holds a stage obtained from the old scene and is therefore given the new one, or
    // null, right after.
    ownScene.reset();
    scene = theScene;
    weather.SetStage(Stage());
}

IWeatherStage* CDayNightCycleManager::Stage() const { return scene != nullptr ? scene->GetWeatherStage() : nullptr; }

// ---------------------------------------------------------------------------
// light keys

CDayNightKey* CDayNightCycleManager::KeyAt(std::vector<CDayNightKey>& keys, int slot)
{
    // Null for a slot out of range is what lets the setters below ignore a bad slot and the
    // getters answer with a default colour or zero power.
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
// weather and seasons

void CDayNightCycleManager::SetSeason(const std::string& name, bool apply)
{
    // The name is kept whatever it is, but only the three seasons below select a preset; another
    // name leaves currentPreset as it was. Selecting does not show the weather, which is
    // ApplyWeather's work.
    season = name;
    if (!apply)
        return;
    if (name == "autumn")
        SelectPreset("HeavyRain");
    else if (name == "winter")
        SelectPreset("HeavySnow");
    else if (name == "spring")
        SelectPreset("ClearAutumn");
}

// The console, quest events and the units' weather rules all take the name
// for the weather in force at once, so it becomes the current weather too.
void CDayNightCycleManager::SetWeatherPreset(const std::string& name)
{
    if (name == "HeavyRain" || name == "ClearAutumn" || name == "BeforeRain" || name == "AfterRain")
        SetSeason("autumn", false);
    else if (name == "HeavySnow")
        SetSeason("winter", false);
    // The season was set above without applying it, so it selected no preset of its own. A name
    // without a preset therefore leaves the earlier preset selected, while currentWeather still
    // takes the name.
    SelectPreset(name);
    currentWeather = name;
}

void CDayNightCycleManager::ApplyWeather()
{
    ++weatherApplications;
    if (sun != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        sun->SetCastShadows(sunCastShadows);
    }
    // The stage is asked for again at each application, since the scene may have had none, or
    // another one, when SetUp or SetScene asked.
    weather.SetStage(Stage());
    weather.Apply(currentWeather, season);
}

bool CDayNightCycleManager::ChooseWeather(const std::string& name)
{
    // An empty name passes this check and is stored like a known one. An unknown name changes
    // nothing and returns false.
    if (!name.empty() && !CWeather::IsKnown(name))
    {
        LogLine("The scene's weather \"" + name + "\" is none of " + CWeather::KnownNames() +
                    ": the weather stays \"" + currentWeather + "\"",
                Core::LMT_WARNING);
        return false;
    }
    currentWeather = name;
    // Between Initialize and Release a new weather shows at once; outside that span the name is
    // just kept. Serialize clears `running` for a moment to get the second behaviour.
    if (running)
        ApplyWeather();
    return true;
}

void CDayNightCycleManager::ApplyWeatherMaterials(const std::string& name) { weather.ApplyMaterials(name); }

void CDayNightCycleManager::OnEnterBuilding()
{
    weatherLookShown = false;
    weather.OnEnterBuilding(currentWeather);
}

void CDayNightCycleManager::OnLeaveBuilding()
{
    weatherLookShown = true;
    weather.OnLeaveBuilding(currentWeather);
}

void CDayNightCycleManager::ShowWeatherLook(bool shown)
{
    // Makes repeated requests harmless: the enter and leave steps run when the look really
    // changes. Called directly, those two do not test the flag, but they do update it.
    if (shown == weatherLookShown)
        return;
    if (shown)
        OnLeaveBuilding();
    else
        OnEnterBuilding();
}

void CDayNightCycleManager::ApplyLightningShadowSetting() { weather.ApplyLightningShadowSetting(); }

// ---------------------------------------------------------------------------
// presets

Core::CPropertiesCollection* CDayNightCycleManager::FindPreset(const std::string& name) const
{
    for (const auto& preset : presets)
    {
        // A preset without a "Name" is skipped, and of two with the same name the first one
        // answers.
        const Core::CCoreProperty* presetName = PresetName(*preset);
        if (presetName != nullptr && presetName->GetValue() == name)
            return preset.get();
    }
    return nullptr;
}

Core::CPropertiesCollection* CDayNightCycleManager::GetOrCreatePreset(const std::string& name)
{
    if (Core::CPropertiesCollection* found = FindPreset(name))
        return found;
    auto preset = std::make_unique<Core::CPropertiesCollection>();
    Core::CCoreProperty* presetName = preset->AddProperty("Name");
    presetName->SetType(Core::CPT_STRING);
    presetName->SetValue(name);
    // The list holds owning pointers, so it may grow without moving a preset: currentPreset and
    // the pointers handed out by GetPresets stay valid until ReleasePresets.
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
    std::vector<Core::CPropertiesCollection*> all;
    all.reserve(presets.size());
    for (const auto& preset : presets)
        all.push_back(preset.get());
    return all;
}

void CDayNightCycleManager::ReleasePresets()
{
    // Cleared along with the list, because it points at one of the presets destroyed on the next
    // line.
    currentPreset = nullptr;
    presets.clear();
}

std::string CDayNightCycleManager::PresetsPath() { return RecordFiles::TemplatesPath(kPresetsFile); }

void CDayNightCycleManager::ValidatePresetSun(Core::CPropertiesCollection& preset)
{
    struct SSunTime
    {
        const char* name;
        bool (*wrong)(int);
        std::int16_t fallback;
    };
    // Noon itself is wrong for both rows: a sunrise at 1200 would make the morning's span 1200 -
    // 1200 = 0, and SunDirectionNow divides by it. A preset lacking either property is left
    // without it.
    static const SSunTime kSunTimes[] = {{"Sun_time_rise", [](int time) { return time >= kNoon; }, kDefaultSunRise},
                                         {"Sun_time_set", [](int time) { return time <= kNoon; }, kDefaultSunSet}};
    for (const SSunTime& row : kSunTimes)
    {
        Core::CCoreProperty* time = preset.GetProperty(row.name);
        if (time == nullptr || !row.wrong(Core::PropertyText::ToInteger<int>(time->GetValue())))
            continue;
        const Core::CCoreProperty* name = PresetName(preset);
        LogLine(std::string("The day/night preset \"") + (name != nullptr ? name->GetValue() : std::string()) +
                    "\" of " + kPresetsFile + " has \"" + row.name + "\" " + time->GetValue() +
                    ", which the sun's path between sunrise, noon and sunset cannot take: it keeps " +
                    std::to_string(row.fallback),
                Core::LMT_WARNING);
        time->SetValue(std::to_string(row.fallback));
    }
}

void CDayNightCycleManager::LoadPresets()
{
    Core::CINIReader reader;
    reader.fileName = PresetsPath();
    int number = 0;
    reader.chapter = kPresetSection + std::to_string(number);
    const int firstParse = reader._ParseIniFile();
    // A file that is there but cannot be read must not be replaced by the
    // next save: its presets would be gone.
    presetsFileUnread = firstParse == Core::CINIReader::PARSE_FILE_NOT_FOUND &&
                        reader.refusal != Core::Os::ESuppliedFile::Missing &&
                        reader.refusal != Core::Os::ESuppliedFile::Read;
    ReleasePresets();
    const auto readNextSection = [&reader, &number] {
        reader._ClearIniPairsMap();
        reader.chapter = kPresetSection + std::to_string(++number);
        reader._ParseIniFile();
    };
    // Sections are read as Preset0, Preset1 and so on until one yields no pairs, so a gap in the
    // numbers ends the reading. SavePresets numbers them from 0 without gaps.
    for (; reader._GetIniPairMapSize() > 0; readNextSection())
    {
        const std::string nameValue = reader._GetIniValue("Name");
        const std::size_t nameColon = nameValue.find(':');
        const std::string name = nameColon == std::string::npos ? nameValue : nameValue.substr(nameColon + 1);
        // A preset is chosen by its name, and the scene lists every preset's
        // name: a section without one (a file cut inside it) is no preset.
        // The file then holds more than the game read, so a save must not
        // replace it.
        if (name.empty())
        {
            LogLine(std::string("The day/night preset section \"") + reader.chapter + "\" of " + PresetsPath() +
                        " has no \"Name\": the section is not read (the day and night keeps its defaults), and "
                        "a save will not replace the file",
                    Core::LMT_WARNING);
            presetsFileUnread = true;
            continue;
        }
        Core::CPropertiesCollection* preset = GetOrCreatePreset(name);
        // Emptied first, so when two sections share a name the later one replaces the earlier one
        // whole. This drops the "Name" property as well; the loop below adds it again from the
        // section's own pairs.
        preset->ReleaseProperties();
        for (const auto& pair : reader.iniPairs)
        {
            Core::CCoreProperty* property = preset->AddProperty(pair.first);
            // Values are stored as type, colon, text. The split is at the first colon, so further
            // colons stay in the text; a value without a colon is kept whole and gets no type.
            const std::size_t colon = pair.second.find(':');
            if (colon == std::string::npos)
            {
                property->SetValue(pair.second);
                continue;
            }
            const Core::COREPROPERTY_TYPE type = Core::CCoreProperty::GetTypeFromString(pair.second.substr(0, colon));
            const std::string value = pair.second.substr(colon + 1);
            property->SetType(type);
            property->SetValue(type == Core::CPT_COLOUR ? PackedColourText(value) : value);
        }
        // Runs once the properties are filled in, because it reads and may rewrite the two sun
        // times. The corrected value lives in memory and reaches the file with the next save.
        ValidatePresetSun(*preset);
    }
}

bool CDayNightCycleManager::SavePresets()
{
    const std::string path = PresetsPath();
    if (presetsFileUnread)
    {
        LogLine("The day/night presets are not saved: " + path +
                    " was there but could not be read, and saving would lose its presets",
                Core::LMT_WARNING);
        return false;
    }
    CINIWriter writer;
    writer.Open(path);
    for (std::size_t index = 0; index < presets.size(); ++index)
    {
        CINIWriter::Pairs pairs;
        const Core::CPropertiesCollection& preset = *presets[index];
        for (int i = 0; i < preset.GetNumProperties(); ++i)
        {
            const Core::CCoreProperty* property = preset.PeekProperty(i);
            // Colours are packed integers in memory and r,g,b text in the file, so they are
            // converted here and back again in LoadPresets.
            const std::string value =
                property->GetType() == Core::CPT_COLOUR ? ColourText(property->GetValue()) : property->GetValue();
            pairs.emplace(property->GetName(),
                          Core::CCoreProperty::GetStringFromType(property->GetType()) + ":" + value);
        }
        writer.WriteSection(kPresetSection + std::to_string(index), pairs);
    }
    return writer.Save() == CINIWriter::RESULT_OK;
}

// ---------------------------------------------------------------------------
// listeners and the clock

void CDayNightCycleManager::AddCallback(Core::ICallback* callback) { callbacks.push_back(callback); }

void CDayNightCycleManager::Notify(ENotification code)
{
    // The code itself travels as the pointer's value; it is a number to cast back, not an address
    // to read. A callback must not add another while being called, as that would change the list
    // being walked.
    void* argument = reinterpret_cast<void*>(static_cast<std::intptr_t>(code));
    for (Core::ICallback* callback : callbacks)
    {
        callback->CallPre(argument);
        callback->CallPost(argument);
    }
}

void CDayNightCycleManager::NotifyTurns(int oldTime, int newTime)
{
    // True in the step that reaches or crosses the turn: 1159 to 1200 passes noon, 1200 to 1201
    // does not. Because 2400 is held until the next minute, the step from 2400 to 2401 does not
    // report midnight a second time.
    const auto passed = [oldTime, newTime](int turn) { return newTime >= turn && oldTime < turn; };
    if (passed(1200))
        Notify(kNotifyNoon);
    if (passed(kMidnight))
    {
        Notify(kNotifyNewDay);
        // Raised after the listeners have heard of the new day, so one that reads the count during
        // the call still sees the old number.
        ++dayCount;
    }
    if (passed(600))
        Notify(kNotifyMorning);
    if (passed(2100))
        Notify(kNotifyEvening);
}

void CDayNightCycleManager::Update(int elapsedMilliseconds)
{
    if (stopped)
        return;
    // Lightning and tints run on real milliseconds in each update that is not stopped, whether or
    // not a game minute turns; the time factor does not touch them.
    weather.UpdateLightning(elapsedMilliseconds, currentWeather);
    tints.Update(elapsedMilliseconds);
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (sun != nullptr && !sunDirectionRamp.done)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        sun->SetDirection(sunDirectionRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f));
    }
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    const float gameSeconds = seconds * timeFactor;
    secondAccumulator = secondAccumulator + gameSeconds;
    // Written as a negation so that a sum that is not a number also leaves here, before the
    // conversion to int below, which would be undefined for it.
    if (!(secondAccumulator >= 60.0f))
        return;
    // A time factor beyond any sense must not overflow the minutes: more
    // than a hundred thousand of them at once count as that many.
    if (secondAccumulator > kMostSecondsAtOnce)
        secondAccumulator = kMostSecondsAtOnce;
    const int minutes = static_cast<int>(secondAccumulator / 60.0f);
    // Keeps the seconds that did not fill a minute: 150 gives two minutes and leaves 30 for the
    // next updates, so no time is lost between frames.
    secondAccumulator = secondAccumulator - static_cast<float>(60 * (static_cast<int>(secondAccumulator) / 60));
    const int oldTime = currentTime;
    // Carries minutes into hours by sixty, since adding to an hhmm number directly would give
    // times like 1361. From 1359 with 2 minutes: 61 minutes of the hour, so 1300 + 100 + 1 = 1401.
    const int minutesOfHour = oldTime % 100 + minutes;
    int newTime = oldTime / 100 * 100 + 100 * (minutesOfHour / 60) + minutesOfHour % 60;
    // The listeners and the sun's step see the time before it is wrapped, 2401 for instance, held
    // at the top of 16 bits. The wrapped time is stored further down, before the lights are
    // computed.
    currentTime = static_cast<std::int16_t>(newTime > 0x7FFF ? 0x7FFF : newTime);
    NotifyTurns(oldTime, newTime);
    if (sun != nullptr)
        UpdateSunAndShadows();
    // 24:00 itself stays until the next minute, which is 00:01. A time
    // factor that skips days in one update still lands inside the day.
    while (newTime > kMidnight)
        newTime -= kMidnight;
    currentTime = static_cast<std::int16_t>(newTime);
    // Logs on a change of hour, not on each turned minute.
    if (newTime / 100 != oldTime / 100)
    {
        char line[64];
        std::snprintf(line, sizeof(line), "The time of day is %02d:%02d", newTime / 100, newTime % 100);
        LogLine(line, Core::LMT_INFO);
    }
    ApplyLightsOfTime();
    if (tintThrottle.done)
    {
        // This branch is reached in updates that turn a minute. The ramp started below has to
        // finish in a later one of those before the materials are tinted again, which spares them
        // a pass per minute.
        tints.ApplyTints(InterpolateKeys(ambientKeys).colour);
        if (!tints.GetFresnelAnimation())
            tints.ResetInteractableGlow();
        tintThrottle.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, true);
    }
    else
    {
        // Milliseconds as a plain number: any frame finishes the ramp.
        tintThrottle.Update(static_cast<float>(elapsedMilliseconds));
    }
}

CDayNightKey CDayNightCycleManager::InterpolateKeys(const std::vector<CDayNightKey>& keys) const
{
    if (keys.empty())
        return CDayNightKey();
    const int now = currentTime;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const CDayNightKey& later = keys[i];
        if (later.time <= now)
            continue;
        // The first key later than now ends the span and the one before it starts it. At exactly a
        // key's time the fraction is 0, so that key's light shows unmixed.
        const CDayNightKey& before = keys[i == 0 ? keys.size() - 1 : i - 1];
        return Blend(before, later, HoursBetween(now, before.time) / static_cast<float>(later.time - before.time));
    }
    const CDayNightKey& last = keys.back();
    const CDayNightKey& first = keys.front();
    // After the last key the span runs over midnight, so a first key at 0 counts as 2400. At 2230
    // with the last key at 2100: (20 + 130) / (2400 - 2100) = 0.5. At 2400 the fraction is 1, the
    // same light as 00:00.
    const int next = first.time == 0 ? kMidnight : first.time;
    return Blend(last, first, HoursBetween(now, last.time) / static_cast<float>(next - last.time));
}

TorvaneMath::CVector3 CDayNightCycleManager::SunDirectionNow() const
{
    const int now = currentTime;
    // A sunrise after noon or a sunset before it (the scene's own settings)
    // would divide by nothing or run the sun backwards: the defaults hold.
    const int rise = sunTimeRise < kNoon ? sunTimeRise : kDefaultSunRise;
    const int set = sunTimeSet > kNoon ? sunTimeSet : kDefaultSunSet;
    if (now >= kNoon)
    {
        const int since = now - kNoon;
        // The share of the afternoon gone by, with minutes made linear as in HoursBetween. At 1530
        // with sunset at 2400: (330 + 20) / 1200, about 0.29 of the way from the midday to the
        // sunset rotation.
        const float fraction = (static_cast<float>(since) + static_cast<float>(since % 100) * kTwoThirds) /
                               static_cast<float>(set - kNoon);
        return SunAlong(fraction, sunMiddayRotation, sunSetRotation);
    }
    const int since = now - rise;
    // With sunrise at 600 and now 830: (230 + 20) / 600, about 0.42 of the way to midday. Before
    // sunrise the fraction is negative.
    const float fraction = (static_cast<float>(since) + static_cast<float>(since % 100) * kTwoThirds) /
                           static_cast<float>(kNoon - rise);
    return SunAlong(fraction, sunRiseRotation, sunMiddayRotation);
}

void CDayNightCycleManager::UpdateSunAndShadows()
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    // sunCastShadows is the overall setting, and the hours decide only while it is on. Both limits
    // are exclusive, and the light is touched just when its state differs. The caller has already
    // made sure that there is a sun.
    if (sunCastShadows)
    {
        const bool wanted = currentTime < timeToHideShadows && currentTime > timeToShowShadows;
        if (sun->GetCastShadows() != wanted)
            sun->SetCastShadows(wanted);
    }
    // The sun glides from where it stands to the new minute's direction, and Update moves it each
    // frame. timeFactor / 60 is the number of game minutes in a real second: 1 at a factor of 60.
    sunDirectionRamp.Start(sun->GetDirection(), SunDirectionNow(), timeFactor / 60.0f, 0.0f, 0.0f, true);
}

void CDayNightCycleManager::ApplyLightsOfTime()
{
    if (sun != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        const CDayNightKey diffuse = InterpolateKeys(diffuseKeys);
        sun->SetDiffuseColour(diffuse.colour);
        sun->SetPowerScale(diffuse.power);
        sun->SetSpecularColour(InterpolateKeys(specularKeys).colour);
    }
    // The ambient light belongs to the scene and not to the sun, so it follows the time even when
    // there is no sun.
    if (scene != nullptr)
        scene->SetAmbientLight(InterpolateKeys(ambientKeys).colour);
}

void CDayNightCycleManager::ApplyTimeOfDay()
{
    if (sun == nullptr)
        return;
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        // Puts the sun in place at once instead of through the ramp, for a time that was set and
        // not reached minute by minute. Without a sun the whole call does nothing.
        sun->SetDirection(SunDirectionNow());
    }
    ApplyLightsOfTime();
    tints.ApplyTints(InterpolateKeys(ambientKeys).colour);
}

// ---------------------------------------------------------------------------
// the scene's steps

void CDayNightCycleManager::Initialize(TorvaneApi::ILight* theSun, int time, float factor, bool)
{
    if (scene != nullptr)
        if (CLoadSaveManager* saves = scene->GetSaveManager())
            saves->RegisterObject(this);
    running = true;
    sun = theSun;
    timeFactor = factor;
    currentTime = static_cast<std::int16_t>(time);
    // Must be the same start vector as in SunAlong, which applies the blended rotations to it;
    // with another one the sun would miss the three directions.
    const TorvaneMath::CVector3 start(0.0f, 0.0f, -1.0f);
    sunRiseRotation = start.GetRotationTo(sunRiseDirection);
    sunMiddayRotation = start.GetRotationTo(sunMiddayDirection);
    sunSetRotation = start.GetRotationTo(sunSetDirection);
    if (sun != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        sun->SetCastShadows(sunCastShadows);
        // Remembered before the day's colours are first set through ApplyLightsOfTime, so that
        // Release can give the light back as it was found.
        rememberedDiffuse = sun->GetDiffuseColour();
        rememberedSpecular = sun->GetSpecularColour();
    }
    if (scene != nullptr)
        rememberedAmbient = scene->GetAmbientLight(ambientRemembered);
    weather.SetStage(Stage());
    weather.StartLightningWait();
    tints.Initialize(EngineApis().GetGraphics(), ProjectPlace().IsEditorMode());
}

void CDayNightCycleManager::Release()
{
    // Weather and tints let go first, while the sun and scene pointers are still set; the light's
    // own colours go back afterwards.
    weather.Release();
    tints.Release();
    if (sun != nullptr)
    {
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
            sun->SetDiffuseColour(rememberedDiffuse);
            sun->SetSpecularColour(rememberedSpecular);
        }
        if (scene != nullptr && ambientRemembered)
            scene->SetAmbientLight(rememberedAmbient);
    }
    // Listeners are dropped but the presets stay loaded, so a later Initialize needs its callbacks
    // added and a preset selected again.
    callbacks.clear();
    sun = nullptr;
    running = false;
    currentPreset = nullptr;
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

// ---------------------------------------------------------------------------
// the save

bool CDayNightCycleManager::Serialize(bool load)
{
    if (!load)
    {
        WriteInt32(FloatBits(kSaveVersion));
        // Length first, then the bytes without a terminator; an empty season is just the zero
        // length.
        WriteInt32(static_cast<int>(season.size()));
        if (!season.empty())
            WriteBytes(season.data(), season.size());
        const Core::CCoreProperty* presetName = currentPreset != nullptr ? PresetName(*currentPreset) : nullptr;
        // One text field serves two cases: the selected preset's name, or the current weather when
        // no preset is selected. Loading looks it up as a preset name either way.
        WriteText128(currentPreset != nullptr ? (presetName != nullptr ? presetName->GetValue() : std::string())
                                              : currentWeather);
        WriteInt32(currentTime);
        for (int kind = 0; kind < kSavedKinds; ++kind)
        {
            SMutationChances* chances = CEnemyMutationChances::KindAt(kind);
            // A kind without chances is written as six zeros, so the record keeps its 11 * 6 = 66
            // values and later kinds stay in their places.
            for (float SMutationChances::*field : kSavedChanceFields)
                WriteInt32(FloatBits(chances != nullptr ? chances->*field : 0.0f));
        }
        return true;
    }
    // Every real and the season's length are checked before the record
    // changes anything: a damaged record is refused, naming its field, and
    // the day and night keep their state.
    const auto refuse = [](const std::string& why) {
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - the day and night save record " + why + "; the day and night keep their state\n",
                       Core::LMT_WARNING);
        return false;
    };
    // Fields are read in the order the save branch writes them, into locals; nothing of the
    // manager changes until the whole walk has succeeded.
    CCheckedFieldWalk walk(*this);
    float version = 0.0f;
    walk.Float(version, true, "version");
    // A walk that stopped without a refusal text returns true and leaves the state alone; one with
    // a text is logged and returns false. The same test follows the last field.
    if (!walk.ok)
        return walk.refusal.empty() || refuse(walk.refusal);
    std::string seasonName;
    // Older versions lack some fields, and each limit decides whether one is read. A record of
    // version 0.3 has the text, the time and the chances, but no season.
    const bool hasSeason = version > 0.4f;
    if (hasSeason)
        walk.CountedText(seasonName, true);
    std::string text;
    if (version > 0.1f)
        walk.Text128(text, true);
    int time = 0;
    walk.Int(time, true);
    std::vector<float> chanceValues;
    if (version > 0.2f)
        for (int kind = 0; kind < kSavedKinds && walk.ok; ++kind)
        {
            walk.Entry("chances", static_cast<std::size_t>(kind));
            for (int field = 0; field < kSavedChancesPerKind && walk.ok; ++field)
            {
                float value = 0.0f;
                walk.Float(value, true, "value");
                chanceValues.push_back(value);
            }
        }
    if (!walk.ok)
        return walk.refusal.empty() || refuse(walk.refusal);

    // Set without applying, because the preset comes from the saved text below and not from the
    // season. It has to come first, as the random pick takes the season.
    if (hasSeason)
        SetSeason(seasonName, false);
    if (version > 0.1f)
    {
        // The sewer's weather is not replaced by a saved one; ApplyWeather below then shows it
        // again.
        if (!text.empty() && currentWeather != kSewerWeather)
        {
            if (scene != nullptr && PicksWeatherOnLoad(scene->GetGameModeNumber()))
                text = CWeather::PickRandomWeather(season, text);
            SelectPreset(text);
            if (scene != nullptr)
            {
                // The preset's weather row reaches the weather as the scene
                // copies it; it shows once, below, with the loaded weather.
                const bool wasRunning = running;
                running = false;
                scene->SetDayNightPreset(text);
                running = wasRunning;
            }
            // The weather name comes from the preset and not from the saved text. If the text
            // matched no preset, the one selected before still supplies it.
            if (currentPreset != nullptr)
                currentWeather =
                    currentPreset->GetPropertyValue("Weather_preset", currentPreset->GetCollection("DayNight_Cycle"));
        }
        ApplyWeather();
    }
    SetCurrentTime(static_cast<std::int16_t>(time));
    std::size_t next = 0;
    for (int kind = 0; kind < kSavedKinds && next < chanceValues.size(); ++kind)
    {
        SMutationChances* chances = CEnemyMutationChances::KindAt(kind);
        for (float SMutationChances::*field : kSavedChanceFields)
        {
            // Taken even when the kind has no chances to fill, so the values after it still meet
            // their own kinds. Versions without chances leave the list empty and the loop does not
            // run.
            const float value = chanceValues[next++];
            if (chances != nullptr)
                chances->*field = value;
        }
    }
    return true;
}

}
