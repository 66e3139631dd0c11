/*
 * Supplies the location type's name and event table to the shared run-time trigger factory and
 * selects its placeable trigger mode.
 */
#include "game/world/units/LocationFactory.h"

#include "game/world/units/Location.h"

#include <TorvaneApi/EventHandler.h>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kLocationEvents[] = {
    {"OnActivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 210},
    {"OnDeactivate", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 211},
};

// The event count is computed from the array, so it follows when rows are added.
const SFactoryRow kLocationRow = {"Location", true, false, kLocationEvents,
                                  sizeof(kLocationEvents) / sizeof(kLocationEvents[0])};

}

CLocationFactory::CLocationFactory() : TRunTimeTriggerFactory<CLocation>(kLocationRow, ERunTimeTrigger::Placeable) {}

const SFactoryRow& CLocationFactory::Row() { return kLocationRow; }

}
