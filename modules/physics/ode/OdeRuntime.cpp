/*
 * Opens ODE for the first user and closes it after the last, counting users under a lock, and
 * sends ODE's messages to a replaceable log. Errors and debug failures are logged and thrown as
 * COdeError, while plain messages are logged as warnings. Threads call EnterThread while ODE is
 * open to get their own data.
 */
#include "physics/ode/OdeRuntime.h"

#include <Core/Log.h>

#include <ode/ode.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace Kinetar
{
namespace Ode
{

namespace
{

std::mutex useLock;
int users = 0;
/// Counts the initialisations, so a thread entered before ODE was closed
/// and opened again gets its data anew.
std::atomic<unsigned> generation{0};
std::atomic<Core::ILog*> runtimeLog{nullptr};

std::string Format(const char* format, va_list arguments)
{
    // Longer texts are cut to 511 characters.
    char text[512];
    std::vsnprintf(text, sizeof(text), format, arguments);
    return text;
}

void Write(const std::string& text, int type)
{
    // ODE's texts end without a line break; the log's lines need one.
    if (Core::ILog* log = runtimeLog.load())
        log->Write("Physics - ODE: " + text + (!text.empty() && text.back() == '\n' ? "" : "\n"), type);
}

[[noreturn]] void Fail(int number, const char* format, va_list arguments)
{
    const std::string message = Format(format, arguments);
    Write(message, Core::LMT_ERROR);
    // ODE ends the process when one of these handlers returns, so throwing keeps it running.
    throw COdeError(number, message);
}

void OnError(int number, const char* format, va_list arguments) { Fail(number, format, arguments); }

void OnDebug(int number, const char* format, va_list arguments) { Fail(number, format, arguments); }

void OnMessage(int, const char* format, va_list arguments) { Write(Format(format, arguments), Core::LMT_WARNING); }

}

CRuntimeUse::CRuntimeUse()
{
    std::lock_guard<std::mutex> hold(useLock);
    if (users++ > 0)
        return;
    // The handlers come first so that an error during initialisation reaches them.
    dSetErrorHandler(&OnError);
    dSetDebugHandler(&OnDebug);
    dSetMessageHandler(&OnMessage);
    dInitODE2(0);
    ++generation;
}

CRuntimeUse::~CRuntimeUse()
{
    std::lock_guard<std::mutex> hold(useLock);
    if (--users > 0)
        return;
    dCloseODE();
}

void EnterThread()
{
    thread_local unsigned entered = 0;
    const unsigned current = generation.load();
    // After the first opening generation is 1 and a new thread's entered is 0, so it allocates;
    // after a reopening 2 differs from 1 and it allocates again.
    if (entered == current)
        return;
    dAllocateODEDataForThread(dAllocateMaskAll);
    entered = current;
}

std::recursive_mutex& CollisionLock()
{
    static std::recursive_mutex lock;
    return lock;
}

void SetRuntimeLog(Core::ILog* log) { runtimeLog.store(log); }

void WriteRuntimeLine(const std::string& text, int type)
{
    // Unlike Write, this passes the text on without a prefix or an added line break.
    if (Core::ILog* log = runtimeLog.load())
        log->Write(text, type);
}

}
}
