#include "logic/components/ValueComponent.h"

#include <Core/PropertyText.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Axilane
{
namespace ValueComponents
{

namespace
{

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether the number in [first, last) that a reader found too large or
/// too small for its type is too large: a positive exponent, or none (a
/// very long run of digits), makes it big; a negative one small.
bool IsTooLarge(const char* first, const char* last)
{
    for (const char* at = first; at != last; ++at)
        if (*at == 'e' || *at == 'E')
            return at + 1 == last || at[1] != '-';
    return true;
}

}

float ReadFloat(const std::string& text)
{
    const char* last = text.data() + text.size();
    bool negative = false;
    const char* first = Core::PropertyText::SkipLead(text.data(), last, negative);
    // Only a decimal number counts: the words a float reader also takes
    // ("inf", "nan") and a second sign read as no number.
    if (first == last || !(IsDecimalDigit(*first) || *first == '.'))
        return 0.0f;
    float value = 0.0f;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::invalid_argument)
        return 0.0f;
    if (result.ec == std::errc::result_out_of_range)
        value = IsTooLarge(first, result.ptr) ? std::numeric_limits<float>::max() : 0.0f;
    return negative ? -value : value;
}

std::string FloatText(double value)
{
    // The largest double has 309 digits before the point; a float, 39.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

std::string WholeText(float value)
{
    if (std::isnan(value))
        return "0";
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return Core::PropertyText::FromNumber(std::numeric_limits<int>::max());
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return Core::PropertyText::FromNumber(std::numeric_limits<int>::min());
    return Core::PropertyText::FromNumber(static_cast<int>(whole));
}

void StartValue(TorvaneMath::CMatrix3& matrix)
{
    matrix = TorvaneMath::CMatrix3(1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void StartValue(TorvaneMath::CMatrix4& matrix)
{
    matrix = TorvaneMath::CMatrix4(1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f,
                                   0.0f, 1.0f);
}

}
}
