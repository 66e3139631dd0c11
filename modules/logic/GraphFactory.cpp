/*
 * Makes graphs that carry the factory's type text and a pointer back to it; it keeps no list of
 * them, so Destroy simply deletes.
 */
#include "logic/GraphFactory.h"

#include "logic/EventHandlerBlueprint.h"
#include "logic/Graph.h"

namespace Axilane
{

CGraphFactory::CGraphFactory() : blueprint(std::make_unique<CEventHandlerBlueprint>(nullptr)) { typeName = "Path"; }

// Defined here because deleting the blueprint through unique_ptr needs its complete type, which
// the header merely declares.
CGraphFactory::~CGraphFactory() {}

TorvaneApi::IGraph* CGraphFactory::Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name)
{
    return new CGraph(name, scriptingObject, typeName, this);
}

void CGraphFactory::Destroy(TorvaneApi::IGraph* graph) { delete graph; }

}
