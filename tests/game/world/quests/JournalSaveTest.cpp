// The journal's save record: three pages byte for byte and back without a
// HUD announcement, the page of the last kind restored shown; a record of
// the version before the books page; and records whose counts or text
// lengths their file cannot hold, or that end early, refused with the
// journal as it was.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/world/quests/SaveRecordBytes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "game/world/quests/JournalManager.h"
#include "game/base/save/LoadSaveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JournalSaveTests
{

using namespace SaveRecordBytes;
using Ashgrave::CJournalManager;
using Strings = std::vector<std::string>;

// Saves and loads the journal through a real save manager and a file in a temporary folder. The
// save manager is declared before the journal registered with it and before the record file built
// on it, so it outlives both.
class JournalSaveTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // This override hides the base's SetUp, so the base's has to be called by hand, and first.
        TempFolderTest::SetUp();
        saves.RegisterObject(&journal);
        file.MarkEnd();
    }

    /// Each entry of the page as "number title | text".
    Strings Page(int page) const
    {
        // The number is part of the text, so a comparison also catches entries that come back in
        // another order or numbered differently.
        Strings shown;
        for (const auto& entry : journal.GetEntries(page))
            shown.push_back(std::to_string(entry->index) + " " + entry->title + " | " + entry->text);
        return shown;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    Ashgrave::CLoadSaveManager saves;
    CJournalManager journal;
    CRecordFile file{saves, folder};
};

TEST_F(JournalSaveTest, ThePagesWriteTheirRecordAndComeBackUnannounced)
{
    // The smallest record: the version, then a count of 0 for each of the three pages.
    EXPECT_TRUE(file.Save() == Float(0.2f) + Int(0) + Int(0) + Int(0)) << "an empty journal";

    journal.SetNoticesOn(true);
    journal.AddJournalEntry("Arrival", "We came by the river.");
    journal.AddJournalEntry("Camp", "[colour='FF004080']Tents[colour='FF000000'] by the mill.");
    journal.AddInfoEntry("Doctor", "He is honest.");
    // An entry may have an empty text; it is written with its length of 0 and has to come back as
    // an entry.
    journal.AddBookEntry("Letter", "");
    const std::string record = file.Save();
    // After the version each page writes its count, then a title and a counted text for every
    // entry. The entries' numbers are not in the record; loading gives them out again from 0.
    EXPECT_TRUE(record == Float(0.2f) + Int(2) + Text128("Arrival") + Counted("We came by the river.") +
                              Text128("Camp") + Counted("[colour='FF004080']Tents[colour='FF000000'] by the mill.") +
                              Int(1) + Text128("Doctor") + Counted("He is honest.") + Int(1) + Text128("Letter") +
                              Counted(""));

    // The next scene load empties the journal; the loaded game fills it again.
    ASSERT_TRUE(journal.InitJournal());
    // Shows a page other than the books before loading, so that the books page found afterwards is
    // the load's doing.
    journal.ShowPage(CJournalManager::kInfoPage);
    // Adding the notes above raised messages of its own; they are cleared so that only those of
    // the load would show.
    world.calls.clear();
    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_EQ((Strings{"0 Arrival | We came by the river.",
                       "1 Camp | [colour='FF004080']Tents[colour='FF000000'] by the mill."}),
              Page(CJournalManager::kJournalPage));
    EXPECT_EQ(Strings{"0 Doctor | He is honest."}, Page(CJournalManager::kInfoPage));
    EXPECT_EQ(Strings{"0 Letter | "}, Page(CJournalManager::kBookPage));
    EXPECT_TRUE(world.calls.empty()) << "restored notes and letters are no news";
    // Loading keeps restored entries quiet, but the notices have to be on again for those that
    // follow in play.
    EXPECT_TRUE(journal.AreNoticesOn());
    EXPECT_EQ(CJournalManager::kBookPage, journal.GetCurrentPage()) << "the page of the last kind restored";
    // Saving what was loaded gives the same bytes, so nothing is lost or altered on the way.
    EXPECT_TRUE(file.Save() == record);
}

TEST_F(JournalSaveTest, ARecordWithoutTheBooksPageLeavesTheBooksEmpty)
{
    // A letter from before the load, which has to go even though the record says nothing about
    // books.
    journal.AddBookEntry("Letter", "Old letter");
    journal.ShowPage(CJournalManager::kInfoPage);
    // Version 0.1 has two counts only: one journal entry and no info entries. Reading a third
    // count here would run past the record.
    ASSERT_TRUE(file.Load(Float(0.1f) + Int(1) + Text128("Arrival") + Counted("By the river.") + Int(0)))
        << "the record takes exactly its own bytes\n"
        << log.Text();
    EXPECT_EQ(Strings{"0 Arrival | By the river."}, Page(CJournalManager::kJournalPage));
    EXPECT_TRUE(Page(CJournalManager::kBookPage).empty());
    // The info page was showing and its count is 0, so it restores nothing and the page turns to
    // the journal, the last one with an entry.
    EXPECT_EQ(CJournalManager::kJournalPage, journal.GetCurrentPage());
}

TEST_F(JournalSaveTest, CountsAndLengthsTheFileCannotHoldOrAnEarlyEndKeepTheJournal)
{
    journal.AddJournalEntry("Before", "Kept.");
    // A sound beginning up to the title of the first journal entry; the cases that use it go wrong
    // at the text's length or in the text itself.
    const std::string head = Float(0.2f) + Int(1) + Text128("Arrival");
    struct SCase
    {
        const char* what;
        std::string record;
        bool ends;            ///< the file ends with the record
        const char* logged;   ///< what the log names; null when the file just ends
    };
    // "By the river." has 13 characters, so the cut text promises 13 and supplies 6. The bits
    // 0x7F800000 are infinity as a float, which no comparison with the newest version should be
    // left to judge.
    const SCase cases[] = {
        {"a negative text length", head + Int(-1) + Int(0) + Int(0), false, "holds a text length of -1"},
        {"a text past the end", head + Int(1000000) + "By the river." + Int(0) + Int(0), false,
         "holds a text length of 1000000"},
        {"a million entries", Float(0.2f) + Int(1000000) + Int(0) + Int(0), false, "holds 1000000 entries"},
        {"a negative entry count", Float(0.2f) + Int(0) + Int(-2) + Int(0), false, "holds -2 entries"},
        {"a text cut short", head + Int(13) + "By the", true, nullptr},
        {"a version that is no number", Int(0x7F800000) + Int(0) + Int(0) + Int(0), false,
         "holds inf in its field ' version ', which is not a finite number"},
        {"a version above the newest", Float(0.3f) + Int(0) + Int(0) + Int(0), false,
         "holds the version 0.3, above the newest, 0.2"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this a message logged by an earlier case could satisfy the search in a later
        // one.
        log.Clear();
        // The cut record is written as a file that stops right after it; the others go through the
        // usual loading helper.
        EXPECT_FALSE(c.ends ? saves.SerializeFile(Write("cut.sav", kChunk + c.record), true) : file.Load(c.record));
        // The case with -2 entries fails only at the second page, after the first was read as
        // empty. The old entry still stands, so pages must not be replaced before the whole record
        // has been accepted.
        EXPECT_EQ(Strings{"0 Before | Kept."}, Page(CJournalManager::kJournalPage));
        if (c.logged != nullptr)
        {
            EXPECT_NE(std::string::npos, log.Text().find(c.logged)) << log.Text();
        }
    }
}

}
