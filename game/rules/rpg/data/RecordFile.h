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
// missing or has no pairs (the file is read once, whole); writing numbers
// them from 0 without gaps, with the keys of a section in byte order (the
// writer's sorted map). A file's rules are a small table (its name, its
// section prefix, its list keys); one Load and one Save walk every file.

#include "game/base/ini/INIWriter.h"

#include <Core/Base.h>
#include <Core/INIReader.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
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
/// property of the record is skipped, and a number property takes only a
/// number of its kind: a whole integer (no "1e308", no "abc") in the range of
/// its type, not below 0 for an unsigned property or a count (IsCountKey), a
/// finite real number in range for a float. Any other text is refused: the
/// property keeps what it holds and one Warning names the file, the section,
/// the key, the text and the value kept. The empty text, which a number
/// property holds until something sets it, is no fault.
void SetRecordValue(Core::CBase& record, const std::string& key, const std::string& value, const std::string& file,
                    const std::string& section);
/// True for the integer keys that count things ("Nr_enemies",
/// "Max_nr_enemies", "Ammunition_capacity", "Credits_ammount"), which cannot
/// be negative.
bool IsCountKey(const std::string& key);
/// One Warning for a record whose sections gave no value to some of its
/// properties (`given` holds the keys they did give, list keys aside): it
/// names the file, the record's first section, the keys and the values they
/// keep. Nothing when every property was given.
void ReportMissingKeys(Core::CBase& record, const std::set<std::string>& given, const std::string& file,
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
/// record's property of that name. The file is read once, whole. Answers
/// the number of sections read; the game log names the file and that
/// number, or says why the file is not read (missing, a FIFO, a link out of
/// the project...: the records keep what they hold), and gives one Warning
/// per damage the reader saw and per record missing some of its keys.
template <class Record>
int Load(Core::CINIReader& reader, const SRecordFileRules<Record>& rules,
         const std::function<Record*(Core::CINIReader&)>& lookup)
{
    reader.fileName = TemplatesPath(rules.fileName);
    reader._ClearIniPairsMap();
    std::vector<Core::CINIReader::SSection> sections;
    if (reader.ParseIniFileSections(sections) != Core::CINIReader::PARSE_OK)
    {
        // Nothing there is a project without that list, unless the templates
        // folder itself leads out of the project (a link to /etc).
        const bool absent = reader.refusal == Core::Os::ESuppliedFile::Missing;
        const bool missing = absent && Core::Os::IsInsideProjectFolder(reader.fileName);
        const std::string why = absent && !missing ? "Cannot open the file '" + reader.fileName + "': " +
                                                         Core::Os::SuppliedFileReason(Core::Os::ESuppliedFile::Outside)
                                                   : reader.lastError;
        const std::string text = std::string(rules.fileName) + (missing ? " not found" : " is not read") + " (" + why +
                                 "): its records keep their defaults";
        missing ? LogInfo(text) : LogWarning(text);
        return 0;
    }
    for (const std::string& warning : reader.warnings)
        LogWarning(warning);

    // The first section of each name, as a search by name finds it.
    std::unordered_map<std::string, std::size_t> firstOfName;
    for (std::size_t i = 0; i < sections.size(); ++i)
        firstOfName.emplace(sections[i].name, i);

    std::vector<std::pair<Record*, std::string>> records; // in first-section order
    std::unordered_map<Record*, std::set<std::string>> given;
    int count = 0;
    for (;; ++count)
    {
        reader.chapter = rules.sectionPrefix + std::to_string(count);
        const auto found = firstOfName.find(reader.chapter);
        if (found == firstOfName.end() || sections[found->second].pairs.empty())
            break;
        reader.iniPairs = sections[found->second].pairs;
        Record* record = lookup(reader);
        if (record == nullptr)
            continue;
        auto [keys, added] = given.emplace(record, std::set<std::string>());
        if (added)
            records.emplace_back(record, reader.chapter);
        for (const Core::CIniPairs::value_type& pair : reader.iniPairs)
        {
            const SRecordListKey<Record>* list = nullptr;
            for (const SRecordListKey<Record>& each : rules.listKeys)
                if (pair.first == each.key)
                    list = &each;
            if (list == nullptr)
            {
                keys->second.insert(pair.first);
                SetRecordValue(*record, pair.first, pair.second, rules.fileName, reader.chapter);
            }
            else
                for (const std::string& entry : SplitListValue(pair.second))
                    list->add(*record, entry);
        }
    }
    reader._ClearIniPairsMap();
    for (const auto& [record, section] : records)
        ReportMissingKeys(*record, given[record], rules.fileName, section);
    LogInfo(std::string(rules.fileName) + ": " + std::to_string(count) + " records read");
    return count;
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
