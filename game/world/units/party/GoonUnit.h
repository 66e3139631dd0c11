#ifndef ASHGRAVE_GOONUNIT_H
#define ASHGRAVE_GOONUNIT_H

// The hired gun ("GoonUnit"): a teammate in every respect but three. Its
// planner is a goon planner that stays held (a goon keeps the state its
// planner began with), it holds its weapons by the goons' hand table, and it
// starts as "Goon" with the main character's voice, waking at 15 metres. The
// goon spawner places goons and makes them hostile while goons are enemies.

#include "game/world/units/party/TeammateUnit.h"

#include <string>

namespace Ashgrave
{

/// A goon.
class CGoonUnit : public CTeammateUnit
{
public:
    /// A goon of that name, scripting object, type name and factory: held,
    /// named "Goon", the main character's voice.
    CGoonUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// A goon planner, the unit's and initialised with it: no order, no tuning.
    void CreatePlanner() override;
    /// The goons' hand table.
    void AttachWeaponToHand() override;
    /// The planner hold: set from the start and never cleared.
    bool IsPlannerHeld() override { return PlannerHold; }

    bool PlannerHold = true;   ///< the goon's planner does not update while set
};

}

#endif
