#include "game/base/save/SerializableInterface.h"

#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SaveStream.h"

#include <cstdint>
#include <cstring>

namespace Ashgrave
{

namespace
{

/// WriteBytes for the typed fields here: called by its exported name, each
/// field would take a call the compiler may not fold into its caller.
bool PutBytes(CSaveStream* stream, const void* buffer, std::size_t count)
{
    return stream != nullptr && stream->Write(buffer, count);
}

}

CSerializableInterface::CSerializableInterface() = default;

CSerializableInterface::~CSerializableInterface()
{
    // An object that goes while still registered must not stay in its
    // manager's list: the manager would visit freed memory at its next save.
    if (owner != nullptr && owner != this)
        owner->UnregisterObject(this);
    stream.reset();
}

void CSerializableInterface::ReadChunkMarker()
{
    if (stream)
        stream->ReadChunkMarker();
}

void CSerializableInterface::WriteChunkMarker(int)
{
    if (stream)
        stream->WriteChunkMarker();
}

bool CSerializableInterface::Serialize(bool) { return true; }

void CSerializableInterface::ReleaseStream()
{
    if (owner != nullptr)
        stream.reset();
}

bool CSerializableInterface::ReadInt32(int& value)
{
    unsigned char bytes[4];
    if (!ReadBytes(bytes, sizeof(bytes)))
        return false;
    const uint32_t bits = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                          uint32_t(bytes[3]) << 24;
    value = static_cast<int>(static_cast<int32_t>(bits));
    return true;
}

bool CSerializableInterface::WriteInt32(int value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    const unsigned char bytes[4] = { static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                     static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24) };
    return PutBytes(stream.get(), bytes, sizeof(bytes));
}

bool CSerializableInterface::ReadBool(bool& value)
{
    unsigned char byte = 0;
    if (!ReadBytes(&byte, 1))
        return false;
    value = byte != 0;
    return true;
}

bool CSerializableInterface::WriteBool(int value)
{
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    return PutBytes(stream.get(), &byte, 1);
}

bool CSerializableInterface::ReadText128(std::string& text)
{
    char buffer[kText128];
    if (!ReadText(buffer, kText128))
        return false;
    text = buffer;
    return true;
}

bool CSerializableInterface::ReadBytes(void* buffer, std::size_t count)
{
    return stream && stream->Read(buffer, count);
}

bool CSerializableInterface::WriteBytes(const void* buffer, std::size_t count)
{
    return PutBytes(stream.get(), buffer, count);
}

std::size_t CSerializableInterface::BytesLeft() const { return stream ? stream->BytesLeft() : 0; }

int CSerializableInterface::FloatBits(float value)
{
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

float CSerializableInterface::BitsFloat(int bits)
{
    const int32_t pattern = static_cast<int32_t>(bits);
    float value = 0.0f;
    std::memcpy(&value, &pattern, sizeof(value));
    return value;
}

bool CSerializableInterface::ReadText(char* buffer, std::size_t width)
{
    // The field lands in a copy first: a field cut short by the end of the
    // file leaves the caller's text as it was.
    char field[kText1024];
    if (!ReadBytes(field, width))
        return false;
    // A field without its zero byte still gives at most width - 1 characters.
    field[width - 1] = '\0';
    std::memcpy(buffer, field, std::strlen(field) + 1);
    return true;
}

bool CSerializableInterface::WriteText(const char* text, std::size_t width)
{
    // The characters and the zero filler go to the stream as they are:
    // building the field in a copy first moved every text byte twice.
    static const char filler[kText1024] = {};
    const std::size_t length = text != nullptr ? strnlen(text, width - 1) : 0;
    return (length == 0 || PutBytes(stream.get(), text, length)) && PutBytes(stream.get(), filler, width - length);
}

}
