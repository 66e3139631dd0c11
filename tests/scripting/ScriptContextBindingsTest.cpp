// A context a script enters through an API object lasts no longer than the
// script's call: whatever the call left entered is left at its end, however
// it ended, and a Leave the call has no Enter for is an error, not an unlock.

#include "tests/scripting/BindingsFixture.h"

#include "scripting/ScriptLimits.h"

#include "tests/support/StubGraphicsInterface.h"

#include <Core/Log.h>
#include <Core/os/CriticalSection.h>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>

namespace
{

using Quillex::CScriptLimits;
using TestSupport::Contains;

/// True when a thread other than the caller can enter `section` now.
bool FreeForAnotherThread(Core::Os::CCriticalSection& section)
{
    return std::async(std::launch::async,
                      [&section] {
                          if (!section.TryEnter())
                              return false;
                          section.Leave();
                          return true;
                      })
        .get();
}

/// The real render section behind a stand-in graphics API object, under a
/// small instruction budget so a runaway loop ends quickly.
class ScriptContextBindingsTest : public ::testing::Test
{
protected:
    ScriptContextBindingsTest()
    {
        CScriptLimits::Set(1000000, CScriptLimits::kDefaultMemoryLimitMB);
        harness = std::make_unique<TestSupport::CLuaHarness>();
        harness->Global("gapi", static_cast<TorvaneApi::IGraphicsInterface*>(&graphics));
    }
    ~ScriptContextBindingsTest() override
    {
        harness.reset();
        CScriptLimits::Set(CScriptLimits::kDefaultInstructionBudget, CScriptLimits::kDefaultMemoryLimitMB);
    }

    CStubGraphicsInterface graphics;
    std::unique_ptr<TestSupport::CLuaHarness> harness;
};

TEST_F(ScriptContextBindingsTest, TheCallsEndLeavesWhatItEnteredHoweverItEnds)
{
    struct CRow
    {
        const char* script;
        bool runs;           ///< whether the call returns without an error
        const char* error;   ///< part of the call's error, when it fails
        const char* warning; ///< part of the Warning line, or null for none
        bool heldByTest;     ///< the test thread holds the section around the call
        int calls = 1;       ///< how many times the script is called
        std::size_t lines = 1;           ///< how many Warning lines the calls write, given a warning
        const char* repeats = nullptr;   ///< part of the last Warning line, when the calls repeat
    };
    const CRow rows[] = {
        {"gapi:EnterContext()", true, nullptr, "ended with 1 context", false},
        {"gapi:EnterContext() error('refused')", false, "refused", "ended with 1 context", false},
        {"pcall(function() gapi:EnterContext() error('refused') end)", true, nullptr, "ended with 1 context", false},
        {"gapi:EnterContext() while true do end", false, "ran out of its", "ended with 1 context", false},
        {"gapi:EnterContext() gapi:EnterContext() gapi:LeaveContext()", true, nullptr, "ended with 1 context", false},
        {"gapi:EnterContext() gapi:EnterContext()", true, nullptr, "ended with 2 contexts", false},
        // The test's own hold must survive the script's unpaired Leave.
        {"gapi:LeaveContext()", false, "LeaveContext without EnterContext on IGraphicsInterface", nullptr, true},
        {"gapi:EnterContext() gapi:LeaveContext()", true, nullptr, nullptr, false},
        {"gapi:EnterContext() gapi:LeaveContext() gapi:LeaveContext()", false,
         "LeaveContext without EnterContext on IGraphicsInterface", nullptr, false},
        // A script leaking every time it runs (a tick's handler) writes the
        // first line, then one per hundred repeats that counts them.
        {"function leak() gapi:EnterContext() end leak()", true, nullptr, "ended with 1 context", false, 1000, 10,
         "left now (repeated 100 times since)"},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(row.script);
        harness->log.Clear();
        if (row.heldByTest)
            graphics.section.Enter();
        TorvaneApi::CScriptingError_Struct error;
        for (int call = 0; call < row.calls; ++call)
            ASSERT_EQ(row.runs, harness->interpretor.ExecuteText(row.script, &error)) << error.errorText;
        if (row.error != nullptr)
        {
            EXPECT_TRUE(Contains(error.errorText, row.error)) << error.errorText;
        }
        std::string warnings, last;
        std::size_t lines = 0;
        for (const auto& line : harness->log.Lines())
            if (line.second == Core::LMT_WARNING)
            {
                warnings += line.first;
                last = line.first;
                lines += Contains(line.first, "context") ? 1 : 0;
            }
        if (row.warning != nullptr)
        {
            EXPECT_TRUE(Contains(warnings, row.warning)) << warnings;
            EXPECT_EQ(row.lines, lines) << warnings;
        }
        else
        {
            EXPECT_FALSE(Contains(warnings, "context")) << warnings;
        }
        if (row.repeats != nullptr)
        {
            EXPECT_TRUE(Contains(last, row.repeats)) << warnings;
        }
        if (row.heldByTest)
        {
            EXPECT_TRUE(graphics.section.IsOwnedByCurrentThread());
            EXPECT_FALSE(FreeForAnotherThread(graphics.section));
            graphics.section.Leave();
        }
        EXPECT_FALSE(graphics.section.IsOwnedByCurrentThread());
        EXPECT_TRUE(FreeForAnotherThread(graphics.section));
    }
}

}
