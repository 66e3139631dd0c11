#ifndef QUILLEX_PROCESSFACTORY_H
#define QUILLEX_PROCESSFACTORY_H

// The process factory every concrete one builds on: the three registries of
// sub-factories and their refusals. It makes no process itself.

#include "scripting/ScriptingFactories.h"

namespace TorvaneApi
{

class CScriptingAPIInterface;

class CProcessFactory : public IProcessFactory
{
public:
    /// A factory of `typeName` for the API object `api` (not owned, may be null).
    CProcessFactory(const std::string& theTypeName, CScriptingAPIInterface* theApi);
    ~CProcessFactory() override;

    CProcessFactory(const CProcessFactory&) = delete;
    CProcessFactory& operator=(const CProcessFactory&) = delete;

    /// Makes nothing: null.
    IScriptingProcess* Create(const std::string& name) override;
    /// Does nothing.
    void Destroy(IScriptingProcess* process) override;
    void RegisterInterpretorFactory(IInterpretorFactory* factory) override;
    void RegisterObjectFactory(IObjectFactory* factory) override;
    void RegisterEventFactory(IEventFactory* factory) override;
    std::vector<std::string> InterpretorGetRegisteredTypes() override;
    std::vector<std::string> ObjectGetRegisteredTypes() override;
    std::vector<std::string> EventGetRegisteredTypes() override;
    InterpretorFactories& GetInterpretorFactories() override { return interpretorFactories; }
    ObjectFactories& GetObjectFactories() override { return objectFactories; }
    EventFactories& GetEventFactories() override { return eventFactories; }

    /// The API object the factory's processes belong to, or null.
    CScriptingAPIInterface* GetApi() const { return api; }

protected:
    /// The registries refer to their factories; an owning subclass deletes them.
    InterpretorFactories interpretorFactories;
    ObjectFactories objectFactories;
    EventFactories eventFactories;

private:
    CScriptingAPIInterface* api;
};

}

#endif
