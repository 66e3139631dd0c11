/*
 * Builds the defend area's factory from one constant row, which Row() also returns, so both always
 * agree.
 */
#include "game/units/DefendAreaFactory.h"

#include "game/units/DefendArea.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kDefendAreaRow = {"DefendArea", true, false, nullptr, 0};

}

CActorFactoryDefendArea::CActorFactoryDefendArea() : TGameActorFactory<CDefendArea>(kDefendAreaRow) {}

const SFactoryRow& CActorFactoryDefendArea::Row() { return kDefendAreaRow; }

}
