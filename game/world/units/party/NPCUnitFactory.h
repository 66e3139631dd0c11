#ifndef ASHGRAVE_NPCUNITFACTORY_H
#define ASHGRAVE_NPCUNITFACTORY_H

// The factory of the NPC units: the common game factory of CNPCUnit, whose
// removal also gives back the NPC's body (its components with the logic
// module, its nodes and mesh with the graphics module), so that an NPC made
// again under the same name finds none of its names taken.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CNPCUnit;

/// "NPCUnit": automatic update off (their scene updates them), not Instanced.
class CNPCUnitFactory : public TGameActorFactory<CNPCUnit>
{
public:
    /// Type "NPCUnit", no events of its own.
    CNPCUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
    /// The NPC's body goes, then the common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
