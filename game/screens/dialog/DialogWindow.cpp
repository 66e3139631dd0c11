// The dialog window's life cycle and its small operations: the partner, the
// player's choice, the memory lists the quests save and restore, and the
// quest events that show or hide lines.

#include "game/screens/dialog/DialogWindow.h"

#include "game/base/EngineApis.h"
#include "game/rules/rpg/GameEvent.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>

namespace Ashgrave
{

// Keeps one conversation's state in plain vectors, which the template filling reads and refills. A
// pick is matched against OfferedOptions, parked in PendingChoice and then carried out at once or
// held. Quest events and restored saves edit the line lists and also pull lines already on offer.
// Lists are searched linearly from the front, so the first match decides.
CDialogWindow::CDialogWindow() = default;
CDialogWindow::~CDialogWindow() = default;

void CDialogWindow::SetPartnerName(const std::string& name) { PartnerName = name; }

// The number alone is not enough: the option must also have been added under the template now
// open. The returned pointer points into OfferedOptions, so any insertion or erasure there can
// invalidate it.
CDialogOption* CDialogWindow::FindOffered(int number, bool skipTakenBoardLines)
{
    for (CDialogOption& option : OfferedOptions)
    {
        if (option.LineNumber != number || option.LineDialog != CurrentDialog)
            continue;
        if (skipTakenBoardLines && IsBoard != 0 && IsTakenBoardLine(option.LineText))
            continue;
        return &option;
    }
    return nullptr;
}

void CDialogWindow::ChooseOption(int number)
{
    // A choice still being carried out (its voice line playing) holds the next one off.
    if (PendingChoice != 0)
        return;
    // The range test comes first because number - 1 indexes LineWindows.
    if (number < 1 || number > kDialogLineCount || LineWindows[number - 1] == nullptr)
        return;
    const CDialogOption* option = FindOffered(number, false);
    if (option == nullptr)
        return;
    // Set before ExecuteChoice, which works on the pending choice and takes no argument.
    PendingChoice = number;
    if (option->DeferredText.empty())
    {
        ExecuteChoice();
        return;
    }
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    for (TorvaneApi::IGUIWindow* line : LineWindows)
        if (line != nullptr)
            line->Hide();
    LineWindows[number - 1]->Show();
}

void CDialogWindow::Clear()
{
    PartnerName = "Any";
    CurrentDialog.clear();
    PartnerTitle.clear();
    CurrentSound.clear();
    PendingChoice = 0;
    OfferedOptions.clear();
    ClosedLines.clear();
    ClosedFlaggedLines.clear();
    LineStates.clear();
    BoardQuests.clear();
    SeenDialogs.clear();
    ChosenLines.clear();
}

// Only ClosedLines changes; the offer and ClosedFlaggedLines stay as they are.
void CDialogWindow::RemoveDialogOption(const DialogLinePair& pair)
{
    const auto found = std::find(ClosedLines.begin(), ClosedLines.end(), pair);
    if (found != ClosedLines.end())
        ClosedLines.erase(found);
}

void CDialogWindow::CloseLine(const DialogLinePair& pair)
{
    if (std::find(ClosedLines.begin(), ClosedLines.end(), pair) != ClosedLines.end())
        return;
    ClosedLines.push_back(pair);
    // Id and partner decide the match; the text is not compared, and only the first match is taken
    // out.
    const auto offered = std::find_if(OfferedOptions.begin(), OfferedOptions.end(), [&pair](const CDialogOption& option) {
        return option.LineId == pair.LineId && option.LinePartner == pair.PartnerName;
    });
    if (offered == OfferedOptions.end())
        return;
    // The flag is read before the erase below, which invalidates the iterator.
    if (offered->IsFlagged)
        AddClosedFlaggedLine(pair);
    OfferedOptions.erase(offered);
}

void CDialogWindow::AddClosedFlaggedLine(const DialogLinePair& pair)
{
    if (std::find(ClosedFlaggedLines.begin(), ClosedFlaggedLines.end(), pair) == ClosedFlaggedLines.end())
        ClosedFlaggedLines.push_back(pair);
}

void CDialogWindow::SetLineState(std::int32_t lineId, bool visible)
{
    const auto stated = std::find_if(LineStates.begin(), LineStates.end(),
                                     [lineId](const DialogLineState& state) { return state.LineId == lineId; });
    if (stated != LineStates.end())
        LineStates.erase(stated);
    LineStates.push_back({lineId, visible});
    // Showing a line does not add it to the current offer; the state counts when AddDialogOption
    // next fills a template.
    if (visible)
        return;
    const auto offered = std::find_if(OfferedOptions.begin(), OfferedOptions.end(),
                                      [lineId](const CDialogOption& option) { return option.LineId == lineId; });
    // The other options keep their numbers, so picking the removed number finds nothing and does
    // nothing.
    if (offered != OfferedOptions.end())
        OfferedOptions.erase(offered);
}

void CDialogWindow::OnGameEvent(const CGameEvent& event)
{
    if (event.type == GAME_EVENT_SHOW_DIALOG_LINE)
        SetLineState(event.value, true);
    else if (event.type == GAME_EVENT_HIDE_DIALOG_LINE)
        SetLineState(event.value, false);
}

int CDialogWindow::GetLineState(std::int32_t lineId) const
{
    for (const DialogLineState& state : LineStates)
        if (state.LineId == lineId)
            return state.Visible ? 1 : 2;
    return 0;
}

void CDialogWindow::MarkLineChosen(std::int32_t lineId)
{
    if (!IsLineChosen(lineId))
        ChosenLines.push_back(lineId);
}

// The argument must not be SeenDialogs itself, as GetSeenDialogs returns it: a vector cannot
// insert a range of its own elements.
void CDialogWindow::AppendSeenDialogs(const std::vector<std::string>& dialogs)
{
    SeenDialogs.insert(SeenDialogs.end(), dialogs.begin(), dialogs.end());
}

bool CDialogWindow::IsLineChosen(std::int32_t lineId) const
{
    return std::find(ChosenLines.begin(), ChosenLines.end(), lineId) != ChosenLines.end();
}

void CDialogWindow::AddBoardQuest(const std::string& optionText, CQuest* quest)
{
    BoardQuests.push_back({optionText, quest});
}

// The text is the key, so of two board quests with equal texts the one added first is returned.
CQuest* CDialogWindow::FindBoardQuest(const std::string& optionText) const
{
    for (const DialogBoardQuest& board : BoardQuests)
        if (board.OptionText == optionText)
            return board.Quest;
    return nullptr;
}

CDialogWindow& GetDialogWindow()
{
    // Built on the first call; later calls return the same object.
    static CDialogWindow window;
    return window;
}

template <>
IDialogView& CFaceLookup<IDialogView>::Own()
{
    return GetDialogWindow();
}

}
