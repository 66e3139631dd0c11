/*
 * Counts kills per dedaro kind, serum conversions, enchanted ammunition and resolved quests, and
 * turns the counts into ranks from 0 to 3. OnGameEvent raises one counter, then CheckRanks
 * compares it with the category's thresholds, lifts the rank and has Announce report the step.
 * Thresholds come from the current scene's settings or from built-in defaults, while those of the
 * quests are fixed. Bonuses and page texts are worked out from the rank whenever they are asked
 * for. One category number indexes the counters, ranks and thresholds, with the dedaro kinds
 * first.
 */
#include "rpg/Achievements.h"

#include "GameManager.h"
#include "rpg/GameEvent.h"

namespace Ashgrave
{

namespace
{

/// What differs between the dedaro kinds: their words, threshold key and resistances.
struct SAchievementKind
{
    const char* word;        ///< in the announcement
    const char* plural;      ///< on the page
    int key;                 ///< the number of the "Ach<key>_<level>" keys
    const char* resistances[5]; ///< Unarmed, Melee, Small arms, Rifles, Heavy weapons
};

// The position is the category and equals the event's kind minus 1, so reordering rows would hand
// kills to the wrong kind. The keys are a separate numbering: they jump from 8 to 11 because serum
// and ammunition use 9 and 10. A marauder arrives as kind 9, sits at index 8 and reads its
// thresholds under key 11.
const SAchievementKind kAchievementKinds[CAchievements::kKinds] = {
    {"walker", "walkers", 1, {"None", "None", "None", "None", "None"}},
    {"halfling", "halflings", 2, {"None", "Low", "None", "High", "Moderate"}},
    {"buster", "busters", 3, {"None", "Moderate", "High", "None", "Low"}},
    {"berserker", "berserkers", 4, {"None", "High", "Moderate", "Low", "None"}},
    {"mantis", "mantis", 5, {"None", "None", "Low", "Moderate", "High"}},
    {"nazi", "nazis", 6, {"None", "Low", "None", "Moderate", "High"}},
    {"infester", "infesters", 7, {"None", "None", "High", "Low", "Moderate"}},
    {"crawler", "crawlers", 8, {"None", "High", "Moderate", "None", "Low"}},
    {"marauder", "marauders", 11, {"None", "Moderate", "Low", "High", "None"}},
    {"hound", "hounds", 12, {"None", "Moderate", "Moderate", "Moderate", "Moderate"}}};

const int kSerumKey = 9;
const int kAmmoKey = 10;
const int kAchievementMaxRank = 3;
const int kQuestThresholds[3] = {25, 50, 100};
// This table and the three bonus tables after it are indexed by rank, so entry 0 is the bonus
// before the first threshold is reached.
const int kAchievementDamage[4] = {0, 5, 10, 20};
const int kAchievementHit[4] = {0, 2, 5, 10};
const int kAchievementAmmoCritical[4] = {0, 5, 10, 15};
const int kAchievementPageBonus[4] = {0, 10, 25, 50};
const char* const kAchievementRankNames[4] = {"Beginer", "Intermediate", "Advanced", "Master"};
const int kAchievementMessageKind = 9;

/// The bonus of a rank from a table of four; ranks above 3 keep the top one.
int AchievementBonusOf(const int (&table)[4], int rank)
{
    if (rank <= 0)
        return 0;
    return table[rank > kAchievementMaxRank ? kAchievementMaxRank : rank];
}

/// The "Ach<key>_<level>" key of a category's threshold.
std::string AchievementKey(int category, int level)
{
    // Marauders (category 8) at level 2 give "Ach11_3": levels count from 0 in the code and from 1
    // in the key. Whatever is neither a kind nor serum falls through to the ammunition key.
    const int key = category < CAchievements::kKinds ? kAchievementKinds[category].key
                    : category == CAchievements::kSerum ? kSerumKey : kAmmoKey;
    return "Ach" + std::to_string(key) + "_" + std::to_string(level + 1);
}

/// "<n>%" as the page writes every bonus.
std::string AchievementPercent(int value) { return std::to_string(value) + "%"; }

/// "count / next (rank)" below the top rank, "count (rank)" at it.
std::string AchievementTally(int count, int next, int rank)
{
    // A count of 30 at rank 1 with 75 as the next threshold reads "30 / 75 (Intermediate)". At the
    // top rank `next` is ignored.
    const std::string name = CAchievements::RankName(rank);
    if (rank >= kAchievementMaxRank)
        return std::to_string(count) + " (" + name + ")";
    return std::to_string(count) + " / " + std::to_string(next) + " (" + name + ")";
}

/// The resistance lines of a dedaro kind; the first two words are red.
std::string AchievementResistances(const SAchievementKind& kind)
{
    // Must keep the order of SAchievementKind::resistances, since one index picks both the label
    // and the word.
    static const char* const labels[5] = {"Unarmed", "Melee", "Small arms", "Rifles", "Heavy weapons"};
    std::string text = "\n \nResistances:";
    for (int index = 0; index < 5; ++index)
    {
        text += std::string("\n    ") + labels[index] + ": ";
        if (index < 2)
            text += "[colour='FF000001']";
        text += std::string("[font='Logbook-16Bold']") + kind.resistances[index] + "[font='Logbook-16']";
    }
    return text;
}

}

CAchievements::CAchievements() { Reset(); }

// Thresholds fall back to the defaults as well, so a scene's own values apply again only after
// another LoadThresholds.
void CAchievements::Reset()
{
    kills.fill(0);
    serumConversions = 0;
    ammoEnhancements = 0;
    questsResolved = 0;
    rank.fill(0);
    SetDefaultThresholds();
}

void CAchievements::SetDefaultThresholds()
{
    for (int category = 0; category < kThresholded; ++category)
    {
        if (category < 2)
            thresholds[category] = {50, 150, 500};
        else if (category == kAmmo)
            thresholds[category] = {10, 30, 80};
        else
            thresholds[category] = {25, 75, 250};
    }
}

// Replaces thresholds only: counts and ranks stay. A rank already earned survives a scene with
// higher thresholds, because CheckRanks only ever raises it, and lower thresholds take effect at
// the category's next counted event.
void CAchievements::LoadThresholds()
{
    CRPGGameManager& game = GetRPGGameManager();
    TorvaneApi::IRpgSettingsScene* scene =
        game.GetTemplates().GetGameSettings().FindSceneSettings(game.GetCurrentSceneName());
    if (scene == nullptr)
    {
        SetDefaultThresholds();
        return;
    }
    for (int category = 0; category < kThresholded; ++category)
        for (int level = 0; level < 3; ++level)
            thresholds[category][level] = scene->GetPropertyValueAsInt(AchievementKey(category, level));
}

void CAchievements::OnGameEvent(const CGameEvent& event)
{
    switch (event.type)
    {
    case GAME_EVENT_KILL_ENEMY:
        // Kinds count from 1 in the event and from 0 in the arrays; a kind outside the table is
        // dropped before it can index them.
        if (event.kind >= 1 && event.kind <= kKinds)
        {
            ++kills[event.kind - 1];
            CheckRanks(event.kind - 1);
        }
        break;
    case GAME_EVENT_FINISH_QUEST:
        // A quest finished with the flag set is not counted.
        if (!event.flag)
        {
            ++questsResolved;
            CheckRanks(kQuests);
        }
        break;
    case GAME_EVENT_BLOOD_TO_SERUM:
        ++serumConversions;
        CheckRanks(kSerum);
        break;
    case GAME_EVENT_ENCHANT_AMMO:
        ++ammoEnhancements;
        CheckRanks(kAmmo);
        break;
    default:
        break;
    }
}

void CAchievements::CheckRanks(int category)
{
    // Steps in order, so that one event may climb several ranks (a scene with
    // lower thresholds, or equal ones), each step announced on its own.
    const int count = CountOf(category);
    for (int level = 0; level < 3; ++level)
    {
        const int threshold = GetThreshold(category, level);
        // The rank test keeps a step already taken from being repeated on later events. With
        // thresholds 25, 75 and 250, a count of 80 at rank 0 passes level 0 (rank 1) and level 1
        // (rank 2), then stops at 250.
        if (count >= threshold && rank[category] < level + 1)
        {
            ++rank[category];
            Announce(category, threshold);
        }
    }
}

void CAchievements::Announce(int category, int threshold) const
{
    // The serum and quest ranks rise silently, as the page hides their entries.
    std::string text;
    if (category < kKinds)
        text = "New achievement: Kill " + std::to_string(threshold) + " " + kAchievementKinds[category].word +
               " dedaros!!";
    else if (category == kAmmo)
        text = "New achievement: Enchanted ammunition: " + std::to_string(threshold) + "!!";
    else
        return;
    IRpgWorld& world = GetRPGGameManager().GetRpgWorld();
    world.ShowEventMessage(kAchievementMessageKind, text);
    world.StartEventEffect(kEffectType);
}

// Hands out a reference to the counter itself and does not check the range: a category that is no
// kind, serum or ammunition yields the quest counter, and a negative one would index before
// `kills`. GetCount checks first.
int& CAchievements::CountOf(int category)
{
    if (category < kKinds)
        return kills[category];
    if (category == kSerum)
        return serumConversions;
    if (category == kAmmo)
        return ammoEnhancements;
    return questsResolved;
}

float CAchievements::GetDamageBonus(unsigned int kind) const
{
    // The kind counts from 1, as in the kill event. Being unsigned, a negative number converted by
    // the caller becomes huge and also ends here with no bonus.
    if (kind < 1 || kind > static_cast<unsigned int>(kKinds))
        return 0.0f;
    // The result is in percent points, not a fraction: rank 2 gives 10.0.
    return static_cast<float>(AchievementBonusOf(kAchievementDamage, rank[kind - 1]));
}

int CAchievements::GetHitBonus(unsigned int kind) const
{
    if (kind < 1 || kind > static_cast<unsigned int>(kKinds))
        return 0;
    return AchievementBonusOf(kAchievementHit, rank[kind - 1]);
}

int CAchievements::GetAmmoCriticalBonus() const { return AchievementBonusOf(kAchievementAmmoCritical, rank[kAmmo]); }

int CAchievements::GetRank(int category) const
{
    return category >= 0 && category < kCategories ? rank[category] : 0;
}

int CAchievements::GetCount(int category) const
{
    if (category < 0 || category >= kCategories)
        return 0;
    // The cast only lets this const getter share CountOf; the counter is read and copied, not
    // changed.
    return const_cast<CAchievements*>(this)->CountOf(category);
}

int CAchievements::GetThreshold(int category, int level) const
{
    // Checked before either table is indexed. A 0 here means "no such threshold".
    if (level < 0 || level > 2 || category < 0 || category >= kCategories)
        return 0;
    return category == kQuests ? kQuestThresholds[level] : thresholds[category][level];
}

const char* CAchievements::RankName(int value)
{
    return value >= 0 && value <= kAchievementMaxRank ? kAchievementRankNames[value] : "";
}

std::string CAchievements::BuildPageText(int category) const
{
    if (category < 0 || category >= kCategories)
        return "";
    const int current = rank[category];
    const bool top = current >= kAchievementMaxRank;
    // The current rank doubles as the index of the next threshold: at rank 1 the goal is level 1,
    // the second value. At rank 3 there is no such level.
    const int next = top ? 0 : GetThreshold(category, current);
    const std::string tally = AchievementTally(GetCount(category), next, current);
    if (category == kQuests)
        return "        Resolved quests:    " + tally;
    if (category < kKinds)
    {
        const SAchievementKind& kind = kAchievementKinds[category];
        const std::string plural = kind.plural;
        // The first kind's bonus line has always read "walkes" below the top rank.
        const std::string against = (category == 0 && !top) ? "walkes" : plural;
        // For busters with 30 kills and the default thresholds this gives "30 / 75 (Intermediate)"
        // with 5% damage and 2% hit chance, and the next level below shows 10% and 5%.
        std::string text = "        Kill " + plural + ":    " + tally + "\n\nBonus against " + against + ":" +
                           "\n    Increase damage + " + AchievementPercent(AchievementBonusOf(kAchievementDamage, current)) +
                           "\n    Increase chance to hit + " + AchievementPercent(AchievementBonusOf(kAchievementHit, current));
        if (!top)
            text += "\n\nNext level:\n    Increase damage + " +
                    AchievementPercent(AchievementBonusOf(kAchievementDamage, current + 1)) +
                    "\n    Increase chance to hit + " + AchievementPercent(AchievementBonusOf(kAchievementHit, current + 1));
        return text + AchievementResistances(kind);
    }
    // Quests and kinds have returned by now, so whatever is not serum is ammunition.
    const bool serum = category == kSerum;
    const std::string head = serum ? "        Convert blood to serum:    " : "        Enhance ammunition:    ";
    const std::string line = serum ? "\n    Chance to make another serum - " : "\n    Ammo critical hit chance - ";
    std::string text = head + tally + "\n\nBonuses:" + line + AchievementPercent(AchievementBonusOf(kAchievementPageBonus, current));
    if (!top)
        text += "\n\nNext level:" + line + AchievementPercent(AchievementBonusOf(kAchievementPageBonus, current + 1));
    return text;
}

}
