// Random quests: a location asks for one, and a quest template is written at
// run time with one kill or pickup condition naming a random enemy or item
// and two random rewards scaled to the player's level. The quest made from
// it is an ordinary waiting quest marked random, so that it is dropped
// rather than renewed when the player aborts or fails it.

#include "game/world/quests/QuestManager.h"

#include "game/world/quests/Quest.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/Location.h"

#include <string>
#include <vector>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace RandomQuestDraws
{

/// The kinds a kind of 0 draws from: 1 .. kKindCount.
const int kKindCount = 12;
/// The kinds that name an enemy or an item in their condition.
const int kKillEnemiesKind = 1;
const int kPickupItemsKind = 2;
const int kKillLeadersKind = 12;
/// The reward draws: 0 .. 5 name a reward kind, 6 is drawn again.
const int kRewardDraws = 7;
/// The rewards every random quest template gains.
const int kRewardsPerQuest = 2;

/// What the finish condition of a kind names and counts.
struct SConditionDraw
{
    const char* conditionKind;  ///< the condition text's kind name
    const char* description;    ///< the quest's "Description", before the count and the name
    bool fromEnemies;           ///< the name is an enemy template's, else an item template's
    int countDraws;             ///< the count is drawn among 1 .. countDraws
    int countStep;              ///< and multiplied by this
};

const SConditionDraw kKillEnemies = {"Kill enemies (name)", "Kill ", true, 3, 5};
const SConditionDraw kPickupItems = {"Pickup items", "Pickup ", false, 10, 1};
// "Kill leaders (name)" is no condition kind the factories know: such a
// quest has no finish condition and ends as soon as it starts.
const SConditionDraw kKillLeaders = {"Kill leaders (name)", "Kill ", true, 5, 1};

/// The condition draw of a kind; null for the kinds without a condition.
const SConditionDraw* ConditionDrawOf(int kind)
{
    switch (kind)
    {
    case kKillEnemiesKind: return &kKillEnemies;
    case kPickupItemsKind: return &kPickupItems;
    case kKillLeadersKind: return &kKillLeaders;
    default: return nullptr;
    }
}

/// The "Name" of every record of a template list whose integer property is exactly 1, in list order.
template <class Count, class At>
std::vector<std::string> MarkedNames(Count count, At at, const char* property)
{
    std::vector<std::string> names;
    for (int index = 0; index < count(); ++index)
    {
        Core::CPropertiesCollection* record = at(static_cast<unsigned int>(index));
        if (record != nullptr && record->GetPropertyValueAsInt(property) == 1)
            names.push_back(record->GetPropertyValue("Name"));
    }
    return names;
}

std::vector<std::string> MarkedEnemies(const char* property)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    return MarkedNames([&templates] { return templates.GetMonstersTemplateCount(); },
                       [&templates](unsigned int index) { return templates.GetMonstersTemplate(index); }, property);
}

std::vector<std::string> MarkedItems(const char* property)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    return MarkedNames([&templates] { return templates.GetItemsTemplateCount(); },
                       [&templates](unsigned int index) { return templates.GetItemsTemplate(index); }, property);
}

std::vector<std::string> MarkedDoctrines(const char* property)
{
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    return MarkedNames([&settings] { return settings.GetDoctrineCount(); },
                       [&settings](unsigned int index) -> Core::CPropertiesCollection* {
                           return settings.GetDoctrine(index);
                       },
                       property);
}

/// One of the names, drawn; the names must not be empty.
std::string Drawn(const std::vector<std::string>& names)
{
    return names[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(names.size())))];
}

/// The level of the player's character; 1 without a player unit.
int PlayerLevel()
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    return player != nullptr ? player->GetRpgRecord().characterLevel : 1;
}

/// Gives the template the kind's finish condition, description and alias; false
/// when there is nothing of the kind to name, so no quest can be made.
bool WriteCondition(CRPGQuestsTemplate& questTemplate, const SConditionDraw& draw)
{
    const std::vector<std::string> names =
        draw.fromEnemies ? MarkedEnemies("Use_in_random_quests") : MarkedItems("Use_in_random_quests_condition");
    if (names.empty())
        return false;
    CRpgRandom& random = RpgGame().GetRandom();
    const std::string name = Drawn(names);
    const int count = (random.Below(draw.countDraws) + 1) * draw.countStep;
    questTemplate.ClearFinishConditions();
    questTemplate.AddFinishCondition(std::string(draw.conditionKind) + "," + name + "," + std::to_string(count));
    const std::string task = draw.description + std::to_string(count) + " " + name;
    questTemplate.SetPropertyValue("Description", task);
    // The quest log's line, the HUD's quest notices and the world map name
    // a quest by its alias: without one the player could not find the
    // random quest in the log. Its task names it.
    questTemplate.SetPropertyValue("Alias", task);
    return true;
}

/// Draws one reward and appends it to the template; false when the draw adds nothing.
bool AddDrawnReward(CRPGQuestsTemplate& questTemplate, int level)
{
    CRpgRandom& random = RpgGame().GetRandom();
    switch (random.Below(kRewardDraws))
    {
    case QUEST_REWARD_SERUM:
        questTemplate.AddReward(QUEST_REWARD_SERUM, " ", random.Below(level) + 3);
        return true;
    case QUEST_REWARD_ITEM:
    {
        const std::vector<std::string> items = MarkedItems("Use_in_random_quests_reward");
        if (items.empty())
            return false;
        questTemplate.AddReward(QUEST_REWARD_ITEM, Drawn(items), 1);
        return true;
    }
    case QUEST_REWARD_DOCTRINE:
    {
        const std::vector<std::string> doctrines = MarkedDoctrines("Use_in_random_quests");
        if (doctrines.empty())
            return false;
        questTemplate.AddReward(QUEST_REWARD_DOCTRINE, Drawn(doctrines), 1);
        return true;
    }
    case QUEST_REWARD_PRIMARY_ATTRIBUTE:
    {
        const int attribute = random.Below(6) + RPG_STRENGTH;
        const int amount = (random.Below(5) + 1) * level * 100;
        questTemplate.AddReward(QUEST_REWARD_PRIMARY_ATTRIBUTE, CQuestManager::GetAttributeName(attribute), amount);
        return true;
    }
    case QUEST_REWARD_SECONDARY_ATTRIBUTE:
    {
        // Health and stamina grow in tens with the level; the others by one or two points.
        const int attribute = random.Below(5) + RPG_HEALTH;
        const bool scaled = attribute == RPG_HEALTH || attribute == RPG_STAMINA;
        const int amount = scaled ? (random.Below(2) + 1) * level * 10 : random.Below(2) + 1;
        questTemplate.AddReward(QUEST_REWARD_SECONDARY_ATTRIBUTE, CQuestManager::GetAttributeName(attribute), amount);
        return true;
    }
    case QUEST_REWARD_SKILL:
    {
        const int skill = random.Below(10) + RPG_MELEE;
        const int amount = (random.Below(5) + 1) * level * 100;
        questTemplate.AddReward(QUEST_REWARD_SKILL, CQuestManager::GetSkillName(skill), amount);
        return true;
    }
    default:
        return false;
    }
}

}

void CQuestManager::GenerateRandomQuest(int kind, CLocation* location)
{
    if (kind == 0)
        kind = RpgGame().GetRandom().Below(RandomQuestDraws::kKindCount) + 1;
    // The name is used up even when no quest comes of it.
    const std::string name = "RandomQuest" + std::to_string(randomQuestCounter++);
    CRPGQuestsTemplate* questTemplate = RpgGame().GetTemplates().GetOrCreateQuestsTemplate(name);
    if (questTemplate == nullptr)
        return;
    if (const RandomQuestDraws::SConditionDraw* draw = RandomQuestDraws::ConditionDrawOf(kind))
        if (!RandomQuestDraws::WriteCondition(*questTemplate, *draw))
            return;

    // Serum, attributes and skills always add a reward, so the draws end.
    const int level = RandomQuestDraws::PlayerLevel();
    for (int added = 0; added < RandomQuestDraws::kRewardsPerQuest;)
        if (RandomQuestDraws::AddDrawnReward(*questTemplate, level))
            ++added;

    CQuest* quest = CreateQuest(questTemplate);
    quest->RandomQuestLocation = location;
    quest->IsRandom = true;
    if (!AddQuest(quest, RPG_QUEST_STATE_WAITING))
        delete quest;
}

}
