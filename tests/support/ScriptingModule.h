#ifndef TESTS_SUPPORT_SCRIPTINGMODULE_H
#define TESTS_SUPPORT_SCRIPTINGMODULE_H

// The scripting module of one run of the engine, without its module object:
// its registry of processes, its API object and the Lua process factory. A
// test or benchmark makes one afresh for each run it stands for.

#include "scripting/LUAProcessFactory.h"
#include "scripting/ScriptingAPIInterface.h"

#include <Core/os/CriticalSection.h>

namespace TestSupport
{

struct SScriptingModule
{
    SScriptingModule() { api.RegisterProcessFactory(&factory); }
    ~SScriptingModule()
    {
        api.ProcessRemoveAll();
        api.UnregisterProcessFactory(&factory);
    }

    TorvaneApi::ScriptingProcesses processes;
    Core::Os::CCriticalSection section;
    TorvaneApi::CScriptingAPIInterface api{&processes, &section};
    TorvaneApi::CLUAProcessFactory factory{&api};
};

}

#endif
