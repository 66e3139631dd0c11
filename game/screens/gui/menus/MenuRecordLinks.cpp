/*
 * Connects the build's keep and held hooks to the game objects that use the menu windows. A call
 * passes through two lookups: FindLink picks a row by record name, then that row's function picks
 * a setter, getter or slot by window name. No window pointer is stored here; each one goes
 * straight into its record and is read back from there. LinkMenuRecords has to run before
 * HandWindowsToRecords, because CMenuSteps::Keep does nothing while the hook is empty.
 */
#include "game/screens/gui/menus/MenuRecordLinks.h"

#include "game/screens/character/CharacterGUI.h"
#include "game/base/console/GameConsole.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/gui/menus/MenuBuild.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/RpgGame.h"

#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>

#include <cstring>
#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace MenuRecordLinkRows
{

using TorvaneApi::IGUIWindow;

/// One record and how it takes and answers its windows by name.
struct SRecordLink
{
    // Compared character for character with the record name the sections pass, so the spelling and
    // case must match theirs: "quests" finds its row, "Quests" would not.
    const char* record;
    void (*keep)(const std::string& name, IGUIWindow* window);
    IGUIWindow* (*held)(const std::string& name);
};

// The list is cast to its own type, so a window of another kind under that name reaches the
// console as null. Names other than these two are ignored.
void KeepConsoleWindow(const std::string& name, IGUIWindow* window)
{
    CGameConsole& console = GetGameConsole();
    if (name == "ConsoleList")
        console.SetListWindow(dynamic_cast<TorvaneApi::IGUIListbox*>(window));
    else if (name == "ConsoleEdit")
        console.SetInputWindow(window);
}

IGUIWindow* HeldConsoleWindow(const std::string& name)
{
    const CGameConsole& console = GetGameConsole();
    if (name == "ConsoleList")
        return console.GetListWindow();
    return name == "ConsoleEdit" ? console.GetInputWindow() : nullptr;
}

/// The achievement category whose page window has that name; -1 for another name.
int AchievementCategory(const std::string& name)
{
    for (int category = 0; category < CAchievements::kCategories; ++category)
        if (name == CAchievements::WindowName(category))
            return category;
    return -1;
}

void KeepAchievementWindow(const std::string& name, IGUIWindow* window)
{
    RpgGame().GetAchievements().SetWindow(AchievementCategory(name), window);
}

IGUIWindow* HeldAchievementWindow(const std::string& name)
{
    const int category = AchievementCategory(name);
    // The category is checked before it is used as an index, since -1 would read outside the
    // array.
    return category < 0 ? nullptr : RpgGame().GetAchievements().windows[category];
}

/// The dialog window's slot for the window of that name; null for another name.
TorvaneApi::IGUIWindow** DialogWindowSlot(const std::string& name)
{
    // Returns the address of the pointer inside the dialog record, so keeping and answering share
    // one name lookup and cannot disagree.
    CDialogWindow& dialog = GetDialogWindow();
    if (name == "NPCPic_StaticImage")
        return &dialog.PictureWindow;
    if (name == "DialogMultilineEdit")
        return &dialog.MainTextWindow;
    for (int line = 1; line <= kDialogLineCount; ++line)
        if (name == "Line" + std::to_string(line))
            return &dialog.LineWindows[line - 1];
    return nullptr;
}

void KeepDialogWindow(const std::string& name, IGUIWindow* window)
{
    if (IGUIWindow** slot = DialogWindowSlot(name))
        *slot = window;
}

IGUIWindow* HeldDialogWindow(const std::string& name)
{
    IGUIWindow** slot = DialogWindowSlot(name);
    return slot != nullptr ? *slot : nullptr;
}

/// The journal page whose list window has that name; -1 for another name.
int JournalPage(const std::string& name)
{
    // The position in this list is the page number, so "InfoList" gives 1. A larger kPageCount
    // needs a name added here: an entry left out would be null, and comparing a string with null
    // is undefined.
    static const char* const kLists[CJournalManager::kPageCount] = {"JournalList", "InfoList", "BookList"};
    for (int page = 0; page < CJournalManager::kPageCount; ++page)
        if (name == kLists[page])
            return page;
    return -1;
}

void KeepJournalWindow(const std::string& name, IGUIWindow* window)
{
    GameJournal().SetListWindow(JournalPage(name), dynamic_cast<TorvaneApi::IGUIListbox*>(window));
}

IGUIWindow* HeldJournalWindow(const std::string& name) { return GameJournal().GetListWindow(JournalPage(name)); }

// The name goes on unchanged, with no check here.
void KeepCharacterWindow(const std::string& name, IGUIWindow* window) { CharacterGUI().TakeWindow(name, window); }

IGUIWindow* HeldCharacterWindow(const std::string& name) { return CharacterGUI().HeldWindow(name); }

void KeepQuestWindow(const std::string& name, IGUIWindow* window)
{
    // Asked for on each call, as there may be no quest manager; the window is then dropped.
    CQuestManager* quests = QuestManager();
    if (quests == nullptr)
        return;
    if (name == "QuestList")
        quests->SetQuestListWindow(dynamic_cast<TorvaneApi::IGUIListbox*>(window));
    else if (name == "QuestMultilineEdit")
        quests->SetQuestTextWindow(window);
    else if (name == "TrackQuestBtn")
        quests->SetTrackButton(dynamic_cast<TorvaneApi::IGUICheckbox*>(window));
    else if (name == "QuestsAbort")
        quests->SetAbortButton(window);
}

IGUIWindow* HeldQuestWindow(const std::string& name)
{
    // Without a manager the answer is null, which QuestRecord tests before it hides the abort
    // button.
    const CQuestManager* quests = QuestManager();
    if (quests == nullptr)
        return nullptr;
    if (name == "QuestList")
        return quests->GetQuestListWindow();
    if (name == "QuestMultilineEdit")
        return quests->GetQuestTextWindow();
    if (name == "TrackQuestBtn")
        return quests->GetTrackButton();
    return name == "QuestsAbort" ? quests->GetAbortButton() : nullptr;
}

/// The records that take windows, one row each.
const SRecordLink kRecordLinks[] = {
    {"console", KeepConsoleWindow, HeldConsoleWindow},
    {"achievements", KeepAchievementWindow, HeldAchievementWindow},
    {"dialog", KeepDialogWindow, HeldDialogWindow},
    {"journal", KeepJournalWindow, HeldJournalWindow},
    {"character", KeepCharacterWindow, HeldCharacterWindow},
    {"quests", KeepQuestWindow, HeldQuestWindow},
};

// The row lives in a constant table, so the pointer stays valid; null means no such record.
const SRecordLink* FindLink(const std::string& record)
{
    for (const SRecordLink& link : kRecordLinks)
        if (record == link.record)
            return &link;
    return nullptr;
}

}

void LinkMenuRecords(CMenuBuild& build)
{
    using namespace MenuRecordLinkRows;
    // Neither hook captures anything, so both stay usable after this function returns. Keeping
    // "Line2" for "dialog" finds the dialog row, calls KeepDialogWindow and fills LineWindows[1].
    build.keep = [](const std::string& record, const std::string& name, IGUIWindow* window) {
        if (const SRecordLink* link = FindLink(record))
            link->keep(name, window);
    };
    build.held = [](const std::string& record, const std::string& name) -> IGUIWindow* {
        const SRecordLink* link = FindLink(record);
        return link != nullptr ? link->held(name) : nullptr;
    };
}

}
