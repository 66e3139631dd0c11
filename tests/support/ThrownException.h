#ifndef TESTS_SUPPORT_THROWNEXCEPTION_H
#define TESTS_SUPPORT_THROWNEXCEPTION_H

// Catches the engine exception a call throws, so a test can check its code,
// function and text; a call that throws nothing fails the test.

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>

namespace TestSupport
{

/// The exception `call` throws; fails the test (and answers code -1) when
/// it throws none.
inline Core::CCoreException Thrown(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const Core::CCoreException& e)
    {
        return e;
    }
    ADD_FAILURE() << "no exception";
    return Core::CCoreException(-1, "", "", "", 0);
}

}

#endif
