#ifndef ASHGRAVE_DEFENDAREAFACTORY_H
#define ASHGRAVE_DEFENDAREAFACTORY_H

// The factory of the defend areas: the common game factory of CDefendArea.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CDefendArea;

/// "DefendArea": the zones the defend-type game modes hold; automatic update
/// off (their scene updates them).
class CActorFactoryDefendArea : public TGameActorFactory<CDefendArea>
{
public:
    /// Type "DefendArea", no events of its own.
    CActorFactoryDefendArea();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
