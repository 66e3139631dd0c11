#ifndef ASHGRAVE_DIALOG_DIALOGQUESTS_H
#define ASHGRAVE_DIALOG_DIALOGQUESTS_H

// What the dialog window asks of the quests: whether a quest of a name is in
// one of the quest lists, the quests' update after a chosen line, and the
// quest board's offers. The game's own face is its quest manager
// (DialogQuestsGame.cpp); a test hands its own with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>

namespace Ashgrave
{

class CQuest;

/// The quest lists a "quest" term or a board line looks in.
enum EDialogQuestList
{
    DIALOG_QUESTS_WAITING = 0,
    DIALOG_QUESTS_ACTIVE = 1,
    DIALOG_QUESTS_FINISHED = 2,
    DIALOG_QUESTS_FAILED = 3
};

/// A board quest put into a line: the quest and what its template names.
struct SDialogBoardOffer
{
    CQuest* quest = nullptr;     ///< the quest, not owned; null: the board had none
    std::string alias;           ///< the quest template's "Alias", the line's text
    std::string boardDialog;     ///< the quest template's "Board_id", the line's next template
};

/// The quests as the dialog window reaches them.
class IDialogQuests
{
public:
    virtual ~IDialogQuests() = default;

    /// Whether the list holds a quest of that name.
    virtual bool HoldsQuest(EDialogQuestList list, const std::string& questName) = 0;
    /// Whether the quest is still in the waiting list.
    virtual bool IsWaiting(const CQuest* quest) = 0;
    /// The quests catch up with what the talk changed.
    virtual void Update() = 0;
    /// A random quest of the board list moves to the waiting list (its state
    /// waiting) and comes back with its template's texts; none when the board is empty.
    virtual SDialogBoardOffer TakeRandomBoardQuest() = 0;
};

template <>
IDialogQuests& CFaceLookup<IDialogQuests>::Own();

/// The quests the dialog window reaches now.
inline IDialogQuests& DialogQuests() { return CFaceLookup<IDialogQuests>::Get(); }

}

#endif
