#ifndef TESTMODULES_TESTINTERFACES_H
#define TESTMODULES_TESTINTERFACES_H

// API objects of the two test module libraries. Each library compiles its
// own copy of these classes; the loader test checks that a dynamic_cast of
// an object made in one library works in the other and in the test program.

#include <Core/Interface.h>

#include <string>
#include <vector>

/// Published by "TestPong" under version 1.0.
class ITestPong : public Core::CInterface
{
public:
    /// Answers n + 1 and counts the call.
    virtual int Ping(int n) = 0;
    /// How many Ping calls arrived.
    virtual int GetPingCount() const = 0;
    /// How many times the module's thread updated it.
    virtual int GetUpdates() const = 0;
    /// Throws a Core::CCoreException (code 5) from inside the library.
    virtual void Fail() = 0;
};

/// Published by "TestPing" under the versions 1.0, 1.001 and 1.00001, each
/// object answering its own version number, so that lookups by nearly equal
/// versions can be told apart.
class ITestPing : public Core::CInterface
{
public:
    /// The version this object was published under.
    virtual float Which() const = 0;
    /// What the module saw, one text per hook call, in order.
    virtual const std::vector<std::string>& Journal() const = 0;
    /// The answer Pong gave to the start-up ping (-1 before).
    virtual int PongAnswer() const = 0;
};

#endif
