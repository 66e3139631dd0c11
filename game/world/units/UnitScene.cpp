/*
 * Filters what FindUnitsNear finds by type name, so a scene that overrides only that search gets
 * this one as well.
 */
#include "game/world/units/UnitScene.h"

#include "game/world/units/BaseUnit.h"

namespace Ashgrave
{

void IUnitScene::FindUnitsOfTypesNear(const std::vector<std::string>& types, const TorvaneMath::CVector3& point,
                                      float range, std::vector<CBaseUnit*>& units)
{
    std::vector<CBaseUnit*> near;
    FindUnitsNear(point, range, near);
    for (CBaseUnit* unit : near)
    {
        if (unit == nullptr)
            continue;
        const std::string type = unit->GetTypeName();
        // No break after a match: a type listed twice adds its unit twice.
        for (const std::string& listed : types)
            if (listed == type)
                units.push_back(unit);
    }
}

}
