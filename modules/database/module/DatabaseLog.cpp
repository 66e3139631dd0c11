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

const char* const kModulePrefix = "Database - ";

/// Every line of the module names it, as the lines of every module do in
/// the engine's log: a line that follows a record's own (the refused row,
/// the error the renderer gave) gets the prefix here, once, for all stages.
std::string NamedLines(const std::string& text)
{
    static const std::string prefix = kModulePrefix;
    std::string named;
    named.reserve(text.size() + prefix.size());
    std::string::size_type start = 0;
    while (start < text.size())
    {
        std::string::size_type end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(start, prefix.size(), prefix) != 0 && text[start] != '\n')
            named += prefix;
        named.append(text, start, end - start);
        start = end;
    }
    return named;
}

void Write(const std::string& text, int type)
{
    if (Core::ILog* log = databaseLog.load())
        log->Write(NamedLines(text), type);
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
