// The scene actor's property table: what a designer edits on the scene, in
// the order the editor shows it. Rows the scene itself reads are stored texts
// (not linked); the slice length lives in `UpdateStep`; the day and night,
// bloom and the map settings are kept as texts the services read (linked,
// since the services apply them).

#include "actors/ActorScene.h"

#include <Core/PropertyTable.h>

#include <string>

namespace Ashgrave
{

namespace
{

// Bound to the scene's class, so the reading and writing functions of a linked row receive a
// `CActorScene&` and need no cast.
typedef Core::CPropertyTableBuilder<CActorScene> CSceneBuilder;

// Every row of this table is declared with this one flag.
const unsigned int kWritable = Core::CPropertyTable::WRITABLE;

/// The hours of the day the light families name, every three hours.
const char* const kLightHours[] = {"00", "03", "06", "09", "12", "15", "18", "21"};

/// One family of eight rows, one per three hours ("DiffuseColour_03_00").
void DeclareHourFamily(CSceneBuilder& builder, const std::string& stem, Core::COREPROPERTY_TYPE type)
{
    // The hours are texts because the leading zero is part of the row's name: a number 3 would
    // give "DiffuseColour_3_00" instead of "DiffuseColour_03_00".
    for (const char* hour : kLightHours)
        builder.Kept(stem + "_" + hour + "_00", type, kWritable, "", nullptr, nullptr);
}

// Declares the rows that stand outside any collection. Calls such as `Options` name no row and
// follow the row they belong to, so a new row must not be put between the two.
void DeclareOwnRows(CSceneBuilder& builder)
{
    // Defaults are texts whatever the row's type ("True", "100", "0.5"). The default game mode,
    // "Story", is also the first of its options; keep it in the list when the options change.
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
                    // The value lives in the scene and not in the table: a text "40" is turned
                    // into the number 40 and handed to `SetUpdateStep`, and a read asks
                    // `GetUpdateStep` again, so it also shows a step that code has changed.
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
    // The null pairs stand where a linked row has its reading and writing functions. Only
    // "Sun_cast_shadows" is given an initial text in this collection, by the `Initial` call right
    // after it.
    builder.Collection("DayNight_Cycle")
        .Kept("Weather_preset", Core::CPT_STRING, kWritable, "", nullptr, nullptr)
        .Kept("Current_time", Core::CPT_INT, kWritable, "", nullptr, nullptr)
        .Kept("Time_factor", Core::CPT_FLOAT, kWritable, "", nullptr, nullptr)
        .Kept("Time_to_hide_shadows", Core::CPT_INT, kWritable, "", nullptr, nullptr)
        .Kept("Time_to_show_shadows", Core::CPT_INT, kWritable, "", nullptr, nullptr)
        .Kept("Sun_time_rise", Core::CPT_INT, kWritable, "", nullptr, nullptr)
        .Kept("Sun_time_set", Core::CPT_INT, kWritable, "", nullptr, nullptr)
        .Kept("Sun_cast_shadows", Core::CPT_BOOL, kWritable, "", nullptr, nullptr)
        .Initial("True")
        .Kept("Background_sound_name", Core::CPT_STRING, kWritable, "", nullptr, nullptr);
    // Four families of eight hours give 32 rows, all eight hours of one family before the next
    // begins. The light power is a plain number, the other three are colours.
    DeclareHourFamily(builder, "DiffuseColour", Core::CPT_COLOUR);
    DeclareHourFamily(builder, "DiffuseLightPower", Core::CPT_FLOAT);
    DeclareHourFamily(builder, "AmbientColour", Core::CPT_COLOUR);
    DeclareHourFamily(builder, "SpecularColour", Core::CPT_COLOUR);
    // Three moments by three axes give nine rows, from "Sun_rise_direction_X" to
    // "Sun_set_direction_Z", with the axes of one moment side by side.
    for (const char* moment : {"rise", "midday", "set"})
        for (const char* axis : {"X", "Y", "Z"})
            builder.Kept(std::string("Sun_") + moment + "_direction_" + axis, Core::CPT_FLOAT, kWritable, "",
                         nullptr, nullptr);
    // The collection stays open across the separate statements and the helper calls above, so it
    // may be closed only after the last sun row. The two rows that follow stand outside it.
    builder.EndCollection();
    builder.Kept("DayNightName", Core::CPT_STRING, kWritable, "", nullptr, nullptr)
        .Kept("DayNightPreset", Core::CPT_STRING, kWritable, "", nullptr, nullptr);
}

void DeclareEffectRows(CSceneBuilder& builder)
{
    // The bloom compositor of "MainCamera" takes these once the camera and
    // the compositor exist; until then they are kept for the scene file.
    builder.Collection("Fullscreen_effects").Kept("Bloom_enabled", Core::CPT_BOOL, kWritable, "", nullptr, nullptr);
    // `Initial` is chained inside the loop, so each of the four channels starts at "1" and not
    // just the last one.
    for (const char* channel : {"r", "g", "b", "a"})
        builder.Kept(std::string("Bloom_colour_intensifier_") + channel, Core::CPT_FLOAT, kWritable, "", nullptr,
                     nullptr)
            .Initial("1");
    builder.EndCollection();
}

// Unlike the day and night rows, each of these carries its own default text, so a scene that sets
// none of them still has textures, sizes and a zoom factor.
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
    // The lambda runs once, on the first call, and the language makes other threads wait until it
    // is done. Asking for the parent's table inside it means that table is built before this one,
    // whatever the order in which the classes are first used.
    static const Core::CPropertyTable table = [] {
        CSceneBuilder builder("CActorScene", ".\\ActorScene.cpp", &Axilane::CActor::ClassProperties());
        // The order of these four calls is the order of the rows. Each helper closes the
        // collection it opens, so the next one starts outside it; a helper that left one open
        // would pull the following rows into it.
        DeclareOwnRows(builder);
        DeclareDayNightRows(builder);
        DeclareEffectRows(builder);
        DeclareMapRows(builder);
        return builder.Build();
    }();
    return table;
}

// All scenes hand out the address of the same static table, so the caller must not delete it and
// may compare pointers to tell whether two actors share a table.
const Core::CPropertyTable* CActorScene::GetClassPropertyTable() const { return &ClassProperties(); }

}
