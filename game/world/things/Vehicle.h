#ifndef ASHGRAVE_VEHICLE_H
#define ASHGRAVE_VEHICLE_H

// The crewed machines of a scene: the plain vehicle ("Vehicle"), the racer
// ("Racer"), the runabout ("Runabout") and the tank ("Tank"). A vehicle is
// an AI unit with seats: a unit within its entry radius may take a free
// seat, and while it sits there its Vehicle member names the vehicle. The
// kinds differ only by their row of the table in Vehicle.cpp (entry radius,
// seats) and, for the tank, by its "CanShoot" and "Broken" properties.
//
// The vehicle keeps its passengers' Vehicle member true: a passenger that
// dies, every passenger when the vehicle leaves the world, and every
// passenger of a vehicle being destroyed gets its seat freed and its
// Vehicle member cleared, so that no unit names a vehicle it no longer sits
// in.

#include "game/world/units/AIUnit.h"

#include <string>
#include <vector>

namespace Ashgrave
{

/// What tells one vehicle kind from another.
struct SVehicleKind
{
    const char* typeName;   ///< the factory type name of the kind
    float entryRadius;      ///< a unit this near may enter
    int seats;              ///< places for passengers, the driver's first
};

/// A vehicle ("Vehicle"): the base of the vehicle kinds.
class CVehicle : public CAIUnit
{
public:
    /// A plain vehicle of that name, scripting object, type name and factory.
    CVehicle(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Frees every seat (the passengers no longer name the vehicle).
    ~CVehicle() override;

    /// The row of the plain vehicle.
    static const SVehicleKind& PlainKind();

    /// Whether one of the seats is empty.
    bool HasFreeSeat() const;
    /// Seats the unit in the first free seat and makes the vehicle its
    /// Vehicle; false (nothing changed) without a free seat, for null, for
    /// the vehicle itself or a unit seated already.
    bool AddPassenger(CBaseUnit* unit);
    /// Frees the unit's seat and clears its Vehicle; false when it has none here.
    bool RemovePassenger(CBaseUnit* unit);
    /// Whether the unit sits in the vehicle.
    bool HasPassenger(const CBaseUnit* unit) const;
    /// The seated units, in seat order (empty seats left out).
    std::vector<CBaseUnit*> GetPassengers() const;
    /// Whether the vehicle cannot be driven; false but for the tank.
    virtual bool IsBroken();

    /// Every passenger gets out, then the AI unit's.
    void OnLeaveWorld() override;
    /// A passenger that died loses its seat, then the AI unit's.
    void OnUnitDied(TorvaneApi::IActor* actor) override;

    /// The kind's row.
    const SVehicleKind& GetKind() const { return kind; }

    float EntryRadius;   ///< a unit this near may enter

protected:
    /// A vehicle of the kind (the kinds' constructors).
    CVehicle(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory, const SVehicleKind& theKind);

private:
    /// Every seat freed, each passenger's Vehicle cleared.
    void EmptySeats();

    const SVehicleKind& kind;
    std::vector<CBaseUnit*> seats;   ///< null: free; not owned
};

/// The racer ("Racer"): fast, two seats.
class CRacer : public CVehicle
{
public:
    /// A racer of that name, scripting object, type name and factory.
    CRacer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
           TorvaneApi::IComponentFactory* theFactory);
    /// The racer's row.
    static const SVehicleKind& Kind();
};

/// The runabout ("Runabout"): four seats.
class CRunabout : public CVehicle
{
public:
    /// A runabout of that name, scripting object, type name and factory.
    CRunabout(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The runabout's row.
    static const SVehicleKind& Kind();
};

/// The tank ("Tank"): one seat, a gun that "CanShoot" allows, and a
/// "Broken" switch that keeps it from being driven.
class CTank : public CVehicle
{
public:
    /// A tank of that name, scripting object, type name and factory; it can shoot and is not broken.
    CTank(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
          TorvaneApi::IComponentFactory* theFactory);
    /// The tank's row.
    static const SVehicleKind& Kind();
    /// The AI unit's rows, then "CanShoot" and "Broken".
    static const Core::CPropertyTable& ClassProperties();

    /// The "Broken" property.
    bool IsBroken() override;
    /// The "CanShoot" property.
    bool CanShoot();

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

}

#endif
