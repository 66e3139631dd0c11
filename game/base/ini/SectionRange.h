#ifndef ASHGRAVE_SECTIONRANGE_H
#define ASHGRAVE_SECTIONRANGE_H

// Where a section stands in the text of an INI file, as Core::CINIReader
// finds it, so that an owner can put a rewritten section back in its place
// and leave the rest of the file as it was.

#include <cstddef>
#include <string>

namespace Ashgrave
{

/// The bytes [begin, end) of one section of an INI text.
struct SSectionRange
{
    std::size_t begin = 0;  ///< the start of the "[name]" line
    std::size_t end = 0;    ///< past the section's last line
};

/// Finds the first section `name` of `text` as the INI reader does (the
/// first line "[name]", blanks ignored). The range runs from its opening
/// line through its closing line "[/name]" or, in the plain form, through
/// its last line that is neither blank nor a comment, so that comments
/// above the next section stay; one empty line after it belongs to it, as
/// the INI writer ends every section with one. False when there is none.
bool FindSectionRange(const std::string& text, const std::string& name, SSectionRange& range);

}

#endif
