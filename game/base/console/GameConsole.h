#ifndef ASHGRAVE_GAMECONSOLE_H
#define ASHGRAVE_GAMECONSOLE_H

// The developer console: its input line with the last 30 typed commands,
// and its message list, which shows the messages of a range of kinds or of
// a list of kinds ("filter"). Its windows belong to the GUI; whoever builds
// or destroys them sets them here (null while there are none). Every
// window call is made inside the GUI's context.

#include "game/base/console/CommandExecutor.h"

#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIListbox;
class IGUIListboxItem;
class IGUIWindow;
}

namespace Ashgrave
{

/// The developer console.
class CGameConsole : public CCommandExecutor
{
public:
    /// Commands the history keeps.
    static constexpr int kHistorySize = 30;
    /// What an empty place of the history holds.
    static constexpr const char* kEmptyPlace = " ";
    /// The highest message kind a filter takes.
    static constexpr int kHighestKind = 1000;
    /// The kind of a typed line the console repeats.
    static constexpr int kEchoKind = 150;
    /// The kind of a command's error.
    static constexpr int kErrorKind = 151;
    /// The kind of a command's answer.
    static constexpr int kAnswerKind = 152;

    CGameConsole();

    /// Sets the message list (null: none).
    void SetListWindow(TorvaneApi::IGUIListbox* window) { listWindow = window; }
    /// Sets the input line (null: none).
    void SetInputWindow(TorvaneApi::IGUIWindow* window) { inputWindow = window; }
    /// The message list; null while there is none.
    TorvaneApi::IGUIListbox* GetListWindow() const { return listWindow; }
    /// The input line; null while there is none.
    TorvaneApi::IGUIWindow* GetInputWindow() const { return inputWindow; }
    /// Appends a message of that kind; the list shows it at its next refresh.
    void AddMessage(int kind, std::string text);
    /// Appends a message of that kind and shows it in the list at once when
    /// the list's filter lets its kind through.
    void ShowMessage(int kind, std::string text);
    /// Whether the list's filter lets messages of that kind through.
    bool Shows(int kind) const;

    /// Activates or deactivates the input line and empties it.
    void ShowInput(bool show);
    /// Colours a list item by its message kind (100-149, 150-200); null is ignored.
    static void ColourLine(TorvaneApi::IGUIListboxItem* item, int kind);
    /// Remembers a typed command, overwriting the oldest; empty is ignored.
    void AddNewCommand(std::string text);
    /// Shows the next (forward) or previous command of the history, if any.
    void BrowseHistory(bool forward);
    /// Takes the typed line, empties and reactivates the input, remembers the line.
    std::string TakeInputLine();
    /// Refills the list with the messages of the range (range mode) or of
    /// the filter kinds; always true.
    bool RefreshList(bool rangeMode);
    /// Runs "filter" (any case of letters); ignores every other command.
    void Execute(std::string name, std::vector<std::string> arguments) override;

    /// The command at place `index` of the history (" " when empty).
    const std::string& GetHistory(int index) const { return history[index]; }
    /// The place BrowseHistory moves from.
    int GetHistoryReadPosition() const { return historyRead; }
    /// The kinds list mode shows.
    const std::vector<int>& GetFilterKinds() const { return filterKinds; }
    /// The lowest kind range mode shows.
    int GetLowestShownKind() const { return lowestKind; }
    /// The highest kind range mode shows.
    int GetHighestShownKind() const { return highestKind; }

protected:
    /// The GUI whose context the window calls run in; null without one.
    virtual TorvaneApi::IGUIInterface* GetGUI() const;

private:
    /// Adds one message's item to the list, coloured, and scrolls to it.
    void AddLine(const std::pair<int, std::string>& message) const;
    /// The "filter" command with one argument.
    void FilterBy(const std::string& argument);
    /// Shows only the range of kinds.
    void ShowRange(int lowest, int highest);
    /// Shows only the listed kinds.
    void ShowKinds(std::vector<int> kinds);

    std::vector<std::pair<int, std::string>> messages;   ///< kind and text, in order
    int lowestKind = 150;
    int highestKind = 200;
    std::vector<int> filterKinds;
    TorvaneApi::IGUIListbox* listWindow = nullptr;   ///< the GUI's
    TorvaneApi::IGUIWindow* inputWindow = nullptr;   ///< the GUI's
    std::vector<std::string> history;
    int historyWrite = 0;
    int historyRead = 0;
};

/// The game's one developer console.
CGameConsole& GetGameConsole();

}

#endif
