#ifndef QUILLEX_GUISCRIPTROUTES_H
#define QUILLEX_GUISCRIPTROUTES_H

// How a script's receiver of a window's GUI event hears it: the GUI module
// fires its events on the graphics thread, under the render section, where
// no script may run (the Lua state has no lock and belongs to the logic
// thread). So a script's subscription does not hand its receiver to the GUI
// module: it listens through the logic module's GUI event hand-over, whose
// route the GUI module calls and which only queues a copy; the next logic
// tick delivers the copy to the receiver.
//
// The GUI module keeps one receiver per window and event kind, and so does
// a script: subscribing again replaces the window's receiver of that kind,
// and nil ends it. A receiver the engine destroys before the delivery (a
// scripting object) hears nothing more; its route stays until the script
// subscribes the window again or ends it, or the window's wrapper goes.
//
// Threads: the logic thread's, where scripts run.

#include <map>
#include <memory>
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

namespace Quillex
{

/// One of the GUI interface's subscribe operations (SubscribeWindowTo<Kind>Event).
typedef void (TorvaneApi::IGUIInterface::*GuiSubscription)(TorvaneApi::IGUIWindow*, Core::IEventable*);

/// The scripts' receivers of GUI events, each heard through the hand-over (see above).
class CGuiScriptRoutes
{
public:
    /// The routes of the process.
    static CGuiScriptRoutes& GetInstance();

    /// Ends every route still listening.
    ~CGuiScriptRoutes();
    CGuiScriptRoutes(const CGuiScriptRoutes&) = delete;
    CGuiScriptRoutes& operator=(const CGuiScriptRoutes&) = delete;

    /// Makes `receiver` the script's receiver of `window`'s events of the
    /// kind `subscribe` subscribes, heard at the next logic tick; nil ends
    /// the window's receiver of the kind. The GUI interface's refusals (a
    /// nil window, a window of another class) pass on, the previous
    /// receiver having stopped.
    void Subscribe(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow* window, Core::IEventable* receiver,
                   GuiSubscription subscribe);

    /// The same for a kind fixed at compile time: the form scripts are bound to.
    template <GuiSubscription Subscription>
    static void SubscribeScriptReceiver(TorvaneApi::IGUIInterface& gui, TorvaneApi::IGUIWindow* window,
                                        Core::IEventable* receiver)
    {
        GetInstance().Subscribe(gui, window, receiver, Subscription);
    }

private:
    class CRelay;
    struct SKindEvent;
    typedef std::pair<TorvaneApi::IGUIWindow*, const SKindEvent*> RelayKey;

    CGuiScriptRoutes();

    /// The hand-over's event record of the kind, made at its first use.
    const SKindEvent& KindEvent(GuiSubscription subscribe);
    /// Stops and frees the relay of that window and kind, if any. The key
    /// is a copy: callers may name it by the entry this erases.
    void StopRelay(RelayKey key) noexcept;
    /// Stops the relays whose window wrapper went (a GUI interface of an
    /// earlier project): their addresses may come back as new windows.
    void StopRelaysOfGoneWindows() noexcept;

    std::map<RelayKey, std::unique_ptr<CRelay>> relays;
    // Member pointers have no order: a short list, searched; the records
    // keep their addresses, which key the hand-over's routes.
    std::vector<std::unique_ptr<SKindEvent>> kindEvents;
};

}

#endif
