#ifndef QUILLEX_INTERPRETORFACTORY_H
#define QUILLEX_INTERPRETORFACTORY_H

// Makes the "LuaBind" interpretors of the Lua processes, initialised.

#include "scripting/ScriptingFactories.h"

namespace TorvaneApi
{

class CLUAProcessFactory;

class CInterpretorFactory : public IInterpretorFactory
{
public:
    /// A factory owned by `owner` (not owned here).
    explicit CInterpretorFactory(CLUAProcessFactory* theOwner) : IInterpretorFactory("LuaBind"), owner(theOwner) {}

    /// A new interpretor with its Lua state opened (InitInterpretor).
    IScriptingInterpretor* Create(IScriptingProcess* parent, const std::string& name) override;
    /// Releases and deletes the interpretor.
    void Destroy(IScriptingInterpretor* interpretor) override;

    /// The process factory that made this one.
    CLUAProcessFactory* GetOwner() const { return owner; }

private:
    CLUAProcessFactory* owner;
};

}

#endif
