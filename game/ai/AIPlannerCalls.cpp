/*
 * The bodies are empty and ignore their arguments, so even ReleasePlanner leaves the planner's
 * current order in place.
 */
#include "game/ai/AIPlannerCalls.h"

#include "game/ai/AIPlanner.h"

namespace Ashgrave
{

void InitPlanner(CAIPlanner&, CBaseUnit*) {}

void UpdatePlanner(CAIPlanner&, int) {}

void ReleasePlanner(CAIPlanner&) {}

void TellPlannerItemTaken(CAIPlanner&, TorvaneApi::IActor*) {}

void TellPlannerUnitDied(CAIPlanner&, TorvaneApi::IActor*) {}

void TellPlannerUnitFainted(CAIPlanner&, TorvaneApi::IActor*) {}

void TellPlannerAIEvent(CAIPlanner&, int) {}

}
