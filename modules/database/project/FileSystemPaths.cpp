// How the file-system format turns a request's archive into folders and
// names, and which folders a project, a scene and a snapshot use. Archive
// paths may use "\\" or "/" alike; the paths built here use "/".

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <Core/os/Paths.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace Vaultane
{

namespace
{

const char* const kSeparators = "\\/";

/// The text before the first ";", all of it when there is none.
std::string BeforeFirstField(const std::string& text) { return text.substr(0, text.find(';')); }

/// The text before the last ";", all of it when there is none.
std::string BeforeLastField(const std::string& text)
{
    const std::string::size_type last = text.rfind(';');
    return last == std::string::npos ? text : text.substr(0, last);
}

/// The text after the first ";", all of it when there is none.
std::string AfterFirstField(const std::string& text)
{
    const std::string::size_type first = text.find(';');
    return first == std::string::npos ? text : text.substr(first + 1);
}

/// Splits `path` at its last separator into folder and last part; without
/// a separator the folder is empty.
void SplitAtLastSeparator(const std::string& path, std::string& folder, std::string& last)
{
    const std::string::size_type at = path.find_last_of(kSeparators);
    folder = at == std::string::npos ? std::string() : path.substr(0, at);
    last = at == std::string::npos ? path : path.substr(at + 1);
}

/// The file name without its final extension: versioned names such as
/// "a.v1.scs" keep "a.v1", so that "a.v2.scs" gets a folder of its own.
std::string WithoutFinalExtension(const std::string& fileName)
{
    const std::string::size_type dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

/// Root folder, scene name and scene folder name of a scene file path.
SRunNames SceneNamesOf(const std::string& scenePath)
{
    SRunNames names;
    std::string fileName;
    SplitAtLastSeparator(scenePath, names.rootFolder, fileName);
    names.sceneName = WithoutFinalExtension(fileName);
    names.sceneFolderName = names.sceneName;
    return names;
}

std::vector<std::string> SplitFields(const std::string& text)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;)
    {
        const std::string::size_type end = text.find(';', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

/// Field `index` (0-based) counted from the start, empty when there is none.
std::string FieldAt(const std::vector<std::string>& fields, std::size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
}

/// Field `fromEnd` places before the last one, empty when there is none.
std::string FieldFromEnd(const std::vector<std::string>& fields, std::size_t fromEnd)
{
    return fromEnd < fields.size() ? fields[fields.size() - 1 - fromEnd] : std::string();
}

}

SRunNames CFileSystemDatabaseSerializerInterface::ParseProjectArchive(const std::string& archive)
{
    SRunNames names;
    SplitAtLastSeparator(BeforeFirstField(archive), names.rootFolder, names.projectName);
    return names;
}

SRunNames CFileSystemDatabaseSerializerInterface::ParseSceneArchive(const std::string& archive)
{
    return SceneNamesOf(BeforeLastField(archive));
}

SRunNames CFileSystemDatabaseSerializerInterface::ParsePrefabArchive(const std::string& archive)
{
    // Fields: root folder; name; instance prefix; kind; parent; prefab name.
    // Shorter requests leave out the middle ones, so the last three are
    // counted from the end; the prefix only exists in the longer form.
    const std::vector<std::string> fields = SplitFields(archive);
    SRunNames names;
    names.rootFolder = FieldAt(fields, 0);
    names.prefabPrefix = fields.size() >= 5 ? fields[2] : std::string();
    names.prefabKind = FieldFromEnd(fields, 2);
    names.prefabParent = FieldFromEnd(fields, 1);
    names.prefabName = FieldFromEnd(fields, 0);
    names.sceneName = names.prefabName;
    names.sceneFolderName = names.prefabName;
    return names;
}

SRunNames CFileSystemDatabaseSerializerInterface::ParseSnapshotArchive(const std::string& archive)
{
    return SceneNamesOf(AfterFirstField(archive));
}

void CFileSystemDatabaseSerializerInterface::CreateFolder(const std::string& path)
{
    // A folder that cannot be created is passed over: the stage writing
    // into it then reports its own file.
    std::error_code ignored;
    std::filesystem::create_directory(path, ignored);
}

void CFileSystemDatabaseSerializerInterface::BuildProjectPaths()
{
    using Core::Os::JoinPath;
    // The project folder itself is the one the request names: not created.
    paths.common = JoinPath(JoinPath(names.rootFolder, names.projectName), "Common");
    paths.projectGraphics = JoinPath(paths.common, "Graphics");
    paths.projectArchetypes = JoinPath(paths.common, "Archetypes");
    paths.projectPrefabs = JoinPath(paths.common, "Prefabs");
    paths.projectPhysics = JoinPath(paths.common, "Physics");
    paths.projectGui = JoinPath(paths.common, "GUI");
    paths.projectAIScripting = JoinPath(paths.common, "AIScripting");
    paths.projectSounds = JoinPath(paths.common, "Sounds");
    // No folder is made here: a save makes each one as it writes a file
    // into it (SaveFolders.h), so a part with nothing to keep leaves none.
}

void CFileSystemDatabaseSerializerInterface::BuildScenePaths()
{
    using Core::Os::JoinPath;
    paths.sceneFolder = JoinPath(names.rootFolder, names.sceneFolderName);
    paths.sceneGraphics = JoinPath(paths.sceneFolder, "Graphics");
    paths.scenePhysics = JoinPath(paths.sceneFolder, "Physics");
    paths.sceneAIScripting = JoinPath(paths.sceneFolder, "AIScripting");
    paths.sceneScripts = JoinPath(paths.sceneAIScripting, "Scripts");
    paths.sceneTerrains = JoinPath(paths.sceneGraphics, "Terrains");
    paths.sceneSounds = JoinPath(paths.sceneFolder, "Sounds");
    paths.sceneLayers = JoinPath(paths.sceneFolder, "Layers");
    // A load reads what is there: a missing folder reads as empty. A save
    // makes a folder only as it writes a file into it.
}

void CFileSystemDatabaseSerializerInterface::BuildSnapshotPaths()
{
    // The "_snapshot" folder, like the scene's, is made by the first file
    // the snapshot writes into it.
    BuildScenePaths();
}

}
