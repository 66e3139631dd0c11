#ifndef ASHGRAVE_PARTYUNIT_H
#define ASHGRAVE_PARTYUNIT_H

// What the party's planners and states read and call on a party unit (the
// main character, a teammate, a goon, an NPC): the unit itself (an AI unit:
// its position, facing, speeds, states, path finder, weapon), whether the
// player gives it orders, whether its planner is held, its animations by
// name, the player's unit it follows and the slot the scene's party orders
// land in. The party units implement it; the planners and states know them
// by this face only.
//
// Animations: the states name the animation they play ("idle1", "walk",
// "run", "death" ...). A unit without a mesh, or whose mesh lacks an
// animation, plays nothing for it and goes on: the states never fail for
// want of an animation.

#include <memory>
#include <string>

namespace TorvaneApi
{
class IAnimationState;
}

namespace TorvaneMath
{
class CVector3;
}

namespace Ashgrave
{

class CAIPlanner;
class CAIUnit;
class CBaseUnit;
class CGoonAIPlanner;
class CMainCharacterAIPlanner;
class CTeammateAIPlanner;

/// A party unit as its planner and states see it.
class IPartyUnit
{
public:
    /// The unit goes as its own class.
    virtual ~IPartyUnit() = default;

    /// The party unit as a unit: the AI unit the states move and the planner steers.
    virtual CAIUnit& GetPartyUnit() = 0;
    /// Whether the player gives the unit its orders ("PlayerControlled").
    virtual bool IsPlayerControlled() = 0;
    /// Whether the unit's planner is held (a goon's planner hold): a held
    /// planner does not update. Not held by default.
    virtual bool IsPlannerHeld();
    /// The animation state of that name, or null (no mesh, or a mesh without
    /// it). By default it is looked up by name in the animations of the
    /// unit's mesh; a unit that keeps an animation table answers from it.
    virtual TorvaneApi::IAnimationState* GetAnimation(const std::string& name);
    /// Fades the animation of that name out over `seconds`, then stops it.
    /// By default it stops at once; a unit that blends its animations fades
    /// it over the time.
    virtual void FadeOutAnimation(const std::string& name, float seconds);
    /// The unit the human player controls, whom the party follows, or null.
    /// By default the scene's player unit.
    virtual CBaseUnit* GetPlayerUnit();
    /// The planner slot the scene's party orders land in (attack, hold,
    /// regroup). By default the unit base's order slot.
    virtual CAIPlanner& GetOrderSlot();
};

/// Builds the teammate's twelve states on its state machine and enters
/// Idle; a unit placed again starts from a fresh set. The teammate's
/// InitilizeStates calls it (goons use it too).
void MakeTeammateStates(IPartyUnit& party);
/// Builds the NPC's five states on its state machine and enters Idle.
void MakeNPCStates(IPartyUnit& party);
/// Builds the main character's sixteen states on its state machine and enters Idle.
void MakeMainCharacterStates(IPartyUnit& party);

/// Sends a teammate to a position: the Run state's destination becomes the
/// position, the Attack state is disarmed (its animation fades out over 0.1
/// seconds) and the unit moves to its Movement state. The teammate's GoTo.
void TeammateGoTo(IPartyUnit& party, const TorvaneMath::CVector3& position);
/// Sends an NPC to a position: the Walk state's destination becomes the
/// position and the unit moves to its Movement state. The NPC's GoTo.
void NPCGoTo(IPartyUnit& party, const TorvaneMath::CVector3& position);

/// Makes the planner the unit's (the previous one is destroyed first) and
/// initialises it with the unit.
void InstallPartyPlanner(IPartyUnit& party, std::unique_ptr<CAIPlanner> planner);
/// A new teammate planner, stored as the unit's planner and initialised
/// with it; a unit the player does not control starts on a standing hold
/// order. The teammate's CreatePlanner.
CTeammateAIPlanner& MakeTeammatePlanner(IPartyUnit& party);
/// A new goon planner, stored as the unit's planner and initialised with
/// it (no order). The goon's CreatePlanner.
CGoonAIPlanner& MakeGoonPlanner(IPartyUnit& party);
/// A new main character planner, stored as the unit's planner and
/// initialised with it. The main character's CreatePlanner.
CMainCharacterAIPlanner& MakeMainCharacterPlanner(IPartyUnit& party);

}

#endif
