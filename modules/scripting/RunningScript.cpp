/*
 * Links the scripts running on one thread into a stack: each object remembers the one entered
 * before it, and Name describes the top without a lock, since every thread has its own.
 */
#include "scripting/RunningScript.h"

namespace Quillex
{

namespace
{

// Per thread: two threads may run scripts of different interpretors.
thread_local const CRunningScript* innermost = nullptr;

}

CRunningScript::CRunningScript(const char* theKind, const std::string& theName, const std::string* theOwner)
    : enclosing(innermost), kind(theKind), name(&theName), owner(theOwner)
{
    innermost = this;
}

// Right only while objects end in reverse order of creation, as locals do.
CRunningScript::~CRunningScript() { innermost = enclosing; }

std::string CRunningScript::Name()
{
    const CRunningScript* running = innermost;
    if (running == nullptr)
        return "script";
    std::string text = std::string(running->kind) + " '" + *running->name + "'";
    if (running->owner != nullptr)
        text += " of '" + *running->owner + "'";
    return text;
}

}
