// The doctrines window brought up to the selected party member: the
// research points over each list, and each row's state. A learned row
// names the highest rank the member holds and says whether it can be
// upgraded (a pulsing icon) or whether it is in effect (its frame's
// colour); a row not learned is dimmed, and a skill-bonus row the member
// could learn now pulses to invite the click.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIWindow;

/// The texts that show the member's research points, one over each list.
const char* const kResearchPointTexts[] = {"Doc_Lvl_BP", "Doc_Misc_BP", "Doc_Skill_BP", "Doc_Support_BP"};

const char* const kActiveFrame = "set:Dedaro_Windows image:BlueSelection";
const char* const kInactiveFrame = "set:Dedaro_Windows image:RedSelection";

/// How a row's icon pulses while it offers something to do.
constexpr float kRowFadeOutSeconds = 0.5f;
constexpr float kRowFadeInSeconds = 0.8f;
constexpr float kRowMinimumAlpha = 0.05f;
/// The icon alpha of a doctrine the member has not learned.
constexpr float kNotLearnedAlpha = 0.3f;

/// The rank image of a row's doctrine level; "" for a level without one.
std::string EntryRankImage(int level)
{
    switch (level)
    {
    case 2: return "set:Dedaro_Inventory_Icons image:ItemRank2";
    case 3: return "set:Dedaro_Inventory_Icons image:ItemRank3";
    default: return std::string();
    }
}

void StartRowPulse(CDoctrineWindowRow& row, IGUIWindow* icon)
{
    row.pulse.Start(icon, kRowFadeOutSeconds, kRowFadeInSeconds, -1, kRowMinimumAlpha);
}

}

void CCharacterGUI::RefreshDoctrineEntries()
{
    HideDoctrineEntries();
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    CUnitRpgManager& record = member->GetRpgRecord();
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);

    // The name the player knows the member by, as the sheet's title shows it.
    const std::string points = "[font='Journal-16Bold'][colour='FF004080']" + member->GetUnitName() +
                               "[font='Journal-16'][colour='FF000000'] has [font='Journal-16Bold'][colour='FF004080']" +
                               std::to_string(record.researchPoints) +
                               "[font='Journal-16'][colour='FF000000'] research points";
    for (const char* name : kResearchPointTexts)
        if (IGUIWindow* window = FindCharacterWindow(gui, name))
            window->SetText(points);

    for (std::vector<CDoctrineWindowRow>* rows : {&levelUpDoctrines, &lootDoctrines, &skillDoctrines})
        for (CDoctrineWindowRow& row : *rows)
        {
            IGUIWindow* highlight = FindCharacterWindow(gui, row.highlightWindow);
            IGUIWindow* rowWindow = FindCharacterWindow(gui, row.entryWindow);
            IGUIWindow* icon = FindCharacterWindow(gui, row.imageWindow);
            if (highlight != nullptr)
                highlight->Hide();
            CDoctrine* learned = record.FindDoctrineByName(row.entryName);
            row.learnedDoctrine = learned;
            if (learned == nullptr)
            {
                row.entryTooltip = DoctrineTooltipText(row.entryName, true);
                if (rowWindow != nullptr)
                    rowWindow->SetTooltipText(row.entryTooltip);
                if (icon != nullptr)
                    icon->SetAlpha(kNotLearnedAlpha);
                int cost = 0;
                if (rows == &skillDoctrines && record.MeetsDoctrinePrerequisites(row.entryName, cost))
                {
                    if (rowWindow != nullptr)
                        rowWindow->SetTooltipText(row.entryTooltip + "\n \n(Click to learn skill bonus doctrine)");
                    StartRowPulse(row, icon);
                    if (highlight != nullptr)
                        highlight->Show();
                }
                continue;
            }

            // Up the ranks the member learned: the row shows the highest.
            while (learned != nullptr && learned->superseded)
            {
                const std::string next = NextRankDoctrineName(learned->name);
                learned = next.empty() ? nullptr : record.FindDoctrineByName(next);
                row.learnedDoctrine = learned;
                if (learned == nullptr)
                    break;
                row.entryName = next;
                if (settings.FindDoctrine(next) != nullptr)
                {
                    row.entryTooltip = DoctrineTooltipText(next, false);
                    if (rowWindow != nullptr)
                        rowWindow->SetTooltipText(row.entryTooltip);
                }
            }
            // A superseded rank whose successor the member lacks leaves the row as it was.
            if (learned == nullptr)
                continue;

            if (rowWindow != nullptr)
            {
                row.entryTooltip = DoctrineTooltipText(row.entryName, false);
                rowWindow->SetTooltipText(row.entryTooltip);
                rowWindow->Enable();
                const std::string next = NextRankDoctrineName(row.entryName);
                bool upgradeable = false;
                if (!next.empty())
                {
                    int cost = 0;
                    upgradeable = record.MeetsDoctrinePrerequisites(next, cost);
                    if (upgradeable)
                        rowWindow->SetTooltipText(row.entryTooltip +
                                                  "\n \n[font='Journal-16Bold'][colour='FF004080'](This doctrine is "
                                                  "upgradeable)[font='Journal-16'][colour='FF000000']\n \n(Click for "
                                                  "more info)");
                    upgradeDoctrineName = next;
                }
                const char* frame = learned->active ? kActiveFrame : kInactiveFrame;
                if (upgradeable)
                {
                    if (highlight != nullptr)
                        highlight->SetPropertyValue("Image", frame);
                    StartRowPulse(row, icon);
                    if (highlight != nullptr)
                        highlight->Show();
                }
                else
                {
                    if (icon != nullptr)
                        icon->SetAlpha(1.0f);
                    std::string tooltip = row.entryTooltip;
                    tooltip += learned->active ? "\n \n[font='Journal-16Bold'][colour='FF004080']This doctrine is "
                                                 "active[font='Journal-16'][colour='FF000000']"
                                               : "\n \n[font='Journal-16Bold'][colour='FFFF0000']This doctrine is "
                                                 "not active[font='Journal-16'][colour='FF000000']";
                    if (highlight != nullptr)
                    {
                        highlight->SetPropertyValue("Image", frame);
                        highlight->Show();
                    }
                    tooltip += "\n \n(Click for more info)";
                    rowWindow->SetTooltipText(tooltip);
                }
            }
            if (icon != nullptr)
                icon->SetAlpha(1.0f);
            if (TorvaneApi::IRpgSettingsDoctrine* setting = settings.FindDoctrine(row.entryName))
            {
                const std::string image = EntryRankImage(setting->GetPropertyValueAsInt("Doctrine_level"));
                IGUIWindow* rank = image.empty() ? nullptr : FindCharacterWindow(gui, row.rankWindow);
                if (rank != nullptr)
                {
                    rank->SetPropertyValue("Image", image);
                    rank->Show();
                }
            }
        }

    if (IGUIWindow* pane = FindCharacterWindow(gui, "CharacterWindowInfoDoctrine"))
        pane->Hide();
}

}
