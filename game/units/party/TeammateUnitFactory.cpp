/*
 * Describes the teammate's factory by one constant row and removes a teammate in two stages, its
 * body first and then the common actor removal.
 */
#include "game/units/party/TeammateUnitFactory.h"

#include "game/units/party/TeammateUnit.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kTeammateUnitRow = {"TeammateUnit", true, false, nullptr, 0};

}

CTeammateUnitFactory::CTeammateUnitFactory() : TGameActorFactory<CTeammateUnit>(kTeammateUnitRow) {}

const SFactoryRow& CTeammateUnitFactory::Row() { return kTeammateUnitRow; }

void CTeammateUnitFactory::Destroy(TorvaneApi::IComponent* object)
{
    // The cast gives null for a null object too, so both cases end here.
    auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    if (auto* unit = dynamic_cast<CTeammateUnit*>(actor))
        TakeDownBody(*unit);
    CommonRemoval(actor);
}

void CTeammateUnitFactory::TakeDownBody(CTeammateUnit& unit) { unit.RemoveBody(); }

}
