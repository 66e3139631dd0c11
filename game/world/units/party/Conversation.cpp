// Talking to an NPC or a teammate, where trade begins: the quests hear of
// the talk first, so that a talk completing a quest condition shows its
// reward instead of the dialog; then a trader becomes the party's trade
// partner, and a locker opens the inventory with its trade panel while
// everyone else opens the dialog window.

#include "game/base/GameFlow.h"
#include "game/world/inventory/PartyList.h"
#include "game/base/EngineApis.h"
#include "game/world/views/DialogView.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <string>

namespace Ashgrave
{

namespace
{

/// The game events of a talk, named with the partner's template "Name".
constexpr int kOpenNPCDialogEvent = 30;
constexpr int kOpenTeammateDialogEvent = 88;

/// More than any Health or Stamina maximum: the doctor's heal fills both.
constexpr float kFullRefill = 10000.0f;

/// The dialog a unit starts from: its own override unless "None", else the
/// template's "Dialog_text". "None" means the unit has nothing to say.
std::string StartingDialog(Core::CPropertiesCollection& unitTemplate, const std::string& dialogOverride)
{
    return dialogOverride != "None" ? dialogOverride : unitTemplate.GetPropertyValue("Dialog_text");
}

/// Tells every listener of the talk, then lets the quests catch up with it.
void ReportTalk(int eventType, const std::string& partnerName)
{
    const CGameEvent talk = CGameEvent::Named(eventType, partnerName);
    RpgGame().DispatchGameEvent(&talk);
    if (CQuestManager* quests = QuestManager())
        quests->Update(0);
}

/// Whether a quest reward is on screen, which the talk then leaves alone.
bool QuestRewardShown()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return false;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (!gui->IsWindowPresent("QuestRewardWindow"))
        return false;
    TorvaneApi::IGUIWindow* reward = gui->WindowGet("QuestRewardWindow");
    return reward != nullptr && reward->IsVisible();
}

/// The player's Health and Stamina filled up.
void HealPlayerFully()
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    if (player == nullptr)
        return;
    CUnitRpgManager& record = player->GetRpgRecord();
    for (const auto kind : {RPG_HEALTH, RPG_STAMINA})
        if (CRPGAttribute* attribute = record.GetSecondaryAttribute(kind))
            attribute->Increase(kFullRefill);
}

/// The dialog window takes the partner's template name and starting dialog, and opens.
void OpenDialog(const std::string& partnerName, const std::string& dialog)
{
    IDialogView& window = DialogView();
    window.SetPartnerName(partnerName);
    window.AddDialogOption(dialog);
    GameFlow().MoveToState("Dialog");
}

}

void CNPCUnit::BeginConversation()
{
    if (Template == nullptr)
        return;
    const std::string dialog = StartingDialog(*Template, DialogText);
    if (dialog == "None")
        return;
    if (Doctor != 0)
        HealPlayerFully();
    const std::string partnerName = Template->GetPropertyValue("Name");
    ReportTalk(kOpenNPCDialogEvent, partnerName);
    if (QuestRewardShown())
        return;
    const int type = Template->GetPropertyValueAsInt("Type");
    if (type == 1 || type == 4)
        GetPartyList().tradePartner = this;
    if (Locker != 0)
    {
        GameFlow().MoveToState("Inventory");
        return;
    }
    IDialogView& window = DialogView();
    window.SetPartnerTitle(GetDisplayName());
    window.SetBoardPartner(Board != 0);
    window.SetPictureImage(Template->GetPropertyValue("Picture"));
    OpenDialog(partnerName, dialog);
}

void CTeammateUnit::BeginConversation()
{
    if (Template == nullptr)
        return;
    const std::string dialog = StartingDialog(*Template, DialogText);
    if (dialog == "None")
        return;
    const std::string partnerName = Template->GetPropertyValue("Name");
    ReportTalk(kOpenTeammateDialogEvent, partnerName);
    if (QuestRewardShown())
        return;
    // The board flag is the NPCs' to set: a teammate's talk leaves it alone.
    IDialogView& window = DialogView();
    window.SetPartnerTitle(Template->GetPropertyValue("Allias"));
    window.SetPictureImage(Template->GetPropertyValue("Icon"));
    OpenDialog(partnerName, dialog);
}

}
