#include "logic/components/ResourceComponent.h"

#include "logic/components/EventReceiverLink.h"

#include <TorvaneApi/PhysicsTrigger.h>
#include <TorvaneApi/PhysicsWorld.h>

namespace Axilane
{
namespace ResourceComponents
{

void LinkTrigger(Core::CWatchedPointer<TorvaneApi::ITrigger>& link, Core::CWatchedPointer<TorvaneApi::IWorld>& world,
                 Core::IEventable& receiver, TorvaneApi::ITrigger* trigger)
{
    // The previous trigger would go on raising its reports on a component
    // that no longer links it. It lets go only while it still reports here:
    // a trigger linked to another component since keeps that link.
    ReleaseReceiver(link.Get(), receiver, &TorvaneApi::ITrigger::GetEventableInterface);
    link = trigger;
    if (trigger == nullptr)
    {
        world = nullptr;
        return;
    }
    world = trigger->GetWorld();
    GiveReceiver(*trigger, &receiver, kTriggerEventIds);
}

}
}
