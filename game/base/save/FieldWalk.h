#ifndef ASHGRAVE_SAVE_FIELDWALK_H
#define ASHGRAVE_SAVE_FIELDWALK_H

// One walk over a record's fields that both writes and reads them: each
// record lists its fields once, in order, and the walk's direction decides
// whether a field goes out to the stream or comes in from it. The character
// and item records, the party save record and the quest and journal records
// build on it.

#include "game/base/save/SerializableInterface.h"

#include <Core/ValueGuard.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

namespace Ashgrave
{

/// A float as a whole number; a value no int holds saturates, NaN gives 0.
inline int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// Reads and writes the fields of one block or item in turn; the first
/// field that fails makes every later one a no-op, so a caller checks once.
/// A field read from a file the player may have changed is checked as it
/// arrives: a real that is not a finite number refuses the walk, naming the
/// field, and the walk keeps why.
class CFieldWalk
{
public:
    /// A walk over that stream.
    explicit CFieldWalk(CSerializableInterface& theStream) : stream(theStream) {}

    /// A 4-byte integer.
    void Int(int& value, bool load)
    {
        if (ok)
            ok = load ? stream.ReadInt32(value) : stream.WriteInt32(value);
    }
    /// A float, as its 4 bytes; on reading, one that is not a finite number
    /// (NaN, an infinity) refuses the walk, naming `field`, and leaves
    /// `value` as it was.
    void Float(float& value, bool load, const char* field)
    {
        int bits = CSerializableInterface::FloatBits(value);
        Int(bits, load);
        if (!ok || !load)
            return;
        const float read = CSerializableInterface::BitsFloat(bits);
        if (CheckReal(read, field))
            value = read;
    }
    /// A float, as its 4 bytes, taken as it is: for a value its reader
    /// checks where it is applied.
    void UncheckedFloat(float& value, bool load)
    {
        int bits = CSerializableInterface::FloatBits(value);
        Int(bits, load);
        if (ok && load)
            value = CSerializableInterface::BitsFloat(bits);
    }
    /// A float that older records hold as an int; a float is checked as Float checks it.
    void FloatOrInt(float& value, bool asInt, bool load, const char* field)
    {
        if (!asInt)
            return Float(value, load, field);
        int whole = TruncateToInt(value);
        Int(whole, load);
        if (ok && load)
            value = static_cast<float>(whole);
    }
    /// A float saved as a whole number, truncated.
    void TruncatedFloat(float& value, bool load)
    {
        int whole = TruncateToInt(value);
        Int(whole, load);
        if (ok && load)
            value = static_cast<float>(whole);
    }
    /// A 1-byte flag.
    void Bool(bool& value, bool load)
    {
        if (ok)
            ok = load ? stream.ReadBool(value) : stream.WriteBool(value ? 1 : 0);
    }
    /// A text in a 32-byte field.
    void Text32(std::string& text, bool load)
    {
        if (!ok)
            return;
        if (!load)
        {
            ok = stream.WriteText32(text.c_str());
            return;
        }
        char buffer[CSerializableInterface::kText32];
        ok = stream.ReadText32(buffer);
        if (ok)
            text = buffer;
    }
    /// A text in a 128-byte field.
    void Text128(std::string& text, bool load)
    {
        if (ok)
            ok = load ? stream.ReadText128(text) : stream.WriteText128(text);
    }

    /// Names the entry of a list whose fields come next ("skills", 3: a
    /// refused field reads "skills[3].experience"); a null name ends it.
    void Entry(const char* name, std::size_t index = 0)
    {
        entryName = name;
        entryIndex = index;
    }
    /// Names the part of a record this walk reads ("items[3]"): its fields
    /// are named below it.
    void SetPart(std::string name) { part = std::move(name); }
    /// The name a refusal gives `field`: below the part and the entry
    /// walked, when there are.
    std::string FieldName(const char* field) const
    {
        std::string name = part.empty() ? std::string() : part + ".";
        if (entryName != nullptr)
            name += std::string(entryName) + "[" + std::to_string(entryIndex) + "].";
        return name + field;
    }
    /// True when `value`, read for `field`, passes the shared value guard
    /// (a finite number); otherwise refuses the walk with the guard's reason.
    bool CheckReal(double value, const char* field)
    {
        // The name is built only for a refusal: a save reads its reals by the thousand.
        try
        {
            Core::ValueGuard::CheckFinite(value, [this, field] { return FieldName(field); });
            return true;
        }
        catch (const Core::ValueGuard::CValueRefusal& guarded)
        {
            Refuse("holds " + Core::ValueGuard::NumberText(value) + " in its field ' " + FieldName(field) +
                   " ', which " + guarded.GetReason());
            return false;
        }
    }
    /// Fails the walk and keeps why (the first reason stays).
    void Refuse(const std::string& why)
    {
        if (ok || refusal.empty())
            refusal = why;
        ok = false;
    }
    /// Fails the walk with the refusal of a walk of a part (an item, a
    /// block) it handed the stream to; nothing when that part passed.
    void TakeRefusal(const CFieldWalk& inner)
    {
        if (!inner.ok)
            Refuse(inner.refusal);
    }

    bool ok = true;        ///< false from the first field that failed
    std::string refusal;   ///< why the walk was refused; empty when the file ended or a write failed

protected:
    CSerializableInterface& stream;

private:
    std::string part;                  ///< the part of a record walked; empty: the whole record
    const char* entryName = nullptr;   ///< the list entry walked; null: none
    std::size_t entryIndex = 0;        ///< its index in its list
};

/// A walk over a record read from a file the player may have changed: a
/// count or a text length the bytes left cannot hold refuses the record
/// before anything is taken, and the walk keeps why.
class CCheckedFieldWalk : public CFieldWalk
{
public:
    using CFieldWalk::CFieldWalk;

    /// The count of a list whose entries take at least `entryBytes` each;
    /// on reading, a count below 0 or more than the bytes left can hold
    /// refuses the record. On writing, `count` is written as it is.
    void Count(int& count, std::size_t entryBytes, const char* what, bool load)
    {
        Int(count, load);
        if (!ok || !load)
            return;
        if (count < 0 || static_cast<std::size_t>(count) > stream.BytesLeft() / entryBytes)
            Refuse("holds " + std::to_string(count) + " " + what + " with " + std::to_string(stream.BytesLeft()) +
                   " bytes left");
    }
    /// An int length, then that many bytes of text; a length below 0 or past
    /// the end of the file refuses the record. With `endAtZero` a read text
    /// ends at its first zero byte.
    void CountedText(std::string& text, bool load, bool endAtZero = false)
    {
        int length = static_cast<int>(text.size());
        Int(length, load);
        if (!ok)
            return;
        if (!load)
        {
            ok = text.empty() || stream.WriteBytes(text.data(), text.size());
            return;
        }
        if (length < 0 || static_cast<std::size_t>(length) > stream.BytesLeft())
            return Refuse("holds a text length of " + std::to_string(length) + " with " +
                          std::to_string(stream.BytesLeft()) + " bytes left");
        std::string read(static_cast<std::size_t>(length), '\0');
        ok = length == 0 || stream.ReadBytes(&read[0], read.size());
        if (ok)
            text = endAtZero ? std::string(read.c_str()) : std::move(read);
    }
};

}

#endif
