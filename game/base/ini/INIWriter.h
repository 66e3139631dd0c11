#ifndef ASHGRAVE_INIWRITER_H
#define ASHGRAVE_INIWRITER_H

// The game's one writer of INI text files (key bindings, options, presets).
// It collects whole sections in memory and replaces the file in one piece,
// in the closed layout Core::CINIReader reads back:
//   [name]<CR LF>key = value<CR LF>...[/name]<CR LF><CR LF>

#include <map>
#include <string>

namespace Ashgrave
{

/// Collects INI sections and writes them to one file.
class CINIWriter
{
public:
    /// The pairs of one section; a map, so the keys come out in byte order.
    typedef std::map<std::string, std::string> Pairs;

    /// WriteSection and Save answer this when all went well.
    static constexpr int RESULT_OK = 0;
    /// WriteSection: the section was refused; Save: nothing was written.
    static constexpr int RESULT_FAILED = 1;

    /// Starts the text of a new file at `path`; nothing happens on disk yet.
    void Open(const std::string& path);
    /// Appends the section `name` with `pairs`. A name, key or value holding
    /// a CR, LF or NUL would break the file's lines or cut it short: such a
    /// section is refused (RESULT_FAILED), appends nothing, and keeps the
    /// next Save from writing a file with a section missing.
    int WriteSection(const std::string& name, Pairs pairs);
    /// Appends text as it is: the parts of a file outside the sections an
    /// owner rewrites, which must stay as they were.
    void WriteText(const std::string& part) { text += part; }
    /// Replaces the file with the text collected since Open. RESULT_FAILED,
    /// an Error line in the game log and the old file kept when the file
    /// cannot be written or a section was refused.
    int Save() const;

    /// The path Open was given.
    const std::string& GetFileName() const { return fileName; }
    /// The text collected so far.
    const std::string& GetText() const { return text; }

private:
    std::string fileName;  ///< the file Save replaces
    std::string text;      ///< the sections collected since Open
    bool refused = false;  ///< a section since Open was refused
};

}

#endif
