// The game modes' numbers and names, both ways.

#include "game/world/modes/GameModeNames.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Ashgrave::GameModeFromName;
using Ashgrave::GameModeToName;

TEST(GameModeNamesTest, EachNameIsItsNumberAndBack)
{
    const char* const names[] = {"Story",  "DefendArea", "EscortScientist", "DefendSafeHeaven", "ClearTheCity",
                                 "Intro",  "Tutorial",   "Prologue",        "Episode1",         "Survival"};
    for (int number = 0; number < 10; ++number)
    {
        EXPECT_EQ(number, GameModeFromName(names[number])) << names[number];
        EXPECT_EQ(names[number], GameModeToName(number)) << number;
    }
}

TEST(GameModeNamesTest, AnyOtherNameIsTheStoryAndAnyOtherNumberTheIntro)
{
    // Exact and case-sensitive: near misses are the story mode, as an empty text is.
    for (const char* name : {"", "survival", "INTRO", "Intro ", " Story", "Episode 1", "Survival\n", "9"})
        EXPECT_EQ(0, GameModeFromName(name)) << '"' << name << '"';
    for (int number : {-1, 10, 12, -2147483647 - 1, 2147483647})
        EXPECT_EQ("Intro", GameModeToName(number)) << number;
}

}
