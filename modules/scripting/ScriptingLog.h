#ifndef QUILLEX_SCRIPTINGLOG_H
#define QUILLEX_SCRIPTINGLOG_H

// The scripting module's log, shared by the module object and every class
// below it. Without a registered log the lines are dropped.

#include <string>

namespace Core
{
class ILog;
}

namespace Quillex
{

/// Registers the log the lines go to (null: drop them).
void SetScriptingLog(Core::ILog* log);
/// The registered log, or null.
Core::ILog* GetScriptingLog();
/// Writes `text` and a line break with the message type Error.
void LogScriptingError(const std::string& text);
/// Writes `text` and a line break with the message type Warning.
void LogScriptingWarning(const std::string& text);
/// Writes `text` and a line break with the message type Info.
void LogScriptingInfo(const std::string& text);

}

#endif
