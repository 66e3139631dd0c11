#ifndef ASHGRAVE_PARTYMEMBERLOOKUPS_H
#define ASHGRAVE_PARTYMEMBERLOOKUPS_H

// What the party list looks up on each of its members when it asks for the
// party's best: a member's first medical kit, and a member's party bonus of
// a doctrine effect kind. A test hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

namespace Ashgrave
{

class CBaseUnit;
class CInventoryItem;
class CUnitInventory;

/// The lookups the party list makes on a member.
class IPartyMemberLookups
{
public:
    virtual ~IPartyMemberLookups() = default;
    /// The inventory's first medical-kit record, or null.
    virtual CInventoryItem* FindMedicalKit(CUnitInventory& inventory) = 0;
    /// The unit's party bonus of that code (50, 51, 52, 70, 71); 0 for another code.
    virtual float GetPartyBonus(CBaseUnit& unit, int code) = 0;
};

template <>
IPartyMemberLookups& CFaceLookup<IPartyMemberLookups>::Own();

/// The lookups the party list makes now.
inline IPartyMemberLookups& PartyMemberLookups() { return CFaceLookup<IPartyMemberLookups>::Get(); }

}

#endif
