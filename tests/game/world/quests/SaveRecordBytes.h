#ifndef TESTS_GAME_SAVERECORDBYTES_H
#define TESTS_GAME_SAVERECORDBYTES_H

// The bytes of save records as their layout gives them, for tests that
// compare a record with what a game writes or hand a game a record of an
// older version; and a save file around one record: a save manager that
// writes the record's chunk followed by an end mark, whose chunk a load
// reads back only when the record before it took exactly its own bytes.

#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SerializableInterface.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace SaveRecordBytes
{

/// A 4-byte little-endian int.
inline std::string Int(int value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFF);
    return bytes;
}

/// A float as its 4 bytes.
inline std::string Float(float value) { return Int(Ashgrave::CSerializableInterface::FloatBits(value)); }

/// A 1-byte flag.
inline std::string Bool(bool value) { return std::string(1, value ? '\x01' : '\0'); }

/// A text field of `width` bytes: the text, then zeros.
inline std::string Field(const std::string& text, std::size_t width)
{
    EXPECT_LT(text.size(), width) << "a fixture's text must fit its field";
    return text + std::string(width - text.size(), '\0');
}

inline std::string Text128(const std::string& text) { return Field(text, 128); }
inline std::string Text1024(const std::string& text) { return Field(text, 1024); }

/// A text's length, then its bytes.
inline std::string Counted(const std::string& text) { return Int(static_cast<int>(text.size())) + text; }

/// The chunk that follows the record under test: it reads back only where
/// the record's writer put it.
class CEndMark : public Ashgrave::CSerializableInterface
{
public:
    static constexpr int kMark = 0x5EA1ED;

    bool Serialize(bool load) override
    {
        int mark = kMark;
        if (!load)
            return WriteInt32(mark);
        return ReadInt32(mark) && mark == kMark;
    }
};

/// The marker every chunk starts with.
const std::string kChunk = "chunk";

/// A save file in a test's folder holding one record and the end mark.
class CRecordFile
{
public:
    /// A file in the folder `theFolder` names when the file is used (a test's
    /// folder is made after its members), of the records registered with `theSaves`.
    CRecordFile(Ashgrave::CLoadSaveManager& theSaves, const std::string& theFolder) : saves(theSaves), folder(theFolder)
    {
    }

    /// Registers the end mark after the records the manager holds.
    void MarkEnd() { saves.RegisterObject(&end); }

    /// The record's bytes as a save writes them; empty when the save failed.
    std::string Save()
    {
        const std::string path = folder + "/saved.sav";
        if (!saves.SerializeFile(path, false))
            return std::string();
        const std::string file = TestSupport::ReadFile(path);
        const std::string tail = kChunk + Int(CEndMark::kMark);
        EXPECT_EQ(0u, file.compare(0, kChunk.size(), kChunk));
        EXPECT_EQ(0u, file.compare(file.size() - tail.size(), tail.size(), tail)) << "the end mark follows the record";
        return file.substr(kChunk.size(), file.size() - kChunk.size() - tail.size());
    }
    /// Loads a file of the record's bytes and the end mark; whether every chunk loaded.
    bool Load(const std::string& record)
    {
        const std::string path = folder + "/loaded.sav";
        TestSupport::WriteFile(path, kChunk + record + kChunk + Int(CEndMark::kMark));
        return saves.SerializeFile(path, true);
    }

private:
    Ashgrave::CLoadSaveManager& saves;
    const std::string& folder;
    CEndMark end;
};

}

#endif
