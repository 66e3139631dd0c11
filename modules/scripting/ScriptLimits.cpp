/*
 * Holds the scripting limits as process-wide values that threads read without a lock. Read fills
 * them from the settings: each number goes through ReadKey, which stores the default first and
 * replaces it only with a value ParseWhole accepts, while the two object ceilings take theirs from
 * the same settings. The setters overwrite single values later. The getters turn megabytes or
 * kilobytes into bytes at each call, so zero stays zero and keeps meaning no limit.
 */
#include "scripting/ScriptLimits.h"

#include "scripting/ScriptingLog.h"

#include <Core/ValueGuard.h>

#include <atomic>
#include <string>

namespace Quillex
{

namespace
{

// Atomic: the module sets them on its start-up thread, states open on the
// logic thread.
std::atomic<std::uint64_t> instructionBudget{CScriptLimits::kDefaultInstructionBudget};
std::atomic<std::uint64_t> memoryLimitMB{CScriptLimits::kDefaultMemoryLimitMB};
std::atomic<std::uint64_t> timeBudgetMS{CScriptLimits::kDefaultTimeBudgetMS};
std::atomic<std::uint64_t> totalMemoryLimitMB{CScriptLimits::kDefaultTotalMemoryLimitMB};
std::atomic<std::uint64_t> chunkLimitKB{CScriptLimits::kDefaultChunkLimitKB};

/// The whole number `text` spells (blanks around allowed), read by the
/// shared value guard, when it is at most `maximum`; false otherwise.
bool ParseWhole(const std::string& text, std::uint64_t maximum, std::uint64_t& value)
{
    // Only a refusal by the value guard counts as a bad setting; any other exception passes on to
    // the caller of Read. After a refusal `value` is as it was.
    try
    {
        value = Core::ValueGuard::CountText<std::uint64_t>(text, static_cast<long long>(maximum),
                                                           "Quillex::CScriptLimits::Read");
        return true;
    }
    catch (const Core::ValueGuard::CValueRefusal&)
    {
        return false;
    }
}

/// Sets `target` from the key's value when it is given and valid; warns
/// and keeps the default when it is given and not.
void ReadKey(const Core::CIniPairs& values, const char* key, std::uint64_t maximum, std::uint64_t fallback,
             std::atomic<std::uint64_t>& target)
{
    // Stored before the look-up, so a second Read whose settings lack the key goes back to the
    // default instead of keeping what the first one set.
    target = fallback;
    const Core::CIniPairs::const_iterator found = values.find(key);
    if (found == values.end())
        return;
    std::uint64_t value = 0;
    if (ParseWhole(found->second, maximum, value))
        target = value;
    else
        LogScriptingWarning(std::string("Setting script.") + key + " = '" + found->second +
                            "' is not a whole number from 0 to " + std::to_string(maximum) + "; kept " +
                            std::to_string(fallback));
}

}

std::uint64_t CScriptLimits::InstructionBudget() { return instructionBudget.load(); }

// The default of 256 gives 268435456 bytes; the largest setting, 65536, gives 2 to the power of
// 36, far inside 64 bits.
std::uint64_t CScriptLimits::MemoryLimitBytes() { return memoryLimitMB.load() * 1024 * 1024; }

std::uint64_t CScriptLimits::TimeBudgetMS() { return timeBudgetMS.load(); }
std::uint64_t CScriptLimits::TotalMemoryLimitBytes() { return totalMemoryLimitMB.load() * 1024 * 1024; }
std::uint64_t CScriptLimits::ChunkLimitBytes() { return chunkLimitKB.load() * 1024; }

void CScriptLimits::SetTotalMemoryLimitMB(std::uint64_t theTotalMemoryLimitMB)
{
    totalMemoryLimitMB = theTotalMemoryLimitMB;
}

Core::CObjectCeiling& CScriptLimits::Interpretors()
{
    // Made on the first call and shared by every later one, so the maximum Read takes from the
    // settings reaches whoever asks for the ceiling afterwards.
    static Core::CObjectCeiling ceiling("interpretors", "script", "MaxInterpretors", kDefaultInterpretorCeiling);
    return ceiling;
}

Core::CObjectCeiling& CScriptLimits::Processes()
{
    static Core::CObjectCeiling ceiling("processes", "script", "MaxProcesses", kDefaultProcessCeiling);
    return ceiling;
}

void CScriptLimits::Set(std::uint64_t theInstructionBudget, std::uint64_t theMemoryLimitMB)
{
    // Two separate stores: each is atomic, the pair is not.
    instructionBudget = theInstructionBudget;
    memoryLimitMB = theMemoryLimitMB;
}

void CScriptLimits::SetTimeBudgetMS(std::uint64_t milliseconds) { timeBudgetMS = milliseconds; }

void CScriptLimits::SetChunkLimitKB(std::uint64_t kilobytes) { chunkLimitKB = kilobytes; }

void CScriptLimits::Read(const Core::CIniPairs& values)
{
    ReadKey(values, "InstructionBudget", kMaxInstructionBudget, kDefaultInstructionBudget, instructionBudget);
    ReadKey(values, "MemoryLimitMB", kMaxMemoryLimitMB, kDefaultMemoryLimitMB, memoryLimitMB);
    ReadKey(values, "TimeBudgetMS", kMaxTimeBudgetMS, kDefaultTimeBudgetMS, timeBudgetMS);
    // Bounded by the same maximum as the cap of a single state.
    ReadKey(values, "TotalMemoryLimitMB", kMaxMemoryLimitMB, kDefaultTotalMemoryLimitMB, totalMemoryLimitMB);
    ReadKey(values, "ChunkLimitKB", kMaxChunkLimitKB, kDefaultChunkLimitKB, chunkLimitKB);
    for (Core::CObjectCeiling* ceiling : {&Interpretors(), &Processes()})
    {
        std::string warning;
        if (!ceiling->Read(values, warning))
            LogScriptingWarning(warning);
    }
}

}
