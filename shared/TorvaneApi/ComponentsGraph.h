#ifndef TORVANEAPI_COMPONENTSGRAPH_H
#define TORVANEAPI_COMPONENTSGRAPH_H

// The typed interfaces of the components that stand for a graph of the logic
// module or for one of its graph nodes. The logic manager owns both; the
// link is watched, so it reads null once the manager removes the object.

#include <TorvaneApi/ComponentLinks.h>

namespace TorvaneApi
{
class IGraph;
class IGraphNode;

/// A graph, linked by name.
class TORVANE_COMPONENT_API IComponentGraph : public IComponentLink<IGraph>
{
public:
    using IComponentLink::IComponentLink;
};

/// A graph node, linked by name.
class TORVANE_COMPONENT_API IComponentGraphNode : public IComponentLink<IGraphNode>
{
public:
    using IComponentLink::IComponentLink;
};

}

#endif
