#ifndef ASHGRAVE_PARTYPARTNERS_H
#define ASHGRAVE_PARTYPARTNERS_H

// Where a teammate gets what other parts of the party build for it: the
// teammate states and planner that think and move for it, the planner's
// tuning, the appearance set-up that dresses it from its ally template and
// the trade value of a weapon's stats. The game's own partners are found
// through CFaceLookup (the party's AI of game/ai/party, the appearance
// set-up of TeammateLook.cpp, the items' trade value); a test hands a face
// of its own.

#include "game/base/FaceLookup.h"

#include <memory>
#include <string>

namespace Ashgrave
{

class CAIPlanner;
class CItemStats;
class CTeammateUnit;

/// What the party's other parts give a teammate.
class IPartyPartners
{
public:
    virtual ~IPartyPartners() = default;

    /// Builds the teammate's twelve states on its state machine (kept in
    /// the unit base's state members) and enters Idle. False, nothing built:
    /// the teammate takes the unit base's states.
    virtual bool MakeTeammateStates(CTeammateUnit& unit) = 0;
    /// A new teammate planner for the unit, not yet initialised (the unit
    /// calls its Init); null: the unit keeps the AI unit's planner.
    virtual std::unique_ptr<CAIPlanner> MakeTeammatePlanner(CTeammateUnit& unit) = 0;
    /// Sets one tuning value of a planner that MakeTeammatePlanner made
    /// ("RegroupModeDistance", "AttackModeDistance", "EvadeEnemiesThreshold").
    virtual void SetPlannerTuning(CAIPlanner& planner, const std::string& key, const std::string& value) = 0;
    /// Dresses the unit from the ally template of that name (body, colours,
    /// voice, names, level, rank, start weapon).
    virtual void ApplyTeammateTemplate(CTeammateUnit& unit, const std::string& templateName) = 0;
    /// The trade value of a weapon of that base value with those stats.
    virtual float ComputeWeaponTradeValue(const CItemStats& stats, float value) = 0;
};

template <>
IPartyPartners& CFaceLookup<IPartyPartners>::Own();

/// The partners to ask now.
inline IPartyPartners& PartyPartners() { return CFaceLookup<IPartyPartners>::Get(); }

}

#endif
