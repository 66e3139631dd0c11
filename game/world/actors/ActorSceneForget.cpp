// The scene's side of an actor's removal. The scene's lists refer to actors
// the logic module owns; the logic module may take any of them down before
// the scene (a reset walks its actors in name order, a unit may remove
// itself in the scene's own walk). Every list then forgets the actor, so no
// later walk, query or release reaches a deleted actor. The lists survive
// removals during their walks.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/views/HUDPartyPanel.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/DefendArea.h"
#include "game/world/things/Vehicle.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// Takes every occurrence out of one list.
template <class T>
void ForgetIn(TSceneList<T>& list, const T* actor)
{
    while (list.RemoveFirst(actor))
    {
    }
}

template <class T>
void ForgetLink(T*& link, const TorvaneApi::IActor* actor)
{
    if (link != nullptr && static_cast<const TorvaneApi::IActor*>(link) == actor)
        link = nullptr;
}

}

void CActorScene::ForgetActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr || actor == this)
        return;
    ForgetNearbyActor(actor);
    ForgetInProjectiles(actor);
    // The human player is updated at the frame's start on the graphics
    // thread: it lets go of the actor between two frames.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
    // The player's unit lets go of a container or teammate it works on.
    if (CBaseUnit* playerUnit = GetPlayerBaseUnit())
        if (playerUnit != actor)
            playerUnit->ForgetLinkedActor(actor);
    // A player steering the leaving unit lets go of it.
    PlayerActors.ForEach([actor](Axilane::CActor* player) {
        if (auto* side = dynamic_cast<IScenePlayer*>(player))
            side->ForgetActor(actor);
    });
    if (auto* unit = dynamic_cast<CBaseUnit*>(actor))
    {
        // The party panel hears of a party member leaving; a card whose unit
        // was not listed goes too, so that no card keeps the unit.
        RemoveUnit(unit);
        if (HUDPartyPanel().HasPartyMember(unit))
            HUDPartyPanel().RemovePartyMember(unit);
        ForgetIn(Units, unit);
        ForgetIn(ParkedUnits, unit);
        ForgetIn(NearbyNPCs, static_cast<const CBaseUnit*>(unit));
        ForgetLink(LastPlayerTarget, actor);
        ForgetLink(DialogPartner, actor);
        // The defend areas count the dedaros inside them by identity.
        DefendAreas.ForEach([unit](Axilane::CActor* listed) {
            if (auto* area = dynamic_cast<CDefendArea*>(listed))
                area->ForgetOccupant(unit);
        });
        // A passenger that goes frees its seat.
        Vehicles.ForEach([unit](Axilane::CActor* listed) {
            if (auto* vehicle = dynamic_cast<CVehicle*>(listed))
                vehicle->RemovePassenger(unit);
        });
    }
    if (auto* area = dynamic_cast<CAICoverArea*>(actor))
        ForgetIn(CoverAreas, static_cast<const CAICoverArea*>(area));
    ForgetIn(Lootables, static_cast<const TorvaneApi::IActor*>(actor));
    ForgetIn(ParkedPickups, static_cast<const TorvaneApi::IActor*>(actor));
    ForgetIn(AutomaticPickups, static_cast<const TorvaneApi::IActor*>(actor));
    PickupItemUI->ForgetObject(actor);
    if (auto* plain = dynamic_cast<Axilane::CActor*>(actor))
    {
        for (TSceneList<Axilane::CActor>* list :
             {&PlayerActors, &EnemySpawners, &TeammateSpawners, &GoonSpawners, &NPCSpawners, &DefendAreas,
              &ItemSpawners, &ItemContainers, &Locations, &EnforcedAreas, &Vehicles, &Buildings, &Pickables,
              &PickableContainers, &LoadMapTriggers, &SoundEffectVolumes})
            ForgetIn(*list, static_cast<const Axilane::CActor*>(plain));
        ForgetLink(HumanPlayer, actor);
    }
}

}
