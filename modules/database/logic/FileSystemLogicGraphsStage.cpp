// The scene's logic graphs: graphs.xml in the scene's AIScripting folder
// holds every graph node with its rows, then every graph with its rows, the
// names of its attached nodes and its segments with their rows. A load reads
// the nodes first, so that graphs can attach and link them by name.
//
// One element costs only itself: a node or graph that cannot be made logs
// the short line (a graph of a type no factory makes is kept as read and
// saved back instead, see KeptRecords.h); one made but not filled (a refused row, an unknown node, a
// second link of two nodes) logs the long line, and keeps what was read of it.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"
#include "database/model/KeptRecords.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graph.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Vaultane
{

namespace
{

const char* const GraphsOperation = "CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs";

[[noreturn]] void FailGraphs(const std::string& message)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, message, GraphsOperation, "FileSystemDatabaseSerializerInterface",
                        __LINE__);
}

/// The attribute's text; an absent one fails the element, so that no null
/// text reaches the logic module.
std::string GraphAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        FailGraphs(std::string("The element has no attribute \"") + name + "\"");
    return text;
}

/// Whether a save writes the object: serializable and, in a prefab save,
/// marked as part of the prefab ("Prefab_state" present and not "False").
bool GraphWrites(const Core::CBase& object, std::uint16_t mode)
{
    if (!object.IsSerializable())
        return false;
    if (mode != SM_PREFAB)
        return true;
    const Core::CCoreProperty* state = object.GetProperty("Prefab_state");
    return state != nullptr && state->GetValue() != "False";
}

/// "Instanced" as the logic module's objects answer it: they declare no row
/// of that name, and an absent one reads "False".
std::string InstancedText(const Core::CBase& object)
{
    return Core::PropertyText::FromBool(object.IsInstanced());
}

void SaveGraphNodes(TiXmlElement& root, TorvaneApi::ILogicInterface& logic, std::uint16_t mode)
{
    TiXmlElement* list = new TiXmlElement("Nodes");
    root.LinkEndChild(list);
    for (TorvaneApi::IGraphNode* node : logic.GraphNodeGetAll())
    {
        if (!GraphWrites(*node, mode))
            continue;
        TiXmlElement* element = new TiXmlElement("Node");
        list->LinkEndChild(element);
        element->SetAttribute("Name", node->GetName());
        element->SetAttribute("Instanced", InstancedText(*node));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, node);
    }
}

/// A segment a save writes, with the names of its ends.
struct SSavedSegment
{
    TorvaneApi::IGraphSegment* segment;
    std::string start;
    std::string end;
};

/// The graph's written segments by the names of their ends: the logic module
/// lists them by address, which differs from run to run, and a scene saved
/// twice unchanged is to give the same file.
std::vector<SSavedSegment> SegmentsByEnds(TorvaneApi::IGraph& graph, std::uint16_t mode)
{
    std::vector<SSavedSegment> written;
    for (TorvaneApi::IGraphSegment* segment : graph.GetSegments())
        if (GraphWrites(*segment, mode))
            written.push_back({segment, segment->GetPropertyValue("StartNode"), segment->GetPropertyValue("EndNode")});
    std::sort(written.begin(), written.end(), [](const SSavedSegment& left, const SSavedSegment& right) {
        return std::tie(left.start, left.end) < std::tie(right.start, right.end);
    });
    return written;
}

void SaveGraph(TiXmlElement& list, TorvaneApi::IGraph& graph, std::uint16_t mode)
{
    TiXmlElement* element = new TiXmlElement("Graph");
    list.LinkEndChild(element);
    element->SetAttribute("Name", graph.GetName());
    element->SetAttribute("Type", graph.GetPropertyValue("Type"));
    element->SetAttribute("Instanced", InstancedText(graph));
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, &graph);

    TiXmlElement* nodes = new TiXmlElement("Nodes");
    element->LinkEndChild(nodes);
    for (TorvaneApi::IGraphNode* node : graph.GetNodes())
    {
        if (!GraphWrites(*node, mode))
            continue;
        TiXmlElement* attached = new TiXmlElement("Node");
        nodes->LinkEndChild(attached);
        attached->SetAttribute("Name", node->GetName());
        attached->SetAttribute("Instanced", InstancedText(*node));
    }

    TiXmlElement* segments = new TiXmlElement("Segments");
    element->LinkEndChild(segments);
    for (const SSavedSegment& entry : SegmentsByEnds(graph, mode))
    {
        TiXmlElement* saved = new TiXmlElement("Segment");
        segments->LinkEndChild(saved);
        saved->SetAttribute("StartNode", entry.start);
        saved->SetAttribute("EndNode", entry.end);
        saved->SetAttribute("Instanced", InstancedText(*entry.segment));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(saved, entry.segment);
    }
}

/// The nodes, then the graphs, the kept ones (of types no factory made) in their places.
void SaveGraphs(CStageDocument& file, TorvaneApi::ILogicInterface& logic, std::uint16_t mode, const CKeptFile* kept)
{
    TiXmlElement* root = new TiXmlElement("Graphs");
    file.GetDocument().LinkEndChild(root);
    SaveGraphNodes(*root, logic, mode);
    TiXmlElement* list = new TiXmlElement("Graphs");
    root->LinkEndChild(list);
    for (TorvaneApi::IGraph* graph : logic.GraphGetAll())
        if (GraphWrites(*graph, mode))
            SaveGraph(*list, *graph, mode);
    if (kept != nullptr)
        kept->Records().Restore(*list, file.GetPath());
}

/// What one load works with: the modules, the mode and the prefab prefix.
class CGraphsLoad
{
public:
    /// A load into `theLogic`; `theEditor` may be null, `thePrefix` is used in prefab loads only.
    CGraphsLoad(TorvaneApi::ILogicInterface& theLogic, TorvaneApi::IQuernelInterface* theEditor,
                std::uint16_t theMode, const std::string& thePrefix)
        : logic(theLogic), editor(theEditor), mode(theMode), prefix(thePrefix)
    {
    }

    /// The name the file's `name` lives under in this load: prefixed in a prefab load.
    std::string Named(const std::string& name) const { return mode == SM_PREFAB ? prefix + name : name; }

    /// The editor path: an editor runs and the element is not instanced.
    bool ThroughEditor(const TiXmlElement& element) const
    {
        if (editor == nullptr)
            return false;
        const char* instanced = element.Attribute("Instanced");
        return instanced == nullptr || std::string(instanced) == "False";
    }

    /// The graph node of a node element, made or (merge on the editor path) reused.
    TorvaneApi::IGraphNode* NodeFor(const TiXmlElement& element) const
    {
        const std::string name = Named(GraphAttribute(element, "Name"));
        if (!ThroughEditor(element))
            return logic.GraphNodeAdd(name);
        TorvaneApi::IEditorManager& tools = Tools();
        if (mode == SM_MERGE)
        {
            try
            {
                return logic.GraphNodeGet(name);
            }
            catch (const Core::CCoreException&)
            {
            }
        }
        TorvaneApi::IGraphNode* node = GraphEditor(tools).GraphNodeCreate(name, 0, 0, 0);
        if (node == nullptr)
            FailGraphs("Cannot create the specified graph node");
        GraphEditor(tools).NotifyObjectLoaded(name);
        return node;
    }

    /// The graph of a graph element, made or (merge on the editor path) reused.
    TorvaneApi::IGraph* GraphFor(const TiXmlElement& element) const
    {
        const std::string name = Named(GraphAttribute(element, "Name"));
        const std::string type = GraphAttribute(element, "Type");
        if (!ThroughEditor(element))
            return logic.GraphAdd(name, type, nullptr);
        TorvaneApi::IEditorManager& tools = Tools();
        if (mode == SM_MERGE)
        {
            try
            {
                return logic.GraphGet(name);
            }
            catch (const Core::CCoreException&)
            {
            }
        }
        TorvaneApi::IGraph* graph = GraphEditor(tools).GraphCreate(name, type, 0, 1);
        if (graph == nullptr)
            FailGraphs("Cannot create the specified graph");
        GraphEditor(tools).NotifyObjectLoaded(name);
        return graph;
    }

    /// Reads the rows, attached nodes and segments of a graph element, in file order.
    void FillGraph(TiXmlElement& element, TorvaneApi::IGraph& graph) const
    {
        const bool throughEditor = ThroughEditor(element);
        for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        {
            const bool isList = child->ValueStr() == "Nodes" || child->ValueStr() == "Segments";
            if (!isList)
            {
                CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &graph);
                continue;
            }
            for (TiXmlElement* entry = child->FirstChildElement(); entry != nullptr;
                 entry = entry->NextSiblingElement())
            {
                if (child->ValueStr() == "Nodes")
                    Attach(*entry, graph, throughEditor);
                else
                    Link(*entry, graph);
            }
        }
    }

private:
    /// The editor's tools; asked once per element on the editor path.
    TorvaneApi::IEditorManager& Tools() const
    {
        TorvaneApi::IEditorManager* tools = editor->GetEditorManager();
        if (tools == nullptr)
            FailGraphs("The editor has no tools");
        return *tools;
    }

    /// The graph editor, fetched anew for every call on it.
    static TorvaneApi::IGraphEditor& GraphEditor(TorvaneApi::IEditorManager& tools)
    {
        TorvaneApi::IGraphEditor* graphs = tools.GetGraphEditor();
        if (graphs == nullptr)
            FailGraphs("The editor has no graph editor");
        return *graphs;
    }

    /// Attaches the node an attached-node element names; the path is the graph's.
    void Attach(const TiXmlElement& entry, TorvaneApi::IGraph& graph, bool throughEditor) const
    {
        const std::string name = Named(GraphAttribute(entry, "Name"));
        TorvaneApi::IGraphNode* node = logic.GraphNodeGet(name);
        if (!throughEditor)
        {
            graph.AddNode(node);
            return;
        }
        TorvaneApi::IEditorManager& tools = Tools();
        GraphEditor(tools).GraphSelect(&graph, 0);
        GraphEditor(tools).GraphNodeAttach(name);
    }

    /// Links the two nodes a segment element names and reads its rows into the new segment.
    void Link(TiXmlElement& entry, TorvaneApi::IGraph& graph) const
    {
        TorvaneApi::IGraphNode* start = logic.GraphNodeGet(Named(GraphAttribute(entry, "StartNode")));
        TorvaneApi::IGraphNode* end = logic.GraphNodeGet(Named(GraphAttribute(entry, "EndNode")));
        TorvaneApi::IGraphSegment* segment = graph.LinkNodes(start, end);
        // A graph kind without a network makes no segment to fill.
        if (segment == nullptr)
            FailGraphs("The graph cannot link the specified graph nodes");
        CFileSystemDatabaseSerializerInterface::ReadObjectRows(entry.FirstChildElement(), segment);
    }

    TorvaneApi::ILogicInterface& logic;
    TorvaneApi::IQuernelInterface* editor;
    std::uint16_t mode;
    std::string prefix;
};

std::string GraphMadeNotLine(const TiXmlElement& element)
{
    return "Database - Reading graph ' " + AttributeText(element, "Name") + " ' failed\n";
}

std::string GraphFilledNotLine(const TiXmlElement& element)
{
    return "Database - Reading graph ' " + AttributeText(element, "Name") +
           " ' failed. The scene may not behave correctly\n";
}

/// The nodes, then the graphs; a graph of a type no factory makes goes
/// into `keep` (dropped when null) and is not made.
void LoadGraphs(const CStageDocument& file, const CGraphsLoad& load, TorvaneApi::ILogicInterface& logic,
                CKeptFile* keep)
{
    TiXmlElement* nodes = file.FirstElement()->FirstChildElement();
    if (nodes == nullptr)
        return;
    if (TiXmlElement* graphList = nodes->NextSiblingElement())
        KeepUnmadeRecords(
            *graphList, keep != nullptr ? &keep->Records() : nullptr, "Type",
            [&logic](const std::string& type) { return logic.GraphFactoryGet(type) != nullptr; }, "graph",
            file.GetPath());
    for (TiXmlElement* element = nodes->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        TorvaneApi::IGraphNode* node = nullptr;
        if (!TryObject([&] { node = load.NodeFor(*element); }, [&] { return GraphMadeNotLine(*element); }))
            continue;
        TryObject([&] { CFileSystemDatabaseSerializerInterface::ReadObjectRows(element->FirstChildElement(), node); },
                  [&] { return GraphFilledNotLine(*element); });
    }
    TiXmlElement* graphs = nodes->NextSiblingElement();
    for (TiXmlElement* element = graphs != nullptr ? graphs->FirstChildElement() : nullptr; element != nullptr;
         element = element->NextSiblingElement())
    {
        TorvaneApi::IGraph* graph = nullptr;
        if (!TryObject([&] { graph = load.GraphFor(*element); }, [&] { return GraphMadeNotLine(*element); }))
            continue;
        TryObject([&] { load.FillGraph(*element, *graph); }, [&] { return GraphFilledNotLine(*element); });
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeLogicGraphs()
{
    TorvaneApi::ILogicInterface* logic = modules.logic;
    CStageDocument file(Core::Os::JoinPath(paths.sceneAIScripting, "graphs.xml"));
    if (loading)
    {
        CKeptFile* keep = KeepForLoad(EKeptPart::Scene, kKeptGraphsFile);
        if (logic == nullptr || !file.Load())
            return;
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        LoadGraphs(file, CGraphsLoad(*logic, modules.editor, mode, names.prefabPrefix), *logic, keep);
        return;
    }
    // Without the logic module the scene's graphs are unknown, not absent:
    // an emptied file would lose them for good.
    if (logic == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    {
        TorvaneApi::CHeldContext<TorvaneApi::ILogicInterface> held(logic);
        SaveGraphs(file, *logic, mode, Kept(EKeptPart::Scene, kKeptGraphsFile));
    }
    file.Save();
}

}
