#ifndef CORE_EXCEPTIONTEXT_H
#define CORE_EXCEPTIONTEXT_H

// For the core library's own catch-all handlers: what a caught exception
// says, whatever its type.

#include <Core/CoreException.h>

#include <exception>
#include <string>

namespace Core
{

/// The text of the exception being handled; call only inside a catch block.
inline std::string DescribeCurrentException()
{
    try
    {
        throw;
    }
    catch (const CCoreException& e)
    {
        return e.GetFullDescription();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "Unknown error";
    }
}

/// Writes the line `compose` makes (it may call DescribeCurrentException)
/// through `write`; call only inside a catch block. A report that finds no
/// memory for its text writes `fallback` instead, and nothing when even
/// that fails: the handler of a failure must not end the process with a
/// failure of its own (a std::bad_alloc leaving a catch block of a thread's
/// loop would reach std::terminate).
template <class Compose, class Write>
void ReportCurrentException(Compose compose, Write write, const char* fallback) noexcept
{
    try
    {
        write(compose());
        return;
    }
    catch (...)
    {
    }
    try
    {
        write(std::string(fallback));
    }
    catch (...)
    {
    }
}

}

#endif
