/*
 * Turns one whole-number draw from the rules' shared random source into a fraction of at most
 * 32767/32768; RandomRange(4, 2) thereby gives a value from 2 to just under 4.
 */
#include "game/rules/rpg/RandomRange.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

/// The steps of one fraction draw.
constexpr int kRandomUnitSteps = 32768;

}

float RandomUnit()
{
    return static_cast<float>(RpgGame().GetRandom().Below(kRandomUnitSteps)) / static_cast<float>(kRandomUnitSteps);
}

float RandomRange(float first, float second)
{
    const float low = std::min(first, second);
    return low + RandomUnit() * std::fabs(second - first);
}

}
