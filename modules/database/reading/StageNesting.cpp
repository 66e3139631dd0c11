#include "database/reading/StageNesting.h"

#include <cctype>
#include <cstring>

namespace Vaultane
{

const unsigned int MaxStageFileDepth = 256;

namespace
{

/// One pass over a file's bytes, keeping the depth of open elements.
class CNestingScan
{
public:
    explicit CNestingScan(const std::string& theBytes) : bytes(theBytes) {}

    /// True as soon as the depth passes `levels`.
    bool Exceeds(unsigned int levels)
    {
        while ((at = bytes.find('<', at)) != std::string::npos)
            if (Markup() && ++depth > levels)
                return true;
        return false;
    }

private:
    /// Reads the markup at `at` up to its end; true when it opens an element.
    /// The byte after the '<' tells the kinds apart, so a tag (nearly every
    /// markup of a stage file) is told after one look.
    bool Markup()
    {
        const char next = at + 1 < bytes.size() ? bytes[at + 1] : '\0';
        if (next == '!')
        {
            // TinyXML looks for the end of a comment or CDATA section only
            // after its opening, so "<!-->" opens a comment and does not close it.
            if (StartsWith("<!--"))
                SkipPast(std::strlen("<!--"), "-->");
            else if (StartsWith("<![CDATA["))
                SkipPast(std::strlen("<![CDATA["), "]]>");
            else
                SkipPast(1, ">"); // "<!DOCTYPE" and the like: TinyXML reads them to the first '>'
        }
        else if (next == '?' && StartsWithNoCase("<?xml"))
            SkipDeclaration();
        else if (next == '/')
        {
            // A closing tag TinyXML does not match stops its parse, so
            // trusting every one costs nothing.
            if (depth > 0)
                --depth;
            SkipPast(1, ">");
        }
        else if (StartsElement(next))
            return OpenTag();
        else
            SkipPast(1, ">"); // "<?pi" and stray '<': TinyXML reads them to the first '>'
        return false;
    }

    /// TinyXML takes a '<' before a letter, '_' or any byte from 127 up for
    /// an element.
    static bool StartsElement(char next)
    {
        const unsigned char c = static_cast<unsigned char>(next);
        return c >= 127 || c == '_' || std::isalpha(c) != 0;
    }

    /// Reads a start tag to its '>'; true unless it closes itself ("/>").
    /// A quote starts a value read to the same quote, as TinyXML reads one;
    /// a quote anywhere else is an error that ends TinyXML's parse.
    /// The bytes between quotes and markup are passed over by strcspn, many
    /// at a time, rather than looked at one by one: it stops at a quote, a
    /// '>' or a NUL, and a NUL inside the bytes is stepped over.
    bool OpenTag()
    {
        const std::string::size_type size = bytes.size();
        const char* const text = bytes.c_str();
        for (++at; at < size; ++at)
        {
            at += std::strcspn(text + at, "\"'>");
            if (at >= size)
                break;
            const char c = text[at];
            if (c == '"' || c == '\'')
                SkipQuoted(c);
            else if (c == '>')
                return text[at++ - 1] != '/';
        }
        return true; // cut short: TinyXML fails on it
    }

    /// TinyXML's declaration ends at the first '>', except inside the quoted
    /// value of its own attributes (version, encoding, standalone).
    void SkipDeclaration()
    {
        at += std::strlen("<?xml");
        while (at < bytes.size() && bytes[at] != '>')
        {
            if (std::isspace(static_cast<unsigned char>(bytes[at])) != 0)
                ++at;
            else if (StartsWithNoCase("version") || StartsWithNoCase("encoding") || StartsWithNoCase("standalone"))
                SkipDeclarationAttribute();
            else
                while (at < bytes.size() && bytes[at] != '>' && std::isspace(static_cast<unsigned char>(bytes[at])) == 0)
                    ++at;
        }
        if (at < bytes.size())
            ++at;
    }

    /// One of the declaration's attributes: a name, '=', then a quoted or bare value.
    void SkipDeclarationAttribute()
    {
        while (at < bytes.size() && bytes[at] != '=' && bytes[at] != '>')
            ++at;
        if (at >= bytes.size() || bytes[at] == '>')
            return;
        ++at;
        while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])) != 0)
            ++at;
        if (at < bytes.size() && (bytes[at] == '"' || bytes[at] == '\''))
        {
            SkipQuoted(bytes[at]);
            if (at < bytes.size())
                ++at;
        }
    }

    /// From an opening quote at `at` to its closing one (or the end).
    void SkipQuoted(char quote)
    {
        const std::string::size_type end = bytes.find(quote, at + 1);
        at = end == std::string::npos ? bytes.size() : end;
    }

    /// Moves past the first `end` that begins `from` bytes after `at` or
    /// later, or to the end of the bytes.
    void SkipPast(std::size_t from, const char* end)
    {
        const std::string::size_type found = bytes.find(end, at + from);
        at = found == std::string::npos ? bytes.size() : found + std::strlen(end);
    }

    bool StartsWith(const char* text) const { return bytes.compare(at, std::strlen(text), text) == 0; }

    bool StartsWithNoCase(const char* text) const
    {
        const std::size_t length = std::strlen(text);
        if (bytes.size() - at < length)
            return false;
        for (std::size_t k = 0; k < length; ++k)
            if (std::tolower(static_cast<unsigned char>(bytes[at + k])) != text[k])
                return false;
        return true;
    }

    const std::string& bytes;
    std::string::size_type at = 0;
    unsigned int depth = 0;
};

}

bool NestsDeeperThan(const std::string& bytes, unsigned int levels) { return CNestingScan(bytes).Exceeds(levels); }

}
