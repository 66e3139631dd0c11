#ifndef ASHGRAVE_AIUNIT_H
#define ASHGRAVE_AIUNIT_H

// The unit that moves by itself on the scene's path grid ("AIUnit"): the
// unit base with an AI planner that chooses its states, an A* path finder,
// a queue of path commands, a noise level enemies can hear, and its
// footprint marked on the path grid. Enemies, teammates, goons, NPCs, the
// main character and the vehicles build on it.
//
// The footprint: while the unit is in the world and standing, the cells
// under the rectangle of FootprintWidth x FootprintDepth centred on it hold
// the unit; every move carries the mark along, and leaving the world,
// fainting, dying and the unit's destruction free the cells it holds, so
// that no cell ever names a unit that is gone. The unit reaches the grid
// through its scene (IUnitScene) each time and keeps no pointer to it.

#include "game/world/ai/AStarPathFinder.h"
#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/world/units/BaseUnit.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Ashgrave
{

/// An AI unit ("AIUnit").
class CAIUnit : public CBaseUnit
{
public:
    /// A unit of that name, scripting object, type name and factory, with
    /// the starting values and the rows "Template" and "AIWakeDistance".
    CAIUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
            const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Releases the queued commands, frees the footprint and ends planner and path finder.
    ~CAIUnit() override;

    /// The unit base's rows, then "Template" and "AIWakeDistance".
    static const Core::CPropertyTable& ClassProperties();

    // --- the AI unit's operations, in slot order ----------------------------------

    /// 1. Steps to the actor when the cells between are clear, else stops at the obstacle.
    virtual void MoveToActor(TorvaneApi::IActor* actor);
    /// 2. MoveTo the position.
    virtual void GoTo(const TorvaneMath::CVector3& position);
    /// 3. The planner, the noise and the burning, for that many milliseconds (nothing while down).
    virtual void UpdateAI(int elapsedMilliseconds);
    /// 4. A new planner, initialised with the unit.
    virtual void CreatePlanner();
    /// 5. Releases and deletes the planner.
    virtual void DestroyPlanner();
    /// 6. A new path finder on the scene's grid, bound to the unit; then OnPathFinderCreated (0).
    virtual void CreatePathFinder();
    /// 7. Releases and deletes the path finder.
    virtual void DestroyPathFinder();
    /// 8. Searches a path to the position into a new current command.
    virtual void FindPathToPosition(const TorvaneMath::CVector3& position);
    /// 9. Searches a path to the actor into a new current command.
    virtual void FindPathToActor(TorvaneApi::IActor* actor);
    /// 10. Whether the line to the actor is walkable (the actor's cells count as free).
    virtual bool IsWayToActorClear(TorvaneApi::IActor* actor, float step);
    /// 11. Whether the line to the position is walkable.
    virtual bool IsWayClear(const TorvaneMath::CVector3& position, float step);
    /// 12. Whether two lines a cell aside are walkable (the player's cells free when asked).
    virtual bool IsCorridorClear(const TorvaneMath::CVector3& position, bool ignorePlayer, float step);
    /// 13. Clears the queue; the command (owned from now on) is queued and current.
    virtual void SetCommand(CAIUnitCommand* command);
    /// 14. Appends the command (owned from now on) to the queue.
    virtual void QueueCommand(CAIUnitCommand* command);
    /// 15. Releases every queued command in order; no current command.
    virtual void ClearCommands();
    /// 16. Raises the noise to the level, to fall back to the rest level over NoiseDecayTime.
    virtual void MakeNoise(float level);

    // --- overrides ------------------------------------------------------------------

    using CBaseUnit::SetPropertyValue;
    /// Sets the property as every unit does; "Template" set on the unit
    /// itself then dresses it from that template (ApplyTemplate). A missing
    /// property throws code 5 "Property not found", naming the unit's class.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Dresses the unit from the template of that name, each kind from its
    /// own kind of template; the plain AI unit has none and keeps its look.
    virtual void ApplyTemplate(const std::string& templateName);
    /// The AI, then the unit base, only while the scene has a human player.
    void Update(int elapsedMilliseconds) override;
    /// The unit base's, then the footprint, the path finder and the planner.
    void OnEnterWorld() override;
    /// The planner and the path finder go, the footprint is freed, then the unit base's.
    void OnLeaveWorld() override;
    /// Frees the footprint.
    void ReleaseGridCells() override;
    /// Marks the footprint.
    void OccupyGridCells() override;
    /// The unit base's, then the footprint is freed.
    void Faint() override;
    /// The unit base's, then the footprint is marked again.
    void Revive() override;
    /// The unit base's, then the footprint is freed.
    void Die(bool quiet) override;
    /// Steps to the position when the cells between are clear, else stops at the obstacle.
    void MoveTo(const TorvaneMath::CVector3& position) override;
    /// The planner hears first, then the unit base; commands aimed at the actor forget it.
    void OnUnitDied(TorvaneApi::IActor* actor) override;
    /// The planner hears first, then the unit base.
    void OnUnitFainted(TorvaneApi::IActor* actor) override;
    /// The planner hears first, then the unit base.
    void OnAIEvent(int value) override;
    /// The unit base's, then the planner hears that the item was taken.
    void ForgetPickupTarget(TorvaneApi::IActor* item) override;
    /// Nothing: the AI unit does not bind its record (its kinds do).
    void BindRpgRecord() override;
    /// Moves the unit; a marked footprint moves with it.
    void SetPosition(const TorvaneMath::CVector3& position) override;

    // --- other operations ---------------------------------------------------------------

    /// Whether the line from the centre of the unit's cell to the centre of
    /// the position's cell is walkable for the unit (sampled every
    /// PathCheckStep); true when the scene has no path grid.
    bool IsCellPathClear(const TorvaneMath::CVector3& position);
    /// Whether the footprint is marked on the grid now.
    bool IsFootprintMarked() const { return footprintMarked; }
    /// The queued commands, first first.
    const std::deque<CAIUnitCommand*>& GetCommands() const { return Commands; }

    // --- the data model, in declaration order ------------------------------------------

    std::int32_t EnemyClass = 0;             ///< 0 normal, 1 leader, 2 miniboss, 3 boss
    bool HasPath = false;                    ///< the last path request found a point
    float SensoryRange = 15.0f;              ///< the planners' evade-enemies range
    float PathCheckStep = 1.0f;              ///< the line test's step of MoveTo and MoveToActor
    float AIWakeDistance = 15.0f;            ///< "AIWakeDistance"
    float NoiseLevel = 0.0f;                 ///< the noise now
    float RestNoiseLevel = 0.0f;             ///< the noise falls back to it
    float NoiseDecayTime = 5.0f;             ///< seconds the noise takes to fall back
    CEaseRamp NoiseTimer;                    ///< carries NoiseLevel back to RestNoiseLevel
    float WalkNoise = 1.0f;                  ///< noise of walking
    float RunNoise = 5.0f;                   ///< noise of running
    std::unique_ptr<CAStarPathFinder> PathFinder; ///< the unit's path finder
    float ArrivalDistance = 0.1f;            ///< a destination this near is reached
    float FirstStep[2] = {0.0f, 0.0f};       ///< from the unit's cell centre to the first path point's (x, z)
    std::deque<CAIUnitCommand*> Commands;    ///< queued commands, owned (released by ClearCommands)
    CAIUnitCommand* CurrentCommand = nullptr; ///< the command set last by SetCommand
    std::unique_ptr<CAIPlanner> Planner;     ///< the unit's planner

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    // The helpers of a step (MoveTo) are inline: the library's own calls to
    // its exported functions are not, and every unit steps every frame.

    /// The scene's grid, or null.
    inline CPathFindingDataSource* Grid();
    /// The path finder, pointed at the scene's grid of now; null without one.
    CAStarPathFinder* Finder();
    /// Marks the footprint at the unit's position.
    void MarkFootprint();
    /// The same on that grid (null: nothing).
    inline void MarkFootprintOn(CPathFindingDataSource* grid);
    /// IsCellPathClear on that grid (null: clear).
    inline bool IsCellPathClearOn(CPathFindingDataSource* grid, const TorvaneMath::CVector3& where);
    /// Moves the unit, the marked footprint with it on that grid.
    inline void MoveOn(CPathFindingDataSource* grid, const TorvaneMath::CVector3& where);
    /// Frees the cells the footprint holds.
    void ClearFootprint();
    /// Frees the cells the marked footprint holds on that grid.
    void ClearMarkedOn(CPathFindingDataSource& grid);
    /// Sets HasPath and FirstStep from the current command, clearing the
    /// commands when it holds no path.
    void TakePath();

    bool footprintMarked = false;
    float markedX = 0.0f;
    float markedZ = 0.0f;
    float markedWidth = 0.0f;
    float markedDepth = 0.0f;
    SCellRange markedCells; ///< the cells the footprint was marked on, as its grid counted them
    /// The last point a step was checked to, and its cell on the grid's making then.
    struct SCheckedCell
    {
        std::uint64_t making = 0; ///< the grid's making; 0 none
        float x = 0.0f;           ///< the point's x
        float z = 0.0f;           ///< the point's z
        int i = 0;                ///< its column
        int k = 0;                ///< its row
    } checkedCell;
};

}

#endif
