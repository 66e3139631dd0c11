// The scene actor's settings as a designer sees them: every row of its
// property table in order, with its type, starting text, linked flag and
// collection, and the slice length's refusal of steps that never end a frame.

#include "game/world/actors/ActorScene.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;

// One expected row of a property table. The row builders below return lists of these and
// ExpectRows compares them by position, so the order of a list is part of what is checked, not
// just its contents.
struct SExpectedRow
{
    std::string name;
    Core::COREPROPERTY_TYPE type;
    // Compared as text with GetPropertyValue, never as a number, so the spelling counts: "0.5" and
    // "0.500000" are different expectations even though both rows are floats.
    std::string initial;
    bool linked;
};

const Core::COREPROPERTY_TYPE kBool = Core::CPT_BOOL;
const Core::COREPROPERTY_TYPE kInt = Core::CPT_INT;
const Core::COREPROPERTY_TYPE kFloat = Core::CPT_FLOAT;
const Core::COREPROPERTY_TYPE kString = Core::CPT_STRING;
const Core::COREPROPERTY_TYPE kColour = Core::CPT_COLOUR;

// The fifteen rows the scene's table adds directly, outside its collections. The test finds them
// behind the rows inherited from the actor, so the list starts at the scene's first own row, not
// at index 0.
std::vector<SExpectedRow> OwnRows()
{
    return {{"Game_mode", kString, "Story", false},
            {"Game_mode_initial_activate", kBool, "True", false},
            {"Game_mode_pause_after_each_game_stage", kBool, "False", false},
            {"Internal_clock_step", kInt, "40", true},
            {"World_width_units", kFloat, "100", false},
            {"World_length_units", kFloat, "100", false},
            {"World_cell_size", kFloat, "0.5", false},
            {"Ground_height", kFloat, "0", false},
            {"Intersection_means_cell_occupied", kBool, "False", false},
            {"Use_attack_priority", kBool, "False", false},
            {"Hide_fow", kBool, "False", false},
            {"Sound_effect_preset", kString, "", false},
            {"Generic_background_noise_melody", kString, "", false},
            {"DayNightName", kString, "", true},
            {"DayNightPreset", kString, "", true}};
}

// The day/night rows show what the scene's day and night holds: midnight,
// a time factor of 12, the default sun and the default light keys (packed
// 0x00BBGGRR).
std::vector<SExpectedRow> DayNightRows()
{
    // These nine rows are followed by four groups of eight light rows and nine sun direction rows:
    // 9 + 32 + 9 = 50.
    std::vector<SExpectedRow> rows = {{"Weather_preset", kString, "", true},
                                      {"Current_time", kInt, "0", true},
                                      {"Time_factor", kFloat, "12.000000", true},
                                      {"Time_to_hide_shadows", kInt, "1200", true},
                                      {"Time_to_show_shadows", kInt, "600", true},
                                      {"Sun_time_rise", kInt, "600", true},
                                      {"Sun_time_set", kInt, "2400", true},
                                      {"Sun_cast_shadows", kBool, "True", true},
                                      {"Background_sound_name", kString, "", true}};
    // Three-hour steps through the day. The position in this array is also the index into diffuse
    // and ambient, so the three arrays must keep the same length and order.
    const char* const hours[] = {"00", "03", "06", "09", "12", "15", "18", "21"};
    // Decimal forms of the packed colours. For example 2124031 is 0x002068FF, which is red 255,
    // green 104 and blue 32; 14745599 is 0x00E0FFFF, a pale yellow used at 09 and 12.
    const char* const diffuse[] = {"855309",   "855309",   "1315860", "2124031",
                                   "14745599", "14745599", "7854079", "2124031"};
    // 6568503 is 0x00643A37 (red 55, green 58, blue 100) for the first four slots, and 8355711 is
    // 0x007F7F7F, an even grey, for the last four.
    const char* const ambient[] = {"6568503", "6568503", "6568503", "6568503",
                                   "8355711", "8355711", "8355711", "8355711"};
    // Each light setting fills all eight hours before the next setting begins, so the four loops
    // can't be merged into one without changing the expected order.
    for (int slot = 0; slot < 8; ++slot)
        rows.push_back({std::string("DiffuseColour_") + hours[slot] + "_00", kColour, diffuse[slot], true});
    for (const char* hour : hours)
        rows.push_back({std::string("DiffuseLightPower_") + hour + "_00", kFloat, "1.000000", true});
    for (int slot = 0; slot < 8; ++slot)
        rows.push_back({std::string("AmbientColour_") + hours[slot] + "_00", kColour, ambient[slot], true});
    for (const char* hour : hours)
        rows.push_back({std::string("SpecularColour_") + hour + "_00", kColour, "0", true});
    // Three X, Y, Z triples in the order rise, midday, set. Midday is (0, 1, 0), and set mirrors
    // rise in X and Z while keeping the same Y.
    const char* const directions[] = {"0.500000", "-0.100000", "-0.980000", "0.000000", "1.000000",
                                      "0.000000", "-0.500000", "-0.100000", "0.980000"};
    int axisIndex = 0;
    // The moment is the outer loop and the axis the inner one, so axisIndex walks the array
    // straight through: "Sun_midday_direction_Y" is the fifth row and takes directions[4],
    // "1.000000".
    for (const char* moment : {"rise", "midday", "set"})
        for (const char* axis : {"X", "Y", "Z"})
            rows.push_back({std::string("Sun_") + moment + "_direction_" + axis, kFloat, directions[axisIndex++], true});
    return rows;
}

// Bloom_enabled starts with an empty text rather than "True" or "False", yet as a boolean row it
// must still offer two options, which ExpectRows checks.
const std::vector<SExpectedRow> kEffectRows = {{"Bloom_enabled", kBool, "", true},
                                               {"Bloom_colour_intensifier_r", kFloat, "1", true},
                                               {"Bloom_colour_intensifier_g", kFloat, "1", true},
                                               {"Bloom_colour_intensifier_b", kFloat, "1", true},
                                               {"Bloom_colour_intensifier_a", kFloat, "1", true}};

const std::vector<SExpectedRow> kMapRows = {{"Map_texture", kString, "demo1_map.dds", false},
                                            {"Minimap_texture", kString, "demo1_minimap.dds", false},
                                            {"Minimap_world_size_X", kFloat, "220", false},
                                            {"Minimap_world_size_Y", kFloat, "220", false},
                                            {"Map_screen_size_X", kFloat, "791", false},
                                            {"Map_screen_size_Y", kFloat, "550", false},
                                            {"Map_world_size_X", kFloat, "220", false},
                                            {"Map_world_size_Y", kFloat, "220", false},
                                            {"Minimap_zoom_factor", kFloat, "0.25", false}};

/// Checks `expected` against the rows of `collection` from `first` on.
void ExpectRows(Core::CPropertiesCollection& collection, int first, const std::vector<SExpectedRow>& expected,
                const std::string& where)
{
    // The expected rows must reach exactly to the end of the collection, so an extra row fails as
    // surely as a missing one. A failed ASSERT leaves only this helper; the calling test carries
    // on with its next collection.
    ASSERT_EQ(first + static_cast<int>(expected.size()), collection.GetNumProperties()) << where;
    for (size_t row = 0; row < expected.size(); ++row)
    {
        const int index = first + static_cast<int>(row);
        const Core::CCoreProperty* property = collection.PeekProperty(index);
        ASSERT_NE(nullptr, property) << where << " " << index;
        const SExpectedRow& want = expected[row];
        // Names the row in every failure reported below, since the comparisons themselves show
        // only the differing values.
        SCOPED_TRACE(where + ": " + want.name);
        EXPECT_EQ(want.name, property->GetName());
        EXPECT_EQ(want.type, property->GetType());
        EXPECT_EQ(want.linked, property->GetLinked());
        EXPECT_EQ(want.initial, collection.GetPropertyValue(index));
        if (want.type == kBool)
        {
            EXPECT_EQ(2, property->GetOptionsSize());
        }
    }
}

TEST(ActorScenePropertiesTest, TheSeventyNineRowsInTheirCollectionsAndOrder)
{
    CActorScene scene("Scene", nullptr, "Scene", nullptr);
    // The inherited actor rows take the first indices. Asking the actor's table for their number
    // keeps this test valid when the actor gains or loses a row.
    const int firstOwn = Axilane::CActor::ClassProperties().GetNumRows();
    ExpectRows(scene, firstOwn, OwnRows(), "own");
    // The actor's own collections come first; the scene adds three.
    Axilane::CActor plain("Plain", nullptr, "Actor", nullptr);
    // A plain actor serves as the baseline, so the check counts only what the scene adds and
    // doesn't depend on how many collections an actor has.
    ASSERT_EQ(plain.GetNumCollections() + 3, scene.GetNumCollections());
    const std::vector<std::pair<std::string, std::vector<SExpectedRow>>> collections = {
        {"DayNight_Cycle", DayNightRows()}, {"Fullscreen_effects", kEffectRows}, {"Map_minimap_settings", kMapRows}};
    size_t total = OwnRows().size();
    for (const auto& collection : collections)
    {
        Core::CPropertiesCollection* found = scene.GetCollection(collection.first);
        ASSERT_NE(nullptr, found) << collection.first;
        // Indices start at 0 here because these collections hold none of the actor's inherited
        // rows.
        ExpectRows(*found, 0, collection.second, collection.first);
        total += collection.second.size();
    }
    // 15 own rows + 50 day and night + 5 effects + 9 map rows. This counts the expected lists;
    // ExpectRows ties each list's length to the real collection.
    EXPECT_EQ(79u, total);
    EXPECT_EQ(50u, DayNightRows().size());
}

TEST(ActorScenePropertiesTest, OptionsDescriptionsAndTheAttackPrioritySwitch)
{
    CActorScene scene("Scene", nullptr, "Scene", nullptr);
    Core::CCoreProperty* mode = scene.GetProperty("Game_mode");
    ASSERT_NE(nullptr, mode);
    // Options are compared by index, so the order matters: "Story" must be option 0 and "Survival"
    // option 9.
    const std::vector<std::string> modes = {"Story",        "DefendArea", "EscortScientist", "DefendSafeHeaven",
                                            "ClearTheCity", "Intro",      "Tutorial",        "Prologue",
                                            "Episode1",     "Survival"};
    ASSERT_EQ(static_cast<int>(modes.size()), mode->GetOptionsSize());
    for (size_t index = 0; index < modes.size(); ++index)
        EXPECT_EQ(modes[index], mode->GetOption(static_cast<short>(index)));
    EXPECT_EQ("True if we want to hide the fow, false otherwise", scene.GetProperty("Hide_fow")->GetDescription());

    // The AI reads the switch through the kept property object, without a look-up.
    Core::CCoreProperty* priority = scene.GetAttackPriorityProperty();
    ASSERT_NE(nullptr, priority);
    EXPECT_EQ("Use_attack_priority", priority->GetName());
    EXPECT_EQ(0, priority->GetDefaultOptionIndex());
    // The pointer was fetched before this write by name. Reading "True" through it afterwards
    // shows that both routes reach the same property and that the pointer stays valid across a
    // change.
    scene.SetPropertyValue("Use_attack_priority", "True");
    EXPECT_TRUE(priority->GetValueAsBool());
    EXPECT_TRUE(scene.GetPropertyValueAsBool("Use_attack_priority"));

    // Each scene keeps its own texts.
    CActorScene other("Other", nullptr, "Scene", nullptr);
    // Changes the second scene and then reads the first. If the text lived in the class-wide table
    // instead of in each object, the first scene would show "other_map.dds" too.
    other.GetCollection("Map_minimap_settings")->SetPropertyValue("Map_texture", "other_map.dds");
    EXPECT_EQ("demo1_map.dds", scene.GetCollection("Map_minimap_settings")->GetPropertyValue("Map_texture"));
}

/// A scene of a derived class with a row of its own (as the intro scene has).
class CDerivedScene : public CActorScene
{
public:
    CDerivedScene() : CActorScene("Intro", nullptr, "IntroScene", nullptr) {}
    // Built once, on the first call, and shared by all objects of the class. Passing the address
    // of the CActorScene table as parent is what makes the scene's rows, such as Game_mode,
    // available here as well.
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CDerivedScene>("CDerivedScene", ".\\DerivedScene",
                                                       &CActorScene::ClassProperties())
                .Stored("Intro_music", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "", "theme.ogg")
                .Build();
        return table;
    }

private:
    // Virtual, so code in the base classes gets the derived table. While the CActorScene
    // constructor runs, a virtual call doesn't reach this override yet, so Intro_music can't
    // depend on a look-up made there.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

TEST(ActorScenePropertiesTest, ADerivedSceneShowsItsOwnRowsAfterTheScenes)
{
    CDerivedScene scene;
    EXPECT_EQ("theme.ogg", scene.GetPropertyValue("Intro_music"));
    EXPECT_EQ("Story", scene.GetPropertyValue("Game_mode"));
    // The kept attack priority property must also be found when the scene was built through a
    // derived class with a longer table.
    ASSERT_NE(nullptr, scene.GetAttackPriorityProperty());
}

TEST(ActorScenePropertiesTest, TheClockStepTakesPositiveStepsAndFallsBackTo40OtherwiseWithAWarning)
{
    // Declared before handedLog and the scene, and therefore destroyed after both, because
    // handedLog is given its address.
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handedLog(&log);
    CActorScene scene("Scene", nullptr, "Scene", nullptr);
    struct SCase
    {
        const char* text;
        int step;
        bool warned;
    };
    // Zero and negative steps become 40, but a step that is too large becomes 32767, the highest
    // signed 16-bit value. A plain "40" is accepted without a warning, which tells it apart from
    // the fallback.
    const SCase cases[] = {{"25", 25, false}, {"0", 40, true},      {"-5", 40, true},
                           {"1", 1, false},   {"100000", 32767, true}, {"40", 40, false}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.text);
        // Puts a known step, 7, in place before each case. Without it, a "0" that was simply
        // ignored could pass as the fallback if the step already stood at 40.
        scene.SetPropertyValue("Internal_clock_step", "7");
        // Counted after the reset to 7, so only lines logged by the case itself are measured.
        const size_t before = log.Lines().size();
        scene.SetPropertyValue("Internal_clock_step", each.text);
        EXPECT_EQ(each.step, scene.GetUpdateStep());
        // The stored text must be corrected along with the step: after "-5" the property reads
        // "40", so a designer sees the value in use.
        EXPECT_EQ(std::to_string(each.step), scene.GetPropertyValue("Internal_clock_step"));
        // An ASSERT, because the check below takes the last line of the log and needs the new line
        // to be there.
        ASSERT_EQ(before + (each.warned ? 1u : 0u), log.Lines().size());
        if (each.warned)
        {
            EXPECT_EQ(Core::LMT_WARNING, log.Lines().back().second);
        }
    }
}

}
