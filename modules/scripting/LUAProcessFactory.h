#ifndef QUILLEX_LUAPROCESSFACTORY_H
#define QUILLEX_LUAPROCESSFACTORY_H

// The "Lua" process factory: makes the Lua processes and owns the factories
// of what goes below them ("LuaBind" interpretors, "Default" objects,
// "LUAText" events).

#include "scripting/ProcessFactory.h"

namespace TorvaneApi
{

class CLUAProcessFactory : public CProcessFactory
{
public:
    /// Registers its three sub-factories; `api` may be null.
    explicit CLUAProcessFactory(CScriptingAPIInterface* theApi);
    /// Deletes the sub-factories.
    ~CLUAProcessFactory() override;

    /// A new Lua process under the API object, after InitProcess.
    IScriptingProcess* Create(const std::string& name) override;
    /// Releases (removing its interpretors) and deletes the process.
    void Destroy(IScriptingProcess* process) override;
};

}

#endif
