#ifndef CORE_INIREADER_H
#define CORE_INIREADER_H

#include <map>
#include <string>
#include <vector>

namespace Core
{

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
/// lines and lines without "=" are skipped; a later duplicate key wins.
///
/// The file is looked up without regard to case in its folder, so "Main.ini"
/// and "main.ini" name one file; "\" and "/" both separate folders.
///
/// Usage: set fileName and chapter, call _ParseIniFile, read the pairs.
class CINIReader
{
public:
    CINIReader();
    CINIReader(const CINIReader& other) = default;
    CINIReader& operator=(const CINIReader& other) = default;
    virtual ~CINIReader();

    /// Result codes of the parse operations.
    enum PARSE_RESULT
    {
        PARSE_OK = 0,
        PARSE_FILE_NOT_FOUND = 1, ///< no such file, or it cannot be read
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
    int _ParseIniSectionLines(const std::string& section, std::vector<std::string>& lines);

    /// The number of pairs read.
    unsigned int _GetIniPairMapSize() const;
    /// The key at that position in key order; empty when out of range.
    std::string _GetIniProperty(unsigned int index) const;
    /// The value of `key`; empty when absent (the map is not changed).
    std::string _GetIniValue(const std::string& key) const;
    /// Forgets the pairs read.
    void _ClearIniPairsMap();

    std::map<std::string, std::string> iniPairs; ///< the pairs of the section, by key
    std::string fileName;    ///< the file to read (a path; its folder may be relative)
    std::string chapter;     ///< the section to read
    std::string openedPath;  ///< the path actually opened by the last parse (empty if none)
    std::string lastError;   ///< why the last parse failed (empty after success)

private:
    /// Reads the lines of `section` into `lines` as they are (trimmed, no
    /// comments, no blanks); the shared part of both parse operations.
    int ReadSectionLines(const std::string& section, std::vector<std::string>& lines);
};

}

#endif
