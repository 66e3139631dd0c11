/*
 * Keeps three pages of titled texts and mirrors each page in a GUI list, a shared title window and
 * a text window of its own. Adding an entry stores it first, then gives it a line in the list,
 * turns to its page and may announce it on the HUD. Entry number and line ID are the same value,
 * which is how a selected line leads back to its text. The list itself holds the selection that a
 * page turn reads back, so a line must be selected before its page is shown. GUI work triggered by
 * adding, selecting, clearing or turning runs guarded, so a GUI exception is logged while the
 * stored entries stay usable.
 */
#include "game/world/quests/JournalManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/base/save/LoadSaveManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <utility>

namespace Ashgrave
{

namespace
{
namespace JournalWindows
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

const char* const kTitleWindow = "JournalTitle";
const char* const kPageLabel = "JournalState";
const char* const kNextButton = "JournalNextTag";
const char* const kPreviousButton = "JournalPreviousTag";
/// The x the entry's title is centred on: the middle of the page's text
/// below it (x 10 to 670), inside the 700 pixel window.
constexpr float kTitleCentre = 340.0f;
/// The x the page label is centred on: the middle of its place in the
/// window's button row (x 266, 120 wide), between the help and the next
/// page buttons, which it would cover elsewhere.
constexpr float kLabelCentre = 326.0f;
// ShowEntry puts this in front of the entry's own text, so markup inside the entry can still
// change the colour further on.
const char* const kBlackText = "[colour='FF000000']";
// Ends in the font and colour tags, so the page name appended in ShowPage takes that look while
// "Go to " keeps the tooltip's own.
const char* const kGoTo = "Go to [font='Journal-16Bold'][colour='FF004080']";

// Indexed by EPage, as are the two arrays below; a new or moved page needs its element in all
// three at the same position.
const char* const kPageNames[CJournalManager::kPageCount] = {"Journal", "Discussions", "Books"};
const char* const kTextWindows[CJournalManager::kPageCount] = {"JournalMultilineEdit", "InfoMultilineEdit",
                                                              "BookMultilineEdit"};
/// What the HUD says of a new entry on each page; none for the journal's own.
const char* const kNotices[CJournalManager::kPageCount] = {
    nullptr, "A discussion note has been added into your Journal.", "A book note has been added into your Journal."};

/// The window of that name, or null without a GUI or when its layouts lack it.
IGUIWindow* Named(IGUIInterface* gui, const char* name)
{
    // Asks for the window only once the GUI says it is present, so callers have just a null to
    // check.
    return gui != nullptr && gui->IsWindowPresent(name) ? gui->WindowGet(name) : nullptr;
}

/// The room a button look keeps at each side of its text: its end caps are
/// drawn over the text's ends.
constexpr float kButtonCaps = 12.0f;

/// The window's text becomes `text`, its width the text's with the caps'
/// room at each side and its x such that the text stands centred on
/// `centre`; its y stays.
void CentreText(IGUIWindow& window, float centre, const std::string& text)
{
    // A text 100 wide centred on 340 gets a width of 100 + 2 * 12 = 124 and an x of 340 - 62 =
    // 278. Without a font the extent counts as 0 and the window is just the 24 of the caps.
    TorvaneApi::IGUIFont* font = window.GetFont(true);
    const float width = (font != nullptr ? font->GetTextExtent(text, 1.0f) : 0.0f) + 2.0f * kButtonCaps;
    window.SetPosition(centre - width / 2.0f, window.GetYPosition());
    window.SetWidth(width);
    window.SetText(text);
}

// Takes null, so ShowPage can pass a page's list or a looked-up window without checking it first.
void SetShown(IGUIWindow* window, bool shown)
{
    if (window == nullptr)
        return;
    if (shown)
        window->Show();
    else
        window->Hide();
}

/// Runs a step on the journal's windows; a window the GUI refuses costs
/// the step (one Error line per kind of failure), never the caller: the
/// journal is filled from quest events and scene loads.
template <class Step>
void Guarded(const char* what, Step step)
{
    // Catches the engine's exception type only; anything else passes on to the caller. What the
    // step did before it threw stays done, and the rest of the step is skipped.
    try
    {
        step();
    }
    catch (const Core::CCoreException& failure)
    {
        WriteGameLogOnce(std::string("The journal could not ") + what + ": " + failure.GetDescription(),
                         Core::LMT_ERROR);
    }
}

/// The empty list of another page number.
const std::vector<std::unique_ptr<CJournalEntry>> kNoEntries;

}
}


CJournalManager::CJournalManager() = default;

CJournalManager::~CJournalManager()
{
    // The save manager must not visit a journal that is gone.
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

const char* CJournalManager::PageName(int page)
{
    return page >= 0 && page < kPageCount ? JournalWindows::kPageNames[page] : "";
}

const char* CJournalManager::TextWindowName(int page)
{
    return page >= 0 && page < kPageCount ? JournalWindows::kTextWindows[page] : nullptr;
}

// The one range check for page numbers. Private helpers such as AddEntry, FindEntry and Clear
// dereference the result unchecked, so they must be given one of the three pages; public methods
// that take a number from outside test for null.
CJournalManager::SPage* CJournalManager::Page(int page)
{
    return page >= 0 && page < kPageCount ? &pages[static_cast<std::size_t>(page)] : nullptr;
}

const CJournalManager::SPage* CJournalManager::Page(int page) const
{
    return page >= 0 && page < kPageCount ? &pages[static_cast<std::size_t>(page)] : nullptr;
}

bool CJournalManager::InitJournal()
{
    noticesOn = false;
    if (CLoadSaveManager* saves = RpgGame().GetGameSaves())
        saves->RegisterObject(this);
    // Guarded on its own, so a window that refuses a property does not keep the pages below from
    // being emptied.
    JournalWindows::Guarded("dress its text windows", [] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        for (const char* name : JournalWindows::kTextWindows)
        {
            if (TorvaneApi::IGUIWindow* window = JournalWindows::Named(gui, name))
            {
                window->SetPropertyValue("FrameEnabled", "False");
                window->SetPropertyValue("BackgroundEnabled", "False");
            }
        }
    });
    ClearJournal();
    ClearInfo();
    ClearBooks();
    noticesOn = true;
    return true;
}

void CJournalManager::AddJournalEntry(std::string title, std::string text)
{
    AddEntry(kJournalPage, std::move(title), std::move(text));
}

void CJournalManager::AddInfoEntry(std::string title, std::string text)
{
    AddEntry(kInfoPage, std::move(title), std::move(text));
}

void CJournalManager::AddBookEntry(std::string title, std::string text)
{
    AddEntry(kBookPage, std::move(title), std::move(text));
}

// Needs a valid page: it is also used as an index into kNotices.
void CJournalManager::AddEntry(int page, std::string title, std::string text)
{
    SPage& added = *Page(page);
    auto entry = std::make_unique<CJournalEntry>();
    entry->title = std::move(title);
    entry->text = std::move(text);
    // The number goes with the attempt: a dropped duplicate uses it up.
    entry->index = added.nextIndex++;
    // Title and number are copied out here because the entry's ownership moves into InsertEntry
    // below and `entry` is null afterwards.
    const std::string shownTitle = entry->title;
    const int index = entry->index;
    // A duplicate ends here: no line, no page turn and no notice. Adding titles A, B, A, C gives
    // the numbers 0, 1, 2 and 3, with 2 belonging to no entry.
    if (!InsertEntry(page, std::move(entry)))
        return;
    // The entry is already stored, so a GUI failure here costs only its line; the page turn and
    // the notice still follow.
    JournalWindows::Guarded("list an entry", [&] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        AddLine(gui, page, shownTitle, index, true);
    });
    // Must come after the line was added and selected: ShowPage shows whatever line the list
    // reports as selected.
    ShowPage(page);
    if (JournalWindows::kNotices[page] != nullptr && noticesOn)
        RpgGame().GetRpgWorld().ShowEventMessage(kNoticeMessageKind, JournalWindows::kNotices[page]);
}

// Takes ownership either way: a refused entry is destroyed on return. The comparison is by exact
// title, so titles differing only in case are two entries.
bool CJournalManager::InsertEntry(int page, std::unique_ptr<CJournalEntry> entry)
{
    if (FindEntryByTitle(page, entry->title) != nullptr)
        return false;
    Page(page)->entries.push_back(std::move(entry));
    return true;
}

// The pointer stays good while more entries are added, since the vector moves only its
// unique_ptrs; clearing the page ends it.
CJournalEntry* CJournalManager::FindEntry(int page, int index)
{
    for (const auto& entry : Page(page)->entries)
        if (entry->index == index)
            return entry.get();
    return nullptr;
}

CJournalEntry* CJournalManager::FindEntryByTitle(int page, const std::string& title)
{
    for (const auto& entry : Page(page)->entries)
        if (entry->title == title)
            return entry.get();
    return nullptr;
}

// Without a list window the entry stays stored but gets no line, and the page's selected number
// does not change.
void CJournalManager::AddLine(TorvaneApi::IGUIInterface* gui, int page, const std::string& title, int index, bool select)
{
    SPage& shown = *Page(page);
    if (shown.list == nullptr)
        return;
    TorvaneApi::IGUIListboxItem* line = shown.list->AddItem(title, index);
    MarkSelection(line, false);
    if (!select)
        return;
    ShowEntry(gui, page, line, index);
    // Set last, so a GUI exception in ShowEntry leaves the former number in place.
    shown.selectedIndex = index;
}

void CJournalManager::ShowEntry(TorvaneApi::IGUIInterface* gui, int page, TorvaneApi::IGUIListboxItem* line, int index)
{
    SPage& shown = *Page(page);
    if (shown.list == nullptr || shown.list->GetItemCount() == 0 || line == nullptr)
        return;
    // The old line is unmarked before the new one is marked; when both are the same line, it has
    // to end up marked.
    MarkSelection(shown.selectedLine, false);
    MarkSelection(line, true);
    TorvaneApi::IGUIWindow* textWindow = JournalWindows::Named(gui, JournalWindows::kTextWindows[page]);
    // The text comes from the stored entry, not from the line, which carries only title and
    // number.
    const CJournalEntry* entry = FindEntry(page, index);
    if (textWindow != nullptr && entry != nullptr)
    {
        textWindow->SetPropertyValue("VertScrollbar", "True");
        textWindow->SetPropertyValue("FrameEnabled", "False");
        textWindow->SetPropertyValue("BackgroundEnabled", "False");
        textWindow->SetPropertyValue("HorzFormatting", "WordWrapLeftAligned");
        textWindow->SetPropertyValue("VertFormatting", "TopAligned");
        textWindow->SetText(std::string());
        textWindow->SetText(JournalWindows::kBlackText + entry->text);
        if (TorvaneApi::IGUIWindow* title = JournalWindows::Named(gui, JournalWindows::kTitleWindow))
        {
            JournalWindows::CentreText(*title, JournalWindows::kTitleCentre, entry->title);
            title->Show();
        }
    }
    // Tells the list too, since ShowSelectedEntry asks the list for its selected line and not this
    // class.
    shown.list->SetItemSelectState(line, true);
    shown.list->EnsureItemIsVisible(line);
    shown.selectedLine = line;
}

bool CJournalManager::ShowEntryAt(TorvaneApi::IGUIInterface* gui, int page, int index)
{
    TorvaneApi::IGUIListboxItem* line = FindLine(Page(page)->list, index);
    if (line == nullptr)
        return false;
    ShowEntry(gui, page, line, index);
    return true;
}

// Works from the list's own selection, so it also picks up a line the player clicked. ShowEntry
// shows the title again once it has an entry to name.
void CJournalManager::ShowSelectedEntry(TorvaneApi::IGUIInterface* gui, int page)
{
    // Without an entry to name the title is hidden: a blank button would stand there.
    if (TorvaneApi::IGUIWindow* title = JournalWindows::Named(gui, JournalWindows::kTitleWindow))
    {
        title->SetText(std::string());
        title->Hide();
    }
    TorvaneApi::IGUIListbox* list = Page(page)->list;
    if (list == nullptr || list->GetItemCount() == 0)
        return;
    // The line's ID is the entry's number.
    if (TorvaneApi::IGUIListboxItem* line = list->GetFirstSelectedItem())
        ShowEntry(gui, page, line, static_cast<int>(line->GetID()));
}

// Refreshes the title and text only; unlike ShowPage it neither changes the current page nor shows
// or hides any list.
void CJournalManager::ShowJournalPage()
{
    JournalWindows::Guarded("show a page", [this] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        ShowSelectedEntry(gui, kJournalPage);
    });
}

void CJournalManager::ShowInfoPage()
{
    JournalWindows::Guarded("show a page", [this] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        ShowSelectedEntry(gui, kInfoPage);
    });
}

void CJournalManager::ShowBookPage()
{
    JournalWindows::Guarded("show a page", [this] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        ShowSelectedEntry(gui, kBookPage);
    });
}

CJournalEntry* CJournalManager::SelectJournalEntry(const std::string& title) { return SelectEntry(kJournalPage, title); }

CJournalEntry* CJournalManager::SelectInfoEntry(const std::string& title) { return SelectEntry(kInfoPage, title); }

// The entry is returned even when it could not be displayed, so a non-null result says that the
// title exists, not that it is on screen.
CJournalEntry* CJournalManager::SelectEntry(int page, const std::string& title)
{
    CJournalEntry* entry = FindEntryByTitle(page, title);
    if (entry == nullptr)
        return nullptr;
    bool shown = false;
    JournalWindows::Guarded("show an entry", [&] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        shown = ShowEntryAt(gui, page, entry->index);
    });
    // The page turns only if the entry has a line; otherwise the player stays on the page shown
    // before.
    if (shown)
        ShowPage(page);
    return entry;
}

void CJournalManager::ShowPage(int page)
{
    // Recorded before the range check, so another number is kept as well; NextPage and
    // PreviousPage both lead from such a number to the Journal page.
    currentPage = page;
    if (Page(page) == nullptr)
        return;
    JournalWindows::Guarded("show a page", [this, page] {
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        // Visits all pages, hiding the other two and showing this one, whichever was visible
        // before.
        for (int other = 0; other < kPageCount; ++other)
        {
            JournalWindows::SetShown(pages[static_cast<std::size_t>(other)].list, other == page);
            JournalWindows::SetShown(JournalWindows::Named(gui, JournalWindows::kTextWindows[other]), other == page);
        }
        if (TorvaneApi::IGUIWindow* label = JournalWindows::Named(gui, JournalWindows::kPageLabel))
        {
            label->SetTooltipText(JournalWindows::kPageNames[page]);
            JournalWindows::CentreText(*label, JournalWindows::kLabelCentre, JournalWindows::kPageNames[page]);
        }
        // The neighbours wrap around: on page 0 next is 1 % 3 = 1, Discussions, and previous is (0
        // + 3 - 1) % 3 = 2, Books. Adding kPageCount keeps the left side from being negative, for
        // which % would give -1. The order must match NextPage and PreviousPage.
        const std::string goTo = JournalWindows::kGoTo;
        if (TorvaneApi::IGUIWindow* next = JournalWindows::Named(gui, JournalWindows::kNextButton))
            next->SetTooltipText(goTo + JournalWindows::kPageNames[(page + 1) % kPageCount]);
        if (TorvaneApi::IGUIWindow* previous = JournalWindows::Named(gui, JournalWindows::kPreviousButton))
            previous->SetTooltipText(goTo + JournalWindows::kPageNames[(page + kPageCount - 1) % kPageCount]);
        ShowSelectedEntry(gui, page);
    });
}

void CJournalManager::NextPage()
{
    ShowPage(currentPage == kJournalPage ? kInfoPage : currentPage == kInfoPage ? kBookPage : kJournalPage);
}

void CJournalManager::PreviousPage()
{
    ShowPage(currentPage == kJournalPage ? kBookPage : currentPage == kBookPage ? kInfoPage : kJournalPage);
}

void CJournalManager::ClearJournal() { Clear(kJournalPage); }

void CJournalManager::ClearInfo() { Clear(kInfoPage); }

void CJournalManager::ClearBooks() { Clear(kBookPage); }

// Deletes the entries, so pointers from SelectJournalEntry, SelectInfoEntry or GetEntries into
// this page end here.
void CJournalManager::Clear(int page)
{
    SPage& cleared = *Page(page);
    cleared.entries.clear();
    if (cleared.list != nullptr)
        JournalWindows::Guarded("empty a list", [&cleared] {
            TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
            cleared.list->ResetList();
        });
    // Reset outside the guard, so numbering and selection start afresh even if the list refused.
    // ShowEntry unmarks selectedLine, so it must not keep a line from before the reset.
    cleared.selectedIndex = -1;
    cleared.nextIndex = 0;
    cleared.selectedLine = nullptr;
}

void CJournalManager::MarkSelection(TorvaneApi::IGUIListboxItem* line, bool marked)
{
    if (line == nullptr)
        return;
    const TorvaneApi::CColourValue black(0.0f, 0.0f, 0.0f, 1.0f);
    line->SetTextColours(black);
    if (marked)
    {
        line->SetSelectionColours(TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
        line->SetSelectionBrushImage("SelectionImage", "SelectionItemImage");
    }
    else
    {
        line->SetSelectionColours(black);
    }
}

// Searches by ID and not by position, as the two can differ: after A, B, A, C the line of C has ID
// 3 but is only the third line added.
TorvaneApi::IGUIListboxItem* CJournalManager::FindLine(TorvaneApi::IGUIListbox* list, int id)
{
    if (list == nullptr)
        return nullptr;
    for (unsigned int index = 0; index < list->GetItemCount(); ++index)
    {
        TorvaneApi::IGUIListboxItem* line = list->GetItem(index);
        if (line != nullptr && static_cast<int>(line->GetID()) == id)
            return line;
    }
    return nullptr;
}

TorvaneApi::IGUIListboxItem* CJournalManager::FindJournalListItem(int id)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    return FindLine(pages[kJournalPage].list, id);
}

TorvaneApi::IGUIListboxItem* CJournalManager::FindInfoListItem(int id)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(EngineApis().GetGUI());
    return FindLine(pages[kInfoPage].list, id);
}

// Only swaps the pointer: it adds no lines for entries the page already holds, and the entries and
// their numbering stay.
void CJournalManager::SetListWindow(int page, TorvaneApi::IGUIListbox* list)
{
    SPage* changed = Page(page);
    if (changed == nullptr)
        return;
    changed->list = list;
    // A line of the list before is not this list's.
    changed->selectedLine = nullptr;
}

TorvaneApi::IGUIListbox* CJournalManager::GetListWindow(int page) const
{
    const SPage* asked = Page(page);
    return asked != nullptr ? asked->list : nullptr;
}

// Returns a reference, so another number needs an empty list that outlives the call; kNoEntries is
// that list.
const std::vector<std::unique_ptr<CJournalEntry>>& CJournalManager::GetEntries(int page) const
{
    const SPage* asked = Page(page);
    return asked != nullptr ? asked->entries : JournalWindows::kNoEntries;
}

// Counts attempts, not entries: after A, B, A it gives 3 while the page holds 2.
int CJournalManager::GetNextIndex(int page) const
{
    const SPage* asked = Page(page);
    return asked != nullptr ? asked->nextIndex : 0;
}

int CJournalManager::GetSelectedIndex(int page) const
{
    const SPage* asked = Page(page);
    return asked != nullptr ? asked->selectedIndex : -1;
}

}
