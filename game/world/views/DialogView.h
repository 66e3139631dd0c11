#ifndef ASHGRAVE_VIEWS_DIALOGVIEW_H
#define ASHGRAVE_VIEWS_DIALOGVIEW_H

// The conversation window as the world reaches it: a talk with an NPC or a
// teammate opens it on the partner's starting template, and the quests
// keep its memory (the lines closed, shown or hidden, the templates seen,
// the lines chosen) in their save and take lines out of it. The game's one
// dialog window record implements it.
//
// Threads: the game module's update thread only.

#include "game/base/FaceLookup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

/// A line and the partner it belongs to.
struct DialogLinePair
{
    std::int32_t LineId = 0;    ///< the template's line id
    std::string PartnerName;    ///< the partner the line belongs to

    /// Both the line and the partner are the same.
    bool operator==(const DialogLinePair& other) const
    {
        return LineId == other.LineId && PartnerName == other.PartnerName;
    }
};

/// A line a quest event showed (visible) or hid.
struct DialogLineState
{
    std::int32_t LineId = 0;    ///< the template's line id
    bool Visible = false;       ///< shown (true) or hidden
};

/// The conversation window, as the world opens it and the quests keep its memory.
class IDialogView
{
public:
    virtual ~IDialogView() = default;

    // --- a talk begins ---------------------------------------------------------

    /// The partner's template "Name", before the template opens.
    virtual void SetPartnerName(const std::string& name) = 0;
    /// The partner's name as the window shows it.
    virtual void SetPartnerTitle(const std::string& title) = 0;
    /// Whether the partner is a quest board.
    virtual void SetBoardPartner(bool board) = 0;
    /// The image the partner's picture shows.
    virtual void SetPictureImage(const std::string& image) = 0;
    /// Opens the template of that name; an unknown template changes nothing.
    virtual void AddDialogOption(const std::string& templateName) = 0;

    // --- the memory the quests keep ---------------------------------------------

    /// Forgets the conversation and its memory; the board flag and the picture stay.
    virtual void Clear() = 0;
    /// Takes the first equal pair out of the closed lines; nothing when none.
    virtual void RemoveDialogOption(const DialogLinePair& pair) = 0;
    /// A restored closed line: kept once, and its offered line taken out.
    virtual void CloseLine(const DialogLinePair& pair) = 0;
    /// A restored flagged closed line, kept once.
    virtual void AddClosedFlaggedLine(const DialogLinePair& pair) = 0;
    /// Records a quest event's decision on a line; a hidden line leaves the offer at once.
    virtual void SetLineState(std::int32_t lineId, bool visible) = 0;
    /// Appends the templates to the seen ones, in order, as a save lists them.
    virtual void AppendSeenDialogs(const std::vector<std::string>& dialogs) = 0;
    /// Marks the line chosen, once (a restored save).
    virtual void MarkLineChosen(std::int32_t lineId) = 0;
    /// The closed lines, in order.
    virtual const std::vector<DialogLinePair>& GetClosedLines() const = 0;
    /// The flagged closed lines, in order.
    virtual const std::vector<DialogLinePair>& GetClosedFlaggedLines() const = 0;
    /// The lines quest events showed or hid, in order.
    virtual const std::vector<DialogLineState>& GetLineStates() const = 0;
    /// The templates opened, in order.
    virtual const std::vector<std::string>& GetSeenDialogs() const = 0;
    /// The lines chosen, in order, repeats kept.
    virtual const std::vector<std::int32_t>& GetChosenLines() const = 0;
};

template <>
IDialogView& CFaceLookup<IDialogView>::Own();

/// The conversation window to use now.
inline IDialogView& DialogView() { return CFaceLookup<IDialogView>::Get(); }

}

#endif
