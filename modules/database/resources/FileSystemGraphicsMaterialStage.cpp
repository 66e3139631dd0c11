// The project's graphics materials with their whole trees: techniques,
// passes and texture units, each with its values. A load rebuilds every
// saved material from nothing in the group "Custom", so that it holds
// exactly the saved tree, however often the project is loaded.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/resources/ResourceStage.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsResources.h>

#include <tinyxml.h>

#include <cstdint>
#include <string>

namespace Vaultane
{

namespace
{

// Names of their own: the unity build joins this file's anonymous
// namespace with the other stages'.
namespace MaterialTree
{

/// The group every loaded material is made in.
const char* const kLoadedGroup = "Custom";
const char* const kStageFunction = "CFileSystemDatabaseSerializerInterface::SerializeGraphicsMaterialsResources";

/// Appends the element `tag` for `item` with its "Name" and "Instanced",
/// then its sub-collection elements and rows. "Instanced" is read
/// tolerantly: an object without one is "False".
TiXmlElement* AddItem(TiXmlElement& parent, const char* tag, Core::CBase& item)
{
    auto* element = new TiXmlElement(tag);
    parent.LinkEndChild(element);
    element->SetAttribute("Name", item.GetPropertyValue("Name"));
    element->SetAttribute("Instanced", Core::PropertyText::FromBool(item.IsInstanced()));
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, &item);
    return element;
}

/// Appends the empty list element `tag` the children go into.
TiXmlElement* AddList(TiXmlElement& parent, const char* tag)
{
    auto* list = new TiXmlElement(tag);
    parent.LinkEndChild(list);
    return list;
}

/// Removes the elements of the material's sub-collections that hold no
/// property: they carry nothing (a generator's collection stays empty
/// until a generator fills it). They are the first children, in order.
void DropEmptyCollections(TiXmlElement& element, Core::CBase& material)
{
    TiXmlElement* child = element.FirstChildElement();
    for (int index = 0; index < material.GetNumCollections() && child != nullptr; ++index)
    {
        TiXmlElement* next = child->NextSiblingElement();
        if (material.GetCollection(index)->GetNumProperties() == 0)
            element.RemoveChild(child);
        child = next;
    }
}

void SavePasses(TiXmlElement& techniqueElement, TorvaneApi::ITechnique& technique)
{
    TiXmlElement* passes = AddList(techniqueElement, "Passes");
    for (unsigned short p = 0; p < technique.GetNumPasses(); ++p)
    {
        TorvaneApi::IPass& pass = *technique.GetPass(p);
        TiXmlElement* units = AddList(*AddItem(*passes, "Pass", pass), "Texture_units");
        const std::uint32_t count = pass.GetNumTextureUnitStates();
        for (std::uint32_t u = 0; u < count; ++u)
            AddItem(*units, "Texture_unit", *pass.GetTextureUnitState(static_cast<unsigned short>(u)));
    }
}

void SaveMaterial(TiXmlElement& root, TorvaneApi::IMaterial& material)
{
    auto* element = new TiXmlElement("Material");
    root.LinkEndChild(element);
    element->SetAttribute("Name", material.GetPropertyValue("Name"));
    element->SetAttribute("Category", material.GetPropertyValue("Category"));
    element->SetAttribute("Instanced", Core::PropertyText::FromBool(material.IsInstanced()));
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, &material);
    DropEmptyCollections(*element, material);
    TiXmlElement* techniques = AddList(*element, "Techniques");
    for (unsigned short t = 0; t < material.GetNumTechniques(); ++t)
    {
        TorvaneApi::ITechnique& technique = *material.GetTechnique(t);
        SavePasses(*AddItem(*techniques, "Technique", technique), technique);
    }
}

/// What becomes of a list element without children among an item's children.
enum class EEmptyList
{
    Skipped, ///< the item's other children are still read
    Ends     ///< the item's children end there
};

/// Builds one material's tree from its record: through the editor's
/// material tool when the editor has one (fetched anew before every call,
/// as the editor asks), else through the graphics objects themselves.
class CMaterialBuilder
{
public:
    CMaterialBuilder(TorvaneApi::IGraphicsInterface& theGraphics, TorvaneApi::IQuernelInterface* theEditor)
        : graphics(theGraphics), editor(theEditor)
    {
    }

    /// The material of that name made anew, without techniques; throws when
    /// it cannot be made.
    TorvaneApi::IMaterial& Create(const std::string& name, const std::string& category) const
    {
        const bool withEditor = Tool() != nullptr;
        RemoveQuietly(name, withEditor);
        if (!withEditor)
            return *graphics.MaterialAdd(name, kLoadedGroup);
        TorvaneApi::IMaterialEditor* tool = Tool();
        TorvaneApi::IMaterial* material = tool != nullptr ? tool->CreateMaterial(name, category, false) : nullptr;
        Made(material, "The editor did not create the material");
        if (TorvaneApi::IMaterialEditor* refresh = Tool())
            refresh->RefreshMaterial(name);
        material->SetSerializable(true);
        return *material;
    }

    /// Reads the record's children into the new material, then compiles it
    /// without managing its texture units.
    void Read(TiXmlElement& record, TorvaneApi::IMaterial& material) const
    {
        ReadChildren(record, material, "Techniques", EEmptyList::Skipped, [&](TiXmlElement& list) {
            ForEachItem(list, "Technique", [&](TiXmlElement& element) { ReadTechnique(element, material); });
        });
        material.Compile(false);
    }

private:
    TorvaneApi::IMaterialEditor* Tool() const
    {
        TorvaneApi::IEditorManager* tools = editor != nullptr ? editor->GetEditorManager() : nullptr;
        return tools != nullptr ? tools->GetMaterialEditor() : nullptr;
    }

    /// Removes the material of that name, if any; nothing of it may fail
    /// the record (told to the editor first when `withEditor`).
    void RemoveQuietly(const std::string& name, bool withEditor) const
    {
        try
        {
            if (withEditor)
                if (TorvaneApi::IMaterialEditor* tool = Tool())
                    tool->SelectMaterial(name, true);
            graphics.MaterialRemove(name);
        }
        catch (const Core::CCoreException&)
        {
        }
        catch (const std::exception&)
        {
        }
    }

    static void Made(const void* item, const char* refusal)
    {
        if (item == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, refusal, kStageFunction, __FILE__, __LINE__);
    }

    /// Tells the editor that the item made last has been read completely.
    void Ended() const
    {
        if (TorvaneApi::IMaterialEditor* tool = Tool())
            tool->EndItem();
    }

    void ReadTechnique(TiXmlElement& element, TorvaneApi::IMaterial& material) const
    {
        TorvaneApi::IMaterialEditor* tool = Tool();
        TorvaneApi::ITechnique* technique = tool != nullptr ? tool->CreateTechnique() : material.CreateTechnique();
        Made(technique, "The editor did not create the technique");
        ReadChildren(element, *technique, "Passes", EEmptyList::Ends, [&](TiXmlElement& list) {
            ForEachItem(list, "Pass", [&](TiXmlElement& item) { ReadPass(item, *technique); });
        });
        Ended();
    }

    void ReadPass(TiXmlElement& element, TorvaneApi::ITechnique& technique) const
    {
        TorvaneApi::IMaterialEditor* tool = Tool();
        TorvaneApi::IPass* pass = tool != nullptr ? tool->CreatePass() : technique.CreatePass();
        Made(pass, "The editor did not create the pass");
        ReadChildren(element, *pass, "Texture_units", EEmptyList::Ends, [&](TiXmlElement& list) {
            ForEachItem(list, "Texture_unit", [&](TiXmlElement& item) { ReadUnit(item, *pass); });
        });
        Ended();
    }

    void ReadUnit(TiXmlElement& element, TorvaneApi::IPass& pass) const
    {
        TorvaneApi::IMaterialEditor* tool = Tool();
        TorvaneApi::ITextureUnitState* unit =
            tool != nullptr ? tool->CreateTextureUnitState() : pass.CreateTextureUnitState();
        Made(unit, "The editor did not create the texture unit");
        for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, unit);
        Ended();
    }

    /// Reads the children of `element` into `item`: the one named `list`
    /// goes to `readList` when it has children; every other child is a row
    /// or a sub-collection element of the item.
    template <class ReadList>
    static void ReadChildren(TiXmlElement& element, Core::CBase& item, const char* list, EEmptyList empty,
                             ReadList readList)
    {
        for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        {
            if (child->ValueStr() != list)
                CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &item);
            else if (child->FirstChildElement() != nullptr)
                readList(*child);
            else if (empty == EEmptyList::Ends)
                return;
        }
    }

    /// Calls `read` with each child of the list named `tag`, in order.
    template <class Read>
    static void ForEachItem(TiXmlElement& list, const char* tag, Read read)
    {
        for (TiXmlElement* item = list.FirstChildElement(tag); item != nullptr; item = item->NextSiblingElement(tag))
            read(*item);
    }

    TorvaneApi::IGraphicsInterface& graphics;
    TorvaneApi::IQuernelInterface* editor;
};

}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsMaterialsResources()
{
    TorvaneApi::IGraphicsInterface* graphics = modules.graphics;
    // A material that cannot be made, or a part of its tree that fails,
    // costs that material only: the later materials and stages still load.
    CResourceStage(Core::Os::JoinPath(paths.projectGraphics, "gmaterials.xml"), graphics != nullptr)
        .Run(
            loading, "Materials",
            [&](TiXmlElement& root) {
                for (TorvaneApi::IMaterial* material : graphics->MaterialGetAll())
                    if (material->IsSerializable())
                        MaterialTree::SaveMaterial(root, *material);
            },
            [&](TiXmlElement& record) {
                const MaterialTree::CMaterialBuilder builder(*graphics, modules.editor);
                builder.Read(record, builder.Create(CResourceStage::AttributeOf(record, "Name"),
                                                    CResourceStage::AttributeOf(record, "Category")));
            },
            [](const TiXmlElement& record) {
                return "Database - Reading material ' " + CResourceStage::AttributeOf(record, "Name") +
                       " ' failed. Graphics may not load correctly\n";
            });
}

}
