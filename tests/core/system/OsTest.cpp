// Operating-system stand-ins: paths, safe names, atomic writes, locks,
// dynamic libraries.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <Core/os/CriticalSection.h>
#include "platform/core/os/DynamicLibrary.h"
#include <Core/os/Paths.h>
#include <Core/os/SafeFile.h>

#include "tests/support/TempFolder.h"

using namespace Core::Os;

namespace
{

/// What one fsync of this program saw: the path of the synced descriptor
/// and, at that moment, what the file a test watches held.
struct SSync
{
    std::string path;
    std::string watchedContents;
};

/// Filled by fsync while a test watches a file (set gSyncWatched).
std::vector<SSync> gSyncs;
std::string gSyncWatched;
/// While set, every fsync of a folder fails with EIO.
bool gFolderSyncsFail = false;

}

// Every fsync of this program comes here first (the executable's symbol
// wins over the C library's), so a test can see what the core library syncs
// and in which state the target was then.
extern "C" int fsync(int fd)
{
    if (!gSyncWatched.empty())
    {
        char link[PATH_MAX];
        const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof(link));
        gSyncs.push_back(SSync{ length > 0 ? std::string(link, static_cast<size_t>(length)) : std::string(),
                                TestSupport::ReadFile(gSyncWatched) });
    }
    struct stat status;
    if (gFolderSyncsFail && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
    {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const Fsync next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

namespace
{

class OsFileTest : public TestSupport::TempFolderTest
{
protected:
    std::string Read(const std::string& path) const { return TestSupport::ReadFile(path); }
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(PathsTest, IsSafeName)
{
    struct Case
    {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"Intro", true},     {"Level 1.xml", true}, {".hidden", true},   {"a.b.c", true},
        {"", false},         {".", false},          {"..", false},       {"a/b", false},
        {"a\\b", false},     {"../Main.ini", false}, {"..\\x", false},   {"/", false},
        {"Scenes/", false},  {"name..", true},      {"Level..2", true},  {"...", true},
        {"a\nb", false},     {"tab\t", false},      {"\x1b[2J", false}, {"del\x7f", false},
        {"caf\xc3\xa9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, IsSafeName(c.name)) << "'" << c.name << "'";
}

TEST(PathsTest, StaysInsideFolder)
{
    struct Case
    {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {"Scenes/Intro.scs", true},   {"/Scenes/Intro.scs", true},  {"\\Scenes\\Intro.scs", true},
        {"Intro.scs", true},          {"a//b", true},               {"", false},
        {"/", false},                 {"..", false},                {"/../../../../etc/passwd", false},
        {"Scenes/../../x", false},    {"..\\Main.ini", false},      {"./x", false},
        {"Scenes/./x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, StaysInsideFolder(c.path)) << "'" << c.path << "'";
}

TEST(PathsTest, BothSeparatorsAreParsedAndSlashIsBuilt)
{
    EXPECT_EQ((std::vector<std::string>{"Media", "Scenes", "a.xml"}), SplitPath("Media\\Scenes//a.xml"));
    EXPECT_EQ((std::vector<std::string>{"x"}), SplitPath("/x/"));
    EXPECT_TRUE(IsAbsolutePath("/usr"));
    EXPECT_FALSE(IsAbsolutePath("usr/lib"));

    struct JoinCase
    {
        const char *folder, *name, *joined;
    };
    const JoinCase joins[] = {
        {"..\\Media", "a.zip", "../Media/a.zip"}, {"dir/", "/x.ini", "dir/x.ini"}, {"", "x.ini", "x.ini"},
        {"dir", "", "dir"},                       {"/", "etc", "/etc"},            {"a", "b\\c", "a/b/c"},
    };
    for (const JoinCase& j : joins)
        EXPECT_EQ(j.joined, JoinPath(j.folder, j.name)) << j.folder << " + " << j.name;

    EXPECT_EQ("../Projects", GetParentFolder("..\\Projects\\Demo.xml"));
    EXPECT_EQ("Demo.xml", GetFileName("..\\Projects\\Demo.xml"));
    EXPECT_EQ("", GetParentFolder("Main.ini"));
    EXPECT_EQ("Main.ini", GetFileName("Main.ini"));
    EXPECT_EQ("/", GetParentFolder("/Main.ini"));
}

TEST_F(OsFileTest, FindFileNoCasePrefersTheExactName)
{
    std::ofstream(folder + "/Main.ini") << "x";
    EXPECT_EQ(folder + "/Main.ini", FindFileNoCase(folder, "main.ini"));
    EXPECT_EQ(folder + "/Main.ini", FindFileNoCase(folder, "MAIN.INI"));
    EXPECT_EQ("", FindFileNoCase(folder, "main.cfg"));
    EXPECT_EQ("", FindFileNoCase(folder + "/absent", "main.ini"));

    std::ofstream(folder + "/main.ini") << "y";
    EXPECT_EQ(folder + "/main.ini", FindFileNoCase(folder, "main.ini"));
    EXPECT_EQ(folder + "/Main.ini", FindFileNoCase(folder, "Main.ini"));
}

TEST_F(OsFileTest, AtomicWriteReplacesTheFileAndLeavesNothingElse)
{
    std::string path = folder + "/settings.ini";
    EXPECT_TRUE(WriteFileAtomically(path, "first\n"));
    EXPECT_EQ("first\n", Read(path));
    ::chmod(path.c_str(), 0640);

    EXPECT_TRUE(WriteFileAtomically(path, "second\n"));
    EXPECT_EQ("second\n", Read(path));
    struct stat info;
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 0777u); // the replaced file keeps its permissions
    EXPECT_EQ((std::vector<std::string>{"settings.ini"}), Entries());
}

TEST_F(OsFileTest, FailedAtomicWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    // Target folder missing: nothing can be written.
    EXPECT_FALSE(WriteFileAtomically(folder + "/missing/settings.ini", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));

    // Target is a folder holding a file: the folder and its file stay.
    std::filesystem::create_directory(folder + "/save.dat");
    std::ofstream(folder + "/save.dat/old") << "old";
    EXPECT_FALSE(WriteFileAtomically(folder + "/save.dat", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/save.dat"));
    EXPECT_EQ("old", Read(folder + "/save.dat/old"));
    EXPECT_EQ((std::vector<std::string>{"save.dat"}), Entries());

    EXPECT_FALSE(WriteFileAtomically("", "x"));
}

// The caller must be able to tell "nothing changed" from "the new file is
// there but may not survive a power loss": only the folder sync failed.
TEST_F(OsFileTest, AFailedFolderSyncLeavesTheNewFileInPlaceAndSaysSo)
{
    const std::string path = folder + "/scene.xml";
    bool inPlace = true;
    EXPECT_FALSE(WriteFileAtomically(folder + "/missing/scene.xml", "x", &inPlace));
    EXPECT_FALSE(inPlace);
    ASSERT_TRUE(WriteFileAtomically(path, "old", &inPlace));
    EXPECT_TRUE(inPlace);

    gFolderSyncsFail = true;
    const bool written = WriteFileAtomically(path, "new", &inPlace);
    gFolderSyncsFail = false;
    EXPECT_FALSE(written);
    EXPECT_TRUE(inPlace);
    EXPECT_EQ("new", Read(path));
    EXPECT_EQ((std::vector<std::string>{"scene.xml"}), Entries());
}

TEST(CriticalSectionTest, ReentrantForItsHolderExclusiveForOthers)
{
    CCriticalSection section;
    auto tryFromOtherThread = [&section] {
        return std::async(std::launch::async, [&section] {
                   bool entered = section.TryEnter();
                   if (entered)
                       section.Leave();
                   return entered;
               })
            .get();
    };

    section.Enter();
    {
        CScopedLock again(section); // same thread: enters again
        EXPECT_TRUE(section.TryEnter());
        section.Leave();
        EXPECT_FALSE(tryFromOtherThread());
    }
    EXPECT_FALSE(tryFromOtherThread()); // still held once
    section.Leave();
    EXPECT_TRUE(tryFromOtherThread());
}

// A loop that leaves the section and takes it back at once (the render
// loop on a busy machine) starved a thread waiting to enter: the woken
// waiter never got a processor in the moment the section was free. Yielding
// to waiters between its turns lets the waiter in within a few of them.
TEST(CriticalSectionTest, ALoopThatTakesTheSectionBackAtOnceLetsAWaiterInWhenItYields)
{
    const int turns = 200;
    CCriticalSection section;
    std::atomic<int> turn{0};
    std::atomic<int> enteredAt{-1};
    section.Enter();
    std::thread waiter([&] {
        section.Enter();
        enteredAt = turn.load();
        section.Leave();
    });
    // The waiter counts itself before the turns start.
    while (!section.HasWaiters())
        std::this_thread::yield();
    section.Leave();
    for (; turn < turns && enteredAt < 0; ++turn)
    {
        section.Enter();
        const auto busy = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
        while (std::chrono::steady_clock::now() < busy)
        {
        }
        section.Leave();
        section.YieldToWaiters(100);
    }
    waiter.join();
    EXPECT_GE(enteredAt.load(), 0);
    EXPECT_LT(enteredAt.load(), turns) << "the waiter entered only after the loop ended";
    EXPECT_FALSE(section.HasWaiters());
}

TEST(DynamicLibraryTest, LoadsResolvesAndReportsFailures)
{
    CDynamicLibrary missing;
    EXPECT_FALSE(missing.Load("libTorvaneNoSuchModule.so"));
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_FALSE(missing.GetError().empty());
    EXPECT_EQ(nullptr, missing.GetSymbol("CreateExternalModule"));

    CDynamicLibrary math;
    ASSERT_TRUE(math.Load("libm.so.6")) << math.GetError();
    auto cosine = reinterpret_cast<double (*)(double)>(math.GetSymbol("cos"));
    ASSERT_NE(nullptr, cosine);
    EXPECT_DOUBLE_EQ(1.0, cosine(0.0));
    EXPECT_EQ(nullptr, math.GetSymbol("CreateExternalModule"));
    EXPECT_FALSE(math.GetError().empty());

    CDynamicLibrary moved(std::move(math));
    EXPECT_FALSE(math.IsLoaded());
    EXPECT_TRUE(moved.IsLoaded());
    EXPECT_TRUE(moved.Unload());
    EXPECT_FALSE(moved.Unload());
}

TEST_F(OsFileTest, AtomicWriteSyncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    const std::string path = folder + "/project.xml";
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    const std::string canonicalFolder = std::filesystem::canonical(folder).string();

    gSyncs.clear();
    gSyncWatched = path;
    const bool written = WriteFileAtomically(path, "new");
    gSyncWatched.clear();
    ASSERT_TRUE(written);

    ASSERT_EQ(2u, gSyncs.size());
    // First the new contents, still under their temporary name...
    EXPECT_EQ(canonicalFolder, GetParentFolder(gSyncs[0].path));
    EXPECT_EQ(0u, GetFileName(gSyncs[0].path).find(".project.xml.tmp")) << gSyncs[0].path;
    EXPECT_EQ("old", gSyncs[0].watchedContents);
    // ...then the folder, once the rename put them in place.
    EXPECT_EQ(canonicalFolder, gSyncs[1].path);
    EXPECT_EQ("new", gSyncs[1].watchedContents);
}

}
