#ifndef ASHGRAVE_GAMEMODENAMES_H
#define ASHGRAVE_GAMEMODENAMES_H

// The game modes' numbers and names. A scene names its mode in its text
// property "Game_mode"; every mode object stores its number, which is what
// the rest of the game tests; the game manager builds a mode's save-file
// name from the number's name.

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The mode numbers, in the order of the names table.
enum EGameModeNumber : std::int32_t
{
    kGameModeStory = 0,
    kGameModeDefendArea = 1,
    kGameModeEscortScientist = 2,
    kGameModeDefendSafeHeaven = 3,
    kGameModeClearTheCity = 4,
    kGameModeIntro = 5,
    kGameModeTutorial = 6,
    kGameModePrologue = 7,
    kGameModeEpisode1 = 8,
    kGameModeSurvival = 9,
    kGameModeCount = 10
};

/// The number of the mode of exactly that name (case matters); any other
/// text, the empty one included, gives the story mode (0).
std::int32_t GameModeFromName(const std::string& name);
/// The name of a mode number; numbers outside 0-9 give "Intro".
std::string GameModeToName(std::int32_t number);

}

#endif
