// The text helpers: numbers as text within their bound, whole files, the
// stored texts' line breaks and replacements.

#include "game/base/text/TextFunctions.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace
{

using Ashgrave::FloatToString;

// A float is written like printf's "%f", or "%4.2f" when two decimals are asked for, and the
// result may never exceed kMaxFloatText characters.
TEST(TextFunctionsTest, FloatsReadAsPrintfWritesThemWithinThirtyOneCharacters)
{
    struct SCase
    {
        float value;
        bool twoDecimals;
        const char* text;
    };
    // The width in "%4.2f" pads "nan" to " nan". 1e20f needs 28 characters and stays plain, while
    // FLT_MAX would need 46 and turns to an exponent. The float 12.345f lies just above 12.345, so
    // it rounds up to 12.35.
    const SCase cases[] = {
        { 0.5f, true, "0.50" },
        { -2.5f, true, "-2.50" },
        { 12.345f, true, "12.35" },
        { 3.14159f, false, "3.141590" },
        { 0.0f, false, "0.000000" },
        { 1e20f, false, "100000002004087734272.000000" },
        // Beyond the bound an exponent keeps the number whole.
        { FLT_MAX, false, "3.402823e+38" },
        { -FLT_MAX, true, "-3.40e+38" },
        { std::numeric_limits<float>::quiet_NaN(), true, " nan" },
        { std::numeric_limits<float>::infinity(), false, "inf" },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.text);
        const std::string text = FloatToString(test.value, test.twoDecimals);
        EXPECT_EQ(test.text, text);
        EXPECT_LE(text.size(), Ashgrave::kMaxFloatText);
    }
    // Wherever "%f" fits, the texts are the C library's.
    for (float value : { 1.0f / 3.0f, -123456.789f, 2.675f, 1e-7f, 8388607.5f, 1e15f })
    {
        char expected[64];
        // Widening to double is exact, so both sides print the float's own value: 2.675f is really
        // 2.67499995 and gives "2.67".
        std::snprintf(expected, sizeof(expected), "%f", static_cast<double>(value));
        EXPECT_EQ(expected, FloatToString(value, false));
        std::snprintf(expected, sizeof(expected), "%4.2f", static_cast<double>(value));
        EXPECT_EQ(expected, FloatToString(value, true));
    }
}

TEST(TextFunctionsTest, IntegersReadAsPercentD)
{
    EXPECT_EQ("0", Ashgrave::IntToString(0));
    EXPECT_EQ("-42", Ashgrave::IntToString(-42));
    EXPECT_EQ("2147483647", Ashgrave::IntToString(2147483647));
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not be
    // int arithmetic.
    EXPECT_EQ("-2147483648", Ashgrave::IntToString(-2147483647 - 1));
}

TEST(TextFunctionsTest, ReplacementsAndLineBreaks)
{
    struct SCase
    {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // The search runs left to right and goes on behind the inserted text: "aaa" gives "b" for the
    // first two letters, then keeps the last "a". Rescanning the insertion would never end for "b"
    // to "bb". An empty search text changes nothing.
    const SCase cases[] = {
        { "a-b-c", "-", "+", "a+b+c" },
        { "aaa", "aa", "b", "ba" },
        { "abc", "b", "bb", "abbc" },
        { "abc", "", "x", "abc" },
        { "abc", "abc", "", "" },
        { "", "a", "b", "" },
        { "%NAME% met %NAME%", "%NAME%", "Iris", "Iris met Iris" },
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(test.result, Ashgrave::ReplaceAll(test.text, test.from, test.to));
    }
    // Only the full "#$&" becomes a line break, followed by one space; "#$" alone stays as it is.
    EXPECT_EQ("First line\n second#$ line\n ", Ashgrave::DecodeLineBreaks("First line#$&second#$ line#$&"));
}

class TextFileTest : public TestSupport::TempFolderTest
{
};

TEST_F(TextFileTest, AWholeFileIncludingZeroBytesOrNothing)
{
    // The explicit length, 10 bytes up to the first line feed and 9 after it, keeps the zero byte;
    // a plain literal would end there.
    const std::string contents("line one\r\nline\0two\n", 19);
    EXPECT_EQ(contents, Ashgrave::ReadTextFile(Write("story.txt", contents)));
    EXPECT_EQ("", Ashgrave::ReadTextFile(Write("empty.txt", "")));
    EXPECT_EQ("", Ashgrave::ReadTextFile(folder + "/missing.txt"));
    // A folder's path reads as empty text, just like a missing or an empty file, so the result
    // alone does not tell these cases apart.
    EXPECT_EQ("", Ashgrave::ReadTextFile(folder));
}

}
