#ifndef AXILANE_LOGICPROPERTYTEXT_H
#define AXILANE_LOGICPROPERTYTEXT_H

// Number texts and axis names of the logic classes' linked properties.

#include <Core/PropertyText.h>

#include <charconv>
#include <string>

namespace Axilane
{
namespace LogicPropertyText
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

/// The index of an axis property ("X" 0, "Y" 1, "Z" 2, "W" 3), or -1.
inline int AxisIndex(const std::string& name)
{
    if (name.size() != 1)
        return -1;
    switch (name[0])
    {
    case 'X': return 0;
    case 'Y': return 1;
    case 'Z': return 2;
    case 'W': return 3;
    default: return -1;
    }
}

}
}

#endif
