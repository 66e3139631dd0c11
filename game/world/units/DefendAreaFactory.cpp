/*
 * Binds the type name "DefendArea" to CDefendArea through the common factory, using one constant
 * row that Row also returns.
 */
#include "game/world/units/DefendAreaFactory.h"

#include "game/world/units/DefendArea.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kDefendAreaRow = {"DefendArea", true, false, nullptr, 0};

}

CActorFactoryDefendArea::CActorFactoryDefendArea() : TGameActorFactory<CDefendArea>(kDefendAreaRow) {}

const SFactoryRow& CActorFactoryDefendArea::Row() { return kDefendAreaRow; }

}
