#ifndef ASHGRAVE_SPAWNERTRIGGER_H
#define ASHGRAVE_SPAWNERTRIGGER_H

// The trigger every spawner keeps: the "RoundTrigger" or "BoxTrigger"
// component attached to it, placed with the spawner, which hears of its own
// detachment before the spawner forgets it.

#include <TorvaneApi/Component.h>

namespace Axilane
{
class CActor;
}

namespace Ashgrave
{

class CActorTrigger;

/// The trigger `spawner` takes from a component attached to it: a
/// "RoundTrigger" or "BoxTrigger", made placeable and placed with the
/// spawner; null for any other component.
CActorTrigger* TakeSpawnerTrigger(Axilane::CActor& spawner, TorvaneApi::IComponent* component);
/// Whether the detached component is the spawner's `trigger`; it then hears
/// of its detachment, and the spawner forgets it.
bool ReleaseSpawnerTrigger(CActorTrigger* trigger, TorvaneApi::IComponent* component,
                           TorvaneApi::IComponent::CComponentsCollection* siblings);

}

#endif
