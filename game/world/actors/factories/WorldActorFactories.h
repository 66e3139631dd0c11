#ifndef ASHGRAVE_WORLDACTORFACTORIES_H
#define ASHGRAVE_WORLDACTORFACTORIES_H

// The factories of the world's vehicles and map objects. None declares
// events of its own.
//
// Vehicles ("Vehicle", "Tank", "Racer", "Runabout"): a scene file's vehicle
// keeps the actor's own automatic update; one that game code makes has it
// switched off, as the scene updates its vehicles itself.
//
// Map objects ("Building", "PickableUnit", "PickableMapObject",
// "EnforcedArea", "ExplosiveObject", "PickableUnitContainer"): automatic
// update off whichever way they are made (the scene updates them).
//
// Every one of them takes its actors down by the common removal.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CBuilding;
class CEnforcedArea;
class CExplosiveObject;
class CPickableMapObject;
class CPickableUnit;
class CPickableUnitContainer;
class CRacer;
class CRunabout;
class CTank;
class CVehicle;

/// A vehicle factory: CreateInstance switches the new vehicle's automatic update off.
template <class TVehicle>
class TVehicleFactory : public TGameActorFactory<TVehicle>
{
public:
    /// A factory of the row's type making TVehicle objects.
    explicit TVehicleFactory(const SFactoryRow& theRow) : TGameActorFactory<TVehicle>(theRow) {}

    using CGameActorFactory::CreateInstance;
    /// Create's vehicle (persistent when asked) with automatic update off.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override
    {
        TorvaneApi::IActor* vehicle = this->Create(scriptingObject, name, persistent);
        vehicle->SetAutomaticUpdate(false);
        return vehicle;
    }
};

/// "Vehicle": the plain vehicle.
class CActorFactoryVehicle : public TVehicleFactory<CVehicle>
{
public:
    /// Type "Vehicle".
    CActorFactoryVehicle();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "Tank": the tank.
class CActorFactoryTank : public TVehicleFactory<CTank>
{
public:
    /// Type "Tank".
    CActorFactoryTank();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "Racer": the racer.
class CActorFactoryRacer : public TVehicleFactory<CRacer>
{
public:
    /// Type "Racer".
    CActorFactoryRacer();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "Runabout": the runabout.
class CActorFactoryRunabout : public TVehicleFactory<CRunabout>
{
public:
    /// Type "Runabout".
    CActorFactoryRunabout();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "Building": buildings; automatic update off.
class CActorFactoryBuilding : public TGameActorFactory<CBuilding>
{
public:
    /// Type "Building".
    CActorFactoryBuilding();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "EnforcedArea": enforced areas; automatic update off.
class CEnforcedAreaFactory : public TGameActorFactory<CEnforcedArea>
{
public:
    /// Type "EnforcedArea".
    CEnforcedAreaFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "ExplosiveObject": explosive objects; automatic update off.
class CExplosiveObjectFactory : public TGameActorFactory<CExplosiveObject>
{
public:
    /// Type "ExplosiveObject".
    CExplosiveObjectFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "PickableMapObject": pickable map objects; automatic update off.
class CPickableMapObjectFactory : public TGameActorFactory<CPickableMapObject>
{
public:
    /// Type "PickableMapObject".
    CPickableMapObjectFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "PickableUnit": pickable units; automatic update off.
class CPickableUnitFactory : public TGameActorFactory<CPickableUnit>
{
public:
    /// Type "PickableUnit".
    CPickableUnitFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "PickableUnitContainer": pickable-unit containers; automatic update off.
class CPickableUnitContainerFactory : public TGameActorFactory<CPickableUnitContainer>
{
public:
    /// Type "PickableUnitContainer".
    CPickableUnitContainerFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
