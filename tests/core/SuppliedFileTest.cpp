// The one opener of files a project or a player supplies: what it reads and
// what it refuses, with a project folder set and without one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <Core/os/SuppliedFile.h>

#include "tests/support/TempFolder.h"

using namespace Core::Os;

namespace
{

/// A project folder "Project" beside a folder "Elsewhere" holding
/// "secret.txt": each case lays what it opens out below them.
class SuppliedFileTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // Other tests of this program may rely on the folder they set.
        previousFolder = ProjectFolder();
        project = folder + "/Project";
        elsewhere = folder + "/Elsewhere";
        std::filesystem::create_directories(project + "/Scenes");
        std::filesystem::create_directories(elsewhere + "/Below");
        TestSupport::WriteFile(elsewhere + "/secret.txt", "secret");
        TestSupport::WriteFile(elsewhere + "/Below/stage.xml", "<Stage/>");
        TestSupport::WriteFile(project + "/Scenes/stage.xml", "<Stage/>");
    }

    void TearDown() override
    {
        SetProjectFolder(previousFolder);
        TempFolderTest::TearDown();
    }

    std::string previousFolder;
    std::string project;
    std::string elsewhere;
};

/// One path the opener is handed.
struct SSuppliedCase
{
    const char* name;
    /// Lays the case out; returns the path opened. Gets the project and
    /// the outside folder.
    std::function<std::string(const std::string&, const std::string&)> lay;
    bool projectSet; ///< the rule of the project folder holds
    std::uint64_t limit;
    ESuppliedFile expected;
    const char* bytes; ///< what a read gives
    bool inside;       ///< what IsInsideProjectFolder answers
};

std::string Link(const std::string& target, const std::string& link)
{
    std::filesystem::create_symlink(target, link);
    return link;
}

std::string Fifo(const std::string& path)
{
    EXPECT_EQ(0, ::mkfifo(path.c_str(), 0644)) << path;
    return path;
}

TEST_F(SuppliedFileTest, ReadsRegularFilesInsideAndRefusesTheRestWithItsReason)
{
    const std::uint64_t any = kSuppliedFileLimit;
    const SSuppliedCase cases[] = {
        {"regular file", [](const std::string& p, const std::string&) { return p + "/Scenes/stage.xml"; }, true,
         any, ESuppliedFile::Read, "<Stage/>", true},
        {"missing", [](const std::string& p, const std::string&) { return p + "/Scenes/gone.xml"; }, true, any,
         ESuppliedFile::Missing, "", true},
        {"folder", [](const std::string& p, const std::string&) { return p + "/Scenes"; }, true, any,
         ESuppliedFile::NotRegular, "", true},
        // Opened blocking, the FIFO would hold this test until a writer came.
        {"FIFO", [](const std::string& p, const std::string&) { return Fifo(p + "/Scenes/nodes.xml"); }, true,
         any, ESuppliedFile::NotRegular, "", true},
        {"/dev/zero through a link",
         [](const std::string& p, const std::string&) { return Link("/dev/zero", p + "/Scenes/zero.xml"); }, true,
         any, ESuppliedFile::Outside, "", false},
        {"link to a file inside",
         [](const std::string& p, const std::string&) { return Link(p + "/Scenes/stage.xml", p + "/copy.xml"); },
         true, any, ESuppliedFile::Read, "<Stage/>", true},
        {"link to a file outside",
         [](const std::string& p, const std::string& e) { return Link(e + "/secret.txt", p + "/Scenes/a.script"); },
         true, any, ESuppliedFile::Outside, "", false},
        {"file below a folder link out",
         [](const std::string& p, const std::string& e) {
             return Link(e + "/Below", p + "/Scenes/Start") + "/stage.xml";
         },
         true, any, ESuppliedFile::Outside, "", false},
        {"\"..\" climbing out",
         [](const std::string& p, const std::string&) { return p + "/Scenes/../../Elsewhere/secret.txt"; }, true,
         any, ESuppliedFile::Outside, "", false},
        {"larger than the limit", [](const std::string& p, const std::string&) { return p + "/Scenes/stage.xml"; },
         true, 7, ESuppliedFile::TooLarge, "", true},
        {"as large as the limit", [](const std::string& p, const std::string&) { return p + "/Scenes/stage.xml"; },
         true, 8, ESuppliedFile::Read, "<Stage/>", true},
        {"no project folder: link out",
         [](const std::string& p, const std::string& e) { return Link(e + "/secret.txt", p + "/Scenes/a.script"); },
         false, any, ESuppliedFile::Read, "secret", true},
        {"no project folder: FIFO",
         [](const std::string& p, const std::string&) { return Fifo(p + "/Scenes/nodes.xml"); }, false, any,
         ESuppliedFile::NotRegular, "", true},
        {"no project folder: /dev/zero through a link",
         [](const std::string& p, const std::string&) { return Link("/dev/zero", p + "/Scenes/zero.xml"); }, false,
         any, ESuppliedFile::NotRegular, "", true},
    };
    for (const SSuppliedCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(project);
        std::filesystem::create_directories(project + "/Scenes");
        TestSupport::WriteFile(project + "/Scenes/stage.xml", "<Stage/>");
        const std::string path = test.lay(project, elsewhere);
        SetProjectFolder(test.projectSet ? project : std::string());

        std::string bytes = "left over";
        const ESuppliedFile result = ReadSuppliedFile(path, bytes, test.limit);
        EXPECT_EQ(SuppliedFileReason(test.expected), std::string(SuppliedFileReason(result))) << path;
        EXPECT_EQ(test.bytes, bytes);
        // Checking takes no limit: the rest is the same answer.
        const ESuppliedFile checked = test.expected == ESuppliedFile::TooLarge ? ESuppliedFile::Read : test.expected;
        EXPECT_EQ(SuppliedFileReason(checked), std::string(SuppliedFileReason(CheckSuppliedFile(path))));
        EXPECT_EQ(test.inside, IsInsideProjectFolder(path));
    }
}

/// How many descriptors this process holds.
std::ptrdiff_t OpenDescriptors()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

TEST_F(SuppliedFileTest, AnOpenedFileIsHandedOverWithItsSizeAndARefusedOneLeavesNoDescriptor)
{
    SetProjectFolder(project);
    ESuppliedFile result = ESuppliedFile::Unreadable;
    std::uint64_t size = 0;
    const int descriptor = OpenSuppliedFile(project + "/Scenes/stage.xml", result, &size);
    ASSERT_GE(descriptor, 0);
    EXPECT_EQ(ESuppliedFile::Read, result);
    EXPECT_EQ(8u, size);
    char first = 0;
    EXPECT_EQ(1, ::read(descriptor, &first, 1));
    EXPECT_EQ('<', first);
    ::close(descriptor);

    // Each refusal closes what it opened to look.
    const std::ptrdiff_t open = OpenDescriptors();
    for (const std::string& refused : {elsewhere + "/secret.txt", Fifo(project + "/fifo.xml"), project + "/Scenes"})
    {
        EXPECT_EQ(-1, OpenSuppliedFile(refused, result)) << refused;
        EXPECT_NE(ESuppliedFile::Read, result) << refused;
    }
    EXPECT_EQ(open, OpenDescriptors());
    // A file about to be made inside is inside; one named by climbing is not.
    EXPECT_TRUE(IsInsideProjectFolder(project + "/Scenes/new.xml"));
    EXPECT_FALSE(IsInsideProjectFolder(project + "/.."));
}

}
