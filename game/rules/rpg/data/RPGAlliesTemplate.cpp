/*
 * Describes an ally template purely as a table of property rows, each with a name, a type, a
 * default text and an editor description. No list data belongs to the class, so the table is all
 * that sets it apart from the other templates.
 */
#include "game/rules/rpg/data/RPGAlliesTemplate.h"

#include "game/rules/rpg/data/BodyColourRows.h"

namespace Ashgrave
{

CRPGAlliesTemplate::CRPGAlliesTemplate() = default;
CRPGAlliesTemplate::~CRPGAlliesTemplate() = default;

// The rows go to WithBodyColours as two lists, and the table keeps their order, so a row moved
// within a list or across to the other changes the property's place. "Attack_speed" and
// "Dialog_text" make up the second list.
const Core::CPropertyTable& CRPGAlliesTemplate::ClassProperties()
{
    // "Allias" is spelt as the files have always spelt it (the NPC template
    // has "Alias"). An empty or "Random" alias draws a random name.
    static const Core::CPropertyTable table = RecordTable<CRPGAlliesTemplate>(
        "CRPGAlliesTemplate", ".\\RPGAlliesTemplate.cpp",
        WithBodyColours(
            {{"Name", Core::CPT_STRING, "New ally template", "The name of the ally template"},
             {"Allias", Core::CPT_STRING, "", "The allias of the ally template"},
             {"Rank", Core::CPT_STRING, "", "The rank of the teammate"},
             {"Id", Core::CPT_INT, "0", "The Id of the ally template"},
             {"Type", Core::CPT_INT, "0", "The type of the ally template"},
             {"Description", Core::CPT_STRING, "New ally description", "The description of the ally template"},
             {"Icon", Core::CPT_STRING, "set:Dedaro_PlayerHUD image:Teammate1Avatar", "The icon of the ally template"},
             {"Use_in_random_quests", Core::CPT_INT, "1", "Use this in random quests"},
             {"Auto_heal", Core::CPT_INT, "0", "This teammate can auto heal"},
             {"Has_info", Core::CPT_INT, "0", "This teammate has something to talk about"},
             {"Mesh", Core::CPT_STRING, "", "The mesh use by the ally"},
             {"Material", Core::CPT_STRING, "", "The material use by the ally"},
             {"Weapon", Core::CPT_STRING, "None", "The basic weapon use by the ally"}},
            {{"Attack_speed", Core::CPT_FLOAT, "2", "The attack speed of this ally"},
             {"Dialog_text", Core::CPT_STRING, "None", "The starting dialog text of the teammate"}}));
    return table;
}

// The empty result means that all of an ally's data lies in its properties.
std::vector<SRecordListKey<CRPGAlliesTemplate>> CRPGAlliesTemplate::ListKeys() { return {}; }

}
