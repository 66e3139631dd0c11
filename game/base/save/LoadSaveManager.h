#ifndef ASHGRAVE_LOADSAVEMANAGER_H
#define ASHGRAVE_LOADSAVEMANAGER_H

// The objects of one save file, written to and read from one chunked file:
// one chunk per registered object, in registration order. A save builds the
// whole file in memory and puts it in place with one atomic write, so a
// save that fails half-way leaves the previous file as it was; a load reads
// the whole file first and counts every byte a field takes, so a file that
// ends early fails the load instead of leaving fields half-read.
//
// A file the player may have changed is checked as it is read: each chunk
// must start with its marker, the header must carry the format version and
// the number of objects, each object refuses what its own fields cannot
// hold, and nothing may follow the last chunk. A file that stands in the
// save's place but cannot be loaded (damaged, cut, a FIFO or a folder) is
// the player's only copy: it is moved aside as "<name>.damaged" (then
// "<name>.damaged2", ...) with one line giving the reason, so the next save
// starts a new file instead of overwriting it. One that cannot be moved
// aside holds its place: saves to that path are refused while it stands.
// Saves are written only inside the project folder (Core::Os), like every
// file the engine writes there: a save folder that is a link out of the
// project is refused.

#include "game/base/save/SerializableInterface.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace Ashgrave
{

/// The registered objects of one save file, and that file while it is open.
class CLoadSaveManager : public CSerializableInterface
{
public:
    /// The format version every header carries.
    static constexpr float kFormatVersion = 0.1f;

    CLoadSaveManager();
    /// Drops any open file, releases every object, then its own stream.
    ~CLoadSaveManager() override;

    /// The suffix a file that cannot be loaded is kept under, beside its place.
    static constexpr const char* kDamagedSuffix = ".damaged";
    /// The most numbered copies of one path kept aside (".damaged" .. ".damaged<N>").
    static constexpr int kMostDamagedCopies = 100;

    /// Reads the whole file for a load through the supplied-file opener;
    /// false when it cannot be opened, with a Warning when something other
    /// than nothing stands there (a FIFO, a folder, a link out), which is
    /// then kept aside.
    bool OpenForRead(const std::string& path);
    /// Starts building a file for `path` in memory.
    bool OpenForWrite(const std::string& path);
    /// Ends the open file: a file being built is written in place atomically
    /// (false, with an Error line and the old file kept, when that fails).
    bool Close();
    /// Reads `count` bytes at the file's position; false, the buffer
    /// unchanged, when fewer are left (the file then counts as damaged).
    bool Read(void* buffer, std::size_t count);
    /// Bytes of the file being read still after its position; 0 when no
    /// file is being read. A reader bounds a count it found in the file by
    /// it before it allocates for the count.
    std::size_t BytesLeft() const { return openFile == EOpenFile::Reading ? contents.size() - position : 0; }
    /// Appends `count` bytes to the file being built.
    bool Write(const void* buffer, std::size_t count)
    {
        // Inline for a field that fits the room: a save writes its fields
        // by the ten thousand, mostly four bytes each.
        if (openFile != EOpenFile::Writing || count > contents.size() - written)
            return WriteGrowing(buffer, count);
        std::memcpy(&contents[written], buffer, count);
        written += count;
        return true;
    }

    /// Loads (true) or saves every registered object; true when each was
    /// visited. A load that fails on a file that is there keeps that file
    /// aside (KeepAside), with a line naming the reason.
    bool SerializeFile(const std::string& path, bool load);
    /// Moves the file at `path` aside as "<path>.damaged" (or the first free
    /// numbered name), never over another file, and logs `reason` with the
    /// name it is kept under; the path it is kept under, or "" when it could
    /// not be moved (then saves to `path` are refused while it stands).
    std::string KeepAside(const std::string& path, const std::string& reason);
    /// The header chunk: the version and the number of registered objects.
    bool Serialize(bool load) override;

    /// Appends `object` once and gives it a stream; nothing inside the editor.
    void RegisterObject(CSerializableInterface* object);
    /// Takes `object` out of the list, keeping the others' order.
    void UnregisterObject(CSerializableInterface* object);
    /// Registers the manager itself (its header chunk), by the same rules.
    void RegisterSelf();
    /// Takes the manager out of its own list.
    void UnregisterSelf();
    /// Releases every registered object and empties the list.
    void ReleaseAll();

    /// The registered objects, in registration order.
    const std::vector<CSerializableInterface*>& GetObjects() const { return objects; }

protected:
    /// True while the game runs inside the editor (nothing gets registered).
    virtual bool IsInEditor() const;
    /// While the manager's own chunk is read: why it is refused, as the
    /// line that keeps the file aside gives it ("it holds 0 profiles"); the
    /// first reason given stays.
    void SetOwnChunkRefusal(const std::string& reason);

private:
    /// Room a file being built starts with.
    static constexpr std::size_t kFirstRoom = 4096;

    enum class EOpenFile
    {
        None,
        Reading,
        Writing
    };

    /// Write for a field that does not fit the room (or no file being built).
    bool WriteGrowing(const void* buffer, std::size_t count);
    /// Forgets the open file without writing anything.
    void Abandon();
    /// Ends a load that failed for `reason`: the file is kept aside.
    bool RefuseLoad(const std::string& reason);
    /// Writes the built file in place; false, logged, when it did not land.
    bool Commit();

    EOpenFile openFile = EOpenFile::None;
    std::string path;                 ///< the open file's path
    std::string contents;             ///< the file read, or room whose first `written` bytes are the file built
    std::size_t position = 0;         ///< next byte to read
    std::size_t written = 0;          ///< bytes of the file being built
    bool damaged = false;             ///< a read found fewer bytes than it needed
    std::string headerRefusal;        ///< why the manager's own chunk was refused; empty when it was not
    std::vector<std::string> heldPaths;   ///< files that could not be moved aside: not written over
    std::vector<CSerializableInterface*> objects;   ///< not owned
};

}

#endif
