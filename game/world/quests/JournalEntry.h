#ifndef ASHGRAVE_QUESTS_JOURNALENTRY_H
#define ASHGRAVE_QUESTS_JOURNALENTRY_H

// One titled text of the player's journal: a journal entry, a note or
// discussion, or a letter read from the inventory. The journal numbers each
// entry as it adds it; the number is also the ID of the entry's line in its
// page's list window.

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// A titled text of the journal.
class CJournalEntry
{
public:
    /// The empty entry: no title, no text, not numbered yet (-1).
    CJournalEntry() = default;

    std::string title;         ///< the entry's title, unique within its page
    std::string text;          ///< the entry's text, with the GUI's markup
    std::int32_t index = -1;   ///< the entry's number within its page; -1 until the journal numbers it
};

}

#endif
