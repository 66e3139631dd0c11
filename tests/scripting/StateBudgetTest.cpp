// The limits of a Lua state: the instruction and time budgets of each
// outermost call, the memory cap of the state, the settings they come from, and the line a
// failure reports.

#include "scripting/LUABindInterpretor.h"
#include "scripting/LuaState.h"
#include "scripting/Quillex.h"
#include "scripting/RunningScript.h"
#include "scripting/ScriptLimits.h"
#include "scripting/ScriptingLog.h"
#include "scripting/StateRecord.h"

#include <Core/INIReader.h>

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

namespace
{

using Quillex::CScriptLimits;
using TorvaneApi::CScriptingError_Struct;

/// About 480,000 instructions: half of the budget the tests give.
const char* const kHalfBudget = "local i = 0 while i < 120000 do i = i + 1 end";

/// An interpretor opened under small limits, with a captured log; the
/// defaults come back afterwards.
class StateBudgetTest : public ::testing::Test
{
protected:
    // The null first argument stays null in every test here, and a state exists only once Open has
    // run InitInterpretor.
    StateBudgetTest() : interpretor(nullptr, "main", "LuaBind")
    {
        // The log goes in before the state is opened, so what opening it reports is captured too.
        Quillex::SetScriptingLog(&log);
        Open(1000000, 16);
    }
    // The limits and the log pointer are process-wide, so they have to be put back or later tests
    // would run under them. This body runs before the members are destroyed, so the log is already
    // detached when interpretor goes.
    ~StateBudgetTest() override
    {
        CScriptLimits::Set(CScriptLimits::kDefaultInstructionBudget, CScriptLimits::kDefaultMemoryLimitMB);
        CScriptLimits::SetTimeBudgetMS(CScriptLimits::kDefaultTimeBudgetMS);
        Quillex::SetScriptingLog(nullptr);
    }

    /// A new state under these limits.
    void Open(std::uint64_t budget, std::uint64_t megabytes)
    {
        // The limits must be set first, because a state takes its budget and its cap when it is
        // opened. InitInterpretor replaces the previous state, so its globals and any lua_State
        // pointer taken from it are gone afterwards.
        CScriptLimits::Set(budget, megabytes);
        interpretor.InitInterpretor();
    }
    bool Run(const std::string& script, CScriptingError_Struct* error = nullptr)
    {
        return interpretor.ExecuteText(script, error);
    }
    // Looked up afresh on each use, since a record belongs to one state and Open replaces that
    // state. Don't hold the reference across an Open.
    Quillex::CStateRecord& Record() const { return Quillex::CStateRecord::Of(interpretor.GetLuaState()); }

    // Declared before interpretor and so destroyed after it.
    TestSupport::CMemoryLog log;
    TorvaneApi::CLUABindInterpretor interpretor;
};

/// `nested()` in Lua: runs kHalfBudget as a call of its own into the state.
int RunNested(lua_State* state)
{
    // Upvalue 1 is the raw address that the test pushed. The cast holds only while exactly a
    // CLUABindInterpretor pointer is pushed there.
    auto* interpretor = static_cast<TorvaneApi::CLUABindInterpretor*>(lua_touserdata(state, lua_upvalueindex(1)));
    lua_pushboolean(state, interpretor->ExecuteText(kHalfBudget, nullptr) ? 1 : 0);
    return 1;
}

// A nested call must neither start a new budget nor end the outer one, or a script could run
// without limit by calling back into its own state.
TEST_F(StateBudgetTest, EachOutermostCallHasTheWholeBudgetAndNestedCallsShareIt)
{
    // Three runs of about 480,000 instructions make 1,440,000, so the third would fail if the
    // count of 1,000,000 carried over between calls.
    for (int call = 0; call < 3; ++call)
        EXPECT_TRUE(Run(kHalfBudget)) << "call " << call << ": " << log.Text();

    // The closure takes the light userdata off the stack as its upvalue and lua_setglobal takes
    // the closure, so the stack ends as it began. Light userdata owns nothing, and the interpretor
    // stays the fixture's.
    lua_pushlightuserdata(interpretor.GetLuaState(), &interpretor);
    lua_pushcclosure(interpretor.GetLuaState(), RunNested, 1);
    lua_setglobal(interpretor.GetLuaState(), "nested");
    CScriptingError_Struct error;
    // The first half and the nested half come to about 960,000, still under 1,000,000, so nested()
    // returns true. The last half crosses the limit. With a budget of its own for the nested call,
    // the outer script would use only 960,000 and pass.
    EXPECT_FALSE(Run(std::string(kHalfBudget) + "\ninner = nested()\n" + kHalfBudget, &error));
    EXPECT_NE(std::string::npos, error.errorText.find("ran out of its instruction budget")) << error.errorText;
    // The global was set before the failure and survives it, which shows that the nested run
    // finished and the outer code ran out. This call also begins with a full budget again.
    EXPECT_TRUE(Run("assert(inner == true)"));
}

TEST_F(StateBudgetTest, ABudgetOfZeroLetsALongScriptRun)
{
    // Zero means no instruction limit. A million passes at about four instructions each is some
    // four times the fixture's usual budget, while the time budget stays at its default.
    Open(0, 16);
    EXPECT_TRUE(Run("local i = 0 while i < 1000000 do i = i + 1 end"));
    EXPECT_EQ(0, log.Count("instruction budget"));
}

TEST_F(StateBudgetTest, ASpentBudgetNamesTheLineInTheErrorAndTheScriptInTheLog)
{
    // The script's name and owner reach the log through the CRunningScript alive during Run, not
    // through Run's arguments. Its owner is passed by address, so that string has to outlive it.
    const std::string name = "boot";
    const std::string owner = "main";
    const Quillex::CRunningScript running("scripting file", name, &owner);
    CScriptingError_Struct error;
    EXPECT_FALSE(Run("x = 1\n\nwhile true do end", &error));
    EXPECT_NE(std::string::npos, error.errorText.find("\"]:3: the script ran out of its instruction budget"))
        << error.errorText;
    // The line field is not the number in the text: 3 there gives 2 here, the same pairing as the
    // first row of the LuaErrorLine table.
    EXPECT_EQ(2, error.line);
    // Exactly one entry, so a single stop is not reported again as the error travels out.
    EXPECT_EQ(1, log.Count("scripting file 'boot' of 'main' ran out of its instruction budget (1000000 "
                           "instructions) at line 3"))
        << log.Text();
    EXPECT_TRUE(Run("x = 2"));
}

TEST_F(StateBudgetTest, EachOutermostCallHasItsOwnTimeBudget)
{
    // Set before Open, because the time budget is also taken when the state opens. The instruction
    // budget is 0 so that only time can stop these scripts, and 64 MB leaves room for the 8 MB
    // strings built below.
    CScriptLimits::SetTimeBudgetMS(1500);
    Open(0, 64);
    // 0.02 s of work each (of the process's time: a busy machine makes a
    // call's wall time longer, up to seventy times is still inside the
    // budget): a hundred calls in a row, more than one budget together, all run.
    const std::string work = "local t = os.clock() while os.clock() - t < 0.02 do local s = ('x'):rep(1000) end";
    for (int call = 0; call < 100; ++call)
        EXPECT_TRUE(Run(work)) << "call " << call << ": " << log.Text();
    const std::string name = "slow";
    // Without an owner, the log line leaves out the "of '...'" part seen in the instruction budget
    // test.
    const Quillex::CRunningScript running("scripting file", name, nullptr);
    CScriptingError_Struct error;
    // Each pass joins two 4 MB strings, so the time goes into copying while few instructions are
    // executed. The time limit has to catch a loop that an instruction count would notice late.
    EXPECT_FALSE(Run("local s = ('x'):rep(2^22)\n\nwhile true do local t = s .. s end", &error));
    EXPECT_NE(std::string::npos, error.errorText.find("\"]:3: the script ran out of its time budget (1500 ms)"))
        << error.errorText;
    EXPECT_EQ(2, error.line);
    EXPECT_EQ(1, log.Count("scripting file 'slow' ran out of its time budget (1500 ms) at line 3")) << log.Text();
    // The clock starts again with the next outermost call, even after one that ran out.
    EXPECT_TRUE(Run(work));
}

TEST_F(StateBudgetTest, ARefusedAllocationNamesTheLineAndTheStateRecovers)
{
    CScriptingError_Struct error;
    // Every table stays reachable through t, so collecting could not help. The loop must meet the
    // 16 MB cap before it spends its million instructions; with a much larger cap the budget could
    // end it first and the messages below would differ.
    EXPECT_FALSE(Run("local t = {}\ncollectgarbage('stop')\nfor i = 1, 1e8 do t[i] = {} end", &error));
    EXPECT_NE(std::string::npos, error.errorText.find("\"]:3: not enough memory")) << error.errorText;
    EXPECT_NE(std::string::npos, error.errorText.find("memory limit of 16 MB")) << error.errorText;
    EXPECT_EQ(2, error.line);
    EXPECT_EQ(1, log.Count("memory limit of 16 MB")) << log.Text();
    // The collector runs again and has given the table's memory back.
    EXPECT_LT(Record().inUse, std::size_t(4) << 20);
    // The failed script had stopped the collector, so the state must have started it again. The 4
    // MB string also needs about 8 MB while it is built, which fits under 16 MB only if the big
    // table is really gone.
    EXPECT_TRUE(Run("assert(collectgarbage('isrunning'))\nlocal s = string.rep('x', 4 * 2^20)"));
    // Zero lifts the cap of the state: a 64 MB string is four times what the fixture normally
    // allows.
    Open(1000000, 0);
    EXPECT_TRUE(Run("local s = string.rep('x', 64 * 2^20)"));
}

TEST_F(StateBudgetTest, TheRecordIsFoundFromEveryThreadOfTheState)
{
    lua_State* main = interpretor.GetLuaState();
    // The new thread sits on the main stack, and that is what keeps it from being collected until
    // the lua_pop at the end. It must not be used after that.
    lua_State* thread = lua_newthread(main);
    // Addresses are compared, not contents: both threads must lead to the one record, so that work
    // done in a coroutine counts against the same limits.
    EXPECT_EQ(&Quillex::CStateRecord::Of(main), &Quillex::CStateRecord::Of(thread));
    EXPECT_EQ(interpretor.GetLua().Serial(), Record().serial);
    EXPECT_EQ(1000000u, Record().budget);
    lua_pop(main, 1);
}

TEST_F(StateBudgetTest, FinalisersFailingAtTheCloseAreLogged)
{
    // The globals keep both tables reachable, so neither finaliser runs in this call; they wait
    // for the state to close.
    ASSERT_TRUE(Run("a = setmetatable({}, {__gc = function() error('late') end})\n"
                    "b = setmetatable({}, {__gc = function() while true do end end})"));
    // Opening a new state closes the old one, and closing runs the finalisers in reverse order of
    // their setting. The endless loop of b therefore comes first and has to be stopped before the
    // error of a can be raised.
    interpretor.InitInterpretor();
    EXPECT_EQ(2, log.Count("The finaliser set by script failed")) << log.Text();
    EXPECT_EQ(1, log.Count("late"));
    // A finaliser is held to the instruction budget even during the close; otherwise this one
    // would hang the program.
    EXPECT_EQ(1, log.Count("ran out of its instruction budget (1000000 instructions) at line"));
    EXPECT_TRUE(Run("x = 1"));
}

TEST(ScriptLimits, SettingsComeFromTheScriptSectionAndBadValuesKeepTheDefault)
{
    struct Case
    {
        const char* budget;   ///< null: the key is missing
        const char* megabytes;
        const char* milliseconds;
        std::uint64_t expectedBudget;
        std::uint64_t expectedMegabytes;
        std::uint64_t expectedMilliseconds;
        int warnings;
    };
    const std::uint64_t budget = CScriptLimits::kDefaultInstructionBudget;
    const std::uint64_t megabytes = CScriptLimits::kDefaultMemoryLimitMB;
    const std::uint64_t milliseconds = CScriptLimits::kDefaultTimeBudgetMS;
    // The upper bounds themselves are accepted and one more is refused, spaces around a number are
    // allowed, and a number too long for 64 bits is refused instead of wrapping. Each key is
    // judged alone: in the last row 12 is taken while its two neighbours keep their defaults,
    // hence 2 warnings.
    const Case cases[] = {
        {"5000", "12", "300", 5000, 12, 300, 0},
        {"0", "0", "0", 0, 0, 0, 0},
        {" 1000000000000 ", "65536", " 86400000 ", 1000000000000ULL, 65536, 86400000, 0},
        {nullptr, nullptr, nullptr, budget, megabytes, milliseconds, 0},
        {"1000000000001", "65537", "86400001", budget, megabytes, milliseconds, 3},
        {"-1", "1.5", "-300", budget, megabytes, milliseconds, 3},
        {"lots", "", "5s", budget, megabytes, milliseconds, 3},
        {"99999999999999999999999", "12", "99999999999999999999999", budget, 12, milliseconds, 2},
    };
    TestSupport::CMemoryLog log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.budget != nullptr ? c.budget : "(none)") + " / " +
                     (c.megabytes != nullptr ? c.megabytes : "(none)") + " / " +
                     (c.milliseconds != nullptr ? c.milliseconds : "(none)"));
        Core::CIniPairs section;
        if (c.budget != nullptr)
            section["InstructionBudget"] = c.budget;
        if (c.megabytes != nullptr)
            section["MemoryLimitMB"] = c.megabytes;
        if (c.milliseconds != nullptr)
            section["TimeBudgetMS"] = c.milliseconds;
        // Through the module, as the core hands it its section.
        auto* module = new Quillex::CQuillex();
        // Registered before InitializeData, which is where the settings are read and the warnings
        // written.
        module->RegisterLogHandler(&log);
        // One log serves all rows, so each row counts only what it adds.
        const int before = log.Count("is not a whole number");
        module->InitializeData(&section);
        EXPECT_EQ(c.warnings, log.Count("is not a whole number") - before);
        module->EndModule();
        EXPECT_EQ(c.expectedBudget, CScriptLimits::InstructionBudget());
        // The setting is in megabytes and the limit in bytes: 12 becomes 12 << 20 = 12,582,912.
        EXPECT_EQ(c.expectedMegabytes << 20, CScriptLimits::MemoryLimitBytes());
        EXPECT_EQ(c.expectedMilliseconds, CScriptLimits::TimeBudgetMS());
    }
    EXPECT_EQ(1, log.Count("Setting script.TimeBudgetMS = '5s' is not a whole number from 0 to 86400000; kept 5000"))
        << log.Text();
    // A state opened now takes the limits.
    CScriptLimits::Set(5000, 12);
    CScriptLimits::SetTimeBudgetMS(300);
    Quillex::CLuaState state;
    state.Open();
    EXPECT_EQ(5000u, Quillex::CStateRecord::Of(state.Get()).budget);
    EXPECT_EQ(std::size_t(12) << 20, Quillex::CStateRecord::Of(state.Get()).cap);
    EXPECT_EQ(300u, Quillex::CStateRecord::Of(state.Get()).timeBudgetMS);
    // There is no fixture in this test to restore the process-wide limits, so it does so itself.
    CScriptLimits::Set(CScriptLimits::kDefaultInstructionBudget, CScriptLimits::kDefaultMemoryLimitMB);
    CScriptLimits::SetTimeBudgetMS(CScriptLimits::kDefaultTimeBudgetMS);
}

TEST(ScriptLimits, TheTotalCapAndTheCeilingsComeFromTheScriptSection)
{
    struct Case
    {
        const char* key;
        const char* value;
        std::uint64_t expected;   ///< what the setting reads back as
        int warnings;
    } cases[] = {
        {"TotalMemoryLimitMB", "64", 64, 0},
        {"TotalMemoryLimitMB", "0", 0, 0},
        {"TotalMemoryLimitMB", "65537", CScriptLimits::kDefaultTotalMemoryLimitMB, 1},
        {"MaxInterpretors", "12", 12, 0},
        {"MaxInterpretors", "a dozen", CScriptLimits::kDefaultInterpretorCeiling, 1},
        {"MaxProcesses", "0", 0, 0},
        {"MaxProcesses", "-3", CScriptLimits::kDefaultProcessCeiling, 1},
        {"ChunkLimitKB", " 64 ", 64, 0},
        {"ChunkLimitKB", "0", 0, 0},
        {"ChunkLimitKB", "1048577", CScriptLimits::kDefaultChunkLimitKB, 1},
        {"ChunkLimitKB", "4 MB", CScriptLimits::kDefaultChunkLimitKB, 1},
    };
    // Brings each limit back to the unit of its key, so 64 MB held as bytes reads as 64 again. A
    // name not listed falls through to the process ceiling, so a new key needs a branch here.
    auto read = [](const char* key) {
        const std::string name = key;
        if (name == "TotalMemoryLimitMB")
            return CScriptLimits::TotalMemoryLimitBytes() >> 20;
        if (name == "ChunkLimitKB")
            return CScriptLimits::ChunkLimitBytes() >> 10;
        return (name == "MaxInterpretors" ? CScriptLimits::Interpretors() : CScriptLimits::Processes()).Get();
    };
    TestSupport::CMemoryLog log;
    Quillex::SetScriptingLog(&log);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const int before = log.Count("is not a whole number");
        // Each Read gets a single key and puts the missing ones back to their defaults, so no row
        // depends on the one before.
        CScriptLimits::Read(Core::CIniPairs{{c.key, c.value}});
        EXPECT_EQ(c.expected, read(c.key));
        EXPECT_EQ(c.warnings, log.Count("is not a whole number") - before) << log.Text();
        // Counted over the whole log without a starting value, which works because no pair of key
        // and value occurs twice in the table.
        EXPECT_EQ(c.warnings, log.Count(std::string("script.") + c.key + " = '" + c.value + "'"));
    }
    // Missing keys are the defaults again.
    CScriptLimits::Read(Core::CIniPairs());
    EXPECT_EQ(CScriptLimits::kDefaultTotalMemoryLimitMB << 20, CScriptLimits::TotalMemoryLimitBytes());
    EXPECT_EQ(CScriptLimits::kDefaultChunkLimitKB << 10, CScriptLimits::ChunkLimitBytes());
    EXPECT_EQ(CScriptLimits::kDefaultInterpretorCeiling, CScriptLimits::Interpretors().Get());
    EXPECT_EQ(CScriptLimits::kDefaultProcessCeiling, CScriptLimits::Processes().Get());
    // The log is a local, so the global pointer must be cleared before it goes out of scope.
    Quillex::SetScriptingLog(nullptr);
}

TEST_F(StateBudgetTest, TheCapOfAllStatesTogetherRefusesAnyStateAndNamesItself)
{
    // A second state beside the fixture's, both under a total cap 10 MB
    // above what they hold now (each has its own 16 MB cap). A 4 MB
    // string.rep needs 8 MB while it builds (its buffer and the string).
    TorvaneApi::CLUABindInterpretor other(nullptr, "other", "LuaBind");
    other.InitInterpretor();
    // The shift rounds down, so the real headroom lies between 9 and 10 MB: with 2.5 MB in use the
    // cap is 12 MB and 9.5 MB are free.
    const std::size_t total = Quillex::CStateRecord::TotalInUse() >> 20;
    // Unlike the limits given to Open, this one applies at once to states already open.
    CScriptLimits::SetTotalMemoryLimitMB(total + 10);
    const std::string limit = "total memory limit of " + std::to_string(total + 10) + " MB (all Lua states together)";
    // Building takes 8 MB and fits; afterwards 4 MB stay held, leaving 5 to 6 MB. The same script
    // in the fixture's state then fails, although that state is well below its own 16 MB.
    ASSERT_TRUE(other.ExecuteText("kept = string.rep('x', 4 * 2^20)", nullptr));
    CScriptingError_Struct error;
    EXPECT_FALSE(Run("local s = string.rep('y', 4 * 2^20)", &error));
    EXPECT_NE(std::string::npos, error.errorText.find(":1: not enough memory: the scripts reached their " + limit))
        << error.errorText;
    EXPECT_EQ(1, log.Count(limit)) << log.Text();
    // What the other state lets go of is there for this one.
    ASSERT_TRUE(other.ExecuteText("kept = nil collectgarbage()", nullptr));
    EXPECT_TRUE(Run("local s = string.rep('y', 4 * 2^20)"));
    // The state's own cap still names itself.
    EXPECT_FALSE(Run("local s = string.rep('z', 32 * 2^20)", &error));
    EXPECT_NE(std::string::npos, error.errorText.find("the script reached its memory limit of 16 MB")) << error.errorText;
    // The fixture's destructor does not restore the total cap.
    CScriptLimits::SetTotalMemoryLimitMB(CScriptLimits::kDefaultTotalMemoryLimitMB);
}

// The number used is the one right after the first chunk name, whatever brackets, colons or
// further positions the name or message holds. The expected result is that number halved, rounded
// down, plus one: 12 gives 7, 5 gives 3 and 1 gives 1. Text without a position gives 0.
TEST(LuaErrorLine, TheNumberAfterTheChunkNameCountsWhateverTheTextsHold)
{
    struct Case
    {
        const char* text;
        int line;
    } cases[] = {
        {"[string \"x = ']'...\"]:3: boom", 2},
        {"[string \"x = 1\"]:5: a ] in the message: 7: too", 3},
        {"[string \"x\"]:6: [string \"y\"]:2: a message holding another chunk's", 4},
        {"[string \"error('boom')\"]:1: boom", 1},
        {"[string \"-- a:b:c...\"]:12: boom", 7},
        {"no position at all", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, Quillex::CLuaState::ErrorLine(c.text)) << c.text;
}

}
