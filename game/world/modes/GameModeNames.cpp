/*
 * Translates between a mode's number and its name through one table indexed by the number, so the
 * table's order must follow EGameModeNumber.
 */
#include "game/world/modes/GameModeNames.h"

namespace Ashgrave
{

namespace
{

/// The names by mode number.
const char* const kGameModeNames[kGameModeCount] = {"Story",         "DefendArea", "EscortScientist",
                                                    "DefendSafeHeaven", "ClearTheCity", "Intro",
                                                    "Tutorial",      "Prologue",   "Episode1",
                                                    "Survival"};

}

std::int32_t GameModeFromName(const std::string& name)
{
    for (std::int32_t number = 0; number < kGameModeCount; ++number)
        if (name == kGameModeNames[number])
            return number;
    return kGameModeStory;
}

std::string GameModeToName(std::int32_t number)
{
    // Checked before the table is indexed: -1 and 10 both lie outside its ten entries and take the
    // fallback name.
    if (number < 0 || number >= kGameModeCount)
        return kGameModeNames[kGameModeIntro];
    return kGameModeNames[number];
}

}
