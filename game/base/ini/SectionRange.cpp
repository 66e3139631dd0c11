/*
 * Walks an INI text line by line to find the byte range of one named section, leaving the text
 * itself untouched. IniLineAt cuts the next line, TrimmedIniLine strips it for comparison, and
 * FindSectionRange tracks how far the section's content has reached. Tests run on the trimmed copy
 * while offsets come from the untrimmed line, so they fit the original text.
 */
#include "game/base/ini/SectionRange.h"

namespace Ashgrave
{

namespace
{

/// One line of the text: [begin, end) without the line break, next past it.
struct SIniLine
{
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

SIniLine IniLineAt(const std::string& text, std::size_t begin)
{
    const std::size_t lineFeed = text.find('\n', begin);
    // A last line without a line feed has next equal to the text's size, which ends the caller's
    // loop.
    if (lineFeed == std::string::npos)
        return SIniLine{begin, text.size(), text.size()};
    return SIniLine{begin, lineFeed, lineFeed + 1};
}

/// The line without the blanks around it, as the reader compares lines.
std::string TrimmedIniLine(const std::string& text, const SIniLine& line)
{
    const char* blanks = " \t\r\n\f\v";
    const std::string whole = text.substr(line.begin, line.end - line.begin);
    const std::size_t first = whole.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return whole.substr(first, whole.find_last_not_of(blanks) - first + 1);
}

bool IsSectionHeaderLine(const std::string& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

/// The name inside a header line, without blanks.
std::string SectionHeaderName(const std::string& line)
{
    // The range skips one bracket at each end: "[ a ]" gives [1, 4) and the name "a".
    SIniLine inner{1, line.size() - 1, line.size() - 1};
    return TrimmedIniLine(line, inner);
}

bool IsBlankOrCommentLine(const std::string& line) { return line.empty() || line[0] == ';' || line[0] == '#'; }

}

bool FindSectionRange(const std::string& text, const std::string& name, SSectionRange& range)
{
    // A byte-order mark stays in front of the first line.
    std::size_t position = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool inSection = false;
    // Blank and comment lines do not move this; they fall inside the range only when more content
    // follows them.
    std::size_t lastContent = 0;
    while (position < text.size())
    {
        const SIniLine line = IniLineAt(text, position);
        const std::string trimmed = TrimmedIniLine(text, line);
        position = line.next;
        if (IsBlankOrCommentLine(trimmed))
            continue;
        if (!inSection)
        {
            if (IsSectionHeaderLine(trimmed) && SectionHeaderName(trimmed) == name)
            {
                inSection = true;
                range.begin = line.begin;
                lastContent = line.next;
            }
            continue;
        }
        if (IsSectionHeaderLine(trimmed))
        {
            if (SectionHeaderName(trimmed) == "/" + name)
                lastContent = line.next;
            break;
        }
        lastContent = line.next;
    }
    if (!inSection)
        return false;
    // For the lines "[a]", "x=1", "", "; c" and "[b]", the content of "a" ends at 8 and the empty
    // line makes it 9, so "; c" stays with "[b]".
    range.end = lastContent;
    if (range.end < text.size())
    {
        const SIniLine after = IniLineAt(text, range.end);
        if (TrimmedIniLine(text, after).empty())
            range.end = after.next;
    }
    return true;
}

}
