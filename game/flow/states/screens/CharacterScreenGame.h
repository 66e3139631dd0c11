#ifndef ASHGRAVE_CHARACTERSCREENGAME_H
#define ASHGRAVE_CHARACTERSCREENGAME_H

// What the character sheet screen ("CharacterInfo") and the doctrines
// screen ("Doctrines") reach of the game beyond their windows: the party
// list and its selected member's pending confirmation, the character window
// record that draws both windows and acts on their buttons, and the HUD's
// portrait border and party portraits. The game's own face asks the party
// list, the record and the HUD afresh at every call; a record operation the
// game does not have yet is noted once in the game log and does nothing. A
// test hands its own face for a scope with CHandedFace.

#include "game/base/FaceLookup.h"
#include "game/flow/states/screens/ScreenCodes.h"

namespace Ashgrave
{

/// An operation of the character window record.
enum class ESheetOp
{
    Refresh,                 ///< the whole character window drawn for the selected member
    ShowAttributeInfo,       ///< the description of the base level (1 .. 6)
    ShowSkillInfo,           ///< the description of the skill (101 .. 110)
    ChooseDoctrine,          ///< learns the promotion option (1 .. 3)
    ShowBonuses,             ///< the bonuses pane shown (1) or hidden (0)
    ToggleInfoPanel,         ///< the pane of the code (299, 398, 399, 1168) shown or hidden
    ShowSkillBonusWindow,    ///< the window of the doctrines usable as a skill bonus
    AskLearnSkillBonus,      ///< asks to learn the skill bonus of the button (1070 .. 1074)
    HideSkillBonusWindow,    ///< hides the skill-bonus window
    ConfirmDoctrineUpgrade,  ///< asks to upgrade the selected doctrine, or says it is learned already
    ToggleFilter,            ///< flips the doctrine filter's bit (1, 2, 4)
    SelectListEntry,         ///< the doctrine list's selected entry described
    StopPulses,              ///< the fifteen pulses stopped and the skill borders hidden
    UpdatePulses,            ///< the character window's pulses advanced by the milliseconds
    UpdateDoctrinePulses,    ///< the doctrine lists' pulses advanced by the milliseconds
    ShowDoctrineBonusPoints, ///< the doctrines window drawn for the selected member
    OnDoctrineEntryClicked   ///< a click with that id offered to the doctrine lists
};

/// The name of an operation, as the log speaks of it.
const char* SheetOpName(ESheetOp op);

/// The party and the character window record as the two sheet screens reach them.
class ICharacterScreenGame
{
public:
    virtual ~ICharacterScreenGame() = default;

    // --- the party list ---------------------------------------------------------------

    /// The party list anew: the player's unit first, then every teammate of the scene.
    virtual void RebuildParty() = 0;
    /// Whether a party member is selected.
    virtual bool HasSelectedMember() = 0;
    /// Selects the next member; true when one is selected then.
    virtual bool SelectNextMember() = 0;
    /// Selects the previous member; true when one is selected then.
    virtual bool SelectPreviousMember() = 0;
    /// Selects the player's unit (by its name).
    virtual void SelectPlayerMember() = 0;
    /// Carries out the selected member's pending action; nothing without a member.
    virtual void ConfirmPendingAction() = 0;
    /// Drops the selected member's pending action; nothing without a member.
    virtual void CancelPendingAction() = 0;

    // --- the character window record --------------------------------------------------

    /// One operation of the record.
    virtual void SheetDo(ESheetOp op, int argument) = 0;

    // --- the HUD ----------------------------------------------------------------------

    /// Starts (true) or stops the pulse of the main character's portrait border.
    virtual void PulseAvatarBorder(bool on) = 0;
    /// A party portrait's button selects its member and redraws the character window; other ids nothing.
    virtual void SelectTeammateForCharacterWindow(int widgetId) = 0;
    /// A party portrait's button selects its member and redraws the doctrines window; other ids nothing.
    virtual void SelectTeammateForDoctrines(int widgetId) = 0;
};

template <>
ICharacterScreenGame& CFaceLookup<ICharacterScreenGame>::Own();

/// The party and the record the sheet screens reach now.
inline ICharacterScreenGame& CharacterScreenGame() { return CFaceLookup<ICharacterScreenGame>::Get(); }

/// The GUI IDs and windows the character sheet and the doctrines window share.
namespace SheetScreenCodes
{
constexpr int kNextMemberButton = 298;
constexpr int kPreviousMemberButton = 1028;
constexpr int kUpgradeDoctrineButton = 1142;
constexpr int kPlayerPortraitButton = 3000;
/// The doctrine pane both sheets take in over their windows.
constexpr const char* kDoctrinePane = "CharacterWindowInfoDoctrine";
}

/// The shared confirmation's "yes" or "no" for the selected member's
/// pending action; false for another widget.
inline bool AnswerSheetConfirmation(ICharacterScreenGame& game, int widgetId)
{
    if (widgetId != ScreenCodes::kYes && widgetId != ScreenCodes::kNo)
        return false;
    if (game.HasSelectedMember())
    {
        if (widgetId == ScreenCodes::kYes)
            game.ConfirmPendingAction();
        else
            game.CancelPendingAction();
    }
    return true;
}

}

#endif
