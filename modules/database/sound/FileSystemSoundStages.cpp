// The project's sound resources, reached through the sound module's API
// object: one element per resource, named by its file.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/StageDocument.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/Sound.h>

#include <tinyxml.h>

#include <vector>

namespace Vaultane
{

void CFileSystemDatabaseSerializerInterface::SerializeSoundResources()
{
    TorvaneApi::ISoundInterface* sound = modules.sound;
    CStageDocument file(Core::Os::JoinPath(paths.projectSounds, "sounds.xml"));
    if (!loading)
    {
        // Without the sound module the project's resources are unknown, not
        // empty: an emptied file would lose them for good.
        if (sound == nullptr)
        {
            LogDatabaseWarning("Database - ' " + file.GetPath() + " ' is not saved: its module is absent\n");
            return;
        }
        TiXmlElement* root = new TiXmlElement("Resources");
        file.GetDocument().LinkEndChild(root);
        std::vector<TorvaneApi::ISoundResource*> resources;
        sound->SoundResourcesGetAll(resources);
        for (TorvaneApi::ISoundResource* resource : resources)
        {
            TiXmlElement* element = new TiXmlElement("Resource");
            root->LinkEndChild(element);
            element->SetAttribute("Filename", resource->GetPropertyValue("Filename"));
            WriteObjectRows(element, resource);
        }
        file.Save();
        return;
    }
    if (sound == nullptr || !file.Load())
        return;
    for (TiXmlElement* element = file.FirstElement()->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        const char* fileName = element->Attribute("Filename");
        const std::string name = fileName != nullptr ? fileName : "";
        // A refused resource, or a row it refuses, costs that resource only.
        TryObject(
            [&] {
                if (TorvaneApi::ISoundResource* resource = sound->ResourceGet(name))
                    ReadObjectRows(element->FirstChildElement(), resource);
            },
            [&] { return "Database - Reading sound resource ' " + name + " ' failed. Some sound buffers may not load correctly\n"; });
    }
}

}
