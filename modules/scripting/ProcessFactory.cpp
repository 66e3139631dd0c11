/*
 * Keeps one registry each for interpretor, object and event factories: a registration goes to the
 * registry of its kind, and the type queries copy names back out of it. The registries hold bare
 * pointers, so a factory must stay alive while it is registered.
 */
#include "scripting/ProcessFactory.h"

#include <Core/CoreException.h>

#include <list>

namespace TorvaneApi
{

namespace
{

constexpr Core::CFailureSite kFailures("CProcessFactory", ".\\ProcessFactory.cpp");
const char* const kTypeTaken = "A process factory with the supplied type already registered";

template <class List>
std::vector<std::string> ToVector(const List& types)
{
    return std::vector<std::string>(types.begin(), types.end());
}

}

// Each registry is given its refusal here, ahead of use, naming the method that a caller will have
// used. The line in it is therefore that of the initialiser, not of the failing registration.
CProcessFactory::CProcessFactory(const std::string& theTypeName, CScriptingAPIInterface* theApi)
    : IProcessFactory(theTypeName),
      interpretorFactories(kFailures.Refusal(Core::E_ITEM_NOT_FOUND, kTypeTaken, "RegisterInterpretorFactory", __LINE__)),
      objectFactories(kFailures.Refusal(Core::E_ITEM_NOT_FOUND, kTypeTaken, "RegisterObjectFactory", __LINE__)),
      eventFactories(kFailures.Refusal(Core::E_ITEM_NOT_FOUND, kTypeTaken, "RegisterEventFactory", __LINE__)),
      api(theApi)
{
}

CProcessFactory::~CProcessFactory() = default;

// Callers of a factory that doesn't override this must be ready for null.
IScriptingProcess* CProcessFactory::Create(const std::string&)
{
    return nullptr;
}

void CProcessFactory::Destroy(IScriptingProcess*) {}

void CProcessFactory::RegisterInterpretorFactory(IInterpretorFactory* factory)
{
    interpretorFactories.Register(factory);
}

void CProcessFactory::RegisterObjectFactory(IObjectFactory* factory)
{
    objectFactories.Register(factory);
}

void CProcessFactory::RegisterEventFactory(IEventFactory* factory)
{
    eventFactories.Register(factory);
}

std::vector<std::string> CProcessFactory::InterpretorGetRegisteredTypes()
{
    return ToVector(interpretorFactories.GetTypes());
}

std::vector<std::string> CProcessFactory::ObjectGetRegisteredTypes()
{
    return ToVector(objectFactories.GetTypes());
}

std::vector<std::string> CProcessFactory::EventGetRegisteredTypes()
{
    return ToVector(eventFactories.GetTypes());
}

}
