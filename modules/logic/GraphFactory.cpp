#include "GraphFactory.h"

#include "EventHandlerBlueprint.h"
#include "Graph.h"

CGraphFactory::CGraphFactory() : blueprint(new CEventHandlerBlueprint(nullptr)) { typeName = "Path"; }

CGraphFactory::~CGraphFactory() { delete blueprint; }

TorvaneApi::IGraph* CGraphFactory::Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name)
{
    return new CGraph(name, scriptingObject, typeName, this);
}

void CGraphFactory::Destroy(TorvaneApi::IGraph* graph) { delete graph; }
