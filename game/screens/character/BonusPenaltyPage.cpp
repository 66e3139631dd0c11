// The character window's bonuses and penalties page: one marked-up text of
// everything by which the selected member now exceeds its base values, or
// of everything that now lowers it. Each line is a label, a number and the
// body markup again; the values come from the member's role-playing record,
// the stats block of the weapon in its hands and its infection and
// tiredness, each read afresh every time the page is shown.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/InfoPageLayout.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>
#include <string>

namespace Ashgrave
{

namespace
{

const char* const kSheetBodyMarkup = "[font='Journal-16'][colour='FF000000']";
const char* const kSheetBonusNumber = "[font='Journal-16Bold'][colour='FF004080']";
const char* const kSheetPenaltyNumber = "[font='Journal-16Bold'][colour='FFFF0000']";
const char* const kSheetNone = "None";

/// How a row writes its number.
enum class ESheetNumber
{
    Whole,        ///< "%d" after cutting toward zero
    Float,        ///< "%4.2f"
    FloatPercent  ///< "%4.2f" and a percent sign
};

/// Appends one line: label, number, body markup.
void AppendSheetLine(std::string& text, const char* label, const char* numberMarkup, float value, ESheetNumber kind)
{
    text += label;
    text += numberMarkup;
    text += kind == ESheetNumber::Whole ? IntToString(static_cast<int>(std::trunc(value))) : FloatToString(value, true);
    if (kind == ESheetNumber::FloatPercent)
        text += "%";
    text += kSheetBodyMarkup;
    text += "\n";
}

/// The text as the page shows it: the lines, or "None" when there are none.
std::string SheetPageText(const std::string& lines)
{
    return std::string(kSheetBodyMarkup) + (lines.empty() ? kSheetNone : lines);
}

/// A stats value of the weapon in the member's hands; 0 without a weapon.
float HeldWeaponStat(const CWeapon* weapon, const char* key)
{
    return weapon != nullptr && key != nullptr ? weapon->itemStats.GetValue(key) : 0.0f;
}

// --- the bonuses -------------------------------------------------------------------

/// The attributes and skills in the order the page lists their increases.
struct SSheetLevelRow
{
    const char* label;
    int kind;
};

const SSheetLevelRow kSheetLevelRows[] = {
    {"Strength + ", RPG_STRENGTH},         {"Endurance + ", RPG_ENDURANCE},
    {"Accuracy + ", RPG_ACCURACY},         {"Agility + ", RPG_AGILITY},
    {"Intelligence + ", RPG_INTELLIGENCE}, {"Charisma + ", RPG_CHARISMA},
    {"Unarmed + ", RPG_UNARMED},           {"Melee + ", RPG_MELEE},
    {"Small arms + ", RPG_SMALL_ARMS},     {"Rifles + ", RPG_RIFLES},
    {"Heavy weapons + ", RPG_HEAVY_WEAPONS}, {"Explosives + ", RPG_EXPLOSIVES},
    {"Medical + ", RPG_MEDICAL},           {"Mechanical + ", RPG_MECHANICAL},
    {"Leadership + ", RPG_LEADERSHIP},     {"Survival + ", RPG_SURVIVAL},
};

/// A bonus line whose number is the sum of up to three parts: a secondary
/// attribute's increase over its base, a doctrine sum and a weapon bonus.
/// The line is listed when the attribute exceeds its base, the doctrine sum
/// is not 0 (a negative sum is listed too) or the weapon bonus is above 0.
struct SSheetBonusRow
{
    const char* label;
    int secondary;         ///< secondary attribute kind; 0: none
    const char* doctrine;  ///< the doctrine bonus's effect name; null: none
    const char* weapon;    ///< the weapon's stat key; null: none
    ESheetNumber number;
};

const SSheetBonusRow kSheetBonusRows[] = {
    {"Health + ", RPG_HEALTH, nullptr, nullptr, ESheetNumber::Float},
    {"Stamina + ", RPG_STAMINA, nullptr, nullptr, ESheetNumber::Float},
    {"Defense + ", RPG_DEFENSE, nullptr, nullptr, ESheetNumber::Float},
    {"Defense from weapon + ", 0, nullptr, "defp", ESheetNumber::FloatPercent},
    {"Armor + ", RPG_ARMOR, nullptr, nullptr, ESheetNumber::Float},
    {"Critical hit + ", RPG_CRITICAL_HIT, nullptr, "crit", ESheetNumber::FloatPercent},
    {"Damage + ", 0, nullptr, "damage", ESheetNumber::Float},
    {"Damage + ", 0, "Increase damage(%)", "damagep", ESheetNumber::FloatPercent},
    {"Attack speed + ", 0, "Increase attack speed(%)", "asp", ESheetNumber::FloatPercent},
    {"Attack rating + ", 0, nullptr, "cth", ESheetNumber::Float},
    {"Attack rating + ", 0, "Increase attack rating(%)", "cthp", ESheetNumber::FloatPercent},
    {"Ammo damage + ", 0, nullptr, "ad", ESheetNumber::Float},
    {"Ammo damage + ", 0, nullptr, "adp", ESheetNumber::FloatPercent},
    {"Critical damage + ", 0, "Critical damage(%)", nullptr, ESheetNumber::FloatPercent},
    {"Instant kill + ", 0, "Instant kill(%)", "ikill", ESheetNumber::FloatPercent},
    {"Noise inhibitor + ", 0, nullptr, "ni", ESheetNumber::FloatPercent},
    {"Additional melee targets + ", 0, "Additional melee targets", nullptr, ESheetNumber::Whole},
    {"Additional shotgun projectile + ", 0, "Additional shotgun projectiles", "sap", ESheetNumber::Whole},
    {"Rifle pierce chance + ", 0, "Rifle pierce chance", "rcp", ESheetNumber::FloatPercent},
    {"Submachine gun spread + ", 0, "Minigun spread", nullptr, ESheetNumber::FloatPercent},
    {"Sniper rifle pierce targets + ", 0, "Snipe rifle pierce", "srp", ESheetNumber::Whole},
    {"Instant reload + ", 0, "Instant reload", "irel", ESheetNumber::FloatPercent},
    {"Weapon range + ", 0, "Increase weapon range(%)", "rangep", ESheetNumber::FloatPercent},
    {"Reload time - ", 0, "Reload time(%)", nullptr, ESheetNumber::FloatPercent},
    {"Flamethrower fire overtime duration  + ", 0, "Flamethrower fire duration(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Experience gain in melee + ", 0, nullptr, "meleeexp", ESheetNumber::FloatPercent},
    {"Experience gain in small arms + ", 0, nullptr, "saexp", ESheetNumber::FloatPercent},
    {"Experience gain in rifles + ", 0, nullptr, "riflesexp", ESheetNumber::FloatPercent},
    {"Experience gain in heavy weapons + ", 0, nullptr, "hwexp", ESheetNumber::FloatPercent},
    {"Explosives damage + ", 0, "Increase explosives damage(%)", nullptr, ESheetNumber::FloatPercent},
    {"Explosives fire over time chance  + ", 0, "Explosion fire over time chance(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Explosives critical hit chance + ", 0, "Increase critical hit for explosives(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Mines trigger time - ", 0, "Mines trigger time(%)", nullptr, ESheetNumber::FloatPercent},
    {"Explosives range + ", 0, "Explosives range(%)", nullptr, ESheetNumber::FloatPercent},
    {"Ignore monsters resistances + ", 0, "Ignore monsters resistances(%)", "ir", ESheetNumber::FloatPercent},
    {"Flares duration + ", 0, "Flares duration(%)", nullptr, ESheetNumber::FloatPercent},
    {"Walk/Run speed + ", 0, "Increase walk/run speed(%)", nullptr, ESheetNumber::FloatPercent},
    {"Stamina consumption when fighting - ", 0, "Decrease stamina consumption(%)", nullptr, ESheetNumber::FloatPercent},
    {"Stamina consumption when running - ", 0, "Decrease stamina consumption when run(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Stamina regeneration + ", 0, "Stamina regeneration(%)", nullptr, ESheetNumber::FloatPercent},
    {"Health regeneration + ", 0, "Health regeneration(%)", nullptr, ESheetNumber::FloatPercent},
    {"Doctrines chance to trigger + ", 0, "Doctrines trigger chance(%)", nullptr, ESheetNumber::FloatPercent},
    {"Scavenging time - ", 0, "Decrease scavenge time(%)", nullptr, ESheetNumber::FloatPercent},
    {"Scavenging chance + ", 0, "Increase scavenge loot chance(%)", nullptr, ESheetNumber::FloatPercent},
    {"Scavenging loot + ", 0, "Increase scavenge loot", nullptr, ESheetNumber::Float},
    {"Heal + ", 0, "Heal bonus(%)", nullptr, ESheetNumber::FloatPercent},
    {"Chance for heal without using medical kit + ", 0, "Heal without using health pack(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Chance for full heal + ", 0, "Full heal(%)", nullptr, ESheetNumber::FloatPercent},
    {"Chance for instant heal + ", 0, "Instant heal(%)", nullptr, ESheetNumber::FloatPercent},
    {"Weapon durability toughness + ", 0, "Durability consumption(%)", "dc", ESheetNumber::FloatPercent},
    {"Repair + ", 0, "Better repair(%)", nullptr, ESheetNumber::FloatPercent},
    {"Chance for full repair + ", 0, "Full repair(%)", nullptr, ESheetNumber::FloatPercent},
    {"Scraps cost - ", 0, "Scraps cost", nullptr, ESheetNumber::Float},
    {"Chance for increasing weapon durability after repair + ", 0, "Better max durability(%)", nullptr,
     ESheetNumber::FloatPercent},
    {"Chance for adding a bonus while repairing + ", 0, "Add bonus at repair(%)", nullptr, ESheetNumber::FloatPercent},
    {"Blood to serum conversion bonus + ", 0, "Increase blood serum amount(%)", nullptr, ESheetNumber::FloatPercent},
    {"Monsters loot chance + ", 0, "Increase monster loot chance(%)", nullptr, ESheetNumber::FloatPercent},
    {"Enhance ammo chance + ", 0, "Increase enhance ammo chance(%)", nullptr, ESheetNumber::FloatPercent},
    {"Lantern light distance + ", 0, "Lantern light distance", nullptr, ESheetNumber::FloatPercent},
    {"Lantern light spread + ", 0, "Lantern light spread", nullptr, ESheetNumber::FloatPercent},
    {"Lantern battery consumption - ", 0, "Battery consumption", nullptr, ESheetNumber::FloatPercent},
    {"Trade discount + ", 0, "Trade discount", nullptr, ESheetNumber::FloatPercent},
};

/// The level with modifiers and the base level of an attribute or a skill; false for neither.
bool ReadSheetLevels(CUnitRpgManager& record, int kind, int& level, int& base)
{
    if (const CRPGBaseLevel* attribute = record.GetPrimaryAttribute(kind))
    {
        level = attribute->value;
        base = attribute->level;
        return true;
    }
    if (const CRPGSkill* skill = record.GetSkill(kind))
    {
        level = skill->value;
        base = skill->level;
        return true;
    }
    return false;
}

// --- the penalties -----------------------------------------------------------------

/// What the member's own state adds to a penalty line.
enum class ESheetOwnPenalty
{
    None,
    Infection,     ///< the whole infection level once above 50
    Regeneration,  ///< the infection penalty and the tiredness above 25
    AttackRating,  ///< the tiredness above 50
    Tiredness      ///< the tiredness above 25
};

/// A penalty line: the member's own part plus a wear penalty of its weapon;
/// listed when the own part is not 0 or the weapon's penalty is above 0.
struct SSheetPenaltyRow
{
    const char* label;
    ESheetOwnPenalty own;
    const char* weapon;   ///< the weapon's penalty key; null: none
    ESheetNumber number;
};

const SSheetPenaltyRow kSheetPenaltyRows[] = {
    {"Damage - ", ESheetOwnPenalty::None, "damagepen", ESheetNumber::Float},
    {"Damage - ", ESheetOwnPenalty::Infection, "damageppen", ESheetNumber::FloatPercent},
    {"Defense - ", ESheetOwnPenalty::Infection, nullptr, ESheetNumber::FloatPercent},
    {"Health and stamina regeneration - ", ESheetOwnPenalty::Regeneration, nullptr, ESheetNumber::FloatPercent},
    {"Attack speed - ", ESheetOwnPenalty::None, "asppen", ESheetNumber::FloatPercent},
    {"Attack rating - ", ESheetOwnPenalty::None, "cthpen", ESheetNumber::Float},
    {"Attack rating - ", ESheetOwnPenalty::AttackRating, "cthppen", ESheetNumber::FloatPercent},
    {"Ammo damage - ", ESheetOwnPenalty::None, "adpen", ESheetNumber::Float},
    {"Ammo damage - ", ESheetOwnPenalty::None, "adppen", ESheetNumber::FloatPercent},
    {"Critical hit - ", ESheetOwnPenalty::None, "critpen", ESheetNumber::FloatPercent},
    {"Range - ", ESheetOwnPenalty::None, "rangeppen", ESheetNumber::FloatPercent},
    {"Medical effectiveness - ", ESheetOwnPenalty::Infection, nullptr, ESheetNumber::FloatPercent},
    {"Stamina consumption + ", ESheetOwnPenalty::Tiredness, nullptr, ESheetNumber::FloatPercent},
};

/// The penalties a party member's own state brings (0 for another unit).
struct SSheetOwnPenalties
{
    float infection = 0.0f;
    float tiredness = 0.0f;      ///< above 25
    float attackRating = 0.0f;   ///< above 50

    explicit SSheetOwnPenalties(CBaseUnit& member)
    {
        const auto* party = dynamic_cast<const CTeammateUnit*>(&member);
        if (party == nullptr)
            return;
        // Past half infected the whole level weighs, not only the part above half.
        if (party->Infected && party->Infection > 50.0f)
            infection = party->Infection;
        if (party->TirednessTracked && party->Tiredness > 25.0f)
            tiredness = party->Tiredness - 25.0f;
        if (party->TirednessTracked && party->Tiredness > 50.0f)
            attackRating = party->Tiredness - 50.0f;
    }

    float Of(ESheetOwnPenalty own) const
    {
        switch (own)
        {
        case ESheetOwnPenalty::Infection: return infection;
        case ESheetOwnPenalty::Regeneration: return infection + tiredness;
        case ESheetOwnPenalty::AttackRating: return attackRating;
        case ESheetOwnPenalty::Tiredness: return tiredness;
        case ESheetOwnPenalty::None: break;
        }
        return 0.0f;
    }
};

}

CBaseUnit* CCharacterGUI::ShowBonusesPage(bool bonuses)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return nullptr;
    const std::string text = bonuses ? BuildBonusesText(member) : BuildPenaltiesText(member);
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUIWindow* page = FindCharacterWindow(gui, "CharacterWindowInfoBonuses");
    if (page == nullptr)
        return member;
    page->Show();
    page->Activate();
    if (TorvaneApi::IGUIWindow* title = FindCharacterWindow(gui, "CharInfoTitleBonuses"))
        CentreInfoTitle(*title, bonuses ? "Bonuses" : "Penalties");
    if (TorvaneApi::IGUIWindow* textWindow = FindCharacterWindow(gui, "ChInfoBonuses"))
    {
        StyleInfoText(*textWindow);
        textWindow->SetText(text);
    }
    return member;
}

std::string CCharacterGUI::BuildBonusesText(CBaseUnit* member)
{
    if (member == nullptr)
        return std::string();
    CUnitRpgManager& record = member->GetRpgRecord();
    const CWeapon* weapon = member->GetCurrentWeapon();
    std::string lines;
    for (const SSheetLevelRow& row : kSheetLevelRows)
    {
        int level = 0;
        int base = 0;
        if (ReadSheetLevels(record, row.kind, level, base) && level > base)
            AppendSheetLine(lines, row.label, kSheetBonusNumber, static_cast<float>(level - base), ESheetNumber::Whole);
    }
    for (const SSheetBonusRow& row : kSheetBonusRows)
    {
        bool listed = false;
        float value = 0.0f;
        if (const CRPGAttribute* attribute = row.secondary != 0 ? record.GetSecondaryAttribute(row.secondary) : nullptr)
        {
            value += attribute->maximum - attribute->base;
            listed = listed || attribute->maximum > attribute->base;
        }
        if (row.doctrine != nullptr)
        {
            const float sum = record.doctrineBonuses.Get(row.doctrine);
            value += sum;
            listed = listed || sum != 0.0f;
        }
        const float bonus = HeldWeaponStat(weapon, row.weapon);
        value += bonus;
        listed = listed || bonus > 0.0f;
        if (listed)
            AppendSheetLine(lines, row.label, kSheetBonusNumber, value, row.number);
    }
    return SheetPageText(lines);
}

std::string CCharacterGUI::BuildPenaltiesText(CBaseUnit* member)
{
    if (member == nullptr)
        return std::string();
    const SSheetOwnPenalties own(*member);
    const CWeapon* weapon = member->GetCurrentWeapon();
    std::string lines;
    for (const SSheetPenaltyRow& row : kSheetPenaltyRows)
    {
        const float ownPart = own.Of(row.own);
        const float penalty = HeldWeaponStat(weapon, row.weapon);
        if (ownPart != 0.0f || penalty > 0.0f)
            AppendSheetLine(lines, row.label, kSheetPenaltyNumber, ownPart + penalty, row.number);
    }
    return SheetPageText(lines);
}

}
