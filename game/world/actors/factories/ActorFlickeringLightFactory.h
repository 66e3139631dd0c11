#ifndef ASHGRAVE_ACTORFLICKERINGLIGHTFACTORY_H
#define ASHGRAVE_ACTORFLICKERINGLIGHTFACTORY_H

// The factory of the flickering lights ("ActorFlickeringLight"): the common
// factory of its actor class. The designer attaches the "Light" components;
// the logic module updates the actor itself (automatic update stays on).

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorFlickeringLight;

/// "ActorFlickeringLight": flickering lights.
class CActorFlickeringLightFactory : public TGameActorFactory<CActorFlickeringLight>
{
public:
    /// Type "ActorFlickeringLight", no events of its own.
    CActorFlickeringLightFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
