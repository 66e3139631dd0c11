#ifndef ASHGRAVE_ACTORFACTORYPLAYER_H
#define ASHGRAVE_ACTORFACTORYPLAYER_H

// The factory of the scene's "Player" actors. A scene file's player is the
// bare actor, whose properties the scene loader fills in and which takes
// the scene's camera once the scene has loaded. A player made at run time
// (the scene set-up's) needs a physics world to act in and takes the main
// camera at once.

#include "game/world/actors/factories/GameActorFactory.h"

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

    /// The complete player: Instanced, the graphics' "MainCamera" as its
    /// camera, automatic update off. Refused (code E_INVALID_OPERATION) when
    /// the scene it joins (the one being set up, else the current one)
    /// holds a player actor already, or when the physics module has no
    /// world; any other failure gives null.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    using TGameActorFactory<CActorPlayer>::CreateInstance;
};

}

#endif
