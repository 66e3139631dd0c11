// The folders a test program finds at run time: the roots the configure
// step wrote beside it name this build, and a roots file that is missing or
// lacks a root fails with its name instead of handing out an empty path.

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace
{

namespace fs = std::filesystem;

TEST(BuildTree, TheRootsBesideTheProgramNameThisBuild)
{
    EXPECT_TRUE(fs::is_regular_file(TestSupport::SourceRoot() + "/tests/support/BuildTree.h"))
        << TestSupport::SourceRoot();
    EXPECT_TRUE(fs::is_regular_file(TestSupport::BuildRoot() + "/CMakeCache.txt")) << TestSupport::BuildRoot();
    // The host and the module libraries lie beside every program.
    EXPECT_TRUE(fs::equivalent(TestSupport::ProgramFolder(), TestSupport::BuildRoot() + "/bin"))
        << TestSupport::ProgramFolder();
    EXPECT_TRUE(fs::is_regular_file(TestSupport::SampleFolder() + "/Bin/Main.ini")) << TestSupport::SampleFolder();
}

class BuildTreeFileTest : public TestSupport::TempFolderTest
{
protected:
    /// The message the roots file reader throws for `key` of a file holding `text`.
    std::string Refusal(const std::string& text, const std::string& key)
    {
        const std::string file = folder + "/BuildTree.txt";
        TestSupport::WriteFile(file, text);
        try
        {
            const std::string root = TestSupport::BuildTreeDetail::ReadRoot(file, key);
            ADD_FAILURE() << "read \"" << root << "\" from \"" << text << "\"";
        }
        catch (const std::runtime_error& refusal)
        {
            return refusal.what();
        }
        return "";
    }
};

TEST_F(BuildTreeFileTest, EachRootIsTheRestOfItsLine)
{
    const std::string file = folder + "/BuildTree.txt";
    TestSupport::WriteFile(file, "source=/src/a=b c\nbuild=/src/a=b c/build\n");
    EXPECT_EQ("/src/a=b c", TestSupport::BuildTreeDetail::ReadRoot(file, "source"));
    EXPECT_EQ("/src/a=b c/build", TestSupport::BuildTreeDetail::ReadRoot(file, "build"));
}

TEST_F(BuildTreeFileTest, AMissingFileOrRootIsRefusedByName)
{
    const std::string missing = folder + "/none/BuildTree.txt";
    try
    {
        TestSupport::BuildTreeDetail::ReadRoot(missing, "source");
        ADD_FAILURE() << "read a root from a missing file";
    }
    catch (const std::runtime_error& refusal)
    {
        EXPECT_NE(std::string::npos, std::string(refusal.what()).find(missing)) << refusal.what();
    }

    const struct
    {
        const char* text;
        const char* key;
    } cases[] = {
        {"", "source"},
        {"build=/src/build\n", "source"},
        {"source=\nbuild=/src/build\n", "source"},
        {"sources=/src\n", "source"},
        {" source=/src\n", "source"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string message = Refusal(c.text, c.key);
        EXPECT_NE(std::string::npos, message.find(folder + "/BuildTree.txt")) << message;
        EXPECT_NE(std::string::npos, message.find(std::string("no ") + c.key + " root")) << message;
    }
}

}
