#ifndef TESTS_SUPPORT_TEMPFOLDER_H
#define TESTS_SUPPORT_TEMPFOLDER_H

// A fresh folder for each test that works with files, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace TestSupport
{

/// The whole contents of a file ("" when it cannot be read).
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Writes `text` to `path`, replacing the file.
inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

/// A test with a new empty folder of its own in /tmp.
class TempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/torvane-test-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Writes `name` in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = folder + "/" + name;
        WriteFile(path, text);
        return path;
    }

    std::string folder;
};

/// The same, with the folder as the working directory during the test, as
/// the engine runs in its project's Bin folder.
class WorkingFolderTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        previous = std::filesystem::current_path().string();
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        TempFolderTest::TearDown();
    }

    std::string previous;
};

}

#endif
