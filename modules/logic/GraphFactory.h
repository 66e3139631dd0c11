#ifndef AXILANE_GRAPHFACTORY_H
#define AXILANE_GRAPHFACTORY_H

#include <TorvaneApi/Graph.h>

#include <memory>
#include <string>

namespace TorvaneApi
{
class IEventHandlerBlueprint;
}

namespace Axilane
{

/// The built-in graph factory: makes the "Path" graphs (CGraph). Its
/// blueprint, owned by the factory, declares no events.
class CGraphFactory : public TorvaneApi::IGraphFactory
{
public:
    CGraphFactory();
    ~CGraphFactory() override;

    CGraphFactory(const CGraphFactory&) = delete;
    CGraphFactory& operator=(const CGraphFactory&) = delete;

    /// A new CGraph of the factory's type, made by this factory.
    TorvaneApi::IGraph* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
    /// Deletes the graph; nothing for null.
    void Destroy(TorvaneApi::IGraph* graph) override;

    TorvaneApi::IEventHandlerBlueprint* GetBlueprint() const { return blueprint.get(); }

private:
    std::unique_ptr<TorvaneApi::IEventHandlerBlueprint> blueprint;
};

}

#endif
