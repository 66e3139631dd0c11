#ifndef TESTS_SUPPORT_TEMPFOLDER_H
#define TESTS_SUPPORT_TEMPFOLDER_H

// A fresh folder for each test that works with files, removed afterwards,
// and a working folder that is put back however the test ends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

/// Makes a folder the working directory for as long as it lives, as the
/// engine runs in its project's Bin folder, and then puts the previous one
/// back, also when a failed assertion leaves the test early.
class CWorkingFolder
{
public:
    explicit CWorkingFolder(const std::string& path) : previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;
    ~CWorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
    }

private:
    std::filesystem::path previous;
};

/// A new empty folder in /tmp for as long as it lives, then removed with
/// what is in it: the project folder of a part under test that writes files.
class CScratchFolder
{
public:
    CScratchFolder()
    {
        char pattern[] = "/tmp/torvane-scratch-XXXXXX";
        if (::mkdtemp(pattern) != nullptr)
            path = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    std::string path;   ///< empty when no folder could be made
};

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
    /// Leaves the working folder WorkIn chose, then removes the folder.
    void TearDown() override
    {
        working.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Makes `path` the working directory until the test ends.
    void WorkIn(const std::string& path)
    {
        working.reset();
        working.reset(new CWorkingFolder(path));
    }

    /// Writes `name` in the folder; returns its path.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = folder + "/" + name;
        WriteFile(path, text);
        return path;
    }

    std::string folder;

private:
    std::unique_ptr<CWorkingFolder> working;
};

/// The same, with the folder as the working directory during the test.
class WorkingFolderTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        if (!HasFatalFailure())
            WorkIn(folder);
    }
};

}

#endif
