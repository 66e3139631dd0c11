/*
 * Describes an item template as one flat table of property rows, from which the values get their
 * names, types, defaults and editor texts. The table is passed straight to RecordTable, without
 * the body colour step that the ally, enemy and NPC templates have. The class adds no list data,
 * so a new item value needs only a new row here.
 */
#include "game/rules/rpg/data/RPGItemsTemplate.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGItemsTemplate::CRPGItemsTemplate() = default;
CRPGItemsTemplate::~CRPGItemsTemplate() = default;

// The descriptions are the editor's texts as they stand, the repeated one of
// "Range_optics" and the trailing blank of "Accuracy_percent" included.
const Core::CPropertyTable& CRPGItemsTemplate::ClassProperties()
{
    // A function-local static is built once, on the first call, and C++ makes that first call safe
    // to run from several threads. Each default is written as text whatever the type of its row:
    // "0.5" for the float "Weight", "20" for the integer "Durability_max".
    static const Core::CPropertyTable table = RecordTable<CRPGItemsTemplate>(
        "CRPGItemsTemplate", ".\\RPGItemsTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New item template", "The name of the item template"},
         {"Id", Core::CPT_INT, "0", "The Id of the item template"},
         {"Type", Core::CPT_INT, "0", "The type of the item template"},
         {"Rarity", Core::CPT_INT, "10", "The rarity of the item template"},
         {"Subtype", Core::CPT_INT, "0", "The subtype of the item template"},
         {"Attack_type", Core::CPT_INT, "0", "The attack type of the item"},
         {"Min_damage", Core::CPT_INT, "0", "The minimum damage inflicted by the item"},
         {"Max_damage", Core::CPT_INT, "0", "The maximum damage inflicted by the item"},
         {"Range", Core::CPT_FLOAT, "5", "The range in which the item can shoot"},
         {"Accuracy_percent", Core::CPT_FLOAT, "50", "The accuracy relative to range "},
         {"Range_optics", Core::CPT_INT, "0", "The range in which the item can shoot"},
         {"Ammunition_type", Core::CPT_INT, "0", "The ammunition type of the item"},
         {"Ammunition_capacity", Core::CPT_INT, "0", "The ammunition capacity of the item"},
         {"Attack_speed", Core::CPT_FLOAT, "0.5", "The attack speed of the item"},
         {"Reload_time", Core::CPT_FLOAT, "1", "The reload time of the item"},
         {"Splash_area", Core::CPT_FLOAT, "5", "The damage splash area of the item"},
         {"Armor", Core::CPT_INT, "0", "The armor value of the item"},
         {"Weight", Core::CPT_FLOAT, "0.5", "The weight of the item"},
         {"Description", Core::CPT_STRING, "New item description", "The description of the items template"},
         {"Alias", Core::CPT_STRING, "", "The alias of the items template"},
         {"Inventory_pic", Core::CPT_STRING, "Nothing", "The inventory picture of the item"},
         {"Trade_value", Core::CPT_FLOAT, "0", "The trade value of the item"},
         {"Related_skill", Core::CPT_INT, "100", "The related skill to this item"},
         {"Mesh", Core::CPT_STRING, "", "The mesh use by the item"},
         {"Material", Core::CPT_STRING, "", "The material use by the item"},
         {"Use_in_random_quests_condition", Core::CPT_INT, "0", "Use this in random quests as condition"},
         {"Use_in_random_quests_reward", Core::CPT_INT, "0", "Use this in random quests as reward"},
         {"Stackable", Core::CPT_INT, "0", "Items can be stackable"},
         {"Use_by_warden", Core::CPT_INT, "0", "Items can be use by warden"},
         {"Durability_max", Core::CPT_INT, "20", "The max durability of the item"},
         {"Durability_step", Core::CPT_INT, "50", "The durability step of the item"},
         {"Noise_level", Core::CPT_FLOAT, "30", "The noise made by item"}});
    // The reference stays valid until the program ends, and it is the same table for every item.
    // Row order matters to whoever reads by index: counted from 0 within this list, "Range" is row
    // 8, and a row put in before it would make it row 9.
    return table;
}

// Still defined although it is empty, so that this class offers the same pair of static functions
// as the other templates.
std::vector<SRecordListKey<CRPGItemsTemplate>> CRPGItemsTemplate::ListKeys() { return {}; }

}
