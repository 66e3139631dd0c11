/*
 * Turns game events into counts, counts into ranks, and ranks into combat bonuses and page texts.
 * OnGameEvent raises one counter and has CheckRanks compare it with the category's thresholds; a
 * step up is announced by message and effect where the category has an announcement. The bonus
 * getters and BuildPageText only read the ranks and counts afterwards. LoadThresholds looks its
 * values up by the current scene's name, so it has to run once that scene is set, and new
 * thresholds show in a rank only at the category's next event. SetWindow must supply the page
 * windows before BuildPage fills them.
 */
#include "game/rules/rpg/Achievements.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>


namespace Ashgrave
{

namespace
{

/// What differs between the dedaro kinds: their words, threshold key, resistances and page window.
struct SAchievementKind
{
    const char* word;        ///< in the announcement
    const char* plural;      ///< on the page
    // Runs 1 to 8 and then 11 and 12, since serum and ammunition take 9 and 10; the key can't be
    // derived from the category and is stored here.
    int key;                 ///< the number of the "Ach<key>_<level>" keys
    const char* resistances[5]; ///< Unarmed, Melee, Small arms, Rifles, Heavy weapons
    const char* window;      ///< the category window of the page
    const char* avatar;      ///< the image laid over it
};

// Indexed by category, which is the event's kind minus one: kind 9, the marauder, is entry 8.
// Reordering the entries would shift kills, ranks and windows to other kinds.
const SAchievementKind kAchievementKinds[CAchievements::kKinds] = {
    {"walker", "walkers", 1, {"None", "None", "None", "None", "None"}, "DedaroCommon",
     "set:Dedaro_PlayerHUD image:DedaroCommonAvatar"},
    {"halfling", "halflings", 2, {"None", "Low", "None", "High", "Moderate"}, "DedaroHalf",
     "set:Dedaro_PlayerHUD image:DedaroHalfAvatar"},
    {"buster", "busters", 3, {"None", "Moderate", "High", "None", "Low"}, "DedaroFat",
     "set:Dedaro_PlayerHUD image:DedaroFatAvatar"},
    {"berserker", "berserkers", 4, {"None", "High", "Moderate", "Low", "None"}, "DedaroCut",
     "set:Dedaro_PlayerHUD image:DedaroCutAvatar"},
    {"mantis", "mantis", 5, {"None", "None", "Low", "Moderate", "High"}, "DedaroTall",
     "set:Dedaro_PlayerHUD image:DedaroTallAvatar"},
    {"warden", "wardens", 6, {"None", "Low", "None", "Moderate", "High"}, "DedaroWarden",
     "set:Dedaro_PlayerHUD image:DedaroWardenAvatar"},
    {"infester", "infesters", 7, {"None", "None", "High", "Low", "Moderate"}, "DedaroSpitter",
     "set:Dedaro_PlayerHUD image:DedaroSpittingAvatar"},
    {"crawler", "crawlers", 8, {"None", "High", "Moderate", "None", "Low"}, "DedaroBaby",
     "set:Dedaro_PlayerHUD image:DedaroChildAvatar"},
    {"marauder", "marauders", 11, {"None", "Moderate", "Low", "High", "None"}, "DedaroMarauder",
     "set:Dedaro_Character_Avatars image:DedaroMarauderAvatar"},
    {"hound", "hounds", 12, {"None", "Moderate", "Moderate", "Moderate", "Moderate"}, "DedaroHound",
     "set:Dedaro_Character_Avatars image:DedaroHoundAvatar"}};

const char* const kSerumWindow = "BloodSerum";
const char* const kAmmoWindow = "EnhanceAmmo";
const char* const kResolvedQuestsWindow = "ResolvedQuests";
const char* const kSerumAvatar = "set:Dedaro_PlayerHUD image:BloodSerum";
const char* const kAmmoAvatar = "set:Dedaro_PlayerHUD image:EnhanceAmmo";
/// The avatar's own name: the GUI keeps window names unique, so an unnamed
/// image could be made only once; with a name the next build reuses it.
const char* const kAvatarSuffix = "AchievementAvatar";

const int kSerumKey = 9;
const int kAmmoKey = 10;
const int kAchievementMaxRank = 3;
const int kQuestThresholds[3] = {25, 50, 100};
// The bonus tables and the rank names are indexed by rank, so entry 0 is the state before the
// first threshold and each needs one entry more than kAchievementMaxRank.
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
    // Clamped so that no rank can read past the four entries: rank 2 in the damage table gives 10,
    // and rank 5 would give the same 20 as rank 3.
    return table[rank > kAchievementMaxRank ? kAchievementMaxRank : rank];
}

/// The "Ach<key>_<level>" key of a category's threshold.
std::string AchievementKey(int category, int level)
{
    // Every category that is neither a kind nor the serum gets the ammunition's number, so the
    // quests must not be passed; LoadThresholds stops before them. Category 8 with level 0 gives
    // "Ach11_1", category 10 with level 2 gives "Ach9_3".
    const int key = category < CAchievements::kKinds ? kAchievementKinds[category].key
                    : category == CAchievements::kSerum ? kSerumKey : kAmmoKey;
    return "Ach" + std::to_string(key) + "_" + std::to_string(level + 1);
}

/// "<n>%" as the page writes every bonus.
std::string AchievementPercent(int value) { return std::to_string(value) + "%"; }

/// The damage and hit lines of a dedaro kind's rank.
std::string AchievementKindBonuses(int rank)
{
    return "\n    Increase damage + " + AchievementPercent(AchievementBonusOf(kAchievementDamage, rank)) +
           "\n    Increase chance to hit + " + AchievementPercent(AchievementBonusOf(kAchievementHit, rank));
}

/// The bonus the serum and ammunition pages show for a rank.
std::string AchievementPageBonus(int rank)
{
    return AchievementPercent(AchievementBonusOf(kAchievementPageBonus, rank));
}

/// "count / next (rank)" below the top rank, "count (rank)" at it.
std::string AchievementTally(int count, int next, int rank)
{
    const std::string name = CAchievements::RankName(rank);
    if (rank >= kAchievementMaxRank)
        return std::to_string(count) + " (" + name + ")";
    return std::to_string(count) + " / " + std::to_string(next) + " (" + name + ")";
}

/// The resistance lines of a dedaro kind; the first two words are red.
std::string AchievementResistances(const SAchievementKind& kind)
{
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

CAchievements::CAchievements()
{
    // Reset leaves the windows alone, so the constructor must clear them itself; otherwise
    // BuildPage would test indeterminate pointers against null.
    windows.fill(nullptr);
    Reset();
}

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

void CAchievements::LoadThresholds()
{
    TorvaneApi::IRpgSettingsScene* scene =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    if (scene == nullptr)
    {
        SetDefaultThresholds();
        return;
    }
    // Stored as read, with no range check or sorting. Counts and ranks stay as they are: lower
    // thresholds lift a rank only when CheckRanks next runs, and higher ones never take a rank
    // back.
    for (int category = 0; category < kThresholded; ++category)
        for (int level = 0; level < 3; ++level)
            thresholds[category][level] = scene->GetPropertyValueAsInt(AchievementKey(category, level));
}

void CAchievements::OnGameEvent(const CGameEvent& event)
{
    switch (event.type)
    {
    case GAME_EVENT_KILL_ENEMY:
        if (event.kind >= 1 && event.kind <= kKinds)
        {
            ++kills[event.kind - 1];
            CheckRanks(event.kind - 1);
        }
        break;
    case GAME_EVENT_FINISH_QUEST:
        // With the flag set the quest isn't counted, which is how failed quests stay out of
        // questsResolved.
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
    // With 60 kills at rank 1 and a new scene's thresholds of 25, 55 and 100, the next kill makes
    // 61: level 0 is already held, level 1 raises the rank to 2, and level 2 isn't reached. The
    // test against level + 1 skips steps already taken and keeps the rank from passing 3.
    for (int level = 0; level < 3; ++level)
    {
        const int threshold = GetThreshold(category, level);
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
    // The number shown is the threshold reached, not the current count: the first walker step
    // under the default thresholds reads "New achievement: Kill 50 walker dedaros!!".
    if (category < kKinds)
        text = "New achievement: Kill " + std::to_string(threshold) + " " + kAchievementKinds[category].word +
               " dedaros!!";
    else if (category == kAmmo)
        text = "New achievement: Enchanted ammunition: " + std::to_string(threshold) + "!!";
    else
        return;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    world.ShowEventMessage(kAchievementMessageKind, text);
    world.StartEventEffect(kEffectType);
}

int CAchievements::CountOf(int category) const
{
    // Works without a range check and treats every remaining number as the quests; GetCount
    // rejects numbers outside 0 to 12 before it calls this.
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
    // Kinds count from 1 as in the events, so 0 and anything above 10 earn no bonus. Kind 3 at
    // rank 2 reads rank[2] and gives 10.
    if (kind < 1 || kind > static_cast<unsigned int>(kKinds))
        return 0.0f;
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
    return CountOf(category);
}

int CAchievements::GetThreshold(int category, int level) const
{
    if (level < 0 || level > 2 || category < 0 || category >= kCategories)
        return 0;
    // The quests have no row in thresholds, which ends at category 11, so reading it for them
    // would run past the array.
    return category == kQuests ? kQuestThresholds[level] : thresholds[category][level];
}

void CAchievements::SetWindow(int category, TorvaneApi::IGUIWindow* window)
{
    // Only the pointer is stored: a window destroyed before the next BuildPage has to be replaced
    // by null here first.
    if (category >= 0 && category < kCategories)
        windows[category] = window;
}

const char* CAchievements::WindowName(int category)
{
    if (category >= 0 && category < kKinds)
        return kAchievementKinds[category].window;
    if (category == kSerum)
        return kSerumWindow;
    if (category == kAmmo)
        return kAmmoWindow;
    return category == kQuests ? kResolvedQuestsWindow : "";
}

void CAchievements::BuildPage()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (int category = 0; category < kCategories; ++category)
    {
        TorvaneApi::IGUIWindow* window = windows[category];
        if (window == nullptr)
            continue;   // the GUI set-up did not find it: the other categories are built
        window->SetTooltipText(BuildPageText(category));
        window->SetPropertyValue("NormalTextColour", "FF59C3AC");
        window->SetPropertyValue("HoverTextColour", "FFCE9A63");
        window->SetPropertyValue("PushedTextColour", "FFCE9A63");
        // The quest window is filled but hidden and gets no avatar, so LayAvatar sees only the
        // kinds, the serum and the ammunition.
        if (category == kQuests)
            window->Hide();
        else
            LayAvatar(*gui, category, *window);
    }
}

void CAchievements::LayAvatar(TorvaneApi::IGUIInterface& gui, int category, TorvaneApi::IGUIWindow& window) const
{
    const std::string name = std::string(WindowName(category)) + kAvatarSuffix;
    // A GUI failure for one avatar is caught and logged here, so BuildPage carries on with the
    // remaining categories.
    try
    {
        TorvaneApi::IGUIWindow* image = gui.IsWindowPresent(name) ? gui.WindowGet(name)
                                                                   : gui.WindowAdd("TaharezLook/StaticImage", name, "");
        // An image without a parent joins the window's parent, becoming its sibling, so the
        // position copied below is measured from the same origin. One reused from an earlier build
        // that already has a parent stays where it is.
        if (image->GetParent() == nullptr && window.GetParent() != nullptr)
            window.GetParent()->AddChildWindow(image);
        image->SetPropertyValue("Image", category < kKinds    ? kAchievementKinds[category].avatar
                                         : category == kSerum ? kSerumAvatar
                                                              : kAmmoAvatar);
        // The image first takes the window's positioning mode so that the copied coordinates mean
        // the same for both; only then does it turn absolute, because the size is given in pixels.
        if (image->IsAbsolute() != window.IsAbsolute())
            image->SetAbsolute(window.IsAbsolute());
        image->SetPosition(window.GetXPosition(), window.GetYPosition());
        if (!image->IsAbsolute())
            image->SetAbsolute(true);
        image->SetSize(window.GetPixelSizeX(), window.GetPixelSizeY());
        // The image covers the window, so the mouse has to pass through it for the window's
        // tooltip and hover colour to keep working.
        image->SetPropertyValue("Mouse_pass_trough", "True");
        image->SetPropertyValue("FrameEnabled", "False");
        image->SetPropertyValue("BackgroundEnabled", "false");
        // The serum and ammunition pages show their text without a picture.
        if (category == kSerum || category == kAmmo)
            image->Hide();
        else
            image->Show();
    }
    catch (const Core::CCoreException& error)
    {
        if (Core::ILog* log = GameLog())
            log->Write("The achievements page has no avatar for \"" + std::string(WindowName(category)) +
                           "\": " + error.GetDescription() + "\n",
                       Core::LMT_WARNING);
    }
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
    // The rank reached is also the index of the next threshold: rank 1 means level 0 is done and
    // level 1 is due. At the default thresholds 60 walker kills read "60 / 150 (Intermediate)".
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
        std::string text = "        Kill " + plural + ":    " + tally + "\n\nBonus against " + against + ":" +
                           AchievementKindBonuses(current);
        // Only below the top rank is there a next level to show; at rank 1 it lists 10% damage and
        // 5% chance to hit.
        if (!top)
            text += "\n\nNext level:" + AchievementKindBonuses(current + 1);
        return text + AchievementResistances(kind);
    }
    const bool serum = category == kSerum;
    const std::string head = serum ? "        Convert blood to serum:    " : "        Enhance ammunition:    ";
    const std::string line = serum ? "\n    Chance to make another serum - " : "\n    Ammo critical hit chance - ";
    std::string text = head + tally + "\n\nBonuses:" + line + AchievementPageBonus(current);
    if (!top)
        text += "\n\nNext level:" + line + AchievementPageBonus(current + 1);
    return text;
}

}
