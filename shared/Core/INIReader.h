#ifndef CORE_INIREADER_H
#define CORE_INIREADER_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <Core/NameIndex.h>
#include <Core/os/SuppliedFile.h>

namespace Core
{

/// Key/value pairs in the order they were first added, with a hashed
/// look-up by key. Configuration sections are applied in the order the file
/// gives them (resource locations: the first folder holding a file wins), so
/// the pairs cannot live in a map sorted by key.
///
/// Adding a key that is already there replaces its value and keeps its
/// place. Walks give the pairs as `first` (key) and `second` (value).
class CIniPairs
{
public:
    /// One pair: key (first) and value (second).
    typedef std::pair<std::string, std::string> value_type;
    /// Walks the pairs in the order added.
    typedef std::vector<value_type>::const_iterator const_iterator;

    /// No pair.
    CIniPairs() = default;
    /// The pairs in the given order; a repeated key keeps its first place
    /// and its last value.
    CIniPairs(std::initializer_list<value_type> pairs)
    {
        for (const value_type& pair : pairs)
            (*this)[pair.first] = pair.second;
    }

    /// The value of `key`; a new pair with an empty value at the end when
    /// the key is not there yet.
    std::string& operator[](const std::string& key)
    {
        int position = index.Find(key, KeyAt());
        if (position < 0)
        {
            position = static_cast<int>(entries.size());
            entries.emplace_back(key, std::string());
            index.Add(key, position, KeyAt());
        }
        return entries[static_cast<std::size_t>(position)].second;
    }

    /// Adds each pair of [first, last) whose key is not there yet, at the
    /// end; keys already there keep their value (as std::map::insert).
    template <class Iterator>
    void insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first)
        {
            if (count(first->first) == 0)
                (*this)[first->first] = first->second;
        }
    }

    /// The pair of `key`, or end().
    const_iterator find(const std::string& key) const
    {
        const int position = index.Find(key, KeyAt());
        return position < 0 ? entries.end() : entries.begin() + position;
    }
    /// 1 when `key` is there, else 0.
    std::size_t count(const std::string& key) const { return index.Find(key, KeyAt()) < 0 ? 0 : 1; }

    /// The first pair, in the order added.
    const_iterator begin() const { return entries.begin(); }
    /// Past the last pair.
    const_iterator end() const { return entries.end(); }
    /// The number of pairs.
    std::size_t size() const { return entries.size(); }
    /// True when there is no pair.
    bool empty() const { return entries.empty(); }
    /// Forgets every pair.
    void clear()
    {
        entries.clear();
        index.Clear();
    }

    /// Same pairs in the same order.
    bool operator==(const CIniPairs& other) const { return entries == other.entries; }
    /// Not the same pairs in the same order.
    bool operator!=(const CIniPairs& other) const { return entries != other.entries; }

private:
    /// The index's view of a position: the key stored there.
    class CKeyAt
    {
    public:
        explicit CKeyAt(const std::vector<value_type>& theEntries) : entries(theEntries) {}
        const std::string& operator()(int position) const { return entries[static_cast<std::size_t>(position)].first; }

    private:
        const std::vector<value_type>& entries;
    };
    CKeyAt KeyAt() const { return CKeyAt(entries); }

    std::vector<value_type> entries; ///< the pairs in the order added
    CNameIndex index;                ///< key -> position in entries
};

/// Reads the key/value pairs of one section of an INI file.
///
/// Two section forms are accepted:
///   - closed: a line "[name]", the pairs, a line "[/name]" (what the engine
///     writes);
///   - plain:  a line "[name]", the pairs, up to the next "[...]" line or the
///     end of the file.
/// A pair line is "key = value": the key is what stands before the first "=",
/// the value everything after it (so a value may contain "="), both without
/// the blanks around them. Lines starting with ";" or "#" are comments; blank
/// lines and lines without "=" are skipped; a later duplicate key replaces
/// the value and keeps the first one's place. The pairs keep file order.
///
/// The file is looked up without regard to case in its folder, so "Main.ini"
/// and "main.ini" name one file; "\" and "/" both separate folders. It is
/// read through the supplied-file opener: a folder, FIFO, device, a link out
/// of the project folder or a file over kLargestFile is refused without
/// blocking, and lastError names the file and the reason.
///
/// Damage the reader can see in a file it reads goes to `warnings`, one line
/// per kind (the first place and how many more), for the caller to log: a
/// header without its "]" (it ends the section before it and starts none),
/// a line of a pair section that is no "key = value", a file of more than
/// kMostSections sections (those past it are not searched).
///
/// Usage: set fileName and chapter, call _ParseIniFile, read the pairs.
class CINIReader
{
public:
    CINIReader();
    CINIReader(const CINIReader& other) = default;
    CINIReader& operator=(const CINIReader& other) = default;
    virtual ~CINIReader();

    /// The largest file read: an ini file is a page of text, but a value of
    /// many megabytes must still reach the reader that cuts it with a line
    /// (a 16 MB window name), so only what no editor makes is refused.
    static const unsigned long long kLargestFile = 64ull * 1024 * 1024;
    /// The most sections a file is searched through.
    static const int kMostSections = 10000;

    /// One section of a file read whole: its name and its pairs.
    struct SSection
    {
        std::string name; ///< the header's name, without the brackets
        CIniPairs pairs;  ///< its pairs, in file order
    };

    /// Result codes of the parse operations.
    enum PARSE_RESULT
    {
        PARSE_OK = 0,
        PARSE_FILE_NOT_FOUND = 1, ///< no such file, a folder, or it cannot be read
        PARSE_SECTION_NOT_FOUND = 2
    };

    /// Empties iniPairs, then reads the pairs of section `chapter` of the
    /// file `fileName` into it. PARSE_OK (0) when the section was found (even
    /// empty); otherwise no pair is collected and lastError says why.
    int _ParseIniFile();
    /// Reads the lines of section `section` of the file `fileName` into
    /// `lines` (emptied first), in file order, each without surrounding
    /// blanks; blank lines and comments are skipped. For lists of plain
    /// values such as the plug-in list of "main.cfg" ("[graphics_plugins]" ...
    /// "[/graphics_plugins]"). Same result codes as _ParseIniFile; iniPairs
    /// is not touched.
    int ParseIniSectionLines(const std::string& section, std::vector<std::string>& lines);
    /// Reads every section of the file `fileName` in one pass into
    /// `sections` (emptied first), in file order, a repeated name kept each
    /// time: for files of many sections, which one parse per section would
    /// read again and again. Every line of the file is checked, so
    /// `warnings` names damage anywhere in it (a line outside any section
    /// too). PARSE_OK, or PARSE_FILE_NOT_FOUND with lastError saying why;
    /// iniPairs is not touched.
    int ParseIniFileSections(std::vector<SSection>& sections);

    /// The number of pairs read.
    unsigned int _GetIniPairMapSize() const;
    /// The key at that position in file order; empty when out of range.
    std::string _GetIniProperty(unsigned int index) const;
    /// The value of `key`; empty when absent (the map is not changed).
    std::string _GetIniValue(const std::string& key) const;
    /// Forgets the pairs read.
    void _ClearIniPairsMap();

    CIniPairs iniPairs;      ///< the pairs of the section, in file order
    std::string fileName;    ///< the file to read (a path; its folder may be relative)
    std::string chapter;     ///< the section to read
    std::string openedPath;  ///< the path actually opened by the last parse (empty if none)
    std::string lastError;   ///< why the last parse failed (empty after success)
    std::vector<std::string> warnings; ///< damage seen by the last parse, one line per kind, each naming the file
    Os::ESuppliedFile refusal = Os::ESuppliedFile::Read; ///< why the last parse read no file (Read when it read one)

private:
    /// One section's lines as they are (trimmed, no comments, no blanks) and
    /// the line number of each.
    struct SRawSection
    {
        std::string name;
        std::vector<std::string> lines;
        std::vector<int> lineNumbers;
    };

    /// Opens the file and splits it into sections (at most kMostSections),
    /// noting unclosed headers, lines outside any section (when
    /// `checkOutside`) and the section limit in `warnings`. Sets openedPath,
    /// or lastError and PARSE_FILE_NOT_FOUND.
    int ReadSections(bool checkOutside, std::vector<SRawSection>& sections);
    /// Reads the lines of `section` into `lines`; the shared part of both
    /// single-section parse operations; `lineNumbers`, when given, gets the
    /// file's line number of each.
    int ReadSectionLines(const std::string& section, std::vector<std::string>& lines,
                         std::vector<int>* lineNumbers = nullptr);
};

}

#endif
