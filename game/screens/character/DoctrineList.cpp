// The character window's doctrine list and its filter, and the resets of
// the window's parts: the information panes, the skill-bonus window and
// the pulsing skill borders.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

const TorvaneApi::CColourValue kActiveText(0.66f, 0.66f, 1.0f, 1.0f);
const TorvaneApi::CColourValue kInactiveText(1.0f, 0.0f, 0.0f, 1.0f);
const TorvaneApi::CColourValue kUnselected(0.0f, 0.0f, 0.0f, 1.0f);
const TorvaneApi::CColourValue kSelected(1.0f, 1.0f, 1.0f, 1.0f);

/// The three filter boxes, in the order of their bits 1, 2 and 4.
const char* const kFilterBoxes[] = {"FilterDoctrinesLvlUpBtn", "FilterDoctrinesSkillBtn", "FilterDoctrinesMiscBtn"};

/// The borders the skill highlights draw, hidden when they are cleared.
const char* const kBorders[] = {
    "MainCharacter_Unarmed_Border",    "MainCharacter_Melee_Border",      "MainCharacter_SmallArms_Border",
    "MainCharacter_Rifles_Border",     "MainCharacter_HW_Border",         "MainCharacter_Explosives_Border",
    "MainCharacter_Mechanical_Border", "MainCharacter_Leadership_Border", "MainCharacter_Survival_Border",
    "MainCharacter_Medical_Border",    "SkillBonus1_Border",              "SkillBonus2_Border",
    "SkillBonus3_Border",              "SkillBonus4_Border",              "SkillBonus5_Border"};

/// Hides the window of that name where the layout has it.
void HideNamed(TorvaneApi::IGUIInterface* gui, const std::string& name)
{
    if (TorvaneApi::IGUIWindow* window = FindCharacterWindow(gui, name))
        window->Hide();
}

/// Whether the doctrine's setting puts it in the list under `filter`.
bool PassesFilter(TorvaneApi::IRpgSettingsDoctrine& setting, int filter)
{
    return (setting.GetPropertyValueAsInt("Use_at_levelup") != 0 && (filter & CCharacterGUI::kFilterLevelUp) != 0) ||
           (setting.GetPropertyValueAsInt("Use_as_skill_bonus") != 0 &&
            (filter & CCharacterGUI::kFilterSkillBonus) != 0) ||
           (setting.GetPropertyValueAsInt("Use_as_loot") != 0 && (filter & CCharacterGUI::kFilterLoot) != 0);
}

}

void CCharacterGUI::FillDoctrineList()
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    if (doctrineList != nullptr)
    {
        doctrineList->ClearAllSelections();
        selectedDoctrineItem = nullptr;
        doctrineList->ResetList();
    }
    const CUnitRpgManager& record = member->GetRpgRecord();
    for (int index = 0; index < record.GetDoctrineCount(); ++index)
    {
        const CDoctrine* doctrine = record.GetDoctrine(index);
        // A superseded rank is shown by the rank that replaced it.
        if (doctrine == nullptr || doctrine->superseded || doctrine->settings == nullptr)
            continue;
        if (PassesFilter(*doctrine->settings, doctrineFilter))
            AddDoctrineItem(doctrine->GetName(), doctrine->id, doctrine->level, doctrine->active);
    }
}

void CCharacterGUI::AddDoctrineItem(const std::string& name, int id, int level, bool active)
{
    if (doctrineList == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    if (TorvaneApi::IGUIListboxItem* item = doctrineList->AddItem(name, id))
        ColourDoctrineItem(item, level, false, active);
}

void CCharacterGUI::ColourDoctrineItem(TorvaneApi::IGUIListboxItem* item, int level, bool selected, bool active)
{
    if (item == nullptr || level < 1 || level > 4)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    item->SetTextColours(active ? kActiveText : kInactiveText);
    item->SetSelectionColours(selected ? kSelected : kUnselected);
    if (selected)
        item->SetSelectionBrushImage("SelectionImage", "SelectionItemImage");
}

void CCharacterGUI::SetDoctrineFilter(int filter)
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUICheckbox* boxes[3] = {};
    for (int index = 0; index < 3; ++index)
    {
        boxes[index] = dynamic_cast<TorvaneApi::IGUICheckbox*>(FindCharacterWindow(gui, kFilterBoxes[index]));
        // The filter is only taken while the window can show it.
        if (boxes[index] == nullptr)
            return;
    }
    doctrineFilter = filter;
    boxes[0]->SetSelected((filter & kFilterLevelUp) != 0);
    boxes[1]->SetSelected((filter & kFilterSkillBonus) != 0);
    boxes[2]->SetSelected((filter & kFilterLoot) != 0);
}

void CCharacterGUI::ClearSkillHighlights()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (CGUIFader& pulse : skillPulses)
        pulse.Stop();
    for (const char* border : kBorders)
        HideNamed(gui, border);
}

void CCharacterGUI::CloseInfoPane(int code)
{
    const char* pane = nullptr;
    switch (code)
    {
    case 299: pane = "CharacterWindowInfo"; break;
    case 398: pane = "CharacterWindowInfoSkills"; break;
    case 399: pane = "CharacterWindowInfoDoctrine"; break;
    case 1168: pane = "CharacterWindowInfoBonuses"; break;
    default: return;
    }
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    HideNamed(gui, pane);
}

void CCharacterGUI::ShowSkillBonusWindow()
{
    RefreshSkillBonuses();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (TorvaneApi::IGUIWindow* window = FindCharacterWindow(gui, "ChSkillBonusWnd"))
    {
        // Opened by a click on the sheet, which that click brought to the
        // front: the window must come before it, or its slots stay out of reach.
        window->Show();
        window->Activate();
    }
}

void CCharacterGUI::HideSkillBonusWindow()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    HideNamed(gui, "ChSkillBonusWnd");
}

}
