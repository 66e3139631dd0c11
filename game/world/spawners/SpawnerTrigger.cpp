/*
 * Recognises a spawner's trigger when it is attached and again when it is detached; the caller
 * keeps the returned pointer between the two calls and clears it on true.
 */
#include "game/world/spawners/SpawnerTrigger.h"

#include "game/world/actors/ActorTrigger.h"

#include "logic/Actor.h"

#include <string>

namespace Ashgrave
{

CActorTrigger* TakeSpawnerTrigger(Axilane::CActor& spawner, TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return nullptr;
    const std::string& type = component->GetTypeName();
    if (type != "RoundTrigger" && type != "BoxTrigger")
        return nullptr;
    // The type name does not prove the class, so the cast decides before anything is changed.
    auto* attached = dynamic_cast<CActorTrigger*>(component);
    if (attached == nullptr)
        return nullptr;
    attached->SetPlaceable(true);
    spawner.AddPlaceableComponent(attached);
    return attached;
}

bool ReleaseSpawnerTrigger(CActorTrigger* trigger, TorvaneApi::IComponent* component,
                           TorvaneApi::IComponent::CComponentsCollection* siblings)
{
    // Without the null test, a null component would match a spawner that holds no trigger.
    if (component == nullptr || component != trigger)
        return false;
    component->OnComponentDetached(component, siblings);
    return true;
}

}
