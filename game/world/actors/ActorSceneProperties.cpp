// The scene actor's property table: what a designer edits on the scene, in
// the order the editor shows it. Rows the scene itself reads are stored texts
// (not linked); the slice length lives in `UpdateStep`; the day/night rows
// live in the scene's day/night manager and are converted on every access,
// so the manager holds a change at once and a saved scene writes what the
// manager holds; the bloom tint is kept as texts and handed to the bloom
// material whenever one of its components changes; the map settings are
// texts the map reads.

#include "game/world/actors/ActorScene.h"

#include "game/base/ProjectPlace.h"
#include "game/base/console/Colour.h"
#include "game/world/things/DayNightCycleManager.h"

#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/ColourValue.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>

namespace Ashgrave
{

namespace
{

typedef Core::CPropertyTableBuilder<CActorScene> CSceneBuilder;
typedef CDayNightCycleManager CDayNight;
/// Reads a linked row's text from the scene.
typedef std::function<std::string(CActorScene&)> CSceneRowReader;
/// Writes a linked row's text into the scene.
typedef std::function<void(CActorScene&, const std::string&)> CSceneRowWriter;

const unsigned int kWritable = Core::CPropertyTable::WRITABLE;

/// The hours of the day the light families name, every three hours.
const char* const kLightHours[] = {"00", "03", "06", "09", "12", "15", "18", "21"};

/// A decimal number as "%f" writes it in the C locale ("12.000000").
std::string SceneFixedText(float value)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

/// A whole number read as atoi does ("abc" is 0), kept to 16 bits as the manager's times are.
std::int16_t SceneTimeOf(const std::string& text)
{
    return static_cast<std::int16_t>(Core::PropertyText::ToInteger<int>(text));
}

float SceneFloatOf(const std::string& text) { return Core::PropertyText::ToFloating<float>(text); }

/// One hhmm time of the manager.
struct SDayNightTimeRow
{
    const char* name;
    std::int16_t (CDayNight::*get)() const;
    void (CDayNight::*set)(std::int16_t);
};

const SDayNightTimeRow kDayNightTimeRows[] = {
    {"Time_to_hide_shadows", &CDayNight::GetTimeToHideShadows, &CDayNight::SetTimeToHideShadows},
    {"Time_to_show_shadows", &CDayNight::GetTimeToShowShadows, &CDayNight::SetTimeToShowShadows},
    {"Sun_time_rise", &CDayNight::GetSunTimeRise, &CDayNight::SetSunTimeRise},
    {"Sun_time_set", &CDayNight::GetSunTimeSet, &CDayNight::SetSunTimeSet}};

/// One family of key colours of the manager.
struct SDayNightColourFamily
{
    const char* stem;
    TorvaneApi::CColourValue (CDayNight::*get)(int) const;
    void (CDayNight::*set)(int, const TorvaneApi::CColourValue&);
};

const SDayNightColourFamily kDiffuseFamily = {"DiffuseColour", &CDayNight::GetDiffuseColour,
                                              &CDayNight::SetDiffuseColour};
const SDayNightColourFamily kAmbientFamily = {"AmbientColour", &CDayNight::GetAmbientColour,
                                              &CDayNight::SetAmbientColour};
const SDayNightColourFamily kSpecularFamily = {"SpecularColour", &CDayNight::GetSpecularColour,
                                               &CDayNight::SetSpecularColour};

/// One of the three sun directions of the manager.
struct SDayNightDirection
{
    const char* moment;
    const TorvaneMath::CVector3& (CDayNight::*get)() const;
    void (CDayNight::*set)(const TorvaneMath::CVector3&);
};

const SDayNightDirection kDayNightDirections[] = {
    {"rise", &CDayNight::GetSunRiseDirection, &CDayNight::SetSunRiseDirection},
    {"midday", &CDayNight::GetSunMiddayDirection, &CDayNight::SetSunMiddayDirection},
    {"set", &CDayNight::GetSunSetDirection, &CDayNight::SetSunSetDirection}};

/// The current preset's "Name", "" without one.
std::string CurrentDayNightPresetName(CActorScene& scene)
{
    Core::CPropertiesCollection* preset = scene.GetDayNightCycle().GetCurrentPreset();
    const Core::CCoreProperty* name = preset != nullptr ? preset->GetProperty("Name") : nullptr;
    return name != nullptr ? name->GetValue() : std::string();
}

void DeclareLinkedRow(CSceneBuilder& builder, const std::string& name, Core::COREPROPERTY_TYPE type,
                      CSceneRowReader read, CSceneRowWriter write)
{
    builder.Linked(name, type, kWritable, "", std::move(read), std::move(write));
}

/// A family of eight colour rows, one per three hours ("DiffuseColour_03_00"),
/// exchanged as packed colours 0x00BBGGRR.
void DeclareColourFamily(CSceneBuilder& builder, const SDayNightColourFamily& family)
{
    for (int slot = 0; slot < CDayNight::kKeyCount; ++slot)
        DeclareLinkedRow(
            builder, std::string(family.stem) + "_" + kLightHours[slot] + "_00", Core::CPT_COLOUR,
            [family, slot](CActorScene& scene) {
                const TorvaneApi::CColourValue colour = (scene.GetDayNightCycle().*family.get)(slot);
                return Core::PropertyText::FromNumber(PackColour(colour.r, colour.g, colour.b));
            },
            [family, slot](CActorScene& scene, const std::string& text) {
                TorvaneApi::CColourValue colour;
                UnpackColour(colour, Core::PropertyText::ToInteger<int>(text));
                (scene.GetDayNightCycle().*family.set)(slot, colour);
            });
}

void DeclarePowerFamily(CSceneBuilder& builder)
{
    for (int slot = 0; slot < CDayNight::kKeyCount; ++slot)
        DeclareLinkedRow(
            builder, std::string("DiffuseLightPower_") + kLightHours[slot] + "_00", Core::CPT_FLOAT,
            [slot](CActorScene& scene) { return SceneFixedText(scene.GetDayNightCycle().GetDiffuseLightPower(slot)); },
            [slot](CActorScene& scene, const std::string& text) {
                scene.GetDayNightCycle().SetDiffuseLightPower(slot, SceneFloatOf(text));
            });
}

/// Nine rows, one per axis of each sun direction; a row changes its own
/// axis and keeps the other two.
void DeclareDirectionRows(CSceneBuilder& builder)
{
    const char* const axes[] = {"X", "Y", "Z"};
    for (const SDayNightDirection& direction : kDayNightDirections)
        for (int axis = 0; axis < 3; ++axis)
            DeclareLinkedRow(
                builder, std::string("Sun_") + direction.moment + "_direction_" + axes[axis], Core::CPT_FLOAT,
                [direction, axis](CActorScene& scene) {
                    return SceneFixedText((scene.GetDayNightCycle().*direction.get)()[axis]);
                },
                [direction, axis](CActorScene& scene, const std::string& text) {
                    CDayNight& dayNight = scene.GetDayNightCycle();
                    TorvaneMath::CVector3 value = (dayNight.*direction.get)();
                    value[axis] = SceneFloatOf(text);
                    (dayNight.*direction.set)(value);
                });
}

void DeclareOwnRows(CSceneBuilder& builder)
{
    builder
        .Stored("Game_mode", Core::CPT_STRING, kWritable, "", "Story")
        .Options({"Story", "DefendArea", "EscortScientist", "DefendSafeHeaven", "ClearTheCity", "Intro", "Tutorial",
                  "Prologue", "Episode1", "Survival"})
        .Stored("Game_mode_initial_activate", Core::CPT_BOOL, kWritable,
                "True normally, false when the game type wants to start its logic in a paused state", "True")
        .Stored("Game_mode_pause_after_each_game_stage", Core::CPT_BOOL, kWritable,
                "False normally, true if we want to control the game stages from outside", "False")
        .Linked("Internal_clock_step", Core::CPT_INT, kWritable, "",
                [](CActorScene& scene) { return Core::PropertyText::FromNumber(scene.GetUpdateStep()); },
                [](CActorScene& scene, const std::string& text) {
                    scene.SetUpdateStep(Core::PropertyText::ToInteger<int>(text));
                })
        .Stored("World_width_units", Core::CPT_FLOAT, kWritable, "", "100")
        .Stored("World_length_units", Core::CPT_FLOAT, kWritable, "", "100")
        .Stored("World_cell_size", Core::CPT_FLOAT, kWritable, "", "0.5")
        .Stored("Ground_height", Core::CPT_FLOAT, kWritable, "", "0")
        .Stored("Intersection_means_cell_occupied", Core::CPT_BOOL, kWritable, "", "False")
        .Stored("Use_attack_priority", Core::CPT_BOOL, kWritable, "", "False")
        .DefaultOption(0)
        .Stored("Hide_fow", Core::CPT_BOOL, kWritable, "True if we want to hide the fow, false otherwise", "False")
        .Stored("Sound_effect_preset", Core::CPT_STRING, kWritable, "")
        .Stored("Generic_background_noise_melody", Core::CPT_STRING, kWritable, "");
}

void DeclareDayNightRows(CSceneBuilder& builder)
{
    builder.Collection("DayNight_Cycle");
    // The weather the scene shows: the scene file's choice reaches the day
    // and night as it loads (its set-up shows it), a later change shows at
    // once, and a name that is no weather is refused with a Warning.
    DeclareLinkedRow(
        builder, "Weather_preset", Core::CPT_STRING,
        [](CActorScene& scene) { return scene.GetDayNightCycle().GetWeatherPreset(); },
        [](CActorScene& scene, const std::string& text) { scene.GetDayNightCycle().ChooseWeather(text); });
    DeclareLinkedRow(
        builder, "Current_time", Core::CPT_INT,
        [](CActorScene& scene) { return Core::PropertyText::FromNumber(scene.GetDayNightCycle().GetCurrentTime()); },
        [](CActorScene& scene, const std::string& text) { scene.GetDayNightCycle().SetCurrentTime(SceneTimeOf(text)); });
    DeclareLinkedRow(
        builder, "Time_factor", Core::CPT_FLOAT,
        [](CActorScene& scene) { return SceneFixedText(scene.GetDayNightCycle().GetTimeFactor()); },
        [](CActorScene& scene, const std::string& text) { scene.GetDayNightCycle().SetTimeFactor(SceneFloatOf(text)); });
    for (const SDayNightTimeRow& time : kDayNightTimeRows)
        DeclareLinkedRow(
            builder, time.name, Core::CPT_INT,
            [time](CActorScene& scene) { return Core::PropertyText::FromNumber((scene.GetDayNightCycle().*time.get)()); },
            [time](CActorScene& scene, const std::string& text) {
                (scene.GetDayNightCycle().*time.set)(SceneTimeOf(text));
            });
    DeclareLinkedRow(
        builder, "Sun_cast_shadows", Core::CPT_BOOL,
        [](CActorScene& scene) { return Core::PropertyText::FromBool(scene.GetDayNightCycle().GetSunCastShadows()); },
        [](CActorScene& scene, const std::string& text) {
            scene.GetDayNightCycle().SetSunCastShadows(Core::PropertyText::ToBool(text));
        });
    builder.Initial("True");
    DeclareLinkedRow(
        builder, "Background_sound_name", Core::CPT_STRING,
        [](CActorScene& scene) { return scene.GetDayNightCycle().GetBackgroundSoundName(); },
        [](CActorScene& scene, const std::string& text) { scene.GetDayNightCycle().SetBackgroundSoundName(text); });
    DeclareColourFamily(builder, kDiffuseFamily);
    DeclarePowerFamily(builder);
    DeclareColourFamily(builder, kAmbientFamily);
    DeclareColourFamily(builder, kSpecularFamily);
    DeclareDirectionRows(builder);
    builder.EndCollection();

    // Both show the current preset's name. A name is saved as a preset only
    // inside the editor; choosing a preset that does not exist keeps the
    // name in the property's own text.
    DeclareLinkedRow(builder, "DayNightName", Core::CPT_STRING, CurrentDayNightPresetName,
                     [](CActorScene& scene, const std::string& text) {
                         if (!text.empty() && ProjectPlace().IsEditorMode())
                             scene.SaveDayNightPreset(text);
                     });
    DeclareLinkedRow(builder, "DayNightPreset", Core::CPT_STRING, CurrentDayNightPresetName,
                     [](CActorScene& scene, const std::string& text) {
                         if (!text.empty() && !scene.ApplyDayNightPreset(text))
                             scene.GetProperty("DayNightPreset")->SetValue(text);
                     });
}

void DeclareEffectRows(CSceneBuilder& builder)
{
    // The four tint components are kept as texts, so that a change of one
    // hands the bloom material all four.
    builder.Collection("Fullscreen_effects").Kept("Bloom_enabled", Core::CPT_BOOL, kWritable, "", nullptr, nullptr);
    for (const char* channel : {"r", "g", "b", "a"})
        builder
            .Kept(std::string("Bloom_colour_intensifier_") + channel, Core::CPT_FLOAT, kWritable, "", nullptr,
                  [](CActorScene& scene, const std::string&) { scene.ApplyBloomTint(); })
            .Initial("1");
    builder.EndCollection();
}

void DeclareMapRows(CSceneBuilder& builder)
{
    builder.Collection("Map_minimap_settings")
        .Stored("Map_texture", Core::CPT_STRING, kWritable, "", "demo1_map.dds")
        .Stored("Minimap_texture", Core::CPT_STRING, kWritable, "", "demo1_minimap.dds")
        .Stored("Minimap_world_size_X", Core::CPT_FLOAT, kWritable, "", "220")
        .Stored("Minimap_world_size_Y", Core::CPT_FLOAT, kWritable, "", "220")
        .Stored("Map_screen_size_X", Core::CPT_FLOAT, kWritable, "", "791")
        .Stored("Map_screen_size_Y", Core::CPT_FLOAT, kWritable, "", "550")
        .Stored("Map_world_size_X", Core::CPT_FLOAT, kWritable, "", "220")
        .Stored("Map_world_size_Y", Core::CPT_FLOAT, kWritable, "", "220")
        .Stored("Minimap_zoom_factor", Core::CPT_FLOAT, kWritable, "", "0.25")
        .EndCollection();
}

}

const Core::CPropertyTable& CActorScene::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        CSceneBuilder builder("CActorScene", "ActorScene", &Axilane::CActor::ClassProperties());
        DeclareOwnRows(builder);
        DeclareDayNightRows(builder);
        DeclareEffectRows(builder);
        DeclareMapRows(builder);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CActorScene::GetClassPropertyTable() const { return &ClassProperties(); }

}
