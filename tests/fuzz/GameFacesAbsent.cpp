// The game's own faces for programs that link the game's file readers
// without the game (AshgraveFiles, not Ashgrave): there is no game singleton
// to answer them, so a reader that reaches one the program did not hand
// over stops the program with its name instead of failing to link.

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/settings/GameDifficulty.h"

#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void NoGame(const char* face)
{
    std::fprintf(stderr, "no game in this program: the %s face must be handed over\n", face);
    std::abort();
}

}

namespace Ashgrave
{

template <>
IGameLog& CFaceLookup<IGameLog>::Own()
{
    NoGame("log");
}

template <>
IProjectPlace& CFaceLookup<IProjectPlace>::Own()
{
    NoGame("project place");
}

template <>
IEngineApis& CFaceLookup<IEngineApis>::Own()
{
    NoGame("engine interfaces");
}

template <>
IGameKeyBindings& CFaceLookup<IGameKeyBindings>::Own()
{
    NoGame("key bindings");
}

template <>
IGameDifficulty& CFaceLookup<IGameDifficulty>::Own()
{
    NoGame("difficulty");
}

}
