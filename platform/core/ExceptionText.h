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

}

#endif
