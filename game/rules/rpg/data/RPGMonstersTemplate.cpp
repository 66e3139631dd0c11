/*
 * Describes an enemy template in two parts: single values in a property table, and a list of loot
 * records in a separate member. The table gives the values their names, types and defaults, while
 * ListKeys joins the loot to the record file through one function that takes in an entry and one
 * that gives all entries back. Game code reaches the same loot through the add, count and get
 * methods, so records loaded from a file and records added by a call end up in one list.
 */
#include "game/rules/rpg/data/RPGMonstersTemplate.h"

#include "game/rules/rpg/data/BodyColourRows.h"

namespace Ashgrave
{

CRPGMonstersTemplate::CRPGMonstersTemplate() = default;
CRPGMonstersTemplate::~CRPGMonstersTemplate() = default;

// Value rows and growth rows stand in matching blocks, so a growth row follows its value row at a
// fixed distance: 6 rows for the attributes, 5 for the secondary attributes, 10 for the skills.
// "Endurance" is row 4 of the first list, counted from 0, and "Endurance_levelup" is row 10. A
// skill added to one block needs its partner at the same place in the other. The skill order
// carries meaning too: "Small_arms" is the third skill, which is number 103.
const Core::CPropertyTable& CRPGMonstersTemplate::ClassProperties()
{
    // Attributes, secondary attributes and the ten skills (in the order of
    // the skill numbers 101 to 110) give the values at level 1, each
    // followed by its growth per level; the descriptions are what the
    // editor shows, as they stand.
    static const Core::CPropertyTable table = RecordTable<CRPGMonstersTemplate>(
        "CRPGMonstersTemplate", ".\\RPGMonstersTemplate.cpp",
        WithBodyColours(
            {{"Name", Core::CPT_STRING, "New enemy template", "The name of the enemy template"},
             {"Id", Core::CPT_INT, "0", "The Id of the enemy template"},
             {"Type", Core::CPT_INT, "0", "The type of the enemy template"},
             {"Subtype", Core::CPT_INT, "0", "The subtype of the enemy template"},
             {"Endurance", Core::CPT_FLOAT, "0", "The ENDURANCE for level 1 enemy template"},
             {"Agility", Core::CPT_FLOAT, "0", "The AGILITY for level 1 enemy template"},
             {"Strength", Core::CPT_FLOAT, "0", "The STRENGTH for level 1 enemy template"},
             {"Accuracy", Core::CPT_FLOAT, "0", "The ACCURACY for level 1 enemy template"},
             {"Charisma", Core::CPT_FLOAT, "0", "The CHARISMA  for level 1 enemy template"},
             {"Intelligence", Core::CPT_FLOAT, "0", "The INTELLIGENCE for level 1 enemy template"},
             {"Endurance_levelup", Core::CPT_FLOAT, "0", "The ENDURANCE increase value per level"},
             {"Agility_levelup", Core::CPT_FLOAT, "0", "The AGILITY increase value per level"},
             {"Strength_levelup", Core::CPT_FLOAT, "0", "The STRENGTH increase value per level"},
             {"Accuracy_levelup", Core::CPT_FLOAT, "0", "The ACCURACY increase value per level"},
             {"Charisma_levelup", Core::CPT_FLOAT, "0", "The CHARISMA increase value per level"},
             {"Intelligence_levelup", Core::CPT_FLOAT, "0", "The INTELLIGENCE increase value per level"},
             {"Health", Core::CPT_FLOAT, "0", "The HEALTH for level 1 enemy template"},
             {"Armor", Core::CPT_FLOAT, "0", "The ARMOR for level 1 enemy template"},
             {"Stamina", Core::CPT_FLOAT, "0", "The STAMINA for level 1 enemy template"},
             {"Defence", Core::CPT_FLOAT, "0", "The DEFENCE for level 1 enemy template"},
             {"Critical_hit", Core::CPT_FLOAT, "0", "The CRITICAL HIT for level 1 enemy template"},
             {"Health_levelup", Core::CPT_FLOAT, "0", "The HEALTH increase value per level"},
             {"Armor_levelup", Core::CPT_FLOAT, "0", "The ARMOR increase value per level"},
             {"Stamina_levelup", Core::CPT_FLOAT, "0", "The STAMINA increase value per level"},
             {"Defence_levelup", Core::CPT_FLOAT, "0", "The DEFENCE increase value per level"},
             {"Critical_hit_levelup", Core::CPT_FLOAT, "0", "The CRITICAL HIT increase value per level"},
             {"Melee_combat", Core::CPT_FLOAT, "0", "The MELEE_COMBAT skill for level 1 enemy template"},
             {"Hand_to_hand_combat", Core::CPT_FLOAT, "0", "The UNARMED COMBAT skill for level 1 enemy template"},
             {"Small_arms", Core::CPT_FLOAT, "0", "The SMALL ARMS skill for level 1 enemy template"},
             {"Rifles", Core::CPT_FLOAT, "0", "The RIFLES skill for level 1 enemy template"},
             {"Heavy_weapons", Core::CPT_FLOAT, "0", "The HEAVY WEAPONS skill for level 1 enemy template"},
             {"Medical", Core::CPT_FLOAT, "0", "The MEDICAL skill for level 1 enemy template"},
             {"Explosives", Core::CPT_FLOAT, "0", "The EXPLOSIVES skill for level 1 enemy template"},
             {"Mechanical", Core::CPT_FLOAT, "0", "The MECHANICAL skill for level 1 enemy template"},
             {"Leadership", Core::CPT_FLOAT, "0", "The LEADERSHIP skill for level 1 enemy template"},
             {"Survival", Core::CPT_FLOAT, "0", "The SURVIVAL skill for level 1 enemy template"},
             {"Melee_combat_levelup", Core::CPT_FLOAT, "0", "The MELEE_COMBAT increase value per level"},
             {"Hand_to_hand_combat_levelup", Core::CPT_FLOAT, "0", "The UNARMED COMBAT increase value per level"},
             {"Small_arms_levelup", Core::CPT_FLOAT, "0", "The SMALL ARMS increase value per level"},
             {"Rifles_levelup", Core::CPT_FLOAT, "0", "The RIFLES increase value per level"},
             {"Heavy_weapons_levelup", Core::CPT_FLOAT, "0", "The HEAVY WEAPONS increase value per level"},
             {"Medical_levelup", Core::CPT_FLOAT, "0", "The MEDICAL increase value per level"},
             {"Explosives_levelup", Core::CPT_FLOAT, "0", "The EXPLOSIVES increase value per level"},
             {"Mechanical_levelup", Core::CPT_FLOAT, "0", "The MECHANICAL increase value per level"},
             {"Leadership_levelup", Core::CPT_FLOAT, "0", "The LEADERSHIP increase value per level"},
             {"Survival_levelup", Core::CPT_FLOAT, "0", "The SURVIVAL increase value per level"},
             {"Attack_type", Core::CPT_INT, "0", "The attack type of the enemy"},
             {"Description", Core::CPT_STRING, "New enemy description", "The description of the enemy template"},
             {"Mesh", Core::CPT_STRING, "", "The mesh use by the enemy"},
             {"Material", Core::CPT_STRING, "", "The material use by the enemy"},
             {"Weapon", Core::CPT_STRING, "None", "The basic weapon use by the enemy"}},
            {{"Credits_ammount", Core::CPT_INT, "0", "The ammount of credits that are generated whem this enemy dies"},
             {"Credits_chance", Core::CPT_INT, "0", "The chance for this enemy to generate credits when it dies"},
             {"Threat_area", Core::CPT_INT, "15", "The area in which this enemy will become hostile"},
             {"Attack_speed", Core::CPT_FLOAT, "2", "The attack speed of this enemy"},
             {"HandToHand_min_damage", Core::CPT_INT, "3", "The minimum damage dealt by this unit when fighting unarmed"},
             {"HandToHand_max_damage", Core::CPT_INT, "8", "The maximum damage dealt by this unit when fighting unarmed"},
             {"Use_in_random_quests", Core::CPT_INT, "1", "Use this in random quests"},
             {"Alias", Core::CPT_STRING, "", "The alias of the enemy template"},
             {"Icon", Core::CPT_STRING, "set:Dedaro_PlayerHUD image:DedaroCommonAvatar", "The icon of the enemy template"},
             {"Drop_weapon", Core::CPT_INT, "50", "Drop weapon chance for warden"},
             {"Resist_Melee", Core::CPT_INT, "0", "Melee resistance"},
             {"Resist_SA", Core::CPT_INT, "0", "Small arms resistance"},
             {"Resist_Rifles", Core::CPT_INT, "0", "Rifles resistance"},
             {"Resist_HW", Core::CPT_INT, "0", "Heavy weapons resistance"}}));
    // The rows reached WithBodyColours as two lists, the first ending with "Weapon" and the second
    // starting with "Credits_ammount". A row moved from one list to the other changes its place in
    // the table.
    return table;
}

// The functions in the key use the private member loot, which is allowed because they are written
// inside a member function of the class. The same code in a free function would not compile.
std::vector<SRecordListKey<CRPGMonstersTemplate>> CRPGMonstersTemplate::ListKeys()
{
    // Neither function captures anything; each gets the enemy as an argument, so one set of keys
    // serves every enemy template. The enemy's name is read when the entries are asked for, so a
    // template renamed since the load passes on its new name. "Loot" stands here twice, as the key
    // and as an argument of Entries, and both must change together.
    return {{"Loot", [](CRPGMonstersTemplate& enemy, const std::string& entry) { enemy.loot.AddEntry(entry); },
             [](CRPGMonstersTemplate& enemy) { return enemy.loot.Entries(enemy.GetPropertyValue("Name"), "Loot"); }}};
}

// Empties the loot list only; the properties keep their values.
void CRPGMonstersTemplate::ClearLoot() { loot.Clear(); }

// Passes the name and the chance on as they come, with no check here that a spawner of that name
// exists or that the chance lies in some range. The file's entries take the other way in, through
// AddEntry.
void CRPGMonstersTemplate::AddLoot(std::string spawnerName, int chance) { loot.Add(spawnerName, chance); }

// The valid indexes for GetLoot run from 0 to one below this number.
int CRPGMonstersTemplate::GetLootCount() { return loot.Count(); }

// Gives the record back through the two reference parameters. The index is unsigned, so a caller's
// -1 turns into a huge number and counts as past the end. An empty name with chance 0 can
// therefore mean that no such record exists; compare the index with GetLootCount to be sure.
void CRPGMonstersTemplate::GetLoot(unsigned int index, std::string& spawnerName, int& chance)
{
    loot.Get(index, spawnerName, chance);
}

}
