#ifndef AXILANE_GUIEVENTHANDOVER_H
#define AXILANE_GUIEVENTHANDOVER_H

// How GUI events reach the GUI components: the GUI module fires them on the
// graphics thread, inside its dispatch and under the render section, but a
// component's handlers and scripts belong to the logic thread (the script
// interpretor has no lock, and the logic section may not be taken under the
// render one). So the receiver the GUI module calls only queues a copy of
// the event (its id and its data, the window's numeric ID) under a lock of
// its own, and the next logic tick delivers the copies in firing order.
//
// The GUI module keeps one receiver per window and GUI event. Two components
// that link one window therefore share a route: the route is subscribed
// when the first component listens and ended when the last one stops, and
// every listening component hears each event. One component's relink or
// release thus leaves the others hearing.
//
// Scripts that subscribe a receiver of their own to a window's GUI event
// (guiapi) take the same way: the scripting module listens with the
// receiver under an event record of its own per GUI event, so their
// receivers too hear at the logic tick, never on the graphics thread.
//
// A module with input of its own to hand over (the game's key and mouse
// event copies and the GUI events of its screens) opens a channel: what it
// posts there rides the same queue, in the same firing order, and waits for
// that module's own tick (DeliverChannel), not for the components' delivery.
// Closing the channel drops what it still has queued.
//
// Threads: Listen, Stop, Deliver, OpenChannel, CloseChannel and
// DeliverChannel run on the logic thread (the routes are the logic
// thread's); Post and PostToChannel run on any thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Axilane
{

/// One GUI event of a widget class as a GUI kind subscribes it: the GUI
/// interface's subscribe operation and id setter, and the component event id.
/// A subscription without an id setter (a script's) leaves the kind's event
/// id as its owner set it.
struct SGuiEvent
{
    void (TorvaneApi::IGUIInterface::*subscribe)(TorvaneApi::IGUIWindow*, Core::IEventable*);
    void (TorvaneApi::IGUIInterface::*setId)(int16_t);
    int16_t id;
};

/// The GUI events' way from the GUI module's thread to the components
/// that link the firing windows (see above).
class CGuiEventHandOver
{
public:
    /// The one hand-over of the process.
    static CGuiEventHandOver& GetInstance();

    /// No routes, nothing queued.
    CGuiEventHandOver();
    CGuiEventHandOver(const CGuiEventHandOver&) = delete;
    CGuiEventHandOver& operator=(const CGuiEventHandOver&) = delete;
    /// Frees the routes; their subscriptions must have ended (every
    /// component stops listening when it is released).
    ~CGuiEventHandOver();

    /// `listener` hears `event` of `window` from the next firing on. The
    /// first listener of a window's event subscribes it through `gui` (id
    /// set first); a refusal (code 7 for a window of another class) passes
    /// on and leaves nothing subscribed. Listening twice changes nothing.
    void Listen(Core::IEventable& listener, TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow& window,
                const SGuiEvent& event);
    /// `listener` stops hearing `event` of `window` (the address it
    /// listened to, which may be gone); the last one ends the subscription
    /// through the GUI interface it was made with (id set after). A window
    /// the GUI module destroyed has no subscription left: its refusal (code
    /// 7) is taken as ended, and a window or GUI interface already freed is
    /// not called at all. Never throws.
    void Stop(Core::IEventable& listener, TorvaneApi::IGUIWindow* window, const SGuiEvent& event) noexcept;
    /// Queues a copy of a fired event of route `route` (any thread).
    void Post(std::uint64_t route, int id, void* data);
    /// Hands every event queued before the call to the listeners its route
    /// has now, in firing order. A listener may stop, link or be removed
    /// meanwhile: it hears only while it listens.
    void Deliver();

    /// A channel's copy of one event: what its consumer does with it at its tick.
    typedef std::function<void()> HandedEvent;
    /// A new channel for a module's own events (never 0, never reused).
    std::uint64_t OpenChannel();
    /// Ends the channel: what it has queued is dropped, later posts too.
    void CloseChannel(std::uint64_t channel) noexcept;
    /// Queues a channel's event copy (any thread); nothing for a closed channel.
    void PostToChannel(std::uint64_t channel, HandedEvent event);
    /// Runs the channel's events queued before the call, in firing order,
    /// outside the lock; one may close the channel, which drops the rest.
    void DeliverChannel(std::uint64_t channel);

    /// The listeners of `window`'s `event`, in listening order (for tests).
    std::vector<Core::IEventable*> ListenersOf(TorvaneApi::IGUIWindow& window, const SGuiEvent& event) const;
    /// How many events wait for the next delivery.
    std::size_t GetQueuedCount() const;

private:
    class CRoute;
    typedef std::pair<TorvaneApi::IGUIWindow*, const SGuiEvent*> RouteKey;

    /// A fired GUI event of a route (channel 0), or a channel's event copy.
    struct SFired
    {
        std::uint64_t route;
        int id;
        void* data;
        std::uint64_t channel;   ///< 0: a components' route
        HandedEvent handed;      ///< a channel's copy
    };

    /// Takes the queued entries of the channel out, leaving the others in order.
    std::vector<SFired> TakeQueued(std::uint64_t channel);

    /// Whether `listener` still listens to the route of that serial.
    bool IsListening(std::uint64_t route, const Core::IEventable* listener) const;

    std::map<RouteKey, std::unique_ptr<CRoute>> routes;
    std::unordered_map<std::uint64_t, CRoute*> routesBySerial;
    std::uint64_t nextSerial;

    /// Lock order: the logic section, the render section, then this lock;
    /// nothing is called under it. The graphics thread takes it inside the
    /// GUI dispatch (under the render section), the logic thread to swap
    /// the queue out.
    mutable std::mutex queueLock;
    std::vector<SFired> queue;   ///< under queueLock
    std::vector<std::uint64_t> openChannels;   ///< under queueLock
    std::uint64_t nextChannel;                 ///< under queueLock
};

}

#endif
