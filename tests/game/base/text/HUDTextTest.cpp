// The in-game windows' texts: formatted whole, whatever their length.

#include "game/base/text/HUDText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Texts are formatted whole, whatever their length: at the edge of the short
// buffer the formatting keeps to and past it.
TEST(FormatHUDTextTest, KeepsTextsOfAnyLengthWhole)
{
    for (const std::size_t length : {0u, 1u, 252u, 253u, 254u, 1000u})
    {
        const std::string name(length, 'n');
        EXPECT_EQ(name + ": 7", Ashgrave::FormatHUDText("%s: %d", name.c_str(), 7)) << length;
    }
    EXPECT_EQ("", Ashgrave::FormatHUDText("%s", ""));
}

}
