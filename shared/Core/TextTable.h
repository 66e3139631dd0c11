#ifndef CORE_TEXTTABLE_H
#define CORE_TEXTTABLE_H

// Enumerations shown as texts: one constant table of (text, value) rows per
// enumeration, read in both directions. A text is compared whole and
// case-sensitive; a text or a value no row has gives the table's fallback,
// so a damaged file or an unknown script constant still reads as something.

#include <algorithm>
#include <cstddef>
#include <string>

namespace Core
{

/// One row of a text table.
struct CTextValue
{
    const char* text;
    int value;
};

/// An enumeration's rows in matching order with its two fallbacks.
struct CTextTable
{
    const CTextValue* rows;
    std::size_t count;
    int unknownTextValue;       ///< the value of a text no row has
    const char* otherValueText; ///< the text of a value no row has

    /// The value of the first row with the text, else the fallback value.
    int ValueOf(const std::string& text) const
    {
        const CTextValue* end = rows + count;
        const CTextValue* row = std::find_if(rows, end, [&](const CTextValue& r) { return text == r.text; });
        return row != end ? row->value : unknownTextValue;
    }

    /// The text of the first row with the value, else the fallback text.
    std::string TextOf(int value) const
    {
        const CTextValue* end = rows + count;
        const CTextValue* row = std::find_if(rows, end, [&](const CTextValue& r) { return value == r.value; });
        return row != end ? row->text : otherValueText;
    }
};

/// A table over a constant array of rows.
template <std::size_t N>
constexpr CTextTable TextTable(const CTextValue (&rows)[N], int unknownTextValue, const char* otherValueText)
{
    return CTextTable{ rows, N, unknownTextValue, otherValueText };
}

}

#endif
