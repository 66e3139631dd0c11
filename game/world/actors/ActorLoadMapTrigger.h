#ifndef ASHGRAVE_ACTORLOADMAPTRIGGER_H
#define ASHGRAVE_ACTORLOADMAPTRIGGER_H

// A map exit ("LoadMapTrigger"): a box at the edge of a scene through which
// the party leaves for another scene, or a subway entrance
// ("Is_subway_trigger"). A party arriving by the entrance named
// "SubwayEntranceName" is placed at the trigger's position moved by
// ("PlayerPos_X", 0, "PlayerPos_Z"). Each update it notes whether the
// player's unit stands in its box (the unit box of its node, as for the
// box triggers; without a node the unit box around its position). The
// scene registers it with its save manager when it is populated and lets
// it go when it ends.

#include "game/world/actors/SceneWorldActors.h"
#include "game/world/actors/TriggerBody.h"
#include "game/base/save/SerializableInterface.h"

#include "logic/Actor.h"

#include <string>

namespace Ashgrave
{

/// A map-exit trigger.
class CActorLoadMapTrigger : public Axilane::CActor,
                             public CTriggerBody,
                             public CSerializableInterface,
                             public ISceneSavedActor
{
public:
    /// A map exit of that name, scripting object, type name and factory; the player not inside.
    CActorLoadMapTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Leaves the save manager it is registered with.
    ~CActorLoadMapTrigger() override;

    /// The actor's rows, then "Is_subway_trigger", "SubwayEntranceName", "PlayerPos_X" and "PlayerPos_Z".
    static const Core::CPropertyTable& ClassProperties();

    /// Notes whether the player's unit stands in the box now.
    void Update(int elapsedMilliseconds) override;
    /// A scene file's "Node" component is the node its box stands on.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// Forgets its node or mesh-instance component when that is the one
    /// detached, then the actor's own detach.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;

    /// Whether the box holds the point (a point on a face counts as inside).
    bool AreaHolds(const TorvaneMath::CVector3& point);
    /// Whether the player's unit stood in the box at the last update.
    bool IsPlayerInside() const { return playerInside; }
    /// Whether "Is_subway_trigger" is true.
    bool IsSubwayTrigger();

    /// Registers the trigger with the scene's save manager.
    void RegisterSaves(CLoadSaveManager& saves) override;
    /// Leaves the save manager it is registered with.
    void ReleaseFromScene() override;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    bool playerInside = false;
};

}

#endif
