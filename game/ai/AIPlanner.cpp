/*
 * A pointer obtained from GetCommand dangles once SetCommand replaces that order.
 */
#include "game/ai/AIPlanner.h"

#include <utility>

namespace Ashgrave
{

CAIPlanner::CAIPlanner() = default;

CAIPlanner::~CAIPlanner() = default;

void CAIPlanner::SetCommand(std::unique_ptr<CBaseCommand> command) { current = std::move(command); }

}
