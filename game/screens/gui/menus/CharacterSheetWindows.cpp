// The character sheet's windows handed to the character window record
// (name, level, experience bar, the sixteen base levels and skills with
// their bars and level texts, the doctrine list, the secondary attributes,
// the doctrine choice dialog), and the fonts of the title and text windows
// of several screens. The record fills the windows for the selected party
// member; this section only hands them over and dresses them.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include "game/screens/character/CharacterGUI.h"

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterSheetWindowParts
{

using TorvaneApi::IGUIWindow;

/// The record the section hands its windows to.
const char* const kRecord = "character";

/// A window and the font it gets.
struct SFontRow
{
    const char* window;
    const char* font;
};

// Fonts as the game's font files name them.
const SFontRow kFonts[] = {
    {"ChAttributes", "LvlHealth"},         {"ChSkills", "LvlHealth"},
    {"ChDoctrines", "LvlHealth"},          {"ChStats", "LvlHealth"},
    {"InvEquip", "LvlHealth"},             {"InvName", "LvlHealth"},
    {"NPCTradeName", "LvlHealth"},         {"CharInfoTitle", "Logbook-20Bold"},
    {"CharInfoTitleSkill", "Logbook-20Bold"}, {"CharInfoTitleDoctrine", "Logbook-20Bold"},
    {"CharInfoTitleBonuses", "Logbook-20Bold"}, {"HelpTitle", "Logbook-20"},
    {"DocOpTitle", "Marquee"},             {"NPCDialogTitle", "LvlHealth"},
    {"QuestRewTitle", "Logbook-20"},
};

/// Hands the window of that name to the record and gives it back.
IGUIWindow* Hand(CMenuSteps& steps, const std::string& name)
{
    IGUIWindow* window = steps.Window(name);
    steps.Keep(kRecord, name, window);
    return window;
}

void Fonts(CMenuSteps& steps)
{
    for (const SFontRow& row : kFonts)
        steps.Window(row.window)->SetFont(row.font);
    steps.Window("ActionText")->SetFont("Marquee");
    // The confirmation's question reads dark on the popup, from its top.
    if (IGUIWindow* action = steps.WindowIfPresent("ActionText"))
    {
        action->SetPropertyValue("TextColours", "FF494137");
        action->SetPropertyValue("FrameEnabled", "False");
        action->SetPropertyValue("BackgroundEnabled", "False");
        action->SetPropertyValue("VertFormatting", "TopAligned");
    }
    IGUIWindow* help = steps.Window("HelpText");
    CMenuSteps::Look(help, "Dedaro/ClearMultiLineEditbox");
    help->SetFont("Logbook-16");
}

void SheetTexts(CMenuSteps& steps)
{
    CMenuSteps::Look(Hand(steps, "ChExperiencePrg"), "Dedaro/CharacterSheet/LevelUpProgressBar");
    CMenuSteps::Look(Hand(steps, "ChDoctrinesList"), "Dedaro/Listbox");
    Hand(steps, "ChSecondaryAttributes");
    Hand(steps, "ChSecondaryAttributesAlt");
    Hand(steps, "ChInfo")->SetFont("Logbook-16");
    Hand(steps, "ChAttributes");
    Hand(steps, "ChSkills");
    Hand(steps, "ChDoctrines");
}

void Rows(CMenuSteps& steps)
{
    for (const char* name : CCharacterGUI::kRowNames)
        Hand(steps, name);
    for (const char* name : CCharacterGUI::kRowNames)
        CMenuSteps::Look(Hand(steps, std::string(name) + "Prg"), "Dedaro/CharacterSheet/SkillsProgressBar");
    for (const char* name : CCharacterGUI::kRowNames)
        Hand(steps, std::string(name) + "Lvl");
}

void DoctrineChoice(CMenuSteps& steps)
{
    if (IGUIWindow* skillBonuses = steps.WindowIfPresent("ChSkillBonusWnd"))
        steps.Centre(skillBonuses);
    IGUIWindow* options = steps.Window("DoctrineOptions");
    steps.Centre(options);
    CMenuSteps::Look(options, "Dedaro/ChooseDoctrineSheet/FrameWindow");
    CMenuSteps::SwitchOff(options, {"Frame", "Roll_up", "Close_button"});
    for (const char* name : {"DoctrineOptions", "DocOption1", "DocOption2", "DocOption3"})
        Hand(steps, name);
}

}

void BuildCharacterSheetWindows(CMenuBuild& build)
{
    using namespace CharacterSheetWindowParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        Hand(steps, "ChName");
        Hand(steps, "ChLevel");
        Fonts(steps);
        SheetTexts(steps);
        Rows(steps);
        DoctrineChoice(steps);
    });
}

}
