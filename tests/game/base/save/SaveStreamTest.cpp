// The save stream: the chunked file byte for byte, loads that stop where
// the file does, saves that leave the old file alone when they fail, and
// the registration rules.

#include "game/base/ini/ProjectFile.h"
#include "game/base/save/FieldWalk.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SaveStream.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <Core/os/SuppliedFile.h>

namespace
{

using Ashgrave::CLoadSaveManager;
using Ashgrave::CSerializableInterface;

/// A savable object with one field of each kind.
class CSavedRecord : public CSerializableInterface
{
public:
    // Reads and writes the fields in the same order, which the format depends on because it stores
    // no field names. The chain of && stops at the first field that fails, so the fields after it
    // keep their old values.
    bool Serialize(bool load) override
    {
        // Counted before the refusal below, so a visit that fails counts too.
        ++visits;
        if (failSave && !load)
            return false;
        if (load)
            return ReadInt32(number) && ReadInt32(bits) && ReadBool(flag) && ReadText32(shortText) &&
                   ReadText128(name) && ReadBytes(raw, sizeof(raw));
        return WriteInt32(number) && WriteInt32(bits) && WriteBool(flag) && WriteText32(shortText) &&
               WriteText128(name) && WriteBytes(raw, sizeof(raw));
    }

    int number = 0;
    // Holds a real as its bit pattern, made with FloatBits and turned back with BitsFloat.
    int bits = 0;
    bool flag = false;
    char shortText[32] = {};
    std::string name;
    // Bytes without a terminator, written in full even where they are zero. With them the fields
    // take 4 + 4 + 1 + 32 + 128 + 3 = 172 bytes, and the marker makes a chunk of 177.
    unsigned char raw[3] = {};
    int visits = 0;
    // Affects saves alone; a load with this set goes on as usual.
    bool failSave = false;
};

/// A manager whose editor flag the test sets.
class CTestSaveManager : public CLoadSaveManager
{
public:
    bool inEditor = false;

protected:
    bool IsInEditor() const override { return inEditor; }
};

/// The bytes of one record as the format lays them out.
std::string SavedRecordBytes(int number, const std::string& bits, bool flag, const std::string& shortText,
                        const std::string& name, const std::string& raw)
{
    // Builds the chunk by hand instead of through the stream, so that an error in the stream's
    // writing cannot cancel itself out. The texts must fit their fields of 32 and 128 bytes, or
    // the padding length wraps below zero.
    std::string bytes = "chunk";
    // The cast to unsigned makes the shifts plain bit moves for negative numbers: -2 gives FE FF
    // FF FF.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<unsigned>(number) >> shift) & 0xFF);
    bytes += bits;
    bytes += flag ? '\x01' : '\x00';
    bytes += shortText + std::string(32 - shortText.size(), '\0');
    bytes += name + std::string(128 - name.size(), '\0');
    return bytes + raw;
}

/// The header chunk of a manager with `count` objects.
std::string SavedHeaderBytes(char count)
{
    // 13 bytes: the marker, the version 0.1 as a float and a count of four bytes. The count is
    // passed as a char value, not a digit, and the other three bytes are zero, so it serves for up
    // to 127 objects.
    return std::string("chunk\xCD\xCC\xCC\x3D", 9) + count + std::string(3, '\0');
}

class SaveStreamTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // The manager enters its own list first, which puts its header chunk at the start of the
        // file and makes it one of the objects counted: two records give a count of 3.
        manager.RegisterSelf();
        manager.RegisterObject(&first);
        manager.RegisterObject(&second);
        // The values are chosen to show mistakes: a negative number, a real, a text shorter than
        // its field, and a zero byte between two others in `raw`.
        first.number = -2;
        first.bits = CSerializableInterface::FloatBits(1.5f);
        first.flag = true;
        std::strcpy(first.shortText, "north gate");
        first.name = "Warden";
        first.raw[0] = 0xAB;
        first.raw[2] = 0x01;
        // Four different bytes, so a wrong byte order shows; the file has to hold 04 03 02 01.
        second.number = 0x01020304;
        // The longest name that still leaves room for the zero byte in its field of 128.
        second.name = std::string(127, 'x');
    }
    /// The file `manager` writes for the two records above.
    std::string Expected() const
    {
        // 1.5 is 0x3FC00000, stored lowest byte first. The length is given because the text starts
        // with zero bytes and would otherwise be empty.
        const std::string oneAndAHalf("\x00\x00\xC0\x3F", 4);
        // 13 + 2 * 177 = 367 bytes in all, in the order of registration.
        return SavedHeaderBytes(3) +
               SavedRecordBytes(-2, oneAndAHalf, true, "north gate", "Warden", std::string("\xAB\x00\x01", 3)) +
               SavedRecordBytes(0x01020304, std::string(4, '\0'), false, "", std::string(127, 'x'),
                                std::string(3, '\0'));
    }

    // Looks at the severity and not the wording, for tests that just need a failure to be reported
    // as an error.
    bool HasError() const
    {
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_ERROR)
                return true;
        return false;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    CSavedRecord first;
    CSavedRecord second;
    // Declared last and so destroyed first, while the records it lists and the log still exist.
    CTestSaveManager manager;
};

TEST_F(SaveStreamTest, ASaveWritesTheHeaderAndOneChunkPerObjectByteForByte)
{
    const std::string path = folder + "/game.sav";
    ASSERT_TRUE(manager.SerializeFile(path, false));
    EXPECT_EQ(Expected(), TestSupport::ReadFile(path));
    // Bytes 5 to 8, right after the marker, hold the version; checking them apart names the fault
    // if just the version changes.
    EXPECT_EQ(std::string("\xCD\xCC\xCC\x3D", 4), TestSupport::ReadFile(path).substr(5, 4));
}

TEST_F(SaveStreamTest, AHandWrittenFileLoadsIntoItsObjects)
{
    const std::string path = Write("game.sav", Expected());
    CSavedRecord loadedFirst;
    CSavedRecord loadedSecond;
    // A second manager with fresh records, so the values checked below can have come from the file
    // alone.
    CTestSaveManager loader;
    loader.RegisterSelf();
    loader.RegisterObject(&loadedFirst);
    loader.RegisterObject(&loadedSecond);
    ASSERT_TRUE(loader.SerializeFile(path, true));
    EXPECT_EQ(-2, loadedFirst.number);
    EXPECT_EQ(1.5f, CSerializableInterface::BitsFloat(loadedFirst.bits));
    EXPECT_TRUE(loadedFirst.flag);
    EXPECT_STREQ("north gate", loadedFirst.shortText);
    EXPECT_EQ("Warden", loadedFirst.name);
    EXPECT_EQ(0xAB, loadedFirst.raw[0]);
    EXPECT_EQ(0x01, loadedFirst.raw[2]);
    EXPECT_EQ(0x01020304, loadedSecond.number);
    EXPECT_EQ(std::string(127, 'x'), loadedSecond.name);
    EXPECT_FALSE(HasError());
}

TEST_F(SaveStreamTest, TextsLongerThanTheirFieldKeepTheirZeroByteAndReadBackCut)
{
    second.name = std::string(300, 'y');
    // Sets 31 of the 32 bytes. The last one is still zero from the record's start, so the text is
    // as long as its field allows.
    std::memset(first.shortText, 'z', 31);
    const std::string path = folder + "/long.sav";
    ASSERT_TRUE(manager.SerializeFile(path, false));
    const std::string bytes = TestSupport::ReadFile(path);
    // Fields have a fixed size, so a name of 300 characters makes the file no longer.
    ASSERT_EQ(Expected().size(), bytes.size());
    // A field that lost its zero byte (a damaged file) still reads as 127 characters.
    std::string damaged = bytes;
    // The file ends with the three `raw` bytes of the second record, so the fourth byte from the
    // end is the last of its name field, the place of the zero byte.
    damaged[bytes.size() - 4] = 'y';
    TestSupport::WriteFile(path, damaged);
    // Emptied so that the name checked afterwards has to come from the file.
    second.name.clear();
    ASSERT_TRUE(manager.SerializeFile(path, true));
    EXPECT_EQ(std::string(127, 'y'), second.name);
    EXPECT_EQ(std::string(31, 'z'), first.shortText);
}

TEST_F(SaveStreamTest, EveryTruncationOfTheFileFailsTheLoadAndNoFieldIsHalfRead)
{
    const std::string whole = Expected();
    // Runs from an empty file to one that lacks just its last byte; the whole file is left out
    // because it loads.
    for (std::size_t length = 0; length < whole.size(); ++length)
    {
        SCOPED_TRACE(length);
        const std::string path = Write("cut.sav", whole.substr(0, length));
        CSavedRecord a;
        CSavedRecord b;
        // 77 and "untouched" appear in neither record, so a value left alone can be told from one
        // that was read. The second number lies in bytes 195 to 198: a file of 197 bytes holds
        // half of it, and 77 has to stay.
        a.number = b.number = 77;
        a.name = b.name = "untouched";
        CTestSaveManager loader;
        loader.RegisterSelf();
        loader.RegisterObject(&a);
        loader.RegisterObject(&b);
        log.Clear();
        EXPECT_FALSE(loader.SerializeFile(path, true));
        EXPECT_TRUE(HasError());
        // Each field is either the file's or the one it had: never part of both.
        EXPECT_TRUE(b.number == 77 || b.number == 0x01020304) << b.number;
        EXPECT_TRUE(b.name == "untouched" || b.name == std::string(127, 'x')) << b.name;
        EXPECT_TRUE(a.name == "untouched" || a.name == "Warden") << a.name;
    }
}

TEST_F(SaveStreamTest, AHeaderCountForOtherObjectsFailsTheLoadBeforeAnyIsRead)
{
    CSavedRecord third;
    CSavedRecord fourth;
    manager.RegisterObject(&third);
    manager.RegisterObject(&fourth);
    const std::string path = folder + "/five.sav";
    ASSERT_TRUE(manager.SerializeFile(path, false));
    // Byte 9 is the low byte of the count: the manager itself and four records make 5.
    EXPECT_EQ('\x05', TestSupport::ReadFile(path)[9]);

    CSavedRecord a;
    CSavedRecord b;
    CSavedRecord c;
    CTestSaveManager loader;
    loader.RegisterSelf();
    loader.RegisterObject(&a);
    loader.RegisterObject(&b);
    loader.RegisterObject(&c);
    EXPECT_FALSE(loader.SerializeFile(path, true));
    // The loader expects 4 objects. Its header chunk comes first, so the mismatch stops the load
    // before a record is visited.
    EXPECT_EQ(0, a.visits + b.visits + c.visits);
}

TEST_F(SaveStreamTest, AMissingFileLoadsNothingAndAnEmptyManagerWritesAnEmptyFile)
{
    first.number = 5;
    EXPECT_FALSE(manager.SerializeFile(folder + "/none.sav", true));
    EXPECT_EQ(5, first.number);
    // The file is missed before the walk starts; fields left as they were would not alone prove
    // that.
    EXPECT_EQ(0, first.visits);

    // RegisterSelf is not called, so this manager has no header chunk either and its file has no
    // bytes at all.
    CTestSaveManager empty;
    const std::string path = folder + "/empty.sav";
    ASSERT_TRUE(empty.SerializeFile(path, false));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ("", TestSupport::ReadFile(path));
    // With nothing to load, a file of no bytes is complete. The same file is refused by a manager
    // that has objects.
    EXPECT_TRUE(empty.SerializeFile(path, true));
}

TEST_F(SaveStreamTest, EverySaveOfOneManagerWritesItsOwnBytesWhateverCameBefore)
{
    // A manager builds every file in the same memory: no save may carry the
    // tail of a longer file saved or loaded before it.
    std::vector<std::unique_ptr<CSavedRecord>> extra(40);
    // The manager, the two records and the 40 extra ones make 43. The rest of the file follows
    // without its old header, then gets one blank record for each extra.
    std::string grown = SavedHeaderBytes(43) + Expected().substr(SavedHeaderBytes(3).size());
    for (std::unique_ptr<CSavedRecord>& record : extra)
    {
        record = std::make_unique<CSavedRecord>();
        grown += SavedRecordBytes(0, std::string(4, '\0'), false, "", "", std::string(3, '\0'));
    }
    const std::string path = folder + "/again.sav";
    // Starts with the very bytes of the fixture's records, so fields read from it before the
    // refusal would hold the same values as before.
    const std::string longer = Write("longer.sav", Expected() + std::string(10000, 'q'));
    const auto addExtra = [&] {
        for (const std::unique_ptr<CSavedRecord>& record : extra)
            manager.RegisterObject(record.get());
    };
    const auto dropExtra = [&] {
        for (const std::unique_ptr<CSavedRecord>& record : extra)
            manager.UnregisterObject(record.get());
    };
    // The steps run in this order on one manager, and each relies on the memory and the object
    // list the one before it left.
    const struct
    {
        const char* what;
        std::function<bool()> before;
    } steps[] = {
        { "the first save", [] { return true; } },
        { "a save of more objects, past the memory the first one used", [&] {
              addExtra();
              return true;
          } },
        { "a save of fewer objects after it", [&] {
              dropExtra();
              return true;
          } },
        // The longer file is refused (bytes follow its last chunk), but it
        // was read into the manager's memory all the same.
        { "a save after a load of a longer file", [&] { return !manager.SerializeFile(longer, true); } },
        { "a save after one that failed half-way", [&] {
              addExtra();
              // The extra record in the middle refuses, so chunks before it have already been
              // built when the save is given up. They must not show in the next file.
              extra[20]->failSave = true;
              const bool failed = !manager.SerializeFile(path, false);
              extra[20]->failSave = false;
              dropExtra();
              return failed;
          } },
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.before());
        ASSERT_TRUE(manager.SerializeFile(path, false));
        // 43 objects are registered only while the extra ones are in; in the other steps the file
        // has to be back to the short form.
        EXPECT_EQ(manager.GetObjects().size() == 43 ? grown : Expected(), TestSupport::ReadFile(path));
    }
}

/// Makes writes of files fail beyond a size, as a full disk does.
class CSaveWriteLimit
{
public:
    // Writing past this limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and the save can answer it.
    explicit CSaveWriteLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Lowers the soft limit alone. The hard limit stays, because a process without privileges
        // could not raise it again afterwards.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    CSaveWriteLimit(const CSaveWriteLimit&) = delete;
    CSaveWriteLimit& operator=(const CSaveWriteLimit&) = delete;
    // Lifts the limit before the handler comes back; in the other order a write in between could
    // still end the process.
    ~CSaveWriteLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST_F(SaveStreamTest, AFailingSaveAnswersFalseLogsAnErrorAndKeepsTheOldFile)
{
    namespace fs = std::filesystem;
    struct SFault
    {
        const char* what;
        bool needsPermissions;   // the super-user writes anyway
        // Receives the record and the folder of the save, since some faults lie in the object and
        // others in the file system.
        std::function<void(CSavedRecord&, const std::string&)> make;
        std::function<void(CSavedRecord&, const std::string&)> undo;
    };
    // Declared before the table because its lambdas hold it by reference, and kept outside them so
    // that the limit lasts from `make` to `undo`.
    std::unique_ptr<CSaveWriteLimit> limit;
    const SFault faults[] = {
        { "an unwritable folder", true,
          [](CSavedRecord&, const std::string& dir) {
              // Without the write permission no entry can be made or replaced in the folder, while
              // the old file in it can still be read.
              fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
          },
          [](CSavedRecord&, const std::string& dir) { fs::permissions(dir, fs::perms::owner_all); } },
        { "a write failing at byte 100", false,
          [&](CSavedRecord&, const std::string&) { limit = std::make_unique<CSaveWriteLimit>(100); },
          [&](CSavedRecord&, const std::string&) { limit.reset(); } },
        { "an object refusing its save", false,
          [](CSavedRecord& object, const std::string&) { object.failSave = true; },
          [](CSavedRecord& object, const std::string&) { object.failSave = false; } },
    };
    for (const SFault& fault : faults)
    {
        SCOPED_TRACE(fault.what);
        if (fault.needsPermissions && ::geteuid() == 0)
            continue;
        // A folder for each fault, so that the count of its entries below concerns this one save.
        const std::string dir = folder + "/" + fault.what;
        fs::create_directory(dir);
        const std::string path = dir + "/game.sav";
        TestSupport::WriteFile(path, "the previous save");
        log.Clear();
        fault.make(second, dir);
        const bool saved = manager.SerializeFile(path, false);
        // Undone before the first check, so a failed check cannot leave the folder locked or the
        // write limit on for what follows.
        fault.undo(second, dir);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(HasError()) << log.Text();
        EXPECT_EQ("the previous save", TestSupport::ReadFile(path));
        // The old save has to be the one entry left; a part-written temporary file would make it
        // two.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
        // Without the fault the same save lands.
        EXPECT_TRUE(manager.SerializeFile(path, false));
        EXPECT_EQ(Expected(), TestSupport::ReadFile(path));
    }
}

/// A record whose one field is a real, read through the checked walk.
class CRealRecord : public CSerializableInterface
{
public:
    bool Serialize(bool load) override
    {
        // The walk takes the place of the chained reads: it carries the result of its fields in
        // `ok`, which becomes the record's answer.
        Ashgrave::CFieldWalk walk(*this);
        walk.Float(value, load, "value");
        return walk.ok;
    }
    float value = 2.5f;
};

// A file in the save's place that cannot be loaded is the player's only
// copy: it is moved aside with the reason in one line, the objects keep
// what they had, and the next save starts a new file beside it.
TEST_F(SaveStreamTest, AFileThatCannotBeLoadedIsKeptAsideWithItsReasonAndTheNextSaveStartsANewFile)
{
    namespace fs = std::filesystem;
    const std::string whole = Expected();
    // One record's chunk: its marker and 4 + 4 + 1 + 32 + 128 + 3 bytes of fields.
    const std::string chunk = whole.substr(SavedHeaderBytes(3).size(), 177);
    std::string noMarker = whole;
    // Byte 13 + 177 = 190 starts the second record's chunk. Chunks are counted from 0 with the
    // header as the first, so the log calls it chunk 2.
    noMarker[SavedHeaderBytes(3).size() + chunk.size()] = 'X';
    std::string otherVersion = whole;
    // Byte 6 is the second byte of the version. Clearing it turns 0x3DCCCCCD into 0x3DCC00CD, the
    // 0.0996109 of the message.
    otherVersion[6] = '\x00';
    struct SRow
    {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // The file cut at 40 bytes ends inside the first record's short text: 13 for the header, 5 for
    // the marker and 9 for the fields before it leave 13 of its 32 bytes.
    const std::vector<SRow> rows = {
        {"cut", [&](const std::string& at) { TestSupport::WriteFile(at, whole.substr(0, 40)); },
         "it ends before its last field"},
        {"empty", [&](const std::string& at) { TestSupport::WriteFile(at, ""); }, "it ends before its last field"},
        {"a chunk without its marker", [&](const std::string& at) { TestSupport::WriteFile(at, noMarker); },
         "its chunk 2 does not start with its marker"},
        {"another format version", [&](const std::string& at) { TestSupport::WriteFile(at, otherVersion); },
         "it does not match the objects it is loaded into: its header holds the format version 0.0996109, not 0.1"},
        {"a header for other objects",
         [&](const std::string& at) {
             // The version stays right and the records are whole, so the count is the one thing
             // that can be refused.
             TestSupport::WriteFile(at, SavedHeaderBytes(2) + whole.substr(SavedHeaderBytes(3).size()));
         },
         "it does not match the objects it is loaded into: its header holds 2 chunks for 3 objects"},
        {"a chunk written twice", [&](const std::string& at) { TestSupport::WriteFile(at, whole + chunk); },
         "it holds 177 bytes after its last chunk"},
        {"a folder", [](const std::string& at) { fs::create_directory(at); }, "not a regular file"},
        {"a FIFO", [](const std::string& at) { ::mkfifo(at.c_str(), 0600); }, "not a regular file"},
    };
    const std::string path = folder + "/game.sav";
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Also drops the copy kept for the row before, so that ".damaged" is the first free name
        // for this row.
        fs::remove_all(folder);
        fs::create_directories(folder);
        row.make(path);
        // Asks for the kind without opening the file or following a link. Reading a FIFO here
        // would wait for a writer, so the bytes are taken from regular files alone.
        const bool regular = fs::is_regular_file(fs::symlink_status(path));
        const std::string before = regular ? TestSupport::ReadFile(path) : std::string();
        CSavedRecord a;
        CSavedRecord b;
        CTestSaveManager loader;
        loader.RegisterSelf();
        loader.RegisterObject(&a);
        loader.RegisterObject(&b);
        log.Clear();
        EXPECT_FALSE(loader.SerializeFile(path, true));
        // The line carries the reason and the new name together, and it has to appear once, not
        // once for each object.
        EXPECT_EQ(1, log.Count("' " + path + " ' cannot be loaded (" + row.reason + "); it is kept as ' " + path +
                               ".damaged ', and the next save starts a new file"))
            << log.Text();
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
        if (regular)
        {
            EXPECT_EQ(before, TestSupport::ReadFile(path + ".damaged"));
        }
        else
        {
            // A folder or a FIFO has no bytes to compare, so this checks that no plain file was
            // made under the kept name in its stead.
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path + ".damaged")));
        }
        ASSERT_TRUE(manager.SerializeFile(path, false));
        EXPECT_EQ(Expected(), TestSupport::ReadFile(path));
        // Checked a second time because the save in between writes into the same folder and must
        // leave the kept copy alone.
        if (regular)
        {
            EXPECT_EQ(before, TestSupport::ReadFile(path + ".damaged"));
        }
    }
}

TEST_F(SaveStreamTest, ARealThatIsNotAFiniteNumberRefusesItsRecordAndTheRealKeepsItsValue)
{
    CRealRecord real;
    CTestSaveManager loader;
    // RegisterSelf is not called, so the file has no header and the record is chunk 0: a marker
    // and four bytes.
    loader.RegisterObject(&real);
    // The bit patterns of a NaN, of infinity and of minus infinity. The last is converted to int
    // so that the list has one type.
    for (const int bits : {0x7FC00000, 0x7F800000, int(0xFF800000)})
    {
        SCOPED_TRACE(bits);
        std::string bytes = "chunk";
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((static_cast<unsigned>(bits) >> shift) & 0xFF);
        const std::string path = Write("real.sav", bytes);
        log.Clear();
        EXPECT_FALSE(loader.SerializeFile(path, true));
        // The value is tested before it is stored, so the refused one never reaches the field.
        EXPECT_EQ(2.5f, real.value);
        EXPECT_TRUE(log.Contains("(its chunk 0 was refused); it is kept as")) << log.Text();
        std::filesystem::remove(path + ".damaged");
    }
}

// A file that cannot be moved aside (every kept name taken) holds its
// place: no save writes over it while it stands.
TEST_F(SaveStreamTest, AFileThatCannotBeMovedAsideIsNeverWrittenOver)
{
    const std::string path = Write("game.sav", "damaged");
    Write("game.sav.damaged", "kept");
    // The copies are numbered from 2, because the first carries no number. With the one written
    // above, this takes up each name the manager may use.
    for (int copy = 2; copy <= CLoadSaveManager::kMostDamagedCopies; ++copy)
        Write("game.sav.damaged" + std::to_string(copy), "kept");
    log.Clear();
    EXPECT_FALSE(manager.SerializeFile(path, true));
    EXPECT_TRUE(log.Contains("' " + path + " ' cannot be loaded (its chunk 0 does not start with its marker) and "
                             "cannot be moved aside; no save overwrites it"))
        << log.Text();
    // The manager remembers the path whose file it could not keep, and a later save to it answers
    // false instead of replacing that file.
    EXPECT_FALSE(manager.SerializeFile(path, false));
    EXPECT_TRUE(log.Contains("' " + path + " ' is not written: the file there could not be loaded and is kept"));
    EXPECT_EQ("damaged", TestSupport::ReadFile(path));
    // Once a kept name is free again, the next load moves it there.
    std::filesystem::remove(path + ".damaged7");
    // This load fails like the first, but now it finds the freed name. Moving the file away also
    // ends the hold, and the save after it goes through.
    EXPECT_FALSE(manager.SerializeFile(path, true));
    EXPECT_EQ("damaged", TestSupport::ReadFile(path + ".damaged7"));
    EXPECT_TRUE(manager.SerializeFile(path, false));
    // A held file the player moved away himself holds its place no longer.
    TestSupport::WriteFile(path, "damaged again");
    // The name freed before is taken again by the last move, so this file is held in its place
    // like the first one.
    EXPECT_FALSE(manager.SerializeFile(path, true));
    EXPECT_FALSE(manager.SerializeFile(path, false));
    std::filesystem::rename(path, folder + "/moved.sav");
    // The hold counts just while a file stands at the path. It is looked for again at the save,
    // with no new load needed.
    EXPECT_TRUE(manager.SerializeFile(path, false));
    EXPECT_EQ(Expected(), TestSupport::ReadFile(path));
}

// Saves are written only inside the project: a save folder that is a link
// out of it takes no file and no folder, and a file the load could not read
// there is not moved either.
TEST_F(SaveStreamTest, ASaveFolderLinkedOutOfTheProjectIsRefused)
{
    namespace fs = std::filesystem;
    const std::string project = folder + "/project";
    const std::string outside = folder + "/outside";
    fs::create_directories(project + "/Common");
    fs::create_directories(outside);
    // The path below reads as if it lay inside the project; following this link shows that it does
    // not.
    fs::create_symlink(outside, project + "/Common/Save");
    TestSupport::WriteFile(outside + "/game.sav", "someone else's");
    Core::Os::SetProjectFolder(project);
    const std::string path = project + "/Common/Save/game.sav";
    log.Clear();
    // The file outside is no valid save either, so without the check of the place this load would
    // move it aside.
    EXPECT_FALSE(manager.SerializeFile(path, true));
    EXPECT_FALSE(manager.SerializeFile(path, false));
    EXPECT_FALSE(Ashgrave::CreateFolder(project + "/Common/Save/Mira"));
    // Reset before the remaining checks, so that later tests do not run with this project folder.
    Core::Os::SetProjectFolder(std::string());
    EXPECT_TRUE(log.Contains("' " + path + " ' is not written: it is outside the project folder")) << log.Text();
    EXPECT_TRUE(log.Contains("the folder ' " + project + "/Common/Save/Mira ' is not made: it is outside the project "
                             "folder"))
        << log.Text();
    EXPECT_EQ("someone else's", TestSupport::ReadFile(outside + "/game.sav"));
    // One entry means that no save, no folder "Mira" and no kept copy was made on the far side of
    // the link.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(outside), fs::directory_iterator()));
}

TEST_F(SaveStreamTest, RegistrationKeepsOneEntryAndEveryRemovalDetaches)
{
    manager.RegisterObject(&first);
    // The manager, `first` and `second`: registering `first` again adds no second entry, which
    // would write its chunk twice.
    EXPECT_EQ(3u, manager.GetObjects().size());
    CSavedRecord stranger;
    // Taking out an object that was not registered changes nothing.
    manager.UnregisterObject(&stranger);
    EXPECT_EQ(3u, manager.GetObjects().size());

    manager.UnregisterObject(&first);
    EXPECT_EQ(nullptr, first.GetOwner());
    // The stream goes along with the owner, so a removed object cannot go on writing into the
    // manager's file.
    EXPECT_EQ(nullptr, first.GetStream());
    EXPECT_EQ(&second, manager.GetObjects().back());

    {
        // An object that goes while registered leaves the list.
        CSavedRecord shortLived;
        manager.RegisterObject(&shortLived);
        EXPECT_EQ(&manager, shortLived.GetOwner());
        EXPECT_NE(nullptr, shortLived.GetStream());
    }
    // The record's destruction took it off the list, which leaves the manager and `second`. A
    // pointer left behind would be followed by the next save.
    EXPECT_EQ(2u, manager.GetObjects().size());

    // A manager that goes first leaves its objects unregistered.
    CSavedRecord survivor;
    {
        CTestSaveManager shortManager;
        shortManager.RegisterObject(&survivor);
    }
    EXPECT_EQ(nullptr, survivor.GetOwner());
    EXPECT_EQ(nullptr, survivor.GetStream());
    // Without a stream a write answers false instead of following a null pointer.
    EXPECT_FALSE(survivor.WriteInt32(1));
}

TEST_F(SaveStreamTest, InsideTheEditorNothingGetsRegistered)
{
    CTestSaveManager editor;
    editor.inEditor = true;
    // The manager's own entry is held back too, which is why the list below is empty and not of
    // size one.
    editor.RegisterSelf();
    CSavedRecord object;
    editor.RegisterObject(&object);
    EXPECT_TRUE(editor.GetObjects().empty());
    EXPECT_EQ(nullptr, object.GetOwner());
}

/// An object that leaves its manager while the manager visits it.
class CLeavingRecord : public CSavedRecord
{
public:
    bool Serialize(bool load) override
    {
        const bool ok = CSavedRecord::Serialize(load);
        // Comes after the fields, because leaving takes away the stream they are written through.
        // The result is kept first, and GetOwner still answers the manager at this point.
        GetOwner()->UnregisterObject(this);
        return ok;
    }
};

TEST_F(SaveStreamTest, AnObjectLeavingDuringTheWalkIsSafe)
{
    CTestSaveManager walker;
    CLeavingRecord leaving;
    CSavedRecord after;
    // Registered first, so its leaving moves `after` to the front of the list while the manager is
    // still walking it.
    walker.RegisterObject(&leaving);
    walker.RegisterObject(&after);
    EXPECT_TRUE(walker.SerializeFile(folder + "/walk.sav", false));
    // One visit: the change of the list must not bring the walk back to an object that has left.
    EXPECT_EQ(1, leaving.visits);
    ASSERT_EQ(1u, walker.GetObjects().size());
    EXPECT_EQ(&after, walker.GetObjects().front());
}

}
