// The path command's trim: which leading points count as reached, and the
// point the unit aims at afterwards.

#include "game/world/ai/AIUnitCommand.h"

#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

/// A heap command (only Release deletes one) holding the points.
Ashgrave::CAIUnitCommand* CommandOnPath(const std::vector<CVector3>& points)
{
    auto* command = new Ashgrave::CAIUnitCommand();
    command->GetPath() = points;
    return command;
}

TEST(AIUnitCommandTrim, DropsOnlyTheLeadingReachedPointsAndAimsAtTheNextOrTheGoal)
{
    const CVector3 goal(9.0f, 0.0f, 9.0f);
    struct SRow
    {
        const char* what;
        std::vector<CVector3> path;
        float reach;
        std::size_t left;   ///< points kept, the last ones of the path
        CVector3 aim;
    };
    const std::vector<SRow> rows = {
        {"the points within reach go", {{1, 0, 0}, {2, 0, 0}, {5, 0, 0}}, 2.0f, 1, {5, 0, 0}},
        {"an unreached point stops the drop", {{3, 0, 0}, {0.5f, 0, 0}}, 1.0f, 2, {3, 0, 0}},
        {"a point at the reach is reached", {{3, 0, 4}, {6, 0, 8}}, 5.0f, 1, {6, 0, 8}},
        {"the height does not count", {{0, 50, 1}, {0, -50, 4}}, 1.0f, 1, {0, -50, 4}},
        {"a path all reached aims at the goal", {{0, 0, 0.5f}, {0.5f, 0, 0}}, 1.0f, 0, goal},
        {"an empty path aims at the goal", {}, 1.0f, 0, goal},
    };
    for (const SRow& row : rows)
    {
        Ashgrave::CAIUnitCommand* command = CommandOnPath(row.path);
        const CVector3 aim = command->TrimPath(CVector3(0.0f, 0.0f, 0.0f), row.reach, goal);
        EXPECT_EQ(row.aim.x, aim.x) << row.what;
        EXPECT_EQ(row.aim.y, aim.y) << row.what;
        EXPECT_EQ(row.aim.z, aim.z) << row.what;
        ASSERT_EQ(row.left, command->GetPath().size()) << row.what;
        for (std::size_t kept = 0; kept < row.left; ++kept)
            EXPECT_EQ(row.path[row.path.size() - row.left + kept].x, command->GetPath()[kept].x) << row.what;
        command->Release();
    }
}

TEST(AIUnitCommandTrim, MeasuresFromWhereTheUnitStands)
{
    Ashgrave::CAIUnitCommand* command = CommandOnPath({{10, 0, 10}, {10, 0, 20}});
    // Far from the origin, near the first point: only that one is reached.
    const CVector3 aim = command->TrimPath(CVector3(10.5f, 3.0f, 10.0f), 1.0f, CVector3());
    EXPECT_EQ(20.0f, aim.z);
    EXPECT_EQ(1u, command->GetPath().size());
    command->Release();
}

}
