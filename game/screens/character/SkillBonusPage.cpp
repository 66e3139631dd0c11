// The skills page's five skill-bonus slots and the marks on the skills.
//
// A skill bonus is a doctrine set up as one ("Use_as_skill_bonus" 1) for one
// skill ("Related_skill"). The slots show the shown skill's bonuses by the
// player level they open at ("Min_player_level"), lowest first; each slot
// shows its doctrine's icon, a border coloured by its state, a rank image
// and a tooltip that says whether the doctrine is learned, active,
// upgradeable or learnable. A pulse draws the eye to what can be learned or
// upgraded now. Independently of the page shown, every skill with a bonus
// the member can learn now gets a pulsing border on the sheet.
//
// Whether a doctrine is learned, upgradeable or learnable is asked of the
// member's role-playing record, never decided here.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineAlias.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIWindow;
using TorvaneApi::IRpgSettingsDoctrine;

/// How many skill-bonus slots the skills page has.
const int kSlotCount = 5;
/// The pulse of slot 1; slots 2 .. 5 follow it.
const std::size_t kFirstSlotPulse = 10;
/// A minimum player level no candidate reaches: the walk's starting best.
const int kNoCandidateLevel = 1000;

const char* const kActiveLine = "\n \n[font='Journal-16Bold'][colour='FF004080']This doctrine is active"
                                "[font='Journal-16'][colour='FF000000']";
const char* const kInactiveLine = "\n \n[font='Journal-16Bold'][colour='FFFF0000']This doctrine is not active"
                                  "[font='Journal-16'][colour='FF000000']";
const char* const kUpgradeableLine = "\n \n[font='Journal-16Bold'][colour='FF004080'](This doctrine is upgradeable)"
                                     "[font='Journal-16'][colour='FF000000']\n \n(Click for more info)";
const char* const kInfoLine = "\n \n(Click for more info)";
const char* const kPrerequisiteLine = "\n \n[font='Journal-16Bold'][colour='FFFF0000'](You don't meet the "
                                      "prerequisite)[font='Journal-16'][colour='FF000000']";
const char* const kLearnLine = "\n \n[font='Journal-16Bold'][colour='FF004080'](Click to learn this doctrine)"
                               "[font='Journal-16'][colour='FF000000']";

const char* const kNoSettingIcon = "set:Dedaro_Inventory image:Doctrine";
const char* const kActiveBorder = "set:Dedaro_Windows image:BlueSelection";
const char* const kInactiveBorder = "set:Dedaro_Windows image:RedSelection";
const char* const kLearnableBorder = "set:Dedaro_Windows image:GreenSelection";
/// The rank images of doctrine levels 2, 3 and 4.
const char* const kRankImages[] = {"set:Dedaro_Inventory_Icons image:ItemRank2",
                                   "set:Dedaro_Inventory_Icons image:ItemRank3",
                                   "set:Dedaro_Inventory_Icons image:ItemRank4"};

/// One skill's border on the sheet and its pulse.
struct SSkillMark
{
    int skill;
    const char* border;
    std::size_t pulse;
    bool mainCharacterOnly; ///< only the main character is shown this skill's bonuses as learnable
};

const SSkillMark kSkillMarks[] = {
    {RPG_MELEE, "MainCharacter_Melee_Border", 0, false},
    {RPG_UNARMED, "MainCharacter_Unarmed_Border", 1, false},
    {RPG_SMALL_ARMS, "MainCharacter_SmallArms_Border", 2, false},
    {RPG_RIFLES, "MainCharacter_Rifles_Border", 3, false},
    {RPG_HEAVY_WEAPONS, "MainCharacter_HW_Border", 4, false},
    {RPG_MEDICAL, "MainCharacter_Medical_Border", 6, false},
    {RPG_EXPLOSIVES, "MainCharacter_Explosives_Border", 5, true},
    {RPG_MECHANICAL, "MainCharacter_Mechanical_Border", 7, false},
    {RPG_LEADERSHIP, "MainCharacter_Leadership_Border", 8, true},
    {RPG_SURVIVAL, "MainCharacter_Survival_Border", 9, true},
};

/// A skill bonus that may get a slot during one refresh.
struct CSkillBonusCandidate
{
    std::string name;   ///< the setting's "Name"
    int minPlayerLevel; ///< its "Min_player_level"
};

/// The candidate with the lowest level above `lastLevel` (the earliest of
/// equal ones), or "" when none is; `lastLevel` becomes that level
/// (kNoCandidateLevel when none). So a level already shown is never shown
/// again, and levels from kNoCandidateLevel on never are.
std::string NextSkillBonusCandidate(const std::vector<CSkillBonusCandidate>& candidates, int& lastLevel)
{
    int bestLevel = kNoCandidateLevel;
    std::string name;
    for (const CSkillBonusCandidate& candidate : candidates)
        if (candidate.minPlayerLevel > lastLevel && candidate.minPlayerLevel < bestLevel)
        {
            name = candidate.name;
            bestLevel = candidate.minPlayerLevel;
        }
    lastLevel = bestLevel;
    return name;
}

CRpgGameSettings& Settings() { return RpgGame().GetTemplates().GetGameSettings(); }

/// Whether the setting is a skill bonus of `skill`.
bool IsSkillBonusOf(IRpgSettingsDoctrine& setting, int skill)
{
    return setting.GetPropertyValueAsInt("Use_as_skill_bonus") == 1 &&
           setting.GetPropertyValueAsInt("Related_skill") == skill;
}

/// Starts the pulse that marks a slot whose doctrine can be learned or upgraded now.
void StartSlotPulse(CGUIFader& pulse, IGUIWindow* icon)
{
    pulse.Stop();
    pulse.Start(icon, 0.5f, 0.8f, -1, 0.05f);
}

/// The windows of one skill-bonus slot, each null where the layout lacks it.
struct SSlotWindows
{
    IGUIWindow* border;
    IGUIWindow* icon;
    IGUIWindow* rank;
};

SSlotWindows SlotWindows(TorvaneApi::IGUIInterface* gui, int slot)
{
    const std::string number = std::to_string(slot);
    return {FindCharacterWindow(gui, "SkillBonus" + number + "_Border"),
            FindCharacterWindow(gui, "SkillBonusImg_" + number), FindCharacterWindow(gui, "SkillBonusRank_" + number)};
}

/// Shows the rank image of the doctrine setting `name`: hidden for the first
/// rank, an unknown level or a missing setting.
void ShowRankImage(IGUIWindow& rank, const std::string& name)
{
    IRpgSettingsDoctrine* setting = Settings().FindDoctrine(name);
    const int level = setting != nullptr ? setting->GetPropertyValueAsInt("Doctrine_level") : 1;
    if (level < 2 || level > 4)
    {
        rank.Hide();
        return;
    }
    rank.SetPropertyValue("Image", kRankImages[level - 2]);
    rank.Show();
}

/// Fills slot `slot` (1 .. 5) for the skill bonus `name` of the member's
/// record: the icon, the border, the pulse and the rank image. `name`
/// becomes the highest rank the member learned of it and `level` that rank's
/// "Doctrine_level"; the result is the slot's tooltip.
std::string FillSkillBonusSlot(CCharacterGUI& window, TorvaneApi::IGUIInterface* gui, CUnitRpgManager& record,
                               int slot, std::string& name, std::int32_t& level)
{
    CGUIFader& pulse = window.skillPulses[kFirstSlotPulse + static_cast<std::size_t>(slot - 1)];
    const SSlotWindows windows = SlotWindows(gui, slot);
    std::string text = DoctrineTooltipText(name, true);
    if (windows.border != nullptr)
        windows.border->Hide();
    pulse.Stop();

    IRpgSettingsDoctrine* setting = Settings().FindDoctrine(name);
    if (windows.icon != nullptr)
    {
        windows.icon->SetAlpha(0.3f);
        windows.icon->SetPropertyValue("Image", setting != nullptr ? setting->GetPropertyValue("Icon") : kNoSettingIcon);
    }

    CDoctrine* doctrine = record.FindDoctrineByName(name);
    if (doctrine == nullptr)
    {
        int cost = 0;
        if (!record.MeetsDoctrinePrerequisites(name, cost))
            return text + kPrerequisiteLine;
        if (windows.border != nullptr)
            windows.border->SetPropertyValue("Image", kLearnableBorder);
        StartSlotPulse(pulse, windows.icon);
        if (windows.border != nullptr)
            windows.border->Show();
        return text + kLearnLine;
    }

    // A learned doctrine is shown by the highest rank learned of it.
    text = window.DescribeDoctrine(name);
    while (doctrine->superseded)
    {
        const std::string nextRank = NextRankDoctrineName(doctrine->name);
        // An empty rank name names no doctrine: without this a doctrine of
        // an empty name would find itself again and again.
        CDoctrine* next = nextRank.empty() ? nullptr : record.FindDoctrineByName(nextRank);
        if (next == nullptr)
            break;
        name = nextRank;
        doctrine = next;
        setting = Settings().FindDoctrine(nextRank);
        if (setting != nullptr)
            text = window.DescribeDoctrine(nextRank);
    }
    if (setting != nullptr)
        level = setting->GetPropertyValueAsInt("Doctrine_level");

    const std::string nextRank = NextRankDoctrineName(name);
    int cost = 0;
    const bool upgradeable = !nextRank.empty() && record.MeetsDoctrinePrerequisites(nextRank, cost);
    if (upgradeable)
    {
        StartSlotPulse(pulse, windows.icon);
        if (windows.border != nullptr)
            windows.border->Show();
    }
    if (windows.icon != nullptr)
        windows.icon->SetAlpha(1.0f);
    text += doctrine->active ? kActiveLine : kInactiveLine;
    if (windows.border != nullptr)
        windows.border->SetPropertyValue("Image", doctrine->active ? kActiveBorder : kInactiveBorder);
    if (upgradeable)
        text += kUpgradeableLine;
    else
    {
        pulse.Stop();
        if (windows.border != nullptr)
            windows.border->Show();
        text += kInfoLine;
    }
    if (windows.rank != nullptr)
        ShowRankImage(*windows.rank, name);
    return text;
}

}

void CCharacterGUI::RefreshSkillBonuses()
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    CRpgGameSettings& settings = Settings();
    if (settings.GetDoctrineCount() == 0)
        return;
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    CUnitRpgManager& record = member->GetRpgRecord();

    // Each bonus enters by its first rank; the slot then shows the highest rank learned.
    std::vector<CSkillBonusCandidate> candidates;
    for (int index = 0; index < settings.GetDoctrineCount(); ++index)
    {
        IRpgSettingsDoctrine* setting = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (setting != nullptr && IsSkillBonusOf(*setting, shownSkill) &&
            setting->GetPropertyValueAsInt("Doctrine_level") == 1)
            candidates.push_back({setting->GetPropertyValue("Name"), setting->GetPropertyValueAsInt("Min_player_level")});
    }
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (IGUIWindow* rank = FindCharacterWindow(gui, "SkillBonusRank_" + std::to_string(slot)))
            rank->Hide();

    skillBonusSlots.clear();
    int lastLevel = -1;
    for (int slot = 1; slot <= kSlotCount; ++slot)
    {
        std::pair<std::string, std::int32_t> entry(std::string(), 1);
        if (IGUIWindow* slotWindow = FindCharacterWindow(gui, "ChSkillBonus" + std::to_string(slot)))
        {
            std::string name = NextSkillBonusCandidate(candidates, lastLevel);
            if (name.empty())
            {
                slotWindow->SetTooltipText("N/A");
                slotWindow->Hide();
            }
            else
            {
                slotWindow->SetTooltipText(FillSkillBonusSlot(*this, gui, record, slot, name, entry.second));
                slotWindow->Show();
                entry.first = GetDoctrineAlias(name);
            }
        }
        skillBonusSlots.push_back(entry);
    }
}

void CCharacterGUI::MarkLearnableSkillBonus(int skill)
{
    const SSkillMark* mark = nullptr;
    for (const SSkillMark& candidate : kSkillMarks)
        if (candidate.skill == skill)
            mark = &candidate;
    if (mark == nullptr)
        return;
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    CRpgGameSettings& settings = Settings();
    CUnitRpgManager& record = member->GetRpgRecord();
    bool learnable = false;
    for (int index = 0; index < settings.GetDoctrineCount() && !learnable; ++index)
    {
        IRpgSettingsDoctrine* setting = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (setting == nullptr || !IsSkillBonusOf(*setting, skill))
            continue;
        const std::string name = setting->GetPropertyValue("Name");
        int cost = 0;
        learnable = record.FindDoctrineByName(name) == nullptr && record.MeetsDoctrinePrerequisites(name, cost);
    }
    if (!learnable)
        return;

    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    IGUIWindow* border = FindCharacterWindow(gui, mark->border);
    CGUIFader& pulse = skillPulses[mark->pulse];
    pulse.Stop();
    if (mark->mainCharacterOnly && member->GetTypeName() != "MainCharacterUnit")
    {
        if (border != nullptr)
            border->Hide();
        return;
    }
    pulse.Start(border, 0.6f, 0.6f, -1, 0.3f);
    if (border != nullptr)
        border->Show();
}

}
