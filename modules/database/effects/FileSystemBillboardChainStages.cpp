// The billboard chain stage of the scene and its template twin of the
// project: one row of SSceneStageKind each, run by the scene-stage engine
// (SceneStage.h). A chain's element carries, besides its rows, a "Chains"
// list of its chains and their elements; the two rows differ only in their
// folder, the "Template" filter, the creation road and their lines.
//
// Elements are written from the tail to the head and added back in file
// order, each at the head of its chain, so the last one read is the head
// again. The counts are set before any element is added: changing either
// rebuilds the chain's storage.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/scene/SceneStage.h"
#include "database/reading/RowRefusal.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>

#include <tinyxml.h>

#include <limits>
#include <string>
#include <vector>

namespace Vaultane
{

namespace
{

using TorvaneApi::IBillboardChain;
using TorvaneApi::IBillboardChainEditor;
using TorvaneApi::IBillboardChainElement;

const char* const ChainsList = "Chains";
const char* const ChainFunctionName = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChains";

/// What the element walk of the two rows does differently.
struct SChainFlavour
{
    const char* dataHead; ///< opens the counts and element failure lines
    bool isTemplate;      ///< templates take the editor road whenever an editor is present
};

const SChainFlavour SceneChainFlavour{"Database - Reading billboard chain instance data ' ", false};
const SChainFlavour TemplateChainFlavour{"Database - Reading billboard chain template data ' ", true};

const char* const ChainDataTail = " ' failed. The scene may not look correctly\n";

void RefuseChainInput(const std::string& description)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, description, ChainFunctionName, __FILE__, __LINE__);
}

/// What the editor or the facade could not give ends the element it was for.
template <class T>
T* ChainMade(T* object, const char* description)
{
    if (object == nullptr)
        RefuseChainInput(description);
    return object;
}

IBillboardChain& AsChain(Core::CBase& object)
{
    return dynamic_cast<IBillboardChain&>(object);
}

/// The editor's chain tool, fetched anew for every call; an editor without
/// one fails the element it was asked for.
IBillboardChainEditor& ChainEditor(const CSceneStageRun& run)
{
    TorvaneApi::IEditorManager* manager = run.Serializer().GetModuleInterfaces().editor->GetEditorManager();
    return *ChainMade(manager->GetBillboardChainEditor(), "The editor has no billboard chain tool");
}

bool ChainRunHasEditor(const CSceneStageRun& run)
{
    return run.Serializer().GetModuleInterfaces().editor != nullptr;
}

/// Not instanced: no "Instanced" attribute, or exactly "False".
bool ChainNotInstanced(const TiXmlElement& element)
{
    const char* instanced = element.Attribute("Instanced");
    return instanced == nullptr || std::string(instanced) == "False";
}

/// Whether the chain, its counts or one of its elements goes through the editor.
bool ThroughChainEditor(const CSceneStageRun& run, const SChainFlavour& flavour, const TiXmlElement& element)
{
    return ChainRunHasEditor(run) && (flavour.isTemplate || ChainNotInstanced(element));
}

/// The leading decimal integer of a required attribute, as a count.
unsigned int ChainNumber(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        RefuseChainInput(std::string("No \"") + name + "\" attribute");
    return AttributeCount<unsigned int>(element, name, text, std::numeric_limits<int>::max(),
                                        std::string(ChainFunctionName) + "::" + name);
}

bool IsChainTemplate(Core::CBase& chain)
{
    return chain.GetProperty("Template") != nullptr && chain.GetPropertyValueAsBool("Template");
}

std::vector<Core::CBase*> ChainsWhere(TorvaneApi::IGraphicsInterface& graphics, bool templates)
{
    std::vector<Core::CBase*> chosen;
    for (IBillboardChain* chain : graphics.BillboardChainGetAll())
        if (IsChainTemplate(*chain) == templates)
            chosen.push_back(chain);
    return chosen;
}

// ---- save -------------------------------------------------------------------

/// One "Chain" with its elements from the tail (written first) to the head.
void WriteChain(IBillboardChain& chain, unsigned int index, TiXmlElement& chains)
{
    TiXmlElement* entry = chains.InsertEndChild(TiXmlElement("Chain"))->ToElement();
    entry->SetAttribute("Index", std::to_string(index));
    TiXmlElement* elements = entry->InsertEndChild(TiXmlElement("Elements"))->ToElement();
    for (unsigned int j = chain.GetChainElementNum(index); j-- > 0;)
    {
        TiXmlElement* row = elements->InsertEndChild(TiXmlElement("Element"))->ToElement();
        IBillboardChainElement* element = chain.GetChainElement(index, j);
        row->SetAttribute("Index", std::to_string(chain.GetChainElementNum(index) - j - 1));
        row->SetAttribute("Name", element->GetPropertyValue("Name"));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(row, element);
    }
}

void WriteChains(IBillboardChain& chain, TiXmlElement& element)
{
    TiXmlElement* chains = element.InsertEndChild(TiXmlElement(ChainsList))->ToElement();
    chains->SetAttribute("Number_of_chains", chain.GetPropertyValue("Number_of_chains"));
    chains->SetAttribute("Max_chain_elements", chain.GetPropertyValue("Max_chain_elements"));
    for (unsigned int i = 0; i < chain.GetNumberOfChains(); ++i)
        WriteChain(chain, i, *chains);
}

// Chains declare no "Instanced" row: the attribute comes from the
// instanced state, which an absent row reads as "False".
void SceneChainHead(CSceneStageRun&, Core::CBase& chain, TiXmlElement& element)
{
    element.SetAttribute("Instanced", Core::PropertyText::FromBool(chain.IsInstanced()));
    WriteChains(AsChain(chain), element);
}

void TemplateChainHead(CSceneStageRun&, Core::CBase& chain, TiXmlElement& element)
{
    WriteChains(AsChain(chain), element);
}

// ---- load -------------------------------------------------------------------

/// The element's rows; a collection lookup or a refused row fails the element.
void ReadChainElementRows(TiXmlElement& row, IBillboardChainElement& element)
{
    for (TiXmlElement* child = row.FirstChildElement(); child; child = child->NextSiblingElement())
        CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &element);
}

/// Adds one saved element at the head of its chain and fills it. A failure
/// (a chain index past the chains, a refused row) ends this element only.
void LoadChainElement(CSceneStageRun& run, const SChainFlavour& flavour, IBillboardChain& chain,
                      TiXmlElement& chainEntry, TiXmlElement& row)
{
    TryObject(
        [&] {
            const unsigned int index = ChainNumber(chainEntry, "Index");
            if (row.Attribute("Name") == nullptr)
                RefuseChainInput("Chain element without a name");
            IBillboardChainElement* element = nullptr;
            if (ThroughChainEditor(run, flavour, row))
            {
                ChainEditor(run).AppendChainElement(&chain, index);
                element = ChainMade(ChainEditor(run).FindChainElement(row.Attribute("Name")),
                                    "The editor did not create the chain element");
                ChainEditor(run).RefreshChainItem(row.Attribute("Name"));
            }
            else
                element = chain.AddChainElement(index, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), 1.0f, 0.0f,
                                                TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
            ReadChainElementRows(row, *element);
        },
        [&] { return flavour.dataHead + AttributeText(row, "Name") + ChainDataTail; });
}

/// The maximum first, then the number of chains: each rebuilds the storage
/// the elements live in.
void LoadChainCounts(CSceneStageRun& run, const SChainFlavour& flavour, IBillboardChain& chain,
                     TiXmlElement& object, TiXmlElement& chains)
{
    TryObject(
        [&] {
            chain.SetMaxChainElements(ChainNumber(chains, "Max_chain_elements"));
            const unsigned int count = ChainNumber(chains, "Number_of_chains");
            if (ThroughChainEditor(run, flavour, object))
                ChainEditor(run).ChangeNumberOfChains(count);
            else
                chain.SetNumberOfChains(count);
        },
        [&] { return flavour.dataHead + AttributeText(object, "Name") + ChainDataTail; });
}

void LoadChains(CSceneStageRun& run, const SChainFlavour& flavour, IBillboardChain& chain,
                TiXmlElement& object, TiXmlElement& chains)
{
    LoadChainCounts(run, flavour, chain, object, chains);
    for (TiXmlElement* entry = chains.FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        TiXmlElement* elements = entry->FirstChildElement();
        for (TiXmlElement* row = elements ? elements->FirstChildElement() : nullptr; row;
             row = row->NextSiblingElement())
            LoadChainElement(run, flavour, chain, *entry, *row);
    }
}

/// Whether a plain row is one of the counts, which only "Chains" sets.
bool IsCountRow(const TiXmlElement& child)
{
    const std::string name = child.ValueStr();
    return child.FirstChildElement() == nullptr && (name == "Max_chain_elements" || name == "Number_of_chains");
}

void ApplyChainRows(CSceneStageRun& run, const SChainFlavour& flavour, TiXmlElement& element, Core::CBase& object)
{
    IBillboardChain& chain = AsChain(object);
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (child->ValueStr() == ChainsList)
            LoadChains(run, flavour, chain, element, *child);
        else if (IsCountRow(*child))
            // Declared when custom, but never set: the counts came from "Chains".
            CFileSystemDatabaseSerializerInterface::ReadCustomProperty(child, &chain);
        else
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &chain);
    }
}

std::string ChainName(const CSceneStageRun& run, TiXmlElement& element)
{
    return run.IsPrefab() ? run.Prefix() + AttributeText(element, "Name") : AttributeText(element, "Name");
}

// The editor gets the saved, unprefixed names; the prefix reaches it only
// through the items selected and refreshed.
Core::CBase* SceneChainThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    run.SelectParent(parent);
    const std::string name = ChainName(run, element);
    if (run.Clashes(name))
        return nullptr;
    const std::string saved = AttributeText(element, "Name");
    const std::string material = AttributeText(element, "Material");
    const std::string node = AttributeText(element, "Parent_node");
    IBillboardChain* chain = nullptr;
    if (!node.empty())
    {
        run.Explorer().SelectItem(node, 0);
        chain = run.Explorer().AddBillboardChain(saved, material, "", 1, 0, 0);
    }
    else
        chain = ChainEditor(run).CreateBillboardChain(saved, material, "", 0);
    ChainMade(chain, "The editor did not create the billboard chain");
    run.Explorer().RefreshItem(name);
    return chain;
}

Core::CBase* SceneChainDirect(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    IBillboardChain* chain = run.Graphics().BillboardChainAdd(ChainName(run, element));
    if (parent.empty())
        return chain;
    const std::string node = run.IsPrefab() && parent != SceneRootName ? run.Prefix() + parent : parent;
    run.Graphics().NodeGet(node)->AttachBillboardChain(chain);
    return chain;
}

// In merge and prefab runs the editor makes no template: the element is
// passed over.
Core::CBase* TemplateChainThroughEditor(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    run.Explorer().SelectItem(parent, 0);
    if (run.Mode() != SM_BY_PATH && run.Mode() != SM_SNAPSHOT)
        return nullptr;
    const std::string name = AttributeText(element, "Name");
    IBillboardChain* chain = ChainMade(
        ChainEditor(run).CreateBillboardChainTemplate(name, AttributeText(element, "Material")),
        "The editor did not create the billboard chain template");
    ChainEditor(run).RefreshChainItem(name);
    return chain;
}

/// Templates hang on no node, whatever their file names. With an editor
/// present every template goes through it, "Instanced" or not.
Core::CBase* TemplateChainDirect(CSceneStageRun& run, TiXmlElement& element, const std::string& parent)
{
    if (ChainRunHasEditor(run))
        return TemplateChainThroughEditor(run, element, parent);
    return run.Graphics().BillboardChainAdd(AttributeText(element, "Name"));
}

SSceneStageKind MakeChainKind(bool templates)
{
    SSceneStageKind kind;
    kind.stem = "billboardchains";
    kind.rootElement = "BillboardChains";
    kind.objectElement = "BillboardChain";
    kind.attributes = {"Name", "Material", "Parent_node", "Template"};
    kind.has = [](TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
    { return graphics.HasBillboardChain(name); };
    kind.getAll = [templates](TorvaneApi::IGraphicsInterface& graphics) { return ChainsWhere(graphics, templates); };
    const SChainFlavour& flavour = templates ? TemplateChainFlavour : SceneChainFlavour;
    kind.applyRows = [&flavour](CSceneStageRun& run, TiXmlElement& element, Core::CBase& object)
    { ApplyChainRows(run, flavour, element, object); };
    return kind;
}

SSceneStageKind MakeSceneChainKind()
{
    SSceneStageKind kind = MakeChainKind(false);
    kind.failureHead = "Database - Reading billboard chain instance ' ";
    kind.clashHead = "Database - Billboard chain instance ' ";
    kind.prefabClashTail = " ' already present. We cannot create this prefab billboard chain\n";
    kind.mergeClashTail = " ' already present. We cannot merge it into the current scene \n";
    kind.beforeRows = SceneChainHead;
    kind.afterRows = [](CSceneStageRun&, Core::CBase& chain, TiXmlElement& element)
    { ApplyVisibleRule(element, AsChain(chain).GetRenderingDistance()); };
    kind.throughEditor = SceneChainThroughEditor;
    kind.direct = SceneChainDirect;
    return kind;
}

SSceneStageKind MakeTemplateChainKind()
{
    SSceneStageKind kind = MakeChainKind(true);
    kind.folder = &SRunPaths::projectGraphics;
    kind.failureHead = "Database - Reading billboard chain template ' ";
    kind.beforeRows = TemplateChainHead;
    kind.throughEditor = TemplateChainThroughEditor;
    kind.direct = TemplateChainDirect;
    return kind;
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChainInstances()
{
    static const SSceneStageKind kind = MakeSceneChainKind();
    RunSceneStage(*this, kind);
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsBillboardChainTemplates()
{
    static const SSceneStageKind kind = MakeTemplateChainKind();
    RunSceneStage(*this, kind);
}

}
