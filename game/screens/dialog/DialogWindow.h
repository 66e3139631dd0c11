#ifndef ASHGRAVE_DIALOG_DIALOGWINDOW_H
#define ASHGRAVE_DIALOG_DIALOGWINDOW_H

// The game's conversation window: the record behind "DialogWindow", in
// which the player talks with an NPC or a teammate. A conversation is a
// chain of text-dialog templates; each has a main text and up to five
// answer lines, and choosing a line carries out the line's action and opens
// the next template or ends the talk. The record keeps who the partner is,
// which template is open, which lines are offered, and the conversation
// memory the game saves with the quests (lines chosen, lines shown or hidden
// by quest events, templates seen, quest-board offers).
//
// The talk handlers fill it (Conversation.cpp) and move the game to the
// "Dialog" state, whose screen hands it the player's choices; the menu
// build hands it its windows. Its life cycle and small operations are in
// DialogWindow.cpp, how a template fills it in DialogContent.cpp, what a
// chosen line does in DialogActions.cpp and the lines' conditions in
// DialogConditions.cpp. It reaches the scene, the HUD and the flow through
// DialogWorld.h and the quests through DialogQuests.h; the world reaches
// it through its view (game/world/views/DialogView.h).
//
// Threads: the game module's update thread only.

#include "game/world/views/DialogView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Core
{
class CPropertiesCollection;
}

namespace TorvaneApi
{
class IGUIWindow;
}

namespace Ashgrave
{

class CGameEvent;
class CQuest;

/// The number of answer lines a template has and the window shows.
constexpr int kDialogLineCount = 5;

/// One answer line on offer.
struct CDialogOption
{
    std::int32_t LineNumber = 0;   ///< the number the line shows, 1..5; it sits in line window LineNumber
    std::int32_t LineId = 0;       ///< the template's "Option<i>_id"; its range selects the action
    std::string NextDialog;        ///< template opened after the line; "None" ends the talk
    bool IsFlagged = false;        ///< a closed pair that removes it is also kept as flagged
    std::string LinePartner;       ///< the partner's name when the line was added
    std::string LineDialog;        ///< the open template when the line was added
    std::string LineText;          ///< the text shown, without its number
    std::string DeferredText;      ///< non-empty: the choice waits for ExecuteChoice
};

/// A quest a quest board put into one of its lines.
struct DialogBoardQuest
{
    std::string OptionText;     ///< the line's text
    CQuest* Quest = nullptr;    ///< the quest, not owned (the quest system's)
};

/// The conversation window's record.
class CDialogWindow : public IDialogView
{
public:
    CDialogWindow();
    ~CDialogWindow() override;

    // --- life cycle and small operations (DialogWindow.cpp) -----------------

    /// The partner's template "Name" (the talk handlers call it before AddDialogOption).
    void SetPartnerName(const std::string& name) override;
    /// Sets PartnerTitle.
    void SetPartnerTitle(const std::string& title) override { PartnerTitle = title; }
    /// Sets IsBoard: 1 for a quest board, else 0.
    void SetBoardPartner(bool board) override { IsBoard = board ? 1 : 0; }
    /// Sets PictureImage.
    void SetPictureImage(const std::string& image) override { PictureImage = image; }
    /// The player picked the line of that number (1..5); nothing while a
    /// choice is still pending, for another number, a missing window or a
    /// line not offered in the open template.
    void ChooseOption(int number);
    /// Forgets the conversation and its memory; the board flag, the picture
    /// image and the windows stay.
    void Clear() override;
    /// Takes the first equal pair out of ClosedLines; nothing when none.
    void RemoveDialogOption(const DialogLinePair& pair) override;
    /// A restored closed line: kept once, and its offered line taken out.
    void CloseLine(const DialogLinePair& pair) override;
    /// Appends the pair to ClosedFlaggedLines unless an equal one is there.
    void AddClosedFlaggedLine(const DialogLinePair& pair) override;
    /// Records a quest event's decision on a line; a hidden line leaves the
    /// offer at once (its window keeps its text until the next template).
    void SetLineState(std::int32_t lineId, bool visible) override;
    /// Game events 15 (show a line) and 16 (hide a line), by the event's value; others ignored.
    void OnGameEvent(const CGameEvent& event);
    /// 0: no quest event decided on the line; 1 shown; 2 hidden.
    int GetLineState(std::int32_t lineId) const;
    /// Appends the id to ChosenLines unless it is there (a restored save).
    void MarkLineChosen(std::int32_t lineId) override;
    /// Appends the templates to SeenDialogs as they come, repeats kept (a restored save).
    void AppendSeenDialogs(const std::vector<std::string>& dialogs) override;
    /// ClosedLines.
    const std::vector<DialogLinePair>& GetClosedLines() const override { return ClosedLines; }
    /// ClosedFlaggedLines.
    const std::vector<DialogLinePair>& GetClosedFlaggedLines() const override { return ClosedFlaggedLines; }
    /// LineStates.
    const std::vector<DialogLineState>& GetLineStates() const override { return LineStates; }
    /// SeenDialogs.
    const std::vector<std::string>& GetSeenDialogs() const override { return SeenDialogs; }
    /// ChosenLines.
    const std::vector<std::int32_t>& GetChosenLines() const override { return ChosenLines; }
    /// Whether the player has chosen the line.
    bool IsLineChosen(std::int32_t lineId) const;
    /// Remembers the quest a board line offers.
    void AddBoardQuest(const std::string& optionText, CQuest* quest);
    /// The quest of the first board line with that text; null when none.
    CQuest* FindBoardQuest(const std::string& optionText) const;

    // --- content and layout (DialogContent.cpp) -------------------------------

    /// Opens the template of that name: title, main text, picture and the
    /// lines that pass their filters. An unknown template changes nothing.
    void AddDialogOption(const std::string& templateName) override;
    /// Shows "k) text" in line window |k|, in the one-time colour when k < 0.
    void SetOptionLine(const std::string& text, int number);
    /// A fighter line "name, second, third." with a downed teammate of that
    /// name shows the revive price; any other text comes back unchanged.
    std::string FormatFighterLine(const std::string& text);
    /// The training offer of lines -800 .. -809; empty for another id.
    std::string GetTrainingText(std::int32_t lineId);
    /// Replaces an equal offered line (same id, partner and text) or appends.
    void PutOption(const CDialogOption& option);

    // --- actions (DialogActions.cpp) --------------------------------------------

    /// Carries out the pending choice: its game event, its action, then the
    /// next template or the end of the talk.
    void ExecuteChoice();
    /// Revives the downed teammate a fighter line names, or recruits a new
    /// fighter; true only when a new fighter was made.
    bool ReviveOrRecruitFighter(const std::string& lineText);

    // --- line conditions (DialogConditions.cpp) ---------------------------------

    /// Whether the condition expression holds; empty holds.
    bool EvaluateCondition(const std::string& expression);
    /// Whether a group of "$"-ended terms holds: all of them, or any of them.
    bool EvaluateTermGroup(const std::string& group, bool allMode);
    /// The player holds at least `value` items of that name.
    bool CheckItemTerm(const std::string& negation, const std::string& name, const std::string& value);
    /// A teammate of that name is in the party.
    bool CheckTeammateTerm(const std::string& negation, const std::string& name, const std::string& value);
    /// The quest of that name is in the list the value names.
    bool CheckQuestTerm(const std::string& negation, const std::string& name, const std::string& value);
    /// The line of that id was chosen.
    bool CheckLineTerm(const std::string& negation, const std::string& name, const std::string& value);
    /// The current scene has that name.
    bool CheckSceneTerm(const std::string& negation, const std::string& name, const std::string& value);

    // --- the data model ---------------------------------------------------------

    TorvaneApi::IGUIWindow* MainTextWindow = nullptr;                    ///< the template's main text, not owned
    TorvaneApi::IGUIWindow* LineWindows[kDialogLineCount] = {};         ///< the answer lines, line 1 first, not owned
    TorvaneApi::IGUIWindow* PictureWindow = nullptr;                     ///< the partner's picture, not owned
    std::vector<CDialogOption> OfferedOptions;                           ///< the lines offered, in adding order
    std::string PartnerName = "Any";                                     ///< the partner's template "Name"
    std::string CurrentDialog;                                           ///< the open template
    std::vector<DialogLinePair> ClosedLines;                             ///< lines taken out (restored from a save)
    std::vector<DialogLinePair> ClosedFlaggedLines;                      ///< the second saved list of pairs
    std::vector<DialogLineState> LineStates;                             ///< lines quest events showed or hid
    std::vector<DialogBoardQuest> BoardQuests;                           ///< quests a board put into its lines
    std::vector<std::string> SeenDialogs;                                ///< templates opened, each once, in order
    std::vector<std::int32_t> ChosenLines;                               ///< lines chosen, in order, repeats kept
    std::string PartnerTitle;                                            ///< the partner's shown name
    std::int32_t IsBoard = 0;                                            ///< non-zero while the partner is a quest board
    std::string PictureImage = "Teammate1Avatar";                        ///< the picture window's "Image"
    std::int32_t PendingChoice = 0;                                      ///< the line chosen, not yet carried out; 0 none
    std::string CurrentSound;                                            ///< the open template's "Sound"

private:
    /// The offered line of that number in the open template; null when none.
    CDialogOption* FindOffered(int number, bool skipTakenBoardLines);
    /// Ends the talk: the partner's start template reset, no trade partner, "GameRuntime".
    void EndConversation();
    /// The template's title, line looks, main text, sound button and picture;
    /// the offer emptied and the template made the open one.
    void ShowTemplateWindows(Core::CPropertiesCollection& dialog, const std::string& templateName);
    /// The picture window shows PictureImage; an image the GUI refuses is logged.
    void ShowPicture();
    /// The line of a quest board whose quest has left the waiting list.
    bool IsTakenBoardLine(const std::string& lineText) const;
    /// A fighter line's three parts: before the first comma, up to the next
    /// comma, up to the next full stop (or the end); false when a comma is
    /// missing or a part is empty.
    static bool SplitFighterLine(const std::string& text, std::string& name, std::string& second,
                                 std::string& third);
};

/// The game's dialog window record; it lives as long as the game module.
CDialogWindow& GetDialogWindow();

}

#endif
