#ifndef ASHGRAVE_SERIALIZABLEINTERFACE_H
#define ASHGRAVE_SERIALIZABLEINTERFACE_H

// The base of every object the game saves: a savable object registers with
// one load/save manager, which visits it with a stream while its file is
// open; the object writes or reads its own fields through the primitives
// here, in fixed widths, little-endian.

#include <cstddef>
#include <memory>
#include <string>

namespace Ashgrave
{

class CLoadSaveManager;
class CSaveStream;

/// A savable object: one chunk of a save file.
class CSerializableInterface
{
public:
    /// Bytes of a Text32 field.
    static constexpr std::size_t kText32 = 32;
    /// Bytes of a Text128 field.
    static constexpr std::size_t kText128 = 128;
    /// Bytes of a Text1024 field.
    static constexpr std::size_t kText1024 = 1024;

    CSerializableInterface();
    CSerializableInterface(const CSerializableInterface&) = delete;
    CSerializableInterface& operator=(const CSerializableInterface&) = delete;
    /// Leaves its manager, if it still has one, and releases the stream.
    virtual ~CSerializableInterface();

    /// Reads the five marker bytes of the object's chunk and drops them.
    virtual void ReadChunkMarker();
    /// Writes the five marker bytes; the identifier is not stored.
    virtual void WriteChunkMarker(int chunkId);
    /// Always 0.
    virtual int ReservedQueryA() { return 0; }
    /// Always 0.
    virtual int ReservedQueryB() { return 0; }
    /// The identifier handed to WriteChunkMarker; always 0.
    virtual int GetChunkId() { return 0; }
    /// Reads (load) or writes the object's fields; false stops the file.
    virtual bool Serialize(bool load);
    /// Drops the stream while the object has a manager.
    virtual void ReleaseStream();

    /// The manager the object is registered with; null when none.
    CLoadSaveManager* GetOwner() const { return owner; }
    /// The object's stream; null while it is not registered.
    CSaveStream* GetStream() const { return stream.get(); }

    /// Reads four bytes into `value`; false (value unchanged) when they are not all there.
    bool ReadInt32(int& value);
    /// Writes four bytes; a float goes as its bit pattern (FloatBits).
    bool WriteInt32(int value);
    /// Reads one byte: true for any byte but 0.
    bool ReadBool(bool& value);
    /// Writes the value's lowest byte.
    bool WriteBool(int value);
    /// Reads a Text32 into a buffer of at least 32 bytes, zero-terminated.
    bool ReadText32(char* buffer) { return ReadText(buffer, kText32); }
    /// Writes at most 31 characters of `text` as a Text32.
    bool WriteText32(const char* text) { return WriteText(text, kText32); }
    /// Reads a Text128 into a buffer of at least 128 bytes, zero-terminated.
    bool ReadText128(char* buffer) { return ReadText(buffer, kText128); }
    /// Writes at most 127 characters of `text` as a Text128.
    bool WriteText128(const char* text) { return WriteText(text, kText128); }
    /// Reads a Text128 into `text`; unchanged when the field is not all there.
    bool ReadText128(std::string& text);
    /// Writes at most 127 characters of `text` as a Text128.
    bool WriteText128(const std::string& text) { return WriteText(text.c_str(), kText128); }
    /// Reads a Text1024 into a buffer of at least 1024 bytes, zero-terminated.
    bool ReadText1024(char* buffer) { return ReadText(buffer, kText1024); }
    /// Writes at most 1023 characters of `text` as a Text1024.
    bool WriteText1024(const char* text) { return WriteText(text, kText1024); }
    /// Reads `count` raw bytes; false (buffer unchanged) when they are not all there.
    bool ReadBytes(void* buffer, std::size_t count);
    /// Writes `count` raw bytes.
    bool WriteBytes(const void* buffer, std::size_t count);
    /// Bytes of the file being read still ahead of the next field; 0
    /// without a stream or while nothing is being read.
    std::size_t BytesLeft() const;

    /// The bit pattern of a float, as WriteInt32 stores it.
    static int FloatBits(float value);
    /// The float of a bit pattern ReadInt32 read.
    static float BitsFloat(int bits);

private:
    friend class CLoadSaveManager;

    bool ReadText(char* buffer, std::size_t width);
    bool WriteText(const char* text, std::size_t width);

    std::unique_ptr<CSaveStream> stream;   ///< present only while registered
    CLoadSaveManager* owner = nullptr;     ///< not owned
};

}

#endif
