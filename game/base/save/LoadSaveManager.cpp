#include "game/base/save/LoadSaveManager.h"

#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/save/SaveStream.h"

#include <Core/Log.h>
#include <Core/ValueGuard.h>
#include <Core/os/SafeFile.h>
#include <Core/os/SuppliedFile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Ashgrave
{

namespace
{

void WriteSaveLog(const std::string& text, int type)
{
    if (Core::ILog* log = GameLog())
        log->Write(text, type);
}

/// Renames `from` to `to` only when nothing stands at `to`: true when it moved.
bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a second name, then the first goes
    // (link() never replaces); a folder is renamed after a look.
    if (::link(from.c_str(), to.c_str()) == 0)
    {
        // Kept under the new name even when the old one cannot go.
        ::unlink(from.c_str());
        return true;
    }
    struct stat status;
    if (errno != EPERM || ::lstat(to.c_str(), &status) == 0 || errno != ENOENT)
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// Whether something (a file, a link, a folder, a FIFO) stands at `path`.
bool StandsThere(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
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
        // No file yet is a first start; anything else is named, and kept
        // from the next save.
        if (read != Core::Os::ESuppliedFile::Missing)
        {
            WriteSaveLog("Ashgrave - ' " + filePath + " ' is not read: " + Core::Os::SuppliedFileReason(read) +
                             "; nothing is loaded from it\n",
                         Core::LMT_WARNING);
            if (StandsThere(filePath))
                KeepAside(filePath, Core::Os::SuppliedFileReason(read));
        }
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
            // Chunks carry no length: a marker out of its place shows that
            // the chunk before it took more or fewer bytes than its writer
            // wrote, and nothing after it can be read.
            const std::size_t start = position;
            object->ReadChunkMarker();
            if (!damaged && position == start + CSaveStream::kMarkerSize &&
                std::memcmp(contents.data() + start, "chunk", CSaveStream::kMarkerSize) != 0)
                return RefuseLoad("its chunk " + std::to_string(index) + " does not start with its marker");
            headerRefusal.clear();
            ok = !damaged && object->Serialize(true);
        }
        else
        {
            object->WriteChunkMarker(object->GetChunkId());
            ok = object->Serialize(false);
        }
        if (!ok || damaged)
        {
            if (!load)
            {
                WriteSaveLog("Ashgrave - saving ' " + filePath + " ' stopped; the file keeps its previous contents\n",
                             Core::LMT_ERROR);
                Abandon();
                return false;
            }
            // One line says why the file is not loaded; a record that refused
            // a field has said which one in its own line before it.
            if (damaged)
                return RefuseLoad("it ends before its last field");
            if (object == this)
                return RefuseLoad(headerRefusal.empty() ? std::string("it does not match the objects it is loaded into")
                                                        : headerRefusal);
            return RefuseLoad("its chunk " + std::to_string(index) + " was refused");
        }
    }
    // Nothing follows the last chunk of a file this game wrote: more bytes
    // are a chunk written twice, or a file of other objects.
    if (load && BytesLeft() > 0)
        return RefuseLoad("it holds " + std::to_string(BytesLeft()) + " bytes after its last chunk");
    return Close();
}

void CLoadSaveManager::SetOwnChunkRefusal(const std::string& reason)
{
    if (headerRefusal.empty())
        headerRefusal = reason;
}

bool CLoadSaveManager::RefuseLoad(const std::string& reason)
{
    const std::string refused = path;
    Abandon();
    KeepAside(refused, reason);
    return false;
}

std::string CLoadSaveManager::KeepAside(const std::string& filePath, const std::string& reason)
{
    // Only a place inside the project is changed: a file whose folder leads
    // out of it stays as it is (and no save goes there either).
    const std::string folder = Core::Os::GetParentFolder(filePath);
    if (Core::Os::IsInsideProjectFolder(folder.empty() ? std::string(".") : folder))
        for (int copy = 1; copy <= kMostDamagedCopies; ++copy)
        {
            const std::string kept = filePath + kDamagedSuffix + (copy == 1 ? std::string() : std::to_string(copy));
            if (StandsThere(kept) || !RenameWithoutReplacing(filePath, kept))
                continue;
            // The move is the player's copy: it must survive a power loss too.
            Core::Os::SyncFolder(folder);
            heldPaths.erase(std::remove(heldPaths.begin(), heldPaths.end(), filePath), heldPaths.end());
            WriteSaveLog("Ashgrave - ' " + filePath + " ' cannot be loaded (" + reason + "); it is kept as ' " +
                             kept + " ', and the next save starts a new file\n",
                         Core::LMT_ERROR);
            return kept;
        }
    if (std::find(heldPaths.begin(), heldPaths.end(), filePath) == heldPaths.end())
        heldPaths.push_back(filePath);
    WriteSaveLog("Ashgrave - ' " + filePath + " ' cannot be loaded (" + reason +
                     ") and cannot be moved aside; no save overwrites it\n",
                 Core::LMT_ERROR);
    return std::string();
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
    // Every file so far is of the first version: another is damage.
    if (!ReadInt32(version) || !ReadInt32(count))
        return false;
    if (version != FloatBits(kFormatVersion))
    {
        SetOwnChunkRefusal("it does not match the objects it is loaded into: its header holds the format version " +
                           Core::ValueGuard::NumberText(BitsFloat(version)) + ", not " +
                           Core::ValueGuard::NumberText(kFormatVersion));
        return false;
    }
    if (count != static_cast<int>(objects.size()))
    {
        SetOwnChunkRefusal("it does not match the objects it is loaded into: its header holds " +
                           std::to_string(count) + " chunks for " + std::to_string(objects.size()) + " objects");
        return false;
    }
    return true;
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
    // A save is a file the engine writes in the project: a folder that
    // leads out of it (a link) takes none.
    if (!Core::Os::IsInsideProjectFolder(path))
    {
        WriteSaveLog("Ashgrave - ' " + path + " ' is not written: it is outside the project folder\n",
                     Core::LMT_ERROR);
        return false;
    }
    // A kept file someone has since moved away holds its place no longer.
    const auto held = std::find(heldPaths.begin(), heldPaths.end(), path);
    if (held != heldPaths.end() && !StandsThere(path))
        heldPaths.erase(held);
    else if (held != heldPaths.end())
    {
        WriteSaveLog("Ashgrave - ' " + path + " ' is not written: the file there could not be loaded and is kept\n",
                     Core::LMT_ERROR);
        return false;
    }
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
