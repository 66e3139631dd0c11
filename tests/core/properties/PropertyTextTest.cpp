// Floating-point property text reads to the value the correctly rounded
// reader gives, bit for bit: plain decimals take a shortcut of their own, and
// a shortcut that rounds differently would change what a saved file loads as.

#include <Core/PropertyText.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>
#include <string>

namespace
{

/// What the text reads as through from_chars alone, with the sign and blanks
/// ToFloating takes in front of it.
template <class T>
T Reference(const std::string& text)
{
    bool negative = false;
    const char* last = text.data() + text.size();
    const char* first = Core::PropertyText::SkipLead(text.data(), last, negative);
    T value = 0;
    if (first != last && *first == '-')
        return 0;
    if (std::from_chars(first, last, value).ec != std::errc())
        return 0;
    return negative ? -value : value;
}

template <class T>
void ExpectReadsAsReference(const std::string& text)
{
    const T read = Core::PropertyText::ToFloating<T>(text);
    const T reference = Reference<T>(text);
    EXPECT_EQ(std::memcmp(&read, &reference, sizeof(T)), 0) << '"' << text << "\" read as " << read;
}

}

TEST(PropertyText, DecimalsReadAsTheCorrectlyRoundedValue)
{
    // Shapes at and around the shortcut's edges: the mantissa's and the
    // fraction's limits, signs, blanks, trailing text, exponents, no digits.
    const char* texts[] = {"0",          "-0",         "12",         " +7",        "0.1",         "0.3",
                           "-2.5",       "5.",         ".5",         "16777215",   "16777216",    "16777217",
                           "0.16777217", "1.000000001", "0.0000000001", "0.00000000001", "9007199254740993",
                           "1.5e3",      "12e",        "1.5f",       "12.3.4",     "0x1A",        ".",
                           "",           "abc",        "--1",        "1234567.891", "3.4028235e38",
                           "0.1234567890123456789012", "123456789012345678901234567890"};
    for (const char* text : texts)
    {
        ExpectReadsAsReference<float>(text);
        ExpectReadsAsReference<double>(text);
    }
}

TEST(PropertyText, RandomDecimalsReadAsTheCorrectlyRoundedValue)
{
    // Mantissas around the shortcut's limit with the point anywhere in them
    // or before them ("0.000123"), fractions up to just beyond the limit:
    // where a double rounding or an inexact power would show.
    std::mt19937_64 random(88);
    for (int i = 0; i < 200000; ++i)
    {
        const int digits = 1 + static_cast<int>(random() % 9);
        const int fraction = static_cast<int>(random() % 14);
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        if (fraction >= digits)
            mantissa.insert(0, static_cast<size_t>(fraction - digits + 1), '0');
        std::string text = mantissa;
        if (fraction > 0)
            text.insert(text.size() - static_cast<size_t>(fraction), 1, '.');
        if (random() % 2)
            text.insert(text.begin(), '-');
        ExpectReadsAsReference<float>(text);
        ExpectReadsAsReference<double>(text);
        if (HasFailure())
            return;
    }
}
