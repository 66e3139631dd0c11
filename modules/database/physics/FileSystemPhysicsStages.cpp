// The project's physics materials, reached through the physics module's API
// object: one element per material of the stock. Geometries name their
// material, so a project load brings the stock back before any scene.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

/// The material every stock holds from the start: it is fetched, never added.
const char* const DefaultMaterialName = "Default_physics_material";

void SaveMaterials(CStageDocument& file, TorvaneApi::IPhysicsInterface& physics)
{
    TiXmlElement* root = new TiXmlElement("Materials");
    file.GetDocument().LinkEndChild(root);
    // Every material goes, the default one included: geometries may name any.
    for (TorvaneApi::IPhysicsMaterial* material : physics.MaterialGetAll())
    {
        TiXmlElement* element = new TiXmlElement("Material");
        root->LinkEndChild(element);
        element->SetAttribute("Name", material->GetPropertyValue("Name"));
        // Materials declare no "Instanced" row of their own: an absent one
        // is "False", so that the save goes on to the later stages.
        element->SetAttribute("Instanced", Core::PropertyText::FromBool(material->IsInstanced()));
        CFileSystemDatabaseSerializerInterface::WriteObjectRows(element, material, true);
    }
}

/// The material a record stands for: made by the editor when it has a
/// material tool, else added to the stock (the default one fetched). Throws
/// when the stock already holds the name or the editor refuses.
TorvaneApi::IPhysicsMaterial* MaterialFor(const std::string& name, TorvaneApi::IPhysicsInterface& physics,
                                          TorvaneApi::IQuernelInterface* editor)
{
    TorvaneApi::IEditorManager* tools = editor != nullptr ? editor->GetEditorManager() : nullptr;
    if (TorvaneApi::IPhysicsMaterialEditor* materials = tools != nullptr ? tools->GetPhysicsMaterialEditor() : nullptr)
    {
        if (TorvaneApi::IPhysicsMaterial* material = materials->CreateMaterial(name, false))
            return material;
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The editor did not create the material",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsMaterialsResources", __FILE__,
                            __LINE__);
    }
    return name == DefaultMaterialName ? physics.MaterialGetFromStock(name) : physics.MaterialAddToStock(name);
}

// A material the stock already holds keeps its values: only its line is
// logged. A material that cannot be made or refuses a row ends that material
// only (the rows before the refused one stay applied): the next one is read,
// and the project's later stages still run.
void LoadMaterials(const CStageDocument& file, TorvaneApi::IPhysicsInterface& physics,
                   TorvaneApi::IQuernelInterface* editor)
{
    for (TiXmlElement* record = file.FirstElement()->FirstChildElement(); record != nullptr;
         record = record->NextSiblingElement())
    {
        const std::string name = AttributeText(*record, "Name");
        TryObject(
            [&] {
                CFileSystemDatabaseSerializerInterface::ReadObjectRows(record->FirstChildElement(),
                                                                       MaterialFor(name, physics, editor));
            },
            [&] {
                return "Database - Reading physics material ' " + name +
                       " ' failed. Some geometries may not work correctly\n";
            });
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializePhysicsMaterialsResources()
{
    TorvaneApi::IPhysicsInterface* physics = modules.physics;
    CStageDocument file(Core::Os::JoinPath(paths.projectPhysics, "pmaterials.xml"));
    if (loading)
    {
        if (physics != nullptr && file.Load())
            LoadMaterials(file, *physics, modules.editor);
        return;
    }
    // Without the physics module the project's materials are unknown, not
    // absent: an emptied file would lose them for good.
    if (physics == nullptr)
    {
        LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
        return;
    }
    SaveMaterials(file, *physics);
    file.Save();
}

}
