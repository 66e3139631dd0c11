/*
 * Carries fired GUI events from the firing thread to the logic thread through one locked queue
 * that two kinds of entry share. An entry on channel 0 holds a route serial, which Deliver
 * resolves to the listeners of that moment; an entry on another channel holds a callable, which
 * DeliverChannel runs. Both take their batch out under the lock and run it after unlocking, so a
 * handler may post, stop or close without blocking on the queue's mutex. The route maps have no
 * lock and rely on staying on the logic thread.
 */
#include "logic/components/GuiEventHandOver.h"

#include "logic/module/Axilane.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/Log.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>

namespace Axilane
{

/// The receiver the GUI module holds for one window's GUI event: it only
/// queues what fires, on whichever thread fires it.
class CGuiEventHandOver::CRoute : public Core::IEventable
{
public:
    CRoute(CGuiEventHandOver& theOwner, std::uint64_t theSerial, TorvaneApi::IGUIInterface& theGui,
           TorvaneApi::IGUIWindow& theWindow)
        : owner(theOwner), serial(theSerial), gui(&theGui), window(&theWindow)
    {
    }

    /// Queues a copy: the GUI module reuses its event record for the next firing.
    int RaiseEvent(Core::IEvent* event) override
    {
        if (event != nullptr)
            owner.Post(serial, event->GetID(), event->GetData());
        return 0;
    }

    CGuiEventHandOver& owner;
    // Queued events name their route by this number, not by pointer. When a window's route ends
    // and a new one is made, say serial 4 and then 5, events still queued under 4 find nothing and
    // can't reach the listeners of 5.
    const std::uint64_t serial;
    Core::CWatchedPointer<TorvaneApi::IGUIInterface> gui;   ///< the interface the route was subscribed through
    Core::CWatchedPointer<TorvaneApi::IGUIWindow> window;   ///< the subscribed window, null once its wrapper went
    std::vector<Core::IEventable*> listeners;               ///< in listening order
};

CGuiEventHandOver& CGuiEventHandOver::GetInstance()
{
    static CGuiEventHandOver handOver;
    return handOver;
}

CGuiEventHandOver::CGuiEventHandOver() : nextSerial(1), nextChannel(1) {}

// Defined here because destroying the map's unique_ptr values needs the complete CRoute, which the
// header only declares.
CGuiEventHandOver::~CGuiEventHandOver() = default;

void CGuiEventHandOver::Listen(Core::IEventable& listener, TorvaneApi::IGUIInterface& gui,
                               TorvaneApi::IGUIWindow& window, const SGuiEvent& event)
{
    // The key compares addresses: Stop must be given the same SGuiEvent object as Listen, since an
    // equal copy elsewhere names another route.
    const RouteKey key(&window, &event);
    auto found = routes.find(key);
    if (found == routes.end())
    {
        // The route enters the maps only after the subscription succeeded. If a call into the GUI
        // module throws, the unique_ptr frees the route while nextSerial and both maps stay
        // unchanged. An event that fires before the maps are filled is still delivered, because it
        // only queues the serial and Deliver looks that up later on this same thread.
        auto route = std::make_unique<CRoute>(*this, nextSerial, gui, window);
        {
            // The GUI module's subscriptions belong to the graphics thread.
            TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(&gui);
            if (event.setId != nullptr)
                (gui.*event.setId)(event.id);
            (gui.*event.subscribe)(&window, route.get());
        }
        ++nextSerial;
        routesBySerial[route->serial] = route.get();
        found = routes.emplace(key, std::move(route)).first;
    }
    std::vector<Core::IEventable*>& listeners = found->second->listeners;
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end())
        listeners.push_back(&listener);
}

void CGuiEventHandOver::Stop(Core::IEventable& listener, TorvaneApi::IGUIWindow* window,
                             const SGuiEvent& event) noexcept
{
    const auto found = routes.find(RouteKey(window, &event));
    if (found == routes.end())
        return;
    CRoute& route = *found->second;
    route.listeners.erase(std::remove(route.listeners.begin(), route.listeners.end(), &listener),
                          route.listeners.end());
    // With listeners A and B, stopping A ends here and the subscription stays; stopping B then
    // goes on to end it.
    if (!route.listeners.empty())
        return;
    TorvaneApi::IGUIInterface* gui = route.gui.Get();
    TorvaneApi::IGUIWindow* live = route.window.Get();
    if (gui != nullptr && live != nullptr)
        try
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
            (gui->*event.subscribe)(live, nullptr);
            if (event.setId != nullptr)
                (gui->*event.setId)(event.id);
        }
        catch (const Core::CCoreException& failure)
        {
            // Code 7: the GUI module destroyed the window and with it every
            // subscription; anything else is logged, as a release may not throw.
            if (failure.GetErrorCode() != Core::E_INVALID_OPERATION && axilaneLog != nullptr)
                axilaneLog->Write("Logic - A GUI subscription could not be ended: " + failure.GetDescription() + "\n",
                                  Core::LMT_WARNING);
        }
        catch (...)
        {
        }
    // The serial is read out of the route, so this erase has to come before the one that frees the
    // route.
    routesBySerial.erase(route.serial);
    // Queued events of the route find no route any more and are dropped.
    routes.erase(found);
}

void CGuiEventHandOver::Post(std::uint64_t route, int id, void* data)
{
    std::lock_guard<std::mutex> lock(queueLock);
    queue.push_back(SFired{route, id, data, 0, HandedEvent()});
}

std::vector<CGuiEventHandOver::SFired> CGuiEventHandOver::TakeQueued(std::uint64_t channel)
{
    // Both vectors are declared before the lock and so destroyed after it is released. For a queue
    // of A (channel 0), B (channel 3) and C (channel 0), taking channel 0 returns A and C and
    // leaves B.
    std::vector<SFired> taken, kept;
    std::lock_guard<std::mutex> lock(queueLock);
    for (SFired& one : queue)
        (one.channel == channel ? taken : kept).push_back(std::move(one));
    queue.swap(kept);
    return taken;
}

void CGuiEventHandOver::Deliver()
{
    // What handlers cause to be queued from here on waits for the next call, so a handler that
    // triggers its own event can't keep this loop running.
    const std::vector<SFired> fired = TakeQueued(0);
    Core::CEvent event;
    std::vector<Core::IEventable*> listeners;
    for (const SFired& one : fired)
    {
        const auto route = routesBySerial.find(one.route);
        if (route == routesBySerial.end())
            continue;
        // A snapshot: a listener's handler may stop, link or remove listeners.
        listeners = route->second->listeners;
        // Each listener is checked again by serial just before its turn, as an earlier one may
        // have ended the route and freed it. If A's handler stops B, B is still in the snapshot
        // but is skipped without being touched.
        for (Core::IEventable* listener : listeners)
            if (IsListening(one.route, listener))
            {
                // Set anew for each listener, since all of them get a pointer to the same event
                // object and may change it.
                event.SetID(one.id);
                event.SetData(one.data);
                listener->RaiseEvent(&event);
            }
    }
}

std::uint64_t CGuiEventHandOver::OpenChannel()
{
    std::lock_guard<std::mutex> lock(queueLock);
    // Numbers start at 1, because 0 marks the entries of the components' routes.
    openChannels.push_back(nextChannel);
    return nextChannel++;
}

void CGuiEventHandOver::CloseChannel(std::uint64_t channel) noexcept
{
    std::vector<SFired> dropped;
    {
        std::lock_guard<std::mutex> lock(queueLock);
        openChannels.erase(std::remove(openChannels.begin(), openChannels.end(), channel), openChannels.end());
        // The test for channel 0 keeps a call with 0 from dropping the components' queued events.
        for (auto one = queue.begin(); one != queue.end();)
            if (one->channel == channel && channel != 0)
            {
                dropped.push_back(std::move(*one));
                one = queue.erase(one);
            }
            else
                ++one;
    }
    // The copies go outside the lock: their destruction runs the channel
    // owner's code.
}

void CGuiEventHandOver::PostToChannel(std::uint64_t channel, HandedEvent event)
{
    std::lock_guard<std::mutex> lock(queueLock);
    // The check and the push share one lock, so a close on another thread can't fall between them
    // and leave an entry behind for a closed channel.
    if (channel == 0 || std::find(openChannels.begin(), openChannels.end(), channel) == openChannels.end())
        return;
    queue.push_back(SFired{0, 0, nullptr, channel, std::move(event)});
}

void CGuiEventHandOver::DeliverChannel(std::uint64_t channel)
{
    if (channel == 0)
        return;
    std::vector<SFired> fired = TakeQueued(channel);
    for (SFired& one : fired)
    {
        {
            // Asked before each entry because the batch has already left the queue, where
            // CloseChannel can't drop it. The inner block releases the mutex before the callable
            // runs; it isn't recursive, so a callable that posts would otherwise lock it twice.
            std::lock_guard<std::mutex> lock(queueLock);
            if (std::find(openChannels.begin(), openChannels.end(), channel) == openChannels.end())
                return;
        }
        one.handed();
    }
}

bool CGuiEventHandOver::IsListening(std::uint64_t route, const Core::IEventable* listener) const
{
    const auto found = routesBySerial.find(route);
    if (found == routesBySerial.end())
        return false;
    const std::vector<Core::IEventable*>& now = found->second->listeners;
    return std::find(now.begin(), now.end(), listener) != now.end();
}

std::vector<Core::IEventable*> CGuiEventHandOver::ListenersOf(TorvaneApi::IGUIWindow& window,
                                                               const SGuiEvent& event) const
{
    const auto found = routes.find(RouteKey(&window, &event));
    return found != routes.end() ? found->second->listeners : std::vector<Core::IEventable*>();
}

std::size_t CGuiEventHandOver::GetQueuedCount() const
{
    // Counts route events and channel copies together; a batch being delivered has already left
    // the queue.
    std::lock_guard<std::mutex> lock(queueLock);
    return queue.size();
}

}
