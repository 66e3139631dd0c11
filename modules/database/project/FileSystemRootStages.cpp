// The root file of a scene, snapshot or prefab: it marks the saved scene and
// records the format version; a prefab's also records the names it was
// saved under.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/reading/StageDocument.h"

#include <Core/Event.h>
#include <Core/os/Paths.h>

#include <tinyxml.h>

#include <charconv>

namespace Vaultane
{

namespace
{

/// The version as "%f" writes it in the C locale ("0.300000").
std::string VersionText(float version)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(version), std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

}

void CFileSystemDatabaseSerializerInterface::SerializeSceneFile()
{
    const std::string prefabPath =
        Core::Os::JoinPath(Core::Os::JoinPath(names.rootFolder, names.sceneFolderName), names.prefabName + ".prefab");
    if (loading)
    {
        // Scene and snapshot root files carry nothing a load uses.
        if ((commandFlags & Core::SF_PREFAB) == 0)
            return;
        CStageDocument file(prefabPath);
        file.Load();
        // A prefab file without a root element names neither.
        const TiXmlElement* root = file.FirstElement();
        names.savedPrefabParent = root != nullptr ? AttributeText(*root, "Parent") : std::string();
        names.savedPrefabPrefix = root != nullptr ? AttributeText(*root, "Prefab") : std::string();
        return;
    }
    // With several of the kinds requested, the last one is the file written.
    std::string path, type;
    if (commandFlags & Core::SF_PREFAB)
        path = prefabPath, type = "Prefab";
    else if (commandFlags & Core::SF_SNAPSHOT)
        path = Core::Os::JoinPath(names.rootFolder, names.sceneName + ".snp"), type = "Snapshot";
    else if (commandFlags & Core::SF_BY_PATH)
        path = Core::Os::JoinPath(names.rootFolder, names.sceneName + ".scs"), type = "Normal";
    else
        return;
    CStageDocument file(path);
    TiXmlElement* root = new TiXmlElement("Application");
    file.GetDocument().LinkEndChild(root);
    root->SetAttribute("Version", VersionText(GetVersion()));
    root->SetAttribute("Type", type);
    if (type == "Prefab")
    {
        root->SetAttribute("Prefab", names.prefabPrefix);
        root->SetAttribute("Parent", names.prefabParent);
    }
    file.Save();
}

}
