#ifndef VAULTANE_DATABASELOG_H
#define VAULTANE_DATABASELOG_H

// The database log: the module's log, shared by the stage driver and every
// stage, which write their failure lines through it. Without a registered
// log the lines are dropped.

#include "database/reading/RowRefusal.h"

#include <Core/CoreException.h>

#include <exception>
#include <string>

namespace Core
{
class ILog;
}

namespace Vaultane
{

/// Registers the log the lines go to (null: drop them).
void SetDatabaseLog(Core::ILog* log);
/// The registered log, or null.
Core::ILog* GetDatabaseLog();
/// Writes `text` with the message type Error; each of its lines that does
/// not start with "Database - " gets it.
void LogDatabaseError(const std::string& text);
/// Writes `text` with the message type Warning, its lines named as above.
void LogDatabaseWarning(const std::string& text);

/// Logs the Error of a write of `path` that failed: the old contents kept,
/// or, when `inPlace`, the new ones in place but not durable. The request
/// running on this thread is noted as failed; the stage goes on.
void LogFailedWrite(const std::string& path, bool inPlace);
/// Whether a write failed on this thread since the last call; clears the note.
bool TakeFailedWrite();

/// Logs the line naming a refused row, after the failure line of its record,
/// under the module's name as every line of the module.
inline void LogRowRefusal(const CRowRefusal& refusal) { LogDatabaseError("Database - " + refusal.GetNamedLine()); }

/// Runs `body` for one object a stage loads. A failure, the engine's or the
/// renderer's, ends that object only: the line `failureLine()` gives is
/// logged as an Error and false answered, and the stage goes on with the
/// next object. A refused row adds its named line after it.
template <class Body, class Line>
bool TryObject(Body body, Line failureLine)
{
    try
    {
        body();
        return true;
    }
    catch (const CRowRefusal& refusal)
    {
        LogDatabaseError(failureLine());
        LogRowRefusal(refusal);
        return false;
    }
    catch (const Core::CCoreException&)
    {
    }
    catch (const std::exception&)
    {
    }
    LogDatabaseError(failureLine());
    return false;
}

}

#endif
