/*
 * Builds the scene record's property table and decides when a subway text is added. The table
 * joins eleven single rows with generated runs for achievements and waves, and is shared by all
 * instances. Subway texts stay outside it, in the record's own list, where AddSubway asks
 * HasSubway before appending.
 */
#include "game/rules/rpg/data/RpgSettingsScene.h"

#include "game/rules/rpg/data/RpgSettingsRows.h"

namespace Ashgrave
{

namespace
{

/// The three rank thresholds of every achievement start at these values.
const char* const kSceneAchievementThresholds[] = {"50", "200", "1000"};
const int kSceneAchievements = 12;
const int kSceneWaves = 10;

}

CRpgSettingsScene::CRpgSettingsScene() = default;
CRpgSettingsScene::~CRpgSettingsScene() = default;

const Core::CPropertyTable& CRpgSettingsScene::ClassProperties()
{
    // The lambda runs once, on the first call. It adds 11 + 36 + 30 = 77 rows to those of the base
    // class; inserting or moving one shifts the index of every row after it.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CRpgSettingsScene> builder("CRpgSettingsScene", ".\\RpgSettingsScene.cpp",
                                                               &Core::CBase::ClassProperties());
        DeclareRows(builder, {{"Scene_name", Core::CPT_STRING, "", "The name of the scene"},
                              {"Parent_scene", Core::CPT_STRING, "", "The name of the parent scene"},
                              {"Exp_modif", Core::CPT_INT, "100", "The experience modifier"},
                              {"Player_name", Core::CPT_STRING, "", "The player's name"},
                              {"Player_level", Core::CPT_INT, "1", "The player's level"},
                              {"Max_rank", Core::CPT_INT, "5", "The player's max rank"},
                              {"Player_type", Core::CPT_INT, "3", "The player's type"},
                              {"Start_weapon_1", Core::CPT_STRING, "", "Equipped weapon 1"},
                              {"Start_weapon_2", Core::CPT_STRING, "", "Equipped weapon 2"},
                              {"Start_weapon_3", Core::CPT_STRING, "", "Equipped weapon 3"},
                              {"Use_rank", Core::CPT_INT, "1", "Show character rank for this scene"}});
        // Names count from 1 and the threshold array from 0, so Ach3_2 starts at element 1, "200".
        // The inner bound must match the array's three elements. Order is Ach1_1, Ach1_2, Ach1_3,
        // Ach2_1 and so on.
        for (int achievement = 1; achievement <= kSceneAchievements; ++achievement)
            for (int level = 1; level <= 3; ++level)
                builder.Stored("Ach" + std::to_string(achievement) + "_" + std::to_string(level), Core::CPT_INT,
                               Core::CPropertyTable::WRITABLE, "", kSceneAchievementThresholds[level - 1]);
        // Each run is complete before the next begins, so WD1 comes ten rows after WpS1, not
        // directly behind it.
        DeclareNumberedRows(builder, "WpS", "", kSceneWaves, Core::CPT_INT, "0", "");
        DeclareNumberedRows(builder, "WD", "", kSceneWaves, Core::CPT_INT, "0", "");
        DeclareNumberedRows(builder, "PD", "", kSceneWaves, Core::CPT_INT, "0", "");
        return builder.Build();
    }();
    return table;
}

// Through the virtual slot, so a record that refines HasSubway decides what counts as present.
bool CRpgSettingsScene::AddSubway(std::string text) { return !HasSubway(text) && subways.Add(text); }

}
