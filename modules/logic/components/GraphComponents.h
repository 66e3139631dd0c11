#ifndef AXILANE_GRAPHCOMPONENTS_H
#define AXILANE_GRAPHCOMPONENTS_H

// Components that stand for a graph of the logic manager or for one of its
// graph nodes. They are linked by name through "Object" (the scene's
// component stage sets it after the graphs are loaded) and do nothing else:
// they sit nowhere in the scene, so the transform operations keep the
// component base's cached values.
//
// The manager owns graphs and graph nodes and removes them on its own; the
// link is a watched pointer, so a component whose graph or node went reads
// null from then on and never reaches the freed object.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

#include <TorvaneApi/ComponentsGraph.h>
#include <TorvaneApi/Graph.h>

#include <string>

namespace Axilane
{

/// The frame of the two graph kinds: `Kind` gives kClassName, kSourceFile,
/// kPlacing, kObjectType and Find (the manager's look-up by name).
template <class Kind, class Interface>
class CGraphComponent : public CSceneComponent<Kind, Interface>
{
public:
    using CSceneComponent<Kind, Interface>::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table =
            ObjectLink(CGraphComponent::CommonRows(CGraphComponent::Rows(Kind::kClassName, Kind::kSourceFile),
                                                   Kind::kPlacing))
                .Build();
        return table;
    }

private:
    typedef typename CSceneComponent<Kind, Interface>::Builder Builder;

    /// "Object": its text names the object Find gives, which becomes the
    /// link. The look-up comes first, so its failure (no such name) passes
    /// on with the link as it was; an empty text keeps the link too.
    static Builder& ObjectLink(Builder& rows)
    {
        return rows.Linked(
            "Object", Kind::kObjectType, Core::CPropertyTable::READ_ONLY, std::string(),
            [](Kind& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
            [](Kind& c, const std::string& text) {
                if (!text.empty())
                    c.componentObject = Kind::Find(text);
            });
    }
};

/// A graph, by name among the manager's graphs.
class CComponentGraph : public CGraphComponent<CComponentGraph, TorvaneApi::IComponentGraph>
{
public:
    using CGraphComponent::CGraphComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGraph";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGraph";
    /// "Placeable" keeps its stored text.
    static constexpr ESceneComponentPlacing kPlacing = kNotPlaceable;
    /// The type of "Object".
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_GRAPH;
    /// The manager's graph of that name; throws code 5 when there is none.
    static TorvaneApi::IGraph* Find(const std::string& name);
};

/// A graph node, by name among the manager's graph nodes.
class CComponentGraphNode : public CGraphComponent<CComponentGraphNode, TorvaneApi::IComponentGraphNode>
{
public:
    using CGraphComponent::CGraphComponent;

    /// The class "Property not found" names.
    static constexpr const char* kClassName = "CComponentGraphNode";
    /// The source file it names.
    static constexpr const char* kSourceFile = ".\\ComponentGraphNode";
    /// "Placeable" is the placeable flag.
    static constexpr ESceneComponentPlacing kPlacing = kPlaceable;
    /// The type of "Object".
    static constexpr Core::COREPROPERTY_TYPE kObjectType = Core::CPT_GRAPHNODE;
    /// The manager's graph node of that name; throws code 5 when there is none.
    static TorvaneApi::IGraphNode* Find(const std::string& name);
};

}

#endif
