/*
 * Supplies the constant rows and the constructors of the vehicle and map object factories. Each
 * factory hands its own row to its base class template on construction and returns that same row
 * from its static Row, which needs no factory object. The four vehicle factories go through
 * TVehicleFactory, the other six straight to TGameActorFactory. The includes bring in the actor
 * classes, which the factories' header only forward-declares.
 */
#include "game/world/actors/factories/WorldActorFactories.h"

#include "game/world/things/Building.h"
#include "game/world/things/PickableMapObjects.h"
#include "game/world/things/PickableUnitContainer.h"
#include "game/world/things/Vehicle.h"

namespace Ashgrave
{

namespace
{

// Vehicles: Create adds nothing (TVehicleFactory's CreateInstance switches
// the update off); map objects: Create switches it off.
const SFactoryRow kVehicleFactoryRow = {"Vehicle", false, false, nullptr, 0};
// The first flag must stay false for vehicles: with true, a tank loaded from a scene file would
// lose its automatic update as well, not just one made by CreateInstance.
const SFactoryRow kTankFactoryRow = {"Tank", false, false, nullptr, 0};
const SFactoryRow kRacerFactoryRow = {"Racer", false, false, nullptr, 0};
const SFactoryRow kRunaboutFactoryRow = {"Runabout", false, false, nullptr, 0};
// True from here on: these factories have no CreateInstance override like the vehicles' one, so
// the row is what switches the update off.
const SFactoryRow kBuildingFactoryRow = {"Building", true, false, nullptr, 0};
const SFactoryRow kEnforcedAreaFactoryRow = {"EnforcedArea", true, false, nullptr, 0};
const SFactoryRow kExplosiveObjectFactoryRow = {"ExplosiveObject", true, false, nullptr, 0};
const SFactoryRow kPickableMapObjectFactoryRow = {"PickableMapObject", true, false, nullptr, 0};
const SFactoryRow kPickableUnitFactoryRow = {"PickableUnit", true, false, nullptr, 0};
const SFactoryRow kPickableUnitContainerFactoryRow = {"PickableUnitContainer", true, false, nullptr, 0};

}

CActorFactoryVehicle::CActorFactoryVehicle() : TVehicleFactory<CVehicle>(kVehicleFactoryRow) {}
const SFactoryRow& CActorFactoryVehicle::Row() { return kVehicleFactoryRow; }

// The constructor and Row must name the same row. All rows share one type, so a mix-up such as
// kRacerFactoryRow here would still compile.
CActorFactoryTank::CActorFactoryTank() : TVehicleFactory<CTank>(kTankFactoryRow) {}
const SFactoryRow& CActorFactoryTank::Row() { return kTankFactoryRow; }

CActorFactoryRacer::CActorFactoryRacer() : TVehicleFactory<CRacer>(kRacerFactoryRow) {}
const SFactoryRow& CActorFactoryRacer::Row() { return kRacerFactoryRow; }

CActorFactoryRunabout::CActorFactoryRunabout() : TVehicleFactory<CRunabout>(kRunaboutFactoryRow) {}
const SFactoryRow& CActorFactoryRunabout::Row() { return kRunaboutFactoryRow; }

CActorFactoryBuilding::CActorFactoryBuilding() : TGameActorFactory<CBuilding>(kBuildingFactoryRow) {}
const SFactoryRow& CActorFactoryBuilding::Row() { return kBuildingFactoryRow; }

CEnforcedAreaFactory::CEnforcedAreaFactory() : TGameActorFactory<CEnforcedArea>(kEnforcedAreaFactoryRow) {}
const SFactoryRow& CEnforcedAreaFactory::Row() { return kEnforcedAreaFactoryRow; }

CExplosiveObjectFactory::CExplosiveObjectFactory() : TGameActorFactory<CExplosiveObject>(kExplosiveObjectFactoryRow) {}
const SFactoryRow& CExplosiveObjectFactory::Row() { return kExplosiveObjectFactoryRow; }

CPickableMapObjectFactory::CPickableMapObjectFactory()
    : TGameActorFactory<CPickableMapObject>(kPickableMapObjectFactoryRow)
{
}
const SFactoryRow& CPickableMapObjectFactory::Row() { return kPickableMapObjectFactoryRow; }

CPickableUnitFactory::CPickableUnitFactory() : TGameActorFactory<CPickableUnit>(kPickableUnitFactoryRow) {}
const SFactoryRow& CPickableUnitFactory::Row() { return kPickableUnitFactoryRow; }

CPickableUnitContainerFactory::CPickableUnitContainerFactory()
    : TGameActorFactory<CPickableUnitContainer>(kPickableUnitContainerFactoryRow)
{
}
const SFactoryRow& CPickableUnitContainerFactory::Row() { return kPickableUnitContainerFactoryRow; }

}
