#include "scripting/ScriptingLog.h"

#include <Core/Log.h>

#include <atomic>

namespace Quillex
{

namespace
{

/// Set by the module at start-up, read by scripts on the logic thread:
/// atomic so the hand-over is clean.
std::atomic<Core::ILog*> scriptingLog{nullptr};

void Write(const std::string& text, int type)
{
    if (Core::ILog* log = scriptingLog.load())
        log->Write(text + "\n", type);
}

}

void SetScriptingLog(Core::ILog* log) { scriptingLog.store(log); }

Core::ILog* GetScriptingLog() { return scriptingLog.load(); }

void LogScriptingError(const std::string& text) { Write(text, Core::LMT_ERROR); }

void LogScriptingWarning(const std::string& text) { Write(text, Core::LMT_WARNING); }

void LogScriptingInfo(const std::string& text) { Write(text, Core::LMT_INFO); }

}
