// The tooltip texts of inventory records, in the GUI's markup: one builder
// per kind of item, each ending with the price in serum for the trade at
// hand, and the small name tables and effect lines the texts share.
//
// The figures are those of the subject unit: the record's owner when it is
// a teammate, else the player's unit (the main character prices its own
// items, and a trader's goods are priced for the member who trades).
// Texts are built as strings of any length; numbers are written in the C
// conventions whatever the process locale.

#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cmath>
#include <cstdio>

namespace Ashgrave
{

namespace
{

// The tags used here have no closing form: a font or colour stays in force until the next such
// tag, so each piece of text opens with its own font and colour instead of relying on what came
// before.
const std::string kFont16 = "[font='Journal-16']";
const std::string kFont16Bold = "[font='Journal-16Bold']";
const std::string kFont20Bold = "[font='Journal-20Bold']";
// Colours are eight hex digits, opacity first; FF at the front means fully opaque.
const std::string kBlack = "FF000000";
const std::string kValueBlue = "FF004080";
const std::string kWarningRed = "FFFF0000";
const std::string kAffordableGreen = "FF009000";
// One step of blue away from kBlack, so to the eye it is black as well.
const std::string kWeightColour = "FF000001";

std::string Colour(const std::string& colour) { return "[colour='" + colour + "']"; }

/// "%4.2f".
std::string Fixed(float value) { return FloatToString(value, true); }

/// "%d".
std::string Whole(int value) { return IntToString(value); }

/// A value truncated toward zero, 0 for a value that is no finite number or out of an int's range.
int Truncated(float value)
{
    // 2147483520 is 2^31 - 128, the largest float below 2^31. Casting a float outside an int's
    // range is undefined behaviour, so such values, infinities and NaN are turned away before the
    // cast.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483520.0f)
        return 0;
    // The cast drops the fraction: 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int>(value);
}

/// The player's unit as a unit of the game, or null.
CBaseUnit* PlayerUnit() { return dynamic_cast<CBaseUnit*>(RpgGame().GetRpgWorld().GetPlayerUnit()); }

/// The unit whose figures describe the record: a teammate owner, else the player's unit.
CBaseUnit* SubjectOf(const CInventoryItem& item)
{
    // The test goes by type name, so a record owned by the main character or by a trader falls
    // through to the player's unit.
    if (item.owner != nullptr && item.owner->GetTypeName() == "TeammateUnit")
        return item.owner;
    // This may be null, so each builder tests the subject before using it.
    return PlayerUnit();
}

/// What the builders need before anything changes: a template, a player's unit and an owner.
bool CanDescribe(const CInventoryItem& item)
{
    // The builders ask this before they write to the record, so a record that fails keeps its old
    // description. The player's unit is needed even when a teammate is the subject, because the
    // buy price is compared with the player's serum.
    return item.itemTemplate != nullptr && item.owner != nullptr && PlayerUnit() != nullptr;
}

/// The share of the owner's body the virus took, when it takes from the figures (above 50 %); else 0.
float InfectionShare(const CInventoryItem& item)
{
    // The share follows the owner, not the subject: a trader's goods are shown with the player's
    // figures but are not reduced by the player's infection.
    if (item.owner == nullptr)
        return 0.0f;
    const std::string type = item.owner->GetTypeName();
    if (type != "MainCharacterUnit" && type != "TeammateUnit")
        return 0.0f;
    const auto* teammate = dynamic_cast<const CTeammateUnit*>(item.owner);
    // Written as a negated "greater than" so that NaN also counts as no infection. Exactly 50
    // still takes nothing.
    if (teammate == nullptr || !teammate->Infected || !(teammate->Infection > 50.0f))
        return 0.0f;
    // The share starts at just over one half, not at zero: an infection of 60 gives 0.6, so 40 %
    // of a figure remains.
    return teammate->Infection / 100.0f;
}

// With a share of 0.75 a value of 200 becomes 50; a share of 0 leaves the value as it is.
float Reduced(float value, float share) { return value - value * share; }

// Works in float and truncates at the end: 45 with a share of 0.75 is 11.25, shown as 11.
int Reduced(int value, float share) { return Truncated(static_cast<float>(value) - static_cast<float>(value) * share); }

/// The header: the picture, then the name beside it.
std::string Header(const std::string& image, const std::string& colour, const std::string& name)
{
    // The name is centred against the 64 by 64 picture; the alignment is then set back to the
    // bottom so that the following lines don't inherit it.
    return "[image-size='w:64 h:64'][image='" + image + "']" + kFont20Bold + Colour(colour) +
           "[vert-alignment='centre']  " + name + "[vert-alignment='bottom']";
}

/// Appends the body lines after the header, each on a line of its own after `tabs` tabs.
std::string Body(std::string text, int tabs, std::initializer_list<std::string> lines)
{
    // The newline goes before each line, so the text ends without one and the result can be passed
    // in again to append more lines, as the weapon builder does.
    for (const std::string& line : lines)
        text += "\n" + std::string(static_cast<std::size_t>(tabs), '\t') + line;
    return text;
}

std::string QuantityLine(int quantity)
{
    return kFont16 + Colour(kBlack) + "Quantity: " + kFont16Bold + Colour(kBlack) + Whole(quantity);
}

std::string WeightLine(float weight)
{
    return kFont16 + Colour(kBlack) + "Weight: " + kFont16Bold + Colour(kWeightColour) + Fixed(weight);
}

// The label brings its own colon and trailing space.
std::string RangeLine(const char* label, int minimum, int maximum)
{
    return kFont16 + Colour(kBlack) + label + kFont16Bold + Colour(kValueBlue) + Whole(minimum) + " - " +
           Whole(maximum);
}

/// The price line: the label, the price and its colour by who pays and whether the item crossed back.
std::string PriceLine(const CInventoryItem& item, CBaseUnit& subject, bool buying, float base)
{
    // A nonzero spareValue marks an item that has already changed hands in this trade; it selects
    // both the label and the price below.
    const bool buyback = item.stats.spareValue != 0;
    // A plain sale and a buyback use the first price, a plain purchase and a sell back the second.
    // An item therefore returns at the price it went over for, as long as its base value is
    // unchanged, and undoing a trade costs nothing.
    const float lower = subject.RpgRecord.GetTradePrice(base, true);
    const float higher = subject.RpgRecord.GetTradePrice(base, false);
    std::string label;
    std::string colour;
    float price = 0.0f;
    if (!buying)
    {
        label = buyback ? "Sell back price: " : "Sell price: ";
        price = buyback ? higher : lower;
        colour = buyback ? kValueBlue : kWeightColour;
    }
    else if (!buyback)
    {
        label = "Buy price: ";
        price = higher;
        // The player pays, even when the figures are a teammate's, so the colour depends on the
        // player's serum. A price equal to the serum is still affordable; without a player's unit
        // the serum counts as 0 and any positive price is red.
        CBaseUnit* player = PlayerUnit();
        const float serum = player != nullptr ? player->RpgRecord.serum : 0.0f;
        colour = price > serum ? kWarningRed : kAffordableGreen;
    }
    else
    {
        label = "Buyback price: ";
        price = lower;
        colour = kValueBlue;
    }
    return kFont16 + Colour(kBlack) + label + kFont16Bold + Colour(colour) + Fixed(price) + kFont16 +
           Colour(kWeightColour) + " serum";
}

/// The skill and attack-speed line of a weapon or the fists.
std::string SkillLine(int skill, float attackSpeed)
{
    // The run of tabs pushes the attack speed into a right-hand column. An unknown skill has an
    // empty name, which leaves just the comma on the left.
    return kFont16Bold + Colour(kWeightColour) + GetSkillName(skill) + ", \t\t\t\t\t\t\t" + kFont16Bold +
           Colour(kWeightColour) + GetAttackSpeedName(attackSpeed);
}

/// The damage range and DPS line.
std::string DamageLine(float minimum, float maximum, float dps, const std::string& dpsColour)
{
    // The caller picks the DPS colour, because the fists change it when they have bonuses.
    return "[vert-alignment='centre']" + kFont16 + Colour(kBlack) + "Damage: " + kFont16Bold + Colour(kValueBlue) +
           Fixed(minimum) + " - " + Fixed(maximum) + "    \t\t\t\t\t\t\t" + kFont16 + Colour(kBlack) + "DPS: " +
           kFont20Bold + Colour(dpsColour) + Fixed(dps);
}

/// The weapon's ammunition store of the unit by the weapon's subtype; null when it fires none.
CUnitAmmunition::SStore* AmmunitionOf(CBaseUnit& unit, int subtype)
{
    // Weapons can share a store: rifle (2) and snipe rifle (13) draw on store 1, both machine guns
    // (3 and 4) on store 2. Subtypes without a case keep -1, and the weapon builder leaves out the
    // ammunition lines when it gets null.
    int store = -1;
    switch (subtype)
    {
    case 1: store = 0; break;
    case 2:
    case 13: store = 1; break;
    case 3:
    case 4: store = 2; break;
    case 8: store = 3; break;
    case 10: store = 4; break;
    case 12: store = 5; break;
    default: break;
    }
    return unit.Ammunition.GetStore(store);
}

/// The magazine text of a weapon of that subtype and capacity.
std::string MagazineText(int subtype, int capacity)
{
    // The wording for every subtype not singled out below, so a new firearm reads as magazine-fed
    // until it gets its own case.
    const char* what = " rounds per magazine";
    if (subtype == 8)
        what = " hand-fed cartridges";
    else if (subtype == 10)
        what = " units of fuel per tank";
    else if (subtype == 13)
        what = " rounds before hand-reload";
    return kFont16Bold + Colour(kBlack) + Whole(capacity) + kFont16 + Colour(kBlack) + what;
}

/// The fields of a requirement entry: kind, value and level, separated by the first two commas.
void SplitRequirement(const std::string& entry, std::string& kind, std::string& value, std::string& level)
{
    // "a,b,c,d" splits into "a", "b" and "c,d": later commas stay in the level. Without a comma
    // the whole entry is the kind.
    const std::size_t first = entry.find(',');
    kind = entry.substr(0, first);
    // Cleared first, so that an entry with fewer than two commas leaves both empty instead of
    // holding text from an earlier call.
    value.clear();
    level.clear();
    if (first == std::string::npos)
        return;
    const std::string rest = entry.substr(first + 1);
    const std::size_t second = rest.find(',');
    if (second == std::string::npos)
        return;
    value = rest.substr(0, second);
    level = rest.substr(second + 1);
}

/// A bonus or malus line: the text, the value, and "%" where the value is a percentage.
struct SEffectLine
{
    // This is the index into the value array, not the row of the table; rows may be reordered for
    // printing, as value 12 is, as long as each keeps its index.
    int index;           ///< the value's place in its block
    const char* text;    ///< before the value
    bool percent;        ///< followed by "%"
    // Used for counts: two extra projectiles print as "2" and not as "2.00".
    bool whole;          ///< printed as a whole number
};

/// The bonus lines in their printing order (the noise inhibitor after the instant reload).
const SEffectLine kBonusLines[] = {
    {0, "    Damage + ", false, false},
    {1, "    Damage + ", true, false},
    {2, "    Attack speed + ", true, false},
    {3, "    Attack rating + ", false, false},
    {4, "    Attack rating + ", true, false},
    {5, "    Ammo Damage + ", false, false},
    {6, "    Ammo Damage + ", true, false},
    {7, "    Critical hit + ", false, false},
    {8, "    Range + ", true, false},
    {9, "    Increase value + ", true, false},
    {10, "    Durability toughness + ", true, false},
    {11, "    Instant kill + ", true, false},
    {13, "    Additional projectiles + ", false, true},
    {14, "    Pierce chance + ", true, false},
    {15, "    Pierce targets + ", false, true},
    {16, "    Instant reload + ", true, false},
    {12, "    Noise inhibitor + ", true, false},
    {17, "    Defense + ", true, false},
    {18, "    Experience gain in melee + ", true, false},
    {19, "    Experience gain in small arms + ", true, false},
    {20, "    Experience gain in rifles + ", true, false},
    {21, "    Experience gain in heavy weapons + ", true, false},
    {22, "    Ignore monsters resistances + ", true, false}};

/// The malus lines in block order.
const SEffectLine kMalusLines[] = {
    {0, "    Damage - ", false, false},        {1, "    Damage - ", true, false},
    {2, "    Attack speed - ", true, false},   {3, "    Attack rating - ", false, false},
    {4, "    Attack rating - ", true, false},  {5, "    Ammo Damage - ", false, false},
    {6, "    Ammo Damage - ", true, false},    {7, "    Critical hit - ", false, false},
    {8, "    Range - ", true, false}};

// Count is deduced from the table, so adding a row needs no other change. Each row's index must
// exist in the values passed, since it is used without a check here.
template <std::size_t Count, class Values>
void AppendLines(std::string& text, const SEffectLine (&lines)[Count], const Values& values)
{
    for (const SEffectLine& line : lines)
    {
        const float value = values[static_cast<std::size_t>(line.index)];
        // Zero means the item lacks the effect. With all values zero nothing is appended, and the
        // builders rely on that empty string to leave out the whole block.
        if (value == 0.0f)
            continue;
        text += line.text;
        // Whole values are truncated, not rounded: 2.9 prints as "2", and a nonzero 0.5 still gets
        // a line, with "0".
        text += line.whole ? Whole(Truncated(value)) : Fixed(value);
        if (line.percent)
            text += "%";
        // Unlike the lines from Body, these end with a newline, so the finished block can be
        // appended as it stands.
        text += "\n";
    }
}

}

// --- the name tables and effect lines ----------------------------------------------------

std::string GetSkillName(int skill)
{
    // The names stand in the order of the skill numbers from RPG_MELEE to RPG_SURVIVAL; a new
    // skill needs its name at the matching place.
    static const char* const kNames[] = {"Melee",   "Unarmed",    "Small arms", "Rifles",     "Heavy weapons",
                                         "Medical", "Explosives", "Mechanical", "Leadership", "Survival"};
    // Anything outside the table gives an empty string instead of reading past its end.
    return skill >= RPG_MELEE && skill <= RPG_SURVIVAL ? kNames[skill - RPG_MELEE] : "";
}

// 0 and every number without a case count as common. GetRarityColour has the same cases, and the
// two must stay in step.
std::string GetRarityName(int rarity)
{
    switch (rarity)
    {
    case 1: return "Uncommon";
    case 2: return "Rare";
    case 3: return "Elite";
    default: return "Common";
    }
}

std::string GetRarityColour(int rarity)
{
    switch (rarity)
    {
    case 1: return "FF004080";
    case 2: return "FF6F9925";
    case 3: return "FFFF6215";
    default: return "FF000000";
    }
}

// A larger number is a slower weapon. The tests run from the slowest down and each bound belongs
// to the faster name: 1.0 is "Slow", 0.5 is "Normal".
std::string GetAttackSpeedName(float attackSpeed)
{
    if (attackSpeed > 1.0f)
        return "Very slow";
    if (attackSpeed > 0.5f)
        return "Slow";
    if (attackSpeed > 0.2f)
        return "Normal";
    if (attackSpeed > 0.1f)
        return "Fast";
    // Tested explicitly although the lines above leave nothing larger: NaN fails every comparison
    // and must reach the last return.
    if (attackSpeed <= 0.1f)
        return "Very fast";
    return "Normal";   // not a number
}

// The numbering has gaps, such as 20 and 22, which read "No subtype". AmmunitionOf, MagazineText
// and the builders test these same numbers, so renumbering one means changing them all.
std::string GetItemSubtypeName(int subtype)
{
    switch (subtype)
    {
    case 1: return "Pistol";
    case 2: return "Rifle";
    case 3: return "Submachine gun";
    case 4: return "Heavy machine gun";
    case 5: return "Grenade";
    case 6: return "Knife";
    case 7: return "Baseball bat";
    case 8: return "Shotgun";
    case 9: return "Flare";
    case 10: return "Flame thrower";
    case 11: return "Mine planter";
    case 12: return "Bazooka";
    case 13: return "Snipe rifle";
    case 14: return "Pistol bullets";
    case 15: return "Rifle bullets";
    case 16: return "Machine gun bullets";
    case 17: return "Shotgun shells";
    case 18: return "Fuel";
    case 19: return "Bazooka projectile";
    case 21: return "Unarmed";
    case 24: return "Axe";
    case 25: return "Plank";
    case 26: return "Pipe";
    case 29: return "K-Bar";
    case 30: return "Bamboo Rod";
    case 31: return "Katana";
    default: return "No subtype";
    }
}

// Mind the field names: stats.enhancements holds the bonuses, while stats.bonuses holds the
// maluses that are subtracted from them.
void AppendItemBonusLines(std::string& text, const CItemStats& stats) { AppendLines(text, kBonusLines, stats.enhancements); }

void AppendItemMalusLines(std::string& text, const CItemStats& stats) { AppendLines(text, kMalusLines, stats.bonuses); }

// --- the builders ------------------------------------------------------------------------------

void CUnitInventory::DescribeItem(CInventoryItem* item, bool buying, bool allowUnarmed)
{
    if (item == nullptr)
        return;
    // A record without a template has no kind to choose by. It is described as bare fists if the
    // caller allows that, and otherwise keeps the description it had.
    if (item->itemTemplate == nullptr)
    {
        if (allowUnarmed)
            item->BuildUnarmedDescription();
        return;
    }
    // The kind comes from the template, not from the record's own type field, which some builders
    // set themselves.
    switch (TemplateInt(item->itemTemplate, "Type"))
    {
    case kItemWeapon: item->BuildWeaponDescription(buying); break;
    case kItemDoctrineManual: item->BuildDoctrineManualDescription(buying); break;
    case kItemMedicalKit:
    case kItemWater: item->BuildConsumableDescription(buying); break;
    case kItemLanternBattery: item->BuildBatteryDescription(buying); break;
    default: item->BuildGenericDescription(buying); break;
    }
}

namespace
{

// Shared by the two public variants, which differ by one tab of indentation, and just for records
// that carry a quantity.
void BuildGeneric(CInventoryItem& item, bool buying, bool compact)
{
    if (!CanDescribe(item))
        return;
    CBaseUnit* subject = SubjectOf(item);
    if (subject == nullptr)
        return;
    // The record's weight is that of one piece: three pieces of 0.5 show 1.50. A quantity of 0 or
    // less shows the weight of one.
    const float weight = item.quantity > 0 ? item.weight * static_cast<float>(item.quantity) : item.weight;
    const std::string header = Header(item.image, kBlack, item.name);
    // The price is for a single piece, whatever the quantity.
    const std::string price = PriceLine(item, *subject, buying, TemplateFloat(item.itemTemplate, "Trade_value"));
    if (item.quantity < 1)
        item.description = Body(header, 6, {WeightLine(weight), price});
    else
        item.description = Body(header, compact ? 6 : 7, {QuantityLine(item.quantity), WeightLine(weight), price});
}

}

void CInventoryItem::BuildGenericDescription(bool buying) { BuildGeneric(*this, buying, false); }

void CInventoryItem::BuildGenericDescriptionCompact(bool buying) { BuildGeneric(*this, buying, true); }

// Describes medical kits and water: the template's damage range, raised by the medical skill, is
// read as a percentage of the subject's maximum health or stamina.
void CInventoryItem::BuildConsumableDescription(bool buying)
{
    if (!CanDescribe(*this))
        return;
    CBaseUnit* subject = SubjectOf(*this);
    if (subject == nullptr)
        return;
    CUnitRpgManager& record = subject->RpgRecord;
    const CRPGSkill* medical = record.GetSkill(RPG_MEDICAL);
    // A unit without the skill counts as level 0. The level is added to both ends of the range,
    // for water too.
    const int skill = medical != nullptr ? medical->level : 0;
    const int low = TemplateInt(itemTemplate, "Min_damage") + skill;
    const int high = TemplateInt(itemTemplate, "Max_damage") + skill;
    int minimum = 0;
    int maximum = 0;
    // Whatever is not a medical kit is described as refreshing stamina.
    const bool medicalKit = type == kItemMedicalKit;
    if (medicalKit)
    {
        const CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH);
        const float most = health != nullptr ? health->maximum : 0.0f;
        const float bonus = record.doctrineBonuses.Get("Heal bonus(%)");
        // Truncated twice, before and after the heal bonus. With Min_damage 20, skill 5 and a
        // maximum health of 150, 25 % is 37.5, cut to 37; a bonus of 10 % makes it 40.7, shown as
        // 40.
        const int lowHeal = Truncated(static_cast<float>(low) * most / 100.0f);
        const int highHeal = Truncated(static_cast<float>(high) * most / 100.0f);
        minimum = Truncated(static_cast<float>(lowHeal) + bonus * static_cast<float>(lowHeal) / 100.0f);
        maximum = Truncated(static_cast<float>(highHeal) + bonus * static_cast<float>(highHeal) / 100.0f);
    }
    else
    {
        const CRPGAttribute* stamina = record.GetSecondaryAttribute(RPG_STAMINA);
        const float most = stamina != nullptr ? stamina->maximum : 0.0f;
        minimum = Truncated(static_cast<float>(low) * most / 100.0f);
        maximum = Truncated(static_cast<float>(high) * most / 100.0f);
    }
    // The infection is taken off last, from the finished whole numbers, so skill and heal bonus
    // are reduced along with the rest.
    const float share = InfectionShare(*this);
    minimum = Reduced(minimum, share);
    maximum = Reduced(maximum, share);
    const float shownWeight = quantity > 0 ? weight * static_cast<float>(quantity) : weight;
    description =
        Body(Header(image, kBlack, name), 6,
             {QuantityLine(quantity),
              medicalKit ? RangeLine("Heal: ", minimum, maximum) : RangeLine("Refresh stamina: ", minimum, maximum),
              WeightLine(shownWeight), PriceLine(*this, *subject, buying, TemplateFloat(itemTemplate, "Trade_value"))});
}

void CInventoryItem::BuildBatteryDescription(bool buying)
{
    if (!CanDescribe(*this))
        return;
    CBaseUnit* subject = SubjectOf(*this);
    if (subject == nullptr)
        return;
    // For a battery, enchantIndex holds the remaining power in percent.
    const int power = stats.enchantIndex;
    // The value falls with the power: a Trade_value of 200 at 40 % gives a base of 80.
    const float base = TemplateFloat(itemTemplate, "Trade_value") * 0.01f * static_cast<float>(power);
    const std::string powerLine =
        kFont16 + Colour(kBlack) + "Power: " + kFont16Bold + Colour(kValueBlue) + Whole(power) + "%";
    description =
        Body(Header(image, kBlack, name), 5, {powerLine, WeightLine(weight), PriceLine(*this, *subject, buying, base)});
}

// Bare hands have no template in the record, so the "Fists" template supplies the figures. The
// record's picture, name, type and subtype are overwritten, but its template stays null, so
// DescribeItem keeps coming here. There is no weight or price line, as fists are not traded.
void CInventoryItem::BuildUnarmedDescription()
{
    // Stands in for CanDescribe, which would refuse a record without a template.
    if (owner == nullptr || PlayerUnit() == nullptr)
        return;
    CRPGItemsTemplate* fists = RpgGame().GetTemplates().FindItemsTemplate("Fists");
    if (fists == nullptr)
        return;
    CBaseUnit* subject = SubjectOf(*this);
    if (subject == nullptr)
        return;
    image = "set:Dedaro_Inventory image:Unarmed";
    name = TemplateShownName(fists);
    type = TemplateInt(fists, "Type");
    subtype = TemplateInt(fists, "Subtype");
    const int skill = TemplateInt(fists, "Related_skill");
    const float attackSpeed = TemplateFloat(fists, "Attack_speed");
    std::string bonuses;
    if (stats.rarity > 0)
        AppendItemBonusLines(bonuses, stats);
    else if (subtype == 13)
    {
        stats.enhancements[3] = 15.0f;
        AppendItemBonusLines(bonuses, stats);
    }
    float minimum = 0.0f, maximum = 0.0f, baseMinimum = 0.0f, baseMaximum = 0.0f;
    const float dps = subject->ComputeWeaponStatistics(*fists, stats, minimum, maximum, baseMinimum, baseMaximum);
    const float share = InfectionShare(*this);
    minimum = Reduced(minimum, share);
    maximum = Reduced(maximum, share);
    const std::string header = Header(image, GetRarityColour(stats.rarity), name);
    // The bonus block is joined on after Body because its lines bring their own indentation and
    // newlines.
    if (bonuses.empty())
        description = Body(header, 7, {SkillLine(skill, attackSpeed), DamageLine(minimum, maximum, dps, kWarningRed)});
    else
        description = Body(header, 7,
                           {SkillLine(skill, attackSpeed), DamageLine(minimum, maximum, dps, kValueBlue),
                            kFont16 + Colour(kBlack) + "Bonuses:"}) +
                      "\n" + kFont16Bold + Colour(kWarningRed) + bonuses;
}

// Works out the damage range here and takes the DPS from the subject, whose record is switched to
// a preview of this weapon meanwhile. It also writes the record's type and subtype.
void CInventoryItem::BuildWeaponDescription(bool buying)
{
    if (!CanDescribe(*this))
        return;
    CBaseUnit* subject = SubjectOf(*this);
    if (subject == nullptr)
        return;
    type = TemplateInt(itemTemplate, "Type");
    subtype = TemplateInt(itemTemplate, "Subtype");
    const int skill = TemplateInt(itemTemplate, "Related_skill");
    int minimumBase = TemplateInt(itemTemplate, "Min_damage");
    int maximumBase = TemplateInt(itemTemplate, "Max_damage");
    const int capacity = TemplateInt(itemTemplate, "Ammunition_capacity");
    const float tradeValue = TemplateFloat(itemTemplate, "Trade_value");
    const float attackSpeed = TemplateFloat(itemTemplate, "Attack_speed");

    CUnitAmmunition::SStore* ammunition = AmmunitionOf(*subject, subtype);
    // Tripled before the effects are applied, so percentage effects count for the whole shot while
    // a flat bonus is added once.
    if (subtype == 8)
    {
        // A shotgun's range counts all its pellets.
        minimumBase *= 3;
        maximumBase *= 3;
    }

    std::string bonuses;
    if (stats.rarity > 0)
        AppendItemBonusLines(bonuses, stats);
    else if (subtype == 13)
    {
        // A common snipe rifle has a fixed attack rating bonus of 15. It is written into the
        // record, not just shown, so the statistics below count it; it is assigned and not added,
        // so describing the weapon again doesn't raise it.
        stats.enhancements[3] = 15.0f;
        AppendItemBonusLines(bonuses, stats);
    }
    // The figures below are those the unit would have with this weapon in hand.
    CUnitRpgManager& record = subject->RpgRecord;
    // The three preview fields must be set before RefreshModifiers. From here until the preview is
    // switched off at the end there must be no early return, or the unit would be left with the
    // modifiers of a weapon it may not hold.
    record.previewAttackType = TemplateInt(itemTemplate, "Attack_type");
    record.previewSubtype = subtype;
    record.previewWeapon = true;
    record.RefreshModifiers();
    std::string maluses;
    // Maluses are listed whatever the rarity, unlike the bonuses.
    AppendItemMalusLines(maluses, stats);
    std::string effects;
    if (!bonuses.empty() || !maluses.empty())
        effects = kFont16Bold + Colour(kValueBlue) + "Effects:\n" + bonuses + "\n" + kFont16Bold + Colour(kWarningRed) +
                  maluses + "\n";

    // Damage after the flat and percentage effects; a template without a
    // maximum damage gives no ratio for the flat bonus's share.
    const float flat = stats.enhancements[0] - stats.bonuses[0];
    const float percent = stats.enhancements[1] - stats.bonuses[1];
    // The minimum gets a share of the flat bonus in proportion to the base range, which keeps its
    // shape. Base 10 to 40 gives a ratio of 25; with flat 8 and 50 % the minimum is 10 + 2 + 5 =
    // 17 and the maximum 40 + 8 + 20 = 68. The ratio is a whole percent, rounded down.
    const int ratio = maximumBase != 0 ? minimumBase * 100 / maximumBase : 0;
    float minimum = static_cast<float>(minimumBase) + flat * static_cast<float>(ratio) / 100.0f +
                    static_cast<float>(minimumBase) * percent / 100.0f;
    float maximum =
        static_cast<float>(maximumBase) + flat + static_cast<float>(maximumBase) * percent / 100.0f;
    // Maluses can outweigh the base damage; the range shown stops at 0 for the minimum and 1 for
    // the maximum.
    if (minimum < 0.0f)
        minimum = 0.0f;
    if (maximum < 1.0f)
        maximum = 1.0f;
    // The call needs four places for its ranges, but just the returned DPS is used; the range
    // shown is the one worked out above.
    float unusedMinimum = 0.0f, unusedMaximum = 0.0f, ownMinimum = 0.0f, ownMaximum = 0.0f;
    const float dps =
        subject->ComputeWeaponStatistics(*itemTemplate, stats, unusedMinimum, unusedMaximum, ownMinimum, ownMaximum);

    // Stays 0 for ammunition without extra damage. Here the percentage also covers the flat part:
    // 10 with flat 2 and 50 % is 12 + 6 = 18.
    float extraAmmoDamage = 0.0f;
    if (stats.enchantDamage > 0.0f)
    {
        const float ammoFlat = stats.enhancements[5] - stats.bonuses[5];
        const float ammoPercent = stats.enhancements[6] - stats.bonuses[6];
        const float total = stats.enchantDamage + ammoFlat;
        extraAmmoDamage = total * ammoPercent / 100.0f + total;
    }
    const float share = InfectionShare(*this);
    minimum = Reduced(minimum, share);
    maximum = Reduced(maximum, share);
    extraAmmoDamage = Reduced(extraAmmoDamage, share);

    // A weapon that knows no maximum durability has nothing left to sell.
    const float wear = stats.maxDurability != 0
                           ? static_cast<float>(stats.durability) * 100.0f / static_cast<float>(stats.maxDurability)
                           : 0.0f;
    // Wear scales the price: with durability 30 of 40, a value of 200 gives a base of 150.
    const float base = CItemStats::ComputeTradeValue(stats, stats.rarity, tradeValue) * wear / 100.0f;

    const std::string colour = GetRarityColour(stats.rarity);
    std::string text = Body(Header(image, colour, name), 7,
                            {kFont16Bold + Colour(colour) + GetRarityName(stats.rarity) + " \t\t\t\t\t\t\t" +
                                 GetItemSubtypeName(subtype),
                             SkillLine(skill, attackSpeed), DamageLine(minimum, maximum, dps, kWarningRed)});
    // The figures in brackets are the unit's store, its count against maximum plus bonus, not the
    // rounds in the magazine. Weapons without a store, such as knives, skip both lines.
    if (ammunition != nullptr)
        text = Body(text, 7,
                    {kFont16 + Colour(kBlack) + "Additional ammo damage: " + kFont16Bold + Colour(kValueBlue) +
                         Fixed(extraAmmoDamage),
                     kFont16 + Colour(kBlack) + MagazineText(subtype, capacity) + " " + kFont16Bold + Colour(kBlack) +
                         "(" + Whole(ammunition->count) + "/" + Whole(ammunition->maximum + ammunition->bonus) + ")"});
    // The effects go in as one entry, so Body indents its heading and the lines below keep their
    // own indentation.
    if (!effects.empty())
        text = Body(text, 7, {kFont16 + Colour(kBlack) + effects});
    description = Body(text, 7,
                       {kFont16 + Colour(kBlack) + "Durability: " + kFont16Bold + Colour(kBlack) +
                            Whole(stats.durability) + "/" + Whole(stats.maxDurability),
                        WeightLine(weight), PriceLine(*this, *subject, buying, base)});
    // Ends the preview; the second refresh is what brings the unit's modifiers back, since
    // clearing the flag alone doesn't recalculate them.
    record.previewWeapon = false;
    record.RefreshModifiers();
}

void CInventoryItem::BuildDoctrineManualDescription(bool buying)
{
    // The cast gives null both for a missing template and for one that is no doctrine, so it
    // covers the template test of CanDescribe.
    auto* doctrine = dynamic_cast<TorvaneApi::IRpgSettingsDoctrine*>(itemTemplate);
    if (doctrine == nullptr || owner == nullptr || PlayerUnit() == nullptr)
        return;
    CBaseUnit* subject = SubjectOf(*this);
    if (subject == nullptr)
        return;
    // The doctrine's summary: its picture and name, then its effects.
    std::string text = Header(TemplateText(doctrine, "Icon"), kBlack, TemplateShownName(doctrine)) + "\n \nEffects:\n";
    for (int index = 0; index < doctrine->GetEffectCount(); ++index)
    {
        std::string kind, value, level;
        SplitRequirement(doctrine->GetEffect(static_cast<unsigned int>(index)), kind, value, level);
        // Entries with an empty or single-space kind are unused places in the template and get no
        // line.
        if (kind.empty() || kind == " ")
            continue;
        text += "        " + BuildDoctrineDescription(kind, value, level) + "\n";
    }
    std::string prerequisites = "Prerequisites:\n";
    // Counts lines actually written, not entries: a doctrine whose entries are all blank must
    // still read "None".
    bool listed = false;
    for (int index = 0; index < doctrine->GetPrerequisiteCount(); ++index)
    {
        std::string kind, value, level;
        SplitRequirement(doctrine->GetPrerequisite(static_cast<unsigned int>(index)), kind, value, level);
        if (kind.empty() || kind == " ")
            continue;
        // Each prerequisite is coloured by whether the subject meets it, and the line ends by
        // restoring the normal black font for the next one.
        const bool met = subject->CheckRequirement(kind, value, level);
        prerequisites += "        " + kFont16 + Colour(met ? kValueBlue : kWarningRed) + kind + " " + value +
                         (level.empty() ? "" : " " + level) + kFont16 + Colour(kBlack) + "\n";
        listed = true;
    }
    if (!listed)
        prerequisites = "Prerequisites:\n        None";
    text += "\n" + prerequisites;
    text += "\nWeight: " + kFont16Bold + Colour(kWeightColour) + Fixed(weight) + kFont16 + Colour(kBlack);
    text += "\n" + PriceLine(*this, *subject, buying, TemplateFloat(doctrine, "Trade_value"));
    // The call has to be given a place for the cost; the text doesn't show it.
    int cost = 0;
    if (!subject->RpgRecord.MeetsDoctrinePrerequisites(templateName, cost))
        text += "\n \n" + kFont16Bold + Colour(kWarningRed) + "(You don't meet the prerequisite)" + kFont16 +
                Colour(kBlack);
    // Independent of the note above, so both can appear in one text.
    if (subject->RpgRecord.FindDoctrineByName(templateName) != nullptr)
        text += "\n \n" + kFont16Bold + Colour(kValueBlue) + "(Already learned)" + kFont16 + Colour(kBlack);
    description = text;
}

}
