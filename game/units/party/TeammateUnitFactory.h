#ifndef ASHGRAVE_TEAMMATEUNITFACTORY_H
#define ASHGRAVE_TEAMMATEUNITFACTORY_H

// The factory of the party member ("TeammateUnit"): the common game factory
// of CTeammateUnit, whose units are not instanced, with the unit removal:
// the teammate's instanced mesh and node components and the scene objects
// they stand for go before the common removal.

#include "game/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CTeammateUnit;

/// "TeammateUnit": automatic update off (the scene updates its units), not instanced.
class CTeammateUnitFactory : public TGameActorFactory<CTeammateUnit>
{
public:
    /// Type "TeammateUnit", no events of its own.
    CTeammateUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    /// The unit removal, then the common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override;
    /// Takes the unit's instanced mesh and node components apart with their scene objects.
    static void TakeDownBody(CTeammateUnit& unit);
};

}

#endif
