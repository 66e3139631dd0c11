// The profiles: first start, names that could not name a folder, the file
// round trip, a file that claims more records than it holds, deletion and
// the main menu's profile list.

#include "game/base/profiles/ProfilesManager.h"

#include "tests/game/support/FuzzSeeds.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGuiFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <Core/os/SuppliedFile.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CProfilesManager;
using Ashgrave::CTextEntry;

/// The profiles manager with the editor flag and the GUI the test gives it.
class CTestProfiles : public CProfilesManager
{
public:
    // False by default, so most tests take the path that reads and writes the file; set it before
    // Initialize, which already asks for it.
    bool inEditor = false;
    // Borrowed, so a GUI given here has to outlive the calls that use it. Null stands for a game
    // without a GUI.
    TorvaneApi::IGUIInterface* gui = nullptr;

protected:
    bool IsInEditor() const override { return inEditor; }
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
};

// Pads a text with zero bytes to its fixed field of 128 bytes. The text must not be longer than
// 128, or the unsigned subtraction wraps and the string constructor throws. A text of exactly 128
// leaves no zero byte at its end, so terminated fields hold at most 127 characters.
std::string ProfileText128(const std::string& text) { return text + std::string(128 - text.size(), '\0'); }

// Lays out the number with its lowest byte first, whatever the byte order of the machine: 2
// becomes 02 00 00 00. Taking it unsigned lets a test pass 0xFFFFFFFF, which the loader reports as
// -1.
std::string ProfileInt32(unsigned value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

/// A record of "profiles.dat" as the format lays it out.
std::string ProfileRecordBytes(const std::string& name, const std::string& scene, const std::string& location,
                               bool prologue, bool story)
{
    // Three text fields and two flag bytes make 3 * 128 + 2 = 386 bytes, the size behind the byte
    // counts in the log lines below. The scene field starts at offset 128.
    return ProfileText128(name) + ProfileText128(scene) + ProfileText128(location) + (prologue ? '\x01' : '\x00') +
           (story ? '\x01' : '\x00');
}

/// The start of "profiles.dat" up to its count.
std::string ProfileHeadBytes(const std::string& current, unsigned count)
{
    // The marker takes 5 bytes, the version 4, the current name 128 and the count 4, so the
    // records start at byte 141. The four version bytes are the float 0.1, lowest byte first.
    return std::string("chunk\xCD\xCC\xCC\x3D", 9) + ProfileText128(current) + ProfileInt32(count);
}

// Gives each test its own temporary folder, a log that can be searched, and the path where the
// manager is expected to keep its file.
class ProfilesManagerTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the two lines after it build on `folder`.
        TempFolderTest::SetUp();
        // The manager finds its file from this place: with the game in "Bin", the profiles belong
        // in "Common/Save" beside it, not below it.
        place.folder = folder + "/Bin";
        path = folder + "/Common/Save/profiles.dat";
    }

    /// Writes "profiles.dat" in its folder.
    void WriteProfiles(const std::string& bytes) const
    {
        std::filesystem::create_directories(folder + "/Common/Save");
        TestSupport::WriteFile(path, bytes);
    }

    // The names come in list order, so comparing the result also checks where a profile was put
    // and which index it has.
    std::vector<std::string> Names(const CProfilesManager& manager) const
    {
        std::vector<std::string> names;
        for (const CTextEntry& entry : manager.GetProfiles())
            names.push_back(entry.name);
        return names;
    }

    // Declared before `handedLog`, which keeps its address: members are destroyed in reverse
    // order, so the log outlives the object that points to it.
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;
    std::string path;
};

// No file exists yet, so Initialize has to make the default entry itself, choose it as current and
// save it without a further call.
TEST_F(ProfilesManagerTest, AFirstStartMakesTheDefaultProfileCurrentAndWritesIt)
{
    CTestProfiles profiles;
    profiles.Initialize();
    ASSERT_EQ(1u, profiles.GetProfiles().size());
    const CTextEntry& entry = profiles.GetProfiles().front();
    EXPECT_EQ("EFW", entry.name);
    EXPECT_EQ("episode1_1.scs", entry.continueScene);
    EXPECT_EQ("", entry.continueLocation);
    // One check covers both flags: it fails if either is set.
    EXPECT_FALSE(entry.prologue || entry.story);
    EXPECT_EQ("EFW", profiles.GetProfileName());
    EXPECT_EQ(path, profiles.GetProfilesPath());
    // The whole file is compared, 141 bytes of head and 386 of record, so padding and stray bytes
    // count as well.
    EXPECT_EQ(ProfileHeadBytes("EFW", 1) + ProfileRecordBytes("EFW", "episode1_1.scs", "", false, false),
              TestSupport::ReadFile(path));
}

// Something other than a file in the profiles' place is named in one line
// and not read; the game goes on with the default profile.
TEST_F(ProfilesManagerTest, AFifoOrAFolderInTheFilesPlaceIsNamedAndTheDefaultStays)
{
    struct SRow
    {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;
    };
    // A blocking open of a FIFO that has no writer waits for one, so a manager that opened it like
    // a plain file would hang this test instead of failing it.
    const std::vector<SRow> rows = {
        {"a FIFO", [](const std::string& at) { ::mkfifo(at.c_str(), 0600); }, "not a regular file"},
        {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }, "not a regular file"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        log.Clear();
        // Clears what the row before left, including a kept copy, so that both rows start from an
        // empty save folder.
        std::filesystem::remove_all(folder + "/Common");
        std::filesystem::create_directories(folder + "/Common/Save");
        row.make(path);
        CTestProfiles profiles;
        profiles.Initialize();
        // Exactly one line is wanted: a second report of the same refusal fails the test just as
        // silence does.
        EXPECT_EQ(1, log.Count("' " + path + " ' is not read: " + row.reason + "; nothing is loaded from it"))
            << log.Text();
        EXPECT_EQ("EFW", profiles.GetProfileName());
    }
}

TEST_F(ProfilesManagerTest, NamesThatCannotNameAFolderAreRefused)
{
    // The last name has 128 characters and would fill its field without room for the zero byte;
    // the 127 characters accepted further down are the longest that fit. The others are empty,
    // stand for a folder already there, or hold a separator or a control character.
    const std::string refused[] = { "", ".", "..", "a/b", "a\\b", "tab\tname", "line\nbreak", std::string(128, 'n') };
    CTestProfiles profiles;
    profiles.Initialize();
    for (const std::string& name : refused)
    {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(profiles.AddProfile(name, "episode1_1.scs", "", false, false));
        EXPECT_EQ(1, log.Count("cannot name a profile folder"));
        // A refusal must leave the list as it was, with no half-added entry.
        EXPECT_EQ(std::vector<std::string>{ "EFW" }, Names(profiles));
    }
    EXPECT_TRUE(profiles.AddProfile(std::string(127, 'n'), "episode1_1.scs", "", false, false));
    EXPECT_TRUE(profiles.AddProfile("Mara Lee", "episode1_1.scs", "", false, false));
    EXPECT_EQ(3u, profiles.GetProfiles().size());

    // A refused name in the file is skipped, and never becomes current.
    WriteProfiles(ProfileHeadBytes("..", 2) + ProfileRecordBytes("..", "x.scs", "", true, true) +
                  ProfileRecordBytes("Iris", "x.scs", "gate", true, false));
    // The head counts both records, and the refused one still takes up its 386 bytes, so the
    // reader has to step over it to find Iris. The head also names the refused profile as current,
    // which leaves the default in charge.
    CTestProfiles loaded;
    loaded.Initialize();
    EXPECT_EQ((std::vector<std::string>{ "EFW", "Iris" }), Names(loaded));
    EXPECT_EQ("EFW", loaded.GetProfileName());
}

TEST_F(ProfilesManagerTest, ProfilesAndTheCurrentOneComeBackFromTheFile)
{
    {
        CTestProfiles profiles;
        profiles.Initialize();
        profiles.AddProfile("Mara", "episode1_1.scs", "", false, false);
        profiles.AddProfile("Iris", "episode1_1.scs", "", false, false);
        // Progress and flags go to whichever profile is current, so the order of these calls
        // decides who gets them: the scene and the story flag belong to Mara, the prologue flag to
        // Iris.
        profiles.SetCurrentProfile("Mara");
        profiles.SetProfileProgress("episode1_3.scs", "BridgeTrigger");
        profiles.SetStoryFlag(true);
        // Switching away must leave Mara's changes in the list, since they are looked for there
        // after the reload.
        profiles.SetCurrentProfile("Iris");
        profiles.SetPrologueFlag(true);
        // Adding under an existing name updates it in place.
        profiles.AddProfile("Iris", "prologue.scs", "Start", true, false);
        EXPECT_EQ(3u, profiles.GetProfiles().size());
        // Iris is current while she is updated, so the current record has to follow the list entry
        // at once, before a save or a reload.
        EXPECT_EQ("prologue.scs", profiles.GetCurrent().continueScene);
        ASSERT_TRUE(profiles.SaveProfiles());
    }
    CTestProfiles loaded;
    // Added before the load to show that reading merges into the list: this entry stays in front,
    // the default follows, and the file adds the names not yet there. EFW is in the file too, but
    // is not listed twice.
    loaded.AddProfile("Added since", "episode1_1.scs", "", false, false);
    loaded.Initialize();
    EXPECT_EQ((std::vector<std::string>{ "Added since", "EFW", "Mara", "Iris" }), Names(loaded));
    EXPECT_EQ("Iris", loaded.GetProfileName());
    EXPECT_EQ("Start", loaded.GetCurrent().continueLocation);
    EXPECT_TRUE(loaded.GetCurrent().prologue);
    // Index 2 is Mara in the order just checked. Her flags differ from those of Iris, so values
    // mixed up between records would show.
    const CTextEntry& mara = loaded.GetProfiles()[2];
    EXPECT_EQ("episode1_3.scs", mara.continueScene);
    EXPECT_EQ("BridgeTrigger", mara.continueLocation);
    EXPECT_TRUE(mara.story);
    EXPECT_FALSE(mara.prologue);
}

TEST_F(ProfilesManagerTest, AFileClaimingMoreRecordsThanItHoldsStopsAtTheShortRead)
{
    // The second record is cut to 200 bytes, which holds its name whole and 72 bytes of its scene.
    // A reader that added entries as soon as it had a name would list "Cut".
    WriteProfiles(ProfileHeadBytes("Iris", 0x7FFFFFFF) + ProfileRecordBytes("Iris", "x.scs", "gate", true, false) +
                  ProfileRecordBytes("Cut", "x.scs", "", false, false).substr(0, 200));
    CTestProfiles profiles;
    profiles.Initialize();
    // The record read whole counts; the one cut short and the rest of the claimed count do not.
    EXPECT_EQ((std::vector<std::string>{ "EFW", "Iris" }), Names(profiles));
    // Damage further on does not cost the player the current profile, because its own record came
    // in whole.
    EXPECT_EQ("Iris", profiles.GetProfileName());
    // After the head 386 + 200 = 586 bytes remain, and 586 / 386 leaves room for one whole record.
    // The claimed count must therefore not decide how much is read or reserved.
    EXPECT_TRUE(log.Contains("' " + path + " ' holds 2147483647 profiles with 586 bytes left (room for 1)"))
        << log.Text();
    // The start wrote the file again, whole, beside the damaged one.
    EXPECT_EQ(ProfileHeadBytes("Iris", 0x7FFFFFFF) + ProfileRecordBytes("Iris", "x.scs", "gate", true, false) +
                  ProfileRecordBytes("Cut", "x.scs", "", false, false).substr(0, 200),
              TestSupport::ReadFile(path + ".damaged"));
    // The new head counts the records really written, here 2: the default that was in the list
    // before the load, then Iris.
    EXPECT_EQ(ProfileHeadBytes("Iris", 2) + ProfileRecordBytes("EFW", "episode1_1.scs", "", false, false) +
                  ProfileRecordBytes("Iris", "x.scs", "gate", true, false),
              TestSupport::ReadFile(path));
}

// What the file holds is checked field by field: each refusal is one line
// naming it; the file is then kept aside as it was and written again with
// every whole record that passed, so no other player's profile is lost.
TEST_F(ProfilesManagerTest, DamagedFieldsAreRefusedWithALineAndTheOtherProfilesStay)
{
    const std::string iris = ProfileRecordBytes("Iris", "dovo_2.scs", "gate", false, true);
    const std::string mara = ProfileRecordBytes("Mara", "dovo_1.scs", "", true, false);
    // The scene passed here is a placeholder, overwritten by the next statement.
    std::string unterminatedScene = ProfileRecordBytes("Wren", "x", "", false, true);
    // Fills the scene field, bytes 128 to 255 of the record, with no zero byte. The name before it
    // and the flags after it stay good, so the record can be kept without its scene.
    unterminatedScene.replace(128, 128, std::string(128, 's'));
    std::string otherVersion = ProfileHeadBytes("Iris", 2) + iris + mara;
    // Byte 7 is the third byte of the version. Clearing it turns 0x3DCCCCCD into 0x3D00CCCD, which
    // is the 0.0314453 the log line has to report.
    otherVersion[7] = '\x00';
    struct SRow
    {
        const char* what;
        std::string bytes;
        // A part of the expected log line, not the whole of it; the text common to the rows is
        // checked apart in the loop.
        const char* line;
        std::vector<std::string> names;   ///< the list after the start
        // Becomes the default where the head's own name is refused, and is the head's name where
        // the fault lies elsewhere.
        const char* current;
    };
    // A count below 1 does not hide the records behind it: the first two rows still expect them in
    // the list. The last row holds one record more than its count, and those 386 bytes are
    // reported but add no profile.
    const std::vector<SRow> rows = {
        {"a count of 0", ProfileHeadBytes("Iris", 0) + iris + mara, "holds 0 profiles (at least 1)",
         {"EFW", "Iris", "Mara"}, "Iris"},
        {"a negative count", ProfileHeadBytes("Iris", 0xFFFFFFFF) + iris, "holds -1 profiles (at least 1)",
         {"EFW", "Iris"}, "Iris"},
        {"a current profile of ..", ProfileHeadBytes("..", 2) + iris + mara,
         "names the current profile ' .. ', which cannot name a profile folder", {"EFW", "Iris", "Mara"}, "EFW"},
        {"a current profile of /", ProfileHeadBytes("/", 1) + iris,
         "names the current profile ' / ', which cannot name a profile folder", {"EFW", "Iris"}, "EFW"},
        {"an empty current profile", ProfileHeadBytes("", 1) + iris, "names the current profile '  ', which is empty",
         {"EFW", "Iris"}, "EFW"},
        {"an over-long current profile",
         std::string("chunk\xCD\xCC\xCC\x3D", 9) + std::string(128, 'n') + ProfileInt32(1) + iris,
         "which is not terminated (longer than 127 bytes)", {"EFW", "Iris"}, "EFW"},
        {"a current profile the file does not hold", ProfileHeadBytes("Nobody", 1) + iris,
         "names the current profile ' Nobody ', which it does not hold", {"EFW", "Iris"}, "EFW"},
        {"a profile twice", ProfileHeadBytes("Iris", 3) + iris + mara + ProfileRecordBytes("Iris", "", "", true, true),
         "holds the profile ' Iris ' twice; the second is skipped", {"EFW", "Iris", "Mara"}, "Iris"},
        {"a name that is not UTF-8", ProfileHeadBytes("Iris", 2) + iris + ProfileRecordBytes("M\xE9ra", "x.scs", "", 0, 0),
         "whose name is not UTF-8; the profile is skipped", {"EFW", "Iris"}, "Iris"},
        {"a scene without its end", ProfileHeadBytes("Iris", 2) + iris + unterminatedScene,
         "holds the profile ' Wren ', whose continue scene is not terminated; its game starts anew",
         {"EFW", "Iris", "Wren"}, "Iris"},
        {"another format version", otherVersion, "holds the format version 0.0314453, not 0.1",
         {"EFW", "Iris", "Mara"}, "Iris"},
        {"a record written twice at the end", ProfileHeadBytes("Iris", 1) + iris + iris,
         "it holds 386 bytes after its last chunk", {"EFW", "Iris"}, "Iris"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Also removes the copy kept for the row before, which would otherwise hold the name
        // ".damaged" that this row looks for.
        std::filesystem::remove_all(folder + "/Common");
        WriteProfiles(row.bytes);
        log.Clear();
        CTestProfiles profiles;
        profiles.Initialize();
        EXPECT_TRUE(log.Contains(row.line)) << log.Text();
        EXPECT_TRUE(log.Contains("' " + path + " ' cannot be loaded (it ")) << log.Text();
        EXPECT_EQ(row.names, Names(profiles));
        EXPECT_EQ(row.current, profiles.GetProfileName());
        // Compared with the bytes first written, so the copy has to be the damaged file itself and
        // not a repaired form of it.
        EXPECT_EQ(row.bytes, TestSupport::ReadFile(path + ".damaged"));
        // The file written again reads back whole, with the same profiles.
        log.Clear();
        CTestProfiles again;
        // Initialize is left out on purpose, because it would add the default and could hide its
        // absence from the file. The comma runs RegisterSelf first and hands the answer of
        // LoadProfiles to the check.
        ASSERT_TRUE((again.RegisterSelf(), again.LoadProfiles())) << log.Text();
        EXPECT_EQ(row.names, Names(again));
    }
    // The profile whose scene lost its end keeps its flags but no scene.
    std::filesystem::remove_all(folder + "/Common");
    WriteProfiles(ProfileHeadBytes("Iris", 2) + iris + unterminatedScene);
    CTestProfiles profiles;
    profiles.Initialize();
    // The list is EFW, Iris, Wren, so index 2 is the profile whose scene was refused.
    EXPECT_EQ("", profiles.GetProfiles()[2].continueScene);
    EXPECT_TRUE(profiles.GetProfiles()[2].story);
}

// A damaged profiles file followed by a new save: the damaged file survives
// beside the new one, and the other profile's record and save folder are as
// they were.
TEST_F(ProfilesManagerTest, ADamagedProfilesFileSurvivesTheNextSaveAndTheOtherProfileStays)
{
    // Cut after 100 bytes, inside its name field, so this last record has not even a name that
    // could be kept.
    const std::string bytes = ProfileHeadBytes("Iris", 3) + ProfileRecordBytes("Iris", "dovo_2.scs", "gate", false, true) +
                              ProfileRecordBytes("Mara", "dovo_1.scs", "", true, false) +
                              ProfileRecordBytes("Cut", "x.scs", "", false, false).substr(0, 100);
    WriteProfiles(bytes);
    std::filesystem::create_directories(folder + "/Common/Save/Mara");
    TestSupport::WriteFile(folder + "/Common/Save/Mara/Story_game.sav", "Mara's game");
    CTestProfiles profiles;
    profiles.Initialize();
    profiles.SetCurrentProfile("Iris");
    // Iris has this flag set in the damaged file. Clearing it makes the second save differ from
    // the one at the start, and the last check below tells the two apart.
    profiles.SetStoryFlag(false);
    ASSERT_TRUE(profiles.SaveProfiles());
    // Two saves have passed by now, one at the start and one just above, and neither may replace
    // the kept copy.
    EXPECT_EQ(bytes, TestSupport::ReadFile(path + ".damaged"));
    EXPECT_EQ("Mara's game", TestSupport::ReadFile(folder + "/Common/Save/Mara/Story_game.sav"));
    CTestProfiles loaded;
    loaded.RegisterSelf();
    ASSERT_TRUE(loaded.LoadProfiles());
    ASSERT_EQ((std::vector<std::string>{"EFW", "Iris", "Mara"}), Names(loaded));
    const CTextEntry& mara = loaded.GetProfiles()[2];
    EXPECT_EQ("dovo_1.scs", mara.continueScene);
    EXPECT_TRUE(mara.prologue);
    EXPECT_FALSE(mara.story);
    EXPECT_FALSE(loaded.GetProfiles()[1].story);
}

// A profile's continue scene passes the project's path rules, each refusal
// with its reason.
TEST_F(ProfilesManagerTest, AContinueSceneOutsideThePathRulesIsRefusedWithItsReason)
{
    namespace fs = std::filesystem;
    const std::string scenes = folder + "/Scenes";
    fs::create_directories(scenes + "/folder.scs");
    // The target for the link has to lie outside the project, so it stands beside the temporary
    // folder and carries that folder's name to keep apart from other runs.
    fs::create_directories(folder + "/../outside-" + fs::path(folder).filename().string());
    const std::string outside = folder + "/../outside-" + fs::path(folder).filename().string();
    TestSupport::WriteFile(outside + "/away.scs", "<scene/>");
    TestSupport::WriteFile(scenes + "/dovo_1.scs", "<scene/>");
    TestSupport::WriteFile(scenes + "/notes.txt", "");
    // The link itself lies in the scene folder and has the right ending; just its target is
    // outside, so a check of the path's text alone would accept it.
    fs::create_symlink(outside + "/away.scs", scenes + "/linked.scs");
    Core::Os::SetProjectFolder(folder);
    // The rows aim at one rule at a time. "folder.scs" exists but is a folder, "notes.txt" exists
    // but has the wrong ending, and "../Scenes/dovo_1.scs" reaches a good file by a way that is
    // refused. The empty reason in the last row means accepted.
    const std::pair<std::string, const char*> rows[] = {
        {"", "is empty"},
        {"missing.scs", "is no such file"},
        {"folder.scs", "is not a regular file"},
        {"/etc/passwd.scs", "is an absolute path"},
        {"../Scenes/dovo_1.scs", "leads out of the scene folder"},
        {"linked.scs", "is outside the project folder"},
        {"d\xF6vo.scs", "is not UTF-8"},
        {"notes.txt", "is not a scene file (.scs)"},
        {"dovo_1.scs", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.second, CProfilesManager::ContinueSceneRefusal(scenes, row.first)) << row.first;
    // The project folder outlives this test, so it is reset for the next one. The checks above use
    // EXPECT, which goes on after a failure and still gets here.
    Core::Os::SetProjectFolder(std::string());
    fs::remove_all(outside);
}

// The profiles fuzz target's seeds are files the game writes.
TEST_F(ProfilesManagerTest, TheFuzzCorpusHoldsTheProfilesFilesTheGameWrites)
{
    // Starts from an empty save folder, lets `fill` change the profiles and returns the saved
    // bytes. The save is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    const auto written = [this](const std::function<void(CTestProfiles&)>& fill) {
        std::filesystem::remove_all(folder + "/Common");
        CTestProfiles profiles;
        profiles.Initialize();
        fill(profiles);
        EXPECT_TRUE(profiles.SaveProfiles());
        return TestSupport::ReadFile(path);
    };
    FuzzSeeds::CheckSeed("Profiles", "first-start.dat", written([](CTestProfiles&) {}));
    // Two added profiles and the default make the three, with different flags and a current
    // profile that is not the first.
    FuzzSeeds::CheckSeed("Profiles", "three-players.dat", written([](CTestProfiles& profiles) {
                             profiles.AddProfile("Wren", "dovo_1.scs", "OldHouseTrigger", false, true);
                             profiles.AddProfile("Mara Lee", "intro2.scs", "", true, false);
                             profiles.SetCurrentProfile("Wren");
                         }));
}

TEST_F(ProfilesManagerTest, AStoredCurrentNameOutsideTheListLeavesTheDefaultCurrent)
{
    WriteProfiles(ProfileHeadBytes("Nobody", 1) + ProfileRecordBytes("Iris", "x.scs", "", false, false));
    CTestProfiles profiles;
    profiles.Initialize();
    EXPECT_EQ("EFW", profiles.GetProfileName());
}

TEST_F(ProfilesManagerTest, DeletingMovesTheCurrentProfileOn)
{
    struct SCase
    {
        const char* deleted;
        std::vector<std::string> left;
        const char* current;
    };
    // The profile after the deleted one becomes current: deleting B from A, B, C gives C. Deleting
    // the last one wraps round to the first, so C gives A.
    const SCase cases[] = {
        { "A", { "B", "C" }, "B" },
        { "B", { "A", "C" }, "C" },
        { "C", { "A", "B" }, "A" },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.deleted);
        CTestProfiles profiles;
        // Without Initialize there is no default entry and no file, so the list holds just these
        // three.
        for (const char* name : { "A", "B", "C" })
            profiles.AddProfile(name, "episode1_1.scs", "", false, false);
        profiles.SetCurrentProfile(test.deleted);
        profiles.DeleteProfile(test.deleted);
        EXPECT_EQ(test.left, Names(profiles));
        EXPECT_EQ(test.current, profiles.GetProfileName());
    }
    CTestProfiles only;
    only.AddDefaultProfile();
    only.DeleteProfile("EFW");
    EXPECT_TRUE(only.GetProfiles().empty());
    // An empty list still leaves a current name to answer with: that of the deleted profile.
    EXPECT_EQ("EFW", only.GetProfileName());
    // With its profile gone the current record takes no more progress.
    only.SetProfileProgress("episode1_3.scs", "Bridge");
    EXPECT_EQ("episode1_1.scs", only.GetCurrent().continueScene);
    // Nothing in this test saves, so adding, switching and deleting must not have written the file
    // by themselves.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfilesManagerTest, InsideTheEditorTheFileIsNeitherReadNorWritten)
{
    CTestProfiles profiles;
    profiles.inEditor = true;
    profiles.Initialize();
    // Both calls answer true although they do nothing, so a caller in the editor sees no failure.
    EXPECT_TRUE(profiles.LoadProfiles());
    EXPECT_TRUE(profiles.SaveProfiles());
    // Not even the folder may be made, which is more than the file being absent.
    EXPECT_FALSE(std::filesystem::exists(folder + "/Common"));
    EXPECT_EQ("EFW", profiles.GetProfileName());
}

TEST_F(ProfilesManagerTest, RefreshingTheListKeepsTheSelectionByNameInsideTheGUIContext)
{
    GameFakes::CProfileGUI gui;
    CTestProfiles profiles;
    profiles.gui = &gui;
    profiles.Initialize();
    profiles.AddProfile("Mara", "episode1_1.scs", "", false, false);
    // An entry that matches no profile, with an id of its own, shows that the list is built anew
    // and not added to.
    gui.list.AddItem("stale", 7);
    // The selection has to be found again by its text, because the old item goes and Mara moves
    // from second after "stale" to second after EFW.
    gui.list.AddItem("Mara", 3)->SetSelected(true);
    profiles.RefreshProfileList();

    ASSERT_EQ(2u, gui.list.items.size());
    EXPECT_EQ("EFW", gui.list.items[0]->text);
    EXPECT_FALSE(gui.list.items[0]->selected);
    EXPECT_EQ("Mara", gui.list.items[1]->text);
    EXPECT_TRUE(gui.list.items[1]->selected);
    for (const auto& item : gui.list.items)
    {
        EXPECT_EQ(0u, item->id);
        EXPECT_EQ("SelectionImage/SelectionItemImage", item->brush);
        EXPECT_EQ(0.0f, item->selectionColour.r + item->selectionColour.g + item->selectionColour.b);
        EXPECT_EQ(1.0f, item->selectionColour.a);
    }
    // The label shows the current profile, which is still EFW although Mara is the one selected.
    EXPECT_EQ("EFW", gui.label.text);
    EXPECT_EQ(1, gui.redraws);
    EXPECT_FALSE(gui.outsideContext);
    EXPECT_EQ(0, gui.depth);
    // Just the 141 bytes of the head are compared. Mara was added after Initialize wrote the file,
    // so a count of 2 shows that the refresh saved it.
    EXPECT_EQ(ProfileHeadBytes("EFW", 2), TestSupport::ReadFile(path).substr(0, 9 + 128 + 4));
}

TEST_F(ProfilesManagerTest, RefreshingWithoutAGUIOnlySaves)
{
    CTestProfiles profiles;
    profiles.Initialize();
    profiles.AddProfile("Mara", "episode1_1.scs", "", false, false);
    profiles.RefreshProfileList();
    // With no list to fill, the refresh still has to write the added profile to the file.
    EXPECT_EQ(ProfileHeadBytes("EFW", 2) + ProfileRecordBytes("EFW", "episode1_1.scs", "", false, false) +
                  ProfileRecordBytes("Mara", "episode1_1.scs", "", false, false),
              TestSupport::ReadFile(path));
}

}
