#ifndef CORE_PROPERTYTEXT_H
#define CORE_PROPERTYTEXT_H

// Text forms of property values, shared by CCoreProperty and the typed
// accessors of CPropertiesCollection. Numbers always use the C conventions
// (a '.' decimal point, no grouping), whatever locale the process runs in:
// saved files must read back the same on every machine. std::to_chars and
// std::from_chars never consult the locale.

#include <charconv>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace Core
{
namespace PropertyText
{

inline std::string FromBool(bool value) { return value ? "True" : "False"; }

/// Only the exact text "True" is true.
inline bool ToBool(const std::string& text) { return text == "True"; }

/// Decimal text of an integer, or the shortest text that reads back to the
/// same float or double.
template <class T>
std::string FromNumber(T value)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

/// White space as the C library readers skip it.
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Skips leading white space and one sign, as the C library readers do, so
/// that " 12" and "+12" read as 12. Sets negative for a '-'.
inline const char* SkipLead(const char* first, const char* last, bool& negative)
{
    while (first != last && IsBlank(*first))
        ++first;
    negative = false;
    if (first != last && (*first == '+' || *first == '-'))
    {
        negative = *first == '-';
        ++first;
    }
    return first;
}

/// Reads the integer at the start of text ("12abc" and "12.7" read 12); 0 when
/// the text does not start with a number. Values beyond the type's range
/// saturate; a negative text read into an unsigned type wraps, as strtoul does.
template <class T>
T ToInteger(const std::string& text)
{
    static_assert(std::is_integral<T>::value, "integer types only");
    const char* last = text.data() + text.size();
    bool negative = false;
    const char* first = SkipLead(text.data(), last, negative);
    unsigned long long magnitude = 0;
    const std::from_chars_result result = std::from_chars(first, last, magnitude);
    if (result.ec == std::errc::invalid_argument)
        return 0;
    const bool overflow = result.ec == std::errc::result_out_of_range;

    if constexpr (std::is_signed<T>::value)
    {
        typedef typename std::make_unsigned<T>::type U;
        const unsigned long long maxPositive = static_cast<U>(std::numeric_limits<T>::max());
        if (negative)
        {
            if (overflow || magnitude > maxPositive)
                return std::numeric_limits<T>::min();   // max + 1 is exactly the minimum; beyond saturates
            return static_cast<T>(-static_cast<T>(magnitude));
        }
        if (overflow || magnitude > maxPositive)
            return std::numeric_limits<T>::max();
        return static_cast<T>(magnitude);
    }
    else
    {
        if (overflow || magnitude > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
            return negative ? static_cast<T>(0) : std::numeric_limits<T>::max();
        return negative ? static_cast<T>(0 - static_cast<T>(magnitude)) : static_cast<T>(magnitude);
    }
}

/// How a text reads as one whole integer (ReadWhole).
enum class EWholeText
{
    Whole,      ///< an integer of the type, the value set
    NotWhole,   ///< no integer, or more than one ("12abc", "1.5", "1e308", "0x10", "")
    OutOfRange  ///< an integer the type cannot hold ("99999999999999999999", "-1" unsigned)
};

/// Reads text as one whole decimal integer: blanks around it, one optional
/// sign, digits and nothing else (" 12 ", "-3", "+7"). Unlike ToInteger no
/// prefix is taken and nothing saturates or wraps; `value` is set only when
/// the answer is Whole. With `zeroFraction` a fraction of zeros is taken too
/// ("45.000000" reads 45): some integer rows are written as "%f" text.
template <class T>
EWholeText ReadWhole(const std::string& text, T& value, bool zeroFraction = false)
{
    static_assert(std::is_integral<T>::value, "integer types only");
    const char* last = text.data() + text.size();
    bool negative = false;
    const char* first = SkipLead(text.data(), last, negative);
    unsigned long long magnitude = 0;
    const std::from_chars_result result = std::from_chars(first, last, magnitude);
    if (result.ec == std::errc::invalid_argument)
        return EWholeText::NotWhole;
    const char* rest = result.ptr;   // past the digits, even when they overflow
    if (zeroFraction && rest != last && *rest == '.')
    {
        const char* zeros = rest + 1;
        while (zeros != last && *zeros == '0')
            ++zeros;
        if (zeros != rest + 1)
            rest = zeros;
    }
    while (rest != last && IsBlank(*rest))
        ++rest;
    if (rest != last)
        return EWholeText::NotWhole;
    if (result.ec == std::errc::result_out_of_range)
        return EWholeText::OutOfRange;

    typedef typename std::make_unsigned<T>::type U;
    const unsigned long long maxPositive = static_cast<U>(std::numeric_limits<T>::max());
    if (!negative)
    {
        if (magnitude > maxPositive)
            return EWholeText::OutOfRange;
        value = static_cast<T>(magnitude);
        return EWholeText::Whole;
    }
    if constexpr (std::is_signed<T>::value)
    {
        if (magnitude > maxPositive + 1)   // the minimum is one beyond the maximum
            return EWholeText::OutOfRange;
        value = magnitude == maxPositive + 1 ? std::numeric_limits<T>::min()
                                             : static_cast<T>(-static_cast<T>(magnitude));
        return EWholeText::Whole;
    }
    else
    {
        if (magnitude != 0)   // "-0" is zero; any other negative is below an unsigned type
            return EWholeText::OutOfRange;
        value = 0;
        return EWholeText::Whole;
    }
}

/// Reads the plain decimal at the start of [first, last) ("12", "0.25",
/// "-" already skipped) when it is one whose value is exact arithmetic:
/// digits that fit the type's mantissa and a fraction short enough that its
/// power of ten is exact too. Then the one division is correctly rounded by
/// the hardware, the same value from_chars gives, at a fraction of its cost
/// (every property written as text goes through here). False for anything
/// else (an exponent, long digits, no digits), which from_chars then reads.
template <class T>
bool ReadExactDecimal(const char* first, const char* last, T& value)
{
    // 2^24 and 10^10 for a float, 2^53 and 10^22 for a double.
    constexpr unsigned long long maxMantissa = 1ull << std::numeric_limits<T>::digits;
    constexpr int maxFraction = std::is_same<T, float>::value ? 10 : 22;
    static constexpr T powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    unsigned long long mantissa = 0;
    int digits = 0;
    int fraction = 0;
    const char* c = first;
    for (; c != last && *c >= '0' && *c <= '9'; ++c, ++digits)
        if ((mantissa = mantissa * 10 + static_cast<unsigned>(*c - '0')) >= maxMantissa)
            return false;
    if (c != last && *c == '.')
        for (++c; c != last && *c >= '0' && *c <= '9'; ++c, ++digits)
            if ((mantissa = mantissa * 10 + static_cast<unsigned>(*c - '0')) >= maxMantissa || ++fraction > maxFraction)
                return false;
    if (digits == 0 || (c != last && (*c == 'e' || *c == 'E')))
        return false;
    value = static_cast<T>(mantissa) / powers[fraction];
    return true;
}

/// Reads the floating-point number at the start of text as ToFloating does,
/// and tells whether it was out of even a double's range (then read as 0).
template <class T>
T ToFloating(const std::string& text, bool& outOfRange)
{
    static_assert(std::is_floating_point<T>::value, "floating-point types only");
    outOfRange = false;
    const char* last = text.data() + text.size();
    bool negative = false;
    const char* first = SkipLead(text.data(), last, negative);
    if (first != last && *first == '-')
        return 0;   // a second sign
    T value = 0;
    if constexpr (std::is_same<T, float>::value || std::is_same<T, double>::value)
        if (ReadExactDecimal(first, last, value))
            return negative ? -value : value;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc())
        return negative ? -value : value;
    if (result.ec != std::errc::result_out_of_range)
        return 0;
    double wide = 0;
    if (!std::is_same<T, double>::value && std::from_chars(first, last, wide).ec == std::errc())
    {
        // Beyond a float but within a double: the conversion gives the
        // infinity or zero a float reader would.
        return static_cast<T>(negative ? -wide : wide);
    }
    outOfRange = true;
    return 0;
}

/// Reads the floating-point number at the start of text ("2.5kg" reads 2.5;
/// fixed and exponent forms, "inf" and "nan"); 0 when the text does not start
/// with a number or the number is beyond even a double's range.
template <class T>
T ToFloating(const std::string& text)
{
    bool outOfRange = false;
    return ToFloating<T>(text, outOfRange);
}

}
}

#endif
