#include "game/world/actors/factories/PlainActorFactories.h"

#include "game/world/actors/AICoverArea.h"
#include "game/world/units/BaseUnit.h"

namespace Ashgrave
{

namespace
{

// Units and cover areas are updated by their scene, never by the logic
// module's own walk.
const SFactoryRow kBaseUnitRow = {"BaseUnit", true, false, nullptr, 0};
const SFactoryRow kAICoverAreaRow = {"AICoverArea", true, false, nullptr, 0};

}

CBaseUnitFactory::CBaseUnitFactory() : TGameActorFactory<CBaseUnit>(kBaseUnitRow) {}

const SFactoryRow& CBaseUnitFactory::Row() { return kBaseUnitRow; }

CAICoverAreaFactory::CAICoverAreaFactory() : TGameActorFactory<CAICoverArea>(kAICoverAreaRow) {}

const SFactoryRow& CAICoverAreaFactory::Row() { return kAICoverAreaRow; }

}
