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
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(row.script);
        harness->log.Clear();
        if (row.heldByTest)
            graphics.section.Enter();
        TorvaneApi::CScriptingError_Struct error;
        EXPECT_EQ(row.runs, harness->interpretor.ExecuteText(row.script, &error)) << error.errorText;
        if (row.error != nullptr)
        {
            EXPECT_TRUE(Contains(error.errorText, row.error)) << error.errorText;
        }
        std::string warnings;
        for (const auto& line : harness->log.Lines())
            if (line.second == Core::LMT_WARNING)
                warnings += line.first;
        if (row.warning != nullptr)
        {
            EXPECT_TRUE(Contains(warnings, row.warning)) << warnings;
        }
        else
        {
            EXPECT_FALSE(Contains(warnings, "context")) << warnings;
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
