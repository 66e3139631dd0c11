#ifndef ASHGRAVE_AIPLANNER_H
#define ASHGRAVE_AIPLANNER_H

// A unit's AI planner as far as the party orders need it: it owns the order
// the unit follows now, and a new order replaces (and frees) the previous
// one. How the planner turns an order into actions joins with the unit AI.

#include "game/ai/BaseCommand.h"

#include <memory>

namespace Ashgrave
{

/// The slot of a unit's current AI order.
class CAIPlanner
{
public:
    CAIPlanner();
    /// Frees the current order.
    ~CAIPlanner();

    CAIPlanner(const CAIPlanner&) = delete;
    CAIPlanner& operator=(const CAIPlanner&) = delete;

    /// Makes the order the current one; the previous order is freed.
    void SetCommand(std::unique_ptr<CBaseCommand> command);
    /// The current order, or null.
    CBaseCommand* GetCommand() const { return current.get(); }

private:
    std::unique_ptr<CBaseCommand> current;
};

}

#endif
