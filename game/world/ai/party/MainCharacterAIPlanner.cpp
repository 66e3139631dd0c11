/*
 * Frees a main character that has stopped at an obstacle by moving it to a free spot on the path
 * grid and disarming its hit-obstacle state. MakeMainCharacterPlanner hands a new planner to the
 * unit, Init keeps the owner's party face, and the sensory reads that back through GetParty on
 * each update.
 */
#include "game/world/ai/party/MainCharacterAIPlanner.h"

#include "game/base/CurrentScene.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/UnitScene.h"

namespace Ashgrave
{

void CHitObstacleSensory::Update(int)
{
    auto* main = dynamic_cast<CMainCharacterAIPlanner*>(planner);
    IPartyUnit* party = main != nullptr ? main->GetParty() : nullptr;
    if (party == nullptr)
        return;
    CAIUnit& unit = party->GetPartyUnit();
    CBaseUnitState* obstacle = unit.HitObstacleState;
    if (obstacle == nullptr || !obstacle->IsActive() || unit.IsDown())
        return;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CPathFindingDataSource* grid = scene != nullptr ? scene->GetPathGrid() : nullptr;
    if (grid == nullptr)
        return;
    TorvaneMath::CVector3 behind = unit.GetDirection();
    behind.y = 0.0f;
    // A facing straight up or down has no level part left, and normalising it would divide by
    // nearly zero.
    if (behind.Length() < 1e-4f)
        return;
    behind.Normalise();
    const TorvaneMath::CVector3 at = unit.GetPosition();
    TorvaneMath::CVector3 spot;
    // The unit's own cells are taken by itself: it lets go of them while
    // it looks, so that a spot partly under it may be found too.
    const bool marked = unit.IsFootprintMarked();
    if (marked)
        unit.ReleaseGridCells();
    // A unit at (5, 0, 5) facing +z searches around (5, 0, 4).
    const bool found = grid->FindFreeCellNear(at - behind * kStepBack, kSearchRadius, unit.FootprintWidth,
                                              unit.FootprintDepth, spot);
    if (found)
    {
        spot.y = at.y;
        unit.SetPosition(spot);
        // Disarming ends the search for this stop; when no spot is found the state stays armed and
        // the next update tries again.
        obstacle->SetActive(false);
        ++StepsBack;
    }
    // Follows the move, so the cells are taken where the unit now stands, and runs without a spot
    // too.
    if (marked)
        unit.OccupyGridCells();
}

void CMainCharacterAIPlanner::Init(CBaseUnit* theOwner)
{
    party = dynamic_cast<IPartyUnit*>(theOwner);
    CAIPlanner::Init(theOwner);
}

void CMainCharacterAIPlanner::BuildSensories() { AddSensory(std::make_unique<CHitObstacleSensory>(this)); }

CMainCharacterAIPlanner& MakeMainCharacterPlanner(IPartyUnit& party)
{
    auto made = std::make_unique<CMainCharacterAIPlanner>();
    // Taken before the move below empties the pointer; the planner itself keeps its address.
    CMainCharacterAIPlanner& planner = *made;
    InstallPartyPlanner(party, std::move(made));
    return planner;
}

}
