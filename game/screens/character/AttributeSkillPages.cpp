// The character window's information pages of a primary attribute and of
// a skill, and the doctrine list's selection. A page explains the
// attribute or skill for the selected member: what it does, its levels and
// experience, what it feeds or what feeds it, and the doctrines whose
// effects the member's record applied to it. The texts are rebuilt from the
// record on every call, as std::string, so a long doctrine list is shown
// whole.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/InfoPageLayout.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>
#include <string>

namespace Ashgrave
{

namespace
{

// Builds the marked-up text of an attribute's or a skill's page and shows it in the character
// window for the member selected in the party list. ShowAttributeInfo and ShowSkillInfo take a
// code, find its row in a constant table, join the row's prose with numbers from the member's
// CUnitRpgManager and hand the result to the page's windows. Both drop the doctrine list's
// selection on the way, and OnDoctrineListSelection sets it again, so the three share doctrineList
// and selectedDoctrineItem. A title left empty by the text builders is the sign that the code was
// unknown.
const char* const kInfoValueOn = "[colour='FF004080'][font='Journal-16Bold']";
// Ends a highlighted value by naming the plain body style outright; without it the text after a
// value would keep the value's font and colour.
const char* const kInfoValueOff = "[colour='FF000000'][font='Journal-16']";
// Eight spaces, the same width the tables below write out by hand after their line breaks; if one
// changes alone, the names under a heading no longer line up.
const char* const kInfoIndent = "        ";
const char* const kInfoBonusLevelNote =
    "[colour='FFFF0000'](This is a bonus level. It will take more experience to achieve this level but you will be "
    "awarded with bonus points)[colour='FF000000']";

/// An attribute: its title, what it does and which skills it feeds.
struct SAttributeInfoPage
{
    // Looked up both here and in the record through GetPrimaryAttribute, so it must agree with the
    // record's own numbering of attributes.
    int kind;
    const char* title;
    const char* description;
    // A finished paragraph with heading, markup and closing blank line, appended as it stands,
    // unlike the bare names in the skill table.
    const char* affectedSkills;
};

// Rows are found by code, so their order is free, but a code must not occur twice because the
// search stops at the first match.
const SAttributeInfoPage kAttributeInfoPages[] = {
    {1, "Strength",
     "[colour='FF000000']    Your strength rating indicates your physical prowess. It influences the amount of "
     "damage you are capable of inflicting in close combat, allows you to handle heavy weapons more efficiently "
     "and determines the weight you can carry.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        Unarmed\n        Melee\n        Heavy "
     "weapons\n        Explosives[colour='FF000000'][font='Journal-16']\n \n"},
    {2, "Endurance",
     "[colour='FF000000']    Your endurance determines how far you can run and the amount of damage you can "
     "receive in combat. Endurance also helps you in physically draining tasks such as driving or engaging in "
     "hand-to-hand combat.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        "
     "Survival[colour='FF000000'][font='Journal-16']\n \n"},
    {3, "Agility",
     "[colour='FF000000']   Agility is your character's ability to put force into motion. It directly affects "
     "your attack speed with both ranged and melee weapons and will shorten the reload time of your weapons. "
     "Your agility will also help you dodge enemy attacks.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        Unarmed\n        Melee\n        Small "
     "arms\n        Rifles\n        Explosives\n        Mechanical[colour='FF000000'][font='Journal-16']\n \n"},
    {4, "Accuracy",
     "[colour='FF000000']    A warrior's bravery is only as strong as his ability to quickly and efficiently "
     "place his weapon's sights on target and fire rounds into his enemy's body. Better accuracy will increase "
     "the number of rounds that will hit your targets and your ability to inflict critical damage. Accuracy has  "
     "a negligible effect on taping up wounds and throwing grenades and flares.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        Small arms\n        Rifles\n        "
     "Heavy weapons\n        Medical\n        Explosives[colour='FF000000'][font='Journal-16']\n \n"},
    {5, "Charisma",
     "[colour='FF000000']    Strong charisma helps you issue orders on the battlefield and negotiate for better "
     "prices when bartering with merchants.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        "
     "Leadership[colour='FF000000'][font='Journal-16']\n \n"},
    {6, "Intelligence",
     "[colour='FF000000']    Intelligence is crucial for a team leader. Intelligence enables you to better "
     "control your team on the battlefield,  heal the wounded and learn doctrine. Higher intelligence will also "
     "enable you to negotiate for better prices when bartering with merchants.[colour='FF000000']\n \n",
     "Affected skills:[colour='FF004080'][font='Journal-16Bold']\n        Medical\n        Leadership\n        "
     "Mechanical\n        Survival[colour='FF000000'][font='Journal-16']\n \n"},
};

/// A skill: its title, what it does and the attributes that feed it, one per line.
struct SSkillInfoPage
{
    // Must be a code that GetSkill knows as well, since SkillPageText needs both the row and the
    // record's skill.
    int kind;
    const char* title;
    const char* description;
    // The first name carries no indent because SkillPageText puts kInfoIndent before it; each
    // further name brings its own eight spaces after the line break.
    const char* attributes;
};

const SSkillInfoPage kSkillInfoPages[] = {
    {101, "Melee",
     "[colour='FF000000']    Melee indicates how well you can fight with blunt objects, knives, axes, swords and "
     "other weapons of opportunity.[colour='FF000000']\n \n",
     "Strength\n        Agility"},
    {102, "Unarmed",
     "[colour='FF000000']    Unarmed indicates your ability to fight with nothing but the body God gave "
     "you.[colour='FF000000']\n \n",
     "Strength\n        Agility"},
    {103, "Small arms",
     "[colour='FF000000']    Small arms indicates how well you can handle lower caliber weapons like pistols and "
     "sub-machine guns.[colour='FF000000']\n \n",
     "Accuracy\n        Agility"},
    {104, "Rifles",
     "[colour='FF000000']    Rifles indicates your ability to lay rounds on target with higher caliber weapons "
     "like rifles and shotguns.[colour='FF000000']\n \n",
     "Accuracy\n        Agility"},
    {105, "Heavy weapons",
     "[colour='FF000000']    Heavy weapons indicates your ability to handle the more exotic weapons like "
     "flamethrowers, bazookas and machine guns.[colour='FF000000']\n \n",
     "Accuracy\n        Strength"},
    {106, "Medical",
     "[colour='FF000000']    Medical indicates your ability to heal the wounded.[colour='FF000000']\n \n",
     "Intelligence\n        Accuracy"},
    {107, "Explosives",
     "[colour='FF000000']    Explosives indicates how well you can manage the things that go "
     "'boom.[colour='FF000000']'\n \n",
     "Strength\n        Agility\n        Accuracy"},
    {108, "Mechanical",
     "[colour='FF000000']    Mechanical indicates how well you can operate and maintain motor-transport and "
     "repair the weapons in your arsenal.[colour='FF000000']\n \n",
     "Agility\n        Intelligence"},
    {109, "Leadership",
     "[colour='FF000000']    Your leadership skill will indicate how many fighters you may have under your "
     "command.[colour='FF000000']\n \n",
     "Charisma\n        Intelligence"},
    {110, "Survival",
     "[colour='FF000000']    Survival description... [colour='FF000000']\n \n",
     "Endurance\n        Intelligence"},
};

// Taking the array by reference lets its length be deduced, so one search serves both tables and a
// new row needs no count changed.
template <class Page, std::size_t Count>
const Page* FindInfoPage(const Page (&pages)[Count], int kind)
{
    for (const Page& page : pages)
        if (page.kind == kind)
            return &page;
    // Null for a code without a row; callers must test it before reading the page.
    return nullptr;
}

/// How the level with modifiers differs from the base: "", " (+2)" or " (-2)".
std::string LevelDifferenceText(int base, int level)
{
    if (level == base)
        return std::string();
    // A gain needs its plus sign written out, while a negative number brings its own minus: base 5
    // and level 7 give 2 and " (+2)", base 5 and level 3 give -2 and " (-2)".
    const int difference = level - base;
    return difference >= 1 ? " (+" + IntToString(difference) + ")" : " (" + IntToString(difference) + ")";
}

/// The levels and experience paragraph; experience is shown in whole points, cut toward zero.
std::string InfoLevelsText(int base, int level, float experience, float next)
{
    // The first literal is made a std::string because two character pointers cannot be added. With
    // base 5, level 7, experience 149.9 and next 200, the values read "5", "7 (+2)" and "149 /
    // 200".
    return std::string("[colour='FF000000']Base level:  ") + kInfoValueOn + IntToString(base) + kInfoValueOff +
           "\nLevel (with modifiers):  " + kInfoValueOn + IntToString(level) + LevelDifferenceText(base, level) +
           kInfoValueOff + "\nExperience:  " + kInfoValueOn + IntToString(static_cast<int>(std::trunc(experience))) +
           " / " + IntToString(static_cast<int>(std::trunc(next))) + kInfoValueOff + "\n \n";
}

/// The names of the member's doctrines whose effects the record applied to
/// the attribute or skill: its flat entries, then its percent entries, one
/// indented name per line; an entry whose doctrine the member no longer has is left out.
std::string AppliedDoctrineNames(const CUnitRpgManager& record, const CRPGModifierLists& lists)
{
    // One string collects both lists without looking for repeats, so a doctrine with a flat and a
    // percent entry is named twice.
    std::string names;
    for (const CRPGModifierList* list : {&lists.FlatModifiers(), &lists.PercentModifiers()})
        for (int index = 0; index < list->Count(); ++index)
        {
            // A modifier's key is the id by which the record finds the doctrine that caused it.
            const CDoctrine* doctrine = record.FindDoctrine(static_cast<int>(list->At(index)->key));
            if (doctrine == nullptr)
                continue;
            // The break goes before a name, not after it, so the text never ends in an empty line.
            // Testing the text instead of the index keeps this right when entries are skipped and
            // when the second list begins.
            if (!names.empty())
                names += "\n";
            names += kInfoIndent + doctrine->GetName();
        }
    // "None" also stands when the lists have entries but no doctrine was found for them.
    return names.empty() ? std::string(kInfoIndent) + "None" : names;
}

std::string AppliedDoctrinesParagraph(const char* subject, const std::string& names)
{
    // The value style opens before the line break and covers the whole list; the names must arrive
    // already indented, as AppliedDoctrineNames returns them.
    return std::string("Doctrines applied to this ") + subject + ":" + kInfoValueOn + "\n" + names + kInfoValueOff +
           "\n \n";
}

/// The attribute's page text, or "" for a code of no attribute (the title then stays empty too).
std::string AttributePageText(CUnitRpgManager& record, int kind, std::string& title)
{
    const SAttributeInfoPage* page = FindInfoPage(kAttributeInfoPages, kind);
    const CRPGBaseLevel* attribute = record.GetPrimaryAttribute(kind);
    if (page == nullptr || attribute == nullptr)
        return std::string();
    // Set after both lookups have succeeded, because ShowAttributeInfo takes a title that is not
    // empty as leave to replace the shown text.
    title = page->title;
    std::string text = page->description;
    // In the record, level is the base and value is the level with modifiers. Swapping them would
    // show a gain as a loss.
    text += InfoLevelsText(attribute->level, attribute->value, attribute->experience, attribute->nextThreshold);
    text += page->affectedSkills;
    // The bonus note after this paragraph goes by the base level alone: 9 and 19 both leave 9 when
    // divided by ten, so the next level is 10 or 20. A base of 9 that modifiers raise to 12 still
    // gets the note.
    text += AppliedDoctrinesParagraph("attribute", AppliedDoctrineNames(record, *attribute));
    // The level being earned now is a bonus level.
    if (attribute->level % 10 == 9)
        text += kInfoBonusLevelNote;
    return text;
}

/// The skill's page text, or "" for a code of no skill (the title then stays empty too).
std::string SkillPageText(CUnitRpgManager& record, int kind, std::string& title)
{
    // Follows the same contract as AttributePageText, but adds a rank line and the feeding
    // attributes and has no bonus level note.
    const SSkillInfoPage* page = FindInfoPage(kSkillInfoPages, kind);
    const CRPGSkill* skill = record.GetSkill(kind);
    if (page == nullptr || skill == nullptr)
        return std::string();
    title = page->title;
    std::string text = page->description;
    text += std::string("[colour='FF000000']Rank: ") + kInfoValueOn + CUnitRpgManager::DoctrineRankName(skill->rank) +
            kInfoValueOff + "\n";
    text += InfoLevelsText(skill->level, skill->value, skill->experience, skill->nextThreshold);
    // For Melee this gives the heading, then "Strength" and "Agility" on lines of their own,
    // equally indented.
    text += std::string("Attributes that affect this skill:") + kInfoValueOn + "\n" + kInfoIndent + page->attributes +
            kInfoValueOff + "\n \n";
    // An attribute and a skill can both be passed as CRPGModifierLists, so one function names the
    // doctrines of either.
    text += AppliedDoctrinesParagraph("skill", AppliedDoctrineNames(record, *skill));
    return text;
}

/// Shows and activates the page window of that name where the layout has it.
void OpenInfoPage(TorvaneApi::IGUIInterface* gui, const char* name)
{
    // A layout without the window is no error: nothing opens and the caller carries on.
    if (TorvaneApi::IGUIWindow* page = FindCharacterWindow(gui, name))
    {
        page->Show();
        page->Activate();
    }
}

}

// Returns the selected member, or null when there is none and nothing was touched. A result that
// is not null does not promise that the page was shown, since a missing window is simply passed
// over.
CBaseUnit* CCharacterGUI::ShowAttributeInfo(int attribute)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return nullptr;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    // Named so that it lives until the function returns; an unnamed temporary would end at this
    // semicolon, before the windows are used.
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (doctrineList != nullptr)
    {
        // The remembered item is dropped together with the list's selection, so the next
        // OnDoctrineListSelection has no previous item to repaint.
        doctrineList->ClearAllSelections();
        selectedDoctrineItem = nullptr;
    }
    OpenInfoPage(gui, "CharacterWindowInfo");
    if (infoText != nullptr)
    {
        infoText->Show();
        StyleInfoText(*infoText);
    }
    std::string title;
    // The text is built even without infoText, because the title window below needs the title this
    // call fills in.
    const std::string text = AttributePageText(member->GetRpgRecord(), attribute, title);
    if (!title.empty() && infoText != nullptr)
        infoText->SetText(text);
    // Reached for an unknown code too, with an empty title, while the body text stays untouched.
    if (TorvaneApi::IGUIWindow* titleWindow = FindCharacterWindow(gui, "CharInfoTitle"))
        CentreInfoTitle(*titleWindow, title);
    return member;
}

// Works like ShowAttributeInfo, but also records the skill and looks its text window up by name
// instead of using a stored link.
CBaseUnit* CCharacterGUI::ShowSkillInfo(int skill)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return nullptr;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (doctrineList != nullptr)
    {
        doctrineList->ClearAllSelections();
        selectedDoctrineItem = nullptr;
    }
    // RefreshSkillBonuses takes no argument, so the new skill is stored before the call; the code
    // is not checked against the table first.
    shownSkill = skill;
    RefreshSkillBonuses();
    OpenInfoPage(gui, "CharacterWindowInfoSkills");
    TorvaneApi::IGUIWindow* textWindow = FindCharacterWindow(gui, "ChInfoSkill");
    // Leaving here skips the title as well, but the selection is already cleared, shownSkill set
    // and the page opened.
    if (textWindow == nullptr)
        return member;
    textWindow->Show();
    StyleInfoText(*textWindow);
    std::string title;
    const std::string text = SkillPageText(member->GetRpgRecord(), skill, title);
    // A code of no skill leaves the text as it was.
    if (!title.empty())
        textWindow->SetText(text);
    if (TorvaneApi::IGUIWindow* titleWindow = FindCharacterWindow(gui, "CharInfoTitleSkill"))
        CentreInfoTitle(*titleWindow, title);
    return member;
}

// Moves the list's highlight to the newly selected doctrine and shows its details; without a
// member, a list or a selected item it changes nothing.
void CCharacterGUI::OnDoctrineListSelection()
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr || doctrineList == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    TorvaneApi::IGUIListboxItem* selected = doctrineList->GetFirstSelectedItem();
    if (selected == nullptr)
        return;
    const CUnitRpgManager& record = member->GetRpgRecord();
    // The old item is repainted before the new one is coloured. If the same item is selected
    // again, it is first painted as unselected and then as selected, so it ends up highlighted;
    // the reverse order would leave it plain.
    if (selectedDoctrineItem != nullptr)
        if (const CDoctrine* previous = record.FindDoctrine(static_cast<int>(selectedDoctrineItem->GetID())))
            ColourDoctrineItem(selectedDoctrineItem, previous->level, false, previous->active);
    // An item's ID is its doctrine's key in the member's record, so the list must have been filled
    // from that same member.
    CDoctrine* doctrine = record.FindDoctrine(static_cast<int>(selected->GetID()));
    if (doctrine == nullptr)
        return;
    ColourDoctrineItem(selected, doctrine->level, true, doctrine->active);
    ShowDoctrineDetails(doctrine);
    // This pointer is kept between calls and read by the next selection, so it must be reset
    // before its item goes away.
    selectedDoctrineItem = selected;
}

}
