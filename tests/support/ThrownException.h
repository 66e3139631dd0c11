#ifndef TESTS_SUPPORT_THROWNEXCEPTION_H
#define TESTS_SUPPORT_THROWNEXCEPTION_H

// Catches the engine exception a call throws, so a test can check its code,
// function and text; a call that throws nothing fails the test.

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

/// Runs `call` and checks the engine exception it must throw: its code,
/// description and function, and its source file unless `source` is empty.
inline void ExpectCoreException(const std::function<void()>& call, int code, const std::string& description,
                                const std::string& function, const std::string& source = std::string())
{
    try
    {
        call();
        ADD_FAILURE() << "no exception, expected \"" << description << "\" from " << function;
    }
    catch (const Core::CCoreException& e)
    {
        EXPECT_EQ(code, e.GetErrorCode()) << function;
        EXPECT_EQ(description, e.GetDescription()) << function;
        EXPECT_EQ(function, e.GetSourceFunction());
        if (!source.empty())
        {
            EXPECT_EQ(source, e.GetSourceFile()) << function;
        }
    }
}

/// A call that must fail: its code, its description (null: any text but
/// the empty one) and its function.
struct CFailureCase
{
    const char* what;
    std::function<void()> call;
    int code;
    const char* description;
    const char* function;
};

/// Runs every case and checks its failure, and its source file unless `source` is empty.
inline void ExpectFailures(const std::vector<CFailureCase>& cases, const std::string& source)
{
    for (const CFailureCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Core::CCoreException failure = Thrown(c.call);
        EXPECT_EQ(failure.GetErrorCode(), c.code);
        EXPECT_EQ(failure.GetSourceFunction(), c.function);
        if (!source.empty())
        {
            EXPECT_EQ(failure.GetSourceFile(), source);
        }
        if (c.description != nullptr)
        {
            EXPECT_EQ(failure.GetDescription(), c.description);
        }
        else
        {
            EXPECT_FALSE(failure.GetDescription().empty());
        }
    }
}

}

#endif
