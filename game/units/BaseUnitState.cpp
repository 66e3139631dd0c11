#include "game/units/BaseUnitState.h"

namespace Ashgrave
{

CBaseUnitState::CBaseUnitState(CBaseUnit* theOwner, const std::string& theName)
    : Core::CLogicState(theName), Owner(theOwner)
{
}

CBaseUnitState::~CBaseUnitState() = default;

void CBaseUnitState::SetActive(bool active) { Active = active; }

void CBaseUnitState::OnCarrierMoving() {}

void CBaseUnitState::OnCarrierStopped() {}

}
