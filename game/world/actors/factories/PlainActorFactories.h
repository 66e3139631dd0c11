#ifndef ASHGRAVE_PLAINACTORFACTORIES_H
#define ASHGRAVE_PLAINACTORFACTORIES_H

// The game's plain actor factories: each is the common factory of its actor
// class with its own row (type name, what Create sets, its own events).
// The scene's factory, which also takes the scene down, has its own pair.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CAICoverArea;
class CBaseUnit;

/// "BaseUnit": units without a role of their own; automatic update off.
class CBaseUnitFactory : public TGameActorFactory<CBaseUnit>
{
public:
    /// Type "BaseUnit", no events of its own.
    CBaseUnitFactory();
    /// The rows of this file's factories, for the factories and their tests.
    static const SFactoryRow& Row();
};

/// "AICoverArea": the scene's cover markers; automatic update off.
class CAICoverAreaFactory : public TGameActorFactory<CAICoverArea>
{
public:
    /// Type "AICoverArea", no events of its own.
    CAICoverAreaFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
