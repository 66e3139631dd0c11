/*
 * Stands in for the party's partners with answers that change nothing: false, a null planner, or
 * the value handed in. Own() supplies the single instance behind the interface.
 */
#include "game/units/party/PartyPartners.h"

#include "game/ai/AIPlanner.h"
#include "game/units/BaseUnit.h"

namespace Ashgrave
{

namespace
{

/// The partners before they are joined: each says once that it is absent.
class CAbsentPartyPartners : public IPartyPartners
{
public:
    bool MakeTeammateStates(CTeammateUnit&) override
    {
        CBaseUnit::NoteAbsent("the teammate states");
        return false;
    }
    std::unique_ptr<CAIPlanner> MakeTeammatePlanner(CTeammateUnit&) override
    {
        CBaseUnit::NoteAbsent("the teammate planner");
        return nullptr;
    }
    void SetPlannerTuning(CAIPlanner&, const std::string&, const std::string&) override
    {
        CBaseUnit::NoteAbsent("the teammate planner's tuning");
    }
    void ApplyTeammateTemplate(CTeammateUnit&, const std::string&) override
    {
        CBaseUnit::NoteAbsent("the teammate's appearance set-up");
    }
    // The stats play no part: a weapon valued at 120 comes back as 120.
    float ComputeWeaponTradeValue(const CItemStats&, float value) override
    {
        CBaseUnit::NoteAbsent("the weapons' trade value");
        return value;
    }
};

}

template <>
IPartyPartners& CFaceLookup<IPartyPartners>::Own()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls.
    static CAbsentPartyPartners partners;
    return partners;
}

}
