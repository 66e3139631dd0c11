#ifndef QUILLEX_RUNNINGSCRIPT_H
#define QUILLEX_RUNNINGSCRIPT_H

// Which script is running on this thread, by the engine's name for it (a
// scripting file, an event of a scripting object): log lines about what a
// script did (its prints, its errors, a budget it ran out of) name it so a
// project author can find it. Lua's own chunk name is the script's text.

#include <string>

namespace Quillex
{

/// Names the script run on this thread for the object's lifetime; scopes
/// nest (a script raising an event that runs another script). Entering one
/// builds no text: an event raise costs as little as before.
class CRunningScript
{
public:
    /// Enters the script `name` of `owner` (e.g. an event of its scripting
    /// object); both must outlive the scope, `owner` may be null.
    CRunningScript(const char* kind, const std::string& name, const std::string* owner);
    CRunningScript(const CRunningScript&) = delete;
    CRunningScript& operator=(const CRunningScript&) = delete;
    /// Leaves it: the enclosing script, if any, is the running one again.
    ~CRunningScript();

    /// The innermost running script as a log line names it, e.g.
    /// "event 'OnOpen' of 'Door'", or "script" when the engine runs text
    /// of no named script.
    static std::string Name();

private:
    const CRunningScript* enclosing;
    const char* kind;
    const std::string* name;
    const std::string* owner;
};

}

#endif
