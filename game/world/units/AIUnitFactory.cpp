/*
 * Describes the AI units' factory in one constant row, shared by the constructor and Row().
 */
#include "game/world/units/AIUnitFactory.h"

#include "game/world/units/AIUnit.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kAIUnitRow = {"AIUnit", true, false, nullptr, 0};

}

CAIUnitFactory::CAIUnitFactory() : TGameActorFactory<CAIUnit>(kAIUnitRow) {}

const SFactoryRow& CAIUnitFactory::Row() { return kAIUnitRow; }

}
