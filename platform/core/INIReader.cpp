/*
 * Reads INI files into sections of key and value pairs, collecting warnings about damaged lines
 * instead of failing on them. ReadSections does the file work: it finds the file, loads it whole
 * and splits it into sections of raw lines with their line numbers. ReadSectionLines picks one
 * section out of that, _ParseIniFile turns such a section into iniPairs for the getters, and
 * ParseIniFileSections converts the whole file at once. Each read first resets the path, error,
 * warnings and refusal, so these describe the latest read only.
 */
#include <Core/INIReader.h>

#include <sys/stat.h>

#include <Core/os/Paths.h>
#include <Core/os/SuppliedFile.h>

namespace Core
{

namespace
{

// Text made of blanks alone gives an empty string. Carriage returns count as blanks, so files with
// Windows line ends need no special case.
std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool IsHeader(const std::string& line)
{
    // The size test comes first because front and back need a non-empty string. "[]" passes and
    // opens a section with an empty name.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

/// A line as a log line can show it: control bytes and bytes past ASCII as
/// "?", at most 60 characters.
std::string Shown(const std::string& line)
{
    const std::size_t longest = 60;
    std::string shown;
    for (std::size_t i = 0; i < line.size() && i < longest; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        shown += c < 0x20 || c >= 0x7f ? '?' : static_cast<char>(c);
    }
    if (line.size() > longest)
        shown += "...";
    return shown;
}

/// One kind of damage in a file: where it is first seen and how often.
class CDamageKind
{
public:
    explicit CDamageKind(const char* theWhat) : what(theWhat) {}

    void Note(int lineNumber, const std::string& line)
    {
        // Only the first damaged line is kept as text; later ones just raise the count, so a badly
        // broken file still gives one warning per kind.
        if (count++ == 0)
            first = "line " + std::to_string(lineNumber) + " \"" + Shown(line) + "\"";
    }

    /// The warning line for the file, or nothing when the kind was not seen.
    void Report(const std::string& path, std::vector<std::string>& warnings) const
    {
        if (count == 0)
            return;
        std::string text = "'" + path + "' " + first + ": " + what + "; it is skipped";
        // The first line is already quoted, so a count of 3 adds "(2 more such lines too)" and a
        // count of 2 adds "(1 more such line too)".
        if (count > 1)
            text += " (" + std::to_string(count - 1) + " more such line" + (count > 2 ? "s" : "") + " too)";
        warnings.push_back(text);
    }

private:
    const char* what;
    int count = 0;
    std::string first;
};

const char* const kNoPair = "not a comment, a section header or key = value";

/// The pairs of a section's lines; a line that is none is noted.
void CollectPairs(const std::vector<std::string>& lines, const std::vector<int>& lineNumbers, CIniPairs& pairs,
                  CDamageKind& damaged)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        const std::size_t equals = line.find('=');
        // Splits at the first "=", so "a = b=c" gives the key "a" and the value "b=c". A line
        // without "=" and a line such as "= 5" both end up with an empty key and are noted as
        // damaged.
        const std::string key = equals == std::string::npos ? std::string() : Trim(line.substr(0, equals));
        if (key.empty())
        {
            damaged.Note(lineNumbers[i], line);
            continue;
        }
        // A key repeated within the section keeps its last value. The value may be empty, and a
        // ";" after it is not cut off as a comment.
        pairs[key] = Trim(line.substr(equals + 1));
    }
}

}

CINIReader::CINIReader() {}

CINIReader::~CINIReader() {}

// Returns PARSE_OK even when lines were skipped; only the warnings tell of those. With
// checkOutside false, lines outside any section are passed over silently.
int CINIReader::ReadSections(bool checkOutside, std::vector<SRawSection>& sections)
{
    sections.clear();
    openedPath.clear();
    lastError.clear();
    warnings.clear();
    // Stays at Read unless the file itself is refused, so a section that is not found can be told
    // from a file that could not be read.
    refusal = Os::ESuppliedFile::Read;

    std::string path;
    if (!fileName.empty())
        path = Os::FindFileNoCase(Os::GetParentFolder(fileName), Os::GetFileName(fileName));
    if (path.empty())
    {
        refusal = Os::ESuppliedFile::Missing;
        lastError = "Cannot open the file '" + fileName + "': " + Os::SuppliedFileReason(Os::ESuppliedFile::Missing);
        return PARSE_FILE_NOT_FOUND;
    }
    // Through the opener: a FIFO in the file's place would otherwise hold the
    // reading thread until something writes to it.
    std::string bytes;
    const Os::ESuppliedFile read = Os::ReadSuppliedFile(path, bytes, kLargestFile);
    if (read != Os::ESuppliedFile::Read)
    {
        refusal = read;
        // A folder is the likeliest thing in a file's place: say so plainly.
        struct stat info;
        // The order matters: info is filled only once stat has succeeded, so it must not be looked
        // at before.
        const bool folder = read == Os::ESuppliedFile::NotRegular && ::stat(path.c_str(), &info) == 0 &&
                            S_ISDIR(info.st_mode);
        lastError = "Cannot open the file '" + path + "': " + (folder ? "it is a folder" : Os::SuppliedFileReason(read));
        return PARSE_FILE_NOT_FOUND;
    }
    openedPath = path;

    CDamageKind unclosed("a section header without its \"]\"");
    CDamageKind outside("a line outside any section");
    bool inSection = false;
    bool underUnclosed = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < bytes.size();)
    {
        std::size_t end = bytes.find('\n', start);
        // The last line may lack a newline. Then start becomes one past the size and the loop
        // ends; a newline at the very end adds no extra empty line.
        if (end == std::string::npos)
            end = bytes.size();
        std::string raw = bytes.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the numbers in warnings match
        // the lines of the file.
        if (++lineNumber == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
            raw.erase(0, 3); // byte-order mark of files saved by Windows editors

        const std::string line = Trim(raw);
        // A comment is recognised only at the start of a line, after any indentation.
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (IsHeader(line))
        {
            // The inner part is trimmed too, so "[ Weapon ]" and "[Weapon]" name the same section.
            const std::string header = Trim(line.substr(1, line.size() - 2));
            // "[/name]" closes the section; any other header starts the next one.
            inSection = header.empty() || header[0] != '/';
            underUnclosed = false;
            if (!inSection)
                continue;
            // Tested before adding, so exactly kMostSections sections are kept. The break still
            // reaches the reports below, and the read counts as successful.
            if (sections.size() >= static_cast<std::size_t>(kMostSections))
            {
                warnings.push_back("'" + path + "' holds more than " + std::to_string(kMostSections) +
                                   " sections; those from line " + std::to_string(lineNumber) + " on are not read");
                break;
            }
            sections.push_back(SRawSection{header, {}, {}});
            continue;
        }
        if (line[0] == '[')
        {
            // "[Weapon" would otherwise read as a key of the section before
            // it; the lines under it go with it, named by its one line.
            unclosed.Note(lineNumber, line);
            inSection = false;
            underUnclosed = true;
            continue;
        }
        if (inSection)
        {
            // There is a last section here, because inSection stays true only when a header has
            // just added one. Both lists grow together, since CollectPairs uses one index for
            // both.
            sections.back().lines.push_back(line);
            sections.back().lineNumbers.push_back(lineNumber);
        }
        else if (checkOutside && !underUnclosed)
            outside.Note(lineNumber, line);
    }
    unclosed.Report(path, warnings);
    outside.Report(path, warnings);
    return PARSE_OK;
}

int CINIReader::ReadSectionLines(const std::string& section, std::vector<std::string>& lines,
                                 std::vector<int>* lineNumbers)
{
    lines.clear();
    if (lineNumbers != nullptr)
        lineNumbers->clear();
    std::vector<SRawSection> sections;
    const int result = ReadSections(false, sections);
    if (result != PARSE_OK)
        return result;
    for (SRawSection& each : sections)
    {
        // Names must match exactly, including case, unlike the file name. If the file repeats a
        // section, the first one wins.
        if (each.name != section)
            continue;
        lines = std::move(each.lines);
        if (lineNumbers != nullptr)
            *lineNumbers = std::move(each.lineNumbers);
        return PARSE_OK;
    }
    lastError = "No section '" + section + "' in '" + openedPath + "'";
    return PARSE_SECTION_NOT_FOUND;
}

int CINIReader::_ParseIniFile()
{
    iniPairs.clear();
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
    int result = ReadSectionLines(chapter, lines, &lineNumbers);
    CDamageKind damaged(kNoPair);
    // After a failed read both lists are empty, so iniPairs stays empty, nothing is reported, and
    // the failure code still reaches the caller.
    CollectPairs(lines, lineNumbers, iniPairs, damaged);
    damaged.Report(openedPath, warnings);
    return result;
}

int CINIReader::ParseIniSectionLines(const std::string& section, std::vector<std::string>& lines)
{
    return ReadSectionLines(section, lines);
}

int CINIReader::ParseIniFileSections(std::vector<SSection>& sections)
{
    sections.clear();
    std::vector<SRawSection> raw;
    const int result = ReadSections(true, raw);
    if (result != PARSE_OK)
        return result;
    // Shared by all sections, so the file gets one warning for bad pairs, however many sections
    // contain them.
    CDamageKind damaged(kNoPair);
    sections.reserve(raw.size());
    for (const SRawSection& each : raw)
    {
        // Repeated section names are not merged; each keeps its own entry in file order.
        sections.push_back(SSection{each.name, {}});
        CollectPairs(each.lines, each.lineNumbers, sections.back().pairs, damaged);
    }
    damaged.Report(openedPath, warnings);
    return PARSE_OK;
}

unsigned int CINIReader::_GetIniPairMapSize() const
{
    return static_cast<unsigned int>(iniPairs.size());
}

std::string CINIReader::_GetIniProperty(unsigned int index) const
{
    // Guards the iterator step below, which must not pass the end.
    if (index >= iniPairs.size())
        return std::string();
    return (iniPairs.begin() + index)->first;
}

// A missing key and a key with an empty value both give an empty string.
std::string CINIReader::_GetIniValue(const std::string& key) const
{
    auto found = iniPairs.find(key);
    return found != iniPairs.end() ? found->second : std::string();
}

void CINIReader::_ClearIniPairsMap()
{
    iniPairs.clear();
}

}
