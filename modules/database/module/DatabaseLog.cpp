#include "database/module/DatabaseLog.h"

#include <Core/Log.h>

#include <atomic>

namespace Vaultane
{

namespace
{

/// Set by the module on its own thread of start-up, read by the stages on
/// the thread that delivers a request: atomic so the hand-over is clean.
std::atomic<Core::ILog*> databaseLog{nullptr};

/// A request runs all its stages on the thread that delivers it.
thread_local bool failedWrite = false;

void Write(const std::string& text, int type)
{
    if (Core::ILog* log = databaseLog.load())
        log->Write(text, type);
}

}

void SetDatabaseLog(Core::ILog* log) { databaseLog.store(log); }

Core::ILog* GetDatabaseLog() { return databaseLog.load(); }

void LogDatabaseError(const std::string& text) { Write(text, Core::LMT_ERROR); }

void LogDatabaseWarning(const std::string& text) { Write(text, Core::LMT_WARNING); }

void LogFailedWrite(const std::string& path, bool inPlace)
{
    // Only the folder's sync failed: the file is the new one, and saying
    // otherwise would send the user looking for contents that are gone.
    if (inPlace)
        LogDatabaseError("Database - ' " + path +
                         " ' holds its new contents, but syncing its folder failed: they are not yet durable\n");
    else
        LogDatabaseError("Database - Writing ' " + path + " ' failed. The file keeps its previous contents\n");
    failedWrite = true;
}

bool TakeFailedWrite()
{
    const bool failed = failedWrite;
    failedWrite = false;
    return failed;
}

}
