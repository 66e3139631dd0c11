/*
 * Describes a quest template as a property table, an owned list of rewards and six name lists for
 * its conditions and events. ListKeys connects all seven lists to the record file. Rewards pass
 * through CQuestReward, which reads and writes their text form, while the name lists use the
 * ready-made key of NameListKey. Game code adds rewards with AddReward and reads them by index
 * through getters that share the lookup in Reward.
 */
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include "game/rules/rpg/data/LootList.h"
#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CRPGQuestsTemplate::CRPGQuestsTemplate() = default;
CRPGQuestsTemplate::~CRPGQuestsTemplate() = default;

// With the defaults a quest needs all of its activators and all of its finish conditions, but not
// all of its fail conditions. Because "Starting_scene" starts as a blank, a test for the empty
// text is false on a new quest.
const Core::CPropertyTable& CRPGQuestsTemplate::ClassProperties()
{
    // "Starting_scene" starts as one blank, not as the empty text. The
    // integer flags read as 0 or not 0; "Activators_all", "Finish_all" and
    // "Fail_all" choose whether every condition of the list is needed.
    static const Core::CPropertyTable table = RecordTable<CRPGQuestsTemplate>(
        "CRPGQuestsTemplate", ".\\RPGQuestsTemplate.cpp",
        {{"Name", Core::CPT_STRING, "New quest template", "The name of the quest template"},
         {"Id", Core::CPT_INT, "0", "The Id of the quest template"},
         {"Type", Core::CPT_INT, "0", "The type of the quest template"},
         {"Description", Core::CPT_STRING, "New quest description", "The description of the quest template"},
         {"Objective", Core::CPT_STRING, "", "The objective of the quest"},
         {"Fail_objective", Core::CPT_STRING, "", "The fail objectives of the quest"},
         {"Rewards_global", Core::CPT_STRING, "", "Global rewards for this quest"},
         {"Alias", Core::CPT_STRING, "", "The alias of the quest template"},
         {"Help", Core::CPT_STRING, "", "The help of the quest template"},
         {"Board_id", Core::CPT_STRING, "", "The related board id of the quest template (in case of board quests)"},
         {"Starting_scene", Core::CPT_STRING, " ", "The scene for which this quest becomes active"},
         {"Related_NPC_Start", Core::CPT_STRING, "", "The related NPC to this quest"},
         {"Related_NPC_End", Core::CPT_STRING, "", "The related NPC to this quest"},
         {"Related_hidden_quest", Core::CPT_STRING, "", "The related hidden quest"},
         {"Related_hidden_quest_second", Core::CPT_STRING, "", "The related hidden quest"},
         {"Scene", Core::CPT_STRING, "", "The scene of the quest, used in world map"},
         {"Parent_quest", Core::CPT_STRING, "", "Parent quest"},
         {"Location", Core::CPT_STRING, "", "Quest location"},
         {"Second_location", Core::CPT_STRING, "", "Quest second location"},
         {"Quest_time", Core::CPT_INT, "0", "The allocated time for the quest"},
         {"Next_related_quest", Core::CPT_STRING, "", "Next related quest"},
         {"Is_main_quest", Core::CPT_INT, "0", "Is this quest a main quest? (1 - Yes; 0 - No)"},
         {"Hidden", Core::CPT_INT, "0", "Is this quest hidden? (1 - Yes; 0 - No)"},
         {"Repeatable", Core::CPT_INT, "0", "Is this quest repeatable? (1 - Yes; 0 - No)"},
         {"At_player_level", Core::CPT_INT, "0", "Reward scaled at player level? (1 - Yes; 0 - No)"},
         {"Board", Core::CPT_INT, "0", "Is this quest a board quest? (1 - Yes; 0 - No)"},
         {"Autoselect", Core::CPT_INT, "0", "Is this quest a auto-select quest? (1 - Yes; 0 - No)"},
         {"Save_on_finished", Core::CPT_INT, "0", "Save this quest after finished? (1 - Yes; 0 - No)"},
         {"QuickInfo", Core::CPT_INT, "0", "Start with quick info? (1 - Yes; 0 - No)"},
         {"RestartOnFail", Core::CPT_INT, "0", "Is this quest a restart on fail quest? (1 - Yes; 0 - No)"},
         {"Character_level", Core::CPT_INT, "0",
          "The minimum level needed by the main character for being able to take this quest (0 = no level is "
          "required"},
         {"Suggested_level", Core::CPT_INT, "1", "The suggested player level for this quest"},
         {"Child_order", Core::CPT_INT, "0", ""},
         {"Reward_giver_type", Core::CPT_INT, "0", "The type of the quest reward giver"},
         {"Reward_giver_id", Core::CPT_STRING, "", "Quest reward giver Id"},
         {"Details_id", Core::CPT_STRING, "", "Quest details Id"},
         {"Details_ammount", Core::CPT_INT, "0", "Quest details ammount"},
         {"Activators_all", Core::CPT_INT, "1", "It needs all conditions to activate a quest?"},
         {"Finish_all", Core::CPT_INT, "1", "It needs all conditions to finish a quest?"},
         {"Fail_all", Core::CPT_INT, "0", "It needs all conditions to fail a quest?"},
         {"Post_event_fail", Core::CPT_INT, "0", "Execute post quest events even if the quest fail?"},
         {"Active_NPC_Start", Core::CPT_INT, "0", "Is related start NPC active? (1 - Yes; 0 - No)"},
         {"Active_NPC_End", Core::CPT_INT, "0", "Is related end NPC active? (1 - Yes; 0 - No)"}});
    return table;
}

// The pointers to the private name lists are formed here, where the class may name them;
// NameListKey can then use them although it is a free function.
std::vector<SRecordListKey<CRPGQuestsTemplate>> CRPGQuestsTemplate::ListKeys()
{
    using Quest = CRPGQuestsTemplate;
    // Rewards need their own pair of functions, since they are objects and not plain texts. They
    // may also repeat, whereas a name list drops a repeated entry: "A", "B", "A" loads as "A",
    // "B".
    return {{"Rewards", [](Quest& quest, const std::string& entry) { quest.AddRewardEntry(entry); },
             [](Quest& quest) { return quest.RewardEntries(); }},
            NameListKey("Activators", &Quest::activators),
            NameListKey("Finish_conditions", &Quest::finishConditions),
            NameListKey("Fail_conditions", &Quest::failConditions),
            NameListKey("Post_quest_events", &Quest::postQuestEvents),
            NameListKey("Start_quest_events", &Quest::startQuestEvents),
            NameListKey("Abort_quest_events", &Quest::abortQuestEvents)};
}

void CRPGQuestsTemplate::AddRewardEntry(const std::string& entry)
{
    // An entry without two commas gives null and is passed over without a warning. This keeps null
    // pointers out of the list, which RewardEntries relies on when it uses each reward untested.
    if (std::unique_ptr<CQuestReward> reward = CQuestReward::FromEntry(entry))
        rewards.push_back(std::move(reward));
}

// Builds the texts for the save in list order and leaves the rewards themselves unchanged.
std::vector<std::string> CRPGQuestsTemplate::RewardEntries()
{
    std::vector<std::string> entries;
    for (const auto& reward : rewards)
    {
        // A reward always writes its two commas: an empty entry is one it
        // refused as too long.
        std::string entry = reward->ToEntry();
        // With type 2 and amount 5, an id of 123 characters makes an entry of 127 and is kept; one
        // of 124 makes 128 and is left out with a warning. The reward stays in memory but not in
        // the saved list, so after a reload the rewards behind it stand one index lower.
        if (entry.empty())
            WarnEntryLeftOut(GetPropertyValue("Name"), "Rewards");
        else
            entries.push_back(std::move(entry));
    }
    return entries;
}

// Sets the values directly instead of going through the text form, so no length limit applies
// here. A very long id is accepted and can be read back, and is refused only when the entries are
// built for a save.
void CRPGQuestsTemplate::AddReward(int type, std::string id, int amount)
{
    auto reward = std::make_unique<CQuestReward>();
    reward->SetPropertyValueAsInt("Reward_type", type);
    reward->SetPropertyValue("Reward_id", id);
    reward->SetPropertyValueAsInt("Reward_ammount", amount);
    rewards.push_back(std::move(reward));
}

// The list keeps ownership, so the caller must not delete the result or hold it longer than the
// reward lives. Adding more rewards doesn't move the object, because the list stores pointers.
CQuestReward* CRPGQuestsTemplate::Reward(unsigned int index) const
{
    // Handed to any module through the game API: an index past the end
    // reads an empty reward rather than outside the list.
    return index < rewards.size() ? rewards[index].get() : nullptr;
}

// The 0 for an index past the end equals the default of "Reward_type", so the result alone doesn't
// tell a missing reward from an unset one.
int CRPGQuestsTemplate::GetRewardType(unsigned int index)
{
    CQuestReward* reward = Reward(index);
    return reward != nullptr ? reward->GetPropertyValueAsInt("Reward_type") : 0;
}

// Returns a copy of the id, which stays valid whatever happens to the reward later.
std::string CRPGQuestsTemplate::GetRewardId(unsigned int index)
{
    CQuestReward* reward = Reward(index);
    return reward != nullptr ? reward->GetPropertyValue("Reward_id") : std::string();
}

// The property is spelt "Reward_ammount", as in the reward's table; the name must match that
// spelling and not the method's.
int CRPGQuestsTemplate::GetRewardAmount(unsigned int index)
{
    CQuestReward* reward = Reward(index);
    return reward != nullptr ? reward->GetPropertyValueAsInt("Reward_ammount") : 0;
}

}
