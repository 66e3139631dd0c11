// The journal's save record: the version, then for the "Journal", the
// "Discussions" and (from 0.2) the "Books" page the number of entries and
// each entry's title in a 128-byte field, its text's length and its text.
//
// A load reads the whole record before it touches the pages: a text length
// below 0 or past the end of the file would otherwise have the journal
// allocate whatever a damaged file says, and a record cut short would leave
// the pages half restored.

#include "game/world/quests/JournalManager.h"

#include "game/base/GameLog.h"
#include "game/base/save/FieldWalk.h"

#include <Core/Log.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace JournalRecord
{

/// The fewest bytes an entry takes: its title and its text's length.
constexpr std::size_t kEntryBytes = CSerializableInterface::kText128 + 4;

/// A title and a text, as the record holds them.
using SavedEntry = std::pair<std::string, std::string>;

/// The fields of the record in turn; the first that fails stops the rest.
class CWalk : public CCheckedFieldWalk
{
public:
    using CCheckedFieldWalk::CCheckedFieldWalk;

    /// A page's entry count: below 0, or more entries than the bytes left can
    /// hold, refuses the record.
    void Count(int& count, bool load)
    {
        Int(count, load);
        if (!ok || !load)
            return;
        if (count < 0 || static_cast<std::size_t>(count) > stream.BytesLeft() / kEntryBytes)
            Refuse("holds " + std::to_string(count) + " entries on a page with " +
                   std::to_string(stream.BytesLeft()) + " bytes left");
    }
};

}

bool CJournalManager::Serialize(bool load)
{
    JournalRecord::CWalk walk(*this);
    float version = kSaveVersion;
    walk.Float(version, load, "version");
    // A version above the one written is no record of this game: its
    // fields cannot be found.
    if (load && walk.ok && version > kSaveVersion)
        walk.Refuse("holds the version " + Core::ValueGuard::NumberText(version) + ", above the newest, " +
                    Core::ValueGuard::NumberText(kSaveVersion));
    std::array<std::vector<JournalRecord::SavedEntry>, kPageCount> saved;
    for (int page = 0; page < kPageCount; ++page)
    {
        if (page == kBookPage && version < 0.2f)
            break;
        std::vector<JournalRecord::SavedEntry>& entries = saved[static_cast<std::size_t>(page)];
        if (!load)
            for (const auto& entry : GetEntries(page))
                entries.emplace_back(entry->title, entry->text);
        int count = static_cast<int>(entries.size());
        walk.Count(count, load);
        if (!walk.ok)
            break;
        if (load)
            entries.resize(static_cast<std::size_t>(count));
        for (JournalRecord::SavedEntry& entry : entries)
        {
            walk.Text128(entry.first, load);
            walk.CountedText(entry.second, load, true);
        }
    }
    if (!load)
        return walk.ok;
    if (!walk.ok)
    {
        if (!walk.refusal.empty())
            if (Core::ILog* log = GameLog())
                log->Write("Ashgrave - the journal save record " + walk.refusal + "; the journal keeps its entries\n",
                           Core::LMT_WARNING);
        return false;
    }

    // Restored entries are no news: the HUD announces none of them.
    noticesOn = false;
    ClearJournal();
    ClearInfo();
    ClearBooks();
    for (int page = 0; page < kPageCount; ++page)
        for (JournalRecord::SavedEntry& entry : saved[static_cast<std::size_t>(page)])
            AddEntry(page, std::move(entry.first), std::move(entry.second));
    noticesOn = true;
    return true;
}

}
