// The settings of a whole module (graphics, physics) as the rows of its API
// object.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

namespace Vaultane
{

void CFileSystemDatabaseSerializerInterface::LoadApplicationRows(const std::string& path, Core::CBase* object,
                                                                 const std::string& what)
{
    if (object == nullptr)
        return;
    CStageDocument file(path);
    file.Load();
    for (TiXmlElement* element = file.FirstElement(); element != nullptr; element = element->NextSiblingElement())
    {
        const auto failureLine = [&] {
            return "Database - Reading " + what + " ' " + element->ValueStr() +
                   " ' failed. The scene may not look correctly\n";
        };
        // The module's settings are one record: a bad row costs that row
        // only, not the rows after it nor the later scene stages.
        for (TiXmlElement* group = element->FirstChildElement(); group != nullptr;
             group = group->NextSiblingElement())
        {
            if (group->FirstChildElement() == nullptr)
            {
                TryObject([&] { ReadObjectRow(group, object); }, failureLine);
                continue;
            }
            for (TiXmlElement* row = group->FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
                TryObject([&] { ReadGroupRow(group, row, object); }, failureLine);
        }
    }
}

void CFileSystemDatabaseSerializerInterface::SaveApplicationRows(const std::string& path, Core::CBase* object,
                                                                 const std::string& root)
{
    // Without the module the scene's settings are unknown, not empty: an
    // emptied file would lose them for good, so the file stays as it is.
    if (object == nullptr)
    {
        LogDatabaseWarning("Database - ' " + path + " ' is not saved: its module is absent\n");
        return;
    }
    CStageDocument file(path);
    TiXmlElement* element = new TiXmlElement(root);
    file.GetDocument().LinkEndChild(element);
    WriteObjectRows(element, object);
    file.Save();
}

void CFileSystemDatabaseSerializerInterface::SerializeGraphicsApplication()
{
    if (mode == SM_PREFAB || (mode == SM_MERGE && loading))
        return;
    const std::string path = Core::Os::JoinPath(paths.sceneGraphics, "graphics.xml");
    if (loading)
        return LoadApplicationRows(path, modules.graphics, "graphics application");
    SaveApplicationRows(path, modules.graphics, "Application");
}

void CFileSystemDatabaseSerializerInterface::SerializePhysicsApplication()
{
    if (mode == SM_PREFAB || (mode == SM_MERGE && loading))
        return;
    const std::string path = Core::Os::JoinPath(paths.scenePhysics, "physics.xml");
    if (loading)
        return LoadApplicationRows(path, modules.physics, "physics application");
    SaveApplicationRows(path, modules.physics, "Physics");
}

}
