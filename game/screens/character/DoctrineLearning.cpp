// How a character gains doctrines from the character and doctrines windows:
// taking a promotion (one of the offered doctrines, which also raises the
// rank), and learning or upgrading a doctrine after the player's yes in
// "ConfirmAction". The learning itself, its prerequisites and the research
// points it costs are the role-playing record's rules; this only asks and
// tells the player how it went.
//
// Messages are built as std::string, so a long name is never cut; they
// name the member as the player knows it, not by its actor's name.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/hud/HUDHints.h"
#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineAlias.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdint>
#include <string>

namespace Ashgrave
{

namespace
{

/// The pending actions of the doctrine learning.
constexpr std::int32_t kPendingUpgradeDoctrineCode = 6;
/// The sounds of a doctrine learned and of one refused.
constexpr int kDoctrineLearnedSound = 113;
constexpr int kDoctrineRefusedSound = 114;
/// The HUD message kinds of doctrine results and of refusals.
constexpr int kDoctrineResultMessage = 14;
constexpr int kDoctrineRefusalMessage = 2;

void ShowDoctrineMessage(int kind, const std::string& text) { RpgGame().GetRpgWorld().ShowEventMessage(kind, text); }

/// The sound at the player's unit; none without a scene or a player unit.
void PlayDoctrineSound(int effect) { CScenePlayerEffects().SpawnEffectAtPlayer(effect); }

/// What the two confirmations differ in.
struct SPendingDoctrineWording
{
    const char* success;   ///< between the member's name and the doctrine's
    const char* refusal;
    bool showFoundAgain;   ///< the pane shows the doctrine found by its name, else the one learning answered
};

const SPendingDoctrineWording kLearnWording = {" learned ",
                                               "You aren't ready to learn this doctrine at this time", true};
const SPendingDoctrineWording kUpgradeWording = {" upgrade ",
                                                 "You aren't ready to learn this doctrine at this time.", false};

/// The confirmed learning of the member's pending doctrine, worded for a
/// new doctrine or an upgrade.
void CompletePendingDoctrine(CCharacterGUI& window, const SPendingDoctrineWording& wording)
{
    {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        if (TorvaneApi::IGUIWindow* confirm = FindCharacterWindow(gui, "ConfirmAction"))
            confirm->Hide();
    }
    auto* member = dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected());
    if (member == nullptr)
        return;
    // The confirmation clears the pending action once this returns; the
    // refreshes below must not depend on it.
    const std::string name = member->Inventory.pending.name;
    const std::string shown = member->Inventory.pending.text;
    CUnitRpgManager& record = member->GetRpgRecord();
    CDoctrine* learned = record.LearnDoctrine(name, true);
    if (learned == nullptr)
    {
        ShowDoctrineMessage(kDoctrineRefusalMessage, wording.refusal);
        PlayDoctrineSound(kDoctrineRefusedSound);
        return;
    }
    PlayDoctrineSound(kDoctrineLearnedSound);
    ShowDoctrineMessage(kDoctrineResultMessage, member->GetUnitName() + wording.success + shown + " doctrine");
    window.Refresh();
    window.ShowSkillInfo(window.shownSkill);
    window.RefreshDoctrineEntries();
    window.ShowDoctrineDetails(wording.showFoundAgain ? record.FindDoctrineByName(name) : learned);
}

}

void CCharacterGUI::ChooseDoctrine(int option)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    const std::string name = option >= 1 && option <= 3 ? docOptionNames[static_cast<std::size_t>(option - 1)]
                                                        : std::string();
    if (!name.empty())
    {
        CUnitRpgManager& record = member->GetRpgRecord();
        // A promotion grants its doctrine whatever the prerequisites.
        if (CDoctrine* learned = record.LearnDoctrine(name, false))
        {
            ++record.rank.promotionsTaken;
            ++record.rank.index;
            ShowDoctrineMessage(kDoctrineResultMessage,
                                member->GetUnitName() + " learned " + learned->GetName() + " doctrine");
        }
    }
    Refresh();
}

void CCharacterGUI::ConfirmDoctrineUpgrade()
{
    const std::string name = upgradeDoctrineName;
    const std::string alias = GetDoctrineAlias(name);
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    CUnitRpgManager& record = member->GetRpgRecord();
    if (record.FindDoctrineByName(name) != nullptr)
    {
        PlayDoctrineSound(kDoctrineRefusedSound);
        ShowDoctrineMessage(kDoctrineResultMessage,
                            "You have already learned the information contained within this doctrine.");
        return;
    }
    int cost = 0;
    if (!record.MeetsDoctrinePrerequisites(name, cost) || record.researchPoints == 0)
        return;
    // Only the party's own members carry a pending action to confirm.
    auto* teammate = dynamic_cast<CTeammateUnit*>(member);
    if (teammate == nullptr)
        return;
    teammate->Inventory.pending.code = kPendingUpgradeDoctrineCode;
    teammate->Inventory.pending.text = alias;
    teammate->Inventory.pending.name = name;
    ShowConfirmAction("Upgrade doctrine?");
}

void CCharacterGUI::LearnPendingDoctrine() { CompletePendingDoctrine(*this, kLearnWording); }

void CCharacterGUI::UpgradePendingDoctrine() { CompletePendingDoctrine(*this, kUpgradeWording); }

}
