#include "game/actors/factories/ActorFactoryPlayer.h"

#include "game/player/ActorPlayer.h"

namespace Ashgrave
{

namespace
{

// The scene updates its human player at each frame's start, so a player
// loaded with a scene switches its automatic update off itself.
const SFactoryRow kPlayerRow = {"Player", false, false, nullptr, 0};

}

CActorFactoryPlayer::CActorFactoryPlayer() : TGameActorFactory<CActorPlayer>(kPlayerRow) {}

const SFactoryRow& CActorFactoryPlayer::Row() { return kPlayerRow; }

}
