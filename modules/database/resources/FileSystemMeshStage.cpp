// The project's mesh resources: what was edited on them (a submesh's
// material, for instance) kept by mesh name. Meshes come from the graphics
// resources; the stage never makes or removes one.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/resources/ResourceStage.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/Graphics.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

typedef CFileSystemDatabaseSerializerInterface MeshFormat;

/// Runs `body` on the loaded mesh, loading it first when it is not, and
/// then unloading it again: the stage leaves each mesh as loaded as it was,
/// also when `body` fails.
template <class Body>
void WithMeshLoaded(TorvaneApi::IMesh& mesh, Body body)
{
    if (mesh.IsLoaded())
        return body();
    mesh.Load();
    try
    {
        body();
    }
    catch (...)
    {
        mesh.Unload();
        throw;
    }
    mesh.Unload();
}

/// The mesh's rows, then its sub-collection elements: the mesh element
/// keeps them in that order, the other way round from every other object.
void WriteMeshRows(TiXmlElement& element, TorvaneApi::IMesh& mesh)
{
    MeshFormat::WriteObjectRows(&element, &mesh);
    for (int index = 0; index < mesh.GetNumCollections(); ++index)
    {
        TiXmlNode* group = element.FirstChild();
        element.InsertEndChild(*group);
        element.RemoveChild(group);
    }
}

void WriteSubmeshes(TiXmlElement& element, TorvaneApi::IMesh& mesh)
{
    TiXmlElement* list = new TiXmlElement("Submeshes");
    element.LinkEndChild(list);
    for (unsigned short index = 0; index < mesh.GetNumSubMeshes(); ++index)
    {
        TiXmlElement* submesh = new TiXmlElement("Submesh");
        list->LinkEndChild(submesh);
        MeshFormat::WriteObjectRows(submesh, mesh.GetSubMesh(index));
    }
}

void SaveMeshes(TiXmlElement& root, TorvaneApi::IGraphicsInterface& graphics)
{
    for (TorvaneApi::IMesh* mesh : graphics.MeshGetAll())
    {
        // The engine's own meshes (sky planes, grass, billboards) are made
        // again by what uses them. The mark stays for later saves.
        if (CResourceStage::NameContainsAny(mesh->GetName(), {"SceneManagerSkyBoxPlane", "GrassLDR", "SBSmesh"}))
            mesh->SetSerializable(false);
        if (!mesh->IsSerializable())
            continue;
        TiXmlElement* element = new TiXmlElement("Mesh");
        root.LinkEndChild(element);
        element->SetAttribute("Name", mesh->GetPropertyValue("Name"));
        // The rows too are read from the loaded mesh: an unloaded one
        // answers empty bounds, which it keeps no longer once it was loaded,
        // so a save after a load would write other values.
        WithMeshLoaded(*mesh, [&] {
            WriteMeshRows(*element, *mesh);
            WriteSubmeshes(*element, *mesh);
        });
    }
}

/// Reads the "Submesh" elements of `list` into the mesh's submeshes by
/// position; one that fails costs itself only.
void ReadSubmeshes(TiXmlElement& list, TorvaneApi::IMesh& mesh)
{
    int index = 0;
    for (TiXmlElement* element = list.FirstChildElement("Submesh"); element != nullptr;
         element = element->NextSiblingElement("Submesh"), ++index)
    {
        TryObject(
            [&] {
                // Checked here: an index past 65535 would wrap onto a submesh that is there.
                if (index >= mesh.GetNumSubMeshes())
                    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The mesh has no such submesh",
                                        "CFileSystemDatabaseSerializerInterface::SerializeGraphicsMeshesResources",
                                        __FILE__, __LINE__);
                MeshFormat::ReadObjectRows(element->FirstChildElement(), mesh.GetSubMesh(static_cast<unsigned short>(index)));
            },
            [&] {
                return "Database - Reading submesh ' Submesh" + std::to_string(index) +
                       " ' failed. Some graphic mesh instances may not load correctly\n";
            });
    }
}

void ReadMesh(TiXmlElement& record, TorvaneApi::IMesh& mesh)
{
    for (TiXmlElement* element = record.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        if (element->ValueStr() == "Submeshes")
            ReadSubmeshes(*element, mesh);
        else
            MeshFormat::ReadObjectRow(element, &mesh);
    }
}

}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsMeshesResources()
{
    TorvaneApi::IGraphicsInterface* graphics = modules.graphics;
    CResourceStage(Core::Os::JoinPath(paths.projectGraphics, "meshes.xml"), graphics != nullptr)
        .Run(
            loading, "Meshes", [&](TiXmlElement& root) { SaveMeshes(root, *graphics); },
            [&](TiXmlElement& record) {
                TorvaneApi::IMesh* mesh = graphics->MeshGetByName(CResourceStage::AttributeOf(record, "Name"));
                WithMeshLoaded(*mesh, [&] { ReadMesh(record, *mesh); });
            },
            [](const TiXmlElement& record) {
                return "Database - Reading mesh ' " + CResourceStage::AttributeOf(record, "Name") +
                       " ' failed. Some graphic mesh instances may not load correctly\n";
            });
}

}
