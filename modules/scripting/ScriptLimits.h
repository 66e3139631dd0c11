#ifndef QUILLEX_SCRIPTLIMITS_H
#define QUILLEX_SCRIPTLIMITS_H

// How much one call into Lua may do, how long it may take, how much
// memory one Lua state may hold and how large a chunk it may compile: a
// project's scripts are hostile input, and an endless loop, a loop around
// long C work or a memory bomb must end as a logged error, not hang or end
// the engine. The
// limits are library-wide (one scripting module per process), set from the
// module's "script" section of Main.ini and read when a state opens.

#include <Core/ObjectCeiling.h>

#include <cstdint>

namespace Quillex
{

/// The library-wide instruction budget, time budget and memory cap of the
/// Lua states.
class CScriptLimits
{
public:
    /// About one second of a plain Lua loop on the development machine.
    static constexpr std::uint64_t kDefaultInstructionBudget = 400000000;
    /// Megabytes one state may hold by default.
    static constexpr std::uint64_t kDefaultMemoryLimitMB = 256;
    /// Megabytes all the states together may hold by default: four states
    /// at their own cap, far above what a project's scripts hold, and well
    /// inside the machine's memory whatever number of states a project opens.
    static constexpr std::uint64_t kDefaultTotalMemoryLimitMB = 1024;
    /// The default ceilings of live interpretors and of live processes:
    /// twenty times the most a tested project opens (ten), each state
    /// costing a few megabytes of the engine's heap beside its Lua memory.
    static constexpr std::uint64_t kDefaultInterpretorCeiling = 200;
    static constexpr std::uint64_t kDefaultProcessCeiling = 200;
    /// The largest budget a setting may give.
    static constexpr std::uint64_t kMaxInstructionBudget = 1000000000000ULL;
    /// The largest cap a setting may give, in megabytes.
    static constexpr std::uint64_t kMaxMemoryLimitMB = 65536;
    /// Milliseconds one call may take by default: far more than any frame's
    /// script needs, short enough that a hung script is noticed.
    static constexpr std::uint64_t kDefaultTimeBudgetMS = 5000;
    /// The largest time budget a setting may give: a day.
    static constexpr std::uint64_t kMaxTimeBudgetMS = 86400000;
    /// Kilobytes of source one chunk may hold by default: two thousand times
    /// the largest script of the sample project (2 KB), so no real script
    /// meets it, while a compile of that much stays well inside the time
    /// budget.
    static constexpr std::uint64_t kDefaultChunkLimitKB = 4096;
    /// The largest chunk limit a setting may give, in kilobytes: a gigabyte.
    static constexpr std::uint64_t kMaxChunkLimitKB = 1048576;

    /// Instructions one call from the engine into Lua may run (0: no budget).
    static std::uint64_t InstructionBudget();
    /// Bytes one state may hold (0: no cap).
    static std::uint64_t MemoryLimitBytes();
    /// Milliseconds of wall-clock time one call from the engine into Lua may
    /// take (0: no budget): the instruction budget cannot see C work.
    static std::uint64_t TimeBudgetMS();
    /// Bytes all the open states together may hold (0: no cap). Unlike the
    /// per-state cap it is read at every allocation: every state shares it.
    static std::uint64_t TotalMemoryLimitBytes();
    /// Bytes of source one chunk may hold (0: no limit); a larger one is
    /// refused before it is compiled (ChunkLoader.h). Read at every compile.
    static std::uint64_t ChunkLimitBytes();
    /// Sets both limits (0 lifts one), for the states opened from now on.
    static void Set(std::uint64_t instructionBudget, std::uint64_t memoryLimitMB);
    /// Sets the time budget (0 lifts it), for the states opened from now on.
    static void SetTimeBudgetMS(std::uint64_t milliseconds);
    /// Sets the cap of all the states together (0 lifts it), at once.
    static void SetTotalMemoryLimitMB(std::uint64_t totalMemoryLimitMB);
    /// Sets the chunk limit (0 lifts it), for the compiles from now on.
    static void SetChunkLimitKB(std::uint64_t kilobytes);
    /// The ceiling of live interpretors (Lua states), whatever made them.
    static Core::CObjectCeiling& Interpretors();
    /// The ceiling of live scripting processes.
    static Core::CObjectCeiling& Processes();
    /// Takes "InstructionBudget", "MemoryLimitMB", "TimeBudgetMS",
    /// "TotalMemoryLimitMB", "ChunkLimitKB", "MaxInterpretors" and
    /// "MaxProcesses" from the module's settings; a key that is missing keeps
    /// the default, one that is not a whole number in range (the shared value
    /// guard's reading) keeps it too, with a warning in the log.
    static void Read(const Core::CIniPairs& values);
};

}

#endif
