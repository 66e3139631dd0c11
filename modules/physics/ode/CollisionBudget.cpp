/*
 * Closes a collision pass by deciding whether its skipped pairs deserve a log line. A pass that
 * skipped none returns an empty string and leaves the count of steps since the last line as it
 * was.
 */
#include "physics/ode/CollisionBudget.h"

namespace Kinetar
{
namespace Ode
{

std::string CCollisionBudget::EndPass(const std::string& world)
{
    if (skippedPairs == 0)
        return std::string();
    std::string since;
    if (reported)
    {
        // The last line set the count to 0, so the next 99 passes over budget stay silent and the
        // 100th writes.
        if (++stepsSinceLine < kStepsBetweenWarnings)
            return std::string();
        since = " (" + std::to_string(stepsSinceLine) + " steps over the budget since the last line)";
    }
    reported = true;
    stepsSinceLine = 0;
    return "Physics - world '" + world + "': a step tested " + std::to_string(pairTests) + " pairs and made " +
           std::to_string(contactJoints) + " contact joints, the budget of a step being " +
           std::to_string(limits.pairTests) + " pair tests and " + std::to_string(limits.contactJoints) +
           " contact joints: its other " + std::to_string(skippedPairs) + " pairs were skipped" + since + "\n";
}

}
}
