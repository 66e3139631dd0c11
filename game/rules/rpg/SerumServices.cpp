// The services that turn serum (and, for repairs, the Mechanical skill)
// into better items and skills: the ammunition enchantment, the weapon
// bonus, the weapon repair, the trainer's skill levels and ranks, and the
// count of promotions waiting. The enchantment and the weapon bonus are
// paid by the player's purse whatever record runs them; the trainings by
// the record's own. The offers' texts are CEGUI markup for the inventory's
// item popups.

#include "game/rules/rpg/UnitRpgManager.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/ServiceItems.h"
#include "game/rules/rpg/WeaponRecord.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/base/text/TextFunctions.h"

#include <TorvaneApi/AshgraveRpg/IDifficultyLevel.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdio>
#include <functional>
#include <string>

namespace Ashgrave
{

namespace
{

constexpr int kServiceRepairAction = 45;     ///< the game action "Repair_weapon_success"
constexpr int kServiceRepairedEvent = 37;     ///< the game event of a repaired weapon
constexpr int kServiceMaxEnhancements = 4;          ///< a weapon takes no bonus beyond these

// The HUD message kinds of the announcements.
constexpr int kServiceGoodNews = 1;
constexpr int kServiceBadNews = 2;
constexpr int kServiceRepairNews = 4;

// The enchant buttons that GetEnchantAmmoText disables when the player is short of serum. A name
// for which the GUI has no window is passed over without a message.
const char* const kServiceEnchantButtons[] = {"EPWEnchantAmmo", "PWEnchantAmmo"};

// The arguments go in this order: cost, chance, the percent sign as a string, damage and gain. The
// numbers are formatted as doubles, hence the casts where the text is made.
const char* const kServiceEnchantOffer =
    "    Enhance ammo damage\nSerum cost: [font='Journal-16Bold'][colour='FF004080']%4.2f[font='Journal-16']"
    "[colour='FF000000']\n\t\t\t\t\t\tChance of success: [font='Journal-16Bold'][colour='FF004080']%4.2f%s"
    "[font='Journal-16'][colour='FF000000']\n\t\t\t\t\t\tAdditional damage: [font='Journal-16Bold']"
    "[colour='FF004080']%4.2f[font='Journal-16'][colour='FF000000']\n\t\t\t\t\t\tGain [font='Journal-16Bold']"
    "[colour='FFFF0000']%4.2f[font='Journal-16'][colour='FF000000'] additional ammo damage";
const char* const kServiceEnchantShort = "\n \n\t\t\t\t\t\t[colour='FFFF0000'](Not enough serum to complete action)";

// The repair offer is split in two because the durability after the repair goes between the
// halves, as one number or as a range. This half ends with the colour tag that the number takes
// on.
const char* const kServiceRepairHead =
    "    Repair\nCurrent durability: [font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16']"
    "[colour='FF000000']\n\t\t\t\t\t\tDurability after repair: [font='Journal-16Bold'][colour='FFFF0000']";
// Takes the colour tag of the needed scraps first, then the needed count and the owned count.
const char* const kServiceRepairTail =
    "[font='Journal-16'][colour='FF000000']\n\t\t\t\t\t\tScraps needed: [font='Journal-16Bold']%s%d"
    "[font='Journal-16'][colour='FF000000']\n\t\t\t\t\t\tScraps owned: [font='Journal-16Bold']"
    "[colour='FF004080']%d[font='Journal-16'][colour='FF000000']\n \n\t\t\t\t\t\t(In order to repair this item "
    "\nyou must have enough scraps)";


/// An integer row of an item template; 0 for a row it lacks.
int ServiceTemplateInt(TorvaneApi::IRPGItemsTemplate& itemTemplate, const char* row)
{
    return itemTemplate.GetProperty(row) != nullptr ? itemTemplate.GetPropertyValueAsInt(row) : 0;
}

/// The record of the scene's player unit, whose serum is the party's purse; null without one.
CUnitRpgManager* ServicePlayerRecord()
{
    // The record lives inside its unit, so the pointer is good only as long as the unit is; each
    // service asks again instead of keeping it.
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    return player != nullptr ? &player->GetRpgRecord() : nullptr;
}

/// The "Global_luck" of the difficulty played; false without its record.
bool ServiceGlobalLuck(int& luck)
{
    // On failure luck is left as the caller set it, and both callers give up rather than go on
    // with that value.
    TorvaneApi::IDifficultyLevel* difficulty =
        RpgGame().GetTemplates().GetGameSettings().FindDifficultyLevel(GameDifficulty().GetDifficulty());
    if (difficulty == nullptr)
        return false;
    luck = difficulty->GetPropertyValueAsInt("Global_luck");
    return true;
}

/// An announcement: its text as notice and log text, then as a HUD message.
void ServiceAnnounce(const std::string& text, int kind) { RpgGame().GetRpgWorld().AnnounceService(text, kind, text); }

/// The serum the weapon bonus costs by the item's rank; 0 for a rank outside 0 .. 3.
float ServiceBonusPrice(int rank)
{
    // Ranks 0 and 1 cost the same, so the lift from 0 to 1 in AddWeaponBonus does not change the
    // price of the item.
    switch (rank)
    {
    case 0:
    case 1:
        return 10.0f;
    case 2:
        return 20.0f;
    case 3:
        return 30.0f;
    default:
        return 0.0f;
    }
}

/// The item's template; null without the item or when its record holds none.
TorvaneApi::IRPGItemsTemplate* ServiceItemTemplate(const CInventoryItem* item)
{
    // One test covers both cases for the callers: a template that is not null also tells them that
    // the item may be dereferenced.
    return item != nullptr ? ServiceItems().GetTemplate(*item) : nullptr;
}

/// The bounds a repair of the item reaches.
struct SServiceRepairBounds
{
    int high = 0;      ///< the highest durability a repair gives
    int low = 0;       ///< the lowest a full repair gives
    int shownLow = 0;  ///< the lowest the offer shows
};

/// The repair bounds of durability D out of M at Mechanical K with the
/// unit's ceiling bonus C (percent), in whole numbers as the rolls use them.
SServiceRepairBounds ServiceRepairBounds(int durability, int maximum, int mechanical, float ceilingBonus)
{
    // With durability 40 of 200, Mechanical 20 and a ceiling bonus of 10, base is 80 * 200 / 100 =
    // 160 and high is 176, whose half makes low 88. The shown low starts from 20 + 60 = 80,
    // becomes 88 with the bonus, and half of that is 44.
    SServiceRepairBounds bounds;
    const int base = (mechanical + 60) * maximum / 100;
    bounds.high = static_cast<int>(base + base * static_cast<double>(ceilingBonus) / 100.0);
    // Keeps a rolled repair at least one point under the maximum, which base alone reaches from
    // Mechanical 40 on. Only the full-repair outcome in RepairWeapon gives the maximum itself.
    if (bounds.high >= maximum)
        bounds.high = maximum - 1;
    // Lifts a lower bound to one point above the present durability, then holds it at high if it
    // got that far. The result never exceeds high, so the roll of a full repair has at least one
    // value to draw from.
    const auto fitLow = [&](int low) {
        if (low < durability + 1)
            low = durability + 1;
        return low >= bounds.high ? bounds.high : low;
    };
    bounds.low = fitLow(bounds.high * 50 / 100);
    const int shownBase = mechanical + maximum * 30 / 100;
    int shownHigh = static_cast<int>(shownBase + shownBase * static_cast<double>(ceilingBonus) / 100.0);
    if (shownHigh >= maximum)
        shownHigh = maximum - 1;
    bounds.shownLow = fitLow(shownHigh * 50 / 100);
    return bounds;
}

/// The enchantment of a stats block of an item of that template: paid,
/// rolled and announced; `handOn` carries a success with a damage above 0
/// to where the item is shown and held before the success is announced.
void ServiceRollEnchantment(CUnitRpgManager& record, TorvaneApi::IRPGItemsTemplate& itemTemplate, CItemStats& stats,
                     const std::function<void()>& handOn)
{
    // The player pays, while level, skills and doctrine bonuses come from the record that runs the
    // service; the two may belong to different units. Without a player unit or an owner nothing is
    // charged or changed.
    CUnitRpgManager* player = ServicePlayerRecord();
    if (player == nullptr || record.GetOwner() == nullptr)
        return;
    // Level 9 costs 9 / 3.0 + 2.0 = 5 serum. GetEnchantAmmoText works out its offer with the same
    // formula, so the two must change together.
    float cost = static_cast<float>(record.characterLevel / 3.0 + 2.0);
    if (cost <= 0.0f)
        cost = 1.0f;
    const float damage = record.GetEnchantDamage(ServiceTemplateInt(itemTemplate, "Subtype"));
    if (player->serum < cost)
        return;
    player->SpendSerum(cost);
    int luck = 0;
    if (!ServiceGlobalLuck(luck))
        return;
    const int survival = record.GetSkill(RPG_SURVIVAL)->value;
    const int intelligence = record.GetPrimaryAttribute(RPG_INTELLIGENCE)->value;
    // Survival is halved in whole numbers, the other terms are not. With no doctrine bonus, luck
    // 10, survival 15 and intelligence 20 the chance is 5 + 7 + 4 = 16.
    float chance = static_cast<float>(record.doctrineBonuses.Get("Increase enhance ammo chance(%)") +
                                      luck * 50.0 / 100.0 + survival / 2 + intelligence / 5.0);
    // Within 5 to 95 neither success nor failure is ever certain, whatever the skills and bonuses
    // add up to.
    chance = chance > 95.0f ? 95.0f : chance < 5.0f ? 5.0f : chance;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    world.PostServiceNotice(FormatText("Enhance ammo (Cost: %4.2f; Chance: %4.2f%s; Damage: %4.2f)",
                                        static_cast<double>(cost), static_cast<double>(chance), "%",
                                        static_cast<double>(damage)));
    // The draw is 0 to 99, so a chance of 16 succeeds on 0 to 15. A failure leaves the earlier
    // enchantment of the stats in place, but the serum is already spent.
    if (static_cast<float>(RpgGame().GetRandom().Below(100)) >= chance)
    {
        record.experienceManager.GrantItemServiceExperience(false);
        world.AnnounceService("Your attempt to enhance ammo with serum failed. ", kServiceBadNews,
                              "Your attempt to enhance ammo with serum failed");
        return;
    }
    // The new damage replaces the stored one instead of adding to it, which is why the offer shows
    // the difference as the gain.
    stats.enchantDamage = damage;
    stats.enchantSerum = cost;
    // The damage is 0 for a subtype that GetEnchantDamage does not list. The stats must be written
    // before handOn, because it passes on what they hold now.
    if (damage > 0.0f)
    {
        handOn();
        ServiceAnnounce(FormatText("Enhance ammo with serum: Ammo damage: %4.2f", static_cast<double>(damage)),
                 kServiceGoodNews);
    }
    // The event is a local object handed over by address, so a listener may use it only during the
    // dispatch.
    const CGameEvent event(GAME_EVENT_ENCHANT_AMMO);
    RpgGame().DispatchGameEvent(&event);
    record.experienceManager.GrantItemServiceExperience(true);
}

}

// Survival 30 at level 10 gives a base of 10 + 3 + 2 = 15. Subtype 12 takes all of it, subtype 2
// gets 7.5, subtype 1 gets 5 and subtype 3 gets 3.75. The offer and the enchantment both call
// this, so they agree on the damage.
float CUnitRpgManager::GetEnchantDamage(int subtype)
{
    const double base = GetSkill(RPG_SURVIVAL)->value / 3.0 + 3.0 + characterLevel / 5.0;
    switch (subtype)
    {
    case 1:
    case 4:
        return static_cast<float>(base / 3.0);
    case 2:
        return static_cast<float>(base * 0.5);
    case 3:
        return static_cast<float>(base * 0.25);
    case 8:
        return static_cast<float>(base / 3.2);
    case 10:
        return static_cast<float>(base / 2.5);
    case 12:
    case 13:
        return static_cast<float>(base);
    default:
        return 0.0f;
    }
}

void CUnitRpgManager::EnchantAmmo(CInventoryItem* item)
{
    TorvaneApi::IRPGItemsTemplate* itemTemplate = ServiceItemTemplate(item);
    if (itemTemplate == nullptr)
        return;
    // The lambda runs inside this call or not at all, so the captured item needs to live no longer
    // than the call.
    ServiceRollEnchantment(*this, *itemTemplate, ServiceItems().GetStats(*item), [this, item] {
        if (IRpgUnit* unit = GetOwner())
            ServiceItems().ShowItemChange(*unit, *item);
    });
}

void CUnitRpgManager::EnchantCurrentWeaponAmmo(CWeaponRecord* weapon)
{
    if (weapon == nullptr || weapon->rpgTemplate == nullptr)
        return;
    // The roll writes the stats in the weapon record; the lambda then gives them to the owner's
    // active slot, so that the slot and the weapon in hand agree.
    ServiceRollEnchantment(*this, *weapon->rpgTemplate, weapon->itemStats, [this, weapon] {
        if (IRpgUnit* unit = GetOwner())
            ServiceItems().SetActiveSlotStats(*unit, weapon->itemStats);
    });
}

// Builds the offer without changing item or serum, but it does touch the GUI: with too little
// serum it disables the enchant buttons as a side effect.
std::string CUnitRpgManager::GetEnchantAmmoText(const CInventoryItem* item)
{
    CUnitRpgManager* player = ServicePlayerRecord();
    TorvaneApi::IRPGItemsTemplate* itemTemplate = ServiceItemTemplate(item);
    if (player == nullptr || itemTemplate == nullptr)
        return "N/A";
    const float cost = static_cast<float>(characterLevel / 3.0 + 2.0);
    const bool shortOfSerum = cost > player->serum;
    if (shortOfSerum)
    {
        // The popup enables the buttons; the offer only ever takes them away.
        if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
            for (const char* name : kServiceEnchantButtons)
                if (gui->IsWindowPresent(name))
                    gui->WindowGet(name)->Disable();
        }
    }
    int luck = 0;
    if (!ServiceGlobalLuck(luck))
        return "N/A";
    // The offer's own estimate, unbounded: not the chance the enchantment rolls against.
    const double chance = doctrineBonuses.Get("Increase enhance ammo chance(%)") + luck * 50.0 / 100.0 +
                          GetSkill(RPG_SURVIVAL)->value + GetPrimaryAttribute(RPG_INTELLIGENCE)->value * 0.5;
    // The same damage the enchantment would store, so the figure in the offer is the one a success
    // gives.
    const float damage = GetEnchantDamage(ServiceTemplateInt(*itemTemplate, "Subtype"));
    // An item enchanted with 5 and offered 7.5 shows a gain of 2.5; the gain is negative when the
    // stored damage is the higher one.
    const float gain = damage - ServiceItems().GetStats(*item).enchantDamage;
    std::string text = FormatText(kServiceEnchantOffer, static_cast<double>(cost), chance, "%",
                                   static_cast<double>(damage), static_cast<double>(gain));
    if (shortOfSerum)
        text += kServiceEnchantShort;
    return text;
}

// Every refusal comes before the first change, so false means that neither the item nor the serum
// was touched. RepairWeapon calls it with withCost false for its free improvement, and then a
// missing player unit does not matter.
bool CUnitRpgManager::AddWeaponBonus(CInventoryItem* item, bool withCost)
{
    TorvaneApi::IRPGItemsTemplate* itemTemplate = ServiceItemTemplate(item);
    if (GetOwner() == nullptr || itemTemplate == nullptr)
        return false;
    CItemStats& stats = ServiceItems().GetStats(*item);
    CUnitRpgManager* player = ServicePlayerRecord();
    // Read before the rank is lifted below, so the charge matches the price that
    // GetWeaponBonusText quoted for the item.
    const float price = ServiceBonusPrice(stats.rarity);
    if (withCost && (player == nullptr || player->serum < price))
        return false;
    if (stats.CountEnhancements() >= kServiceMaxEnhancements)
        return false;
    const int attackType = ServiceTemplateInt(*itemTemplate, "Attack_type");
    const int maxDamage = ServiceTemplateInt(*itemTemplate, "Max_damage");
    // An unranked item becomes rank 1 first, because the rank goes into the bonus roll and chooses
    // the icon.
    if (stats.rarity == 0)
        stats.rarity = 1;
    const int subtype = ServiceTemplateInt(*itemTemplate, "Subtype");
    GenerateRandomItemBonuses(stats, stats.rarity, attackType, maxDamage, 1, subtype);
    ServiceItems().SetRankImage(*item, ItemRankIcon(stats.rarity));
    // The player pointer is used only with a cost, and in that case the check above has already
    // turned a null one away.
    if (withCost)
        player->SpendSerum(price);
    return true;
}

bool CUnitRpgManager::GetWeaponBonusText(const CInventoryItem* item, std::string& text)
{
    // Set first so that an early return still leaves the caller a text to show.
    text = "N/A";
    if (GetOwner() == nullptr || ServiceItemTemplate(item) == nullptr)
        return false;
    const CItemStats& stats = ServiceItems().GetStats(*item);
    CUnitRpgManager* player = ServicePlayerRecord();
    const float price = ServiceBonusPrice(stats.rarity);
    // The price is tested before the limit, so a player short of serum reads about the price even
    // when the weapon can take no further bonus.
    if (player == nullptr || price > player->serum)
    {
        text = "You cannot afford to add \nweapon bonus for " + FloatToString(price, true) + " serum";
        return false;
    }
    if (stats.CountEnhancements() < kServiceMaxEnhancements)
    {
        text = "Add weapon bonus for " + FloatToString(price, true) + " serum";
        return true;
    }
    text = "The weapon has reach the \nmaximum number of enhancements";
    return false;
}

// The result tells whether the owner has enough parts, not whether there is an offer: with too few
// parts the full text is still filled in and false returned. An item at full durability, or one
// whose maximum is 0, keeps "N/A".
bool CUnitRpgManager::GetRepairText(const CInventoryItem* item, std::string& text)
{
    text = "N/A";
    IServiceItems& items = ServiceItems();
    SServiceRepairer repairer;
    if (GetOwner() == nullptr || !items.GetRepairer(*GetOwner(), repairer) || ServiceItemTemplate(item) == nullptr)
        return false;
    const CItemStats& stats = items.GetStats(*item);
    const int durability = stats.durability;
    const int maximum = stats.maxDurability;
    if (durability >= maximum || maximum <= 0)
        return false;
    const SServiceRepairBounds bounds =
        ServiceRepairBounds(durability, maximum, GetSkill(RPG_MECHANICAL)->value, repairer.ceilingBonus);
    const int owned = items.CountWeaponParts(*GetOwner());
    const int needed = items.GetRepairPartCost(*GetOwner(), *item);
    // The needed count turns red when it exceeds the owned count, the same comparison that decides
    // the result.
    const char* colour = needed > owned ? "[colour='FFFF0000']" : "[colour='FF004080']";
    text = FormatText(kServiceRepairHead, durability);
    // When the lower bound was held at high there is no range left, and a single number is shown.
    if (bounds.shownLow == bounds.high)
        text += FormatText("%d", bounds.high);
    else
        text += FormatText("%d - %d", bounds.shownLow, bounds.high);
    text += FormatText(kServiceRepairTail, colour, needed, owned);
    return needed <= owned;
}

// Rolls a durability, lets two further percent rolls improve the outcome, then takes bonuses off
// and reports. It does not compare needed with owned parts; GetRepairText does that.
void CUnitRpgManager::RepairWeapon(CInventoryItem* item, bool full)
{
    IServiceItems& items = ServiceItems();
    SServiceRepairer repairer;
    if (GetOwner() == nullptr || !items.GetRepairer(*GetOwner(), repairer) || ServiceItemTemplate(item) == nullptr)
        return;
    CItemStats& stats = items.GetStats(*item);
    const int maximum = stats.maxDurability;
    if (stats.durability >= maximum || maximum <= 0)
        return;
    const SServiceRepairBounds bounds =
        ServiceRepairBounds(stats.durability, maximum, GetSkill(RPG_MECHANICAL)->value, repairer.ceilingBonus);
    int low = bounds.low;
    int high = bounds.high;
    // A field repair rolls from 1 up to half the highest result, so a high of 176 gives 1 to 88.
    // The floor of 1 keeps the range from being empty when the half rounds down to 0.
    if (!full)
    {
        low = 1;
        high = bounds.high / 2;
        if (high <= 0)
            high = 1;
    }
    // Roll, improvement and full repair draw from the shared source in this order; changing the
    // order gives other results for the same seed.
    CRpgRandom& random = RpgGame().GetRandom();
    const int roll = low + random.Below(high - low + 1);
    // A roll of 50 with a repair bonus of 20 becomes 60. The bonus cannot carry the result past
    // high, which the next step enforces.
    int rating = static_cast<int>(roll + roll * static_cast<double>(repairer.bonus) / 100.0);
    if (rating > high)
        rating = high;
    // A field repair at its very lowest breaks the weapon instead.
    if (!full && rating == low)
        rating = 0;
    // The bonus is tried only when the percent roll succeeds, and announced only when it was
    // really added; a weapon at its enhancement limit passes without a message.
    if (static_cast<float>(random.Below(100)) < repairer.improvementChance && AddWeaponBonus(item, false))
        ServiceAnnounce("Weapon improved during repair.", kServiceRepairNews);
    // Comes after the field repair's break, so a lucky roll here also saves a weapon whose rating
    // had just become 0.
    if (static_cast<float>(random.Below(100)) < repairer.fullRepairChance)
    {
        rating = maximum;
        ServiceAnnounce("Full repair!", kServiceRepairNews);
    }
    stats.durability = rating;
    // With a maximum of 200, a rating of 40 costs one bonus and a rating of 88 costs two. The
    // bonuses are counted again for the second step, since the first may have removed the last
    // one. A bonus just gained by the improvement can be lost here too.
    if (rating > maximum * 0.1 && stats.CountBonuses() >= 1)
        stats.RemoveRandomBonus();
    if (rating > maximum * 0.33 && stats.CountBonuses() >= 1)
        stats.RemoveRandomBonus();
    // Shown only after durability and bonuses are final, so the display does not pick up a
    // half-changed item.
    items.ShowItemChange(*GetOwner(), *item);
    // A rating of 0 leaves here, before the repaired event is sent and the repair action is
    // credited.
    if (rating < 1)
    {
        ServiceAnnounce(FormatText("You weren't able to repair this item. Durability rating: %d", rating),
                        kServiceBadNews);
        experienceManager.GrantItemServiceExperience(true);
        return;
    }
    ServiceAnnounce(FormatText("You successfully repaired the item. Durability rating: %d", rating),
                    kServiceRepairNews);
    const CGameEvent event(kServiceRepairedEvent);
    RpgGame().DispatchGameEvent(&event);
    experienceManager.GetExperienceFromAction(kServiceRepairAction);
}

// Level 4 with a step of 250 buys 1000 experience for 1000 / 50 = 20 serum. Serum equal to the
// cost is enough. Both figures are fixed before the experience is added, so the price is that of
// the level at the time of the call.
void CUnitRpgManager::TrainSkill(int skill)
{
    CRPGSkill* trained = GetSkill(skill);
    if (trained == nullptr)
        return;
    const float amount = static_cast<float>(trained->level * static_cast<double>(trained->step));
    const float cost = static_cast<float>(amount / 50.0);
    if (cost > serum)
    {
        ServiceAnnounce("You do not have enough serum to increase skill", kServiceBadNews);
        return;
    }
    trained->AddExperience(amount);
    SpendSerum(cost);
}

void CUnitRpgManager::TrainSkillRank(int skill, int wantedRank)
{
    // Rank 2 costs 20 and any other rank 100. The serum is tested before the skill and its rank,
    // so a short purse hides the messages that follow.
    const float cost = wantedRank == 2 ? 20.0f : 100.0f;
    if (cost > serum)
    {
        ServiceAnnounce("You do not have enough serum to increase skill rank", kServiceBadNews);
        return;
    }
    CRPGSkill* trained = GetSkill(skill);
    if (trained == nullptr)
        return;
    // Ranks are bought one at a time: from rank 1 a wish for 3 is refused, since 1 + 1 is below 3,
    // while from rank 2 it passes.
    if (trained->rank + 1 < wantedRank)
    {
        ServiceAnnounce("You skill rank needs to be Intermediate before upgrade it to Advanced", kServiceBadNews);
        return;
    }
    // The refusals above and this one return before SpendSerum, so only a real change of rank is
    // paid for.
    if (trained->rank >= wantedRank)
    {
        ServiceAnnounce("You skill rank is already " + DoctrineRankName(wantedRank), kServiceGoodNews);
        return;
    }
    trained->rank = wantedRank;
    SpendSerum(cost);
    ServiceAnnounce("You skill rank is now " + DoctrineRankName(wantedRank), kServiceGoodNews);
}

int CUnitRpgManager::GetPendingPromotions()
{
    // Three promotions earned and one taken leave two waiting. Nothing is changed here.
    const int waiting = rank.promotionsEarned - rank.promotionsTaken;
    if (waiting < 1)
        return 0;
    TorvaneApi::IRpgSettingsScene* scene =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    if (scene == nullptr)
        return 0;
    // At the scene's highest rank the waiting promotions are held back, not lost: the counters
    // stay, and a scene with a higher "Max_rank" reports them again.
    return rank.index < scene->GetPropertyValueAsInt("Max_rank") ? waiting : 0;
}

}
