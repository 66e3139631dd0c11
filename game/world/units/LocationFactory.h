#ifndef ASHGRAVE_LOCATIONFACTORY_H
#define ASHGRAVE_LOCATIONFACTORY_H

// The factory of the quest locations ("Location"). A scene file's location
// gets its trigger from the scene; one that game code makes gets its own
// placeable "RoundTrigger" ("RoundTrigger_" + its name, watching "Player")
// at its position, and takes it down again when it is removed.

#include "game/world/actors/factories/RunTimeTriggerFactory.h"

namespace Ashgrave
{

class CLocation;

/// "Location": quest locations; automatic update off (the scene updates them).
class CLocationFactory : public TRunTimeTriggerFactory<CLocation>
{
public:
    /// Type "Location" with the events "OnActivate" (210) and "OnDeactivate" (211).
    CLocationFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
