#ifndef QUILLEX_OBJECTFACTORY_H
#define QUILLEX_OBJECTFACTORY_H

// Makes the "Default" scripting objects of the Lua interpretors.

#include "scripting/ScriptingFactories.h"

namespace TorvaneApi
{

class CLUAProcessFactory;

class CObjectFactory : public IObjectFactory
{
public:
    /// A factory owned by `owner` (not owned here).
    explicit CObjectFactory(CLUAProcessFactory* theOwner) : IObjectFactory("Default"), owner(theOwner) {}

    /// A new scripting object under `parent`.
    IScriptingObject* Create(IScriptingInterpretor* parent, const std::string& name) override;
    /// Releases and deletes the object.
    void Destroy(IScriptingObject* object) override;

    /// The process factory that made this one.
    CLUAProcessFactory* GetOwner() const { return owner; }

private:
    CLUAProcessFactory* owner;
};

}

#endif
