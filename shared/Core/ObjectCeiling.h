#ifndef CORE_OBJECTCEILING_H
#define CORE_OBJECTCEILING_H

// How many live objects of one kind a project may hold at once. A script is
// hostile input: a loop that makes actors, nodes or interpretors without end
// fills the engine's own heap, outside any Lua memory cap, until the process
// dies. Each module keeps one ceiling per kind it makes, counts the live
// objects of that kind from its own registry (whoever made them: a scene
// load goes through the same operations as a script) and asks here before it
// makes one more. Past the ceiling the creating call fails; the module logs
// the first refusal only, until the count is below the ceiling again, so a
// script that keeps trying cannot flood the log.

#include <Core/INIReader.h>

#include <atomic>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace Core
{

/// The ceiling of one kind of engine object, with its Main.ini key.
class CObjectCeiling
{
public:
    /// What a creation may do.
    enum EVerdict
    {
        /// Below the ceiling: make the object.
        ADMITTED,
        /// At the ceiling, the first refusal since the count was below it:
        /// refuse and log.
        REFUSED_FIRST,
        /// At the ceiling again: refuse without a new log line.
        REFUSED
    };

    /// The largest ceiling a setting may give: anything above it is no
    /// ceiling in practice, and a typing slip should not lift it.
    static constexpr std::uint64_t kMaxCeiling = 1000000000ULL;

    /// `kind` names the objects in the plural ("actors"), `section` and
    /// `key` the Main.ini setting that changes `defaultCeiling` (0: none).
    CObjectCeiling(const char* theKind, const char* theSection, const char* theKey, std::uint64_t theDefault)
        : kind(theKind), section(theSection), key(theKey), defaultCeiling(theDefault), ceiling(theDefault)
    {
    }
    CObjectCeiling(const CObjectCeiling&) = delete;
    CObjectCeiling& operator=(const CObjectCeiling&) = delete;

    /// The ceiling in force (0: none).
    std::uint64_t Get() const { return ceiling.load(); }
    /// The ceiling a missing key leaves.
    std::uint64_t Default() const { return defaultCeiling; }
    /// The Main.ini key, for messages and tests.
    const char* Key() const { return key; }

    /// Sets the ceiling (0 lifts it); the next refusal is logged again.
    void Set(std::uint64_t value)
    {
        ceiling = value;
        logged = false;
    }

    /// Whether one more object may be made while `live` of the kind exist.
    /// Atomic state only: modules make objects on more than one thread.
    EVerdict Check(std::size_t live)
    {
        const std::uint64_t limit = ceiling.load();
        if (limit == 0 || live < limit)
        {
            logged = false;
            return ADMITTED;
        }
        return logged.exchange(true) ? REFUSED : REFUSED_FIRST;
    }

    /// Checks `live` and, past the ceiling, hands the refusal's text to
    /// `log` (first refusal only) and then to `fail`, which must throw the
    /// module's error (Core::E_NOT_ENOUGH_MEMORY).
    template <class Log, class Fail>
    void Enforce(std::size_t live, Log&& log, Fail&& fail)
    {
        const EVerdict verdict = Check(live);
        if (verdict == ADMITTED)
            return;
        const std::string text = RefusalText();
        if (verdict == REFUSED_FIRST)
            log(text);
        fail(text);
    }

    /// The text of a refusal: the kind, the ceiling and the key that sets it.
    std::string RefusalText() const
    {
        return "Too many " + std::string(kind) + ": the ceiling of " + std::to_string(ceiling.load()) +
               " is reached (key " + key + " of section [" + section + "] in Main.ini)";
    }

    /// Takes the ceiling from the module's settings. A missing key keeps the
    /// default; a value that is not a whole number up to kMaxCeiling keeps
    /// it too and returns false with `warning` naming the key and the value.
    bool Read(const CIniPairs& values, std::string& warning)
    {
        Set(defaultCeiling);
        const CIniPairs::const_iterator found = values.find(key);
        if (found == values.end())
            return true;
        std::uint64_t value = 0;
        if (ParseWhole(found->second, value))
        {
            Set(value);
            return true;
        }
        warning = "Setting " + std::string(section) + "." + key + " = '" + found->second +
                  "' is not a whole number from 0 to " + std::to_string(kMaxCeiling) + "; kept " +
                  std::to_string(defaultCeiling);
        return false;
    }

private:
    /// The whole number `text` spells (digits, blanks around allowed) when
    /// it is at most kMaxCeiling.
    static bool ParseWhole(const std::string& text, std::uint64_t& value)
    {
        const std::string::size_type first = text.find_first_not_of(" \t");
        if (first == std::string::npos)
            return false;
        const std::string::size_type last = text.find_last_not_of(" \t");
        std::uint64_t number = 0;
        for (std::string::size_type i = first; i <= last; ++i)
        {
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return false;
            number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (number > kMaxCeiling)
                return false;
        }
        value = number;
        return true;
    }

    const char* kind;
    const char* section;
    const char* key;
    const std::uint64_t defaultCeiling;
    std::atomic<std::uint64_t> ceiling;
    /// Whether the refusal at the current ceiling has been logged.
    std::atomic<bool> logged{false};
};

}

#endif
