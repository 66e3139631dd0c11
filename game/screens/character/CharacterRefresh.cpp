// The character window rebuilt in one pass from the selected party
// member's current data: the title with rank, level and experience, the six
// attributes and ten skills with their bars and tooltips, the secondary
// values (health, stamina, defense, armor, encumbrance, critical hit,
// damage, attack, research points, bonuses, penalties) and the doctrine
// list. Each refresh also puts the window back at rest: the information
// panes and the skill-bonus window closed, the skill highlights cleared and
// marked again, the promotion panel prepared.
//
// Texts are built as std::string, so a long name or tooltip is never cut.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/views/LastTargetScene.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIWindow;


/// A float shown as a whole number: cut toward zero.
int Whole(float value) { return static_cast<int>(std::trunc(value)); }

// --- the window styles -------------------------------------------------------------

void ButtonStyle(IGUIWindow& window)
{
    window.SetPropertyValue("NormalTextColour", "FFFFFFFF");
    window.SetPropertyValue("HoverTextColour", "FF909090");
    window.SetPropertyValue("PushedTextColour", "FF909090");
}

// The base style goes first and the calls below overwrite it, so only the normal colour ends up
// different. Calling ButtonStyle last would bring back the white text and lose the highlight.
void HighlightedButtonStyle(IGUIWindow& window)
{
    ButtonStyle(window);
    window.SetPropertyValue("NormalTextColour", "FFFDECD6");
    window.SetPropertyValue("HoverTextColour", "FF909090");
    window.SetPropertyValue("PushedTextColour", "FF909090");
}

// Sets the text colour back to white on each call, so a caller that wants another colour for a
// value, such as the raised level or the overloaded encumbrance, must set it after this function
// has run.
void ValueTextStyle(IGUIWindow& window)
{
    window.SetPropertyValue("TextColours", "FFFFFFFF");
    window.SetPropertyValue("FrameEnabled", "False");
    window.SetPropertyValue("BackgroundEnabled", "False");
}

// Differs from ValueTextStyle only in the text colour, which is the same tint that raised
// attributes and skills get.
void HeadingStyle(IGUIWindow& window)
{
    window.SetPropertyValue("TextColours", "FFFDECD6");
    window.SetPropertyValue("FrameEnabled", "False");
    window.SetPropertyValue("BackgroundEnabled", "False");
}

/// The bar's share of the way from the current level's experience to the
/// next level's, in whole percent; the bar keeps its progress when both
/// bounds are the same.
void SetExperienceProgress(TorvaneApi::IGUIProgressBar& bar, float experience, float current, float next)
{
    // The values are cut to whole numbers first and widened to long long, because an int times 100
    // overflows from about 21.5 million experience. With experience 1250 between the bounds 1000
    // and 1500 the sum is (125000 - 100000) / 500 = 50, so the bar gets 0.5. The integer division
    // drops the rest: 1 of 3 gives 33 percent. The share stays within 0 .. 1 only while the
    // experience lies between the bounds.
    const long long e = Whole(experience);
    const long long p = Whole(current);
    const long long n = Whole(next);
    // Guards the division below against zero. The test uses the cut values, so bounds of 10.2 and
    // 10.9 also count as the same.
    if (n == p)
        return;
    bar.SetProgress(static_cast<float>((e * 100 - p * 100) / (n - p)) * 0.01f);
}

// --- the texts ----------------------------------------------------------------------

const char* const kTitleWithRank =
    "[font='Journal-20Bold'][colour='FF000000']%s[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nRank: "
    "[font='Journal-16Bold'][colour='FF004080']%s[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nLevel: "
    "[font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nExperience: "
    "[font='Journal-16Bold'][colour='FF004080']%d / %d[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nDebt "
    "experience: [font='Journal-16Bold'][colour='FFFF0000']%d[font='Journal-16'][colour='FF000000']";
// Takes five values: name, level, experience, next level's experience and debt. The form with the
// rank takes the rank name as an additional second value, so the two calls in Refresh must keep
// different argument lists.
const char* const kTitleWithoutRank =
    "[font='Journal-20Bold'][colour='FF000000']%s[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nLevel: "
    "[font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nExperience: "
    "[font='Journal-16Bold'][colour='FF004080']%d / %d[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t   \nDebt "
    "experience: [font='Journal-16Bold'][colour='FFFF0000']%d[font='Journal-16'][colour='FF000000']";

// Opens the large bold heading of a row's tooltip. The display name is appended to it, and the
// attribute or skill text that follows begins by switching back to the smaller font.
const char* const kRowHead = "[font='Journal-20Bold'][colour='FF000000']";
// Takes four whole numbers (level, base level, experience, next level's experience) and then a
// text for the bonus level note. The text must be passed even when there is no note, as an empty
// string.
const char* const kAttributeTooltip =
    "[font='Journal-16'][colour='FF000000']   \nLevel: [font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16']"
    "[colour='FF000000']   \nBase level: [font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16']"
    "[colour='FF000000']   \nExperience: [font='Journal-16Bold'][colour='FF004080']%d / %d[font='Journal-16']"
    "[colour='FF000000']\n%s\n \n(Click for more info)";
// The same four numbers as for an attribute but without the text placeholder, so skills carry no
// bonus level note.
const char* const kSkillTooltip =
    "[font='Journal-16'][colour='FF000000']   \nLevel: [font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16']"
    "[colour='FF000000']   \nBase level: [font='Journal-16Bold'][colour='FF004080']%d[font='Journal-16']"
    "[colour='FF000000']   \nExperience: [font='Journal-16Bold'][colour='FF004080']%d / %d[font='Journal-16']"
    "[colour='FF000000']\n \n(Click for more info)";
// Goes into the last placeholder of the attribute tooltip. The font and colour are switched back
// before the closing bracket, so the click hint after it is drawn in the normal style.
const char* const kBonusLevelNote =
    " \n[font='Journal-16Bold'][colour='FFFF0000']THIS IS A BONUS LEVEL\n(Bonus levels require twice as much "
    "experience to level up[font='Journal-16'][colour='FF000000'])";

const char* const kHealthTooltip = "Health indicates how much damage you can endure \nbefore you are incapacitated.\n";
const char* const kStaminaTooltip =
    "Stamina indicates how long you can run. \nWhen your stamina bar is empty, \nyou cannot run and your attack speed "
    "is decreased.\nAlso, at low stamina, your chance to hit\nwith ranged weapons is lower than normal.";
// An intro is joined in front of the formatted enemy lines and is not itself a format string, so
// it needs no escaping and must hold no placeholders.
const char* const kDefenseIntro = "Defense indicates your chance to evade your enemies' attacks.";
const char* const kArmorTooltip = "Armor indicates the amount of damage absorbed \nafter being hit by an enemy.";
const char* const kEncumbranceTooltip =
    "Encumbrance indicates how much weight you can carry. \nIf you exceed your encumbrance threshold, \nyou will find "
    "it harder to run or even move.";
const char* const kAttackIntro =
    "Attack indicates your overall chance to hit, \nfactoring in your skill with the equipped weapon.";
const char* const kBonusesTooltip =
    "List that contains bonuses given by\nlearned doctrines and equipped weapon\n \n(Click for more info)";
const char* const kPenaltiesTooltip =
    "List that contains penalties given by\ninfection, weather and broken weapon\n \n(Click for more info)";
const char* const kResearchTooltip =
    "Research Points are obtained when you achieve a bonus level \nin one of your primary attributes, every ten "
    "levels. \nBonus levels require twice as much experience to level up. \nBonus points are used for learning more "
    "efficient doctrines,\nunlock skill bonuses and hiring powerful allies.\nThe character also receives bonus points "
    "at every third level.";
// Expects icon, name, level, the chance to hit the enemy, and the enemy's chance to hit back. Each
// chance is followed by a text placeholder that receives the percent sign as an argument, which
// keeps a bare percent sign out of the format string.
const char* const kEnemyLines =
    "\n    \t\t\t\t\t\t\t   [image-size='w:64 h:64'][image='%s']  \t\t\t\t\t\t\t   [vert-alignment='centre']"
    "[font='Journal-16Bold'][colour='FF004080']%s[colour='FF000000'][font='Journal-16']\n    \t\t\t\t\t\t\t   Level: "
    "[colour='FF004080'][font='Journal-16Bold']%d[colour='FF000000'][font='Journal-16']\n    \t\t\t\t\t\t\t   Chance "
    "to hit enemy: [colour='FF004080'][font='Journal-16Bold']%d%s[colour='FF000000'][font='Journal-16']\n    "
    "\t\t\t\t\t\t\t   Chance for enemy to hit you: [colour='FF004080'][font='Journal-16Bold']%d%s[colour='FF000000']"
    "[font='Journal-16']";
const char* const kCriticalTooltip =
    "Critical hit indicates how likely you will deal \nadditional damage with each successful hit.\n \n    "
    "\t\t\t\t\t\t   Critical hit chance: [colour='FF004080'][font='Journal-16Bold']%d%s[colour='FF000000']"
    "[font='Journal-16']\n    \t\t\t\t\t\t   Critical hit damage: [colour='FF004080'][font='Journal-16Bold']%d%s"
    "[colour='FF000000'][font='Journal-16']";
// Takes eight numbers: weapon range, bonus range, ammo damage, total range and damage per second.
// The ammo damage in fifth place is what the other damage text lacks, so the argument lists in
// DamageTooltip must change together with these texts.
const char* const kRangedDamageTooltip =
    "Damage indicates just how much pain you can deliver with your weapon.\n \n    \t\t\t\t\t\t\t   Weapon damage: "
    "[colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f[font='Journal-16'][colour='FF000000']\n    "
    "\t\t\t\t\t\t\t   Bonus Damage:  [colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f[font='Journal-16']"
    "[colour='FF000000']\n    \t\t\t\t\t\t\t   Additional ammo damage: [colour='FF004080'][font='Journal-16Bold']%4.2f"
    "[font='Journal-16'][colour='FF000000']\n ----------------------------------------------    \n    "
    "\t\t\t\t\t\t\t   [vert-alignment='centre']Total damage: [colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f"
    "[font='Journal-16'][colour='FF000000']    \t\t\t\t\t\t\t   DPS: [font='Journal-20Bold'][colour='FFFF0000']%4.2f"
    "[font='Journal-16'][colour='FF000000']\n";
const char* const kDamageTooltip =
    "Damage indicates just how much pain you can deliver with your weapon.\n \n    \t\t\t\t\t\t\t   Weapon Damage: "
    "[colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f[font='Journal-16'][colour='FF000000']\n    "
    "\t\t\t\t\t\t\t   Bonus Damage:  [colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f[font='Journal-16']"
    "[colour='FF000000']\n ----------------------------------------------    \n    \t\t\t\t\t\t\t   "
    "[vert-alignment='centre']Total damage: [colour='FF004080'][font='Journal-16Bold']%4.2f - %4.2f"
    "[font='Journal-16'][colour='FF000000']    \t\t\t\t\t\t\t   DPS: [font='Journal-20Bold'][colour='FFFF0000']%4.2f"
    "[font='Journal-16'][colour='FF000000']";

/// One attribute or skill row as the sheet shows it.
struct SSheetRow
{
    // The text the player reads, on the button and as the tooltip's heading. It can differ from
    // the window name: "Unarmed" belongs to "ChHandToHand".
    const char* displayName;
    const char* button;   ///< its button's name; the bar and level text add "Prg" and "Lvl"
    int kind;             ///< attribute 1 .. 6 or skill 101 .. 110
};

// Refresh finds the windows of a row by searching kRowNames for the button name, so the order here
// need not match the link order. Each button name must occur in kRowNames, though, because the
// index found is used directly on the link arrays.
const SSheetRow kSheetRows[] = {
    {"Strength", "ChStrength", RPG_STRENGTH},
    {"Agility", "ChAgility", RPG_AGILITY},
    {"Accuracy", "ChAccuracy", RPG_ACCURACY},
    {"Endurance", "ChEndurance", RPG_ENDURANCE},
    {"Intelligence", "ChIntelligence", RPG_INTELLIGENCE},
    {"Charisma", "ChCharisma", RPG_CHARISMA},
    {"Unarmed", "ChHandToHand", RPG_UNARMED},
    {"Melee", "ChMelee", RPG_MELEE},
    {"Small Arms", "ChSmallArms", RPG_SMALL_ARMS},
    {"Rifles", "ChRifles", RPG_RIFLES},
    {"Heavy Weapons", "ChHeavyWeapons", RPG_HEAVY_WEAPONS},
    {"Medical", "ChMedical", RPG_MEDICAL},
    {"Mechanical", "ChMechanical", RPG_MECHANICAL},
    {"Explosives", "ChExplosives", RPG_EXPLOSIVES},
    {"Leadership", "ChLeadership", RPG_LEADERSHIP},
    {"Survival", "ChSurvival", RPG_SURVIVAL},
};

/// The numbers of one row: level with modifiers L, base level B, experience
/// E, the next level's N and the current level's P.
struct SRowValues
{
    // ReadRow fills this struct by position, so the order of the fields matters: the next level's
    // threshold stands before the current level's.
    int level = 0;
    int baseLevel = 0;
    float experience = 0.0f;
    float next = 0.0f;
    float current = 0.0f;
};

// Copies one attribute or skill into the common row form, so that Refresh can draw both kinds with
// the same code. Codes below 100 are looked up as attributes, the rest as skills. When the record
// has no such entry the result is false and `values` stays untouched.
bool ReadRow(CUnitRpgManager& record, int kind, SRowValues& values)
{
    if (kind < 100)
    {
        const CRPGBaseLevel* attribute = record.GetPrimaryAttribute(kind);
        if (attribute == nullptr)
            return false;
        values = {attribute->value, attribute->level, attribute->experience, attribute->nextThreshold,
                  attribute->previousThreshold};
        return true;
    }
    const CRPGSkill* skill = record.GetSkill(kind);
    if (skill == nullptr)
        return false;
    values = {skill->value, skill->level, skill->experience, skill->nextThreshold, skill->previousThreshold};
    return true;
}

/// What the refresh reads once of the member, its weapon and the scene.
struct SSheetFigures
{
    // The weapon's enchantment damage after its modifiers and the infection. Only the ranged
    // damage tooltip shows it.
    float ammoDamage = 0.0f;     ///< A
    // Selects which of the two damage tooltips is used, the one with the ammo line or the one
    // without.
    bool ranged = false;
    int criticalChance = 0;      ///< C
    int criticalDamage = 200;
    int attackRating = 0;        ///< R
    // The weapon and total ranges and the damage per second stay 0 when the member holds no weapon
    // with a template, and the damage row then shows 0.00.
    float weaponMinimum = 0.0f;
    float weaponMaximum = 0.0f;
    float totalMinimum = 0.0f;
    float totalMaximum = 0.0f;
    float damagePerSecond = 0.0f;
    int defense = 0;             ///< D
    SLastTargetInfo enemy;       ///< level 0: no enemy recorded
};

// An attribute the record lacks counts as 0, so its row still appears. Defense, armor and critical
// hit show this maximum as their value; health, stamina and encumbrance show it beside the current
// value.
float SecondaryMaximum(CUnitRpgManager& record, int kind)
{
    const CRPGAttribute* attribute = record.GetSecondaryAttribute(kind);
    return attribute != nullptr ? attribute->maximum : 0.0f;
}

float SecondaryCurrent(CUnitRpgManager& record, int kind)
{
    const CRPGAttribute* attribute = record.GetSecondaryAttribute(kind);
    return attribute != nullptr ? attribute->current : 0.0f;
}

// Gathers the figures in one pass so that a value and the tooltips that mention it agree. The
// order matters at the end: the infection lowers defense and ammo damage, so both must be complete
// before that step.
SSheetFigures ComputeFigures(CBaseUnit& member)
{
    CUnitRpgManager& record = member.GetRpgRecord();
    SSheetFigures figures;
    CWeapon* weapon = member.GetCurrentWeapon();
    // A weapon without a template is treated like no weapon. A non-null template also proves that
    // `weapon` is not null, which is why the later blocks test only the template before they use
    // the weapon.
    CRPGItemsTemplate* weaponTemplate = weapon != nullptr ? weapon->rpgTemplate : nullptr;
    if (weaponTemplate != nullptr)
    {
        const CItemStats& stats = weapon->itemStats;
        figures.ammoDamage = stats.enchantDamage;
        // The modifiers count only for a weapon that has enchantment damage of its own. The flat
        // bonus is added first and the percentage then applies to the sum: damage 10 with "ad" 5
        // and "adp" 20 gives 15, then 15 + 3 = 18.
        if (figures.ammoDamage != 0.0f)
        {
            figures.ammoDamage += stats.GetNetValue("ad");
            figures.ammoDamage += figures.ammoDamage * stats.GetNetValue("adp") / 100.0f;
        }
        figures.ranged = weaponTemplate->GetPropertyValueAsInt("Attack_type") == 2;
    }
    figures.criticalChance = Whole(SecondaryMaximum(record, RPG_CRITICAL_HIT));
    // The chance was already cut to a whole number before the weapon's bonus is added, and the sum
    // is cut again: 7.8 becomes 7, and with a bonus of 1.5 the result is 8, not 9.
    if (weaponTemplate != nullptr)
        figures.criticalChance = Whole(static_cast<float>(figures.criticalChance) + weapon->itemStats.GetNetValue("crit"));
    // In percent: 200 is the base, and the doctrine sum is cut before it is added, so a sum of
    // 25.9 gives 225.
    figures.criticalDamage = 200 + Whole(record.doctrineBonuses.Get("Critical damage(%)"));
    figures.attackRating = Whole(member.ComputeAttackRating());
    // The four range fields receive their values through the call, the total range before the
    // weapon's own range, while the return value is the damage per second.
    if (weaponTemplate != nullptr)
        figures.damagePerSecond =
            member.ComputeWeaponStatistics(*weaponTemplate, weapon->itemStats, figures.totalMinimum,
                                           figures.totalMaximum, figures.weaponMinimum, figures.weaponMaximum);
    figures.defense = Whole(SecondaryMaximum(record, RPG_DEFENSE));
    // Infection is a value of teammate units. For another kind of unit the cast gives null and the
    // figures stay as they are.
    const auto* party = dynamic_cast<CTeammateUnit*>(&member);
    // The infection itself is the percentage taken off, and only above 50. At infection 60 a
    // defense of 40 becomes 40 - 24 = 16 and an ammo damage of 10 becomes 4; at exactly 50 nothing
    // changes.
    if (party != nullptr && party->Infected && party->Infection > 50.0f)
    {
        const float infection = party->Infection;
        figures.defense = Whole(static_cast<float>(figures.defense) -
                                static_cast<float>(figures.defense) * infection / 100.0f);
        figures.ammoDamage -= infection * figures.ammoDamage / 100.0f;
    }
    // When the scene does not offer this interface, `enemy` keeps its initial state and the
    // Defense and Attack tooltips show only their intro.
    if (const auto* scene = SceneFace<ILastTargetScene>())
        figures.enemy = scene->GetTargetInfo();
    return figures;
}

/// The Defense or Attack tooltip: the intro, and the last enemy when one is recorded.
std::string EnemyTooltip(const char* intro, const SLastTargetInfo& enemy)
{
    if (enemy.level == 0)
        return intro;
    return intro + FormatText(kEnemyLines, enemy.icon, enemy.name, enemy.level, enemy.hitChance, "%",
                             enemy.unarmedChance, "%");
}

// The bonus range is not read from anywhere but derived as total minus weapon damage: a weapon of
// 10 - 14 with a total of 13 - 19 shows a bonus of 3 - 5. The ammo damage is listed as its own
// line and is not added to the total here.
std::string DamageTooltip(const SSheetFigures& f)
{
    if (f.ranged)
        return FormatText(kRangedDamageTooltip, f.weaponMinimum, f.weaponMaximum, f.totalMinimum - f.weaponMinimum,
                         f.totalMaximum - f.weaponMaximum, f.ammoDamage, f.totalMinimum, f.totalMaximum,
                         f.damagePerSecond);
    return FormatText(kDamageTooltip, f.weaponMinimum, f.weaponMaximum, f.totalMinimum - f.weaponMinimum,
                     f.totalMaximum - f.weaponMaximum, f.totalMinimum, f.totalMaximum, f.damagePerSecond);
}

/// Whether the title and level line name the rank: unless the current
/// scene's setting says "Use_rank" 0.
bool ShowsRank()
{
    // The settings are looked up by the current scene's name, and a scene without settings of its
    // own shows the rank.
    TorvaneApi::IRpgSettingsScene* scene =
        RpgGame().GetTemplates().GetGameSettings().FindSceneSettings(CurrentScene().GetCurrentSceneName());
    return scene == nullptr || scene->GetPropertyValueAsInt("Use_rank") != 0;
}

/// One secondary row: its button and its value text, each where the layout has it.
void FillSecondaryRow(TorvaneApi::IGUIInterface* gui, const char* button, const char* label, const char* valueText,
                      const std::string& value, const std::string& tooltip)
{
    // Button and value text are looked up separately, so a layout with only one of them still gets
    // that one filled. The styles are set again on each refresh, which also undoes a colour that
    // an earlier refresh put on top, such as the grey of an overloaded member.
    if (IGUIWindow* window = FindCharacterWindow(gui, button))
    {
        window->SetText(label);
        window->SetTooltipText(tooltip);
        ButtonStyle(*window);
    }
    // Null marks a row that has only a button, as for Bonuses and Penalties; `value` is then
    // ignored.
    if (valueText == nullptr)
        return;
    if (IGUIWindow* window = FindCharacterWindow(gui, valueText))
    {
        window->SetText(value);
        window->SetTooltipText(tooltip);
        ValueTextStyle(*window);
    }
}

}

// Works in three stages: first the window is put at rest, then the figures are read and written to
// the linked and the named windows, and last the doctrine list is rebuilt. Without a selected
// member it returns before the first stage, so the window keeps what it showed.
void CCharacterGUI::Refresh()
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    // The holder needs a name so that it lives to the end of the function and covers the GUI calls
    // below; an unnamed temporary would end on this very line.
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    CUnitRpgManager& record = member->GetRpgRecord();

    // FillDoctrineList replaces the list's items at the end of this function, so the link to the
    // old highlighted item is dropped before that.
    selectedDoctrineItem = nullptr;
    RefreshPromotionOptions();
    for (const char* pane : {"CharacterWindowInfo", "CharacterWindowInfoBonuses", "CharacterWindowInfoSkills",
                             "CharacterWindowInfoDoctrine", "ChSkillBonusWnd"})
        if (IGUIWindow* window = FindCharacterWindow(gui, pane))
            window->Hide();
    // Must come before the marking loop, since it stops the skill pulses and hides the borders;
    // afterwards it would wipe out the marks just made.
    ClearSkillHighlights();
    // Relies on the skill codes from Melee to Survival being consecutive. Unarmed lies before that
    // range and gets no mark here.
    for (int skill = RPG_MELEE; skill <= RPG_SURVIVAL; ++skill)
        MarkLearnableSkillBonus(skill);

    const SSheetFigures figures = ComputeFigures(*member);
    if (infoText != nullptr)
        infoText->SetText(std::string());

    // The title, the level line and the experience bar.
    const std::string name = member->GetUnitName();
    const std::string rankName = MilitaryRankName(record.rank.index);
    const bool showRank = ShowsRank();
    // The title shows whole numbers, cut toward zero, while the bar below gets the uncut values
    // and cuts them itself.
    const int experience = Whole(record.characterExperience);
    const int nextExperience = Whole(record.nextLevelThreshold);
    const int debt = Whole(record.experienceManager.debt);
    const std::string title =
        showRank ? FormatText(kTitleWithRank, name.c_str(), rankName.c_str(), record.characterLevel, experience,
                             nextExperience, debt)
                 : FormatText(kTitleWithoutRank, name.c_str(), record.characterLevel, experience, nextExperience, debt);
    // The level line below already carries the member's name, so the separate name window stays
    // hidden.
    if (nameText != nullptr)
        nameText->Hide();
    if (levelText != nullptr)
    {
        // The rank comes before the name here, but after it in the tooltip's title, so the two
        // argument lists differ in order.
        levelText->SetText(showRank ? FormatText("  %s  %s        Level %d", rankName.c_str(), name.c_str(),
                                                record.characterLevel)
                                    : FormatText("  %s        Level %d", name.c_str(), record.characterLevel));
        ValueTextStyle(*levelText);
        levelText->SetTooltipText(title);
    }
    // Both the progress and the tooltip are skipped when the two bounds are the same after
    // cutting; the bar then keeps what it had.
    if (experienceBar != nullptr && nextExperience != Whole(record.previousLevelThreshold))
    {
        SetExperienceProgress(*experienceBar, record.characterExperience, record.previousLevelThreshold,
                              record.nextLevelThreshold);
        experienceBar->SetTooltipText(title);
    }
    for (IGUIWindow* pane : {attributesPane, skillsPane, doctrinesPane})
        if (pane != nullptr)
            HeadingStyle(*pane);

    // The attributes and skills.
    for (const SSheetRow& row : kSheetRows)
    {
        SRowValues values;
        // A row missing from the record is skipped as a whole, so its windows keep their earlier
        // texts.
        if (!ReadRow(record, row.kind, values))
            continue;
        // The bonus level note depends on the base level alone: at 9, 19 or 29 the next level is a
        // multiple of ten. An attribute with base level 19 raised to 22 therefore shows the note,
        // and one with base level 20 does not.
        const std::string tooltip =
            kRowHead + std::string(row.displayName) +
            (row.kind < 100 ? FormatText(kAttributeTooltip, values.level, values.baseLevel, Whole(values.experience),
                                        Whole(values.next), values.baseLevel % 10 == 9 ? kBonusLevelNote : "")
                            : FormatText(kSkillTooltip, values.level, values.baseLevel, Whole(values.experience),
                                        Whole(values.next)));
        // Only a level above the base is tinted. A level equal to the base or lowered below it
        // keeps the plain style.
        const bool raised = values.baseLevel < values.level;
        // Finds the row's position in the link order. The names are compared as std::string,
        // because comparing the two char pointers would compare addresses. Bars and level texts
        // use the position directly, while the buttons are split into two arrays: position 7 means
        // progressBars[7] and levelTexts[7], but skillButtons[1].
        std::size_t link = 0;
        while (link < kRowNames.size() && std::string(kRowNames[link]) != row.button)
            ++link;
        IGUIWindow* button = link < 6 ? attributeButtons[link] : skillButtons[link - 6];
        if (button != nullptr)
        {
            button->SetHorizontalAlignement(TorvaneApi::GGHA_LEFT);
            button->SetText(std::string("  ") + row.displayName);
            button->SetTooltipText(tooltip);
            if (raised)
                HighlightedButtonStyle(*button);
            else
                ButtonStyle(*button);
        }
        if (IGUIWindow* level = levelTexts[link])
        {
            level->SetText(FormatText("%d", values.level));
            level->SetTooltipText(tooltip);
            ValueTextStyle(*level);
            // Has to follow ValueTextStyle, which would otherwise set the colour back to white.
            if (raised)
                level->SetPropertyValue("TextColours", "FFFDECD6");
        }
        if (TorvaneApi::IGUIProgressBar* bar = progressBars[link])
        {
            bar->SetTooltipText(tooltip);
            // Mind the argument order: the current level's threshold goes before the next level's,
            // the reverse of their order in SRowValues. Swapped, a half-full bar would still look
            // right while others would run backwards.
            SetExperienceProgress(*bar, values.experience, values.current, values.next);
        }
    }

    // The secondary values.
    if (IGUIWindow* stats = FindCharacterWindow(gui, "ChStats"))
        HeadingStyle(*stats);
    FillSecondaryRow(gui, "ChHealth", "Health", "ChHealthValue",
                     FormatText("%3.2f / %3.2f", SecondaryCurrent(record, RPG_HEALTH),
                               SecondaryMaximum(record, RPG_HEALTH)),
                     kHealthTooltip);
    FillSecondaryRow(gui, "ChStamina", "Stamina", "ChStaminaValue",
                     FormatText("%3.2f / %3.2f", SecondaryCurrent(record, RPG_STAMINA),
                               SecondaryMaximum(record, RPG_STAMINA)),
                     kStaminaTooltip);
    // This is the defense after the infection was taken off, so it can be lower than the maximum
    // in the member's record.
    FillSecondaryRow(gui, "ChDefence", "Defense", "ChDefenceValue", FormatText("%d", figures.defense),
                     EnemyTooltip(kDefenseIntro, figures.enemy));
    FillSecondaryRow(gui, "ChArmor", "Armor", "ChArmorValue",
                     FormatText("%d", Whole(SecondaryMaximum(record, RPG_ARMOR))), kArmorTooltip);
    // A negative load is shown as 0, and the comparison with the limit below uses the same
    // corrected value.
    const float carried = std::max(SecondaryCurrent(record, RPG_ENCUMBRANCE), 0.0f);
    const float carryLimit = SecondaryMaximum(record, RPG_ENCUMBRANCE);
    FillSecondaryRow(gui, "ChEncumbrance", "Encumbrance", "ChEncumbranceValue",
                     FormatText("%4.2f / %4.2f", carried, carryLimit), kEncumbranceTooltip);
    // Runs after FillSecondaryRow, which has just set the normal colours of both windows. Carrying
    // exactly the limit does not count as overloaded.
    if (carried > carryLimit)
    {
        // Over the limit the row is drawn greyed, as the slowed walk feels.
        if (IGUIWindow* button = FindCharacterWindow(gui, "ChEncumbrance"))
        {
            button->SetPropertyValue("NormalTextColour", "FFDDDDDD");
            button->SetPropertyValue("HoverTextColour", "FF909090");
            button->SetPropertyValue("PushedTextColour", "FF909090");
        }
        if (IGUIWindow* value = FindCharacterWindow(gui, "ChEncumbranceValue"))
            value->SetPropertyValue("TextColours", "FFDDDDDD");
    }
    FillSecondaryRow(gui, "ChCriticalHit", "Critical Hit", "ChCriticalHitValue",
                     FormatText("%d%s", figures.criticalChance, "%"),
                     FormatText(kCriticalTooltip, figures.criticalChance, "%", figures.criticalDamage, "%"));
    // The number beside the button is the damage per second; the damage ranges appear only in the
    // tooltip.
    FillSecondaryRow(gui, "ChDamage", "Damage", "ChDamageValue", FormatText("%4.2f", figures.damagePerSecond),
                     DamageTooltip(figures));
    // Despite the window names this row shows the attack rating. The ammo damage appears in the
    // damage tooltip instead.
    FillSecondaryRow(gui, "ChAmmoDamage", "Attack", "ChAmmoDamageValue", FormatText("%d", figures.attackRating),
                     EnemyTooltip(kAttackIntro, figures.enemy));
    FillSecondaryRow(gui, "ChBonusPoints", "Research points", "ChBonusPointsValue",
                     FormatText("%d", record.researchPoints), kResearchTooltip);
    // The "ChSerum" button serves as the Bonuses row. The null value name keeps FillSecondaryRow
    // away from "ChSerumValue", which is handled separately below.
    FillSecondaryRow(gui, "ChSerum", "Bonuses", nullptr, std::string(), kBonusesTooltip);
    if (IGUIWindow* serum = FindCharacterWindow(gui, "ChSerumValue"))
    {
        serum->Hide();
        serum->SetText(FormatText("%4.2f", record.serum));
        serum->SetTooltipText(kResearchTooltip);
        ValueTextStyle(*serum);
    }
    FillSecondaryRow(gui, "ChPenalties", "Penalties", nullptr, std::string(), kPenaltiesTooltip);

    FillDoctrineList();
}

}
