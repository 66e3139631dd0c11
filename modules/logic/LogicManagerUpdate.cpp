// The moving half of the logic manager: event delivery and the per-tick walk.

#include "logic/LogicManager.h"

#include "logic/Actor.h"
#include "logic/components/GuiEventHandOver.h"

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <TorvaneApi/EventHandler.h>

#include <algorithm>
#include <cstdint>

namespace Axilane
{

namespace
{

/// The OnUpdate event of each walk: made once and reused, so a tick
/// allocates nothing per object.
Core::CEvent& BehaviorOnUpdateEvent()
{
    static Core::CEvent event;
    return event;
}

Core::CEvent& ActorOnUpdateEvent()
{
    static Core::CEvent event;
    return event;
}

const int16_t kOnUpdateEventID = 0;

/// How many actors ahead of the one updated the tick asks for the memory
/// of the next one's components; it asks for what leads to them (see
/// CActor::PrefetchTickParts) twice as far ahead, and for the actor's own
/// fields that lead there three times as far. A few updates' time covers a
/// trip to memory, and the look-ahead must not outrun what the cache keeps.
const size_t kLookAhead = 4;

/// Takes the oldest queued event out once it has been delivered, also when
/// the delivery throws: an event that keeps failing must not stay at the
/// head of the queue and block every later one.
class CQueueHeadRemover
{
public:
    explicit CQueueHeadRemover(Core::IEventsQueue& theQueue) : queue(theQueue) {}
    CQueueHeadRemover(const CQueueHeadRemover&) = delete;
    CQueueHeadRemover& operator=(const CQueueHeadRemover&) = delete;
    ~CQueueHeadRemover() { queue.RemoveQueueEvent(); }

private:
    Core::IEventsQueue& queue;
};

}

void CLogicManager::DeliverEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return;
    if (std::list<Core::IEventable*>* targets = event->GetTargetList())
    {
        for (Core::IEventable* target : *targets)
            if (target != nullptr)   // a target removed since the event was queued
                target->RaiseEvent(event);
        return;
    }
    Core::INotifiable* handler = event->GetCurrentHandlingInterface();
    // The logic notifiable as handler would hand the event straight back
    // here: such an event goes to the actors like one without a handler.
    if (handler != nullptr && handler != &logicNotifiable)
    {
        handler->RaiseEvent(event);
        return;
    }
    Core::CNamedFamily<TorvaneApi::IActor>::CWalk walk(actors.objects);
    while (TorvaneApi::IActor* actor = walk.Next())
        static_cast<Core::IEventable*>(actor)->RaiseEvent(event);
}

void CLogicManager::UpdateObject(TorvaneApi::IComponent* object, int32_t elapsedMilliseconds,
                                 Core::CEvent& onUpdate)
{
    if (!object->IsEnabled() || object->GetParentActor() != nullptr || !object->GetAutomaticUpdate())
        return;
    const int32_t timeout = object->GetUpdateTimeout();
    if (timeout < 0)
        return;
    // 64 bits: a long pause must not wrap the sum round.
    const int64_t elapsed = static_cast<int64_t>(object->GetTimeEllapsedSinceLastUpdate()) + elapsedMilliseconds;
    if (elapsed <= timeout)
    {
        object->SetTimeEllapsedSinceLastUpdate(static_cast<int32_t>(elapsed));
        return;
    }
    // With exact timing the time past the timeout counts towards the next
    // update, so the object keeps its period on average. The carry is at
    // most one period: after a long pause the object catches up by one
    // update, not by one per tick until the backlog is spent.
    const int64_t carried = object->GetFixedExecutionTimeout() ? std::min<int64_t>(elapsed - timeout, timeout) : 0;
    object->SetTimeEllapsedSinceLastUpdate(static_cast<int32_t>(carried));

    // The object may be removed (destroyed) by its own Update: remember it,
    // so the OnUpdate event does not reach a destroyed object.
    const TorvaneApi::IComponent* outerObject = updatingObject;
    const bool outerRemoved = updatingObjectRemoved;
    updatingObject = object;
    updatingObjectRemoved = false;
    struct CRestore
    {
        CLogicManager& manager;
        const TorvaneApi::IComponent* object;
        bool removed;
        ~CRestore()
        {
            manager.updatingObject = object;
            manager.updatingObjectRemoved = removed;
        }
    } restore{*this, outerObject, outerRemoved};

    object->Update(elapsedMilliseconds);
    if (updatingObjectRemoved)
        return;
    TorvaneApi::IEventHandlerBlueprint* blueprint = object->GetBlueprint();
    if (blueprint != nullptr && blueprint->GetEventHandler(kOnUpdateEventID) != nullptr)
    {
        onUpdate.SetID(kOnUpdateEventID);
        static_cast<Core::IEventable*>(object)->RaiseEvent(&onUpdate);
    }
}

void CLogicManager::Update(int32_t elapsedMilliseconds)
{
    // The GUI events fired since the last tick, on the graphics thread, in
    // firing order: their handlers and scripts run here, on the logic thread.
    CGuiEventHandOver::GetInstance().Deliver();

    // Only what was queued before the tick: a handler that posts again (to
    // itself, or two objects answering each other) would otherwise keep the
    // tick from ever ending. Its events wait for the next tick. The count is
    // re-checked because a delivery may empty the queue (a scene reset).
    for (int pending = logicNotifiable.GetEventsNumber(); pending > 0 && logicNotifiable.GetEventsNumber() != 0;
         --pending)
    {
        Core::IEvent* event = logicNotifiable.GetEventFromQueue(-1);
        CQueueHeadRemover remover(logicNotifiable);
        DeliverEvent(event);
    }

    {
        Core::CEvent& onUpdate = BehaviorOnUpdateEvent();
        Core::CUpdateList<TorvaneApi::IBehavior>::CWalk walk(behaviors.walked);
        while (TorvaneApi::IBehavior* behavior = walk.Next())
            UpdateObject(behavior, elapsedMilliseconds, onUpdate);
    }
    {
        Core::CEvent& onUpdate = ActorOnUpdateEvent();
        CActorWalk::CWalk walk(actors.walked);
        while (TorvaneApi::IActor* actor = walk.Next())
        {
            // The actors lie apart on the heap and so do their components,
            // reached through the actor's array of them: asked for only
            // when reached, each would cost a trip to memory after the one
            // before. The actor's own fields that lead there lie on lines
            // of their own, and are asked for first, so reading them later
            // does not wait.
            if (const CActor* farthest = walk.Ahead(3 * kLookAhead))
                farthest->PrefetchTickFields();
            if (const CActor* far = walk.Ahead(2 * kLookAhead))
                far->PrefetchTickParts();
            if (const CActor* next = walk.Ahead(kLookAhead))
                next->PrefetchTickComponents();
            UpdateObject(actor, elapsedMilliseconds, onUpdate);
        }
    }
}

}
