/*
 * Carries the sheet screens' requests to the selected party member, the character window record
 * and the player's HUD. The screens know only the interface; the lookup's Own supplies the one
 * object behind it, and SheetDo turns an operation code into a call on the record. The class
 * declares no fields, so each call acts on the member, record and HUD found at that moment.
 */
#include "game/flow/states/screens/CharacterScreenGame.h"

#include "game/base/GameLog.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/world/inventory/PartyList.h"
#include "game/flow/states/screens/PartyScreenGame.h"
#include "game/world/units/party/TeammateUnit.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterScreenGameParts
{

// Indexed by the operation's value, so the names must stand in the order of ESheetOp: ToggleFilter
// is 10 and finds the eleventh name.
const char* const kSheetOpNames[] = {
    "Refresh",          "ShowAttributeInfo",      "ShowSkillInfo",        "ChooseDoctrine",
    "ShowBonuses",      "ToggleInfoPanel",        "ShowSkillBonusWindow", "AskLearnSkillBonus",
    "HideSkillBonusWindow", "ConfirmDoctrineUpgrade", "ToggleFilter",     "SelectListEntry",
    "StopPulses",       "UpdatePulses",           "UpdateDoctrinePulses", "ShowDoctrineBonusPoints",
    "OnDoctrineEntryClicked",
};
// The last operation is 16, so 17 names are required. Only the count is checked: two swapped names
// would still compile, and an operation added after the last goes unnoticed until this assertion
// refers to it.
static_assert(sizeof(kSheetOpNames) / sizeof(kSheetOpNames[0]) ==
                  static_cast<std::size_t>(ESheetOp::OnDoctrineEntryClicked) + 1,
              "one name per sheet operation");

/// The game's own face: the party list, the game's character window record and the HUD.
class CGameCharacterScreenGame : public TPartyScreenGame<ICharacterScreenGame>
{
public:
    void ConfirmPendingAction() override
    {
        // The answer goes to whoever is selected now, which need not be the member selected when
        // the question was shown.
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ConfirmPendingAction();
    }
    void CancelPendingAction() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->CancelPendingAction();
    }

    // What the argument means depends on the operation: a widget id for AskLearnSkillBonus,
    // milliseconds for UpdatePulses, a filter bit for ToggleFilter. Operations such as Refresh
    // ignore it.
    void SheetDo(ESheetOp op, int argument) override
    {
        CCharacterGUI& sheet = CharacterGUI();
        switch (op)
        {
        case ESheetOp::Refresh:
            sheet.Refresh();
            break;
        case ESheetOp::HideSkillBonusWindow:
            sheet.HideSkillBonusWindow();
            break;
        case ESheetOp::ToggleFilter:
            sheet.ToggleDoctrineFilter(argument);
            break;
        case ESheetOp::StopPulses:
            sheet.ClearSkillHighlights();
            break;
        case ESheetOp::UpdatePulses:
            sheet.UpdatePulses(argument);
            break;
        case ESheetOp::UpdateDoctrinePulses:
            sheet.UpdateDoctrinePulses(argument);
            break;
        case ESheetOp::ShowAttributeInfo:
            sheet.ShowAttributeInfo(argument);
            break;
        case ESheetOp::ShowSkillInfo:
            sheet.ShowSkillInfo(argument);
            break;
        case ESheetOp::ChooseDoctrine:
            sheet.ChooseDoctrine(argument);
            break;
        case ESheetOp::ShowBonuses:
            sheet.ShowBonusesPage(argument != 0);
            break;
        case ESheetOp::ToggleInfoPanel:
            sheet.CloseInfoPane(argument);
            break;
        case ESheetOp::ShowSkillBonusWindow:
            sheet.ShowSkillBonusWindow();
            break;
        case ESheetOp::AskLearnSkillBonus:
            sheet.OnSkillBonusClicked(argument);
            break;
        case ESheetOp::ConfirmDoctrineUpgrade:
            sheet.ConfirmDoctrineUpgrade();
            break;
        case ESheetOp::SelectListEntry:
            sheet.OnDoctrineListSelection();
            break;
        case ESheetOp::ShowDoctrineBonusPoints:
            sheet.RefreshDoctrineEntries();
            break;
        case ESheetOp::OnDoctrineEntryClicked:
            sheet.OnDoctrineEntryClicked(argument);
            break;
        }
    }

    void PulseAvatarBorder(bool on) override
    {
        WithPlayerHUD([on](CPlayerHUD& hud) {
            // A HUD may have no status indicators; the request is then dropped.
            if (CHUDStatusIndicators* status = hud.GetStatus())
                status->PulseAvatarBorder(on);
        });
    }
    void SelectTeammateForCharacterWindow(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) {
            hud.PartyPanel.OnCharacterPartyButton(static_cast<std::uint32_t>(widgetId));
        });
    }
    void SelectTeammateForDoctrines(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) {
            hud.PartyPanel.OnDoctrinesPartyButton(static_cast<std::uint32_t>(widgetId));
        });
    }
};

}

const char* SheetOpName(ESheetOp op)
{
    // The value indexes the table directly, so it must be one of the enumerators.
    return CharacterScreenGameParts::kSheetOpNames[static_cast<std::size_t>(op)];
}

template <>
ICharacterScreenGame& CFaceLookup<ICharacterScreenGame>::Own()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid from screen to screen.
    static CharacterScreenGameParts::CGameCharacterScreenGame own;
    return own;
}

}
