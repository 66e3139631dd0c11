#ifndef ASHGRAVE_QUESTS_JOURNALMANAGER_H
#define ASHGRAVE_QUESTS_JOURNALMANAGER_H

// The player's journal: three pages of titled texts, "Journal" (journal
// entries), "Discussions" (notes and recorded conversations, called info
// entries here) and "Books" (letters read from the inventory). The callers
// read the texts from the project's files and hand over title and text; the
// journal never opens a file itself.
//
// Each page keeps its entries, numbered in the order they arrive by a
// running counter, and shows their titles in its list window (the number is
// the line's ID). The journal window shows one page at a time: its list and
// its text window, the selected entry's text and title, and the page label
// and the page buttons' tooltips naming the pages around it. The list
// windows come from the menu build; every other window is looked up by name
// each time it is used, and a missing window skips its step.
//
// One journal lives with the game singleton; every scene load empties it
// (InitJournal) and a loaded game restores it with notices off, so that
// restoring raises no HUD message.

#include "game/base/FaceLookup.h"
#include "game/world/quests/JournalEntry.h"
#include "game/base/save/SerializableInterface.h"

#include <array>
#include <memory>
#include <string>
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

/// The player's journal of three pages.
class CJournalManager : public CSerializableInterface
{
public:
    /// The pages, in the order the page buttons turn them.
    enum EPage
    {
        kJournalPage = 0,   ///< "Journal": journal entries
        kInfoPage = 1,      ///< "Discussions": notes and conversations
        kBookPage = 2,      ///< "Books": letters read
        kPageCount = 3
    };

    /// The HUD message kind of a new note or letter.
    static constexpr int kNoticeMessageKind = 15;

    /// Empty pages, no windows, notices off, the first page current.
    CJournalManager();
    /// Leaves the game's save manager and releases every entry.
    ~CJournalManager() override;

    /// A scene was loaded: the journal registers with the game's save
    /// manager, switches the text windows' frames and backgrounds off and
    /// empties its pages; notices are off meanwhile and on afterwards. True.
    bool InitJournal();

    /// Adds a journal entry: numbered, listed, selected and its page shown;
    /// a title the page already has is dropped (its number is used up).
    void AddJournalEntry(std::string title, std::string text);
    /// Adds a note or discussion as AddJournalEntry does; with notices on the HUD says so.
    void AddInfoEntry(std::string title, std::string text);
    /// Adds a letter as AddJournalEntry does; with notices on the HUD says so.
    void AddBookEntry(std::string title, std::string text);

    /// Shows the journal entry of that title and its page; the entry, or null when the page has none of that title.
    CJournalEntry* SelectJournalEntry(const std::string& title);
    /// Shows the info entry of that title and its page; the entry, or null when the page has none of that title.
    CJournalEntry* SelectInfoEntry(const std::string& title);

    /// Makes `page` current: its list and text shown, the others hidden, the
    /// page label and the page buttons' tooltips set, its selected entry
    /// shown. Another number is only recorded.
    void ShowPage(int page);
    /// Turns to the next page: Journal, Discussions, Books, Journal.
    void NextPage();
    /// Turns to the previous page: Journal, Books, Discussions, Journal.
    void PreviousPage();
    /// Shows the journal list's selected entry (the title is emptied first).
    void ShowJournalPage();
    /// Shows the info list's selected entry (the title is emptied first).
    void ShowInfoPage();
    /// Shows the book list's selected entry (the title is emptied first).
    void ShowBookPage();

    /// Deletes every journal entry and empties its list; numbering starts again at 0.
    void ClearJournal();
    /// Deletes every info entry and empties its list; numbering starts again at 0.
    void ClearInfo();
    /// Deletes every book entry and empties its list; numbering starts again at 0.
    void ClearBooks();

    /// Gives a list line the marked look (white selection with the selection
    /// brush) or the plain one (black selection); the text is black either
    /// way. Nothing for a null line.
    static void MarkSelection(TorvaneApi::IGUIListboxItem* line, bool marked);
    /// The journal list's line with that ID; null without the list, in an empty list or for an unknown ID.
    TorvaneApi::IGUIListboxItem* FindJournalListItem(int id);
    /// The info list's line with that ID; null without the list, in an empty list or for an unknown ID.
    TorvaneApi::IGUIListboxItem* FindInfoListItem(int id);

    /// Sets the list window of a page ("JournalList", "InfoList", "BookList"); null: none.
    void SetListWindow(int page, TorvaneApi::IGUIListbox* list);
    /// The list window of a page; null without one or for another number.
    TorvaneApi::IGUIListbox* GetListWindow(int page) const;

    /// The entries of a page, in the order they were added; empty for another number.
    const std::vector<std::unique_ptr<CJournalEntry>>& GetEntries(int page) const;
    /// The number the page gives its next entry; 0 for another number.
    int GetNextIndex(int page) const;
    /// The number of the page's selected entry; -1 for none or another number.
    int GetSelectedIndex(int page) const;
    /// The page shown last (ShowPage's number).
    int GetCurrentPage() const { return currentPage; }
    /// Whether new notes and letters are announced on the HUD.
    bool AreNoticesOn() const { return noticesOn; }
    /// Switches the HUD announcements of new notes and letters (off while a saved game is restored).
    void SetNoticesOn(bool on) { noticesOn = on; }

    /// The name of a page as its label shows it ("Journal", "Discussions", "Books"); empty for another number.
    static const char* PageName(int page);
    /// The text window of a page ("JournalMultilineEdit", ...); null for another number.
    static const char* TextWindowName(int page);

    // --- the save record (JournalSave.cpp) ---------------------------------------------------

    /// The record version every save writes.
    static constexpr float kSaveVersion = 0.2f;

    /// Writes (false) or reads (true) the three pages, each entry's title and
    /// text in page order. A load empties the pages and adds the entries
    /// again with notices off, so the HUD announces none of them; a record
    /// cut short, or holding a count or text length its file cannot hold,
    /// leaves the journal as it was and gives false.
    bool Serialize(bool load) override;

private:
    /// One page's entries, list and selection.
    struct SPage
    {
        TorvaneApi::IGUIListbox* list = nullptr;                  ///< not owned; the GUI's
        TorvaneApi::IGUIListboxItem* selectedLine = nullptr;      ///< a line of `list`, or null
        int selectedIndex = -1;                                   ///< the selected entry's number
        int nextIndex = 0;                                        ///< the number of the next entry
        std::vector<std::unique_ptr<CJournalEntry>> entries;      ///< in the order they were added
    };

    /// The page of that number; null for another number.
    SPage* Page(int page);
    const SPage* Page(int page) const;
    /// AddJournalEntry and its siblings, on `page`.
    void AddEntry(int page, std::string title, std::string text);
    /// The page's entry with that number, or null.
    CJournalEntry* FindEntry(int page, int index);
    /// The page's entry with exactly that title, or null.
    CJournalEntry* FindEntryByTitle(int page, const std::string& title);
    /// Appends the entry unless the page has its title; true when appended.
    bool InsertEntry(int page, std::unique_ptr<CJournalEntry> entry);
    /// Adds the entry's line to the page's list, plain; shown and selected when `select`.
    void AddLine(TorvaneApi::IGUIInterface* gui, int page, const std::string& title, int index, bool select);
    /// Shows the page's entry of that number through its line (when the list holds lines and a line is given).
    void ShowEntry(TorvaneApi::IGUIInterface* gui, int page, TorvaneApi::IGUIListboxItem* line, int index);
    /// ShowEntry through the line with that ID; false without the list or such a line.
    bool ShowEntryAt(TorvaneApi::IGUIInterface* gui, int page, int index);
    /// The page's selected entry shown (the title is emptied first).
    void ShowSelectedEntry(TorvaneApi::IGUIInterface* gui, int page);
    /// SelectJournalEntry and SelectInfoEntry, on `page`.
    CJournalEntry* SelectEntry(int page, const std::string& title);
    /// Deletes the page's entries and empties its list.
    void Clear(int page);
    /// The line of that ID in `list`; null without a list or such a line.
    static TorvaneApi::IGUIListboxItem* FindLine(TorvaneApi::IGUIListbox* list, int id);

    std::array<SPage, kPageCount> pages;
    bool noticesOn = false;   ///< new notes and letters are announced on the HUD
    int currentPage = 0;      ///< the page shown last
};

template <>
CJournalManager& CFaceLookup<CJournalManager>::Own();

/// The game's journal (a test hands its own with CHandedFace).
inline CJournalManager& GameJournal() { return CFaceLookup<CJournalManager>::Get(); }

}

#endif
