/*
 * Creates the mode object for a mode number by calling the maker at that index of a function
 * table, so the table's order must follow EGameModeNumber.
 */
#include "game/world/modes/GameModes.h"

namespace Ashgrave
{

namespace
{

/// Makes a mode of one class.
template <class Mode>
std::unique_ptr<CGameMode> MakeMode(IGameModeScene* owner)
{
    return std::make_unique<Mode>(owner);
}

/// The classes by mode number.
std::unique_ptr<CGameMode> (*const kGameModeMakers[kGameModeCount])(IGameModeScene*) = {
    MakeMode<CGameModeStory>,        MakeMode<CGameModeDefendArea>,  MakeMode<CGameModeEscortScientist>,
    MakeMode<CGameModeDefendSafeHeaven>, MakeMode<CGameModeClearTheCity>, MakeMode<CGameModeIntro>,
    MakeMode<CGameModeTutorial>,     MakeMode<CGameModePrologue>,    MakeMode<CGameModeEpisode1>,
    MakeMode<CGameModeSurvival>};

}

std::unique_ptr<CGameMode> NewGameMode(std::int32_t number, IGameModeScene* owner)
{
    // An unknown number gives a null pointer, not a default mode, so callers must check the
    // result.
    if (number < 0 || number >= kGameModeCount)
        return nullptr;
    return kGameModeMakers[number](owner);
}

}
