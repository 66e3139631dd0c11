// The texts the player reads about a quest: the reward list, the objective
// with one progress line per finish condition, the fail conditions, the
// quest log's pages, the quest-information text of the world map and the
// HUD, and the line of a HUD tracked-quest entry. Each text is CEGUI text
// with inline font and colour tags, rebuilt from the quest's current state
// whenever it is asked for, and grows as long as its content needs.

#include "game/world/quests/QuestManager.h"

#include "game/base/text/HUDText.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/inventory/InventoryItem.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <algorithm>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace QuestTextParts
{

/// The markup around a highlighted value, and the body text that follows it.
const char* const kValue = "[font='Postface-16Bold'][colour='FF004080']";
const char* const kBody = "[font='Postface-16'][colour='FF000000']";
/// The item "Type" whose reward amount is the item's quality.
const int kItemTypeWithQuality = 1;
/// The reward amount that stands for a random quality.
const int kRandomQuality = 10;

std::string Highlighted(const std::string& value) { return kValue + value + kBody; }

/// The player's role-playing record; null without a player unit.
CUnitRpgManager* PlayerRecord()
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    return player != nullptr ? &player->GetRpgRecord() : nullptr;
}

/// The quality word of a reward amount; `randomWord` stands for a random quality.
std::string QualityWord(int amount, const std::string& randomWord)
{
    switch (amount)
    {
    case 1: return Highlighted("uncommon");
    case 2: return "[font='Postface-16Bold'][colour='FF6F9925']rare" + std::string(kBody);
    case 3: return "[font='Postface-16Bold'][colour='FFFF6215']elite" + std::string(kBody);
    case kRandomQuality: return randomWord;
    default: return "common";
    }
}

/// The line of an item reward; empty when the game knows no item or doctrine of that name.
std::string ItemRewardLine(const std::string& name, int amount)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    Core::CPropertiesCollection* item = templates.FindItemsTemplate(name);
    if (item == nullptr)
        item = templates.GetGameSettings().FindDoctrine(name);
    if (item == nullptr)
        return std::string();
    std::string title = item->GetPropertyValue("Alias");
    if (title.empty())
        title = name;
    if (item->GetPropertyValueAsInt("Type") == kItemTypeWithQuality)
        return "     " + Highlighted(title) + " (" + QualityWord(amount, Highlighted("random quality")) + ")\n";
    if (amount > 1)
        return "     " + Highlighted(std::to_string(amount)) + " " + Highlighted(title) + "\n";
    return "     " + Highlighted(title) + "\n";
}

/// The line of one reward; empty for a kind without a line.
std::string RewardLine(int kind, const std::string& name, int amount, int scaled)
{
    switch (kind)
    {
    case QUEST_REWARD_SERUM: return "     " + Highlighted(std::to_string(scaled)) + " serum\n";
    case QUEST_REWARD_ITEM: return ItemRewardLine(name, amount);
    case QUEST_REWARD_DOCTRINE: return "     Learn " + Highlighted(name) + " doctrine\n";
    case QUEST_REWARD_PRIMARY_ATTRIBUTE:
        return "     " + Highlighted(std::to_string(scaled)) + " experience to " + Highlighted(name) + " attribute\n";
    case QUEST_REWARD_SECONDARY_ATTRIBUTE:
        return "     + " + Highlighted(std::to_string(scaled)) + " " + Highlighted(name) + "\n";
    case QUEST_REWARD_SKILL:
        return "     " + Highlighted(std::to_string(scaled)) + " experience to " + Highlighted(name) + " skill\n";
    case QUEST_REWARD_TEAMMATE: return "     Get teammate " + Highlighted(name) + "\n";
    case QUEST_REWARD_DOCTRINE_ITEM: return "     " + Highlighted(name) + " doctrine book\n";
    case QUEST_REWARD_DOCTRINE_ITEM_RANDOM: return "     Random " + Highlighted(name + " doctrine book") + "\n";
    case QUEST_REWARD_WEAPON_RANDOM:
    {
        const std::string quality = QualityWord(amount, "quality");
        return name == "Any" ? "     Random " + quality + " weapon\n"
                             : "     Random " + quality + " " + name + " weapon\n";
    }
    default: return std::string();
    }
}

/// How a condition's progress reads; the kinds that read alike share one.
enum class EProgress
{
    None,           ///< no line, no fragment
    Kills,          ///< a name, kills done of the target, never capped
    EliteKills,     ///< elite kills done of the target
    Items,          ///< a name, items held of the target, capped
    ItemsUsed,      ///< a name, items used of the target, capped
    Time,           ///< seconds left of the limit
    Serum,          ///< the serum held of the amount asked
    PlayerDies,     ///< the player's death
    DefendFail,     ///< a defended area lost
    LearnDoctrine,  ///< a doctrine to learn
    LevelUp         ///< a level-up, or a level to reach
};

/// A condition's progress as every text shows it.
struct SProgress
{
    EProgress form = EProgress::None;
    bool weapons = false;   ///< the weapon kinds, whose HUD fail fragment ends without a space
    std::string name;
    int done = 0;
    int target = 0;
    int left = 0;           ///< seconds left
    int limit = 0;          ///< seconds in all
    float have = 0.0f;      ///< serum held, at most the amount asked
    float amount = 0.0f;    ///< serum asked
    int level = -1;         ///< -1: any level-up
};

/// The name a kill condition shows: its enemy's alias, else its target; "Any" reads as the dedaros.
std::string KillName(const CCondition& condition)
{
    const std::string& name = condition.SecondTarget.empty() ? condition.Target : condition.SecondTarget;
    return name == "Any" ? "Dedaros" : name;
}

/// The progress of a condition; a finished quest shows its counts as reached and no time left.
SProgress ProgressOf(const CCondition& condition, bool finished)
{
    SProgress progress;
    progress.done = condition.CurrentCount;
    progress.target = condition.RequiredCount;
    const int capped = std::min(condition.CurrentCount, condition.RequiredCount);
    switch (condition.Kind)
    {
    case CONDITION_KILL_ENEMIES_TYPE:
    case CONDITION_KILL_ENEMIES_NAME:
    case CONDITION_KILL_ENEMIES_ALL_NAME:
        progress.form = EProgress::Kills;
        progress.name = KillName(condition);
        break;
    case CONDITION_KILL_ENEMIES_WEAPON:
        progress.form = EProgress::Kills;
        progress.name = "Dedaros";
        break;
    case CONDITION_KILL_ELITE_TYPE:
    case CONDITION_KILL_ELITE_NAME: progress.form = EProgress::EliteKills; break;
    case CONDITION_PICKUP_ITEMS:
    case CONDITION_HAVE_ITEMS:
        progress.form = EProgress::Items;
        progress.name = condition.Target;
        progress.done = capped;
        break;
    case CONDITION_USE_ITEM:
        progress.form = EProgress::ItemsUsed;
        progress.name = condition.Target;
        progress.done = capped;
        break;
    case CONDITION_HAVE_RANGED_WEAPONS:
    case CONDITION_HAVE_MELEE_WEAPONS:
        progress.form = EProgress::Items;
        progress.weapons = true;
        progress.name = condition.WeaponType != 0 ? GetItemSubtypeName(condition.WeaponType)
                        : condition.Kind == CONDITION_HAVE_RANGED_WEAPONS ? "Ranged weapons"
                                                                          : "Melee weapons";
        progress.done = capped;
        break;
    case CONDITION_TIME:
        progress.form = EProgress::Time;
        progress.limit = condition.DurationSeconds;
        progress.left = finished ? 0 : condition.DurationSeconds - condition.ElapsedMs / 1000;
        break;
    case CONDITION_SERUM:
        if (CUnitRpgManager* record = PlayerRecord())
        {
            progress.form = EProgress::Serum;
            progress.amount = condition.SerumAmount;
            progress.have = std::min(record->serum, condition.SerumAmount);
        }
        break;
    case CONDITION_PLAYER_IS_DEAD: progress.form = EProgress::PlayerDies; break;
    case CONDITION_DEFEND_FAIL_STAGE: progress.form = EProgress::DefendFail; break;
    case CONDITION_LEARN_DOCTRINE:
        progress.form = EProgress::LearnDoctrine;
        progress.name = condition.Target;
        break;
    case CONDITION_PLAYER_LEVEL_UP:
        progress.form = EProgress::LevelUp;
        progress.level = condition.Value;
        break;
    default: break;
    }
    const bool counted = progress.form == EProgress::Kills || progress.form == EProgress::EliteKills ||
                         progress.form == EProgress::Items || progress.form == EProgress::ItemsUsed;
    if (finished && counted)
        progress.done = progress.target;
    return progress;
}

std::string LevelUpText(const SProgress& progress)
{
    return progress.level == -1 ? "Player level up" : FormatHUDText("Player reach level %d", progress.level);
}

/// The objective's line of a finish condition.
std::string ObjectiveLine(const SProgress& p)
{
    switch (p.form)
    {
    case EProgress::Kills:
    case EProgress::Items: return FormatHUDText("     - %s: %d/%d\n", p.name.c_str(), p.done, p.target);
    case EProgress::EliteKills: return FormatHUDText("     - Elite dedaros: %d/%d\n", p.done, p.target);
    case EProgress::ItemsUsed: return FormatHUDText("     - %s used: %d/%d\n", p.name.c_str(), p.done, p.target);
    case EProgress::Time: return FormatHUDText("     - Time left: %d/%d\n", p.left, p.limit);
    case EProgress::Serum:
        return FormatHUDText("     - Serum: %6.2f/%6.2f\n", static_cast<double>(p.have), static_cast<double>(p.amount));
    case EProgress::PlayerDies: return "     - Player dies\n";
    case EProgress::DefendFail: return "     - Fail to defend the area\n";
    case EProgress::LearnDoctrine: return "     - Learn doctrine: " + p.name + "\n";
    case EProgress::LevelUp: return "     - " + LevelUpText(p) + "\n";
    case EProgress::None: break;
    }
    return std::string();
}

/// The fail list's line of a fail condition.
std::string FailLine(const SProgress& p)
{
    switch (p.form)
    {
    case EProgress::Kills:
    case EProgress::Items: return FormatHUDText("     - %s: %d\n", p.name.c_str(), p.done);
    case EProgress::EliteKills: return FormatHUDText("     -  Elite dedaros: %d\n", p.done);
    case EProgress::ItemsUsed: return FormatHUDText("     - %s used: %d\n", p.name.c_str(), p.done);
    case EProgress::Time: return FormatHUDText("     - Time left: %d/%d\n", p.left, p.limit);
    case EProgress::Serum: return FormatHUDText("     - Serum: %6.2f\n", static_cast<double>(p.have));
    case EProgress::PlayerDies: return "     - Player dies\n";
    case EProgress::DefendFail: return "     - Fail to defend the area \n";
    case EProgress::LearnDoctrine: return "     - Learn doctrine: " + p.name + "\n";
    case EProgress::LevelUp: return "     - " + LevelUpText(p) + "\n";
    case EProgress::None: break;
    }
    return std::string();
}

/// The HUD entry's fragment of a finish condition.
std::string ProgressFragment(const SProgress& p)
{
    switch (p.form)
    {
    case EProgress::Kills:
    case EProgress::Items: return FormatHUDText(" %s: %d/%d", p.name.c_str(), p.done, p.target);
    case EProgress::EliteKills: return FormatHUDText(" Elite dedaros: %d/%d", p.done, p.target);
    case EProgress::ItemsUsed: return FormatHUDText(" %s used: %d/%d", p.name.c_str(), p.done, p.target);
    case EProgress::Time: return FormatHUDText(" Time left: %d/%d", p.left, p.limit);
    case EProgress::Serum:
        return FormatHUDText(" Serum: %6.2f/%6.2f", static_cast<double>(p.have), static_cast<double>(p.amount));
    case EProgress::DefendFail: return " Fail to defend the area";
    case EProgress::LearnDoctrine: return " Learn doctrine: " + p.name;
    case EProgress::LevelUp: return " " + LevelUpText(p);
    case EProgress::PlayerDies:
    case EProgress::None: break;
    }
    return std::string();
}

/// The HUD entry's fragment of a fail condition.
std::string FailFragment(const SProgress& p)
{
    switch (p.form)
    {
    case EProgress::Kills: return FormatHUDText("( %s: %d ) ", p.name.c_str(), p.done);
    case EProgress::Items: return FormatHUDText(p.weapons ? "( %s: %d )" : "( %s: %d ) ", p.name.c_str(), p.done);
    case EProgress::EliteKills: return FormatHUDText("( Elite dedaros: %d ) ", p.done);
    case EProgress::ItemsUsed: return FormatHUDText("( %s used: %d ) ", p.name.c_str(), p.done);
    case EProgress::Time: return FormatHUDText("( Time left: %d/%d ) ", p.left, p.limit);
    case EProgress::Serum: return FormatHUDText("( Serum: %6.2f ) ", static_cast<double>(p.have));
    case EProgress::DefendFail: return "Fail to defend the area ";
    case EProgress::LearnDoctrine: return "( Learn doctrine: " + p.name + " ) ";
    case EProgress::LevelUp: return "( " + LevelUpText(p) + " )";
    case EProgress::PlayerDies:
    case EProgress::None: break;
    }
    return std::string();
}

/// The template's text of that name, refused (empty, with a line) past the length a shown text may have.
std::string TemplateText(const CQuest& quest, const char* name)
{
    const std::string text = quest.Template->GetPropertyValue(name);
    if (text.size() <= kLongestShownText)
        return text;
    return BoundedShownText(text, "quest", quest.Template->GetPropertyValue("Name"), name);
}

/// The difficulty words of the level colours 0 .. 4.
const char* const kDifficulties[] = {"Trivial", "Easy", "Normal", "Hard", "Insane"};

}

// --- the rewards ------------------------------------------------------------------------------

std::string CQuestManager::GetQuestRewardsAsText(CRPGQuestsTemplate* questTemplate) const
{
    if (questTemplate == nullptr)
        return std::string();
    const CUnitRpgManager* record = QuestTextParts::PlayerRecord();
    const int level = record != nullptr ? record->characterLevel : 1;
    std::string text;
    for (int index = 0; index < questTemplate->GetRewardsCount(); ++index)
    {
        const auto entry = static_cast<unsigned int>(index);
        const int amount = questTemplate->GetRewardAmount(entry);
        const bool atPlayerLevel = questTemplate->GetPropertyValueAsInt("At_player_level") != 0;
        text += QuestTextParts::RewardLine(questTemplate->GetRewardType(entry), questTemplate->GetRewardId(entry),
                                           amount, atPlayerLevel ? amount * level : amount);
    }
    return text;
}

std::string CQuestManager::RewardsBlock(CRPGQuestsTemplate& questTemplate) const
{
    const std::string heading = "Rewards:\n";
    std::string block = heading + GetQuestRewardsAsText(&questTemplate);
    const std::string global = questTemplate.GetPropertyValue("Rewards_global");
    if (!global.empty() && global != " ")
        block += "        " + global + "  ";
    return block == heading ? std::string() : block;
}

// --- the conditions -----------------------------------------------------------------------------

std::string CQuestManager::GetQuestObjectiveAsText(const CQuest* quest) const
{
    if (quest == nullptr || quest->Template == nullptr)
        return std::string();
    std::string text = "Objective:\n";
    const std::string objective = QuestTextParts::TemplateText(*quest, "Objective");
    if (!objective.empty())
        // The highlight colour stays on for the condition lines below.
        text += "     " + std::string(QuestTextParts::kValue) + objective + "[font='Postface-16']\n";
    const bool finished = quest->State == RPG_QUEST_STATE_FINISHED;
    for (unsigned int index = 0; index < quest->GetFinishConditionCount(); ++index)
        if (const CCondition* condition = quest->GetFinishCondition(index))
            text += QuestTextParts::ObjectiveLine(QuestTextParts::ProgressOf(*condition, finished));
    return text + QuestTextParts::kBody;
}

std::string CQuestManager::GetQuestFailConditionsAsText(const CQuest* quest) const
{
    if (quest == nullptr || quest->Template == nullptr)
        return std::string();
    std::string text = "\nQuest fail conditions:[font='Postface-16'][colour='FFFF0000']\n";
    const std::string failObjective = QuestTextParts::TemplateText(*quest, "Fail_objective");
    if (!failObjective.empty())
        text += "     " + failObjective + "\n";
    for (unsigned int index = 0; index < quest->GetFailConditionCount(); ++index)
        if (const CCondition* condition = quest->GetFailCondition(index))
            text += QuestTextParts::FailLine(QuestTextParts::ProgressOf(*condition, false));
    return text + QuestTextParts::kBody;
}

// --- the pages ------------------------------------------------------------------------------------

std::string CQuestManager::DifficultyText(const CQuest& quest) const
{
    const int colour = GetQuestLevelColour(quest.Id);
    return QuestTextParts::Highlighted(QuestTextParts::kDifficulties[colour >= 0 && colour <= 4 ? colour : 0]);
}

std::string CQuestManager::ActiveQuestPageText(const CQuest& quest) const
{
    const std::string tail = "\n \nQuest difficulty: " + DifficultyText(quest) + "\n \n    [colour='FF494137']" +
                             QuestTextParts::TemplateText(quest, "Description");
    if (quest.GetFailConditionCount() > 0)
        return GetQuestObjectiveAsText(&quest) + " \n" + GetQuestFailConditionsAsText(&quest) + "\n \n" +
               RewardsBlock(*quest.Template) + tail;
    return GetQuestObjectiveAsText(&quest) + "\n \n" + RewardsBlock(*quest.Template) + tail;
}

std::string CQuestManager::ResolvedQuestPageText(const CQuest& quest) const
{
    const std::string tail = "\n \n    [colour='FF494137']" + QuestTextParts::TemplateText(quest, "Description");
    if (quest.GetFailConditionCount() > 0)
        return GetQuestObjectiveAsText(&quest) + " \n" + GetQuestFailConditionsAsText(&quest) + " \n" +
               RewardsBlock(*quest.Template) + tail;
    return GetQuestObjectiveAsText(&quest) + " \n" + RewardsBlock(*quest.Template) + tail;
}

std::string CQuestManager::GetQuestInfoAsText(const CQuest* quest) const
{
    if (quest == nullptr || quest->Template == nullptr)
        return std::string();
    std::string text = "  [font='Postface-20Bold'][colour='FF000000']" +
                       QuestTextParts::TemplateText(*quest, "Alias") + QuestTextParts::kBody + "\n \t\t\t\t\t\t\n" +
                       GetQuestObjectiveAsText(quest) + " \n";
    if (quest->GetFailConditionCount() > 0)
        text += GetQuestFailConditionsAsText(quest) + " \n";
    return text + RewardsBlock(*quest->Template) + " \n \nQuest difficulty: " + DifficultyText(*quest);
}

// --- the HUD's tracked quests ------------------------------------------------------------------

void CQuestManager::ShowQuestInfo(int activeIndex, int entry)
{
    if (activeIndex < 0 || activeIndex >= GetQuestCount(RPG_QUEST_STATE_ACTIVE))
        return;
    const CQuest* quest = GetQuest(activeIndex, RPG_QUEST_STATE_ACTIVE);
    if (quest == nullptr || quest->Template == nullptr)
        return;
    // The entry shows the live counts: an active quest is never finished.
    std::string progress;
    for (unsigned int index = 0; index < quest->GetFinishConditionCount(); ++index)
        if (const CCondition* condition = quest->GetFinishCondition(index))
        {
            const std::string fragment =
                QuestTextParts::ProgressFragment(QuestTextParts::ProgressOf(*condition, false));
            if (fragment.empty())
                continue;
            progress += progress.empty() ? fragment : ", " + fragment;
        }
    const std::string failObjective = QuestTextParts::TemplateText(*quest, "Fail_objective");
    if (!failObjective.empty())
        progress += failObjective + "   ";
    for (unsigned int index = 0; index < quest->GetFailConditionCount(); ++index)
        if (const CCondition* condition = quest->GetFailCondition(index))
            progress += QuestTextParts::FailFragment(QuestTextParts::ProgressOf(*condition, false));

    const std::string line = "[font='Journal-13'][colour='FFFFFFFF']" + QuestTextParts::TemplateText(*quest, "Alias") +
                             "[font='hudAmmo'][colour='FFE0E0E0']    " + progress;
    QuestManagerWorld().SetQuestEntry(entry + 1, line, GetQuestInfoAsText(quest), GetQuestLevelColour(quest->Id),
                                      quest->Id);
}

}
