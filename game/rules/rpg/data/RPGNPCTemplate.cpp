/*
 * Describes an NPC template as a property table plus a trade stock. The stock uses the same list
 * type as an enemy's loot, so each entry is a name with a chance. ListKeys ties the stock to the
 * record file, and the trade item methods give game code the same list.
 */
#include "game/rules/rpg/data/RPGNPCTemplate.h"

#include "game/rules/rpg/data/BodyColourRows.h"

namespace Ashgrave
{

CRPGNPCTemplate::CRPGNPCTemplate() = default;
CRPGNPCTemplate::~CRPGNPCTemplate() = default;

// Of the service flags only "Has_ammo" starts at 1, so a new NPC sells ammunition until the flag
// is cleared, while every other service must be switched on. The second list given to
// WithBodyColours is empty, as all of the NPC's own rows stand in the first.
const Core::CPropertyTable& CRPGNPCTemplate::ClassProperties()
{
    // The service flags read as 0 or not 0; "Max_rarity" bounds the items
    // the trade stock offers, "Serum_step" is what the NPC gains each night.
    static const Core::CPropertyTable table = RecordTable<CRPGNPCTemplate>(
        "CRPGNPCTemplate", ".\\RPGNPCTemplate.cpp",
        WithBodyColours(
            {{"Name", Core::CPT_STRING, "New NPC template", "The name of the NPC template"},
             {"Id", Core::CPT_INT, "0", "The Id of the NPC template"},
             {"Type", Core::CPT_INT, "0", "The type of the NPC template"},
             {"Max_rarity", Core::CPT_INT, "0", "The maximum rarity for this trader's items"},
             {"Serum_ammount", Core::CPT_FLOAT, "100", "The serum amount for this NPC"},
             {"Serum_step", Core::CPT_FLOAT, "50", "The serum this NPC will get each night"},
             {"Board", Core::CPT_INT, "0", "Is this NPC a board? (1 - Yes; 0 - No)"},
             {"Locker", Core::CPT_INT, "0", "Is this NPC a locker? (1 - Yes; 0 - No)"},
             {"Has_ammo", Core::CPT_INT, "1", "This NPC can sell ammo? (1 - Yes; 0 - No)"},
             {"Can_repair", Core::CPT_INT, "0", "This NPC can repair? (1 - Yes; 0 - No)"},
             {"Doctor", Core::CPT_INT, "0", "Is this NPC a doctor? (1 - Yes; 0 - No)"},
             {"Has_doctrines", Core::CPT_INT, "0", "This NPC have doctrines for sale? (1 - Yes; 0 - No)"},
             {"Add_bonus", Core::CPT_INT, "0", "This NPC can add weapon bonus (1 - Yes; 0 - No)"},
             {"Has_info", Core::CPT_INT, "0", "This NPC has something to talk about"},
             {"Description", Core::CPT_STRING, "New NPC description", "The description of the NPC template"},
             {"Alias", Core::CPT_STRING, "", "The alias of the NPC"},
             {"Scene", Core::CPT_STRING, "", "The related scene of the NPC"},
             {"Picture", Core::CPT_STRING, "Teammate1Avatar", "The picture of the NPC to be shown in HUD"},
             {"Dialog_text", Core::CPT_STRING, "None", "The starting dialog text of the NPC template"},
             {"Mesh", Core::CPT_STRING, "", "The mesh use by the NPC"},
             {"Material", Core::CPT_STRING, "", "The material use by the NPC"}},
            {}));
    return table;
}

std::vector<SRecordListKey<CRPGNPCTemplate>> CRPGNPCTemplate::ListKeys()
{
    // The first function takes in one entry of the file, the second returns the whole stock as
    // entries. Both reach the private tradeItems, so they must stay inside a member function.
    return {{"TradeItems", [](CRPGNPCTemplate& npc, const std::string& entry) { npc.tradeItems.AddEntry(entry); },
             [](CRPGNPCTemplate& npc) { return npc.tradeItems.Entries(npc.GetPropertyValue("Name"), "TradeItems"); }}};
}

void CRPGNPCTemplate::ClearTradeItems() { tradeItems.Clear(); }

// Adds at the end without looking for an equal entry, so calling it twice with the same item gives
// two entries.
void CRPGNPCTemplate::AddTradeItem(std::string itemName, int chance) { tradeItems.Add(itemName, chance); }

int CRPGNPCTemplate::GetTradeItemCount() { return tradeItems.Count(); }

void CRPGNPCTemplate::GetTradeItem(unsigned int index, std::string& itemName, int& chance)
{
    // Both output values are replaced even when the index is past the end, so a caller can't keep
    // a fallback in them.
    tradeItems.Get(index, itemName, chance);
}

}
