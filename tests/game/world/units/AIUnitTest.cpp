// The AI unit on its scene's path grid: its footprint follows it and is
// freed whenever it leaves (also by destruction), its command queue owns
// and releases the commands, path requests and way checks, the noise, and
// the AI's update only under a human player.

#include "tests/game/support/GameShellFakes.h"

#include "game/world/ai/AIUnitCommand.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/UnitScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CAIUnit;
using Ashgrave::CAIUnitCommand;
using Ashgrave::CBaseUnit;
using Ashgrave::CPathFindingDataSource;
using TorvaneMath::CVector3;

/// The scene actor as units ask it, with a 20 x 20 path grid of unit cells.
class GridScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    GridScene() : CActor("Scene", nullptr, "Scene", nullptr) { grid.Create(20.0f, 20.0f, 1.0f, 1.0f); }
    CBaseUnit* GetPlayerUnit() override { return player; }
    bool GetGoonsAreEnemies() override { return true; }
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 1; }
    void AddDecal(const std::string&, const CVector3&, float, float, float, int, int) override {}
    CPathFindingDataSource* GetPathGrid() override { return &grid; }
    bool HasHumanPlayer() override { return human; }

    CPathFindingDataSource grid;
    CBaseUnit* player = nullptr;
    bool human = true;
};

class AIUnitTest : public GameShellFakes::TLoadedSceneTest<GridScene>
{
protected:
    AIUnitTest() : TLoadedSceneTest("units.scs") {}

    /// The number of cells `unit` holds.
    int Held(const CBaseUnit* unit) const
    {
        int held = 0;
        for (int index = 0; index < scene.grid.GetCellCount(); ++index)
            held += scene.grid.CellOccupant(index) == unit ? 1 : 0;
        return held;
    }
    bool HoldsAt(const CBaseUnit* unit, float x, float z)
    {
        const int cell = scene.grid.GetCellIndex(x, z);
        return cell >= 0 && scene.grid.CellOccupant(cell) == unit;
    }
};

/// An AI unit placed in the world, taken apart at the end.
class PlacedAIUnit : public CAIUnit
{
public:
    explicit PlacedAIUnit(const CVector3& at, const std::string& name = "Mover")
        : CAIUnit(name, nullptr, "AIUnit", nullptr)
    {
        SetPosition(at);
        OnEnterWorld();
    }
    ~PlacedAIUnit() override { ComponentRemoveAll(); }
};

/// A path command that counts its releases in a shared log.
class CountedCommand : public CAIUnitCommand
{
public:
    CountedCommand(std::vector<int>& theLog, int theId) : log(theLog), id(theId) {}
    void Release() override
    {
        log.push_back(id);
        CAIUnitCommand::Release();
    }

private:
    std::vector<int>& log;
    int id;
};

TEST_F(AIUnitTest, TheFootprintFollowsTheUnitAndEveryWayOutFreesIt)
{
    {
        PlacedAIUnit unit(CVector3(2.0f, 0.0f, 3.0f));
        EXPECT_TRUE(HoldsAt(&unit, 2.0f, 3.0f));
        EXPECT_NE(nullptr, unit.PathFinder);
        EXPECT_NE(nullptr, unit.Planner);
        unit.SetPosition(CVector3(-4.0f, 0.0f, 1.0f));
        EXPECT_TRUE(HoldsAt(&unit, -4.0f, 1.0f));
        EXPECT_EQ(1, Held(&unit));

        unit.Faint();
        EXPECT_EQ(0, Held(&unit));
        unit.Revive();
        EXPECT_TRUE(HoldsAt(&unit, -4.0f, 1.0f));
        unit.ReleaseGridCells();
        EXPECT_EQ(0, Held(&unit));
        unit.OccupyGridCells();
        EXPECT_EQ(1, Held(&unit));
        // Grown while marked, it still frees every cell it took.
        unit.FootprintWidth = 2.0f;
        unit.OccupyGridCells();
        EXPECT_EQ(3, Held(&unit));
        unit.FootprintWidth = 0.5f;
        unit.ReleaseGridCells();
        EXPECT_EQ(0, Held(&unit));
        unit.OccupyGridCells();

        unit.OnLeaveWorld();
        EXPECT_EQ(0, Held(&unit));
        EXPECT_EQ(nullptr, unit.PathFinder);
        EXPECT_EQ(nullptr, unit.Planner);
        // Out of the world, a move marks nothing.
        unit.SetPosition(CVector3(5.0f, 0.0f, 5.0f));
        EXPECT_EQ(0, scene.grid.GetUnitOccupiedCount());
        unit.OnEnterWorld();
        EXPECT_TRUE(HoldsAt(&unit, 5.0f, 5.0f));
    }
    // Destroyed while standing: no cell names it any longer.
    EXPECT_EQ(0, scene.grid.GetUnitOccupiedCount());
    {
        PlacedAIUnit dying(CVector3(0.0f, 0.0f, 0.0f));
        dying.Die(true);
        EXPECT_EQ(0, Held(&dying));
    }
}

TEST_F(AIUnitTest, TheQueueOwnsItsCommandsAndReleasesThemInOrder)
{
    std::vector<int> released;
    {
        PlacedAIUnit unit{CVector3()};
        unit.QueueCommand(new CountedCommand(released, 1));
        unit.QueueCommand(new CountedCommand(released, 2));
        EXPECT_EQ(nullptr, unit.CurrentCommand);
        auto* third = new CountedCommand(released, 3);
        unit.SetCommand(third);
        EXPECT_EQ((std::vector<int>{1, 2}), released);
        EXPECT_EQ(third, unit.CurrentCommand);
        ASSERT_EQ(1u, unit.GetCommands().size());
        unit.QueueCommand(new CountedCommand(released, 4));
        unit.ClearCommands();
        EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), released);
        EXPECT_TRUE(unit.GetCommands().empty());
        EXPECT_EQ(nullptr, unit.CurrentCommand);
        unit.QueueCommand(new CountedCommand(released, 5));
    }
    // The unit's end releases what is still queued.
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), released);
}

TEST_F(AIUnitTest, PathRequestsSetTheCommandAndTheFirstStepOrClearIt)
{
    PlacedAIUnit unit(CVector3(-3.0f, 0.0f, 0.0f));
    PlacedAIUnit other(CVector3(5.0f, 0.0f, 5.0f), "Other");
    unit.FindPathToPosition(CVector3(3.0f, 0.0f, 2.0f));
    EXPECT_TRUE(unit.HasPath);
    ASSERT_NE(nullptr, unit.CurrentCommand);
    EXPECT_EQ(Ashgrave::CAIUnitCommandAttack::kCode, unit.CurrentCommand->GetCode());
    EXPECT_FLOAT_EQ(3.0f, unit.CurrentCommand->GetPath().back().x);
    EXPECT_FLOAT_EQ(1.0f, unit.FirstStep[0]);
    EXPECT_EQ(1, Held(&unit)); // marked again after the search

    // A goal walled in by obstacles: no command, no path.
    for (int x = 6; x <= 8; ++x)
        for (int z = -8; z <= -6; ++z)
            if (x != 7 || z != -7)
                scene.grid.MarkObstacle(static_cast<float>(x), static_cast<float>(z), 0.1f, false);
    unit.FindPathToPosition(CVector3(7.0f, 0.0f, -7.0f));
    EXPECT_FALSE(unit.HasPath);
    EXPECT_EQ(nullptr, unit.CurrentCommand);
    EXPECT_TRUE(unit.GetCommands().empty());
    EXPECT_EQ(1, Held(&unit));

    // Towards another unit: its own cell is the goal, both stay marked.
    unit.FindPathToActor(&other);
    EXPECT_TRUE(unit.HasPath);
    ASSERT_NE(nullptr, unit.CurrentCommand);
    EXPECT_FLOAT_EQ(5.0f, unit.CurrentCommand->GetPath().back().x);
    EXPECT_EQ(1, Held(&unit));
    EXPECT_EQ(1, Held(&other));

    // A clear way lets the unit go straight: the path is emptied.
    EXPECT_FALSE(unit.IsWayClear(CVector3(7.0f, 0.0f, -7.0f), 0.5f));
    EXPECT_FALSE(unit.CurrentCommand->IsPathEmpty());
    EXPECT_TRUE(unit.IsWayToActorClear(&other, 0.5f));
    EXPECT_TRUE(unit.CurrentCommand->IsPathEmpty());
}

TEST_F(AIUnitTest, MovesStopAtObstaclesAndCorridorsMayIgnoreThePlayer)
{
    PlacedAIUnit unit(CVector3(0.0f, 0.0f, 0.0f));
    PlacedAIUnit player(CVector3(4.0f, 0.0f, 0.0f), "Player");
    scene.player = &player;
    scene.grid.MarkObstacle(0.0f, 3.0f, 0.1f, false);

    unit.MoveTo(CVector3(0.0f, 0.0f, 5.0f));
    EXPECT_FLOAT_EQ(0.0f, unit.GetPosition().z);
    unit.MoveTo(CVector3(-2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(-2.0f, unit.GetPosition().x);
    EXPECT_TRUE(HoldsAt(&unit, -2.0f, 0.0f));

    // The corridor's two lines run a cell to each side: they pass beside the
    // player, until the player's cells reach them.
    EXPECT_TRUE(unit.IsCorridorClear(CVector3(8.0f, 0.0f, 0.0f), false, 0.25f));
    scene.grid.MarkOccupied(4.0f, 1.0f, 0.5f, 0.5f, &player);
    scene.grid.MarkOccupied(4.0f, -1.0f, 0.5f, 0.5f, &player);
    EXPECT_FALSE(unit.IsCorridorClear(CVector3(8.0f, 0.0f, 0.0f), false, 0.25f));
    EXPECT_TRUE(unit.IsCorridorClear(CVector3(8.0f, 0.0f, 0.0f), true, 0.25f));
    scene.player = nullptr;
}

TEST_F(AIUnitTest, AStepOntoANeighbouringCellIsClearExactlyWhenTheSampledLineBetweenTheCentresIs)
{
    // Blocked cells, an obstacle's and another unit's, at random (fixed seed).
    std::mt19937 random(7);
    std::bernoulli_distribution pick(0.25);
    for (int index = 0; index < scene.grid.GetCellCount(); ++index)
        if (pick(random))
            scene.grid.MarkCellUnwalkable(index);
    PlacedAIUnit other(CVector3(3.0f, 0.0f, 3.0f), "Other");
    other.FootprintWidth = other.FootprintDepth = 2.5f;
    other.OccupyGridCells();
    PlacedAIUnit unit(CVector3(0.0f, 0.0f, 0.0f));
    const Ashgrave::CPathFindingDataSource& grid = scene.grid;
    int blocked = 0, clear = 0;
    for (const float step : {1.0f, 0.3f, 0.25f, 2.0f})
    {
        unit.PathCheckStep = step;
        for (int i = 1; i + 1 < grid.GetCellsX(); ++i)
            for (int k = 1; k + 1 < grid.GetCellsZ(); ++k)
            {
                const CVector3 from(grid.CentreX(i), 0.0f, grid.CentreZ(k));
                unit.SetPosition(from);
                for (int di = -1; di <= 1; ++di)
                    for (int dk = -1; dk <= 1; ++dk)
                    {
                        const CVector3 to(grid.CentreX(i + di), 0.0f, grid.CentreZ(k + dk));
                        const bool sampled = grid.IsLineWalkable(from, to, &unit, step);
                        ASSERT_EQ(sampled, unit.IsCellPathClear(to))
                            << "step " << step << " from cell " << i << "," << k << " by " << di << "," << dk;
                        (sampled ? clear : blocked) += 1;
                    }
            }
    }
    EXPECT_GT(blocked, 1000);
    EXPECT_GT(clear, 1000);
}

TEST_F(AIUnitTest, AGridMadeAgainUnderAUnitIsReadAsItIsNowNotAsItWas)
{
    // The unit keeps the cell it last checked a step to and the cells it
    // marked; once the grid is made again with cells twice the size, both
    // must be counted afresh: (1, 0) and (2, 0) share a cell then, and the
    // old numbers (column 11) lie off the new 10 x 10 grid.
    PlacedAIUnit unit(CVector3(0.0f, 0.0f, 0.0f));
    unit.MoveTo(CVector3(1.0f, 0.0f, 0.0f));
    ASSERT_FLOAT_EQ(1.0f, unit.GetPosition().x);
    ASSERT_TRUE(scene.grid.Create(20.0f, 20.0f, 2.0f, 2.0f));
    unit.MoveTo(CVector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(2.0f, unit.GetPosition().x);
    EXPECT_EQ(1, Held(&unit));
    EXPECT_TRUE(HoldsAt(&unit, 2.0f, 0.0f));
    // A wall on the next cell stops the next step, read on the new cells.
    scene.grid.MarkObstacle(4.0f, 0.0f, 0.1f, false);
    unit.MoveTo(CVector3(4.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(2.0f, unit.GetPosition().x);
    unit.OnLeaveWorld();
    EXPECT_EQ(0, scene.grid.GetUnitOccupiedCount());
}

TEST_F(AIUnitTest, AUnitSeesTheSceneOfNowAfterTheSceneGoesOrChanges)
{
    PlacedAIUnit unit(CVector3(0.0f, 0.0f, 0.0f));
    scene.grid.MarkObstacle(1.0f, 0.0f, 0.1f, false);
    unit.MoveTo(CVector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(0.0f, unit.GetPosition().x) << "the loaded scene's obstacle stops it";

    // The scene gone, no grid holds the unit back and no AI runs.
    manager.ForgetScene(&scene);
    EXPECT_EQ(nullptr, manager.GetUnitScene());
    unit.MakeNoise(5.0f);
    unit.Update(1000);
    EXPECT_FLOAT_EQ(5.0f, unit.NoiseLevel);
    unit.MoveTo(CVector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(1.0f, unit.GetPosition().x);

    // Another scene loaded: its grid and its player rule count, not the first's.
    GridScene next;
    next.grid.MarkObstacle(1.0f, 1.0f, 0.1f, false);
    logic.scene = &next;
    manager.OnSceneLoaded(false, "next.scs");
    ASSERT_EQ(&next, manager.GetCurrentScene());
    EXPECT_EQ(static_cast<Ashgrave::IUnitScene*>(&next), manager.GetUnitScene());
    unit.MoveTo(CVector3(1.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(0.0f, unit.GetPosition().z);
    unit.MoveTo(CVector3(2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(2.0f, unit.GetPosition().x);
    unit.Update(1000);
    EXPECT_NEAR(4.0f, unit.NoiseLevel, 1e-4);
    manager.ForgetScene(&next);
    unit.OnLeaveWorld();
}

TEST_F(AIUnitTest, NoiseFallsBackOverItsDecayOnlyWhileAHumanPlays)
{
    PlacedAIUnit unit{CVector3()};
    unit.MakeNoise(5.0f);
    EXPECT_FLOAT_EQ(5.0f, unit.NoiseLevel);
    scene.human = false;
    unit.Update(2000);
    EXPECT_FLOAT_EQ(5.0f, unit.NoiseLevel); // no human player: no update at all
    scene.human = true;
    unit.Update(1000);
    EXPECT_NEAR(4.0f, unit.NoiseLevel, 1e-4);
    unit.MakeNoise(3.0f); // quieter than now: ignored
    EXPECT_NEAR(4.0f, unit.NoiseLevel, 1e-4);
    for (int second = 0; second < 4; ++second)
        unit.Update(1000);
    EXPECT_NEAR(0.0f, unit.NoiseLevel, 1e-4);
    unit.MakeNoise(3.0f);
    EXPECT_FLOAT_EQ(3.0f, unit.NoiseLevel);
}

TEST_F(AIUnitTest, TheWakeDistanceIsALinkedPropertyAndTheTemplateIsReadOnly)
{
    CAIUnit unit("Mover", nullptr, "AIUnit", nullptr);
    EXPECT_EQ("15.000000", unit.GetPropertyValue("AIWakeDistance"));
    unit.SetPropertyValue("AIWakeDistance", "20");
    EXPECT_FLOAT_EQ(20.0f, unit.AIWakeDistance);
    EXPECT_EQ("20.000000", unit.GetPropertyValue("AIWakeDistance"));
    EXPECT_EQ("None", unit.GetPropertyValue("Template"));
    ASSERT_NE(nullptr, unit.GetProperty("Template"));
    EXPECT_TRUE(unit.GetProperty("Template")->GetReadonly());
}

/// A unit kind that records the templates it is dressed from, and the
/// "Template" it reads back while it is dressed.
class TemplateRecordingUnit : public CAIUnit
{
public:
    TemplateRecordingUnit() : CAIUnit("Dressed", nullptr, "AIUnit", nullptr) {}
    void ApplyTemplate(const std::string& templateName) override
    {
        applied.push_back(templateName);
        stored.push_back(GetPropertyValue("Template"));
    }

    std::vector<std::string> applied;
    std::vector<std::string> stored;
};

TEST_F(AIUnitTest, OnlyTheUnitsOwnTemplateDressesItOnceStored)
{
    TemplateRecordingUnit unit;
    CAIUnit other("Other", nullptr, "AIUnit", nullptr);
    unit.SetPropertyValue("Template", "Grunt");
    unit.SetPropertyValue("Template", "Brute", &unit);
    // Another collection's template, or another property, dresses nothing here.
    unit.SetPropertyValue("Template", "Stranger", &other);
    unit.SetPropertyValue("AIWakeDistance", "20");
    EXPECT_EQ((std::vector<std::string>{"Grunt", "Brute"}), unit.applied);
    EXPECT_EQ(unit.applied, unit.stored);
    EXPECT_EQ("Stranger", other.GetPropertyValue("Template"));
}

}
