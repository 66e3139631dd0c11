#ifndef ASHGRAVE_ENEMYUNITFACTORY_H
#define ASHGRAVE_ENEMYUNITFACTORY_H

// The factory of the plain dedaro ("EnemyUnit"): the common game factory of
// CEnemyUnit, whose units are instanced from their creation, with the
// dedaro removal: the enemy's instanced mesh and node components, the scene
// objects they stand for and its helper node go before the common removal.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CEnemyUnit;

/// "EnemyUnit": automatic update off (the scene updates its units), instanced after creation.
class CEnemyUnitFactory : public TGameActorFactory<CEnemyUnit>
{
public:
    /// Type "EnemyUnit", no events of its own.
    CEnemyUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    /// The dedaro removal, then the common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override;
    /// Takes the enemy's instanced mesh and node components apart with
    /// their scene objects and its helper node (also for the kinds' factories).
    static void TakeDownDedaroBody(CEnemyUnit& unit);
};

}

#endif
