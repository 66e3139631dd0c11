/*
 * Makes an ODE hash space, nested in the parent's space when one is given, and reads its two level
 * bounds, which ODE hands out together.
 */
#include "physics/ode/HashTableSpace.h"

namespace Kinetar
{
namespace Ode
{

CHashTableSpace::CHashTableSpace(CSpace* parent) : CSpace(dHashSpaceCreate(parent ? parent->GetId() : nullptr)) {}

int CHashTableSpace::GetMinLevel() const
{
    int minLevel = 0;
    int maxLevel = 0;
    dHashSpaceGetLevels(GetId(), &minLevel, &maxLevel);
    return minLevel;
}

int CHashTableSpace::GetMaxLevel() const
{
    int minLevel = 0;
    int maxLevel = 0;
    dHashSpaceGetLevels(GetId(), &minLevel, &maxLevel);
    return maxLevel;
}

}
}
