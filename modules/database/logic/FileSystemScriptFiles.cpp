// Files that hold no rows: the placeholder stage files, which keep their
// place in the project and scene folders, and the script texts, kept as the
// plain bytes of their source.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/commit/StageFileWriting.h"
#include "database/reading/StageDocument.h"

#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>
#include <TorvaneApi/Scripting.h>

namespace Vaultane
{

namespace
{

/// The whole file as text up to its first zero byte; false, with one line
/// naming the file and why, when it is not read. A script file is the
/// project's like any other it supplies: a link out of the project folder,
/// a FIFO or a folder in its place is not read.
bool ReadScriptText(const std::string& path, std::string& text)
{
    std::string bytes;
    const Core::Os::ESuppliedFile result = Core::Os::ReadSuppliedFile(path, bytes);
    if (result != Core::Os::ESuppliedFile::Read)
    {
        LogDatabaseError("Database - The script file ' " + path + " ' is not read: " +
                         Core::Os::SuppliedFileReason(result) + ". Its script keeps the text it has\n");
        return false;
    }
    text = bytes.substr(0, bytes.find('\0'));
    return true;
}

/// Reads or writes the script text of `object` (an event's or a file's) as
/// the file folder/name.script.
template <class ScriptText>
void SerializeScriptText(bool loading, const std::string& folder, ScriptText& object)
{
    const std::string name = object.GetName();
    // The name becomes a file name in the scripts folder: it must not lead
    // out of it.
    if (!Core::Os::IsSafeName(name))
    {
        LogDatabaseError("Database - Script name ' " + name + " ' is not a safe file name. Its script is not kept\n");
        return;
    }
    const std::string path = Core::Os::JoinPath(folder, name + ".script");
    std::string text;
    if (loading)
    {
        // A script whose file is not read keeps the text it has.
        if (ReadScriptText(path, text))
            object.SetScriptText(text);
    }
    else
        WriteStageFile(path, object.GetScriptText()); // a request reports a failure, a write on its own logs it
}

}

void CFileSystemDatabaseSerializerInterface::SerializePlaceholder(const std::string& path)
{
    CStageDocument file(path);
    // Written empty by every save; loading it only keeps a malformed one.
    if (loading)
        file.Load(EEmptyStage::Expected);
    else
        file.Save();
}

void CFileSystemDatabaseSerializerInterface::SerializeArchetypeResources()
{
    SerializePlaceholder(Core::Os::JoinPath(paths.projectArchetypes, "archetypes.xml"));
}

void CFileSystemDatabaseSerializerInterface::SerializePrefabResources()
{
    SerializePlaceholder(Core::Os::JoinPath(paths.projectPrefabs, "pefabs.xml"));
}

void CFileSystemDatabaseSerializerInterface::SerializeSoundApplicationFinal()
{
    SerializePlaceholder(Core::Os::JoinPath(paths.sceneSounds, "sounds.xml"));
}

void CFileSystemDatabaseSerializerInterface::SerializeScriptFile(const std::string& folder,
                                                                 TorvaneApi::IScriptingEventText* object)
{
    SerializeScriptText(loading, folder, *object);
}

void CFileSystemDatabaseSerializerInterface::SerializeScriptingFileText(const std::string& folder,
                                                                        TorvaneApi::IScriptingFileText* object)
{
    SerializeScriptText(loading, folder, *object);
}

}
