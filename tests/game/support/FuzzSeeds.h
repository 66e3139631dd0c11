#ifndef TESTS_GAME_SUPPORT_FUZZSEEDS_H
#define TESTS_GAME_SUPPORT_FUZZSEEDS_H

// The seed files of a fuzz corpus that are real saves: a test writes each
// with the game's own writers and compares it with the file checked in under
// tests/fuzz/corpus/<corpus>/, so that the corpus follows the format. Run the
// test with TORVANE_WRITE_FUZZ_SEEDS=1 in the environment to write them there
// instead (after a change of the format).

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace FuzzSeeds
{

/// Checks (or, asked to, writes) the seed `name` of the corpus `corpus`.
inline void CheckSeed(const std::string& corpus, const std::string& name, const std::string& bytes)
{
    const std::string folder = TestSupport::SourceRoot() + "/tests/fuzz/corpus/" + corpus;
    const std::string path = folder + "/" + name;
    const char* write = std::getenv("TORVANE_WRITE_FUZZ_SEEDS");
    if (write != nullptr && std::strcmp(write, "1") == 0)
    {
        std::filesystem::create_directories(folder);
        TestSupport::WriteFile(path, bytes);
        return;
    }
    EXPECT_TRUE(TestSupport::ReadFile(path) == bytes)
        << path << " is not the save the game writes: run the test with TORVANE_WRITE_FUZZ_SEEDS=1 to write it";
}

}

#endif
