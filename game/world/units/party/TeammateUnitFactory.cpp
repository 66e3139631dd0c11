/*
 * Ties each party unit class to one constant row, which its constructor passes to the shared
 * template and its Row() returns, so the two cannot disagree.
 */
#include "game/world/units/party/TeammateUnitFactory.h"

namespace Ashgrave
{

namespace
{

// Static storage keeps the references handed out by Row() valid after any factory is gone.
const SFactoryRow kTeammateUnitRow = {"TeammateUnit", true, false, nullptr, 0};
const SFactoryRow kGoonUnitRow = {"GoonUnit", true, false, nullptr, 0};
const SFactoryRow kMainCharacterUnitRow = {"MainCharacterUnit", true, false, nullptr, 0};

}

CTeammateUnitFactory::CTeammateUnitFactory() : TPartyUnitFactory<CTeammateUnit>(kTeammateUnitRow) {}

const SFactoryRow& CTeammateUnitFactory::Row() { return kTeammateUnitRow; }

CGoonUnitFactory::CGoonUnitFactory() : TPartyUnitFactory<CGoonUnit>(kGoonUnitRow) {}

const SFactoryRow& CGoonUnitFactory::Row() { return kGoonUnitRow; }

CMainCharacterUnitFactory::CMainCharacterUnitFactory() : TPartyUnitFactory<CMainCharacterUnit>(kMainCharacterUnitRow) {}

// Needs no factory instance, so the row can be read before one is constructed.
const SFactoryRow& CMainCharacterUnitFactory::Row() { return kMainCharacterUnitRow; }

}
