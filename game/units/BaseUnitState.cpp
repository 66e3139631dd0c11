/*
 * Moves a unit while its movement states are armed: walk, run, sprint, strafe and rotate first run
 * the base update, then hand the owner a speed and the elapsed time, and the owner does the step
 * or turn. Being armed, not being current, is what permits a step, so one state can drive
 * another's update. The states neither disarm themselves nor check stamina here.
 */
#include "game/units/BaseUnitState.h"

#include "game/units/BaseUnit.h"

#include <algorithm>

namespace Ashgrave
{

CBaseUnitState::CBaseUnitState(CBaseUnit* theOwner, const std::string& theName)
    : Core::CLogicState(theName), Owner(theOwner)
{
}

CBaseUnitState::~CBaseUnitState() = default;

void CBaseUnitState::SetActive(bool active) { Active = active; }

void CBaseUnitState::Update(int elapsedMilliseconds) { Core::CLogicState::Update(elapsedMilliseconds); }

void CBaseUnitState::OnCarrierMoving() {}

void CBaseUnitState::OnCarrierStopped() {}

void CBaseUnitWalkState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Direction ? Owner->ForwardMovementSpeed : -Owner->BackwardMovementSpeed,
                           elapsedMilliseconds);
}

void CBaseUnitRunState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Owner->RunningSpeed, elapsedMilliseconds);
}

void CBaseUnitSprintState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepForward(Owner->SprintingSpeed, elapsedMilliseconds);
}

void CBaseUnitStrafeState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Active && Owner != nullptr)
        Owner->StepSideways(Direction ? Owner->SidewaysMovementSpeed : -Owner->SidewaysMovementSpeed,
                            elapsedMilliseconds);
}

void CBaseUnitRotateState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    // Direction gives the sign and Amount scales the speed: RotationSpeed 2, Amount 0.5 and
    // Direction false give -1.
    if (Active && Owner != nullptr)
        Owner->Turn((Direction ? 1.0f : -1.0f) * Owner->RotationSpeed * Amount, elapsedMilliseconds);
}

void CBaseUnitMovementState::Update(int elapsedMilliseconds)
{
    CBaseUnitState::Update(elapsedMilliseconds);
    if (Owner == nullptr)
        return;
    // Units of the full movement set run and sprint under this state; a
    // unit kind that links them here has them updated above already.
    for (CBaseUnitState* state : {Owner->RunState, Owner->SprintState})
        if (state != nullptr && state->IsActive() &&
            std::find(linkedStates.begin(), linkedStates.end(), state) == linkedStates.end())
            state->Update(elapsedMilliseconds);
}

}
