#include "game/base/save/LoadSaveManager.h"

#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/save/SaveStream.h"

#include <Core/Log.h>
#include <Core/os/SafeFile.h>
#include <Core/os/SuppliedFile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Ashgrave
{

namespace
{

void WriteSaveLog(const std::string& text, int type)
{
    if (Core::ILog* log = GameLog())
        log->Write(text, type);
}

}

CLoadSaveManager::CLoadSaveManager() = default;

CLoadSaveManager::~CLoadSaveManager()
{
    Abandon();
    ReleaseAll();
    ReleaseStream();
}

bool CLoadSaveManager::OpenForRead(const std::string& filePath)
{
    Abandon();
    // Through the opener: a FIFO in the file's place would otherwise hold
    // the game's thread, a link could lead out of the project.
    std::string bytes;
    const Core::Os::ESuppliedFile read = Core::Os::ReadSuppliedFile(filePath, bytes);
    if (read != Core::Os::ESuppliedFile::Read)
    {
        // No file yet is a first start; anything else is named.
        if (read != Core::Os::ESuppliedFile::Missing)
            WriteSaveLog("Ashgrave - ' " + filePath + " ' is not read: " + Core::Os::SuppliedFileReason(read) +
                             "; nothing is loaded from it\n",
                         Core::LMT_WARNING);
        return false;
    }
    contents = std::move(bytes);
    path = filePath;
    openFile = EOpenFile::Reading;
    return true;
}

bool CLoadSaveManager::OpenForWrite(const std::string& filePath)
{
    Abandon();
    path = filePath;
    openFile = EOpenFile::Writing;
    return true;
}

bool CLoadSaveManager::Close()
{
    const bool landed = openFile != EOpenFile::Writing || Commit();
    Abandon();
    return landed;
}

bool CLoadSaveManager::Read(void* buffer, std::size_t count)
{
    // Once a field came up short, nothing after it lines up with its writer.
    if (openFile != EOpenFile::Reading || damaged || count > contents.size() - position)
    {
        damaged = true;
        return false;
    }
    std::memcpy(buffer, contents.data() + position, count);
    position += count;
    return true;
}

bool CLoadSaveManager::WriteGrowing(const void* buffer, std::size_t count)
{
    if (openFile != EOpenFile::Writing)
        return false;
    // Growing clears every new byte: the room takes the memory it already
    // holds before asking for more, and then twice what it had.
    contents.resize(std::max({ contents.capacity(), contents.size() * 2, written + count, kFirstRoom }));
    std::memcpy(&contents[written], buffer, count);
    written += count;
    return true;
}

bool CLoadSaveManager::SerializeFile(const std::string& filePath, bool load)
{
    if (!(load ? OpenForRead(filePath) : OpenForWrite(filePath)))
        return false;
    // Counted again at every step: an object may leave the list while it is visited.
    for (std::size_t index = 0; index < objects.size(); ++index)
    {
        CSerializableInterface* object = objects[index];
        bool ok = false;
        if (load)
        {
            object->ReadChunkMarker();
            ok = !damaged && object->Serialize(true);
        }
        else
        {
            object->WriteChunkMarker(object->GetChunkId());
            ok = object->Serialize(false);
        }
        if (!ok || damaged)
        {
            if (damaged)
                WriteSaveLog("Ashgrave - ' " + filePath + " ' ends before its last field; the load stops\n",
                             Core::LMT_ERROR);
            else if (load)
                WriteSaveLog("Ashgrave - ' " + filePath + " ' does not match the objects it is loaded into\n",
                             Core::LMT_WARNING);
            else
                WriteSaveLog("Ashgrave - saving ' " + filePath + " ' stopped; the file keeps its previous contents\n",
                             Core::LMT_ERROR);
            Abandon();
            return false;
        }
    }
    return Close();
}

bool CLoadSaveManager::Serialize(bool load)
{
    if (!load)
    {
        WriteInt32(FloatBits(kFormatVersion));
        return WriteInt32(static_cast<int>(objects.size()));
    }
    int version = 0;
    int count = -1;
    // The version is not compared: every file so far is of the first one.
    ReadInt32(version);
    return ReadInt32(count) && count == static_cast<int>(objects.size());
}

void CLoadSaveManager::RegisterObject(CSerializableInterface* object)
{
    if (object == nullptr || IsInEditor())
        return;
    if (std::find(objects.begin(), objects.end(), object) != objects.end())
        return;
    // An object moves from another manager rather than sitting in two lists.
    if (object->owner != nullptr)
        object->owner->UnregisterObject(object);
    objects.push_back(object);
    object->owner = this;
    object->stream = std::make_unique<CSaveStream>(*this);
}

void CLoadSaveManager::UnregisterObject(CSerializableInterface* object)
{
    const auto found = std::find(objects.begin(), objects.end(), object);
    if (found == objects.end())
        return;
    object->ReleaseStream();
    object->owner = nullptr;
    objects.erase(found);
}

void CLoadSaveManager::RegisterSelf() { RegisterObject(this); }

void CLoadSaveManager::UnregisterSelf() { UnregisterObject(this); }

void CLoadSaveManager::ReleaseAll()
{
    for (CSerializableInterface* object : objects)
    {
        object->ReleaseStream();
        object->owner = nullptr;
    }
    objects.clear();
}

bool CLoadSaveManager::IsInEditor() const { return ProjectPlace().IsEditorMode(); }

void CLoadSaveManager::Abandon()
{
    openFile = EOpenFile::None;
    // The bytes stay as room the next save writes over: emptied, they would
    // have to be grown, and so cleared, again at every save.
    position = 0;
    written = 0;
    damaged = false;
}

bool CLoadSaveManager::Commit()
{
    contents.resize(written);
    bool inPlace = false;
    if (Core::Os::WriteFileAtomically(path, contents, &inPlace))
        return true;
    // Only the folder's sync failed: the new contents are there, and saying
    // otherwise would send the player looking for a save that is gone.
    if (inPlace)
        WriteSaveLog("Ashgrave - ' " + path + " ' was written, but its folder could not be synced to disk\n",
                     Core::LMT_ERROR);
    else
        WriteSaveLog("Ashgrave - writing ' " + path + " ' failed; the file keeps its previous contents\n",
                     Core::LMT_ERROR);
    return false;
}

}
