/*
 * Defines the property table that describes a doctrine level's single values, giving each a name,
 * a type, a default and a description. The table is shared by all doctrine objects, which reach it
 * through their GetClassPropertyTable override. Effects, prerequisites and conditions have no rows
 * here, as each object holds them in its own text lists.
 */
#include "game/rules/rpg/data/RpgSettingsDoctrine.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRpgSettingsDoctrine::CRpgSettingsDoctrine() = default;
CRpgSettingsDoctrine::~CRpgSettingsDoctrine() = default;

// Being static, it can be called without a doctrine object. The table is built on the first call,
// and later calls return the same one, so the address GetClassPropertyTable hands out stays valid
// after the call.
const Core::CPropertyTable& CRpgSettingsDoctrine::ClassProperties()
{
    // Row order matters, as it sets the index of each property: a row put between "Id" and
    // "Doctrine_level" would move the latter from third to fourth place, and all after it by one.
    // Defaults are written as text whatever the type, so the integer "Related_skill" has "100",
    // and yes/no values such as "Prereq_all" are integers with "0" or "1".
    static const Core::CPropertyTable table = RecordTable<CRpgSettingsDoctrine>(
        "CRpgSettingsDoctrine", ".\\RpgSettingsDoctrine.cpp",
        {{"Name", Core::CPT_STRING, "New doctrine template", "The name of the doctrine template"},
         {"Id", Core::CPT_INT, "0", "The Id of the doctrine template"},
         {"Doctrine_level", Core::CPT_INT, "1", "The level of the doctrine"},
         {"Doctrine_type", Core::CPT_INT, "1", "The type of the doctrine"},
         {"Trigger_condition", Core::CPT_INT, "0", "Trigger condition for this doctrine if case"},
         {"Trigger_type", Core::CPT_INT, "0", "Trigger type for this doctrine if case"},
         {"Type", Core::CPT_INT, "5", "The type of the item (always doctrine)"},
         {"Description", Core::CPT_STRING, "New doctrine description", "The description of the doctrine template"},
         {"Alias", Core::CPT_STRING, "", "The alias of the doctrine template"},
         {"Icon", Core::CPT_STRING, "set:Dedaro_Inventory image:Doctrine", "The icon of the doctrine"},
         {"Scene", Core::CPT_STRING, "", "The scene in which this doctrine will be offered as levelup doctrine"},
         {"Prereq_all", Core::CPT_INT, "1", "It needs all prerequisites to enable doctrine?"},
         {"Conditions_all", Core::CPT_INT, "1", "It needs all conditions to apply doctrine?"},
         {"Trade_value", Core::CPT_FLOAT, "0", "Serum value for this doctrine"},
         {"Use_in_random_quests", Core::CPT_INT, "0", "Use this in random quests"},
         {"Use_at_levelup", Core::CPT_INT, "0", "Use this at level up"},
         {"Use_as_loot", Core::CPT_INT, "0", "Use this as loot"},
         {"Min_player_level", Core::CPT_INT, "1",
          "The minimum level the player has to have in order to have access to this"},
         {"DocId", Core::CPT_INT, "0", "The doctrine id used in doctrines window"},
         {"Trigger_chance", Core::CPT_INT, "0", "The trigger chance for this doctrine if case"},
         {"Trigger_duration", Core::CPT_INT, "0", "The trigger duration (seconds) for this doctrine if case"},
         {"Use_as_skill_bonus", Core::CPT_INT, "0", "Use this as skill bonus"},
         {"Related_skill", Core::CPT_INT, "100", "Related skill"}});
    return table;
}

}
