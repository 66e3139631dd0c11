#ifndef ASHGRAVE_AIPLANNERCALLS_H
#define ASHGRAVE_AIPLANNERCALLS_H

// What an AI unit asks of its planner: to be initialised with the unit, to
// update, to be released, and to hear of what happened around the unit.
// Until the planner carries states and sensories of its own, these calls
// have nothing to drive and do nothing.

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CAIPlanner;
class CBaseUnit;

/// The planner builds its states and sensories for the unit.
void InitPlanner(CAIPlanner& planner, CBaseUnit* unit);
/// The planner's sensories and re-planning, one update.
void UpdatePlanner(CAIPlanner& planner, int elapsedMilliseconds);
/// The planner lets go of its states and sensories.
void ReleasePlanner(CAIPlanner& planner);
/// The planner hears that an item was taken.
void TellPlannerItemTaken(CAIPlanner& planner, TorvaneApi::IActor* item);
/// The planner hears that a unit died.
void TellPlannerUnitDied(CAIPlanner& planner, TorvaneApi::IActor* actor);
/// The planner hears that a unit fainted.
void TellPlannerUnitFainted(CAIPlanner& planner, TorvaneApi::IActor* actor);
/// The planner hears an AI event.
void TellPlannerAIEvent(CAIPlanner& planner, int value);

}

#endif
