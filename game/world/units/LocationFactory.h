#ifndef ASHGRAVE_LOCATIONFACTORY_H
#define ASHGRAVE_LOCATIONFACTORY_H

// The factory of the quest locations ("Location"). A scene file's location
// gets its trigger from the scene; one that game code makes gets its own
// "RoundTrigger" ("RoundTrigger_" + its name, watching "Player") at its
// position, and takes it down again when it is removed.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CLocation;

/// "Location": quest locations; automatic update off (the scene updates them).
class CLocationFactory : public TGameActorFactory<CLocation>
{
public:
    /// Type "Location" with the events "OnActivate" (210) and "OnDeactivate" (211).
    CLocationFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    using CGameActorFactory::CreateInstance;
    /// Create's location, Instanced and placeable, with its run-time trigger
    /// (the location goes on without one when it cannot be made) and the two
    /// events in its own blueprint.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// Under the render section: an Instanced location's trigger is removed
    /// through the logic interface and forgotten, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;
};

}

#endif
