#ifndef ASHGRAVE_ACTORFACTORYPLAYER_H
#define ASHGRAVE_ACTORFACTORYPLAYER_H

// The factory of the scene's "Player" actors. A scene file's player is the
// bare actor, whose properties the scene loader fills in and which takes
// the scene's camera once the scene has loaded; a player made at run time
// is the same bare actor for now.

#include "game/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorPlayer;

/// "Player": the link between the person at the keyboard and a unit.
class CActorFactoryPlayer : public TGameActorFactory<CActorPlayer>
{
public:
    /// Type "Player", no events of its own; Create adds nothing.
    CActorFactoryPlayer();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
