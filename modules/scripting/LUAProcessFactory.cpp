/*
 * Sets up the sub-factories for Lua processes and makes and destroys the processes, which look up
 * their interpretor factories here and so must be destroyed before this object.
 */
#include "scripting/LUAProcessFactory.h"

#include "scripting/EventFactoryText.h"
#include "scripting/InterpretorFactory.h"
#include "scripting/LUAScriptingProcess.h"
#include "scripting/ObjectFactory.h"
#include "scripting/ScriptingAPIInterface.h"

namespace TorvaneApi
{

CLUAProcessFactory::CLUAProcessFactory(CScriptingAPIInterface* theApi) : CProcessFactory("Lua", theApi)
{
    RegisterInterpretorFactory(new CInterpretorFactory(this));
    RegisterObjectFactory(new CObjectFactory(this));
    RegisterEventFactory(new CEventFactoryText(this));
}

CLUAProcessFactory::~CLUAProcessFactory()
{
    interpretorFactories.DeleteAll();
    objectFactories.DeleteAll();
    eventFactories.DeleteAll();
}

IScriptingProcess* CLUAProcessFactory::Create(const std::string& name)
{
    IScriptingInterface* parent = GetApi();
    auto* process = new CLUAScriptingProcess(parent, this, name, "Lua");
    process->InitProcess();
    return process;
}

void CLUAProcessFactory::Destroy(IScriptingProcess* process)
{
    // Must come before the delete: it takes the interpretors out through their factories, which
    // the process destructor does not use.
    process->ReleaseApiObject();
    delete process;
}

}
