#ifndef TORVANEAPI_GRAPH_H
#define TORVANEAPI_GRAPH_H

// Graphs of nodes joined by segments, and the factories that make them.
// What the logic manager's registries need of them; the graph classes
// themselves complete this family.

#include <Core/Base.h>
#include <Core/Eventable.h>
#include <Core/Persistent.h>

#include <string>

namespace Core
{
class INotifiable;
}

namespace TorvaneApi
{
class IGraphFactory;
class IScriptingObject;

/// A named point of graphs.
class IGraphNode : public Core::CBase
{
};

/// A named network of graph nodes.
class IGraph : public Core::CBase, public Core::IPersistent, public Core::CEventable
{
public:
    IGraph() : factory(nullptr), notifiable(nullptr) {}

    /// The creating factory's type.
    const std::string& GetTypeName() const { return typeName; }
    IGraphFactory* GetFactory() const { return factory; }
    /// The notifiable the graph posts its events to (the logic queue), or null.
    Core::INotifiable* GetNotifiable() const { return notifiable; }
    void SetNotifiable(Core::INotifiable* value) { notifiable = value; }

protected:
    std::string typeName;
    IGraphFactory* factory;
    Core::INotifiable* notifiable;
};

/// Makes and destroys the graphs of one type.
class IGraphFactory : public Core::CBase
{
public:
    /// A new graph of the factory's type.
    virtual IGraph* Create(IScriptingObject* scriptingObject, const std::string& name) = 0;
    /// Destroys a graph of the factory; nothing for null.
    virtual void Destroy(IGraph* graph) = 0;

    /// The type registries key the factory by.
    const std::string& GetTypeName() const { return typeName; }

protected:
    std::string typeName;
};

}

#endif
