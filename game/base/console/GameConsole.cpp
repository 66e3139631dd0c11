/*
 * Stores console messages and typed commands, and mirrors them into two GUI windows that may be
 * absent. A filter, either a range of kinds or a list of kinds, decides which messages reach the
 * list window, and changing it rebuilds that window from the stored messages. An empty filterKinds
 * stands for range mode, so ShowRange clears it and ShowKinds fills it before either calls
 * RefreshList. Messages and history are kept even without windows.
 */
#include "game/base/console/GameConsole.h"

#include "game/base/EngineApis.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

using CConsoleHeldGUI = TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface>;

std::string ConsoleLowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The number a kind argument gives, as atoi reads it; out-of-int texts
/// count as beyond every kind rather than wrapping around.
long ConsoleKindNumber(const std::string& text)
{
    // Text that starts with no number gives 0, which is a valid kind.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // Where long has 64 bits, 4294967396 would become 100 when cast to int. Held to INT_MAX, it
    // fails IsConsoleFilterKind instead.
    return std::max(std::min(value, long(INT_MAX)), long(INT_MIN));
}

bool IsConsoleFilterKind(long kind) { return kind >= 0 && kind <= CGameConsole::kHighestKind; }

}

// All places exist from the start, so the history is indexed without growing, and kEmptyPlace
// marks those not yet written.
CGameConsole::CGameConsole() : history(kHistorySize, kEmptyPlace) {}

void CGameConsole::AddMessage(int kind, std::string text) { messages.emplace_back(kind, std::move(text)); }

void CGameConsole::ShowMessage(int kind, std::string text)
{
    AddMessage(kind, std::move(text));
    // The message is already stored, so one that is not shown now can still appear at a later
    // refresh.
    if (listWindow == nullptr || !Shows(kind))
        return;
    const CConsoleHeldGUI held(GetGUI());
    // A kind the filter lists twice shows twice, as a refresh shows it.
    const std::ptrdiff_t copies = filterKinds.empty() ? 1 : std::count(filterKinds.begin(), filterKinds.end(), kind);
    for (std::ptrdiff_t copy = 0; copy < copies; ++copy)
        AddLine(messages.back());
}

bool CGameConsole::Shows(int kind) const
{
    if (filterKinds.empty())
        return kind >= lowestKind && kind <= highestKind;
    return std::find(filterKinds.begin(), filterKinds.end(), kind) != filterKinds.end();
}

void CGameConsole::ShowInput(bool show)
{
    if (inputWindow == nullptr)
        return;
    const CConsoleHeldGUI held(GetGUI());
    if (show)
        inputWindow->Activate();
    else
        inputWindow->Deactivate();
    inputWindow->SetText(std::string());
}

void CGameConsole::ColourLine(TorvaneApi::IGUIListboxItem* item, int kind)
{
    if (item == nullptr)
        return;
    // Kind 151 must be tested before the range 150 to 200 that contains it, or errors would turn
    // green. Kinds outside these ranges keep the colour they have.
    if (kind >= 100 && kind <= 149)
        item->SetTextColours(TorvaneApi::CColourValue(0.8f, 0.8f, 0.5f, 1.0f));
    else if (kind == 151)
        item->SetTextColours(TorvaneApi::CColourValue(1.0f, 0.5f, 0.5f, 1.0f));
    else if (kind >= 150 && kind <= 200)
        item->SetTextColours(TorvaneApi::CColourValue(0.0f, 1.0f, 0.0f, 1.0f));
}

void CGameConsole::AddNewCommand(std::string text)
{
    if (text.empty())
        return;
    // historyWrite may rest at 30 after the last place is filled; the wrap happens here, so the
    // 31st command overwrites place 0.
    const int place = historyWrite >= kHistorySize ? 0 : historyWrite;
    history[place] = std::move(text);
    historyWrite = place + 1;
    // Points one past the newest command, so the first step back lands on it.
    historyRead = historyWrite;
}

void CGameConsole::BrowseHistory(bool forward)
{
    const int previous = historyRead;
    if (forward)
        historyRead = historyRead >= kHistorySize - 1 ? 0 : historyRead + 1;
    else
        historyRead = historyRead <= 0 ? kHistorySize - 1 : historyRead - 1;
    // Stops browsing at the edge of a history that is not full. With three commands, steps back
    // visit places 2, 1 and 0; the next wraps to 29, finds it empty and stays at 0.
    if (history[historyRead] == kEmptyPlace)
    {
        historyRead = previous;
        return;
    }
    if (inputWindow != nullptr)
    {
        const CConsoleHeldGUI held(GetGUI());
        inputWindow->SetText(history[historyRead]);
    }
}

std::string CGameConsole::TakeInputLine()
{
    if (inputWindow == nullptr)
        return std::string();
    std::string line;
    {
        const CConsoleHeldGUI held(GetGUI());
        line = inputWindow->GetText();
        inputWindow->SetText(std::string());
        inputWindow->Activate();
    }
    // Gets its own copy, so the line can still be returned. An empty line is returned too, but not
    // remembered.
    AddNewCommand(line);
    return line;
}

// The mode must agree with filterKinds: list mode with no kinds leaves the list empty, while Shows
// would then go by the range.
bool CGameConsole::RefreshList(bool rangeMode)
{
    if (listWindow == nullptr)
        return true;
    const CConsoleHeldGUI held(GetGUI());
    listWindow->ResetList();
    for (const std::pair<int, std::string>& message : messages)
    {
        if (rangeMode)
        {
            if (message.first >= lowestKind && message.first <= highestKind)
                AddLine(message);
            continue;
        }
        // A kind listed twice shows its messages twice.
        for (int kind : filterKinds)
            if (kind == message.first)
                AddLine(message);
    }
    return true;
}

void CGameConsole::Execute(std::string name, std::vector<std::string> arguments)
{
    if (name.empty() || ConsoleLowerCase(name) != "filter" || arguments.empty())
        return;
    if (arguments.size() == 1)
    {
        FilterBy(ConsoleLowerCase(arguments.front()));
        return;
    }
    std::vector<int> kinds;
    for (const std::string& argument : arguments)
    {
        const long kind = ConsoleKindNumber(argument);
        // Kinds out of range are dropped one by one: "filter 100 2000 151" shows 100 and 151. If
        // none is left, the current filter stays.
        if (IsConsoleFilterKind(kind))
            kinds.push_back(static_cast<int>(kind));
    }
    if (!kinds.empty())
        ShowKinds(std::move(kinds));
}

TorvaneApi::IGUIInterface* CGameConsole::GetGUI() const { return EngineApis().GetGUI(); }

// Callers must have checked listWindow for null and must hold the GUI context, as neither is done
// here.
void CGameConsole::AddLine(const std::pair<int, std::string>& message) const
{
    ColourLine(listWindow->AddItem(message.second, message.first), message.first);
    if (TorvaneApi::IGUIScrollbar* scrollbar = listWindow->GetVertScrollbar())
        scrollbar->SetScrollPosition(scrollbar->GetDocumentSize());
}

void CGameConsole::FilterBy(const std::string& argument)
{
    // Keywords are tried before numbers, and "none" is a list holding just kind 0, since an empty
    // list would mean range mode.
    if (argument == "all")
        ShowRange(0, kHighestKind);
    else if (argument == "none")
        ShowKinds({ 0 });
    else if (argument == "rpg")
        ShowRange(100, 149);
    else if (argument == "console")
        ShowRange(150, 200);
    else if (IsConsoleFilterKind(ConsoleKindNumber(argument)))
        ShowKinds({ static_cast<int>(ConsoleKindNumber(argument)) });
}

void CGameConsole::ShowRange(int lowest, int highest)
{
    filterKinds.clear();
    lowestKind = lowest;
    highestKind = highest;
    RefreshList(true);
}

void CGameConsole::ShowKinds(std::vector<int> kinds)
{
    // The range bounds keep their old values but are not consulted while this list has entries.
    filterKinds = std::move(kinds);
    RefreshList(false);
}

CGameConsole& GetGameConsole()
{
    static CGameConsole console;
    return console;
}

}
