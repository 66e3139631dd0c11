#ifndef ASHGRAVE_AIUNITFACTORY_H
#define ASHGRAVE_AIUNITFACTORY_H

// The factory of the AI units: the common game factory of CAIUnit.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CAIUnit;

/// "AIUnit": units that move by themselves; automatic update off (their scene updates them).
class CAIUnitFactory : public TGameActorFactory<CAIUnit>
{
public:
    /// Type "AIUnit", no events of its own.
    CAIUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
