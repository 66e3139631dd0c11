/*
 * Keeps the seats of a vehicle and the Vehicle member of its passengers in step. A seat and the
 * member are set together in AddPassenger and undone together in RemovePassenger or EmptySeats,
 * which the death, leave and destruction paths go through. The kinds share this code and pass
 * their own constant row to the protected constructor. The tank adds two stored properties, read
 * anew on each question.
 */
#include "game/world/things/Vehicle.h"

#include <Core/PropertyTable.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

// The vehicle kinds: a unit within five metres may enter any of them.
const SVehicleKind kPlainVehicleKind = {"Vehicle", 5.0f, 1};
const SVehicleKind kRacerKind = {"Racer", 5.0f, 2};
const SVehicleKind kRunaboutKind = {"Runabout", 5.0f, 4};
const SVehicleKind kTankKind = {"Tank", 5.0f, 1};

}

CVehicle::CVehicle(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CVehicle(name, theScriptingObject, theTypeName, theFactory, kPlainVehicleKind)
{
}

// The row is kept by reference, so it must outlive the vehicle; the constants above do. The number
// of seats is fixed here, and a negative one counts as 0, since converting it to std::size_t
// directly would ask for a huge vector.
CVehicle::CVehicle(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                   const SVehicleKind& theKind)
    : CAIUnit(name, theScriptingObject, theTypeName, theFactory), EntryRadius(theKind.entryRadius), kind(theKind),
      seats(static_cast<std::size_t>(std::max(theKind.seats, 0)), nullptr)
{
}

CVehicle::~CVehicle() { EmptySeats(); }

const SVehicleKind& CVehicle::PlainKind() { return kPlainVehicleKind; }

bool CVehicle::HasFreeSeat() const { return std::find(seats.begin(), seats.end(), nullptr) != seats.end(); }

bool CVehicle::AddPassenger(CBaseUnit* unit)
{
    // The null test must come first because the later ones read the unit. A unit seated in another
    // vehicle is refused and has to be removed there first. Neither EntryRadius nor IsBroken is
    // looked at here.
    if (unit == nullptr || unit == this || unit->Vehicle != nullptr || HasPassenger(unit))
        return false;
    // The lowest empty seat is taken: if the second of four passengers gets out, the next unit to
    // enter sits in the second seat.
    auto seat = std::find(seats.begin(), seats.end(), nullptr);
    if (seat == seats.end())
        return false;
    *seat = unit;
    unit->Vehicle = this;
    return true;
}

bool CVehicle::RemovePassenger(CBaseUnit* unit)
{
    if (unit == nullptr)
        return false;
    auto seat = std::find(seats.begin(), seats.end(), unit);
    if (seat == seats.end())
        return false;
    *seat = nullptr;
    // The member is cleared only while it names this vehicle, so a unit that already names another
    // keeps that link.
    if (unit->Vehicle == this)
        unit->Vehicle = nullptr;
    return true;
}

bool CVehicle::HasPassenger(const CBaseUnit* unit) const
{
    return unit != nullptr && std::find(seats.begin(), seats.end(), unit) != seats.end();
}

std::vector<CBaseUnit*> CVehicle::GetPassengers() const
{
    // Positions in the result are not seat numbers: with the first seat empty and a unit in the
    // second, that unit comes first in the list.
    std::vector<CBaseUnit*> seated;
    for (CBaseUnit* unit : seats)
        if (unit != nullptr)
            seated.push_back(unit);
    return seated;
}

bool CVehicle::IsBroken() { return false; }

void CVehicle::EmptySeats()
{
    // The loop takes each seat by reference so that it can be set to null; the number of seats
    // stays the same. Seated units are read here, so they must still exist when this runs.
    for (CBaseUnit*& unit : seats)
    {
        if (unit != nullptr && unit->Vehicle == this)
            unit->Vehicle = nullptr;
        unit = nullptr;
    }
}

void CVehicle::OnLeaveWorld()
{
    // Seats are emptied before the base class handles the leave, so its code already sees the
    // passengers freed.
    EmptySeats();
    CAIUnit::OnLeaveWorld();
}

void CVehicle::OnUnitDied(TorvaneApi::IActor* actor)
{
    // The cast gives null for an actor that is not a unit, and RemovePassenger turns down both
    // null and units not seated here, so any actor may be passed.
    RemovePassenger(dynamic_cast<CBaseUnit*>(actor));
    CAIUnit::OnUnitDied(actor);
}

// --- the kinds -----------------------------------------------------------------------------

CRacer::CRacer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CVehicle(name, theScriptingObject, theTypeName, theFactory, kRacerKind)
{
}

const SVehicleKind& CRacer::Kind() { return kRacerKind; }

CRunabout::CRunabout(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CVehicle(name, theScriptingObject, theTypeName, theFactory, kRunaboutKind)
{
}

const SVehicleKind& CRunabout::Kind() { return kRunaboutKind; }

CTank::CTank(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CVehicle(name, theScriptingObject, theTypeName, theFactory, kTankKind)
{
}

const SVehicleKind& CTank::Kind() { return kTankKind; }

const Core::CPropertyTable& CTank::ClassProperties()
{
    // Built once, on the first call, on top of the AI unit's table. The two property names must
    // match the strings that IsBroken and CanShoot read.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CTank>("CTank", ".\\Tank", &CAIUnit::ClassProperties())
            .Stored("CanShoot", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, "Whether the tank's gun may fire",
                    "True")
            .Stored("Broken", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "Whether the tank is broken and cannot be driven", "False")
            .Build();
    return table;
}

const Core::CPropertyTable* CTank::GetClassPropertyTable() const { return &ClassProperties(); }

// Read from the property on each call, so a change to "Broken" shows at the next question.
bool CTank::IsBroken() { return GetPropertyValueAsBool("Broken"); }

bool CTank::CanShoot() { return GetPropertyValueAsBool("CanShoot"); }

}
