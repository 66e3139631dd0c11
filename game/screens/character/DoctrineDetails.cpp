// What the player reads about a doctrine: the summary every doctrine
// tooltip is built from (icon, title, rank, effects, activation
// conditions), and the doctrine pane of the character window, which shows
// one learned doctrine from the member's side with its description, whether
// it is in effect and the offer of its next rank.
//
// Texts are built as std::string, so a long alias, effect list or
// description is never cut.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineEntry.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <string>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IRpgSettingsDoctrine;

// Builds a doctrine's rich text from its settings and fills the windows of the doctrine pane with
// it. DescribeDoctrine and ShowDoctrineDetails each write their own opening lines and then let
// AppendDoctrineFacts add the shared part, with a wording table for the differences. The pane also
// asks DoctrineTooltipText for the next rank's tooltip, which leads back to DescribeDoctrine for
// that rank. ShowDoctrineDetails finishes the main text before it touches a window, and looks up
// each window by name, skipping those it does not find.
const char* const kDetailsIndent = "        ";
/// A doctrine type whose effects fire on a trigger condition.
constexpr int kTriggeredDoctrineType = 2;
/// A trigger type whose effects last for a time.
constexpr int kTimedTriggerType = 2;

/// The two places a doctrine is described in differ only in these pieces.
struct SDetailsWording
{
    const char* effectsHeading;   ///< the effects block as it starts
    const char* triggerOpening;   ///< before the trigger condition
    // Starts by resetting colour and font, since AppendDoctrineFacts leaves the bold value style
    // open after the percentage.
    const char* triggerMiddle;    ///< between the chance and the ending
    const char* requirementsLead; ///< before "Requirements"
};

// The strings are matched to the fields by position, so both tables must follow the order of
// SDetailsWording.
const SDetailsWording kTooltipWording = {
    "\nEffects:\n", "\n  Every time [colour='FF004080'][font='Journal-16Bold']",
    "[colour='FF000000'][font='Journal-16'] chance\n to get the following effects", "\n"};
const SDetailsWording kPaneWording = {
    "\n \nEffects:\n", "\n \n  Every time [colour='FF004080'][font='Journal-16Bold']",
    "[colour='FF000000'][font='Journal-16'] chance to get the following effects", " \n"};

/// The trigger sentence, the effect lines and the conditions block, appended to `text`.
void AppendDoctrineFacts(std::string& text, IRpgSettingsDoctrine& setting, const SDetailsWording& wording,
                         CBaseUnit* unit)
{
    // Collected apart from text, because the trigger sentence has to come first and may replace
    // this heading.
    std::string effects = wording.effectsHeading;
    if (setting.GetPropertyValueAsInt("Doctrine_type") == kTriggeredDoctrineType)
    {
        // With condition 1, chance 25, a timed trigger and duration 10, the sentence reads "Every
        // time you attack an enemy you have a 25% chance to get the following effects that will
        // last for 10 seconds:".
        text += wording.triggerOpening + TriggerConditionText(setting.GetPropertyValueAsInt("Trigger_condition")) +
                "[colour='FF000000'][font='Journal-16'] you have a [colour='FF004080'][font='Journal-16Bold']" +
                std::to_string(setting.GetPropertyValueAsInt("Trigger_chance")) + "%" + wording.triggerMiddle;
        if (setting.GetPropertyValueAsInt("Trigger_type") == kTimedTriggerType)
            text += " that will last for [colour='FF004080'][font='Journal-16Bold']" +
                    std::to_string(setting.GetPropertyValueAsInt("Trigger_duration")) +
                    "[colour='FF000000'][font='Journal-16'] seconds:";
        else
            text += ":";
        // The trigger sentence already introduces the effects, so the "Effects:" heading gives way
        // to a plain line break.
        effects = "\n";
    }
    for (int index = 0; index < setting.GetEffectCount(); ++index)
    {
        const CDoctrineEntry effect = SplitDoctrineEntry(setting.GetEffect(static_cast<unsigned int>(index)));
        // An entry with an empty or single-space kind is a blank slot and gets no line; the
        // conditions below follow the same rule.
        if (effect.kind.empty() || effect.kind == " ")
            continue;
        effects += kDetailsIndent + BuildDoctrineDescription(effect.kind, effect.target, effect.value) + "\n";
    }
    text += effects;

    const int conditionCount = setting.GetConditionCount();
    std::string conditions = std::string(wording.requirementsLead) + "Requirements:\n";
    // Only with several conditions does it matter how they combine. Three conditions with
    // Conditions_all at 1 give "Requirements (all requested):"; any other value gives "either
    // one".
    if (conditionCount > 1)
        conditions = std::string(wording.requirementsLead) + "Requirements (" +
                     (setting.GetPropertyValueAsInt("Conditions_all") == 1 ? "all requested" : "either one") + "):\n";
    for (int index = 0; index < conditionCount; ++index)
    {
        const CDoctrineEntry condition = SplitDoctrineEntry(setting.GetCondition(static_cast<unsigned int>(index)));
        if (condition.kind.empty() || condition.kind == " ")
            continue;
        // Without a unit no check is made and the line takes the unmet colour, so a tooltip can
        // still be built when there is nobody to test.
        const bool met =
            unit != nullptr && unit->CheckActivationCondition(condition.kind, condition.target, condition.value);
        conditions += kDetailsIndent + ActivationConditionText(condition.kind, condition.target, condition.value, met) +
                      "\n";
    }
    // Tests the number of entries in the setting, not the number of lines written.
    if (conditionCount == 0)
        conditions += std::string(kDetailsIndent) + "None\n";
    text += conditions;
}

/// The image of a doctrine rank above the first on the pane's rank window; "" for other ranks.
std::string PaneRankImage(int level)
{
    // Rank 1 deliberately falls to the default: the caller hides the rank window for it and needs
    // no image.
    switch (level)
    {
    case 2: return "set:Dedaro_Inventory_Icons image:ItemRank2";
    case 3: return "set:Dedaro_Inventory_Icons image:ItemRank3";
    case 4: return "set:Dedaro_Inventory_Icons image:ItemRank4";
    default: return std::string();
    }
}

}

std::string CCharacterGUI::DescribeDoctrine(const std::string& name)
{
    IRpgSettingsDoctrine* setting = RpgGame().GetTemplates().GetGameSettings().FindDoctrine(name);
    // The empty string tells the caller that no such doctrine exists; DoctrineTooltipText makes
    // its own check first and shows "N/A".
    if (setting == nullptr)
        return std::string();
    // The alias is the name meant for display; the setting's own name stands in when there is
    // none.
    std::string title = setting->GetPropertyValue("Alias");
    if (title.empty())
        title = setting->GetPropertyValue("Name");
    // The font and colour set for the title are put back to 16 point black at the end, so the rank
    // line starts in the normal style.
    std::string text = "[image-size='w:64 h:64'][image='" + setting->GetPropertyValue("Icon") +
                       "'][font='Journal-20Bold']  [font='Journal-20Bold'][colour='FF000000'][vert-alignment='centre']" +
                       title + "[vert-alignment='bottom'][font='Journal-16'][colour='FF000000']";
    text += "\n \nRank: [font='Journal-16Bold'][colour='FF004080']" +
            CUnitRpgManager::DoctrineRankName(setting->GetPropertyValueAsInt("Doctrine_level")) +
            "[font='Journal-16'][colour='FF000000']";
    // Uses the selected member or, without one, the scene's player, whereas the pane works only
    // with the selected member.
    AppendDoctrineFacts(text, *setting, kTooltipWording, DoctrineTextUnit());
    return text;
}

void CCharacterGUI::ShowDoctrineDetails(CDoctrine* doctrine)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    // The pane stays as it was when there is no selected member, no doctrine or no settings. After
    // this check the reference below and every use of member are valid.
    if (member == nullptr || doctrine == nullptr || doctrine->settings == nullptr)
        return;
    IRpgSettingsDoctrine& setting = *doctrine->settings;

    std::string text = "[colour='FF000000']Type : [font='Journal-16Bold'][colour='FF004080']" +
                       DoctrineKindName(setting.GetPropertyValueAsInt("Doctrine_type")) +
                       "[colour='FF000000'][font='Journal-16']\nRank : [colour='FF004080'][font='Journal-16Bold']" +
                       CUnitRpgManager::DoctrineRankName(setting.GetPropertyValueAsInt("Doctrine_level")) +
                       "[colour='FF000000'][font='Journal-16']";
    // Conditions are coloured for this member, the same one whose prerequisites are checked for
    // the upgrade further down.
    AppendDoctrineFacts(text, setting, kPaneWording, member);
    if (!doctrine->description.empty())
        text += " \n\"[colour='FF800040']" + doctrine->description + "[colour='FF000000']\"\n";
    // This comes from the doctrine's own active flag, not from the conditions coloured above.
    if (doctrine->active)
        text += "[colour='FF004080'][font='Journal-16Bold'] \nThis doctrine is active [colour='FF000000'][font='Journal-16']";
    else
        text += "[colour='FFFF0000'][font='Journal-16Bold'] \nThis doctrine is not active "
                "[colour='FF000000'][font='Journal-16']";

    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    // Stays in scope until the function returns, so all the window calls below are made while it
    // is alive.
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    // The icon, the upgrade button and the title are filled only if this window is found; the text
    // and rank windows further down do not depend on it.
    if (TorvaneApi::IGUIWindow* pane = FindCharacterWindow(gui, "CharacterWindowInfoDoctrine"))
    {
        pane->Show();
        pane->Activate();
        // The next rank is named after the setting's name, which carries the rank.
        const std::string next = NextRankDoctrineName(doctrine->name);
        // Remains the tooltip when NextRankDoctrineName returns an empty name; upgradeable is then
        // still false, so the button is shown but disabled.
        std::string upgradeTip = "Upgrade not available for this doctrine";
        bool upgradeable = false;
        if (!next.empty())
        {
            // Asks for the prerequisites too, so the player sees in colour which of them still
            // block the next rank.
            upgradeTip = "[font='Journal-16Bold'][colour='FF004080']Next rank: [font='Journal-16'][colour='FFFFFFFF']\n" +
                         DoctrineTooltipText(next, true);
            int cost = 0;
            // The call requires a variable for the cost, but only the yes or no answer is used
            // here; it picks the closing line and the state of the button.
            upgradeable = member->GetRpgRecord().MeetsDoctrinePrerequisites(next, cost);
            upgradeTip += upgradeable ? "\n \n[font='Journal-16Bold'][colour='FF004080'](Click to upgrade current "
                                        "doctrine)[font='Journal-16'][colour='FF000000']"
                                      : "\n \n[font='Journal-16Bold'][colour='FFFF0000'](You don't meet the "
                                        "prerequisite)[font='Journal-16'][colour='FF000000']";
            upgradeDoctrineName = next;
        }
        if (TorvaneApi::IGUIWindow* icon = FindCharacterWindow(gui, "Character_DoctrineIcon"))
        {
            icon->SetPropertyValue("Image", setting.GetPropertyValue("Icon"));
            icon->Show();
        }
        if (TorvaneApi::IGUIWindow* upgrade = FindCharacterWindow(gui, "ChUpgradeDoctrine"))
        {
            upgrade->SetTooltipText(upgradeTip);
            upgrade->Show();
            // Set both ways each time, because the button keeps the state left by the doctrine
            // shown before.
            if (upgradeable)
                upgrade->Enable();
            else
                upgrade->Disable();
        }
        if (TorvaneApi::IGUIWindow* title = FindCharacterWindow(gui, "CharInfoTitleDoctrine"))
        {
            const std::string shownName = doctrine->GetName();
            TorvaneApi::IGUIFont* font = title->GetFont(true);
            // Without a font the extent counts as 0, and the title then starts at 315 itself.
            const float extent = font != nullptr ? font->GetTextExtent(shownName, 1.0f) : 0.0f;
            // Centres the name around x = 315 by moving its start left by half its width: an
            // extent of 120 gives 315 - 60 = 255. The vertical position is kept.
            title->SetPosition(315.0f - extent * 0.5f, title->GetYPosition());
            title->SetText(shownName);
        }
    }
    if (TorvaneApi::IGUIWindow* info = FindCharacterWindow(gui, "ChInfoDoctrine"))
    {
        info->Show();
        // Word wrap with a vertical scrollbar keeps a long text readable, since the text itself is
        // never shortened.
        info->SetPropertyValue("VertScrollbar", "True");
        info->SetPropertyValue("FrameEnabled", "False");
        info->SetPropertyValue("BackgroundEnabled", "False");
        info->SetPropertyValue("HorzFormatting", "WordWrapLeftAligned");
        info->SetPropertyValue("VertFormatting", "TopAligned");
        info->SetText(text);
    }
    if (TorvaneApi::IGUIWindow* rank = FindCharacterWindow(gui, "DoctrineRank"))
    {
        const int level = setting.GetPropertyValueAsInt("Doctrine_level");
        const std::string image = PaneRankImage(level);
        // Rank 1 hides the window, which may still show the image of a higher rank from an earlier
        // doctrine. Ranks 2 to 4 set their image before showing it.
        if (level == 1)
            rank->Hide();
        else if (!image.empty())
        {
            rank->SetPropertyValue("Image", image);
            rank->Show();
        }
    }
}

}
