#ifndef ASHGRAVE_RECORDFILE_H
#define ASHGRAVE_RECORDFILE_H

// The game's rule files (the nine template lists and the eight settings
// files) share one layout and one way of reading and writing: a file is a
// run of closed INI sections named by a prefix and a number from 0 up
// ("[Template0]" ... "[/Template0]"), one section per record, whose pairs
// are the record's properties plus one key per list the record holds. A
// list's value is its entries, each followed by ";".
//
// Reading takes the sections from 0 upwards until the first one that is
// missing or has no pairs; writing numbers them from 0 without gaps, with
// the keys of a section in byte order (the writer's sorted map). A file's
// rules are a small table (its name, its section prefix, its list keys); one
// Load and one Save walk every file.

#include "game/ini/INIWriter.h"

#include <Core/Base.h>
#include <Core/INIReader.h>

#include <functional>
#include <string>
#include <vector>

namespace Ashgrave
{

/// One list-valued key of a record file and how its entries reach the record.
template <class Record>
struct SRecordListKey
{
    /// The key ("Loot", "Modifiers").
    const char* key;
    /// Adds one entry (the text between two ";", never empty) to the record.
    std::function<void(Record&, const std::string&)> add;
    /// The record's entries, in list order, as the file writes them (without ";").
    std::function<std::vector<std::string>(Record&)> entries;
};

/// The rules of one record file.
template <class Record>
struct SRecordFileRules
{
    /// The file's name in the templates folder ("Items.template").
    const char* fileName;
    /// The sections' name before the number ("Template", "Setting_scene_").
    const char* sectionPrefix;
    /// The keys whose values are lists, not properties.
    std::vector<SRecordListKey<Record>> listKeys;
};

namespace RecordFiles
{

/// The path of a file of the game's templates folder: the project
/// directory, then "\..\Common\Templates\" (inside the editor
/// "\Projects\Ashgrave\Common\Templates\"), then the name.
std::string TemplatesPath(const std::string& fileName);

/// The entries of a list value: the pieces each ended by ";", empty ones
/// skipped; text after the last ";" is dropped.
std::vector<std::string> SplitListValue(const std::string& value);
/// A list value: every entry followed by ";" (no entries: the empty text).
std::string JoinListValue(const std::vector<std::string>& entries);
/// A decimal integer read as the C library's atoi reads it: optional
/// blanks and sign, then digits as far as they go; 0 without digits.
int ReadDecimal(const std::string& text);

/// Sets the record's property `key` to `value`. A key that names no
/// property of the record, and a text that is no number for a number
/// property, give one Warning naming the file, the section and the key;
/// the text is kept as it is (a number property then reads 0). The empty
/// text, which a number property holds until something sets it, is no fault.
void SetRecordValue(Core::CBase& record, const std::string& key, const std::string& value, const std::string& file,
                    const std::string& section);
/// The record's properties, name to text, for a section of the file.
CINIWriter::Pairs RecordPairs(Core::CBase& record);
/// One Info line in the game log (nothing without a log).
void LogInfo(const std::string& text);
/// One Warning line in the game log (nothing without a log).
void LogWarning(const std::string& text);

/// Reads the file's sections 0, 1, 2... into records: `lookup` gives the
/// record of a section from the reader's pairs (null: the section is
/// skipped); a list key's entries go to its add, every other key to the
/// record's property of that name. Answers the number of sections read;
/// the game log names the file and that number, or says the file is
/// missing (the records keep what they hold).
template <class Record>
int Load(Core::CINIReader& reader, const SRecordFileRules<Record>& rules,
         const std::function<Record*(Core::CINIReader&)>& lookup)
{
    const std::string path = TemplatesPath(rules.fileName);
    reader.fileName = path;
    int sections = 0;
    for (;; ++sections)
    {
        reader.chapter = rules.sectionPrefix + std::to_string(sections);
        const int parsed = reader._ParseIniFile();
        if (parsed == Core::CINIReader::PARSE_FILE_NOT_FOUND && sections == 0)
        {
            LogInfo(std::string(rules.fileName) + " not found: its records keep their defaults");
            return 0;
        }
        if (reader._GetIniPairMapSize() == 0)
            break;
        if (Record* record = lookup(reader))
            for (unsigned int i = 0; i < reader._GetIniPairMapSize(); ++i)
            {
                const std::string key = reader._GetIniProperty(i);
                const std::string value = reader._GetIniValue(key);
                const SRecordListKey<Record>* list = nullptr;
                for (const SRecordListKey<Record>& each : rules.listKeys)
                    if (key == each.key)
                        list = &each;
                if (list == nullptr)
                    SetRecordValue(*record, key, value, rules.fileName, reader.chapter);
                else
                    for (const std::string& entry : SplitListValue(value))
                        list->add(*record, entry);
            }
        reader._ClearIniPairsMap();
    }
    reader._ClearIniPairsMap();
    LogInfo(std::string(rules.fileName) + ": " + std::to_string(sections) + " records read");
    return sections;
}

/// Writes the records (null entries skipped) as the file's sections 0, 1,
/// 2..., replacing the file in one piece. False, with an Error line and the
/// old file kept, when a text would break the layout (a line break) or the
/// file cannot be written.
template <class Record>
bool Save(CINIWriter& writer, const SRecordFileRules<Record>& rules, const std::vector<Record*>& records)
{
    writer.Open(TemplatesPath(rules.fileName));
    int sections = 0;
    for (Record* record : records)
    {
        if (record == nullptr)
            continue;
        CINIWriter::Pairs pairs = RecordPairs(*record);
        for (const SRecordListKey<Record>& list : rules.listKeys)
            pairs.emplace(list.key, JoinListValue(list.entries(*record)));
        writer.WriteSection(rules.sectionPrefix + std::to_string(sections++), std::move(pairs));
    }
    return writer.Save() == CINIWriter::RESULT_OK;
}

}

}

#endif
