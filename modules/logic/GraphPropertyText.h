#ifndef AXILANE_GRAPHPROPERTYTEXT_H
#define AXILANE_GRAPHPROPERTYTEXT_H

// Number texts of the graph classes' linked properties.

#include "PropertyText.h"

#include <charconv>
#include <string>

namespace GraphPropertyText
{

/// A number as "%f" writes it (six decimals), in the C conventions whatever
/// the process locale is.
inline std::string Fixed(float value)
{
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), static_cast<double>(value), std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

/// The leading decimal number of a text; 0 when it starts with none.
inline float ToFloat(const std::string& text) { return Core::PropertyText::ToFloating<float>(text); }

}

#endif
