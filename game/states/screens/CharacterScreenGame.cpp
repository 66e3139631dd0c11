/*
 * Carries the character screen's requests to the party list, the character window, the selected
 * party member and the player's HUD. Callers reach it as an ICharacterScreenGame through
 * CFaceLookup, whose Own() supplies one shared object. That object has no fields: each call looks
 * its target up afresh, so a changed selection or scene counts at once. Sheet operations go
 * through one switch, and those without a case there leave a log line with their name.
 */
#include "game/states/screens/CharacterScreenGame.h"

#include "game/CurrentScene.h"
#include "game/GameLog.h"
#include "game/actors/ActorScene.h"
#include "game/character/CharacterGUI.h"
#include "game/hud/HUDIndicators.h"
#include "game/hud/PlayerHUD.h"
#include "game/inventory/PartyList.h"
#include "game/units/party/TeammateUnit.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterScreenGameParts
{

// Indexed by the numeric value of ESheetOp, so the names must stand in the enum's order. With 17
// names here, OnDoctrineEntryClicked must have the value 16.
const char* const kSheetOpNames[] = {
    "Refresh",          "ShowAttributeInfo",      "ShowSkillInfo",        "ChooseDoctrine",
    "ShowBonuses",      "ToggleInfoPanel",        "ShowSkillBonusWindow", "AskLearnSkillBonus",
    "HideSkillBonusWindow", "ConfirmDoctrineUpgrade", "ToggleFilter",     "SelectListEntry",
    "StopPulses",       "UpdatePulses",           "UpdateDoctrinePulses", "ShowDoctrineBonusPoints",
    "OnDoctrineEntryClicked",
};
// Compares only the count: two swapped names still compile and would put the wrong name in the
// log. An operation added after OnDoctrineEntryClicked must take its place in this check.
static_assert(sizeof(kSheetOpNames) / sizeof(kSheetOpNames[0]) ==
                  static_cast<std::size_t>(ESheetOp::OnDoctrineEntryClicked) + 1,
              "one name per sheet operation");

/// The selected party member as a party unit, or null.
CTeammateUnit* SelectedPartyMember() { return dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected()); }

/// The game's own face: the party list, the game's character window record and the HUD.
class CGameCharacterScreenGame : public ICharacterScreenGame
{
public:
    void RebuildParty() override { GetPartyList().Rebuild(); }
    bool HasSelectedMember() override { return GetPartyList().GetSelected() != nullptr; }
    bool SelectNextMember() override { return GetPartyList().SelectNext() != nullptr; }
    bool SelectPreviousMember() override { return GetPartyList().SelectPrevious() != nullptr; }
    // Selects by the name of the scene's player unit. With no scene, a scene of another kind or no
    // player in it, the selection stays as it was.
    void SelectPlayerMember() override
    {
        CActorScene* scene = dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene());
        if (CBaseUnit* player = scene != nullptr ? scene->GetPlayerBaseUnit() : nullptr)
            GetPartyList().SelectByName(player->GetName());
    }
    // The cast in SelectedPartyMember gives null both for an empty selection and for a selected
    // unit that is not a CTeammateUnit; either way nothing is confirmed.
    void ConfirmPendingAction() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->ConfirmPendingAction();
    }
    void CancelPendingAction() override
    {
        if (CTeammateUnit* member = SelectedPartyMember())
            member->CancelPendingAction();
    }

    // The argument matters only to ToggleFilter, UpdatePulses and UpdateDoctrinePulses; the other
    // operations ignore it.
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
        // An operation with no case above, such as ShowBonuses, ends here and changes nothing in
        // the window. A newly added ESheetOp value does the same until it gets its own case.
        default:
            WriteGameLogOnce(std::string("Not in the game yet, so the character window's step does nothing: ") +
                                 SheetOpName(op),
                             Core::LMT_INFO);
            break;
        }
    }

    void PulseAvatarBorder(bool on) override
    {
        // The HUD may have no status indicators, so the pointer is checked inside the callback
        // before use.
        WithPlayerHUD([on](CPlayerHUD& hud) {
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

// The value is used as an index without a range check, so the caller must pass one of the enum's
// named operations.
const char* SheetOpName(ESheetOp op)
{
    return CharacterScreenGameParts::kSheetOpNames[static_cast<std::size_t>(op)];
}

template <>
ICharacterScreenGame& CFaceLookup<ICharacterScreenGame>::Own()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static CharacterScreenGameParts::CGameCharacterScreenGame own;
    return own;
}

}
