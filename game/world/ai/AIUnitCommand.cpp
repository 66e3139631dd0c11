/*
 * Shortens a path command's path as its unit advances, erasing the reached points in one go.
 */
#include "game/world/ai/AIUnitCommand.h"

#include <cmath>
#include <cstddef>

namespace Ashgrave
{

TorvaneMath::CVector3 CAIUnitCommand::TrimPath(const TorvaneMath::CVector3& at, float reach,
                                               const TorvaneMath::CVector3& goal)
{
    // With reach 1 and points 0.5, 3 and 0.2 away, only the first is dropped.
    std::size_t reached = 0;
    while (reached < path.size() && std::hypot(path[reached].x - at.x, path[reached].z - at.z) <= reach)
        ++reached;
    path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(reached));
    return path.empty() ? goal : path.front();
}

}
