#include "game/world/units/AIUnit.h"

#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/UnitScene.h"

#include <Core/PropertyTable.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

Core::CPropertyTable BuildAIUnitTable()
{
    Core::CPropertyTableBuilder<CAIUnit> builder("CAIUnit", ".\\AIUnit", &CBaseUnit::ClassProperties());
    builder.Stored("Template", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The template used by this unit",
                   "None");
    builder.Linked(
        "AIWakeDistance", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
        [](CAIUnit& unit) { return FloatToString(unit.AIWakeDistance, false); },
        [](CAIUnit& unit, const std::string& text) {
            unit.AIWakeDistance = Core::PropertyText::ToFloating<float>(text);
        });
    return builder.Build();
}

}

CAIUnit::CAIUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CBaseUnit(name, theScriptingObject, theTypeName, theFactory)
{
    NoiseTimer.done = true;
    NoiseLevel = RestNoiseLevel;
}

CAIUnit::~CAIUnit()
{
    // Queued commands die with the unit, and no cell may keep naming it.
    ClearCommands();
    ClearFootprint();
    DestroyPlanner();
    DestroyPathFinder();
}

const Core::CPropertyTable& CAIUnit::ClassProperties()
{
    static const Core::CPropertyTable table = BuildAIUnitTable();
    return table;
}

const Core::CPropertyTable* CAIUnit::GetClassPropertyTable() const { return &ClassProperties(); }

inline CPathFindingDataSource* CAIUnit::Grid() { return Scene().GetPathGrid(); }

CAStarPathFinder* CAIUnit::Finder()
{
    if (PathFinder != nullptr && PathFinder->GetGrid() != Grid())
    {
        // The scene changed under the finder: search the grid of now.
        PathFinder = std::make_unique<CAStarPathFinder>(this, Grid());
        PathFinder->Init(this, 0);
    }
    return PathFinder.get();
}

// --- footprint ------------------------------------------------------------------

void CAIUnit::MarkFootprint() { MarkFootprintOn(Grid()); }

inline void CAIUnit::MarkFootprintOn(CPathFindingDataSource* grid)
{
    if (grid == nullptr)
        return;
    const TorvaneMath::CVector3& at = GetPosition();
    if (footprintMarked && grid->Holds(markedCells))
    {
        // A step on the grid the cells were counted on: the grid frees them
        // and marks the new ones in one call.
        grid->MoveOccupant(markedCells, at.x, at.z, FootprintWidth, FootprintDepth, this);
    }
    else
    {
        if (footprintMarked)
            ClearMarkedOn(*grid);
        markedCells = grid->CellsUnder(at.x, at.z, FootprintWidth, FootprintDepth);
        grid->MarkOccupied(markedCells, this);
    }
    markedX = at.x;
    markedZ = at.z;
    markedWidth = FootprintWidth;
    markedDepth = FootprintDepth;
    footprintMarked = true;
}

void CAIUnit::ClearFootprint()
{
    if (!footprintMarked)
        return;
    footprintMarked = false;
    if (CPathFindingDataSource* grid = Grid())
        ClearMarkedOn(*grid);
}

void CAIUnit::ClearMarkedOn(CPathFindingDataSource& grid)
{
    // The rectangle as it was marked: a footprint resized since leaves no
    // cell behind. Its cells as counted then, while the grid is the one
    // they were counted on (every step of every unit frees its cells: the
    // count is saved); on another grid, the rectangle counted there.
    if (grid.Holds(markedCells))
        grid.ClearOccupant(markedCells, this);
    else
        grid.ClearOccupant(markedX, markedZ, markedWidth, markedDepth, this);
}

void CAIUnit::ReleaseGridCells() { ClearFootprint(); }

void CAIUnit::OccupyGridCells() { MarkFootprint(); }

void CAIUnit::SetPosition(const TorvaneMath::CVector3& where) { MoveOn(Grid(), where); }

// --- life in the world -----------------------------------------------------------

void CAIUnit::Update(int elapsedMilliseconds)
{
    if (!Scene().HasHumanPlayer())
        return;
    UpdateAI(elapsedMilliseconds);
    CBaseUnit::Update(elapsedMilliseconds);
}

void CAIUnit::OnEnterWorld()
{
    CBaseUnit::OnEnterWorld();
    MarkFootprint();
    CreatePathFinder();
    CreatePlanner();
}

void CAIUnit::OnLeaveWorld()
{
    DestroyPlanner();
    DestroyPathFinder();
    ClearFootprint();
    CBaseUnit::OnLeaveWorld();
}

void CAIUnit::Faint()
{
    CBaseUnit::Faint();
    ClearFootprint();
}

void CAIUnit::Revive()
{
    CBaseUnit::Revive();
    MarkFootprint();
}

void CAIUnit::Die(bool quiet)
{
    CBaseUnit::Die(quiet);
    ClearFootprint();
}

void CAIUnit::OnUnitDied(TorvaneApi::IActor* actor)
{
    if (Planner)
        Planner->OnUnitDied(actor);
    // A command aimed at the dead unit must not read it later.
    for (CAIUnitCommand* command : Commands)
        if (auto* attack = dynamic_cast<CAIUnitCommandAttack*>(command); attack != nullptr && attack->GetTarget() == actor)
            attack->ForgetTarget();
    CBaseUnit::OnUnitDied(actor);
}

void CAIUnit::OnUnitFainted(TorvaneApi::IActor* actor)
{
    if (Planner)
        Planner->OnUnitFainted(actor);
    CBaseUnit::OnUnitFainted(actor);
}

void CAIUnit::OnAIEvent(int value)
{
    if (Planner)
        Planner->OnAIEvent(value);
    CBaseUnit::OnAIEvent(value);
}

void CAIUnit::ForgetPickupTarget(TorvaneApi::IActor* item)
{
    CBaseUnit::ForgetPickupTarget(item);
    if (Planner)
        Planner->OnItemTaken(item);
}

void CAIUnit::BindRpgRecord() {}

// --- planner and path finder --------------------------------------------------------

void CAIUnit::CreatePlanner()
{
    DestroyPlanner();
    Planner = std::make_unique<CAIPlanner>();
    Planner->Init(this);
}

void CAIUnit::DestroyPlanner()
{
    if (!Planner)
        return;
    Planner->Release();
    Planner.reset();
}

void CAIUnit::CreatePathFinder()
{
    DestroyPathFinder();
    PathFinder = std::make_unique<CAStarPathFinder>(this, Grid());
    PathFinder->Init(this, 0);
    OnPathFinderCreated(0);
}

void CAIUnit::DestroyPathFinder()
{
    if (!PathFinder)
        return;
    PathFinder->Release();
    PathFinder.reset();
}

// --- moving ---------------------------------------------------------------------------

bool CAIUnit::IsCellPathClear(const TorvaneMath::CVector3& where) { return IsCellPathClearOn(Grid(), where); }

inline bool CAIUnit::IsCellPathClearOn(CPathFindingDataSource* grid, const TorvaneMath::CVector3& where)
{
    if (grid == nullptr || !grid->IsCreated())
        return true;
    int ti, tk, oi, ok;
    const TorvaneMath::CVector3& at = GetPosition();
    if (!grid->GetCellCoordinates(where.x, where.z, ti, tk))
        return false;
    // A unit that stepped where it checked last stands on the cell found
    // then: its cell is not counted again.
    if (checkedCell.making == grid->GetMaking() && checkedCell.x == at.x && checkedCell.z == at.z)
    {
        oi = checkedCell.i;
        ok = checkedCell.k;
    }
    else if (!grid->GetCellCoordinates(at.x, at.z, oi, ok))
        return false;
    checkedCell = {grid->GetMaking(), where.x, where.z, ti, tk};
    // A step within a cell or onto a neighbouring one, a unit's usual step:
    // every sample of the line test between the two centres lies on one of
    // the two cells, so the test is theirs, read without sampling. (Only a
    // sample falling exactly on a diagonal's shared corner could read a
    // third cell, and which one is a matter of rounding, not a rule.)
    if (PathCheckStep != 0.0f && std::isfinite(PathCheckStep) && std::abs(ti - oi) <= 1 && std::abs(tk - ok) <= 1)
    {
        const int row = grid->GetCellsZ();
        return grid->IsCellFreeFor(oi * row + ok, this, nullptr) && grid->IsCellFreeFor(ti * row + tk, this, nullptr);
    }
    // The centres follow from the cells' places; the line test reads the cells.
    return grid->IsLineWalkable(TorvaneMath::CVector3(grid->CentreX(oi), 0.0f, grid->CentreZ(ok)),
                                TorvaneMath::CVector3(grid->CentreX(ti), 0.0f, grid->CentreZ(tk)), this,
                                PathCheckStep);
}

void CAIUnit::MoveTo(const TorvaneMath::CVector3& where)
{
    CPathFindingDataSource* grid = Grid();
    if (IsCellPathClearOn(grid, where))
        MoveOn(grid, where);
    else
        StopAtObstacle();
}

inline void CAIUnit::MoveOn(CPathFindingDataSource* grid, const TorvaneMath::CVector3& where)
{
    CBaseUnit::SetPosition(where);
    // The footprint is marked where the body stands: it goes along first.
    CarryBodyNode(where);
    if (footprintMarked)
        MarkFootprintOn(grid);
}

void CAIUnit::MoveToActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    const TorvaneMath::CVector3 target = actor->GetPosition();
    if (IsCellPathClear(target))
        SetPosition(target);
    else
        StopAtObstacle();
}

void CAIUnit::GoTo(const TorvaneMath::CVector3& where) { MoveTo(where); }

// --- the AI update and the noise -------------------------------------------------------

void CAIUnit::UpdateAI(int elapsedMilliseconds)
{
    if (Down)
        return;
    if (Planner)
        Planner->Update(elapsedMilliseconds);
    if (!NoiseTimer.done)
        NoiseLevel = NoiseTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (BurningLevel == 0)
        return;
    CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(RPG_HEALTH);
    if (health == nullptr || Invulnerable)
        return;
    const int share = std::max(1, static_cast<int>(health->maximum * 2.0f / 100.0f));
    health->Decrease(static_cast<float>(BurningLevel) * static_cast<float>(share) *
                     static_cast<float>(elapsedMilliseconds) * 0.001f);
}

void CAIUnit::MakeNoise(float level)
{
    if (NoiseLevel >= level)
        return;
    // A decay time of 0 or less falls back at once on the next update.
    const float speed = NoiseDecayTime > 0.0f ? 1.0f / NoiseDecayTime : 1.0e9f;
    NoiseTimer.Start(level, RestNoiseLevel, speed, 0.0f, 0.0f, false);
    NoiseLevel = level;
}

// --- the template ------------------------------------------------------------------------

void CAIUnit::SetPropertyValue(const std::string& name, const std::string& value,
                               Core::CPropertiesCollection* collection)
{
    CBaseUnit::SetPropertyValue(name, value, collection);
    if (name == "Template" && (collection == nullptr || collection == this))
        ApplyTemplate(value);
}

void CAIUnit::ApplyTemplate(const std::string&) {}

// --- commands and paths -----------------------------------------------------------------

void CAIUnit::SetCommand(CAIUnitCommand* command)
{
    ClearCommands();
    if (command == nullptr)
        return;
    Commands.push_back(command);
    CurrentCommand = command;
}

void CAIUnit::QueueCommand(CAIUnitCommand* command)
{
    if (command != nullptr)
        Commands.push_back(command);
}

void CAIUnit::ClearCommands()
{
    // The queue is emptied before the commands end, so that a command's end
    // that reaches the unit finds no command of its own left.
    std::deque<CAIUnitCommand*> ending;
    ending.swap(Commands);
    CurrentCommand = nullptr;
    for (CAIUnitCommand* command : ending)
        command->Release();
}

void CAIUnit::TakePath()
{
    CPathFindingDataSource* grid = Grid();
    if (CurrentCommand == nullptr || CurrentCommand->IsPathEmpty() || grid == nullptr)
    {
        ClearCommands();
        HasPath = false;
        return;
    }
    HasPath = true;
    const TorvaneMath::CVector3& first = CurrentCommand->GetPath().front();
    const TorvaneMath::CVector3& at = GetPosition();
    const SPathCellPlace* to = grid->CellPlaceAtPoint(first.x, first.z);
    const SPathCellPlace* from = grid->CellPlaceAtPoint(at.x, at.z);
    if (to != nullptr && from != nullptr)
    {
        FirstStep[0] = to->centreX - from->centreX;
        FirstStep[1] = to->centreZ - from->centreZ;
    }
}

void CAIUnit::FindPathToPosition(const TorvaneMath::CVector3& where)
{
    const bool marked = footprintMarked;
    ClearFootprint();
    auto* command = new CAIUnitCommandAttack(where, false, false);
    if (CAStarPathFinder* finder = Finder())
        finder->FindPathToPosition(where, *command);
    SetCommand(command);
    TakePath();
    if (marked)
        MarkFootprint();
}

void CAIUnit::FindPathToActor(TorvaneApi::IActor* actor)
{
    auto* other = dynamic_cast<CBaseUnit*>(actor);
    ReleaseGridCells();
    if (other != nullptr)
        other->ReleaseGridCells();
    auto* command = new CAIUnitCommandAttack(actor, false, false);
    if (CAStarPathFinder* finder = Finder())
        finder->FindPathToActor(actor, *command);
    SetCommand(command);
    TakePath();
    if (other != nullptr)
        other->OccupyGridCells();
    OccupyGridCells();
}

bool CAIUnit::IsWayClear(const TorvaneMath::CVector3& where, float step)
{
    CAStarPathFinder* finder = Finder();
    const bool clear = finder != nullptr && finder->IsWayClear(GetPosition(), where, this, step);
    if (clear && CurrentCommand != nullptr)
        CurrentCommand->ClearPath();
    return clear;
}

bool CAIUnit::IsWayToActorClear(TorvaneApi::IActor* actor, float step)
{
    CAStarPathFinder* finder = Finder();
    const bool clear = finder != nullptr && finder->IsWayToActorClear(GetPosition(), actor, this, step);
    if (clear && CurrentCommand != nullptr)
        CurrentCommand->ClearPath();
    return clear;
}

bool CAIUnit::IsCorridorClear(const TorvaneMath::CVector3& where, bool ignorePlayer, float step)
{
    CAStarPathFinder* finder = Finder();
    CPathFindingDataSource* grid = Grid();
    if (finder == nullptr || grid == nullptr)
        return false;
    const CBaseUnit* ignored = ignorePlayer ? Scene().GetPlayerUnit() : nullptr;
    const bool clear = finder->IsCorridorClear(GetPosition(), where, this, ignored, grid->GetCellSizeX(), step);
    if (clear && CurrentCommand != nullptr)
        CurrentCommand->ClearPath();
    return clear;
}

}
