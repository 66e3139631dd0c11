/*
 * Draws whole numbers and percent rolls from one engine, answering impossible bounds without a
 * draw; Chance(12.5) is true for draws 0 to 12, so 13 times in 100.
 */
#include "game/rules/rpg/RpgRandom.h"

namespace Ashgrave
{

int CRpgRandom::Below(int bound)
{
    if (bound <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
}

int CRpgRandom::Between(int low, int high)
{
    if (high < low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(engine);
}

bool CRpgRandom::Chance(float percent)
{
    if (!(percent > 0.0f))
        return false;
    return static_cast<float>(Below(100)) < percent;
}

}
