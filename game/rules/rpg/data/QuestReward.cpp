/*
 * Keeps a quest reward's three values as named properties and turns them into one comma-separated
 * text and back. The names hold the parts together: the table in ClassProperties declares them,
 * and ToEntry and FromEntry reach the values by the same texts, so a renamed property must change
 * in all three places.
 */
#include "game/rules/rpg/data/QuestReward.h"

#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

namespace
{

/// The longest entry a quest template file holds for one reward.
constexpr std::size_t kLongestRewardEntry = 127;

}

CQuestReward::CQuestReward() = default;
CQuestReward::~CQuestReward() = default;

const Core::CPropertyTable& CQuestReward::ClassProperties()
{
    // Built on the first call and shared by every reward; GetClassPropertyTable hands out its
    // address.
    static const Core::CPropertyTable table =
        RecordTable<CQuestReward>("CQuestReward", ".\\QuestReward.cpp",
                                  {{"Reward_type", Core::CPT_INT, "0", "The type of the reward"},
                                   {"Reward_id", Core::CPT_STRING, "", "Reward Id"},
                                   {"Reward_ammount", Core::CPT_INT, "0", "Reward ammount"}});
    return table;
}

std::string CQuestReward::ToEntry()
{
    const std::string entry = std::to_string(GetPropertyValueAsInt("Reward_type")) + "," +
                              GetPropertyValue("Reward_id") + "," +
                              std::to_string(GetPropertyValueAsInt("Reward_ammount"));
    // An entry of 127 characters still passes, one of 128 gives the empty text; a shortened entry
    // is not returned.
    return entry.size() > kLongestRewardEntry ? std::string() : entry;
}

std::unique_ptr<CQuestReward> CQuestReward::FromEntry(const std::string& entry)
{
    const std::size_t first = entry.find(',');
    if (first == std::string::npos)
        return nullptr;
    const std::size_t second = entry.find(',', first + 1);
    if (second == std::string::npos)
        return nullptr;
    auto reward = std::make_unique<CQuestReward>();
    reward->SetPropertyValueAsInt("Reward_type", RecordFiles::ReadDecimal(entry.substr(0, first)));
    // In "2,Ammo crate,5" the commas stand at 1 and 12, so the id is the 10 characters from
    // position 2.
    reward->SetPropertyValue("Reward_id", entry.substr(first + 1, second - first - 1));
    reward->SetPropertyValueAsInt("Reward_ammount", RecordFiles::ReadDecimal(entry.substr(second + 1)));
    return reward;
}

}
