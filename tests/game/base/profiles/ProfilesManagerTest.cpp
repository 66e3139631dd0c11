// The profiles: first start, names that could not name a folder, the file
// round trip, a file that claims more records than it holds, deletion and
// the main menu's profile list.

#include "game/base/profiles/ProfilesManager.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGuiFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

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
    bool inEditor = false;
    TorvaneApi::IGUIInterface* gui = nullptr;

protected:
    bool IsInEditor() const override { return inEditor; }
    TorvaneApi::IGUIInterface* GetGUI() const override { return gui; }
};

std::string ProfileText128(const std::string& text) { return text + std::string(128 - text.size(), '\0'); }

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
    return ProfileText128(name) + ProfileText128(scene) + ProfileText128(location) + (prologue ? '\x01' : '\x00') +
           (story ? '\x01' : '\x00');
}

/// The start of "profiles.dat" up to its count.
std::string ProfileHeadBytes(const std::string& current, unsigned count)
{
    return std::string("chunk\xCD\xCC\xCC\x3D", 9) + ProfileText128(current) + ProfileInt32(count);
}

class ProfilesManagerTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        place.folder = folder + "/Bin";
        path = folder + "/Common/Save/profiles.dat";
    }

    /// Writes "profiles.dat" in its folder.
    void WriteProfiles(const std::string& bytes) const
    {
        std::filesystem::create_directories(folder + "/Common/Save");
        TestSupport::WriteFile(path, bytes);
    }

    std::vector<std::string> Names(const CProfilesManager& manager) const
    {
        std::vector<std::string> names;
        for (const CTextEntry& entry : manager.GetProfiles())
            names.push_back(entry.name);
        return names;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;
    std::string path;
};

TEST_F(ProfilesManagerTest, AFirstStartMakesTheDefaultProfileCurrentAndWritesIt)
{
    CTestProfiles profiles;
    profiles.Initialize();
    ASSERT_EQ(1u, profiles.GetProfiles().size());
    const CTextEntry& entry = profiles.GetProfiles().front();
    EXPECT_EQ("EFW", entry.name);
    EXPECT_EQ("episode1_1.scs", entry.continueScene);
    EXPECT_EQ("", entry.continueLocation);
    EXPECT_FALSE(entry.prologue || entry.story);
    EXPECT_EQ("EFW", profiles.GetProfileName());
    EXPECT_EQ(path, profiles.GetProfilesPath());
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
    const std::vector<SRow> rows = {
        {"a FIFO", [](const std::string& at) { ::mkfifo(at.c_str(), 0600); }, "not a regular file"},
        {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }, "not a regular file"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        log.Clear();
        std::filesystem::remove_all(folder + "/Common");
        std::filesystem::create_directories(folder + "/Common/Save");
        row.make(path);
        CTestProfiles profiles;
        profiles.Initialize();
        EXPECT_EQ(1, log.Count("' " + path + " ' is not read: " + row.reason + "; nothing is loaded from it"))
            << log.Text();
        EXPECT_EQ("EFW", profiles.GetProfileName());
    }
}

TEST_F(ProfilesManagerTest, NamesThatCannotNameAFolderAreRefused)
{
    const std::string refused[] = { "", ".", "..", "a/b", "a\\b", "tab\tname", "line\nbreak", std::string(128, 'n') };
    CTestProfiles profiles;
    profiles.Initialize();
    for (const std::string& name : refused)
    {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(profiles.AddProfile(name, "episode1_1.scs", "", false, false));
        EXPECT_EQ(1, log.Count("cannot name a profile folder"));
        EXPECT_EQ(std::vector<std::string>{ "EFW" }, Names(profiles));
    }
    EXPECT_TRUE(profiles.AddProfile(std::string(127, 'n'), "episode1_1.scs", "", false, false));
    EXPECT_TRUE(profiles.AddProfile("Mara Lee", "episode1_1.scs", "", false, false));
    EXPECT_EQ(3u, profiles.GetProfiles().size());

    // A refused name in the file is skipped, and never becomes current.
    WriteProfiles(ProfileHeadBytes("..", 2) + ProfileRecordBytes("..", "x.scs", "", true, true) +
                  ProfileRecordBytes("Iris", "x.scs", "gate", true, false));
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
        profiles.SetCurrentProfile("Mara");
        profiles.SetProfileProgress("episode1_3.scs", "BridgeTrigger");
        profiles.SetStoryFlag(true);
        profiles.SetCurrentProfile("Iris");
        profiles.SetPrologueFlag(true);
        // Adding under an existing name updates it in place.
        profiles.AddProfile("Iris", "prologue.scs", "Start", true, false);
        EXPECT_EQ(3u, profiles.GetProfiles().size());
        EXPECT_EQ("prologue.scs", profiles.GetCurrent().continueScene);
        ASSERT_TRUE(profiles.SaveProfiles());
    }
    CTestProfiles loaded;
    loaded.AddProfile("Added since", "episode1_1.scs", "", false, false);
    loaded.Initialize();
    EXPECT_EQ((std::vector<std::string>{ "Added since", "EFW", "Mara", "Iris" }), Names(loaded));
    EXPECT_EQ("Iris", loaded.GetProfileName());
    EXPECT_EQ("Start", loaded.GetCurrent().continueLocation);
    EXPECT_TRUE(loaded.GetCurrent().prologue);
    const CTextEntry& mara = loaded.GetProfiles()[2];
    EXPECT_EQ("episode1_3.scs", mara.continueScene);
    EXPECT_EQ("BridgeTrigger", mara.continueLocation);
    EXPECT_TRUE(mara.story);
    EXPECT_FALSE(mara.prologue);
}

TEST_F(ProfilesManagerTest, AFileClaimingMoreRecordsThanItHoldsStopsAtTheShortRead)
{
    WriteProfiles(ProfileHeadBytes("Iris", 0x7FFFFFFF) + ProfileRecordBytes("Iris", "x.scs", "gate", true, false) +
                  ProfileRecordBytes("Cut", "x.scs", "", false, false).substr(0, 200));
    CTestProfiles profiles;
    profiles.Initialize();
    // The record read whole counts; the one cut short and the rest of the claimed count do not.
    EXPECT_EQ((std::vector<std::string>{ "EFW", "Iris" }), Names(profiles));
    EXPECT_EQ("Iris", profiles.GetProfileName());
    EXPECT_TRUE(log.Contains("' " + path + " ' holds 2147483647 profiles with 586 bytes left (room for 1)"))
        << log.Text();
    // The start wrote the file again, whole, beside the damaged one.
    EXPECT_EQ(ProfileHeadBytes("Iris", 0x7FFFFFFF) + ProfileRecordBytes("Iris", "x.scs", "gate", true, false) +
                  ProfileRecordBytes("Cut", "x.scs", "", false, false).substr(0, 200),
              TestSupport::ReadFile(path + ".damaged"));
    EXPECT_EQ(ProfileHeadBytes("Iris", 2) + ProfileRecordBytes("EFW", "episode1_1.scs", "", false, false) +
                  ProfileRecordBytes("Iris", "x.scs", "gate", true, false),
              TestSupport::ReadFile(path));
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
    const SCase cases[] = {
        { "A", { "B", "C" }, "B" },
        { "B", { "A", "C" }, "C" },
        { "C", { "A", "B" }, "A" },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.deleted);
        CTestProfiles profiles;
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
    EXPECT_EQ("EFW", only.GetProfileName());
    // With its profile gone the current record takes no more progress.
    only.SetProfileProgress("episode1_3.scs", "Bridge");
    EXPECT_EQ("episode1_1.scs", only.GetCurrent().continueScene);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfilesManagerTest, InsideTheEditorTheFileIsNeitherReadNorWritten)
{
    CTestProfiles profiles;
    profiles.inEditor = true;
    profiles.Initialize();
    EXPECT_TRUE(profiles.LoadProfiles());
    EXPECT_TRUE(profiles.SaveProfiles());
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
    gui.list.AddItem("stale", 7);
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
    EXPECT_EQ("EFW", gui.label.text);
    EXPECT_EQ(1, gui.redraws);
    EXPECT_FALSE(gui.outsideContext);
    EXPECT_EQ(0, gui.depth);
    EXPECT_EQ(ProfileHeadBytes("EFW", 2), TestSupport::ReadFile(path).substr(0, 9 + 128 + 4));
}

TEST_F(ProfilesManagerTest, RefreshingWithoutAGUIOnlySaves)
{
    CTestProfiles profiles;
    profiles.Initialize();
    profiles.AddProfile("Mara", "episode1_1.scs", "", false, false);
    profiles.RefreshProfileList();
    EXPECT_EQ(ProfileHeadBytes("EFW", 2) + ProfileRecordBytes("EFW", "episode1_1.scs", "", false, false) +
                  ProfileRecordBytes("Mara", "episode1_1.scs", "", false, false),
              TestSupport::ReadFile(path));
}

}
